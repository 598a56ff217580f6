/*
 * Checks which filters the registrar holds on to and when it lets them go, by comparing pointers
 * and reference counts. The tests keep their own pointer to each fake, which accounts for one
 * reference: a count of 2 means the registrar holds the filter as well, and 1 means that it
 * doesn't. Temporary pointers made for a registration are gone by the end of its statement, so
 * they don't disturb the counts.
 */
#include <gtest/gtest.h>

#include "Applications/Reelforge/Player/PlaybackIntermediatePinRegistrar.h"
#include "Sdk/Keystone/RefCounted.h"

using namespace Ordane;
using namespace Ordane::Proc;

namespace {

// The stream operations of a filter that is never read, shared by the fakes of every kind.
template <class Filter>
class FakeFilterBase : public Filter, public RefCounted {
public:
    // Lets the free RegisterWith name the interface from the fake's type alone.
    typedef Filter Kind;

    boost::intrusive_ptr<const Conf::IFormatCodec> GetFormatCodec() const override { return nullptr; }
    avTime GetDuration() const override { return avTimeNone; }
    avTime GetPosition() override { return avTimeNone; }
    void RequestSeek(long long, boost::intrusive_ptr<IStream>) override {}
    void DoSeek() override {}
};

template <class Filter>
class FakeVideoFilter final : public FakeFilterBase<Filter> {
    boost::intrusive_ptr<IDataVideo> Read() override { return nullptr; }
};

template <class Filter>
class FakeAudioFilter final : public FakeFilterBase<Filter> {
    boost::intrusive_ptr<IDataAudio> Read() override { return nullptr; }
};

// For the kinds that are read through ReadStream, which returns a plain IRefCountable instead of
// video or audio data.
template <class Filter>
class FakeStreamFilter final : public FakeFilterBase<Filter> {
    boost::intrusive_ptr<IRefCountable> ReadStream() override { return nullptr; }
};

template <class Fake>
boost::intrusive_ptr<Fake> Make()
{
    // The raw pointer converts to an intrusive_ptr, which adds the first reference.
    return new Fake();
}

// A new fake filter, registered as its kind.
template <class Fake>
boost::intrusive_ptr<IRefCountable> RegisterWith(IIntermediatePinRegistrar& registrar)
{
    const boost::intrusive_ptr<Fake> filter = Make<Fake>();
    // The conversion to the interface pointer selects the Register overload of that kind.
    registrar.Register(boost::intrusive_ptr<typename Fake::Kind>(filter), 0);
    // Returned as the common base, so that filters of different kinds fit into one array. Once the
    // local pointer is gone, the caller's is the only one left here.
    return filter;
}

// The five kept filters, registered once each.
struct KeptFilters {
    // The initializers run for each KeptFilters object, so two objects never share a filter.
    boost::intrusive_ptr<FakeAudioFilter<IFilterResample>> resample = Make<FakeAudioFilter<IFilterResample>>();
    boost::intrusive_ptr<FakeVideoFilter<IFilterDeinterlace>> deinterlace =
        Make<FakeVideoFilter<IFilterDeinterlace>>();
    boost::intrusive_ptr<FakeVideoFilter<IFilterSubtitleDrawer>> subtitleDrawer =
        Make<FakeVideoFilter<IFilterSubtitleDrawer>>();
    boost::intrusive_ptr<FakeVideoFilter<IFilterResize>> resize = Make<FakeVideoFilter<IFilterResize>>();
    boost::intrusive_ptr<FakeVideoFilter<IFilterApplyEffectsVideo>> applyEffects =
        Make<FakeVideoFilter<IFilterApplyEffectsVideo>>();

    // The numbers 1 to 5 are just distinct values; no expectation depends on them.
    void RegisterWith(IIntermediatePinRegistrar& registrar) const
    {
        registrar.Register(boost::intrusive_ptr<IFilterResample>(resample), 1);
        registrar.Register(boost::intrusive_ptr<IFilterDeinterlace>(deinterlace), 2);
        registrar.Register(boost::intrusive_ptr<IFilterSubtitleDrawer>(subtitleDrawer), 3);
        registrar.Register(boost::intrusive_ptr<IFilterResize>(resize), 4);
        registrar.Register(boost::intrusive_ptr<IFilterApplyEffectsVideo>(applyEffects), 5);
    }

