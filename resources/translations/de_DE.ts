<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Licensed under</source>
        <translation>Lizenziert unter</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>Kern</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Bibliotheken</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Grafiken</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>Übersetzungen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>version {APP_VERSION}</source>
        <translation>Version {APP_VERSION}</translation>
    </message>
    <message>
        <source>This program is licensed under the &lt;a href=&quot;{LICENSE_URL}&quot;&gt;license&lt;/a&gt;.</source>
        <translation>Dieses Programm steht unter der &lt;a href=&quot;{LICENSE_URL}&quot;&gt;Lizenz&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Its source code is available &lt;a href=&quot;{SOURCE_URL}&quot;&gt;here&lt;/a&gt;.</source>
        <translation>Der Quellcode ist &lt;a href=&quot;{SOURCE_URL}&quot;&gt;hier&lt;/a&gt; verfügbar.</translation>
    </message>
    <message>
        <source>Please send suggestions and bug reports to the &lt;a href=&quot;{BUGTRACKER_URL}&quot;&gt;bug tracker&lt;/a&gt;.</source>
        <translation>Bitte senden Sie Vorschläge und Fehlerberichte an die &lt;a href=&quot;{BUGTRACKER_URL}&quot;&gt;Fehlerdatenbank&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>This software was built using:</source>
        <translation>Diese Software wurde erstellt mit:</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>+5s</source>
        <translation>+5 s</translation>
    </message>
    <message>
        <source>+15s</source>
        <translation>+15 s</translation>
    </message>
    <message>
        <source>+30s</source>
        <translation>+30 s</translation>
    </message>
    <message>
        <source>-5s</source>
        <translation>-5 s</translation>
    </message>
    <message>
        <source>-15s</source>
        <translation>-15 s</translation>
    </message>
    <message>
        <source>-30s</source>
        <translation>-30 s</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausieren</translation>
    </message>
    <message>
        <source>Enter Single Mode</source>
        <translation>Einzelmodus aktivieren</translation>
    </message>
    <message>
        <source>Leave Single Mode</source>
        <translation>Einzelmodus verlassen</translation>
    </message>
    <message>
        <source>Previous Video</source>
        <translation>Vorheriges Video</translation>
    </message>
    <message>
        <source>Next Video</source>
        <translation>Nächstes Video</translation>
    </message>
    <message>
        <source>Play Previous File</source>
        <translation>Vorherige Datei abspielen</translation>
    </message>
    <message>
        <source>Play Next File</source>
        <translation>Nächste Datei abspielen</translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation>Zeitcode</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Nächstes Bild</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Vorheriges Bild</translation>
    </message>
    <message>
        <source>Random Loop</source>
        <translation>Zufällige Schleife</translation>
    </message>
    <message>
        <source>Set Loop Start</source>
        <translation>Schleifenanfang setzen</translation>
    </message>
    <message>
        <source>Set Loop End</source>
        <translation>Schleifenende setzen</translation>
    </message>
    <message>
        <source>Loop Reset</source>
        <translation>Schleife zurücksetzen</translation>
    </message>
    <message>
        <source>Repeat Single File</source>
        <translation>Einzelne Datei wiederholen</translation>
    </message>
    <message>
        <source>Repeat Directory</source>
        <translation>Ordner wiederholen</translation>
    </message>
    <message>
        <source>Repeat Directory (Shuffle)</source>
        <translation>Ordner wiederholen (zufällig)</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Schneller</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Langsamer</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom Reset</source>
        <translation>Zoom zurücksetzen</translation>
    </message>
    <message>
        <source>Aspect Fit</source>
        <translation>Seitenverhältnis: Einpassen</translation>
    </message>
    <message>
        <source>Aspect Stretch</source>
        <translation>Seitenverhältnis: Strecken</translation>
    </message>
    <message>
        <source>Aspect None</source>
        <translation>Seitenverhältnis: Keins</translation>
    </message>
    <message>
        <source>Rotate 90</source>
        <translation>Um 90° drehen</translation>
    </message>
    <message>
        <source>Rotate 180</source>
        <translation>Um 180° drehen</translation>
    </message>
    <message>
        <source>Rotate 270</source>
        <translation>Um 270° drehen</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Transponieren</translation>
    </message>
    <message>
        <source>Anti-transpose</source>
        <translation>Antitransponieren</translation>
    </message>
    <message>
        <source>No Transform</source>
        <translation>Keine Transformation</translation>
    </message>
    <message>
        <source>Sync By Percent</source>
        <translation>Nach Prozent synchronisieren</translation>
    </message>
    <message>
        <source>Sync By Timecode</source>
        <translation>Nach Zeitcode synchronisieren</translation>
    </message>
    <message>
        <source>Stream Quality</source>
        <translation>Stream-Qualität</translation>
    </message>
    <message>
        <source>Video Track</source>
        <translation>Videospur</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Tonspur</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>Automatisch neu laden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Abspielen / Pausieren</translation>
    </message>
    <message>
        <source>Save Snapshot</source>
        <translation>Schnappschuss speichern</translation>
    </message>
    <message>
        <source>Delete Snapshot</source>
        <translation>Schnappschuss löschen</translation>
    </message>
    <message>
        <source>Load Snapshot</source>
        <translation>Schnappschuss laden</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Mischen</translation>
    </message>
    <message>
        <source>Shuffle On Load</source>
        <translation>Beim Laden mischen</translation>
    </message>
    <message>
        <source>Rows First</source>
        <translation>Zeilen zuerst</translation>
    </message>
    <message>
        <source>Columns First</source>
        <translation>Spalten zuerst</translation>
    </message>
    <message>
        <source>Fit Cells</source>
        <translation>Zellen einpassen</translation>
    </message>
    <message>
        <source>Size: %v</source>
        <translation>Größe: %v</translation>
    </message>
    <message>
        <source>Disable Click Pause</source>
        <translation>Pausieren per Klick deaktivieren</translation>
    </message>
    <message>
        <source>Disable Wheel Seek</source>
        <translation>Spulen per Mausrad deaktivieren</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Add URL(s)</source>
        <translation>URL(s) hinzufügen</translation>
    </message>
    <message>
        <source>From Clipboard</source>
        <translation>Aus der Zwischenablage</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>Open Playlist</source>
        <translation>Wiedergabeliste öffnen</translation>
    </message>
    <message>
        <source>Recent Playlists</source>
        <translation>Zuletzt verwendete Wiedergabelisten</translation>
    </message>
    <message>
        <source>Save Playlist</source>
        <translation>Wiedergabeliste speichern</translation>
    </message>
    <message>
        <source>Close Playlist</source>
        <translation>Wiedergabeliste schließen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Jump (to)</source>
        <translation>Springen zu</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Schleife</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformation</translation>
    </message>
    <message>
        <source>[ALL]</source>
        <translation>[ALLE]</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Seek Sync</source>
        <translation>Positionssynchronisierung</translation>
    </message>
    <message>
        <source>Sync Others</source>
        <translation>Andere synchronisieren</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Playlist Settings</source>
        <translation>Wiedergabelisten-Einstellungen</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>Schnappschüsse</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Spuren</translation>
    </message>
    <message>
        <source>Audio Mode</source>
        <translation>Audiomodus</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Disable Video</source>
        <translation>Video deaktivieren</translation>
    </message>
    <message>
        <source>Disable Audio</source>
        <translation>Audio deaktivieren</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Subtitle Track</source>
        <translation>Untertitelspur</translation>
    </message>
    <message>
        <source>Disable Subtitles</source>
        <translation>Untertitel deaktivieren</translation>
    </message>
    <message>
        <source>Play In Step</source>
        <translation>Im Gleichschritt abspielen</translation>
    </message>
    <message>
        <source>Offset +1 Frame</source>
        <translation>Versatz +1 Bild</translation>
    </message>
    <message>
        <source>Offset -1 Frame</source>
        <translation>Versatz -1 Bild</translation>
    </message>
    <message>
        <source>Offset +100 ms</source>
        <translation>Versatz +100 ms</translation>
    </message>
    <message>
        <source>Offset -100 ms</source>
        <translation>Versatz -100 ms</translation>
    </message>
    <message>
        <source>Set Offset</source>
        <translation>Versatz festlegen</translation>
    </message>
    <message>
        <source>Align here</source>
        <translation>Hier ausrichten</translation>
    </message>
    <message>
        <source>All Cells</source>
        <translation>Alle Zellen</translation>
    </message>
    <message>
        <source>Cell Under Pointer</source>
        <translation>Zelle unter dem Zeiger</translation>
    </message>
    <message>
        <source>Single Or Chosen Cell</source>
        <translation>Einzelmodus- oder gewählte Zelle</translation>
    </message>
    <message>
        <source>Sound From Here</source>
        <translation>Ton von hier</translation>
    </message>
    <message>
        <source>Audio follows</source>
        <translation>Ton folgt</translation>
    </message>
