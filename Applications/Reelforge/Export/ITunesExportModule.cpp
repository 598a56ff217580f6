/*
 * Adds converted files to the desktop's media library. On the GUI thread the module works out
 * whether it is on, from the application's presence, the preset and the stored choice; m_state
 * holds the result: 0 unusable, 1 usable but off, 2 on. ExportFile only queues a file; Flush posts
 * RunFlushRoutine to the thread pool, where FlushRoutine adds the files and reports on them. The
 * lock in Shared guards the queue and the module's lifetime, and the pool task holds Shared weakly
 * because the module may be gone by then. Initialize must come first, since reports use m_listener
 * unchecked.
 */
#include "Applications/Reelforge/Export/ITunesExportModule.h"

#include <algorithm>
#include <stdexcept>

#include <boost/exception/diagnostic_information.hpp>
#include <boost/make_shared.hpp>
#include <boost/throw_exception.hpp>
#include <glog/logging.h>

#include <QCoreApplication>
#include <QMutexLocker>

#include "Applications/Reelforge/Export/ITunesExportModuleWidget.h"
#include "Core/Interfaces/AddStack.h"
#include "Gui/Frontkit/Application.h"
#include "Gui/Frontkit/Base/ConnectionCheck.h"
#include "Gui/Frontkit/Base/SlotGuard.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/Dialogs/AlertBox.h"
#include "Sdk/Dialset/IFormatFile.h"
#include "Sdk/Keystone/AutoreleasePool.h"
#include "Sdk/Loomwork/GlobalThreadPool.h"

using Ordane::Conf::IFormatFile;
using Ordane::Gui::CheckConnection;

const std::string ITunesExportModule::iTunesModeRegKey = "iTunesExportEnabled";
const QString ITunesExportModule::iTunesModeEnableRegValue = "Enable";
const QString ITunesExportModule::iTunesModeDisableRegValue = "Disable";
const std::vector<std::string> ITunesExportModule::COMPATIBLE_FORMATS = {
    IFormatFile::FORMAT_AIFF, IFormatFile::FORMAT_MP3, IFormatFile::FORMAT_WAV, IFormatFile::FORMAT_AAC,
    IFormatFile::FORMAT_MP4,  IFormatFile::FORMAT_IPOD, IFormatFile::FORMAT_MOV, IFormatFile::FORMAT_CAF,
    IFormatFile::FORMAT_AU,   IFormatFile::FORMAT_M4V};

namespace {

const char kAutomaticValue[] = "auto";
const char kModuleName[] = "ITUNES_EXPORT";
const char kAppleDeviceTag[] = "device_apple";

Ordane::Gui::ISettingsManager& Settings()
{
    return *static_cast<Ordane::Gui::Application*>(QCoreApplication::instance())->GetSettingsManager();
}

bool IsCompatible(const boost::intrusive_ptr<const Ordane::Conf::IPreset>& preset)
{
    if (!preset)
        return false;
    const Ordane::Core::Property* container = preset->GetProperty().FindChild(IFormatFile::TAG_CONTAINER);
    return container && std::find(ITunesExportModule::COMPATIBLE_FORMATS.begin(),
                                  ITunesExportModule::COMPATIBLE_FORMATS.end(),
                                  container->GetString()) != ITunesExportModule::COMPATIBLE_FORMATS.end();
}

} // namespace

ITunesExportModule::ITunesExportModule(boost::shared_ptr<IMediaLibraryBridge> bridge)
    : m_shared(boost::make_shared<Shared>())
    , m_automaticMode(false)
    , m_state(0)
    , m_listener(nullptr)
    , m_bridge(std::move(bridge))
    , m_applicationFound(false)
{
}

ITunesExportModule::~ITunesExportModule()
{
    // Waits for a flush routine at work; one that has not started yet will find the module gone.
    const QMutexLocker lock(&m_shared->lock);
    m_shared->moduleAlive = false;
}

bool ITunesExportModule::Initialize(IExportModuleEventListener* listener)
{
    if (!listener)
        BOOST_THROW_EXCEPTION(Ordane::AddStack(std::invalid_argument("'listener' must be not nullptr.")));
    m_listener = listener;
    RestoreSettings();
    return IsReadyForUse();
}

bool ITunesExportModule::Install()
{
    return false;
}

bool ITunesExportModule::IsAvailable()
{
    // Only a hit is remembered. After a miss the bridge is asked again at the next call, so an
    // application installed while the program runs can still be found.
    if (!m_applicationFound)
        m_applicationFound = m_bridge->FindApplication();
    return m_applicationFound;
}

