#pragma once

#include <string>
#include <vector>

#include <boost/container/flat_map.hpp>
#include <boost/container/flat_set.hpp>
#include <boost/intrusive_ptr.hpp>
#include <boost/thread/shared_mutex.hpp>

#include "Sdk/Keystone/RefCounted.h"
#include "Sdk/Rulebook/IPolicyEx.h"

namespace Ordane {
namespace Proc {

// The engine's policy: a new one has no custom order and no disabled implementation for any codec, so every
// choice follows FFmpeg's own order until the user's settings are loaded into it.
//
// Threads and locks: any thread may call any operation. m_mutex guards m_orders and m_disabled; readers share
// it, writers hold it alone, and nothing outside this class runs while it is held. Answers are copies, so a
// reader never sees a table change under its feet. A codec's order and its disabled set are separate entries: a
// reader asking for both may see an edit made between its two calls.
class PolicyDefault : public IPolicyEx, public RefCounted {
public:
    static boost::intrusive_ptr<PolicyDefault> CreateDecoderPolicy();
    static boost::intrusive_ptr<PolicyDefault> CreateEncoderPolicy();
    static boost::intrusive_ptr<PolicyDefault> CreateMuxerPolicy();
    static boost::intrusive_ptr<PolicyDefault> CreateParserPolicy();

    PolicyDefault(const PolicyDefault&) = delete;
    PolicyDefault& operator=(const PolicyDefault&) = delete;

    Kind GetKind() const override;

    std::vector<std::string> GetCustomImplementationListOrder(const std::string& codec) const override;
    void SetImplementationListOrder(const std::string& codec,
                                    const std::vector<std::string>& implementations) override;

    boost::container::flat_set<std::string> GetDisabledImplementations(const std::string& codec) const override;
    bool IsImplementationDisabled(const std::string& codec, const std::string& implementation) const override;
    void SetImplementationDisabled(const std::string& codec, const std::string& implementation,
                                   bool disabled) override;

private:
    explicit PolicyDefault(Kind kind);
    ~PolicyDefault() override;

    const Kind m_kind;
    mutable boost::shared_mutex m_mutex;
    // Guarded by m_mutex. A codec without a custom order or without disabled implementations has no entry.
    boost::container::flat_map<std::string, std::vector<std::string>> m_orders;
    boost::container::flat_map<std::string, boost::container::flat_set<std::string>> m_disabled;
};

} // namespace Proc
} // namespace Ordane
