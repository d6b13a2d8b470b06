<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Licensed under</source>
        <translation>Distribuito con licenza</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>Nucleo</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Librerie</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Grafica</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>Traduzioni</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>version {APP_VERSION}</source>
        <translation>versione {APP_VERSION}</translation>
    </message>
    <message>
        <source>This program is licensed under the &lt;a href=&quot;{LICENSE_URL}&quot;&gt;license&lt;/a&gt;.</source>
        <translation>Questo programma è distribuito secondo i termini della &lt;a href=&quot;{LICENSE_URL}&quot;&gt;licenza&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Its source code is available &lt;a href=&quot;{SOURCE_URL}&quot;&gt;here&lt;/a&gt;.</source>
        <translation>Il codice sorgente è disponibile &lt;a href=&quot;{SOURCE_URL}&quot;&gt;qui&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Please send suggestions and bug reports to the &lt;a href=&quot;{BUGTRACKER_URL}&quot;&gt;bug tracker&lt;/a&gt;.</source>
        <translation>Invia suggerimenti e segnalazioni di errori tramite il &lt;a href=&quot;{BUGTRACKER_URL}&quot;&gt;sistema di segnalazione&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>This software was built using:</source>
        <translation>Questo programma è stato realizzato con:</translation>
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
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Enter Single Mode</source>
        <translation>Attiva modalità singola</translation>
    </message>
    <message>
        <source>Leave Single Mode</source>
        <translation>Esci dalla modalità singola</translation>
    </message>
    <message>
        <source>Previous Video</source>
        <translation>Video precedente</translation>
    </message>
    <message>
        <source>Next Video</source>
        <translation>Video successivo</translation>
    </message>
    <message>
        <source>Play Previous File</source>
        <translation>Riproduci file precedente</translation>
    </message>
    <message>
        <source>Play Next File</source>
        <translation>Riproduci file successivo</translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation>Codice temporale</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Casuale</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Fotogramma successivo</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Fotogramma precedente</translation>
    </message>
    <message>
        <source>Random Loop</source>
        <translation>Ciclo casuale</translation>
    </message>
    <message>
        <source>Set Loop Start</source>
        <translation>Imposta inizio ciclo</translation>
    </message>
    <message>
        <source>Set Loop End</source>
        <translation>Imposta fine ciclo</translation>
    </message>
    <message>
        <source>Loop Reset</source>
        <translation>Reimposta ciclo</translation>
    </message>
    <message>
        <source>Repeat Single File</source>
        <translation>Ripeti file singolo</translation>
    </message>
    <message>
        <source>Repeat Directory</source>
        <translation>Ripeti cartella</translation>
    </message>
    <message>
        <source>Repeat Directory (Shuffle)</source>
        <translation>Ripeti cartella (ordine casuale)</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Più veloce</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Più lento</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Zoom Reset</source>
        <translation>Reimposta ingrandimento</translation>
    </message>
    <message>
        <source>Aspect Fit</source>
        <translation>Proporzioni: adatta</translation>
    </message>
    <message>
        <source>Aspect Stretch</source>
        <translation>Proporzioni: estendi</translation>
    </message>
    <message>
        <source>Aspect None</source>
        <translation>Proporzioni: nessuna</translation>
    </message>
    <message>
        <source>Rotate 90</source>
        <translation>Ruota di 90°</translation>
    </message>
    <message>
        <source>Rotate 180</source>
        <translation>Ruota di 180°</translation>
    </message>
    <message>
        <source>Rotate 270</source>
        <translation>Ruota di 270°</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Capovolgi orizzontalmente</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Capovolgi verticalmente</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Trasponi</translation>
    </message>
    <message>
        <source>Anti-transpose</source>
        <translation>Antitrasponi</translation>
    </message>
    <message>
        <source>No Transform</source>
        <translation>Nessuna trasformazione</translation>
    </message>
    <message>
        <source>Sync By Percent</source>
        <translation>Sincronizza per percentuale</translation>
    </message>
    <message>
        <source>Sync By Timecode</source>
        <translation>Sincronizza per codice temporale</translation>
    </message>
    <message>
        <source>Stream Quality</source>
        <translation>Qualità del flusso</translation>
    </message>
    <message>
        <source>Video Track</source>
        <translation>Traccia video</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Traccia audio</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Ricarica</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>Ricarica automatica</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Riproduci / Pausa</translation>
    </message>
    <message>
        <source>Save Snapshot</source>
        <translation>Salva istantanea</translation>
    </message>
    <message>
        <source>Delete Snapshot</source>
        <translation>Elimina istantanea</translation>
    </message>
    <message>
        <source>Load Snapshot</source>
        <translation>Carica istantanea</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Mescola</translation>
    </message>
    <message>
        <source>Shuffle On Load</source>
        <translation>Mescola al caricamento</translation>
    </message>
    <message>
        <source>Rows First</source>
        <translation>Prima le righe</translation>
    </message>
    <message>
        <source>Columns First</source>
        <translation>Prima le colonne</translation>
    </message>
    <message>
        <source>Fit Cells</source>
        <translation>Adatta celle</translation>
    </message>
    <message>
        <source>Size: %v</source>
        <translation>Dimensione: %v</translation>
    </message>
    <message>
        <source>Disable Click Pause</source>
        <translation>Disattiva pausa al clic</translation>
    </message>
    <message>
        <source>Disable Wheel Seek</source>
        <translation>Disattiva spostamento con rotellina</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>Add URL(s)</source>
        <translation>Aggiungi URL</translation>
    </message>
    <message>
        <source>From Clipboard</source>
        <translation>Dagli appunti</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recenti</translation>
    </message>
    <message>
        <source>Open Playlist</source>
        <translation>Apri scaletta</translation>
    </message>
    <message>
        <source>Recent Playlists</source>
        <translation>Scalette recenti</translation>
    </message>
    <message>
        <source>Save Playlist</source>
        <translation>Salva scaletta</translation>
    </message>
    <message>
        <source>Close Playlist</source>
        <translation>Chiudi scaletta</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Jump (to)</source>
        <translation>Vai a</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Ciclo</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Ingrandimento</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Proporzioni</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Trasformazione</translation>
    </message>
    <message>
        <source>[ALL]</source>
        <translation>[TUTTI]</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Seek Sync</source>
        <translation>Sincronizzazione posizione</translation>
    </message>
    <message>
        <source>Sync Others</source>
        <translation>Sincronizza gli altri</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percentuale</translation>
    </message>
    <message>
        <source>Playlist Settings</source>
        <translation>Impostazioni scaletta</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>Istantanee</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Tracce</translation>
    </message>
    <message>
        <source>Audio Mode</source>
        <translation>Modalità audio</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Riproduzione</translation>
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
        <translation>Disattiva video</translation>
    </message>
    <message>
        <source>Disable Audio</source>
        <translation>Disattiva audio</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Svuota elenco</translation>
    </message>
    <message>
        <source>Subtitle Track</source>
        <translation>Traccia sottotitoli</translation>
    </message>
    <message>
        <source>Disable Subtitles</source>
        <translation>Disattiva sottotitoli</translation>
    </message>
    <message>
        <source>Play In Step</source>
        <translation>Riproduzione sincronizzata</translation>
    </message>
    <message>
        <source>Offset +1 Frame</source>
        <translation>Scostamento +1 fotogramma</translation>
    </message>
    <message>
        <source>Offset -1 Frame</source>
        <translation>Scostamento -1 fotogramma</translation>
    </message>
    <message>
        <source>Offset +100 ms</source>
        <translation>Scostamento +100 ms</translation>
    </message>
    <message>
        <source>Offset -100 ms</source>
        <translation>Scostamento -100 ms</translation>
    </message>
    <message>
        <source>Set Offset</source>
        <translation>Imposta scostamento</translation>
    </message>
    <message>
        <source>Align here</source>
        <translation>Allinea qui</translation>
    </message>
    <message>
        <source>All Cells</source>
        <translation>Tutte le celle</translation>
    </message>
    <message>
        <source>Cell Under Pointer</source>
        <translation>Cella sotto il puntatore</translation>
    </message>
    <message>
        <source>Single Or Chosen Cell</source>
        <translation>Cella in modalità singola o scelta</translation>
    </message>
    <message>
        <source>Sound From Here</source>
        <translation>Audio da qui</translation>
    </message>
    <message>
        <source>Audio follows</source>
        <translation>L&apos;audio segue</translation>
    </message>
