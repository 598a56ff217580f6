#pragma once

#include <string>

#include "Sdk/Polyglot/LocalizationManager.h"
#include "Sdk/Polyglot/MessageDomains.h"

namespace Ordane {
namespace Testing {

// The engine's codec and language names follow this locale.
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
