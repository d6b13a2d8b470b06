<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Licensed under</source>
        <translation>Na licencji</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>Rdzeń</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Biblioteki</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Grafika</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>Tłumaczenia</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>version {APP_VERSION}</source>
        <translation>wersja {APP_VERSION}</translation>
    </message>
    <message>
        <source>This program is licensed under the &lt;a href=&quot;{LICENSE_URL}&quot;&gt;license&lt;/a&gt;.</source>
        <translation>Ten program jest udostępniany na warunkach &lt;a href=&quot;{LICENSE_URL}&quot;&gt;licencji&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Its source code is available &lt;a href=&quot;{SOURCE_URL}&quot;&gt;here&lt;/a&gt;.</source>
        <translation>Jego kod źródłowy jest dostępny &lt;a href=&quot;{SOURCE_URL}&quot;&gt;tutaj&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Please send suggestions and bug reports to the &lt;a href=&quot;{BUGTRACKER_URL}&quot;&gt;bug tracker&lt;/a&gt;.</source>
        <translation>Sugestie i zgłoszenia błędów prosimy przesyłać do &lt;a href=&quot;{BUGTRACKER_URL}&quot;&gt;systemu zgłaszania błędów&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>This software was built using:</source>
        <translation>Ten program zbudowano przy użyciu:</translation>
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
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Enter Single Mode</source>
        <translation>Włącz tryb pojedynczy</translation>
    </message>
    <message>
        <source>Leave Single Mode</source>
        <translation>Wyłącz tryb pojedynczy</translation>
    </message>
    <message>
        <source>Previous Video</source>
        <translation>Poprzednie wideo</translation>
    </message>
    <message>
        <source>Next Video</source>
        <translation>Następne wideo</translation>
    </message>
    <message>
        <source>Play Previous File</source>
        <translation>Odtwórz poprzedni plik</translation>
    </message>
    <message>
        <source>Play Next File</source>
        <translation>Odtwórz następny plik</translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation>Kod czasowy</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Losowo</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Następna klatka</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Poprzednia klatka</translation>
    </message>
    <message>
        <source>Random Loop</source>
        <translation>Losowa pętla</translation>
    </message>
    <message>
        <source>Set Loop Start</source>
        <translation>Ustaw początek pętli</translation>
    </message>
    <message>
        <source>Set Loop End</source>
        <translation>Ustaw koniec pętli</translation>
    </message>
    <message>
        <source>Loop Reset</source>
        <translation>Resetuj pętlę</translation>
    </message>
    <message>
        <source>Repeat Single File</source>
        <translation>Powtarzaj jeden plik</translation>
    </message>
    <message>
        <source>Repeat Directory</source>
        <translation>Powtarzaj katalog</translation>
    </message>
    <message>
        <source>Repeat Directory (Shuffle)</source>
        <translation>Powtarzaj katalog (losowo)</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Szybciej</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Wolniej</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalnie</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Zoom Reset</source>
        <translation>Resetuj powiększenie</translation>
    </message>
    <message>
        <source>Aspect Fit</source>
        <translation>Proporcje: dopasuj</translation>
    </message>
    <message>
        <source>Aspect Stretch</source>
        <translation>Proporcje: rozciągnij</translation>
    </message>
    <message>
        <source>Aspect None</source>
        <translation>Proporcje: brak</translation>
    </message>
    <message>
        <source>Rotate 90</source>
        <translation>Obróć o 90°</translation>
    </message>
    <message>
        <source>Rotate 180</source>
        <translation>Obróć o 180°</translation>
    </message>
    <message>
        <source>Rotate 270</source>
        <translation>Obróć o 270°</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Odbij poziomo</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Odbij pionowo</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Transpozycja</translation>
    </message>
    <message>
        <source>Anti-transpose</source>
        <translation>Antytranspozycja</translation>
    </message>
    <message>
        <source>No Transform</source>
        <translation>Bez przekształceń</translation>
    </message>
    <message>
        <source>Sync By Percent</source>
        <translation>Synchronizuj procentowo</translation>
    </message>
    <message>
        <source>Sync By Timecode</source>
        <translation>Synchronizuj według kodu czasowego</translation>
    </message>
    <message>
        <source>Stream Quality</source>
        <translation>Jakość strumienia</translation>
    </message>
    <message>
        <source>Video Track</source>
        <translation>Ścieżka wideo</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Ścieżka dźwiękowa</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Wczytaj ponownie</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>Automatyczne przeładowanie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Odtwórz / Wstrzymaj</translation>
    </message>
    <message>
        <source>Save Snapshot</source>
        <translation>Zapisz migawkę</translation>
    </message>
    <message>
        <source>Delete Snapshot</source>
        <translation>Usuń migawkę</translation>
    </message>
    <message>
        <source>Load Snapshot</source>
        <translation>Wczytaj migawkę</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Przetasuj</translation>
    </message>
    <message>
        <source>Shuffle On Load</source>
        <translation>Tasuj przy wczytywaniu</translation>
    </message>
    <message>
        <source>Rows First</source>
        <translation>Najpierw wiersze</translation>
    </message>
    <message>
        <source>Columns First</source>
        <translation>Najpierw kolumny</translation>
    </message>
    <message>
        <source>Fit Cells</source>
        <translation>Dopasuj komórki</translation>
    </message>
    <message>
        <source>Size: %v</source>
        <translation>Rozmiar: %v</translation>
    </message>
    <message>
        <source>Disable Click Pause</source>
        <translation>Wyłącz wstrzymywanie kliknięciem</translation>
    </message>
    <message>
        <source>Disable Wheel Seek</source>
        <translation>Wyłącz przewijanie kółkiem</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Dodaj pliki</translation>
    </message>
    <message>
        <source>Add URL(s)</source>
        <translation>Dodaj adresy URL</translation>
    </message>
    <message>
        <source>From Clipboard</source>
        <translation>Ze schowka</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Ostatnie</translation>
    </message>
    <message>
        <source>Open Playlist</source>
        <translation>Otwórz listę odtwarzania</translation>
    </message>
    <message>
        <source>Recent Playlists</source>
        <translation>Ostatnie listy odtwarzania</translation>
    </message>
    <message>
        <source>Save Playlist</source>
        <translation>Zapisz listę odtwarzania</translation>
    </message>
    <message>
        <source>Close Playlist</source>
        <translation>Zamknij listę odtwarzania</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Jump (to)</source>
        <translation>Przejdź do</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Pętla</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Powiększenie</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Proporcje</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Przekształcenie</translation>
    </message>
    <message>
        <source>[ALL]</source>
        <translation>[WSZYSTKIE]</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Siatka</translation>
    </message>
    <message>
        <source>Seek Sync</source>
        <translation>Synchronizacja przewijania</translation>
    </message>
    <message>
        <source>Sync Others</source>
        <translation>Synchronizuj pozostałe</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procentowo</translation>
    </message>
    <message>
        <source>Playlist Settings</source>
        <translation>Ustawienia listy odtwarzania</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>Migawki</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Ścieżki</translation>
    </message>
    <message>
        <source>Audio Mode</source>
        <translation>Tryb dźwięku</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Odtwarzanie</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Disable Video</source>
        <translation>Wyłącz wideo</translation>
    </message>
    <message>
        <source>Disable Audio</source>
        <translation>Wyłącz dźwięk</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Wyczyść listę</translation>
    </message>
    <message>
        <source>Subtitle Track</source>
        <translation>Ścieżka napisów</translation>
    </message>
    <message>
        <source>Disable Subtitles</source>
        <translation>Wyłącz napisy</translation>
    </message>
    <message>
        <source>Play In Step</source>
        <translation>Odtwarzanie synchroniczne</translation>
    </message>
    <message>
        <source>Offset +1 Frame</source>
        <translation>Przesunięcie +1 klatka</translation>
    </message>
    <message>
        <source>Offset -1 Frame</source>
        <translation>Przesunięcie -1 klatka</translation>
    </message>
    <message>
        <source>Offset +100 ms</source>
        <translation>Przesunięcie +100 ms</translation>
    </message>
    <message>
        <source>Offset -100 ms</source>
        <translation>Przesunięcie -100 ms</translation>
    </message>
    <message>
        <source>Set Offset</source>
        <translation>Ustaw przesunięcie</translation>
    </message>
    <message>
        <source>Align here</source>
        <translation>Wyrównaj tutaj</translation>
    </message>
    <message>
        <source>All Cells</source>
        <translation>Wszystkie komórki</translation>
    </message>
    <message>
        <source>Cell Under Pointer</source>
        <translation>Komórka pod wskaźnikiem</translation>
    </message>
    <message>
        <source>Single Or Chosen Cell</source>
        <translation>Komórka trybu pojedynczego lub wybrana</translation>
    </message>
    <message>
        <source>Sound From Here</source>
        <translation>Dźwięk stąd</translation>
    </message>
    <message>
        <source>Audio follows</source>
        <translation>Dźwięk podąża za</translation>
    </message>
