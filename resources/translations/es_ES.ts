<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Licensed under</source>
        <translation>Con licencia</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>Núcleo</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Bibliotecas</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>Traducciones</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>version {APP_VERSION}</source>
        <translation>versión {APP_VERSION}</translation>
    </message>
    <message>
        <source>This program is licensed under the &lt;a href=&quot;{LICENSE_URL}&quot;&gt;license&lt;/a&gt;.</source>
        <translation>Este programa se distribuye bajo la &lt;a href=&quot;{LICENSE_URL}&quot;&gt;licencia&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Its source code is available &lt;a href=&quot;{SOURCE_URL}&quot;&gt;here&lt;/a&gt;.</source>
        <translation>Su código fuente está disponible &lt;a href=&quot;{SOURCE_URL}&quot;&gt;aquí&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Please send suggestions and bug reports to the &lt;a href=&quot;{BUGTRACKER_URL}&quot;&gt;bug tracker&lt;/a&gt;.</source>
        <translation>Envíe sus sugerencias e informes de errores al &lt;a href=&quot;{BUGTRACKER_URL}&quot;&gt;sistema de seguimiento de errores&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>This software was built using:</source>
        <translation>Este programa se ha creado con:</translation>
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
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Enter Single Mode</source>
        <translation>Activar modo individual</translation>
    </message>
    <message>
        <source>Leave Single Mode</source>
        <translation>Salir del modo individual</translation>
    </message>
    <message>
        <source>Previous Video</source>
        <translation>Vídeo anterior</translation>
    </message>
    <message>
        <source>Next Video</source>
        <translation>Vídeo siguiente</translation>
    </message>
    <message>
        <source>Play Previous File</source>
        <translation>Reproducir archivo anterior</translation>
    </message>
    <message>
        <source>Play Next File</source>
        <translation>Reproducir archivo siguiente</translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation>Código de tiempo</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatorio</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Fotograma siguiente</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Fotograma anterior</translation>
    </message>
    <message>
        <source>Random Loop</source>
        <translation>Bucle aleatorio</translation>
    </message>
    <message>
        <source>Set Loop Start</source>
        <translation>Establecer inicio del bucle</translation>
    </message>
    <message>
        <source>Set Loop End</source>
        <translation>Establecer fin del bucle</translation>
    </message>
    <message>
        <source>Loop Reset</source>
        <translation>Restablecer bucle</translation>
    </message>
    <message>
        <source>Repeat Single File</source>
        <translation>Repetir un solo archivo</translation>
    </message>
    <message>
        <source>Repeat Directory</source>
        <translation>Repetir carpeta</translation>
    </message>
    <message>
        <source>Repeat Directory (Shuffle)</source>
        <translation>Repetir carpeta (aleatorio)</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Más rápido</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Más lento</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom Reset</source>
        <translation>Restablecer zoom</translation>
    </message>
    <message>
        <source>Aspect Fit</source>
        <translation>Aspecto: ajustar</translation>
    </message>
    <message>
        <source>Aspect Stretch</source>
        <translation>Aspecto: estirar</translation>
    </message>
    <message>
        <source>Aspect None</source>
        <translation>Aspecto: ninguno</translation>
    </message>
    <message>
        <source>Rotate 90</source>
        <translation>Girar 90°</translation>
    </message>
    <message>
        <source>Rotate 180</source>
        <translation>Girar 180°</translation>
    </message>
    <message>
        <source>Rotate 270</source>
        <translation>Girar 270°</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Trasponer</translation>
    </message>
    <message>
        <source>Anti-transpose</source>
        <translation>Antitrasponer</translation>
    </message>
    <message>
        <source>No Transform</source>
        <translation>Sin transformación</translation>
    </message>
    <message>
        <source>Sync By Percent</source>
        <translation>Sincronizar por porcentaje</translation>
    </message>
    <message>
        <source>Sync By Timecode</source>
        <translation>Sincronizar por código de tiempo</translation>
    </message>
    <message>
        <source>Stream Quality</source>
        <translation>Calidad de transmisión</translation>
    </message>
    <message>
        <source>Video Track</source>
        <translation>Pista de vídeo</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Pista de audio</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>Recarga automática</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Reproducir / Pausa</translation>
    </message>
    <message>
        <source>Save Snapshot</source>
        <translation>Guardar instantánea</translation>
    </message>
    <message>
        <source>Delete Snapshot</source>
        <translation>Eliminar instantánea</translation>
    </message>
    <message>
        <source>Load Snapshot</source>
        <translation>Cargar instantánea</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Mezclar</translation>
    </message>
    <message>
        <source>Shuffle On Load</source>
        <translation>Mezclar al cargar</translation>
    </message>
    <message>
        <source>Rows First</source>
        <translation>Filas primero</translation>
    </message>
    <message>
        <source>Columns First</source>
        <translation>Columnas primero</translation>
    </message>
    <message>
        <source>Fit Cells</source>
        <translation>Ajustar celdas</translation>
    </message>
    <message>
        <source>Size: %v</source>
        <translation>Tamaño: %v</translation>
    </message>
    <message>
        <source>Disable Click Pause</source>
        <translation>Desactivar pausa con clic</translation>
    </message>
    <message>
        <source>Disable Wheel Seek</source>
        <translation>Desactivar desplazamiento con la rueda</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>Add URL(s)</source>
        <translation>Añadir URL</translation>
    </message>
    <message>
        <source>From Clipboard</source>
        <translation>Desde el portapapeles</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>Open Playlist</source>
        <translation>Abrir lista de reproducción</translation>
    </message>
    <message>
        <source>Recent Playlists</source>
        <translation>Listas de reproducción recientes</translation>
    </message>
    <message>
        <source>Save Playlist</source>
        <translation>Guardar lista de reproducción</translation>
    </message>
    <message>
        <source>Close Playlist</source>
        <translation>Cerrar lista de reproducción</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Jump (to)</source>
        <translation>Saltar a</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Bucle</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Relación de aspecto</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformación</translation>
    </message>
    <message>
        <source>[ALL]</source>
        <translation>[TODOS]</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Seek Sync</source>
        <translation>Sincronización de posición</translation>
    </message>
    <message>
        <source>Sync Others</source>
        <translation>Sincronizar los demás</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Playlist Settings</source>
        <translation>Configuración de la lista de reproducción</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>Instantáneas</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>Audio Mode</source>
        <translation>Modo de audio</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Reproducción</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Disable Video</source>
        <translation>Desactivar vídeo</translation>
    </message>
    <message>
        <source>Disable Audio</source>
        <translation>Desactivar audio</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vaciar lista</translation>
    </message>
    <message>
        <source>Subtitle Track</source>
        <translation>Pista de subtítulos</translation>
    </message>
    <message>
        <source>Disable Subtitles</source>
        <translation>Desactivar subtítulos</translation>
    </message>
    <message>
        <source>Play In Step</source>
        <translation>Reproducir sincronizado</translation>
    </message>
    <message>
        <source>Offset +1 Frame</source>
        <translation>Desfase +1 fotograma</translation>
    </message>
    <message>
        <source>Offset -1 Frame</source>
        <translation>Desfase -1 fotograma</translation>
    </message>
    <message>
        <source>Offset +100 ms</source>
        <translation>Desfase +100 ms</translation>
    </message>
    <message>
        <source>Offset -100 ms</source>
        <translation>Desfase -100 ms</translation>
    </message>
    <message>
        <source>Set Offset</source>
        <translation>Establecer desfase</translation>
    </message>
    <message>
        <source>Align here</source>
        <translation>Alinear aquí</translation>
    </message>
    <message>
        <source>All Cells</source>
        <translation>Todas las celdas</translation>
    </message>
    <message>
        <source>Cell Under Pointer</source>
        <translation>Celda bajo el puntero</translation>
    </message>
    <message>
        <source>Single Or Chosen Cell</source>
        <translation>Celda del modo único o elegida</translation>
    </message>
    <message>
        <source>Sound From Here</source>
        <translation>Sonido desde aquí</translation>
    </message>
    <message>
        <source>Audio follows</source>
        <translation>El sonido sigue a</translation>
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
        <translation>Estéreo</translation>
    </message>
    <message>
        <source>Reverse Stereo</source>
        <translation>Estéreo invertido</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Dolby Surround</source>
        <translation>Dolby Surround</translation>
    </message>
    <message>
        <source>Headphones</source>
        <translation>Auriculares</translation>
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
        <translation>Subir volumen</translation>
    </message>
    <message>
        <source>Decrease Volume</source>
        <translation>Bajar volumen</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Activar sonido</translation>
    </message>