</context>
<context>
    <name>Audio Mode</name>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>Reverse Stereo</source>
        <translation>Stereo vertauscht</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Dolby Surround</source>
        <translation>Dolby Surround</translation>
    </message>
    <message>
        <source>Headphones</source>
        <translation>Kopfhörer</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
</context>
<context>
    <name>Audio Volume</name>
    <message>
        <source>Increase Volume</source>
        <translation>Lautstärke erhöhen</translation>
    </message>
    <message>
        <source>Decrease Volume</source>
        <translation>Lautstärke verringern</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stummschalten</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Stummschaltung aufheben</translation>
    </message>
</context>
<context>
    <name>Auto Reload Timer</name>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>Minute(n)</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>Dialog - Add Files</name>
    <message>
        <source>Add Files</source>
        <comment>Header</comment>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Media</source>
        <comment>File formats</comment>
        <translation>Medien</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>File formats</comment>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <comment>File formats</comment>
        <translation>Audio</translation>
    </message>
</context>
<context>
    <name>Dialog - Add URLs</name>
    <message>
        <source>Supported URL schemas: {SCHEMAS}</source>
        <translation>Unterstützte URL-Schemata: {SCHEMAS}</translation>
    </message>
    <message>
        <source>Supported sites: {SERVICES}</source>
        <translation>Unterstützte Websites: {SERVICES}</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Add URL(s)</source>
        <comment>Header</comment>
        <translation>URL(s) hinzufügen</translation>
    </message>
