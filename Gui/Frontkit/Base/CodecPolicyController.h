#pragma once

#include <string>

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Paneline/ISettingsManager.h"
#include "Sdk/Rulebook/PolicyDefault.h"

namespace Ordane {
namespace Gui {

// Keeps the user's changes to a decoder or encoder policy in the settings store, per codec of the engine's codec
// map: prefix + "Order/" + codec holds the custom implementation order, prefix + "Disabled/" + codec the disabled
// implementations, each as names joined by single blanks. Stateless; the GUI thread calls it (start-up, the
// preferences dialog). Exceptions of the policy and the store pass through, leaving the codecs before the failure
// done.
class CodecPolicyController {
public:
    CodecPolicyController() = delete;

    inline static const std::string PREFIX_DECODER = "Decoders/";
    inline static const std::string PREFIX_ENCODER = "Encoders/";

    // Writes a key only when its text differs from the stored one, an absent key counting as empty: a policy
    // without custom orders or disabled implementations leaves an empty store empty.
    static void SaveToSettings(const boost::intrusive_ptr<Proc::PolicyDefault>& policy, const std::string& prefix,
                               ISettingsManager& settings);

    // Applies the stored texts, split at every comma and blank (a run of them counts as one), names taken as they
    // are. Never clears an order or enables an implementation: a codec without stored text keeps its state.
    static void LoadFromSettings(const boost::intrusive_ptr<Proc::PolicyDefault>& policy, const std::string& prefix,
                                 const ISettingsManager& settings);
};

} // namespace Gui
} // namespace Ordane
