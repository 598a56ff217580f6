#pragma once

#include <QString>

namespace Ordane {
namespace Gui {

// Starts playing a sound compiled into the program's Qt resources (a path beginning with ":") on the default audio
// output; the sound plays on after the call returns. Returns false, with a WARNING in the log, when the resource
// does not exist or there is no audio output device. Throws std::logic_error "Input path is empty." or "Input path
// is not correct for reference by resources." for a path that cannot name a resource. GUI thread.
bool PlaySoundFromResourceFile(const QString& path);

} // namespace Gui
} // namespace Ordane
