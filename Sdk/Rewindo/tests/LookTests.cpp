/*
 * Renders a form of the library's widgets under the light and the dark theme and checks that the
 * pictures are not blank, hold the widgets in full and differ from each other. In each pass the
 * theme's style sheet goes onto the application, the volume popup is opened, and form and popup
 * are painted into one image, which is also saved as a PNG. The application's style sheet is
 * shared state, so the test clears it at the end.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTest>

#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/LookAndFeel/LookAndFeelManager.h"
#include "Sdk/Rewindo/AdvancedSliderThumb.h"
#include "Sdk/Rewindo/TimeEdit.h"
#include "Sdk/Rewindo/TimelineSlider.h"
#include "Sdk/Rewindo/VolumeButton.h"
#include "tests/support/QtWaits.h"

using namespace Ordane::Gui;

namespace {

// The library's widgets as a control bar holds them: a timeline with the position, two trim markers and the range
// between them, a time edit and the volume button with its popup open; in a dialog, which the themes give their
// window colour.
class TestForm : public QDialog {
public:
    TestForm()
    {
        setObjectName("form");
        setGeometry(200, 200, 460, 220);
        auto* layout = new QGridLayout(this);
        slider->setObjectName("timeline");
        slider->setRange(0LL, 600LL * 1000000);
        slider->setValue(240LL * 1000000);
        slider->addThumb("leftBorder")->setValue(120000);
        slider->addThumb("rightBorder")->setValue(450000);
        slider->setRanges({{120000, 450000, 0}});
        edit->setObjectName("timeEdit");
        edit->setDisplayFormatList({"mm:ss", "h:mm:ss", "hh:mm:ss"});
        edit->setProperty("forceMaxtimeFormat", true);
        edit->setButtonSymbols(QAbstractSpinBox::NoButtons);
        edit->setMaximumSeconds(600);
        edit->setSeconds(240);
        volume->setObjectName("volume");
        volume->setFixedSize(26, 26);
        volume->setVolume(35);
        volume->setMainWindow(this);
        // The empty first row takes the spare height, which keeps the controls at the bottom of
        // the form.
        layout->setRowStretch(0, 1);
        layout->addWidget(slider, 1, 0, 1, 3);
        layout->addWidget(edit, 2, 0);
        layout->addWidget(volume, 2, 2);
    }

    // These initialisers run before the constructor's body, which can therefore use the widgets at
    // once; the form owns them as their parent.
    TimelineSlider* slider = new TimelineSlider(this);
    TimeEdit* edit = new TimeEdit(this);
    VolumeButton* volume = new VolumeButton(this);
};

// The form with the popup drawn where it floats over it.
QImage Render(TestForm& form, QWidget& popup)
{
    QImage image = form.grab().toImage();
    QPainter painter(&image);
    // The popup is a window of its own, which the form's grab leaves out, and its position is on
    // the screen, hence the mapping.
    painter.drawImage(form.mapFromGlobal(popup.pos()), popup.grab().toImage());
    return image;
}

// Samples every second pixel in both directions, so 460 by 220 pixels give 230 * 110 = 25300
// samples. The result is a lower bound, as a colour found only between them is missed.
int Colours(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    }
    return int(colours.size());
}

TEST(RewindoLookTest, EachThemeDressesTheWidgetsDifferently)
{
    LookAndFeelManager manager(REELFORGE_SHARE_DIR, {"Frontkit", "Rewindo"});
    TestForm form;
    form.show();
    ASSERT_TRUE(Ordane::Testing::WaitForWindowExposed(&form));
    QImage images[2];
    // Light must stay first: the slider's expected colour below is chosen by index.
    const std::string themes[] = {LookAndFeelManager::themeLight, LookAndFeelManager::themeDark};
    for (int index = 0; index < 2; ++index) {
        SCOPED_TRACE(themes[index]);
        manager.SetTheme(themes[index]);
        qApp->setStyleSheet(Utf8ToQString(manager.GetUnitedStylesheet()));
        // Qt does not match style sheet rules again when a property changes, so the style is
        // updated after it.
        form.edit->setProperty("styleTag", "shrinkWidth");
        form.edit->updateStyle();
        form.volume->showPopup();
        auto* popup = form.volume->findChild<QFrame*>("volumePopup");
        ASSERT_TRUE(QTest::qWaitFor([popup] { return popup->isVisible(); }, Ordane::Testing::kQtPatienceMs));
        QApplication::processEvents();
        images[index] = Render(form, *popup);
        const QString name = QStringLiteral("Rewindo-Widgets-%1").arg(Utf8ToQString(themes[index]));
        ASSERT_TRUE(QDir().mkpath(REWINDO_SCREENSHOTS_DIR));
        EXPECT_TRUE(images[index].save(QStringLiteral(REWINDO_SCREENSHOTS_DIR "/%1.png").arg(name)));
        EXPECT_GT(Colours(images[index]), 20) << "blank";
        for (const QWidget* part : std::vector<const QWidget*>{form.slider, form.edit, form.volume, popup}) {
            // Going through global coordinates lets one expression serve the form's children and
            // the popup window alike.
            const QRect rect(form.mapFromGlobal(part->mapToGlobal(QPoint(0, 0))), part->size());
            EXPECT_FALSE(rect.isEmpty()) << part->objectName().toStdString();
            EXPECT_TRUE(images[index].rect().contains(rect)) << part->objectName().toStdString();
        }
        // The theme's colours reach the slider.
        EXPECT_EQ(form.slider->rangeColor(), index == 0 ? QColor("#2f6fde") : QColor("#6ea6f5"));
        // Hidden so that the next pass opens it afresh under the other theme.
        popup->hide();
    }
    EXPECT_NE(images[0], images[1]);
    qApp->setStyleSheet(QString());
}

} // namespace
