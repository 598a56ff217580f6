/*
 * Answers the look-and-feel interface from one string: the locale given at construction comes back
 * from GetCurrentLocale, the setters ignore their arguments, and the lists and the stylesheet are
 * empty.
 */
#pragma once

#include <list>
#include <string>

#include "Gui/Frontkit/LookAndFeel/ILookAndFeelManager.h"

namespace Ordane {
namespace Testing {

// A look-and-feel manager of which only the current locale matters.
class FixedLocaleLookAndFeel : public Core::ILookAndFeelManager {
public:
    explicit FixedLocaleLookAndFeel(std::string locale) : m_locale(std::move(locale)) {}

    void Initialize(const std::string&, const std::string&) override {}
    const std::string& GetCurrentLocale() const override { return m_locale; }
    const std::list<std::string>& GetLocales() const override { return m_none; }
    const std::list<std::string>& GetThemes() const override { return m_none; }
    void SetTheme(const std::string&) override {}
    // Reuses the locale string, as the returned reference needs an object that outlives the call.
    const std::string& GetCurrentTheme() const override { return m_locale; }
    std::string GetLocalizedThemeName(const std::string& theme) const override { return theme; }
    std::string GetUnitedStylesheet() override { return std::string(); }

private:
    const std::string m_locale;
    // Backs both list getters, which return references.
    const std::list<std::string> m_none;
};

} // namespace Testing
} // namespace Ordane
