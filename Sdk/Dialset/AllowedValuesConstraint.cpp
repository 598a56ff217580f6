/*
 * Holds its own copy of a list of values and passes them to a consumer one by one, in list order
 * and with duplicates kept; an empty list adds nothing.
 */
#include "Sdk/Dialset/AllowedValuesConstraint.h"

namespace Ordane {
namespace Conf {

AllowedValuesConstraint::AllowedValuesConstraint(const std::vector<Core::Property>& values) : m_values(values)
{
}

boost::intrusive_ptr<const IParameterConstraint> AllowedValuesConstraint::Create(
    const std::vector<Core::Property>& values)
{
    return new AllowedValuesConstraint(values);
}

void AllowedValuesConstraint::Describe(IConstraintConsumer& consumer) const
{
    for (const Core::Property& value : m_values)
        consumer.AddAllowedValue(value);
}

} // namespace Conf
} // namespace Ordane