</context>
<context>
    <name>Audio Mode</name>
    <message>
        <source>Original</source>
        <translation>Originale</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>Reverse Stereo</source>
        <translation>Stereo invertito</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Dolby Surround</source>
        <translation>Dolby Surround</translation>
    </message>
    <message>
        <source>Headphones</source>
        <translation>Cuffie</translation>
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
        <translation>Alza volume</translation>
    </message>
    <message>
        <source>Decrease Volume</source>
        <translation>Abbassa volume</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenzia</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Riattiva audio</translation>
    </message>
</context>
<context>
    <name>Auto Reload Timer</name>
    <message>
        <source>Disabled</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>minuto/i</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
</context>
<context>
    <name>Dialog - Add Files</name>
    <message>
        <source>Add Files</source>
        <comment>Header</comment>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>Media</source>
        <comment>File formats</comment>
        <translation>File multimediali</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>File formats</comment>
        <translation>File video</translation>
    </message>
    <message>
        <source>Audio</source>
        <comment>File formats</comment>
        <translation>File audio</translation>
    </message>
</context>
<context>
    <name>Dialog - Add URLs</name>
    <message>
        <source>Supported URL schemas: {SCHEMAS}</source>
        <translation>Schemi URL supportati: {SCHEMAS}</translation>
    </message>
    <message>
        <source>Supported sites: {SERVICES}</source>
        <translation>Siti supportati: {SERVICES}</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Add URL(s)</source>
        <comment>Header</comment>
        <translation>Aggiungi URL</translation>
    </message>
