/*
 * Makes effects by name: the class and implementation strings must both match exactly, and each
 * match yields a new object with no format set yet.
 */
#include "Sdk/Fxmill/Fxmill.h"

#include "Sdk/Fxmill/ColorSpaceConverter.h"

namespace Ordane {
namespace Proc {

boost::intrusive_ptr<IFxmill> Fxmill::Create()
{
    return new Fxmill();
}

boost::intrusive_ptr<IOneInputEffectVideo> Fxmill::CreateEffect(const std::string& classId,
                                                                const std::string& implId)
{
    if (classId == IColorSpaceConverter::CLASS_ID && implId == IMPL_DEFAULT)
        return new ColorSpaceConverter();
    // An unknown name is answered with null, not an exception, so callers have to test the result.
    return nullptr;
}

} // namespace Proc
} // namespace Ordane
