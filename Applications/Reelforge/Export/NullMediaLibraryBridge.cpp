/*
 * Answers each query with false or AddedTrack::None, ignores its arguments and does nothing on a
 * command, so a caller gets the same result however often it asks.
 */
#include "Applications/Reelforge/Export/NullMediaLibraryBridge.h"

bool NullMediaLibraryBridge::FindApplication()
{
    return false;
}

bool NullMediaLibraryBridge::IsRunning()
{
    return false;
}

bool NullMediaLibraryBridge::Run()
{
    return false;
}

void NullMediaLibraryBridge::Activate() {}

IMediaLibraryBridge::AddedTrack NullMediaLibraryBridge::AddFile(const std::string&)
{
    return AddedTrack::None;
}

bool NullMediaLibraryBridge::FindLibrarySource()
{
    return false;
}

bool NullMediaLibraryBridge::FindUserPlaylist(int)
{
    return false;
}

void NullMediaLibraryBridge::RevealPlaylist() {}
