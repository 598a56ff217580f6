#pragma once

#include <functional>

#include <QObject>

// The pointer over the full-screen player, hidden by one blank override cursor of the application. The override is
// pushed only when the pointer shows and popped only when it was pushed, so that no sequence of hides and restores,
// and no end of the owner, leaves the pointer blank. The override is application-wide: while it is hidden, an
// modal window (an alert, a dialog, application- or window-modal) that takes the focus gets the pointer back at
// once, and the owner is told. GUI thread only.
class FullScreenPointer : public QObject {
    Q_OBJECT

public:
    // onModalWindow runs after the pointer was given back to a modal window.
    explicit FullScreenPointer(std::function<void()> onModalWindow);
    // Gives the pointer back.
    ~FullScreenPointer() override;
    FullScreenPointer(const FullScreenPointer&) = delete;
    FullScreenPointer& operator=(const FullScreenPointer&) = delete;

    void Hide();
    void Restore();
    bool IsHidden() const;

private:
    void OnFocusWindowChanged();

    const std::function<void()> m_onModalWindow;
    bool m_hidden = false;
};
