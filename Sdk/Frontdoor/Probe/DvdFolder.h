#pragma once

#include <string>
#include <vector>

namespace Ordane {
namespace Frontdoor {

// The title sets of a DVD folder as files, for a reader without DVD support: each set nn is its VTS_nn_1.VOB,
// VTS_nn_2.VOB, ... up to the first part missing (at most 9), read one after the other; the menus (VTS_nn_0.VOB) are
// left out. Names are matched without regard to case.
class DvdFolder {
public:
    // The folder's own title files, or else those of its VIDEO_TS folder (a disc's root). No title set is no error:
    // the list is then empty.
    explicit DvdFolder(const std::string& path);

    // The sets by number, each its parts in order (UTF-8 paths).
    const std::vector<std::vector<std::string>>& GetTitleSets() const { return m_titleSets; }

    // Whether the first packs of a VOB file carry scrambled (CSS-encrypted) packets; throws
    // Ordane::Core::IOException when the file cannot be read.
    static bool IsScrambled(const std::string& vob);

private:
    std::vector<std::vector<std::string>> m_titleSets;
};

} // namespace Frontdoor
} // namespace Ordane
