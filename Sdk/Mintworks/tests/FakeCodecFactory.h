#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Keystone/RefCounted.h"
#include "Sdk/Overseer/ICodecFactory.h"
#include "Sdk/Overseer/Overseer.h"
#include "Sdk/Rulebook/IPolicyEx.h"
#include "Sdk/Rulebook/PolicyDefault.h"

namespace Ordane {
namespace Testing {

// A codec factory whose availability lists are the test's, for a machine with the devices the test names. The masks
// are ignored and the offer lists are the availability lists.
class FakeCodecFactory : public Proc::ICodecFactory, public RefCounted {
public:
    typedef std::map<std::string, std::vector<std::string>> Lists;

    explicit FakeCodecFactory(const Lists& encoders) : m_encoders(encoders) {}

    std::vector<std::string> GetDecoderImplementationList(const std::string&, std::uint32_t,
                                                          std::uint32_t) const override
    {
        return {};
    }
    std::vector<std::string> GetEncoderImplementationList(const std::string& codec, std::uint32_t,
                                                          std::uint32_t) const override
    {
        const auto found = m_encoders.find(codec);
        return found == m_encoders.end() ? std::vector<std::string>() : found->second;
    }
    std::vector<std::string> GetOfferedDecoderImplementationList(const std::string& codec, std::uint32_t required,
                                                                 std::uint32_t excluded) const override
    {
        return GetDecoderImplementationList(codec, required, excluded);
    }
    std::vector<std::string> GetOfferedEncoderImplementationList(const std::string& codec, std::uint32_t required,
                                                                 std::uint32_t excluded) const override
    {
        return GetEncoderImplementationList(codec, required, excluded);
    }

private:
    ~FakeCodecFactory() override = default;

    const Lists m_encoders;
};

// Installs a factory and an encoder policy (null: an empty one, which orders and disables nothing) in the process's
// core for its lifetime, then puts back the factory and the policy that were there (an empty policy when there was
// none, as the core takes no null one).
class CoreCodecsScope {
public:
    explicit CoreCodecsScope(const FakeCodecFactory::Lists& encoders,
                             const boost::intrusive_ptr<Proc::IPolicyEx>& policy = nullptr)
        : m_factory(Core::Overseer::Instance().GetCodecFactory()),
          m_policy(Core::Overseer::Instance().GetEncoderCodecPolicy())
    {
        Core::Overseer::Instance().SetCodecFactory(new FakeCodecFactory(encoders));
        Core::Overseer::Instance().SetEncoderCodecPolicy(OrEmpty(policy));
    }
    ~CoreCodecsScope()
    {
        Core::Overseer::Instance().SetCodecFactory(m_factory);
        Core::Overseer::Instance().SetEncoderCodecPolicy(OrEmpty(m_policy));
    }
    CoreCodecsScope(const CoreCodecsScope&) = delete;
    CoreCodecsScope& operator=(const CoreCodecsScope&) = delete;

private:
    static boost::intrusive_ptr<Proc::IPolicyEx> OrEmpty(const boost::intrusive_ptr<Proc::IPolicyEx>& policy)
    {
        return policy ? policy : boost::intrusive_ptr<Proc::IPolicyEx>(Proc::PolicyDefault::CreateEncoderPolicy());
    }

    const boost::intrusive_ptr<Proc::ICodecFactory> m_factory;
    const boost::intrusive_ptr<Proc::IPolicyEx> m_policy;
};

} // namespace Testing
} // namespace Ordane
