#pragma once

#include <list>
#include <map>
#include <string>

#include <boost/shared_ptr.hpp>

#include <QFileInfo>
#include <QList>
#include <QString>

#include "Gui/Frontkit/LookAndFeel/ILookAndFeelManager.h"
#include "Sdk/Keystone/Property.h"

class QTranslator;

namespace Ordane {
namespace Gui {

// The interface languages and themes shipped in the resources folder, for a list of interface components (each a
// library or program with its own translations and themed resources):
//
//   {base}/resources/locales/{locale}/{component}_{locale}.qm   a component's Qt catalogue for one locale
//   {base}/resources/themes/{theme}/{component}.rcc             a component's resources for one theme, with its
//                                                              style sheet at {component}/style.qss
//   {base}/resources/themes/{theme}/themeName                   the theme's titles: a Property tree in text form,
//                                                              one string child per locale id
//
// Locale and theme ids are the folder names up to their first dot. SetLocale installs the locale's catalogues into
// the application (Qt then sends language-change events) and tells the engine's localisation manager; SetTheme
// registers the theme's resource files and joins their style sheets, which the caller applies to the application.
// GUI thread only: Qt's translator and resource registries and its pixmap cache belong to it. No locks.
class LookAndFeelManager : public Core::ILookAndFeelManager {
public:
    static const std::string ROOT;          // "resources", under the base folder
    static const std::string LOCALES;       // "locales", under the root
    static const std::string THEMES;        // "themes", under the root
    static const std::string locale;        // settings key of the saved locale
    static const std::string localeDefault; // "unknown"
    static const std::string localeUnknown; // "unknown": follow the system's interface language
    static const std::string theme;         // settings key of the saved theme
    static const std::string themeDefault;  // "Light"
    static const std::string themeLight;
    static const std::string themeDark;
    static const std::string English; // "en_US", the fallback locale
    static const std::string Russian;
    static const std::string Japanese;
    static const std::string Polish;
    static const std::string Italian;
    static const std::string German;
    static const std::string Turkish;
    static const std::string French;
    static const std::string Spanish;
    static const std::string Dutch;
    static const std::string Brazilian; // "pt_BR", also for the system language "pt"

    // Finds the locales and themes and reads the theme titles; installs and registers nothing. The base folder is
    // UTF-8; the components may be empty, which takes every catalogue and resource file found. A malformed
    // themeName file throws the serializer's exception.
    LookAndFeelManager(const std::string& baseFolder, const std::list<std::string>& components);
    // The installed catalogues leave the application; the current theme's resource files stay registered.
    ~LookAndFeelManager() override;

    LookAndFeelManager(const LookAndFeelManager&) = delete;
    LookAndFeelManager& operator=(const LookAndFeelManager&) = delete;

    void Initialize(const std::string& locale, const std::string& theme) override;

    // "unknown" follows the system's first interface language; an id without a locale folder becomes "en_US".
    // Replaces the installed catalogues (also when the locale does not change) and sets the engine's locale.
    void SetLocale(const std::string& locale);

    const std::string& GetCurrentLocale() const override;
    const std::list<std::string>& GetLocales() const override;
    const std::list<std::string>& GetThemes() const override;
    // The id is taken as given: one without a folder logs an ERROR and leaves the style sheet empty.
    void SetTheme(const std::string& theme) override;
    const std::string& GetCurrentTheme() const override;
    // The title in the current locale; without one, a WARNING and the id itself.
    std::string GetLocalizedThemeName(const std::string& theme) const override;
    // Each component's style sheet followed by a line feed; empty before SetTheme.
    std::string GetUnitedStylesheet() override;

private:
    // Unregisters the current theme's resource files and empties the pixmap cache, whose pictures may come
    // from them.
    void ClearCurrentTheme();
    // The current theme's resource files, in component order.
    QList<QFileInfo> GetFilteredResourceList() const;
    // The path of the parts joined below the base folder, in native separators.
    QString PathOf(const std::list<std::string>& parts) const;

    std::string m_baseFolder;
    std::list<std::string> m_components;
    std::list<std::string> m_locales;
    std::string m_currentLocale;
    std::list<std::string> m_themes;
    std::string m_currentTheme;
    std::map<std::string, Core::Property> m_themeTitles;
    QString m_unitedStylesheet;
    // Exactly the catalogues installed by the last SetLocale, in installation order.
    std::list<boost::shared_ptr<QTranslator>> m_translators;
};

// Appends the base name (UTF-8) of every visible subfolder of the folder, in listing order; a missing folder adds
// nothing.
void EnumDirectories(const std::string& folder, std::list<std::string>& ids);

} // namespace Gui
} // namespace Ordane
