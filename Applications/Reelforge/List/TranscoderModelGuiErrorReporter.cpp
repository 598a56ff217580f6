/*
 * Turns the state of a failed item into a translated user text, and shows one such text in an
 * alert box per conversion run. Engine events come through the adapter member, which replays them
 * on the GUI thread. OnModelStatusChanged or Arm sets the one-shot flag m_armed, the first item in
 * OnItemChanged that failed with a listed code clears it and opens the box, and
 * OnAllTranscodingCompleted clears it if no box came. The text is chosen in steps: by item status,
 * then by error code, then for some codes by codec and the acceleration last used. An empty string
 * means there is nothing to show.
 */
#include "Applications/Reelforge/List/TranscoderModelGuiErrorReporter.h"

#include <algorithm>

#include <QCoreApplication>
#include <QObject>

#include "Applications/Reelforge/List/SupportLink.h"
#include "Gui/Frontkit/Application.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/Dialogs/AlertBox.h"
#include "Sdk/Dialset/IFormatCodecAudio.h"
#include "Sdk/Frontdoor/IsSameSourceCodecId.h"
#include "Sdk/Frontdoor/StreamInfoQueries.h"
#include "Sdk/Paneline/ILinksManager.h"

using Ordane::Conf::IFormatCodecAudio;
using Ordane::Gui::Utf8ToQString;
using namespace Ordane::Proc;

namespace {

typedef ITranscoderDataItemInfo Info;

// Null when there is no application object or it is of another class, since qobject_cast passes a
// null pointer through; callers have to check.
Ordane::Gui::Application* TheApplication()
{
    return qobject_cast<Ordane::Gui::Application*>(QCoreApplication::instance());
}

// Picks the text by the acceleration the item last ran with, so that the advice names the feature
// to switch off. Each call hands over three pieces: the words before the link, those after it, and
// a whole text that does without the contact phrase.
QString GenericText(Info::TranscodingAccelerationCapabilities acceleration)
{
    switch (acceleration) {
    case Info::ACCELERATION_CUDA:
        return WithSupportLink(
            QObject::tr("Sorry, an unknown conversion error has occurred. Try disabling NVIDIA GPU acceleration or "
                        "updating your NVIDIA driver. If you continue to receive this error, please contact "),
            QStringLiteral("."),
            QObject::tr("Sorry, an unknown conversion error has occurred. Try disabling NVIDIA GPU acceleration or "
                        "updating your NVIDIA driver."));
    case Info::ACCELERATION_IM_HW:
        return WithSupportLink(
            QObject::tr("Sorry, an unknown conversion error has occurred. Try disabling Intel&reg; HD Graphics "
                        "acceleration. If you continue to receive this error, please contact "),
            QStringLiteral("."),
            QObject::tr("Sorry, an unknown conversion error has occurred. Try disabling Intel&reg; HD Graphics "
                        "acceleration."));
    case Info::ACCELERATION_VELOCAST:
        return WithSupportLink(
            QObject::tr("Conversion error. Please uncheck the \"Enable Velocast conversion\" option in Preferences "
                        "and try again. If you continue to see this error, contact "),
            QStringLiteral("."),
            QObject::tr("Conversion error. Please uncheck the \"Enable Velocast conversion\" option in Preferences "
                        "and try again."));
    // Every value without a case of its own lands here, so an acceleration added later gets the
    // plain text, with no advice, until it has a case.
    default:
        return WithSupportLink(QObject::tr("Sorry, unknown conversion error occured. Contact "),
                               QObject::tr(", please."),
                               QObject::tr("Sorry, unknown conversion error occured."));
    }
}

// Codes 8, 10 and 11; the generic text where the codec has no text of its own or the MP3 link is unknown.
QString CodecText(const TranscoderDataItemInfo& item, TranscodingErrors code)
{
    const std::string codec = item.GetProcessingError().GetCodecID();
    const auto acceleration = item.GetLastUsedTranscodingAccelerationCapabilities();
    // An MP3 failure with ENCODER_NOT_EXISTS skips this branch and ends in the generic text; the
    // two codes for disabled encoders and decoders get the download link.
    if (code != ENCODER_NOT_EXISTS && codec == IFormatCodecAudio::CODEC_ID_MP3) {
        Ordane::Gui::Application* application = TheApplication();
        const QString url =
            application ? Utf8ToQString(application->GetUrl(Ordane::Gui::ILinksManager::URL_GET_LAME, "")) : QString();
        // The text below is built around the link, so without an address the generic text takes
        // its place. A missing application object ends here too, as it leaves the address empty.
        if (url.isEmpty())
            return GenericText(acceleration);
        // The address is escaped because a quote in it would end the href attribute. Passing both
        // values to one arg call fills the markers in a single pass, so a percent sequence inside
        // the address, such as %20, is not mistaken for the place of the style.
        return QObject::tr("The necessary MP3 codec could not be found. Please follow the <a href='%1' "
                           "style=\"%2\">link</a> to download the free MP3 codec.")
            .arg(url.toHtmlEscaped(), LinkStyle());
    }
    // Unlike the MP3 branch, this one serves all three codes.
    if (codec == IFormatCodecAudio::CODEC_ID_AC3) {
        const Ordane::Frontdoor::IsSameSourceCodecId isAc3(IFormatCodecAudio::CODEC_ID_AC3);
        const auto enabled = item.GetEnabledAudioStreams();
        // One enabled stream that is not AC3 is enough to name the input as the cause: with an AC3
        // and an AAC stream enabled the result is true. With no enabled stream any_of gives false,
        // and the text about copying is used.
        const bool otherSource = std::any_of(enabled.begin(), enabled.end(),
                                             [&isAc3](const TranscoderModel::StreamPtr& s) { return !isAc3(s); });
        return otherSource ? QObject::tr("Conversion error: output AC3 audio codec is only supported for AC3 input. "
                                         "Please select a different output audio codec.")
                           : QObject::tr("Conversion error: could not copy the AC3 audio stream. Please select a "
                                         "different output audio codec.");
    }
    return GenericText(acceleration);
}

} // namespace

