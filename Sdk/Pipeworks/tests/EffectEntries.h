#pragma once

#include <string>
#include <vector>

#include "Sdk/Keystone/Property.h"

namespace Ordane {
namespace Testing {

// Effect entries as the effect panels write them.

Core::Property ApplyEffects(const std::vector<Core::Property>& effects);
// The expressions only when the whole picture is kept.
Core::Property Rotation(long long angle, bool keepFrame);
Core::Property ColorBalance(long long brightness, long long contrast, long long hue, long long saturation);
Core::Property Watermark(double x, double y, double width, double height, long long transparency, bool keepAspect);
Core::Property Color(long long rgb, long long alpha);
Core::Property UnsetColor(long long alpha);
Core::Property Captions(const std::string& text, Core::Property textColor, Core::Property outlineColor);
Core::Property Resize(long long width, long long height);

} // namespace Testing
} // namespace Ordane