</context>
<context>
    <name>Auto Reload Timer</name>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>minuto(s)</translation>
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
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>Media</source>
        <comment>File formats</comment>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>File formats</comment>
        <translation>Vídeo</translation>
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
        <translation>Esquemas de URL compatibles: {SCHEMAS}</translation>
    </message>
    <message>
        <source>Supported sites: {SERVICES}</source>
        <translation>Sitios compatibles: {SERVICES}</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Add URL(s)</source>
        <comment>Header</comment>
        <translation>Añadir URL</translation>
    </message>
</context>
<context>
    <name>Dialog - Enter timecode</name>
    <message>
        <source>Enter timecode</source>
        <comment>Header</comment>
        <translation>Introducir código de tiempo</translation>
    </message>
    <message>
        <source>Position (hh:mm:ss):</source>
        <translation>Posición (hh:mm:ss):</translation>
    </message>
</context>
<context>
    <name>Dialog - Open Playlist</name>
    <message>
        <source>Open Playlist</source>
        <comment>Header</comment>
        <translation>Abrir lista de reproducción</translation>
    </message>
    <message>
        <source>Tessamorph Playlists</source>
        <comment>File format</comment>
        <translation>Listas de reproducción de Tessamorph</translation>
    </message>
</context>
<context>
    <name>Dialog - Playlist close</name>
    <message>
        <source>Playlist</source>
        <comment>Header</comment>
        <translation>Lista de reproducción</translation>
    </message>
    <message>
        <source>Do you want to save the playlist?</source>
        <translation>¿Desea guardar la lista de reproducción?</translation>
    </message>
