#pragma once

// What the Rewindo tests share: held-button mouse moves, a recording of signals in their order and the build's
// theme files registered as the look-and-feel manager registers them.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QResource>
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

// Registers a built theme's Rewindo resources for its lifetime.
class RewindoTheme {
public:
    explicit RewindoTheme(const char* theme)
        : m_file(QStringLiteral(REELFORGE_SHARE_DIR "/resources/themes/%1/Rewindo.rcc").arg(QLatin1String(theme)))
        , m_registered(QResource::registerResource(m_file))
    {
        EXPECT_TRUE(m_registered) << m_file.toStdString();
    }
    ~RewindoTheme()
    {
        if (m_registered)
            QResource::unregisterResource(m_file);
    }
    RewindoTheme(const RewindoTheme&) = delete;
    RewindoTheme& operator=(const RewindoTheme&) = delete;

private:
    QString m_file;
    bool m_registered;
};

} // namespace Testing
} // namespace Ordane