</context>
<context>
    <name>Dialog - Enter timecode</name>
    <message>
        <source>Enter timecode</source>
        <comment>Header</comment>
        <translation>Inserisci codice temporale</translation>
    </message>
    <message>
        <source>Position (hh:mm:ss):</source>
        <translation>Posizione (hh:mm:ss):</translation>
    </message>
</context>
<context>
    <name>Dialog - Open Playlist</name>
    <message>
        <source>Open Playlist</source>
        <comment>Header</comment>
        <translation>Apri scaletta</translation>
    </message>
    <message>
        <source>Tessamorph Playlists</source>
        <comment>File format</comment>
        <translation>Scalette di Tessamorph</translation>
    </message>
</context>
<context>
    <name>Dialog - Playlist close</name>
    <message>
        <source>Playlist</source>
        <comment>Header</comment>
        <translation>Scaletta</translation>
    </message>
    <message>
        <source>Do you want to save the playlist?</source>
        <translation>Salvare la scaletta?</translation>
    </message>
</context>
<context>
    <name>Dialog - Playlist overwrite</name>
    <message>
        <source>Playlist</source>
        <comment>Header</comment>
        <translation>Scaletta</translation>
    </message>
    <message>
        <source>Do you want to overwrite {FILE_NAME}?</source>
        <translation>Sovrascrivere {FILE_NAME}?</translation>
    </message>
</context>
<context>
    <name>Dialog - Rename video</name>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Rename video</source>
        <comment>Header</comment>
        <translation>Rinomina video</translation>
    </message>
</context>
<context>
    <name>Dialog - Rename video - Select color</name>
    <message>
        <source>Select color</source>
        <comment>Header</comment>
        <translation>Seleziona colore</translation>
    </message>
</context>
<context>
    <name>Dialog - Save Playlist</name>
    <message>
        <source>Save Playlist</source>
        <comment>Header</comment>
        <translation>Salva scaletta</translation>
    </message>
</context>
<context>
    <name>Dialog - Set auto reload timer</name>
    <message>
        <source>Set auto reload timer</source>
        <comment>Header</comment>
        <translation>Imposta intervallo di ricarica automatica</translation>
    </message>
