/*
 * Checks that the main window keeps one current preset in step across its combo box, the icon
 * button, the tree popup and the general preset in the transcoder's model. The fixture writes a
 * user presets file, loads a storage with it and hands the storage and a transcoder to a real
 * window through pointers to private members. HandOver has to run before StartSequence, and Start
 * does both. Cases then act through the popup, the slots or the storage and compare the places
 * that show the preset. The preset dialog is a real one that answers itself, so no modal loop
 * runs.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <boost/intrusive_ptr.hpp>
#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidget>

#include "Applications/Reelforge/Window/MainForm.h"
#include "Applications/Reelforge/Window/PresetTreePopup.h"
#include "Applications/Reelforge/tests/CatalogueChecks.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/Widgets/PresetComboBox.h"
#include "Gui/Frontkit/tests/ModalAnswer.h"
#include "Sdk/Frontdoor/PresetOrderer.h"
#include "Sdk/Frontdoor/PresetStorage.h"
#include "Sdk/Io/DataOutputString.h"
#include "Sdk/Keystone/PropertySerializer.h"
#include "Sdk/Mintworks/ITranscoderDataItemInfo.h"
#include "Sdk/Mintworks/Settings.h"
#include "Sdk/Mintworks/Transcoder.h"
#include "Sdk/Paneline/tests/MemorySettingsManager.h"
#include "Sdk/Polyglot/LocalizationManager.h"
#include "Sdk/Recipebox/PresetDialog.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/NamedChild.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/QtWaits.h"

using Ordane::Conf::IPreset;
using Ordane::Frontdoor::PresetList;
using Ordane::Frontdoor::PresetStorage;
using Ordane::Gui::PresetComboBox;
using Ordane::Gui::PresetDialog;
using Ordane::Gui::PresetTreeWidget;
using Ordane::Gui::QStringToUtf8;
using Ordane::Gui::Utf8ToQString;
using Ordane::Testing::NamedChild;

// Comparing two of these compares addresses, not contents. The cases rely on it to tell the
// storage's own preset from a clone with the same id.
typedef boost::intrusive_ptr<const IPreset> PresetPtr;

// The window takes its engine objects in Initialize, together with the whole list side. These cases hand it the
// two objects the preset selection reads and run its start sequence alone, through the members themselves: an
// explicit instantiation may name private members, and the friend it defines hands them out.
template <class Tag, typename Tag::Type member>
struct MemberOf {
    // Each instantiation defines the Member overload for its tag, which returns the pointer given
    // as template argument.
    friend typename Tag::Type Member(Tag) { return member; }
};
// A tag names the type of one member pointer and declares the matching Member function. Because
// the declaration is a friend of the tag, a call such as Member(TranscoderMember()) finds it
// through its argument. The type has to equal the member's type in MainForm, otherwise the
// instantiation below does not compile.
struct TranscoderMember {
    typedef boost::shared_ptr<Transcoder> MainForm::*Type;
    friend Type Member(TranscoderMember);
};
struct StorageMember {
    typedef boost::intrusive_ptr<PresetStorage> MainForm::*Type;
    friend Type Member(StorageMember);
};
struct DisplayModeMember {
    typedef int MainForm::*Type;
    friend Type Member(DisplayModeMember);
};
// A pointer to a member function is called as (window.*Member(Tag()))(arguments); the outer
// parentheses are needed because the call binds tighter than the .* operator.
struct LoadPresetsMember {
    typedef void (MainForm::*Type)();
    friend Type Member(LoadPresetsMember);
};
struct SetPresetsListMember {
    typedef void (MainForm::*Type)(const std::vector<PresetPtr>&);
    friend Type Member(SetPresetsListMember);
};
struct SelectPresetMember {
    typedef void (MainForm::*Type)(int);
    friend Type Member(SelectPresetMember);
};
// One instantiation for each tag: a second one for the same tag would define its Member function
// twice. Renaming one of these members in MainForm breaks the build here.
template struct MemberOf<TranscoderMember, &MainForm::m_transcoder>;
template struct MemberOf<StorageMember, &MainForm::m_presetStorage>;
template struct MemberOf<DisplayModeMember, &MainForm::m_displayMode>;
template struct MemberOf<LoadPresetsMember, &MainForm::LoadPresets>;
template struct MemberOf<SetPresetsListMember, &MainForm::SetPresetsList>;
template struct MemberOf<SelectPresetMember, &MainForm::SelectPreset>;

namespace {

const char kBareId[] = "bare_mp3";
// Also the key under which the catalogues hold the translation, so it has to match the window's
// text character for character.
const char kErrorText[] = "The settings of this preset cannot be opened.";

std::vector<std::string> Ids(const PresetList& presets)
{
    // A null preset becomes a visible entry, so a comparison fails with readable text where a
    // dereference would crash.
    std::vector<std::string> ids;
    for (const PresetPtr& preset : presets)
        ids.push_back(preset ? preset->GetId() : "(null)");
    return ids;
}

QString ItemText(const PresetPtr& preset)
{
    // A name "Bare MP3" with the extension "mp3" gives "Bare MP3 (*.mp3)". The two-argument form
    // of arg fills both places in one pass, so a percent sign in a name is not taken for a place
    // to fill.
    return QStringLiteral("%1 (*.%2)").arg(Utf8ToQString(PresetStorage::LocalizedName(preset)),
                                           Utf8ToQString(preset->GetExtension()));
}

// The user's presets file holding one preset without a single tag, a copy of the shipped MP3 preset.
void WriteUserPresets(const PresetStorage& shipped, const std::string& path)
{
    Ordane::Core::Property entry = shipped.GetPreset("mp3_128")->GetProperty();
    entry.SetName("preset");
    entry.SetChildT<std::string>(IPreset::KEY_ID, kBareId);
    entry.SetChildT<std::string>(IPreset::KEY_NAME, "Bare MP3");
    // Dropping the child takes the copied tags with it; setting it again leaves the key in the
    // file with nothing in it.
    entry.RemoveChild(IPreset::KEY_TAGS);
    entry.SetChild(IPreset::KEY_TAGS);
    Ordane::Core::Property root("presets");
    root.SetArrayType();
    root.Add(entry);
    std::string text;
    Ordane::Core::PropertySerializer::Serialize(root, Ordane::Core::DataOutputString::Create(text));
    // The folder of the user's file need not exist yet, and QFile does not create folders.
    QDir().mkpath(QFileInfo(Utf8ToQString(path)).absolutePath());
    QFile file(Utf8ToQString(path));
    // A failed ASSERT leaves only this function, so the fixture's constructor would carry on
    // without the file, with the failure recorded.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.data(), static_cast<qint64>(text.size()));
}

// The storage as the program loads it: the shipped presets in the order file's order and the user's file.
boost::intrusive_ptr<PresetStorage> LoadedStorage(const std::string& standardPath, const std::string& userPath)
{
    const auto storage = PresetStorage::Create();
    // The orderer is set before loading, so it is there when the presets come in.
    storage->SetPresetOrderer(Ordane::Frontdoor::PresetOrderer::Create(REELFORGE_SHARE_DIR "/presets/order.json"));
    storage->LoadPresets(standardPath, userPath);
    return storage;
}

// What the scripted preset dialog does when the window runs it.
struct DialogAnswer {
    // Rejecting is the default, so a dialog that a case did not script changes nothing.
    bool accept = false;
    // The preset to select before accepting; empty keeps the dialog's own selection.
    std::string choose;
};

// The dialog holds a reference to the window and the window creates the dialog, so one name has to
// be known early. The dialog's member functions are defined after the window class for the same
// reason.
class PresetSelectionWindow;

// The real dialog, answered in place of its modal loop.
class ScriptedPresetDialog : public PresetDialog {
public:
    ScriptedPresetDialog(PresetSelectionWindow& window, const boost::intrusive_ptr<PresetStorage>& storage,
                         const PresetPtr& current);
    int exec() override;

private:
    PresetSelectionWindow& m_window;
    const boost::intrusive_ptr<PresetStorage> m_storage;
};

// The window whose preset dialog is scripted; it keeps what the dialog was given and what it listed.
class PresetSelectionWindow : public MainForm {
public:
    DialogAnswer answer;
    // Counts the dialogs made. Cases set it back to zero or expect zero to prove that a path opens
    // none.
    int dialogs = 0;
    std::vector<std::string> offered;
    // Empty when the window passed no current preset.
    std::string current;
    // The dialog's rows when it ran.
    QStringList listed;
    // Turns null by itself when the dialog is deleted, which lets a case check that the window
    // does not keep a finished dialog.
    QPointer<PresetDialog> made;

protected:
    PresetDialog* CreatePresetDialog(const boost::intrusive_ptr<PresetStorage>& storage,
                                     const std::vector<PresetPtr>& offeredPresets,
                                     const PresetPtr& currentPreset) override
    {
        ++dialogs;
        offered = Ids(offeredPresets);
        current = currentPreset ? currentPreset->GetId() : "";
        made = new ScriptedPresetDialog(*this, storage, currentPreset);
        return made;
    }
};

// Offered every preset of the storage, so that the rows it keeps show the tag list the window gave it.
ScriptedPresetDialog::ScriptedPresetDialog(PresetSelectionWindow& window,
                                           const boost::intrusive_ptr<PresetStorage>& storage,
                                           const PresetPtr& current)
    : PresetDialog(storage, storage->GetPresets(), current, false, &window), m_window(window), m_storage(storage)
{
}

// Stands in for the modal loop: it notes the rows, selects the scripted preset and closes the
// dialog with the scripted result. No event loop is entered, so the call returns at once with the
// code a user's answer would have given.
int ScriptedPresetDialog::exec()
{
    auto* list = NamedChild<QListWidget>(this, "presetList");
    m_window.listed.clear();
    for (int row = 0; row < list->count(); ++row)
        m_window.listed.append(list->item(row)->text());
    if (!m_window.answer.choose.empty()) {
        // The rows show localized names, so the id is turned into a name first. The match must be
        // unique: two listed presets with the same name, or a preset filtered out of the list,
        // fail the check below.
        const QString name = Utf8ToQString(PresetStorage::LocalizedName(m_storage->GetPreset(m_window.answer.choose)));
        const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
        EXPECT_EQ(found.size(), 1) << m_window.answer.choose;
        if (!found.isEmpty())
            list->setCurrentItem(found.front());
    }
    // done() sets the result that the next line returns, just as exec() of a real dialog would.
    done(m_window.answer.accept ? QDialog::Accepted : QDialog::Rejected);
    return result();
}

class PresetSelectionTest : public ::testing::Test {
protected:
    PresetSelectionTest()
        : userPath(Settings::UserPresetsPath())
        , transcoder(boost::make_shared<Transcoder>(settings, Transcoder::PreviewParams()))
        , combo(NamedChild<PresetComboBox>(&window, "preset"))
        , icon(NamedChild<QToolButton>(&window, "presetIcon"))
        , popup(window.GetPresetsTree())
    {
        // The shipped presets are loaded once just to copy one of them into the user's file. The
        // file has to be complete before the next line loads the storage that the cases use.
        WriteUserPresets(*LoadedStorage(REELFORGE_SHARE_DIR "/presets/presets.json", ""), userPath);
        storage = LoadedStorage(REELFORGE_SHARE_DIR "/presets/presets.json", userPath);
        // The history in memory: every case starts with the default preset as the one last used.
        popup->SetSettingsStore(nullptr);
        // One item shows the model's general preset.
        itemUid = transcoder->GetModel().AddItem("/nowhere/clip.mp4", "/nowhere", "", nullptr, {}, {});
    }
    ~PresetSelectionTest() override { QFile::remove(Utf8ToQString(userPath)); }

    // What Initialize gives the preset selection first: the engine objects, the storage's events and the popup.
    void HandOver()
    {
        window.*Member(TranscoderMember()) = transcoder;
        window.*Member(StorageMember()) = storage;
        // From here on the window hears about added and deleted user presets; without it the combo
        // box would not be refilled.
        storage->RegisterEventHandler(&window);
        popup->Initialize(storage);
    }

    // The start sequence that Initialize runs after the list side is built.
    void StartSequence()
    {
        (window.*Member(LoadPresetsMember()))();
        window.*Member(DisplayModeMember()) = 0;
        (window.*Member(SetPresetsListMember()))(popup->GetPresetsSortedList());
        window.*Member(DisplayModeMember()) = popup->GetCurrentDisplayMode();
        // The last entry is the one to select: three entries give 2. An empty list gives -1, which
        // means no selection and is passed on as it is.
        const int last = static_cast<int>(popup->GetPresetsSortedList().size()) - 1;
        (window.*Member(SelectPresetMember()))(last);
        // Calls the slot by its name, which works whatever its access is. A misspelt or renamed
        // slot makes invokeMethod return false and fails the assertion instead of being skipped
        // silently.
        ASSERT_TRUE(QMetaObject::invokeMethod(&window, "OnPresetCurrentIndexChanged", Q_ARG(int, last)));
    }

    void Start()
    {
        HandOver();
        StartSequence();
    }

    void Invoke(const char* slot)
    {
        SCOPED_TRACE(slot);
        ASSERT_TRUE(QMetaObject::invokeMethod(&window, slot));
    }

    // Switches the popup to a display mode, as its buttons do.
    void ShowMode(int mode)
    {
        // Indexed by the display mode, so the order has to follow the mode values. The check below
        // catches a button that switches to another mode than the index says.
        const char* const buttons[] = {"recentButton", "firstGroupButton", "secondGroupButton"};
        NamedChild<QAbstractButton>(popup, buttons[mode])->click();
        ASSERT_EQ(popup->GetCurrentDisplayMode(), mode);
    }

    // The position of the preset in the popup's list of the current mode.
    int SortedIndex(const std::string& id) const
    {
        const std::vector<std::string> ids = Ids(popup->GetPresetsSortedList());
        const auto found = std::find(ids.begin(), ids.end(), id);
        // An id that is not in the list is reported, and the result is then the list's size, one
        // past the last valid position.
        EXPECT_NE(found, ids.end()) << id;
        return static_cast<int>(found - ids.begin());
    }

    // The user's choice of a preset of a mode in the popup.
    void Choose(int mode, const std::string& id)
    {
        // The mode goes first because the position is looked up in the list of the current mode;
        // the same preset can have another position, or none, in another mode.
        ShowMode(mode);
        emit popup->PresetSelected(SortedIndex(id));
    }

    // The combo box keeps the preset's id as item data. Without a current item the data is invalid
    // and the id comes out empty.
    std::string CurrentId() const { return QStringToUtf8(combo->currentData().toString()); }
    // Read through the item added in the constructor; null as long as the model has been given no
    // general preset.
    PresetPtr GeneralPreset() const { return transcoder->GetModel().GetItem(itemUid).GetGeneralPreset(); }

    // Gives the model a copy of the preset of that id, an object that the window never hands out: whether the
    // window calls the model again shows in whether the copy is still there.
    PresetPtr MarkGeneralPreset(const std::string& id)
    {
        const PresetPtr copy = storage->GetPreset(id)->Clone();
        transcoder->GetModel().UpdateGeneralPreset(copy);
        return copy;
    }

    // The texts and ids of the combo box's items, against the presets they should be.
    void ExpectItems(const PresetList& presets) const
    {
        // Fatal, because the loop below indexes the presets by the combo box's positions.
        ASSERT_EQ(combo->count(), static_cast<int>(presets.size()));
        for (int i = 0; i < combo->count(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(combo->itemText(i), ItemText(presets[static_cast<std::size_t>(i)]));
            EXPECT_EQ(combo->itemData(i).toString(), Utf8ToQString(presets[static_cast<std::size_t>(i)]->GetId()));
            // The preset's picture belongs to the tool button, so the items themselves carry none.
            EXPECT_TRUE(combo->itemIcon(i).isNull());
        }
    }

    // QIcon has no comparison, so icons are rendered at one fixed size and compared as pixels.
    static QImage Picture(const QIcon& shown) { return shown.pixmap(QSize(73, 73)).toImage(); }

    // The order of the members matters. The transcoder is built from the settings, the three
    // pointers are looked up in the window, and the window is destroyed before the storage and the
    // transcoder it was given.
    const std::string userPath;
    Ordane::Testing::MemorySettingsManager settings;
    const boost::shared_ptr<Transcoder> transcoder;
    boost::intrusive_ptr<PresetStorage> storage;
    PresetSelectionWindow window;
    PresetComboBox* const combo;
    QToolButton* const icon;
    PresetTreePopup* const popup;
    std::string itemUid;
};

TEST_F(PresetSelectionTest, StartMakesTheLastEntryOfThePopupsListCurrent)
{
    HandOver();
    // The history already holds the default preset, so these two make three entries. They are
    // added between the two halves of the start, because the start sequence reads the list.
    popup->AddPresetToLastUsedHistory("mp3_192");
    popup->AddPresetToLastUsedHistory("mkv_h264_aac");
    QSignalSpy changed(&window, &MainForm::CurrentPresetChanged);
    StartSequence();

    const PresetList sorted = popup->GetPresetsSortedList();
    // The most recent entry stands last, which is why the start takes the last position, here 2,
    // as the current preset.
    ASSERT_EQ(Ids(sorted), (std::vector<std::string>{"mp4_h264_aac", "mp3_192", "mkv_h264_aac"}));
    ExpectItems(sorted);
    EXPECT_EQ(combo->currentIndex(), 2);
    // The start sequence selects the preset and then also runs the index slot, yet the change must
    // be announced once.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<std::string>(), "mkv_h264_aac");
    ASSERT_TRUE(GeneralPreset());
    EXPECT_EQ(GeneralPreset()->GetId(), "mkv_h264_aac");
    EXPECT_EQ(Picture(icon->icon()), Picture(popup->PresetIcon(storage->GetPreset("mkv_h264_aac"), "")));
}

TEST_F(PresetSelectionTest, AnEmptyListLeavesNoCurrentPresetAndEverySlotCopes)
{
    const std::string empty = Ordane::Testing::TemporaryDirectory() + "/no-presets.json";
    {
        QFile file(Utf8ToQString(empty));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("{\"presets\": {}}");
    }
    // Replaces the fixture's storage before Start hands it to the window, so the window never sees
    // the shipped presets.
    storage = LoadedStorage(empty, "");
    Start();
    ASSERT_TRUE(popup->GetPresetsSortedList().empty());
    EXPECT_EQ(combo->count(), 0);
    // With no entries the start sequence passes 0 - 1 = -1, and the combo box has to stay without
    // a current item.
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_FALSE(GeneralPreset());

    QSignalSpy changed(&window, &MainForm::CurrentPresetChanged);
    for (const char* slot :
         {"OnPresetTreePopupShow", "OnPresetsAdditionalIconUpdated", "AddPresetToLastUsedHistory", "OnConfigurePresetClicked"})
        Invoke(slot);
    window.OnNewPreset();
    window.OnDeleteUserPreset();
    QEvent languageChange(QEvent::LanguageChange);
    // sendEvent delivers at once, so the checks below see the window after it has handled the
    // language change.
    QApplication::sendEvent(&window, &languageChange);
    popup->hide();

    EXPECT_EQ(window.dialogs, 0);
    EXPECT_EQ(combo->count(), 0);
    EXPECT_TRUE(popup->GetPresetsSortedList().empty());
    EXPECT_EQ(changed.count(), 0);
    QFile::remove(Utf8ToQString(empty));
}

TEST_F(PresetSelectionTest, AChoiceInThePopupReachesTheModelOnlyWhenThePresetChanges)
{
    Start();
    struct Row {
        const char* name;
        int mode;
        const char* chosen;
        // The chosen preset was already current.
        bool same;
    };
    // The rows build on each other. The start leaves mp4_h264_aac current, the first row moves to
    // the 720p preset, the second picks it again and the third moves to flac. The fourth therefore
    // is a change, although its preset was current at the start, and the fifth repeats it.
    const Row rows[] = {
        {"another video preset", PresetTreeWidget::DISPLAY_MODE_FIRST_GROUP, "mp4_h264_aac_720p", false},
        {"the same again", PresetTreeWidget::DISPLAY_MODE_FIRST_GROUP, "mp4_h264_aac_720p", true},
        {"an audio preset", PresetTreeWidget::DISPLAY_MODE_SECOND_GROUP, "flac", false},
        {"the same from the last used", PresetTreeWidget::DISPLAY_MODE_LAST_USED, "mp4_h264_aac", false},
        {"the same again from the last used", PresetTreeWidget::DISPLAY_MODE_LAST_USED, "mp4_h264_aac", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const PresetPtr marked = MarkGeneralPreset(CurrentId());
        // Stale contents, which the choice replaces.
        {
            // Keeps the emptied combo box from reporting an index change to the window, which
            // would be mistaken for a choice. The scope ends the blocking before the real choice
            // is made.
            const QSignalBlocker blocker(combo);
            combo->clear();
        }
        // Cleared so that the picture check below can pass only if the choice sets the icon again.
        icon->setIcon(QIcon());
        QSignalSpy changed(&window, &MainForm::CurrentPresetChanged);

        Choose(row.mode, row.chosen);

        ExpectItems(popup->GetPresetsSortedList());
        EXPECT_EQ(combo->currentIndex(), SortedIndex(row.chosen));
        EXPECT_EQ(CurrentId(), row.chosen);
        const PresetPtr chosen = storage->GetPreset(row.chosen);
        EXPECT_EQ(Picture(icon->icon()), Picture(popup->PresetIcon(chosen, "")));
        // For a repeated choice the marked clone must still be in the model, which shows that the
        // window did not write to it. For a real change the model holds the storage's own object.
        if (row.same) {
            EXPECT_EQ(changed.count(), 0);
            EXPECT_EQ(GeneralPreset(), marked);
        } else {
            ASSERT_EQ(changed.count(), 1);
            EXPECT_EQ(changed.at(0).at(0).value<std::string>(), row.chosen);
            EXPECT_EQ(GeneralPreset(), chosen);
        }
    }
}

TEST_F(PresetSelectionTest, UserPresetsRefillTheListFromTheStorageAndKeepTheChoice)
{
    Start();
    Choose(PresetTreeWidget::DISPLAY_MODE_SECOND_GROUP, "mp3_320");
    const PresetPtr marked = MarkGeneralPreset("mp3_320");
    QSignalSpy changed(&window, &MainForm::CurrentPresetChanged);
    QSignalSpy indexChanged(combo, &QComboBox::currentIndexChanged);

    const PresetPtr added = storage->AddUserPreset(storage->GetPreset("mp3_192"));
    // The storage's event makes the window list the whole storage, not the popup's audio group
    // that was shown before.
    ExpectItems(storage->GetPresets());
    EXPECT_NE(combo->findData(Utf8ToQString(added->GetId())), -1);
    EXPECT_EQ(CurrentId(), "mp3_320");
    // The refill may move the current preset to another position, but it is still the same choice,
    // so neither the combo box nor the window may report a change.
    EXPECT_EQ(indexChanged.count(), 0);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(GeneralPreset(), marked);

    // The user preset carries its group's tag, so the popup offers it there.
    Choose(PresetTreeWidget::DISPLAY_MODE_SECOND_GROUP, added->GetId());
    ASSERT_EQ(CurrentId(), added->GetId());
    // Choosing the new preset was a real change and was recorded; the spy is emptied so that the
    // count below covers the deletion alone.
    changed.clear();
    storage->DeleteUserPreset(added->GetId());
    ExpectItems(storage->GetPresets());
    // With the current preset gone the combo box falls back to its first item, and the window does
    // not announce this as a change.
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(changed.count(), 0);
}

// Prefixes every preset name, as a catalogue of another language would: the presets domain compiled for the
// locale "xx_XX" into a folder of the test's own, used while it lives.
class PrefixingPresetNames {
public:
    explicit PrefixingPresetNames(const PresetList& presets)
        : m_folder(Utf8ToQString(Ordane::Testing::TemporaryDirectory()) + QStringLiteral("/prefixing-locales"))
    {
        const QString locale = m_folder + QStringLiteral("/xx_XX");
        QDir().mkpath(locale);
        QString ts = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                                    "<TS version=\"2.1\" language=\"de_DE\"><context><name>%1</name>\n")
                         .arg(Utf8ToQString(PresetStorage::MESSAGE_DOMAIN));
        // For a preset named "Bare MP3" the entry translates it to "[tr] Bare MP3". The names are
        // escaped because an ampersand or an angle bracket would make the XML invalid.
        for (const PresetPtr& preset : presets) {
            const QString name = Utf8ToQString(preset->GetName()).toHtmlEscaped();
            ts += QStringLiteral("<message><source>%1</source><translation>[tr] %1</translation></message>\n")
                      .arg(name);
        }
        ts += QStringLiteral("</context></TS>\n");
        const QString source = locale + QStringLiteral("/presets.ts");
        QFile file(source);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(ts.toUtf8());
        // Closing writes the buffered text out, so lrelease reads a complete file.
        file.close();
        const QString catalogue =
            locale + QStringLiteral("/%1.domain_xx_XX.qm").arg(Utf8ToQString(PresetStorage::MESSAGE_DOMAIN));
        EXPECT_EQ(Ordane::Testing::RunProgram(REELFORGE_LRELEASE, {"-silent", QStringToUtf8(source), "-qm",
                                                                   QStringToUtf8(catalogue)}),
                  0);
        Ordane::Core::LocalizationManager& manager = Ordane::Core::GetLocalizationManager();
        // Folder and locale are set before the domain is loaded, since together they lead to the
        // catalogue compiled above.
        manager.SetLocalizationPath(QStringToUtf8(m_folder));
        manager.SetLocale("xx_XX");
        manager.LoadDomain(PresetStorage::MESSAGE_DOMAIN);
    }
    ~PrefixingPresetNames()
    {
        // The manager is shared by the whole process, so it is pointed back to the shipped
        // catalogues and to English before the folder is deleted.
        Ordane::Core::LocalizationManager& manager = Ordane::Core::GetLocalizationManager();
        manager.SetLocalizationPath(REELFORGE_SHARE_DIR "/resources/locales");
        manager.SetLocale("en_US");
        QDir(m_folder).removeRecursively();
    }

private:
    const QString m_folder;
};

TEST_F(PresetSelectionTest, ALanguageChangeRewritesEveryItemAndKeepsThePlace)
{
    Start();
    Choose(PresetTreeWidget::DISPLAY_MODE_FIRST_GROUP, "webm_vp8_vorbis");
    const int place = combo->currentIndex();
    const PresetList shown = popup->GetPresetsSortedList();
    const PresetPtr marked = MarkGeneralPreset("webm_vp8_vorbis");
    QSignalSpy changed(&window, &MainForm::CurrentPresetChanged);
    // Collected while the prefixing catalogue is in use and checked after it is gone, so a failing
    // check cannot leave the prefixed names behind.
    QStringList texts;
    {
        const PrefixingPresetNames prefixing(storage->GetPresets());
        QEvent languageChange(QEvent::LanguageChange);
        QApplication::sendEvent(&window, &languageChange);
        for (int i = 0; i < combo->count(); ++i)
            texts.append(combo->itemText(i));
    }

    ASSERT_EQ(texts.size(), static_cast<int>(shown.size()));
    for (int i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        const PresetPtr preset = shown[static_cast<std::size_t>(i)];
        EXPECT_EQ(texts.at(i), QStringLiteral("[tr] %1 (*.%2)")
                                   .arg(Utf8ToQString(preset->GetName()), Utf8ToQString(preset->GetExtension())));
        EXPECT_EQ(combo->itemData(i).toString(), Utf8ToQString(preset->GetId()));
    }
    // Rewriting the texts must keep the position and the id, and must not count as a new choice:
    // no signal is sent and the clone stays in the model.
    EXPECT_EQ(combo->currentIndex(), place);
    EXPECT_EQ(CurrentId(), "webm_vp8_vorbis");
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(GeneralPreset(), marked);
}

TEST_F(PresetSelectionTest, StartRecordsTheCurrentPresetAmongTheLastUsedAndConvertDoesNot)
{
    Start();
    // The start question belongs to the conversion controls; here only the history is at stake.
    auto* start = NamedChild<QPushButton>(&window, "start");
    auto* convert = NamedChild<QAction>(&window, "actionConvert");
    // Both controls lose just this one connection, so whatever else they trigger, such as the
    // entry in the history, still happens. The strings have to name the same signal and slot as
    // the connection does.
    QObject::disconnect(start, SIGNAL(clicked()), &window, SLOT(OnConvertStartClicked()));
    QObject::disconnect(convert, SIGNAL(triggered()), &window, SLOT(OnConvertStartClicked()));

    Choose(PresetTreeWidget::DISPLAY_MODE_FIRST_GROUP, "avi_mpeg4_mp3");
    // click() does nothing on a disabled button.
    start->setEnabled(true);
    start->click();
    // The popup's list follows its display mode, so the history can be read only after switching
    // to the last-used mode.
    ShowMode(PresetTreeWidget::DISPLAY_MODE_LAST_USED);
    EXPECT_EQ(Ids(popup->GetPresetsSortedList()), (std::vector<std::string>{"mp4_h264_aac", "avi_mpeg4_mp3"}));

    Choose(PresetTreeWidget::DISPLAY_MODE_SECOND_GROUP, "wav_pcm");
    convert->setEnabled(true);
    convert->trigger();
    ShowMode(PresetTreeWidget::DISPLAY_MODE_LAST_USED);
    // The same as before the convert action: wav_pcm was current but has not been added.
    EXPECT_EQ(Ids(popup->GetPresetsSortedList()), (std::vector<std::string>{"mp4_h264_aac", "avi_mpeg4_mp3"}));
}

TEST_F(PresetSelectionTest, ThePresetSettingsOfferTheGroupAndTakeTheAcceptedPreset)
{
    struct Row {
        const char* name;
        int mode;
        const char* current;
        DialogAnswer answer;
        // What the dialog was offered, as the storage has it by that tag.
        const char* offeredTag;
        // The tag list the dialog was given; empty: none.
        const char* tagList;
    };
    const Row rows[] = {
        {"video group, accepted", PresetTreeWidget::DISPLAY_MODE_FIRST_GROUP, "mp4_h264_aac_480p",
         {true, "mp4_hevc_aac"}, "format_mp4", "format_mp4"},
        {"audio group, accepted", PresetTreeWidget::DISPLAY_MODE_SECOND_GROUP, "opus_128", {true, "ogg_vorbis_192"},
         "format_ogg", "format_ogg"},
        {"last used, accepted", PresetTreeWidget::DISPLAY_MODE_LAST_USED, "webm_vp9_opus",
         {true, "webm_vp8_vorbis"}, "format_webm", ""},
        {"last used, the same accepted", PresetTreeWidget::DISPLAY_MODE_LAST_USED, "mp4_h264_aac",
         {true, "mp4_h264_aac"}, "format_mp4", ""},
        {"video group, rejected", PresetTreeWidget::DISPLAY_MODE_FIRST_GROUP, "mp4_h264_aac_1080p",
         {false, "mp4_h264_aac_720p"}, "format_mp4", "format_mp4"},
    };
    Start();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A preset can be chosen in the last-used mode only if the history holds it, so these rows
        // put it there first.
        if (row.mode == PresetTreeWidget::DISPLAY_MODE_LAST_USED)
            popup->AddPresetToLastUsedHistory(row.current);
        Choose(row.mode, row.current);
        ASSERT_EQ(CurrentId(), row.current);
        const PresetPtr marked = MarkGeneralPreset(row.current);
        // The texts before the dialog runs; they decide below whether the accepted preset was
        // already in the shown list.
        const QStringList before = [this] {
            QStringList texts;
            for (int i = 0; i < combo->count(); ++i)
                texts.append(combo->itemText(i));
            return texts;
        }();
        window.dialogs = 0;
        window.answer = row.answer;

        Invoke("OnConfigurePresetClicked");

        ASSERT_EQ(window.dialogs, 1);
        // The dialog has to be deleted by the time the slot returns.
        EXPECT_TRUE(window.made.isNull());
        PresetList byTag;
        storage->GetPresetsByTag(row.offeredTag, byTag);
        EXPECT_EQ(window.offered, Ids(byTag));
        EXPECT_EQ(window.current, row.current);
        QStringList listed;
        // The scripted dialog holds the whole storage, so the rows it shows reveal the tag filter
        // the window set. With a tag the presets that carry it are expected, and without one the
        // complete storage in its own order.
        for (const PresetPtr& preset : storage->GetPresets()) {
            if (!*row.tagList || preset->HasTag(row.tagList))
                listed.append(Utf8ToQString(PresetStorage::LocalizedName(preset)));
        }
        EXPECT_EQ(window.listed, listed);

        // After a rejection the former preset is expected, even though the script had selected
        // another row.
        const std::string expected = row.answer.accept ? row.answer.choose : row.current;
        EXPECT_EQ(CurrentId(), expected);
        if (!row.answer.accept) {
            EXPECT_EQ(GeneralPreset(), marked);
            continue;
        }
        EXPECT_EQ(GeneralPreset(), storage->GetPreset(expected));
        EXPECT_EQ(Picture(icon->icon()), Picture(popup->PresetIcon(storage->GetPreset(expected), "")));
        // In a group mode the popup's list still fits the choice. In the last-used mode it depends
        // on the history: mp4_h264_aac is in it, so the list keeps its length, while
        // webm_vp8_vorbis is not, so the storage's full list takes over.
        if (row.mode != PresetTreeWidget::DISPLAY_MODE_LAST_USED) {
            ExpectItems(popup->GetPresetsSortedList());
            EXPECT_EQ(combo->currentIndex(), SortedIndex(expected));
        } else if (before.contains(ItemText(storage->GetPreset(expected)))) {
            EXPECT_EQ(combo->count(), before.size());
        } else {
            // The last-used list lacks the choice: the storage's list shows it.
            ExpectItems(storage->GetPresets());
        }
        // The next run of the dialog starts from the accepted preset.
        window.answer = DialogAnswer();
        // Runs with the default answer, a rejection, so it just shows which preset the window
        // hands to the dialog next.
        Invoke("OnConfigurePresetClicked");
        EXPECT_EQ(window.current, expected);
    }
}

TEST_F(PresetSelectionTest, APresetWithoutGroupAndTagsIsReportedAndOpensNoDialog)
{
    Start();
    // Without tags the preset belongs to no group, so the history is the way to reach it in the
    // popup.
    popup->AddPresetToLastUsedHistory(kBareId);
    Choose(PresetTreeWidget::DISPLAY_MODE_LAST_USED, kBareId);
    ASSERT_EQ(CurrentId(), kBareId);
    const PresetPtr marked = MarkGeneralPreset(kBareId);
    QSignalSpy changed(&window, &MainForm::CurrentPresetChanged);
    int boxes = 0;
    QString boxText;
    Ordane::Testing::AnswerModal<QMessageBox>(
        [&](QMessageBox* box) {
            ++boxes;
            boxText = box->text();
            box->accept();
        },
        true);
    Ordane::Testing::LogRecorder errors(google::GLOG_ERROR);
    Ordane::Testing::RecordingTranslator translator;
    // The application keeps a pointer to the translator, so it is installed for the one call and
    // removed again before it goes out of scope.
    QCoreApplication::installTranslator(&translator);

    Invoke("OnConfigurePresetClicked");
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::processEvents();

    EXPECT_EQ(window.dialogs, 0);
    const std::vector<std::string> logged = errors.Messages();
    // Exactly one error is expected, and the ASSERT also protects front() below from an empty
    // list.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged.front().find(std::string("Tags list is empty for preset with id ") + kBareId), std::string::npos)
        << logged.front();
    EXPECT_NE(logged.front().find("void MainForm::OnConfigurePresetClicked()"), std::string::npos) << logged.front();
    // The user's text goes through translation in the window's context; the window's error box shows it.
    EXPECT_EQ(translator.asked.count({"MainForm", kErrorText}), 1u);
    // The box may or may not have come up by now, so its text is checked only if it did; the
    // translator's record above holds in either case.
    EXPECT_LE(boxes, 1);
    if (boxes == 1) {
        EXPECT_EQ(boxText, QString(kErrorText));
    }
    EXPECT_EQ(CurrentId(), kBareId);
    EXPECT_EQ(GeneralPreset(), marked);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(PresetSelectionTest, WithoutACurrentPresetTheSettingsAndTheHistoryDoNothing)
{
    // The list filled before any selection was made.
    HandOver();
    (window.*Member(LoadPresetsMember()))();
    // Makes sure the list is filled, so the slots below do nothing because no preset is current
    // and not because there is none.
    ASSERT_GT(combo->count(), 0);
    Ordane::Testing::LogRecorder errors(google::GLOG_ERROR);

    Invoke("OnConfigurePresetClicked");
    Invoke("AddPresetToLastUsedHistory");

    EXPECT_EQ(window.dialogs, 0);
    // Unlike a preset without tags, a missing current preset is no error and is not logged.
    EXPECT_TRUE(errors.Messages().empty());
    EXPECT_EQ(Ids(popup->GetPresetsSortedList()), std::vector<std::string>{"mp4_h264_aac"});
    EXPECT_FALSE(GeneralPreset());
}

TEST_F(PresetSelectionTest, TheComboBoxShowsThePopupsAdditionalIconOfTheCurrentPreset)
{
    typedef ITranscoderAccelerationCapabilitiesEventSink::PresetsCapabilities Capabilities;
    const auto mark = [](ITranscoderDataItemInfo::TranscodingAccelerationCapabilities kind) {
        return Capabilities{{"mp4_h264_aac", kind}};
    };
    // A fixed size keeps the grabbed pictures comparable pixel by pixel.
    combo->resize(300, 40);

    // No current preset yet: the combo box keeps its field.
    HandOver();
    (window.*Member(LoadPresetsMember()))();
    const QImage listed = combo->grab().toImage();
    popup->SetPresetsCapabilities(mark(ITranscoderDataItemInfo::ACCELERATION_CUDA));
    // The popup does have an icon for the preset, so the unchanged picture below comes from the
    // missing current preset and not from a missing icon.
    ASSERT_FALSE(popup->GetPresetAdditionalIcon("mp4_h264_aac").isNull());
    EXPECT_EQ(combo->grab().toImage(), listed);

    // The mark is taken away before the start, so the next grab shows the current preset without
    // one and serves as the reference.
    popup->SetPresetsCapabilities(Capabilities());
    StartSequence();
    ASSERT_EQ(CurrentId(), "mp4_h264_aac");
    const QImage unmarked = combo->grab().toImage();
    popup->SetPresetsCapabilities(mark(ITranscoderDataItemInfo::ACCELERATION_CUDA));
    const QImage cuda = combo->grab().toImage();
    EXPECT_NE(cuda, unmarked);
    popup->SetPresetsCapabilities(mark(ITranscoderDataItemInfo::ACCELERATION_IM_HW));
    // Guards the comparison below: an icon that renders to nothing could not change the picture.
    ASSERT_NE(Picture(popup->GetPresetAdditionalIcon("mp4_h264_aac")), Picture(QIcon()));
    const QImage intel = combo->grab().toImage();
    EXPECT_NE(intel, unmarked);
    EXPECT_NE(intel, cuda);
    // A preset without a mark takes the picture away.
    popup->SetPresetsCapabilities(Capabilities());
    EXPECT_EQ(combo->grab().toImage(), unmarked);
}

TEST_F(PresetSelectionTest, ThePopupHangsAboveTheComboBoxInsideTheScreen)
{
    Start();
    Choose(PresetTreeWidget::DISPLAY_MODE_FIRST_GROUP, "webm_vp9_opus");
    window.show();
    ASSERT_TRUE(Ordane::Testing::WaitForWindowExposed(&window));
    const QRect available = combo->screen()->availableGeometry();
    // The window goes to the top edge of the usable screen, so the room above the combo box is
    // little more than the part of the window above it.
    window.move(available.topLeft() + QPoint(100, 0));
    QCoreApplication::processEvents();
    const int room = combo->mapToGlobal(QPoint(0, 0)).y() - available.top();
    struct Row {
        const char* name;
        // The popup's height against the room above the combo box.
        int height;
        bool fits;
    };
    // With a room of 400 the heights are 200, 400 and 460. The first two end exactly at the combo
    // box; the last would begin 60 above the usable area and has to be pushed down to its top
    // edge.
    const Row rows[] = {
        {"room to spare", room / 2, true},
        {"just room", room, true},
        {"too tall for the room", room + 60, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        popup->resize(popup->width(), row.height);
        // Read again for each row, so the check uses the combo box's place at the moment the popup
        // opens.
        const QPoint comboTopLeft = combo->mapToGlobal(QPoint(0, 0));

        combo->showPopup();

        ASSERT_TRUE(popup->isVisible());
        const QRect placed = popup->geometry();
        EXPECT_EQ(placed.height(), row.height);
        EXPECT_EQ(placed.left(), comboTopLeft.x());
        if (row.fits) {
            // Top plus height is the first line below the popup. QRect::bottom() is one less for
            // historical reasons and would not equal the combo box's top.
            EXPECT_EQ(placed.top() + placed.height(), comboTopLeft.y());
        } else {
            EXPECT_EQ(placed.top(), available.top());
        }
        EXPECT_TRUE(available.contains(placed)) << placed.top() << " " << placed.height();
        popup->hide();
    }
    // The popup opened on the current preset's group.
    QTreeWidget* tree = NamedChild<QTreeWidget>(popup, "firstGroupTree");
    // Stays false if the preset is in none of the groups, so a missing entry fails as well as a
    // collapsed group.
    bool expanded = false;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* group = tree->topLevelItem(i);
        for (int child = 0; child < group->childCount(); ++child) {
            if (group->child(child)->data(0, PresetTreeWidget::PresetIdRole).toString() == "webm_vp9_opus")
                expanded = group->isExpanded();
        }
    }
    EXPECT_TRUE(expanded);
}

TEST(PresetSelectionCatalogueTest, EveryLocaleTranslatesThePresetSettingsError)
{
    for (const char* locale : Ordane::Testing::kReelforgeLocales) {
        SCOPED_TRACE(locale);
        // A new translator for each locale, so a catalogue that lacks the text cannot pass on the
        // one loaded before it.
        QTranslator catalogue;
        ASSERT_TRUE(Ordane::Testing::LoadReelforgeCatalogue(catalogue, locale));
        // Looks the text up in the "MainForm" context, the one in which the window asks for it
        // when it reports the error.
        Ordane::Testing::ExpectTranslated(catalogue, locale, "MainForm", kErrorText);
    }
}

} // namespace
