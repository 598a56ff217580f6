/*
 * Supplies export modules for tests: calls that make a module do something are written to a log
 * the test owns, while questions such as IsAvailable or GetId are answered from a fixed setup and
 * leave no line. Modules sharing one log thus show the order of calls across all of them.
 * ReportingModule adds the other direction: it keeps the listener from Initialize, and Report
 * sends file states back through it, so Initialize has to come first.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <boost/container/flat_map.hpp>
#include <boost/intrusive_ptr.hpp>

#include <QString>
#include <QWidget>

#include "Applications/Reelforge/Export/IExportModule.h"

namespace Ordane {
namespace Testing {

typedef std::vector<std::string> Log;

struct ModuleSetup {
    int id;
    bool enabled;
    bool available;
    // What OfferInstall answers.
    bool offerAccepted;
    bool hasWidget;
};

// A module that writes every call the manager makes into a log shared by all modules, as "<id> <call>".
class RecordingModule : public Ordane::IExportModule {
public:
    // The log is held by reference and has to outlive the module; the setup is copied, so later
    // changes to the caller's one have no effect.
    RecordingModule(const ModuleSetup& setup, Log& log) : m_setup(setup), m_log(log) {}
    ~RecordingModule() override
    {
        if (onDestroyed)
            onDestroyed();
    }

    bool Initialize(IExportModuleEventListener*) override { return Record("Initialize"); }
    bool Install() override { return Record("Install"); }
    bool IsAvailable() override { return m_setup.available; }
    void PresetChanged(boost::intrusive_ptr<const Ordane::Conf::IPreset> preset) override
    {
        Record("PresetChanged " + (preset ? preset->GetId() : std::string("null")));
    }
    bool ExportFile(const std::string& path) override { return Record("ExportFile " + path); }
    bool Flush() override { return Record("Flush"); }
    bool IsEnabled() override { return m_setup.enabled; }
    void SetEnable(bool) override { Record("SetEnable"); }
    QWidget* GetWidget() override
    {
        if (!m_setup.hasWidget)
            return nullptr;
        // Each call makes a new widget without a parent, so the caller has to take care of its
        // lifetime.
        auto* widget = new QWidget;
        widget->setObjectName(QString::number(m_setup.id));
        return widget;
    }
    int GetId() override { return m_setup.id; }
    void GetModuleSettings(std::string& name, boost::container::flat_map<std::string, std::string>&) override
    {
        name = std::to_string(m_setup.id);
    }
    bool OfferInstall() override
    {
        Record("OfferInstall");
        return m_setup.offerAccepted;
    }
    void Clean() override { Record("Clean"); }

    std::function<void()> onDestroyed;

private:
    // Module 3 asked to flush adds "3 Flush". The result is always true, so a logged call that
    // passes it on succeeds.
    bool Record(const std::string& call)
    {
        m_log.push_back(std::to_string(m_setup.id) + " " + call);
        return true;
    }

    const ModuleSetup m_setup;
    Log& m_log;
};

// A recording module that keeps the listener it was given and reports to it on request.
class ReportingModule : public RecordingModule {
public:
    using RecordingModule::RecordingModule;

    bool Initialize(IExportModuleEventListener* listener) override
    {
        m_listener = listener;
        return RecordingModule::Initialize(listener);
    }

    // From any thread, as a module may.
    void Report(const std::string& path, ExporterTask::State state)
    {
        m_listener->FileStateChanged(path, GetId(), state);
    }

private:
    IExportModuleEventListener* m_listener = nullptr;
};

} // namespace Testing
} // namespace Ordane
