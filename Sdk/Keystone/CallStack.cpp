/*
 * Captures the current stack with Boost.Stacktrace and writes it as numbered lines, starting from
 * 0.
 */
#include "Sdk/Keystone/CallStack.h"

#include <sstream>

#include <boost/stacktrace.hpp>

namespace Ordane {

std::string GetCallStack()
{
    // Skip this function's own frame.
    const boost::stacktrace::stacktrace stack(1, static_cast<std::size_t>(-1));
    std::ostringstream text;
    std::size_t index = 0;
    for (const boost::stacktrace::frame& frame : stack) {
        text << '#' << index++ << ' ' << frame.name();
        const std::string file = frame.source_file();
        // The source file is empty when the frame can't be resolved to one; the line then ends
        // after the name.
        if (!file.empty())
            text << " at " << file << ':' << frame.source_line();
        text << '\n';
    }
    return text.str();
}

} // namespace Ordane