</context>
<context>
    <name>Dialog - Set grid size</name>
    <message>
        <source>Set grid size</source>
        <comment>Header</comment>
        <translation>Imposta dimensione griglia</translation>
    </message>
</context>
<context>
    <name>Dialog - Set offset</name>
    <message>
        <source>Offset to the shared clock (ms)</source>
        <translation>Scostamento dall&apos;orologio comune (ms)</translation>
    </message>
</context>
<context>
    <name>Dialog - Settings apply restart</name>
    <message>
        <source>Settings</source>
        <comment>Header</comment>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Restart is required for the new settings to take effect.</source>
        <translation>È necessario riavviare il programma per rendere effettive le nuove impostazioni.</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>VLC player is required!</source>
        <translation>È necessario il lettore VLC!</translation>
    </message>
    <message>
        <source>Please visit &lt;a href=&quot;{VLC_URL}&quot;&gt;VLC official site&lt;/a&gt; for instructions on how to install it.</source>
        <translation>Visita il &lt;a href=&quot;{VLC_URL}&quot;&gt;sito ufficiale di VLC&lt;/a&gt; per le istruzioni di installazione.</translation>
    </message>
    <message>
        <source>No valid URLs found!</source>
        <translation>Nessun URL valido trovato!</translation>
    </message>
    <message>
        <source>No valid URLs or files found!</source>
        <translation>Nessun URL o file valido trovato!</translation>
    </message>
    <message>
        <source>No supported files or URLs!</source>
        <translation>Nessun file o URL supportato!</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>File non trovato!</translation>
    </message>
    <message>
        <source>Invalid playlist format!</source>
        <translation>Formato della scaletta non valido!</translation>
    </message>
    <message>
        <source>Cannot read the playlist file!</source>
        <translation>Impossibile leggere il file della scaletta!</translation>
    </message>
    <message>
        <source>Empty or invalid playlist!</source>
        <translation>Scaletta vuota o non valida!</translation>
    </message>
    <message>
        <source>Cannot save the playlist file!</source>
        <translation>Impossibile salvare il file della scaletta!</translation>
    </message>
    <message>
        <source>Log file does not exist!</source>
        <translation>Il file di registro non esiste!</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>nessun file o cartella con questo nome</translation>
    </message>
    <message>
        <source>not a kind of file the player opens</source>
        <translation>non è un tipo di file che il lettore apre</translation>
    </message>
    <message>
        <source>a folder without media files</source>
        <translation>una cartella senza file multimediali</translation>
    </message>
    <message>
        <source>not a URL the player opens</source>
        <translation>non è un URL che il lettore apre</translation>
    </message>
    <message>
        <source>neither a file nor a folder</source>
        <translation>né un file né una cartella</translation>
    </message>
    <message>
        <source>its name holds a line break</source>
        <translation>il suo nome contiene un a capo</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e altri %1</translation>
    </message>
    <message>
        <source>Not added:</source>
        <translation>Non aggiunti:</translation>
    </message>
</context>
<context>
    <name>ErrorLevel</name>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Critico</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Diagnostica</translation>
    </message>
</context>
<context>
    <name>ExceptionDialog</name>
    <message>
        <source>Unhandled Exception</source>
        <translation>Eccezione non gestita</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Program terminated due to unhandled exception!&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Il programma è stato terminato a causa di un&apos;eccezione non gestita!&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please consider sending a bug report to the &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;bug tracker&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Considera l&apos;invio di una segnalazione di errore tramite il &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;sistema di segnalazione&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copia negli appunti</translation>
    </message>
</context>
<context>
    <name>Grid Size</name>
    <message>
        <source>Auto</source>
        <translation>Automatica</translation>
    </message>
</context>
<context>
    <name>Main Window</name>
    <message>
        <source>Drag and drop media files or URLs here</source>
        <translation>Trascina qui file multimediali o URL</translation>
    </message>