</context>
<context>
    <name>Dialog - Playlist overwrite</name>
    <message>
        <source>Playlist</source>
        <comment>Header</comment>
        <translation>Lista de reproducción</translation>
    </message>
    <message>
        <source>Do you want to overwrite {FILE_NAME}?</source>
        <translation>¿Desea sobrescribir {FILE_NAME}?</translation>
    </message>
</context>
<context>
    <name>Dialog - Rename video</name>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Rename video</source>
        <comment>Header</comment>
        <translation>Renombrar vídeo</translation>
    </message>
</context>
<context>
    <name>Dialog - Rename video - Select color</name>
    <message>
        <source>Select color</source>
        <comment>Header</comment>
        <translation>Seleccionar color</translation>
    </message>
</context>
<context>
    <name>Dialog - Save Playlist</name>
    <message>
        <source>Save Playlist</source>
        <comment>Header</comment>
        <translation>Guardar lista de reproducción</translation>
    </message>
</context>
<context>
    <name>Dialog - Set auto reload timer</name>
    <message>
        <source>Set auto reload timer</source>
        <comment>Header</comment>
        <translation>Establecer temporizador de recarga automática</translation>
    </message>
</context>
<context>
    <name>Dialog - Set grid size</name>
    <message>
        <source>Set grid size</source>
        <comment>Header</comment>
        <translation>Establecer tamaño de la cuadrícula</translation>
    </message>
