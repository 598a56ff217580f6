/*
 * Draws a horizontal slider with several thumbs and turns mouse, wheel and key input into value
 * changes or step signals. Pixel positions are not stored: painting, hit testing and dragging work
 * them out anew from the thumb values, the widget size and the loaded pictures, so the three
 * agree. A press stores the grabbed thumb, moves turn the pointer's x into a value through
 * dragValue() and moveThumb(), and the release either toggles a clicked thumb or ends the drag.
 * The position thumb mirrors the slider's own value, while added thumbs keep theirs and are
 * clamped when the range changes.
 */
#include "Sdk/Rewindo/AdvancedSlider.h"

#include <algorithm>
#include <cstdlib>

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include "Gui/Frontkit/Base/ConnectionCheck.h"
#include "Sdk/Rewindo/AdvancedSliderThumb.h"

namespace Ordane {
namespace Gui {

namespace {

// Drawn sizes of the thumbs when the theme has no pictures.
const QSize kPositionThumbSize(11, 14);
const QSize kMarkerSize(11, 7);
// A press that moves less than this stays a click.
constexpr int kClickSlop = 3;
// Qt gives wheel rotation in eighths of a degree, and the usual wheel notch of 15 degrees makes
// 120.
constexpr int kWheelNotch = 120;

// Both name tables are indexed by Place, so their order must match that enum: on the groove,
// above, below.
const char* const kImageNames[] = {":/Rewindo/images/thumb_position.png", ":/Rewindo/images/marker_above.png",
                                   ":/Rewindo/images/marker_below.png"};
const char* const kCheckedImageNames[] = {":/Rewindo/images/thumb_position.png",
                                          ":/Rewindo/images/marker_above_checked.png",
                                          ":/Rewindo/images/marker_below_checked.png"};

} // namespace

// The colours set here hold until a style sheet's qproperty- rules replace them.
AdvancedSlider::AdvancedSlider(QWidget* parent)
    : QSlider(Qt::Horizontal, parent)
    , m_position(new AdvancedSliderThumb(this))
    , m_grooveColor(0xc8, 0xcc, 0xd1)
    , m_rangeColor(0x2f, 0x6f, 0xde)
    , m_thumbColor(0x59, 0x63, 0x6e)
    , m_checkedThumbColor(0xe0, 0x6c, 0x00)
{
    // Without tracking, move events would come only while a button is held, and keyPressEvent()
    // would not know which thumb the pointer is over.
    setMouseTracking(true);
    // This connection and the next form a loop, which ends because QAbstractSlider emits
    // valueChanged() only when its value really changes.
    CheckConnection(connect(this, &QAbstractSlider::valueChanged, m_position, &AdvancedSliderThumb::setValue),
                    "the slider's value to its position thumb");
    CheckConnection(connect(m_position, &AdvancedSliderThumb::valueChanged, this, &QAbstractSlider::setValue),
                    "the position thumb to the slider's value");
    // The connections carry only later changes, so the starting value is copied by hand.
    m_position->setValue(value());
}

AdvancedSlider::~AdvancedSlider() = default;

AdvancedSliderThumb* AdvancedSlider::positionThumb() const
{
    return m_position;
}

AdvancedSliderThumb* AdvancedSlider::addThumb(const QString& name)
{
    if (AdvancedSliderThumb* existing = thumb(name))
        return existing;
    auto* added = new AdvancedSliderThumb(this);
    added->setObjectName(name);
    added->setCheckable(true);
    // The index in this list decides whether the marker sits above or below the groove, so
    // reordering entries would move markers to the other side.
    m_thumbs.emplace_back(name, added);
    update();
    return added;
}

AdvancedSliderThumb* AdvancedSlider::thumb(const QString& name) const
{
    const auto found = std::find_if(m_thumbs.begin(), m_thumbs.end(),
                                    [&name](const auto& entry) { return entry.first == name; });
    return found == m_thumbs.end() ? nullptr : found->second;
}

void AdvancedSlider::setRanges(const QList<Range>& ranges)
{
    m_ranges = ranges;
    update();
}

QList<AdvancedSlider::Range> AdvancedSlider::ranges() const
{
    return m_ranges;
}

void AdvancedSlider::updateThumbLayout()
{
    updateGeometry();
    update();
}

void AdvancedSlider::setThumbSticking(bool sticking)
{
    m_sticking = sticking;
}

bool AdvancedSlider::thumbSticking() const
{
    return m_sticking;
}

void AdvancedSlider::setStickDistance(int pixels)
{
    m_stickDistance = std::max(0, pixels);
}

int AdvancedSlider::stickDistance() const
{
    return m_stickDistance;
}

// The margin is half the widest thumb, rounded up, so that a thumb at either end of the range
// still fits in the widget. With 11 pixel thumbs and a width of 200, the margin is 6 and the
// groove is 188 wide.
QRect AdvancedSlider::grooveRect() const
{
    const QRect area = layoutArea();
    int margin = 0;
    for (int place = 0; place < PlaceCount; ++place)
        margin = std::max(margin, (thumbSize(static_cast<Place>(place)).width() + 1) / 2);
    return QRect(area.left() + margin, centreY() - kGrooveHeight / 2, std::max(1, area.width() - 2 * margin),
                 kGrooveHeight);
}

int AdvancedSlider::centreY() const
{
    const QRect area = layoutArea();
    return area.top() + area.height() / 2;
}

// Maps minimum to the groove's first pixel and maximum to its last, rounding to the nearest. For a
// range of 0 to 100 on a groove starting at 6 and 188 wide, value 50 gives (50 * 187 + 50) / 100 =
// 94, so pixel 100. The 64-bit sums keep wide ranges from overflowing.
int AdvancedSlider::pixelFromValue(int value) const
{
    const QRect groove = grooveRect();
    const qint64 span = qint64(maximum()) - minimum();
    const qint64 offset = qint64(std::clamp(value, minimum(), maximum())) - minimum();
    const qint64 width = groove.width() - 1;
    // A range of a single value would otherwise divide by zero below.
    if (span <= 0)
        return groove.left();
    return groove.left() + int((offset * width + span / 2) / span);
}

// The inverse of pixelFromValue(), also rounded; an x beyond the groove gives the nearer end.
// Where the range has more values than the groove has pixels, a round trip may land on a
// neighbouring value: with 0 to 1000 on that same groove, 501 maps to pixel 100 and comes back as
// 503.
int AdvancedSlider::valueFromPixel(int x) const
{
    const QRect groove = grooveRect();
    const qint64 span = qint64(maximum()) - minimum();
    const qint64 width = groove.width() - 1;
    if (width <= 0)
        return minimum();
    const qint64 offset = std::clamp<qint64>(x - groove.left(), 0, width);
    return int(minimum() + (offset * span + width / 2) / width);
}

// Stacks the three rows without overlap around the groove's centre. With the drawn sizes in an
// area 30 high, the centre is 15, the position thumb starts at 8, a marker above at 1 and a marker
// below at 22.
QRect AdvancedSlider::thumbRect(const AdvancedSliderThumb* thumb) const
{
    const Place place = placeOf(thumb);
    const QSize size = thumbSize(place);
    const QSize positionSize = thumbSize(OnGroove);
    const int positionTop = centreY() - positionSize.height() / 2;
    const int left = pixelFromValue(thumb->value()) - size.width() / 2;
    switch (place) {
    case Above:
        return QRect(QPoint(left, positionTop - size.height()), size);
    case Below:
        return QRect(QPoint(left, positionTop + positionSize.height()), size);
    default:
        return QRect(QPoint(left, positionTop), size);
    }
}

QColor AdvancedSlider::grooveColor() const
{
    return m_grooveColor;
}

void AdvancedSlider::setGrooveColor(const QColor& color)
{
    m_grooveColor = color;
    update();
}

QColor AdvancedSlider::rangeColor() const
{
    return m_rangeColor;
}

void AdvancedSlider::setRangeColor(const QColor& color)
{
    m_rangeColor = color;
    update();
}

QColor AdvancedSlider::thumbColor() const
{
    return m_thumbColor;
}

void AdvancedSlider::setThumbColor(const QColor& color)
{
    m_thumbColor = color;
    update();
}

QColor AdvancedSlider::checkedThumbColor() const
{
    return m_checkedThumbColor;
}

void AdvancedSlider::setCheckedThumbColor(const QColor& color)
{
    m_checkedThumbColor = color;
    update();
}

QSize AdvancedSlider::sizeHint() const
{
    return QSize(200, minimumSizeHint().height());
}

QSize AdvancedSlider::minimumSizeHint() const
{
    return QSize(2 * thumbSize(OnGroove).width(), thumbsHeight() + bottomReserve());
}

int AdvancedSlider::bottomReserve() const
{
    return 0;
}

// Both marker rows count even when no marker has been added, so adding one does not change the
// height the slider asks for. The drawn sizes give 14 + 7 + 7 + 2 = 30.
int AdvancedSlider::thumbsHeight() const
{
    return thumbSize(OnGroove).height() + thumbSize(Above).height() + thumbSize(Below).height() + 2;
}

QRect AdvancedSlider::layoutArea() const
{
    // The reserve gives way where the widget is too low for the thumbs and it.
    const int reserve = std::clamp(bottomReserve(), 0, std::max(0, height() - thumbsHeight()));
    return rect().adjusted(0, 0, 0, -reserve);
}

bool AdvancedSlider::event(QEvent* event)
{
    // The pictures are loaded once a style is applied and again when it changes, since another
    // theme may bring other images and sizes.
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
        loadImages();
    return QSlider::event(event);
}

void AdvancedSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (!isEnabled())
        painter.setOpacity(0.5);
    const QRect groove = grooveRect();
    painter.fillRect(groove, m_grooveColor);
    for (const Range& range : m_ranges) {
        // Ends outside the slider's range are clamped by pixelFromValue(). Both ends are
        // inclusive, hence the + 1 in the width: a range of one tick still paints one pixel.
        const int from = pixelFromValue(std::min(range.from, range.to));
        const int to = pixelFromValue(std::max(range.from, range.to));
        painter.fillRect(QRect(from, groove.top(), to - from + 1, groove.height()), m_rangeColor);
    }
    for (const AdvancedSliderThumb* thumb : allThumbs()) {
        if (thumb->isVisible())
            paintThumb(painter, thumb);
    }
}

void AdvancedSlider::mousePressEvent(QMouseEvent* event)
{
    // A second press while one is held is ignored, so it cannot replace the grabbed thumb halfway
    // through a drag.
    if (event->button() != Qt::LeftButton || m_pressed) {
        event->ignore();
        return;
    }
    event->accept();
    const QPoint point = event->position().toPoint();
    m_pressed = true;
    m_dragging = false;
    m_pressPoint = point;
    m_grabbed = thumbAt(point);
    // Keeps the distance between pointer and thumb centre, so the thumb does not jump when the
    // drag starts. Grabbed at 103 with its centre at 100, the offset is 3, and a move to 113 puts
    // the centre at 110.
    m_grabOffset = m_grabbed ? point.x() - pixelFromValue(m_grabbed->value()) : 0;
    // This must come before the thumb moves: QAbstractSlider emits sliderMoved() only while the
    // slider is down.
    setSliderDown(true);
    if (!m_grabbed && m_position->isVisible()) {
        // A press on the groove jumps there and holds the position thumb.
        m_grabbed = m_position;
        // Counting as a drag from the start, the press follows the next move without the click
        // slop, and its release is not taken for a click.
        m_dragging = true;
        moveThumb(m_position, dragValue(m_position, point.x()));
    }
}

void AdvancedSlider::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    m_pointer = point;
    if (!m_pressed || !m_grabbed) {
        event->ignore();
        return;
    }
    event->accept();
    // Only horizontal travel counts. Once the drag has begun the slop no longer applies, so the
    // thumb can be brought back to within 3 pixels of the press.
    if (!m_dragging && std::abs(point.x() - m_pressPoint.x()) < kClickSlop)
        return;
    m_dragging = true;
    moveThumb(m_grabbed, dragValue(m_grabbed, point.x() - m_grabOffset));
}