</context>
<context>
    <name>Play In Step</name>
    <message>
        <source>Offset: {OFFSET}</source>
        <translation>Scostamento: {OFFSET}</translation>
    </message>
    <message>
        <source>Offset: {OFFSET}, error: {ERROR}</source>
        <translation>Scostamento: {OFFSET}, errore: {ERROR}</translation>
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
        <translation>Diretto</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translation>Tipo di modello</translation>
    </message>
    <message>
        <source>Resolver</source>
        <translation>Risolutore</translation>
    </message>
    <message>
        <source>Invalid regular expression %1: %2</source>
        <translation>Espressione regolare %1 non valida: %2</translation>
    </message>
    <message>
        <source>Wildcard Host</source>
        <translation>Host con caratteri jolly</translation>
    </message>
    <message>
        <source>Wildcard URL</source>
        <translation>URL con caratteri jolly</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Espressione regolare</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Rows First</source>
        <translation>Prima le righe</translation>
    </message>
    <message>
        <source>Columns First</source>
        <translation>Prima le colonne</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Adatta</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Estendi</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Rotate 90</source>
        <translation>Ruota di 90°</translation>
    </message>
    <message>
        <source>Rotate 180</source>
        <translation>Ruota di 180°</translation>
    </message>
    <message>
        <source>Rotate 270</source>
        <translation>Ruota di 270°</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Capovolgi orizzontalmente</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Capovolgi verticalmente</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Trasposizione</translation>
    </message>
    <message>
        <source>Anti-transpose</source>
        <translation>Antitrasposizione</translation>
    </message>
    <message>
        <source>No Transform</source>
        <translation>Nessuna trasformazione</translation>
    </message>
    <message>
        <source>Single File</source>
        <translation>File singolo</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Directory (Shuffle)</source>
        <translation>Cartella (ordine casuale)</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Via software</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Via hardware</translation>
    </message>
    <message>
        <source>Hardware SP</source>
        <translation>Via hardware (SP)</translation>
    </message>
    <message>
        <source>Dummy</source>
        <translation>Fittizio</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percentuale</translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation>Codice temporale</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Migliore</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Peggiore</translation>
    </message>
    <message>
        <source>Best (Audio Only)</source>
        <translation>Migliore (solo audio)</translation>
    </message>
    <message>
        <source>Worst (Audio Only)</source>
        <translation>Peggiore (solo audio)</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Lettore</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Predefiniti</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Scaletta</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Varie</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Flussi</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Registro eventi</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Open log file</source>
        <translation>Apri file di registro</translation>
    </message>
    <message>
        <source>Pause background videos on single mode</source>
        <translation>Metti in pausa i video in secondo piano in modalità singola</translation>
    </message>
    <message>
        <source>Pause videos when minimized</source>
        <translation>Metti in pausa i video quando la finestra è ridotta a icona</translation>
    </message>
    <message>
        <source>Disable screensaver while playing</source>
        <translation>Disattiva il salvaschermo durante la riproduzione</translation>
    </message>
    <message>
        <source>Allow only one instance</source>
        <translation>Consenti una sola istanza</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Sempre in primo piano</translation>
    </message>
    <message>
        <source>Show overlay border for active video</source>
        <translation>Mostra il bordo in sovrimpressione sul video attivo</translation>
    </message>
    <message>
        <source>Enable recent list, maximum size</source>
        <translation>Abilita elenco dei recenti, dimensione massima</translation>
    </message>
    <message>
        <source>(items)</source>
        <translation>(elementi)</translation>
    </message>
    <message>
        <source>Timeouts</source>
        <translation>Tempi limite</translation>
    </message>
    <message>
        <source>Video initialization timeout</source>
        <translation>Tempo limite per l&apos;inizializzazione del video</translation>
    </message>
    <message>
        <source>(sec)</source>
        <translation>(s)</translation>
    </message>
    <message>
        <source>Hide overlay after timeout</source>
        <translation>Nascondi la sovrimpressione dopo un periodo di inattività</translation>
    </message>
    <message>
        <source>Hide mouse after timeout</source>
        <translation>Nascondi il puntatore dopo un periodo di inattività</translation>
    </message>
    <message>
        <source>Your language is missing or its translation could be better? Help translate {APP}: {LINK}</source>
        <translation>La tua lingua manca o la traduzione potrebbe essere migliore? Aiuta a tradurre {APP}: {LINK}</translation>
    </message>
    <message>
        <source>Save window position and size</source>
        <translation>Salva posizione e dimensioni della finestra</translation>
    </message>
    <message>
        <source>Save videos playback position</source>
        <translation>Salva la posizione di riproduzione dei video</translation>
    </message>
    <message>
        <source>Save videos playing / paused status</source>
        <translation>Salva lo stato di riproduzione / pausa dei video</translation>
    </message>
    <message>
        <source>Warn about unsaved changes</source>
        <translation>Avvisa in caso di modifiche non salvate</translation>
    </message>
    <message>
        <source>Disable pause with left mouse click</source>
        <translation>Disattiva la pausa con il clic sinistro</translation>
    </message>
    <message>
        <source>Disable seek with mouse wheel</source>
        <translation>Disattiva lo spostamento con la rotellina</translation>
    </message>
    <message>
        <source>Seek sync mode</source>
        <translation>Modalità di sincronizzazione della posizione</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Grid mode</source>
        <translation>Modalità griglia</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Dimensione griglia</translation>
    </message>
    <message>
        <source>Fit grid cells</source>
        <translation>Adatta le celle della griglia</translation>
    </message>
    <message>
        <source>Shuffle on load</source>
        <translation>Mescola al caricamento</translation>
    </message>
    <message>
        <source>Aspect mode</source>
        <translation>Modalità proporzioni</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Trasformazione</translation>
    </message>
    <message>
        <source>Repeat mode</source>
        <translation>Modalità ripetizione</translation>
    </message>
    <message>
        <source>Audio mode</source>
        <translation>Modalità audio</translation>
    </message>
    <message>
        <source>Start at random position</source>
        <translation>Avvia da una posizione casuale</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Silenziato</translation>
    </message>
    <message>
        <source>Streaming Videos</source>
        <translation>Flussi video</translation>
    </message>
    <message>
        <source>Stream quality</source>
        <translation>Qualità del flusso</translation>
    </message>
    <message>
        <source>Auto reload time</source>
        <translation>Intervallo di ricarica automatica</translation>
    </message>
    <message>
        <source>(min)</source>
        <translation>(min)</translation>
    </message>
    <message>
        <source>Use {0} for HLS streams when possible</source>
        <translation>Usa {0} per i flussi HLS quando possibile</translation>
    </message>
    <message>
        <source>Priority URL resolver</source>
        <translation>Risolutore URL prioritario</translation>
    </message>
    <message>
        <source>Resolver priority patterns</source>
        <translation>Modelli di priorità dei risolutori</translation>
    </message>
    <message>
        <source>Wildcard syntax</source>
        <translation>Sintassi dei caratteri jolly</translation>
    </message>
    <message>
        <source>&lt;b&gt;*&lt;/b&gt; matches zero or more characters, &lt;b&gt;?&lt;/b&gt; matches exactly one character.&lt;br&gt;Host wildcards only: &lt;b&gt;*.&lt;/b&gt;domain matches the domain and its subdomains, &lt;b&gt;**.&lt;/b&gt;domain matches its subdomains only.</source>
        <translation>&lt;b&gt;*&lt;/b&gt; corrisponde a zero o più caratteri, &lt;b&gt;?&lt;/b&gt; corrisponde esattamente a un carattere.&lt;br&gt;Solo per i caratteri jolly dell&apos;host: &lt;b&gt;*.&lt;/b&gt;dominio corrisponde al dominio e ai suoi sottodomini, &lt;b&gt;**.&lt;/b&gt;dominio corrisponde solo ai sottodomini.</translation>
    </message>
    <message>
        <source>Limit log file size</source>
        <translation>Limita la dimensione del file di registro</translation>
    </message>
    <message>
        <source>Log file size</source>
        <translation>Dimensione del file di registro</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Log files to keep</source>
        <translation>File di registro da conservare</translation>
    </message>
    <message>
        <source>Logging levels</source>
        <translation>Livelli di registrazione</translation>
    </message>
    <message>
        <source>Log level</source>
        <translation>Livello di registrazione</translation>
    </message>
    <message>
        <source>Log level (VLC)</source>
        <translation>Livello di registrazione (VLC)</translation>
    </message>
    <message>
        <source>Video Decoder</source>
        <translation>Decodificatore video</translation>
    </message>
    <message>
        <source>Videos per process</source>
        <translation>Video per processo</translation>
    </message>
    <message>
        <source>VLC Options</source>
        <translation>Opzioni di VLC</translation>
    </message>
    <message>
        <source>reference</source>
        <translation>riferimento</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>Sperimentale</translation>
    </message>
    <message>
        <source>Opaque overlay (fix black screen)</source>
        <translation>Sovrimpressione opaca (risolve lo schermo nero)</translation>
    </message>
    <message>
        <source>Fake overlay invisibility (fix overlay on top of other windows)</source>
        <translation>Invisibilità simulata della sovrimpressione (risolve la sovrimpressione sopra le altre finestre)</translation>
    </message>
    <message>
        <source>Patterns marked as invalid regular expressions will not be saved. Save the other settings anyway?</source>
        <translation>I modelli contrassegnati come espressioni regolari non valide non verranno salvati. Salvare comunque le altre impostazioni?</translation>
    </message>
    <message>
        <source>Videos open at most</source>
        <translation>Video aperti al massimo</translation>
    </message>
    <message>
        <source>(videos)</source>
        <translation>(video)</translation>
    </message>
    <message>
        <source>Play In Step</source>
        <translation>Riproduzione sincronizzata</translation>
    </message>
    <message>
        <source>All Cells</source>
        <translation>Tutte le celle</translation>
    </message>
    <message>
        <source>Cell Under Pointer</source>
        <translation>Cella sotto il puntatore</translation>
    </message>
    <message>
        <source>Single Or Chosen Cell</source>
        <translation>Cella in modalità singola o scelta</translation>
    </message>
    <message>
        <source>Play in step: a loading cell holds the others</source>
        <translation>In sincronia: una cella in caricamento trattiene le altre</translation>
    </message>
    <message>
        <source>Audio follows</source>
        <translation>L&apos;audio segue</translation>
    </message>
