/*
 * Checks the texts, actions, menus and dynamic properties that the form sets, and that catalogues
 * reach them. The tables hold the English sources, and ExpectTexts compares a window with them
 * either as they stand or behind a prefix, so the same rows serve the untranslated window and the
 * retranslated one. For the latter a made-up catalogue prefixes each text of one context. The last
 * test goes the other way: it records what the form asks for and looks up those texts in each
 * shipped locale. Translators are installed for the whole application, so each test takes its own
 * out again before it goes on.
 */
#include <set>
#include <string>
#include <vector>

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QStringList>
#include <QTranslator>
#include <gtest/gtest.h>

#include "Applications/Reelforge/Window/tests/FormWindow.h"
#include "Applications/Reelforge/tests/CatalogueChecks.h"
#include "tests/support/NamedChild.h"

using Ordane::Testing::ExpectTranslated;
using Ordane::Testing::FormWindow;
using Ordane::Testing::LoadReelforgeCatalogue;
using Ordane::Testing::NamedChild;
using Ordane::Testing::RecordingTranslator;
using Ordane::Testing::kReelforgeLocales;

namespace {

// The form's dynamic properties on widgets; translatable ones are set again from each catalogue.
struct WidgetProperty
{
    const char* object;
    const char* property;
    const char* value;
    // False means that the value stays the same under any catalogue. With the prefix "T:" the
    // start button's name reads "T:Convert", while its actionId remains "Convert".
    bool translatable;
};

// The three add buttons carry the same walkthroughWidget value because one hint covers them
// together. The styleTag of the line goes through the catalogue although it is no visible text, so
// the prefixing test expects "T:horizontalSeparator" and the locale test demands that real
// catalogues return it as it is.
const WidgetProperty kWidgetProperties[] = {
    {"start", "hotkey", "Ctrl+F5", false},
    {"start", "actionId", "Convert", false},
    {"start", "walkthroughWidget", "startConversionWidget", false},
    {"start", "name", "Convert", true},
    {"preset", "walkthroughWidget", "changePresetWidget", false},
    {"addVideo", "walkthroughWidget", "addMediaWidget", false},
    {"addAudio", "walkthroughWidget", "addMediaWidget", false},
    {"addDVD", "walkthroughWidget", "addMediaWidget", false},
    {"line", "styleTag", "horizontalSeparator", true},
};

// Widget texts; a null tooltip means none.
struct WidgetText
{
    const char* object;
    // Null leaves the text uncompared, as for the progress bar, whose text property is its own
    // percentage display. An empty text is compared and means that the widget shows none.
    const char* text;
    const char* toolTip;
};

// Object names must match the form letter for letter, "goglePlusIcon" included, since the lookup
// goes by exact name. The texts are the sources by which the catalogues are searched, so changing
// one in the form means changing it here and in every locale.
const WidgetText kWidgetTexts[] = {
    {"effectResetButton", "Reset", nullptr},
    {"effectCancelButton", "Cancel", nullptr},
    {"effectApplyButton", "Apply", nullptr},
    {"effectRotateButton", "Rotate", nullptr},
    {"effectCaptionsButton", "Captions", nullptr},
    {"effectWatermarkButton", "Watermark", nullptr},
    {"effectAdjustVideoButton", "Adjust", nullptr},
    {"showPlayer", "Show Player", nullptr},
    {"playerErrorLabel", "Cannot play file", nullptr},
    {"presetLabel", "Preset:", nullptr},
    {"configurePreset", "Settings", "Preset settings"},
    {"destinationLabel", "Destination:", nullptr},
    {"browseDestination", "Browse", "Browse output directory"},
    {"joinCheckBox", "Join", "Join converted files"},
    {"start", "CONVERT", "Convert checked item(s)"},
    {"label_6", "Total progress:", nullptr},
    {"totalProgressLabel", "0%", nullptr},
    {"progressBar", nullptr, "Total progress"},
    {"label_3", "Elapsed time:", nullptr},
    {"elapsedTimeLabel", "00:00:00", nullptr},
    {"remainingTimeTextLabel", "Remaining time:", nullptr},
    {"remainingTimeLabel", "unknown", nullptr},
    {"stop", "STOP", nullptr},
    {"addVideo", "Add Video", nullptr},
    {"addAudio", "Add Audio", nullptr},
    {"addDVD", "Add DVD", nullptr},
    {"youTubeIcon", "", "Subscribe to our YouTube channel"},
    {"goglePlusIcon", "", "Follow us on Google+"},
    {"facebookIcon", "", "Like us on Facebook"},
    {"vKontakteIcon", "", "Join us on VKontakte"},
    {"homepageIcon", "", "Visit homepage"},
    {"dragAndDropLabel", "", nullptr},
    {"dragHereLabel", "", nullptr},
    {"effectPanelHideButton", "", nullptr},
    {"playerErrorIconLabel", "", nullptr},
    {"presetIcon", "", nullptr},
};

// Bits combined in the flags of an ActionRow. The first four mark what departs from an enabled,
// visible, uncheckable action with its icon shown in menus. "actionRotate" has Checkable |
// Disabled | NoIconInMenu, which is 1 + 2 + 8 = 11.
enum ActionFlags {
    Checkable = 1,
    Disabled = 2,
    Invisible = 4,
    NoIconInMenu = 8,
    // Hotkey and actionId come from the catalogue, as the name always does.
    TranslatedKeys = 16,
};

// A null tooltip is Qt's default (the text); a null hotkey, actionId or name is not set at all.
struct ActionRow
{
    // The object name, by which the action is found and by which the menu tables refer to it.
    const char* name;
    const char* text;
    const char* toolTip;
    // Null stands for an empty status tip, and that is compared; a null toolTip is skipped
    // instead.
    const char* statusTip;
    // Empty is not the same as null: the property must then exist and hold an empty text, as for
    // the two frame-step actions.
    const char* hotkey;
    const char* actionId;
    // Expected value of the dynamic property "name", which is translated whatever the flags say.
    const char* displayName;
    int flags;
};

// In creation order.
const ActionRow kActions[] = {
    {"action_About_Ordane_Reelforge", " About product", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"action_Preferences", " Preferences...", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"action_Check_For_Updates_mac", " Check for Updates", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"action_Hide", " Hide", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"action_Hide_Others", " Hide Others", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"action_Quit_Ordane_Reelforge", " Quit", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"actionHelp_Topics", "Help Topics...", nullptr, nullptr, "F1", "Help", "Show help", Invisible},
    {"actionFAQ2", "FAQ", nullptr, nullptr, nullptr, "#FAQ", "Show FAQ", Invisible},
    {"actionHelp", "Help Topics", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"actionFAQ", "FAQ", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"actionVisit_Homepage", "Visit Homepage", nullptr, nullptr, nullptr, "ShowAbout", "Show about", 0},
    {"actionMinimize", "Minimize", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"actionZoom", "Zoom", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"actionBring_all_to_Front", "Bring to Front", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"actionAdd_Video", "Add Video...", nullptr, nullptr, "Ctrl+O", "AddVideo", "Add Video", 0},
    {"actionAdd_Audio", "Add Audio...", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"actionFile_Information", "File Information", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"actionExit", "Exit", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"actionShowEffectCaption", "Caption effect", nullptr, nullptr, nullptr, nullptr, nullptr, Checkable},
    {"actionPreference", "Preferences", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"actionDuplicate", "Duplicate", nullptr, nullptr, "Ctrl+D", "Duplicate", "Duplicate", 0},
    {"actionRemove", "Remove", nullptr, nullptr, "Del", "Remove", "Remove", 0},
    {"actionRemove_All", "Remove All", nullptr, nullptr, "Shift+Del", "RemoveAll", "Remove All", 0},
    {"actionSelect_All", "Select All", nullptr, nullptr, "Ctrl+A", "SelectAll", "Select All", 0},
    {"actionCheck_All", "Check All", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"actionUncheck_All", "Uncheck All", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"actionConvert", "Convert", nullptr, nullptr, "Ctrl+F5", "Convert", "Convert", 0},
    {"actionStop", "Stop", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"actionEnglish", "English", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"actionEnglish_2", "English", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"actionStyle", " Style", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"actionPreferences", " Preferences...", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"actionCheck_For_Updates", "Check for Updates", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"actionAbout", "About", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"actionShow_Player", " Show Player", nullptr, nullptr, nullptr, nullptr, nullptr, Checkable},
    {"actionFAQ_mac", " FAQ", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"actionRotate", "Rotate", "Rotate video", "Rotate video", nullptr, nullptr, nullptr,
     Checkable | Disabled | NoIconInMenu},
    {"actionAdjustVideo", "Adjust", "Adjust video", "Adjust video", nullptr, nullptr, nullptr,
     Checkable | Disabled | NoIconInMenu},
    {"actionCancelEffect", "Cancel", "Cancel changes", nullptr, nullptr, nullptr, nullptr, 0},
    {"actionApplyEffect", "Apply", "Apply effect to selected files", nullptr, nullptr, nullptr, nullptr, 0},
    {"actionResetEffect", "Reset", "Reset effect settings to default", nullptr, nullptr, nullptr, nullptr, 0},
    {"actionAdd_Folder", "Add Folder...", nullptr, nullptr, "Ctrl+F", "AddFolder", "Add Folder", TranslatedKeys},
    {"actionAdd_DVD", "Add DVD...", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"actionPlay_Pause", "Play/Pause", nullptr, nullptr, "Space", "PlayPause", "Play/Pause", TranslatedKeys},
    {"actionNext_Frame", "Next Frame", nullptr, nullptr, "", "NextFrame", "Next frame", TranslatedKeys},
    {"actionPrevious_Frame", "Previous Frame", nullptr, nullptr, "", "PrevFrame", "Previous frame", TranslatedKeys},
    {"actionFull_Screen", "Full Screen", nullptr, nullptr, "Alt+Enter", "GoFullscreen", "FullScreen", TranslatedKeys},
    {"actionHelp_mac", " Help Topics", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"actionCaptions", "Captions", nullptr, nullptr, nullptr, nullptr, nullptr, Checkable | Disabled},
    {"actionWatermark", "Watermark", nullptr, nullptr, nullptr, nullptr, nullptr, Checkable | Disabled},
};

// One menu of the form, found by its object name, with its title and its entries from top to
// bottom.
struct MenuRow
{
    const char* name;
    // The source text, compared exactly; a leading blank, as in " Edit", belongs to it.
    const char* title;
    // Entries by object name, "-" for a separator.
    QStringList entries;
};

// The order of the rows is free, because each menu is looked up by name, but the order inside a
// row's entries is compared. "menuTheme" has an empty list, so the form must leave that menu
// without entries.
const std::vector<MenuRow>& Menus()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<MenuRow> menus = {
        {"menuMacOSMenu", "MacOSMenu",
         {"action_About_Ordane_Reelforge", "-", "actionHelp_mac", "actionFAQ_mac", "-", "action_Check_For_Updates_mac",
          "-", "action_Hide", "action_Hide_Others", "-", "action_Quit_Ordane_Reelforge"}},
        {"menuFile", "File",
         {"actionAdd_Video", "actionAdd_Audio", "actionAdd_DVD", "actionAdd_Folder", "-", "actionFile_Information",
          "-", "actionExit"}},
        {"menuEdit", " Edit",
         {"actionDuplicate", "actionRemove", "actionRemove_All", "-", "actionSelect_All", "-", "actionCheck_All",
          "actionUncheck_All", "-", "actionRotate", "actionCaptions", "actionWatermark", "actionAdjustVideo"}},
        {"menuConvert", "Convert", {"actionConvert", "actionStop"}},
        {"menuPlayback", "Playback",
         {"actionPlay_Pause", "-", "actionNext_Frame", "actionPrevious_Frame", "-", "actionFull_Screen"}},
        {"menuTools", "Settings", {"menuLanguage", "menuTheme", "actionPreferences", "-", "actionShow_Player"}},
        {"menuLanguage", " Language", {"actionEnglish_2"}},
        {"menuTheme", " Theme", {}},
        {"menuWindow", "Window", {"actionMinimize", "actionZoom", "-", "actionBring_all_to_Front"}},
        {"menuHelp", "Help",
         {"actionHelp", "actionFAQ", "-", "actionVisit_Homepage", "actionCheck_For_Updates", "-", "actionAbout"}},
    };
    return menus;
}

