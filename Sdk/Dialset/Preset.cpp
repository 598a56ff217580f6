/*
 * Checks a preset's Property tree against the preset layout once, on entry, and then answers from
 * that tree without checking again. Create runs the tree check, which calls the stream check for
 * each stream description, and throws with the first problem found; only a tree that passes
 * reaches the constructor. The getters read texts straight out of m_tree because the check has
 * proved they are there. The setters therefore have to keep the layout themselves: they test new
 * values before they touch m_tree, and SetStreamDescription uses the same stream check as Create.
 */
#include "Sdk/Dialset/Preset.h"

#include <boost/throw_exception.hpp>

#include "Core/Interfaces/AddStack.h"
#include "Sdk/Dialset/IFormatCodec.h"
#include "Sdk/Dialset/IFormatCodecVideo.h"
#include "Sdk/Dialset/IFormatFile.h"
#include "Sdk/Dialset/PresetException.h"

namespace Ordane {
namespace Conf {

namespace {

// The text of a node that may hold anything; "" for any node that is not a string.
std::string TextOf(const Core::Property& node)
{
    return node.GetType() == ptString ? node.GetString() : "";
}

// An empty string fails as well, so a required text must hold at least one character.
bool IsText(const Core::Property& node)
{
    return !TextOf(node).empty();
}

[[noreturn]] void ThrowBadPreset(const Core::Property& tree, const std::string& problem)
{
    // The id is read through TextOf because the tree being reported may be the one that has no
    // valid id; the message then starts with "Preset []: ".
    BOOST_THROW_EXCEPTION(
        AddStack(PresetException() << TagDescription("Preset [" + TextOf(tree[IPreset::KEY_ID]) + "]: " + problem)));
}

// A file name part that cannot leave its folder or hide another extension.
bool IsExtension(const std::string& text)
{
    if (text.empty())
        return false;
    // Plain ASCII ranges keep the answer independent of the locale. "mp4" passes, while ".mp4",
    // "tar.gz" and "a/b" are refused at the first character that is neither letter nor digit.
    for (const char c : text) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

// The reason a stream description breaks the layout; empty when it keeps it.
std::string StreamProblem(const Core::Property& stream)
{
    if (stream.GetType() != ptContainer)
        return "a stream description is not a container";
    // The type comes first because it decides which child has to be the codec entry. A missing
    // type or one that is not a string reads as "" and ends in the refusal below.
    const std::string type = TextOf(stream[IPreset::KEY_TYPE_ID]);
    std::string codecKey;
    if (type == IPreset::STREAM_TYPE_VIDEO)
        codecKey = IPreset::KEY_FILTER_VIDEO_CODEC;
    else if (type == IPreset::STREAM_TYPE_AUDIO)
        codecKey = IPreset::KEY_FILTER_AUDIO_CODEC;
    else
        return "stream type [" + type + "] is neither video nor audio";
    const Core::Property& codec = stream[codecKey];
    if (codec.GetType() != ptContainer || !IsText(codec[IFormatCodec::TAG_CODEC_ID]))
        return "stream of type [" + type + "] has no codec entry [" + codecKey + "] with a codec id";
    // Mode and bitrate are optional only as a pair: once either is present, both must be valid. A
    // bitrate of 128000 without a mode is refused with an empty mode text, and a constant mode
    // without a bitrate is refused by the second test.
    const Core::Property& mode = codec[IFormatCodec::TAG_BITRATE_MODE];
    const Core::Property& bitrate = codec[IFormatCodec::TAG_BITRATE];
    if (mode.GetType() != ptNone || bitrate.GetType() != ptNone) {
        const std::string codecId = codec[IFormatCodec::TAG_CODEC_ID].GetString();
        const std::string modeText = TextOf(mode);
        if (modeText != IFormatCodec::TAG_BITRATE_MODE_CBR && modeText != IFormatCodec::TAG_BITRATE_MODE_CBR_AUTO)
            return "codec [" + codecId + "] has bitrate mode [" + modeText + "]";
        if (bitrate.GetType() != ptInt64 || bitrate.GetInt64() <= 0)
            return "codec [" + codecId + "] has no bitrate above 0";
    }
    // The pixel format may be left out, but when present it must be a text that is not empty.
    const Core::Property& pixelFormat = codec[IFormatCodecVideo::TAG_PIXEL_FORMAT];
    if (pixelFormat.GetType() != ptNone && !IsText(pixelFormat))
        return "codec [" + codec[IFormatCodec::TAG_CODEC_ID].GetString() + "] names no pixel format as a text";
    // Whatever is neither the type nor this stream's own codec entry counts as a filter
    // description, so a stray scalar child makes the whole stream invalid.
    for (std::size_t i = 0; i < stream.Count(); ++i) {
        const Core::Property& child = stream[i];
        if (child.GetName() == IPreset::KEY_TYPE_ID || child.GetName() == codecKey)
            continue;
        if (child.GetType() != ptContainer)
            return "stream child [" + child.GetName() + "] is not a filter description";
    }
    return "";
}

// The reason a tree breaks the layout; empty when it keeps it.
std::string TreeProblem(const Core::Property& tree)
{
    // Tests run from the outside in, and the first failure is the one reported. The container test
    // has to come before the children are looked up by name.
    if (tree.GetType() != ptContainer)
        return "the preset is not a container";
    if (!IsText(tree[IPreset::KEY_ID]))
        return "no id";
    if (!IsText(tree[IPreset::KEY_NAME]))
        return "no name";
    const Core::Property& tags = tree[IPreset::KEY_TAGS];
    if (tags.GetType() != ptContainer)
        return "no tag list";
    // An empty tag list is valid. HasTag, GetTags and RemoveTag call GetString on every entry
    // without asking its type, which relies on this loop.
    for (std::size_t i = 0; i < tags.Count(); ++i) {
        if (tags[i].GetName() != IPreset::KEY_TAG || !IsText(tags[i]))
            return "tag [" + std::to_string(i) + "] is not a text";
    }
    // A missing extension reads as "" and is refused by IsExtension along with an empty one.
    const std::string extension = TextOf(tree[IPreset::KEY_EXTENSION]);
    if (!IsExtension(extension))
        return "extension [" + extension + "] is not letters and digits";
    if (!IsText(tree[IFormatFile::TAG_CONTAINER]))
        return "no container";
    const Core::Property& streams = tree[IPreset::KEY_STREAMS];
    if (streams.GetType() != ptContainer || streams.Count() == 0)
        return "no stream descriptions";
    // Positions in the messages count from 0, like the indices the stream methods take.
    for (std::size_t i = 0; i < streams.Count(); ++i) {
        if (streams[i].GetName() != IPreset::KEY_STREAM)
            return "stream description [" + std::to_string(i) + "] is named [" + streams[i].GetName() + "]";
        const std::string problem = StreamProblem(streams[i]);
        if (!problem.empty())
            return "stream description [" + std::to_string(i) + "]: " + problem;
    }
    return "";
}

} // namespace

// Does no checking of its own: callers pass a tree that already keeps the layout.
Preset::Preset(const Core::Property& tree) : m_tree(tree)
{
}

boost::intrusive_ptr<IPreset> Preset::Create(const Core::Property& tree)
{
    const std::string problem = TreeProblem(tree);
    if (!problem.empty())
        ThrowBadPreset(tree, problem);
    // The constructor is private, so presets are made only here and in Clone; the returned
    // intrusive_ptr takes over the new object's lifetime.
    return new Preset(tree);
}

std::string Preset::GetId() const
{
    return m_tree[KEY_ID].GetString();
}

std::string Preset::GetName() const
{
    return m_tree[KEY_NAME].GetString();
}

void Preset::SetName(const std::string& name)
{
    // Create demands a name that is not empty, so an empty one is refused here before the tree
    // changes.
    if (name.empty())
        ThrowBadPreset(m_tree, "a name cannot be empty");
    m_tree.SetChildT(KEY_NAME, name);
}

std::vector<std::string> Preset::GetTags() const
{
    std::vector<std::string> tags;
    const Core::Property& list = m_tree[KEY_TAGS];
    for (std::size_t i = 0; i < list.Count(); ++i)
        tags.push_back(list[i].GetString());
    return tags;
}

bool Preset::HasTag(const std::string& tag) const
{
    const Core::Property& list = m_tree[KEY_TAGS];
    for (std::size_t i = 0; i < list.Count(); ++i) {
        if (list[i].GetString() == tag)
            return true;
    }
    return false;
}

void Preset::AddTag(const std::string& tag)
{
    if (tag.empty())
        ThrowBadPreset(m_tree, "a tag cannot be empty");
    // Adding a tag the preset already has changes nothing. Duplicates that came in with the tree
    // are left as they are.
    if (!HasTag(tag))
        m_tree.SetChild(KEY_TAGS).CreateChildT(KEY_TAG, tag);
}

void Preset::RemoveTag(const std::string& tag)
{
    Core::Property& list = m_tree.SetChild(KEY_TAGS);
    // Walks from the back so that a removal shifts only entries already visited, and duplicates
    // all go. With [a, b, b], removing b takes index 2, then 1, and leaves [a]. The index is
    // unsigned, so the loop counts i down to 1 and uses i - 1.
    for (std::size_t i = list.Count(); i > 0; --i) {
        if (list[i - 1].GetString() == tag)
            list.RemoveChild(i - 1);
    }
}

std::string Preset::GetExtension() const
{
    return m_tree[KEY_EXTENSION].GetString();
}

std::uint32_t Preset::GetStreamDescriptionCount() const
{
    return static_cast<std::uint32_t>(m_tree[KEY_STREAMS].Count());
}

void Preset::CheckIndex(std::uint32_t index) const
{
    // With two descriptions, indices 0 and 1 pass and 2 is refused.
    if (index >= GetStreamDescriptionCount()) {
        ThrowBadPreset(m_tree, "no stream description [" + std::to_string(index) + "] of ["
                                   + std::to_string(GetStreamDescriptionCount()) + "]");
    }
}

Core::Property Preset::GetStreamDescription(std::uint32_t index) const
{
    // The description is returned by value; a changed one goes back through SetStreamDescription,
    // where it is checked.
    CheckIndex(index);
    return m_tree[KEY_STREAMS][index];
}

void Preset::SetStreamDescription(std::uint32_t index, const Core::Property& description)
{
    // Both tests run before the tree is touched, so a refused description leaves the preset
    // unchanged.
    CheckIndex(index);
    const std::string problem = StreamProblem(description);
    if (!problem.empty())
        ThrowBadPreset(m_tree, "stream description [" + std::to_string(index) + "]: " + problem);
    Core::Property& stream = m_tree.SetChild(KEY_STREAMS).GetChild(index);
    stream = description;
    // The description keeps its place in the layout whatever name it came with.
    stream.SetName(KEY_STREAM);
}

std::vector<std::uint32_t> Preset::GetStreamIndices(const std::string& streamType) const
{
    std::vector<std::uint32_t> indices;
    const Core::Property& streams = m_tree[KEY_STREAMS];
    for (std::uint32_t i = 0; i < streams.Count(); ++i) {
        // Reading the type without a test relies on the stream check, which accepts only video and
        // audio. Any other streamType gives an empty list.
        if (streams[i][KEY_TYPE_ID].GetString() == streamType)
            indices.push_back(i);
    }
    return indices;
}

boost::intrusive_ptr<IPreset> Preset::Clone() const
{
    // No second check is needed, since every change to m_tree keeps the layout.
    return new Preset(m_tree);
}

} // namespace Conf
} // namespace Ordane