</context>
<context>
    <name>Audio Mode</name>
    <message>
        <source>Original</source>
        <translation>Oryginalny</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>Reverse Stereo</source>
        <translation>Odwrócone stereo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Lewy</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Prawy</translation>
    </message>
    <message>
        <source>Dolby Surround</source>
        <translation>Dolby Surround</translation>
    </message>
    <message>
        <source>Headphones</source>
        <translation>Słuchawki</translation>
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
        <translation>Zwiększ głośność</translation>
    </message>
    <message>
        <source>Decrease Volume</source>
        <translation>Zmniejsz głośność</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Wyłącz wyciszenie</translation>
    </message>
</context>
<context>
    <name>Auto Reload Timer</name>
    <message>
        <source>Disabled</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>min</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
</context>
<context>
    <name>Dialog - Add Files</name>
    <message>
        <source>Add Files</source>
        <comment>Header</comment>
        <translation>Dodaj pliki</translation>
    </message>
    <message>
        <source>Media</source>
        <comment>File formats</comment>
        <translation>Pliki multimedialne</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>File formats</comment>
        <translation>Pliki wideo</translation>
    </message>
    <message>
        <source>Audio</source>
        <comment>File formats</comment>
        <translation>Pliki dźwiękowe</translation>
    </message>
</context>
<context>
    <name>Dialog - Add URLs</name>
    <message>
        <source>Supported URL schemas: {SCHEMAS}</source>
        <translation>Obsługiwane schematy URL: {SCHEMAS}</translation>
    </message>
    <message>
        <source>Supported sites: {SERVICES}</source>
        <translation>Obsługiwane witryny: {SERVICES}</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Add URL(s)</source>
        <comment>Header</comment>
        <translation>Dodaj adresy URL</translation>
    </message>
