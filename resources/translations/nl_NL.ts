<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Licensed under</source>
        <translation>Gelicentieerd onder</translation>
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
        <translation>Vormgeving</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>Vertalingen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>version {APP_VERSION}</source>
        <translation>versie {APP_VERSION}</translation>
    </message>
    <message>
        <source>This program is licensed under the &lt;a href=&quot;{LICENSE_URL}&quot;&gt;license&lt;/a&gt;.</source>
        <translation>Dit programma valt onder de &lt;a href=&quot;{LICENSE_URL}&quot;&gt;licentie&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Its source code is available &lt;a href=&quot;{SOURCE_URL}&quot;&gt;here&lt;/a&gt;.</source>
        <translation>De broncode is &lt;a href=&quot;{SOURCE_URL}&quot;&gt;hier&lt;/a&gt; beschikbaar.</translation>
    </message>
    <message>
        <source>Please send suggestions and bug reports to the &lt;a href=&quot;{BUGTRACKER_URL}&quot;&gt;bug tracker&lt;/a&gt;.</source>
        <translation>Stuur suggesties en foutmeldingen naar het &lt;a href=&quot;{BUGTRACKER_URL}&quot;&gt;meldingssysteem&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>This software was built using:</source>
        <translation>Dit programma is gemaakt met:</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>+5s</source>
        <translation>+5s</translation>
    </message>
    <message>
        <source>+15s</source>
        <translation>+15s</translation>
    </message>
    <message>
        <source>+30s</source>
        <translation>+30s</translation>
    </message>
    <message>
        <source>-5s</source>
        <translation>-5s</translation>
    </message>
    <message>
        <source>-15s</source>
        <translation>-15s</translation>
    </message>
    <message>
        <source>-30s</source>
        <translation>-30s</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Enter Single Mode</source>
        <translation>Enkelvoudige modus starten</translation>
    </message>
    <message>
        <source>Leave Single Mode</source>
        <translation>Enkelvoudige modus verlaten</translation>
    </message>
    <message>
        <source>Previous Video</source>
        <translation>Vorige video</translation>
    </message>
    <message>
        <source>Next Video</source>
        <translation>Volgende video</translation>
    </message>
    <message>
        <source>Play Previous File</source>
        <translation>Vorig bestand afspelen</translation>
    </message>
    <message>
        <source>Play Next File</source>
        <translation>Volgend bestand afspelen</translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation>Tijdcode</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Willekeurig</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Volgend beeld</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Vorig beeld</translation>
    </message>
    <message>
        <source>Random Loop</source>
        <translation>Willekeurige lus</translation>
    </message>
    <message>
        <source>Set Loop Start</source>
        <translation>Begin van lus instellen</translation>
    </message>
    <message>
        <source>Set Loop End</source>
        <translation>Einde van lus instellen</translation>
    </message>
    <message>
        <source>Loop Reset</source>
        <translation>Lus wissen</translation>
    </message>
    <message>
        <source>Repeat Single File</source>
        <translation>Eén bestand herhalen</translation>
    </message>
    <message>
        <source>Repeat Directory</source>
        <translation>Map herhalen</translation>
    </message>
    <message>
        <source>Repeat Directory (Shuffle)</source>
        <translation>Map herhalen (willekeurig)</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Sneller</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Langzamer</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Zoom Reset</source>
        <translation>Zoomniveau herstellen</translation>
    </message>
    <message>
        <source>Aspect Fit</source>
        <translation>Beeldverhouding: passend</translation>
    </message>
    <message>
        <source>Aspect Stretch</source>
        <translation>Beeldverhouding: uitrekken</translation>
    </message>
    <message>
        <source>Aspect None</source>
        <translation>Beeldverhouding: geen</translation>
    </message>
    <message>
        <source>Rotate 90</source>
        <translation>90° draaien</translation>
    </message>
    <message>
        <source>Rotate 180</source>
        <translation>180° draaien</translation>
    </message>
    <message>
        <source>Rotate 270</source>
        <translation>270° draaien</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Horizontaal spiegelen</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Verticaal spiegelen</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Transponeren</translation>
    </message>
    <message>
        <source>Anti-transpose</source>
        <translation>Antitransponeren</translation>
    </message>
    <message>
        <source>No Transform</source>
        <translation>Geen transformatie</translation>
    </message>
    <message>
        <source>Sync By Percent</source>
        <translation>Synchroniseren op percentage</translation>
    </message>
    <message>
        <source>Sync By Timecode</source>
        <translation>Synchroniseren op tijdcode</translation>
    </message>
    <message>
        <source>Stream Quality</source>
        <translation>Streamkwaliteit</translation>
    </message>
    <message>
        <source>Video Track</source>
        <translation>Videospoor</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Audiospoor</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Opnieuw laden</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>Automatisch opnieuw laden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Afspelen / Pauzeren</translation>
    </message>
    <message>
        <source>Save Snapshot</source>
        <translation>Momentopname opslaan</translation>
    </message>
    <message>
        <source>Delete Snapshot</source>
        <translation>Momentopname verwijderen</translation>
    </message>
    <message>
        <source>Load Snapshot</source>
        <translation>Momentopname laden</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Uitgeschakeld</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Willekeurig rangschikken</translation>
    </message>
    <message>
        <source>Shuffle On Load</source>
        <translation>Willekeurig rangschikken bij laden</translation>
    </message>
    <message>
        <source>Rows First</source>
        <translation>Rijen eerst</translation>
    </message>
    <message>
        <source>Columns First</source>
        <translation>Kolommen eerst</translation>
    </message>
    <message>
        <source>Fit Cells</source>
        <translation>Cellen passend maken</translation>
    </message>
    <message>
        <source>Size: %v</source>
        <translation>Grootte: %v</translation>
    </message>
    <message>
        <source>Disable Click Pause</source>
        <translation>Pauzeren met klik uitschakelen</translation>
    </message>
    <message>
        <source>Disable Wheel Seek</source>
        <translation>Spoelen met muiswiel uitschakelen</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Bestanden toevoegen</translation>
    </message>
    <message>
        <source>Add URL(s)</source>
        <translation>URL(&apos;s) toevoegen</translation>
    </message>
    <message>
        <source>From Clipboard</source>
        <translation>Van klembord</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recent geopend</translation>
    </message>
    <message>
        <source>Open Playlist</source>
        <translation>Afspeellijst openen</translation>
    </message>
    <message>
        <source>Recent Playlists</source>
        <translation>Recente afspeellijsten</translation>
    </message>
    <message>
        <source>Save Playlist</source>
        <translation>Afspeellijst opslaan</translation>
    </message>
    <message>
        <source>Close Playlist</source>
        <translation>Afspeellijst sluiten</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Jump (to)</source>
        <translation>Springen naar</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Lus</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoomen</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Beeldverhouding</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformatie</translation>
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
        <translation>Synchroon spoelen</translation>
    </message>
    <message>
        <source>Sync Others</source>
        <translation>Andere synchroniseren</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>Playlist Settings</source>
        <translation>Afspeellijstinstellingen</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>Momentopnamen</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Sporen</translation>
    </message>
    <message>
        <source>Audio Mode</source>
        <translation>Audiomodus</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Geluid</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>Disable Video</source>
        <translation>Beeld uitschakelen</translation>
    </message>
    <message>
        <source>Disable Audio</source>
        <translation>Geluid uitschakelen</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Lijst wissen</translation>
    </message>
    <message>
        <source>Subtitle Track</source>
        <translation>Ondertitelspoor</translation>
    </message>
    <message>
        <source>Disable Subtitles</source>
        <translation>Ondertiteling uitschakelen</translation>
    </message>
    <message>
        <source>Play In Step</source>
        <translation>Synchroon afspelen</translation>
    </message>
    <message>
        <source>Offset +1 Frame</source>
        <translation>Verschuiving +1 beeld</translation>
    </message>
    <message>
        <source>Offset -1 Frame</source>
        <translation>Verschuiving -1 beeld</translation>
    </message>
    <message>
        <source>Offset +100 ms</source>
        <translation>Verschuiving +100 ms</translation>
    </message>
    <message>
        <source>Offset -100 ms</source>
        <translation>Verschuiving -100 ms</translation>
    </message>
    <message>
        <source>Set Offset</source>
        <translation>Verschuiving instellen</translation>
    </message>
    <message>
        <source>Align here</source>
        <translation>Hier uitlijnen</translation>
    </message>
    <message>
        <source>All Cells</source>
        <translation>Alle cellen</translation>
    </message>
    <message>
        <source>Cell Under Pointer</source>
        <translation>Cel onder de aanwijzer</translation>
    </message>
    <message>
        <source>Single Or Chosen Cell</source>
        <translation>Cel in enkelvoudige modus of gekozen cel</translation>
    </message>
    <message>
        <source>Sound From Here</source>
        <translation>Geluid van hier</translation>
    </message>
    <message>
        <source>Audio follows</source>
        <translation>Geluid volgt</translation>
    </message>
