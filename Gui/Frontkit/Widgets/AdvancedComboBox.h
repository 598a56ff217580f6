#pragma once

// A combo box for narrow places, with three switches, all on at construction: mouseWheelEnabled (off, the wheel
// goes on to the parent, so that a surrounding view scrolls instead of the box changing), widePopupEnabled (the
// popup list grows wider than the box to show its widest item whole) and elideItemText (the current text is
// painted elided at the right, the whole text as tooltip while elided). GUI thread only.
//
// Its popup list, an AdvancedComboView, is put in when the popup first opens or the view is asked for through this
// class: building it with the box would build two lists, as QComboBox makes its own on the first style change.

#include <QComboBox>
#include <QStyleOptionComboBox>

class QAbstractItemView;
class QPaintEvent;
class QWheelEvent;

namespace Ordane {
namespace Gui {

class AdvancedComboBox : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(bool mouseWheelEnabled READ mouseWheelEnabled WRITE setMouseWheelEnabled NOTIFY
                   mouseWheelEnabledChanged DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(bool widePopupEnabled READ widePopupEnabled WRITE setWidePopupEnabled NOTIFY widePopupEnabledChanged
                   DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(bool elideItemText READ elideItemText WRITE setElideItemText NOTIFY elideItemTextChanged
                   DESIGNABLE true SCRIPTABLE true STORED true)

public:
    explicit AdvancedComboBox(QWidget* parent);
    ~AdvancedComboBox() override;

    bool mouseWheelEnabled() const;
    // Acts from the next wheel event.
    void setMouseWheelEnabled(bool enabled);
    bool widePopupEnabled() const;
    // A change replaces the popup's view (the old one is deleted), which fixes the value when it is built.
    void setWidePopupEnabled(bool enabled);
    bool elideItemText() const;
    // Acts from the next paint.
    void setElideItemText(bool elide);
    // The current text fits the box's present width, as the next paint would show it.
    bool showsCurrentTextWhole() const;

    // The popup list, put in now if it was not yet. Hides QComboBox::view(), which may still show QComboBox's own.
    QAbstractItemView* view();
    void showPopup() override;

signals:
    void mouseWheelEnabledChanged();
    void widePopupEnabledChanged();
    void elideItemTextChanged();

protected:
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void PutInView();
    // A new list with the current wide-popup value, polished.
    void InstallView();

    bool m_mouseWheelEnabled = true;
    bool m_widePopupEnabled = true;
    bool m_elideItemText = true;
    bool m_viewPutIn = false;
};

// Paints the closed box with its current text elided at the right to the edit field, and sets the box's tooltip
// to the whole text while elided, empty otherwise. The option comes from the box's own initStyleOption.
void PaintElidedComboBox(QComboBox& box, QPaintEvent* event, QStyleOptionComboBox option);
// The box's current text elided at the right to the edit field of the option's box.
QString ElidedComboBoxText(const QComboBox& box, const QStyleOptionComboBox& option);

} // namespace Gui
} // namespace Ordane
