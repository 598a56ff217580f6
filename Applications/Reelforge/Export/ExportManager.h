#pragma once

#include <string>

#include <boost/container/flat_map.hpp>
#include <boost/intrusive_ptr.hpp>
#include <boost/shared_ptr.hpp>

#include <QList>
#include <QObject>

#include "Applications/Reelforge/Export/IExportModule.h"
// std::string as the program's Qt meta type, declared before any signal takes it.
#include "Applications/Reelforge/List/MediaFileItemRoles.h"
#include "Sdk/Dialset/IPreset.h"

class QWidget;
class Transcoder;

// Takes the export modules through a conversion run: RecheckModules before it, ExportFile for each converted item,
// Flush at its end. Every walk over the modules goes in ascending exporter id.
//
// Threads: made, called and destroyed on the GUI thread.
class ExportManager : public QObject {
    Q_OBJECT

public:
    explicit ExportManager(QObject* parent);
    ~ExportManager() override;

    // The items are read from the transcoder's model from now on.
    void Initialize(boost::shared_ptr<Transcoder> transcoder);
    // Keeps the module under its GetId(), releasing an earlier one of that id. Throws std::invalid_argument
    // for a null module.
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

signals:
    // One module finished (success) or failed one file.
    void Exported(const std::string& moduleName, bool success,
                  const boost::container::flat_map<std::string, std::string>& moduleParameters);

private:
    // By exporter id.
    boost::container::flat_map<int, boost::shared_ptr<Ordane::IExportModule>> m_modules;
    boost::shared_ptr<Transcoder> m_transcoder;
};
