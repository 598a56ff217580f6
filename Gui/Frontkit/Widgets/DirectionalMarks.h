#pragma once

// Unicode directional formatting characters. The eliding widgets wrap the texts they are given in a left-to-right
// embedding, so that file names with right-to-left characters are laid out left to right, and take the marks off
// again when the text is read back.

#include <QChar>
#include <QString>

namespace Ordane {
namespace Gui {

const QChar LEFT_TO_RIGHT_EMBEDDING(0x202A);
const QChar RIGHT_TO_LEFT_EMBEDDING(0x202B);
const QChar POP_DIRECTIONAL_FORMATTING(0x202C);
const QChar LEFT_TO_RIGHT_OVERRIDE(0x202D);
const QChar RIGHT_TO_LEFT_OVERRIDE(0x202E);

inline QString WrapLeftToRight(const QString& text)
{
    return LEFT_TO_RIGHT_EMBEDDING + text + POP_DIRECTIONAL_FORMATTING;
}

// Every embedding mark goes, wherever it is: an edit that typed in front of the opening mark must not leave the
// closing one in a file name.
inline QString WithoutLeftToRightMarks(QString text)
{
    text.remove(LEFT_TO_RIGHT_EMBEDDING);
    text.remove(POP_DIRECTIONAL_FORMATTING);
    return text;
}

} // namespace Gui
} // namespace Ordane
