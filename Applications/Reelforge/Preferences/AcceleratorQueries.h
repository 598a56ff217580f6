#pragma once

// For one kind of video acceleration: whether the engine offers it on this machine, and how far the codec policies
// allow it. Both functions only read (the policies, the engine's codec lists and its codec factory) and keep no
// state: each call asks afresh, and the factory itself keeps what it found of the devices. GUI thread.

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Dialset/IFormatCodecVideo.h"
#include "Sdk/Rulebook/PolicyDefault.h"

// How many accelerated coders of one type the policies allow.
enum SelectionState {
    SELECTION_NONE = 0,    // none
    SELECTION_PARTIAL = 1, // at least one, and at least one is disabled
    SELECTION_ALL = 2      // every one, also when the type has no accelerated coders at all
};

// Each list of the type's accelerated coders is judged by its own policy: the decoders by the decoder policy, the
// encoders by the encoder policy. Throws std::invalid_argument for a null policy; engine errors pass through.
SelectionState IsAcceleratorEnabled(Ordane::Conf::IFormatCodecVideo::AcceleratorType type,
                                    boost::intrusive_ptr<Ordane::Proc::PolicyDefault> encoderPolicy,
                                    boost::intrusive_ptr<Ordane::Proc::PolicyDefault> decoderPolicy);

// Whether the core's codec factory holds at least one accelerated coder of the type: among the implementations that
// work on this machine when flag is true (the option can be used), among those this build offers when false (the
// option is shown). False, with a WARNING, while no factory is installed; engine errors pass through.
bool IsAcceleratorAvailable(Ordane::Conf::IFormatCodecVideo::AcceleratorType type, bool flag);
