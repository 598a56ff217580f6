#include "Gui/Frontkit/LookAndFeel/LookAndFeelManager.h"

#include <algorithm>
#include <functional>

#include <boost/make_shared.hpp>
#include <glog/logging.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPixmapCache>
#include <QResource>
#include <QStringList>
#include <QTranslator>

#include "Gui/Frontkit/Base/StringConversions.h"
#include "Sdk/Io/DataInputString.h"
#include "Sdk/Keystone/PropertySerializer.h"
#include "Sdk/Polyglot/LocalizationManager.h"

namespace Ordane {
namespace Gui {

const std::string LookAndFeelManager::ROOT = "resources";
const std::string LookAndFeelManager::LOCALES = "locales";
const std::string LookAndFeelManager::THEMES = "themes";
const std::string LookAndFeelManager::locale = "locale";
const std::string LookAndFeelManager::localeDefault = "unknown";
const std::string LookAndFeelManager::localeUnknown = "unknown";
const std::string LookAndFeelManager::theme = "theme";
const std::string LookAndFeelManager::themeDefault = "Light";
const std::string LookAndFeelManager::themeLight = "Light";
const std::string LookAndFeelManager::themeDark = "Dark";
const std::string LookAndFeelManager::English = "en_US";
const std::string LookAndFeelManager::Russian = "ru_RU";
const std::string LookAndFeelManager::Japanese = "ja_JP";
const std::string LookAndFeelManager::Polish = "pl_PL";
const std::string LookAndFeelManager::Italian = "it_IT";
const std::string LookAndFeelManager::German = "de_DE";
const std::string LookAndFeelManager::Turkish = "tr_TR";
const std::string LookAndFeelManager::French = "fr_FR";
const std::string LookAndFeelManager::Spanish = "es_ES";
const std::string LookAndFeelManager::Dutch = "nl_NL";
const std::string LookAndFeelManager::Brazilian = "pt_BR";

namespace {

const std::string SEPARATOR(1, QDir::separator().toLatin1());
const char s_themeNameFile[] = "themeName";

// A theme id names a folder of the themes folder only when it is one folder name: an empty id would make the themes
// folder itself the theme, and ".." or a "/" would lead out of it.
bool IsFolderName(const std::string& id)
{
    return !id.empty() && id != "." && id != ".." && id.find('/') == std::string::npos;
}

// The locale id of the user's first interface language. Qt 6's bcp47Name() would shorten de-DE to de, which no
// locale folder is named after, so the id is the locale's name() ("de_DE").
std::string SystemLocale()
{
    const QString language = QLocale().uiLanguages().value(0);
    if (language == QLatin1String("pt"))
        return LookAndFeelManager::Brazilian;
    return QStringToUtf8(QLocale(language).name());
}

// The component files of the folder, in component order: {component}{suffix} for each, a missing one skipped with
// a warning that names it a {kind} file when the component is expected to have one, else with a note. Without
// components, every file of the folder ending in the suffix whose name has no other dot: the engine's message-domain
// catalogues (core.domain_de_DE.qm) share the locale folders but belong to no component.
QList<QFileInfo> FindComponentFiles(const QString& folder, const std::list<std::string>& components,
                                    const std::string& suffix, const char* kind,
                                    const std::function<bool(const std::string&)>& expected)
{
    QList<QFileInfo> files;
    if (components.empty()) {
        const QStringList wildcard(QStringLiteral("*") + Utf8ToQString(suffix));
        for (const QFileInfo& file : QDir(folder).entryInfoList(wildcard, QDir::Files, QDir::NoSort)) {
            if (file.completeBaseName() == file.baseName())
                files.append(file);
        }
        return files;
    }
    for (const std::string& component : components) {
        const QFileInfo file(folder + Utf8ToQString(SEPARATOR + component + suffix));
        if (file.exists())
            files.append(file);
        else if (expected(component))
            LOG(WARNING) << "The " << kind << " file [" << QStringToUtf8(file.filePath()) << "] doesn't exist!";
        else
            LOG(INFO) << "The component [" << component << "] has no " << kind << " file in any theme.";
    }
    return files;
}

} // namespace

LookAndFeelManager::LookAndFeelManager(const std::string& baseFolder, const std::list<std::string>& components)
    : m_baseFolder(baseFolder), m_components(components)
{
    const QDir root(PathOf({ROOT}));
    for (const QFileInfo& entry : root.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort)) {
        const std::string name = QStringToUtf8(entry.baseName());
        if (name == LOCALES)
            EnumDirectories(QStringToUtf8(entry.absoluteFilePath()), m_locales);
        else if (name == THEMES)
            EnumDirectories(QStringToUtf8(entry.absoluteFilePath()), m_themes);
    }