</context>
<context>
    <name>Dialog - Enter timecode</name>
    <message>
        <source>Enter timecode</source>
        <comment>Header</comment>
        <translation>Zeitcode eingeben</translation>
    </message>
    <message>
        <source>Position (hh:mm:ss):</source>
        <translation>Position (hh:mm:ss):</translation>
    </message>
</context>
<context>
    <name>Dialog - Open Playlist</name>
    <message>
        <source>Open Playlist</source>
        <comment>Header</comment>
        <translation>Wiedergabeliste öffnen</translation>
    </message>
    <message>
        <source>Tessamorph Playlists</source>
        <comment>File format</comment>
        <translation>Tessamorph-Wiedergabelisten</translation>
    </message>
</context>
<context>
    <name>Dialog - Playlist close</name>
    <message>
        <source>Playlist</source>
        <comment>Header</comment>
        <translation>Wiedergabeliste</translation>
    </message>
    <message>
        <source>Do you want to save the playlist?</source>
        <translation>Möchten Sie die Wiedergabeliste speichern?</translation>
    </message>
</context>
<context>
    <name>Dialog - Playlist overwrite</name>
    <message>
        <source>Playlist</source>
        <comment>Header</comment>
        <translation>Wiedergabeliste</translation>
    </message>
    <message>
        <source>Do you want to overwrite {FILE_NAME}?</source>
        <translation>Möchten Sie {FILE_NAME} überschreiben?</translation>
    </message>
</context>
<context>
    <name>Dialog - Rename video</name>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Rename video</source>
        <comment>Header</comment>
        <translation>Video umbenennen</translation>
    </message>
</context>
<context>
    <name>Dialog - Rename video - Select color</name>
    <message>
        <source>Select color</source>
        <comment>Header</comment>
        <translation>Farbe auswählen</translation>
    </message>
