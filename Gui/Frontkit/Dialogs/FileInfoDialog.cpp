/*
 * Shows a media source's container format and its first video and first audio stream in a modal
 * dialog. Show walks the stream descriptions once and hands the values to the setters, which
 * format them into the form's labels. The two codec-name setters also mark their kind of stream as
 * present, and showEvent hides the group of a kind that was not marked, so the setters have to run
 * before the dialog is shown. Format and codec ids are translated through the "core" localization
 * domain.
 */
#include "Gui/Frontkit/Dialogs/FileInfoDialog.h"

#include <QShowEvent>

#include "Gui/Frontkit/Base/UnitsAndMeasures.h"
#include "ui_FileInfoDialog.h"
#include "Sdk/Dialset/ChannelLayouts.h"
#include "Sdk/Dialset/IFormatCodecAudio.h"
#include "Sdk/Dialset/IFormatCodecVideo.h"

namespace Ordane {
namespace Gui {

namespace {

// Whole seconds of a stream description's duration in microseconds, truncated toward zero.
qint64 StreamSeconds(const Core::Property& stream)
{
    // 1999999 gives 1 and -500000 gives 0.
    return stream[Frontdoor::MediaSourceInfo::DURATION].GetInt64() / 1000000;
}

// A ratio of 30000/1001 gives about 29.97; a zero or negative denominator gives 0.0 instead of
// being divided by.
double FrameRate(const Core::Property& stream)
{
    const Core::Ratio fps = stream[Conf::IFormatCodecVideo::TAG_FPS].GetRatio();
    return fps.denominator > 0 ? static_cast<double>(fps.numerator) / static_cast<double>(fps.denominator) : 0.0;
}

QString CodecId(const Core::Property& stream)
{
    return QString::fromStdString(stream[Conf::IFormatCodec::TAG_CODEC_ID].GetString());
}

} // namespace

void FileInfoDialog::Show(const QString& title, const boost::intrusive_ptr<const Frontdoor::MediaSourceInfo>& info,
                          QWidget* parent, bool flag)
{
    if (!info)
        return;
    FileInfoDialog dialog(title, parent, flag);
    dialog.setFileFormatName(QString::fromStdString(info->GetFormatId()));
    // These flags keep the first stream of each kind; a later one would otherwise overwrite its
    // values.
    bool videoTaken = false;
    bool audioTaken = false;
    const std::size_t count = info->GetStreamCount();
    for (std::size_t index = 0; index < count; ++index) {
        const Core::Property& stream = info->GetStreamDescription(index);
        if (!videoTaken && stream.GetName() == Conf::IFormatCodecVideo::TAG_FORMAT_CODEC_VIDEO) {
            videoTaken = true;
            // The frame aspect is read through a codec object's getters, so the description is
            // assigned to one first; the other values come from the stream's tags.
            const boost::intrusive_ptr<Conf::IFormatCodecVideo> codec = Conf::IFormatCodecVideo::Create();
            *codec = stream;
            dialog.setVideoCodecName(CodecId(stream));
            dialog.setVideoGeometry(QSize(static_cast<int>(stream[Conf::IFormatCodecVideo::TAG_WIDTH].GetInt64()),
                                          static_cast<int>(stream[Conf::IFormatCodecVideo::TAG_HEIGHT].GetInt64())));
            dialog.setVideoAspectRatio(QSize(static_cast<int>(codec->GetFrameAspectX()),
                                             static_cast<int>(codec->GetFrameAspectY())));
            dialog.setVideoDuration(StreamSeconds(stream));
            dialog.setVideoFrameRate(FrameRate(stream));
            dialog.setVideoBitRate(stream[Conf::IFormatCodec::TAG_BITRATE].GetInt64());
        }
        if (!audioTaken && stream.GetName() == Conf::IFormatCodecAudio::TAG_FORMAT_CODEC_AUDIO) {
            audioTaken = true;
            // The stream names its layout by a text id, from which the channel count is derived.
            const Conf::ChannelLayout layout =
                Conf::ChannelLayoutFromTextID(stream[Conf::IFormatCodecAudio::TAG_LAYOUT].GetString());
            dialog.setAudioCodecName(CodecId(stream));
            dialog.setAudioChannelCount(Conf::GetNumberOfChannels(layout));
            dialog.setAudioDuration(StreamSeconds(stream));
            dialog.setAudioSampleRate(stream[Conf::IFormatCodecAudio::TAG_SAMPLE_RATE].GetInt64());
            dialog.setAudioBitRate(stream[Conf::IFormatCodec::TAG_BITRATE].GetInt64());
        }
    }
    // Blocks until the dialog is closed. showEvent runs inside this call, so the loop must have
    // finished with the setters before it.
    dialog.exec();
}

FileInfoDialog::FileInfoDialog(const QString& title, QWidget* parent, bool /*flag*/)
    : StyledDialog(parent), m_ui(new Ui_FileInfoDialog), m_localization(Core::GetLocalizationManagerForDomain("core"))
{
    m_ui->setupUi(this);
    // Keeps the flags the dialog already has, apart from the help button, and adds the fixed-size
    // hint.
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::MSWindowsFixedSizeDialogHint);
    // The form's own caption is appended to the given title, so setupUi must have set it by now.
    setWindowTitle(title + QStringLiteral(" - ") + windowTitle());
    // With the maximum equal to the minimum the height is fixed; the width is not limited here.
    setMaximumHeight(minimumHeight());
}

FileInfoDialog::~FileInfoDialog()
{
    delete m_ui;
}

void FileInfoDialog::setFileFormatName(const QString& name)
{
    m_ui->fileFormatName->setText(localized(name));
}

void FileInfoDialog::setVideoCodecName(const QString& name)
{
    m_ui->videoCodecName->setText(localized(name));
    // Makes showEvent keep the video group; the other video setters do not do this.
    m_videoShown = true;
}

void FileInfoDialog::setVideoGeometry(const QSize& size)
{
    m_ui->videoGeometry->setText(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()));
}

