// Checks the libraries' own includes against the floors list: every #include "..." of a source below one of the
// list's folders, outside tests/ folders, must name the including library itself or a library it may include.
// Usage: IncludeLayering <floors list> <tree root>. Prints one "<file>:<line>: ..." line per include against the
// list and exits 1 when there is any, 2 when the list cannot be read.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One entry of the list. Names in also are allowed on top of the lower floors, while those in only
// replace the floor rule altogether.
struct Library {
    std::string name;
    int floor = 0;
    std::vector<std::string> also;
    std::vector<std::string> only;
    // Kept apart from the list in only, so that an "only" with no names after it still forbids
    // every other library.
    bool narrowed = false;
};

// Paths refer to libraries by index, which stays good while the vector grows during reading.
struct Floors {
    std::vector<Library> libraries;
    // Folder or header/source pair without extension, and the index of its library.
    std::vector<std::pair<std::string, std::size_t>> paths;
};

[[noreturn]] void FailList(const std::string& list, int line, const std::string& what)
{
    std::cout << list << ":" << line << ": " << what << "\n";
    std::exit(2);
}

bool Contains(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Entries: <floor> <library> <path>... [also <library>...] [only <library>...]; '#' starts a comment.
Floors ReadFloors(const std::string& list)
{
    std::ifstream in(list);
    if (!in)
        FailList(list, 0, "cannot be read");
    Floors floors;
    // Says where a plain token goes. It lives outside the line loop, so an entry may run on over
    // several lines until the next floor number.
    enum class Part { Paths, Also, Only } part = Part::Paths;
    std::set<std::string> names;
    std::string text;
    for (int lineNumber = 1; std::getline(in, text); ++lineNumber) {
        // Without a '#', find gives npos and substr keeps the whole line.
        std::istringstream tokens(text.substr(0, text.find('#')));
        for (std::string token; tokens >> token;) {
            // A token of digits alone opens a new entry wherever it stands, even after "also" or
            // "only". The library's name must follow on the same line, as the token stream holds
            // just that line.
            if (std::all_of(token.begin(), token.end(), [](char c) { return c >= '0' && c <= '9'; })) {
                Library library;
                library.floor = std::stoi(token);
                if (!(tokens >> library.name) || !names.insert(library.name).second)
                    FailList(list, lineNumber, "a floor needs one new library name after it");
                floors.libraries.push_back(library);
                part = Part::Paths;
            } else if (floors.libraries.empty()) {
                FailList(list, lineNumber, "an entry starts with its floor number");
            } else if (token == "also" || token == "only") {
                part = token == "also" ? Part::Also : Part::Only;
                floors.libraries.back().narrowed |= part == Part::Only;
            } else if (part == Part::Paths) {
                for (const auto& path : floors.paths) {
                    if (path.first == token)
                        FailList(list, lineNumber, "the path " + token + " is listed twice");
                }
                floors.paths.emplace_back(token, floors.libraries.size() - 1);
            } else {
                Library& library = floors.libraries.back();
                (part == Part::Also ? library.also : library.only).push_back(token);
            }
        }
    }
    // Checked only after the whole list is read, so that an entry may name a library that is
    // defined further down.
    for (const Library& library : floors.libraries) {
        for (const auto* named : {&library.also, &library.only}) {
            for (const std::string& name : *named) {
                if (!names.count(name))
                    FailList(list, 0, library.name + " names the unknown library " + name);
            }
        }
    }
    return floors;
}

// The library of the longest listed path that holds the file, or -1.
int LibraryOf(const Floors& floors, const std::string& file)
{
    int found = -1;
    std::size_t length = 0;
    for (const auto& [path, library] : floors.paths) {
        // The match must end at a whole name: "a/Foo" holds "a/Foo/x.h" and "a/Foo.cpp" but not
        // "a/Foobar.h".
        const bool holds = file.compare(0, path.size(), path) == 0
                           && (file.size() == path.size() || file[path.size()] == '/' || file[path.size()] == '.');
        // The longest match wins whatever the list's order: with "a/b" and "a/b/c" listed,
        // "a/b/c/x.h" goes to the second, so a part of a folder can be given to another library.
        if (holds && path.size() > length) {
            found = static_cast<int>(library);
            length = path.size();
        }
    }
    return found;
}

// A library on floor 3 may include one on floor 2, but another on floor 3 or higher only when also
// names it. Once narrowed, neither the floors nor also count.
bool MayInclude(const Library& from, const Library& to)
{
    if (from.name == to.name)
        return true;
    if (from.narrowed)
        return Contains(from.only, to.name);
    return to.floor < from.floor || Contains(from.also, to.name);
}

// Compares whole path components: "a/tests/x.h" is in tests, "a/mytests/x.h" is not.
bool InTests(const fs::path& path)
{
    return std::find(path.begin(), path.end(), fs::path("tests")) != path.end();
}

// The sources to check, root-relative and sorted: below the first folder of every listed path, tests/ excluded.
std::vector<std::string> SourcesBelow(const fs::path& root, const Floors& floors)
{
    // A set, so that a top folder shared by many listed paths is walked once and its sources are
    // not reported twice.
    std::set<std::string> tops;
    for (const auto& path : floors.paths)
        tops.insert(path.first.substr(0, path.first.find('/')));
    const std::set<std::string> extensions = {".h", ".hpp", ".cpp", ".cc"};
    std::vector<std::string> sources;
    for (const std::string& top : tops) {
        // A listed folder that is absent from the tree is passed over without an error.
        if (!fs::is_directory(root / top))
            continue;
        for (auto it = fs::recursive_directory_iterator(root / top); it != fs::recursive_directory_iterator(); ++it) {
            // Recursion has to be called off before the iterator's next step, which would
            // otherwise enter the folder.
            if (it->is_directory() && it->path().filename() == "tests")
                it.disable_recursion_pending();
            else if (it->is_regular_file() && extensions.count(it->path().extension().string()))
                sources.push_back(fs::relative(it->path(), root).generic_string());
        }
    }
    // Directory iteration has no fixed order; sorting keeps the output the same from run to run.
    std::sort(sources.begin(), sources.end());
    return sources;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cout << "usage: IncludeLayering <floors list> <tree root>\n";
        return 2;
    }
    const std::string list = argv[1];
    const fs::path root = argv[2];
    const Floors floors = ReadFloors(list);

    // Works on the text of a single line: includes in angle brackets and those behind // do not
    // match, but one inside an inactive #if branch does.
    const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    int includes = 0;
    int against = 0;
    const std::vector<std::string> sources = SourcesBelow(root, floors);
    for (const std::string& source : sources) {
        const int from = LibraryOf(floors, source);
        if (from < 0) {
            std::cout << source << ":1: belongs to no library of the floors list\n";
            ++against;
            continue;
        }
        const Library& library = floors.libraries[from];
        std::ifstream in(root / source);
        std::string text;
        std::smatch match;
        for (int lineNumber = 1; std::getline(in, text); ++lineNumber) {
            if (!std::regex_search(text, match, include))
                continue;
            const std::string included = match[1];
            // A name without a folder is a header generated beside the library's own sources (ui_<Form>.h).
            if (included.find('/') == std::string::npos)
                continue;
            ++includes;
            // The included name is looked up as written, as if relative to the root; the file
            // itself is not sought on disk.
            const int to = LibraryOf(floors, included);
            std::string problem;
            // Tested first, so that even a library's own test headers are refused to its other
            // sources.
            if (InTests(included))
                problem = library.name + " may not include test code";
            else if (to < 0)
                problem = "\"" + included + "\" belongs to no library of the floors list";
            else if (!MayInclude(library, floors.libraries[to]))
                problem = library.name + " (floor " + std::to_string(library.floor) + ") may not include "
                          + floors.libraries[to].name + " (floor " + std::to_string(floors.libraries[to].floor)
                          + ")";
            if (!problem.empty()) {
                std::cout << source << ":" << lineNumber << ": " << problem << ": #include \"" << included << "\"\n";
                ++against;
            }
        }
    }
    // The count takes in sources without a library as well as refused includes.
    if (against) {
        std::cout << against << " against the floors of " << list << "\n";
        return 1;
    }
    std::cout << includes << " includes of " << sources.size() << " sources keep to the floors of " << list << "\n";
    return 0;
}
