#pragma once

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Pipeworks/IDataVideo.h"
#include "Sdk/Pipeworks/IStream.h"

namespace Ordane {
namespace Proc {

// A stream of pictures. IStream is a virtual base, so that one object can be a stream and a filter at once.
class IStreamVideo : public virtual IStream {
public:
    // The next picture; empty at the end of the stream.
    virtual boost::intrusive_ptr<IDataVideo> Read() = 0;
    boost::intrusive_ptr<IRefCountable> ReadStream() override { return Read(); }

protected:
    ~IStreamVideo() override = default;
};

} // namespace Proc
} // namespace Ordane
