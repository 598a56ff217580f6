/*
 * Works the captions panel as a user would, by typing, picking colours and answering the font
 * dialog, and checks the result on the far side of the controller. A change in a child widget goes
 * from the panel to the controller, where it waits until Apply writes it into the model, from
 * which the tests read it back. The other direction is covered too: a removal in the controller
 * has to empty the form without coming back as a new edit. The remaining tests pin the form's
 * fixed properties and its translation in each locale.
 */
#include <string>

#include <gtest/gtest.h>

#include <QFontDialog>
#include <QLabel>
#include <QSlider>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include "Applications/Reelforge/Player/Effects/CaptionsSettingsWidget.h"
#include "Applications/Reelforge/Player/Effects/EffectController.h"
#include "Applications/Reelforge/Player/Effects/tests/EffectControllerFixture.h"
#include "Applications/Reelforge/tests/CatalogueChecks.h"
#include "Gui/Frontkit/Widgets/RColorPicker.h"
#include "Gui/Frontkit/tests/ModalAnswer.h"
#include "Sdk/Mintworks/CaptionsGenerator.h"
#include "tests/support/NamedChild.h"

using Ordane::Gui::RColorPicker;
using Ordane::Testing::AnswerModal;
using Ordane::Testing::EffectControllerTest;
using Ordane::Testing::NamedChild;

namespace {

// The panel over the controller, two analysed videos selected.
class CaptionsSettingsWidgetTest : public EffectControllerTest {
protected:
    CaptionsSettingsWidgetTest()
        : first(AddVideo("/m/first.mkv", Ordane::Testing::Mp4Preset("mp4"))),
          second(AddVideo("/m/second.mkv", Ordane::Testing::Mp4Preset("mp4"))), panel(nullptr)
    {
        // The selection is made before the panel is given its controller, so the panel does not
        // see the signals it causes; later edits go to these two items.
        controller.ChangeSelectedItems({first, second});
        panel.setEffectController(&controller);
    }

    // The child widgets are found by object name, so renaming one in the form breaks these
    // helpers.
    QTextEdit* Text() { return NamedChild<QTextEdit>(&panel, "captionsTextEdit"); }
    QSlider* Slider() { return NamedChild<QSlider>(&panel, "transparencySlider"); }
    RColorPicker* Fill() { return NamedChild<RColorPicker>(&panel, "textColorPicker"); }
    RColorPicker* Outline() { return NamedChild<RColorPicker>(&panel, "outlineColorPicker"); }

    // The captions an Apply writes into the model now.
    CaptionsGenerator Applied(const std::string& uid)
    {
        // Applies directly and not through the action, so it also writes when the apply action is
        // disabled. Calling it for one item after another is fine, because captions stay pending
        // after an Apply.
        controller.ApplyEffect();
        CaptionsGenerator captions;
        captions.Initialize(model.GetItem(uid).GetCaptionsSettings());
        return captions;
    }

