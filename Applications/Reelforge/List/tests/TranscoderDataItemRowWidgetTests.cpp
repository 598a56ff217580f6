/*
 * Tests one row of the conversion list by itself, without the list or its delegate. The fixture
 * holds a model with a single item; a test sets roles on it, calls Update() so that the row reads
 * them, and then looks up the row's child widgets by object name. The other direction is tested
 * with clicks, key strokes and changed choosers: the row does not write to the model but sends
 * DataEdited or a request signal, which the fixture or a spy records. Tests that need focus or
 * mouse presses show the row first.
 */
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <QVariant>
#include <gtest/gtest.h>

#include "Applications/Reelforge/List/MediaFileItemRoles.h"
#include "Applications/Reelforge/Startup/ModalAlertAnswerer.h"
#include "Applications/Reelforge/List/TranscoderDataItemRowWidget.h"
#include "Applications/Reelforge/tests/CatalogueChecks.h"
#include "Gui/Frontkit/Widgets/AdvancedComboBox.h"
#include "Gui/Frontkit/Widgets/ClippingTextLineEdit.h"
#include "Gui/Frontkit/Widgets/ExtendedLabel.h"
#include "Gui/Frontkit/Widgets/PreviewImageLabel.h"
#include "tests/support/AlertRecording.h"
#include "tests/support/NamedChild.h"
#include "tests/support/QtWaits.h"

using Ordane::Gui::AdvancedComboBox;
using Ordane::Gui::ClippingTextLineEdit;
using Ordane::Gui::ExtendedLabel;
using Ordane::Gui::PreviewImageLabel;
using Ordane::Testing::ExpectTranslated;
using Ordane::Testing::IsEnglish;
using Ordane::Testing::LoadReelforgeCatalogue;
using Ordane::Testing::NamedChild;
using Ordane::Testing::kReelforgeLocales;

namespace {

typedef ITranscoderDataItemInfo I;

const char* const kContext = "TranscoderDataItemRowWidget";
const char* const kStatusDisambiguation = "Status of the input file in the main table.";
const long long kSecond = 1000000;

// The object name of the page that the named stack shows, or an empty string if the stack is
// missing or has no page.
QString CurrentPage(const QObject* row, const char* stack)
{
    const QStackedWidget* widget = NamedChild<QStackedWidget>(row, stack);
    return widget && widget->currentWidget() ? widget->currentWidget()->objectName() : QString();
}

bool Hidden(const QObject* row, const char* name)
{
    const QWidget* widget = NamedChild<QWidget>(row, name);
    // isHidden() asks whether the part itself was hidden, unlike isVisible(), which is false for
    // every part as long as the row is not shown. That lets most tests run without a window. A
    // missing part counts as hidden.
    return !widget || widget->isHidden();
}

QString LabelText(const QObject* row, const char* name)
{
    const ExtendedLabel* label = NamedChild<ExtendedLabel>(row, name);
    // A missing label reads as an empty text, as a missing stack does in CurrentPage().
    return label ? label->GetOriginalText() : QString();
}

// Records every DataEdited the row sends.
struct Edit {
    // Persistent, because that is what the signal carries. Tests compare it with a persistent copy
    // of Index().
    QPersistentModelIndex index;
    QVariant value;
    int role;
};

// One item whose roles each case sets itself, and its row.
class RowWidgetTest : public ::testing::Test {
protected:
    // The item goes into the model before the row is made, so that the row gets a valid index. The
    // model owns the item, and m_item is only a shortcut to it.
    RowWidgetTest() : m_item(new QStandardItem)
    {
        m_model.appendRow(m_item);
        m_row = std::make_unique<TranscoderDataItemRowWidget>(m_model.index(0, 0), nullptr);
        QObject::connect(m_row.get(), &TranscoderDataItemRowWidget::DataEdited,
                         [this](QPersistentModelIndex index, QVariant value, int role) {
                             // Each edit is only recorded and nothing is written to the model, so
                             // the model keeps its old value unless a test sets a new one.
                             edits.push_back({index, value, role});
                         });
    }

    // Changes the model only. The tests call Update() afterwards to have the row read it.
    void Set(int role, const QVariant& value) { m_item->setData(value, role); }
    void SetStatus(I::Statuses status) { Set(ItemStatusRole, QVariant::fromValue(status)); }
    void SetState(MediaFileItemStates state) { Set(ItemStateRole, QVariant::fromValue(state)); }
    void Update() { m_row->Update(); }
    TranscoderDataItemRowWidget& Row() { return *m_row; }
    QModelIndex Index() const { return m_model.index(0, 0); }

    // Shown and active, for what needs focus and mouse presses.
    void Show(QWidget& window)
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(Ordane::Testing::WaitForWindowActive(&window));
    }

    std::vector<Edit> edits;

private:
    QStandardItemModel m_model;
    QStandardItem* m_item;
    // Declared after the model, so the row is destroyed before the model it points into.
    std::unique_ptr<TranscoderDataItemRowWidget> m_row;
};

// The status table: which page, icon and text each status shows, whether it can be clicked and whether the
// editable parts are open.
struct StatusCase {
    // A plain number and not the enum, so that a value without a meaning, such as 99, can be tried
    // too.
    int status;
    const char* panelPage;
    // Empty if no icon is to be seen.
    const char* icon;
    const char* text;
    bool clickable;
    // Stands for the check box, the output name and the output size together.
    bool editable;
};

