#pragma once

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Pipeworks/Effects/IFilterSubtitleDrawer.h"
#include "Sdk/Pipeworks/FilterGraphBuilder.h"
#include "Sdk/Pipeworks/VideoFilterStream.h"

namespace Ordane {
namespace Proc {

// Draws the enabled subtitle stream over upright pictures: the subtitles stage of the stream's settings. A stream
// that is no text subtitle stream leaves the pictures as they are, warned of once when the filter is made.
class SubtitleDrawerFilter : public IFilterSubtitleDrawer, public VideoFilterStream {
public:
    // parameters: the input's pictures; settings: the stream's, with its subtitle file and stream, of which only
    // the subtitles are kept. Throws Core::IOException when the subtitle file cannot be opened.
    static boost::intrusive_ptr<SubtitleDrawerFilter> Create(const boost::intrusive_ptr<IStreamVideo>& input,
                                                             const MediaStreamParameters& parameters,
                                                             const FilterGraphBuilder::VideoSettings& settings);

private:
    SubtitleDrawerFilter(const boost::intrusive_ptr<IStreamVideo>& input, const MediaStreamParameters& parameters,
                         const FilterGraphBuilder::VideoSettings& settings);
    ~SubtitleDrawerFilter() override = default;

    FilterGraphBuilder::VideoSettings Settings(const MediaStreamParameters& pictures) const override;
    bool PassesThrough(const MediaStreamParameters& pictures) const override;

    FilterGraphBuilder::VideoSettings m_settings;
};

} // namespace Proc
} // namespace Ordane
