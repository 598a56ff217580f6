// Reads a generated 10 s 1920x1080 25 fps H.264/AAC clip through the preview's output video stream as the preview
// builds it (Layerwork::Generate over the request of the clip with the 1080p preset's frame rate and resize), as fast
// as it goes, the better of two runs: with all four effects on (a quarter turn keeping the whole picture, a colour
// balance, a watermark and captions) and with none; beside it, in the same run, the decoding alone (the decoded
// source's video stream). Prints each as frames per second and as a ratio to the clip's 25 fps (real time), and the
// ratio of the two preview figures (what the effects cost). Run as: build/bin/PreviewFilterBenchmark

#include <cstdio>
#include <string>
#include <vector>

#include <boost/filesystem/operations.hpp>

#include "Sdk/Layerwork/Layerwork.h"
#include "Sdk/Pipeworks/CodecFactory.h"
#include "Sdk/Pipeworks/DecodedMediaSource.h"
#include "Sdk/Pipeworks/Effects/IFilterFrameRate.h"
#include "Sdk/Pipeworks/Effects/IFilterResize.h"
#include "Sdk/Pipeworks/PresetStreams.h"
#include "Sdk/Pipeworks/tests/ConversionTestSupport.h"
#include "Sdk/Pipeworks/tests/EffectEntries.h"
#include "bench/support/BenchTools.h"

namespace Proc = Ordane::Proc;
using Ordane::Core::Property;

namespace {

constexpr double kClipRate = 25;
constexpr int kClipSeconds = 10;

// Keeps nothing: the benchmark reads the output stream alone.
class Registrar : public Proc::IIntermediatePinRegistrar, public Ordane::RefCounted {
};

struct Figure {
    int frames = 0;
    double seconds = 0;
    double Fps() const { return seconds > 0 ? frames / seconds : 0; }
};

Figure ReadAll(Proc::IStreamVideo& stream)
{
    Figure figure;
    const Ordane::Bench::Clock::time_point start = Ordane::Bench::Clock::now();
    while (stream.Read())
        ++figure.frames;
    figure.seconds = Ordane::Bench::Seconds(Ordane::Bench::Clock::now() - start);
    return figure;
}

Figure Decoding(const std::string& clip)
{
    const auto source = Proc::DecodedMediaSource::Open(clip, 0, -1);
    return ReadAll(*source->GetVideoStream());
}

Proc::ConversionRequest RequestOf(const std::string& clip, const std::string& logo, bool effects)
{
    const auto preset = Ordane::Testing::ShippedPreset("mp4_h264_aac_1080p");
    const Property description =
        Proc::StreamDescriptions(*preset, Ordane::Conf::IPreset::STREAM_TYPE_VIDEO).front();
    Proc::ConversionRequest request;
    Proc::ConversionStream video = Ordane::Testing::SourceStream(clip, 0);
    for (const std::string& id : {Proc::IFilterFrameRate::CLASS_ID, Proc::IFilterResize::CLASS_ID}) {
        if (const Property* entry = description.FindChild(id))
            video.effects.push_back(*entry);
    }
    if (effects) {
        using namespace Ordane::Testing;
        video.effects.push_back(ApplyEffects({Rotation(90, true), ColorBalance(60, 30, 45, -50)}));
        video.effects.push_back(Watermark(0.6, 0.6, 0.3, 0.3, 100, true));
        request.captions = Captions("Preview", Color(0xFFFFFF, 255), Color(0x000000, 255));
        request.watermarkPicture = logo;
    }
    request.videoStreams = {video};
    return request;
}

Figure Preview(const Proc::ConversionRequest& request)
{
    const auto output = Proc::PlaybackOutputPinRegistrarBaseImpl::Create();
    Proc::Layerwork::Generate(Proc::CodecFactory::Create(), request, output, new Registrar);
    return ReadAll(*output->GetVideoStream());
}

// The faster of two runs, so that the first one's warming of caches and threads does not count.
template <class Measure>
Figure Best(const Measure& measure)
{
    const Figure first = measure();
    const Figure second = measure();
    return first.Fps() > second.Fps() ? first : second;
}

void PrintRow(const char* name, const Figure& figure)
{
    std::printf("%-34s %5d frames in %6.2f s: %6.1f fps, %5.2f x real time\n", name, figure.frames, figure.seconds,
                figure.Fps(), figure.Fps() / kClipRate);
}

bool Make(const std::vector<std::string>& arguments)
{
    std::vector<std::string> command = {"ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-y"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return Ordane::Bench::RunTool(command);
}

} // namespace

int main()
{
    const boost::filesystem::path folder =
        boost::filesystem::temp_directory_path() / boost::filesystem::unique_path("preview-bench-%%%%%%%%");
    boost::filesystem::create_directories(folder);
    const std::string clip = (folder / "clip_1080p.mp4").string();
    const std::string logo = (folder / "logo.png").string();
    const bool made =
        Make({"-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=25:duration=" + std::to_string(kClipSeconds), "-f",
              "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=" + std::to_string(kClipSeconds), "-c:v",
              "libx264", "-preset", "veryfast", "-pix_fmt", "yuv420p", "-g", "50", "-c:a", "aac", "-shortest", clip}) &&
        Make({"-f", "lavfi", "-i", "color=c=green:size=240x160:rate=1:duration=1", "-frames:v", "1", logo});
    if (!made) {
        std::fprintf(stderr, "Cannot make the clip with the ffmpeg command\n");
        boost::filesystem::remove_all(folder);
        return 1;
    }

    int result = 0;
    try {
        const Figure decoding = Best([&clip] { return Decoding(clip); });
        const Figure none = Best([&] { return Preview(RequestOf(clip, logo, false)); });
        const Figure all = Best([&] { return Preview(RequestOf(clip, logo, true)); });
        std::printf("%d s 1920x1080 %.0f fps H.264, preset mp4_h264_aac_1080p, read as fast as it goes\n", kClipSeconds,
                    kClipRate);
        PrintRow("decoding alone", decoding);
        PrintRow("preview output, no effects", none);
        PrintRow("preview output, all four effects", all);
        std::printf("cost of the effects: %.2f (no effects fps / all four fps)\n",
                    all.Fps() > 0 ? none.Fps() / all.Fps() : 0.0);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "The benchmark failed: %s\n", error.what());
        result = 1;
    }
    boost::filesystem::remove_all(folder);
    return result;
}
