#include "Sdk/Mintworks/Transcoder.h"

#include <memory>

#include "Sdk/Mintworks/MediaInfoExtractorQueueAnalyser.h"

Transcoder::Transcoder(Ordane::Gui::ISettingsManager& settings, const PreviewParams& preview) : m_settings(settings)
{
    m_model.SetPreviewParams(preview.width, preview.height, preview.percent, preview.limitMs);
}

void Transcoder::SetMediaInfoExtractionQueue(
    const boost::intrusive_ptr<Ordane::Frontdoor::MediaInfoExtractorQueue>& queue)
{
    m_model.SetAnalyser(std::make_shared<MediaInfoExtractorQueueAnalyser>(queue));
}
