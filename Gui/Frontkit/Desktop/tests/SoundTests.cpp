/*
 * Checks which paths PlaySoundFromResourceFile refuses, what it logs when it cannot play, and that
 * it reports a start when it can. The last two tests depend on the machine: one needs an audio
 * output device and the other needs there to be none, so one of them is skipped on each run.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <glog/logging.h>
#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QDirIterator>
#include <QMediaDevices>

#include "Gui/Frontkit/Desktop/Sound.h"
#include "tests/support/LogRecorder.h"

using namespace Ordane::Gui;

namespace {

// Qt returns a null device when the machine has no audio output.
bool HasAudioOutput()
{
    return !QMediaDevices::defaultAudioOutput().isNull();
}

// Some resource file of the process (Qt's own, at the least).
QString AnyResourceFile()
{
    QDirIterator files(":/", QDir::Files, QDirIterator::Subdirectories);
    return files.hasNext() ? files.next() : QString();
}

} // namespace

TEST(PlaySoundFromResourceFileTest, PathsThatCannotNameAResourceAreRefused)
{
    const struct {
        const char* label;
        QString path;
        std::string message;
    } cases[] = {
        {"empty", "", "Input path is empty."},
        {"absolute file path", "/usr/share/sounds/done.wav", "Input path is not correct for reference by resources."},
        {"relative file path", "Sounds/done.wav", "Input path is not correct for reference by resources."},
        {"resource URL", "qrc:/Sounds/done.wav", "Input path is not correct for reference by resources."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        try {
            PlaySoundFromResourceFile(c.path);
            // Reached only when the call returns normally; without it a path that is wrongly let
            // through would pass the test.
            ADD_FAILURE() << "no exception";
        } catch (const std::logic_error& e) {
            // The call stack follows the message.
            EXPECT_EQ(std::string(e.what()).substr(0, c.message.size() + 1), c.message + "\n");
        }
    }
}

TEST(PlaySoundFromResourceFileTest, AMissingResourceIsNotPlayedAndLogged)
{
    Ordane::Testing::LogRecorder recorder(google::GLOG_WARNING);
    EXPECT_FALSE(PlaySoundFromResourceFile(":/Sounds/NoSuchSound.wav"));
    // The whole list is compared, so a second warning would fail the test too.
    EXPECT_EQ(recorder.Messages(), std::vector<std::string>{"There is no sound resource [:/Sounds/NoSuchSound.wav]."});
}

TEST(PlaySoundFromResourceFileTest, WithoutAnAudioDeviceNothingIsPlayedAndThatIsLogged)
{
    if (HasAudioOutput())
        GTEST_SKIP() << "This machine has an audio output device";
    // The resource must exist, or the call would log the missing resource and not the missing
    // device.
    const QString resource = AnyResourceFile();
    ASSERT_FALSE(resource.isEmpty());
    Ordane::Testing::LogRecorder recorder(google::GLOG_WARNING);
    EXPECT_FALSE(PlaySoundFromResourceFile(resource));
    EXPECT_EQ(recorder.Messages(),
              std::vector<std::string>{"Cannot play the sound [" + resource.toStdString() +
                                       "]: there is no audio output device."});
}

// A result of true tells only that playing has started. Any resource file will do, as the outcome
// of the playback is not checked.
TEST(PlaySoundFromResourceFileTest, WithAnAudioDeviceAResourceStartsPlaying)
{
    if (!HasAudioOutput())
        GTEST_SKIP() << "This machine has no audio output device";
    const QString resource = AnyResourceFile();
    ASSERT_FALSE(resource.isEmpty());
    EXPECT_TRUE(PlaySoundFromResourceFile(resource));
}
