#pragma once

#include <QAbstractItemView>
#include <QObject>
#include <QtPlugin>

class QAbstractScrollArea;

namespace Ordane {
namespace Gui {

// The common base of the gesture values and the scope of the roles around them: a consumer says which gestures
// it wants and receives them, a producer routes gestures to consumers. Values are passed by const reference;
// they are no Qt meta-types, so they cannot cross a queued connection.
class Gesture {
public:
    class Pan;
    class Zoom;
    class Rotate;
    class Tap;
    class PressAndTap;
    class Consumer;
    class Producer;
    class Router;
    class Emitter;
    class Scroller;
};

class Gesture::Pan : public Gesture {
public:
    int x = 0;
    int y = 0;
    bool begin = false;
    bool end = false;
    // Constant through one pan: the x of its first report.
    int startX = 0;
};

class Gesture::Rotate : public Gesture {
public:
    bool begin = false;
    bool end = false;
    // Radians since the gesture began.
    double angle = 0.0;
};

class Gesture::Zoom : public Gesture {};

class Gesture::Tap : public Gesture {};

class Gesture::PressAndTap : public Gesture {};

// Found on any QObject by a Qt interface cast.
class Gesture::Consumer {
public:
    virtual void OnGesture(const Pan& gesture) = 0;
    virtual void OnGesture(const Zoom& gesture) = 0;
    virtual void OnGesture(const Rotate& gesture) = 0;
    virtual void OnGesture(const Tap& gesture) = 0;
    virtual void OnGesture(const PressAndTap& gesture) = 0;
    // The kinds of pan wanted, as a bit set; 0 for none.
    virtual int WantGesture(const Pan& gesture) = 0;
    virtual bool WantGesture(const Zoom& gesture) = 0;
    virtual bool WantGesture(const Rotate& gesture) = 0;
    virtual bool WantGesture(const Tap& gesture) = 0;
    virtual bool WantGesture(const PressAndTap& gesture) = 0;

protected:
    ~Consumer() = default;
};

// Delivers gestures to consumers; this base delivers none.
class Gesture::Producer {
public:
    // True when the gesture reached a consumer.
    virtual bool Route(const Gesture& gesture);
    void Init();
    void Fini();

protected:
    ~Producer();
};

} // namespace Gui
} // namespace Ordane

Q_DECLARE_INTERFACE(Ordane::Gui::Gesture::Consumer, "Gesture::Consumer")
Q_DECLARE_INTERFACE(Ordane::Gui::Gesture::Producer, "Gesture::Producer")

namespace Ordane {
namespace Gui {

class Gesture::Router : public QObject, public Gesture::Producer {
    Q_OBJECT
    Q_INTERFACES(Ordane::Gui::Gesture::Producer)

public:
    explicit Router(QObject* parent = nullptr);
    bool Route(const Gesture& gesture) override;
};

// Emits every gesture it is given, whatever it wants: a producer asks WantGesture first.
class Gesture::Emitter : public QObject, public Gesture::Consumer {
    Q_OBJECT
    Q_INTERFACES(Ordane::Gui::Gesture::Consumer)

public:
    explicit Emitter(QObject* parent);

    void OnGesture(const Pan& gesture) override;
    void OnGesture(const Zoom& gesture) override;
    void OnGesture(const Rotate& gesture) override;
    void OnGesture(const Tap& gesture) override;
    void OnGesture(const PressAndTap& gesture) override;
    // Bits 4, 2, 16 and 8 for wantPan[0] to wantPan[3].
    int WantGesture(const Pan& gesture) override;
    bool WantGesture(const Zoom& gesture) override;
    bool WantGesture(const Rotate& gesture) override;
    bool WantGesture(const Tap& gesture) override;
    bool WantGesture(const PressAndTap& gesture) override;

    bool wantZoom = false;
    bool wantRotate = false;
    bool wantTap = false;
    bool wantPressAndTap = false;
    bool wantPan[4] = {false, false, false, false};

signals:
    void pan(const Ordane::Gui::Gesture::Pan& gesture);
    void zoom(const Ordane::Gui::Gesture::Zoom& gesture);
    void rotate(const Ordane::Gui::Gesture::Rotate& gesture);
    void tap(const Ordane::Gui::Gesture::Tap& gesture);
    void pressAndTap(const Ordane::Gui::Gesture::PressAndTap& gesture);
};

// Scrolls its scroll area (its Qt parent) by every kind of pan; an item view scrolls per pixel during a pan.
class Gesture::Scroller : public Gesture::Emitter {
    Q_OBJECT

public:
    explicit Scroller(QAbstractScrollArea* area);

public slots:
    void scrollByPanning(const Ordane::Gui::Gesture::Pan& gesture);

private:
    QAbstractScrollArea* const m_area;
    QAbstractItemView* const m_view;
    int m_lastX = 0;
    int m_lastY = 0;
    // The view's own modes until a pan begins, so an end report without a begin puts back what was there.
    QAbstractItemView::ScrollMode m_horizontalMode = QAbstractItemView::ScrollPerItem;
    QAbstractItemView::ScrollMode m_verticalMode = QAbstractItemView::ScrollPerItem;
};

} // namespace Gui
} // namespace Ordane
