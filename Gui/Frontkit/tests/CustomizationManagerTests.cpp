/*
 * Checks how settings from a common file and an optional product file turn into look-up results
 * and into the state of widgets and actions. The look-up and rule tables write both files for each
 * row, load a fresh manager, set its locale and compare one result. The rule tests also build a
 * small window, let the manager act on it and compare the objects whose own flags differ from the
 * start. The remaining tests call the steps behind an update directly: listing controls, splitting
 * values, caching found objects and searching the tree. Log recorders catch the cases that are
 * reported without an exception.
 */
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <glog/logging.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QWidget>

#include "Gui/Frontkit/CustomizationManager.h"
#include "tests/support/LogRecorder.h"
#include "Gui/Frontkit/tests/TestCustomizationManager.h"
#include "Sdk/Startwise/ConfigFileException.h"

using namespace Ordane::Gui;
using Ordane::Testing::LogRecorder;
using Ordane::Testing::TestCustomizationManager;
using Ordane::Testing::WriteCustomization;

namespace {

// A manager over the files, its locale set unless null.
std::unique_ptr<TestCustomizationManager> MakeManager(const std::string& commonText, const char* productText,
                                                      const char* locale)
{
    // The files have to exist before InitSettings runs, because it throws when the common file
    // cannot be opened. A null product text makes a folder without a product file, which is only
    // logged.
    auto manager = std::make_unique<TestCustomizationManager>(WriteCustomization("files", commonText, productText));
    manager->InitSettings();
    // Skipping the call differs from passing some default: with no locale set, the variant key is
    // the plain key and a bare underscore, as in APP_TITLE_.
    if (locale)
        manager->SetCurrentLocale(locale);
    return manager;
}

// Needs no length test of its own: a text shorter than the start compares unequal, so "ab" does
// not start with "abc".
bool StartsWith(const std::string& text, const std::string& start)
{
    return text.compare(0, start.size(), start) == 0;
}

// -------------------------------------------------------------------------------------------------------------
// Look-ups: product file before the common file, the locale variant before the plain key.

struct LookupCase {
    const char* label;
    const char* common;
    const char* product; // null: no product file
    const char* locale;  // null: none set
    // Takes the manager as const, so a row can ask for a value but not change the settings or the
    // locale.
    std::function<std::string(const CustomizationManager&)> lookup;
    // Compared with a std::string, so the contents count and not the pointers.
    const char* expected;
};

// A missing or empty title is made up from the organisation name, a blank and the localized
// product name. With no keys at all that is "Ordane" + " " + "", hence the trailing blank in the
// expected text.
std::string Title(const CustomizationManager& m)
{
    return m.GetApplicationTitle();
}

// The locale decides before the file does, which gives four steps for APP_TITLE under en_US:
// APP_TITLE_EN_US in the product file, then in the common file, then APP_TITLE in the product
// file, then in the common file. So a common APP_TITLE_EN_US=B wins over a product APP_TITLE=A.
TEST(CustomizationManagerTest, LooksKeysUpInItsOrder)
{
    // For the organisation a key that is found but empty still counts as an answer:
    // ORGANIZATION_NAME_EN_US= yields "" and neither the plain "Org" nor the default.
    const auto organization = [](const CustomizationManager& m) { return m.GetOrganizationName(); };
    // Unlike the organisation name, an empty locale variant is passed over here and the plain key
    // is read, so "Prod" comes back and not "".
    const auto localizedName = [](const CustomizationManager& m) { return m.GetProductName(true); };
    const auto plainName = [](const CustomizationManager& m) { return m.GetProductName(false); };
    // The two halves are looked up separately and may come from different files: "Reel" from the
    // common file and "3" from the product file give "Reel3". With neither key the defaults give
    // "Omnivel" + "12".
    const auto settingsPath = [](const CustomizationManager& m) { return m.GetProductSettingsPath(); };
    const LookupCase cases[] = {
        {"the locale variant in the common file beats the plain product value", "APP_TITLE_EN_US=B\n",
         "APP_TITLE=A\n", "en_US", Title, "B"},
        {"the product file's locale variant beats the common one", "APP_TITLE_EN_US=B\n", "APP_TITLE_EN_US=C\n",
         "en_US", Title, "C"},
        {"the product file's plain key beats the common one", "APP_TITLE=B\n", "APP_TITLE=A\n", "en_US", Title,
         "A"},
        {"the locale is matched whatever its letter case", "APP_TITLE_DE_DE=German\nAPP_TITLE=Plain\n", "",
         "De_de", Title, "German"},
        {"without a locale the variant is the key and a lone underscore", "APP_TITLE_=Lone\nAPP_TITLE=Plain\n",
         "", nullptr, Title, "Lone"},
        {"another locale's variant is not taken", "APP_TITLE_DE_DE=German\nAPP_TITLE=Plain\n", "", "fr_FR", Title,
         "Plain"},
        {"without a product file the common file answers", "APP_TITLE=Common\n", nullptr, "en_US", Title,
         "Common"},
        {"a missing title is made of organisation and localized product name",
         "ORGANIZATION_NAME=Org\nPRODUCT_NAME=Prod\nPRODUCT_NAME_DE_DE=Produkt\n", "", "de_DE", Title,
         "Org Produkt"},
        {"an empty title is made of them too", "APP_TITLE=\nORGANIZATION_NAME=Org\n", "PRODUCT_NAME=Prod\n",
         "en_US", Title, "Org Prod"},
        {"with no keys at all the title is the default organisation and a blank", "", "", "en_US", Title,
         "Ordane "},
        {"the organisation defaults", "", "", "en_US", organization, "Ordane"},
        {"a found empty value beats the default", "ORGANIZATION_NAME=Org\nORGANIZATION_NAME_EN_US=\n", "",
         "en_US", organization, ""},
        {"the plain product name ignores the locale variant", "PRODUCT_NAME=Prod\nPRODUCT_NAME_EN_US=Local\n", "",
         "en_US", plainName, "Prod"},
        {"the localized product name takes the locale variant", "PRODUCT_NAME=Prod\nPRODUCT_NAME_EN_US=Local\n",
         "", "en_US", localizedName, "Local"},
        {"an empty localized product name falls back to the plain key",
         "PRODUCT_NAME=Prod\nPRODUCT_NAME_EN_US=\n", "", "en_US", localizedName, "Prod"},
        {"the product name has no default", "", "", "en_US", localizedName, ""},
        {"the settings path defaults", "", "", "en_US", settingsPath, "Omnivel12"},
        {"the settings path is the settings name followed by the major version",
         "PRODUCT_SETTINGS_NAME=Reel\n", "PRODUCT_VERSION_MAJOR=3\n", "en_US", settingsPath, "Reel3"},
        {"the application settings name defaults", "", "", "en_US",
         [](const CustomizationManager& m) { return m.GetAppSettingsName(); }, "Omnivel"},
        {"the product identifier defaults", "", "", "en_US",
         [](const CustomizationManager& m) { return m.GetProductIdentifier(); }, "Omnivel12"},
        {"the major version defaults", "", "", "en_US",
         [](const CustomizationManager& m) { return m.GetProductVersionMajor(); }, "12"},
        {"the minor version defaults", "", "", "en_US",
         [](const CustomizationManager& m) { return m.GetProductVersionMinor(); }, "0.0"},
        {"the minor version is read", "PRODUCT_VERSION_MINOR=4.2\n", "", "en_US",
         [](const CustomizationManager& m) { return m.GetProductVersionMinor(); }, "4.2"},
        {"the partner name is empty whatever the files hold", "PARTNER_NAME=Common\n", "PARTNER_NAME=Product\n",
         "en_US", [](const CustomizationManager& m) { return m.GetPartnerName(); }, ""},
        {"the build is never the QK one", "BUILD_IS_QK=true\n", "", "en_US",
         [](const CustomizationManager& m) { return std::to_string(m.BuildIsQK()); }, "0"},
        {"a typed default comes back when the key is absent", "", "", "en_US",
         [](const CustomizationManager& m) { return std::to_string(m.GetValueWithDefault("COUNT", 7)); }, "7"},
        {"a typed value of the locale variant is read", "COUNT=1\n", "COUNT_EN_US=5\n", "en_US",
         [](const CustomizationManager& m) { return std::to_string(m.GetValueWithDefault("COUNT", 7)); }, "5"},
        {"a boolean value is read", "FLAG=false\n", "", "en_US",
         [](const CustomizationManager& m) { return std::to_string(m.GetValueWithDefault("FLAG", true)); }, "0"},
        {"the plain look-up ignores locale variants", "KEY=plain\n", "KEY_EN_US=local\n", "en_US",
         [](const CustomizationManager& m) {
             // The seed text shows up in the result if the look-up writes nothing, so a key that
             // was not found cannot pass for an empty value.
             std::string value = "untouched";
             m.GetValue<std::string>("KEY", value);
             return value;
         },
         "plain"},
        {"an absent key leaves the output untouched", "", "", "en_US",
         [](const CustomizationManager& m) {
             std::string value = "untouched";
             const bool found = m.GetValueWithLocale<std::string>("KEY", value);
             // The bool becomes "0" or "1", which puts the return value and the output argument
             // into one comparable text. For the absent key that is "0 untouched".
             return std::to_string(found) + " " + value;
         },
         "0 untouched"},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.label);
        // A new manager for each row keeps the locale and the loaded settings of one row away from
        // the next.
        const auto manager = MakeManager(c.common, c.product, c.locale);
        EXPECT_EQ(c.expected, c.lookup(*manager));
    }
}

