#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Keystone/RefCounted.h"
#include "Sdk/Overseer/ICodecFactory.h"
#include "Sdk/Overseer/Overseer.h"
#include "Sdk/Rulebook/IPolicyEx.h"
#include "Sdk/Rulebook/PolicyDefault.h"

namespace Ordane {
namespace Testing {

// A codec factory whose lists are the test's, for a machine with the devices the test names. The masks are ignored.
// Built from encoders alone, it has no decoders and offers what is available; the four lists may also be given
// each on its own.
class FakeCodecFactory : public Proc::ICodecFactory, public RefCounted {
public:
    typedef std::map<std::string, std::vector<std::string>> Lists;

    explicit FakeCodecFactory(const Lists& encoders) : FakeCodecFactory(encoders, {}, encoders, {}) {}
    FakeCodecFactory(const Lists& encoders, const Lists& decoders, const Lists& offeredEncoders,
                     const Lists& offeredDecoders)
        : m_encoders(encoders), m_decoders(decoders), m_offeredEncoders(offeredEncoders),
          m_offeredDecoders(offeredDecoders)
    {
    }

    std::vector<std::string> GetDecoderImplementationList(const std::string& codec, std::uint32_t,
                                                          std::uint32_t) const override
    {
        return Find(m_decoders, codec);
    }
    std::vector<std::string> GetEncoderImplementationList(const std::string& codec, std::uint32_t,
                                                          std::uint32_t) const override
    {
        return Find(m_encoders, codec);
    }
    std::vector<std::string> GetOfferedDecoderImplementationList(const std::string& codec, std::uint32_t,
                                                                 std::uint32_t) const override
    {
        return Find(m_offeredDecoders, codec);
    }
    std::vector<std::string> GetOfferedEncoderImplementationList(const std::string& codec, std::uint32_t,
                                                                 std::uint32_t) const override
    {
        return Find(m_offeredEncoders, codec);
    }

private:
    ~FakeCodecFactory() override = default;

    static std::vector<std::string> Find(const Lists& lists, const std::string& codec)
    {
        const auto found = lists.find(codec);
        return found == lists.end() ? std::vector<std::string>() : found->second;
    }

    const Lists m_encoders;
    const Lists m_decoders;
    const Lists m_offeredEncoders;
    const Lists m_offeredDecoders;
};

// Installs a factory (a fake one of the encoder lists, or the one given, which may be null: no factory at all) and
// an encoder policy (null: an empty one, which orders and disables nothing) in the process's core for its lifetime,
// then puts back the factory and the policy that were there (an empty policy when there was none, as the core takes
// no null one).
class CoreCodecsScope {
public:
    // A factory named as such, so that empty encoder lists ({}) stay unambiguous.
    struct Factory {
        explicit Factory(boost::intrusive_ptr<Proc::ICodecFactory> installed) : factory(std::move(installed)) {}
        boost::intrusive_ptr<Proc::ICodecFactory> factory;
    };

    explicit CoreCodecsScope(const FakeCodecFactory::Lists& encoders,
                             const boost::intrusive_ptr<Proc::IPolicyEx>& policy = nullptr)
        : CoreCodecsScope(Factory(new FakeCodecFactory(encoders)), policy)
    {
    }
    explicit CoreCodecsScope(const Factory& factory, const boost::intrusive_ptr<Proc::IPolicyEx>& policy = nullptr)
        : m_factory(Core::Overseer::Instance().GetCodecFactory()),
          m_policy(Core::Overseer::Instance().GetEncoderCodecPolicy())
    {
        Core::Overseer::Instance().SetCodecFactory(factory.factory);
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
