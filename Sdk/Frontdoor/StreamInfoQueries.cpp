/*
 * Answers questions about a stream's source by sending a visitor down to the first real source
 * stream. The two getters share that search and turn its null result into an empty answer, while a
 * null argument throws before any visit. The list search stands apart and only applies the
 * caller's test.
 */
#include "Sdk/Frontdoor/StreamInfoQueries.h"

#include <stdexcept>

#include <boost/throw_exception.hpp>

#include "Core/Interfaces/AddStack.h"
#include "Sdk/Frontdoor/IStreamInfoConstVisitor.h"
#include "Sdk/Frontdoor/StreamInfoAudio.h"
#include "Sdk/Frontdoor/StreamInfoComposite.h"
#include "Sdk/Frontdoor/StreamInfoSubtt.h"
#include "Sdk/Frontdoor/StreamInfoVideo.h"

namespace Ordane {
namespace Frontdoor {

namespace {

// The source stream a description stands for: itself, or a composite's first member, recursively.
class FirstSourceStream : public IStreamInfoConstVisitor {
public:
    void Visit(const StreamInfoVideo& stream) override { m_found = &stream; }
    void Visit(const StreamInfoAudio& stream) override { m_found = &stream; }
    void Visit(const StreamInfoSubtt& stream) override { m_found = &stream; }
    void Visit(const StreamInfoComposite& stream) override
    {
        // A nested composite recurses through this same visitor: for [[A, B], C] the answer is A.
        // With no members m_found stays null.
        if (!stream.GetMembers().empty())
            stream.GetMembers().front()->Accept(*this);
    }

    // Null for an empty composite.
    static const StreamInfoEx* Of(const boost::intrusive_ptr<const StreamInfoBase>& stream)
    {
        if (!stream)
            BOOST_THROW_EXCEPTION(AddStack(std::invalid_argument("The stream is null")));
        FirstSourceStream visitor;
        stream->Accept(visitor);
        // The pointer is borrowed from the visited stream, so it must not outlive the caller's
        // reference to it.
        return visitor.m_found;
    }

private:
    const StreamInfoEx* m_found = nullptr;
};

} // namespace

Core::Property GetOriginalFormatCodec(const boost::intrusive_ptr<const StreamInfoBase>& stream)
{
    const StreamInfoEx* source = FirstSourceStream::Of(stream);
    return source ? source->GetFormatCodec() : Core::Property();
}

std::string GetSourceFilePath(const boost::intrusive_ptr<const StreamInfoBase>& stream)
{
    const StreamInfoEx* source = FirstSourceStream::Of(stream);
    return source ? source->GetSourceFilePath() : std::string();
}

boost::intrusive_ptr<const StreamInfoBase> FindStreamByPredicate(const ConstStreamInfoList& streams,
                                                                 const StreamPredicate& predicate)
{
    for (const auto& stream : streams) {
        // Entries reach the test as they are, null ones included, so the predicate must cope with
        // them.
        if (predicate(stream))
            return stream;
    }
    return nullptr;
}

} // namespace Frontdoor
} // namespace Ordane
