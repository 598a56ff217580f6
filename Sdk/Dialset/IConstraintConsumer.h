#pragma once

#include "Sdk/Keystone/IRefCountable.h"
#include "Sdk/Keystone/Property.h"

namespace Ordane {
namespace Conf {

// What a parameter constraint describes itself to (IParameterConstraint::Describe), on the describing thread.
class IConstraintConsumer : public virtual IRefCountable {
public:
    // One value the parameter may take, in the constraint's order.
    virtual void AddAllowedValue(const Core::Property& value) = 0;

protected:
    ~IConstraintConsumer() override = default;
};

} // namespace Conf
} // namespace Ordane