// An entry by name: a separator as "-", a submenu by the menu's name.
QStringList Entries(const QWidget* menuOrBar)
{
    QStringList entries;
    // A menu bar and a menu both keep their entries as the actions of a widget, so one function
    // reads either. A submenu appears there as an action that carries the menu, which is how
    // "menuLanguage" shows up among the entries of "menuTools".
    for (const QAction* action : menuOrBar->actions()) {
        // Separators are sorted out first: they have no object name and would otherwise add an
        // empty text to the list.
        if (action->isSeparator())
            entries << "-";
        else if (action->menu())
            entries << action->menu()->objectName();
        else
            entries << action->objectName();
    }
    return entries;
}

// Every text the form sets, as the source text or through a catalogue that prefixes the form's texts.
void ExpectTexts(const FormWindow& window, const QString& prefix)
{
    // Builds the expected text from a source: with the prefix "T:", "Reset" becomes "T:Reset". An
    // empty source stays empty, because PrefixingTranslator has no entry for it, and so does a
    // value marked as not translatable. With an empty prefix the result is the source itself.
    const auto translated = [&](const char* source, bool translatable = true) {
        const QString text = QString::fromUtf8(source);
        return translatable && !text.isEmpty() ? prefix + text : text;
    };
    EXPECT_EQ(window.windowTitle(), translated("Ordane Reelforge"));
    for (const ActionRow& row : kActions) {
        SCOPED_TRACE(row.name);
        const QAction* action = NamedChild<QAction>(&window, row.name);
        // Must come before the action is used. A failure leaves only this function, and the
        // calling test goes on.
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), translated(row.text));
        // Without a tooltip of its own an action derives one from its text, with mnemonics and
        // trailing dots removed, so "Add Video..." would not come back unchanged. Such rows are
        // left out of the comparison.
        if (row.toolTip) {
            EXPECT_EQ(action->toolTip(), translated(row.toolTip));
        }
        EXPECT_EQ(action->statusTip(), translated(row.statusTip ? row.statusTip : ""));
        // Decides for hotkey and actionId together. Under "T:" the hotkey of "actionAdd_Folder"
        // reads "T:Ctrl+F", while "actionAdd_Video" has no such flag and keeps "Ctrl+O".
        const bool keys = (row.flags & TranslatedKeys) != 0;
        // A null source: the form sets no such property.
        const struct
        {
            const char* property;
            const char* source;
            bool translatable;
        } properties[] = {
            {"hotkey", row.hotkey, keys},
            {"actionId", row.actionId, keys},
            {"name", row.displayName, true},
        };
        for (const auto& expected : properties) {
            SCOPED_TRACE(expected.property);
            const QVariant value = action->property(expected.property);
            // A property that was not set reads as an invalid QVariant, an empty one as a valid
            // empty text. This line therefore tells an action without a hotkey from one whose
            // hotkey is "".
            EXPECT_EQ(value.isValid(), expected.source != nullptr);
            if (expected.source) {
                EXPECT_EQ(value.toString(), translated(expected.source, expected.translatable));
            }
        }
    }
    for (const MenuRow& row : Menus()) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(NamedChild<QMenu>(&window, row.name)->title(), translated(row.title));
    }
    for (const WidgetText& row : kWidgetTexts) {
        SCOPED_TRACE(row.object);
        // Widgets are looked up among the form's own objects, since an object inside an embedded
        // panel may have the same name.
        const QWidget* widget = window.FormChild<QWidget>(row.object);
        ASSERT_NE(widget, nullptr);
        if (row.text) {
            // Read as a property, so that labels, buttons and check boxes need no cast to their
            // own classes.
            EXPECT_EQ(widget->property("text").toString(), translated(row.text));
        }
        EXPECT_EQ(widget->toolTip(), translated(row.toolTip ? row.toolTip : ""));
        // The table has no column for status tips because no widget in it may have one, under any
        // catalogue.
        EXPECT_TRUE(widget->statusTip().isEmpty());
    }
    for (const WidgetProperty& row : kWidgetProperties) {
        SCOPED_TRACE(std::string(row.object) + "." + row.property);
        EXPECT_EQ(window.FormChild<QWidget>(row.object)->property(row.property).toString(),
                  translated(row.value, row.translatable));
    }
}

