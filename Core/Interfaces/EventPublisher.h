#pragma once

namespace Ordane {
namespace Core {

// What a client of an observer list sees: it can only register and unregister.
template <class Observer>
class EventPublisher {
public:
    virtual void RegisterEventHandler(Observer* observer) = 0;
    virtual void UnregisterEventHandler(Observer* observer) = 0;
    virtual ~EventPublisher() = default;
};

} // namespace Core
} // namespace Ordane
