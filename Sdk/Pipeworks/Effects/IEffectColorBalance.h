#pragma once

#include <string>

#include "Sdk/Keystone/Property.h"

namespace Ordane {
namespace Proc {

// The colour adjustment effect of IFilterApplyEffectsVideo. Every value is an int64; a value beyond its range is
// taken as the nearest end of it.
class IEffectColorBalance {
public:
    // The effect's Conf::IPreset::KEY_CLASS_ID, and its container's name.
    inline static const std::string CLASS_ID = "colorBalance";
    // -255..255: added to the luma, 255 being full scale.
    inline static const std::string BRIGHTNESS = "brightness";
    // -127..127: -127 leaves one brightness over the whole picture, 127 doubles the contrast.
    inline static const std::string CONTRAST = "contrast";
    // -180..180 degrees: the turn of the hue.
    inline static const std::string HUE = "hue";
    // -100..100: -100 removes the colour, 100 doubles it.
    inline static const std::string SATURATION = "saturation";
    // 10..1000, in hundredths: the gamma of the whole picture, and of the red, green and blue parts.
    inline static const std::string GAMMA = "gamma";
    inline static const std::string RG = "gammaRed";
    inline static const std::string GG = "gammaGreen";
    inline static const std::string BG = "gammaBlue";
    // 0..100, in hundredths: how much the gamma acts on the bright parts of the picture.
    inline static const std::string WEIGHT = "gammaWeight";

    // Neutral values: an effect holding only these changes nothing, and brightness, contrast, hue and saturation
    // all 0 is what a reset leaves, so the reset removes the effect.
    static constexpr long long DEFAULT_BRIGHTNESS = 0;
    static constexpr long long DEFAULT_CONTRAST = 0;
    static constexpr long long DEFAULT_HUE = 0;
    static constexpr long long DEFAULT_SATURATION = 0;
    static constexpr long long DEFAULT_GAMMA = 100;
    static constexpr long long DEFAULT_RG = 100;
    static constexpr long long DEFAULT_GG = 100;
    static constexpr long long DEFAULT_BG = 100;
    static constexpr long long DEFAULT_WEIGHT = 100;

    // An adjustment of the four values the player offers; the gammas and weight stay neutral.
    static Core::Property MakeSettings(long long brightness, long long contrast, long long hue, long long saturation);
    // Gives an adjustment the four values, and the neutral gammas and weight.
    static void SetValues(Core::Property& balance, long long brightness, long long contrast, long long hue,
                          long long saturation);
};

} // namespace Proc
} // namespace Ordane
