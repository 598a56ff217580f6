#pragma once

#include <functional>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>

namespace Ordane {
namespace Testing {

// Answers the next modal widget from a zero-timer once its event loop runs. When the active modal widget is not of
// the expected type, the case fails and that widget is rejected, so that the test cannot hang on it. An optional
// answer finding no modal widget at all does nothing.
template <class Expected>
void AnswerModal(std::function<void(Expected*)> answer, bool optional = false)
{
    QTimer::singleShot(0, [answer, optional] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* expected = qobject_cast<Expected*>(modal)) {
            answer(expected);
            return;
        }
        if (optional && !modal)
            return;
        ADD_FAILURE() << "The active modal widget is " << (modal ? modal->metaObject()->className() : "none")
                      << ", not a " << Expected::staticMetaObject.className();
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
    });
}

} // namespace Testing
} // namespace Ordane