// The warning belongs to a title key that is not found, not to a title that ends up empty.
// "APP_TITLE=" is found and logs nothing, although the title is then made up from other names. The
// product name is absent in the first row as well and adds no second warning.
TEST(CustomizationManagerTest, WarnsOnceWhenNoTitleIsFound)
{
    const struct {
        const char* label;
        const char* common;
        size_t warnings;
    } cases[] = {
        {"no title key", "ORGANIZATION_NAME=Org\n", 1},
        {"an empty title key", "APP_TITLE=\n", 0},
        {"only the locale variant", "APP_TITLE_EN_US=Local\n", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const auto manager = MakeManager(c.common, "", "en_US");
        // Starts after the manager is loaded, so that warnings logged while the files are read are
        // not counted.
        LogRecorder warnings(google::GLOG_WARNING);
        manager->GetApplicationTitle();
        const std::vector<std::string> messages = warnings.Messages();
        // Has to stop the test on a wrong count, because front() below must not be called on an
        // empty list.
        ASSERT_EQ(c.warnings, messages.size());
        if (c.warnings) {
            // The whole message is compared letter for letter, so a change to its wording has to
            // be made in both places.
            EXPECT_EQ("Cannont find param with name: APP_TITLE", messages.front());
        }
    }
}

// The version that names the settings path is the subclass's when it overrides it.
class VersionedCustomizationManager : public TestCustomizationManager {
public:
    using TestCustomizationManager::TestCustomizationManager;
    std::string GetProductVersionMajor() const override { return "7"; }
};

// Neither file holds a version, so a path built from the look-up alone would be "Reel12". "Reel7"
// shows that the path is built through the virtual call, which a subclass can rely on.
TEST(CustomizationManagerTest, SettingsPathTakesTheSubclassVersion)
{
    VersionedCustomizationManager manager(WriteCustomization("files", "PRODUCT_SETTINGS_NAME=Reel\n", ""));
    manager.InitSettings();
    EXPECT_EQ("Reel7", manager.GetProductSettingsPath());
}

TEST(CustomizationManagerTest, OpensTheCommonFileOrFails)
{
    // No customization is written into this folder, so there is no common file to open.
    const std::string folder = Ordane::Testing::CaseFolder("empty");
    TestCustomizationManager manager(folder);
    // Only the loading is expected to throw. The constructor runs outside the check, so an
    // exception from it would fail the test.
    EXPECT_THROW(manager.InitSettings(), Ordane::Conf::ConfigFileException);
}

TEST(CustomizationManagerTest, GoesOnWithoutTheProductFile)
{
    const std::string folder = WriteCustomization("files", "APP_TITLE=Common\n", nullptr);
    TestCustomizationManager manager(folder);
    // Must exist before InitSettings, since the error is logged during that call.
    LogRecorder errors(google::GLOG_ERROR);
    manager.InitSettings();
    const std::vector<std::string> messages = errors.Messages();
    ASSERT_EQ(1u, messages.size());
    // Only the start of the message is fixed here, up to the full path of the file. What follows
    // the path may vary.
    EXPECT_TRUE(StartsWith(messages.front(), "Cannot open custom file: " + folder + "/Product.ini"))
        << messages.front();
    // The failed open leaves the manager usable, with the common file as the one source of
    // answers.
    EXPECT_EQ("Common", manager.GetApplicationTitle());
}

// -------------------------------------------------------------------------------------------------------------
// Control rules.

// A window with named widgets and an action:
//   saveButton, autosaveButton, saveAction (an action), panel/deepButton, a/a, and a widget without a name.
class ControlTree {
public:
    // Parents are created before their children, and each object hangs below the root, which
    // deletes it through Qt's parent ownership. No object is deleted by hand.
    ControlTree()
    {
        for (const char* name : {"saveButton", "autosaveButton"})
            Add(new QPushButton(&m_root), name);
        Add(new QAction(&m_root), "saveAction");
        QWidget* panel = Add(new QWidget(&m_root), "panel");
        Add(new QPushButton(panel), "deepButton");
        QWidget* a = Add(new QWidget(&m_root), "a");
        // Stored by hand and not through Add: inner and outer widget share the object name "a",
        // and Add would replace the outer one's entry in the map.
        m_objects["a/a"] = new QWidget(a);
        m_objects["a/a"]->setObjectName("a");
        // "unnamed" is only the key in the map. The widget's object name stays empty, which is
        // what an empty name in a rule matches.
        m_objects["unnamed"] = new QWidget(&m_root);
        // Comes last because a child created in a window that is already visible stays hidden
        // until it is shown itself, and would then be reported as a change.
        m_root.show();
    }

    QWidget* Root() { return &m_root; }
    // The path is a key of the map, such as "a/a", and not an object name. An unknown path throws
    // std::out_of_range.
    QObject* Object(const std::string& path) { return m_objects.at(path); }

    // Each object whose own flags changed, as "hidden", "disabled" or "hidden disabled".
    std::map<std::string, std::string> Changes() const
    {
        std::map<std::string, std::string> changes;
        for (const auto& entry : m_objects) {
            bool hidden = false;
            bool disabled = false;
            if (const auto* widget = qobject_cast<const QWidget*>(entry.second)) {
                // isHidden tells of the widget's own flag. A test of isVisible would also report
                // the children of a hidden parent.
                hidden = widget->isHidden();
                // Asking only up to the direct parent leaves out a state inherited from above.
                // When the outer "a" alone is disabled, "a/a" is therefore not reported.
                disabled = !widget->isEnabledTo(widget->parentWidget());
            } else {
                // Whatever is not a widget must be an action, as the result of the cast is used
                // without a null test. Another kind of object would need a branch of its own.
                const auto* action = qobject_cast<const QAction*>(entry.second);
                hidden = !action->isVisible();
                // A hidden action is disabled as well, so that its shortcut cannot fire.
                disabled = !hidden && !action->isEnabled();
            }
            const std::string change = std::string(hidden ? "hidden" : "") + (hidden && disabled ? " " : "") +
                                       (disabled ? "disabled" : "");
            // Unchanged objects are left out, so an expected map names just the objects a rule
            // touched, and an empty map means that nothing changed.
            if (!change.empty())
                changes[entry.first] = change;
        }
        return changes;
    }

private:
    // Returns the object with its own type, so that a new widget can serve as the parent of the
    // next one. The name is also the map key and has to be unique, because a second object of the
    // same name would replace the first.
    template <class T>
    T* Add(T* object, const char* name)
    {
        object->setObjectName(name);
        m_objects[name] = object;
        return object;
    }

    QWidget m_root;
    // Plain pointers that own nothing. They stay valid as long as m_root lives and none of its
    // children is deleted.
    std::map<std::string, QObject*> m_objects;
};

struct RuleCase {
    const char* label;
    const char* common;
    const char* product; // null: no product file
    // The locales the manager knows, which is separate from the current one. They let it recognise
    // a suffix such as _DE_DE in a rule key.
    std::list<std::string> locales;
    const char* locale;
    // Compared with the whole result of ControlTree::Changes, so an object changed by mistake
    // fails the row just as a missing change does.
    std::map<std::string, std::string> changes;
};

// A rule key is made of a kind, a control name ending in CONTROL and, if wanted, a locale. Its
// value lists object names separated by single blanks. When the common file hides saveButton and
// saveAction and the product file shows saveButton, only saveAction ends up hidden.
TEST(CustomizationManagerTest, AppliesTheControlRules)
{
    const std::list<std::string> twoLocales = {"en_US", "de_DE"};
    // The rows with "a" pin down how far a search goes. With "a" as the only name the search stops
    // at the outer widget, so "a/a" keeps its state. With "a saveButton" it goes on below the
    // outer widget to look for saveButton, meets "a/a" there and disables it too.
    const RuleCase cases[] = {
        {"hide", "HIDE_SAVE_CONTROL=saveButton saveAction\n", "", {}, "en_US",
         {{"saveButton", "hidden"}, {"saveAction", "hidden"}}},
        {"disable", "DISABLE_SAVE_CONTROL=saveButton saveAction\n", "", {}, "en_US",
         {{"saveButton", "disabled"}, {"saveAction", "disabled"}}},
        {"the product file's show beats the common file's hide", "HIDE_SAVE_CONTROL=saveButton saveAction\n",
         "SHOW_SAVE_CONTROL=saveButton\n", {}, "en_US", {{"saveAction", "hidden"}}},
        {"the product file's enable beats the common file's disable", "DISABLE_SAVE_CONTROL=saveButton\n",
         "ENABLE_SAVE_CONTROL=saveButton\n", {}, "en_US", {}},
        {"within one file the later rule wins: show then hide",
         "SHOW_SAVE_CONTROL=saveButton\nHIDE_SAVE_CONTROL=saveButton\n", "", {}, "en_US",
         {{"saveButton", "hidden"}}},
        {"within one file the later rule wins: hide then show",
         "HIDE_SAVE_CONTROL=saveButton\nSHOW_SAVE_CONTROL=saveButton\n", "", {}, "en_US", {}},
        {"hide and disable both act", "HIDE_SAVE_CONTROL=saveButton\nDISABLE_SAVE_CONTROL=saveButton\n", "", {},
         "en_US", {{"saveButton", "hidden disabled"}}},
        {"a rule of a control whose name ends in another's changes only its own objects",
         "HIDE_SAVE_CONTROL=saveButton\n", "SHOW_SAVE_CONTROL=saveButton\nHIDE_AUTOSAVE_CONTROL=autosaveButton\n",
         {}, "en_US", {{"autosaveButton", "hidden"}}},
        {"a rule of a longer control name does not reach the shorter one", "SHOW_SAVE_CONTROL=saveButton\n",
         "HIDE_SAVE_CONTROL=saveButton\nSHOW_SAVE_CONTROL_EXTRA=autosaveButton\n", {}, "en_US",
         {{"saveButton", "hidden"}}},
        {"the rule of the current locale", "HIDE_SAVE_CONTROL_DE_DE=saveButton\n", "", twoLocales, "de_DE",
         {{"saveButton", "hidden"}}},
        {"another locale's rule changes nothing", "HIDE_SAVE_CONTROL_DE_DE=saveButton\n", "", twoLocales, "en_US",
         {}},
        {"the locale variant's names replace the plain ones",
         "HIDE_SAVE_CONTROL=saveButton\nHIDE_SAVE_CONTROL_DE_DE=saveAction\n", "", twoLocales, "de_DE",
         {{"saveAction", "hidden"}}},
        {"the plain rule acts under a locale without a variant",
         "HIDE_SAVE_CONTROL=saveButton\nHIDE_SAVE_CONTROL_DE_DE=saveAction\n", "", twoLocales, "en_US",
         {{"saveButton", "hidden"}}},
        {"a locale variant of the product file's show beats the common hide", "HIDE_SAVE_CONTROL=saveButton\n",
         "SHOW_SAVE_CONTROL_DE_DE=saveButton\n", twoLocales, "de_DE", {}},
        {"the same rule key in both files uses the product file's names", "HIDE_SAVE_CONTROL=saveButton\n",
         "HIDE_SAVE_CONTROL=autosaveButton\n", {}, "en_US", {{"autosaveButton", "hidden"}}},
        {"without a product file the common rules act", "HIDE_SAVE_CONTROL=saveButton\n", nullptr, {}, "en_US",
         {{"saveButton", "hidden"}}},
        {"a grandchild is found", "DISABLE_DEEP_CONTROL=deepButton\n", "", {}, "en_US",
         {{"deepButton", "disabled"}}},
        {"a match is not searched for its own name", "DISABLE_A_CONTROL=a\n", "", {}, "en_US",
         {{"a", "disabled"}}},
        {"the search for another name passes through a match", "DISABLE_A_CONTROL=a saveButton\n", "", {},
         "en_US", {{"a", "disabled"}, {"a/a", "disabled"}, {"saveButton", "disabled"}}},
        {"two blanks make an empty name, which matches the unnamed widgets", "HIDE_X_CONTROL=saveButton  a\n", "",
         {}, "en_US", {{"saveButton", "hidden"}, {"a", "hidden"}, {"a/a", "hidden"}, {"unnamed", "hidden"}}},
        {"a key without CONTROL is no rule", "HIDE_SAVE=saveButton\n", "", {}, "en_US", {}},
        {"an empty rule changes nothing", "HIDE_SAVE_CONTROL=\n", "", {}, "en_US", {}},
        {"a name that is not below the window changes nothing", "HIDE_SAVE_CONTROL=elsewhere\n", "", {}, "en_US",
         {}},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.label);
        const auto manager = MakeManager(c.common, c.product, c.locale);
        // Set before the update, because the rules are matched against these locales while it
        // runs.
        manager->locales = c.locales;
        // Each row needs a new window, since an update does not take back what an earlier one did.
        ControlTree tree;
        manager->UpdateControls(tree.Root());
        EXPECT_EQ(c.changes, tree.Changes());
    }
}

