#pragma once

#include <string>

#include <boost/intrusive_ptr.hpp>

#include "Proc/Screenbox/Core/PlayerJobBase.h"
#include "Sdk/Pipeworks/IStreamVideo.h"

namespace Ordane {
namespace Proc {

// A change of the video stream (null removes it); a newer change replaces a waiting one.
class SetStreamVideoJob : public PlayerJobBase {
public:
    inline static const std::string JOB_GUID = "7E0BD184-5FF1-4603-A055-9455814D7D73";

    SetStreamVideoJob(boost::intrusive_ptr<IPlayerJobTarget> target, boost::intrusive_ptr<IStreamVideo> stream);

    void DoJob() override;

private:
    const boost::intrusive_ptr<IStreamVideo> m_stream;
};

} // namespace Proc
} // namespace Ordane
