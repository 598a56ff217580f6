#pragma once

#include <string>

#include <boost/container/flat_map.hpp>
#include <boost/intrusive_ptr.hpp>
#include <boost/shared_ptr.hpp>

#include <QList>
#include <QObject>

#include "Applications/Reelforge/Export/ExporterTask.h"
#include "Applications/Reelforge/Export/IExportModule.h"
#include "Applications/Reelforge/Export/IExportModuleEventListener.h"
#include "Gui/Frontkit/Base/FunctorExecutionForwarder.h"
#include "Gui/Frontkit/Base/StdStringMetaType.h"
#include "Sdk/Dialset/IPreset.h"

class QWidget;
class Transcoder;

// Takes the export modules through a conversion run: RecheckModules before it, ExportFile for each converted item,
// Flush at its end. The modules' reports come back to FileStateChanged, which folds them into the item's status in
// the engine's model and announces each finished file with Exported. Every walk over the modules goes in ascending
// exporter id.
//
// Threads: made, called and destroyed on the GUI thread. The modules report to the adapter from any thread; it moves
// every report onto the GUI thread, in the order posted.
class ExportManager : public QObject, public virtual IExportModuleEventListener {
    Q_OBJECT

public:
    // The listener the modules are given: it hands each report to the manager on the thread that made it.
    class ExportManagerGUIAdapter : public virtual IExportModuleEventListener {
    public:
        explicit ExportManagerGUIAdapter(IExportModuleEventListener& target);

        void FileStateChanged(const std::string& path, int exporterId, ExporterTask::State state) override;

    private:
        IExportModuleEventListener& m_target;
        Ordane::Gui::FunctorExecutionForwarder m_forwarder;
    };

    explicit ExportManager(QObject* parent);
    ~ExportManager() override;

    // The items are read from the transcoder's model from now on. Creates the add-to-library module and gives every
    // module, those added before too, the adapter.
    void Initialize(boost::shared_ptr<Transcoder> transcoder);
    // Keeps the module under its GetId(), releasing an earlier one of that id; initialises nothing. Throws
    // std::invalid_argument for a null module.
    void AddModule(boost::shared_ptr<Ordane::IExportModule> module);

    // A new option widget of each module that has one; the caller takes them.
    QList<QWidget*> GetExporterWidgets();
    // Makes every module forget its earlier files and offers a remedy for each one that is enabled but cannot
    // work. False as soon as an offer is declined (the later modules are not offered): the run must not start.
    bool RecheckModules();
    // Hands the item's output file to the enabled modules, when the model knows the item as converted
    // (never before Initialize).
    void ExportFile(const std::string& itemUid);
    // Every module, enabled or not, processes what it accepted.
    void Flush();
    void OnPresetChanged(boost::intrusive_ptr<const Ordane::Conf::IPreset> preset);

    // A module's report, on the GUI thread (through the adapter). Reports for a file that was never exported are
    // ignored.
    void FileStateChanged(const std::string& path, int exporterId, ExporterTask::State state) override;

signals:
    // One module finished (success) or failed one file.
    void Exported(const std::string& moduleName, bool success,
                  const boost::container::flat_map<std::string, std::string>& moduleParameters);

private:
    // By exporter id.
    boost::container::flat_map<int, boost::shared_ptr<Ordane::IExportModule>> m_modules;
    boost::shared_ptr<Transcoder> m_transcoder;
    // By destination path.
    boost::container::flat_map<std::string, ExporterTask> m_tasks;
    ExportManagerGUIAdapter m_adapter;
};
