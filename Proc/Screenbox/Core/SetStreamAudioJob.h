#pragma once

#include <string>

#include <boost/intrusive_ptr.hpp>

#include "Proc/Screenbox/Core/PlayerJobBase.h"
#include "Sdk/Pipeworks/IStreamAudio.h"

namespace Ordane {
namespace Proc {

// A change of the audio stream (null removes it); a newer change replaces a waiting one.
class SetStreamAudioJob : public PlayerJobBase {
public:
    inline static const std::string JOB_GUID = "CC9698F6-81EF-4314-97E7-F4A24A889AB4";

    SetStreamAudioJob(boost::intrusive_ptr<IPlayerJobTarget> target, boost::intrusive_ptr<IStreamAudio> stream);

    void DoJob() override;

private:
    const boost::intrusive_ptr<IStreamAudio> m_stream;
};

} // namespace Proc
} // namespace Ordane