</context>
<context>
    <name>Dialog - Enter timecode</name>
    <message>
        <source>Enter timecode</source>
        <comment>Header</comment>
        <translation>Wprowadź kod czasowy</translation>
    </message>
    <message>
        <source>Position (hh:mm:ss):</source>
        <translation>Pozycja (gg:mm:ss):</translation>
    </message>
</context>
<context>
    <name>Dialog - Open Playlist</name>
    <message>
        <source>Open Playlist</source>
        <comment>Header</comment>
        <translation>Otwórz listę odtwarzania</translation>
    </message>
    <message>
        <source>Tessamorph Playlists</source>
        <comment>File format</comment>
        <translation>Listy odtwarzania Tessamorph</translation>
    </message>
</context>
<context>
    <name>Dialog - Playlist close</name>
    <message>
        <source>Playlist</source>
        <comment>Header</comment>
        <translation>Lista odtwarzania</translation>
    </message>
    <message>
        <source>Do you want to save the playlist?</source>
        <translation>Czy chcesz zapisać listę odtwarzania?</translation>
    </message>
</context>
<context>
    <name>Dialog - Playlist overwrite</name>
    <message>
        <source>Playlist</source>
        <comment>Header</comment>
        <translation>Lista odtwarzania</translation>
    </message>
    <message>
        <source>Do you want to overwrite {FILE_NAME}?</source>
        <translation>Czy chcesz zastąpić plik {FILE_NAME}?</translation>
    </message>
</context>
<context>
    <name>Dialog - Rename video</name>
    <message>
        <source>Reset</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Rename video</source>
        <comment>Header</comment>
        <translation>Zmień nazwę wideo</translation>
    </message>
</context>
<context>
    <name>Dialog - Rename video - Select color</name>
    <message>
        <source>Select color</source>
        <comment>Header</comment>
        <translation>Wybierz kolor</translation>
    </message>
</context>
<context>
    <name>Dialog - Save Playlist</name>
    <message>
        <source>Save Playlist</source>
        <comment>Header</comment>
        <translation>Zapisz listę odtwarzania</translation>
    </message>
</context>
<context>
    <name>Dialog - Set auto reload timer</name>
    <message>
        <source>Set auto reload timer</source>
        <comment>Header</comment>
        <translation>Ustaw czas automatycznego przeładowania</translation>
    </message>
