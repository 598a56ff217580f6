#pragma once

#include "Applications/Reelforge/Export/IMediaLibraryBridge.h"

// The bridge of a desktop without the media-library application: it finds nothing, so the export stays unusable.
class NullMediaLibraryBridge : public IMediaLibraryBridge {
public:
    bool FindApplication() override;
    bool IsRunning() override;
    bool Run() override;
    void Activate() override;
    AddedTrack AddFile(const std::string& path) override;
    bool FindLibrarySource() override;
    bool FindUserPlaylist(int index) override;
    void RevealPlaylist() override;
};
