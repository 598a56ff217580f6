#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Keystone/AvTime.h"
#include "Sdk/Keystone/Property.h"
#include "Sdk/Keystone/RefCounted.h"
#include "Sdk/Pipeworks/Effects/IFilterResample.h"
#include "Sdk/Pipeworks/FilterGraphBuilder.h"
#include "Sdk/Pipeworks/MediaStreamParameters.h"

namespace Ordane {
namespace Proc {

class FilterGraph;
class MediaFrame;

// A preview's audio filter: the sound of its input through a FilterGraph (BuildAudio) into the format that the
// stream's resample and formatter descriptions ask for, as packed blocks that the sound output plays. A layout,
// sample format or rate that a description leaves open (empty, -1) keeps the source's. Like the video filters it
// starts again at a block that does not follow the last one, and passes seeks and positions to its input.
// Every operation holds the filter's one mutex.
class ResampleFilter : public IFilterResample, public RefCounted {
public:
    // filters: the stream's filter descriptions (IFilterResample, IFilterAudioFormatter); parameters: the input's
    // sound. Throws Core::IOException when the graph cannot be built.
    static boost::intrusive_ptr<ResampleFilter> Create(const boost::intrusive_ptr<IStreamAudio>& input,
                                                       const MediaStreamParameters& parameters,
                                                       const std::vector<Core::Property>& filters);

    boost::intrusive_ptr<IDataAudio> Read() override;
    boost::intrusive_ptr<const Conf::IFormatCodec> GetFormatCodec() const override;
    avTime GetDuration() const override;
    avTime GetPosition() override;
    void RequestSeek(long long time, boost::intrusive_ptr<IStream> requester) override;
    void DoSeek() override;
    bool GetSeekResult() override;
    Core::Property GetStatistic() const override;
    void Terminate() override;
    bool IsTerminated() const override;
    void ReleaseInternalData() override;

private:
    ResampleFilter(const boost::intrusive_ptr<IStreamAudio>& input, const MediaStreamParameters& parameters,
                   const std::vector<Core::Property>& filters);
    ~ResampleFilter() override;

    FilterGraphBuilder::AudioSettings SettingsFor(const MediaStreamParameters& sound) const;
    void Send(const IDataAudio& block);
    boost::intrusive_ptr<IDataAudio> Receive();
    void Restart();

    mutable std::mutex m_mutex;
    const boost::intrusive_ptr<IStreamAudio> m_input;
    const MediaStreamParameters m_parameters;
    // What the descriptions ask for; empty: the source's.
    std::vector<std::string> m_sampleFormats;
    std::vector<int> m_sampleRates;
    std::vector<std::uint64_t> m_channelLayouts;
    std::unique_ptr<FilterGraph> m_graph;
    bool m_ended = false;
    bool m_terminated = false;
    avTime m_inputEnd = avTimeNone;
    avTime m_position = avTimeNone;
    unsigned long long m_delivered = 0;
};

} // namespace Proc
} // namespace Ordane
