#pragma once

#include <map>
#include <string>
#include <vector>

#include <boost/thread/mutex.hpp>

#include "Proc/Screenbox/Core/IPlayerJobTarget.h"
#include "Sdk/Keystone/RefCounted.h"

namespace Ordane {
namespace Testing {

// A stand-in for the player core behind the jobs: every call is written to the log, in order, streams and images
// by the names the test gave them. Its destruction is recorded, so a test sees whether a job still holds it.
class RecordingJobTarget : public Proc::IPlayerJobTarget, public RefCounted {
public:
    // destroyed is set when the target goes; it must outlive the target.
    explicit RecordingJobTarget(bool* destroyed = nullptr);

    // Names the stream or image in the log; unnamed objects are "?", null is "none".
    void Name(const IRefCountable* object, const std::string& name);
    std::vector<std::string> Calls() const;

    void StopInternal(bool wait, bool endOfStream) override;
    bool SetPositionSync(long long position) override;
    void StartSync() override;
    void StopSync() override;
    void GoToPrevFrameSync() override;
    void GoToNextFrameSync() override;
    void GoToFirstFrameSync() override;
    void GoToLastFrameSync() override;
    void RereadLastImageAndDisplaySync() override;
    void SetStreamSync(boost::intrusive_ptr<Proc::IStreamAudio> stream) override;
    void SetStreamSync(boost::intrusive_ptr<Proc::IStreamVideo> stream) override;
    void SetStreamsSync(boost::intrusive_ptr<Proc::IStreamVideo> video,
                        boost::intrusive_ptr<Proc::IStreamAudio> audio) override;
    void SetImageSync(boost::intrusive_ptr<Proc::IDataVideo> image) override;

private:
    ~RecordingJobTarget() override;

    void Record(const std::string& call);
    std::string NameOf(const IRefCountable* object) const;

    bool* const m_destroyed;
    mutable boost::mutex m_mutex;
    std::map<const IRefCountable*, std::string> m_names;  // guarded by m_mutex
    std::vector<std::string> m_calls;                      // guarded by m_mutex
};

} // namespace Testing
} // namespace Ordane