bool ITunesExportModule::IsReadyForUse()
{
    if (!IsAvailable()) {
        BecomeUnusable();
        return false;
    }
    BecomeUsable();
    return true;
}

void ITunesExportModule::RestoreSettings()
{
    m_automaticMode = false;
    // Any value other than the two known ones, a missing setting included, means automatic mode,
    // in which PresetChanged lets the preset's tag decide.
    const QString choice = Ordane::Gui::Utf8ToQString(Settings().GetString(iTunesModeRegKey, kAutomaticValue));
    if (choice == iTunesModeEnableRegValue)
        SetEnable(true);
    else if (choice == iTunesModeDisableRegValue)
        SetEnable(false);
    else
        m_automaticMode = true;
}

void ITunesExportModule::BecomeUnusable()
{
    // Set before the signals go out: if a widget answers NeedChecked through SetChecked, it meets
    // the state it reports, and SetChecked returns without storing a choice.
    m_state = 0;
    emit NeedChecked(false);
    emit NeedEnabled(false);
}

void ITunesExportModule::BecomeUsable()
{
    if (m_state != 0)
        return;
    m_state = 1;
    emit NeedEnabled(true);
}

void ITunesExportModule::StoreChoice(const QString& value)
{
    if (!m_automaticMode)
        Settings().SetString(iTunesModeRegKey, Ordane::Gui::QStringToUtf8(value));
}

void ITunesExportModule::SetEnable(bool on)
{
    if (!IsAvailable()) {
        BecomeUnusable();
        if (on)
            OfferInstall();
        return;
    }
    BecomeUsable();
    m_state = on ? 2 : 1;
    StoreChoice(on ? iTunesModeEnableRegValue : iTunesModeDisableRegValue);
    emit NeedChecked(on);
}

void ITunesExportModule::SetChecked(bool isChecked)
{
    if (isChecked == (m_state == 2))
        return;
    const bool switched = Ordane::Gui::GuardSlot("The add-to-library export", "switch itself", [&] {
        // Cleared before SetEnable, because StoreChoice writes nothing in automatic mode and the
        // user's click has to be remembered.
        m_automaticMode = false;
        SetEnable(isChecked);
    });
    // The box shows what the module is.
    if (!switched)
        emit NeedChecked(m_state == 2);
}

void ITunesExportModule::PresetChanged(boost::intrusive_ptr<const Ordane::Conf::IPreset> preset)
{
    if (!IsAvailable()) {
        BecomeUnusable();
        return;
    }
    BecomeUsable();
    if (!IsCompatible(preset)) {
        // The stored choice is left alone. With Enable stored, an incompatible preset gives state
        // 0, and the next compatible one reaches RestoreSettings, which brings the module back to
        // 2.
        BecomeUnusable();
        return;
    }
    RestoreSettings();
    if (m_automaticMode)
        SetEnable(preset->HasTag(kAppleDeviceTag));
}

bool ITunesExportModule::ExportFile(const std::string& path)
{
    {
        const QMutexLocker lock(&m_shared->lock);
        m_queue.append(path);
    }
    m_listener->FileStateChanged(path, iTunesExporterId, ExporterTask::InProgress);
    return true;
}

bool ITunesExportModule::Flush()
{
    QList<std::string> queue;
    {
        const QMutexLocker lock(&m_shared->lock);
        // The copy lets the reports below go out without the lock. Nothing leaves m_queue here:
        // only Clean empties it, so a second Flush without a Clean between them would take the
        // same files again.
        queue = m_queue;
    }
    if (queue.isEmpty())
        return true;
    // A module switched off after ExportFile still owes these files a final report, or their items
    // would stay in the exporting status.
    if (m_state != 2) {
        // Nothing was exported: the files are skipped, not done.
        for (const std::string& path : queue)
            m_listener->FileStateChanged(path, iTunesExporterId, ExporterTask::Skipped);
        return true;
    }
    const boost::weak_ptr<Shared> shared = m_shared;
    Ordane::Core::GetGlobalThreadPool().Post([shared, this] { RunFlushRoutine(shared, this); });
    return true;
}

void ITunesExportModule::RunFlushRoutine(const boost::weak_ptr<Shared>& shared, ITunesExportModule* module)
{
    // Declared before the locker, so the mutex still exists when it is unlocked. The module
    // pointer may dangle by now; it is used only after moduleAlive is seen to be true under the
    // lock that the destructor takes to clear it.
    const boost::shared_ptr<Shared> held = shared.lock();
    if (!held)
        return;
    const Ordane::Core::AutoreleasePool pool;
    const QMutexLocker lock(&held->lock);
    if (held->moduleAlive)
        module->FlushRoutine();
}

