/*
 * Checks how a CaptionsGenerator turns its text, font and colours into a settings property and
 * back. Some tests write and read again, which shows that nothing is lost; others look at the
 * written property itself or read one made by hand, which pins the layout that both directions
 * share.
 */
#include <QColor>
#include <QFont>
#include <QString>

#include <gtest/gtest.h>

#include "Sdk/Mintworks/CaptionsGenerator.h"
#include "Sdk/Pipeworks/Effects/ICaptionsSettings.h"

using Ordane::Core::Property;
using Ordane::Proc::ICaptionsSettings;

namespace {

// Called with QColor(), it gives a colour that is still invalid but carries an alpha, since
// setAlpha does not make a colour valid.
QColor WithAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

// Reads into a fresh generator, so a value missing from the settings shows up as a default instead
// of the written one.
CaptionsGenerator RoundTrip(const CaptionsGenerator& written)
{
    CaptionsGenerator read;
    read.Initialize(written.GetSettings());
    return read;
}

} // namespace

TEST(CaptionsGeneratorTest, EmptySettingsGiveNoTextInWhiteWithABlackOutline)
{
    CaptionsGenerator generator;
    generator.Initialize(Property(""));
    EXPECT_TRUE(generator.text.isEmpty());
    EXPECT_EQ(QColor(Qt::white), generator.textColor);
    EXPECT_EQ(QColor(Qt::black), generator.outlineColor);
    // Compared with a default QFont rather than a named family, as the default depends on the
    // machine.
    EXPECT_EQ(QFont(), generator.font);
}

