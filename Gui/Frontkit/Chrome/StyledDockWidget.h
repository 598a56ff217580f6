#pragma once

#include <QDockWidget>

#include "Gui/Frontkit/Chrome/StyledDockWidgetTitlebar.h"
#include "Gui/Frontkit/Chrome/StyledFrame.h"

class QCloseEvent;

namespace Ordane {
namespace Gui {

// A playlist-like panel: docked it shows its own title bar, whose unpin button floats it in a window with the
// system title bar; the frame's user button (a pin) docks it again.
class StyledDockWidget : public QDockWidget, public StyledFrame {
    Q_OBJECT

public:
    explicit StyledDockWidget(QWidget* parent = nullptr);
    ~StyledDockWidget() override;

    // Docks the floating panel again.
    void UserAction() override;
    int CaptionHeight() override;

signals:
    void WindowVisibility(bool visible);

public slots:
    void OnTopLevelChanged(bool top);
    void Detach();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    StyledDockWidgetTitlebar m_titlebar;
};

} // namespace Gui
} // namespace Ordane
