#pragma once

#include <string>

#include <boost/intrusive_ptr.hpp>

#include "Proc/Screenbox/Core/PlayerJobBase.h"
#include "Sdk/Pipeworks/IStreamAudio.h"
#include "Sdk/Pipeworks/IStreamVideo.h"

namespace Ordane {
namespace Proc {

// A change of both streams at once; a newer one replaces a waiting one.
class SetStreamsJob : public PlayerJobBase {
public:
    inline static const std::string JOB_GUID = "FA9A8029-C814-4A90-AF9F-DC8B785436D8";

    SetStreamsJob(boost::intrusive_ptr<IPlayerJobTarget> target, boost::intrusive_ptr<IStreamVideo> video,
                  boost::intrusive_ptr<IStreamAudio> audio);

    void DoJob() override;

private:
    const boost::intrusive_ptr<IStreamVideo> m_video;
    const boost::intrusive_ptr<IStreamAudio> m_audio;
};

} // namespace Proc
} // namespace Ordane