// The adapter gets this object as its target while it is still under construction. That works
// because the adapter only posts calls to the GUI thread's event loop, so none can run before the
// constructor, itself on that thread, has returned. The codes are copied, so the caller's vector
// need not live on.
TranscoderModelGuiErrorReporter::TranscoderModelGuiErrorReporter(TranscoderModel& model,
                                                                 const std::vector<TranscodingErrors>& codes)
    : m_model(model), m_codes(codes), m_adapter(*this)
{
    // All members exist by now, so an event reported from another thread at once finds a complete
    // adapter to post to.
    m_model.RegisterEventHandler(&m_adapter);
}

TranscoderModelGuiErrorReporter::~TranscoderModelGuiErrorReporter()
{
    // Has to happen in the body, because the adapter is destroyed right after it and the model
    // must not call it from then on. Calls already posted are dropped with the adapter.
    m_model.UnregisterEventHandler(&m_adapter);
}

// Sets the flag at once, without waiting for the posted status event. If that event finds the flag
// still set, setting it again changes nothing.
void TranscoderModelGuiErrorReporter::Arm()
{
    m_armed = true;
}

// Takes back Arm, so that a failed item reported after the start was given up opens no box.
void TranscoderModelGuiErrorReporter::Disarm()
{
    m_armed = false;
}

// Arms when the Transcoding bit goes from clear to set. The event carries no status, so the model
// is asked when the posted call runs, and the answer may be newer than the reported change. Three
// calls that read the bit as clear, set and set arm once, at the second.
void TranscoderModelGuiErrorReporter::OnModelStatusChanged()
{
    const unsigned int status = m_model.GetStatus();
    // Only a run's start arms: its end is OnAllTranscodingCompleted, which comes after the run's item events.
    if ((status & TranscoderModel::Transcoding) && !(m_lastStatus & TranscoderModel::Transcoding))
        m_armed = true;
    // Stored on every call, also when the bit is clear; otherwise a second run would not count as
    // a new start.
    m_lastStatus = status;
}

// These events, and the other empty ones below, have no effect on the alert: a failure is noticed
// in OnItemChanged alone.
void TranscoderModelGuiErrorReporter::OnItemAdded(const std::string&) {}
void TranscoderModelGuiErrorReporter::OnItemListAdded(const std::vector<std::string>&) {}

