/*
 * Checks how stream descriptions are made from a media source tree and how they then behave. The
 * helpers build such a tree in memory, CreateFromProperty reads it, and GetStreamInfo hands out
 * the stream at a position; the stream tests then visit, clone, join or search what they got. The
 * MediaSourceInfo tests look at the source itself, first at its answers, then at trees changed in
 * one respect that it must refuse.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Sdk/Dialset/IFormatCodec.h"
#include "Sdk/Dialset/IFormatCodecAudio.h"
#include "Sdk/Dialset/IFormatCodecVideo.h"
#include "Sdk/Frontdoor/IStreamInfoConstVisitor.h"
#include "Sdk/Frontdoor/IsEqualTo.h"
#include "Sdk/Frontdoor/IsSameSourceCodecId.h"
#include "Sdk/Frontdoor/IsSameSourcePath.h"
#include "Sdk/Frontdoor/IsSourceStreamMatch.h"
#include "Sdk/Frontdoor/MediaSourceInfo.h"
#include "Sdk/Frontdoor/StreamInfoAudio.h"
#include "Sdk/Frontdoor/StreamInfoComposite.h"
#include "Sdk/Frontdoor/StreamInfoQueries.h"
#include "Sdk/Frontdoor/StreamInfoSubtt.h"
#include "Sdk/Frontdoor/StreamInfoVideo.h"
#include "Sdk/Keystone/IOException.h"

using namespace Ordane::Frontdoor;
using Ordane::Conf::IFormatCodec;
using Ordane::Conf::IFormatCodecAudio;
using Ordane::Conf::IFormatCodecVideo;
using Ordane::Core::IOException;
using Ordane::Core::Property;

namespace {

// The kind becomes the node's own name, the index and codec its children. The index is signed, so
// the -1 of the negative index case reaches the tree unchanged.
Property Stream(const std::string& kind, long long index, const std::string& codec)
{
    Property stream(kind);
    stream.SetChildT(MediaSourceInfo::STREAM_INDEX, index);
    stream.SetChildT(IFormatCodec::TAG_CODEC_ID, codec);
    return stream;
}

// A source of one video (0, h264), two audio (1 aac, 2 ac3) and one subtitle stream (3, subrip).
Property SourceTree(const std::string& path)
{
    // Neither a duration nor a preview is set: one test expects avTimeNone for the missing
    // duration, and the preview cases add their own children.
    Property tree(MediaSourceInfo::TAG_MEDIA_SOURCE_INFO);
    tree.SetChildT(MediaSourceInfo::SOURCE_PATH, path);
    tree.SetChildT(MediaSourceInfo::FORMAT_ID, std::string("matroska,webm"));
    tree.SetChildT(MediaSourceInfo::FILE_SIZE, 1000LL);
    Property& streams = tree.SetChild(MediaSourceInfo::STREAMS);
    streams.Add(Stream(IFormatCodecVideo::TAG_FORMAT_CODEC_VIDEO, 0, "h264"));
    streams.Add(Stream(IFormatCodecAudio::TAG_FORMAT_CODEC_AUDIO, 1, "aac"));
    streams.Add(Stream(IFormatCodecAudio::TAG_FORMAT_CODEC_AUDIO, 2, "ac3"));
    streams.Add(Stream(MediaSourceInfo::TAG_FORMAT_CODEC_SUBTITLE, 3, "subrip"));
    return tree;
}

// Builds and reads a new tree on each call. The local reference to the source is gone on return,
// so the stream has to carry its path and description or hold on to the source.
boost::intrusive_ptr<const StreamInfoBase> StreamOf(const std::string& path, std::size_t position)
{
    return MediaSourceInfo::CreateFromProperty(SourceTree(path))
        ->GetStreamInfo(position, StreamInfoBase::TRANSCODING_MODE_TRANSCODE, StreamInfoBase::s_efxEmpty);
}

// Writes down each visit as kind:index:codec.
class VisitRecorder : public IStreamInfoConstVisitor {
public:
    void Visit(const StreamInfoVideo& stream) override { Add("video", stream); }
    void Visit(const StreamInfoAudio& stream) override { Add("audio", stream); }
    void Visit(const StreamInfoSubtt& stream) override { Add("subtitle", stream); }
    void Visit(const StreamInfoComposite& stream) override
    {
        // A composite leaves no entry of its own. Its members get this same recorder, so a nested
        // composite comes back here and its members are written in place.
        for (const auto& member : stream.GetMembers())
            member->Accept(*this);
    }

    std::vector<std::string> visits;

private:
    // Takes the base that the three single kinds share; index 1 with codec aac, passed on by the
    // audio overload, becomes audio:1:aac.
    void Add(const std::string& kind, const StreamInfoEx& stream)
    {
        visits.push_back(kind + ":" + std::to_string(stream.GetIndex()) + ":" + stream.GetCodecName());
    }
};

} // namespace

TEST(StreamInfoTest, EachDescriptionIsVisitedAsItsKind)
{
    const auto source = MediaSourceInfo::CreateFromProperty(SourceTree("/media/a.mkv"));
    ASSERT_EQ(source->GetStreamCount(), 4u);
    VisitRecorder recorder;
    for (std::size_t position = 0; position < source->GetStreamCount(); ++position)
        source->GetStreamInfo(position, StreamInfoBase::TRANSCODING_MODE_COPY, StreamInfoBase::s_efxEmpty)
            ->Accept(recorder);
    EXPECT_EQ(recorder.visits,
              (std::vector<std::string>{"video:0:h264", "audio:1:aac", "audio:2:ac3", "subtitle:3:subrip"}));
    // Position 4 is one past the last stream and gives a null pointer, not an exception.
    EXPECT_FALSE(source->GetStreamInfo(4, StreamInfoBase::TRANSCODING_MODE_COPY, StreamInfoBase::s_efxEmpty));

    // A composite hands the visitor to its members in order, nested ones included.
    const auto inner = StreamInfoComposite::Create({StreamOf("/b.mkv", 1), StreamOf("/c.mkv", 2)},
                                                   StreamInfoBase::TRANSCODING_MODE_TRANSCODE, {});
    // The video stream comes first, then the two audio streams of the inner composite, which gives
    // the order 0, 1, 2 below.
    const auto outer = StreamInfoComposite::Create({StreamOf("/a.mkv", 0), inner},
                                                   StreamInfoBase::TRANSCODING_MODE_TRANSCODE, {});
    VisitRecorder nested;
    outer->Accept(nested);
    EXPECT_EQ(nested.visits, (std::vector<std::string>{"video:0:h264", "audio:1:aac", "audio:2:ac3"}));
    // A null member is refused on creation, which is why VisitRecorder can call Accept on each
    // member without a check.
    EXPECT_THROW(StreamInfoComposite::Create({nullptr}, StreamInfoBase::TRANSCODING_MODE_COPY, {}),
                 std::invalid_argument);
}

TEST(StreamInfoTest, ACopyChangesApartFromItsOriginal)
{
    const Property effect("resize");
    const auto source = MediaSourceInfo::CreateFromProperty(SourceTree("/media/a.mkv"));
    const boost::intrusive_ptr<StreamInfoBase> original =
        source->GetStreamInfo(1, StreamInfoBase::TRANSCODING_MODE_COPY, {effect});
    original->SetId("first");
    const boost::intrusive_ptr<StreamInfoBase> copy = original->Clone();
    ASSERT_TRUE(dynamic_cast<const StreamInfoAudio*>(copy.get()));
    EXPECT_EQ(copy->GetId(), "first");
    EXPECT_EQ(copy->GetTranscodingMode(), StreamInfoBase::TRANSCODING_MODE_COPY);
    copy->SetId("second");
    // The copy goes from one effect to two. Were the list shared, the original would no longer
    // equal its single resize effect.
    copy->AddEffect(Property("frameRate"));
    EXPECT_EQ(original->GetId(), "first");
    EXPECT_EQ(original->GetEffectList(), StreamInfoBase::EffectList{effect});
    EXPECT_EQ(copy->GetEffectList().size(), 2u);
    // Only this pointer holds the copy. Had the clone taken over the original's reference count,
    // the number would be above 1 and the copy would outlive its last pointer.
    EXPECT_EQ(copy->GetRefCount(), 1);
    EXPECT_EQ(GetSourceFilePath(copy), "/media/a.mkv");
    EXPECT_EQ(GetOriginalFormatCodec(copy), source->GetStreamDescription(1));
    // A mode out of range throws, unlike a position out of range, which gives null.
    EXPECT_THROW(source->GetStreamInfo(0, static_cast<StreamInfoBase::TranscodingMode>(7), {}),
                 std::invalid_argument);
}

TEST(StreamInfoTest, SourceStreamMatchIgnoresIdsModesAndFilters)
{
    const auto stream = StreamOf("/media/a.mkv", 1);
    const boost::intrusive_ptr<StreamInfoBase> copy = stream->Clone();
    copy->SetId("other");
    copy->AddEffect(Property("resize"));
    const auto copied = MediaSourceInfo::CreateFromProperty(SourceTree("/media/a.mkv"))
                            ->GetStreamInfo(1, StreamInfoBase::TRANSCODING_MODE_COPY, {});
    const auto composite = [](const ConstStreamInfoList& members) -> boost::intrusive_ptr<const StreamInfoBase> {
        return StreamInfoComposite::Create(members, StreamInfoBase::TRANSCODING_MODE_TRANSCODE, {});
    };
    // File, index and kind decide a match. The subtitle row keeps the path, index 1 and codec aac,
    // so only the kind differs. Composites compare member by member and must be equally long; a
    // composite of one stream does not match that stream.
    const struct {
        std::string name;
        boost::intrusive_ptr<const StreamInfoBase> first, second;
        bool match;
    } cases[] = {
        {"a copy", stream, copy, true},
        {"another mode", stream, copied, true},
        {"another index", stream, StreamOf("/media/a.mkv", 2), false},
        {"another file", stream, StreamOf("/media/b.mkv", 1), false},
        {"another kind at that index",
         StreamInfoSubtt::Create("/media/a.mkv", Stream(MediaSourceInfo::TAG_FORMAT_CODEC_SUBTITLE, 1, "aac"),
                                 StreamInfoBase::TRANSCODING_MODE_COPY, {}),
         stream, false},
        {"composites of matching members", composite({stream, StreamOf("/b.mkv", 2)}),
         composite({copy, StreamOf("/b.mkv", 2)}), true},
        {"composites of other members", composite({stream}), composite({StreamOf("/b.mkv", 1)}), false},
        {"composites of other lengths", composite({stream}), composite({stream, stream}), false},
        {"a composite and its member", composite({stream}), stream, false},
        {"a null stream", stream, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsEqualTo(c.first, IsSourceStreamMatch::Predicate)(c.second), c.match);
        // The swapped call makes the second stream the bound one, so IsEqualTo must also take a
        // null stream and answer false.
        EXPECT_EQ(IsEqualTo(c.second, IsSourceStreamMatch::Predicate)(c.first), c.match);
    }
}

TEST(StreamInfoTest, PredicatesFindStreamsByCodecAndFile)
{
    const ConstStreamInfoList audio = {StreamOf("/media/a.mkv", 1), StreamOf("/media/a.mkv", 2),
                                       StreamOf("/subs/a.mkv", 2)};
    // Two entries hold ac3 and the earlier one is expected. The comparison is of pointers, so the
    // very object from the list must come back.
    EXPECT_EQ(FindStreamByPredicate(audio, IsSameSourceCodecId(IFormatCodecAudio::CODEC_ID_AC3)), audio[1]);
    EXPECT_FALSE(FindStreamByPredicate(audio, IsSameSourceCodecId("mp3")));
    EXPECT_EQ(FindStreamByPredicate(audio, IsSameSourcePath("/subs/a.mkv")), audio[2]);
    EXPECT_FALSE(FindStreamByPredicate(audio, IsSameSourcePath("/subs/A.mkv")));
    // The stream searched for is a separate object built from an equal tree, so it is found by its
    // source and not by its address.
    EXPECT_EQ(FindStreamByPredicate(audio, IsEqualTo(StreamOf("/media/a.mkv", 2), IsSourceStreamMatch::Predicate)),
              audio[1]);
    EXPECT_FALSE(FindStreamByPredicate({}, IsSameSourcePath("/media/a.mkv")));
    // On a null stream the predicates answer false, while the two queries at the end of this test
    // throw.
    EXPECT_FALSE(IsSameSourceCodecId("aac")(nullptr));
    EXPECT_FALSE(IsSameSourcePath("")(nullptr));

    // A composite answers for its first member; an empty one has no source.
    const auto joined =
        StreamInfoComposite::Create({audio[1], audio[0]}, StreamInfoBase::TRANSCODING_MODE_TRANSCODE, {});
    EXPECT_TRUE(IsSameSourceCodecId("ac3")(joined));
    EXPECT_EQ(GetSourceFilePath(joined), "/media/a.mkv");
    const auto empty = StreamInfoComposite::Create({}, StreamInfoBase::TRANSCODING_MODE_TRANSCODE, {});
    EXPECT_EQ(GetSourceFilePath(empty), "");
    EXPECT_EQ(GetOriginalFormatCodec(empty), Property());
    EXPECT_THROW(GetSourceFilePath(nullptr), std::invalid_argument);
    EXPECT_THROW(GetOriginalFormatCodec(nullptr), std::invalid_argument);
}

TEST(MediaSourceInfoTest, AnswersWhatItsTreeHolds)
{
    Property tree = SourceTree("/media/a b.mkv");
    auto source = MediaSourceInfo::CreateFromProperty(tree);
    EXPECT_EQ(source->GetSourcePath(), "/media/a b.mkv");
    EXPECT_EQ(source->GetFormatId(), "matroska,webm");
    EXPECT_EQ(source->GetFileSize(), 1000);
    EXPECT_EQ(source->GetDuration(), Ordane::avTimeNone);
    EXPECT_EQ(source->GetStreamDescription(9), Property());
    // The changed tree is read into a second source. The value does not fit into 32 bits, so it
    // has to pass through as a 64-bit number.
    tree.SetChildT(MediaSourceInfo::DURATION, 90000000000LL);
    EXPECT_EQ(MediaSourceInfo::CreateFromProperty(tree)->GetDuration(), 90000000000LL);
}

TEST(MediaSourceInfoTest, RefusesTreesOfAnotherLayout)
{
    const auto with = [](const std::function<void(Property&)>& change) {
        Property tree = SourceTree("/a.mkv");
        change(tree);
        return tree;
    };
    const auto preview = [](long long width, long long height, long long linesize, std::size_t bytes) {
        // Captures by value, because the returned function runs after preview has returned and its
        // parameters are gone.
        return [=](Property& tree) {
            tree.SetChildT(MediaSourceInfo::PREVIEW_WIDTH, width);
            tree.SetChildT(MediaSourceInfo::PREVIEW_HEIGHT, height);
            tree.SetChildT(MediaSourceInfo::PREVIEW_LINESIZE, linesize);
            tree.SetChildT(MediaSourceInfo::PREVIEW_DATA, std::string(bytes, '\x7f'));
        };
    };
    // Two rows of 6 bytes make 12, so this preview is accepted. The preview cases below can
    // therefore fail only by their numbers: 11 bytes are one short, a width of 4 does not fit into
    // 6 bytes of RGB, and zero sizes are refused too.
    EXPECT_NO_THROW(MediaSourceInfo::CreateFromProperty(with(preview(2, 2, 6, 12))));
    const struct {
        std::string name;
        Property tree;
    } cases[] = {
        {"another root", with([](Property& tree) { tree.SetName("presets"); })},
        {"no path", with([](Property& tree) { tree.RemoveChild(MediaSourceInfo::SOURCE_PATH); })},
        {"a size as text", with([](Property& tree) { tree.SetChildT(MediaSourceInfo::FILE_SIZE, std::string("1")); })},
        {"a stream of no kind", with([](Property& tree) {
             tree.SetChild(MediaSourceInfo::STREAMS).Add(Stream("formatCodecData", 4, "bin_data"));
         })},
        {"a stream without index", with([](Property& tree) {
             tree.SetChild(MediaSourceInfo::STREAMS).Add(Property(IFormatCodecVideo::TAG_FORMAT_CODEC_VIDEO));
         })},
        {"a negative index", with([](Property& tree) {
             tree.SetChild(MediaSourceInfo::STREAMS).Add(Stream(IFormatCodecVideo::TAG_FORMAT_CODEC_VIDEO, -1, "h264"));
         })},
        {"preview bytes short of the rows", with(preview(2, 2, 6, 11))},
        {"preview rows shorter than the width", with(preview(4, 2, 6, 12))},
        {"an empty preview", with(preview(0, 0, 0, 0))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Bad tree content comes as IOException, bad arguments in the tests above as
        // std::invalid_argument.
        EXPECT_THROW(MediaSourceInfo::CreateFromProperty(c.tree), IOException);
    }
}