</context>
<context>
    <name>Audio Mode</name>
    <message>
        <source>Original</source>
        <translation>Origineel</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>Reverse Stereo</source>
        <translation>Omgekeerde stereo</translation>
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
        <translation>Koptelefoon</translation>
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
        <translation>Volume verhogen</translation>
    </message>
    <message>
        <source>Decrease Volume</source>
        <translation>Volume verlagen</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Dempen</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Dempen opheffen</translation>
    </message>
</context>
<context>
    <name>Auto Reload Timer</name>
    <message>
        <source>Disabled</source>
        <translation>Uitgeschakeld</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>minuut/minuten</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
</context>
<context>
    <name>Dialog - Add Files</name>
    <message>
        <source>Add Files</source>
        <comment>Header</comment>
        <translation>Bestanden toevoegen</translation>
    </message>
    <message>
        <source>Media</source>
        <comment>File formats</comment>
        <translation>Mediabestanden</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>File formats</comment>
        <translation>Videobestanden</translation>
    </message>
    <message>
        <source>Audio</source>
        <comment>File formats</comment>
        <translation>Audiobestanden</translation>
    </message>
</context>
<context>
    <name>Dialog - Add URLs</name>
    <message>
        <source>Supported URL schemas: {SCHEMAS}</source>
        <translation>Ondersteunde URL-schema&apos;s: {SCHEMAS}</translation>
    </message>
    <message>
        <source>Supported sites: {SERVICES}</source>
        <translation>Ondersteunde websites: {SERVICES}</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Add URL(s)</source>
        <comment>Header</comment>
        <translation>URL(&apos;s) toevoegen</translation>
    </message>
