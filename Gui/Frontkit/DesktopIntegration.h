#pragma once

// The program's edge towards the desktop: paths between the string worlds, the resources folder, files and folders
// as the desktop shows them, the application's windows. Several of these stand for services of other desktops
// that Linux has no counterpart for; they keep their names and do what is left of them here.

#include <string>
#include <vector>

#include <boost/filesystem/path.hpp>

#include <QIcon>
#include <QRect>
#include <QString>

#include "Gui/Frontkit/IFileManager.h"

class QWidget;

namespace Ordane {
namespace Gui {

// Strings and paths: stateless, callable from any thread.

// The path's bytes decoded as UTF-8, up to the first NUL.
QString QStringFromFileSystemPath(const boost::filesystem::path& path);
// The text encoded as UTF-8, up to the first NUL.
boost::filesystem::path FileSystemPathFromQString(const QString& text);

// The resources folder: the override when one is set, else <executable folder>/../share/reelforge, UTF-8, without
// a trailing separator. The build tree has the installed layout, so this holds uninstalled too. Needs the
// application object unless overridden.
std::string GetPathToResources();
// Makes the folder (UTF-8, without a trailing separator) stand for the resources folder of the whole process, for
// the framework and the engine alike; empty restores the default. Any thread.
void SetPathToResourcesOverride(const std::string& folder);
// fonts.conf in the resources folder.
std::string GetPathToFontConfigFile();

// Files and folders: GUI thread.

// True when a file can really be created in the folder (UTF-8 form of the path, up to the first NUL): one is
// created and removed again. False for a missing folder, for something that is not a folder and for an empty path.
bool CanCreateFileIn(const QString& path);

// Shows the files (UTF-8 paths), or with an empty list the path itself, selected in the user's file manager, in one
// request; when no file manager takes it, their folders are opened instead. Relative paths are taken from the
// current folder. Returns false, and shows nothing, when a path is empty or not valid UTF-8.
bool ExploreFile(const QString& path, const std::vector<std::string>& files);
// The same through the given file manager.
bool ExploreFile(const QString& path, const std::vector<std::string>& files, IFileManager& fileManager);
// The desktop's file manager, which the two-argument ExploreFile uses.
IFileManager& DesktopFileManager();

// The icon theme's icon for the path's MIME type (by content when the file exists, else by name), else the
// theme's icon for the type's generic kind; a null icon when the theme has neither.
QIcon IconForFile(const QString& path);

// The name to show for a folder: for a DVD's VIDEO_TS folder (any case) whose parent holds nothing but VIDEO_TS,
// AUDIO_TS, hidden entries and Thumbs.db, the parent's name (the disc's label); else the last component of the path.
std::string DVDLabel(const std::string& path);

// The application and its windows: GUI thread. A view is the value of a widget's winId().

// Linux has no application menu: nothing to remove.
void removeStandardMacApplicationMenu();
// Minimises the program's visible windows.
void hide();
// Does nothing: one program does not hide the others on Linux.
void hideOtherApplications();
// Restores the program's minimised windows, raises them and activates them, a modal dialog last.
void activateIgnoringOtherApps();
// False: Linux has no global menu bar that hides itself.
bool GlobalMenuBarVisible();
// Clears Qt::WA_MacShowFocusRect; a null widget is ignored.
void RemoveMacFocusBorder(QWidget* widget);
// The winId() of the top-level window that holds the view; 0 when the view is no widget of this program.
long RealWindowIdFromWId(long view);
long GetNSWindowFromQWidgetWId(long view);
// Qt::WindowTransparentForInput on the view's window.
void setIgnoresMouseEvents(long view, bool ignores);
// Qt::NoDropShadowWindowHint on the view's window, set when it has no shadow.
void setHasShadow(long view, bool hasShadow);
// Takes the maximise button off the view's window.
void disableWidgetZoomButton(long view);
// Does nothing: window managers give full screen no button of its own.
void enableWidgetFullScreenButton(long view);
// With a null rectangle, shows the view's window full screen; else shows it normal with that geometry. Returns the
// window's geometry from before the change, so that passing it back restores the window; a null rectangle when
// the view has no window.
QRect toogleFullScreen(long view, QRect rectangle);
// A modal message box with the message, the informative text below it (both shown as plain text, exactly as
// written), an information icon or, when not informational, a warning icon, and one button with the given title.
// Returns 1 when the button closed the box, else 0.
int ShowModalAlertDialog(const QString& message, const QString& informative, bool informational,
                         const QString& button);

} // namespace Gui
} // namespace Ordane
