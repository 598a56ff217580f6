/*
 * Builds and updates the colour balance container; both paths go through SetValues, so a new
 * effect and a changed one hold the same children.
 */
#include "Sdk/Pipeworks/Effects/IEffectColorBalance.h"

#include "Sdk/Dialset/IPreset.h"

namespace Ordane {
namespace Proc {

Core::Property IEffectColorBalance::MakeSettings(long long brightness, long long contrast, long long hue,
                                                 long long saturation)
{
    // Values are stored as given, without clamping: a brightness of 300 stays 300 here.
    Core::Property balance(CLASS_ID);
    SetValues(balance, brightness, contrast, hue, saturation);
    balance.CreateChildT(Conf::IPreset::KEY_CLASS_ID, CLASS_ID);
    return balance;
}

void IEffectColorBalance::SetValues(Core::Property& balance, long long brightness, long long contrast, long long hue,
                                    long long saturation)
{
    balance.SetChildT(BRIGHTNESS, brightness);
    balance.SetChildT(CONTRAST, contrast);
    balance.SetChildT(HUE, hue);
    balance.SetChildT(SATURATION, saturation);
    // An update also resets these five, so gammas or a weight set earlier in the container are
    // lost.
    balance.SetChildT(GAMMA, DEFAULT_GAMMA);
    balance.SetChildT(RG, DEFAULT_RG);
    balance.SetChildT(GG, DEFAULT_GG);
    balance.SetChildT(BG, DEFAULT_BG);
    balance.SetChildT(WEIGHT, DEFAULT_WEIGHT);
}

} // namespace Proc
} // namespace Ordane