    for (const std::string& themeId : m_themes) {
        QFile file(PathOf({ROOT, THEMES, themeId, s_themeNameFile}));
        // A file that cannot be read counts as empty text.
        std::string text;
        if (file.open(QIODevice::ReadOnly | QIODevice::Text))
            text = file.readAll().constData();
        Core::Property titles("");
        Core::PropertySerializer::Deserialize(titles, Core::DataInputString::Create(&text), true);
        m_themeTitles[themeId] = titles;
    }
}

LookAndFeelManager::~LookAndFeelManager() = default;

void LookAndFeelManager::Initialize(const std::string& locale, const std::string& theme)
{
    SetLocale(locale);
    SetTheme(theme);
}

void LookAndFeelManager::SetLocale(const std::string& locale)
{
    const std::string candidate = locale == localeUnknown ? SystemLocale() : locale;
    const bool offered = std::find(m_locales.begin(), m_locales.end(), candidate) != m_locales.end();
    m_currentLocale = offered ? candidate : English;

    for (const boost::shared_ptr<QTranslator>& translator : m_translators)
        QCoreApplication::removeTranslator(translator.get());
    m_translators.clear();

    const QString folder = PathOf({ROOT, LOCALES, m_currentLocale});
    const std::string suffix = "_" + m_currentLocale + ".qm";
    // Qt searches the catalogue installed last first: of a text in several catalogues, the last component's wins.
    const auto always = [](const std::string&) { return true; };
    for (const QFileInfo& file : FindComponentFiles(folder, m_components, suffix, "translation", always)) {
        if (!file.isFile())
            continue;
        auto translator = boost::make_shared<QTranslator>();
        if (translator->load(file.absoluteFilePath())) {
            QCoreApplication::installTranslator(translator.get());
            m_translators.push_back(translator);
        }
    }

    Core::GetLocalizationManager().SetLocale(m_currentLocale);
}

const std::string& LookAndFeelManager::GetCurrentLocale() const
{
    return m_currentLocale;
}

const std::list<std::string>& LookAndFeelManager::GetLocales() const
{
    return m_locales;
}

const std::list<std::string>& LookAndFeelManager::GetThemes() const
{
    return m_themes;
}

void LookAndFeelManager::SetTheme(const std::string& theme)
{
    ClearCurrentTheme();
    m_currentTheme = theme;
    m_unitedStylesheet.clear();
    for (const QFileInfo& file : GetFilteredResourceList()) {
        if (!file.isFile())
            continue;
        // A file that does not register keeps its place: its style sheet cannot be opened and adds a line feed.
        QResource::registerResource(file.absoluteFilePath());
        QFile sheet(QStringLiteral(":/") + file.baseName() + QStringLiteral("/style.qss"));
        if (sheet.open(QIODevice::ReadOnly | QIODevice::Text))
            m_unitedStylesheet += QString::fromUtf8(sheet.readAll());
        m_unitedStylesheet += QLatin1Char('\n');
    }
}

const std::string& LookAndFeelManager::GetCurrentTheme() const
{
    return m_currentTheme;
}

std::string LookAndFeelManager::GetLocalizedThemeName(const std::string& theme) const
{
    const auto titles = m_themeTitles.find(theme);
    if (titles != m_themeTitles.end()) {
        // A title that is not text counts as none, so that a damaged file cannot break a menu.
        const Core::Property& title = titles->second[m_currentLocale];
        if (title.GetType() == ptString)
            return title.GetString();
    }
    LOG(WARNING) << "No title found for theme [" << theme << "] on language [" << m_currentLocale << "]!";
    return theme;
}

std::string LookAndFeelManager::GetUnitedStylesheet()
{
    return m_unitedStylesheet.toStdString();
}

void LookAndFeelManager::ClearCurrentTheme()
{
    if (!m_currentTheme.empty()) {
        for (const QFileInfo& file : GetFilteredResourceList()) {
            if (file.isFile())
                QResource::unregisterResource(file.absoluteFilePath());
        }
        m_currentTheme.clear();
    }
    QPixmapCache::clear();
}

QList<QFileInfo> LookAndFeelManager::GetFilteredResourceList() const
{
    const QString folder = PathOf({ROOT, THEMES, m_currentTheme});
    if (!IsFolderName(m_currentTheme) || !QFileInfo(folder).isDir()) {
        LOG(ERROR) << "The directory [" << QStringToUtf8(folder) << "] doesn't exist!";
        return QList<QFileInfo>();
    }
    // A component without a look of its own (the engine's, Qt's texts) has a theme file in no theme; only one that
    // has it in another theme misses it in this one.
    const auto hasLook = [this](const std::string& component) {
        return std::any_of(m_themes.begin(), m_themes.end(), [&](const std::string& theme) {
            return QFileInfo::exists(PathOf({ROOT, THEMES, theme, component + ".rcc"}));
        });
    };
    return FindComponentFiles(folder, m_components, ".rcc", "resource", hasLook);
}

QString LookAndFeelManager::PathOf(const std::list<std::string>& parts) const
{
    std::string path = m_baseFolder;
    for (const std::string& part : parts)
        path += SEPARATOR + part;
    return QDir::toNativeSeparators(Utf8ToQString(path));
}

void EnumDirectories(const std::string& folder, std::list<std::string>& ids)
{
    const QDir directory(Utf8ToQString(folder));
    for (const QFileInfo& entry : directory.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort))
        ids.push_back(QStringToUtf8(entry.baseName()));
}

} // namespace Gui
} // namespace Ordane