</context>
<context>
    <name>Dialog - Save Playlist</name>
    <message>
        <source>Save Playlist</source>
        <comment>Header</comment>
        <translation>Wiedergabeliste speichern</translation>
    </message>
</context>
<context>
    <name>Dialog - Set auto reload timer</name>
    <message>
        <source>Set auto reload timer</source>
        <comment>Header</comment>
        <translation>Intervall für automatisches Neuladen festlegen</translation>
    </message>
</context>
<context>
    <name>Dialog - Set grid size</name>
    <message>
        <source>Set grid size</source>
        <comment>Header</comment>
        <translation>Rastergröße festlegen</translation>
    </message>
</context>
<context>
    <name>Dialog - Set offset</name>
    <message>
        <source>Offset to the shared clock (ms)</source>
        <translation>Versatz zur gemeinsamen Uhr (ms)</translation>
    </message>
</context>
<context>
    <name>Dialog - Settings apply restart</name>
    <message>
        <source>Settings</source>
        <comment>Header</comment>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Restart is required for the new settings to take effect.</source>
        <translation>Die neuen Einstellungen werden erst nach einem Neustart wirksam.</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>VLC player is required!</source>
        <translation>Der VLC-Player wird benötigt!</translation>
    </message>
    <message>
        <source>Please visit &lt;a href=&quot;{VLC_URL}&quot;&gt;VLC official site&lt;/a&gt; for instructions on how to install it.</source>
        <translation>Eine Installationsanleitung finden Sie auf der &lt;a href=&quot;{VLC_URL}&quot;&gt;offiziellen VLC-Website&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>No valid URLs found!</source>
        <translation>Keine gültigen URLs gefunden!</translation>
    </message>
    <message>
        <source>No valid URLs or files found!</source>
        <translation>Keine gültigen URLs oder Dateien gefunden!</translation>
    </message>
    <message>
        <source>No supported files or URLs!</source>
        <translation>Keine unterstützten Dateien oder URLs!</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Datei nicht gefunden!</translation>
    </message>
    <message>
        <source>Invalid playlist format!</source>
        <translation>Ungültiges Wiedergabelistenformat!</translation>
    </message>
    <message>
        <source>Cannot read the playlist file!</source>
        <translation>Die Wiedergabelistendatei kann nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Empty or invalid playlist!</source>
        <translation>Leere oder ungültige Wiedergabeliste!</translation>
    </message>
    <message>
        <source>Cannot save the playlist file!</source>
        <translation>Die Wiedergabelistendatei kann nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>Log file does not exist!</source>
        <translation>Die Protokolldatei existiert nicht!</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>keine solche Datei und kein solcher Ordner</translation>
    </message>
    <message>
        <source>not a kind of file the player opens</source>
        <translation>keine Dateiart, die der Player öffnet</translation>
    </message>
    <message>
        <source>a folder without media files</source>
        <translation>ein Ordner ohne Mediendateien</translation>
    </message>
    <message>
        <source>not a URL the player opens</source>
        <translation>keine URL, die der Player öffnet</translation>
    </message>
    <message>
        <source>neither a file nor a folder</source>
        <translation>weder eine Datei noch ein Ordner</translation>
    </message>
    <message>
        <source>its name holds a line break</source>
        <translation>sein Name enthält einen Zeilenumbruch</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>Not added:</source>
        <translation>Nicht hinzugefügt:</translation>
    </message>
</context>
<context>
    <name>ErrorLevel</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritisch</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
</context>
<context>
    <name>ExceptionDialog</name>
    <message>
        <source>Unhandled Exception</source>
        <translation>Unbehandelte Ausnahme</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Program terminated due to unhandled exception!&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Das Programm wurde aufgrund einer unbehandelten Ausnahme beendet!&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please consider sending a bug report to the &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;bug tracker&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Bitte senden Sie einen Fehlerbericht an die &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;Fehlerdatenbank&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
</context>
<context>
    <name>Grid Size</name>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
</context>
<context>
    <name>Main Window</name>
    <message>
        <source>Drag and drop media files or URLs here</source>
        <translation>Mediendateien oder URLs hierher ziehen</translation>
    </message>
