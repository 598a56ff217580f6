#pragma once

#include <string>

#include "Sdk/Overseer/Overseer.h"
#include "Sdk/Pipeworks/CodecLookup.h"
#include "Sdk/Rulebook/PolicyDefault.h"

namespace Ordane {
namespace Testing {

// The engine's encoder policy disables every encoder of the codec for the object's life.
class DisabledEncoders {
public:
    explicit DisabledEncoders(const std::string& codecId)
    {
        const auto policy = Proc::PolicyDefault::CreateEncoderPolicy();
        for (const std::string& implementation : Proc::GetEncoderImplementations(codecId))
            policy->SetImplementationDisabled(codecId, implementation, true);
        Core::Overseer::Instance().SetEncoderCodecPolicy(policy);
    }
    ~DisabledEncoders()
    {
        Core::Overseer::Instance().SetEncoderCodecPolicy(Proc::PolicyDefault::CreateEncoderPolicy());
    }
    DisabledEncoders(const DisabledEncoders&) = delete;
    DisabledEncoders& operator=(const DisabledEncoders&) = delete;
};

} // namespace Testing
} // namespace Ordane
