/*
 * Drives PresetDialog as a user would, by typing, clicking and answering its message boxes,
 * against a storage of shipped presets. Small readers turn the dialog into plain values: Listed
 * gives the names and the selection, Shown the rows of the details form, and the tests compare
 * these with tables. The fixture registers an observer with the storage, so a test can tell a
 * change in the storage from a change in the list. Modal boxes and dialogs block their caller, so
 * the answer has to be prepared before the click or exec that opens them.
 */
#include <list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "Gui/Frontkit/Dialogs/AlertBox.h"
#include "Gui/Frontkit/LookAndFeel/LookAndFeelManager.h"
#include "Gui/Frontkit/tests/ModalAnswer.h"
#include "Sdk/Frontdoor/IPresetStorageEvent.h"
#include "Sdk/Recipebox/PresetDialog.h"
#include "Sdk/Recipebox/tests/RecipeboxTestSupport.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/NamedChild.h"
#include "tests/support/QtWaits.h"

using Ordane::Conf::IPreset;
using Ordane::Frontdoor::PresetList;
using Ordane::Frontdoor::PresetStorage;
using Ordane::Gui::AlertBox;
using Ordane::Gui::LookAndFeelManager;
using Ordane::Gui::PresetDialog;
using namespace Ordane::Testing;

namespace {

// The ids and the names below run in the same order, so index 2 is the 720p preset in both, and
// the tables rely on that.
const std::vector<std::string> kMp4 = {"mp4_h264_aac", "mp4_h264_aac_1080p", "mp4_h264_aac_720p",
                                       "mp4_h264_aac_480p", "mp4_hevc_aac"};
const std::vector<QString> kMp4Names = {"MP4 video H.264/AAC, original size", "MP4 video H.264/AAC, 1080p",
                                        "MP4 video H.264/AAC, 720p", "MP4 video H.264/AAC, 480p",
                                        "MP4 video HEVC/AAC, original size"};
const std::vector<QString> kMp3Names = {"MP3 audio, 128 kbps", "MP3 audio, 192 kbps", "MP3 audio, 320 kbps"};

// Counts the storage's notifications, so that a test can see that a refused or declined action
// told the observers nothing.
class RecordingObserver : public Ordane::Frontdoor::IPresetStorageEvent {
public:
    void OnNewPreset() override { ++added; }
    void OnDeleteUserPreset() override { ++deleted; }

    int added = 0;
    int deleted = 0;
};

// The names the list shows and the selected one ("" for none).
struct Listing {
    std::vector<QString> names;
    QString selected;
    bool operator==(const Listing& other) const { return names == other.names && selected == other.selected; }
};

// GoogleTest finds this by argument-dependent lookup and prints a failed comparison as names
// instead of raw bytes.
void PrintTo(const Listing& listing, std::ostream* out)
{
    *out << "selected \"" << listing.selected.toStdString() << "\" of";
    for (const QString& name : listing.names)
        *out << " \"" << name.toStdString() << "\"";
}

// Without a current item the selection is a null QString, which compares equal to "", so an empty
// list equals a default Listing.
Listing Listed(const PresetDialog& dialog)
{
    const auto* list = NamedChild<QListWidget>(&dialog, "presetList");
    Listing listing;
    for (int row = 0; row < list->count(); ++row)
        listing.names.push_back(list->item(row)->text());
    listing.selected = list->currentItem() ? list->currentItem()->text() : QString();
    return listing;
}

// Pairs in a vector and not a map, because labels repeat: a video preset has one "Codec:" row per
// stream, and the order of the rows tells which stream each belongs to.
typedef std::vector<std::pair<QString, QString>> Details;

// Expects a QLabel in both columns of each row, since the casts are used unchecked. A form without
// rows gives an empty result, which is how the tests recognise that no preset is shown.
Details Shown(const PresetDialog& dialog)
{
    const auto* layout = dialog.findChild<QFormLayout*>("detailsLayout");
    Details details;
    for (int row = 0; row < layout->rowCount(); ++row) {
        const auto* label = qobject_cast<QLabel*>(layout->itemAt(row, QFormLayout::LabelRole)->widget());
        const auto* value = qobject_cast<QLabel*>(layout->itemAt(row, QFormLayout::FieldRole)->widget());
        details.emplace_back(label->text(), value->text());
    }
    return details;
}

QPushButton* Button(const PresetDialog& dialog, const char* name)
{
    return NamedChild<QPushButton>(&dialog, name);
}

QPushButton* OkButton(const PresetDialog& dialog)
{
    return NamedChild<QDialogButtonBox>(&dialog, "buttonBox")->button(QDialogButtonBox::Ok);
}

// Answers the next message box with the button and keeps its text.
void AnswerAlert(QMessageBox::StandardButton answer, QString& text)
{
    // The answer runs later, when the box is up, so the caller's text must outlive it. The text is
    // read before the click, because the click closes the box.
    AnswerModal<AlertBox>([answer, &text](AlertBox* box) {
        text = box->text();
        box->button(answer)->click();
    });
}

class PresetDialogTest : public ::testing::Test {
protected:
    PresetDialogTest()
    {
        UseEngineLocale("en_US");
        storage->RegisterEventHandler(&observer);
    }
    // Members are destroyed in reverse order, the observer before the storage pointer, so the
    // storage has to let go of the observer here. This acts on whichever storage the member holds
    // at that moment, so a test that swaps the storage must move the registration too.
    ~PresetDialogTest() override { storage->UnregisterEventHandler(&observer); }

