#pragma once

#include <boost/function.hpp>

#include <QObject>

class QEvent;
class QMessageBox;

// An application event filter that hands every modal message box, once shown, to the answerer from a zero-timer,
// when the box runs its own event loop. GUI thread.
class ModalAlertAnswerer : public QObject {
public:
    ModalAlertAnswerer(boost::function<void(QMessageBox&)> answerer, QObject* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const boost::function<void(QMessageBox&)> m_answerer;
};
