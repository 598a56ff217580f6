/*
 * Keeps the whole marked text in m_fullText and derives what QLabel shows from it, again after a
 * change of text, clipping or width. Read the text through GetOriginalText, since QLabel's own
 * text may be elided and carries the marks.
 */
#include "Gui/Frontkit/Widgets/ExtendedLabel.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QResizeEvent>

#include "Gui/Frontkit/Widgets/DirectionalMarks.h"

namespace Ordane {
namespace Gui {

const std::string ExtendedLabel::CLICKABLE = "clickable";

ExtendedLabel::ExtendedLabel(QWidget* parent)
    : QLabel(parent)
{
}

ExtendedLabel::~ExtendedLabel() = default;

void ExtendedLabel::SetOriginalText(const QString& text)
{
    m_fullText = WrapLeftToRight(text);
    UpdateView();
}

QString ExtendedLabel::GetOriginalText() const
{
    return WithoutLeftToRightMarks(m_fullText);
}

void ExtendedLabel::SetClipText(bool clip)
{
    m_clipText = clip;
    UpdateView();
}

void ExtendedLabel::SetClickable(bool clickable)
{
    // An unchanged value returns early, so ClickableChanged tells of real changes only.
    if (clickable == m_clickable)
        return;
    m_clickable = clickable;
    emit ClickableChanged(clickable);
}

void ExtendedLabel::mousePressEvent(QMouseEvent* event)
{
    // The base class still handles the press afterwards, so a directly connected slot must not
    // delete the label.
    if (m_clickable)
        emit clicked();
    QLabel::mousePressEvent(event);
}

void ExtendedLabel::resizeEvent(QResizeEvent* event)
{
    UpdateView();
    QLabel::resizeEvent(event);
}

void ExtendedLabel::UpdateView()
{
    if (!m_clipText) {
        setText(m_fullText);
        setToolTip(QString());
        return;
    }
    const QString viewText = ElidedText();
    setText(viewText);
    setToolTip(viewText == m_fullText ? QString() : m_fullText);
}

bool ExtendedLabel::ShowsWhole() const
{
    return !m_clipText || ElidedText() == m_fullText;
}

QString ExtendedLabel::ElidedText() const
{
    // The frame takes room on both sides: a width of 100 with a frame of 2 leaves 96 for the text.
    return fontMetrics().elidedText(m_fullText, Qt::ElideRight, width() - 2 * frameWidth());
}

} // namespace Gui
} // namespace Ordane
