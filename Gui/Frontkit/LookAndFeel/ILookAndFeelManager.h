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

    // Sets the locale, then the theme.
    virtual void Initialize(const std::string& locale, const std::string& theme) = 0;
    // The locale in use, such as "en_US".
    virtual const std::string& GetCurrentLocale() const = 0;
    // Every locale id the application offers, in the manager's order.
    virtual const std::list<std::string>& GetLocales() const = 0;
    // Every theme id the application offers, in the manager's order.
    virtual const std::list<std::string>& GetThemes() const = 0;
    // Replaces the registered theme resources and rebuilds the united style sheet.
    virtual void SetTheme(const std::string& theme) = 0;
    virtual const std::string& GetCurrentTheme() const = 0;
    // The theme's title in the current locale, or the theme id when it has none.
    virtual std::string GetLocalizedThemeName(const std::string& theme) const = 0;
    // The style sheets of the current theme's components, in component order (UTF-8).
    virtual std::string GetUnitedStylesheet() = 0;
};

} // namespace Core
} // namespace Ordane