</context>
<context>
    <name>SettingsDialog - Resolver Pattern Type</name>
    <message>
        <source>Host Wildcard</source>
        <translation>Host con caratteri jolly</translation>
    </message>
    <message>
        <source>URL Wildcard</source>
        <translation>URL con caratteri jolly</translation>
    </message>
    <message>
        <source>URL Regex</source>
        <translation>Espressione regolare per URL</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disattivato</translation>
    </message>
</context>
<context>
    <name>Snapshots</name>
    <message>
        <source>Snapshot {ID} saved</source>
        <translation>Istantanea {ID} salvata</translation>
    </message>
    <message>
        <source>Left out of snapshot {ID}</source>
        <translation>Escluso dall’istantanea {ID}</translation>
    </message>
    <message>
        <source>Snapshot {ID} loaded</source>
        <translation>Istantanea {ID} caricata</translation>
    </message>
    <message>
        <source>Not restored from snapshot {ID}</source>
        <translation>Non ripristinato dall’istantanea {ID}</translation>
    </message>
</context>
<context>
    <name>Video Error</name>
    <message>
        <source>Stream is offline</source>
        <translation>La diretta non è attiva</translation>
    </message>
    <message>
        <source>Failed to resolve URL</source>
        <translation>Impossibile risolvere l&apos;URL</translation>
    </message>
    <message>
        <source>Failed to load media</source>
        <translation>Impossibile caricare il contenuto multimediale</translation>
    </message>
    <message>
        <source>Buffering timeout</source>
        <translation>Tempo scaduto durante il caricamento nel buffer</translation>
    </message>
    <message>
        <source>Timed out to extract media track</source>
        <translation>Tempo scaduto durante l&apos;estrazione della traccia multimediale</translation>
    </message>
    <message>
        <source>Timed out setting initial state</source>
        <translation>Tempo scaduto durante l&apos;impostazione dello stato iniziale</translation>
    </message>
    <message>
        <source>Video failed to initialize paused</source>
        <translation>Impossibile inizializzare il video in pausa</translation>
    </message>
    <message>
        <source>Video stopped before initialization</source>
        <translation>Video interrotto prima dell&apos;inizializzazione</translation>
    </message>
    <message>
        <source>Live stream ended</source>
        <translation>Diretta terminata</translation>
    </message>
    <message>
        <source>Video stopped unexpectedly</source>
        <translation>Video interrotto in modo imprevisto</translation>
    </message>
    <message>
        <source>Player error</source>
        <translation>Errore del lettore</translation>
    </message>
    <message>
        <source>Media parse timeout</source>
        <translation>Tempo scaduto durante l&apos;analisi del contenuto</translation>
    </message>
    <message>
        <source>Media parse failed</source>
        <translation>Analisi del contenuto non riuscita</translation>
    </message>
    <message>
        <source>Player process ended unexpectedly</source>
        <translation>Il processo del lettore è terminato in modo imprevisto</translation>
    </message>
    <message>
        <source>Memory not allocated</source>
        <translation>Memoria non allocata</translation>
    </message>
    <message>
        <source>Stream proxy is not available</source>
        <translation>Il proxy del flusso non è disponibile</translation>
    </message>
    <message>
        <source>HTTP {STATUS}: {REASON}</source>
        <translation>HTTP {STATUS}: {REASON}</translation>
    </message>
    <message>
        <source>Unsupported stream encryption</source>
        <translation>Crittografia del flusso non supportata</translation>
    </message>
    <message>
        <source>{ERROR}: {NAME}</source>
        <translation>{ERROR}: {NAME}</translation>
    </message>
    <message>
        <source>No new picture</source>
        <translation>Nessuna nuova immagine</translation>
    </message>
