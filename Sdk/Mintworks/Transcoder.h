#pragma once

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Frontdoor/MediaInfoExtractorQueue.h"
#include "Sdk/Mintworks/TranscoderModel.h"
#include "Sdk/Paneline/ISettingsManager.h"

// The conversion engine's face: it owns the item model (and, with the conversion, the worker that converts it).
// Made, used and destroyed on the GUI thread; destroying it joins every engine thread it started and detaches the
// model from its analysis queue.
class Transcoder {
public:
    // The preview picture that analysis makes of each item (TranscoderModel::SetPreviewParams).
    struct PreviewParams {
        int width = 0;
        int height = 0;
        int percent = 0;
        long long limitMs = 0;
    };

    // The settings are read at each start of a conversion; they must outlive the transcoder.
    Transcoder(Ordane::Gui::ISettingsManager& settings, const PreviewParams& preview);
    Transcoder(const Transcoder&) = delete;
    Transcoder& operator=(const Transcoder&) = delete;

    // Analyses the model's items; call it first. Throws std::invalid_argument for a null queue.
    void SetMediaInfoExtractionQueue(const boost::intrusive_ptr<Ordane::Frontdoor::MediaInfoExtractorQueue>& queue);

    // The same model for the transcoder's whole life.
    TranscoderModel& GetModel() { return m_model; }

private:
    Ordane::Gui::ISettingsManager& m_settings;  // read by the conversion run
    TranscoderModel m_model;
};
