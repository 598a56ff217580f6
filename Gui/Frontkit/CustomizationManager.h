#pragma once

#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <boost/core/noncopyable.hpp>
#include <boost/intrusive_ptr.hpp>

#include <QPixmap>

#include "Sdk/Startwise/IConfigFile.h"

class QObject;
class QWidget;

namespace Ordane {
namespace Gui {

// What a control rule does to the widgets and actions it names. The fixed underlying type keeps a value outside
// the names well defined, so that it can be refused.
enum DisplayState : int {
    DISPLAY_HIDE = 1,    // setVisible(false)
    DISPLAY_SHOW = 2,    // setVisible(true)
    DISPLAY_DISABLE = 3, // setEnabled(false)
    DISPLAY_ENABLE = 4,  // setEnabled(true)
};

// Read-only values that a product build carries in its customization folder: the common file "settings.ini" and
// a product file whose name the subclass gives. Every look-up asks the product file before the common file, and
// the variant of the key for the current locale (KEY_EN_US) before the key itself.
//
// Control rules are keys <prefix><control>[_<LOCALE>] whose value lists Qt object names separated by blanks; the
// control name contains "CONTROL" (HIDE_SAVE_CONTROL=saveButton saveAction). UpdateControls applies them to the
// widgets and actions below a window. A rule is only ever applied, never undone.
//
// A subclass supplies the customization folder (constructor), the product file's name and the application icon.
// InitSettings must succeed before any look-up. GUI thread (or main before the event loop); no locks.
class CustomizationManager : private boost::noncopyable {
public:
    // The kind of a control rule, by the prefix of its key (a fixed underlying type, as DisplayState).
    enum PrefixForUpdate : int {
        PREFIX_DISABLE = 0, // "DISABLE_"
        PREFIX_ENABLE = 1,  // "ENABLE_"
        PREFIX_HIDE = 2,    // "HIDE_"
        PREFIX_SHOW = 3,    // "SHOW_"
    };
    typedef std::vector<std::pair<PrefixForUpdate, DisplayState>> SequenceDisplayState;

    // The two-file rule of GetValue: first (skipped when null), then second (likewise).
    template <class T>
    struct GetValueType {
        static bool From(boost::intrusive_ptr<IConfigFile> first, boost::intrusive_ptr<IConfigFile> second,
                         const std::string& key, T& value);
    };

    // The folder holds both files. Opens nothing.
    explicit CustomizationManager(const std::string& customizationFolder);
    virtual ~CustomizationManager();

    // Opens both files. The common file's Ordane::Conf::ConfigFileException reaches the caller; a product file
    // that cannot be opened is logged at ERROR and left out of every look-up.
    void InitSettings();

    // T is int, bool or std::string. Each answers whether a file holds the key with a value of that type; the
    // output is written only then. The first file that holds the key wins, also with an empty value.
    template <class T>
    bool GetValue(const std::string& key, T& value) const; // the plain key only
    template <class T>
    bool GetValueWithLocale(const std::string& key, T& value) const; // locale variant (both files), then plain
    template <class T>
    T GetValueWithDefault(const std::string& key, const T& defaultValue) const;

    // Kept lower-cased; variants of keys use it upper-cased. With no locale the variant is the key and a lone "_".
    void SetCurrentLocale(const std::string& locale);

    // "PRODUCT_NAME": localized asks the locale variant first and falls back to the plain key when that gives an
    // empty text. No default: empty when neither file has it.
    virtual std::string GetProductName(bool localized) const;
    virtual std::string GetOrganizationName() const;
    virtual std::string GetAppSettingsName() const;
    // PRODUCT_SETTINGS_NAME followed by GetProductVersionMajor() (so an override of the version shows here).
    virtual std::string GetProductSettingsPath() const;
    virtual std::string GetProductIdentifier() const;
    virtual std::string GetProductVersionMajor() const;
    virtual std::string GetProductVersionMinor() const;
    // Always empty: no file is asked.
    virtual std::string GetPartnerName() const;
    // "APP_TITLE", else the organisation, a blank and the localized product name (a missing key is a WARNING).
    virtual std::string GetApplicationTitle() const;
    virtual QPixmap GetApplicationIcon() const = 0;
    virtual std::string GetCommonSettingsFileName() const;
    // The product file, relative to the customization folder.
    virtual std::string GetCustomSettingsFileName() const = 0;

    // Always false.
    bool BuildIsQK() const;

    // Applies every control rule of both files to the objects below root: common file's rules first, then the
    // product file's, so the product file wins. Throws std::logic_error for a null root; rules applied before a
    // failure stay applied.
    void UpdateControls(QWidget* root) const;

