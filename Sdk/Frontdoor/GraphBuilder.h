#pragma once

#include <map>
#include <string>
#include <vector>

#include "Sdk/Frontdoor/IStreamInfoConstVisitor.h"
#include "Sdk/Keystone/AvTime.h"
#include "Sdk/Keystone/Property.h"
#include "Sdk/Pipeworks/ConversionRequest.h"

namespace Ordane {
namespace Frontdoor {

// Gathers the preview's stream copies, as they accept it after the editors (AddDecoder,
// ReorderingAndOptimizeEffectList, WatermarkResizer), into the request the preview's graph is made from
// (Proc::Layerwork::Generate), the same plain value a conversion is driven by.
//
// The copies carry their preset's filters (resize, frame rate) in their own lists, so the request names no preset:
// previewed as it is, or converted with the item's preset set, it gives the same pictures.
class GraphBuilder final : public IStreamInfoConstVisitor {
public:
    // A cut that ends this late keeps everything: the preview's graph spans the whole day.
    static constexpr avTime kWholeDay = 86400000000LL;

    // The item's global effects, of which the cut is read.
    explicit GraphBuilder(const std::vector<Core::Property>& globalEffects);

    // The item's captions settings (Proc::ICaptionsSettings); an empty node for none.
    void SetCaptions(const Core::Property& captions);
    // The picture file of the item's watermark (UTF-8 absolute path); empty for none.
    void SetWatermarkPicture(const std::string& utf8Path);
    // An FFmpeg deinterlacing filter's name, as the conversion takes it; empty: no deinterlacing. Until set, the
    // conversion's default.
    void SetDeinterlaceMethod(const std::string& method);
    // The files read in place of the source path, in reading order, for every stream whose source it is (a DVD
    // title's VOB files for the DVD folder). Throws Core::IOException when there are none.
    void SetSourceFiles(const std::string& sourcePath, const std::vector<std::string>& files);

    // The video, audio and subtitle copies are added to the request's lists in the order they come; the first
    // subtitle copy is the one drawn. Throws std::invalid_argument for a joined stream, which has no single source.
    void Visit(const StreamInfoVideo& stream) override;
    void Visit(const StreamInfoAudio& stream) override;
    void Visit(const StreamInfoSubtt& stream) override;
    void Visit(const StreamInfoComposite& stream) override;

    // The request of the copies so far: their files, indices and filter lists, the cut (none when it spans the
    // whole day, as the preview's does), the captions, picture and deinterlacing set above, and the engine's
    // decoder policy as it is now. No preset and no output.
    Proc::ConversionRequest GetMetaGraph() const;

private:
    Proc::ConversionRequest m_request;
    std::map<std::string, std::vector<std::string>> m_sourceFiles;
};

} // namespace Frontdoor
} // namespace Ordane
