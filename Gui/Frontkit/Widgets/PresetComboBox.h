#pragma once

#include <QComboBox>
#include <QIcon>

namespace Ordane {
namespace Gui {

// A combo box that never opens a list of its own: every attempt to open it, by mouse or keyboard, emits
// ShowPopupActivated() and the owner shows its own popup. The current item changes only through the ordinary
// combo-box calls. The name is elided at the right; an additional icon may stand at the right end of the field.
class PresetComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit PresetComboBox(QWidget* parent = nullptr);
    ~PresetComboBox() override;

    void showPopup() override;
    void hidePopup() override;

    // A null icon removes the picture. Repaints at once.
    virtual void SetAdditionalIcon(const QIcon& icon);

signals:
    void ShowPopupActivated();

protected:
    // Any button: the press never reaches the combo box, so it neither opens a list nor changes the item.
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon additionalIcon;
};

} // namespace Gui
} // namespace Ordane
