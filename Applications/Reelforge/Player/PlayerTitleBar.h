#pragma once

// The player dock's own title bar: the previewed item's title, elided to the bar's width with the whole title as
// tooltip, and the buttons that unpin the player into a window of its own and close it. GUI thread only.

#include <memory>

#include <QString>
#include <QWidget>

class QDockWidget;
class QEvent;
class QMouseEvent;
class Ui_PlayerTitleBar;

class PlayerTitleBar : public QWidget
{
    Q_OBJECT

public:
    // The dock is the parent and the dock the buttons act on; it must not be null.
    explicit PlayerTitleBar(QDockWidget* dock);
    ~PlayerTitleBar() override;

public slots:
    void SetTitle(const QString& title);
    void OnUnpinButtonClicked();
    void OnCloseButtonClicked();

protected:
    void changeEvent(QEvent* event) override;
    // A double click unpins the docked player as the unpin button does, not on the dock's own way.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    std::unique_ptr<Ui_PlayerTitleBar> m_ui;
    QDockWidget* m_dock;
};
