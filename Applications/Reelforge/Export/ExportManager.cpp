#include "Applications/Reelforge/Export/ExportManager.h"

#include <stdexcept>

#include <boost/throw_exception.hpp>

#include <QWidget>

#include "Core/Interfaces/AddStack.h"
#include "Sdk/Mintworks/Transcoder.h"

ExportManager::ExportManager(QObject* parent) : QObject(parent) {}

ExportManager::~ExportManager()
{
    // A module may still be at work on a file of the transcoder's model: it goes first.
    m_modules.clear();
}

void ExportManager::Initialize(boost::shared_ptr<Transcoder> transcoder)
{
    m_transcoder = std::move(transcoder);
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
    if (item.GetUid().empty() || item.GetStatus() != ITranscoderDataItemInfo::STATUS_CONVERTED)
        return;
    const std::string path = item.GetDestinationFilePath();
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
