#pragma once

#include <string>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Keystone/Property.h"
#include "Sdk/Pipeworks/Effects/IFilterApplyEffectsVideo.h"
#include "Sdk/Pipeworks/Effects/IFilterResize.h"
#include "Sdk/Pipeworks/FilterGraphBuilder.h"
#include "Sdk/Pipeworks/VideoFilterStream.h"

namespace Ordane {
namespace Proc {

// The last filter of a preview's video, both its resize and its apply-effects filter: the rest of the builder's
// fixed order after the upright and subtitle stages (rotate, resize, colour, watermark, captions, frame rate) into
// the renderers' yuv420p. After DeinterlaceFilter and SubtitleDrawerFilter it gives the conversion's pictures.
//
// The item's effects change in place from any thread while the engine reads: the next picture given out comes
// from a graph built with them, the one being made finishes with the old graph.
class PreviewOutputFilter : public IFilterResize, public IFilterApplyEffectsVideo, public VideoFilterStream {
public:
    static constexpr const char* PIXEL_FORMAT = "yuv420p";

    // parameters: the input's pictures (upright); settings: the stream's, of which the upright, deinterlace and
    // subtitle stages are left out.
    static boost::intrusive_ptr<PreviewOutputFilter> Create(const boost::intrusive_ptr<IStreamVideo>& input,
                                                            const MediaStreamParameters& parameters,
                                                            const FilterGraphBuilder::VideoSettings& settings);

    // The item's video effects (its apply-effects and watermark entries replace the stream's), captions
    // (ICaptionsSettings, an empty node for none) and watermark picture (UTF-8; empty: none).
    void UpdateItemEffects(const std::vector<Core::Property>& videoEffects, const Core::Property& captions,
                           const std::string& watermarkPicture);
    // An IFilterApplyEffectsVideo::CLASS_ID description replaces the apply-effects entry alone; others are ignored.
    void Initialize(const Core::Property& description) override;
    // The apply-effects entry in use; an empty container named "" when there is none.
    Core::Property GetSettings() const override;

private:
    PreviewOutputFilter(const boost::intrusive_ptr<IStreamVideo>& input, const MediaStreamParameters& parameters,
                        const FilterGraphBuilder::VideoSettings& settings);
    ~PreviewOutputFilter() override = default;

    FilterGraphBuilder::VideoSettings Settings(const MediaStreamParameters& pictures) const override;
    void Built(bool built) override;
    // Under the mutex: the settings to build with from the next picture on.
    void Change(const FilterGraphBuilder::VideoSettings& settings);

    // What the graph in use was built with, and what the next one is built with.
    FilterGraphBuilder::VideoSettings m_applied;
    FilterGraphBuilder::VideoSettings m_wanted;
};

} // namespace Proc
} // namespace Ordane