class RowWidgetStatusTest : public RowWidgetTest, public ::testing::WithParamInterface<StatusCase> {
};

TEST_P(RowWidgetStatusTest, ShowsThePageIconAndText)
{
    const StatusCase& c = GetParam();
    // The item holds the enum type, as a real model would give it, even where the number is none
    // of the enum's values.
    Set(ItemStatusRole, QVariant::fromValue(static_cast<I::Statuses>(c.status)));
    Set(ItemProgressRole, 5);
    Update();

    EXPECT_EQ(CurrentPage(&Row(), "progressAndStatusPanel"), QLatin1String(c.panelPage));
    for (const char* icon : {"statusWarningIcon", "statusSuccessIcon", "statusFailedIcon"}) {
        SCOPED_TRACE(icon);
        // Checks all three icons each time: for "statusFailedIcon" that one must be shown and the
        // other two hidden, and for an empty name all three must be hidden.
        EXPECT_EQ(Hidden(&Row(), icon), QLatin1String(icon) != QLatin1String(c.icon));
    }
    // The text stands on one of two pages, depending on whether it can be clicked, and is then
    // read from the label of that page.
    EXPECT_EQ(CurrentPage(&Row(), "statusStack"),
              QLatin1String(c.clickable ? "clickableStatusPage" : "staticStatusPage"));
    // Looked up with the same context and disambiguation as the row's own text, so the check holds
    // in whatever language is installed. An empty text is compared as it is.
    const QString expected = *c.text ? QCoreApplication::translate(kContext, c.text, kStatusDisambiguation) : "";
    EXPECT_EQ(LabelText(&Row(), c.clickable ? "clickableStatus" : "staticStatus"), expected);
    EXPECT_EQ(NamedChild<QWidget>(&Row(), "itemSelectCheckBox")->isEnabled(), c.editable);
    // For a converting item the table speaks only of the check box, so the two output parts are
    // left out of the comparison.
    if (c.status != I::STATUS_CONVERTING) {
        EXPECT_EQ(NamedChild<QWidget>(&Row(), "output")->isEnabled(), c.editable);
        EXPECT_EQ(NamedChild<QWidget>(&Row(), "outputFileSize")->isEnabled(), c.editable);
    }
}

// Each case is named by its number, such as "Status4". The unknown 99 must look like the ready
// status 1: no icon, no text and the editable parts open.
INSTANTIATE_TEST_SUITE_P(
    RowWidgetStatuses, RowWidgetStatusTest,
    ::testing::Values(StatusCase{0, "statusPage", "", "Analyzing...", false, false},
                      StatusCase{1, "statusPage", "", "", false, true},
                      StatusCase{2, "progressPage", "", "Converting...", false, true},
                      StatusCase{3, "statusPage", "statusSuccessIcon", "Finished", false, true},
                      StatusCase{4, "statusPage", "statusFailedIcon", "Transcoding error", true, true},
                      StatusCase{5, "statusPage", "statusFailedIcon", "Cannot Open", true, true},
                      StatusCase{6, "statusPage", "statusFailedIcon", "Cannot Open", true, true},
                      StatusCase{7, "statusPage", "statusWarningIcon", "Protected", true, true},
                      StatusCase{8, "statusPage", "", "", false, true},
                      StatusCase{9, "statusPage", "", "Exporting...", false, true},
                      StatusCase{10, "statusPage", "statusWarningIcon", "Failed to export", true, true},
                      StatusCase{11, "statusPage", "statusWarningIcon", "Failed to export", true, true},
                      StatusCase{12, "statusPage", "statusWarningIcon", "Failed to export", true, true},
                      StatusCase{13, "statusPage", "statusWarningIcon", "Failed to export", true, true},
                      StatusCase{99, "statusPage", "", "", false, true}),
    [](const ::testing::TestParamInfo<StatusCase>& info) { return "Status" + std::to_string(info.param.status); });

// The same row is used for one status after the other, so the clickable page and the icon of the
// failure must be taken back and not only left unset.
TEST_F(RowWidgetTest, AFailedStatusIsClearedByTheNextOne)
{
    SetStatus(I::STATUS_TRANSCODING_FAILED);
    Update();
    SetStatus(I::STATUS_READY);
    Update();
    EXPECT_EQ(CurrentPage(&Row(), "statusStack"), QLatin1String("staticStatusPage"));
    EXPECT_TRUE(Hidden(&Row(), "statusFailedIcon"));
}

// One role feeds both the bar and its tooltip: 37 gives the value 37 and the text "37%".
TEST_F(RowWidgetTest, ProgressShowsOnTheBarAndItsTooltip)
{
    SetStatus(I::STATUS_CONVERTING);
    Set(ItemProgressRole, 37);
    Update();
    const QProgressBar* bar = NamedChild<QProgressBar>(&Row(), "progress");
    EXPECT_EQ(bar->value(), 37);
    EXPECT_EQ(bar->toolTip(), QLatin1String("37%"));
}

// Counts the alerts and answers each from a zero-timer.
class AlertRecorder {
public:
    AlertRecorder()
        : m_answerer(Ordane::Testing::RecordAlertAndAnswerOk(texts), nullptr)
    {
        // A filter on the application sees the events of all widgets, so the message box is found
        // without a pointer to it.
        qApp->installEventFilter(&m_answerer);
    }
    // Taken off while the answerer still exists, as members are destroyed after this body.
    ~AlertRecorder() { qApp->removeEventFilter(&m_answerer); }

