#pragma once

#include <string>

#include <boost/container/flat_map.hpp>
#include <boost/intrusive_ptr.hpp>

#include "Applications/Reelforge/Export/IExportModuleEventListener.h"
#include "Sdk/Dialset/IPreset.h"

class QWidget;

namespace Ordane {

// A post-conversion exporter: it takes converted files and hands them on (to another application, a device...).
// Owned through boost::shared_ptr and deleted through this interface. The export manager calls it on the GUI
// thread; the module reports to its listener from any thread.
class IExportModule {
public:
    virtual ~IExportModule() {}

    // Keeps the listener for all later reports. The result is not used.
    virtual bool Initialize(IExportModuleEventListener* listener) = 0;
    // Installs the application the module needs. The export manager never calls it.
    virtual bool Install() = 0;
    // Whether the module can work on this machine.
    virtual bool IsAvailable() = 0;
    // The output preset chosen in the main window changed.
    virtual void PresetChanged(boost::intrusive_ptr<const Ordane::Conf::IPreset> preset) = 0;
    // Accepts one converted file and reports it at least as ExporterTask::InProgress. The result is not used.
    virtual bool ExportFile(const std::string& path) = 0;
    // Processes the accepted files, reporting each as ExporterTask::Done or ExporterTask::Failed, from any thread.
    // The result is not used.
    virtual bool Flush() = 0;
    // Whether the user wants the module's export now.
    virtual bool IsEnabled() = 0;
    // Switches the module on or off. The export manager never calls it.
    virtual void SetEnable(bool enable) = 0;
    // A new option widget for the main window, or null for none; the caller takes it.
    virtual QWidget* GetWidget() = 0;
    // The module's exporter id, unique among the modules; the id in all its reports.
    virtual int GetId() = 0;
    // The module's name and parameters as the usage statistics take them.
    virtual void GetModuleSettings(std::string& name, boost::container::flat_map<std::string, std::string>& params) = 0;
    // Tells the user that the module cannot work and offers a remedy; true when the conversion may go on.
    virtual bool OfferInstall() = 0;
    // Forgets the files accepted in an earlier run.
    virtual void Clean() = 0;
};

} // namespace Ordane
