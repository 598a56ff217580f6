#pragma once

#include <string>

// The engine's texts for the user, in the current interface language (the Qt translators of the component
// "Mintworks", context "Strings"), as UTF-8. Call them on the GUI thread, which installs the translators.
namespace Strings {

// Shown when the presets cannot be loaded, before the program ends.
std::string MissingPresetsFile();

} // namespace Strings