// Compares the actions with the table three ways: the order in which they were made, their texts
// and properties, and their states on a new window.
TEST(MainFormFormActionsTest, ActionsComeInOrderWithTextsPropertiesAndStates)
{
    FormWindow window;
    QStringList created;
    // Qt lists children in the order in which they were added, so this gives the creation order.
    // Direct children are enough because the form's actions belong to the window; separators and
    // the actions of submenus belong to their menus.
    for (const QAction* action : window.findChildren<QAction*>(Qt::FindDirectChildrenOnly)) {
        // Drops other actions that belong to the window but were not named by the form.
        if (action->objectName().startsWith("action"))
            created << action->objectName();
    }
    QStringList expected;
    for (const ActionRow& row : kActions)
        expected << row.name;
    // The whole lists are compared, so an action without a row fails as well as a row without an
    // action. A new action needs its row at its place in the creation order.
    EXPECT_EQ(created, expected);

    // The empty prefix asks for the plain sources, as no catalogue is installed here.
    ExpectTexts(window, QString());
    for (const ActionRow& row : kActions) {
        SCOPED_TRACE(row.name);
        const QAction* action = NamedChild<QAction>(&window, row.name);
        // Menus only refer to the actions; the window owns them, and so they outlive any single
        // menu.
        EXPECT_EQ(action->parent(), &window);
        // For "actionRotate", with flags 11, the lines from here on expect it to be checkable,
        // unchecked, disabled, visible and without an icon in menus.
        EXPECT_EQ(action->isCheckable(), (row.flags & Checkable) != 0);
        EXPECT_FALSE(action->isChecked());
        // Qt disables an action while it is hidden.
        EXPECT_EQ(action->isEnabled(), (row.flags & (Disabled | Invisible)) == 0);
        EXPECT_EQ(action->isVisible(), (row.flags & Invisible) == 0);
        EXPECT_EQ(action->isIconVisibleInMenu(), (row.flags & NoIconInMenu) == 0);
        // The hotkey service sets the keys; the form gives only Minimize a shortcut of its own.
        EXPECT_EQ(action->shortcut(), QString(row.name) == "actionMinimize" ? QKeySequence("Ctrl+M") : QKeySequence());
    }
}

