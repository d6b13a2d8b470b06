<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Licensed under</source>
        <translation>Licenc</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>Mag</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Könyvtárak</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Grafika</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>Fordítások</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>version {APP_VERSION}</source>
        <translation>{APP_VERSION} verzió</translation>
    </message>
    <message>
        <source>This program is licensed under the &lt;a href=&quot;{LICENSE_URL}&quot;&gt;license&lt;/a&gt;.</source>
        <translation>Ez a program a &lt;a href=&quot;{LICENSE_URL}&quot;&gt;licenc&lt;/a&gt; feltételei szerint használható.</translation>
    </message>
    <message>
        <source>Its source code is available &lt;a href=&quot;{SOURCE_URL}&quot;&gt;here&lt;/a&gt;.</source>
        <translation>A forráskód &lt;a href=&quot;{SOURCE_URL}&quot;&gt;itt&lt;/a&gt; érhető el.</translation>
    </message>
    <message>
        <source>Please send suggestions and bug reports to the &lt;a href=&quot;{BUGTRACKER_URL}&quot;&gt;bug tracker&lt;/a&gt;.</source>
        <translation>Javaslatait és hibajelentéseit kérjük, küldje el a &lt;a href=&quot;{BUGTRACKER_URL}&quot;&gt;hibakövető rendszerbe&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>This software was built using:</source>
        <translation>A program a következők felhasználásával készült:</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>+5s</source>
        <translation>+5 mp</translation>
    </message>
    <message>
        <source>+15s</source>
        <translation>+15 mp</translation>
    </message>
    <message>
        <source>+30s</source>
        <translation>+30 mp</translation>
    </message>
    <message>
        <source>-5s</source>
        <translation>-5 mp</translation>
    </message>
    <message>
        <source>-15s</source>
        <translation>-15 mp</translation>
    </message>
    <message>
        <source>-30s</source>
        <translation>-30 mp</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lejátszás</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Szünet</translation>
    </message>
    <message>
        <source>Enter Single Mode</source>
        <translation>Egyedi mód bekapcsolása</translation>
    </message>
    <message>
        <source>Leave Single Mode</source>
        <translation>Kilépés az egyedi módból</translation>
    </message>
    <message>
        <source>Previous Video</source>
        <translation>Előző videó</translation>
    </message>
    <message>
        <source>Next Video</source>
        <translation>Következő videó</translation>
    </message>
    <message>
        <source>Play Previous File</source>
        <translation>Előző fájl lejátszása</translation>
    </message>
    <message>
        <source>Play Next File</source>
        <translation>Következő fájl lejátszása</translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation>Időkód</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Véletlenszerű</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Következő képkocka</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Előző képkocka</translation>
    </message>
    <message>
        <source>Random Loop</source>
        <translation>Véletlenszerű ismétlési szakasz</translation>
    </message>
    <message>
        <source>Set Loop Start</source>
        <translation>Ismétlés kezdetének beállítása</translation>
    </message>
    <message>
        <source>Set Loop End</source>
        <translation>Ismétlés végének beállítása</translation>
    </message>
    <message>
        <source>Loop Reset</source>
        <translation>Ismétlés visszaállítása</translation>
    </message>
    <message>
        <source>Repeat Single File</source>
        <translation>Egy fájl ismétlése</translation>
    </message>
    <message>
        <source>Repeat Directory</source>
        <translation>Mappa ismétlése</translation>
    </message>
    <message>
        <source>Repeat Directory (Shuffle)</source>
        <translation>Mappa ismétlése (keverve)</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Gyorsabb</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Lassabb</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normál</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Kicsinyítés</translation>
    </message>
    <message>
        <source>Zoom Reset</source>
        <translation>Nagyítás visszaállítása</translation>
    </message>
    <message>
        <source>Aspect Fit</source>
        <translation>Illesztés</translation>
    </message>
    <message>
        <source>Aspect Stretch</source>
        <translation>Nyújtás</translation>
    </message>
    <message>
        <source>Aspect None</source>
        <translation>Nincs képarány-igazítás</translation>
    </message>
    <message>
        <source>Rotate 90</source>
        <translation>Forgatás 90°-kal</translation>
    </message>
    <message>
        <source>Rotate 180</source>
        <translation>Forgatás 180°-kal</translation>
    </message>
    <message>
        <source>Rotate 270</source>
        <translation>Forgatás 270°-kal</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Vízszintes tükrözés</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Függőleges tükrözés</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Transzponálás</translation>
    </message>
    <message>
        <source>Anti-transpose</source>
        <translation>Antitranszponálás</translation>
    </message>
    <message>
        <source>No Transform</source>
        <translation>Nincs átalakítás</translation>
    </message>
    <message>
        <source>Sync By Percent</source>
        <translation>Szinkronizálás százalék szerint</translation>
    </message>
    <message>
        <source>Sync By Timecode</source>
        <translation>Szinkronizálás időkód szerint</translation>
    </message>
    <message>
        <source>Stream Quality</source>
        <translation>Streamminőség</translation>
    </message>
    <message>
        <source>Video Track</source>
        <translation>Videósáv</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Hangsáv</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Átnevezés</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Újratöltés</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>Automatikus újratöltés</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Lejátszás / szünet</translation>
    </message>
    <message>
        <source>Save Snapshot</source>
        <translation>Pillanatkép mentése</translation>
    </message>
    <message>
        <source>Delete Snapshot</source>
        <translation>Pillanatkép törlése</translation>
    </message>
    <message>
        <source>Load Snapshot</source>
        <translation>Pillanatkép betöltése</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Letiltva</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Keverés</translation>
    </message>
    <message>
        <source>Shuffle On Load</source>
        <translation>Keverés betöltéskor</translation>
    </message>
    <message>
        <source>Rows First</source>
        <translation>Előbb sorok</translation>
    </message>
    <message>
        <source>Columns First</source>
        <translation>Előbb oszlopok</translation>
    </message>
    <message>
        <source>Fit Cells</source>
        <translation>Cellák igazítása</translation>
    </message>
    <message>
        <source>Size: %v</source>
        <translation>Méret: %v</translation>
    </message>
    <message>
        <source>Disable Click Pause</source>
        <translation>Kattintásos szünet letiltása</translation>
    </message>
    <message>
        <source>Disable Wheel Seek</source>
        <translation>Görgős tekerés letiltása</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Teljes képernyő</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Kis méret</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Fájlok hozzáadása</translation>
    </message>
    <message>
        <source>Add URL(s)</source>
        <translation>URL-ek hozzáadása</translation>
    </message>
    <message>
        <source>From Clipboard</source>
        <translation>Vágólapról</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Legutóbbiak</translation>
    </message>
    <message>
        <source>Open Playlist</source>
        <translation>Lejátszási lista megnyitása</translation>
    </message>
    <message>
        <source>Recent Playlists</source>
        <translation>Legutóbbi lejátszási listák</translation>
    </message>
    <message>
        <source>Save Playlist</source>
        <translation>Lejátszási lista mentése</translation>
    </message>
    <message>
        <source>Close Playlist</source>
        <translation>Lejátszási lista bezárása</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Jump (to)</source>
        <translation>Ugrás (ide)</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Ismétlés</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Sebesség</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Képarány</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Átalakítás</translation>
    </message>
    <message>
        <source>[ALL]</source>
        <translation>[ÖSSZES]</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Rács</translation>
    </message>
    <message>
        <source>Seek Sync</source>
        <translation>Tekerés szinkronizálása</translation>
    </message>
    <message>
        <source>Sync Others</source>
        <translation>Többi szinkronizálása</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Százalék</translation>
    </message>
    <message>
        <source>Playlist Settings</source>
        <translation>Lejátszási lista beállításai</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>Pillanatképek</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Sávok</translation>
    </message>
    <message>
        <source>Audio Mode</source>
        <translation>Hangmód</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Lejátszás</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Hang</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Videó</translation>
    </message>
    <message>
        <source>Disable Video</source>
        <translation>Videó letiltása</translation>
    </message>
    <message>
        <source>Disable Audio</source>
        <translation>Hang letiltása</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Lista törlése</translation>
    </message>
    <message>
        <source>Subtitle Track</source>
        <translation>Feliratsáv</translation>
    </message>
    <message>
        <source>Disable Subtitles</source>
        <translation>Feliratok letiltása</translation>
    </message>
    <message>
        <source>Play In Step</source>
        <translation>Szinkron lejátszás</translation>
    </message>
    <message>
        <source>Offset +1 Frame</source>
        <translation>Eltolás +1 képkocka</translation>
    </message>
    <message>
        <source>Offset -1 Frame</source>
        <translation>Eltolás -1 képkocka</translation>
    </message>
    <message>
        <source>Offset +100 ms</source>
        <translation>Eltolás +100 ms</translation>
    </message>
    <message>
        <source>Offset -100 ms</source>
        <translation>Eltolás -100 ms</translation>
    </message>
    <message>
        <source>Set Offset</source>
        <translation>Eltolás megadása</translation>
    </message>
    <message>
        <source>Align here</source>
        <translation>Igazítás ide</translation>
    </message>
    <message>
        <source>All Cells</source>
        <translation>Minden cella</translation>
    </message>
    <message>
        <source>Cell Under Pointer</source>
        <translation>A mutató alatti cella</translation>
    </message>
    <message>
        <source>Single Or Chosen Cell</source>
        <translation>Egyedi módú vagy kiválasztott cella</translation>
    </message>
    <message>
        <source>Sound From Here</source>
        <translation>Hang innen</translation>
    </message>
    <message>
        <source>Audio follows</source>
        <translation>A hang követi</translation>
    </message>
