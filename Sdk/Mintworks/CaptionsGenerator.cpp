/*
 * Converts caption text, font and colours to and from a Property tree. Initialize overlays the
 * children it finds on the current values, and GetSettings writes a tree that Initialize can read
 * back. Both handle a colour as a child holding RGB and alpha separately, through ReadColor and
 * ColorSettings.
 */
#include "Sdk/Mintworks/CaptionsGenerator.h"

#include "Sdk/Pipeworks/Effects/ICaptionsSettings.h"

using Ordane::Core::Property;
using Ordane::Proc::ICaptionsSettings;

namespace {

// Bits above the low 24 are dropped and the result is opaque: 0x1FF8000 gives red 255, green 128,
// blue 0.
QColor RgbColor(long long rgb)
{
    return QColor::fromRgb(static_cast<QRgb>(rgb & 0xFFFFFF));
}

// The colour of the settings' child; color keeps what the child lacks.
void ReadColor(const Property& settings, const std::string& key, QColor& color)
{
    const Property* stored = settings.FindChild(key);
    if (!stored)
        return;
    // Taken before color is overwritten, because a missing alpha falls back to the old one. Stored
    // values are clamped: 300 becomes 255, -5 becomes 0.
    const int alpha = stored->ChildExists(ICaptionsSettings::COLOR_ALPHA)
                          ? static_cast<int>(qBound(0LL, (*stored)[ICaptionsSettings::COLOR_ALPHA].GetInt64(), 255LL))
                          : color.alpha();
    // A colour child without RGB means an invalid colour, unlike a missing child, which changes
    // nothing.
    color = stored->ChildExists(ICaptionsSettings::COLOR_RGB)
                ? RgbColor((*stored)[ICaptionsSettings::COLOR_RGB].GetInt64())
                : QColor();
    // Setting alpha does not make an invalid colour valid, so that state survives.
    color.setAlpha(alpha);
}

Property ColorSettings(const std::string& key, const QColor& color)
{
    Property stored(key);
    // An invalid colour would report its RGB as black; leaving the child out lets ReadColor
    // restore it as invalid.
    if (color.isValid())
        stored.CreateChildT(ICaptionsSettings::COLOR_RGB, static_cast<long long>(color.rgb() & 0xFFFFFF));
    stored.CreateChildT(ICaptionsSettings::COLOR_ALPHA, static_cast<long long>(color.alpha()));
    return stored;
}

} // namespace

CaptionsGenerator::CaptionsGenerator()
    : textColor(RgbColor(ICaptionsSettings::DEFAULT_TEXT_RGB)),
      outlineColor(RgbColor(ICaptionsSettings::DEFAULT_OUTLINE_RGB))
{
}

// Absent children keep their current values, so repeated calls merge. A child of an unsuitable
// type throws, with the fields before it already changed.
void CaptionsGenerator::Initialize(const Property& settings)
{
    if (settings.ChildExists(ICaptionsSettings::TEXT))
        text = QString::fromStdString(settings[ICaptionsSettings::TEXT].GetString());
    if (settings.ChildExists(ICaptionsSettings::FONT_FAMILY))
        font.setFamily(QString::fromStdString(settings[ICaptionsSettings::FONT_FAMILY].GetString()));
    if (settings.ChildExists(ICaptionsSettings::FONT_BOLD))
        font.setBold(settings[ICaptionsSettings::FONT_BOLD].GetBool());
    if (settings.ChildExists(ICaptionsSettings::FONT_ITALIC))
        font.setItalic(settings[ICaptionsSettings::FONT_ITALIC].GetBool());
    if (settings.ChildExists(ICaptionsSettings::FONT_SIZE)) {
        const double points = settings[ICaptionsSettings::FONT_SIZE].GetDouble();
        // Qt accepts only point sizes above zero; otherwise the font keeps its size.
        if (points > 0)
            font.setPointSizeF(points);
    }
    ReadColor(settings, ICaptionsSettings::TEXT_COLOR, textColor);
    ReadColor(settings, ICaptionsSettings::OUTLINE_COLOR, outlineColor);
}

Property CaptionsGenerator::GetSettings() const
{
    Property settings(ICaptionsSettings::CLASS_ID);
    settings.CreateChildT(ICaptionsSettings::TEXT, text.toStdString());
    settings.CreateChildT(ICaptionsSettings::FONT_FAMILY, font.family().toStdString());
    settings.CreateChildT(ICaptionsSettings::FONT_BOLD, font.bold());
    settings.CreateChildT(ICaptionsSettings::FONT_ITALIC, font.italic());
    // A font sized in pixels has no point size: drawn at the default one.
    if (font.pointSizeF() > 0)
        settings.CreateChildT(ICaptionsSettings::FONT_SIZE, font.pointSizeF());
    settings.Add(ColorSettings(ICaptionsSettings::TEXT_COLOR, textColor));
    settings.Add(ColorSettings(ICaptionsSettings::OUTLINE_COLOR, outlineColor));
    return settings;
}