    // Must stay declared before m_answerer: the callback made for the answerer writes into it, so
    // it has to be built earlier and destroyed later.
    std::vector<QString> texts;

private:
    ModalAlertAnswerer m_answerer;
};

TEST_F(RowWidgetTest, OnlyAFailedStatusOpensTheErrorMessage)
{
    Show(Row());
    Set(ItemErrorMessageRole, QStringLiteral("The output folder is full."));
    // Must exist before the click. A modal message would otherwise wait for an answer that nobody
    // gives.
    AlertRecorder alerts;

    SetStatus(I::STATUS_CONVERTED);
    Update();
    QTest::mouseClick(NamedChild<QWidget>(&Row(), "staticStatus"), Qt::LeftButton);
    EXPECT_TRUE(alerts.texts.empty()) << "a finished item cannot be clicked";

    SetStatus(I::STATUS_TRANSCODING_FAILED);
    Update();
    QTest::mouseClick(NamedChild<QWidget>(&Row(), "clickableStatus"), Qt::LeftButton);
    // Counted right after the click, so the message has to be opened, recorded and answered while
    // the click is handled.
    ASSERT_EQ(alerts.texts.size(), 1u);
    EXPECT_EQ(alerts.texts[0], QLatin1String("The output folder is full."));
}

// While an item converts, Update() leaves the title and the choosers as they were. The test
// changes the title and makes three audio entries into four, sees the old ones during the
// conversion, and finds the new ones at the first refresh after it.
TEST_F(RowWidgetTest, AConvertingRowRefreshesOnlyStatusProgressAndAcceleration)
{
    Set(ItemTitleRole, QStringLiteral("before.mkv"));
    Set(ItemAudioStreamsRole, QStringList{"No Audio", "AAC stereo", "AC3 5.1"});
    Set(ItemSelectedAudioStreamRole, 1);
    Set(ItemAccelerationRole, QVariant::fromValue(I::ACCELERATION_VELOCAST));
    SetStatus(I::STATUS_READY);
    Update();

    Set(ItemTitleRole, QStringLiteral("after.mkv"));
    Set(ItemAudioStreamsRole, QStringList{"No Audio", "MP3 stereo", "AAC stereo", "AC3 5.1"});
    Set(ItemProgressRole, 12);
    SetStatus(I::STATUS_CONVERTING);
    Update();
    EXPECT_EQ(LabelText(&Row(), "filename"), QLatin1String("before.mkv"));
    EXPECT_EQ(NamedChild<QComboBox>(&Row(), "audioStreamComboBox")->count(), 3);
    EXPECT_EQ(NamedChild<QProgressBar>(&Row(), "progress")->value(), 12);
    // Changes with the status although its own role stays the same: the waiting mark becomes the
    // active one.
    EXPECT_EQ(CurrentPage(&Row(), "accelerationFeaturePanel"), QLatin1String("losslessConversionActivePage"));

    // Leaving the conversion must bring a full refresh, otherwise the row would keep the title and
    // the streams from before it.
    SetStatus(I::STATUS_CONVERTED);
    Update();
    EXPECT_EQ(LabelText(&Row(), "filename"), QLatin1String("after.mkv"));
    EXPECT_EQ(NamedChild<QComboBox>(&Row(), "audioStreamComboBox")->count(), 4);
}

TEST_F(RowWidgetTest, AnUnknownItemHasNoTitle)
{
    // No role has been set at all, and the row shows a text in place of the title instead of
    // leaving it empty.
    Update();
    EXPECT_EQ(LabelText(&Row(), "filename"), QCoreApplication::translate(kContext, "File not found"));
}