// Checks the menus in both directions: each holds exactly its entries in order, and the actions
// that no menu holds are exactly those listed at the end.
TEST(MainFormFormMenusTest, MenusHoldTheirEntriesWithSeparators)
{
    FormWindow window;
    EXPECT_EQ(Entries(window.ui.menuBar),
              QStringList({"menuMacOSMenu", "menuFile", "menuEdit", "menuConvert", "menuPlayback", "menuTools",
                           "menuWindow", "menuHelp"}));
    // Gathers the entries of all menus, including "-" and the names of submenus. Those are no
    // action names, so they do not disturb the lookup below.
    std::set<QString> inMenus;
    for (const MenuRow& row : Menus()) {
        SCOPED_TRACE(row.name);
        const QMenu* menu = NamedChild<QMenu>(&window, row.name);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(Entries(menu), row.entries);
        inMenus.insert(row.entries.begin(), row.entries.end());
    }
    // Being listed as an entry does not settle who owns a submenu. These two are children of the
    // menu they open from and are destroyed with it.
    EXPECT_EQ(NamedChild<QMenu>(&window, "menuLanguage")->parent(), window.ui.menuTools);
    EXPECT_EQ(NamedChild<QMenu>(&window, "menuTheme")->parent(), window.ui.menuTools);
    QStringList inNoMenu;
    for (const ActionRow& row : kActions) {
        if (!inMenus.count(row.name))
            inNoMenu << row.name;
    }
    // An action dropped from its menu turns up here even if that menu's row was adjusted to match,
    // and an action newly put into a menu has to leave this list. The order is that of kActions.
    EXPECT_EQ(inNoMenu, QStringList({"action_Preferences", "actionHelp_Topics", "actionFAQ2",
                                     "actionShowEffectCaption", "actionPreference", "actionEnglish", "actionStyle",
                                     "actionCancelEffect", "actionApplyEffect", "actionResetEffect"}));
}

