#pragma once

#include <QObject>

class QEvent;

// An event filter for a floating dock widget: minimizing the floating dock puts it back into its main window
// instead. Installed on anything that is not a QDockWidget it lets every event through. GUI thread only.
class MinimizeToDock : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~MinimizeToDock() override;

    bool eventFilter(QObject* watched, QEvent* event) override;
};
