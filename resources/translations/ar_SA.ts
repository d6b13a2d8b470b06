<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA">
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
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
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
    <name>Dialog - Settings apply restart</name>
    <message>
        <source>Settings</source>
        <comment>Header</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart is required for the new settings to take effect.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>VLC player is required!</source>
        <translation>مشغل VLC مطلوب!</translation>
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
    <message>
        <source>Log file does not exist!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorLevel</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished">خطأ</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished">تحذير</translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debug</source>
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
        <translation>RTL</translation>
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
        <source>Best</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best (Audio Only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worst (Audio Only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open log file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause background videos on single mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause videos when minimized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable screensaver while playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow only one instance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show overlay border for active video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable recent list, maximum size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(items)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video initialization timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(sec)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide overlay after timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide mouse after timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your language is missing or its translation could be better? Help translate {APP}: {LINK}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save window position and size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save videos playback position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save videos playing / paused status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warn about unsaved changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable pause with left mouse click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable seek with mouse wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seek sync mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit grid cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle on load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aspect mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start at random position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Muted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streaming Videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto reload time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use {0} for HLS streams when possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority URL resolver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolver priority patterns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wildcard syntax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;*&lt;/b&gt; matches zero or more characters, &lt;b&gt;?&lt;/b&gt; matches exactly one character.&lt;br&gt;Host wildcards only: &lt;b&gt;*.&lt;/b&gt;domain matches the domain and its subdomains, &lt;b&gt;**.&lt;/b&gt;domain matches its subdomains only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit log file size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log file size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log files to keep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log level (VLC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Decoder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Videos per process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VLC Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opaque overlay (fix black screen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fake overlay invisibility (fix overlay on top of other windows)</source>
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
