#pragma once

#include <string>

#include "Sdk/Keystone/Property.h"

namespace Ordane {
namespace Proc {

// The rotation effect of IFilterApplyEffectsVideo.
class IRotate {
public:
    // The effect's Conf::IPreset::KEY_CLASS_ID, and its container's name.
    inline static const std::string CLASS_ID = "rotate";
    // int64 degrees, clockwise; not reduced modulo 360 (-90 and 270 turn alike).
    inline static const std::string ANGLE = "angle";
    // Present only when the whole picture is kept: the output size as expressions of the input's, "in_w" or "in_h"
    // (FFmpeg's expression syntax). Without them the output keeps the input's size, which the turned picture is
    // scaled to cover and cropped to.
    inline static const std::string OUTPUT_WIDTH_EXPR = "outputWidth";
    inline static const std::string OUTPUT_HEIGHT_EXPR = "outputHeight";

    // A turn by angle degrees; keepFrame keeps the whole picture.
    static Core::Property MakeSettings(long long angle, bool keepFrame);
    // Gives a turn the angle, and the output size expressions where keepFrame keeps the whole picture.
    static void SetAngle(Core::Property& rotate, long long angle, bool keepFrame);
};

} // namespace Proc
} // namespace Ordane
