/*
 * Runs a preview's pictures through a filter graph reduced to deinterlacing and turning upright.
 * The constructor strips the stream's settings once, Settings fits the remainder to the pictures
 * at hand, and PassesThrough tells when the graph would have nothing to do.
 */
#include "Sdk/Pipeworks/DeinterlaceFilter.h"

#include "Sdk/Pipeworks/StreamSettings.h"

namespace Ordane {
namespace Proc {

boost::intrusive_ptr<DeinterlaceFilter> DeinterlaceFilter::Create(const boost::intrusive_ptr<IStreamVideo>& input,
                                                                  const MediaStreamParameters& parameters,
                                                                  const FilterGraphBuilder::VideoSettings& settings)
{
    return new DeinterlaceFilter(input, parameters, settings);
}

DeinterlaceFilter::DeinterlaceFilter(const boost::intrusive_ptr<IStreamVideo>& input,
                                     const MediaStreamParameters& parameters,
                                     const FilterGraphBuilder::VideoSettings& settings)
    : VideoFilterStream(input, parameters), m_settings(settings)
{
    // Whatever stays set here would show in the source view, so a new stage in VideoSettings needs
    // clearing here too.
    m_settings.filters.clear();
    m_settings.trimStart = m_settings.trimEnd = avTimeNone;
    m_settings.captions = Core::Property();
    m_settings.watermarkPicture.clear();
    m_settings.subtitleFile.clear();
    m_settings.pixelFormats.clear();
    m_settings.frameRates.clear();
}

FilterGraphBuilder::VideoSettings DeinterlaceFilter::Settings(const MediaStreamParameters& pictures) const
{
    return WithPictures(m_settings, pictures);
}

bool DeinterlaceFilter::PassesThrough(const MediaStreamParameters& pictures) const
{
    // A turn alone needs the graph, even for progressive pictures. Without a turn, any scan other
    // than progressive needs it, provided a method is set.
    return pictures.rotation == 0 &&
           (m_settings.deinterlaceMethod.empty() || pictures.scan == MediaStreamParameters::SCAN_PROGRESSIVE);
}

} // namespace Proc
} // namespace Ordane