void AdvancedSlider::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pressed) {
        event->ignore();
        return;
    }
    event->accept();
    // Read before the press state is cleared below. That state is reset before the signals go out,
    // so a slot that runs on the toggle or on sliderReleased() finds no press in progress.
    AdvancedSliderThumb* clicked = m_dragging ? nullptr : m_grabbed;
    m_pressed = false;
    m_dragging = false;
    m_grabbed = nullptr;
    if (clicked && clicked->isCheckable())
        clicked->setChecked(!clicked->isChecked());
    setSliderDown(false);
}

void AdvancedSlider::leaveEvent(QEvent* event)
{
    m_pointer.reset();
    QSlider::leaveEvent(event);
}

void AdvancedSlider::keyPressEvent(QKeyEvent* event)
{
    const bool arrow = event->key() == Qt::Key_Left || event->key() == Qt::Key_Right;
    AdvancedSliderThumb* hovered = m_pointer ? thumbAt(*m_pointer) : nullptr;
    if (!arrow || !hovered) {
        QSlider::keyPressEvent(event);
        return;
    }
    event->accept();
    // The thumb's value is not changed here; what a step means is left to whoever is connected to
    // the signal.
    emit hovered->stepped(event->key() == Qt::Key_Left ? -1 : 1);
}

void AdvancedSlider::wheelEvent(QWheelEvent* event)
{
    AdvancedSliderThumb* hovered = thumbAt(event->position().toPoint());
    if (!hovered) {
        // A partial notch is dropped off the thumbs, so it does not count towards a step on a
        // thumb reached later.
        m_wheelDelta = 0;
        QSlider::wheelEvent(event);
        return;
    }
    event->accept();
    m_wheelDelta += event->angleDelta().y();
    // Small deltas from fine wheels add up until they make a notch, and the rest is kept. Three
    // deltas of 50 give 150, which is one step with 30 left over; a single -240 gives two steps of
    // -1.
    while (std::abs(m_wheelDelta) >= kWheelNotch) {
        const int factor = m_wheelDelta > 0 ? 1 : -1;
        m_wheelDelta -= factor * kWheelNotch;
        emit hovered->stepped(factor);
    }
}

