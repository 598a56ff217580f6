/*
 * Notices modal message boxes by their show events and defers the answer to the event loop,
 * letting the events themselves through.
 */
#include "Applications/Reelforge/Startup/ModalAlertAnswerer.h"

#include <utility>

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>

ModalAlertAnswerer::ModalAlertAnswerer(boost::function<void(QMessageBox&)> answerer, QObject* parent)
    : QObject(parent), m_answerer(std::move(answerer))
{
}

bool ModalAlertAnswerer::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (event->type() == QEvent::Show && box && box->isModal()) {
        // The box may be gone when the timer fires, so the active modal widget is looked up then;
        // unless it is a message box, nothing is answered.
        QTimer::singleShot(0, this, [this] {
            if (auto* modal = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                m_answerer(*modal);
        });
    }
    return QObject::eventFilter(watched, event);
}
