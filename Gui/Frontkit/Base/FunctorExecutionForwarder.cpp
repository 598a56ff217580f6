/*
 * Hands callables to the owning thread through a signal connected to the object's own slot:
 * Forward emits, Qt queues the functor, and the slot runs it from the event loop.
 */
#include "Gui/Frontkit/Base/FunctorExecutionForwarder.h"

#include <stdexcept>
#include <utility>

#include <boost/exception/diagnostic_information.hpp>
#include <boost/throw_exception.hpp>
#include <glog/logging.h>

#include <QMetaType>

#include "Gui/Frontkit/Base/AddStackForms.h"

namespace Ordane {
namespace Gui {

FunctorExecutionForwarder::FunctorExecutionForwarder()
{
    // A queued emission stores its argument through Qt's meta-type system, so the type is
    // registered before the connection is made.
    qRegisterMetaType<FunctorType>("FunctorType");
    // Queued explicitly: an automatic connection would run the functor inside Forward when the
    // owning thread calls it.
    if (!connect(this, &FunctorExecutionForwarder::ExecuteFunctor, this, &FunctorExecutionForwarder::OnExecuteFunctor,
                 Qt::QueuedConnection))
        BOOST_THROW_EXCEPTION(AddStack(std::logic_error("Failed to connect signal and slot")));
}

void FunctorExecutionForwarder::Forward(boost::function<void()> functor)
{
    emit ExecuteFunctor(std::move(functor));
}

void FunctorExecutionForwarder::OnExecuteFunctor(FunctorType f)
{
    // Nothing may leave a slot: the event loop cannot handle it.
    try {
        f();
    } catch (...) {
        LOG(ERROR) << "A forwarded call failed [" << boost::current_exception_diagnostic_information() << "].";
    }
}

} // namespace Gui
} // namespace Ordane
