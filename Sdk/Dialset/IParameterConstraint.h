#pragma once

#include "Sdk/Dialset/IConstraintConsumer.h"
#include "Sdk/Keystone/IRefCountable.h"

namespace Ordane {
namespace Conf {

// The values one parameter of a description may take. Constraints never change once made: any thread may use one.
class IParameterConstraint : public virtual IRefCountable {
public:
    // Hands the consumer every allowed value, in order.
    virtual void Describe(IConstraintConsumer& consumer) const = 0;

protected:
    ~IParameterConstraint() override = default;
};

} // namespace Conf
} // namespace Ordane