// The acceleration mark's page for each capability, waiting and converting.
TEST_F(RowWidgetTest, AccelerationMarkFollowsTheCapabilityAndTheConversion)
{
    struct Case {
        QVariant capability;
        const char* waiting;
        const char* converting;
    };
    // Only the lossless capability has a mark while the item waits; the others show theirs once it
    // converts. A plain number 4 is read like the CUDA value, and a text that is no capability
    // gives no mark.
    const Case cases[] = {
        {QVariant::fromValue(I::ACCELERATION_NONE), "noAccelerationPage", "noAccelerationPage"},
        {QVariant::fromValue(I::ACCELERATION_VELOCAST), "losslessConversionPage", "losslessConversionActivePage"},
        {QVariant::fromValue(I::ACCELERATION_IM_HW), "noAccelerationPage", "intelMediaHWAccelerationActivePage"},
        {QVariant::fromValue(I::ACCELERATION_IM_SW), "noAccelerationPage", "intelMediaSWAccelerationActivePage"},
        {QVariant::fromValue(I::ACCELERATION_CUDA), "noAccelerationPage", "cudaAccelerationActivePage"},
        {QVariant(4), "noAccelerationPage", "cudaAccelerationActivePage"},
        {QVariant(QStringLiteral("fast")), "noAccelerationPage", "noAccelerationPage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.capability.toString().toStdString());
        for (const bool converting : {false, true}) {
            SCOPED_TRACE(converting);
            // From a page that differs, so that the case shows its own.
            Set(ItemAccelerationRole, QVariant::fromValue(I::ACCELERATION_VELOCAST));
            // The opposite status comes first, together with the lossless capability, so the row
            // begins on a lossless page. For the waiting case that is the active page, which the
            // second refresh has to leave again.
            SetStatus(converting ? I::STATUS_READY : I::STATUS_CONVERTING);
            Update();
            Set(ItemAccelerationRole, c.capability);
            SetStatus(converting ? I::STATUS_CONVERTING : I::STATUS_READY);
            Update();
            EXPECT_EQ(CurrentPage(&Row(), "accelerationFeaturePanel"),
                      QLatin1String(converting ? c.converting : c.waiting));
        }
    }
}

// The three stream kinds: their roles and the widgets that show them.
struct StreamKind {
    // Entry 0 of each list stands for no stream, so a list with that entry alone means that the
    // file has none of the kind.
    int listRole;
    int chosenRole;
    const char* combo;
    const char* panel;
    const char* comboPage;
    const char* absentPage;
};

class RowWidgetStreamTest : public RowWidgetTest, public ::testing::WithParamInterface<StreamKind> {
};

// Runs once for each stream kind. It goes from a file without streams to one with two, and then to
// a choice by the user, which must come back as exactly one edit.
TEST_P(RowWidgetStreamTest, FillsTheChooserAndSendsOnlyTheUsersChoice)
{
    const StreamKind& kind = GetParam();
    // Only the entry for no stream: the panel shows its page for an absent stream instead of a
    // chooser with nothing to choose.
    Set(kind.listRole, QStringList{"None"});
    Update();
    EXPECT_EQ(CurrentPage(&Row(), kind.panel), QLatin1String(kind.absentPage));

    Set(kind.listRole, QStringList{"None", "First", "Second"});
    Set(kind.chosenRole, 2);
    Update();
    // The second refresh has to replace the entries and not add to them. The count below stays at
    // 3, and no edit may be sent although the chooser's index moves while it is filled.
    Update();
    EXPECT_EQ(CurrentPage(&Row(), kind.panel), QLatin1String(kind.comboPage));
    QComboBox* combo = NamedChild<QComboBox>(&Row(), kind.combo);
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(1), QLatin1String("First"));
    EXPECT_EQ(combo->currentIndex(), 2);
    EXPECT_TRUE(edits.empty()) << "refilling writes nothing back";

    // A change from outside a refresh counts as the user's choice. The row has to tell it from its
    // own filling, which sets the index too.
    combo->setCurrentIndex(1);
    ASSERT_EQ(edits.size(), 1u);
    EXPECT_EQ(edits[0].index, QPersistentModelIndex(Index()));
    // The value sent is the position in the list, with entry 0 counted, and goes to the role that
    // holds the choice.
    EXPECT_EQ(edits[0].value, QVariant(1));
    EXPECT_EQ(edits[0].role, kind.chosenRole);

    // The wheel goes on to the list, which scrolls.
    EXPECT_FALSE(NamedChild<AdvancedComboBox>(&Row(), kind.combo)->mouseWheelEnabled());
    // The row keeps the subtitle parts hidden for each kind, also when the item has subtitle
    // streams and their stack stands on the chooser's page.
    EXPECT_TRUE(Hidden(&Row(), "subtitlesStreamPanel"));
    EXPECT_TRUE(Hidden(&Row(), "subtitleicon"));
}

// The chooser's name serves as the name of the case, which works because it has only letters.
INSTANTIATE_TEST_SUITE_P(
    RowWidgetStreamKinds, RowWidgetStreamTest,
    ::testing::Values(StreamKind{ItemVideoStreamsRole, ItemSelectedVideoStreamRole, "videoStreamComboBox",
                                 "videoStreamPanel", "videoStreamPage", "videoStreamNotVideoPage"},
                      StreamKind{ItemAudioStreamsRole, ItemSelectedAudioStreamRole, "audioStreamComboBox",
                                 "audioStreamPanel", "audioStreamPage", "audioStreamNotAudioPage"},
                      StreamKind{ItemSubtitleStreamsRole, ItemSelectedSubtitleStreamRole, "subtitlesStreamComboBox",
                                 "subtitlesStreamPanel", "subtitlesStreamPage", "subtitlesStreamNotSubtitlesPage"}),
    [](const ::testing::TestParamInfo<StreamKind>& info) { return std::string(info.param.combo); });

// The width measured for the widest preset name and two stream texts shows them whole in a row shown at it, and
// a pixel less elides one of them; a limit too narrow for them is the answer.
TEST_F(RowWidgetTest, TheWidthMeasuredForTheTextsShowsThemWholeAndNoLess)
{
    // The widest name is neither first nor last, so the measuring has to look at all of them. It
    // is also the name that the shown row gets below.
    const QStringList presets = {QStringLiteral("FLAC audio, lossless"),
                                 QStringLiteral("WebM video VP8/Vorbis, original size"), QStringLiteral("MP3")};
    const QString video = QStringLiteral("H.264 / AVC 1920x1080 8000 Kbps");
    const QString audio = QStringLiteral("English AAC 320 Kbps");
    // A row without an item, so the measured texts come only from the arguments and not from a
    // model.
    TranscoderDataItemRowWidget measured(QModelIndex(), nullptr);
    const int width = measured.WidthShowingWhole(presets, video, audio, 4000);
    // Wider than the row asks for by itself, which shows that the texts decide the answer.
    EXPECT_GT(width, measured.sizeHint().width());
    // A limit below the needed width is returned as it is: if 900 were needed, a limit of 880
    // would give 880.
    EXPECT_EQ(measured.WidthShowingWhole(presets, video, audio, width - 20), width - 20);

    Set(ItemPresetNameRole, presets[1]);
    // The measured text comes first in its list and is chosen with 0, so that the chooser shows it
    // as its current text.
    Set(ItemVideoStreamsRole, QStringList{video, "No Video"});
    Set(ItemSelectedVideoStreamRole, 0);
    Set(ItemAudioStreamsRole, QStringList{audio, "No Audio"});
    Set(ItemSelectedAudioStreamRole, 0);
    Update();
    Show(Row());
    // Resizes the row and lets the events run, so that the layout has given the labels and
    // choosers their new widths before they are asked.
    const auto whole = [this](int at) {
        Row().resize(at, Row().height());
        QCoreApplication::processEvents();
        return NamedChild<ExtendedLabel>(&Row(), "presetNameLabel")->ShowsWhole() &&
               NamedChild<AdvancedComboBox>(&Row(), "videoStreamComboBox")->showsCurrentTextWhole() &&
               NamedChild<AdvancedComboBox>(&Row(), "audioStreamComboBox")->showsCurrentTextWhole();
    };
    EXPECT_TRUE(whole(width));
    // One pixel less must cut at least one of the three texts, so the measured width holds no
    // spare room.
    EXPECT_FALSE(whole(width - 1));
}

