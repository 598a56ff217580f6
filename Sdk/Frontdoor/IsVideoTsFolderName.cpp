/*
 * Compares a folder name with one fixed name, exactly or with its ASCII letters raised to upper
 * case.
 */
#include "Sdk/Frontdoor/IsVideoTsFolderName.h"

#include <algorithm>

namespace Ordane {
namespace Frontdoor {

bool IsVideoTsFolderName(const std::string& name, LetterCase letterCase)
{
    static const std::string videoTs = "VIDEO_TS";
    if (letterCase == LetterCase::Exact)
        return name == videoTs;
    // ASCII alone, whatever the process's locale.
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    // The sizes are compared first because std::equal is given no end for videoTs.
    return name.size() == videoTs.size() &&
           std::equal(name.begin(), name.end(), videoTs.begin(), [&](char a, char b) { return upper(a) == b; });
}

} // namespace Frontdoor
} // namespace Ordane
