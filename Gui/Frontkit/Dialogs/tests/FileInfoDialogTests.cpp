/*
 * Checks what FileInfoDialog displays for handmade media descriptions and for one analysed file.
 * The stream builders make property trees, Description wraps them into a MediaSourceInfo, and
 * ShowAndRead opens the dialog on it. A zero timer reads the labels from inside the modal loop and
 * closes the dialog, so the tests compare copied strings and never touch a dialog that is gone.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "Gui/Frontkit/Base/UnitsAndMeasures.h"
#include "Gui/Frontkit/Dialogs/FileInfoDialog.h"
#include "Sdk/Dialset/IFormatCodecAudio.h"
#include "Sdk/Dialset/IFormatCodecVideo.h"
#include "Sdk/Frontdoor/MediaSourceInfo.h"
#include "tests/support/TestEnvironment.h"

using Ordane::Conf::IFormatCodec;
using Ordane::Conf::IFormatCodecAudio;
using Ordane::Conf::IFormatCodecVideo;
using Ordane::Core::Property;
using Ordane::Core::Ratio;
using Ordane::Frontdoor::MediaSourceInfo;
using Ordane::Gui::FileInfoDialog;

namespace {

// What a shown dialog displays: its title, which groups are visible and the text of every value label.
struct Shown {
    // Stays false unless the reader found an open dialog, which tells "nothing was shown" from
    // "shown but empty".
    bool shown = false;
    QString title;
    bool videoVisible = false;
    bool audioVisible = false;
    // Keyed by the label's object name; of labels that share a name, the last one read remains.
    std::map<QString, QString> values;
};

Shown ShowAndRead(const QString& title, const boost::intrusive_ptr<const MediaSourceInfo>& info)
{
    Shown result;
    // The timer dies with this context, so a dialog that was never shown leaves no reader behind.
    const QObject context;
    // Queued before Show, because Show does not return until the dialog is closed and the reader
    // must run meanwhile.
    QTimer::singleShot(0, &context, [&result] {
        auto* dialog = qobject_cast<FileInfoDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        result.shown = true;
        result.title = dialog->windowTitle();
        // isVisible is true only while the dialog itself is on screen, so the groups are read
        // before accept.
        result.videoVisible = dialog->findChild<QGroupBox*>("videoGroupBox")->isVisible();
        result.audioVisible = dialog->findChild<QGroupBox*>("audioGroupBox")->isVisible();
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            result.values[label->objectName()] = label->text();
        dialog->accept();
    });
    FileInfoDialog::Show(title, info, nullptr, true);
    return result;
}

// Builds one video stream entry. Bit rate is in bits per second and duration in microseconds, as
// the expected texts show: 5400000000 becomes "5400 sec". Each stream built here has index 0, so a
// second one differs only in its values.
Property VideoStream(const std::string& codec, long long width, long long height, const Ratio& fps, long long bitrate,
                     long long duration)
{
    Property stream(IFormatCodecVideo::TAG_FORMAT_CODEC_VIDEO);
    stream.SetChildT(MediaSourceInfo::STREAM_INDEX, 0LL);
    stream.SetChildT(IFormatCodec::TAG_CODEC_ID, codec);
    stream.SetChildT(IFormatCodecVideo::TAG_WIDTH, width);
    stream.SetChildT(IFormatCodecVideo::TAG_HEIGHT, height);
    stream.SetChildT(IFormatCodecVideo::TAG_FPS, fps);
    stream.SetChildT(IFormatCodec::TAG_BITRATE, bitrate);
    stream.SetChildT(MediaSourceInfo::DURATION, duration);
    return stream;
}

// The audio counterpart, with index 1. The channel count is not given as a number: the dialog has
// to derive it from the layout name, "2" from "stereo".
Property AudioStream(const std::string& codec, const std::string& layout, long long sampleRate, long long bitrate,
                     long long duration)
{
    Property stream(IFormatCodecAudio::TAG_FORMAT_CODEC_AUDIO);
    stream.SetChildT(MediaSourceInfo::STREAM_INDEX, 1LL);
    stream.SetChildT(IFormatCodec::TAG_CODEC_ID, codec);
    stream.SetChildT(IFormatCodecAudio::TAG_LAYOUT, layout);
    stream.SetChildT(IFormatCodecAudio::TAG_SAMPLE_RATE, sampleRate);
    stream.SetChildT(IFormatCodec::TAG_BITRATE, bitrate);
    stream.SetChildT(MediaSourceInfo::DURATION, duration);
    return stream;
}

// Wraps the streams in a description whose path, format and size are the same for each case. The
// order of the vector is the order in the list, and that decides which stream of a kind is the
// first.
boost::intrusive_ptr<const MediaSourceInfo> Description(const std::vector<Property>& streams)
{
    Property tree(MediaSourceInfo::TAG_MEDIA_SOURCE_INFO);
    tree.SetChildT(MediaSourceInfo::SOURCE_PATH, std::string("/media/clip.mov"));
    tree.SetChildT(MediaSourceInfo::FORMAT_ID, std::string("mov"));
    tree.SetChildT(MediaSourceInfo::FILE_SIZE, 1000LL);
    // Held by reference, so that the streams are added to the tree itself.
    Property& list = tree.SetChild(MediaSourceInfo::STREAMS);
    for (const Property& stream : streams)
        list.Add(stream);
    return MediaSourceInfo::CreateFromProperty(tree);
}

// The values map names just the labels that matter to the case; the others go unchecked.
struct DescriptionCase {
    const char* name;
    std::vector<Property> streams;
    bool videoVisible;
    bool audioVisible;
    std::map<QString, QString> values;
};

// Chosen to expose rounding and overflow. 30000 / 1001 is 29.97003, shown as "29.970"; 1500999
// bits per second must be cut to 1500 Kbps, not rounded to 1501; 1920 and 1080 share the divisor
// 120, which gives 16 : 9. The duration of 5400000000 does not fit in 32 bits.
const Property kVideo = VideoStream("h264", 1920, 1080, Ratio{30000, 1001}, 1500999, 5400000000LL);
const Property kAudio = AudioStream("aac", "stereo", 48000, 128000, 90000000000LL);

std::vector<DescriptionCase> DescriptionCases()
{
    // In the first case the later mpeg4 and mp3 streams are decoys: a dialog that read the last
    // stream of a kind would show 640 x 480 and one channel. Without a stream of a kind, its group
    // is hidden and its labels read "Unknown". The last case has a frame rate with a zero
    // denominator, a zero size and a negative duration, which must come out as zeros, while a zero
    // bit rate counts as unknown.
    return {
        {"first of each kind",
         {kVideo, kAudio, VideoStream("mpeg4", 640, 480, Ratio{25, 1}, 1, 1000000),
          AudioStream("mp3", "mono", 22050, 64000, 1000000)},
         true,
         true,
         {{"videoGeometry", "1920 x 1080"},
          {"videoAspectRatio", "16 : 9"},
          {"videoFrameRate", "29.970"},
          {"videoBitRate", "1500 Kbps"},
          {"videoDuration", "5400 sec"},
          {"audioChannelCount", "2"},
          {"audioDuration", "90000 sec"},
          {"audioBitRate", "128 Kbps"}}},
        {"audio only", {kAudio}, false, true, {{"videoGeometry", "Unknown"}, {"audioChannelCount", "2"}}},
        {"neither", {}, false, false, {{"videoCodecName", "Unknown"}, {"audioCodecName", "Unknown"}}},
        {"negative duration, no frame rate, no size",
         {VideoStream("h264", 0, 0, Ratio{25, 0}, 0, -1)},
         true,
         false,
         {{"videoGeometry", "0 x 0"},
          {"videoAspectRatio", "0 : 0"},
          {"videoFrameRate", "0.000"},
          {"videoDuration", "0 sec"},
          {"videoBitRate", "Unknown"}}},
    };
}

} // namespace

TEST(FileInfoDialogTest, ShowsTheFirstStreamOfEachKind)
{
    for (const DescriptionCase& entry : DescriptionCases()) {
        SCOPED_TRACE(entry.name);
        const Shown shown = ShowAndRead("clip.mov", Description(entry.streams));
        // Stops here when no dialog came up, since at() below throws for a label that was not
        // read.
        ASSERT_TRUE(shown.shown);
        EXPECT_EQ("clip.mov - File information", shown.title);
        EXPECT_EQ(entry.videoVisible, shown.videoVisible);
        EXPECT_EQ(entry.audioVisible, shown.audioVisible);
        EXPECT_FALSE(shown.values.at("fileFormatName").isEmpty());
        for (const auto& [label, text] : entry.values)
            EXPECT_EQ(text, shown.values.at(label)) << label.toStdString();
    }
}

TEST(FileInfoDialogTest, SampleRateUsesTheUnitFormatting)
{
    const Shown shown = ShowAndRead("a", Description({kAudio}));
    // Compared with the formatter's own answer, so a change in how units are written does not
    // break this test.
    EXPECT_EQ(Ordane::Gui::FormatSampleRate(48000), shown.values.at("audioSampleRate"));
}

// The form's button box closes the dialog through the connection that uic makes by signature.
TEST(FileInfoDialogTest, TheOkButtonAcceptsTheDialog)
{
    // Built directly, because Show opens nothing for a null description while the constructor
    // takes one.
    FileInfoDialog dialog("clip.mov", nullptr, true);
    const QObject context;
    QTimer::singleShot(0, &context, [&dialog] {
        dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        // A click that closed nothing ends the run with a result of its own.
        if (dialog.isVisible())
            dialog.done(-1);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
}

TEST(FileInfoDialogTest, NullDescriptionShowsNothing)
{
    // Show returns at once here, with the reader's timer still pending; the context object in
    // ShowAndRead cancels it and the result keeps its defaults.
    EXPECT_FALSE(ShowAndRead("clip.mov", nullptr).shown);
}

TEST(FileInfoDialogTest, ShowsTheAnalysisOfARealFile)
{
    const Shown shown =
        ShowAndRead("h264_aac.mp4", MediaSourceInfo::Create(Ordane::Testing::MediaFixture("h264_aac.mp4"), Property("")));
    ASSERT_TRUE(shown.shown);
    EXPECT_TRUE(shown.videoVisible);
    EXPECT_TRUE(shown.audioVisible);
    // 320 and 240 share the divisor 80, which gives the 4 : 3 below.
    EXPECT_EQ("320 x 240", shown.values.at("videoGeometry"));
    EXPECT_EQ("4 : 3", shown.values.at("videoAspectRatio"));
    EXPECT_EQ("2 sec", shown.values.at("videoDuration"));
    EXPECT_NE("Unknown", shown.values.at("videoCodecName"));
    EXPECT_NE("Unknown", shown.values.at("audioCodecName"));
}