</context>
<context>
    <name>Play In Step</name>
    <message>
        <source>Offset: {OFFSET}</source>
        <translation>Versatz: {OFFSET}</translation>
    </message>
    <message>
        <source>Offset: {OFFSET}, error: {ERROR}</source>
        <translation>Versatz: {OFFSET}, Abweichung: {ERROR}</translation>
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
        <translation>Direkt</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translation>Mustertyp</translation>
    </message>
    <message>
        <source>Resolver</source>
        <translation>Auflöser</translation>
    </message>
    <message>
        <source>Invalid regular expression %1: %2</source>
        <translation>Ungültiger regulärer Ausdruck %1: %2</translation>
    </message>
    <message>
        <source>Wildcard Host</source>
        <translation>Host-Platzhalter</translation>
    </message>
    <message>
        <source>Wildcard URL</source>
        <translation>URL-Platzhalter</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Regulärer Ausdruck</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Rows First</source>
        <translation>Zeilen zuerst</translation>
    </message>
    <message>
        <source>Columns First</source>
        <translation>Spalten zuerst</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Strecken</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keins</translation>
    </message>
    <message>
        <source>Rotate 90</source>
        <translation>Um 90° drehen</translation>
    </message>
    <message>
        <source>Rotate 180</source>
        <translation>Um 180° drehen</translation>
    </message>
    <message>
        <source>Rotate 270</source>
        <translation>Um 270° drehen</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Transponieren</translation>
    </message>
    <message>
        <source>Anti-transpose</source>
        <translation>Antitransponieren</translation>
    </message>
    <message>
        <source>No Transform</source>
        <translation>Keine Transformation</translation>
    </message>
    <message>
        <source>Single File</source>
        <translation>Einzelne Datei</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Directory (Shuffle)</source>
        <translation>Ordner (zufällig)</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Hardware SP</source>
        <translation>Hardware SP</translation>
    </message>
    <message>
        <source>Dummy</source>
        <translation>Dummy</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation>Zeitcode</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Schlechteste</translation>
    </message>
    <message>
        <source>Best (Audio Only)</source>
        <translation>Beste (nur Audio)</translation>
    </message>
    <message>
        <source>Worst (Audio Only)</source>
        <translation>Schlechteste (nur Audio)</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Wiedergabeliste</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Protokollierung</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Open log file</source>
        <translation>Protokolldatei öffnen</translation>
    </message>
    <message>
        <source>Pause background videos on single mode</source>
        <translation>Hintergrundvideos im Einzelmodus pausieren</translation>
    </message>
    <message>
        <source>Pause videos when minimized</source>
        <translation>Videos beim Minimieren pausieren</translation>
    </message>
    <message>
        <source>Disable screensaver while playing</source>
        <translation>Bildschirmschoner während der Wiedergabe deaktivieren</translation>
    </message>
    <message>
        <source>Allow only one instance</source>
        <translation>Nur eine Instanz zulassen</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Show overlay border for active video</source>
        <translation>Overlay-Rahmen für das aktive Video anzeigen</translation>
    </message>
    <message>
        <source>Enable recent list, maximum size</source>
        <translation>Liste zuletzt verwendeter Elemente aktivieren, maximale Größe</translation>
    </message>
    <message>
        <source>(items)</source>
        <translation>(Einträge)</translation>
    </message>
    <message>
        <source>Timeouts</source>
        <translation>Zeitlimits</translation>
    </message>
    <message>
        <source>Video initialization timeout</source>
        <translation>Zeitlimit für die Video-Initialisierung</translation>
    </message>
    <message>
        <source>(sec)</source>
        <translation>(Sek.)</translation>
    </message>
    <message>
        <source>Hide overlay after timeout</source>
        <translation>Overlay nach Zeitlimit ausblenden</translation>
    </message>
    <message>
        <source>Hide mouse after timeout</source>
        <translation>Mauszeiger nach Zeitlimit ausblenden</translation>
    </message>
    <message>
        <source>Your language is missing or its translation could be better? Help translate {APP}: {LINK}</source>
        <translation>Fehlt Ihre Sprache oder könnte die Übersetzung besser sein? Helfen Sie mit, {APP} zu übersetzen: {LINK}</translation>
    </message>
    <message>
        <source>Save window position and size</source>
        <translation>Fensterposition und -größe speichern</translation>
    </message>
    <message>
        <source>Save videos playback position</source>
        <translation>Wiedergabeposition der Videos speichern</translation>
    </message>
    <message>
        <source>Save videos playing / paused status</source>
        <translation>Wiedergabe-/Pausenstatus der Videos speichern</translation>
    </message>
    <message>
        <source>Warn about unsaved changes</source>
        <translation>Vor ungespeicherten Änderungen warnen</translation>
    </message>
    <message>
        <source>Disable pause with left mouse click</source>
        <translation>Pausieren per Linksklick deaktivieren</translation>
    </message>
    <message>
        <source>Disable seek with mouse wheel</source>
        <translation>Spulen mit dem Mausrad deaktivieren</translation>
    </message>
    <message>
        <source>Seek sync mode</source>
        <translation>Modus der Positionssynchronisierung</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Grid mode</source>
        <translation>Rastermodus</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Rastergröße</translation>
    </message>
    <message>
        <source>Fit grid cells</source>
        <translation>Rasterzellen einpassen</translation>
    </message>
    <message>
        <source>Shuffle on load</source>
        <translation>Beim Laden mischen</translation>
    </message>
    <message>
        <source>Aspect mode</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformation</translation>
    </message>
    <message>
        <source>Repeat mode</source>
        <translation>Wiederholungsmodus</translation>
    </message>
    <message>
        <source>Audio mode</source>
        <translation>Audiomodus</translation>
    </message>
    <message>
        <source>Start at random position</source>
        <translation>An zufälliger Position starten</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Stummgeschaltet</translation>
    </message>
    <message>
        <source>Streaming Videos</source>
        <translation>Streaming-Videos</translation>
    </message>
    <message>
        <source>Stream quality</source>
        <translation>Stream-Qualität</translation>
    </message>
    <message>
        <source>Auto reload time</source>
        <translation>Intervall für automatisches Neuladen</translation>
    </message>
    <message>
        <source>(min)</source>
        <translation>(Min.)</translation>
    </message>
    <message>
        <source>Use {0} for HLS streams when possible</source>
        <translation>{0} für HLS-Streams verwenden, wenn möglich</translation>
    </message>
    <message>
        <source>Priority URL resolver</source>
        <translation>Bevorzugter URL-Auflöser</translation>
    </message>
    <message>
        <source>Resolver priority patterns</source>
        <translation>Muster für die Auflöser-Priorität</translation>
    </message>
    <message>
        <source>Wildcard syntax</source>
        <translation>Platzhalter-Syntax</translation>
    </message>
    <message>
        <source>&lt;b&gt;*&lt;/b&gt; matches zero or more characters, &lt;b&gt;?&lt;/b&gt; matches exactly one character.&lt;br&gt;Host wildcards only: &lt;b&gt;*.&lt;/b&gt;domain matches the domain and its subdomains, &lt;b&gt;**.&lt;/b&gt;domain matches its subdomains only.</source>
        <translation>&lt;b&gt;*&lt;/b&gt; steht für null oder mehr Zeichen, &lt;b&gt;?&lt;/b&gt; für genau ein Zeichen.&lt;br&gt;Nur bei Host-Platzhaltern: &lt;b&gt;*.&lt;/b&gt;domain passt auf die Domain und ihre Subdomains, &lt;b&gt;**.&lt;/b&gt;domain nur auf ihre Subdomains.</translation>
    </message>
    <message>
        <source>Limit log file size</source>
        <translation>Größe der Protokolldatei begrenzen</translation>
    </message>
    <message>
        <source>Log file size</source>
        <translation>Größe der Protokolldatei</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Log files to keep</source>
        <translation>Aufzubewahrende Protokolldateien</translation>
    </message>
    <message>
        <source>Logging levels</source>
        <translation>Protokollierungsstufen</translation>
    </message>
    <message>
        <source>Log level</source>
        <translation>Protokollstufe</translation>
    </message>
    <message>
        <source>Log level (VLC)</source>
        <translation>Protokollstufe (VLC)</translation>
    </message>
    <message>
        <source>Video Decoder</source>
        <translation>Videodecoder</translation>
    </message>
    <message>
        <source>Videos per process</source>
        <translation>Videos pro Prozess</translation>
    </message>
    <message>
        <source>VLC Options</source>
        <translation>VLC-Optionen</translation>
    </message>
    <message>
        <source>reference</source>
        <translation>Referenz</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>Experimentell</translation>
    </message>
    <message>
        <source>Opaque overlay (fix black screen)</source>
        <translation>Deckendes Overlay (behebt schwarzen Bildschirm)</translation>
    </message>
    <message>
        <source>Fake overlay invisibility (fix overlay on top of other windows)</source>
        <translation>Unsichtbarkeit des Overlays vortäuschen (behebt Overlay über anderen Fenstern)</translation>
    </message>
    <message>
        <source>Patterns marked as invalid regular expressions will not be saved. Save the other settings anyway?</source>
        <translation>Als ungültige reguläre Ausdrücke markierte Muster werden nicht gespeichert. Die übrigen Einstellungen trotzdem speichern?</translation>
    </message>
    <message>
        <source>Videos open at most</source>
        <translation>Höchstens geöffnete Videos</translation>
    </message>
    <message>
        <source>(videos)</source>
        <translation>(Videos)</translation>
    </message>
    <message>
        <source>Play In Step</source>
        <translation>Im Gleichschritt abspielen</translation>
    </message>
    <message>
        <source>All Cells</source>
        <translation>Alle Zellen</translation>
    </message>
    <message>
        <source>Cell Under Pointer</source>
        <translation>Zelle unter dem Zeiger</translation>
    </message>
    <message>
        <source>Single Or Chosen Cell</source>
        <translation>Einzelmodus- oder gewählte Zelle</translation>
    </message>
    <message>
        <source>Play in step: a loading cell holds the others</source>
        <translation>Im Gleichschritt: Eine ladende Zelle hält die anderen an</translation>
    </message>
    <message>
        <source>Audio follows</source>
        <translation>Ton folgt</translation>
    </message>
