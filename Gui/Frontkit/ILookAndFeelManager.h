#pragma once

#include <list>
#include <string>

namespace Ordane {
namespace Core {

// The interface languages and themes of the application, as the application object hands them out.
// GUI thread.
class ILookAndFeelManager {
public:
    virtual ~ILookAndFeelManager() = default;

    // The locale in use, such as "en_US".
    virtual const std::string& GetCurrentLocale() const = 0;
    // Every locale id the application offers, in the manager's order.
    virtual const std::list<std::string>& GetLocales() const = 0;
};

} // namespace Core
} // namespace Ordane
