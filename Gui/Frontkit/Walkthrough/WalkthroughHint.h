#pragma once

// The abstract walkthrough bubble. A program's subclass supplies the form: a stacked widget with one page per hint,
// each page carrying the walkthrough properties, and the controls that end a hint. Once started, the bubble frames
// its target widgets with a HighlightFrame and sits beside the frame, on the side that the page's
// "walkthroughAlignment" names. GUI thread only.

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QString>
#include <QWidget>

class QStackedWidget;

namespace Ordane {
namespace Gui {

class HighlightFrame;

// Where a bubble of bubbleSize goes beside a frame whose corner pixels are frameTopLeft and frameBottomRight, all
// in the coordinates of the bubble's parent, which is parentSize large. The bubble keeps 5 pixels off the frame on
// the side that alignment names ("left", "top", "right", "bottom"; any other text centres it on the frame). Along
// that side it moves to stay 5 pixels inside the parent and off the avoided rectangle (empty: nothing to avoid);
// what still does not fit is cut off.
QRect PlaceWalkthroughBubble(const QPoint& frameTopLeft, const QPoint& frameBottomRight, const QSize& bubbleSize,
                             const QString& alignment, const QSize& parentSize, const QRect& avoided);

class WalkthroughHint : public QWidget
{
    Q_OBJECT

public:
    // No parent and no window flags: the first placement makes the bubble a child of its targets' outermost window.
    WalkthroughHint();
    // A frame still shown around the targets goes with the bubble.
    ~WalkthroughHint() override;

    // A new, unparented hint of the same concrete class with its own form; the caller owns it.
    virtual WalkthroughHint* clone() = 0;
    // The pages are the hint texts; the current page is the hint this bubble shows.
    virtual QStackedWidget* contentStackedWidget() = 0;
    virtual QWidget* bottomPaddingWidget() = 0;
    virtual QWidget* topPaddingWidget() = 0;
    virtual QWidget* leftPaddingWidget() = 0;
    virtual QWidget* rightPaddingWidget() = 0;
    // Resets both enabled flags, keeps only the current page (the others are removed, not deleted) and frames the
    // widgets; the bubble is placed one event-loop turn after the frame.
    virtual void start(QSet<QWidget*> widgets);
    // Closes the bubble, releases the frame and emits hintsDisabledForever() when the forever flag is false, else
    // hintsDisabledForSession() when the session flag is false.
    virtual void finish();

    QSize minimumSizeHint() const override;

    // Places a visible bubble again beside the last frame rectangle, for example after its texts changed.
    void updateHintPosition();
    // A widget the bubble must not cover; it counts only while visible inside the bubble's parent.
    void setAvoidWidget(QWidget* widget);
    // The current page of the stacked widget, null without one.
    QWidget* contentWidget();

signals:
    void hintsDisabledForSession();
    void hintsDisabledForever();

public slots:
    void enableHintsForever();
    void disableHintsForever();
    void enableHintsForSession();
    void disableHintsForSession();
    void frameDestroyed();
    // The bubble takes the frame's actual visibility, once it has been placed.
    void frameVisibilityChanged(bool newVisibility);
    // Places the bubble beside the frame, given in global coordinates.
    void frameGeometryChanged(QRect newGeometry);

protected:
    // The rectangle, in global coordinates, that the bubble is placed beside: the frame's. A subclass may take in
    // what lies between the frame and the bubble, so that the bubble keeps clear of it.
    virtual QRect besideRectangle(const QRect& frameGeometry) const;

    // False once the user asked never to see hints again, or to skip them until the program ends.
    bool hintsEnabledForever = true;
    bool hintsEnabledForSession = true;

private:
    // Deleted later by the next start or by finish; a child of the targets' window, not of the bubble.
    HighlightFrame* m_frame = nullptr;
    QPointer<QWidget> m_avoidWidget;
    QRect m_lastFrameGeometry;
    // Positioned at least once since the last start.
    bool m_placed = false;
    // Closing the bubble makes the controller call finish() again from inside the first call.
    bool m_finishing = false;
};

} // namespace Gui
} // namespace Ordane