TEST(CustomizationManagerTest, RulesAreAppliedNeverUndone)
{
    const auto manager = MakeManager("HIDE_SAVE_CONTROL_DE_DE=saveButton\n", "", "de_DE");
    manager->locales = {"en_US", "de_DE"};
    ControlTree tree;
    manager->UpdateControls(tree.Root());
    // The only rule is for de_DE, so the second update has nothing to apply. It does not show the
    // button again either: whoever switches the locale of a living window keeps the earlier
    // changes.
    manager->SetCurrentLocale("en_US");
    manager->UpdateControls(tree.Root());
    EXPECT_EQ((std::map<std::string, std::string>{{"saveButton", "hidden"}}), tree.Changes());
}

TEST(CustomizationManagerTest, ListsTheControlsOfTheRuleKeys)
{
    const auto manager = MakeManager("", "", "en_US");
    manager->locales = {"en_US", "de_DE"};
    // Kinds in the order disable, enable, hide, show; locale suffixes of the known locales taken off.
    const std::vector<std::string> controls = manager->GetListControlKey(
        {"HIDE_SAVE_CONTROL", "SHOW_SAVE_CONTROL_DE_DE", "URL_HELP", "HIDE_SAVE", "ENABLE_OPEN_CONTROL",
         "DISABLE_CLOSE_CONTROL_FR_FR"});
    EXPECT_EQ((std::vector<std::string>{"CLOSE_CONTROL_FR_FR", "OPEN_CONTROL", "SAVE_CONTROL"}), controls);

    // Repeats are removed within a file but not across the two files, so SAVE_CONTROL, which both
    // of them name, appears twice.
    const auto both = MakeManager("HIDE_SAVE_CONTROL=a\nHIDE_OPEN_CONTROL=b\n", "SHOW_SAVE_CONTROL=a\n", "en_US");
    EXPECT_EQ((std::vector<std::string>{"SAVE_CONTROL", "OPEN_CONTROL", "SAVE_CONTROL"}),
              both->GetListAllUpdatesControls());
}

