#pragma once

#include <string>

#include "Proc/Screenbox/Core/IThreadJob.h"

namespace Ordane {
namespace Proc {

// The common base of the jobs: the kind tag, the instance id, and no replacement unless a job allows it. Jobs are
// created with new and destroyed by Release.
class ThreadJobBase : public IThreadJob {
public:
    explicit ThreadJobBase(const std::string& guid);

    void Release() override;
    std::string GetGUID() const override;
    unsigned long GetJobInstanceId() const override;
    void SetJobInstanceId(const unsigned long& instanceId) override;
    bool CanBeReplaced(IThreadJob* newJob) override;

private:
    unsigned long m_instanceId = 0;
    const std::string m_guid;
};

} // namespace Proc
} // namespace Ordane
