#pragma once

#include <string>

namespace Ordane {
namespace Proc {

// The layout of an item's captions settings, the text laid over the bottom of its video:
//
//   {"captions": {"text": "...",                    TEXT (UTF-8); blank or missing: no captions
//                 "fontFamily": "DejaVu Sans",      FONT_FAMILY; empty or missing: the fonts' default face
//                 "fontBold": false, "fontItalic": false,
//                 "fontSize": 9.0,                  FONT_SIZE, points; missing: DEFAULT_FONT_SIZE
//                 "textColor": {"rgb": 16777215, "alpha": 127},
//                 "outlineColor": {"alpha": 127}}}  no COLOR_RGB: an unset colour, drawn as its default
//
// The engine's captions generator writes and reads it; the conversion's graph draws it.
class ICaptionsSettings {
public:
    // Names the settings container.
    inline static const std::string CLASS_ID = "captions";
    inline static const std::string TEXT = "text";
    inline static const std::string FONT_FAMILY = "fontFamily";
    inline static const std::string FONT_BOLD = "fontBold";
    inline static const std::string FONT_ITALIC = "fontItalic";
    // double, points: the drawn text's height relative to the frame's scales with it.
    inline static const std::string FONT_SIZE = "fontSize";
    // Containers of COLOR_RGB and COLOR_ALPHA.
    inline static const std::string TEXT_COLOR = "textColor";
    inline static const std::string OUTLINE_COLOR = "outlineColor";
    // int64 0xRRGGBB.
    inline static const std::string COLOR_RGB = "rgb";
    // int64 0..255, 255 opaque.
    inline static const std::string COLOR_ALPHA = "alpha";

    // What an unset colour is drawn as: white text in a black outline, and a missing alpha: opaque.
    static constexpr long long DEFAULT_TEXT_RGB = 0xFFFFFF;
    static constexpr long long DEFAULT_OUTLINE_RGB = 0x000000;
    static constexpr long long DEFAULT_ALPHA = 255;
    // The size the captions' default height is drawn for: that of Qt's default font on Linux, which the panel
    // starts with.
    static constexpr double DEFAULT_FONT_SIZE = 9.0;
};

} // namespace Proc
} // namespace Ordane
