#pragma once

#include <string>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Dialset/IPreset.h"
#include "Sdk/Pipeworks/ConversionRequest.h"
#include "Sdk/Pipeworks/MediaConverter.h"
#include "Sdk/Pipeworks/MediaInput.h"
#include "Sdk/Pipeworks/TranscodingErrors.h"

namespace Ordane {
namespace Testing {

// The presets the program ships, in their file's order.
const std::vector<boost::intrusive_ptr<const Conf::IPreset>>& ShippedPresets();
boost::intrusive_ptr<const Conf::IPreset> ShippedPreset(const std::string& id);

// A preset of one container and one stream per codec id (video codecs first), for cases the shipped ones lack.
boost::intrusive_ptr<const Conf::IPreset> MakePreset(const std::string& container, const std::string& videoCodec,
                                                     const std::string& audioCodec);

Proc::ConversionStream SourceStream(const std::string& file, unsigned int index);

// A new path in the test's folder.
std::string OutputPath(const std::string& name);

// What a run gave: the error code (NO_ERROR_CODE on success) and codec id, and every progress report.
struct RunResult {
    Proc::TranscodingErrors code = Proc::NO_ERROR_CODE;
    std::string codecId;
    std::string message;
    std::vector<double> progress;
    // The coders of the run's last report of them.
    std::vector<Proc::MediaConverter::Coder> coders;
};
// Runs the conversion; the stop flag is raised at the first progress report when stopAtProgress is set. read is told
// of each packet the run reads.
RunResult RunConversion(const Proc::ConversionRequest& request, bool stopAtProgress = false,
                        const Proc::MediaConverter::ReadCallback& read = Proc::MediaConverter::ReadCallback());

// Seconds, from the container's or else the stream's duration.
double DurationSeconds(const Proc::MediaInput& media);
double StreamDurationSeconds(const Proc::MediaInput& media, int stream);

} // namespace Testing
} // namespace Ordane