    // The storage's presets of the ids; "" stands for a null entry.
    PresetList Presets(const std::vector<std::string>& ids) const
    {
        PresetList presets;
        for (const std::string& id : ids)
            presets.push_back(id.empty() ? nullptr : storage->GetPreset(id));
        return presets;
    }

    // Renames a clone, so the shipped preset keeps its name, and returns the id of the stored
    // preset. The observer counts this addition like one made by the dialog.
    std::string AddUserPreset(const std::string& sourceId, const std::string& name)
    {
        const auto copy = storage->GetPreset(sourceId)->Clone();
        copy->SetName(name);
        return storage->AddUserPreset(copy)->GetId();
    }

    boost::intrusive_ptr<PresetStorage> storage = ShippedStorage();
    RecordingObserver observer;
};

TEST_F(PresetDialogTest, ListsTheOfferedPresetsThatPassTheTagsAndTheSearch)
{
    std::vector<std::string> mixed = kMp4;
    mixed.insert(mixed.end(), {"mp3_128", "flac"});
    // Unset tags mean that SetTagList is not called at all, and an empty current id passes a null
    // preset. When the filters hide the current preset, or it was not offered, the first remaining
    // row is selected. For example, "h.264/AAC, " matches the first four MP4 names but not the
    // HEVC one, so the 720p preset stays selected at index 2, while "hevc" leaves one row and the
    // selection moves there.
    const struct {
        const char* name;
        std::vector<std::string> offered;
        std::optional<std::list<std::string>> tags;
        QString search;
        std::string current;
        Listing listed;
    } cases[] = {
        {"current listed", kMp4, {}, "", "mp4_h264_aac_720p", {kMp4Names, kMp4Names[2]}},
        {"current not offered", kMp4, {}, "", "flac", {kMp4Names, kMp4Names[0]}},
        {"null current and null entries",
         {"", "mp3_128", "", "mp3_320"},
         {},
         "",
         "",
         {{kMp3Names[0], kMp3Names[2]}, kMp3Names[0]}},
        {"tags keep the current",
         mixed,
         std::list<std::string>{"format_mp3", "format_flac"},
         "",
         "flac",
         {{"MP3 audio, 128 kbps", "FLAC audio, lossless"}, "FLAC audio, lossless"}},
        {"tags hide the current", mixed, std::list<std::string>{"format_mp4"}, "", "flac", {kMp4Names, kMp4Names[0]}},
        {"search in any case", kMp4, {}, "hevc", "mp4_h264_aac_720p", {{kMp4Names[4]}, kMp4Names[4]}},
        {"search keeps the current", kMp4, {}, "h.264/AAC, ", "mp4_h264_aac_720p",
         {{kMp4Names[0], kMp4Names[1], kMp4Names[2], kMp4Names[3]}, kMp4Names[2]}},
        {"tags leave nothing", kMp4, std::list<std::string>{"format_mp3"}, "", "mp4_h264_aac", {}},
        {"search finds nothing", kMp4, {}, "vorbis", "mp4_h264_aac", {}},
        {"nothing offered", {}, {}, "", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PresetDialog dialog(storage, Presets(c.offered), c.current.empty() ? nullptr : storage->GetPreset(c.current),
                            false, nullptr);
        // The filters are applied after construction, so the cases also cover how a selection made
        // earlier survives them.
        if (c.tags)
            dialog.SetTagList(*c.tags);
        QTest::keyClicks(NamedChild<QLineEdit>(&dialog, "searchEdit"), c.search);
        EXPECT_EQ(Listed(dialog), c.listed);
        // An empty list has to disable Ok and clear the details as well, or the user could accept
        // a preset that is no longer visible.
        EXPECT_EQ(OkButton(dialog)->isEnabled(), !c.listed.names.empty());
        EXPECT_EQ(Shown(dialog).empty(), c.listed.names.empty());
        // A selected row is not yet a choice: the result stays null until the dialog is accepted.
        EXPECT_FALSE(dialog.GetConvertationPreset());
    }
}

TEST_F(PresetDialogTest, ShowsWhatTheSelectedPresetWrites)
{
    // The rows vary with the streams: an audio preset has no picture size, and FLAC has no bitrate
    // row. The order must match the ids passed to the dialog below, because the row number also
    // indexes this table.
    const struct {
        std::string id;
        Details details;
    } cases[] = {
        {"mp4_h264_aac",
         {{"Name:", "MP4 video H.264/AAC, original size"}, {"Container:", "mp4"}, {"Extension:", "mp4"},
          {"Stream 1:", "Video"}, {"Codec:", "H.264 / AVC"}, {"Picture size:", "original size"},
          {"Bitrate:", "automatic"}, {"Stream 2:", "Audio"}, {"Codec:", "AAC"}, {"Bitrate:", "160 Kbps"}}},
        {"mp4_h264_aac_720p",
         {{"Name:", "MP4 video H.264/AAC, 720p"}, {"Container:", "mp4"}, {"Extension:", "mp4"},
          {"Stream 1:", "Video"}, {"Codec:", "H.264 / AVC"}, {"Picture size:", "720 pixels high"},
          {"Bitrate:", "automatic"}, {"Stream 2:", "Audio"}, {"Codec:", "AAC"}, {"Bitrate:", "160 Kbps"}}},
        {"mp3_192",
         {{"Name:", "MP3 audio, 192 kbps"}, {"Container:", "mp3"}, {"Extension:", "mp3"}, {"Stream 1:", "Audio"},
          {"Codec:", "MP3"}, {"Bitrate:", "192 Kbps"}}},
        {"flac",
         {{"Name:", "FLAC audio, lossless"}, {"Container:", "flac"}, {"Extension:", "flac"}, {"Stream 1:", "Audio"},
          {"Codec:", "FLAC"}}},
    };
    PresetDialog dialog(storage, Presets({"mp4_h264_aac", "mp4_h264_aac_720p", "mp3_192", "flac"}), nullptr, false,
                        nullptr);
    // A null current preset selects the first row, so setting row 0 changes nothing and the first
    // pass checks the details shown at construction. The later passes check that a change of row
    // replaces them.
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(cases[row].id);
        NamedChild<QListWidget>(&dialog, "presetList")->setCurrentRow(row);
        EXPECT_EQ(Shown(dialog), cases[row].details);
    }
}

TEST_F(PresetDialogTest, SaveStoresANamedUserCopyThatOkChooses)
{
    // The middle preset is current, so the suggested name below can come neither from the first
    // row nor from the last.
    PresetDialog dialog(storage, Presets({"mp3_128", "mp3_192", "mp3_320"}), storage->GetPreset("mp3_192"), false,
                        nullptr);
    auto* name = NamedChild<QLineEdit>(&dialog, "nameEdit");
    QPushButton* save = Button(dialog, "saveButton");
    EXPECT_EQ(name->text(), "MP3 audio, 192 kbps (custom)");
    EXPECT_TRUE(save->isEnabled());
    // A name of blanks counts as no name. It is typed as keys so that the button has to react to
    // user input.
    name->clear();
    QTest::keyClicks(name, "   ");
    EXPECT_FALSE(save->isEnabled());
    // The surrounding blanks must not reach the stored name: the list below expects "Podcast".
    name->setText("  Podcast ");
    ASSERT_TRUE(save->isEnabled());
    save->click();

    EXPECT_EQ(observer.added, 1);
    // The copy joins the list after the three offered presets and takes the selection, although it
    // was not among the presets the dialog was given.
    EXPECT_EQ(Listed(dialog), (Listing{{kMp3Names[0], kMp3Names[1], kMp3Names[2], "Podcast"}, "Podcast"}));
    EXPECT_TRUE(Button(dialog, "deleteButton")->isEnabled());

    // Saving alone chooses nothing. The same dialog runs twice, first rejected and then accepted,
    // so the saved copy may come out of the second run but not out of the first.
    AnswerModal<PresetDialog>([](PresetDialog* shown) { shown->reject(); });
    dialog.exec();
    EXPECT_FALSE(dialog.GetConvertationPreset());
    AnswerModal<PresetDialog>([](PresetDialog* shown) { OkButton(*shown)->click(); });
    dialog.exec();
    const auto chosen = dialog.GetConvertationPreset();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->GetName(), "Podcast");
    EXPECT_TRUE(chosen->HasTag(IPreset::KEY_USER_PRESET));
    // The clone keeps the format tag of its source, and this is what lets a lookup by tag find it
    // among the MP3 presets.
    EXPECT_TRUE(chosen->HasTag("format_mp3"));
    // Compares pointers: the dialog hands out the very object the storage holds, not another
    // clone.
    EXPECT_EQ(storage->GetPreset(chosen->GetId()), chosen);
}

