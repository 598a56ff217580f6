/*
 * Keeps two sets of graph settings, one in use and one wanted, so that effects can be swapped
 * while pictures are being read. The public calls copy the wanted set under the mutex, edit the
 * copy and pass it to Change, which stores it and asks for a rebuild. Built then settles which of
 * the two sets survives.
 */
#include "Sdk/Pipeworks/PreviewOutputFilter.h"

#include <algorithm>

#include "Sdk/Pipeworks/Effects/IFilterWatermark.h"
#include "Sdk/Pipeworks/StreamSettings.h"

namespace Ordane {
namespace Proc {

namespace {

// The entries an item's video effects replace: its apply-effects entry and its watermark.
bool IsItemEffect(const Core::Property& entry)
{
    return entry.GetName() == IFilterApplyEffectsVideo::CLASS_ID || IFilterWatermark::IsWatermark(entry);
}

void RemoveItemEffects(std::vector<Core::Property>& filters, bool watermarkToo)
{
    // Without watermarkToo only the apply-effects entries go and the watermark stays, which is
    // what Initialize needs.
    filters.erase(std::remove_if(filters.begin(), filters.end(),
                                 [watermarkToo](const Core::Property& entry) {
                                     return watermarkToo ? IsItemEffect(entry)
                                                         : entry.GetName() == IFilterApplyEffectsVideo::CLASS_ID;
                                 }),
                  filters.end());
}

} // namespace

boost::intrusive_ptr<PreviewOutputFilter>
PreviewOutputFilter::Create(const boost::intrusive_ptr<IStreamVideo>& input, const MediaStreamParameters& parameters,
                            const FilterGraphBuilder::VideoSettings& settings)
{
    return new PreviewOutputFilter(input, parameters, settings);
}

PreviewOutputFilter::PreviewOutputFilter(const boost::intrusive_ptr<IStreamVideo>& input,
                                         const MediaStreamParameters& parameters,
                                         const FilterGraphBuilder::VideoSettings& settings)
    : VideoFilterStream(input, parameters), m_applied(settings)
{
    // These stages are blanked once here; later edits start from m_wanted and touch only filters,
    // captions and watermark picture, so the stages stay out of each rebuilt graph.
    m_applied.trimStart = m_applied.trimEnd = avTimeNone;
    m_applied.deinterlaceMethod.clear();
    m_applied.subtitleFile.clear();
    m_applied.pixelFormats = {PIXEL_FORMAT};
    m_applied.frameRates.clear();
    m_wanted = m_applied;
}

FilterGraphBuilder::VideoSettings PreviewOutputFilter::Settings(const MediaStreamParameters& pictures) const
{
    FilterGraphBuilder::VideoSettings settings = WithPictures(m_wanted, pictures);
    // The pictures arrive upright already; a rotation left in here would turn them a second time.
    settings.rotation = 0;
    return settings;
}

// On failure the wanted settings fall back to the last ones that built, so a bad edit is dropped
// and the next edit does not start from it.
void PreviewOutputFilter::Built(bool built)
{
    if (built)
        m_applied = m_wanted;
    else
        m_wanted = m_applied;
}

void PreviewOutputFilter::Change(const FilterGraphBuilder::VideoSettings& settings)
{
    m_wanted = settings;
    Rebuild();
}

void PreviewOutputFilter::UpdateItemEffects(const std::vector<Core::Property>& videoEffects,
                                            const Core::Property& captions, const std::string& watermarkPicture)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    FilterGraphBuilder::VideoSettings settings = m_wanted;
    RemoveItemEffects(settings.filters, true);
    // Only apply-effects and watermark entries are taken over. With filters X, apply-effects A and
    // watermark W, and new effects holding just apply-effects B, the list becomes X, B: W goes
    // although nothing replaces it.
    std::copy_if(videoEffects.begin(), videoEffects.end(), std::back_inserter(settings.filters), &IsItemEffect);
    settings.captions = captions;
    settings.watermarkPicture = watermarkPicture;
    Change(settings);
}

void PreviewOutputFilter::Initialize(const Core::Property& description)
{
    if (description.GetName() != IFilterApplyEffectsVideo::CLASS_ID)
        return;
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    FilterGraphBuilder::VideoSettings settings = m_wanted;
    RemoveItemEffects(settings.filters, false);
    settings.filters.push_back(description);
    Change(settings);
}

Core::Property PreviewOutputFilter::GetSettings() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // Searched from the back, so the last apply-effects entry is the one reported if the stream's
    // settings held several.
    const auto found = std::find_if(m_wanted.filters.rbegin(), m_wanted.filters.rend(), [](const Core::Property& entry) {
        return entry.GetName() == IFilterApplyEffectsVideo::CLASS_ID;
    });
    return found == m_wanted.filters.rend() ? Core::Property(std::string()) : *found;
}

} // namespace Proc
} // namespace Ordane
