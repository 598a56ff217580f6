#pragma once

#include <functional>

#include <QStringList>
#include <QUrl>

namespace Ordane {
namespace Gui {

// The desktop's file manager as ExploreFile reaches it. The default one speaks org.freedesktop.FileManager1 over
// the session bus and opens folders through QDesktopServices; tests record the calls with their own.
// GUI thread only.
class IFileManager {
public:
    virtual ~IFileManager() = default;

    // One request to show the items (encoded file URIs) selected. Returns at once; calls failed, once, on the GUI
    // thread, now or later, when no file manager took the request. The file manager must outlive that call.
    virtual void ShowItems(const QStringList& uris, const std::function<void()>& failed) = 0;
    // Opens a folder in the user's file manager.
    virtual void OpenFolder(const QUrl& folder) = 0;
};

} // namespace Gui
} // namespace Ordane
