#pragma once

#include <boost/function.hpp>

#include <QObject>

namespace Ordane {
namespace Gui {

// Moves work onto the thread that constructed the forwarder (the GUI thread): Forward, from any thread, posts the
// callable, and that thread's event loop runs it later, first in first out, never inside Forward. Callables still
// queued when the forwarder is destroyed are dropped unrun. A callable that throws (an empty one included) is
// logged as an ERROR and the next one runs as usual.
//
// Threads: Forward may be called from any thread, several at once; it relies on Qt's thread-safe posting and takes
// no lock of its own. Construct, destroy and run calls on the owning thread only; destroy it once no thread can
// call Forward any more. Bound arguments are copies; what bound pointers and references reach must outlive the call.
class FunctorExecutionForwarder : public QObject {
    Q_OBJECT

public:
    // Registered under this name for queued connections.
    typedef boost::function<void()> FunctorType;

    // Throws std::logic_error "Failed to connect signal and slot" when the queued self-connection cannot be made.
    FunctorExecutionForwarder();

    void Forward(boost::function<void()> functor);

signals:
    void ExecuteFunctor(FunctorType f);

private slots:
    void OnExecuteFunctor(FunctorType f);
};

} // namespace Gui
} // namespace Ordane