</context>
<context>
    <name>Audio Mode</name>
    <message>
        <source>Original</source>
        <translation>Eredeti</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Sztereó</translation>
    </message>
    <message>
        <source>Reverse Stereo</source>
        <translation>Fordított sztereó</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Bal</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Jobb</translation>
    </message>
    <message>
        <source>Dolby Surround</source>
        <translation>Dolby Surround</translation>
    </message>
    <message>
        <source>Headphones</source>
        <translation>Fejhallgató</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Monó</translation>
    </message>
</context>
<context>
    <name>Audio Volume</name>
    <message>
        <source>Increase Volume</source>
        <translation>Hangerő növelése</translation>
    </message>
    <message>
        <source>Decrease Volume</source>
        <translation>Hangerő csökkentése</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Némítás</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Némítás feloldása</translation>
    </message>
</context>
<context>
    <name>Auto Reload Timer</name>
    <message>
        <source>Disabled</source>
        <translation>Kikapcsolva</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>perc</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
</context>
<context>
    <name>Dialog - Add Files</name>
    <message>
        <source>Add Files</source>
        <comment>Header</comment>
        <translation>Fájlok hozzáadása</translation>
    </message>
    <message>
        <source>Media</source>
        <comment>File formats</comment>
        <translation>Médiafájlok</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>File formats</comment>
        <translation>Videó</translation>
    </message>
    <message>
        <source>Audio</source>
        <comment>File formats</comment>
        <translation>Hang</translation>
    </message>