</context>
<context>
    <name>SettingsDialog - Resolver Pattern Type</name>
    <message>
        <source>Host Wildcard</source>
        <translation>Host-Platzhalter</translation>
    </message>
    <message>
        <source>URL Wildcard</source>
        <translation>URL-Platzhalter</translation>
    </message>
    <message>
        <source>URL Regex</source>
        <translation>Regulärer Ausdruck (URL)</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
</context>
<context>
    <name>Snapshots</name>
    <message>
        <source>Snapshot {ID} saved</source>
        <translation>Schnappschuss {ID} gespeichert</translation>
    </message>
    <message>
        <source>Left out of snapshot {ID}</source>
        <translation>Nicht in Schnappschuss {ID} enthalten</translation>
    </message>
    <message>
        <source>Snapshot {ID} loaded</source>
        <translation>Schnappschuss {ID} geladen</translation>
    </message>
    <message>
        <source>Not restored from snapshot {ID}</source>
        <translation>Nicht aus Schnappschuss {ID} wiederhergestellt</translation>
    </message>
</context>
<context>
    <name>Video Error</name>
    <message>
        <source>Stream is offline</source>
        <translation>Stream ist offline</translation>
    </message>
    <message>
        <source>Failed to resolve URL</source>
        <translation>URL konnte nicht aufgelöst werden</translation>
    </message>
    <message>
        <source>Failed to load media</source>
        <translation>Medium konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Buffering timeout</source>
        <translation>Zeitüberschreitung beim Puffern</translation>
    </message>
    <message>
        <source>Timed out to extract media track</source>
        <translation>Zeitüberschreitung beim Extrahieren der Medienspur</translation>
    </message>
    <message>
        <source>Timed out setting initial state</source>
        <translation>Zeitüberschreitung beim Setzen des Anfangszustands</translation>
    </message>
    <message>
        <source>Video failed to initialize paused</source>
        <translation>Video konnte nicht im pausierten Zustand initialisiert werden</translation>
    </message>
    <message>
        <source>Video stopped before initialization</source>
        <translation>Video wurde vor der Initialisierung gestoppt</translation>
    </message>
    <message>
        <source>Live stream ended</source>
        <translation>Livestream beendet</translation>
    </message>
    <message>
        <source>Video stopped unexpectedly</source>
        <translation>Video wurde unerwartet gestoppt</translation>
    </message>
    <message>
        <source>Player error</source>
        <translation>Wiedergabefehler</translation>
    </message>
    <message>
        <source>Media parse timeout</source>
        <translation>Zeitüberschreitung bei der Medienanalyse</translation>
    </message>
    <message>
        <source>Media parse failed</source>
        <translation>Medienanalyse fehlgeschlagen</translation>
    </message>
    <message>
        <source>Player process ended unexpectedly</source>
        <translation>Wiedergabeprozess wurde unerwartet beendet</translation>
    </message>
    <message>
        <source>Memory not allocated</source>
        <translation>Speicher nicht zugewiesen</translation>
    </message>
    <message>
        <source>Stream proxy is not available</source>
        <translation>Stream-Proxy ist nicht verfügbar</translation>
    </message>
    <message>
        <source>HTTP {STATUS}: {REASON}</source>
        <translation>HTTP {STATUS}: {REASON}</translation>
    </message>
    <message>
        <source>Unsupported stream encryption</source>
        <translation>Nicht unterstützte Stream-Verschlüsselung</translation>
    </message>
    <message>
        <source>{ERROR}: {NAME}</source>
        <translation>{ERROR}: {NAME}</translation>
    </message>
    <message>
        <source>No new picture</source>
        <translation>Kein neues Bild</translation>
    </message>
