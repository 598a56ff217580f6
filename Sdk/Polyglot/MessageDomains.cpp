/*
 * Defines the domain names that callers pass to LoadDomain and Translate.
 */
#include "Sdk/Polyglot/MessageDomains.h"

namespace Ordane {
namespace Core {

const std::string CORE_MESSAGE_DOMAIN = "core";
const std::string LANGUAGES_MESSAGE_DOMAIN = "languages";

} // namespace Core
} // namespace Ordane
