#pragma once

#include <exception>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include <boost/container/flat_map.hpp>
#include <boost/intrusive_ptr.hpp>
#include <boost/thread/lock_guard.hpp>
#include <boost/thread/recursive_mutex.hpp>
#include <boost/throw_exception.hpp>

#include "Core/Interfaces/AddStack.h"
#include "Sdk/Dialset/IFormatCodecVideo.h"
#include "Sdk/Keystone/RefCounted.h"
#include "Sdk/Keystone/Statistics.h"
#include "Sdk/Pipeworks/IStreamVideo.h"

namespace Ordane {
namespace Proc {

// A stream that forwards every stream operation to one of several indexed input streams, and can be switched
// between them while a player reads from it: the preview's input 0 shows the source, input 1 the output.
//
// In the seek-all state (the public seekAll flag) the chosen view cannot be shown: the selector delivers nothing,
// seeks every input in index order and takes its duration and position from the first input, so that switching back
// finds each input at the player's position. SelectStream leaves the state.
//
// Threads: the player's job and read-ahead threads call the stream operations, the GUI thread AddInputStream,
// SelectStream and the flag. One recursive mutex guards everything, the flag included (its owner holds GetMutex()
// around it), and is held while the chosen input's operation runs: a switch waits until a running read or seek
// returns, and an input may call back into the selector on the same thread.
//
// A reader that reads the description once (the player's stream adapter takes the frame rate and size when it is
// made) must be made while an input is selected: in the seek-all state it would keep the placeholder description.
//
// Seeking in the seek-all state asks every input even when one throws, and then throws the first input's
// exception, so that no input is left at an old position; GetSeekResult stops at the first input that missed.
template <class Stream>
class FilterSelector : public Stream, public RefCounted {
    // The placeholder description of the seek-all state is a video one.
    static_assert(std::is_same<Stream, IStreamVideo>::value, "FilterSelector is made for video streams");

public:
    typedef decltype(std::declval<Stream&>().Read()) Data;

    // The selected index while none is: an input added under it is stored but never selected.
    static constexpr unsigned NO_SELECTION = std::numeric_limits<unsigned>::max();

    static boost::intrusive_ptr<FilterSelector> Create() { return new FilterSelector(); }

    // Stores the stream under the index, releasing one stored there before; the first index added is selected.
    // A null stream throws std::invalid_argument; the invariant's std::logic_error passes through.
    void AddInputStream(unsigned index, boost::intrusive_ptr<Stream> stream)
    {
        if (!stream)
            BOOST_THROW_EXCEPTION(AddStack(std::invalid_argument("Invalid input stream")));
        const boost::lock_guard<boost::recursive_mutex> lock(m_mutex);
        // The old input is released once the lock is let go: no input's destructor runs under it.
        std::swap(m_inputs[index], stream);
        if (m_selected == NO_SELECTION)
            m_selected = index;
        CheckInvariant();
    }

    // Forwards to the input of the index and leaves the seek-all state; an index never added throws
    // std::invalid_argument and changes nothing.
    void SelectStream(unsigned index)
    {
        const boost::lock_guard<boost::recursive_mutex> lock(m_mutex);
        if (m_inputs.find(index) == m_inputs.end())
            BOOST_THROW_EXCEPTION(AddStack(std::invalid_argument("Invalid stream index")));
        m_selected = index;
        seekAll = false;
        CheckInvariant();
    }

    // Throws std::logic_error without inputs, or without a selection outside the seek-all state.
    void CheckInvariant() const
    {
        const boost::lock_guard<boost::recursive_mutex> lock(m_mutex);
        if (m_inputs.empty())
            BOOST_THROW_EXCEPTION(AddStack(std::logic_error("No input streams")));
        if (!seekAll && m_selected == NO_SELECTION)
            BOOST_THROW_EXCEPTION(AddStack(std::logic_error("No stream has been selected")));
    }

    // The lock of the seekAll flag.
    boost::recursive_mutex& GetMutex() const { return m_mutex; }

    // A selector has no description of its own: Initialize and ReleaseInternalData do nothing, though like every
    // stream operation they wait for one that runs; GetSettings answers at once.
    void Initialize(const Core::Property&) override
    {
        const boost::lock_guard<boost::recursive_mutex> lock(m_mutex);
    }
    Core::Property GetSettings() const override { return Core::Property(std::string()); }

    avTime GetDuration() const override
    {
        const boost::lock_guard<boost::recursive_mutex> lock(m_mutex);
        CheckInvariant();
        return Leading().GetDuration();
    }

