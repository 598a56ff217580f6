#pragma once

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Keystone/RefCounted.h"
#include "Sdk/Pipeworks/IIntermediatePinRegistrar.h"

// Keeps the filters of a preview graph that the player controller reaches after the graph is built: the
// source view's tap (the deinterlace filter, or the subtitle drawer when subtitles are drawn), the resize filter
// and the apply-effects filter; the resample filter is kept and read by nobody. A filter registered again replaces
// the one before; a null one empties its place. The other kinds are ignored. One thread at a time.
class PlaybackIntermediatePinRegistrar : public Ordane::Proc::IIntermediatePinRegistrar, public Ordane::RefCounted {
public:
    static boost::intrusive_ptr<PlaybackIntermediatePinRegistrar> Create();

    using IIntermediatePinRegistrar::Register;
    void Register(const boost::intrusive_ptr<Ordane::Proc::IFilterResample>& filter, long long) override;
    void Register(const boost::intrusive_ptr<Ordane::Proc::IFilterResize>& filter, long long) override;
    void Register(const boost::intrusive_ptr<Ordane::Proc::IFilterDeinterlace>& filter, long long) override;
    void Register(const boost::intrusive_ptr<Ordane::Proc::IFilterSubtitleDrawer>& filter, long long) override;
    void Register(const boost::intrusive_ptr<Ordane::Proc::IFilterApplyEffectsVideo>& filter, long long) override;

    // Null until a filter of the kind was registered.
    boost::intrusive_ptr<Ordane::Proc::IFilterResample> GetResampleFilter() const { return m_resample; }
    boost::intrusive_ptr<Ordane::Proc::IFilterDeinterlace> GetDeinterlaceFilter() const { return m_deinterlace; }
    boost::intrusive_ptr<Ordane::Proc::IFilterSubtitleDrawer> GetSubtitleDrawerFilter() const
    {
        return m_subtitleDrawer;
    }
    boost::intrusive_ptr<Ordane::Proc::IFilterResize> GetResizeFilter() const { return m_resize; }
    boost::intrusive_ptr<Ordane::Proc::IFilterApplyEffectsVideo> GetApplyEffectsFilter() const
    {
        return m_applyEffects;
    }

private:
    PlaybackIntermediatePinRegistrar() = default;
    // Releases the filters in the reverse order of the members.
    ~PlaybackIntermediatePinRegistrar() override = default;

    boost::intrusive_ptr<Ordane::Proc::IFilterResample> m_resample;
    boost::intrusive_ptr<Ordane::Proc::IFilterDeinterlace> m_deinterlace;
    boost::intrusive_ptr<Ordane::Proc::IFilterSubtitleDrawer> m_subtitleDrawer;
    boost::intrusive_ptr<Ordane::Proc::IFilterResize> m_resize;
    boost::intrusive_ptr<Ordane::Proc::IFilterApplyEffectsVideo> m_applyEffects;
};