</context>
<context>
    <name>Dialog - Set offset</name>
    <message>
        <source>Offset to the shared clock (ms)</source>
        <translation>Desfase respecto al reloj común (ms)</translation>
    </message>
</context>
<context>
    <name>Dialog - Settings apply restart</name>
    <message>
        <source>Settings</source>
        <comment>Header</comment>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Restart is required for the new settings to take effect.</source>
        <translation>Es necesario reiniciar para que se aplique la nueva configuración.</translation>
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
        <translation>Visite el &lt;a href=&quot;{VLC_URL}&quot;&gt;sitio oficial de VLC&lt;/a&gt; para obtener instrucciones de instalación.</translation>
    </message>
    <message>
        <source>No valid URLs found!</source>
        <translation>¡No se han encontrado URL válidas!</translation>
    </message>
    <message>
        <source>No valid URLs or files found!</source>
        <translation>¡No se han encontrado URL ni archivos válidos!</translation>
    </message>
    <message>
        <source>No supported files or URLs!</source>
        <translation>¡No hay archivos ni URL compatibles!</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>¡No se ha encontrado el archivo!</translation>
    </message>
    <message>
        <source>Invalid playlist format!</source>
        <translation>¡Formato de lista de reproducción no válido!</translation>
    </message>
    <message>
        <source>Cannot read the playlist file!</source>
        <translation>¡No se puede leer el archivo de la lista de reproducción!</translation>
    </message>
    <message>
        <source>Empty or invalid playlist!</source>
        <translation>¡Lista de reproducción vacía o no válida!</translation>
    </message>
    <message>
        <source>Cannot save the playlist file!</source>
        <translation>¡No se puede guardar el archivo de la lista de reproducción!</translation>
    </message>
    <message>
        <source>Log file does not exist!</source>
        <translation>¡El archivo de registro no existe!</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>no existe tal archivo o carpeta</translation>
    </message>
    <message>
        <source>not a kind of file the player opens</source>
        <translation>no es un tipo de archivo que el reproductor abra</translation>
    </message>
    <message>
        <source>a folder without media files</source>
        <translation>una carpeta sin archivos multimedia</translation>
    </message>
    <message>
        <source>not a URL the player opens</source>
        <translation>no es una URL que el reproductor abra</translation>
    </message>
    <message>
        <source>neither a file nor a folder</source>
        <translation>no es un archivo ni una carpeta</translation>
    </message>
    <message>
        <source>its name holds a line break</source>
        <translation>su nombre contiene un salto de línea</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>Not added:</source>
        <translation>No añadidos:</translation>
    </message>
</context>
<context>
    <name>ErrorLevel</name>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Crítico</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Depuración</translation>
    </message>
</context>
<context>
    <name>ExceptionDialog</name>
    <message>
        <source>Unhandled Exception</source>
        <translation>Excepción no controlada</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Program terminated due to unhandled exception!&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;¡El programa se ha cerrado debido a una excepción no controlada!&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please consider sending a bug report to the &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;bug tracker&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Considere enviar un informe de errores al &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;sistema de seguimiento de errores&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
</context>
<context>
    <name>Grid Size</name>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
</context>
<context>
    <name>Main Window</name>
    <message>
        <source>Drag and drop media files or URLs here</source>
        <translation>Arrastre y suelte aquí archivos multimedia o URL</translation>
    </message>
