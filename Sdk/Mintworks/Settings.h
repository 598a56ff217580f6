#pragma once

#include <string>

// The engine's settings keys, read and written through Ordane::Gui::ISettingsManager, each with the value that
// stands when the user never set it (the same name ending in Default). Key texts are lowerCamelCase and unique
// among the product's settings keys; the names of the constants are those their callers use. Byte-array keys have
// no default constant: the store answers an empty array for them.
namespace Settings {

// Conversion.
inline const std::string enableMultiCoreSupport = "enableMultiCoreSupport";
inline constexpr bool enableMultiCoreSupportDefault = true; // FFmpeg codec threads on every core
inline const std::string overWriteExistingFiles = "overWriteExistingFiles";
inline constexpr bool overWriteExistingFilesDefault = false; // a free name "name (1).ext" instead
inline const std::string losslessConversion = "losslessConversion";
inline constexpr bool losslessConversionDefault = false; // stream copy only when the user asks for it
inline const std::string enableAutoDeinterlace = "enableAutoDeinterlace";
inline constexpr bool enableAutoDeinterlaceDefault = true; // interlaced sources come out progressive
inline const std::string deinterlaceMethod = "deinterlaceMethod";
// The values of deinterlaceMethod: one output frame per frame, or one per field.
inline const std::string deinterlaceMethodStandard = "standard";
inline const std::string deinterlaceMethodDoubleFps = "doubleFps";
inline const std::string deinterlaceMethodDefault = deinterlaceMethodDoubleFps; // the preferences form's choice
inline const std::string confirmTrancodingCancel = "confirmTranscodingCancel";
inline constexpr bool confirmTrancodingCancelDefault = true;

// After a conversion.
inline const std::string openFoldersAfterConversion = "openFoldersAfterConversion";
inline constexpr bool openFoldersAfterConversionDefault = true;
inline const std::string playSoundAfterConversion = "playSoundAfterConversion";
inline constexpr bool playSoundAfterConversionDefault = true;

// Preview of the expected output: a part of the item of this many percent of its duration, at most this long.
inline const std::string previewTimePercent = "previewTimePercent";
inline constexpr int previewTimePercentDefault = 10;
inline const std::string previewTimeLimit = "previewTimeLimit";
inline constexpr int previewTimeLimitDefault = 60; // seconds

// Output folders.
inline const std::string targetHistory = "targetHistory"; // the serialized history tree
inline const std::string targetHistoryDefault = "";        // no history yet
inline const std::string targetHistoryLength = "targetHistoryLength";
inline constexpr int targetHistoryLengthDefault = 10;
inline const std::string ordaneLibrary = "ordaneLibrary"; // the default output sub-folder's name
inline const std::string ordaneLibraryDefault = "Reelforge";

// Folders the Add dialogs start in; empty, the default, makes them start in the user's movies folder.
inline const std::string lastVideoDirectory = "lastVideoDirectory";
inline const std::string lastVideoDirectoryDefault = "";
inline const std::string lastAudioDirectory = "lastAudioDirectory";
inline const std::string lastAudioDirectoryDefault = "";
inline const std::string lastDVDDirectory = "lastDvdDirectory";
inline const std::string lastDVDDirectoryDefault = "";
inline const std::string lastAddFolderDirectory = "lastAddFolderDirectory";
inline const std::string lastAddFolderDirectoryDefault = "";

// Usage statistics, hints and the interface language.
inline const std::string sendStatistics = "sendStatistics";
inline constexpr bool sendStatisticsDefault = false; // nothing is recorded unless the user agrees
inline const std::string walkthroughEnabled = "walkthroughEnabled";
inline constexpr bool walkthroughEnabledDefault = true;
// The default of the framework's "locale" key: follow the system's language.
inline const std::string localeDefault = "unknown";

// The main window: geometry as Qt saves it (byte arrays), then its normal rectangle and state.
inline const std::string appWindowGeometry = "appWindowGeometry";
inline const std::string appWindowState = "appWindowState";
inline const std::string appWindowGeometryFixX = "appWindowGeometryFixX";
inline constexpr int appWindowGeometryFixXDefault = 0;
inline const std::string appWindowGeometryFixY = "appWindowGeometryFixY";
inline constexpr int appWindowGeometryFixYDefault = 0;
// A width or height of 0 leaves the window at its size hint.
inline const std::string appWindowGeometryFixW = "appWindowGeometryFixW";
inline constexpr int appWindowGeometryFixWDefault = 0;
inline const std::string appWindowGeometryFixH = "appWindowGeometryFixH";
inline constexpr int appWindowGeometryFixHDefault = 0;
inline const std::string appWindowGeometryFixMax = "appWindowGeometryFixMax";
inline constexpr bool appWindowGeometryFixMaxDefault = false;

// The player dock.
inline const std::string appPlayerWindowShown = "appPlayerWindowShown";
inline constexpr bool appPlayerWindowShownDefault = true;
inline const std::string appPlayerWindowFloat = "appPlayerWindowFloat";
inline constexpr bool appPlayerWindowFloatDefault = false;
// The floating dock's rectangle; -1 while it never floated.
inline const std::string playerWindowX = "playerWindowX";
inline constexpr int playerWindowXDefault = -1;
inline const std::string playerWindowY = "playerWindowY";
inline constexpr int playerWindowYDefault = -1;
inline const std::string playerWindowWidth = "playerWindowWidth";
inline constexpr int playerWindowWidthDefault = -1;
inline const std::string playerWindowHeight = "playerWindowHeight";
inline constexpr int playerWindowHeightDefault = -1;
// Width over height of the docked player, in a normal and in a maximized window.
inline const std::string playerSizeRatio = "playerSizeRatio";
inline constexpr double playerSizeRatioDefault = 16.0 / 9.0;
inline const std::string playerMaximizedSizeRatio = "playerMaximizedSizeRatio";
inline constexpr double playerMaximizedSizeRatioDefault = 16.0 / 9.0;
// Red in bits 0 to 7, green in bits 8 to 15, blue in bits 16 to 23.
inline const std::string backgroundColor = "backgroundColor";
inline constexpr int backgroundColorDefault = 0; // black

// The player.
inline const std::string screenboxMode = "screenboxMode";
// The values of screenboxMode, those of PlayerController::ScreenboxMode: the source, or the expected output.
inline constexpr int screenboxModeInput = 0;
inline constexpr int screenboxModeOutput = 1;
inline constexpr int screenboxModeDefault = screenboxModeOutput;
inline const std::string videoRenderer = "videoRenderer";
// The values of videoRenderer.
inline const std::string videoRendererOpenGL = "openGL";
inline const std::string videoRendererSDL = "sdl";
inline const std::string videoRendererDefault = videoRendererOpenGL; // also the one that runs under Wayland
inline const std::string audioVolume = "audioVolume";
inline constexpr int audioVolumeDefault = 80; // of 0 to 100
inline const std::string audioIsMuted = "audioIsMuted";
inline constexpr bool audioIsMutedDefault = false;
// How far, in pixels of the timeline's groove, its thumbs snap to each other.
inline const std::string stickDistance = "stickDistance";
inline constexpr int stickDistanceDefault = 8;
inline const std::string CONTROL_PANEL_SHOWHIDE_DURATION = "controlPanelShowHideDuration";
inline constexpr int CONTROL_PANEL_SHOWHIDE_DURATION_DEFAULT = 300; // milliseconds
inline const std::string FULLSCREEN_INACTIVITY_TIMEOUT = "fullscreenInactivityTimeout";
inline constexpr int FULLSCREEN_INACTIVITY_TIMEOUT_DEFAULT = 3000; // milliseconds

// Where the presets live. Each throws Ordane::Core::IOException when the path cannot be resolved.
// The standard presets and their order, shipped in <prefix>/share/reelforge/presets/, found from the program's
// own path (<prefix>/bin/<program>); in <folder>/presets/ while a resources folder override is set (Io).
std::string StandardPresetsPath();
std::string PresetsOrderFilePath();
// The user's presets: ${XDG_DATA_HOME:-$HOME/.local/share}/Ordane/<product>/presets.json, the product being
// GLOG_PRODUCT_NAME's last path part ("UnknownProduct" when it has none), as for the product's logs. A relative
// XDG_DATA_HOME is ignored, as the XDG base-directory rules ask.
std::string UserPresetsPath();

} // namespace Settings
