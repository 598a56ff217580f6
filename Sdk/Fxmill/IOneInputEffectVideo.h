#pragma once

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Keystone/IRefCountable.h"
#include "Sdk/Pipeworks/IDataVideo.h"

namespace Ordane {
namespace Proc {

// A video effect that turns one picture into another. One thread at a time.
class IOneInputEffectVideo : public virtual IRefCountable {
public:
    // Replaces the frame with the processed picture; a null frame stays null. Throws Ordane::Exception when the
    // picture cannot be processed, leaving the frame as it was.
    virtual void ProcessFrame(boost::intrusive_ptr<IDataVideo>& frame) = 0;

protected:
    ~IOneInputEffectVideo() override = default;
};

} // namespace Proc
} // namespace Ordane
