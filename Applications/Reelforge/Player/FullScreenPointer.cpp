/*
 * Blanks the application's cursor on request and gives it back on request, on destruction, or when
 * the focus window changes while a modal window is up, with m_hidden telling whether the one
 * pushed override is still in force.
 */
#include "Applications/Reelforge/Player/FullScreenPointer.h"

#include <QCursor>
#include <QGuiApplication>
#include <QWindow>

#include "Gui/Frontkit/Base/ConnectionCheck.h"
#include "Gui/Frontkit/Base/SlotGuard.h"

FullScreenPointer::FullScreenPointer(std::function<void()> onModalWindow) : m_onModalWindow(std::move(onModalWindow))
{
    Ordane::Gui::CheckConnection(connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
                                         &FullScreenPointer::OnFocusWindowChanged),
                                 "the application's focus window to the full-screen pointer");
}

FullScreenPointer::~FullScreenPointer()
{
    Restore();
}

void FullScreenPointer::Hide()
{
    // Override cursors stack: a second push would need a second pop, so a repeated hide does
    // nothing.
    if (m_hidden)
        return;
    QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
    m_hidden = true;
}

void FullScreenPointer::Restore()
{
    if (!m_hidden)
        return;
    QGuiApplication::restoreOverrideCursor();
    m_hidden = false;
}

bool FullScreenPointer::IsHidden() const
{
    return m_hidden;
}

void FullScreenPointer::OnFocusWindowChanged()
{
    Ordane::Gui::GuardSlot("The player", "give the pointer back to a dialog", [this] {
        if (!m_hidden || QGuiApplication::modalWindow() == nullptr)
            return;
        // Restored first, so that the callback finds IsHidden() already false.
        Restore();
        if (m_onModalWindow)
            m_onModalWindow();
    });
}
