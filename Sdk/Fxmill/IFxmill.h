#pragma once

#include <string>

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Fxmill/IOneInputEffectVideo.h"
#include "Sdk/Keystone/IRefCountable.h"

namespace Ordane {
namespace Proc {

// The effect factory. Safe on any thread; each effect it makes is used by one thread at a time.
class IFxmill : public virtual IRefCountable {
public:
    // The implementation every effect class has.
    inline static const std::string IMPL_DEFAULT = "default";

    // A new effect of the class (an effect interface's CLASS_ID) in the implementation; null for a class or an
    // implementation it does not know.
    virtual boost::intrusive_ptr<IOneInputEffectVideo> CreateEffect(const std::string& classId,
                                                                    const std::string& implId) = 0;

protected:
    ~IFxmill() override = default;
};

} // namespace Proc
} // namespace Ordane