// A catalogue that has an entry for every text of one context: the text with a prefix.
class PrefixingTranslator : public QTranslator
{
public:
    PrefixingTranslator(const char* context, QString prefix)
        : m_context(context)
        , m_prefix(std::move(prefix))
    {
    }

    // A null QString means that this catalogue has no entry, and Qt then tries the next one and
    // finally falls back to the source text. In the context "MainFormClass" with the prefix "T:",
    // "Reset" gives "T:Reset"; in any other context "Reset" stays as it is.
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        // The stored context is a QByteArray, so this compares characters and not the addresses of
        // two literals.
        if (m_context != context || !*sourceText)
            return QString();
        return m_prefix + QString::fromUtf8(sourceText);
    }

    // The base class judges by loaded catalogue data, of which this class has none.
    // installTranslator returns false for an empty translator, and the test below requires true.
    bool isEmpty() const override { return false; }

private:
    QByteArray m_context;
    QString m_prefix;
};

// Switches one window through three catalogues in a row, so each step has to replace what the step
// before left behind. A property or text that is set only during the setup would keep its old
// value and fail.
TEST(MainFormFormTranslationTest, RetranslationSetsTextsAndTranslatablePropertiesFromTheCatalogue)
{
    FormWindow window;
    // Counted before the first retranslation, for the comparison at the end.
    const int objects = window.findChildren<QObject*>().size();
    const struct
    {
        const char* catalogue;
        const char* context;
        // What must stand before the form's texts. Empty means that they have to return to their
        // sources, which shows that the "T:" of the first row is gone. The last prefix has a
        // letter outside ASCII and so also passes through the UTF-8 conversion.
        QString prefix;
    } rows[] = {
        {"with the form's texts", "MainFormClass", "T:"},
        // Back to English: a catalogue without the form's entries.
        {"with other texts only", "FileListHeader", QString()},
        {"with the form's texts again", "MainFormClass", "Ü "},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.catalogue);
        // The row with the foreign context still gets a visible prefix, so a text of the form
        // taken from that catalogue by mistake would read "other:..." and fail.
        PrefixingTranslator translator(row.context, row.prefix.isEmpty() ? "other:" : row.prefix);
        ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
        // Called by hand, because FormWindow does not react to the language change event that
        // installing a translator brings about.
        window.ui.retranslateUi(&window);
        ExpectTexts(window, row.prefix);
        // Taken out at the end of each round, so the next row meets only its own catalogue.
        QCoreApplication::removeTranslator(&translator);
    }
    EXPECT_EQ(window.findChildren<QObject*>().size(), objects) << "retranslating creates nothing";
}

