#pragma once

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Pipeworks/Effects/IFilterDeinterlace.h"
#include "Sdk/Pipeworks/FilterGraphBuilder.h"
#include "Sdk/Pipeworks/VideoFilterStream.h"

namespace Ordane {
namespace Proc {

// The first filter of a preview's video: the deinterlace and upright stages of the stream's settings
// (MakeVideoSettings), so that the source view shows what the conversion starts from. Progressive pictures
// without a display matrix pass as they are.
class DeinterlaceFilter : public IFilterDeinterlace, public VideoFilterStream {
public:
    // settings: the stream's, for the source's pictures (parameters); of them only the deinterlacing and the
    // display matrix's turn are kept.
    static boost::intrusive_ptr<DeinterlaceFilter> Create(const boost::intrusive_ptr<IStreamVideo>& input,
                                                          const MediaStreamParameters& parameters,
                                                          const FilterGraphBuilder::VideoSettings& settings);

private:
    DeinterlaceFilter(const boost::intrusive_ptr<IStreamVideo>& input, const MediaStreamParameters& parameters,
                      const FilterGraphBuilder::VideoSettings& settings);
    ~DeinterlaceFilter() override = default;

    FilterGraphBuilder::VideoSettings Settings(const MediaStreamParameters& pictures) const override;
    bool PassesThrough(const MediaStreamParameters& pictures) const override;

    FilterGraphBuilder::VideoSettings m_settings;
};

} // namespace Proc
} // namespace Ordane
