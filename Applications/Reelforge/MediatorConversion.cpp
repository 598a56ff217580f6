/*
 * Carries a conversion from the click on start through to the export of the results, and passes
 * preset, preference and capability changes to the objects that act on them. A start click goes
 * through PrepareConversion and then StartConversion, which hands the run to the engine; from
 * there the engine reports back, first per item for the export modules, then once for the whole
 * run for the sound, the file manager and the flush. Slots run work through GuardSlot in separate
 * pieces, so one failed piece does not cancel those after it. The statistics handler and the
 * capabilities manager may be absent and are tested before use.
 */
#include "Applications/Reelforge/Mediator.h"

#include <string>
#include <vector>

#include <boost/bind/bind.hpp>
#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

#include "Applications/Reelforge/DestinationDirectoryMediator.h"
#include "Applications/Reelforge/List/SupportLink.h"
#include "Applications/Reelforge/Window/MainForm.h"
#include "Gui/Frontkit/Base/SlotGuard.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/Desktop/Sound.h"
#include "Gui/Frontkit/DesktopIntegration.h"
#include "Sdk/Io/DirectoryFileListMap.h"
#include "Sdk/Mintworks/Settings.h"
#include "Sdk/Mintworks/Transcoder.h"
#include "Sdk/Mintworks/TranscoderModel.h"
#include "Sdk/Mintworks/TranscoderAccelerationCapabilitiesManager.h"
#include "Sdk/Paneline/ISettingsManager.h"

using Ordane::Gui::GuardSlot;
using Ordane::Gui::Utf8ToQString;

namespace {

// A Qt resource path, as the leading ":/" shows: the sound is found among the program's resources,
// not on the disk.
const char kCompletionSound[] = ":/Sounds/TranscodingCompleted.wav";

} // namespace

void Mediator::OnNewPreset()
{
    GuardSlot(kOwner, "save the user presets",
              [this] { m_presetStorage->SavePresets(std::string(), Settings::UserPresetsPath()); });
}

void Mediator::OnDeleteUserPreset()
{
    // The save names no single preset, so the same call serves an addition and a deletion.
    OnNewPreset();
}

void Mediator::OnPresetChanged(const std::string& presetId)
{
    // The lookup is inside the guard too, so an id that makes GetPreset throw ends here and the
    // modules keep the preset they had.
    GuardSlot(kOwner, "hand the preset to the export modules",
              [&] { m_exportManager.OnPresetChanged(m_presetStorage->GetPreset(presetId)); });
}

// The preset tree popup shows them.
void Mediator::SetPresetsCapabilities(PresetsCapabilities) {}

void Mediator::SetItemCapabilities(const std::string& itemUid,
                                   ITranscoderDataItemInfo::TranscodingAccelerationCapabilities capabilities,
                                   bool lastUsed)
{
    GuardSlot(kOwner, "show the item's acceleration", [&] {
        TranscoderModel& model = m_transcoder->GetModel();
        // The model answers an unknown uid with an item whose own uid is empty. A report that
        // arrives for an item no longer in the list is dropped here.
        if (!model.GetItem(itemUid).GetUid().empty())
            model.SetTranscodingAccelerationCapabilitiesForItem(itemUid, capabilities, lastUsed);
    });
}

void Mediator::PostToCapabilitiesManager(void (TranscoderAccelerationCapabilitiesManager::*call)())
{
    // Does nothing while there is no manager. The bound pointer is a plain one, so the posted call
    // adds no reference of its own to the manager.
    if (m_capabilitiesManager)
        m_capabilitiesManager->Post(boost::bind(call, m_capabilitiesManager.get()));
}

void Mediator::OnSettingsChanged()
{
    GuardSlot(kOwner, "apply the preferences", [this] {
        PostToCapabilitiesManager(&TranscoderAccelerationCapabilitiesManager::DoRereadSettings);
        TranscoderModel& model = m_transcoder->GetModel();
        model.SetLosslessConversionEnabled(
            m_settings->GetBool(Settings::losslessConversion, Settings::losslessConversionDefault));
        // Comes last, so the paths are recomputed when the model already has the new lossless
        // setting.
        model.UpdateDestFilePathForItems();
    });
}

bool Mediator::PrepareConversion()
{
    // The order counts: when a module fails its recheck, the || stops there and no directory is
    // created. The directory is saved as the current one only after its creation succeeded.
    if (!m_exportManager.RecheckModules() || !m_destinationDirectoryMediator->CreateDestinationDirectory())
        return false;
    m_destinationDirectoryMediator->SaveCurrentDestinationDirectory();
    return true;
}