void AdvancedSlider::sliderChange(SliderChange change)
{
    QSlider::sliderChange(change);
    // The position thumb follows the value, which the base keeps inside the range itself.
    if (change == SliderRangeChange) {
        for (const auto& entry : m_thumbs)
            entry.second->clampValue();
    }
}

AdvancedSlider::Place AdvancedSlider::placeOf(const AdvancedSliderThumb* thumb) const
{
    if (thumb == m_position)
        return OnGroove;
    const auto found = std::find_if(m_thumbs.begin(), m_thumbs.end(),
                                    [thumb](const auto& entry) { return entry.second == thumb; });
    // Even indexes go above the groove and odd ones below. The thumb must belong to this slider,
    // as the index means nothing for another.
    return (found - m_thumbs.begin()) % 2 == 0 ? Above : Below;
}

QSize AdvancedSlider::thumbSize(Place place) const
{
    // The device-independent size keeps the layout right on high-density screens: a 22 by 28
    // picture with a pixel ratio of 2 counts as 11 by 14.
    if (!m_images[place].isNull())
        return m_images[place].deviceIndependentSize().toSize();
    return place == OnGroove ? kPositionThumbSize : kMarkerSize;
}

AdvancedSliderThumb* AdvancedSlider::thumbAt(const QPoint& point) const
{
    const auto thumbs = allThumbs();
    // Drawn last, so on top: the added thumbs before the position thumb.
    for (auto it = thumbs.rbegin(); it != thumbs.rend(); ++it) {
        if ((*it)->isVisible() && thumbRect(*it).contains(point))
            return *it;
    }
    return nullptr;
}