// Opens the alert for the first matching failure of an armed run. Only the uid was posted, so the
// item is looked up now and may have changed since the event was reported.
void TranscoderModelGuiErrorReporter::OnItemChanged(const std::string& uid)
{
    const TranscoderDataItemInfo item = m_model.GetItem(uid);
    // An item that comes back with an empty uid counts as no item, as it does in GetErrorMessage.
    if (item.GetUid().empty() || item.GetStatus() != Info::STATUS_TRANSCODING_FAILED || !m_armed)
        return;
    // A failure with an unlisted code leaves the flag set, so a later item with a listed code can
    // still alert in the same run.
    if (std::find(m_codes.begin(), m_codes.end(), item.GetProcessingError().GetErrorCode()) == m_codes.end())
        return;
    // Before the box's own event loop can deliver another failure.
    m_armed = false;
    const QString text = GetErrorMessage(item);
    if (!text.isEmpty())
        Ordane::Gui::AlertBox::exec(Ordane::Gui::AlertBox::Error, QString(), text);
}

void TranscoderModelGuiErrorReporter::OnItemRemoved(const std::string&) {}
void TranscoderModelGuiErrorReporter::OnItemPresetChanged(const std::string&) {}
void TranscoderModelGuiErrorReporter::OnItemProgressChanged(const std::string&, const Ordane::Progress&) {}
void TranscoderModelGuiErrorReporter::OnTotalProgressChanged(const Ordane::Progress&) {}
void TranscoderModelGuiErrorReporter::OnTranscodingTaskComplete(const std::string&) {}
void TranscoderModelGuiErrorReporter::OnTranscodingTaskAborted(const std::string&) {}
void TranscoderModelGuiErrorReporter::OnTranscodingTaskCompositionCreated(const std::string&,
                                                                          const std::vector<std::string>&)
{
}

// Clears a flag that no failure used, so that a failed item reported between two runs opens no
// box.
void TranscoderModelGuiErrorReporter::OnAllTranscodingCompleted(bool, const std::vector<std::string>&)
{
    m_armed = false;
}

// Maps the item's status to its text and passes a failed conversion on to
// GetTranscodingErrorMessage. Some texts contain HTML links, so whoever shows them must render
// rich text.
QString TranscoderModelGuiErrorReporter::GetErrorMessage(const TranscoderDataItemInfo& item)
{
    if (item.GetUid().empty())
        return QString();
    switch (item.GetStatus()) {
    case Info::STATUS_TRANSCODING_FAILED:
        return GetTranscodingErrorMessage(item);
    case Info::STATUS_OPEN_FAILED:
        return WithSupportLink(QObject::tr("Sorry, an error has occurred while opening the file. Please try again. If "
                                           "you continue to receive this error, please contact "),
                               QStringLiteral("."),
                               QObject::tr("Sorry, an error has occurred while opening the file. Please try again."));
    case Info::STATUS_DAMAGED_OR_DRM:
        return QObject::tr("Sorry, this file is damaged or DRM-protected.");
    case Info::STATUS_COPY_PROTECTED:
        return QObject::tr("Warning. This file is copyright protected and cannot be converted.");
    case Info::STATUS_EXPORT_FAILED:
        return QObject::tr("Warning. Cannot export file");
    case Info::STATUS_ITUNES_NOT_FOUND:
        // The markers go by number, not by position: %1 is the style and %2 the address, though %2
        // comes first in the sentence. A translation has to keep both numbers.
        return QObject::tr("Warning. Cannot export to iTunes because the iTunes application cannot be found. Please "
                           "<a href='%2'  style=\"%1\">install it</a> first.")
            .arg(LinkStyle(), QString::fromLatin1(ITUNES_DOWNLOAD_URL));
    case Info::STATUS_UPLOAD_APP_NOT_FOUND:
        return QObject::tr("Warning. Cannot use \"Upload to\u2026\" option, because the Sendwise application cannot be "
                           "found.");
    case Info::STATUS_DVD_BURNER_NOT_FOUND:
        return QObject::tr("Warning. Cannot use \"Burn DVD\" option, because the Discwright application cannot be "
                           "found.");
    default:
        return QString();
    }
}

