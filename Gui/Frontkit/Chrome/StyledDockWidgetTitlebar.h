#pragma once

#include <memory>

#include <QWidget>

class Ui_StyledDockWidgetTitlebar;

namespace Ordane {
namespace Gui {

// The docked panel's own title bar: an icon, the title, an unpin button and a close button.
class StyledDockWidgetTitlebar : public QWidget {
    Q_OBJECT

public:
    explicit StyledDockWidgetTitlebar(QWidget* parent = nullptr);
    ~StyledDockWidgetTitlebar() override;

    void SetRestoreButtonTooltip(const QString& tooltip);

signals:
    void Close();
    void Detach();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui_StyledDockWidgetTitlebar> m_ui;
};

} // namespace Gui
} // namespace Ordane
