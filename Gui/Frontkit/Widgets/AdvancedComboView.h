#pragma once

// The popup list of AdvancedComboBox. Built wide, it shows its items whole and is at least as wide as its widest
// item (plus the scroll bar while the list scrolls); otherwise it elides them at the right as any list view. It
// draws its items in the box's font, paints the menu background under menu-like popups and lays its items out
// again after a font or style change. GUI thread only.

#include <QListView>
#include <QPointer>

class QComboBox;
class QEvent;
class QPaintEvent;
class QResizeEvent;
class QStyleOptionViewItem;

namespace Ordane {
namespace Gui {

class AdvancedComboView : public QListView
{
public:
    // comboBox may be null: the view then uses its own font and model column and paints no menu background.
    AdvancedComboView(QComboBox* comboBox, bool widePopup);
    ~AdvancedComboView() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void initViewItemOption(QStyleOptionViewItem* option) const override;

private:
    QPointer<QComboBox> m_comboBox;
    const bool m_widePopup;
};

} // namespace Gui
} // namespace Ordane
