/*
 * Follows a converted file from the engine's model to the export modules and back. ExportFile
 * stores an ExporterTask under the file's path and hands that path to the enabled modules. Their
 * reports come through the adapter to FileStateChanged, which finds the task by the same path and
 * turns the states of its exporters into one item status. The path is thus the key that ties both
 * directions together, and ExportFile does nothing until Initialize has supplied the transcoder.
 */
#include "Applications/Reelforge/Export/ExportManager.h"

#include <stdexcept>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>
#include <boost/throw_exception.hpp>

#include <QWidget>

#include "Applications/Reelforge/Export/ITunesExportModule.h"
#include "Applications/Reelforge/Export/NullMediaLibraryBridge.h"
#include "Core/Interfaces/AddStack.h"
#include "Sdk/Mintworks/Transcoder.h"

namespace {

// A skipped export leaves the item converted, just as a successful one does.
ITranscoderDataItemInfo::Statuses StatusOf(ExporterTask::State aggregate)
{
    switch (aggregate) {
    case ExporterTask::InProgress:
        return ITranscoderDataItemInfo::STATUS_EXPORTING;
    case ExporterTask::Failed:
        return ITranscoderDataItemInfo::STATUS_ITUNES_NOT_FOUND;
    case ExporterTask::Done:
    case ExporterTask::Skipped:
        break;
    }
    return ITranscoderDataItemInfo::STATUS_CONVERTED;
}

} // namespace

ExportManager::ExportManagerGUIAdapter::ExportManagerGUIAdapter(IExportModuleEventListener& target)
    : m_target(target)
{
}

void ExportManager::ExportManagerGUIAdapter::FileStateChanged(const std::string& path, int exporterId,
                                                              ExporterTask::State state)
{
    // boost::bind copies the path, so the module's own string may be gone when the call runs. The
    // target is held as a plain pointer and must still exist then.
    m_forwarder.Forward(
        boost::bind(&IExportModuleEventListener::FileStateChanged, &m_target, path, exporterId, state));
}

ExportManager::ExportManager(QObject* parent) : QObject(parent), m_adapter(*this) {}

ExportManager::~ExportManager()
{
    // A module may still be at work and report to the adapter: the modules go first.
    m_modules.clear();
}

void ExportManager::Initialize(boost::shared_ptr<Transcoder> transcoder)
{
    m_transcoder = std::move(transcoder);
    AddModule(boost::make_shared<ITunesExportModule>(boost::make_shared<NullMediaLibraryBridge>()));
    for (const auto& entry : m_modules)
        entry.second->Initialize(&m_adapter);
}

void ExportManager::AddModule(boost::shared_ptr<Ordane::IExportModule> module)
{
    if (!module)
        BOOST_THROW_EXCEPTION(Ordane::AddStack(std::invalid_argument("An export module cannot be null")));
    const int id = module->GetId();
    m_modules[id] = std::move(module);
}

QList<QWidget*> ExportManager::GetExporterWidgets()
{
    QList<QWidget*> widgets;
    for (const auto& entry : m_modules) {
        if (QWidget* widget = entry.second->GetWidget())
            widgets.append(widget);
    }
    return widgets;
}

bool ExportManager::RecheckModules()
{
    bool mayRun = true;
    for (const auto& entry : m_modules) {
        Ordane::IExportModule& module = *entry.second;
        // Runs for every module even after a declined offer, so that none keeps files of an
        // earlier run; only the offers stop.
        module.Clean();
        if (mayRun && module.IsEnabled() && !module.IsAvailable())
            mayRun = module.OfferInstall();
    }
    return mayRun;
}

void ExportManager::ExportFile(const std::string& itemUid)
{
    if (!m_transcoder)
        return;
    const TranscoderDataItemInfo item = m_transcoder->GetModel().GetItem(itemUid);
    // An empty uid marks an item the model does not know. An item that is being exported or has
    // failed carries another status, so it is not handed over again.
    if (item.GetUid().empty() || item.GetStatus() != ITranscoderDataItemInfo::STATUS_CONVERTED)
        return;
    const std::string path = item.GetDestinationFilePath();
    // Stored before the modules are called, because a report that finds no task is dropped. An
    // earlier task for the same path is replaced together with its states.
    m_tasks.insert_or_assign(path, ExporterTask(itemUid, path));
    for (const auto& entry : m_modules) {
        if (entry.second->IsEnabled())
            entry.second->ExportFile(path);
    }
}

void ExportManager::Flush()
{
    for (const auto& entry : m_modules)
        entry.second->Flush();
}

void ExportManager::OnPresetChanged(boost::intrusive_ptr<const Ordane::Conf::IPreset> preset)
{
    for (const auto& entry : m_modules)
        entry.second->PresetChanged(preset);
}

void ExportManager::FileStateChanged(const std::string& path, int exporterId, ExporterTask::State state)
{
    const auto task = m_tasks.find(path);
    if (task == m_tasks.end())
        return;
    task->second.SetState(exporterId, state);
    // The item's status follows all exporters, not just this report: with exporter 1 done and
    // exporter 2 at work the item stays exporting, although Exported already goes out for exporter
    // 1.
    const ExporterTask::State aggregate = task->second.GetState();
    // A copy: the signal's receivers may export again and replace the task.
    const std::string itemUid = task->second.GetItemUid();
    TranscoderModel& model = m_transcoder->GetModel();
    if (model.GetItem(itemUid).GetUid().empty())
        return;

    const auto module = m_modules.find(exporterId);
    if (module != m_modules.end() && (state == ExporterTask::Failed || state == ExporterTask::Done)) {
        std::string name;
        boost::container::flat_map<std::string, std::string> parameters;
        module->second->GetModuleSettings(name, parameters);
        emit Exported(name, state == ExporterTask::Done, parameters);
    }
    // The item's own row: another row of the same source was not exported.
    model.SetStatusForItem(itemUid, StatusOf(aggregate));
}