    // Compares addresses, so a filter that landed in the place of another kind would fail, even
    // among the four video ones.
    void ExpectKeptBy(const PlaybackIntermediatePinRegistrar& registrar) const
    {
        EXPECT_EQ(registrar.GetResampleFilter().get(), resample.get());
        EXPECT_EQ(registrar.GetDeinterlaceFilter().get(), deinterlace.get());
        EXPECT_EQ(registrar.GetSubtitleDrawerFilter().get(), subtitleDrawer.get());
        EXPECT_EQ(registrar.GetResizeFilter().get(), resize.get());
        EXPECT_EQ(registrar.GetApplyEffectsFilter().get(), applyEffects.get());
    }
};

} // namespace

TEST(PlaybackIntermediatePinRegistrarTest, ASecondFilterOfAKindReplacesAndReleasesTheFirst)
{
    const boost::intrusive_ptr<PlaybackIntermediatePinRegistrar> registrar = PlaybackIntermediatePinRegistrar::Create();
    const KeptFilters first;
    first.RegisterWith(*registrar);
    first.ExpectKeptBy(*registrar);
    // One reference is held by first and one by the registrar.
    EXPECT_EQ(first.resize->GetRefCount(), 2);

    const KeptFilters second;
    second.RegisterWith(*registrar);
    second.ExpectKeptBy(*registrar);
    // Since first still holds its filters, a count of 1 shows that the registrar's reference has
    // gone. The casts give the list a single element type.
    for (const IRefCountable* filter : {static_cast<const IRefCountable*>(first.resample.get()),
                                        static_cast<const IRefCountable*>(first.deinterlace.get()),
                                        static_cast<const IRefCountable*>(first.subtitleDrawer.get()),
                                        static_cast<const IRefCountable*>(first.resize.get()),
                                        static_cast<const IRefCountable*>(first.applyEffects.get())})
        EXPECT_EQ(filter->GetRefCount(), 1);
}

TEST(PlaybackIntermediatePinRegistrarTest, ANullFilterEmptiesItsPlaceAndReleasesTheOneBefore)
{
    const boost::intrusive_ptr<PlaybackIntermediatePinRegistrar> registrar = PlaybackIntermediatePinRegistrar::Create();
    const KeptFilters kept;
    kept.RegisterWith(*registrar);
    // The null is typed because the pointer's type is what tells the registrar which place to
    // empty.
    registrar->Register(boost::intrusive_ptr<IFilterResize>(), 6);
    EXPECT_EQ(registrar->GetResizeFilter(), nullptr);
    EXPECT_EQ(kept.resize->GetRefCount(), 1);
    // The places of the other kinds must stay as they were; this one stands for them.
    EXPECT_EQ(registrar->GetApplyEffectsFilter().get(), kept.applyEffects.get());
}

TEST(PlaybackIntermediatePinRegistrarTest, TheOtherSevenKindsAreNotKept)
{
    const boost::intrusive_ptr<PlaybackIntermediatePinRegistrar> registrar = PlaybackIntermediatePinRegistrar::Create();
    const KeptFilters kept;
    kept.RegisterWith(*registrar);

    // The seven kinds go in through the interface, as a caller that knows only
    // IIntermediatePinRegistrar would register them.
    IIntermediatePinRegistrar& base = *registrar;
    const boost::intrusive_ptr<IRefCountable> ignored[] = {
        RegisterWith<FakeAudioFilter<IFilterAudioVolume>>(base),
        RegisterWith<FakeVideoFilter<IFilterFrameRate>>(base),
        RegisterWith<FakeVideoFilter<IFilterVideoMixer>>(base),
        RegisterWith<FakeVideoFilter<IFilterVideoPreview>>(base),
        RegisterWith<FakeStreamFilter<ICRCStreamController>>(base),
        RegisterWith<FakeStreamFilter<IFilterCutController>>(base),
        RegisterWith<FakeStreamFilter<IFilterCacheController>>(base)};

    // The array holds the single reference; 2 would mean that the registrar had kept the filter.
    for (const auto& filter : ignored)
        EXPECT_EQ(filter->GetRefCount(), 1);
    // Registering an ignored kind must not push out a kept one either.
    kept.ExpectKeptBy(*registrar);
}