</context>
<context>
    <name>Dialog - Enter timecode</name>
    <message>
        <source>Enter timecode</source>
        <comment>Header</comment>
        <translation>Tijdcode invoeren</translation>
    </message>
    <message>
        <source>Position (hh:mm:ss):</source>
        <translation>Positie (uu:mm:ss):</translation>
    </message>
</context>
<context>
    <name>Dialog - Open Playlist</name>
    <message>
        <source>Open Playlist</source>
        <comment>Header</comment>
        <translation>Afspeellijst openen</translation>
    </message>
    <message>
        <source>Tessamorph Playlists</source>
        <comment>File format</comment>
        <translation>Tessamorph-afspeellijsten</translation>
    </message>
</context>
<context>
    <name>Dialog - Playlist close</name>
    <message>
        <source>Playlist</source>
        <comment>Header</comment>
        <translation>Afspeellijst</translation>
    </message>
    <message>
        <source>Do you want to save the playlist?</source>
        <translation>Wilt u de afspeellijst opslaan?</translation>
    </message>
</context>
<context>
    <name>Dialog - Playlist overwrite</name>
    <message>
        <source>Playlist</source>
        <comment>Header</comment>
        <translation>Afspeellijst</translation>
    </message>
    <message>
        <source>Do you want to overwrite {FILE_NAME}?</source>
        <translation>Wilt u {FILE_NAME} overschrijven?</translation>
    </message>
</context>
<context>
    <name>Dialog - Rename video</name>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Rename video</source>
        <comment>Header</comment>
        <translation>Naam van video wijzigen</translation>
    </message>
</context>
<context>
    <name>Dialog - Rename video - Select color</name>
    <message>
        <source>Select color</source>
        <comment>Header</comment>
        <translation>Kleur kiezen</translation>
    </message>