TEST_F(RowWidgetTest, TheJoinedOutputRowCountsItsFilesAndOffersNoCheckRemovalOrSize)
{
    std::vector<std::string> requests;
    QObject::connect(&Row(), &TranscoderDataItemRowWidget::OutputSizeSliderRequested,
                     [&](std::string uid, QWidget*) { requests.push_back(uid); });
    Show(Row());
    SetState(ITEM_STATE_JOINED_OUTPUT);
    Set(ItemUidRole, QStringLiteral("joined"));
    // Set to true on purpose: for a joined output the state wins, and the click at the end must
    // still send no request.
    Set(ItemOutputSizeAdjustableRole, true);
    // The count replaces the %1, so 2 gives "Files: 2". For 0 there is a text of its own without a
    // place for the number, and the replacement changes nothing.
    for (const auto& [count, text] : {std::pair{2, "Files: %1"}, std::pair{0, "No Files"}}) {
        SCOPED_TRACE(count);
        Set(SelectedItemCountRole, count);
        Update();
        EXPECT_EQ(CurrentPage(&Row(), "videoStreamSwitchPanel"), QLatin1String("subfilesCountPage"));
        EXPECT_EQ(NamedChild<QLabel>(&Row(), "subfilesCountLabel")->text(),
                  QCoreApplication::translate(kContext, text).replace("%1", QString::number(count)));
    }
    EXPECT_EQ(CurrentPage(&Row(), "audioStreamSwitchPanel"), QLatin1String("audioStreamEmptyPage"));
    EXPECT_EQ(CurrentPage(&Row(), "subtitleStreamSwitchPanel"), QLatin1String("subtitleStreamEmptyPage"));
    EXPECT_EQ(CurrentPage(&Row(), "itemSelectStackedWidget"), QLatin1String("itemSelectEmptyPage"));
    EXPECT_EQ(CurrentPage(&Row(), "removeStackedWidget"), QLatin1String("removeEmptyPage"));
    QTest::mouseClick(NamedChild<QWidget>(&Row(), "outputFileSize"), Qt::LeftButton);
    EXPECT_TRUE(requests.empty());
}

TEST_F(RowWidgetTest, AJoinMemberIsIndentedWithoutItsOutputParts)
{
    // The ordinary state follows on the same row, so whatever was hidden for the join member has
    // to come back.
    for (const MediaFileItemStates state : {ITEM_STATE_JOIN_MEMBER, ITEM_STATE_ORDINARY}) {
        SCOPED_TRACE(state);
        SetState(state);
        Update();
        const bool member = state == ITEM_STATE_JOIN_MEMBER;
        for (const char* part : {"output", "outputicon", "outputFileSize", "outputfilesizeicon", "preseticon",
                                 "presetNameLabel", "lineRight"}) {
            SCOPED_TRACE(part);
            EXPECT_EQ(Hidden(&Row(), part), member);
        }
        // The indent is a widget of its own, shown exactly when the output parts are hidden.
        EXPECT_EQ(Hidden(&Row(), "joinSpaceWidget"), !member);
        // Unlike the joined output, a member keeps its check box and its remove button.
        EXPECT_EQ(CurrentPage(&Row(), "itemSelectStackedWidget"), QLatin1String("itemSelectCheckBoxPage"));
        EXPECT_EQ(CurrentPage(&Row(), "removeStackedWidget"), QLatin1String("removeButtonPage"));
    }
}

