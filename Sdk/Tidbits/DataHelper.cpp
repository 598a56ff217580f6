/*
 * Builds the immutable constraint holder: the constructor is private, so outside code gets
 * instances through Create, already reference-counted.
 */
#include "Sdk/Tidbits/DataHelper.h"

namespace Ordane {
namespace Conf {

DataHelper::DataHelper(const ParameterConstraints& constraints) : m_constraints(constraints)
{
}

boost::intrusive_ptr<const DataHelper> DataHelper::Create(const ParameterConstraints& constraints)
{
    return new DataHelper(constraints);
}

} // namespace Conf
} // namespace Ordane