QString Mediator::UnknownStartError() const
{
    // The first two texts go around the support address; the third is the complete sentence for a
    // product without one.
    return WithSupportLink(tr("Could not start conversion: unknown error occured. Contact "), tr(", please."),
                           tr("Could not start conversion: unknown error occured."));
}

void Mediator::StartConversion()
{
    // Starts out as the failure text and is cleared only once Start has returned. An engine that
    // is not ready therefore shows this text as well, without any exception.
    QString message = UnknownStartError();
    if (m_transcoder->ReadyToStart()) {
        // Armed first, so that the run's one alert is this run's.
        m_window.ArmErrorReporter();
        try {
            m_transcoder->Start();
            message.clear();
        } catch (const std::exception& error) {
            // The run did not begin, so the reporter is disarmed and the message box below is the
            // alert for this failure.
            m_window.DisarmErrorReporter();
            LOG(ERROR) << "Exception has been caught while starting conversion. Details: "
                       << boost::diagnostic_information(error);
            // A more exact reason replaces the general one: with 0 items selected the user is told
            // that there is nothing to convert.
            if (m_transcoder->GetModel().GetSelectedItemCount() == 0)
                message = tr("Could not start conversion: there are no files to be converted.");
        }
    }
    if (!message.isEmpty())
        m_window.ShowErrorBox(QString(), message);
    // Reached after a failed start too, so the count is of clicks that passed the preparation, not
    // of runs.
    if (m_statisticsHandler)
        m_statisticsHandler->TrackConvertClicked();
}

void Mediator::OnConvertStartClicked()
{
    // Has its own try instead of GuardSlot because a failure here must also show the user a
    // message. A plain false from PrepareConversion stays silent, as the component that refused
    // has already spoken.
    try {
        if (!PrepareConversion())
            return;
    } catch (const std::exception& error) {
        LOG(ERROR) << "Exception has been caught while preparing conversion. Details: "
                   << boost::diagnostic_information(error);
        m_window.ShowErrorBox(QString(), UnknownStartError());
        return;
    }
    GuardSlot(kOwner, "start the conversion", [this] { StartConversion(); });
}

void Mediator::OnConvertStopClicked()
{
    GuardSlot(kOwner, "stop the conversion", [this] { m_transcoder->Stop(); });
}

void Mediator::OnTranscodingTaskComplete(const std::string& itemUid)
{
    GuardSlot(kOwner, "export the converted file", [&] {
        // The signal also arrives for items that ended in another state; only a converted one has
        // a result to export.
        if (m_transcoder->GetModel().GetItem(itemUid).GetStatus() == ITranscoderDataItemInfo::STATUS_CONVERTED)
            m_exportManager.ExportFile(itemUid);
    });
}

void Mediator::OnAllTranscodingCompleted(bool isSuccess, const std::vector<std::string>& lstPathConvertedItems)
{
    // The sound depends on its setting alone, while the reveal also needs a successful run. Each
    // has its own guard, so a sound that cannot be played does not keep the folders from opening.
    const bool reveal =
        m_settings->GetBool(Settings::openFoldersAfterConversion, Settings::openFoldersAfterConversionDefault);
    if (m_settings->GetBool(Settings::playSoundAfterConversion, Settings::playSoundAfterConversionDefault))
        GuardSlot(kOwner, "play the completion sound", [this] { PlayCompletionSound(kCompletionSound); });
    if (reveal && isSuccess) {
        GuardSlot(kOwner, "reveal the converted files", [&] {
            // One call per folder, not per file: /a/1.mp4, /a/2.mp4 and /b/3.mp4 give two calls,
            // the first with both files of /a.
            for (const auto& folder : Ordane::Core::MakeDirectoryToFileListMap(lstPathConvertedItems))
                Ordane::Gui::ExploreFile(Utf8ToQString(folder.first), folder.second, FileManager());
        });
    }
    // Runs whatever isSuccess says, so files exported before a failed or stopped run ended are
    // flushed as well.
    GuardSlot(kOwner, "flush the export modules", [this] { m_exportManager.Flush(); });
}

void Mediator::PlayCompletionSound(const QString& resourcePath)
{
    Ordane::Gui::PlaySoundFromResourceFile(resourcePath);
}

Ordane::Gui::IFileManager& Mediator::FileManager()
{
    return Ordane::Gui::DesktopFileManager();
}

void Mediator::OnExported(const std::string& moduleName, bool success,
                          const boost::container::flat_map<std::string, std::string>& moduleParameters)
{
    // Failed exports are passed on too, told apart by the success flag.
    if (m_statisticsHandler)
        m_statisticsHandler->TrackExport(moduleName, success, moduleParameters);
}
