/*
 * Implements the mode check shared by the constructor and the setter, and the hand-over of a
 * description to an editing visitor.
 */
#include "Sdk/Frontdoor/StreamInfoBase.h"

#include <stdexcept>

#include <boost/throw_exception.hpp>

#include "Core/Interfaces/AddStack.h"
#include "Sdk/Frontdoor/IStreamInfoVisitor.h"

namespace Ordane {
namespace Frontdoor {

const StreamInfoBase::EffectList StreamInfoBase::s_efxEmpty;

void StreamInfoBase::Accept(IStreamInfoVisitor& visitor)
{
    // The editor receives the base type whatever the kind, so no override per kind is needed.
    visitor.Visit(*this);
}

StreamInfoBase::StreamInfoBase(TranscodingMode mode, const EffectList& effects) : m_effects(effects)
{
    // Goes through the setter so that an unknown mode makes construction fail.
    SetTranscodingMode(mode);
}

void StreamInfoBase::SetTranscodingMode(TranscodingMode mode)
{
    // Checked before the assignment, so a refused mode leaves the previous one in place.
    if (mode != TRANSCODING_MODE_COPY && mode != TRANSCODING_MODE_TRANSCODE)
        BOOST_THROW_EXCEPTION(
            AddStack(std::invalid_argument("Unknown transcoding mode [" + std::to_string(mode) + "]")));
    m_mode = mode;
}

} // namespace Frontdoor
} // namespace Ordane
