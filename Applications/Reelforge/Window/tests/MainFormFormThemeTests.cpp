#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QResource>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Every image of the main window's look is in each theme's own resources: the form's plus of the add buttons and
// whatever the style sheet names (link, effect, CONVERT and STOP marks).
TEST(MainFormFormThemeTest, EachThemeHoldsEveryImageOfTheWindow)
{
    QImage lightPlus;
    for (const char* theme : {"Light", "Dark"}) {
        SCOPED_TRACE(theme);
        const QString rcc = QStringLiteral(REELFORGE_SHARE_DIR "/resources/themes/%1/Reelforge.rcc").arg(theme);
        // Each theme under its own root, as ":/<theme>/Reelforge/style.qss".
        const QString root = QStringLiteral("/%1").arg(theme);
        ASSERT_TRUE(QResource::registerResource(rcc, root));
        QString sheet;
        {
            // Gone before the theme is unregistered: an open resource file keeps its registration alive.
            QFile style(":" + root + "/Reelforge/style.qss");
            ASSERT_TRUE(style.open(QIODevice::ReadOnly));
            sheet = QString::fromUtf8(style.readAll());
        }
        QStringList images = {":/TopPanel/plus_icon_clear.png"};
        const QRegularExpression url(R"(url\((:/[^)]+)\))");
        for (auto match = url.globalMatch(sheet); match.hasNext();)
            images << match.next().captured(1);
        for (const char* name : {"link_video", "link_plus", "link_social", "link_community", "link_home",
                                 "effect_rotate", "effect_captions", "effect_watermark", "effect_adjust", "menu_arrow",
                                 "convert", "stop"}) {
            SCOPED_TRACE(name);
            EXPECT_TRUE(images.contains(QStringLiteral(":/Reelforge/images/%1.png").arg(name)));
        }
        for (const QString& image : images) {
            SCOPED_TRACE(image.toStdString());
            EXPECT_FALSE(QImage(":" + root + image.mid(1)).isNull());
        }
        const QImage plus(":" + root + "/TopPanel/plus_icon_clear.png");
        if (lightPlus.isNull())
            lightPlus = plus;
        else
            EXPECT_NE(plus, lightPlus) << "each theme draws its own plus";
        // Left registered, the theme would shadow the paths of the themes the next cases register.
        EXPECT_TRUE(QResource::unregisterResource(rcc, root));
    }
}

} // namespace