</context>
<context>
    <name>Dialog - Save Playlist</name>
    <message>
        <source>Save Playlist</source>
        <comment>Header</comment>
        <translation>Afspeellijst opslaan</translation>
    </message>
</context>
<context>
    <name>Dialog - Set auto reload timer</name>
    <message>
        <source>Set auto reload timer</source>
        <comment>Header</comment>
        <translation>Interval voor automatisch opnieuw laden instellen</translation>
    </message>
</context>
<context>
    <name>Dialog - Set grid size</name>
    <message>
        <source>Set grid size</source>
        <comment>Header</comment>
        <translation>Rastergrootte instellen</translation>
    </message>
</context>
<context>
    <name>Dialog - Set offset</name>
    <message>
        <source>Offset to the shared clock (ms)</source>
        <translation>Verschuiving ten opzichte van de gedeelde klok (ms)</translation>
    </message>
</context>
<context>
    <name>Dialog - Settings apply restart</name>
    <message>
        <source>Settings</source>
        <comment>Header</comment>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Restart is required for the new settings to take effect.</source>
        <translation>Start het programma opnieuw om de nieuwe instellingen toe te passen.</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>VLC player is required!</source>
        <translation>VLC-speler is vereist!</translation>
    </message>
    <message>
        <source>Please visit &lt;a href=&quot;{VLC_URL}&quot;&gt;VLC official site&lt;/a&gt; for instructions on how to install it.</source>
        <translation>Bezoek de &lt;a href=&quot;{VLC_URL}&quot;&gt;officiële website van VLC&lt;/a&gt; voor installatie-instructies.</translation>
    </message>
    <message>
        <source>No valid URLs found!</source>
        <translation>Geen geldige URL&apos;s gevonden!</translation>
    </message>
    <message>
        <source>No valid URLs or files found!</source>
        <translation>Geen geldige URL&apos;s of bestanden gevonden!</translation>
    </message>
    <message>
        <source>No supported files or URLs!</source>
        <translation>Geen ondersteunde bestanden of URL&apos;s!</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Bestand niet gevonden!</translation>
    </message>
    <message>
        <source>Invalid playlist format!</source>
        <translation>Ongeldige indeling van afspeellijst!</translation>
    </message>
    <message>
        <source>Cannot read the playlist file!</source>
        <translation>Kan het afspeellijstbestand niet lezen!</translation>
    </message>
    <message>
        <source>Empty or invalid playlist!</source>
        <translation>Lege of ongeldige afspeellijst!</translation>
    </message>
    <message>
        <source>Cannot save the playlist file!</source>
        <translation>Kan het afspeellijstbestand niet opslaan!</translation>
    </message>
    <message>
        <source>Log file does not exist!</source>
        <translation>Logbestand bestaat niet!</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>geen bestand of map met deze naam</translation>
    </message>
    <message>
        <source>not a kind of file the player opens</source>
        <translation>geen soort bestand dat de speler opent</translation>
    </message>
    <message>
        <source>a folder without media files</source>
        <translation>een map zonder mediabestanden</translation>
    </message>
    <message>
        <source>not a URL the player opens</source>
        <translation>geen URL die de speler opent</translation>
    </message>
    <message>
        <source>neither a file nor a folder</source>
        <translation>geen bestand en geen map</translation>
    </message>
    <message>
        <source>its name holds a line break</source>
        <translation>de naam bevat een regeleinde</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>en nog %1</translation>
    </message>
    <message>
        <source>Not added:</source>
        <translation>Niet toegevoegd:</translation>
    </message>
</context>
<context>
    <name>ErrorLevel</name>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritiek</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Foutopsporing</translation>
    </message>
</context>
<context>
    <name>ExceptionDialog</name>
    <message>
        <source>Unhandled Exception</source>
        <translation>Onverwerkte uitzondering</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Program terminated due to unhandled exception!&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Programma beëindigd door een onverwerkte uitzondering!&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please consider sending a bug report to the &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;bug tracker&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Overweeg een foutmelding in te dienen via het &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;meldingssysteem&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Naar klembord kopiëren</translation>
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
        <translation>Sleep mediabestanden of URL&apos;s hierheen</translation>
    </message>
