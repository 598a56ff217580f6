#pragma once

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Fxmill/IFxmill.h"
#include "Sdk/Keystone/RefCounted.h"

namespace Ordane {
namespace Proc {

// The effect factory of this library. Keeps no state.
class Fxmill : public IFxmill, public RefCounted {
public:
    static boost::intrusive_ptr<IFxmill> Create();

    boost::intrusive_ptr<IOneInputEffectVideo> CreateEffect(const std::string& classId,
                                                            const std::string& implId) override;

private:
    Fxmill() = default;
    ~Fxmill() override = default;
};

} // namespace Proc
} // namespace Ordane
