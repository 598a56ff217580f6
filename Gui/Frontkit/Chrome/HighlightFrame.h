#pragma once

// The frame that a walkthrough hint draws around its target widgets. It follows their geometry and visibility
// within their window and reports both, so that the hint's bubble can follow the frame. GUI thread only.

#include <QFrame>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QRect>
#include <QSet>

namespace Ordane {
namespace Gui {

class HighlightFrame : public QFrame
{
    Q_OBJECT

public:
    // Becomes a child of the window of the first widget of the set and places itself once control returns to the
    // event loop. The frame never takes a mouse click from what it surrounds.
    explicit HighlightFrame(QSet<QWidget*> widgets);

    // Follows moves, resizes, shows and hides of the tracked widgets and of the window, and raises itself again on
    // a click; every event passes.
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // The frame's rectangle in global coordinates.
    void geometryChanged(QRect newGeometry);
    void visibilityChanged(bool newVisibility);

public slots:
    // Covers the visible tracked widgets with a margin of 3 pixels, clipped to the window; hides when none is
    // visible. A rectangle that lies wholly outside the window leaves the frame as it was.
    void trackWidgets();

private:
    QRect wantedGlobalGeometry() const;

    // A tracked widget may be destroyed while the frame lives; it then stops counting.
    QList<QPointer<QWidget>> m_trackedWidgets;
};

} // namespace Gui
} // namespace Ordane
