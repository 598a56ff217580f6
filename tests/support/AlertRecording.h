#pragma once

#include <functional>
#include <vector>

#include <QMessageBox>
#include <QString>

namespace Ordane {
namespace Testing {

// An answer for a modal alert (the program's ModalAlertAnswerer takes one): keeps the alert's text and closes it
// with OK. The texts must outlive the answerer that calls it.
inline std::function<void(QMessageBox&)> RecordAlertAndAnswerOk(std::vector<QString>& texts)
{
    return [&texts](QMessageBox& box) {
        texts.push_back(box.text());
        box.done(QMessageBox::Ok);
    };
}

} // namespace Testing
} // namespace Ordane