</context>
<context>
    <name>Video Status</name>
    <message>
        <source>Picking URL resolvers</source>
        <translation>Selezione dei risolutori URL</translation>
    </message>
    <message>
        <source>Playing URL directly</source>
        <translation>Riproduzione diretta dell&apos;URL</translation>
    </message>
    <message>
        <source>Resolving URL via {RESOLVER_NAME}</source>
        <translation>Risoluzione dell&apos;URL tramite {RESOLVER_NAME}</translation>
    </message>
    <message>
        <source>Parsing media</source>
        <translation>Analisi del contenuto</translation>
    </message>
    <message>
        <source>Buffering</source>
        <translation>Caricamento nel buffer</translation>
    </message>
    <message>
        <source>Preparing video output</source>
        <translation>Preparazione dell&apos;uscita video</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Inizializzazione</translation>
    </message>
    <message>
        <source>Reconnecting in %1 s</source>
        <translation>Riconnessione tra %1 s</translation>
    </message>
</context>
<context>
    <name>Warning</name>
    <message>
        <source>Cannot load snapshot, it was saved for other videos</source>
        <translation>Impossibile caricare l&apos;istantanea: è stata salvata per altri video</translation>
    </message>
    <message>
        <source>Cannot disable both video &amp; audio tracks</source>
        <translation>Impossibile disattivare sia la traccia video sia quella audio</translation>
    </message>
    <message>
        <source>The grid opens at most {MAX} videos at once: {COUNT} were left out. A playlist saved now keeps them all.</source>
        <translation>La griglia apre al massimo {MAX} video alla volta: {COUNT} sono stati esclusi. Una playlist salvata ora li conserva tutti.</translation>
    </message>
    <message>
        <source>This display can show {COUNT} videos on native windows; the others play on the software back-end.</source>
        <translation>Questo schermo può mostrare {COUNT} video in finestre native; gli altri vengono riprodotti con il motore software.</translation>
    </message>
    <message>
        <source>The hardware back-ends draw into X11 windows, which this display does not offer (start the program under X11 or XWayland). The videos play on the software back-end.</source>
        <translation>I motori hardware disegnano in finestre X11, che questo display non offre (avvia il programma sotto X11 o XWayland). I video vengono riprodotti con il motore software.</translation>
    </message>
</context>
</TS>
