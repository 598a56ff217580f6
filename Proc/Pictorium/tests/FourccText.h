#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "Proc/Pictorium/Types/Fourcc.h"

// Fourccs written as their four characters in tables and failure messages.
namespace FourccText {

inline Ordane::Proc::vlc_fourcc_t Of(const std::string& text)
{
    return Ordane::Proc::VLC_FOURCC(text[0], text[1], text[2], text[3]);
}

inline std::string Name(Ordane::Proc::vlc_fourcc_t fourcc)
{
    std::string text;
    for (int shift = 0; shift < 32; shift += 8)
        text += static_cast<char>((fourcc >> shift) & 0xFF);
    return text;
}

// "I420 YV12 ..." as their names, for lists compared as words.
inline std::vector<std::string> Words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// A 0-terminated fourcc list as names.
inline std::vector<std::string> Names(const Ordane::Proc::vlc_fourcc_t* list)
{
    std::vector<std::string> names;
    for (; *list != 0; ++list)
        names.push_back(Name(*list));
    return names;
}

} // namespace FourccText