    avTime GetPosition() override
    {
        const boost::lock_guard<boost::recursive_mutex> lock(m_mutex);
        CheckInvariant();
        return Leading().GetPosition();
    }

    boost::intrusive_ptr<IRefCountable> ReadStream() override
    {
        const boost::lock_guard<boost::recursive_mutex> lock(m_mutex);
        CheckInvariant();
        if (seekAll)
            return nullptr;
        return Counted(Selected().ReadStream());
    }

    Data Read() override
    {
        const boost::lock_guard<boost::recursive_mutex> lock(m_mutex);
        CheckInvariant();
        if (seekAll)
            return nullptr;
        return Counted(Selected().Read());
    }

    void RequestSeek(long long time, boost::intrusive_ptr<IStream> requester) override
    {
        const boost::lock_guard<boost::recursive_mutex> lock(m_mutex);
        CheckInvariant();
        ForEachSought([&](IStream& input) { input.RequestSeek(time, requester); });
    }

    void DoSeek() override
    {
        const boost::lock_guard<boost::recursive_mutex> lock(m_mutex);
        CheckInvariant();
        ForEachSought([](IStream& input) { input.DoSeek(); });
    }

    bool GetSeekResult() override
    {
        const boost::lock_guard<boost::recursive_mutex> lock(m_mutex);
        CheckInvariant();
        if (!seekAll)
            return Selected().GetSeekResult();
        for (const auto& input : m_inputs) {
            if (!input.second->GetSeekResult())
                return false;
        }
        return true;
    }

    boost::intrusive_ptr<const Conf::IFormatCodec> GetFormatCodec() const override
    {
        const boost::lock_guard<boost::recursive_mutex> lock(m_mutex);
        CheckInvariant();
        if (!seekAll)
            return Selected().GetFormatCodec();
        const boost::intrusive_ptr<Conf::IFormatCodecVideo> placeholder = Conf::IFormatCodecVideo::Create();
        placeholder->InitByPixelAspect(0, 0, 0, 0);
        placeholder->SetFrameRate(25, 1);
        return placeholder;
    }

    Core::Property GetStatistic() const override
    {
        const boost::lock_guard<boost::recursive_mutex> lock(m_mutex);
        Core::Property statistics =
            Core::MakeStatistics("GetStatistic", 0, static_cast<long long>(m_framesDelivered));
        for (const auto& input : m_inputs)
            statistics.Add(input.second->GetStatistic());
        return statistics;
    }

    void Terminate() override
    {
        const boost::lock_guard<boost::recursive_mutex> lock(m_mutex);
        for (const auto& input : m_inputs)
            input.second->Terminate();
        m_terminated = true;
    }

    bool IsTerminated() const override
    {
        const boost::lock_guard<boost::recursive_mutex> lock(m_mutex);
        return m_terminated;
    }

    void ReleaseInternalData() override
    {
        const boost::lock_guard<boost::recursive_mutex> lock(m_mutex);
    }

    // Deliver nothing and seek every input; read and written under GetMutex().
    bool seekAll = false;

private:
    FilterSelector() = default;
    ~FilterSelector() override = default;

    // The selected input; the invariant holds and the state is not seek-all.
    Stream& Selected() const { return *m_inputs.at(m_selected); }
    // The input that answers duration and position: the selected one, or in the seek-all state the first.
    Stream& Leading() const { return seekAll ? *m_inputs.begin()->second : Selected(); }

    template <class Result>
    Result Counted(Result data)
    {
        if (data)
            ++m_framesDelivered;
        return data;
    }

    // The selected input, or in the seek-all state every input in index order, each asked even after one threw;
    // the first exception is thrown afterwards.
    template <class Operation>
    void ForEachSought(const Operation& operation)
    {
        if (!seekAll) {
            operation(Selected());
            return;
        }
        std::exception_ptr first;
        for (const auto& input : m_inputs) {
            try {
                operation(*input.second);
            } catch (...) {
                if (!first)
                    first = std::current_exception();
            }
        }
        if (first)
            std::rethrow_exception(first);
    }

    mutable boost::recursive_mutex m_mutex;
    bool m_terminated = false;
    unsigned m_selected = NO_SELECTION;
    boost::container::flat_map<unsigned, boost::intrusive_ptr<Stream>> m_inputs;
    unsigned long long m_framesDelivered = 0;
};

} // namespace Proc
} // namespace Ordane
