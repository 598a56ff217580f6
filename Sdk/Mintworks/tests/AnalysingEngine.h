/*
 * Wires a Transcoder to a queue around a remote media info extractor and to settings held in
 * memory, and records the events of its model.
 */
#pragma once

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Frontdoor/CreateMediaInfoExtractor.h"
#include "Sdk/Frontdoor/MediaInfoExtractorQueue.h"
#include "Sdk/Mintworks/Transcoder.h"
#include "Sdk/Mintworks/tests/RecordingModelEvents.h"
#include "Sdk/Paneline/tests/MemorySettingsManager.h"

namespace Ordane {
namespace Testing {

// The engine as the program makes it, with the real analysis.
struct AnalysingEngine {
    AnalysingEngine()
        : queue(Frontdoor::MediaInfoExtractorQueue::Create(
              Frontdoor::CreateMediaInfoExtractor(Frontdoor::IMediaInfoExtractor::EXTRACTOR_REMOTE))),
          transcoder(settings, {0, 0, 0, 0})
    {
        transcoder.SetMediaInfoExtractionQueue(queue);
    }

    // The order of the members matters: the transcoder is built from the settings and the events
    // from the transcoder's model, and destruction runs the other way round.
    MemorySettingsManager settings;
    boost::intrusive_ptr<Frontdoor::MediaInfoExtractorQueue> queue;
    Transcoder transcoder;
    RecordingModelEvents events{transcoder.GetModel()};
};

} // namespace Testing
} // namespace Ordane