</context>
<context>
    <name>Play In Step</name>
    <message>
        <source>Offset: {OFFSET}</source>
        <translation>Verschuiving: {OFFSET}</translation>
    </message>
    <message>
        <source>Offset: {OFFSET}, error: {ERROR}</source>
        <translation>Verschuiving: {OFFSET}, afwijking: {ERROR}</translation>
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
        <translation>Rechtstreeks</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Patroon</translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translation>Patroontype</translation>
    </message>
    <message>
        <source>Resolver</source>
        <translation>Omzetter</translation>
    </message>
    <message>
        <source>Invalid regular expression %1: %2</source>
        <translation>Ongeldige reguliere expressie %1: %2</translation>
    </message>
    <message>
        <source>Wildcard Host</source>
        <translation>Host met jokertekens</translation>
    </message>
    <message>
        <source>Wildcard URL</source>
        <translation>URL met jokertekens</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Reguliere expressie</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Uitgeschakeld</translation>
    </message>
    <message>
        <source>Rows First</source>
        <translation>Rijen eerst</translation>
    </message>
    <message>
        <source>Columns First</source>
        <translation>Kolommen eerst</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Passend</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Uitrekken</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Rotate 90</source>
        <translation>90° draaien</translation>
    </message>
    <message>
        <source>Rotate 180</source>
        <translation>180° draaien</translation>
    </message>
    <message>
        <source>Rotate 270</source>
        <translation>270° draaien</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Horizontaal spiegelen</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Verticaal spiegelen</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Transponeren</translation>
    </message>
    <message>
        <source>Anti-transpose</source>
        <translation>Antitransponeren</translation>
    </message>
    <message>
        <source>No Transform</source>
        <translation>Geen transformatie</translation>
    </message>
    <message>
        <source>Single File</source>
        <translation>Eén bestand</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Directory (Shuffle)</source>
        <translation>Map (willekeurig)</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Softwarematig</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardwarematig</translation>
    </message>
    <message>
        <source>Hardware SP</source>
        <translation>Hardwarematig (SP)</translation>
    </message>
    <message>
        <source>Dummy</source>
        <translation>Fictief</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation>Tijdcode</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Slechtste</translation>
    </message>
    <message>
        <source>Best (Audio Only)</source>
        <translation>Beste (alleen geluid)</translation>
    </message>
    <message>
        <source>Worst (Audio Only)</source>
        <translation>Slechtste (alleen geluid)</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Speler</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standaardwaarden</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Afspeellijst</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Diversen</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Streamen</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Logboek</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Geavanceerd</translation>
    </message>
    <message>
        <source>Open log file</source>
        <translation>Logbestand openen</translation>
    </message>
    <message>
        <source>Pause background videos on single mode</source>
        <translation>Achtergrondvideo&apos;s pauzeren in enkelvoudige modus</translation>
    </message>
    <message>
        <source>Pause videos when minimized</source>
        <translation>Video&apos;s pauzeren bij minimaliseren</translation>
    </message>
    <message>
        <source>Disable screensaver while playing</source>
        <translation>Schermbeveiliging uitschakelen tijdens afspelen</translation>
    </message>
    <message>
        <source>Allow only one instance</source>
        <translation>Slechts één exemplaar toestaan</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Altijd bovenop</translation>
    </message>
    <message>
        <source>Show overlay border for active video</source>
        <translation>Rand van bovenlaag tonen rond actieve video</translation>
    </message>
    <message>
        <source>Enable recent list, maximum size</source>
        <translation>Lijst met recente items inschakelen, maximale grootte</translation>
    </message>
    <message>
        <source>(items)</source>
        <translation>(vermeldingen)</translation>
    </message>
    <message>
        <source>Timeouts</source>
        <translation>Time-outs</translation>
    </message>
    <message>
        <source>Video initialization timeout</source>
        <translation>Time-out voor initialisatie van video</translation>
    </message>
    <message>
        <source>(sec)</source>
        <translation>(s)</translation>
    </message>
    <message>
        <source>Hide overlay after timeout</source>
        <translation>Bovenlaag verbergen na time-out</translation>
    </message>
    <message>
        <source>Hide mouse after timeout</source>
        <translation>Muisaanwijzer verbergen na time-out</translation>
    </message>
    <message>
        <source>Your language is missing or its translation could be better? Help translate {APP}: {LINK}</source>
        <translation>Ontbreekt uw taal of kan de vertaling beter? Help {APP} te vertalen: {LINK}</translation>
    </message>
    <message>
        <source>Save window position and size</source>
        <translation>Vensterpositie en -grootte opslaan</translation>
    </message>
    <message>
        <source>Save videos playback position</source>
        <translation>Afspeelpositie van video&apos;s opslaan</translation>
    </message>
    <message>
        <source>Save videos playing / paused status</source>
        <translation>Afspeel- / pauzestatus van video&apos;s opslaan</translation>
    </message>
    <message>
        <source>Warn about unsaved changes</source>
        <translation>Waarschuwen bij niet-opgeslagen wijzigingen</translation>
    </message>
    <message>
        <source>Disable pause with left mouse click</source>
        <translation>Pauzeren met linkermuisklik uitschakelen</translation>
    </message>
    <message>
        <source>Disable seek with mouse wheel</source>
        <translation>Spoelen met muiswiel uitschakelen</translation>
    </message>
    <message>
        <source>Seek sync mode</source>
        <translation>Modus voor synchroon spoelen</translation>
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
        <translation>Rastergrootte</translation>
    </message>
    <message>
        <source>Fit grid cells</source>
        <translation>Rastercellen passend maken</translation>
    </message>
    <message>
        <source>Shuffle on load</source>
        <translation>Willekeurig rangschikken bij laden</translation>
    </message>
    <message>
        <source>Aspect mode</source>
        <translation>Beeldverhoudingsmodus</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformatie</translation>
    </message>
    <message>
        <source>Repeat mode</source>
        <translation>Herhaalmodus</translation>
    </message>
    <message>
        <source>Audio mode</source>
        <translation>Audiomodus</translation>
    </message>
    <message>
        <source>Start at random position</source>
        <translation>Starten op willekeurige positie</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Gedempt</translation>
    </message>
    <message>
        <source>Streaming Videos</source>
        <translation>Gestreamde video&apos;s</translation>
    </message>
    <message>
        <source>Stream quality</source>
        <translation>Streamkwaliteit</translation>
    </message>
    <message>
        <source>Auto reload time</source>
        <translation>Interval voor automatisch opnieuw laden</translation>
    </message>
    <message>
        <source>(min)</source>
        <translation>(min)</translation>
    </message>
    <message>
        <source>Use {0} for HLS streams when possible</source>
        <translation>{0} gebruiken voor HLS-streams indien mogelijk</translation>
    </message>
    <message>
        <source>Priority URL resolver</source>
        <translation>Omzetter met voorrang</translation>
    </message>
    <message>
        <source>Resolver priority patterns</source>
        <translation>Voorrangspatronen voor omzetters</translation>
    </message>
    <message>
        <source>Wildcard syntax</source>
        <translation>Syntaxis van jokertekens</translation>
    </message>
    <message>
        <source>&lt;b&gt;*&lt;/b&gt; matches zero or more characters, &lt;b&gt;?&lt;/b&gt; matches exactly one character.&lt;br&gt;Host wildcards only: &lt;b&gt;*.&lt;/b&gt;domain matches the domain and its subdomains, &lt;b&gt;**.&lt;/b&gt;domain matches its subdomains only.</source>
        <translation>&lt;b&gt;*&lt;/b&gt; komt overeen met nul of meer tekens, &lt;b&gt;?&lt;/b&gt; komt overeen met precies één teken.&lt;br&gt;Alleen voor hostjokertekens: &lt;b&gt;*.&lt;/b&gt;domein komt overeen met het domein en de subdomeinen ervan, &lt;b&gt;**.&lt;/b&gt;domein komt alleen overeen met de subdomeinen.</translation>
    </message>
    <message>
        <source>Limit log file size</source>
        <translation>Grootte van logbestand beperken</translation>
    </message>
    <message>
        <source>Log file size</source>
        <translation>Grootte van logbestand</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Log files to keep</source>
        <translation>Aantal te bewaren logbestanden</translation>
    </message>
    <message>
        <source>Logging levels</source>
        <translation>Logniveaus</translation>
    </message>
    <message>
        <source>Log level</source>
        <translation>Logniveau</translation>
    </message>
    <message>
        <source>Log level (VLC)</source>
        <translation>Logniveau (VLC)</translation>
    </message>
    <message>
        <source>Video Decoder</source>
        <translation>Videodecoder</translation>
    </message>
    <message>
        <source>Videos per process</source>
        <translation>Video&apos;s per proces</translation>
    </message>
    <message>
        <source>VLC Options</source>
        <translation>VLC-opties</translation>
    </message>
    <message>
        <source>reference</source>
        <translation>naslag</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>Experimenteel</translation>
    </message>
    <message>
        <source>Opaque overlay (fix black screen)</source>
        <translation>Ondoorzichtige bovenlaag (verhelpt zwart scherm)</translation>
    </message>
    <message>
        <source>Fake overlay invisibility (fix overlay on top of other windows)</source>
        <translation>Onzichtbaarheid van bovenlaag nabootsen (verhelpt bovenlaag boven andere vensters)</translation>
    </message>
    <message>
        <source>Patterns marked as invalid regular expressions will not be saved. Save the other settings anyway?</source>
        <translation>Patronen die als ongeldige reguliere expressie zijn gemarkeerd, worden niet opgeslagen. De overige instellingen toch opslaan?</translation>
    </message>
    <message>
        <source>Videos open at most</source>
        <translation>Maximaal geopende video&apos;s</translation>
    </message>
    <message>
        <source>(videos)</source>
        <translation>(video&apos;s)</translation>
    </message>
    <message>
        <source>Play In Step</source>
        <translation>Synchroon afspelen</translation>
    </message>
    <message>
        <source>All Cells</source>
        <translation>Alle cellen</translation>
    </message>
    <message>
        <source>Cell Under Pointer</source>
        <translation>Cel onder de aanwijzer</translation>
    </message>
    <message>
        <source>Single Or Chosen Cell</source>
        <translation>Cel in enkelvoudige modus of gekozen cel</translation>
    </message>
    <message>
        <source>Play in step: a loading cell holds the others</source>
        <translation>Gelijk afspelen: een cel die laadt houdt de andere vast</translation>
    </message>
    <message>
        <source>Audio follows</source>
        <translation>Geluid volgt</translation>
    </message>
