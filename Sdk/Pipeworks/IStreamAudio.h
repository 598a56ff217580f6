#pragma once

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Pipeworks/IDataAudio.h"
#include "Sdk/Pipeworks/IStream.h"

namespace Ordane {
namespace Proc {

// A stream of sound blocks. IStream is a virtual base, so that one object can be a stream and a filter at once.
class IStreamAudio : public virtual IStream {
public:
    // The next block; empty at the end of the stream.
    virtual boost::intrusive_ptr<IDataAudio> Read() = 0;
    boost::intrusive_ptr<IRefCountable> ReadStream() override { return Read(); }

protected:
    ~IStreamAudio() override = default;
};

} // namespace Proc
} // namespace Ordane
