<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Licensed under</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Core</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>version {APP_VERSION}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This program is licensed under the &lt;a href=&quot;{LICENSE_URL}&quot;&gt;license&lt;/a&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its source code is available &lt;a href=&quot;{SOURCE_URL}&quot;&gt;here&lt;/a&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please send suggestions and bug reports to the &lt;a href=&quot;{BUGTRACKER_URL}&quot;&gt;bug tracker&lt;/a&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This software was built using:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>+5s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+15s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+30s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-5s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-15s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-30s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Single Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave Single Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Previous File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Next File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random Loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Loop Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Loop End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat Single File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat Directory (Shuffle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aspect Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aspect Stretch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aspect None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate 90</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate 180</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate 270</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anti-transpose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Transform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync By Percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync By Timecode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle On Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit Cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size: %v</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Click Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Wheel Seek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add URL(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent Playlists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump (to)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ALL]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seek Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync Others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlist Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Audio Mode</name>
    <message>
        <source>Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse Stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dolby Surround</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Headphones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mono</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Audio Volume</name>
    <message>
        <source>Increase Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Auto Reload Timer</name>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
</context>
<context>
    <name>Dialog - Add Files</name>
    <message>
        <source>Add Files</source>
        <comment>Header</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media</source>
        <comment>File formats</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <comment>File formats</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <comment>File formats</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialog - Add URLs</name>
    <message>
        <source>Supported URL schemas: {SCHEMAS}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supported sites: {SERVICES}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add URL(s)</source>
        <comment>Header</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialog - Enter timecode</name>
    <message>
        <source>Enter timecode</source>
        <comment>Header</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialog - Open Playlist</name>
    <message>
        <source>Open Playlist</source>
        <comment>Header</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessamorph Playlists</source>
        <comment>File format</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialog - Playlist close</name>
    <message>
        <source>Playlist</source>
        <comment>Header</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save the playlist?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialog - Playlist overwrite</name>
    <message>
        <source>Playlist</source>
        <comment>Header</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to overwrite {FILE_NAME}?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialog - Rename video</name>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename video</source>
        <comment>Header</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialog - Rename video - Select color</name>
    <message>
        <source>Select color</source>
        <comment>Header</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialog - Save Playlist</name>
    <message>
        <source>Save Playlist</source>
        <comment>Header</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialog - Set auto reload timer</name>
    <message>
        <source>Set auto reload timer</source>
        <comment>Header</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialog - Set grid size</name>
    <message>
        <source>Set grid size</source>
        <comment>Header</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>VLC player is required!</source>
        <translation>¡Se requiere el reproductor VLC!</translation>
    </message>
    <message>
        <source>Please visit &lt;a href=&quot;{VLC_URL}&quot;&gt;VLC official site&lt;/a&gt; for instructions on how to install it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No valid URLs found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No valid URLs or files found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No supported files or URLs!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid playlist format!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the playlist file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty or invalid playlist!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save the playlist file!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExceptionDialog</name>
    <message>
        <source>Unhandled Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Program terminated due to unhandled exception!&lt;/b&gt;&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Please consider sending a bug report to the &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;bug tracker&lt;/a&gt;.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Grid Size</name>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main Window</name>
    <message>
        <source>Drag and drop media files or URLs here</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Direct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid regular expression %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wildcard Host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wildcard URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate 90</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate 180</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate 270</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anti-transpose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Transform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory (Shuffle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware SP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dummy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse Stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dolby Surround</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Headphones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mono</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsDialog - Resolver Pattern Type</name>
    <message>
        <source>Host Wildcard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL Wildcard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL Regex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Video Error</name>
    <message>
        <source>Stream is offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to resolve URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buffering timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timed out to extract media track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timed out setting initial state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video failed to initialize paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video stopped before initialization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live stream ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video stopped unexpectedly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media parse timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media parse failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player process ended unexpectedly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory not allocated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream proxy is not available</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Video Status</name>
    <message>
        <source>Picking URL resolvers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing URL directly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolving URL via {RESOLVER_NAME}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parsing media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buffering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing video output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Warning</name>
    <message>
        <source>Cannot save snapshot unless all videos are initialized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot load snapshot unless all videos are initialized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot load snapshot, it was saved for other videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot disable both video &amp; audio tracks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