TEST_F(RowWidgetTest, OutputSizeShowsItsRangeAndOpensThePopupOnlyWhenAdjustable)
{
    struct Case {
        QVariant sizes;
        bool adjustable;
        const char* text;
    };
    // The smaller size comes first even if the pair holds them the other way round, and two equal
    // sizes give a single number. Megabytes are decimal: 10000000 bytes are "10.0 MB". An item
    // without an estimate shows no text but still takes the click.
    const Case cases[] = {
        {QVariant::fromValue(SizePair(10000000, 12000000)), true, "10.0 MB - 12.0 MB"},
        {QVariant::fromValue(SizePair(12000000, 10000000)), false, "10.0 MB - 12.0 MB"},
        {QVariant::fromValue(SizePair(12000000, 12000000)), true, "12.0 MB"},
        {QVariant::fromValue(SizePair(0, 0)), false, "0 B"},
        // No estimate is known.
        {QVariant(), true, ""},
    };
    std::vector<std::pair<std::string, QWidget*>> requests;
    QObject::connect(&Row(), &TranscoderDataItemRowWidget::OutputSizeSliderRequested,
                     [&](std::string uid, QWidget* anchor) { requests.emplace_back(uid, anchor); });
    Show(Row());
    Set(ItemUidRole, QStringLiteral("item-7"));
    ExtendedLabel* label = NamedChild<ExtendedLabel>(&Row(), "outputFileSize");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The list gathers over all cases, so it is emptied to count only this case's click.
        requests.clear();
        Set(ItemOutputSizeRole, c.sizes);
        Set(ItemOutputSizeAdjustableRole, c.adjustable);
        Update();
        EXPECT_EQ(label->GetOriginalText(), QLatin1String(c.text));
        // The mark on the label and the effect of the click below must agree.
        EXPECT_EQ(label->property(ExtendedLabel::CLICKABLE.c_str()).toBool(), c.adjustable);
        QTest::mouseClick(label, Qt::LeftButton);
        if (c.adjustable) {
            ASSERT_EQ(requests.size(), 1u);
            EXPECT_EQ(requests[0].first, "item-7");
            // The label itself is sent along, so that the popup can be placed at it.
            EXPECT_EQ(requests[0].second, label);
        } else {
            EXPECT_TRUE(requests.empty());
        }
    }
}

TEST_F(RowWidgetTest, DurationIsShownInHoursMinutesAndSecondsOrNotAtAll)
{
    struct Case {
        QVariant duration;
        const char* text;
    };
    // Parts of a second are dropped, so 90.4 seconds give "00:01:30". Hours go on past a day: 25
    // hours give "25:00:00" and not one hour. A negative or missing duration gives an empty text.
    const Case cases[] = {
        {QVariant(90 * kSecond + 400000), "00:01:30"},
        {QVariant(25 * 3600 * kSecond), "25:00:00"},
        {QVariant(-5 * kSecond), ""},
        {QVariant(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Fills the label with a second first, so an empty text can only come from the case's own
        // refresh.
        Set(ItemDurationRole, QVariant(kSecond));
        Update();
        Set(ItemDurationRole, c.duration);
        EXPECT_NO_THROW(Update());
        EXPECT_EQ(LabelText(&Row(), "duration"), QLatin1String(c.text));
    }
}

TEST_F(RowWidgetTest, RenameSelectsTheNameBeforeItsExtension)
{
    // The row must be in an active window, since a line edit gets the keyboard focus only there.
    Show(Row());
    // The extension starts at the last dot: of "clip.final.mp4" the part "clip.final" is selected.
    // A name without a dot is selected whole.
    for (const auto& [name, selected] : {std::pair{"clip.final.mp4", "clip.final"}, std::pair{"README", "README"}}) {
        SCOPED_TRACE(name);
        Set(ItemOutputFileNameRole, QString::fromLatin1(name));
        Update();
        Row().PrepareToRename();
        const ClippingTextLineEdit* edit = NamedChild<ClippingTextLineEdit>(&Row(), "output");
        EXPECT_TRUE(edit->hasFocus());
        EXPECT_EQ(edit->selectedText(), QLatin1String(selected));
    }
}

TEST_F(RowWidgetTest, AFinishedEditSendsTheTypedNameWithoutSlashes)
{
    // The two ways to finish an edit. Both must send the name once.
    enum Finish { Return, FocusOut };
    for (const Finish finish : {Return, FocusOut}) {
        SCOPED_TRACE(finish == Return ? "Return" : "focus out");
        edits.clear();
        // Repeated for each round, because the focus was taken from the line edit at the end of
        // the one before.
        Show(Row());
        Set(ItemOutputFileNameRole, QStringLiteral("clip.mp4"));
        Update();
        Row().PrepareToRename();
        auto* edit = NamedChild<ClippingTextLineEdit>(&Row(), "output");
        // Widens the selection to the extension, which PrepareToRename() leaves out, so that the
        // typed text replaces the whole name.
        edit->selectAll();
        QTest::keyClicks(edit, "new/name.mkv");
        if (finish == Return)
            QTest::keyClick(edit, Qt::Key_Return);
        else
            edit->clearFocus();
        // One edit and no more. The slash of "new/name.mkv" is dropped, as it would separate
        // folders, and the rest is joined to "newname.mkv".
        ASSERT_EQ(edits.size(), 1u);
        EXPECT_EQ(edits[0].role, ItemOutputFileNameRole);
        EXPECT_EQ(edits[0].value, QVariant(QStringLiteral("newname.mkv")));

        // The model kept the old name: the next refresh shows it again.
        edit->clearFocus();
        Update();
        EXPECT_EQ(edit->GetOriginalText(), QLatin1String("clip.mp4"));
    }
}

// Prefixes every text of the row's context, as a catalogue of another language would change it.
class PrefixingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        // An empty answer lets Qt go on to the next translator or to the source text, so widgets
        // of other classes keep their texts.
        if (QLatin1String(context) != QLatin1String(kContext))
            return QString();
        return QStringLiteral("[tr] ") + QString::fromUtf8(sourceText);
    }
    // A translator that has loaded no file calls itself empty, and installTranslator() then
    // returns false and announces no language change.
    bool isEmpty() const override { return false; }
};