</context>
<context>
    <name>Play In Step</name>
    <message>
        <source>Offset: {OFFSET}</source>
        <translation>Desfase: {OFFSET}</translation>
    </message>
    <message>
        <source>Offset: {OFFSET}, error: {ERROR}</source>
        <translation>Desfase: {OFFSET}, error: {ERROR}</translation>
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
        <translation>Directo</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Patrón</translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translation>Tipo de patrón</translation>
    </message>
    <message>
        <source>Resolver</source>
        <translation>Resolutor</translation>
    </message>
    <message>
        <source>Invalid regular expression %1: %2</source>
        <translation>Expresión regular no válida %1: %2</translation>
    </message>
    <message>
        <source>Wildcard Host</source>
        <translation>Comodín de host</translation>
    </message>
    <message>
        <source>Wildcard URL</source>
        <translation>Comodín de URL</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Expresión regular</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Rows First</source>
        <translation>Filas primero</translation>
    </message>
    <message>
        <source>Columns First</source>
        <translation>Columnas primero</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Estirar</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Rotate 90</source>
        <translation>Girar 90°</translation>
    </message>
    <message>
        <source>Rotate 180</source>
        <translation>Girar 180°</translation>
    </message>
    <message>
        <source>Rotate 270</source>
        <translation>Girar 270°</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Trasponer</translation>
    </message>
    <message>
        <source>Anti-transpose</source>
        <translation>Antitrasponer</translation>
    </message>
    <message>
        <source>No Transform</source>
        <translation>Sin transformación</translation>
    </message>
    <message>
        <source>Single File</source>
        <translation>Un solo archivo</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Directory (Shuffle)</source>
        <translation>Carpeta (aleatorio)</translation>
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
        <translation>Ficticio</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation>Código de tiempo</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Peor</translation>
    </message>
    <message>
        <source>Best (Audio Only)</source>
        <translation>Mejor (solo audio)</translation>
    </message>
    <message>
        <source>Worst (Audio Only)</source>
        <translation>Peor (solo audio)</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Reproductor</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Valores predeterminados</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Lista de reproducción</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Varios</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Transmisión</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Open log file</source>
        <translation>Abrir archivo de registro</translation>
    </message>
    <message>
        <source>Pause background videos on single mode</source>
        <translation>Pausar los vídeos en segundo plano en modo individual</translation>
    </message>
    <message>
        <source>Pause videos when minimized</source>
        <translation>Pausar los vídeos al minimizar</translation>
    </message>
    <message>
        <source>Disable screensaver while playing</source>
        <translation>Desactivar el salvapantallas durante la reproducción</translation>
    </message>
    <message>
        <source>Allow only one instance</source>
        <translation>Permitir solo una instancia</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Siempre en primer plano</translation>
    </message>
    <message>
        <source>Show overlay border for active video</source>
        <translation>Mostrar borde de superposición en el vídeo activo</translation>
    </message>
    <message>
        <source>Enable recent list, maximum size</source>
        <translation>Activar lista de recientes, tamaño máximo</translation>
    </message>
    <message>
        <source>(items)</source>
        <translation>(elementos)</translation>
    </message>
    <message>
        <source>Timeouts</source>
        <translation>Tiempos de espera</translation>
    </message>
    <message>
        <source>Video initialization timeout</source>
        <translation>Tiempo de espera de inicialización del vídeo</translation>
    </message>
    <message>
        <source>(sec)</source>
        <translation>(s)</translation>
    </message>
    <message>
        <source>Hide overlay after timeout</source>
        <translation>Ocultar la superposición tras un tiempo</translation>
    </message>
    <message>
        <source>Hide mouse after timeout</source>
        <translation>Ocultar el ratón tras un tiempo</translation>
    </message>
    <message>
        <source>Your language is missing or its translation could be better? Help translate {APP}: {LINK}</source>
        <translation>¿Falta su idioma o su traducción podría mejorar? Ayude a traducir {APP}: {LINK}</translation>
    </message>
    <message>
        <source>Save window position and size</source>
        <translation>Guardar posición y tamaño de la ventana</translation>
    </message>
    <message>
        <source>Save videos playback position</source>
        <translation>Guardar la posición de reproducción de los vídeos</translation>
    </message>
    <message>
        <source>Save videos playing / paused status</source>
        <translation>Guardar el estado de reproducción / pausa de los vídeos</translation>
    </message>
    <message>
        <source>Warn about unsaved changes</source>
        <translation>Avisar de cambios no guardados</translation>
    </message>
    <message>
        <source>Disable pause with left mouse click</source>
        <translation>Desactivar pausa con clic izquierdo</translation>
    </message>
    <message>
        <source>Disable seek with mouse wheel</source>
        <translation>Desactivar desplazamiento con la rueda del ratón</translation>
    </message>
    <message>
        <source>Seek sync mode</source>
        <translation>Modo de sincronización de posición</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Grid mode</source>
        <translation>Modo de cuadrícula</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Tamaño de la cuadrícula</translation>
    </message>
    <message>
        <source>Fit grid cells</source>
        <translation>Ajustar celdas de la cuadrícula</translation>
    </message>
    <message>
        <source>Shuffle on load</source>
        <translation>Mezclar al cargar</translation>
    </message>
    <message>
        <source>Aspect mode</source>
        <translation>Modo de aspecto</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformación</translation>
    </message>
    <message>
        <source>Repeat mode</source>
        <translation>Modo de repetición</translation>
    </message>
    <message>
        <source>Audio mode</source>
        <translation>Modo de audio</translation>
    </message>
    <message>
        <source>Start at random position</source>
        <translation>Empezar en una posición aleatoria</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Silenciado</translation>
    </message>
    <message>
        <source>Streaming Videos</source>
        <translation>Vídeos en línea</translation>
    </message>
    <message>
        <source>Stream quality</source>
        <translation>Calidad de transmisión</translation>
    </message>
    <message>
        <source>Auto reload time</source>
        <translation>Tiempo de recarga automática</translation>
    </message>
    <message>
        <source>(min)</source>
        <translation>(min)</translation>
    </message>
    <message>
        <source>Use {0} for HLS streams when possible</source>
        <translation>Usar {0} para las transmisiones HLS cuando sea posible</translation>
    </message>
    <message>
        <source>Priority URL resolver</source>
        <translation>Resolutor de URL prioritario</translation>
    </message>
    <message>
        <source>Resolver priority patterns</source>
        <translation>Patrones de prioridad de resolutores</translation>
    </message>
    <message>
        <source>Wildcard syntax</source>
        <translation>Sintaxis de comodines</translation>
    </message>
    <message>
        <source>&lt;b&gt;*&lt;/b&gt; matches zero or more characters, &lt;b&gt;?&lt;/b&gt; matches exactly one character.&lt;br&gt;Host wildcards only: &lt;b&gt;*.&lt;/b&gt;domain matches the domain and its subdomains, &lt;b&gt;**.&lt;/b&gt;domain matches its subdomains only.</source>
        <translation>&lt;b&gt;*&lt;/b&gt; coincide con cero o más caracteres, &lt;b&gt;?&lt;/b&gt; coincide exactamente con un carácter.&lt;br&gt;Solo comodines de host: &lt;b&gt;*.&lt;/b&gt;dominio coincide con el dominio y sus subdominios, &lt;b&gt;**.&lt;/b&gt;dominio coincide solo con sus subdominios.</translation>
    </message>
    <message>
        <source>Limit log file size</source>
        <translation>Limitar el tamaño del archivo de registro</translation>
    </message>
    <message>
        <source>Log file size</source>
        <translation>Tamaño del archivo de registro</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Log files to keep</source>
        <translation>Archivos de registro que conservar</translation>
    </message>
    <message>
        <source>Logging levels</source>
        <translation>Niveles de registro</translation>
    </message>
    <message>
        <source>Log level</source>
        <translation>Nivel de registro</translation>
    </message>
    <message>
        <source>Log level (VLC)</source>
        <translation>Nivel de registro (VLC)</translation>
    </message>
    <message>
        <source>Video Decoder</source>
        <translation>Decodificador de vídeo</translation>
    </message>
    <message>
        <source>Videos per process</source>
        <translation>Vídeos por proceso</translation>
    </message>
    <message>
        <source>VLC Options</source>
        <translation>Opciones de VLC</translation>
    </message>
    <message>
        <source>reference</source>
        <translation>referencia</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>Experimental</translation>
    </message>
    <message>
        <source>Opaque overlay (fix black screen)</source>
        <translation>Superposición opaca (soluciona la pantalla negra)</translation>
    </message>
    <message>
        <source>Fake overlay invisibility (fix overlay on top of other windows)</source>
        <translation>Simular invisibilidad de la superposición (soluciona la superposición sobre otras ventanas)</translation>
    </message>
    <message>
        <source>Patterns marked as invalid regular expressions will not be saved. Save the other settings anyway?</source>
        <translation>Los patrones marcados como expresiones regulares no válidas no se guardarán. ¿Guardar el resto de la configuración de todos modos?</translation>
    </message>
    <message>
        <source>Videos open at most</source>
        <translation>Vídeos abiertos como máximo</translation>
    </message>
    <message>
        <source>(videos)</source>
        <translation>(vídeos)</translation>
    </message>
    <message>
        <source>Play In Step</source>
        <translation>Reproducir sincronizado</translation>
    </message>
    <message>
        <source>All Cells</source>
        <translation>Todas las celdas</translation>
    </message>
    <message>
        <source>Cell Under Pointer</source>
        <translation>Celda bajo el puntero</translation>
    </message>
    <message>
        <source>Single Or Chosen Cell</source>
        <translation>Celda del modo único o elegida</translation>
    </message>
    <message>
        <source>Play in step: a loading cell holds the others</source>
        <translation>Sincronizado: una celda que carga detiene a las demás</translation>
    </message>
    <message>
        <source>Audio follows</source>
        <translation>El sonido sigue a</translation>
    </message>
