#pragma once

#include <string>

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Tidbits/DataHelper.h"

namespace Ordane {
namespace Conf {

// The data helper of a preset's codec entry: the codec key (IPreset::KEY_FILTER_AUDIO_CODEC or
// KEY_FILTER_VIDEO_CODEC) and the entry's codec id (FFCodecs.h).
//
// An audio codec whose bitrate can be chosen constrains IFormatCodec::TAG_BITRATE to the steps its encoder takes
// exactly with stereo at 44.1 or 48 kHz (int64 values, bits per second, ascending); lossless and PCM codecs and
// video codecs constrain nothing (a video bitrate is any positive number).
//
// Throws ConfException for another key or a codec outside the codec table. Safe on any thread.
boost::intrusive_ptr<const DataHelper> CreateDataHelper(const std::string& codecKey, const std::string& codecId);

} // namespace Conf
} // namespace Ordane