void FileInfoDialog::setVideoAspectRatio(const QSize& aspect)
{
    m_ui->videoAspectRatio->setText(QStringLiteral("%1 : %2").arg(aspect.width()).arg(aspect.height()));
}

void FileInfoDialog::setVideoDuration(qint64 seconds)
{
    m_ui->videoDuration->setText(durationText(seconds));
}

void FileInfoDialog::setVideoFrameRate(double rate)
{
    // Three decimals keep close rates apart: 24000/1001 shows as 23.976 and 24/1 as 24.000.
    m_ui->videoFrameRate->setText(QString::number(rate, 'f', 3));
}

void FileInfoDialog::setVideoBitRate(long long bitRate)
{
    // The analysis tells none it could not measure; the form's "Unknown" then stays.
    if (bitRate > 0)
        m_ui->videoBitRate->setText(FormatBitrate(bitRate));
}

void FileInfoDialog::setAudioCodecName(const QString& name)
{
    m_ui->audioCodecName->setText(localized(name));
    // Makes showEvent keep the audio group, as for video.
    m_audioShown = true;
}

void FileInfoDialog::setAudioChannelCount(int count)
{
    m_ui->audioChannelCount->setText(QStringLiteral("%1").arg(count));
}

void FileInfoDialog::setAudioDuration(qint64 seconds)
{
    m_ui->audioDuration->setText(durationText(seconds));
}

void FileInfoDialog::setAudioSampleRate(long long rate)
{
    m_ui->audioSampleRate->setText(FormatSampleRate(rate));
}

void FileInfoDialog::setAudioBitRate(long long bitRate)
{
    // The analysis tells none it could not measure; the form's "Unknown" then stays.
    if (bitRate > 0)
        m_ui->audioBitRate->setText(FormatBitrate(bitRate));
}

void FileInfoDialog::showEvent(QShowEvent* event)
{
    // For a source without a video stream the labels still hold the form's initial texts, so the
    // whole group goes.
    if (!m_videoShown)
        m_ui->videoGroupBox->hide();
    if (!m_audioShown)
        m_ui->audioGroupBox->hide();
    StyledDialog::showEvent(event);
}

QString FileInfoDialog::localized(const QString& id) const
{
    return QString::fromStdString(m_localization.Translate(id.toStdString()));
}

QString FileInfoDialog::durationText(qint64 seconds) const
{
    return tr("%1 sec").arg(seconds < 0 ? 0 : seconds);
}

} // namespace Gui
} // namespace Ordane
