/*
 * Wraps the property tree that describes an analysed media source. CreateFromProperty checks the
 * tree's names, types and ranges before constructing the object, and the getters then read it
 * without repeating those checks. GetStreamInfo turns a stream's node into a description of the
 * matching kind. Create instead runs an extractor and hands out the tree object it produced, or
 * throws with the extractor's reason.
 */
#include "Sdk/Frontdoor/MediaSourceInfo.h"

#include <boost/throw_exception.hpp>

#include "Core/Interfaces/AddStack.h"
#include "Sdk/Dialset/IFormatCodec.h"
#include "Sdk/Dialset/IFormatCodecAudio.h"
#include "Sdk/Dialset/IFormatCodecVideo.h"
#include "Sdk/Frontdoor/CreateMediaInfoExtractor.h"
#include "Sdk/Frontdoor/StreamInfoAudio.h"
#include "Sdk/Frontdoor/StreamInfoSubtt.h"
#include "Sdk/Frontdoor/StreamInfoVideo.h"
#include "Sdk/Keystone/IOException.h"

namespace Ordane {
namespace Frontdoor {

namespace {

// The one way out for a bad tree. Being noreturn, it lets the checks carry on below a call as if
// their condition held.
[[noreturn]] void Refuse(const std::string& why)
{
    BOOST_THROW_EXCEPTION(AddStack(Core::IOException() << TagDescription("Not a media description: " + why)));
}

// A missing key has the type ptNone, which passes when the key is optional; a key present with
// another type is refused even then.
void Require(const Core::Property& tree, const std::string& key, PropertyTypes type, bool optional = false)
{
    const PropertyTypes found = tree[key].GetType();
    if (found != type && !(optional && found == ptNone))
        Refuse("[" + tree.GetName() + "] has no [" + key + "] of type [" + std::to_string(type) + "]");
}

// The node's name is the stream's kind. GetStreamInfo relies on these three being the ones let
// through, so a kind added here needs a branch there.
void CheckStream(const Core::Property& stream)
{
    const std::string& kind = stream.GetName();
    if (kind != Conf::IFormatCodecVideo::TAG_FORMAT_CODEC_VIDEO &&
        kind != Conf::IFormatCodecAudio::TAG_FORMAT_CODEC_AUDIO && kind != MediaSourceInfo::TAG_FORMAT_CODEC_SUBTITLE)
        Refuse("a stream of the unknown kind [" + kind + "]");
    Require(stream, MediaSourceInfo::STREAM_INDEX, ptInt64);
    if (stream[MediaSourceInfo::STREAM_INDEX].GetInt64() < 0)
        Refuse("a stream has a negative index");
    Require(stream, Conf::IFormatCodec::TAG_CODEC_ID, ptString);
    Require(stream, MediaSourceInfo::DURATION, ptInt64, true);
}

// The picture is what the list wraps its bytes into: the bytes must cover every row it reads.
void CheckPreview(const Core::Property& tree)
{
    // Without picture data there is no preview, and the size keys are not looked at.
    if (!tree.ChildExists(MediaSourceInfo::PREVIEW_DATA))
        return;
    Require(tree, MediaSourceInfo::PREVIEW_DATA, ptString);
    Require(tree, MediaSourceInfo::PREVIEW_WIDTH, ptInt64);
    Require(tree, MediaSourceInfo::PREVIEW_HEIGHT, ptInt64);
    Require(tree, MediaSourceInfo::PREVIEW_LINESIZE, ptInt64);
    const long long width = tree[MediaSourceInfo::PREVIEW_WIDTH].GetInt64();
    const long long height = tree[MediaSourceInfo::PREVIEW_HEIGHT].GetInt64();
    const long long linesize = tree[MediaSourceInfo::PREVIEW_LINESIZE].GetInt64();
    const std::size_t bytes = tree[MediaSourceInfo::PREVIEW_DATA].GetString().size();
    const long long maxSide = 1 << 16;
    // A pixel takes 3 bytes, and rows may be padded: 160x90 needs rows of at least 480 bytes, and
    // with exactly 480 the data must be 43200 bytes. The limits are tested before the product,
    // which keeps it at 262144 * 65536 or less, well within a long long.
    if (width <= 0 || height <= 0 || width > maxSide || height > maxSide || linesize < width * 3 ||
        linesize > maxSide * 4 || static_cast<long long>(bytes) != linesize * height)
        Refuse("the preview's size [" + std::to_string(width) + "x" + std::to_string(height) + ", " +
               std::to_string(linesize) + " bytes a row] does not match its [" + std::to_string(bytes) + "] bytes");
}

} // namespace

boost::intrusive_ptr<const MediaSourceInfo> MediaSourceInfo::Create(const std::string& path,
                                                                    const Core::Property& parameters)
{
    const boost::intrusive_ptr<IMediaInfoExtractor> extractor =
        CreateMediaInfoExtractor(IMediaInfoExtractor::EXTRACTOR_REMOTE);
    // The same tree serves as the extractor's settings and as the request, so the caller can put
    // the keys of both into it.
    extractor->SetParameters(parameters);
    // Nothing here raises this token, so the call blocks until the analysis ends by itself or
    // reaches its time limit.
    const CancelToken never;
    ExtractionResult result = extractor->Extract(path, parameters, never);
    if (result.status != ExtractionResult::STATUS_OK)
        BOOST_THROW_EXCEPTION(AddStack(Core::IOException() << TagDescription("Cannot analyse the media source [" +
                                                                             path + "]: " + result.reason)));
    return result.info;
}

boost::intrusive_ptr<const MediaSourceInfo> MediaSourceInfo::CreateFromProperty(const Core::Property& tree)
{
    if (tree.GetName() != TAG_MEDIA_SOURCE_INFO)
        Refuse("its root is [" + tree.GetName() + "], not [" + TAG_MEDIA_SOURCE_INFO + "]");
    Require(tree, SOURCE_PATH, ptString);
    Require(tree, FORMAT_ID, ptString);
    Require(tree, FILE_SIZE, ptInt64);
    Require(tree, DURATION, ptInt64, true);
    const PropertyTypes streams = tree[STREAMS].GetType();
    // A missing list is accepted and stands for a source without streams; a value of another type
    // is refused.
    if (streams != ptContainer && streams != ptNone)
        Refuse("its [" + STREAMS + "] is no list");
    for (std::size_t index = 0; index < tree[STREAMS].Count(); ++index)
        CheckStream(tree[STREAMS][index]);
    CheckPreview(tree);
    return new MediaSourceInfo(tree);
}

MediaSourceInfo::MediaSourceInfo(const Core::Property& tree) : m_tree(tree) {}

std::string MediaSourceInfo::GetSourcePath() const
{
    return m_tree[SOURCE_PATH].GetString();
}

std::string MediaSourceInfo::GetFormatId() const
{
    return m_tree[FORMAT_ID].GetString();
}

long long MediaSourceInfo::GetFileSize() const
{
    return m_tree[FILE_SIZE].GetInt64();
}

avTime MediaSourceInfo::GetDuration() const
{
    // The duration is optional in the tree, so callers must be ready for avTimeNone.
    return m_tree.ChildExists(DURATION) ? m_tree[DURATION].GetInt64() : avTimeNone;
}

std::size_t MediaSourceInfo::GetStreamCount() const
{
    return m_tree[STREAMS].Count();
}

// The index is not checked here: the caller keeps it below GetStreamCount, as GetStreamInfo does.
const Core::Property& MediaSourceInfo::GetStreamDescription(std::size_t index) const
{
    return m_tree[STREAMS][index];
}

boost::intrusive_ptr<StreamInfoBase> MediaSourceInfo::GetStreamInfo(std::size_t index,
                                                                    StreamInfoBase::TranscodingMode mode,
                                                                    const StreamInfoBase::EffectList& effects) const
{
    // An index past the end gives null rather than an exception, so the result must be tested
    // before use.
    if (index >= GetStreamCount())
        return nullptr;
    const Core::Property& description = GetStreamDescription(index);
    const std::string& kind = description.GetName();
    if (kind == Conf::IFormatCodecVideo::TAG_FORMAT_CODEC_VIDEO)
        return StreamInfoVideo::Create(GetSourcePath(), description, mode, effects);
    if (kind == Conf::IFormatCodecAudio::TAG_FORMAT_CODEC_AUDIO)
        return StreamInfoAudio::Create(GetSourcePath(), description, mode, effects);
    // What is neither video nor audio is a subtitle stream, since CheckStream refused other kinds.
    return StreamInfoSubtt::Create(GetSourcePath(), description, mode, effects);
}

} // namespace Frontdoor
} // namespace Ordane
