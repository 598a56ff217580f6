/*
 * Builds output names and folders by string and path work alone. A source path yields a title and
 * a folder, the title or a typed name is fitted to a byte limit, and the parts are joined into the
 * path to write. Limits count bytes, not characters, so cuts are made where a UTF-8 character
 * starts.
 */
#include "Sdk/Mintworks/OutputNaming.h"

#include <boost/filesystem/path.hpp>

#include "Sdk/Frontdoor/IsVideoTsFolderName.h"
#include "Sdk/Mintworks/OutputFile.h"

namespace {

bool IsVideoTsFolder(const boost::filesystem::path& path)
{
    return Ordane::Frontdoor::IsVideoTsFolderName(path.filename().string());
}

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

} // namespace

std::string ItemTitle(const std::string& sourcePath, bool isDvd)
{
    boost::filesystem::path source(sourcePath);
    // A trailing slash leaves "." or an empty last part; without this step "/m/Film/VIDEO_TS/"
    // would not be recognised as a DVD folder.
    if (source.filename() == "." || source.filename().empty())
        source = source.parent_path();
    if (isDvd) {
        if (IsVideoTsFolder(source) && source.has_parent_path())
            source = source.parent_path();
        // The whole folder name is kept: stem() would turn "Film 2.0" into "Film 2".
        return source.filename().string();
    }
    return source.stem().string();
}

std::string SourceFolder(const std::string& sourcePath, bool isDvd)
{
    const boost::filesystem::path source(sourcePath);
    boost::filesystem::path folder = source.parent_path();
    // "/m/Film/VIDEO_TS" gives "/m/Film" above and "/m" here.
    if (isDvd && IsVideoTsFolder(source))
        folder = folder.parent_path();
    return folder.string();
}

std::string OutputStem(const std::string& fileName, const std::string& extension)
{
    const std::string suffix = "." + extension;
    // A name that is nothing but the suffix, such as ".mp4", is kept, so the stem never becomes
    // empty through the cut.
    return EndsWith(fileName, suffix) && fileName.size() > suffix.size()
               ? fileName.substr(0, fileName.size() - suffix.size())
               : fileName;
}

bool IsValidOutputFileName(const std::string& fileName, const std::string& extension)
{
    if (fileName.empty() || fileName == "." || fileName == ".." || fileName.find('/') != std::string::npos ||
        fileName.find('\0') != std::string::npos)
        return false;
    // An extension already typed is not counted twice: "a.mp4" with "mp4" counts 1 + 4 bytes.
    return OutputStem(fileName, extension).size() + (extension.empty() ? 0 : extension.size() + 1) <=
           MAX_OUTPUT_FILE_NAME_LENGTH;
}

std::string Utf8Prefix(const std::string& text, std::size_t bytes)
{
    if (text.size() <= bytes)
        return text;
    // text[bytes] is the first byte dropped. While it continues a character, the cut moves back:
    // "aé" (3 bytes) cut at 2 gives "a".
    while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80)
        --bytes;
    return text.substr(0, bytes);
}

std::string FittedFileName(const std::string& stem, const std::string& suffix, std::size_t nameLimit)
{
    // The test keeps the unsigned subtraction from wrapping. The suffix itself is never cut, so
    // one longer than the limit comes back whole, without a stem.
    const std::size_t room = suffix.size() < nameLimit ? nameLimit - suffix.size() : 0;
    return Utf8Prefix(stem, room) + suffix;
}

std::string IntendedOutputPath(const std::string& folder, const std::string& stem, const std::string& extension,
                               const std::string& sourcePath, std::size_t nameLimit)
{
    const std::string path =
        (boost::filesystem::path(folder) / FittedFileName(stem, extension.empty() ? "" : "." + extension, nameLimit))
            .string();
    // The output is never written over its own source.
    return path == sourcePath ? OutputFile::NumberedPath(path, 1, nameLimit) : path;
}
