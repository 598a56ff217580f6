#pragma once

#include <string>

namespace Ordane {
namespace Frontdoor {

// How a folder's name is held against a DVD's video folder name.
enum class LetterCase {
    // Any letter case: discs mounted with ISO 9660 names show their folders in lower case.
    Any,
    // "VIDEO_TS" exactly.
    Exact
};

// Whether the name (the last component of a path, UTF-8) is that of a DVD's video folder, "VIDEO_TS"; the letters
// are compared as ASCII. Any thread.
bool IsVideoTsFolderName(const std::string& name, LetterCase letterCase = LetterCase::Any);

} // namespace Frontdoor
} // namespace Ordane
