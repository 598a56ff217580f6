/*
 * Reads product names and versions from a common and a product settings file, and applies the
 * rules in them that hide, show, enable or disable widgets and actions found by object name.
 * InitSettings has to run first, since until then there are no keys to read. UpdateControls strips
 * the keys down to control names, builds the sequence of rules for each control, looks up the
 * object names a rule lists and sets the state on matching objects below the root. Common keys
 * come before product keys, so a product rule can override a common one.
 */
#include "Gui/Frontkit/CustomizationManager.h"

#include <algorithm>
#include <locale>
#include <stdexcept>

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/throw_exception.hpp>
#include <glog/logging.h>

#include <QAction>
#include <QObject>
#include <QWidget>

#include "Gui/Frontkit/Base/AddStackForms.h"
#include "Sdk/Startwise/ConfigFile.h"
#include "Sdk/Startwise/ConfigFileException.h"

namespace Ordane {
namespace Gui {

namespace {

const char s_productNameKey[] = "PRODUCT_NAME";
const char s_organizationNameKey[] = "ORGANIZATION_NAME";
const char s_appSettingsNameKey[] = "APP_SETTINGS_NAME";
const char s_productSettingsNameKey[] = "PRODUCT_SETTINGS_NAME";
const char s_productIdentifierKey[] = "PRODUCT_IDENTIFIER";
const char s_productVersionMajorKey[] = "PRODUCT_VERSION_MAJOR";
const char s_productVersionMinorKey[] = "PRODUCT_VERSION_MINOR";
const char s_applicationTitleKey[] = "APP_TITLE";

// GetListControlKey strips the prefixes in this order. Each kind needs an entry in
// FillPrefixForUpdateContol, because the loops look it up with at(), which throws for a missing
// one.
const CustomizationManager::PrefixForUpdate s_kinds[] = {
    CustomizationManager::PREFIX_DISABLE, CustomizationManager::PREFIX_ENABLE, CustomizationManager::PREFIX_HIDE,
    CustomizationManager::PREFIX_SHOW};

std::string JoinPath(const std::string& folder, const std::string& name)
{
    // The empty test comes first because back() on an empty string is undefined. Both "a" and "a/"
    // joined with "b" give "a/b", and an empty folder gives just "b".
    return folder.empty() || folder.back() == '/' ? folder + name : folder + "/" + name;
}

// A file that was not opened counts as one without keys, so the callers need no null checks.
std::vector<std::string> KeysOf(const boost::intrusive_ptr<IConfigFile>& file)
{
    return file ? file->GetKeys() : std::vector<std::string>();
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// The classic locale keeps the result independent of the process locale, so the key suffixes built
// from it do not change with the user's language.
std::string Upper(const std::string& text)
{
    return boost::algorithm::to_upper_copy(text, std::locale::classic());
}

// True when object is a widget or an action, which then has the state.
bool ApplyDisplayState(QObject* object, DisplayState state)
{
    QWidget* widget = qobject_cast<QWidget*>(object);
    QAction* action = widget ? nullptr : qobject_cast<QAction*>(object);
    if (!widget && !action)
        return false;
    // Serves both pairs of cases below: true shows or enables, false hides or disables.
    const bool value = state == DISPLAY_SHOW || state == DISPLAY_ENABLE;
    switch (state) {
    case DISPLAY_HIDE:
    case DISPLAY_SHOW:
        if (widget)
            widget->setVisible(value);
        else
            action->setVisible(value);
        return true;
    case DISPLAY_DISABLE:
    case DISPLAY_ENABLE:
        if (widget)
            widget->setEnabled(value);
        else
            action->setEnabled(value);
        return true;
    }
    // Reached only with a value outside the four enumerators, as each case returns. For an object
    // that is neither widget nor action such a value goes unnoticed, since false was returned
    // before the switch.
    BOOST_THROW_EXCEPTION(AddStack(std::invalid_argument("Unknown display state")));
}

// One walk over the tree finds what a search per name, each descending into every object that is not a match for
// that name, would find; such searches visit an object once per name and ancestor, exponentially in the depth.
// oneName: the list holds a single name, perhaps repeated, so nothing is looked for below a match.
void ChangeDisplayStateBelow(const QObject& parent, const QStringList& names, bool oneName, DisplayState state,
                             std::vector<QObject*>& changed)
{
    // A copy: showing a widget may add children to it.
    const QObjectList children = parent.children();
    for (QObject* child : children) {
        // A match that is neither widget nor action is left out of changed, yet with oneName it
        // still ends the descent.
        const bool named = names.contains(child->objectName());
        if (named && ApplyDisplayState(child, state))
            changed.push_back(child);
        // The search for another name passes through a match.
        if (!(named && oneName))
            ChangeDisplayStateBelow(*child, names, oneName, state, changed);
    }
}

} // namespace

// Filled during static initialisation, so static objects in other translation units must not rely
// on it while they are being constructed.
const std::map<CustomizationManager::PrefixForUpdate, std::string>
    CustomizationManager::s_addPrefixForUpdateContol = CustomizationManager::FillPrefixForUpdateContol();

CustomizationManager::CustomizationManager(const std::string& customizationFolder)
    : m_customizationFolder(customizationFolder)
{
}

CustomizationManager::~CustomizationManager() = default;

// The common file is required: an exception from opening it reaches the caller, and the product
// file is then not tried. A ConfigFileException from the product file is only logged, and
// m_productFile keeps the value it had, so the manager goes on with the common settings.
void CustomizationManager::InitSettings()
{
    m_commonFile = ConfigFile::Create(JoinPath(m_customizationFolder, GetCommonSettingsFileName()));
    const std::string productPath = JoinPath(m_customizationFolder, GetCustomSettingsFileName());
    try {
        m_productFile = ConfigFile::Create(productPath);
    } catch (const Conf::ConfigFileException& e) {
        LOG(ERROR) << "Cannot open custom file: " << productPath << " [" << e.what() << "]";
    }
}

void CustomizationManager::SetCurrentLocale(const std::string& locale)
{
    // Kept in lower case, while LocaleKey converts to upper case: "En" is stored as "en" and ends
    // up in a key as "EN".
    m_currentLocale = boost::algorithm::to_lower_copy(locale, std::locale::classic());
}

// The localized value wins if it is not empty; otherwise the plain key is read. Unlike the getters
// below, this one has no default to fall back on.
std::string CustomizationManager::GetProductName(bool localized) const
{
    std::string name;
    if (localized)
        GetValueWithLocale(s_productNameKey, name);
    if (name.empty())
        GetValue(s_productNameKey, name);
    return name;
}

std::string CustomizationManager::GetOrganizationName() const
{
    return GetValueWithDefault<std::string>(s_organizationNameKey, s_defaultOrganizationName);
}

std::string CustomizationManager::GetAppSettingsName() const
{
    return GetValueWithDefault<std::string>(s_appSettingsNameKey, s_defaultSettingsName);
}

std::string CustomizationManager::GetProductSettingsPath() const
{
    // The major version follows the name without a separator: "Abc" and "3" give "Abc3".
    return GetValueWithDefault<std::string>(s_productSettingsNameKey, s_defaultSettingsName) +
           GetProductVersionMajor();
}

std::string CustomizationManager::GetProductIdentifier() const
{
    return GetValueWithDefault<std::string>(s_productIdentifierKey, s_defaultProductIdentifier);
}

std::string CustomizationManager::GetProductVersionMajor() const
{
    return GetValueWithDefault<std::string>(s_productVersionMajorKey, s_defaultProductVersionMajor);
}

std::string CustomizationManager::GetProductVersionMinor() const
{
    return GetValueWithDefault<std::string>(s_productVersionMinorKey, s_defaultProductVersionMinor);
}

std::string CustomizationManager::GetPartnerName() const
{
    return std::string();
}

std::string CustomizationManager::GetApplicationTitle() const
{
    std::string title;
    // The warning depends on the lookup's result, the fallback on the text. A title that is found
    // but empty is therefore replaced by organization and product name without a warning.
    if (!GetValueWithLocale(s_applicationTitleKey, title))
        LOG(WARNING) << "Cannont find param with name: " << s_applicationTitleKey;
    return title.empty() ? GetOrganizationName() + " " + GetProductName(true) : title;
}

std::string CustomizationManager::GetCommonSettingsFileName() const
{
    return s_defaultGlobalSettingsFileName;
}

bool CustomizationManager::BuildIsQK() const
{
    return false;
}

// A null root raises an exception only if there is at least one control to update; without rules
// the loop does not run.
void CustomizationManager::UpdateControls(QWidget* root) const
{
    for (const std::string& control : GetListAllUpdatesControls())
        UpdateAllStateForControl(root, control);
}

std::vector<std::string> CustomizationManager::GetListAllUpdatesControls() const
{
    // Duplicates are removed within each file but not across the two. A control with rules in both
    // is listed twice, and UpdateControls then replays its whole sequence in the same order.
    std::vector<std::string> controls = GetListControlKey(KeysOf(m_commonFile));
    const std::vector<std::string> productControls = GetListControlKey(KeysOf(m_productFile));
    controls.insert(controls.end(), productControls.begin(), productControls.end());
    return controls;
}

// Reduces rule keys to control names by cutting out the kind prefix and locale suffixes. Names
// come out grouped by kind, then in key order, and a duplicate keeps its first place. The keys are
// taken by value because they are edited here.
std::vector<std::string> CustomizationManager::GetListControlKey(std::vector<std::string> keys) const
{
    std::vector<std::string> controls;
    // Keys are changed in place: a later kind sees what an earlier one left of the key.
    for (const PrefixForUpdate kind : s_kinds) {
        const std::string& prefix = s_addPrefixForUpdateContol.at(kind);
        for (std::string& key : keys) {
            if (!Contains(key, prefix) || !Contains(key, s_controlSuffix))
                continue;
            // The prefix may stand anywhere in the key, so one key can be listed under several
            // kinds. DISABLE_HIDE_X, where X contains s_controlSuffix, first becomes HIDE_X and is
            // listed; the hide pass then turns it into X and lists that as well.
            key.erase(key.find(prefix), prefix.size());
            for (const std::string& locale : locales) {
                const std::string suffix = s_separateParamAndLocale + Upper(locale);
                const std::size_t at = key.rfind(suffix);
                if (at != std::string::npos)
                    key.erase(at, suffix.size());
            }
            if (std::find(controls.begin(), controls.end(), key) == controls.end())
                controls.push_back(key);
        }
    }
    return controls;
}

void CustomizationManager::UpdateAllStateForControl(QWidget* root, const std::string& control) const
{
    if (!root)
        BOOST_THROW_EXCEPTION(AddStack(std::logic_error("Main Form is NULL")));
    if (control.empty())
        BOOST_THROW_EXCEPTION(AddStack(std::logic_error("Key is not defined.")));
    // Carried from rule to rule, so that consecutive rules with the same names search the tree
    // once. Both start empty for each control.
    std::vector<std::string> lastNames;
    std::vector<QObject*> lastObjects;
    for (const auto& rule : GetSequenceDisplayState(control))
        UpdateStateForControl(root, control, GetListControls(control, rule.first, " "), rule.second, lastNames,
                              lastObjects);
}

// Gives one rule per matching key, common file first. With HIDE_X in the common file and SHOW_X in
// the product file, control X gets hide and then show, so objects named by both end up shown.
CustomizationManager::SequenceDisplayState
CustomizationManager::GetSequenceDisplayState(const std::string& control) const
{
    std::vector<std::string> keys = KeysOf(m_commonFile);
    const std::vector<std::string> productKeys = KeysOf(m_productFile);
    keys.insert(keys.end(), productKeys.begin(), productKeys.end());
    SequenceDisplayState sequence;
    for (const std::string& key : keys) {
        for (const PrefixForUpdate kind : s_kinds) {
            // The prefixes begin with different letters, so a key matches at most one kind. Only
            // the kind is kept; the names are read later from prefix and control, so a plain key
            // and its locale variant yield two rules with the same lookup.
            if (IsRuleKey(key, s_addPrefixForUpdateContol.at(kind) + control))
                sequence.emplace_back(kind, ConvertPrefForUpdateToDispState(kind));
        }
    }
    return sequence;
}

DisplayState CustomizationManager::ConvertPrefForUpdateToDispState(PrefixForUpdate kind)
{
    switch (kind) {
    case PREFIX_DISABLE:
        return DISPLAY_DISABLE;
    case PREFIX_ENABLE:
        return DISPLAY_ENABLE;
    case PREFIX_HIDE:
        return DISPLAY_HIDE;
    case PREFIX_SHOW:
        return DISPLAY_SHOW;
    }
    BOOST_THROW_EXCEPTION(AddStack(std::invalid_argument("Unknown prefix")));
}

std::vector<std::string> CustomizationManager::GetListControls(const std::string& control, PrefixForUpdate kind,
                                                               const std::string& separator) const
{
    const auto prefix = s_addPrefixForUpdateContol.find(kind);
    if (prefix == s_addPrefixForUpdateContol.end())
        BOOST_THROW_EXCEPTION(AddStack(std::out_of_range("Unknown prefix")));
    return CreateListValueFromKey(prefix->second + control, separator);
}

std::vector<std::string> CustomizationManager::CreateListValueFromKey(const std::string& key,
                                                                      const std::string& separator) const
{
    if (key.empty())
        BOOST_THROW_EXCEPTION(AddStack(std::logic_error("Key is not defined.")));
    // An empty separator would be found at every position without moving begin forward, and the
    // loop below would not end.
    if (separator.empty())
        BOOST_THROW_EXCEPTION(AddStack(std::logic_error("Separate in list is not be empty.")));
    std::string value;
    GetValueWithLocale(key, value);
    std::vector<std::string> names;
    if (value.empty())
        return names;
    std::size_t begin = 0;
    // For "a b" and a blank, end is 1 and "a" is stored; begin moves to 2, no further separator is
    // found and the loop stops.
    for (std::size_t end = value.find(separator); end != std::string::npos;
         begin = end + separator.size(), end = value.find(separator, begin))
        names.push_back(value.substr(begin, end - begin));
    // The last name has no separator behind it, so it is added here; a value without any separator
    // becomes a single name.
    names.push_back(value.substr(begin));
    return names;
}

void CustomizationManager::UpdateStateForControl(QWidget* root, const std::string& control,
                                                 const std::vector<std::string>& names, DisplayState state,
                                                 std::vector<std::string>& lastNames,
                                                 std::vector<QObject*>& lastObjects) const
{
    if (!root)
        BOOST_THROW_EXCEPTION(AddStack(std::logic_error("Main Form is NULL")));
    if (control.empty())
        BOOST_THROW_EXCEPTION(AddStack(std::logic_error("Key is not defined.")));
    // A rule without names leaves the remembered search as it is, so the next rule can still reuse
    // it.
    if (names.empty())
        return;
    // The comparison includes the order of the names: "a b" followed by "b a" searches again.
    if (!lastNames.empty() && lastNames == names) {
        ChangeDisplayStateControls(lastObjects, state);
        return;
    }
    // Names and objects must be replaced together, since the names tell the next rule which search
    // the objects came from.
    lastObjects = ChangeDisplayStateControls(root, names, state);
    lastNames = names;
}

std::map<CustomizationManager::PrefixForUpdate, std::string> CustomizationManager::FillPrefixForUpdateContol()
{
    return {{PREFIX_DISABLE, "DISABLE_"}, {PREFIX_ENABLE, "ENABLE_"}, {PREFIX_HIDE, "HIDE_"}, {PREFIX_SHOW, "SHOW_"}};
}

std::string CustomizationManager::LocaleKey(const std::string& key) const
{
    return key + s_separateParamAndLocale + Upper(m_currentLocale);
}

// Compares whole keys, so a key for control XY is not taken for one of control X. The suffix of
// any known locale is accepted, not just that of the current one.
bool CustomizationManager::IsRuleKey(const std::string& key, const std::string& ruleKey) const
{
    if (key == ruleKey)
        return true;
    return std::any_of(locales.begin(), locales.end(), [&](const std::string& locale) {
        return key == ruleKey + s_separateParamAndLocale + Upper(locale);
    });
}

// Sets the state on matching objects below parent, but not on parent itself, and returns those
// changed, an object ahead of its descendants. The result can be passed to the overload below to
// set another state without a new search.
std::vector<QObject*> ChangeDisplayStateControls(const QObject* parent, const std::vector<std::string>& names,
                                                 DisplayState state)
{
    if (!parent)
        BOOST_THROW_EXCEPTION(AddStack(std::logic_error("Input Widget is null.")));
    std::vector<QObject*> changed;
    if (names.empty()) {
        LOG(WARNING) << "Input list object name is empty.";
        return changed;
    }
    QStringList objectNames;
    for (const std::string& name : names)
        objectNames.append(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    // True for {"a", "a"}, where the count of the first name equals the size, 2; false for {"a",
    // "b"}, where it is 1. The list is not empty here, so front() is valid.
    const bool oneName = objectNames.count(objectNames.front()) == objectNames.size();
    ChangeDisplayStateBelow(*parent, objectNames, oneName, state, changed);
    return changed;
}

void ChangeDisplayStateControls(const std::vector<QObject*>& objects, DisplayState state)
{
    for (QObject* object : objects) {
        if (object)
            ApplyDisplayState(object, state);
    }
}

} // namespace Gui
} // namespace Ordane
