#pragma once

#include <string>

// The desktop's media-library application, as the add-to-library export reaches it.
//
// Threads: FindApplication runs on the GUI thread; the rest on the export's worker thread, in the flush's order,
// under the module's lock, so a bridge needs no lock of its own.
class IMediaLibraryBridge {
public:
    // What adding one file gave.
    enum class AddedTrack { None, WithoutVideo, WithVideo };

    virtual ~IMediaLibraryBridge() {}

    // Whether the application exists on this machine.
    virtual bool FindApplication() = 0;
    virtual bool IsRunning() = 0;
    // Launches the application; false when it cannot be reached.
    virtual bool Run() = 0;
    // Brings the application to the front.
    virtual void Activate() = 0;
    // Adds the file (a UTF-8 path) to the library, into no particular playlist.
    virtual AddedTrack AddFile(const std::string& path) = 0;
    // Looks up the library's source; false when it has none.
    virtual bool FindLibrarySource() = 0;
    // Looks up the source's user playlist at the index (from 0); false when there is none.
    virtual bool FindUserPlaylist(int index) = 0;
    // Shows the playlist found last.
    virtual void RevealPlaylist() = 0;
};
