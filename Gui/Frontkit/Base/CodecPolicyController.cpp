/*
 * Carries implementation orders and disabled lists between a live codec policy and the settings
 * store, walking the same codec map in both directions. Saving joins a codec's names into one text
 * and compares it with the stored one; loading splits that text again and hands the names to the
 * policy. Both sides build their keys from the two constants below, so changing either one cuts
 * the program off from texts already stored.
 */
#include "Gui/Frontkit/Base/CodecPolicyController.h"

#include <vector>

#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/join.hpp>
#include <boost/algorithm/string/split.hpp>

#include "Sdk/Dialset/FFCodecs.h"

namespace Ordane {
namespace Gui {

namespace {

const std::string string_order_prefix = "Order/";
const std::string string_disabled_prefix = "Disabled/";

// A leading or trailing separator gives an empty first or last name.
std::vector<std::string> SplitNames(const std::string& text)
{
    std::vector<std::string> names;
    // Compression merges neighbouring separators: "a, b" gives "a" and "b" with no empty name
    // between them. An empty text would still give one empty name, so callers test for that first.
    boost::algorithm::split(names, text, boost::algorithm::is_any_of(", "), boost::algorithm::token_compress_on);
    return names;
}

} // namespace

void CodecPolicyController::SaveToSettings(const boost::intrusive_ptr<Proc::PolicyDefault>& policy,
                                           const std::string& prefix, ISettingsManager& settings)
{
    for (const auto& entry : Conf::GetFFCodecsMap()) {
        const std::string& codec = entry.second;
        const std::string orderKey = prefix + string_order_prefix + codec;
        const std::string disabledKey = prefix + string_disabled_prefix + codec;
        const std::string order = boost::algorithm::join(policy->GetCustomImplementationListOrder(codec), " ");
        const std::string disabled = boost::algorithm::join(policy->GetDisabledImplementations(codec), " ");

        // Compared here, not only in the store, which would write an absent key's empty text.
        const std::string storedOrder = settings.GetString(orderKey, std::string());
        const std::string storedDisabled = settings.GetString(disabledKey, std::string());
        // An order that has gone back to empty differs from the stored text and overwrites it with
        // an empty one, so the next load does not bring the old order back.
        if (order != storedOrder)
            settings.SetString(orderKey, order);
        if (disabled != storedDisabled)
            settings.SetString(disabledKey, disabled);
    }
}

void CodecPolicyController::LoadFromSettings(const boost::intrusive_ptr<Proc::PolicyDefault>& policy,
                                             const std::string& prefix, const ISettingsManager& settings)
{
    for (const auto& entry : Conf::GetFFCodecsMap()) {
        const std::string& codec = entry.second;
        const std::string order = settings.GetString(prefix + string_order_prefix + codec, std::string());
        const std::string disabled = settings.GetString(prefix + string_disabled_prefix + codec, std::string());
        // An absent key and a stored empty text look the same here, and both leave the policy
        // alone.
        if (!order.empty())
            policy->SetImplementationListOrder(codec, SplitNames(order));
        if (!disabled.empty()) {
            // Names are disabled one by one, so a throw midway leaves the earlier ones disabled.
            for (const std::string& implementation : SplitNames(disabled))
                policy->SetImplementationDisabled(codec, implementation, true);
        }
    }
}

} // namespace Gui
} // namespace Ordane
