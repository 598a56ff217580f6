#pragma once

#include <vector>

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QObject>
#include <QString>

#include "Gui/Frontkit/tests/ModalAnswer.h"

namespace Ordane {
namespace Testing {

// Keeps the text of every modal message box the application shows and answers it from a zero-timer.
class AlertWatcher : public QObject {
public:
    AlertWatcher() { qApp->installEventFilter(this); }
    ~AlertWatcher() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (event->type() == QEvent::Show && box && box->isModal()) {
            texts.push_back(box->text());
            AnswerModal<QMessageBox>([](QMessageBox* shown) { shown->done(QMessageBox::Ok); });
        }
        return QObject::eventFilter(watched, event);
    }

    std::vector<QString> texts;
};

} // namespace Testing
} // namespace Ordane