</context>
<context>
    <name>Dialog - Add URLs</name>
    <message>
        <source>Supported URL schemas: {SCHEMAS}</source>
        <translation>Támogatott URL-sémák: {SCHEMAS}</translation>
    </message>
    <message>
        <source>Supported sites: {SERVICES}</source>
        <translation>Támogatott oldalak: {SERVICES}</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Beillesztés</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Add URL(s)</source>
        <comment>Header</comment>
        <translation>URL-ek hozzáadása</translation>
    </message>
</context>
<context>
    <name>Dialog - Enter timecode</name>
    <message>
        <source>Enter timecode</source>
        <comment>Header</comment>
        <translation>Időkód megadása</translation>
    </message>
    <message>
        <source>Position (hh:mm:ss):</source>
        <translation>Pozíció (óó:pp:mm):</translation>
    </message>
</context>
<context>
    <name>Dialog - Open Playlist</name>
    <message>
        <source>Open Playlist</source>
        <comment>Header</comment>
        <translation>Lejátszási lista megnyitása</translation>
    </message>
    <message>
        <source>Tessamorph Playlists</source>
        <comment>File format</comment>
        <translation>Tessamorph lejátszási listák</translation>
    </message>
</context>
<context>
    <name>Dialog - Playlist close</name>
    <message>
        <source>Playlist</source>
        <comment>Header</comment>
        <translation>Lejátszási lista</translation>
    </message>
    <message>
        <source>Do you want to save the playlist?</source>
        <translation>Menti a lejátszási listát?</translation>
    </message>
</context>
<context>
    <name>Dialog - Playlist overwrite</name>
    <message>
        <source>Playlist</source>
        <comment>Header</comment>
        <translation>Lejátszási lista</translation>
    </message>
    <message>
        <source>Do you want to overwrite {FILE_NAME}?</source>
        <translation>Felülírja a következőt: {FILE_NAME}?</translation>
    </message>
</context>
<context>
    <name>Dialog - Rename video</name>
    <message>
        <source>Reset</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>Rename video</source>
        <comment>Header</comment>
        <translation>Videó átnevezése</translation>
    </message>
</context>
<context>
    <name>Dialog - Rename video - Select color</name>
    <message>
        <source>Select color</source>
        <comment>Header</comment>
        <translation>Szín kiválasztása</translation>
    </message>
</context>
<context>
    <name>Dialog - Save Playlist</name>
    <message>
        <source>Save Playlist</source>
        <comment>Header</comment>
        <translation>Lejátszási lista mentése</translation>
    </message>
