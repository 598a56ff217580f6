/*
 * Reduces the stream's settings to the subtitles and hands them to VideoFilterStream, completed
 * with the current pictures. The constructor asks FilterGraphBuilder whether the subtitles can be
 * drawn and empties the file name when they cannot; PassesThrough reads that name as its only
 * sign.
 */
#include "Sdk/Pipeworks/SubtitleDrawerFilter.h"

#include "Sdk/Pipeworks/StreamSettings.h"

namespace Ordane {
namespace Proc {

boost::intrusive_ptr<SubtitleDrawerFilter>
SubtitleDrawerFilter::Create(const boost::intrusive_ptr<IStreamVideo>& input, const MediaStreamParameters& parameters,
                             const FilterGraphBuilder::VideoSettings& settings)
{
    return new SubtitleDrawerFilter(input, parameters, settings);
}

SubtitleDrawerFilter::SubtitleDrawerFilter(const boost::intrusive_ptr<IStreamVideo>& input,
                                           const MediaStreamParameters& parameters,
                                           const FilterGraphBuilder::VideoSettings& settings)
    : VideoFilterStream(input, parameters), m_settings(settings)
{
    // The settings given are those of the whole stream, so a cut, effect, caption or watermark
    // left in them would be asked for here as well.
    m_settings.filters.clear();
    m_settings.trimStart = m_settings.trimEnd = avTimeNone;
    m_settings.deinterlaceMethod.clear();
    m_settings.captions = Core::Property();
    m_settings.watermarkPicture.clear();
    m_settings.pixelFormats.clear();
    m_settings.frameRates.clear();
    // Told once: a stream that cannot be drawn leaves every picture as it is.
    if (!FilterGraphBuilder::DrawsSubtitles(m_settings))
        m_settings.subtitleFile.clear();
}

bool SubtitleDrawerFilter::PassesThrough(const MediaStreamParameters&) const
{
    return m_settings.subtitleFile.empty();
}

FilterGraphBuilder::VideoSettings SubtitleDrawerFilter::Settings(const MediaStreamParameters& pictures) const
{
    FilterGraphBuilder::VideoSettings settings = WithPictures(m_settings, pictures);
    // WithPictures copies the turn from the parameters, but the pictures arrive upright and would
    // be turned twice.
    settings.rotation = 0;
    return settings;
}

} // namespace Proc
} // namespace Ordane
