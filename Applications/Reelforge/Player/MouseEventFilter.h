#pragma once

#include <QObject>

// Turns a left button press on the player's audio-only page into the play/pause of a click on the picture, when
// its parent is the player controller; every other event passes on. GUI thread.
class MouseEventFilter : public QObject {
    Q_OBJECT

public:
    explicit MouseEventFilter(QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