// Records which texts the form asks the catalogues for.
TEST(MainFormFormCatalogueTest, EveryLocaleTranslatesEveryTextOfTheForm)
{
    // Built before the recorder is installed, so the requests made during the setup are not
    // recorded.
    FormWindow window;
    RecordingTranslator recorder;
    ASSERT_TRUE(QCoreApplication::installTranslator(&recorder));
    // Installing asks for the application's own texts.
    recorder.asked.clear();
    // Only this pass is recorded, so the list holds what the form asks for whenever the language
    // changes.
    window.ui.retranslateUi(&window);
    QCoreApplication::removeTranslator(&recorder);
    // Without a lower bound a recorder that heard nothing would let the loops below pass without
    // checking a single text.
    ASSERT_GT(recorder.asked.size(), 100u);

    // Keys and selectors are translatable so that a locale could change them; ours keep them.
    const std::set<std::string> kept = {"Ctrl+F", "AddFolder", "Space",     "PlayPause",          "NextFrame",
                                        "PrevFrame", "Alt+Enter", "GoFullscreen", "horizontalSeparator"};
    // Every locale is held against the same recorded requests, so a text newly added to the form
    // is demanded from all of them without a change to this test.
    for (const char* locale : kReelforgeLocales) {
        SCOPED_TRACE(locale);
        QTranslator catalogue;
        ASSERT_TRUE(LoadReelforgeCatalogue(catalogue, locale));
        for (const auto& [context, source] : recorder.asked) {
            SCOPED_TRACE(source);
            // A request in another context would mean that the form's retranslation also sets
            // texts that belong to another class and its catalogue entries.
            EXPECT_EQ(context, "MainFormClass");
            const QString translated = ExpectTranslated(catalogue, locale, context.c_str(), source.c_str());
            // For these nine the answer has to equal the source, so "Space" stays "Space" in each
            // locale. They are property values such as hotkeys, action ids and the style tag,
            // which other code compares or parses and no user reads as prose.
            if (kept.count(source)) {
                EXPECT_EQ(translated, QString::fromStdString(source));
            }
            // A text that starts with a blank keeps it in every language.
            EXPECT_EQ(translated.startsWith(' '), source[0] == ' ');
        }
    }
}

} // namespace
