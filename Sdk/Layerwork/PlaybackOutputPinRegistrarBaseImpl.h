#pragma once

#include <mutex>

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Keystone/RefCounted.h"
#include "Sdk/Pipeworks/IStreamAudio.h"
#include "Sdk/Pipeworks/IStreamVideo.h"

namespace Ordane {
namespace Proc {

// Told of the output streams of a preview graph by Layerwork::Generate, for the player to read. Reference counted;
// safe on any thread.
class PlaybackOutputPinRegistrarBaseImpl : public RefCounted {
public:
    static boost::intrusive_ptr<PlaybackOutputPinRegistrarBaseImpl> Create();

    // A later stream of a kind replaces the earlier one.
    void Register(const boost::intrusive_ptr<IStreamVideo>& stream);
    void Register(const boost::intrusive_ptr<IStreamAudio>& stream);

    // Null when the graph has no stream of that kind.
    boost::intrusive_ptr<IStreamVideo> GetVideoStream() const;
    boost::intrusive_ptr<IStreamAudio> GetAudioStream() const;

private:
    PlaybackOutputPinRegistrarBaseImpl() = default;
    ~PlaybackOutputPinRegistrarBaseImpl() override = default;

    mutable std::mutex m_mutex;
    boost::intrusive_ptr<IStreamVideo> m_video;
    boost::intrusive_ptr<IStreamAudio> m_audio;
};

} // namespace Proc
} // namespace Ordane
