/*
 * Holds the latest filter of each of five kinds, one Register overload to a kind, and ignores the
 * number passed along.
 */
#include "Applications/Reelforge/Player/PlaybackIntermediatePinRegistrar.h"

using namespace Ordane::Proc;

boost::intrusive_ptr<PlaybackIntermediatePinRegistrar> PlaybackIntermediatePinRegistrar::Create()
{
    // The constructor is private, so an object starts its life here, already held by an
    // intrusive_ptr.
    return new PlaybackIntermediatePinRegistrar();
}

void PlaybackIntermediatePinRegistrar::Register(const boost::intrusive_ptr<IFilterResample>& filter, long long)
{
    // The assignment takes a reference to the new filter and drops the one to the old.
    m_resample = filter;
}

void PlaybackIntermediatePinRegistrar::Register(const boost::intrusive_ptr<IFilterResize>& filter, long long)
{
    m_resize = filter;
}

void PlaybackIntermediatePinRegistrar::Register(const boost::intrusive_ptr<IFilterDeinterlace>& filter, long long)
{
    m_deinterlace = filter;
}

void PlaybackIntermediatePinRegistrar::Register(const boost::intrusive_ptr<IFilterSubtitleDrawer>& filter, long long)
{
    m_subtitleDrawer = filter;
}

void PlaybackIntermediatePinRegistrar::Register(const boost::intrusive_ptr<IFilterApplyEffectsVideo>& filter,
                                                long long)
{
    m_applyEffects = filter;
}
