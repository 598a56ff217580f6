#pragma once

#include <string>

#include "Sdk/Polyglot/LocalizationManager.h"
#include "Sdk/Polyglot/MessageDomains.h"

namespace Ordane {
namespace Testing {

// The engine's texts, codec and language names follow this locale; the presets domain is loaded by the storage.
// REELFORGE_SHARE_DIR is the test target's build tree resources folder.
inline void UseEngineLocale(const std::string& locale)
{
    Core::LocalizationManager& manager = Core::GetLocalizationManager();
    manager.SetLocalizationPath(REELFORGE_SHARE_DIR "/resources/locales");
    manager.SetLocale(locale);
    manager.LoadDomain(Core::CORE_MESSAGE_DOMAIN);
    manager.LoadDomain(Core::LANGUAGES_MESSAGE_DOMAIN);
}

} // namespace Testing
} // namespace Ordane