</context>
<context>
    <name>SettingsDialog - Resolver Pattern Type</name>
    <message>
        <source>Host Wildcard</source>
        <translation>Host met jokertekens</translation>
    </message>
    <message>
        <source>URL Wildcard</source>
        <translation>URL met jokertekens</translation>
    </message>
    <message>
        <source>URL Regex</source>
        <translation>URL als reguliere expressie</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Uitgeschakeld</translation>
    </message>
</context>
<context>
    <name>Snapshots</name>
    <message>
        <source>Snapshot {ID} saved</source>
        <translation>Momentopname {ID} opgeslagen</translation>
    </message>
    <message>
        <source>Left out of snapshot {ID}</source>
        <translation>Niet opgenomen in momentopname {ID}</translation>
    </message>
    <message>
        <source>Snapshot {ID} loaded</source>
        <translation>Momentopname {ID} geladen</translation>
    </message>
    <message>
        <source>Not restored from snapshot {ID}</source>
        <translation>Niet hersteld uit momentopname {ID}</translation>
    </message>
</context>
<context>
    <name>Video Error</name>
    <message>
        <source>Stream is offline</source>
        <translation>Stream is niet actief</translation>
    </message>
    <message>
        <source>Failed to resolve URL</source>
        <translation>Kan URL niet omzetten</translation>
    </message>
    <message>
        <source>Failed to load media</source>
        <translation>Kan media niet laden</translation>
    </message>
    <message>
        <source>Buffering timeout</source>
        <translation>Time-out bij bufferen</translation>
    </message>
    <message>
        <source>Timed out to extract media track</source>
        <translation>Time-out bij ophalen van mediaspoor</translation>
    </message>
    <message>
        <source>Timed out setting initial state</source>
        <translation>Time-out bij instellen van begintoestand</translation>
    </message>
    <message>
        <source>Video failed to initialize paused</source>
        <translation>Video kon niet gepauzeerd worden geïnitialiseerd</translation>
    </message>
    <message>
        <source>Video stopped before initialization</source>
        <translation>Video gestopt vóór initialisatie</translation>
    </message>
    <message>
        <source>Live stream ended</source>
        <translation>Rechtstreekse uitzending beëindigd</translation>
    </message>
    <message>
        <source>Video stopped unexpectedly</source>
        <translation>Video onverwacht gestopt</translation>
    </message>
    <message>
        <source>Player error</source>
        <translation>Spelerfout</translation>
    </message>
    <message>
        <source>Media parse timeout</source>
        <translation>Time-out bij analyseren van media</translation>
    </message>
    <message>
        <source>Media parse failed</source>
        <translation>Analyseren van media mislukt</translation>
    </message>
    <message>
        <source>Player process ended unexpectedly</source>
        <translation>Spelerproces onverwacht beëindigd</translation>
    </message>
    <message>
        <source>Memory not allocated</source>
        <translation>Geheugen niet toegewezen</translation>
    </message>
    <message>
        <source>Stream proxy is not available</source>
        <translation>Streamproxy is niet beschikbaar</translation>
    </message>
    <message>
        <source>HTTP {STATUS}: {REASON}</source>
        <translation>HTTP {STATUS}: {REASON}</translation>
    </message>
    <message>
        <source>Unsupported stream encryption</source>
        <translation>Niet-ondersteunde streamversleuteling</translation>
    </message>
    <message>
        <source>{ERROR}: {NAME}</source>
        <translation>{ERROR}: {NAME}</translation>
    </message>
    <message>
        <source>No new picture</source>
        <translation>Geen nieuw beeld</translation>
    </message>
