#pragma once

#include <string>

#include <boost/intrusive_ptr.hpp>

#include "Proc/Screenbox/Core/PlayerJobBase.h"
#include "Sdk/Pipeworks/IDataVideo.h"

namespace Ordane {
namespace Proc {

// A still image in place of the streams; a newer image replaces a waiting one.
class SetImageJob : public PlayerJobBase {
public:
    inline static const std::string JOB_GUID = "780783BC-6124-49E7-8738-5797EB47AD62";

    SetImageJob(boost::intrusive_ptr<IPlayerJobTarget> target, boost::intrusive_ptr<IDataVideo> image);

    void DoJob() override;

private:
    const boost::intrusive_ptr<IDataVideo> m_image;
};

} // namespace Proc
} // namespace Ordane
