#pragma once

// Swallows key presses and releases of the widgets it is installed on, so that only the mouse moves them: every
// step of a colour slider prepares the preview again. GUI thread only.

#include <QObject>

class QEvent;

class DisableKeyboardFilter : public QObject
{
    Q_OBJECT

public:
    explicit DisableKeyboardFilter(QObject* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;
};