</context>
<context>
    <name>Dialog - Set auto reload timer</name>
    <message>
        <source>Set auto reload timer</source>
        <comment>Header</comment>
        <translation>Automatikus újratöltés időzítőjének beállítása</translation>
    </message>
</context>
<context>
    <name>Dialog - Set grid size</name>
    <message>
        <source>Set grid size</source>
        <comment>Header</comment>
        <translation>Rácsméret beállítása</translation>
    </message>
</context>
<context>
    <name>Dialog - Set offset</name>
    <message>
        <source>Offset to the shared clock (ms)</source>
        <translation>Eltolás a közös órához képest (ms)</translation>
    </message>
</context>
<context>
    <name>Dialog - Settings apply restart</name>
    <message>
        <source>Settings</source>
        <comment>Header</comment>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Restart is required for the new settings to take effect.</source>
        <translation>Az új beállítások érvénybe lépéséhez újra kell indítani a programot.</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>VLC player is required!</source>
        <translation>A VLC lejátszó szükséges!</translation>
    </message>
    <message>
        <source>Please visit &lt;a href=&quot;{VLC_URL}&quot;&gt;VLC official site&lt;/a&gt; for instructions on how to install it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No valid URLs found!</source>
        <translation>Nem található érvényes URL!</translation>
    </message>
    <message>
        <source>No valid URLs or files found!</source>
        <translation>Nem található érvényes URL vagy fájl!</translation>
    </message>
    <message>
        <source>No supported files or URLs!</source>
        <translation>Nincs támogatott fájl vagy URL!</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>A fájl nem található!</translation>
    </message>
    <message>
        <source>Invalid playlist format!</source>
        <translation>Érvénytelen lejátszási lista formátum!</translation>
    </message>
    <message>
        <source>Cannot read the playlist file!</source>
        <translation>A lejátszási lista fájl nem olvasható!</translation>
    </message>
    <message>
        <source>Empty or invalid playlist!</source>
        <translation>Üres vagy érvénytelen lejátszási lista!</translation>
    </message>
    <message>
        <source>Cannot save the playlist file!</source>
        <translation>A lejátszási lista fájl nem menthető!</translation>
    </message>
    <message>
        <source>Log file does not exist!</source>
        <translation>A naplófájl nem létezik!</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>nincs ilyen fájl vagy mappa</translation>
    </message>
    <message>
        <source>not a kind of file the player opens</source>
        <translation>nem olyan fájltípus, amelyet a lejátszó megnyit</translation>
    </message>
    <message>
        <source>a folder without media files</source>
        <translation>médiafájlok nélküli mappa</translation>
    </message>
    <message>
        <source>not a URL the player opens</source>
        <translation>nem olyan URL, amelyet a lejátszó megnyit</translation>
    </message>
    <message>
        <source>neither a file nor a folder</source>
        <translation>se nem fájl, se nem mappa</translation>
    </message>
    <message>
        <source>its name holds a line break</source>
        <translation>a neve sortörést tartalmaz</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>és még %1</translation>
    </message>
    <message>
        <source>Not added:</source>
        <translation>Nem lett hozzáadva:</translation>
    </message>
</context>
<context>
    <name>ErrorLevel</name>
    <message>
        <source>None</source>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritikus</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Hibakeresés</translation>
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
        <translation>Automatikus</translation>
    </message>
</context>
<context>
    <name>Main Window</name>
    <message>
        <source>Drag and drop media files or URLs here</source>
        <translation>Húzza ide a médiafájlokat vagy URL-eket</translation>
    </message>
