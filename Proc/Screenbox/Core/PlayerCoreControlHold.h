#pragma once

#include "Proc/Screenbox/Core/PlayerCore.h"

namespace Ordane {
namespace Proc {

// One hold of the control lock; the outermost release hands the queued reports to the observers. Only the core's
// own sources include this.
class PlayerCoreImpl::ControlHold {
public:
    explicit ControlHold(PlayerCoreImpl& core) : m_core(core) { m_core.LockControl(); }
    ~ControlHold()
    {
        if (m_held)
            m_core.UnlockControl();
    }
    ControlHold(const ControlHold&) = delete;
    ControlHold& operator=(const ControlHold&) = delete;

    void Release()
    {
        m_held = false;
        m_core.UnlockControl();
    }
    void Retake()
    {
        m_core.LockControl();
        m_held = true;
    }

private:
    PlayerCoreImpl& m_core;
    bool m_held = true;
};

} // namespace Proc
} // namespace Ordane