// The form's button box answers the dialog through the connections that uic makes by signature.
TEST_F(PresetDialogTest, TheButtonBoxAnswersTheDialog)
{
    const struct {
        QDialogButtonBox::StandardButton button;
        int result;
        bool chosen;
    } cases[] = {{QDialogButtonBox::Ok, QDialog::Accepted, true}, {QDialogButtonBox::Cancel, QDialog::Rejected, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        PresetDialog dialog(storage, Presets({"mp3_128"}), storage->GetPreset("mp3_128"), false, nullptr);
        // Prepared before exec, which blocks until the dialog closes. Since -1 is neither Rejected
        // (0) nor Accepted (1), a dead button fails the expectation on the result instead of
        // hanging the test.
        AnswerModal<PresetDialog>([&c](PresetDialog* shown) {
            NamedChild<QDialogButtonBox>(shown, "buttonBox")->button(c.button)->click();
            // A click that closed nothing ends the run with a result of its own.
            if (shown->isVisible())
                shown->done(-1);
        });
        EXPECT_EQ(dialog.exec(), c.result);
        EXPECT_EQ(static_cast<bool>(dialog.GetConvertationPreset()), c.chosen);
    }
}

TEST_F(PresetDialogTest, APresetTheStorageRefusesIsReportedAndNotListed)
{
    // The observer moves from the old storage to the new one, because the fixture's destructor
    // unregisters from the new one and would leave the old one with the pointer.
    storage->UnregisterEventHandler(&observer);
    storage = ShippedStorage({IPreset::KEY_USER_PRESET});
    storage->RegisterEventHandler(&observer);
    PresetDialog dialog(storage, Presets({"mp3_128", "mp3_192"}), storage->GetPreset("mp3_192"), false, nullptr);
    // Starts recording before the click, so that the refusal is caught.
    LogRecorder errors(google::GLOG_ERROR);
    QString text;
    AnswerAlert(QMessageBox::Ok, text);
    Button(dialog, "saveButton")->click();

    EXPECT_EQ(text, "The preset could not be saved.");
    ASSERT_EQ(errors.Messages().size(), 1u);
    // The log entry has to name the source preset, which the message to the user does not.
    EXPECT_NE(errors.Messages()[0].find("mp3_192"), std::string::npos) << errors.Messages()[0];
    EXPECT_EQ(observer.added, 0);
    // 22 is the number of shipped presets, the 12 video and 10 audio ids that the groups in
    // PresetTreeWidgetTests.cpp add up to, so nothing was added.
    EXPECT_EQ(storage->GetPresets().size(), 22u);
    EXPECT_EQ(Listed(dialog), (Listing{{kMp3Names[0], kMp3Names[1]}, kMp3Names[1]}));
}

TEST_F(PresetDialogTest, DeleteAsksFirstAndThenSelectsTheNeighbour)
{
    const std::string first = AddUserPreset("mp3_192", "Podcast");
    const std::string second = AddUserPreset("mp3_320", "Music");
    observer.added = 0;
    PresetList offered;
    // The user copies carry the tag of their MP3 sources and follow them: rows 0 to 2 are shipped,
    // row 3 is "Podcast" and row 4 is "Music".
    storage->GetPresetsByTag("format_mp3", offered);
    PresetDialog dialog(storage, offered, storage->GetPreset("mp3_192"), false, nullptr);
    QPushButton* remove = Button(dialog, "deleteButton");
    // The current preset is a shipped one, and those cannot be deleted.
    EXPECT_FALSE(remove->isEnabled());

    auto* list = NamedChild<QListWidget>(&dialog, "presetList");
    list->setCurrentRow(3);
    ASSERT_TRUE(remove->isEnabled());
    QString question;
    // Declines first, and the question, the observer and the storage together show that asking
    // alone deletes nothing.
    AnswerAlert(QMessageBox::No, question);
    remove->click();
    EXPECT_EQ(question, "Delete the preset \"Podcast\"?");
    EXPECT_EQ(observer.deleted, 0);
    EXPECT_TRUE(storage->GetPreset(first));

    // The one below takes the selection, and at the end the one above.
    const struct {
        std::string id;
        Listing listed;
    } deletions[] = {
        {first, {{kMp3Names[0], kMp3Names[1], kMp3Names[2], "Music"}, "Music"}},
        {second, {{kMp3Names[0], kMp3Names[1], kMp3Names[2]}, kMp3Names[2]}},
    };
    // The selection is not set again between the passes, so the second delete depends on where the
    // first left it. Deleting row 3 moves "Music" up into row 3 and selects it; deleting that
    // leaves no row below, so row 2, the 320 kbps preset, takes over.
    for (const auto& deletion : deletions) {
        SCOPED_TRACE(deletion.id);
        AnswerAlert(QMessageBox::Yes, question);
        remove->click();
        EXPECT_FALSE(storage->GetPreset(deletion.id));
        EXPECT_EQ(Listed(dialog), deletion.listed);
    }
    EXPECT_EQ(observer.deleted, 2);
    // The selection has come to rest on a shipped preset, so the button must be off again.
    EXPECT_FALSE(remove->isEnabled());
}

TEST_F(PresetDialogTest, ADeleteTheStorageRefusesIsReportedAndKeepsTheList)
{
    const std::string id = AddUserPreset("flac", "Archive");
    // The dialog is built while the storage still has the preset, so it lists and selects an entry
    // that is stale by the time Delete is clicked.
    PresetDialog dialog(storage, Presets({"flac", id}), storage->GetPreset(id), false, nullptr);
    // Gone behind the dialog's back.
    storage->DeleteUserPreset(id);
    LogRecorder errors(google::GLOG_ERROR);
    QString question, failure;
    // Two boxes follow each other within one click. The answer to the failure box is prepared
    // inside the answer to the question, before Yes is clicked, because that click is what leads
    // to the second box.
    AnswerModal<AlertBox>([&](AlertBox* box) {
        question = box->text();
        AnswerAlert(QMessageBox::Ok, failure);
        box->button(QMessageBox::Yes)->click();
    });
    Button(dialog, "deleteButton")->click();
    EXPECT_EQ(question, "Delete the preset \"Archive\"?");
    EXPECT_EQ(failure, "The preset could not be deleted.");
    EXPECT_EQ(errors.Messages().size(), 1u);
    // After the refusal the entry stays listed and selected, as the list changes after a
    // successful delete and not merely after a confirmed one.
    EXPECT_EQ(Listed(dialog), (Listing{{"FLAC audio, lossless", "Archive"}, "Archive"}));
}

TEST_F(PresetDialogTest, EachShippedThemeDressesTheDialog)
{
    LookAndFeelManager manager(REELFORGE_SHARE_DIR, {"Frontkit", "Recipebox"});
    QImage images[2];
    const char* const themes[] = {"Light", "Dark"};
    for (int index = 0; index < 2; ++index) {
        SCOPED_TRACE(themes[index]);
        // The theme is applied before the dialog exists, so each pass builds a fresh dialog in its
        // theme. Restyling a living widget is tested with the preset tree.
        ApplyTheme(manager, themes[index]);
        PresetDialog dialog(storage, Presets(kMp4), storage->GetPreset("mp4_h264_aac_720p"), false, nullptr);
        dialog.show();
        // The picture is taken once the window is exposed, since before that it may not have been
        // laid out and painted.
        ASSERT_TRUE(WaitForWindowExposed(&dialog));
        images[index] = Screenshot(dialog, QStringLiteral("PresetDialog-%1").arg(themes[index]),
                                   {NamedChild<QListWidget>(&dialog, "presetList"),
                                    NamedChild<QGroupBox>(&dialog, "detailsGroupBox"),
                                    Button(dialog, "saveButton"), Button(dialog, "deleteButton"),
                                    NamedChild<QDialogButtonBox>(&dialog, "buttonBox")});
    }
    // Equal pictures would mean that the theme did not reach the dialog.
    EXPECT_NE(images[0], images[1]);
    // The style sheet belongs to the application and would otherwise carry over into the tests
    // that follow in this process.
    qApp->setStyleSheet(QString());
}

} // namespace