</context>
<context>
    <name>Dialog - Set grid size</name>
    <message>
        <source>Set grid size</source>
        <comment>Header</comment>
        <translation>Ustaw rozmiar siatki</translation>
    </message>
</context>
<context>
    <name>Dialog - Set offset</name>
    <message>
        <source>Offset to the shared clock (ms)</source>
        <translation>Przesunięcie względem wspólnego zegara (ms)</translation>
    </message>
</context>
<context>
    <name>Dialog - Settings apply restart</name>
    <message>
        <source>Settings</source>
        <comment>Header</comment>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Restart is required for the new settings to take effect.</source>
        <translation>Aby nowe ustawienia zaczęły obowiązywać, wymagane jest ponowne uruchomienie programu.</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>VLC player is required!</source>
        <translation>Wymagany jest odtwarzacz VLC!</translation>
    </message>
    <message>
        <source>Please visit &lt;a href=&quot;{VLC_URL}&quot;&gt;VLC official site&lt;/a&gt; for instructions on how to install it.</source>
        <translation>Odwiedź &lt;a href=&quot;{VLC_URL}&quot;&gt;oficjalną stronę VLC&lt;/a&gt;, aby uzyskać instrukcje instalacji.</translation>
    </message>
    <message>
        <source>No valid URLs found!</source>
        <translation>Nie znaleziono prawidłowych adresów URL!</translation>
    </message>
    <message>
        <source>No valid URLs or files found!</source>
        <translation>Nie znaleziono prawidłowych adresów URL ani plików!</translation>
    </message>
    <message>
        <source>No supported files or URLs!</source>
        <translation>Brak obsługiwanych plików lub adresów URL!</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Nie znaleziono pliku!</translation>
    </message>
    <message>
        <source>Invalid playlist format!</source>
        <translation>Nieprawidłowy format listy odtwarzania!</translation>
    </message>
    <message>
        <source>Cannot read the playlist file!</source>
        <translation>Nie można odczytać pliku listy odtwarzania!</translation>
    </message>
    <message>
        <source>Empty or invalid playlist!</source>
        <translation>Pusta lub nieprawidłowa lista odtwarzania!</translation>
    </message>
    <message>
        <source>Cannot save the playlist file!</source>
        <translation>Nie można zapisać pliku listy odtwarzania!</translation>
    </message>
    <message>
        <source>Log file does not exist!</source>
        <translation>Plik dziennika nie istnieje!</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>nie ma takiego pliku ani folderu</translation>
    </message>
    <message>
        <source>not a kind of file the player opens</source>
        <translation>to nie jest rodzaj pliku, który odtwarzacz otwiera</translation>
    </message>
    <message>
        <source>a folder without media files</source>
        <translation>folder bez plików multimedialnych</translation>
    </message>
    <message>
        <source>not a URL the player opens</source>
        <translation>to nie jest adres URL, który odtwarzacz otwiera</translation>
    </message>
    <message>
        <source>neither a file nor a folder</source>
        <translation>ani plik, ani folder</translation>
    </message>
    <message>
        <source>its name holds a line break</source>
        <translation>jego nazwa zawiera znak nowego wiersza</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>i %1 więcej</translation>
    </message>
    <message>
        <source>Not added:</source>
        <translation>Nie dodano:</translation>
    </message>
</context>
<context>
    <name>ErrorLevel</name>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Krytyczny</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debugowanie</translation>
    </message>
</context>
<context>
    <name>ExceptionDialog</name>
    <message>
        <source>Unhandled Exception</source>
        <translation>Nieobsłużony wyjątek</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Program terminated due to unhandled exception!&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Program został zakończony z powodu nieobsłużonego wyjątku!&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please consider sending a bug report to the &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;bug tracker&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Prosimy o rozważenie wysłania zgłoszenia błędu do &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;systemu zgłaszania błędów&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Kopiuj do schowka</translation>
    </message>
</context>
<context>
    <name>Grid Size</name>
    <message>
        <source>Auto</source>
        <translation>Automatycznie</translation>
    </message>
</context>
<context>
    <name>Main Window</name>
    <message>
        <source>Drag and drop media files or URLs here</source>
        <translation>Przeciągnij i upuść tutaj pliki multimedialne lub adresy URL</translation>
    </message>