</context>
<context>
    <name>Play In Step</name>
    <message>
        <source>Offset: {OFFSET}</source>
        <translation>Eltolás: {OFFSET}</translation>
    </message>
    <message>
        <source>Offset: {OFFSET}, error: {ERROR}</source>
        <translation>Eltolás: {OFFSET}, hiba: {ERROR}</translation>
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
        <translation type="unfinished">Letiltva</translation>
    </message>
    <message>
        <source>Rows First</source>
        <translation type="unfinished">Előbb sorok</translation>
    </message>
    <message>
        <source>Columns First</source>
        <translation type="unfinished">Előbb oszlopok</translation>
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
        <translation type="unfinished">Nincs</translation>
    </message>
    <message>
        <source>Rotate 90</source>
        <translation type="unfinished">Forgatás 90°-kal</translation>
    </message>
    <message>
        <source>Rotate 180</source>
        <translation type="unfinished">Forgatás 180°-kal</translation>
    </message>
    <message>
        <source>Rotate 270</source>
        <translation type="unfinished">Forgatás 270°-kal</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation type="unfinished">Vízszintes tükrözés</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation type="unfinished">Függőleges tükrözés</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation type="unfinished">Transzponálás</translation>
    </message>
    <message>
        <source>Anti-transpose</source>
        <translation type="unfinished">Antitranszponálás</translation>
    </message>
    <message>
        <source>No Transform</source>
        <translation type="unfinished">Nincs átalakítás</translation>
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
        <translation type="unfinished">Százalék</translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation type="unfinished">Időkód</translation>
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
        <translation type="unfinished">Beállítások</translation>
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
        <translation type="unfinished">Lejátszási lista</translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished">Videó</translation>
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
        <translation type="unfinished">Rács</translation>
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
        <translation type="unfinished">Átalakítás</translation>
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
    <message>
        <source>Patterns marked as invalid regular expressions will not be saved. Save the other settings anyway?</source>
        <translation>Az érvénytelen reguláris kifejezésként megjelölt minták nem lesznek mentve. Mégis menti a többi beállítást?</translation>
    </message>
    <message>
        <source>Videos open at most</source>
        <translation>Legfeljebb megnyitott videók</translation>
    </message>
    <message>
        <source>(videos)</source>
        <translation>(videó)</translation>
    </message>
    <message>
        <source>Play In Step</source>
        <translation>Szinkron lejátszás</translation>
    </message>
    <message>
        <source>All Cells</source>
        <translation>Minden cella</translation>
    </message>
    <message>
        <source>Cell Under Pointer</source>
        <translation>A mutató alatti cella</translation>
    </message>
    <message>
        <source>Single Or Chosen Cell</source>
        <translation>Egyedi módú vagy kiválasztott cella</translation>
    </message>
    <message>
        <source>Play in step: a loading cell holds the others</source>
        <translation>Együtt lejátszás: a betöltődő cella visszatartja a többit</translation>
    </message>
    <message>
        <source>Audio follows</source>
        <translation>A hang követi</translation>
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
        <translation type="unfinished">Letiltva</translation>
    </message>
</context>
<context>
    <name>Snapshots</name>
    <message>
        <source>Snapshot {ID} saved</source>
        <translation>A(z) {ID}. pillanatkép mentve</translation>
    </message>
    <message>
        <source>Left out of snapshot {ID}</source>
        <translation>Kimaradt a(z) {ID}. pillanatképből</translation>
    </message>
    <message>
        <source>Snapshot {ID} loaded</source>
        <translation>A(z) {ID}. pillanatkép betöltve</translation>
    </message>
    <message>
        <source>Not restored from snapshot {ID}</source>
        <translation>Nem lett visszaállítva a(z) {ID}. pillanatképből</translation>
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
    <message>
        <source>HTTP {STATUS}: {REASON}</source>
        <translation>HTTP {STATUS}: {REASON}</translation>
    </message>
    <message>
        <source>Unsupported stream encryption</source>
        <translation>Nem támogatott adatfolyam-titkosítás</translation>
    </message>
    <message>
        <source>{ERROR}: {NAME}</source>
        <translation>{ERROR}: {NAME}</translation>
    </message>
    <message>
        <source>No new picture</source>
        <translation>Nincs új kép</translation>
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
    <message>
        <source>Reconnecting in %1 s</source>
        <translation>Újracsatlakozás %1 mp múlva</translation>
    </message>
</context>
<context>
    <name>Warning</name>
    <message>
        <source>Cannot load snapshot, it was saved for other videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot disable both video &amp; audio tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The grid opens at most {MAX} videos at once: {COUNT} were left out. A playlist saved now keeps them all.</source>
        <translation>A rács egyszerre legfeljebb {MAX} videót nyit meg: {COUNT} kimaradt. A most mentett lejátszási lista mindet megőrzi.</translation>
    </message>
    <message>
        <source>This display can show {COUNT} videos on native windows; the others play on the software back-end.</source>
        <translation>Ez a kijelző {COUNT} videót tud natív ablakban megjeleníteni; a többit a szoftveres megjelenítő játssza le.</translation>
    </message>
    <message>
        <source>The hardware back-ends draw into X11 windows, which this display does not offer (start the program under X11 or XWayland). The videos play on the software back-end.</source>
        <translation>A hardveres megjelenítők X11-ablakokba rajzolnak, ezt a kijelző nem kínálja (indítsa a programot X11 vagy XWayland alatt). A videók a szoftveres megjelenítővel játszódnak le.</translation>
    </message>
</context>
</TS>
