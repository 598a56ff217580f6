#include "Gui/Frontkit/Widgets/ClippingTextLineEdit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QResizeEvent>

#include "Gui/Frontkit/Widgets/DirectionalMarks.h"

namespace Ordane {
namespace Gui {

ClippingTextLineEdit::ClippingTextLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

ClippingTextLineEdit::~ClippingTextLineEdit() = default;

void ClippingTextLineEdit::SetOriginalText(const QString& text)
{
    m_fullText = WrapLeftToRight(text);
    UpdateView();
}

QString ClippingTextLineEdit::GetOriginalText() const
{
    return WithoutLeftToRightMarks(m_fullText);
}

void ClippingTextLineEdit::focusInEvent(QFocusEvent* event)
{
    // Back from the own context menu the edit is still on screen: showing the kept text would drop it.
    if (!m_hasFocus) {
        m_hasFocus = true;
        UpdateView();
    }
    QLineEdit::focusInEvent(event);
}

void ClippingTextLineEdit::focusOutEvent(QFocusEvent* event)
{
    // Eliding under the own context menu would take its selection from Copy and Cut and its place from Paste.
    if (!IsOwnPopup(*event)) {
        m_hasFocus = false;
        if (text() != m_fullText) {
            m_fullText = text();
            emit OriginalTextChanged(GetOriginalText());
        }
        UpdateView();
    }
    QLineEdit::focusOutEvent(event);
}

void ClippingTextLineEdit::resizeEvent(QResizeEvent* event)
{
    // Focused, the whole text is shown at any width; setting it again would drop the edit in progress.
    if (!m_hasFocus)
        UpdateView();
    QLineEdit::resizeEvent(event);
}

bool ClippingTextLineEdit::IsOwnPopup(const QFocusEvent& event) const
{
    const QWidget* popup = QApplication::activePopupWidget();
    return event.reason() == Qt::PopupFocusReason && popup && popup->parentWidget() == this;
}

void ClippingTextLineEdit::UpdateView()
{
    const QString viewText =
        m_hasFocus ? m_fullText : fontMetrics().elidedText(m_fullText, Qt::ElideRight, width());
    setText(viewText);
    setToolTip(viewText == m_fullText ? QString() : m_fullText);
    setCursorPosition(0);
}

} // namespace Gui
} // namespace Ordane
