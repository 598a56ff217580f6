#pragma once

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Dialset/IPreset.h"
#include "Sdk/Keystone/Property.h"

// What the preview graph reads of an output preset's stream descriptions. Each throws std::invalid_argument for a
// null preset. A description whose type child is missing counts as neither video nor audio. Safe on any thread.

// Whether some stream description is a video one.
bool VideoAvailableInPreset(boost::intrusive_ptr<const Ordane::Conf::IPreset> preset);
// Whether some stream description is an audio one.
bool AudioAvailableInPreset(boost::intrusive_ptr<const Ordane::Conf::IPreset> preset);

// A copy of the first video description's Ordane::Proc::IFilterResize::CLASS_ID child, or of its
// IFilterFrameRate::CLASS_ID child: an empty node when it has none. A preset without a video description throws
// Ordane::Conf::PresetException.
Ordane::Core::Property GetVideoResizeSettingsFromPreset(boost::intrusive_ptr<const Ordane::Conf::IPreset> preset);
Ordane::Core::Property GetVideoFrameRateSettingsFromPreset(boost::intrusive_ptr<const Ordane::Conf::IPreset> preset);