</context>
<context>
    <name>SettingsDialog - Resolver Pattern Type</name>
    <message>
        <source>Host Wildcard</source>
        <translation>Comodín de host</translation>
    </message>
    <message>
        <source>URL Wildcard</source>
        <translation>Comodín de URL</translation>
    </message>
    <message>
        <source>URL Regex</source>
        <translation>Expresión regular de URL</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
</context>
<context>
    <name>Snapshots</name>
    <message>
        <source>Snapshot {ID} saved</source>
        <translation>Instantánea {ID} guardada</translation>
    </message>
    <message>
        <source>Left out of snapshot {ID}</source>
        <translation>No incluido en la instantánea {ID}</translation>
    </message>
    <message>
        <source>Snapshot {ID} loaded</source>
        <translation>Instantánea {ID} cargada</translation>
    </message>
    <message>
        <source>Not restored from snapshot {ID}</source>
        <translation>No restaurado desde la instantánea {ID}</translation>
    </message>
</context>
<context>
    <name>Video Error</name>
    <message>
        <source>Stream is offline</source>
        <translation>La transmisión está desconectada</translation>
    </message>
    <message>
        <source>Failed to resolve URL</source>
        <translation>No se pudo resolver la URL</translation>
    </message>
    <message>
        <source>Failed to load media</source>
        <translation>No se pudo cargar el medio</translation>
    </message>
    <message>
        <source>Buffering timeout</source>
        <translation>Tiempo de espera de búfer agotado</translation>
    </message>
    <message>
        <source>Timed out to extract media track</source>
        <translation>Tiempo de espera agotado al extraer la pista multimedia</translation>
    </message>
    <message>
        <source>Timed out setting initial state</source>
        <translation>Tiempo de espera agotado al establecer el estado inicial</translation>
    </message>
    <message>
        <source>Video failed to initialize paused</source>
        <translation>El vídeo no pudo inicializarse en pausa</translation>
    </message>
    <message>
        <source>Video stopped before initialization</source>
        <translation>El vídeo se detuvo antes de inicializarse</translation>
    </message>
    <message>
        <source>Live stream ended</source>
        <translation>La emisión en directo ha finalizado</translation>
    </message>
    <message>
        <source>Video stopped unexpectedly</source>
        <translation>El vídeo se detuvo inesperadamente</translation>
    </message>
    <message>
        <source>Player error</source>
        <translation>Error del reproductor</translation>
    </message>
    <message>
        <source>Media parse timeout</source>
        <translation>Tiempo de espera de análisis del medio agotado</translation>
    </message>
    <message>
        <source>Media parse failed</source>
        <translation>Error al analizar el medio</translation>
    </message>
    <message>
        <source>Player process ended unexpectedly</source>
        <translation>El proceso del reproductor terminó inesperadamente</translation>
    </message>
    <message>
        <source>Memory not allocated</source>
        <translation>Memoria no asignada</translation>
    </message>
    <message>
        <source>Stream proxy is not available</source>
        <translation>El proxy de transmisión no está disponible</translation>
    </message>
    <message>
        <source>HTTP {STATUS}: {REASON}</source>
        <translation>HTTP {STATUS}: {REASON}</translation>
    </message>
    <message>
        <source>Unsupported stream encryption</source>
        <translation>Cifrado de la transmisión no compatible</translation>
    </message>
    <message>
        <source>{ERROR}: {NAME}</source>
        <translation>{ERROR}: {NAME}</translation>
    </message>
    <message>
        <source>No new picture</source>
        <translation>Sin imagen nueva</translation>
    </message>
