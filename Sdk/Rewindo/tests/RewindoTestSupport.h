#pragma once

// What the Rewindo tests share: held-button mouse moves and a recording of signals in their order.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QString>
#include <QTest>
#include <QWidget>

namespace Ordane {
namespace Testing {

// A move with the left button held, as a drag sends it.
inline void DragTo(QWidget* widget, const QPoint& point)
{
    QMouseEvent event(QEvent::MouseMove, QPointF(point), QPointF(widget->mapToGlobal(point)), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A move without a button, as the pointer passing over.
inline void HoverAt(QWidget* widget, const QPoint& point)
{
    QMouseEvent event(QEvent::MouseMove, QPointF(point), QPointF(widget->mapToGlobal(point)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline void Drag(QWidget* widget, const QPoint& from, const QPoint& to)
{
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, from);
    DragTo(widget, to);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, to);
}

// The signals connected to it, in the order they came, each as "<name>" or "<name>(<value>)".
class SignalLog {
public:
    template <typename Sender, typename Signal>
    void Watch(const Sender* sender, Signal signal, const std::string& name)
    {
        QObject::connect(sender, signal, [this, name](auto... values) { Add(name, values...); });
    }

    std::vector<std::string> entries;

private:
    void Add(const std::string& name) { entries.push_back(name); }
    template <typename Value>
    void Add(const std::string& name, Value value)
    {
        entries.push_back(name + "(" + std::to_string(value) + ")");
    }
};

} // namespace Testing
} // namespace Ordane