void ITunesExportModule::FlushRoutine()
{
    // Takes the queue as it is when the routine starts, not as it was when Flush posted it. The
    // caller holds the lock throughout, so ExportFile, Clean and the destructor wait until the
    // end; a listener that waited for the GUI thread here could deadlock.
    const QList<std::string> queue = m_queue;
    int next = 0;
    try {
        if (!m_applicationFound || !(m_bridge->IsRunning() || m_bridge->Run())) {
            LOG(ERROR) << "Error while creating iTunesApp instance\n";
            ReportFrom(queue, next, ExporterTask::Failed);
            return;
        }
        bool lastHasVideo = false;
        while (next < queue.size()) {
            const IMediaLibraryBridge::AddedTrack track = m_bridge->AddFile(queue[next]);
            if (track == IMediaLibraryBridge::AddedTrack::None) {
                LOG(ERROR) << "Could not export file to iTunes. Added track is NULL!";
            } else {
                lastHasVideo = track == IMediaLibraryBridge::AddedTrack::WithVideo;
            }
            // Advanced before the report, so a file whose report throws is not reported a second
            // time as failed. If AddFile throws, next still names that file: with three files and
            // a throw at index 1, the handler reports 1 and 2 as Failed.
            const int reported = next++;
            m_listener->FileStateChanged(queue[reported], iTunesExporterId,
                                         track == IMediaLibraryBridge::AddedTrack::None ? ExporterTask::Failed
                                                                                       : ExporterTask::Done);
        }
        m_bridge->Activate();
        if (!m_bridge->FindLibrarySource()) {
            LOG(WARNING) << "Could not get iTunes library to open current playlist.";
            return;
        }
        // The last file that was really added decides; a failed one leaves lastHasVideo unchanged.
        if (m_bridge->FindUserPlaylist(lastHasVideo ? 1 : 0))
            m_bridge->RevealPlaylist();
    } catch (...) {
        LOG(ERROR) << "The export to the media library failed: " << boost::current_exception_diagnostic_information();
        Ordane::Gui::GuardSlot("The add-to-library export", "report its failed files",
                               [&] { ReportFrom(queue, next, ExporterTask::Failed); });
    }
}

void ITunesExportModule::ReportFrom(const QList<std::string>& queue, int& next, ExporterTask::State state)
{
    while (next < queue.size()) {
        const int reported = next++;
        m_listener->FileStateChanged(queue[reported], iTunesExporterId, state);
    }
}

bool ITunesExportModule::IsEnabled()
{
    return m_state == 2;
}

QWidget* ITunesExportModule::GetWidget()
{
    auto* widget = new ITunesExportModuleWidget;
    widget->setObjectName("ITunesExportModuleWidget");
    // The current state is set directly, before the connections exist, so filling in the new
    // widget cannot come back through SetChecked.
    widget->OnModuleEnabled(m_state != 0);
    widget->OnModuleInUse(m_state == 2);
    CheckConnection(
        connect(this, &ITunesExportModule::NeedEnabled, widget, &ITunesExportModuleWidget::OnModuleEnabled),
        "NeedEnabled to OnModuleEnabled");
    CheckConnection(
        connect(this, &ITunesExportModule::NeedChecked, widget, &ITunesExportModuleWidget::OnModuleInUse),
        "NeedChecked to OnModuleInUse");
    CheckConnection(
        connect(widget, &ITunesExportModuleWidget::EnableChecked, this, &ITunesExportModule::SetChecked),
        "EnableChecked to SetChecked");
    return widget;
}

int ITunesExportModule::GetId()
{
    return iTunesExporterId;
}

void ITunesExportModule::GetModuleSettings(std::string& name,
                                           boost::container::flat_map<std::string, std::string>& params)
{
    name = kModuleName;
    params.clear();
}

bool ITunesExportModule::OfferInstall()
{
    Ordane::Gui::AlertBox::exec(Ordane::Gui::AlertBox::Information, QString(),
                                tr("Sorry, you cannot use \"Add to iTunes\" because the iTunes application cannot be "
                                   "found. Please install it first."),
                                QMessageBox::NoButton, nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    // This cannot loop, as SetEnable makes an offer only when switching on. While the application
    // is still missing it returns before StoreChoice, so the stored choice survives.
    SetEnable(false);
    return false;
}

void ITunesExportModule::Clean()
{
    const QMutexLocker lock(&m_shared->lock);
    m_queue.clear();
}