TEST(CaptionsGeneratorTest, SettingsKeepEveryValueThroughTheLayout)
{
    struct Case {
        const char* name;
        QString text;
        QColor textColor;
        QColor outlineColor;
    };
    const Case cases[] = {
        {"plain", "Hello", QColor(10, 20, 30, 127), QColor(200, 100, 0, 127)},
        {"special characters", QString::fromUtf8("50% : 'a' \"b\" \\n\nשלום 😀"), QColor(Qt::yellow),
         QColor(Qt::blue)},
        // What the panel sends after a removal: unset colours that carry the slider's alpha.
        {"unset colours", "typed after a reset", WithAlpha(QColor(), 90), WithAlpha(QColor(), 90)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CaptionsGenerator written;
        written.text = c.text;
        // The family, bold and italic all differ from a plain default font, so a lost one cannot
        // pass unnoticed.
        written.font.setFamily("DejaVu Serif");
        written.font.setBold(true);
        written.font.setItalic(true);
        written.textColor = c.textColor;
        written.outlineColor = c.outlineColor;

        const CaptionsGenerator read = RoundTrip(written);
        EXPECT_EQ(c.text, read.text);
        EXPECT_EQ("DejaVu Serif", read.font.family());
        EXPECT_TRUE(read.font.bold());
        EXPECT_TRUE(read.font.italic());
        // An unset colour reports black through rgba(), so isValid() is what tells it from a black
        // that was chosen with the same alpha.
        EXPECT_EQ(c.textColor.isValid(), read.textColor.isValid());
        EXPECT_EQ(c.textColor.rgba(), read.textColor.rgba());
        EXPECT_EQ(c.textColor.alpha(), read.textColor.alpha());
        EXPECT_EQ(c.outlineColor.isValid(), read.outlineColor.isValid());
        EXPECT_EQ(c.outlineColor.rgba(), read.outlineColor.rgba());
        EXPECT_EQ(c.outlineColor.alpha(), read.outlineColor.alpha());
    }
}

TEST(CaptionsGeneratorTest, SettingsAreWrittenInTheEnginesLayout)
{
    CaptionsGenerator generator;
    generator.text = "Hi";
    // The four values differ, so swapped channels would show: red 0x12, green 0x34 and blue 0x56
    // pack into 0x123456, and the alpha 0x78 is kept as a child of its own.
    generator.textColor = QColor(0x12, 0x34, 0x56, 0x78);
    generator.outlineColor = WithAlpha(QColor(), 0x78);

    const Property settings = generator.GetSettings();
    EXPECT_EQ(ICaptionsSettings::CLASS_ID, settings.GetName());
    EXPECT_EQ("Hi", settings[ICaptionsSettings::TEXT].GetString());
    EXPECT_EQ(0x123456, settings[ICaptionsSettings::TEXT_COLOR][ICaptionsSettings::COLOR_RGB].GetInt64());
    EXPECT_EQ(0x78, settings[ICaptionsSettings::TEXT_COLOR][ICaptionsSettings::COLOR_ALPHA].GetInt64());
    // An unset colour is written without its RGB child but with its alpha; a written 0 would read
    // back as a chosen black.
    EXPECT_FALSE(settings[ICaptionsSettings::OUTLINE_COLOR].ChildExists(ICaptionsSettings::COLOR_RGB));
    EXPECT_EQ(0x78, settings[ICaptionsSettings::OUTLINE_COLOR][ICaptionsSettings::COLOR_ALPHA].GetInt64());
}

TEST(CaptionsGeneratorTest, PartialSettingsChangeOnlyWhatTheyHold)
{
    CaptionsGenerator generator;
    // Set before Initialize, so the test can tell a value that was left alone from one that was
    // reset.
    generator.text = "kept";
    generator.font.setFamily("DejaVu Sans Mono");
    Property settings(ICaptionsSettings::CLASS_ID);
    Property& outline = settings.SetChild(ICaptionsSettings::OUTLINE_COLOR);
    outline.CreateChildT(ICaptionsSettings::COLOR_RGB, 0xFF0000LL);
    outline.CreateChildT(ICaptionsSettings::COLOR_ALPHA, 400LL);  // beyond the range: opaque

    generator.Initialize(settings);
    EXPECT_EQ("kept", generator.text);
    EXPECT_EQ("DejaVu Sans Mono", generator.font.family());
    // The settings hold no text colour, so the generator's white stays although the outline colour
    // beside it changes.
    EXPECT_EQ(QColor(Qt::white), generator.textColor);
    // 0xFF0000 unpacks to red 255 with green and blue 0, and the alpha of 400 is held to 255.
    EXPECT_EQ(QColor(255, 0, 0, 255), generator.outlineColor);
}

TEST(CaptionsFontSizeTest, TheChosenPointSizeIsKeptAndSettingsWithoutOneLeaveTheDefaultFont)
{
    // 10.5 is there because a size kept as a whole number would lose its half point.
    for (const double points : {9.0, 28.0, 72.0, 10.5}) {
        SCOPED_TRACE(points);
        CaptionsGenerator written;
        written.font.setPointSizeF(points);
        EXPECT_DOUBLE_EQ(points, written.GetSettings()[ICaptionsSettings::FONT_SIZE].GetDouble());
        EXPECT_DOUBLE_EQ(points, RoundTrip(written).font.pointSizeF());
    }
    // Written before sizes were kept, or a size of nothing: the font keeps its size.
    Property old(ICaptionsSettings::CLASS_ID);
    old.CreateChildT(ICaptionsSettings::TEXT, std::string("old"));
    // A copy of the old settings, so the two cases differ in nothing but the size of 0.
    Property none = old;
    none.CreateChildT(ICaptionsSettings::FONT_SIZE, 0.0);
    for (const Property* settings : {&old, &none}) {
        CaptionsGenerator read;
        read.Initialize(*settings);
        EXPECT_DOUBLE_EQ(QFont().pointSizeF(), read.font.pointSizeF());
    }
    // A font sized in pixels names no point size.
    CaptionsGenerator pixels;
    // QFont keeps either a pixel size or a point size: after setPixelSize, pointSizeF() answers
    // -1, which must not be written as a size.
    pixels.font.setPixelSize(30);
    EXPECT_FALSE(pixels.GetSettings().ChildExists(ICaptionsSettings::FONT_SIZE));
}