</context>
<context>
    <name>Video Status</name>
    <message>
        <source>Picking URL resolvers</source>
        <translation>URL-Auflöser werden ausgewählt</translation>
    </message>
    <message>
        <source>Playing URL directly</source>
        <translation>URL wird direkt abgespielt</translation>
    </message>
    <message>
        <source>Resolving URL via {RESOLVER_NAME}</source>
        <translation>URL wird über {RESOLVER_NAME} aufgelöst</translation>
    </message>
    <message>
        <source>Parsing media</source>
        <translation>Medium wird analysiert</translation>
    </message>
    <message>
        <source>Buffering</source>
        <translation>Puffern</translation>
    </message>
    <message>
        <source>Preparing video output</source>
        <translation>Videoausgabe wird vorbereitet</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Initialisierung</translation>
    </message>
    <message>
        <source>Reconnecting in %1 s</source>
        <translation>Neue Verbindung in %1 s</translation>
    </message>
</context>
<context>
    <name>Warning</name>
    <message>
        <source>Cannot load snapshot, it was saved for other videos</source>
        <translation>Der Schnappschuss kann nicht geladen werden, da er für andere Videos gespeichert wurde</translation>
    </message>
    <message>
        <source>Cannot disable both video &amp; audio tracks</source>
        <translation>Video- und Tonspur können nicht beide deaktiviert werden</translation>
    </message>
    <message>
        <source>The grid opens at most {MAX} videos at once: {COUNT} were left out. A playlist saved now keeps them all.</source>
        <translation>Das Raster öffnet höchstens {MAX} Videos gleichzeitig: {COUNT} wurden ausgelassen. Eine jetzt gespeicherte Wiedergabeliste behält sie alle.</translation>
    </message>
    <message>
        <source>This display can show {COUNT} videos on native windows; the others play on the software back-end.</source>
        <translation>Diese Anzeige kann {COUNT} Videos in nativen Fenstern zeigen; die übrigen laufen über das Software-Backend.</translation>
    </message>
    <message>
        <source>The hardware back-ends draw into X11 windows, which this display does not offer (start the program under X11 or XWayland). The videos play on the software back-end.</source>
        <translation>Die Hardware-Backends zeichnen in X11-Fenster, die diese Anzeige nicht bietet (starten Sie das Programm unter X11 oder XWayland). Die Videos laufen über das Software-Backend.</translation>
    </message>
</context>
</TS>
