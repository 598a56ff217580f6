#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include "Sdk/Keystone/Property.h"

// An item's captions settings (the layout of Ordane::Proc::ICaptionsSettings) as Qt values, for the panel that edits
// them. A colour may be invalid (what the panel holds after a removal) and still carry the alpha that the panel
// gives it: it stays invalid through GetSettings and Initialize, and the conversion draws it as its default.
class CaptionsGenerator {
public:
    // No text, the default font, white text in a black outline, opaque.
    CaptionsGenerator();

    // Takes the values of the settings; a value they lack stays as the constructor leaves it.
    void Initialize(const Ordane::Core::Property& settings);
    // The values as settings, named ICaptionsSettings::CLASS_ID.
    Ordane::Core::Property GetSettings() const;

    // The family, bold, italic and point size of the font are kept: the text's height follows the video's, scaled by
    // the size against the default font's.
    QString text;
    QFont font;
    QColor textColor;
    QColor outlineColor;
};