TEST_F(RowWidgetTest, ALanguageChangeRetranslatesTheFormAndAsksOnceForNewLabels)
{
    SetStatus(I::STATUS_READY);
    Update();
    PrefixingTranslator translator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    // The application posts the language change to its windows. Sending the posted events at once
    // makes the new texts readable on the next line.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    const QString audio = NamedChild<QLabel>(&Row(), "notExistAudioStreamLabel")->text();
    const QString size = LabelText(&Row(), "outputFileSize");
    const QString lossless = NamedChild<QLabel>(&Row(), "losslessConversionLabel")->text();
    // Copied before the translator is removed, because that is a second language change and would
    // add an edit of its own.
    const std::vector<Edit> sent = edits;
    QCoreApplication::removeTranslator(&translator);
    // The row goes back to the source texts here, which the last check confirms.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

    EXPECT_EQ(audio, QLatin1String("[tr] No Audio"));
    EXPECT_EQ(size, QLatin1String("[tr] 0 Bytes"));
    EXPECT_EQ(lossless, QLatin1String("[tr] High-speed lossless conversion supported"));
    ASSERT_EQ(sent.size(), 1u);
    // The row asks the model to drop the texts it has made in the old language. The request has no
    // value; the role alone says what to do.
    EXPECT_EQ(sent[0].role, FlushLocaleCachesRole);
    EXPECT_FALSE(sent[0].value.isValid());
    EXPECT_EQ(sent[0].index, QPersistentModelIndex(Index()));
    EXPECT_EQ(NamedChild<QLabel>(&Row(), "notExistAudioStreamLabel")->text(), QLatin1String("No Audio"));
}

// Each of the three controls must send its own signal exactly once, with the row's index as the
// first argument.
TEST_F(RowWidgetTest, CheckBoxRemoveButtonAndStarSendTheirRequests)
{
    Show(Row());
    QSignalSpy toggled(&Row(), &TranscoderDataItemRowWidget::ItemSelectionChanged);
    QSignalSpy removed(&Row(), &TranscoderDataItemRowWidget::ItemAboutToRemove);
    QSignalSpy effects(&Row(), &TranscoderDataItemRowWidget::EffectListRequested);
    Set(ItemSelectedRole, true);
    // Being checked and being open to change are separate: the box can show a tick and still be
    // disabled.
    Set(ItemSelectableRole, false);
    Update();
    auto* box = NamedChild<QCheckBox>(&Row(), "itemSelectCheckBox");
    EXPECT_TRUE(box->isChecked());
    EXPECT_FALSE(box->isEnabled());

    // A disabled box would swallow the click below without sending anything.
    Set(ItemSelectableRole, true);
    Set(ItemPreviewTypeRole, QVariant::fromValue(PREVIEW_TYPE_IMAGE));
    Set(ItemPreviewRole, QPixmap(16, 16));
    // The star is needed for the last click. The test gives the item an image as well as effects,
    // as an item with a star in its preview has both.
    Set(ItemHasEffectsRole, true);
    Update();
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::mouseClick(NamedChild<QToolButton>(&Row(), "RemoveBtn"), Qt::LeftButton);
    // The star has no name to look it up by, so it is found as the tool button inside the preview.
    QToolButton* star = NamedChild<PreviewImageLabel>(&Row(), "preview")->findChild<QToolButton*>();
    ASSERT_TRUE(star);
    QTest::mouseClick(star, Qt::LeftButton);
    for (QSignalSpy* spy : {&toggled, &removed, &effects}) {
        ASSERT_EQ(spy->count(), 1);
        EXPECT_EQ(spy->at(0).at(0).value<QPersistentModelIndex>(), QPersistentModelIndex(Index()));
    }
}

// Looks at the centre, away from any border. A label without a picture gives an invalid colour,
// which equals none of the expected ones.
QColor CentreColour(const QLabel& label)
{
    const QImage image = label.pixmap().toImage();
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}

QPixmap Filled(const QColor& colour, int width, int height)
{
    QPixmap pixmap(width, height);
    pixmap.fill(colour);
    return pixmap;
}

TEST_F(RowWidgetTest, PreviewShowsTheThemesPictureOrTheItemsImage)
{
    // Set by hand in place of a theme, each in its own colour, so that the colour tells which of
    // the four pictures was taken.
    Row().setProperty("previewVideo", Filled(Qt::red, 8, 8));
    Row().setProperty("previewAudio", Filled(Qt::green, 8, 8));
    Row().setProperty("previewUnknown", Filled(Qt::blue, 8, 8));
    Row().setProperty("previewInvalid", Filled(Qt::gray, 8, 8));
    struct Case {
        QVariant type;
        QVariant image;
        QColor shown;
    };
    // The picture for an invalid item is also the fallback: for a type that cannot be read and for
    // an image item whose image is missing. The item's own image comes last, because the size
    // check after the loop looks at it.
    const Case cases[] = {
        {QVariant::fromValue(PREVIEW_TYPE_VIDEO), QVariant(), Qt::red},
        {QVariant::fromValue(PREVIEW_TYPE_AUDIO), QVariant(), Qt::green},
        {QVariant::fromValue(PREVIEW_TYPE_UNKNOWN), QVariant(), Qt::blue},
        {QVariant::fromValue(PREVIEW_TYPE_INVALID), QVariant(), Qt::gray},
        {QVariant(QStringLiteral("none")), QVariant(), Qt::gray},
        {QVariant::fromValue(PREVIEW_TYPE_IMAGE), QVariant(), Qt::gray},
        {QVariant::fromValue(PREVIEW_TYPE_IMAGE), QVariant(Filled(Qt::yellow, 320, 240)), Qt::yellow},
    };
    const PreviewImageLabel* preview = NamedChild<PreviewImageLabel>(&Row(), "preview");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.toString().toStdString());
        Set(ItemPreviewTypeRole, c.type);
        Set(ItemPreviewRole, c.image);
        Update();
        EXPECT_EQ(CentreColour(*preview), c.shown);
    }
    // The image keeps its shape: 240 pixels of height shrink to 64, and the width of 320 shrinks
    // with them to 85.33, so 85.
    EXPECT_EQ(preview->pixmap().size(), QSize(85, 64)) << "the item's image fills the preview";
}