</context>
<context>
    <name>Play In Step</name>
    <message>
        <source>Offset: {OFFSET}</source>
        <translation>Przesunięcie: {OFFSET}</translation>
    </message>
    <message>
        <source>Offset: {OFFSET}, error: {ERROR}</source>
        <translation>Przesunięcie: {OFFSET}, błąd: {ERROR}</translation>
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
        <translation>Bezpośrednio</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Wzorzec</translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translation>Typ wzorca</translation>
    </message>
    <message>
        <source>Resolver</source>
        <translation>Resolwer</translation>
    </message>
    <message>
        <source>Invalid regular expression %1: %2</source>
        <translation>Nieprawidłowe wyrażenie regularne %1: %2</translation>
    </message>
    <message>
        <source>Wildcard Host</source>
        <translation>Host z symbolami wieloznacznymi</translation>
    </message>
    <message>
        <source>Wildcard URL</source>
        <translation>URL z symbolami wieloznacznymi</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Wyrażenie regularne</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Rows First</source>
        <translation>Najpierw wiersze</translation>
    </message>
    <message>
        <source>Columns First</source>
        <translation>Najpierw kolumny</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Dopasuj</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Rozciągnij</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Rotate 90</source>
        <translation>Obrót o 90°</translation>
    </message>
    <message>
        <source>Rotate 180</source>
        <translation>Obrót o 180°</translation>
    </message>
    <message>
        <source>Rotate 270</source>
        <translation>Obrót o 270°</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Odbicie poziome</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Odbicie pionowe</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Transpozycja</translation>
    </message>
    <message>
        <source>Anti-transpose</source>
        <translation>Antytranspozycja</translation>
    </message>
    <message>
        <source>No Transform</source>
        <translation>Bez przekształceń</translation>
    </message>
    <message>
        <source>Single File</source>
        <translation>Jeden plik</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Directory (Shuffle)</source>
        <translation>Katalog (losowo)</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Programowy</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Sprzętowy</translation>
    </message>
    <message>
        <source>Hardware SP</source>
        <translation>Sprzętowy SP</translation>
    </message>
    <message>
        <source>Dummy</source>
        <translation>Atrapa</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procentowo</translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation>Kod czasowy</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Najlepsza</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Najgorsza</translation>
    </message>
    <message>
        <source>Best (Audio Only)</source>
        <translation>Najlepsza (tylko dźwięk)</translation>
    </message>
    <message>
        <source>Worst (Audio Only)</source>
        <translation>Najgorsza (tylko dźwięk)</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Odtwarzacz</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Lista odtwarzania</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Różne</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Strumieniowanie</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Dziennik</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Zaawansowane</translation>
    </message>
    <message>
        <source>Open log file</source>
        <translation>Otwórz plik dziennika</translation>
    </message>
    <message>
        <source>Pause background videos on single mode</source>
        <translation>Wstrzymuj wideo w tle w trybie pojedynczym</translation>
    </message>
    <message>
        <source>Pause videos when minimized</source>
        <translation>Wstrzymuj wideo po zminimalizowaniu</translation>
    </message>
    <message>
        <source>Disable screensaver while playing</source>
        <translation>Wyłącz wygaszacz ekranu podczas odtwarzania</translation>
    </message>
    <message>
        <source>Allow only one instance</source>
        <translation>Zezwalaj tylko na jedną instancję</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Zawsze na wierzchu</translation>
    </message>
    <message>
        <source>Show overlay border for active video</source>
        <translation>Pokazuj obramowanie nakładki dla aktywnego wideo</translation>
    </message>
    <message>
        <source>Enable recent list, maximum size</source>
        <translation>Włącz listę ostatnich, maksymalny rozmiar</translation>
    </message>
    <message>
        <source>(items)</source>
        <translation>(pozycji)</translation>
    </message>
    <message>
        <source>Timeouts</source>
        <translation>Limity czasu</translation>
    </message>
    <message>
        <source>Video initialization timeout</source>
        <translation>Limit czasu inicjalizacji wideo</translation>
    </message>
    <message>
        <source>(sec)</source>
        <translation>(s)</translation>
    </message>
    <message>
        <source>Hide overlay after timeout</source>
        <translation>Ukryj nakładkę po upływie limitu czasu</translation>
    </message>
    <message>
        <source>Hide mouse after timeout</source>
        <translation>Ukryj kursor myszy po upływie limitu czasu</translation>
    </message>
    <message>
        <source>Your language is missing or its translation could be better? Help translate {APP}: {LINK}</source>
        <translation>Brakuje Twojego języka lub tłumaczenie mogłoby być lepsze? Pomóż przetłumaczyć {APP}: {LINK}</translation>
    </message>
    <message>
        <source>Save window position and size</source>
        <translation>Zapisuj położenie i rozmiar okna</translation>
    </message>
    <message>
        <source>Save videos playback position</source>
        <translation>Zapisuj pozycję odtwarzania wideo</translation>
    </message>
    <message>
        <source>Save videos playing / paused status</source>
        <translation>Zapisuj stan odtwarzania / wstrzymania wideo</translation>
    </message>
    <message>
        <source>Warn about unsaved changes</source>
        <translation>Ostrzegaj o niezapisanych zmianach</translation>
    </message>
    <message>
        <source>Disable pause with left mouse click</source>
        <translation>Wyłącz wstrzymywanie lewym przyciskiem myszy</translation>
    </message>
    <message>
        <source>Disable seek with mouse wheel</source>
        <translation>Wyłącz przewijanie kółkiem myszy</translation>
    </message>
    <message>
        <source>Seek sync mode</source>
        <translation>Tryb synchronizacji przewijania</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Siatka</translation>
    </message>
    <message>
        <source>Grid mode</source>
        <translation>Tryb siatki</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Rozmiar siatki</translation>
    </message>
    <message>
        <source>Fit grid cells</source>
        <translation>Dopasuj komórki siatki</translation>
    </message>
    <message>
        <source>Shuffle on load</source>
        <translation>Tasuj przy wczytywaniu</translation>
    </message>
    <message>
        <source>Aspect mode</source>
        <translation>Tryb proporcji</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Przekształcenie</translation>
    </message>
    <message>
        <source>Repeat mode</source>
        <translation>Tryb powtarzania</translation>
    </message>
    <message>
        <source>Audio mode</source>
        <translation>Tryb dźwięku</translation>
    </message>
    <message>
        <source>Start at random position</source>
        <translation>Rozpoczynaj od losowej pozycji</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymane</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Wyciszone</translation>
    </message>
    <message>
        <source>Streaming Videos</source>
        <translation>Wideo strumieniowe</translation>
    </message>
    <message>
        <source>Stream quality</source>
        <translation>Jakość strumienia</translation>
    </message>
    <message>
        <source>Auto reload time</source>
        <translation>Czas automatycznego przeładowania</translation>
    </message>
    <message>
        <source>(min)</source>
        <translation>(min)</translation>
    </message>
    <message>
        <source>Use {0} for HLS streams when possible</source>
        <translation>Używaj {0} dla strumieni HLS, gdy to możliwe</translation>
    </message>
    <message>
        <source>Priority URL resolver</source>
        <translation>Priorytetowy resolwer URL</translation>
    </message>
    <message>
        <source>Resolver priority patterns</source>
        <translation>Wzorce priorytetów resolwerów</translation>
    </message>
    <message>
        <source>Wildcard syntax</source>
        <translation>Składnia symboli wieloznacznych</translation>
    </message>
    <message>
        <source>&lt;b&gt;*&lt;/b&gt; matches zero or more characters, &lt;b&gt;?&lt;/b&gt; matches exactly one character.&lt;br&gt;Host wildcards only: &lt;b&gt;*.&lt;/b&gt;domain matches the domain and its subdomains, &lt;b&gt;**.&lt;/b&gt;domain matches its subdomains only.</source>
        <translation>&lt;b&gt;*&lt;/b&gt; pasuje do zera lub więcej znaków, &lt;b&gt;?&lt;/b&gt; pasuje do dokładnie jednego znaku.&lt;br&gt;Tylko dla wzorców hosta: &lt;b&gt;*.&lt;/b&gt;domena pasuje do domeny i jej subdomen, &lt;b&gt;**.&lt;/b&gt;domena pasuje tylko do jej subdomen.</translation>
    </message>
    <message>
        <source>Limit log file size</source>
        <translation>Ogranicz rozmiar pliku dziennika</translation>
    </message>
    <message>
        <source>Log file size</source>
        <translation>Rozmiar pliku dziennika</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Log files to keep</source>
        <translation>Liczba przechowywanych plików dziennika</translation>
    </message>
    <message>
        <source>Logging levels</source>
        <translation>Poziomy rejestrowania</translation>
    </message>
    <message>
        <source>Log level</source>
        <translation>Poziom rejestrowania</translation>
    </message>
    <message>
        <source>Log level (VLC)</source>
        <translation>Poziom rejestrowania (VLC)</translation>
    </message>
    <message>
        <source>Video Decoder</source>
        <translation>Dekoder wideo</translation>
    </message>
    <message>
        <source>Videos per process</source>
        <translation>Wideo na proces</translation>
    </message>
    <message>
        <source>VLC Options</source>
        <translation>Opcje VLC</translation>
    </message>
    <message>
        <source>reference</source>
        <translation>dokumentacja</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>Eksperymentalne</translation>
    </message>
    <message>
        <source>Opaque overlay (fix black screen)</source>
        <translation>Nieprzezroczysta nakładka (naprawia czarny ekran)</translation>
    </message>
    <message>
        <source>Fake overlay invisibility (fix overlay on top of other windows)</source>
        <translation>Pozorna niewidoczność nakładki (naprawia nakładkę nad innymi oknami)</translation>
    </message>
    <message>
        <source>Patterns marked as invalid regular expressions will not be saved. Save the other settings anyway?</source>
        <translation>Wzorce oznaczone jako nieprawidłowe wyrażenia regularne nie zostaną zapisane. Czy mimo to zapisać pozostałe ustawienia?</translation>
    </message>
    <message>
        <source>Videos open at most</source>
        <translation>Maksymalna liczba otwartych filmów</translation>
    </message>
    <message>
        <source>(videos)</source>
        <translation>(filmów)</translation>
    </message>
    <message>
        <source>Play In Step</source>
        <translation>Odtwarzanie synchroniczne</translation>
    </message>
    <message>
        <source>All Cells</source>
        <translation>Wszystkie komórki</translation>
    </message>
    <message>
        <source>Cell Under Pointer</source>
        <translation>Komórka pod wskaźnikiem</translation>
    </message>
    <message>
        <source>Single Or Chosen Cell</source>
        <translation>Komórka trybu pojedynczego lub wybrana</translation>
    </message>
    <message>
        <source>Play in step: a loading cell holds the others</source>
        <translation>Odtwarzanie w synchronizacji: wczytywana komórka wstrzymuje pozostałe</translation>
    </message>
    <message>
        <source>Audio follows</source>
        <translation>Dźwięk podąża za</translation>
    </message>
