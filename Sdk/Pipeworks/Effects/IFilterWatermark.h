#pragma once

#include <string>
#include <vector>

#include "Sdk/Keystone/Property.h"

namespace Ordane {
namespace Proc {

// The watermark: an IFilterVideoMixer description that lays the item's watermark picture over the video.
//
//   {"videoMixer": {"isWatermark": true,
//                   "mergeWith": {{"mergeWith": 0,               Conf::ITranscodingMetaGraph: the picture's stream
//                                  "mergeSettings": {...}}}}}   MakeCombiningSettings, with KEEP_ASPECT
//
// The picture is scaled into its rectangle of the output frame and blended with the opacity that
// IBlend::BLENDING_ALPHA leaves: a transparency of t gives (255 - t) / 255.
class IFilterWatermark {
public:
    // bool child that sets a watermark apart from other mixer descriptions.
    inline static const std::string IS_WATERMARK = "isWatermark";
    // double: the picture's rectangle relative to the output frame's width and height, 0..1.
    inline static const std::string SLAVE_RELATIVE_X = "slaveRelativeX";
    inline static const std::string SLAVE_RELATIVE_Y = "slaveRelativeY";
    inline static const std::string SLAVE_RELATIVE_WIDTH = "slaveRelativeWidth";
    inline static const std::string SLAVE_RELATIVE_HEIGHT = "slaveRelativeHeight";
    // bool: the picture keeps its shape, as large as fits its rectangle and centred in it; false stretches it over
    // the whole rectangle.
    inline static const std::string KEEP_ASPECT = "watermark_keep_aspect";

    // An empty watermark description: the mixer's name and IS_WATERMARK.
    static Core::Property MakeSettings();
    // Merge settings: the rectangle and the IBlend::BLENDING_ALPHA transparency.
    static Core::Property MakeCombiningSettings(double x, double y, double width, double height,
                                                long long transparency);
    // A mixer description that has IS_WATERMARK.
    static bool IsWatermark(const Core::Property& entry);
    // The first mixer description of the list that has IS_WATERMARK; null when none. Valid until the list changes.
    static const Core::Property* FindInList(const std::vector<Core::Property>& list);
};

} // namespace Proc
} // namespace Ordane
