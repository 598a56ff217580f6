/*
 * Extends a combo box with a popup list built on first use, optional wheel handling and optional
 * elision of the displayed text. Both view() and showPopup() first make sure the custom list is in
 * place. Painting and showsCurrentTextWhole() share one elision calculation, so they agree on
 * whether the text fits.
 */
#include "Gui/Frontkit/Widgets/AdvancedComboBox.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QStyle>
#include <QStylePainter>
#include <QWheelEvent>

#include "Gui/Frontkit/Widgets/AdvancedComboView.h"

namespace Ordane {
namespace Gui {

AdvancedComboBox::AdvancedComboBox(QWidget* parent)
    : QComboBox(parent)
{
    // StrongFocus takes focus by Tab or click but not by wheel, so scrolling across the box
    // doesn't focus it.
    setFocusPolicy(Qt::StrongFocus);
}

AdvancedComboBox::~AdvancedComboBox() = default;

bool AdvancedComboBox::mouseWheelEnabled() const
{
    return m_mouseWheelEnabled;
}

void AdvancedComboBox::setMouseWheelEnabled(bool enabled)
{
    if (enabled == m_mouseWheelEnabled)
        return;
    m_mouseWheelEnabled = enabled;
    emit mouseWheelEnabledChanged();
}

bool AdvancedComboBox::widePopupEnabled() const
{
    return m_widePopupEnabled;
}

void AdvancedComboBox::setWidePopupEnabled(bool enabled)
{
    if (enabled == m_widePopupEnabled)
        return;
    m_widePopupEnabled = enabled;
    // The view takes this flag in its constructor, so an installed list is replaced; pointers
    // obtained earlier from view() must not be kept. Before first use nothing is needed, as
    // PutInView() will read the new value.
    if (m_viewPutIn)
        InstallView();
    emit widePopupEnabledChanged();
}

bool AdvancedComboBox::elideItemText() const
{
    return m_elideItemText;
}

void AdvancedComboBox::setElideItemText(bool elide)
{
    if (elide == m_elideItemText)
        return;
    m_elideItemText = elide;
    emit elideItemTextChanged();
}

QAbstractItemView* AdvancedComboBox::view()
{
    PutInView();
    return QComboBox::view();
}

void AdvancedComboBox::showPopup()
{
    PutInView();
    QComboBox::showPopup();
}

void AdvancedComboBox::PutInView()
{
    if (m_viewPutIn)
        return;
    m_viewPutIn = true;
    InstallView();
}

void AdvancedComboBox::InstallView()
{
    auto* view = new AdvancedComboView(this, m_widePopupEnabled);
    // The combo box takes ownership of the view here.
    setView(view);
    // The popup measures the list as its style sheet draws it: a list put in after the box was polished is not yet.
    view->ensurePolished();
}

void AdvancedComboBox::wheelEvent(QWheelEvent* event)
{
    // An ignored wheel event passes on to the parent widget, so a surrounding scroll area can
    // still scroll.
    if (m_mouseWheelEnabled)
        QComboBox::wheelEvent(event);
    else
        event->ignore();
}

void AdvancedComboBox::paintEvent(QPaintEvent* event)
{
    if (!m_elideItemText) {
        QComboBox::paintEvent(event);
        return;
    }
    QStyleOptionComboBox option;
    initStyleOption(&option);
    PaintElidedComboBox(*this, event, option);
}

bool AdvancedComboBox::showsCurrentTextWhole() const
{
    if (!m_elideItemText)
        return true;
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return ElidedComboBoxText(*this, option) == option.currentText;
}

void PaintElidedComboBox(QComboBox& box, QPaintEvent* event, QStyleOptionComboBox option)
{
    event->accept();
    QStylePainter painter(&box);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // The option is a by-value copy, so shortening its text leaves the box's own text intact for
    // the tooltip comparison below.
    option.currentText = ElidedComboBoxText(box, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    box.setToolTip(box.currentText() == option.currentText ? QString() : box.currentText());
}

QString ElidedComboBoxText(const QComboBox& box, const QStyleOptionComboBox& option)
{
    const QRect field =
        box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box);
    // Text that fits comes back unchanged, which is why callers can detect elision by comparing
    // strings.
    return box.fontMetrics().elidedText(option.currentText, Qt::ElideRight, field.width());
}

} // namespace Gui
} // namespace Ordane
