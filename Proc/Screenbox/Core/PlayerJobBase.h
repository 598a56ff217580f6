#pragma once

#include <string>

#include <boost/intrusive_ptr.hpp>

#include "Proc/Screenbox/Core/IPlayerJobTarget.h"
#include "Proc/Screenbox/Core/ThreadJobBase.h"

namespace Ordane {
namespace Proc {

// The base of the player jobs: each keeps its target (the player core) referenced for as long as the job exists,
// and says whether a newer command of its kind may replace it while it waits.
class PlayerJobBase : public ThreadJobBase {
public:
    bool CanBeReplaced(IThreadJob* newJob) override;

protected:
    PlayerJobBase(const std::string& guid, boost::intrusive_ptr<IPlayerJobTarget> target, bool replaceable);

    IPlayerJobTarget& Target() const { return *m_target; }

private:
    const boost::intrusive_ptr<IPlayerJobTarget> m_target;
    const bool m_replaceable;
};

} // namespace Proc
} // namespace Ordane
