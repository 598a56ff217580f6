#pragma once

#include <string>

#include "Proc/Screenbox/Core/PlayerJobBase.h"

namespace Ordane {
namespace Proc {

// A seek; a newer seek replaces a waiting one.
class SetPositionJob : public PlayerJobBase {
public:
    inline static const std::string JOB_GUID = "78EEF1EC-A628-4AEE-B20E-5ADC46ACC089";

    // In microseconds.
    SetPositionJob(boost::intrusive_ptr<IPlayerJobTarget> target, long long position);

    void DoJob() override;

private:
    const long long m_position;
};

} // namespace Proc
} // namespace Ordane
