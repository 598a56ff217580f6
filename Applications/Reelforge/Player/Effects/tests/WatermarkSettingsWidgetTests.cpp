/*
 * Checks the watermark panel over a real controller and model with one selected video. The tests
 * drive it as a user would, through the Open button and the file dialog, and follow a picked path
 * to the item's stream and effect entry. They also send the controller's report by hand to see
 * that it fills the form without coming back as an edit. Dialogs and alerts are modal, so each
 * answer is arranged before the click that opens them.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QToolButton>

#include "Applications/Reelforge/Player/Effects/EffectController.h"
#include "Applications/Reelforge/Player/Effects/WatermarkSettingsWidget.h"
#include "Applications/Reelforge/Player/Effects/tests/EffectControllerFixture.h"
#include "Applications/Reelforge/Startup/ModalAlertAnswerer.h"
#include "Applications/Reelforge/tests/CatalogueChecks.h"
#include "Gui/Frontkit/tests/ModalAnswer.h"
#include "tests/support/AlertRecording.h"
#include "tests/support/NamedChild.h"
#include "tests/support/TestEnvironment.h"

using Ordane::Testing::AnswerModal;
using Ordane::Testing::EffectControllerTest;
using Ordane::Testing::MediaFixture;
using Ordane::Testing::NamedChild;

namespace {

// The panel over the controller, one analysed video selected.
class WatermarkSettingsWidgetTest : public EffectControllerTest {
protected:
    // The video is selected before the panel is attached, so the panel's edits have an item to go
    // to.
    WatermarkSettingsWidgetTest() : uid(AddVideo("/m/clip.mkv", Ordane::Testing::Mp4Preset("mp4"))), panel(nullptr)
    {
        controller.ChangeSelectedItems({uid});
        panel.setEffectController(&controller);
    }

    // The helpers look the children up by object name, so these names are part of what the tests
    // rely on.
    QLineEdit* Path() { return NamedChild<QLineEdit>(&panel, "filePathEdit"); }
    QSlider* Slider() { return NamedChild<QSlider>(&panel, "transparencySlider"); }
    QCheckBox* Keep() { return NamedChild<QCheckBox>(&panel, "keepAspectRatioCheckbox"); }

    // Clicks Open; the dialog picks the path, or is cancelled for an empty one.
    void Browse(const std::string& path)
    {
        // The answer has to be in place before the click below, which does not return until the
        // dialog is closed. Title and filters are copied out here, while the dialog is known to
        // exist.
        AnswerModal<QFileDialog>([this, path](QFileDialog* dialog) {
            title = dialog->windowTitle();
            filters = dialog->nameFilters();
            if (path.empty()) {
                dialog->reject();
                return;
            }
            dialog->selectFile(QString::fromStdString(path));
            // QFileDialog declares accept() as protected, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        NamedChild<QToolButton>(&panel, "browse")->click();
    }

    const std::string uid;
    WatermarkSettingsWidget panel;
    QString title;
    QStringList filters;
};

TEST_F(WatermarkSettingsWidgetTest, TheFormIsAsDesigned)
{
    EXPECT_EQ(panel.objectName(), "WatermarkSettingsWidget");
    EXPECT_EQ(panel.size(), QSize(349, 82));
    EXPECT_EQ(NamedChild<QLabel>(&panel, "label")->text(), "Watermark");
    EXPECT_EQ(NamedChild<QLabel>(&panel, "label_2")->text(), "Transparency");
    EXPECT_EQ(NamedChild<QToolButton>(&panel, "browse")->text(), "Open");
    EXPECT_TRUE(Path()->isReadOnly());
    EXPECT_EQ(Slider()->minimum(), 0);
    EXPECT_EQ(Slider()->maximum(), 255);
    // The start value lies just under the middle of the range: 127 of 255.
    EXPECT_EQ(Slider()->value(), 127);
    EXPECT_EQ(Slider()->orientation(), Qt::Horizontal);
    EXPECT_TRUE(Keep()->isChecked());
    EXPECT_EQ(Keep()->text(), "Keep aspect ratio");
}

TEST_F(WatermarkSettingsWidgetTest, APickedPictureReachesTheModelAndACancelledDialogSendsNothing)
{
    const std::string logo = MediaFixture("logo.png");
    Browse(logo);
    EXPECT_EQ(title, "Open File");
    EXPECT_EQ(filters, QStringList{"Images (*.png *.xpm *.jpg *.png *.jpeg)"});
    EXPECT_EQ(Path()->text().toStdString(), logo);
    ASSERT_TRUE(model.GetItem(uid).GetWatermarkStream());
    EXPECT_EQ(model.GetItem(uid).GetVideoEffectList().size(), 1u);
    cancel.trigger();
    // The cancel leaves the item without a watermark, which the second half needs: there the path
    // field is empty.
    ASSERT_FALSE(model.GetItem(uid).GetWatermarkStream());

    // The signal is overloaded, and this picks the form without an item's uid.
    QSignalSpy sent(&controller, qOverload<int, const std::string&, bool>(&EffectController::WatermarkSettingsChanged));
    Browse("");
    EXPECT_TRUE(Path()->text().isEmpty());
    // With no picture in the field, changes to the slider and the check box have nothing to apply
    // to and must stay in the form.
    Slider()->setValue(10);
    Keep()->setChecked(false);
    EXPECT_EQ(sent.count(), 0);
    EXPECT_FALSE(apply.isEnabled());
}

TEST_F(WatermarkSettingsWidgetTest, AReportFillsTheFormAndSendsNothingBack)
{
    QSignalSpy sent(&controller, qOverload<int, const std::string&, bool>(&EffectController::WatermarkSettingsChanged));
    // The values differ from the form's defaults of 127 and checked, so the controls really change
    // and would send an edit if the panel did not hold it back. The path tests a space and letters
    // outside ASCII.
    emit controller.WatermarkSettingsChanged(42, "/p/ünïcode mark.png", false);
    EXPECT_EQ(Path()->text(), QString::fromUtf8("/p/ünïcode mark.png"));
    EXPECT_EQ(Slider()->value(), 42);
    EXPECT_FALSE(Keep()->isChecked());
    // The one signal is the test's own; an echo from the panel would make it two.
    EXPECT_EQ(sent.count(), 1);
    EXPECT_FALSE(apply.isEnabled());
    EXPECT_TRUE(model.GetItem(uid).GetVideoEffectList().empty());
}

TEST_F(WatermarkSettingsWidgetTest, AnUnusablePictureLeavesThePathShownBefore)
{
    const std::string logo = MediaFixture("logo.png");
    Browse(logo);
    const std::string notes = Ordane::Testing::TemporaryDirectory() + "/notes.png";
    std::ofstream(notes) << "not a picture\n";
    std::vector<QString> alerts;
    // Two modal windows follow from one click: Browse answers the file dialog, and this filter
    // answers the alert that the refused picture raises.
    ModalAlertAnswerer answerer(Ordane::Testing::RecordAlertAndAnswerOk(alerts), nullptr);
    qApp->installEventFilter(&answerer);
    Browse(notes);
    qApp->removeEventFilter(&answerer);
    EXPECT_EQ(alerts, std::vector<QString>{"The picture cannot be used as a watermark."});
    // The field goes on showing the picture that the item still has, not the refused choice.
    EXPECT_EQ(Path()->text().toStdString(), logo);
}

TEST_F(WatermarkSettingsWidgetTest, ASecondControllerOrNoneDropsTheOldConnection)
{
    // Both controllers share the model, so the panel's reaction shows which of them it listens to.
    // This one is destroyed before the fixture's panel, which is detached from it further down.
    EffectController other(model);
    panel.setEffectController(&other);
    emit controller.WatermarkSettingsChanged(42, "/p/old.png", false);
    EXPECT_NE(Slider()->value(), 42);
    emit other.WatermarkSettingsChanged(43, "/p/new.png", false);
    EXPECT_EQ(Slider()->value(), 43);
    panel.setEffectController(nullptr);
    emit other.WatermarkSettingsChanged(44, "/p/none.png", false);
    // The value stays at 43 from the last report heard, so 44 did not arrive.
    EXPECT_EQ(Slider()->value(), 43);
    // Without a controller a move of the slider has nowhere to go.
    Slider()->setValue(5);
    EXPECT_TRUE(model.GetItem(uid).GetVideoEffectList().empty());
}

TEST_F(WatermarkSettingsWidgetTest, EveryLocaleTranslatesThePanelAndALanguageChangeReachesIt)
{
    using namespace Ordane::Testing;
    for (const char* locale : kReelforgeLocales) {
        SCOPED_TRACE(locale);
        QTranslator catalogue;
        ASSERT_TRUE(LoadReelforgeCatalogue(catalogue, locale));
        // The last two texts belong to the file dialog and do not show on the panel, so they are
        // looked up in the catalogue directly.
        for (const char* text : {"Watermark", "Open", "Transparency", "Keep aspect ratio", "Open File",
                                 "Images (*.png *.xpm *.jpg *.png *.jpeg)"})
            ExpectTranslated(catalogue, locale, "WatermarkSettingsWidget", text);
        // This text is translated in the controller's context and not in the panel's.
        ExpectTranslated(catalogue, locale, "EffectController", "The picture cannot be used as a watermark.");
        ASSERT_TRUE(QCoreApplication::installTranslator(&catalogue));
        // Installing a translator posts the language change to top-level widgets such as this
        // panel; no event loop runs here, so it is delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        EXPECT_EQ(Keep()->text(), catalogue.translate("WatermarkSettingsWidget", "Keep aspect ratio"));
        // The translator is taken out before the next locale, and the label must return to its
        // source text, so each round starts from the same state.
        QCoreApplication::removeTranslator(&catalogue);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        EXPECT_EQ(Keep()->text(), "Keep aspect ratio");
    }
}

} // namespace
