/*
 * Collects visited stream descriptions and a few settings into one conversion request. The
 * constructor settles the cut, the setters replace their part of the request, and the visits
 * append to the list of the stream's kind, so order matters among streams of one kind but not
 * between visits and setters. Replacement files are kept apart in m_sourceFiles and put in by
 * GetMetaGraph.
 */
#include "Sdk/Frontdoor/GraphBuilder.h"

#include <stdexcept>

#include <boost/throw_exception.hpp>

#include "Core/Interfaces/AddStack.h"
#include "Sdk/Frontdoor/EffectListHelpers.h"
#include "Sdk/Frontdoor/StreamInfoAudio.h"
#include "Sdk/Frontdoor/StreamInfoSubtt.h"
#include "Sdk/Frontdoor/StreamInfoVideo.h"
#include "Sdk/Keystone/IOException.h"
#include "Sdk/Overseer/Overseer.h"

namespace Ordane {
namespace Frontdoor {

namespace {

// The file list starts with one entry, the source path, which GetMetaGraph uses as its key into
// m_sourceFiles.
Proc::ConversionStream StreamOf(const StreamInfoEx& info)
{
    Proc::ConversionStream stream;
    stream.sourceFiles = {info.GetSourceFilePath()};
    stream.streamIndex = info.GetIndex();
    stream.copy = info.GetTranscodingMode() == StreamInfoBase::TRANSCODING_MODE_COPY;
    stream.effects = info.GetEffectList();
    return stream;
}

} // namespace

GraphBuilder::GraphBuilder(const std::vector<Core::Property>& globalEffects)
{
    const Proc::StreamCut cut = CutIntervalOf(globalEffects);
    m_request.cutStart = cut.start;
    // An end of 86400000000 or later becomes avTimeNone, while 86399999999 is kept; the start is
    // taken as it is.
    m_request.cutEnd = cut.end != avTimeNone && cut.end >= kWholeDay ? avTimeNone : cut.end;
}

void GraphBuilder::SetCaptions(const Core::Property& captions)
{
    m_request.captions = captions;
}

void GraphBuilder::SetWatermarkPicture(const std::string& utf8Path)
{
    m_request.watermarkPicture = utf8Path;
}

void GraphBuilder::SetDeinterlaceMethod(const std::string& method)
{
    m_request.autoDeinterlace = !method.empty();
    m_request.deinterlaceMethod = method;
}

void GraphBuilder::SetSourceFiles(const std::string& sourcePath, const std::vector<std::string>& files)
{
    // Thrown before anything is stored, so files set earlier for this path stay.
    if (files.empty())
        BOOST_THROW_EXCEPTION(AddStack(Core::IOException()
                                       << TagDescription("The source [" + sourcePath + "] has no files to read")));
    m_sourceFiles[sourcePath] = files;
}

void GraphBuilder::Visit(const StreamInfoVideo& stream)
{
    m_request.videoStreams.push_back(StreamOf(stream));
}

void GraphBuilder::Visit(const StreamInfoAudio& stream)
{
    m_request.audioStreams.push_back(StreamOf(stream));
}

void GraphBuilder::Visit(const StreamInfoSubtt& stream)
{
    m_request.subtitleStreams.push_back(StreamOf(stream));
}

void GraphBuilder::Visit(const StreamInfoComposite&)
{
    BOOST_THROW_EXCEPTION(
        AddStack(std::invalid_argument("A joined stream has no single source for the preview's graph")));
}

Proc::ConversionRequest GraphBuilder::GetMetaGraph() const
{
    // The files are replaced in a copy: m_request keeps the source paths, so a later
    // SetSourceFiles still finds its streams at the next call.
    Proc::ConversionRequest request = m_request;
    for (auto* streams : {&request.videoStreams, &request.audioStreams, &request.subtitleStreams}) {
        for (Proc::ConversionStream& stream : *streams) {
            const auto files = m_sourceFiles.find(stream.sourceFiles.front());
            if (files != m_sourceFiles.end())
                stream.sourceFiles = files->second;
        }
    }
    request.decoderPolicy = Core::Overseer::Instance().GetDecoderCodecPolicy();
    return request;
}

} // namespace Frontdoor
} // namespace Ordane