TEST_F(RowWidgetTest, ANewThemesPictureIsShownOnTheThemeChange)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Writes a picture of one colour and returns a style sheet that names it. The file is named
    // after the colour, ff0000.png or 00ff00.png, so the second sheet points to another file and
    // cannot be served with the first picture.
    const auto sheet = [&](const QColor& colour) {
        const QString path = folder.filePath(colour.name().mid(1) + ".png");
        EXPECT_TRUE(Filled(colour, 8, 8).save(path));
        return QStringLiteral("TranscoderDataItemRowWidget { qproperty-previewVideo: url(%1); }").arg(path);
    };
    Row().setStyleSheet(sheet(Qt::red));
    Set(ItemPreviewTypeRole, QVariant::fromValue(PREVIEW_TYPE_VIDEO));
    Update();
    const PreviewImageLabel* preview = NamedChild<PreviewImageLabel>(&Row(), "preview");
    EXPECT_EQ(CentreColour(*preview), QColor(Qt::red));

    Row().setStyleSheet(sheet(Qt::green));
    EXPECT_EQ(CentreColour(*preview), QColor(Qt::red)) << "a new picture waits for the theme change";
    // Makes the row take the picture from its property again, without another Update().
    Row().OnThemeChanged();
    EXPECT_EQ(CentreColour(*preview), QColor(Qt::green));
}

// Takes every press that reaches it, as the list's viewport does.
class PressRecorder : public QWidget {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        ++presses;
        // An accepted press is not passed on to a parent, so this widget is where it ends, and
        // each press is counted once.
        event->accept();
    }
};

TEST_F(RowWidgetTest, PressesOnLabelsFramesAndEmptyPartsReachTheList)
{
    PressRecorder viewport;
    // The row becomes a child of the recorder, since Qt offers a press that a widget ignores to
    // its parent next.
    Row().setParent(&viewport);
    SetStatus(I::STATUS_READY);
    Set(ItemTitleRole, QStringLiteral("clip.mkv"));
    // An adjustable size would make the label take the press for itself and open the popup.
    Set(ItemOutputSizeAdjustableRole, false);
    Update();
    Show(viewport);
    for (const char* part : {"filename", "duration", "durationicon", "size", "staticStatus", "preview",
                             "progressAndStatusPanel", "accelerationFeaturePanel", "lineRight", "presetNameLabel",
                             "outputFileSize", "notExistAudioStreamLabel", "TranscoderDataItemRowWidget"}) {
        SCOPED_TRACE(part);
        // The row is no child of itself, so NamedChild() would not find it and it is taken
        // directly.
        QWidget* widget = QLatin1String(part) == QLatin1String("TranscoderDataItemRowWidget")
                              ? &Row()
                              : NamedChild<QWidget>(&Row(), part);
        ASSERT_TRUE(widget);
        viewport.presses = 0;
        // Close to the corner, where a panel is more likely to be hit than something lying in its
        // middle.
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
        // Exactly one: the press must get through the label, the frame and the row, and none of
        // them may keep it.
        EXPECT_EQ(viewport.presses, 1);
    }
    // The recorder deletes its children when the test ends, but m_row owns the row. Without this
    // step it would be deleted twice.
    Row().setParent(nullptr);
}

TEST(RowWidgetCatalogueTest, EveryLocaleTranslatesTheRow)
{
    // Source text and disambiguation form the key of a catalogue entry, so both have to be written
    // exactly as the row uses them.
    struct Text {
        const char* source;
        const char* disambiguation;
    };
    const Text texts[] = {
        {"<filename>", nullptr},
        {"High-speed lossless conversion supported", nullptr},
        {"Intel\u00ae Hardware acceleration is in use", nullptr},
        {"No Video", nullptr},
        {"No Files", nullptr},
        {"Files: %1", nullptr},
        {"File not found", nullptr},
        {"0 Bytes", nullptr},
        {"Analyzing...", kStatusDisambiguation},
        {"Transcoding error", kStatusDisambiguation},
        {"Failed to export", kStatusDisambiguation},
    };
    for (const char* locale : kReelforgeLocales) {
        SCOPED_TRACE(locale);
        // A new translator for each locale, so no text of the one before can answer. It is asked
        // directly and not installed in the application.
        QTranslator translator;
        ASSERT_TRUE(LoadReelforgeCatalogue(translator, locale));
        for (const Text& text : texts) {
            const QString translated =
                ExpectTranslated(translator, locale, kContext, text.source, text.disambiguation);
            // In English the translation may equal the source text. In the other locales an equal
            // text would mean that the entry was left untranslated.
            if (!IsEnglish(locale)) {
                EXPECT_NE(translated, QString::fromUtf8(text.source)) << text.source;
            }
        }
    }
}

} // namespace