</context>
<context>
    <name>SettingsDialog - Resolver Pattern Type</name>
    <message>
        <source>Host Wildcard</source>
        <translation>Host z symbolami wieloznacznymi</translation>
    </message>
    <message>
        <source>URL Wildcard</source>
        <translation>URL z symbolami wieloznacznymi</translation>
    </message>
    <message>
        <source>URL Regex</source>
        <translation>URL jako wyrażenie regularne</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Wyłączone</translation>
    </message>
</context>
<context>
    <name>Snapshots</name>
    <message>
        <source>Snapshot {ID} saved</source>
        <translation>Zapisano migawkę {ID}</translation>
    </message>
    <message>
        <source>Left out of snapshot {ID}</source>
        <translation>Pominięto w migawce {ID}</translation>
    </message>
    <message>
        <source>Snapshot {ID} loaded</source>
        <translation>Wczytano migawkę {ID}</translation>
    </message>
    <message>
        <source>Not restored from snapshot {ID}</source>
        <translation>Nie przywrócono z migawki {ID}</translation>
    </message>
</context>
<context>
    <name>Video Error</name>
    <message>
        <source>Stream is offline</source>
        <translation>Strumień jest niedostępny</translation>
    </message>
    <message>
        <source>Failed to resolve URL</source>
        <translation>Nie udało się rozwiązać adresu URL</translation>
    </message>
    <message>
        <source>Failed to load media</source>
        <translation>Nie udało się wczytać multimediów</translation>
    </message>
    <message>
        <source>Buffering timeout</source>
        <translation>Przekroczono limit czasu buforowania</translation>
    </message>
    <message>
        <source>Timed out to extract media track</source>
        <translation>Przekroczono limit czasu wyodrębniania ścieżki multimediów</translation>
    </message>
    <message>
        <source>Timed out setting initial state</source>
        <translation>Przekroczono limit czasu ustawiania stanu początkowego</translation>
    </message>
    <message>
        <source>Video failed to initialize paused</source>
        <translation>Nie udało się zainicjować wideo w stanie wstrzymania</translation>
    </message>
    <message>
        <source>Video stopped before initialization</source>
        <translation>Wideo zatrzymało się przed inicjalizacją</translation>
    </message>
    <message>
        <source>Live stream ended</source>
        <translation>Transmisja na żywo zakończona</translation>
    </message>
    <message>
        <source>Video stopped unexpectedly</source>
        <translation>Wideo nieoczekiwanie się zatrzymało</translation>
    </message>
    <message>
        <source>Player error</source>
        <translation>Błąd odtwarzacza</translation>
    </message>
    <message>
        <source>Media parse timeout</source>
        <translation>Przekroczono limit czasu analizy multimediów</translation>
    </message>
    <message>
        <source>Media parse failed</source>
        <translation>Analiza multimediów nie powiodła się</translation>
    </message>
    <message>
        <source>Player process ended unexpectedly</source>
        <translation>Proces odtwarzacza nieoczekiwanie zakończył działanie</translation>
    </message>
    <message>
        <source>Memory not allocated</source>
        <translation>Nie przydzielono pamięci</translation>
    </message>
    <message>
        <source>Stream proxy is not available</source>
        <translation>Serwer proxy strumienia jest niedostępny</translation>
    </message>
    <message>
        <source>HTTP {STATUS}: {REASON}</source>
        <translation>HTTP {STATUS}: {REASON}</translation>
    </message>
    <message>
        <source>Unsupported stream encryption</source>
        <translation>Nieobsługiwane szyfrowanie strumienia</translation>
    </message>
    <message>
        <source>{ERROR}: {NAME}</source>
        <translation>{ERROR}: {NAME}</translation>
    </message>
    <message>
        <source>No new picture</source>
        <translation>Brak nowego obrazu</translation>
    </message>