    const std::string first;
    const std::string second;
    // A member of the derived class, so it is destroyed before the controller it points to, which
    // belongs to the base class.
    CaptionsSettingsWidget panel;
};

TEST_F(CaptionsSettingsWidgetTest, TheFormIsAsDesigned)
{
    EXPECT_EQ(panel.objectName(), "CaptionsSettingsWidget");
    EXPECT_EQ(panel.size(), QSize(697, 141));
    EXPECT_EQ(NamedChild<QLabel>(&panel, "captions")->text(), "Captions");
    EXPECT_EQ(Text()->maximumHeight(), 100);
    EXPECT_EQ(NamedChild<QToolButton>(&panel, "selectFont")->text(), "Font");
    EXPECT_EQ(NamedChild<QLabel>(&panel, "label_2")->text(), "Text transparency");
    EXPECT_EQ(NamedChild<QLabel>(&panel, "label_3")->text(), "Fill");
    EXPECT_EQ(NamedChild<QLabel>(&panel, "label_4")->text(), "Outline");
    EXPECT_EQ(Slider()->maximum(), 255);
    // This start value is the alpha that the keystroke test finds in both colours.
    EXPECT_EQ(Slider()->value(), 127);
    EXPECT_EQ(Fill()->maximumWidth(), 50);
    EXPECT_EQ(Fill()->text(), "Text color");
    EXPECT_EQ(Outline()->text(), "Outline");
}

TEST_F(CaptionsSettingsWidgetTest, EveryKeystrokeSendsTheWholeCaptionsToEverySelectedItem)
{
    // Both colours are set opaque; the stored ones carry alpha 127, which comes from the slider
    // and not from the pickers.
    Fill()->setCurrentColor(QColor(250, 10, 10));
    Outline()->setCurrentColor(QColor(0, 0, 200));
    // keyClicks sends one key per letter, so the panel sends "H" and then "Hi"; the later edit
    // replaces the earlier one.
    QTest::keyClicks(Text(), "Hi");
    EXPECT_TRUE(apply.isEnabled());
    for (const std::string& uid : {first, second}) {
        SCOPED_TRACE(uid);
        const CaptionsGenerator stored = Applied(uid);
        EXPECT_EQ(stored.text, "Hi");
        EXPECT_EQ(stored.textColor, QColor(250, 10, 10, 127));
        EXPECT_EQ(stored.outlineColor, QColor(0, 0, 200, 127));
    }
}

TEST_F(CaptionsSettingsWidgetTest, TheFontDialogSendsOnlyWhenAccepted)
{
    // The answer has to be arranged before the click, because click() does not return while the
    // modal dialog is open.
    AnswerModal<QFontDialog>([](QFontDialog* dialog) { dialog->reject(); });
    NamedChild<QToolButton>(&panel, "selectFont")->click();
    EXPECT_FALSE(apply.isEnabled());

    QFont chosen;
    chosen.setFamily("DejaVu Serif");
    chosen.setItalic(true);
    AnswerModal<QFontDialog>([chosen](QFontDialog* dialog) {
        dialog->setCurrentFont(chosen);
        dialog->accept();
    });
    NamedChild<QToolButton>(&panel, "selectFont")->click();
    EXPECT_TRUE(apply.isEnabled());
    EXPECT_TRUE(Applied(first).font.italic());
}

TEST_F(CaptionsSettingsWidgetTest, ARemovalEmptiesTheFormAndSendsNothingBack)
{
    QTest::keyClicks(Text(), "Gone");
    apply.trigger();
    controller.RemoveCaptionsSettings();
    EXPECT_FALSE(Fill()->currentColor().isValid());
    EXPECT_FALSE(Outline()->currentColor().isValid());
    EXPECT_TRUE(Text()->toPlainText().isEmpty());
    // Emptying the text field changes its text. Had the panel sent that on as an edit, Apply would
    // be enabled here.
    EXPECT_FALSE(apply.isEnabled());
    // Applied writes once more, so this also shows that "Gone" is no longer pending.
    EXPECT_TRUE(Applied(first).text.isEmpty());
}

TEST_F(CaptionsSettingsWidgetTest, EveryLocaleTranslatesThePanel)
{
    using namespace Ordane::Testing;
    for (const char* locale : kReelforgeLocales) {
        SCOPED_TRACE(locale);
        QTranslator catalogue;
        ASSERT_TRUE(LoadReelforgeCatalogue(catalogue, locale));
        for (const char* text : {"Captions", "Font", "Text transparency", "Fill", "Text color", "Outline"}) {
            const QString translated = ExpectTranslated(catalogue, locale, "CaptionsSettingsWidget", text);
            // An English translation may equal the source text, so a difference is required just
            // for the other locales.
            if (!IsEnglish(locale)) {
                EXPECT_NE(translated, QString(text));
            }
        }
        ASSERT_TRUE(QCoreApplication::installTranslator(&catalogue));
        // Installing a translator posts LanguageChange to the top-level widgets. No event loop
        // runs here, so the event is delivered by hand before the label is read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        EXPECT_EQ(NamedChild<QLabel>(&panel, "label_3")->text(), catalogue.translate("CaptionsSettingsWidget", "Fill"));
        QCoreApplication::removeTranslator(&catalogue);
        // Delivers the change back to the untranslated texts, so the next locale does not start
        // from this one's.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
}

} // namespace
