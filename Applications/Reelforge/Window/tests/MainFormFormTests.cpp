/*
 * Checks the structure, the wiring and the look of the main form on freshly built windows. One
 * table names objects with their class, container and property values, and one loop compares its
 * rows with the live objects. A second table pairs a trigger with the line it must leave in the
 * window's call list. The remaining tests cover dock areas, the pages that stacks start on, and
 * the picture under the light and the dark theme. No window is shared between tests, so neither
 * recorded calls nor changed states carry over. The theme test alone depends on order: theme, then
 * application stylesheet, then window.
 */
#include <functional>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDockWidget>
#include <QFrame>
#include <QImage>
#include <QMenuBar>
#include <QModelIndex>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStringList>
#include <QToolButton>
#include <gtest/gtest.h>

#include "Applications/Reelforge/Window/tests/FormWindow.h"
#include "Applications/Reelforge/tests/ScreenshotChecks.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/LookAndFeel/LookAndFeelManager.h"

using Ordane::Gui::LookAndFeelManager;
using Ordane::Gui::Utf8ToQString;
using Ordane::Testing::FormWindow;
using Ordane::Testing::SaveScreenshot;

namespace {

// The nearest ancestor with a name of the form's own, past Qt's inner widgets (a scroll area's viewport).
QString Container(const QObject* object)
{
    // For "files" the direct parent "nonemptyPage" already qualifies. For
    // "scrollAreaWidgetContents" the parent is the viewport, whose name begins with "qt_", so the
    // climb goes one step further and gives "effectPanel".
    for (const QObject* parent = object->parent(); parent; parent = parent->parent()) {
        if (!parent->objectName().isEmpty() && !parent->objectName().startsWith("qt_"))
            return parent->objectName();
    }
    // No ancestor has a usable name. The empty text matches no row of the table, so such an object
    // fails its container check.
    return QString();
}

// Enumerations and flags are written as their int; everything else compares as a value.
void ExpectProperty(const QObject* object, const char* property, const QVariant& expected)
{
    SCOPED_TRACE(property);
    const QVariant actual = object->property(property);
    // An unknown property name gives an invalid QVariant. The ASSERT leaves only this function, so
    // the caller goes on with the row's next setting.
    ASSERT_TRUE(actual.isValid());
    // A property of an enumeration or flag type carries its own meta type while the table holds a
    // plain int, so both sides are brought to int first. For example, the alignment of
    // "playerErrorLabel" is a flag value that converts to the same number as int(Qt::AlignCenter).
    if (expected.typeId() == QMetaType::Int)
        EXPECT_EQ(actual.toInt(), expected.toInt());
    else
        EXPECT_EQ(actual, expected);
}

// The type of the written value selects the comparison in ExpectProperty: 550 or int(QFrame::Box)
// makes an Int variant and goes through toInt, while true, a QSize or a QString is compared as it
// is. Enumerations therefore need the int cast in the table.
struct Setting
{
    const char* property;
    QVariant value;
};

struct FormObject
{
    const char* name;
    // Compared with the name in the meta-object, so it is the class of the object itself and not a
    // Qt base, with its namespace where it has one, as in "Ordane::Gui::PresetComboBox".
    const char* className;
    // What Container returns for the object, which need not be its direct parent.
    const char* container;
    // Only the properties named here are compared. An empty list still checks that the object
    // exists once, with its class and container.
    std::vector<Setting> settings;
};

// The check runs from this table to the form, so an object added to the form is covered only once
// it has a row here. The four effect panels and the playback panel have rows themselves, but the
// objects inside them are skipped by FormChildren. The table is built during static
// initialisation, before a QApplication can be relied on, so it holds plain values and no widgets.
const std::vector<FormObject> kFormObjects = {
    {"centralWidget", "QWidget", "MainFormClass", {{"minimumWidth", 550}}},
    {"filesHeader", "FileListHeader", "centralWidget", {}},
    {"filePanel", "QStackedWidget", "centralWidget", {}},
    {"nonemptyPage", "QWidget", "filePanel", {}},
    {"files", "DragDropListView", "nonemptyPage",
     {{"frameShape", int(QFrame::NoFrame)},
      {"focusPolicy", int(Qt::ClickFocus)},
      {"contextMenuPolicy", int(Qt::CustomContextMenu)},
      {"acceptDrops", true},
      {"dragEnabled", true},
      {"dragDropMode", int(QAbstractItemView::DragDrop)},
      {"defaultDropAction", int(Qt::CopyAction)},
      {"dragDropOverwriteMode", false},
      {"editTriggers", int(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed)},
      {"selectionMode", int(QAbstractItemView::ExtendedSelection)},
      {"selectionBehavior", int(QAbstractItemView::SelectRows)},
      {"autoFillBackground", false}}},
    {"emptyPage", "QWidget", "filePanel", {}},
    {"dragAndDropLabel", "QLabel", "emptyPage",
     {{"contextMenuPolicy", int(Qt::CustomContextMenu)}, {"acceptDrops", true}}},
    {"dragHereLabel", "QLabel", "emptyPage",
     {{"contextMenuPolicy", int(Qt::CustomContextMenu)}, {"acceptDrops", true}}},
    {"effectPanel", "QScrollArea", "centralWidget",
     {{"frameShape", int(QFrame::Box)},
      {"horizontalScrollBarPolicy", int(Qt::ScrollBarAlwaysOff)},
      {"verticalScrollBarPolicy", int(Qt::ScrollBarAlwaysOff)},
      {"widgetResizable", true}}},
    {"scrollAreaWidgetContents", "QWidget", "effectPanel", {}},
    {"effectSettingsStackedWidget", "QStackedWidget", "scrollAreaWidgetContents", {}},
    {"page", "QWidget", "effectSettingsStackedWidget", {}},
    {"effectRotateSettingsWidget", "RotateSettingsWidget", "page", {}},
    {"page_2", "QWidget", "effectSettingsStackedWidget", {}},
    {"effectCaptionsSettingsWidget", "CaptionsSettingsWidget", "page_2", {}},
    {"page_3", "QWidget", "effectSettingsStackedWidget", {}},
    {"effectWatermarkSettingsWidget", "WatermarkSettingsWidget", "page_3", {}},
    {"page_4", "QWidget", "effectSettingsStackedWidget", {}},
    {"effectAdjustVideoSettingsWidget", "AdjustVideoSettingsWidget", "page_4", {}},
    {"effectPanelHideButton", "QToolButton", "scrollAreaWidgetContents",
     {{"minimumSize", QSize(16, 16)}, {"maximumSize", QSize(16, 16)}}},
    {"effectResetButton", "QToolButton", "scrollAreaWidgetContents", {}},
    {"widget_2", "QWidget", "scrollAreaWidgetContents", {{"maximumWidth", 30}}},
    {"effectCancelButton", "QToolButton", "scrollAreaWidgetContents", {}},
    {"widget", "QWidget", "scrollAreaWidgetContents", {{"maximumWidth", 2}}},
    {"effectApplyButton", "QToolButton", "scrollAreaWidgetContents", {}},
    {"line", "QFrame", "centralWidget",
     {{"frameShape", int(QFrame::HLine)}, {"frameShadow", int(QFrame::Sunken)}, {"maximumHeight", 2}}},
    {"effectToolBarWidget", "QWidget", "centralWidget", {{"minimumHeight", 38}, {"maximumHeight", 38}}},
    {"effectRotateButton", "QToolButton", "effectToolBarWidget",
     {{"toolButtonStyle", int(Qt::ToolButtonTextBesideIcon)}}},
    {"effectCaptionsButton", "QToolButton", "effectToolBarWidget", {}},
    {"effectWatermarkButton", "QToolButton", "effectToolBarWidget", {}},
    {"effectAdjustVideoButton", "QToolButton", "effectToolBarWidget", {}},
    {"showPlayer", "QCheckBox", "effectToolBarWidget", {}},
    {"menuBar", "QMenuBar", "MainFormClass", {}},
    {"playerContainer", "QDockWidget", "MainFormClass",
     {{"minimumSize", QSize(454, 367)},
      {"allowedAreas", int(Qt::RightDockWidgetArea)},
      {"features", int(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
                       | QDockWidget::DockWidgetFloatable)}}},
    {"playerContents", "QWidget", "playerContainer", {}},
    {"playerBackground", "QWidget", "playerContents", {}},
    {"playerStackedWidget", "QStackedWidget", "playerBackground", {}},
    {"playerAudioWidget", "QWidget", "playerStackedWidget", {}},
    {"playerVideoWidget", "QWidget", "playerStackedWidget", {}},
    {"playerErrorWidget", "QWidget", "playerStackedWidget", {}},
    {"playerErrorIconLabel", "QLabel", "playerErrorWidget", {}},
    {"playerErrorLabel", "QLabel", "playerErrorWidget",
     {{"alignment", int(Qt::AlignCenter)}, {"wordWrap", true}}},
    {"fakeLine", "QFrame", "playerContents",
     {{"frameShape", int(QFrame::HLine)},
      {"frameShadow", int(QFrame::Plain)},
      {"lineWidth", 0},
      {"styleSheet", QString("border: none; background:transparent;")}}},
    {"playerPlaybackControlPanel", "PlayerControlPanel", "playerContents",
     {{"minimumHeight", 80}, {"maximumHeight", 80}}},
    {"bottomPanelDock", "QDockWidget", "MainFormClass",
     {{"minimumHeight", 105},
      {"maximumHeight", 105},
      {"minimumWidth", 599},
      {"allowedAreas", int(Qt::BottomDockWidgetArea)},
      {"features", int(QDockWidget::NoDockWidgetFeatures)}}},
    {"bottomPanelContents", "QWidget", "bottomPanelDock", {}},
    {"bottomPanel", "QStackedWidget", "bottomPanelContents", {}},
    {"startPage", "QWidget", "bottomPanel", {}},
    {"presetIcon", "QToolButton", "startPage",
     {{"minimumSize", QSize(86, 90)}, {"maximumSize", QSize(86, 90)}, {"iconSize", QSize(73, 73)}}},
    {"presetLabel", "QLabel", "startPage", {{"alignment", int(Qt::AlignRight | Qt::AlignVCenter)}}},
    {"preset", "Ordane::Gui::PresetComboBox", "startPage", {{"frame", true}}},
    {"configurePreset", "QToolButton", "startPage", {}},
    {"destinationLabel", "QLabel", "startPage", {{"alignment", int(Qt::AlignRight | Qt::AlignVCenter)}}},
    {"destination", "QComboBox", "startPage", {{"editable", true}}},
    {"browseDestination", "QToolButton", "startPage",
     {{"minimumHeight", 28},
      {"toolButtonStyle", int(Qt::ToolButtonTextOnly)},
      {"popupMode", int(QToolButton::MenuButtonPopup)}}},
    {"joinCheckBox", "QCheckBox", "startPage", {}},
    {"ShareFrame", "QFrame", "startPage", {{"frameShape", int(QFrame::NoFrame)}}},
    {"start", "QPushButton", "startPage", {{"minimumSize", QSize(80, 80)}, {"maximumSize", QSize(80, 80)}}},
    {"stopPage", "QWidget", "bottomPanel", {}},
    {"label_6", "QLabel", "stopPage", {}},
    {"totalProgressLabel", "QLabel", "stopPage", {}},
    {"progressBar", "QProgressBar", "stopPage", {{"value", 0}, {"textVisible", false}}},
    {"label_3", "QLabel", "stopPage", {}},
    {"elapsedTimeLabel", "QLabel", "stopPage", {}},
    {"remainingTimeTextLabel", "QLabel", "stopPage", {}},
    {"remainingTimeLabel", "QLabel", "stopPage", {}},
    {"stop", "QPushButton", "stopPage", {{"minimumSize", QSize(80, 80)}}},
    {"topPanelDock", "QDockWidget", "MainFormClass",
     {{"minimumHeight", 40},
      {"maximumHeight", 40},
      {"minimumWidth", 623},
      {"allowedAreas", int(Qt::TopDockWidgetArea)},
      {"features", int(QDockWidget::NoDockWidgetFeatures)}}},
    {"topPanelContents", "QWidget", "topPanelDock", {}},
    {"addVideo", "QToolButton", "topPanelContents", {{"toolButtonStyle", int(Qt::ToolButtonTextBesideIcon)}}},
    {"addAudio", "QToolButton", "topPanelContents", {{"toolButtonStyle", int(Qt::ToolButtonTextBesideIcon)}}},
    {"addDVD", "QToolButton", "topPanelContents", {{"toolButtonStyle", int(Qt::ToolButtonTextBesideIcon)}}},
    {"youTubeIcon", "QToolButton", "topPanelContents", {}},
    {"goglePlusIcon", "QToolButton", "topPanelContents", {}},
    {"facebookIcon", "QToolButton", "topPanelContents", {}},
    {"vKontakteIcon", "QToolButton", "topPanelContents", {}},
    {"homepageIcon", "QToolButton", "topPanelContents", {}},
};

// The window's own values are checked first, apart from the table, because a search for children
// does not return the window itself.
TEST(MainFormFormObjectsTest, EveryObjectHasItsClassPlaceAndSettings)
{
    FormWindow window;
    EXPECT_EQ(window.objectName(), "MainFormClass");
    EXPECT_EQ(window.size(), QSize(1008, 770));
    // The minimum width equals the initial width, so the window starts as narrow as it can get,
    // while its height may shrink by 124, from 770 to 646.
    EXPECT_EQ(window.minimumSize(), QSize(1008, 646));
    EXPECT_EQ(window.contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_EQ(window.centralWidget(), window.ui.centralWidget);
    EXPECT_EQ(window.menuBar(), window.ui.menuBar);
    for (const FormObject& row : kFormObjects) {
        SCOPED_TRACE(row.name);
        const QList<QObject*> named = window.FormChildren<QObject>(row.name);
        // The count is settled before front() is used: with none there is nothing to take, and
        // with two it would be open which one the row means. This ASSERT stands in the test body,
        // so a failure ends the test and later rows are not compared.
        ASSERT_EQ(named.size(), 1) << "one object of that name";
        const QObject* object = named.front();
        // Compares the characters; EXPECT_EQ on two char pointers would compare addresses.
        EXPECT_STREQ(object->metaObject()->className(), row.className);
        EXPECT_EQ(Container(object), row.container);
        for (const Setting& setting : row.settings)
            ExpectProperty(object, setting.property, setting.value);
    }
}

// The allowedAreas in the object table tell where a dock may go; this test asks where it has been
// put. A dock can have the right permission and still sit elsewhere.
TEST(MainFormFormObjectsTest, DocksSitInTheirOwnAreas)
{
    FormWindow window;
    const std::pair<QDockWidget*, Qt::DockWidgetArea> docks[] = {
        {window.ui.playerContainer, Qt::RightDockWidgetArea},
        {window.ui.bottomPanelDock, Qt::BottomDockWidgetArea},
        {window.ui.topPanelDock, Qt::TopDockWidgetArea},
    };
    for (const auto& [dock, area] : docks) {
        SCOPED_TRACE(dock->objectName().toStdString());
        // For a dock that was not added to the main window this is Qt::NoDockWidgetArea, so a
        // missing addDockWidget call fails here too.
        EXPECT_EQ(window.dockWidgetArea(dock), area);
        EXPECT_FALSE(dock->isFloating());
    }
}

// One signal of the form and the line that its slot must leave in FormWindow::calls.
struct ConnectionRow
{
    // Only a label for the failure trace; the widget is picked inside the trigger.
    const char* sender;
    std::function<void(Ui_MainFormClass&)> trigger;
    // Null when the trigger must leave the list empty.
    const char* call;
};

// The whole list is compared, not just searched for the expected line, so a signal connected twice
// shows up as two lines and a stray connection as an extra one.
TEST(MainFormFormConnectionsTest, EachSenderReachesExactlyItsSlotOnce)
{
    // Controls that can simply be pressed are clicked. Where a click would need list rows or
    // preset entries first, the signal is emitted directly, which runs the same connection:
    // currentIndexChanged(3) on the preset box must arrive as "OnPresetCurrentIndexChanged 3". An
    // empty QModelIndex is invalid, hence the 0 in the two list rows. The join box starts
    // unchecked, so a click can only show the 1, and the 0 needs an emitted toggled(false).
    const ConnectionRow rows[] = {
        {"configurePreset", [](Ui_MainFormClass& ui) { ui.configurePreset->click(); }, "OnConfigurePresetClicked"},
        {"preset", [](Ui_MainFormClass& ui) { emit ui.preset->currentIndexChanged(3); },
         "OnPresetCurrentIndexChanged 3"},
        {"addVideo", [](Ui_MainFormClass& ui) { ui.addVideo->click(); }, "OnAddVideoClicked"},
        {"addAudio", [](Ui_MainFormClass& ui) { ui.addAudio->click(); }, "OnAddAudioClicked"},
        {"addDVD", [](Ui_MainFormClass& ui) { ui.addDVD->click(); }, "OnAddDVDClicked"},
        {"youTubeIcon", [](Ui_MainFormClass& ui) { ui.youTubeIcon->click(); }, "OnShowYouTubePage"},
        {"goglePlusIcon", [](Ui_MainFormClass& ui) { ui.goglePlusIcon->click(); }, "OnShowGooglePlusPage"},
        {"facebookIcon", [](Ui_MainFormClass& ui) { ui.facebookIcon->click(); }, "OnShowFacebookPage"},
        {"vKontakteIcon", [](Ui_MainFormClass& ui) { ui.vKontakteIcon->click(); }, "OnShowVKontaktePage"},
        {"homepageIcon", [](Ui_MainFormClass& ui) { ui.homepageIcon->click(); }, "OnVisitHomePage"},
        {"files clicked", [](Ui_MainFormClass& ui) { emit ui.files->clicked(QModelIndex()); }, "OnItemClicked 0"},
        {"files double-clicked", [](Ui_MainFormClass& ui) { emit ui.files->doubleClicked(QModelIndex()); },
         "OnItemDoubleClicked 0"},
        {"joinCheckBox", [](Ui_MainFormClass& ui) { ui.joinCheckBox->click(); }, "OnJoin 1"},
        {"joinCheckBox off", [](Ui_MainFormClass& ui) { emit ui.joinCheckBox->toggled(false); }, "OnJoin 0"},
        // Nothing else reacts to the effect panel's buttons and the other controls.
        {"other buttons",
         [](Ui_MainFormClass& ui) {
             const std::initializer_list<QAbstractButton*> buttons = {
                 ui.effectResetButton, ui.effectCancelButton, ui.effectApplyButton, ui.effectRotateButton,
                 ui.browseDestination, ui.start, ui.stop};
             // All seven are pressed on one window before the list is looked at, so a failure
             // shows the recorded calls but not directly which button made them.
             for (QAbstractButton* button : buttons)
                 button->click();
         },
         nullptr},
    };
    for (const ConnectionRow& row : rows) {
        SCOPED_TRACE(row.sender);
        // A new window for each row starts with an empty list and with controls in their initial
        // state. The click on the join box relies on that to turn it on and not off.
        FormWindow window;
        // Separates calls made during the setup from those of the trigger; otherwise a signal sent
        // while the form is being built would look like a wrong connection.
        EXPECT_TRUE(window.calls.isEmpty()) << "setting up calls nothing";
        row.trigger(window.ui);
        // A null call becomes an empty list and not a list with one empty text, which would not
        // compare equal to it.
        EXPECT_EQ(window.calls, row.call ? QStringList(row.call) : QStringList());
    }
}

// The hide button is connected to the cancel button within the form, so whatever is attached to
// cancel also runs on hiding. No slot of the window takes part, which the empty call list
// confirms.
TEST(MainFormFormConnectionsTest, HidingTheEffectPanelPressesCancel)
{
    FormWindow window;
    // The spy has to exist before the click, since it counts only signals sent after it was
    // attached.
    QSignalSpy cancel(window.ui.effectCancelButton, &QToolButton::clicked);
    window.ui.effectPanelHideButton->click();
    EXPECT_EQ(cancel.size(), 1);
    EXPECT_TRUE(window.calls.isEmpty());
}

// The effect stack does not follow the test's name: it starts at index 2, on "page_3" with the
// watermark panel. The other three start at index 0.
TEST(MainFormFormPagesTest, StacksStartOnTheirFirstPages)
{
    FormWindow window;
    const struct
    {
        QStackedWidget* stack;
        int index;
        const char* page;
    } rows[] = {
        {window.ui.filePanel, 0, "nonemptyPage"},
        {window.ui.effectSettingsStackedWidget, 2, "page_3"},
        {window.ui.playerStackedWidget, 0, "playerAudioWidget"},
        {window.ui.bottomPanel, 0, "startPage"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.page);
        // Index and page name are checked together, because swapping two pages can leave the index
        // as it was while another page shows.
        EXPECT_EQ(row.stack->currentIndex(), row.index);
        EXPECT_EQ(row.stack->currentWidget()->objectName(), row.page);
    }
    // A page's name says nothing of its content, so this ties the starting page to the watermark
    // panel itself: the one found below the page must be the one the form's member points to.
    EXPECT_EQ(window.ui.effectSettingsStackedWidget->currentWidget()->findChild<WatermarkSettingsWidget*>(),
              window.ui.effectWatermarkSettingsWidget);
}

// The window under a shipped theme, saved as MainForm-<theme>.png.
QImage Shoot(LookAndFeelManager& manager, const std::string& theme)
{
    // The theme is chosen first because the united stylesheet is read from the manager on the next
    // line.
    manager.SetTheme(theme);
    // The stylesheet applies to the whole application, so the second call replaces what the first
    // one set.
    qApp->setStyleSheet(Utf8ToQString(manager.GetUnitedStylesheet()));
    // The form reads the plus of the add buttons from the theme as it sets up.
    FormWindow window;
    // Widgets are normally polished when they are first shown, and this window is not shown. The
    // call applies the stylesheet to it and its children, so that icons coming from there are
    // present when the loop looks at them.
    window.ensurePolished();
    for (const QToolButton* button :
         {window.ui.addVideo, window.ui.addAudio, window.ui.addDVD, window.ui.youTubeIcon, window.ui.goglePlusIcon,
          window.ui.facebookIcon, window.ui.vKontakteIcon, window.ui.homepageIcon, window.ui.effectRotateButton,
          window.ui.effectCaptionsButton, window.ui.effectWatermarkButton, window.ui.effectAdjustVideoButton}) {
        SCOPED_TRACE(button->objectName().toStdString());
        // A null icon means that neither the form nor the theme supplied one. Being an EXPECT, it
        // lets the loop name every button without an icon in one run.
        EXPECT_FALSE(button->icon().isNull());
    }
    // Renders the window into a pixmap without putting it on the screen.
    const QImage image = window.grab().toImage();
    SaveScreenshot(image, "MainFormForm-" + Utf8ToQString(theme));
    return image;
}

// Takes the same form under both themes and needs no reference pictures: icons are checked inside
// Shoot, and here only the size and the difference between the two pictures.
TEST(MainFormFormThemeTest, EachThemeDressesTheWindowsButtons)
{
    LookAndFeelManager manager(REELFORGE_SHARE_DIR, {"Frontkit", "Reelforge"});
    const QImage light = Shoot(manager, LookAndFeelManager::themeLight);
    const QImage dark = Shoot(manager, LookAndFeelManager::themeDark);
    // Two null images compare equal and have no size, so a failed grab is caught here instead of
    // leading to confusing failures below.
    ASSERT_FALSE(light.isNull());
    // The grab is in device pixels, so this matches the form's own size at a device pixel ratio of
    // 1.
    EXPECT_EQ(light.size(), QSize(1008, 770));
    // Asks only for some difference, so either theme may be restyled without touching the test.
    // Equal pictures would mean that the switch of theme did not reach the window.
    EXPECT_NE(light, dark);
}

} // namespace