</context>
<context>
    <name>Video Status</name>
    <message>
        <source>Picking URL resolvers</source>
        <translation>Wybieranie resolwerów URL</translation>
    </message>
    <message>
        <source>Playing URL directly</source>
        <translation>Bezpośrednie odtwarzanie adresu URL</translation>
    </message>
    <message>
        <source>Resolving URL via {RESOLVER_NAME}</source>
        <translation>Rozwiązywanie adresu URL przez {RESOLVER_NAME}</translation>
    </message>
    <message>
        <source>Parsing media</source>
        <translation>Analizowanie multimediów</translation>
    </message>
    <message>
        <source>Buffering</source>
        <translation>Buforowanie</translation>
    </message>
    <message>
        <source>Preparing video output</source>
        <translation>Przygotowywanie wyjścia wideo</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Inicjalizacja</translation>
    </message>
    <message>
        <source>Reconnecting in %1 s</source>
        <translation>Ponowne łączenie za %1 s</translation>
    </message>
</context>
<context>
    <name>Warning</name>
    <message>
        <source>Cannot load snapshot, it was saved for other videos</source>
        <translation>Nie można wczytać migawki, ponieważ została zapisana dla innych wideo</translation>
    </message>
    <message>
        <source>Cannot disable both video &amp; audio tracks</source>
        <translation>Nie można wyłączyć jednocześnie ścieżki wideo i dźwiękowej</translation>
    </message>
    <message>
        <source>The grid opens at most {MAX} videos at once: {COUNT} were left out. A playlist saved now keeps them all.</source>
        <translation>Siatka otwiera naraz najwyżej {MAX} filmów: pominięto {COUNT}. Zapisana teraz lista odtwarzania zachowa je wszystkie.</translation>
    </message>
    <message>
        <source>This display can show {COUNT} videos on native windows; the others play on the software back-end.</source>
        <translation>Ten ekran może wyświetlić {COUNT} filmów w natywnych oknach; pozostałe są odtwarzane przez renderowanie programowe.</translation>
    </message>
    <message>
        <source>The hardware back-ends draw into X11 windows, which this display does not offer (start the program under X11 or XWayland). The videos play on the software back-end.</source>
        <translation>Sprzętowe silniki rysują w oknach X11, których ten ekran nie oferuje (uruchom program pod X11 lub XWayland). Filmy są odtwarzane przez silnik programowy.</translation>
    </message>
</context>
</TS>
