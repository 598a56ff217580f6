#pragma once

#include <string>
#include <vector>

#include <boost/container/flat_map.hpp>
#include <boost/intrusive_ptr.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include "Applications/Reelforge/Export/IExportModule.h"
#include "Applications/Reelforge/Export/IMediaLibraryBridge.h"

// Adds the converted files to the desktop's media library and shows one of its playlists. The user's choice (the
// "Add to iTunes" box) is kept in the settings store; until the user has chosen, the module switches itself on for
// presets made for Apple devices. The files of a run are collected and added at its end on a worker-pool thread.
//
// States: 0 not usable (the application is missing, or the preset's container is not one it takes), 1 usable and
// off, 2 on; only state 2 exports.
//
// Threads: everything but the flush runs on the GUI thread, signals included. The flush routine runs on a
// worker-pool thread and holds the lock for its whole run, so ExportFile, Clean and the destructor wait for it; a
// routine that has not started when the module goes never runs.
class ITunesExportModule : public QObject, public virtual Ordane::IExportModule {
    Q_OBJECT

public:
    // The settings key of the user's choice, and its two values; any other value (the default "auto") is the
    // automatic mode.
    static const std::string iTunesModeRegKey;
    static const QString iTunesModeEnableRegValue;
    static const QString iTunesModeDisableRegValue;
    static const int iTunesExporterId = 1;
    // The containers whose files the application takes, as format ids.
    static const std::vector<std::string> COMPATIBLE_FORMATS;

    explicit ITunesExportModule(boost::shared_ptr<IMediaLibraryBridge> bridge);
    ~ITunesExportModule() override;

    // Throws std::invalid_argument for a null listener.
    bool Initialize(IExportModuleEventListener* listener) override;
    bool Install() override;
    // Asks the bridge until the application is found, then keeps that answer.
    bool IsAvailable() override;
    void PresetChanged(boost::intrusive_ptr<const Ordane::Conf::IPreset> preset) override;
    bool ExportFile(const std::string& path) override;
    bool Flush() override;
    bool IsEnabled() override;
    void SetEnable(bool on) override;
    QWidget* GetWidget() override;
    int GetId() override;
    void GetModuleSettings(std::string& name, boost::container::flat_map<std::string, std::string>& params) override;
    bool OfferInstall() override;
    void Clean() override;

signals:
    // The check box should be enabled.
    void NeedEnabled(bool enabled);
    // The check box should be checked.
    void NeedChecked(bool checked);

public slots:
    // The user toggled the check box: the choice is stored and the automatic mode left for good.
    void SetChecked(bool isChecked);

private:
    // What the module and its posted flush routines share: the routine holds it weakly, so a module that is gone
    // is never touched.
    struct Shared {
        // Over the queue and the use of the bridge.
        QMutex lock;
        // Cleared by the destructor, under the lock.
        bool moduleAlive = true;
    };

    bool IsReadyForUse();
    void RestoreSettings();
    // State 0 and the box disabled and unchecked.
    void BecomeUnusable();
    // From state 0 to 1, the box enabled.
    void BecomeUsable();
    void StoreChoice(const QString& value);
    static void RunFlushRoutine(const boost::weak_ptr<Shared>& shared, ITunesExportModule* module);
    // The lock held.
    void FlushRoutine();
    // The queue's paths from the index on, each reported so; the lock held.
    void ReportFrom(const QList<std::string>& queue, int& next, ExporterTask::State state);

    const boost::shared_ptr<Shared> m_shared;
    bool m_automaticMode;
    int m_state;
    IExportModuleEventListener* m_listener;
    // The paths of the current run, in order. Changed on the GUI thread only, under the lock.
    QList<std::string> m_queue;
    const boost::shared_ptr<IMediaLibraryBridge> m_bridge;
    // Once found, the application stays found.
    bool m_applicationFound;
};
