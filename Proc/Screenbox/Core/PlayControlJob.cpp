/*
 * Carries one play-control action from the job queue to the player: the constructor fixes the
 * action together with its target, and DoJob later turns it into the one matching synchronous
 * call, whose exceptions pass on to DoJob's caller.
 */
#include "Proc/Screenbox/Core/PlayControlJob.h"

#include <utility>

namespace Ordane {
namespace Proc {

PlayControlJob::PlayControlJob(boost::intrusive_ptr<IPlayerJobTarget> target, Actions action)
    : PlayerJobBase(JOB_GUID, std::move(target), true), m_action(action)
{
}

void PlayControlJob::DoJob()
{
    switch (m_action) {
    case actStart: Target().StartSync(); break;
    case actStop: Target().StopSync(); break;
    case actPrevFrame: Target().GoToPrevFrameSync(); break;
    case actNextFrame: Target().GoToNextFrameSync(); break;
    case actFirstFrame: Target().GoToFirstFrameSync(); break;
    case actLastFrame: Target().GoToLastFrameSync(); break;
    case actRereadLastImage: Target().RereadLastImageAndDisplaySync(); break;
    }
}

} // namespace Proc
} // namespace Ordane