    // The steps of UpdateControls, in its order.
    // The control names of the rules of the common file, then those of the product file.
    std::vector<std::string> GetListAllUpdatesControls() const;
    // The control names of the rule keys among keys (prefix and locale suffix of `locales` taken off), each once.
    std::vector<std::string> GetListControlKey(std::vector<std::string> keys) const;
    void UpdateAllStateForControl(QWidget* root, const std::string& control) const;
    // The rules of exactly this control, in file order (common file first); within a key the kinds in enum order.
    SequenceDisplayState GetSequenceDisplayState(const std::string& control) const;
    static DisplayState ConvertPrefForUpdateToDispState(PrefixForUpdate kind);
    // The object names of the control's rule of this kind for the current locale (empty when it has none).
    std::vector<std::string> GetListControls(const std::string& control, PrefixForUpdate kind,
                                             const std::string& separator) const;
    // The key's value cut at every separator, empty pieces kept; an empty value gives an empty list.
    std::vector<std::string> CreateListValueFromKey(const std::string& key, const std::string& separator) const;
    // Applies state to the objects named; when names equal lastNames, to lastObjects without a new search.
    // Otherwise the search's result and names become lastNames and lastObjects.
    void UpdateStateForControl(QWidget* root, const std::string& control, const std::vector<std::string>& names,
                               DisplayState state, std::vector<std::string>& lastNames,
                               std::vector<QObject*>& lastObjects) const;
    static std::map<PrefixForUpdate, std::string> FillPrefixForUpdateContol();

    // Key of the support e-mail address.
    inline static const std::string SUPPORT_MAIL = "SUPPORT_MAIL";

    // Every locale id the program offers ("en_US"); read only to take locale suffixes off rule keys.
    std::list<std::string> locales;

private:
    // key + "_" + the current locale upper-cased.
    std::string LocaleKey(const std::string& key) const;
    // Whether key is ruleKey itself or ruleKey with the suffix of one of `locales`.
    bool IsRuleKey(const std::string& key, const std::string& ruleKey) const;

    inline static const std::string s_defaultGlobalSettingsFileName = "settings.ini";
    inline static const std::string s_separateParamAndLocale = "_";
    inline static const std::string s_controlSuffix = "CONTROL";
    static const std::map<PrefixForUpdate, std::string> s_addPrefixForUpdateContol;
    inline static const std::string s_defaultOrganizationName = "Ordane";
    inline static const std::string s_defaultSettingsName = "Omnivel";
    inline static const std::string s_defaultProductIdentifier = "Omnivel12";
    inline static const std::string s_defaultProductVersionMajor = "12";
    inline static const std::string s_defaultProductVersionMinor = "0.0";

    boost::intrusive_ptr<IConfigFile> m_commonFile;  // null until InitSettings
    boost::intrusive_ptr<IConfigFile> m_productFile; // null until InitSettings, and when it cannot be opened
    std::string m_currentLocale;                     // lower-cased
    const std::string m_customizationFolder;
};

// Applies state to every widget or action below parent whose object name (read as Latin-1) is one of names, and
// answers them, each once. A match is not searched below for its own name: with the names a, a child named a that
// holds a grandchild named a changes alone; with a and b the grandchild changes too. Other objects are only
// searched. Throws std::logic_error for a null parent; an empty list is a WARNING and changes nothing.
std::vector<QObject*> ChangeDisplayStateControls(const QObject* parent, const std::vector<std::string>& names,
                                                 DisplayState state);
// Applies state to each widget or action of objects; null entries are skipped.
void ChangeDisplayStateControls(const std::vector<QObject*>& objects, DisplayState state);

template <class T>
bool CustomizationManager::GetValueType<T>::From(boost::intrusive_ptr<IConfigFile> first,
                                                 boost::intrusive_ptr<IConfigFile> second, const std::string& key,
                                                 T& value)
{
    return (first && first->GetValue(key, value)) || (second && second->GetValue(key, value));
}

template <class T>
bool CustomizationManager::GetValue(const std::string& key, T& value) const
{
    return GetValueType<T>::From(m_productFile, m_commonFile, key, value);
}

template <class T>
bool CustomizationManager::GetValueWithLocale(const std::string& key, T& value) const
{
    return GetValue(LocaleKey(key), value) || GetValue(key, value);
}

template <class T>
T CustomizationManager::GetValueWithDefault(const std::string& key, const T& defaultValue) const
{
    T value = defaultValue;
    GetValueWithLocale(key, value);
    return value;
}

} // namespace Gui
} // namespace Ordane
