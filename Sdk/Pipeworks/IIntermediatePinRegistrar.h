#pragma once

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Keystone/IRefCountable.h"
#include "Sdk/Pipeworks/Effects/IFilterApplyEffectsVideo.h"
#include "Sdk/Pipeworks/Effects/IFilterAudioVolume.h"
#include "Sdk/Pipeworks/Effects/IFilterCacheController.h"
#include "Sdk/Pipeworks/Effects/IFilterCutController.h"
#include "Sdk/Pipeworks/Effects/IFilterDeinterlace.h"
#include "Sdk/Pipeworks/Effects/IFilterFrameRate.h"
#include "Sdk/Pipeworks/Effects/IFilterResample.h"
#include "Sdk/Pipeworks/Effects/IFilterResize.h"
#include "Sdk/Pipeworks/Effects/IFilterSubtitleDrawer.h"
#include "Sdk/Pipeworks/Effects/IFilterVideoMixer.h"
#include "Sdk/Pipeworks/Effects/IFilterVideoPreview.h"
#include "Sdk/Pipeworks/ICRCStreamController.h"

namespace Ordane {
namespace Proc {

// Told of the filters inside a processing graph while the graph is built, one call per filter of a kind it names,
// so that the graph's owner can reach them later. The second argument is a number the graph builder gives the
// filter (the registrars here do not use it). A kind is ignored unless an implementation overrides its Register.
// Reference counted.
class IIntermediatePinRegistrar : public virtual IRefCountable {
public:
    virtual void Register(const boost::intrusive_ptr<IFilterResample>&, long long) {}
    virtual void Register(const boost::intrusive_ptr<IFilterAudioVolume>&, long long) {}
    virtual void Register(const boost::intrusive_ptr<IFilterResize>&, long long) {}
    virtual void Register(const boost::intrusive_ptr<IFilterFrameRate>&, long long) {}
    virtual void Register(const boost::intrusive_ptr<IFilterVideoMixer>&, long long) {}
    virtual void Register(const boost::intrusive_ptr<IFilterDeinterlace>&, long long) {}
    virtual void Register(const boost::intrusive_ptr<IFilterVideoPreview>&, long long) {}
    virtual void Register(const boost::intrusive_ptr<IFilterSubtitleDrawer>&, long long) {}
    virtual void Register(const boost::intrusive_ptr<ICRCStreamController>&, long long) {}
    virtual void Register(const boost::intrusive_ptr<IFilterCutController>&, long long) {}
    virtual void Register(const boost::intrusive_ptr<IFilterCacheController>&, long long) {}
    virtual void Register(const boost::intrusive_ptr<IFilterApplyEffectsVideo>&, long long) {}

protected:
    ~IIntermediatePinRegistrar() override = default;
};

} // namespace Proc
} // namespace Ordane