// Does not look at the item's status, so the caller must have found STATUS_TRANSCODING_FAILED
// first, as GetErrorMessage does.
QString TranscoderModelGuiErrorReporter::GetTranscodingErrorMessage(const TranscoderDataItemInfo& item)
{
    const TranscodingErrors code = item.GetProcessingError().GetErrorCode();
    switch (code) {
    case NO_ELIGIBLE_STREAMS:
        return QObject::tr("Conversion error. Invalid preset settings: no streams are suitable for the specified "
                           "preset.");
    case UNSUPPORTED_MEDIA_TYPE:
        return QObject::tr("Conversion error. Invalid preset settings: unsupported stream type.");
    case DATAHELPER_UNAVAILABLE:
        return QObject::tr("Conversion error. Invalid preset settings.");
    case UNSUPPORTED_STREAM_TYPE_BY_FORMAT:
        return QObject::tr("Conversion error. Invalid preset settings: stream type is not supported by the specified "
                           "format.");
    case TOO_MANY_STREAMS_FOR_FORMAT:
        return QObject::tr("Conversion error. Invalid preset settings: too many streams for specified format.");
    case UNSUPPORTED_CODEC_BY_FORMAT:
        return QObject::tr("Conversion error. Invalid preset settings: unsupported codec for specified format.");
    case NO_INPUT_AUDIO_STREAM_FOR_AUDIO_PRESET:
        return QObject::tr("Conversion error. Sorry, you cannot convert file without audio stream to audio format.");
    case ENCODER_NOT_EXISTS:
    case ALL_ENCODERS_DISABLED:
    case ALL_DECODERS_DISABLED:
        // The code goes along because CodecText treats a missing encoder differently from disabled
        // ones when the codec is MP3.
        return CodecText(item, code);
    case DECODER_NOT_EXISTS:
    case TRANSCODING_EXCEPTION:
    case IPC_ERROR:
    case INTERNAL_ERROR:
    case OPERATION_ABORTED:
    case UNKNOWN_CONVERSION_ERROR:
        // These codes share one text, since the advice depends on the acceleration in use and not
        // on which of them occurred.
        return GenericText(item.GetLastUsedTranscodingAccelerationCapabilities());
    case OUT_OF_MEMORY:
        return WithSupportLink(
            QObject::tr("Conversion error. Out of memory. Try reducing the width and height for the output file. If "
                        "you continue to see this error, please contact "),
            QStringLiteral("."),
            QObject::tr("Conversion error. Out of memory. Try reducing the width and height for the output file."));
    case COPY_PROTECTED_MEDIA:
        return QObject::tr("Sorry, this file is copyright protected and cannot be converted.");
    case INCONSISTENT_VIDEO_STREAMS_FOR_JOIN:
        return QObject::tr("The specified files cannot be joined, as some files are missing a video stream. Please "
                           "make sure that all files contain a video stream or select an audio preset.");
    case INCONSISTENT_AUDIO_STREAMS_FOR_JOIN:
        return QObject::tr("The specified files cannot be joined, as some files are missing an audio stream. Please "
                           "make sure that all files contain an audio stream or select \"No audio\" for all of the "
                           "files.");
    case NO_VIDEO_STREAMS_FOR_VIDEO_JOIN:
        return QObject::tr("Files without a video stream cannot be joined into a video format.");
    case NO_AUDIO_STREAMS_FOR_AUDIO_JOIN:
        return QObject::tr("Files without an audio stream cannot be joined into an audio format.");
    case NOT_ENOUGH_FILES_FOR_JOIN:
        return QObject::tr("Please select two or more files for joining");
    case CAN_NOT_CREATE_OUTPUT_FILE:
        return QObject::tr("Can not create output file");
    case SOURCE_FILE_IO_ERROR:
        return QObject::tr("The input file is corrupted or missing from the specified location.");
    // A code put into the constructor's list needs a case above: without one its failure still
    // disarms the run in OnItemChanged, but the text is empty and no box opens.
    default:
        return QString();
    }
}
