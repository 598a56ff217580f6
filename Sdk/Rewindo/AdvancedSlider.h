#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSlider>
#include <QString>

namespace Ordane {
namespace Gui {

class AdvancedSliderThumb;

// A horizontal slider that draws its own groove, highlighted ranges over it and several thumbs: its own position
// thumb, which is the slider's value, and any number of named thumbs added to it. The first added thumb is drawn
// as a marker above the groove, the second below it (and so on, alternating), the position thumb on it, so that
// thumbs at one value can each still be grabbed where they are drawn.
//
// A press on any thumb or on the groove emits sliderPressed(), its release sliderReleased(); a press on the groove
// moves the position thumb there. Dragging a thumb moves it; with sticking on it snaps onto another thumb within
// the stick distance, in pixels. A click on a checkable thumb toggles it. The colours come from the style sheet
// (qproperty- rules), the thumbs' pictures from the theme's images under :/Rewindo/images/; without them the
// slider draws plain shapes. GUI thread only.
class AdvancedSlider : public QSlider
{
    Q_OBJECT
    Q_PROPERTY(QColor grooveColor READ grooveColor WRITE setGrooveColor)
    Q_PROPERTY(QColor rangeColor READ rangeColor WRITE setRangeColor)
    Q_PROPERTY(QColor thumbColor READ thumbColor WRITE setThumbColor)
    Q_PROPERTY(QColor checkedThumbColor READ checkedThumbColor WRITE setCheckedThumbColor)

public:
    // A highlighted stretch of the groove, in ticks; one whose end lies before its start is drawn the same.
    struct Range {
        int from;
        int to;
        int flags;
    };

    static constexpr int kGrooveHeight = 4;
    static constexpr int kStickDistanceDefault = 8; // pixels

    explicit AdvancedSlider(QWidget* parent = nullptr);
    ~AdvancedSlider() override;

    // Follows the slider's value both ways.
    AdvancedSliderThumb* positionThumb() const;
    // A new checkable thumb at the slider's minimum; a name already in use answers that name's thumb.
    AdvancedSliderThumb* addThumb(const QString& name);
    // Null for a name never added.
    AdvancedSliderThumb* thumb(const QString& name) const;

    void setRanges(const QList<Range>& ranges);
    QList<Range> ranges() const;

    // Lays the groove and thumbs out again in the current size, pictures and layout parameter, and repaints.
    void updateThumbLayout();

    void setThumbSticking(bool sticking);
    bool thumbSticking() const;
    // Negative counts as 0.
    void setStickDistance(int pixels);
    int stickDistance() const;

    // Where the groove, a value and a thumb are, in the slider's coordinates.
    QRect grooveRect() const;
    int pixelFromValue(int value) const;
    int valueFromPixel(int x) const;
    QRect thumbRect(const AdvancedSliderThumb* thumb) const;

    QColor grooveColor() const;
    void setGrooveColor(const QColor& color);
    QColor rangeColor() const;
    void setRangeColor(const QColor& color);
    QColor thumbColor() const;
    void setThumbColor(const QColor& color);
    QColor checkedThumbColor() const;
    void setCheckedThumbColor(const QColor& color);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    // The height kept free below the groove and thumbs; none here.
    virtual int bottomReserve() const;

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void sliderChange(SliderChange change) override;

private:
    enum Place { OnGroove = 0, Above = 1, Below = 2, PlaceCount = 3 };

    // The part of the widget that groove and thumbs use.
    QRect layoutArea() const;
    int thumbsHeight() const;
    // The height of the groove's middle.
    int centreY() const;
    Place placeOf(const AdvancedSliderThumb* thumb) const;
    QSize thumbSize(Place place) const;
    // The visible thumb drawn under the point, markers first; null when there is none.
    AdvancedSliderThumb* thumbAt(const QPoint& point) const;
    std::vector<AdvancedSliderThumb*> allThumbs() const;
    // The value the dragged thumb takes with its centre at x: a nearby thumb's value while sticking.
    int dragValue(const AdvancedSliderThumb* dragged, int x) const;
    void moveThumb(AdvancedSliderThumb* thumb, int value);
    void loadImages();
    void paintThumb(QPainter& painter, const AdvancedSliderThumb* thumb) const;

    AdvancedSliderThumb* m_position;
    std::vector<std::pair<QString, AdvancedSliderThumb*>> m_thumbs;
    QList<Range> m_ranges;
    bool m_sticking = false;
    int m_stickDistance = kStickDistanceDefault;

    QColor m_grooveColor;
    QColor m_rangeColor;
    QColor m_thumbColor;
    QColor m_checkedThumbColor;
    // Per place; the markers' checked pictures after them. Null where the theme has none.
    QPixmap m_images[PlaceCount];
    QPixmap m_checkedImages[PlaceCount];

    // The press in progress: the thumb it holds, where it began and whether it has become a drag.
    AdvancedSliderThumb* m_grabbed = nullptr;
    int m_grabOffset = 0;
    QPoint m_pressPoint;
    bool m_dragging = false;
    bool m_pressed = false;
    // Where the pointer is over the slider, for the keys; empty when it is elsewhere.
    std::optional<QPoint> m_pointer;
    int m_wheelDelta = 0;
};

} // namespace Gui
} // namespace Ordane