// Two separators in a row leave an empty name between them: "a  b" gives "a", "" and "b", and in a
// rule that empty name matches unnamed widgets. An empty value and an absent key both give no
// names at all, not one empty name.
TEST(CustomizationManagerTest, SplitsRuleValues)
{
    const auto manager = MakeManager("TWO=a b\nDOUBLE=a  b\nEMPTY=\nONE=a\nCOMMAS=a, b, c\n", "", "en_US");
    const struct {
        const char* key;
        // Taken as a whole and not as a set of characters, so ", " splits "a, b, c" into three
        // names without leading blanks.
        const char* separator;
        std::vector<std::string> names;
    } cases[] = {
        {"TWO", " ", {"a", "b"}},         {"DOUBLE", " ", {"a", "", "b"}},
        {"EMPTY", " ", {}},               {"ABSENT", " ", {}},
        {"ONE", " ", {"a"}},              {"COMMAS", ", ", {"a", "b", "c"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.names, manager->CreateListValueFromKey(c.key, c.separator));
    }
}

TEST(CustomizationManagerTest, RejectsWrongArguments)
{
    const auto manager = MakeManager("", "", "en_US");
    QWidget root;
    std::vector<std::string> lastNames;
    std::vector<QObject*> lastObjects;
    // A kind outside the four that have a display state.
    const auto badKind = static_cast<CustomizationManager::PrefixForUpdate>(4);
    const struct {
        const char* label;
        // Wrapped in a function so that the call, and its exception, happens inside the try block
        // of the loop and not while the table is built.
        std::function<void()> call;
        const char* message;
    } cases[] = {
        {"control update without a window", [&] { manager->UpdateAllStateForControl(nullptr, "X_CONTROL"); },
         "Main Form is NULL"},
        {"control update without a control", [&] { manager->UpdateAllStateForControl(&root, ""); },
         "Key is not defined."},
        {"state update without a window",
         [&] { manager->UpdateStateForControl(nullptr, "X", {"a"}, DISPLAY_HIDE, lastNames, lastObjects); },
         "Main Form is NULL"},
        {"state update without a control",
         [&] { manager->UpdateStateForControl(&root, "", {"a"}, DISPLAY_HIDE, lastNames, lastObjects); },
         "Key is not defined."},
        {"a value without a key", [&] { manager->CreateListValueFromKey("", " "); }, "Key is not defined."},
        {"a value without a separator", [&] { manager->CreateListValueFromKey("KEY", ""); },
         "Separate in list is not be empty."},
        {"a search without a parent", [&] { ChangeDisplayStateControls(nullptr, {"a"}, DISPLAY_HIDE); },
         "Input Widget is null."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        try {
            c.call();
            // Records the failure without leaving the test, so the remaining rows still run.
            ADD_FAILURE() << "no exception";
        } catch (const std::logic_error& e) {
            EXPECT_TRUE(StartsWith(e.what(), c.message)) << e.what();
            // The text must go on after the fixed message, because the exception carries a call
            // stack behind it. This is also why the check above compares only the start.
            EXPECT_NE(std::string(e.what()), c.message) << "the call stack is missing";
        }
    }

    try {
        CustomizationManager::ConvertPrefForUpdateToDispState(badKind);
        ADD_FAILURE() << "no exception";
    } catch (const std::invalid_argument& e) {
        // std::invalid_argument is itself a std::logic_error, but here the narrower type is part
        // of what callers may depend on.
        EXPECT_TRUE(StartsWith(e.what(), "Unknown prefix")) << e.what();
    }
    // The same bad kind fails with a different exception type here than in the conversion above,
    // so a caller that handles one does not catch the other.
    EXPECT_THROW(manager->GetListControls("X_CONTROL", badKind, " "), std::out_of_range);
}

TEST(CustomizationManagerTest, NullWindowFailsWhenThereIsARule)
{
    // The rule gives the update a control to work on. The expected message is the one
    // UpdateAllStateForControl gives for a null window.
    const auto manager = MakeManager("HIDE_SAVE_CONTROL=saveButton\n", "", "en_US");
    try {
        manager->UpdateControls(nullptr);
        ADD_FAILURE() << "no exception";
    } catch (const std::logic_error& e) {
        EXPECT_TRUE(StartsWith(e.what(), "Main Form is NULL")) << e.what();
    }
}

TEST(CustomizationManagerTest, MapsRuleKindsToStates)
{
    // One control with a key of each kind, so that the whole mapping from kind to state shows in a
    // single result.
    const auto manager = MakeManager("DISABLE_X_CONTROL=a\nENABLE_X_CONTROL=a\nHIDE_X_CONTROL=a\nSHOW_X_CONTROL=a\n",
                                     "", "en_US");
    const CustomizationManager::SequenceDisplayState expected = {
        {CustomizationManager::PREFIX_DISABLE, DISPLAY_DISABLE},
        {CustomizationManager::PREFIX_ENABLE, DISPLAY_ENABLE},
        {CustomizationManager::PREFIX_HIDE, DISPLAY_HIDE},
        {CustomizationManager::PREFIX_SHOW, DISPLAY_SHOW},
    };
    EXPECT_EQ(expected, manager->GetSequenceDisplayState("X_CONTROL"));
}

TEST(CustomizationManagerTest, ReusesTheObjectsOfTheSameNames)
{
    const auto manager = MakeManager("", "", "en_US");
    ControlTree tree;
    // Lies outside the window, where no search from the root can reach it. If it changes, it was
    // taken from the cached objects.
    QPushButton elsewhere;
    std::vector<std::string> lastNames = {"saveButton"};
    // The null entry checks that a cached object may be missing and is passed over.
    std::vector<QObject*> lastObjects = {&elsewhere, nullptr};

    // The same names: the cached objects change, nothing is searched.
    manager->UpdateStateForControl(tree.Root(), "SAVE_CONTROL", {"saveButton"}, DISPLAY_DISABLE, lastNames,
                                   lastObjects);
    EXPECT_FALSE(elsewhere.isEnabled());
    // The window has a saveButton of its own, which a search would have disabled. An empty result
    // proves that none took place.
    EXPECT_TRUE(tree.Changes().empty());

    // Other names: a search, whose result becomes the cache.
    manager->UpdateStateForControl(tree.Root(), "SAVE_CONTROL", {"autosaveButton"}, DISPLAY_DISABLE, lastNames,
                                   lastObjects);
    EXPECT_EQ((std::map<std::string, std::string>{{"autosaveButton", "disabled"}}), tree.Changes());
    EXPECT_EQ(std::vector<std::string>{"autosaveButton"}, lastNames);
    // The old entries are replaced and not added to: neither the outside button nor the null is
    // left.
    EXPECT_EQ(std::vector<QObject*>{tree.Object("autosaveButton")}, lastObjects);

    // No names: nothing happens.
    manager->UpdateStateForControl(tree.Root(), "SAVE_CONTROL", {}, DISPLAY_HIDE, lastNames, lastObjects);
    // An empty list does not clear the cache either, so a later call with "autosaveButton" can
    // still reuse the object.
    EXPECT_EQ(std::vector<std::string>{"autosaveButton"}, lastNames);
    EXPECT_EQ((std::map<std::string, std::string>{{"autosaveButton", "disabled"}}), tree.Changes());
}

TEST(CustomizationManagerTest, AnEmptyNameListIsAWarning)
{
    QWidget root;
    LogRecorder warnings(google::GLOG_WARNING);
    // An empty list of names is tolerated with a warning and an empty result, whereas a null
    // parent throws.
    EXPECT_TRUE(ChangeDisplayStateControls(&root, {}, DISPLAY_HIDE).empty());
    EXPECT_EQ(std::vector<std::string>{"Input list object name is empty."}, warnings.Messages());
}

TEST(CustomizationManagerTest, SearchesDeepTreesOnce)
{
    // A search per name that descends into every non-matching object would visit the bottom 4^60 times.
    QWidget root;
    QWidget* parent = &root;
    for (int depth = 0; depth < 60; ++depth) {
        // A leaf beside the widget that carries the chain on, so each of the 60 levels has two
        // children that match none of the names. The parent owns it, so the pointer need not be
        // kept.
        new QWidget(parent);
        parent = new QWidget(parent);
    }
    parent->setObjectName("bottom");
    const std::vector<QObject*> changed =
        ChangeDisplayStateControls(&root, {"one", "two", "three", "bottom"}, DISPLAY_DISABLE);
    // The three names that are found nowhere add nothing to the result, not even a null entry, and
    // "bottom" is reported once although four names were searched for.
    EXPECT_EQ(std::vector<QObject*>{parent}, changed);
    // Asks about the widget's own flag, so the check would not pass merely because some ancestor
    // had been disabled.
    EXPECT_FALSE(parent->isEnabledTo(parent->parentWidget()));
}

} // namespace
