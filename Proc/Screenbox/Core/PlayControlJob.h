#pragma once

#include <string>

#include "Proc/Screenbox/Core/PlayerJobBase.h"

namespace Ordane {
namespace Proc {

// A play-control command. All actions are one kind: a newer command replaces a waiting one whatever its action.
class PlayControlJob : public PlayerJobBase {
public:
    inline static const std::string JOB_GUID = "AB3D0A87-3BC6-48B8-9072-3388C403DE87";

    enum Actions {
        actStart = 0,
        actStop = 1,
        actPrevFrame = 2,
        actNextFrame = 3,
        actFirstFrame = 4,
        actLastFrame = 5,
        actRereadLastImage = 6,
    };

    // Another value than the seven actions makes a job that does nothing.
    PlayControlJob(boost::intrusive_ptr<IPlayerJobTarget> target, Actions action);

    void DoJob() override;

private:
    const Actions m_action;
};

} // namespace Proc
} // namespace Ordane
