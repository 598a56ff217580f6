/*
 * Shows a FileListHeader and checks how it reacts to its list and its user. The fixture makes a
 * fresh header for each of its tests and finds the select-all box by object name; the tests push
 * list states in through the header's slots, click with QTest, and count the outgoing signals with
 * QSignalSpy. The catalogue test works without the fixture and swaps a translator in and out for
 * each locale.
 */
#include <vector>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include "Applications/Reelforge/List/FileListHeader.h"
#include "Applications/Reelforge/tests/CatalogueChecks.h"
#include "tests/support/NamedChild.h"
#include "tests/support/QtWaits.h"

using Ordane::Testing::ExpectTranslated;
using Ordane::Testing::IsEnglish;
using Ordane::Testing::LoadReelforgeCatalogue;
using Ordane::Testing::NamedChild;
using Ordane::Testing::kReelforgeLocales;

namespace {

// The header shown, since a check box takes clicks only when visible.
class FileListHeaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        header.resize(600, 43);
        header.show();
        ASSERT_TRUE(Ordane::Testing::WaitForWindowExposed(&header));
        box = NamedChild<QCheckBox>(&header, "allSelectCheckBox");
        // Click() dereferences the box unchecked; a fatal failure here keeps the test bodies from
        // running with a null pointer.
        ASSERT_TRUE(box);
    }

    void Click() { QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center()); }

    FileListHeader header;
    QCheckBox* box = nullptr;
};

TEST_F(FileListHeaderTest, AClickLeavesTheBoxTwoStateAndSaysWhetherItShowsChecked)
{
    struct Case {
        const char* name;
        // The list's check states the header was given, in order.
        std::vector<Qt::CheckState> given;
        Qt::CheckState shown;
        bool selected;
    };
    // The cases share one header, so each starts from the state the previous click left behind.
    // The first ends checked, for example, and the second then reports checked again.
    const Case cases[] = {
        {"some checked: the click checks all", {Qt::PartiallyChecked}, Qt::Checked, true},
        {"all checked: the click unchecks all", {Qt::Checked}, Qt::Unchecked, false},
        {"none checked: the click checks all", {Qt::Unchecked}, Qt::Checked, true},
        {"some, then all checked", {Qt::PartiallyChecked, Qt::Checked}, Qt::Unchecked, false},
        {"some, then none checked: no detour through the partial state", {Qt::PartiallyChecked, Qt::Unchecked},
         Qt::Checked, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Qt::CheckState state : c.given)
            header.OnSelectionStatusChanged(state);
        // Qt steps a tristate box through unchecked, partial, checked. An unchecked box still left
        // tristate would therefore go to partial on the next click, so the flag may be on only
        // while the partial state is shown.
        EXPECT_EQ(box->checkState(), c.given.back());
        EXPECT_EQ(box->isTristate(), c.given.back() == Qt::PartiallyChecked);
        // Created after the states are given, so that it counts the click's signals alone.
        QSignalSpy selections(&header, &FileListHeader::SelectionChanged);

        Click();

        EXPECT_FALSE(box->isTristate());
        EXPECT_EQ(box->checkState(), c.shown);
        // Fatal, because the next line reads the first recorded signal.
        ASSERT_EQ(selections.count(), 1);
        EXPECT_EQ(selections.at(0).at(0).toBool(), c.selected);
    }
}

TEST_F(FileListHeaderTest, ADisabledBoxTakesNoClick)
{
    QSignalSpy selections(&header, &FileListHeader::SelectionChanged);
    header.SetSelectAllCheckBoxEnabled(false);
    Click();
    EXPECT_FALSE(box->isEnabled());
    EXPECT_EQ(selections.count(), 0);
    EXPECT_EQ(box->checkState(), Qt::Unchecked);

    // The same spy goes from 0 to 1 here, which shows that the first click was lost to the
    // disabled state and not to a bad click position.
    header.SetSelectAllCheckBoxEnabled(true);
    Click();
    EXPECT_EQ(selections.count(), 1);
}

TEST_F(FileListHeaderTest, TheRemoveAllButtonAsksToRemoveAll)
{
    QSignalSpy removals(&header, &FileListHeader::RemoveAllClicked);
    QToolButton* button = NamedChild<QToolButton>(&header, "removeAllButton");
    ASSERT_TRUE(button);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(removals.count(), 1);
}

TEST_F(FileListHeaderTest, TheStubShowsWhileTheListShowsItsScrollBar)
{
    const QFrame* stub = NamedChild<QFrame>(&header, "scrollbarStub");
    ASSERT_TRUE(stub);
    const QLabel* output = NamedChild<QLabel>(&header, "outputLabel");
    EXPECT_FALSE(stub->isVisible());
    // The right edge before the stub appears; the last check wants exactly this value back.
    const int wide = output->geometry().right();

    header.OnScrollBarVisibleChanged(true);
    // Qt lays widgets out again through posted events, so the geometry is current only after they
    // are processed.
    QCoreApplication::processEvents();
    EXPECT_TRUE(stub->isVisible());
    EXPECT_LT(output->geometry().right(), wide) << "the captions make room for the scroll bar";

    header.OnScrollBarVisibleChanged(false);
    QCoreApplication::processEvents();
    EXPECT_FALSE(stub->isVisible());
    EXPECT_EQ(output->geometry().right(), wide);
}

TEST(FileListHeaderCatalogueTest, EveryLocaleTranslatesTheCaptions)
{
    for (const char* locale : kReelforgeLocales) {
        SCOPED_TRACE(locale);
        QTranslator translator;
        ASSERT_TRUE(LoadReelforgeCatalogue(translator, locale));
        for (const char* text : {"Input", "Output", "Form"})
            ExpectTranslated(translator, locale, "FileListHeader", text);

        // Built before the translator is installed, so the captions can only become translated
        // through the language change event.
        FileListHeader header;
        ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
        // QApplication posts the change to top-level widgets; this delivers it at once, without an
        // event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        const struct {
            const char* label;
            const char* text;
        } captions[] = {{"inputLabel", "Input"}, {"outputLabel", "Output"}};
        for (const auto& caption : captions) {
            const QString shown = NamedChild<QLabel>(&header, caption.label)->text();
            EXPECT_EQ(shown, translator.translate("FileListHeader", caption.text));
            // An English translation may equal its source text, so only the other locales must
            // differ from it.
            if (!IsEnglish(locale)) {
                EXPECT_NE(shown, QLatin1String(caption.text));
            }
        }
        QCoreApplication::removeTranslator(&translator);
    }
}

} // namespace
