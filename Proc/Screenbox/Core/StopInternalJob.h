#pragma once

#include <string>

#include "Proc/Screenbox/Core/PlayerJobBase.h"

namespace Ordane {
namespace Proc {

// The stop at the end of a stream, queued by the player's own threads. Never replaced, so no command of the
// client's can swallow it.
class StopInternalJob : public PlayerJobBase {
public:
    inline static const std::string JOB_GUID = "14B457A7-29FC-448F-B1E4-8F62B7DB5DA7";

    explicit StopInternalJob(boost::intrusive_ptr<IPlayerJobTarget> target);

    void DoJob() override;
};

} // namespace Proc
} // namespace Ordane
