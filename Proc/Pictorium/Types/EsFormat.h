#pragma once

#include <cstdint>

#include "Proc/Pictorium/Types/Fourcc.h"
#include "Proc/Pictorium/Types/VideoFormat.h"

namespace Ordane {
namespace Proc {

// A further language of an elementary stream.
struct extra_languages_t {
    char* psz_language;
    char* psz_description;
};

// An elementary stream's format. The record is kept for the display's vocabulary; nothing here fills it.
struct es_format_t {
    int i_cat;  // 1 for video
    vlc_fourcc_t i_codec;
    vlc_fourcc_t i_original_fourcc;
    int i_id;
    int i_group;
    int i_priority;
    char* psz_language;
    char* psz_description;
    int i_extra_languages;
    extra_languages_t* p_extra_languages;
    video_format_t video;
    bool b_packetized;
    int i_bitrate;
    int i_extra;
    void* p_extra;
};

} // namespace Proc
} // namespace Ordane