std::vector<AdvancedSliderThumb*> AdvancedSlider::allThumbs() const
{
    // The position thumb comes first, so painting in this order puts the markers over it;
    // thumbAt() walks the list backwards to match.
    std::vector<AdvancedSliderThumb*> thumbs{m_position};
    for (const auto& entry : m_thumbs)
        thumbs.push_back(entry.second);
    return thumbs;
}

int AdvancedSlider::dragValue(const AdvancedSliderThumb* dragged, int x) const
{
    int value = valueFromPixel(x);
    if (!m_sticking)
        return value;
    // One more than the stick distance, so that a thumb exactly that far away still attracts. With
    // a distance of 8 and x at 100, thumbs at 105 and 97 both qualify and the one at 97 wins; on a
    // tie the earlier in the list is kept.
    int nearest = m_stickDistance + 1;
    for (const AdvancedSliderThumb* other : allThumbs()) {
        const int distance = std::abs(pixelFromValue(other->value()) - x);
        if (other != dragged && other->isVisible() && distance < nearest) {
            nearest = distance;
            value = other->value();
        }
    }
    return value;
}

void AdvancedSlider::moveThumb(AdvancedSliderThumb* thumb, int value)
{
    // The position thumb moves as QSlider's own handle does, so that sliderMoved() comes too.
    if (thumb == m_position)
        setSliderPosition(value);
    else
        thumb->setValue(value);
}

