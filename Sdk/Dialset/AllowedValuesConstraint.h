#pragma once

#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Dialset/IParameterConstraint.h"
#include "Sdk/Keystone/RefCounted.h"

namespace Ordane {
namespace Conf {

// A parameter that takes one of a list of values.
class AllowedValuesConstraint : public IParameterConstraint, public RefCounted {
public:
    static boost::intrusive_ptr<const IParameterConstraint> Create(const std::vector<Core::Property>& values);

    void Describe(IConstraintConsumer& consumer) const override;

private:
    explicit AllowedValuesConstraint(const std::vector<Core::Property>& values);
    ~AllowedValuesConstraint() override = default;

    const std::vector<Core::Property> m_values;
};

} // namespace Conf
} // namespace Ordane
