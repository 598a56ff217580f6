#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Frontdoor/MediaInfoExtractorQueue.h"
#include "Sdk/Mintworks/TranscoderModel.h"
#include "Sdk/Mintworks/TranscoderModelRunHost.h"
#include "Sdk/Mintworks/TranscodingRun.h"
#include "Sdk/Paneline/ISettingsManager.h"

// The conversion engine's face: it owns the item model and the conversion run that converts its checked items.
// Made, used and destroyed on the GUI thread; destroying it stops the run, joins every engine thread it started
// and detaches the model from its analysis queue.
class Transcoder {
public:
    // The preview picture that analysis makes of each item (TranscoderModel::SetPreviewParams).
    typedef TranscoderModel::PreviewParams PreviewParams;

    // The FFmpeg filter of Settings::deinterlaceMethodStandard: one frame out per frame.
    static constexpr const char* DEINTERLACE_FILTER_STANDARD = "yadif";
    // The FFmpeg filter of Settings::deinterlaceMethodDoubleFps: one frame out per field (bwdif's default mode).
    static constexpr const char* DEINTERLACE_FILTER_DOUBLE_FPS = "bwdif";
    // The filter of the settings' Settings::deinterlaceMethod.
    static std::string DeinterlaceFilterOf(const Ordane::Gui::ISettingsManager& settings);

    // The settings are read at each start of a conversion; they must outlive the transcoder.
    Transcoder(Ordane::Gui::ISettingsManager& settings, const PreviewParams& preview);
    ~Transcoder();
    Transcoder(const Transcoder&) = delete;
    Transcoder& operator=(const Transcoder&) = delete;

    // Analyses the model's items; call it first. Throws std::invalid_argument for a null queue.
    void SetMediaInfoExtractionQueue(const boost::intrusive_ptr<Ordane::Frontdoor::MediaInfoExtractorQueue>& queue);

    // The same model for the transcoder's whole life.
    TranscoderModel& GetModel() { return m_model; }

    // False while a run is on, and before the analysis queue is set.
    bool ReadyToStart() const;
    // Converts the checked items that can be converted, started in list order, several at once with
    // Settings::enableMultiCoreSupport on (ConcurrencyRule), with the settings as they are now; in join mode into
    // the one output of the joined item. Throws NothingToConvertException when
    // there is none (in join mode also when there is no general preset), std::logic_error when not ReadyToStart().
    void Start();
    // Ends the run at once; nothing when none runs.
    void Stop();
    // The runs started from now on convert up to that many items at once whatever they are, when the settings allow
    // more than one (a seam for the tests); 0: ConcurrencyRule decides.
    void SetItemsAtOnce(std::size_t count) { m_itemsAtOnce = count; }

private:
    Ordane::Gui::ISettingsManager& m_settings;
    TranscoderModel m_model;
    // The model's run side, handed to each run.
    TranscoderModelRunHost m_runHost;
    bool m_hasAnalysisQueue = false;
    std::size_t m_itemsAtOnce = 0;
    // The last run, until the next Start or the destructor replaces it; the model holds it as its run.
    std::unique_ptr<TranscodingRun> m_run;
};
