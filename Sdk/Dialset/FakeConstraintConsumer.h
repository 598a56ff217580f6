#pragma once

#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Dialset/IConstraintConsumer.h"
#include "Sdk/Keystone/RefCounted.h"

namespace Ordane {
namespace Conf {

// A consumer that builds nothing from a constraint and only keeps what it describes, for callers that need the
// allowed values themselves (the lowest and highest bitrate of a slider). One thread uses it.
class FakeConstraintConsumer : public IConstraintConsumer, public RefCounted {
public:
    static boost::intrusive_ptr<FakeConstraintConsumer> Create();

    void AddAllowedValue(const Core::Property& value) override;

    // Every value described so far, in order.
    const std::vector<Core::Property>& GetAllowedValues() const { return m_values; }

private:
    FakeConstraintConsumer() = default;
    ~FakeConstraintConsumer() override = default;

    std::vector<Core::Property> m_values;
};

} // namespace Conf
} // namespace Ordane
