#include "Sdk/Pipeworks/Effects/IRotate.h"

#include "Sdk/Dialset/IPreset.h"

namespace Ordane {
namespace Proc {

Core::Property IRotate::MakeSettings(long long angle, bool keepFrame)
{
    Core::Property rotate(CLASS_ID);
    SetAngle(rotate, angle, keepFrame);
    rotate.CreateChildT(Conf::IPreset::KEY_CLASS_ID, CLASS_ID);
    return rotate;
}

void IRotate::SetAngle(Core::Property& rotate, long long angle, bool keepFrame)
{
    rotate.SetChildT(ANGLE, angle);
    if (!keepFrame) {
        rotate.RemoveChild(OUTPUT_WIDTH_EXPR);
        rotate.RemoveChild(OUTPUT_HEIGHT_EXPR);
        return;
    }
    // The whole picture: the input's size, swapped unless the angle is of half turns.
    const bool halfTurns = angle % 180 == 0;
    rotate.SetChildT(OUTPUT_WIDTH_EXPR, std::string(halfTurns ? "in_w" : "in_h"));
    rotate.SetChildT(OUTPUT_HEIGHT_EXPR, std::string(halfTurns ? "in_h" : "in_w"));
}

} // namespace Proc
} // namespace Ordane
