<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>MainFormClass</name>
    <message>
        <source>Ordane Reelforge</source>
        <translation>Ordane Reelforge</translation>
    </message>
    <message>
        <source> About product</source>
        <translation> About product</translation>
    </message>
    <message>
        <source> Preferences...</source>
        <translation> Preferences...</translation>
    </message>
    <message>
        <source> Check for Updates</source>
        <translation> Check for Updates</translation>
    </message>
    <message>
        <source> Hide</source>
        <translation> Hide</translation>
    </message>
    <message>
        <source> Hide Others</source>
        <translation> Hide Others</translation>
    </message>
    <message>
        <source> Quit</source>
        <translation> Quit</translation>
    </message>
    <message>
        <source>Help Topics...</source>
        <translation>Help Topics...</translation>
    </message>
    <message>
        <source>Show help</source>
        <translation>Show help</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Show FAQ</source>
        <translation>Show FAQ</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Help Topics</translation>
    </message>
    <message>
        <source>Visit Homepage</source>
        <translation>Visit Homepage</translation>
    </message>
    <message>
        <source>Show about</source>
        <translation>Show about</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Bring to Front</translation>
    </message>
    <message>
        <source>Add Video...</source>
        <translation>Add Video...</translation>
    </message>
    <message>
        <source>Add Video</source>
        <translation>Add Video</translation>
    </message>
    <message>
        <source>Add Audio...</source>
        <translation>Add Audio...</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>File Information</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Caption effect</source>
        <translation>Caption effect</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Remove All</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>Check All</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Uncheck All</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convert</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source> Style</source>
        <translation> Style</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source> Show Player</source>
        <translation> Show Player</translation>
    </message>
    <message>
        <source> FAQ</source>
        <translation> FAQ</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>Rotate video</source>
        <translation>Rotate video</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Adjust</translation>
    </message>
    <message>
        <source>Adjust video</source>
        <translation>Adjust video</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cancel changes</source>
        <translation>Cancel changes</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Apply effect to selected files</source>
        <translation>Apply effect to selected files</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Reset effect settings to default</source>
        <translation>Reset effect settings to default</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Add Folder...</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>AddFolder</source>
        <translation>AddFolder</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Add Folder</translation>
    </message>
    <message>
        <source>Add DVD...</source>
        <translation>Add DVD...</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Play/Pause</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>PlayPause</source>
        <translation>PlayPause</translation>
    </message>
    <message>
        <source>Next Frame</source>
        <translation>Next Frame</translation>
    </message>
    <message>
        <source>NextFrame</source>
        <translation>NextFrame</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Next frame</translation>
    </message>
    <message>
        <source>Previous Frame</source>
        <translation>Previous Frame</translation>
    </message>
    <message>
        <source>PrevFrame</source>
        <translation>PrevFrame</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Previous frame</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>Alt+Enter</source>
        <translation>Alt+Enter</translation>
    </message>
    <message>
        <source>GoFullscreen</source>
        <translation>GoFullscreen</translation>
    </message>
    <message>
        <source>FullScreen</source>
        <translation>FullScreen</translation>
    </message>
    <message>
        <source> Help Topics</source>
        <translation> Help Topics</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>Captions</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Watermark</translation>
    </message>
    <message>
        <source>horizontalSeparator</source>
        <translation>horizontalSeparator</translation>
    </message>
    <message>
        <source>Show Player</source>
        <translation>Show Player</translation>
    </message>
    <message>
        <source>MacOSMenu</source>
        <translation>MacOSMenu</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source> Edit</source>
        <translation> Edit</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Playback</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source> Language</source>
        <translation> Language</translation>
    </message>
    <message>
        <source> Theme</source>
        <translation> Theme</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Cannot play file</source>
        <translation>Cannot play file</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Preset:</translation>
    </message>
    <message>
        <source>Preset settings</source>
        <translation>Preset settings</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Destination:</translation>
    </message>
    <message>
        <source>Browse output directory</source>
        <translation>Browse output directory</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Join converted files</source>
        <translation>Join converted files</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Join</translation>
    </message>
    <message>
        <source>Convert checked item(s)</source>
        <translation>Convert checked item(s)</translation>
    </message>
    <message>
        <source>CONVERT</source>
        <translation>CONVERT</translation>
    </message>
    <message>
        <source>Total progress:</source>
        <translation>Total progress:</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Total progress</source>
        <translation>Total progress</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation>Elapsed time:</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>Remaining time:</source>
        <translation>Remaining time:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>Add Audio</source>
        <translation>Add Audio</translation>
    </message>
    <message>
        <source>Add DVD</source>
        <translation>Add DVD</translation>
    </message>
    <message>
        <source>Subscribe to our YouTube channel</source>
        <translation>Subscribe to our YouTube channel</translation>
    </message>
    <message>
        <source>Follow us on Google+</source>
        <translation>Follow us on Google+</translation>
    </message>
    <message>
        <source>Like us on Facebook</source>
        <translation>Like us on Facebook</translation>
    </message>
    <message>
        <source>Join us on VKontakte</source>
        <translation>Join us on VKontakte</translation>
    </message>
    <message>
        <source>Visit homepage</source>
        <translation>Visit homepage</translation>
    </message>
</context>
</TS>
