/*
 * Checks how PlaySoundFromResourceFile answers: it throws for a path that has no resource form,
 * returns false with a logged warning when the resource or the audio device is missing, and
 * returns true once playing starts. WarningRecorder catches the warnings as a glog sink. The last
 * two cases depend on the machine, and whichever does not fit its audio hardware is skipped.
 */
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include <glog/logging.h>
#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QDirIterator>
#include <QMediaDevices>

#include "Gui/Frontkit/Sound.h"

using namespace Ordane::Gui;

namespace {

// Collects the warnings logged while it lives.
class WarningRecorder : public google::LogSink {
public:
    // glog keeps the plain pointer, so the recorder must stay at its address until the destructor
    // removes it.
    WarningRecorder()
    {
        google::AddLogSink(this);
    }
    ~WarningRecorder() override
    {
        google::RemoveLogSink(this);
    }

    // glog calls this on the thread that logs, hence the mutex.
    void send(google::LogSeverity severity, const char*, const char*, int, const google::LogMessageTime&,
              const char* message, size_t length) override
    {
        // Only warnings are kept, so other messages cannot upset the exact comparisons below.
        if (severity != google::GLOG_WARNING)
            return;
        std::lock_guard<std::mutex> lock(m_mutex);
        // The length is needed because the message need not end in a NUL.
        m_warnings.emplace_back(message, length);
    }

    std::vector<std::string> Warnings()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_warnings;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_warnings;
};

bool HasAudioOutput()
{
    return !QMediaDevices::defaultAudioOutput().isNull();
}

// Some resource file of the process (Qt's own, at the least).
QString AnyResourceFile()
{
    // Walks the whole resource tree from its root. The result is empty if there is no file, which
    // the callers assert against.
    QDirIterator files(":/", QDir::Files, QDirIterator::Subdirectories);
    return files.hasNext() ? files.next() : QString();
}

} // namespace

TEST(PlaySoundFromResourceFileTest, PathsThatCannotNameAResourceAreRefused)
{
    const struct {
        const char* label;
        QString path;
        // Compared together with the line break after it, so a longer message with the same
        // beginning fails.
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
            ADD_FAILURE() << "no exception";
        } catch (const std::logic_error& e) {
            // The call stack follows the message.
            EXPECT_EQ(std::string(e.what()).substr(0, c.message.size() + 1), c.message + "\n");
        }
    }
}

TEST(PlaySoundFromResourceFileTest, AMissingResourceIsNotPlayedAndLogged)
{
    WarningRecorder recorder;
    // The path has the right form, so the missing file gives false and not an exception.
    EXPECT_FALSE(PlaySoundFromResourceFile(":/Sounds/NoSuchSound.wav"));
    EXPECT_EQ(recorder.Warnings(), std::vector<std::string>{"There is no sound resource [:/Sounds/NoSuchSound.wav]."});
}

TEST(PlaySoundFromResourceFileTest, WithoutAnAudioDeviceNothingIsPlayedAndThatIsLogged)
{
    if (HasAudioOutput())
        GTEST_SKIP() << "This machine has an audio output device";
    const QString resource = AnyResourceFile();
    ASSERT_FALSE(resource.isEmpty());
    WarningRecorder recorder;
    // The resource exists, so the missing device is the only reason left for the refusal.
    EXPECT_FALSE(PlaySoundFromResourceFile(resource));
    EXPECT_EQ(recorder.Warnings(),
              std::vector<std::string>{"Cannot play the sound [" + resource.toStdString() +
                                       "]: there is no audio output device."});
}

TEST(PlaySoundFromResourceFileTest, WithAnAudioDeviceAResourceStartsPlaying)
{
    if (!HasAudioOutput())
        GTEST_SKIP() << "This machine has no audio output device";
    const QString resource = AnyResourceFile();
    ASSERT_FALSE(resource.isEmpty());
    // The file found need not be a sound; only the return value is checked.
    EXPECT_TRUE(PlaySoundFromResourceFile(resource));
}
