/*
 * Supplies the conversion tests with presets, source streams, output paths and a way to run a
 * conversion and keep its outcome as plain data. Presets come either from the shipped file, parsed
 * once and shared by all callers, or from a small property tree built on the spot; both pass
 * through Preset::Create. RunConversion gathers progress, coders and any transcoding error in one
 * RunResult, and the duration helpers turn media times into seconds.
 */
#include "Sdk/Pipeworks/tests/ConversionTestSupport.h"

#include <atomic>

#include "Sdk/Dialset/IFormatCodec.h"
#include "Sdk/Dialset/IFormatFile.h"
#include "Sdk/Dialset/Preset.h"
#include "Sdk/Io/DataInputFile.h"
#include "Sdk/Keystone/PropertySerializer.h"
#include "Sdk/Pipeworks/MediaConverter.h"
#include "Sdk/Pipeworks/TranscodingException.h"
#include "tests/support/TestEnvironment.h"

namespace Ordane {
namespace Testing {

const std::vector<boost::intrusive_ptr<const Conf::IPreset>>& ShippedPresets()
{
    // The lambda runs on the first call only, and later calls return the same list. If parsing
    // throws, the list stays uninitialised and the next call tries again.
    static const std::vector<boost::intrusive_ptr<const Conf::IPreset>> presets = [] {
        Core::Property file;
        Core::PropertySerializer::Deserialize(file, Core::DataInputFile::Create(REELFORGE_SHIPPED_PRESETS));
        std::vector<boost::intrusive_ptr<const Conf::IPreset>> list;
        for (std::size_t i = 0; i < file.Count(); ++i)
            list.push_back(Conf::Preset::Create(file[i]));
        return list;
    }();
    return presets;
}

// An unknown id marks the test as failed but does not stop it, and the caller receives null.
boost::intrusive_ptr<const Conf::IPreset> ShippedPreset(const std::string& id)
{
    for (const auto& preset : ShippedPresets()) {
        if (preset->GetId() == id)
            return preset;
    }
    ADD_FAILURE() << "No shipped preset " << id;
    return nullptr;
}

// An empty codec name leaves that stream out. For "matroska", "h264" and "aac" the result has the
// id test_matroska and two streams, video before audio, and no pixel format is set.
boost::intrusive_ptr<const Conf::IPreset> MakePreset(const std::string& container, const std::string& videoCodec,
                                                     const std::string& audioCodec)
{
    Core::Property tree("preset");
    tree.CreateChildT(Conf::IPreset::KEY_ID, std::string("test_") + container);
    tree.CreateChildT(Conf::IPreset::KEY_NAME, std::string("Test"));
    tree.SetChild(Conf::IPreset::KEY_TAGS);
    tree.CreateChildT(Conf::IPreset::KEY_EXTENSION, std::string("out"));
    tree.CreateChildT(Conf::IFormatFile::TAG_CONTAINER, container);
    // Refers to the node inside tree, so the streams added through the lambda become part of the
    // preset.
    Core::Property& streams = tree.SetChild(Conf::IPreset::KEY_STREAMS);
    const auto addStream = [&streams](const std::string& type, const std::string& key, const std::string& codec) {
        Core::Property stream(Conf::IPreset::KEY_STREAM);
        stream.CreateChildT(Conf::IPreset::KEY_TYPE_ID, type);
        stream.SetChild(key).CreateChildT(Conf::IFormatCodec::TAG_CODEC_ID, codec);
        streams.Add(stream);
    };
    if (!videoCodec.empty())
        addStream(Conf::IPreset::STREAM_TYPE_VIDEO, Conf::IPreset::KEY_FILTER_VIDEO_CODEC, videoCodec);
    if (!audioCodec.empty())
        addStream(Conf::IPreset::STREAM_TYPE_AUDIO, Conf::IPreset::KEY_FILTER_AUDIO_CODEC, audioCodec);
    return Conf::Preset::Create(tree);
}

Proc::ConversionStream SourceStream(const std::string& file, unsigned int index)
{
    Proc::ConversionStream stream;
    stream.sourceFiles = {file};
    stream.streamIndex = index;
    return stream;
}

std::string OutputPath(const std::string& name)
{
    return TemporaryDirectory() + "/" + name;
}

// Only a TranscodingException is turned into a result; other exceptions reach the caller. On
// success the code, codec id and message keep their initial values.
RunResult RunConversion(const Proc::ConversionRequest& request, bool stopAtProgress,
                        const Proc::MediaConverter::ReadCallback& read)
{
    RunResult result;
    std::atomic<bool> stop(false);
    try {
        // Constructed inside the try block so that an error thrown while setting up is recorded
        // like one from the run. The result lives outside it, so progress and coders reported
        // before a failure are kept.
        Proc::MediaConverter converter(request);
        converter.Run(
            [&](double share) {
                result.progress.push_back(share);
                // Requests the stop from the first progress report on, which means the run has
                // already begun by then.
                if (stopAtProgress)
                    stop = true;
            },
            stop, [&](const std::vector<Proc::MediaConverter::Coder>& coders) { result.coders = coders; }, read);
    } catch (const Proc::TranscodingException& error) {
        result.code = error.GetProcessingError().GetErrorCode();
        result.codecId = error.GetProcessingError().GetCodecID();
        result.message = error.GetProcessingError().GetMessage();
    }
    return result;
}

// Media times are in microseconds, so 2500000 becomes 2.5; an unknown duration becomes -1.0.
double DurationSeconds(const Proc::MediaInput& media)
{
    return media.GetDuration() == avTimeNone ? -1.0 : media.GetDuration() / 1e6;
}

// Falls back to the duration of the whole file when the stream has none, and so can also return
// -1.0.
double StreamDurationSeconds(const Proc::MediaInput& media, int stream)
{
    const avTime duration = media.GetStreamParameters(stream).duration;
    return duration == avTimeNone ? DurationSeconds(media) : duration / 1e6;
}

} // namespace Testing
} // namespace Ordane