</context>
<context>
    <name>Video Status</name>
    <message>
        <source>Picking URL resolvers</source>
        <translation>URL-omzetters kiezen</translation>
    </message>
    <message>
        <source>Playing URL directly</source>
        <translation>URL rechtstreeks afspelen</translation>
    </message>
    <message>
        <source>Resolving URL via {RESOLVER_NAME}</source>
        <translation>URL omzetten via {RESOLVER_NAME}</translation>
    </message>
    <message>
        <source>Parsing media</source>
        <translation>Media analyseren</translation>
    </message>
    <message>
        <source>Buffering</source>
        <translation>Bufferen</translation>
    </message>
    <message>
        <source>Preparing video output</source>
        <translation>Video-uitvoer voorbereiden</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Initialiseren</translation>
    </message>
    <message>
        <source>Reconnecting in %1 s</source>
        <translation>Opnieuw verbinden over %1 s</translation>
    </message>
</context>
<context>
    <name>Warning</name>
    <message>
        <source>Cannot load snapshot, it was saved for other videos</source>
        <translation>Kan momentopname niet laden, deze is opgeslagen voor andere video&apos;s</translation>
    </message>
    <message>
        <source>Cannot disable both video &amp; audio tracks</source>
        <translation>Kan niet zowel het video- als het audiospoor uitschakelen</translation>
    </message>
    <message>
        <source>The grid opens at most {MAX} videos at once: {COUNT} were left out. A playlist saved now keeps them all.</source>
        <translation>Het raster opent maximaal {MAX} video&apos;s tegelijk: {COUNT} zijn weggelaten. Een nu opgeslagen afspeellijst bewaart ze allemaal.</translation>
    </message>
    <message>
        <source>This display can show {COUNT} videos on native windows; the others play on the software back-end.</source>
        <translation>Dit scherm kan {COUNT} video&apos;s in eigen vensters tonen; de overige spelen af via de software-weergave.</translation>
    </message>
    <message>
        <source>The hardware back-ends draw into X11 windows, which this display does not offer (start the program under X11 or XWayland). The videos play on the software back-end.</source>
        <translation>De hardware-backends tekenen in X11-vensters, die dit scherm niet biedt (start het programma onder X11 of XWayland). De video&apos;s spelen af via de software-backend.</translation>
    </message>
</context>
</TS>
