/*
 * Tests that WidgetResizeHandler, created as the child of a widget, reports that widget's resizes
 * through a Resized signal with the old and new size. In the first test the signal and the
 * widget's own resizeEvent write to one shared list, so their order is checked along with the
 * values. The others cover a null parent and the handler's deletion together with its parent.
 */
#include <functional>
#include <stdexcept>
#include <string>

#include <QObject>
#include <QPointer>
#include <QResizeEvent>
#include <QSignalSpy>
#include <QSize>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

#include "Gui/Frontkit/Chrome/WidgetResizeHandler.h"

using Ordane::Gui::WidgetResizeHandler;

namespace {

QString SizeText(const QSize& size)
{
    return QString("%1x%2").arg(size.width()).arg(size.height());
}

// Logs its own resize handling beside the handler's signal, to show their order and that the event arrives.
class RecordingWidget : public QWidget
{
public:
    RecordingWidget(QWidget* parent, QStringList& log) : QWidget(parent), log(log) {}

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        log << "widget " + SizeText(event->oldSize()) + " -> " + SizeText(event->size());
    }

private:
    QStringList& log;
};

TEST(WidgetResizeHandlerTests, ReportsEachResizeOfItsParentBeforeTheParentHandlesIt)
{
    QWidget window;
    window.resize(700, 500);
    QStringList log;
    auto* watched = new RecordingWidget(&window, log);
    auto* handler = new WidgetResizeHandler(watched);
    // Receivers connect by the normalised signature.
    QSignalSpy spy(handler, SIGNAL(Resized(QSize,QSize)));
    ASSERT_TRUE(spy.isValid());
    QObject::connect(handler, &WidgetResizeHandler::Resized, [&log](QSize oldSize, QSize newSize) {
        log << "signal " + SizeText(oldSize) + " -> " + SizeText(newSize);
    });

    // A widget not yet shown gets its first resize event when it is shown, with no old size.
    watched->resize(400, 300);
    window.show();
    watched->resize(500, 300);
    // Same size as before, so Qt sends no resize event; the two signals and four log lines
    // expected below depend on that.
    watched->resize(500, 300);

    EXPECT_EQ((QStringList{"signal -1x-1 -> 400x300", "widget -1x-1 -> 400x300", "signal 400x300 -> 500x300",
                           "widget 400x300 -> 500x300"}),
              log);
    // Fatal on a mismatch, because at(1) below needs a second entry.
    ASSERT_EQ(2, spy.count());
    EXPECT_EQ(QSize(400, 300), spy.at(1).at(0).toSize());
    EXPECT_EQ(QSize(500, 300), spy.at(1).at(1).toSize());
}

TEST(WidgetResizeHandlerTests, RefusesANullParent)
{
    try {
        WidgetResizeHandler handler(nullptr);
        FAIL() << "constructed without a parent";
    } catch (const std::invalid_argument& e) {
        const std::string what = e.what();
        // rfind from position 0 can match only at the start, so this is a prefix test and the text
        // after it may vary.
        EXPECT_EQ(0u, what.rfind("Parent object can't be NULL\n#0 ", 0)) << what;
    }
}

TEST(WidgetResizeHandlerTests, BelongsToItsParent)
{
    auto* parent = new QObject;
    // QPointer turns null when its object is destroyed, so it can still be checked after the
    // delete.
    const QPointer<WidgetResizeHandler> handler = new WidgetResizeHandler(parent);
    EXPECT_EQ(parent, handler->parent());
    delete parent;
    EXPECT_TRUE(handler.isNull());
}

} // namespace
