#pragma once

#include <boost/intrusive_ptr.hpp>

extern "C" {
#include <libavutil/pixfmt.h>
}

#include "Sdk/Keystone/AvTime.h"
#include "Sdk/Keystone/IRefCountable.h"

struct AVFrame;

namespace Ordane {
namespace Proc {

// One decoded picture. Reference counted; its pixels are never written once it is handed out, so any number of
// threads may read it.
class IDataVideo : public virtual IRefCountable {
public:
    // In pixels.
    virtual unsigned int GetWidth() const = 0;
    virtual unsigned int GetHeight() const = 0;
    // The shape of one pixel, num/den; 0/1 when unknown.
    virtual int GetSampleAspectNum() const = 0;
    virtual int GetSampleAspectDen() const = 0;
    virtual AVPixelFormat GetPixelFormat() const = 0;
    // The planes and their line sizes; valid as long as this object.
    virtual const AVFrame* GetAVFrame() const = 0;
    // A new object with the same picture. The argument is not used; callers pass 0.
    virtual boost::intrusive_ptr<IDataVideo> Clone(int flags) const = 0;
    // When the picture is shown and for how long, in microseconds; avTimeNone when unknown.
    virtual avTime GetTime() const = 0;
    virtual avTime GetDuration() const = 0;

protected:
    ~IDataVideo() override = default;
};

} // namespace Proc
} // namespace Ordane
