#pragma once

#include <string>
#include <vector>

#include <QString>

#include "Applications/Reelforge/List/TranscoderModelEventGUIAdapter.h"
#include "Sdk/Mintworks/ITranscoderModelEvent.h"
#include "Sdk/Mintworks/TranscoderDataItemInfo.h"
#include "Sdk/Mintworks/TranscoderModel.h"
#include "Sdk/Pipeworks/TranscodingErrors.h"

// The user texts of failed items, and one error alert per conversion run for the first item that fails with one of
// the given codes. The texts with a support link read the application's customization and link style.
//
// Threads: GUI thread; the engine's events reach it through its own adapter.
class TranscoderModelGuiErrorReporter : public virtual ITranscoderModelEvent {
public:
    // The iTunes download page that the status "iTunes not found" links to.
    inline static const char* const ITUNES_DOWNLOAD_URL = "https://www.apple.com/itunes/download/";

    // Registers its adapter with the model.
    TranscoderModelGuiErrorReporter(TranscoderModel& model, const std::vector<Ordane::Proc::TranscodingErrors>& codes);
    ~TranscoderModelGuiErrorReporter() override;

    // Called right before the run starts, so that a run that fails before its events are seen still alerts.
    void Arm();
    // Called when the start failed.
    void Disarm();

    void OnModelStatusChanged() override;
    void OnItemAdded(const std::string& uid) override;
    void OnItemListAdded(const std::vector<std::string>& uids) override;
    void OnItemChanged(const std::string& uid) override;
    void OnItemRemoved(const std::string& uid) override;
    void OnItemPresetChanged(const std::string& uid) override;
    void OnItemProgressChanged(const std::string& uid, const Ordane::Progress& progress) override;
    void OnTotalProgressChanged(const Ordane::Progress& progress) override;
    void OnTranscodingTaskComplete(const std::string& uid) override;
    void OnTranscodingTaskAborted(const std::string& uid) override;
    void OnTranscodingTaskCompositionCreated(const std::string& uid, const std::vector<std::string>& names) override;
    // Ends the run's alert: it arrives after the run's item events.
    void OnAllTranscodingCompleted(bool isSuccess, const std::vector<std::string>& paths) override;

    // The text for the item's status; empty when there is none.
    static QString GetErrorMessage(const TranscoderDataItemInfo& item);
    // The text for a failed conversion's error code.
    static QString GetTranscodingErrorMessage(const TranscoderDataItemInfo& item);

private:
    TranscoderModel& m_model;
    const std::vector<Ordane::Proc::TranscodingErrors> m_codes;
    TranscoderModelEventGUIAdapter m_adapter;
    unsigned int m_lastStatus = 0;
    bool m_armed = false;
};
