/*
 * Collects the values a constraint describes by appending each one to a vector, duplicates
 * included.
 */
#include "Sdk/Dialset/FakeConstraintConsumer.h"

namespace Ordane {
namespace Conf {

boost::intrusive_ptr<FakeConstraintConsumer> FakeConstraintConsumer::Create()
{
    return new FakeConstraintConsumer;
}

void FakeConstraintConsumer::AddAllowedValue(const Core::Property& value)
{
    m_values.push_back(value);
}

} // namespace Conf
} // namespace Ordane