</context>
<context>
    <name>Video Status</name>
    <message>
        <source>Picking URL resolvers</source>
        <translation>Eligiendo resolutores de URL</translation>
    </message>
    <message>
        <source>Playing URL directly</source>
        <translation>Reproduciendo la URL directamente</translation>
    </message>
    <message>
        <source>Resolving URL via {RESOLVER_NAME}</source>
        <translation>Resolviendo la URL mediante {RESOLVER_NAME}</translation>
    </message>
    <message>
        <source>Parsing media</source>
        <translation>Analizando el medio</translation>
    </message>
    <message>
        <source>Buffering</source>
        <translation>Almacenando en búfer</translation>
    </message>
    <message>
        <source>Preparing video output</source>
        <translation>Preparando la salida de vídeo</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Inicializando</translation>
    </message>
    <message>
        <source>Reconnecting in %1 s</source>
        <translation>Reconectando en %1 s</translation>
    </message>
</context>
<context>
    <name>Warning</name>
    <message>
        <source>Cannot load snapshot, it was saved for other videos</source>
        <translation>No se puede cargar la instantánea: se guardó para otros vídeos</translation>
    </message>
    <message>
        <source>Cannot disable both video &amp; audio tracks</source>
        <translation>No se pueden desactivar a la vez las pistas de vídeo y de audio</translation>
    </message>
    <message>
        <source>The grid opens at most {MAX} videos at once: {COUNT} were left out. A playlist saved now keeps them all.</source>
        <translation>La cuadrícula abre como máximo {MAX} vídeos a la vez: se han dejado fuera {COUNT}. Una lista guardada ahora los conserva todos.</translation>
    </message>
    <message>
        <source>This display can show {COUNT} videos on native windows; the others play on the software back-end.</source>
        <translation>Esta pantalla puede mostrar {COUNT} vídeos en ventanas nativas; los demás se reproducen con el motor por software.</translation>
    </message>
    <message>
        <source>The hardware back-ends draw into X11 windows, which this display does not offer (start the program under X11 or XWayland). The videos play on the software back-end.</source>
        <translation>Los motores de hardware dibujan en ventanas X11, que esta pantalla no ofrece (inicie el programa en X11 o XWayland). Los vídeos se reproducen con el motor de software.</translation>
    </message>
</context>
</TS>
