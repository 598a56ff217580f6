#pragma once

// Placeholder: the preview player's controller (engine, output devices, preview graph, panel logic) replaces this
// class with the same name, header, states, modes and operations. Until then the Mediator holds none, and the
// operations it calls do nothing. GUI thread only.

#include <string>

class PlayerController {
public:
    enum ControllerState {
        csNoFile = 1,
        csPreparing = 2,
        csPreparingToPlay = 3,
        csPlaying = 4,
        csPaused = 5,
        csStopped = 6,
        csError = 7
    };
    enum ScreenboxMode { InputMode = 0, OutputMode = 1 };

    PlayerController() = default;
    virtual ~PlayerController();
    PlayerController(const PlayerController&) = delete;
    PlayerController& operator=(const PlayerController&) = delete;

    virtual void SetFileForPlayback(const std::string& uid);
    virtual void UpdateFileForPlayback(const std::string& uid);
    virtual void Clear();
    virtual void StartPlayback();
    virtual void PausePlayback();
    virtual ControllerState GetStatus() const;
    virtual void SetScreenboxMode(ScreenboxMode mode);
    virtual void ToggleFullScreen(bool on);

    // Written by the Mediator: true while the player is visible.
    bool playerShown = false;
};
