#pragma once

#include <climits>
#include <cstddef>
#include <string>

// How the item model names an item and its output before the run: pure functions of their arguments (no file system
// access), safe on any thread. The name the output finally gets is decided by OutputFile alone, when it is written.

// An output file name, its extension included, may be at most this many bytes, as Linux file systems allow.
constexpr std::size_t MAX_OUTPUT_FILE_NAME_LENGTH = NAME_MAX;

// The file name of the path without its extension; a DVD is named after the folder that holds VIDEO_TS.
std::string ItemTitle(const std::string& sourcePath, bool isDvd);
// The folder of the source; a DVD's output goes beside its VIDEO_TS folder.
std::string SourceFolder(const std::string& sourcePath, bool isDvd);
// The output name without the extension, which the output path adds again.
std::string OutputStem(const std::string& fileName, const std::string& extension);
// A name of one file in its folder ("", ".", "..", a name with "/" or NUL are not), within
// MAX_OUTPUT_FILE_NAME_LENGTH once the extension is added.
bool IsValidOutputFileName(const std::string& fileName, const std::string& extension);
// At most that many leading bytes of the text, cut between UTF-8 characters.
std::string Utf8Prefix(const std::string& text, std::size_t bytes);
// stem + suffix (".mp4", " (2).mp4") within nameLimit bytes: the stem cut between UTF-8 characters as far as needed.
std::string FittedFileName(const std::string& stem, const std::string& suffix, std::size_t nameLimit);
// The path the list shows before the run and the conversion writes: folder/stem.extension (no dot without an
// extension), fitted to the folder's limit on a name's length (OutputFile::NameLimit). A path that would be the
// source's own is shown as OutputFile numbers it first.
std::string IntendedOutputPath(const std::string& folder, const std::string& stem, const std::string& extension,
                               const std::string& sourcePath, std::size_t nameLimit);