void AdvancedSlider::loadImages()
{
    for (int place = 0; place < PlaceCount; ++place) {
        m_images[place] = QPixmap(QString::fromLatin1(kImageNames[place]));
        m_checkedImages[place] = QPixmap(QString::fromLatin1(kCheckedImageNames[place]));
    }
    // The pictures set the thumb sizes, which in turn set the size hints and the groove's margin.
    updateThumbLayout();
}

void AdvancedSlider::paintThumb(QPainter& painter, const AdvancedSliderThumb* thumb) const
{
    const Place place = placeOf(thumb);
    const QRect rect = thumbRect(thumb);
    const QPixmap& image = thumb->isChecked() ? m_checkedImages[place] : m_images[place];
    if (!image.isNull()) {
        painter.drawPixmap(rect, image);
        return;
    }
    const QColor colour = thumb->isChecked() ? m_checkedThumbColor : m_thumbColor;
    // Saving and restoring keeps the brush, pen and smoothing from leaking into the next thumb,
    // while the half opacity of a disabled slider stays in force.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    if (place == OnGroove) {
        painter.drawRoundedRect(rect.adjusted(1, 0, -1, 0), 2, 2);
    } else {
        // A marker points at the groove.
        const int tipY = place == Above ? rect.bottom() + 1 : rect.top();
        // QRect::bottom() is the last row inside the rectangle, so + 1 gives its true lower edge.
        // A marker above with top 1 and height 7 has its tip at 8, just where the position thumb
        // begins.
        const int baseY = place == Above ? rect.top() : rect.bottom() + 1;
        QPainterPath path;
        path.moveTo(rect.left(), baseY);
        path.lineTo(rect.right() + 1, baseY);
        path.lineTo(rect.left() + rect.width() / 2.0, tipY);
        path.closeSubpath();
        painter.drawPath(path);
    }
    painter.restore();
}

} // namespace Gui
} // namespace Ordane
