/*
 * Finds a DVD's title files by name and tells from their bytes whether a title is scrambled. The
 * constructor lists the folder through TitleFiles, which puts the files ParseTitleFile accepts
 * into nested maps, so sets and parts come out in number order whatever order the directory gives.
 * IsScrambled uses none of that state: it reads the start of one file and hands it pack by pack to
 * IsScrambledPack, which steps from packet to packet. Directory errors end a listing quietly,
 * while an unreadable file throws.
 */
#include "Sdk/Frontdoor/Probe/DvdFolder.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>

#include <boost/filesystem/operations.hpp>
#include <boost/throw_exception.hpp>

#include "Core/Interfaces/AddStack.h"
#include "Sdk/Frontdoor/IsVideoTsFolderName.h"
#include "Sdk/Io/PathConversion.h"
#include "Sdk/Keystone/IOException.h"

namespace Ordane {
namespace Frontdoor {

namespace {

const std::size_t kPackSize = 2048;
// The packs looked at for scrambling: the first ones of a title carry video and audio.
const std::size_t kPacksChecked = 32;
const int kMaxParts = 9;

std::string Upper(std::string text)
{
    // toupper is undefined for negative values, which the bytes of non-ASCII names are where char
    // is signed.
    for (char& character : text)
        character = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
    return text;
}

// Set number and part number of a title file name "VTS_nn_p.VOB"; false for any other name.
bool ParseTitleFile(const std::string& name, int& set, int& part)
{
    const std::string upper = Upper(name);
    // The length is tested first, as the fixed positions need all 12 characters: "vts_03_2.vob"
    // gives set 3 and part 2.
    if (upper.size() != 12 || upper.compare(0, 4, "VTS_") != 0 || upper[6] != '_' || upper.compare(8, 4, ".VOB") != 0 ||
        !std::isdigit(static_cast<unsigned char>(upper[4])) || !std::isdigit(static_cast<unsigned char>(upper[5])) ||
        !std::isdigit(static_cast<unsigned char>(upper[7])))
        return false;
    set = (upper[4] - '0') * 10 + (upper[5] - '0');
    part = upper[7] - '0';
    return true;
}

// The title files of one folder: set, part, path.
std::map<int, std::map<int, std::string>> TitleFiles(const boost::filesystem::path& folder)
{
    std::map<int, std::map<int, std::string>> files;
    boost::system::error_code error;
    // The increment sets error anew, so an entry whose type cannot be read is skipped without
    // ending the listing.
    for (boost::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        int set = 0;
        int part = 0;
        if (ParseTitleFile(Core::PlatformPathToUTF8Path(entry->path().filename()), set, part) &&
            boost::filesystem::is_regular_file(entry->path(), error))
            files[set][part] = Core::PlatformPathToUTF8Path(entry->path());
    }
    return files;
}

// Needs 7 readable bytes. A flag byte of 0xB0 counts as scrambled, 0x80 does not.
bool IsScrambledPes(const unsigned char* pes)
{
    const unsigned char stream = pes[3];
    const bool media = stream == 0xBD || (stream >= 0xC0 && stream <= 0xEF);
    // An MPEG-2 PES header ('10' marker) with a non-zero scrambling control.
    return media && (pes[6] & 0xC0) == 0x80 && (pes[6] & 0x30) != 0;
}

bool IsScrambledPack(const unsigned char* pack)
{
    if (pack[0] != 0 || pack[1] != 0 || pack[2] != 1 || pack[3] != 0xBA)
        return false;
    // MPEG-2 pack header: 14 bytes and its stuffing; MPEG-1: 12 bytes.
    std::size_t at = (pack[4] & 0xC0) == 0x40 ? 14 + (pack[13] & 0x07) : 12;
    while (at + 7 <= kPackSize && pack[at] == 0 && pack[at + 1] == 0 && pack[at + 2] == 1) {
        if (IsScrambledPes(pack + at))
            return true;
        // The big-endian length counts the bytes after these 6: a packet at 14 with length 0x07EC
        // (2028) leads to 2048, which ends the loop. A step is at least 6 bytes, so the walk
        // terminates.
        at += 6 + (static_cast<std::size_t>(pack[at + 4]) << 8 | pack[at + 5]);
    }
    return false;
}

} // namespace

DvdFolder::DvdFolder(const std::string& path)
{
    const boost::filesystem::path folder = Core::UTF8PathToPlatformPath(path);
    auto files = TitleFiles(folder);
    if (files.empty()) {
        boost::system::error_code error;
        for (boost::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
             entry.increment(error)) {
            if (IsVideoTsFolderName(Core::PlatformPathToUTF8Path(entry->path().filename())) &&
                boost::filesystem::is_directory(entry->path(), error)) {
                files = TitleFiles(entry->path());
                break;
            }
        }
    }
    for (const auto& set : files) {
        std::vector<std::string> parts;
        // Parts 1, 2 and 4 give 1 and 2; a set with only its menu, part 0, gives none.
        for (int part = 1; part <= kMaxParts && set.second.count(part); ++part)
            parts.push_back(set.second.at(part));
        if (!parts.empty())
            m_titleSets.push_back(parts);
    }
}

bool DvdFolder::IsScrambled(const std::string& vob)
{
    std::ifstream file(Core::UTF8PathToPlatformPath(vob).string(), std::ios::binary);
    std::vector<char> packs(kPackSize * kPacksChecked);
    file.read(packs.data(), static_cast<std::streamsize>(packs.size()));
    // A file shorter than the buffer also fails the stream, but with eof set, and is no error.
    if (!file && !file.eof())
        BOOST_THROW_EXCEPTION(AddStack(Core::IOException()
                                       << TagDescription("Cannot read the DVD file [" + vob + "] [" +
                                                         std::strerror(errno) + "]")));
    // An incomplete last pack is left out: 5000 bytes give 2 packs, an empty file none.
    const std::size_t whole = static_cast<std::size_t>(file.gcount()) / kPackSize;
    for (std::size_t pack = 0; pack < whole; ++pack) {
        if (IsScrambledPack(reinterpret_cast<const unsigned char*>(packs.data()) + pack * kPackSize))
            return true;
    }
    return false;
}

} // namespace Frontdoor
} // namespace Ordane
