<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Licensed under</source>
        <translation>Licenciado sob</translation>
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
        <translation>Traduções</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>version {APP_VERSION}</source>
        <translation>versão {APP_VERSION}</translation>
    </message>
    <message>
        <source>This program is licensed under the &lt;a href=&quot;{LICENSE_URL}&quot;&gt;license&lt;/a&gt;.</source>
        <translation>Este programa é licenciado sob a &lt;a href=&quot;{LICENSE_URL}&quot;&gt;licença&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Its source code is available &lt;a href=&quot;{SOURCE_URL}&quot;&gt;here&lt;/a&gt;.</source>
        <translation>O código-fonte está disponível &lt;a href=&quot;{SOURCE_URL}&quot;&gt;aqui&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Please send suggestions and bug reports to the &lt;a href=&quot;{BUGTRACKER_URL}&quot;&gt;bug tracker&lt;/a&gt;.</source>
        <translation>Envie sugestões e relatórios de erros para o &lt;a href=&quot;{BUGTRACKER_URL}&quot;&gt;rastreador de problemas&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>This software was built using:</source>
        <translation>Este programa foi desenvolvido com:</translation>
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
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Enter Single Mode</source>
        <translation>Entrar no modo único</translation>
    </message>
    <message>
        <source>Leave Single Mode</source>
        <translation>Sair do modo único</translation>
    </message>
    <message>
        <source>Previous Video</source>
        <translation>Vídeo anterior</translation>
    </message>
    <message>
        <source>Next Video</source>
        <translation>Próximo vídeo</translation>
    </message>
    <message>
        <source>Play Previous File</source>
        <translation>Reproduzir arquivo anterior</translation>
    </message>
    <message>
        <source>Play Next File</source>
        <translation>Reproduzir próximo arquivo</translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation>Código de tempo</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatório</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Próximo quadro</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Quadro anterior</translation>
    </message>
    <message>
        <source>Random Loop</source>
        <translation>Repetição aleatória</translation>
    </message>
    <message>
        <source>Set Loop Start</source>
        <translation>Definir início da repetição</translation>
    </message>
    <message>
        <source>Set Loop End</source>
        <translation>Definir fim da repetição</translation>
    </message>
    <message>
        <source>Loop Reset</source>
        <translation>Redefinir repetição</translation>
    </message>
    <message>
        <source>Repeat Single File</source>
        <translation>Repetir arquivo único</translation>
    </message>
    <message>
        <source>Repeat Directory</source>
        <translation>Repetir pasta</translation>
    </message>
    <message>
        <source>Repeat Directory (Shuffle)</source>
        <translation>Repetir pasta (aleatório)</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Mais rápido</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Mais lento</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Aumentar zoom</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Diminuir zoom</translation>
    </message>
    <message>
        <source>Zoom Reset</source>
        <translation>Redefinir zoom</translation>
    </message>
    <message>
        <source>Aspect Fit</source>
        <translation>Proporção: ajustar</translation>
    </message>
    <message>
        <source>Aspect Stretch</source>
        <translation>Proporção: esticar</translation>
    </message>
    <message>
        <source>Aspect None</source>
        <translation>Proporção: nenhuma</translation>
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
        <translation>Inverter horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Inverter verticalmente</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Transpor</translation>
    </message>
    <message>
        <source>Anti-transpose</source>
        <translation>Antitranspor</translation>
    </message>
    <message>
        <source>No Transform</source>
        <translation>Sem transformação</translation>
    </message>
    <message>
        <source>Sync By Percent</source>
        <translation>Sincronizar por porcentagem</translation>
    </message>
    <message>
        <source>Sync By Timecode</source>
        <translation>Sincronizar por código de tempo</translation>
    </message>
    <message>
        <source>Stream Quality</source>
        <translation>Qualidade da transmissão</translation>
    </message>
    <message>
        <source>Video Track</source>
        <translation>Faixa de vídeo</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Faixa de áudio</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recarregar</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>Recarregar automaticamente</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Reproduzir / Pausar</translation>
    </message>
    <message>
        <source>Save Snapshot</source>
        <translation>Salvar instantâneo</translation>
    </message>
    <message>
        <source>Delete Snapshot</source>
        <translation>Excluir instantâneo</translation>
    </message>
    <message>
        <source>Load Snapshot</source>
        <translation>Carregar instantâneo</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Embaralhar</translation>
    </message>
    <message>
        <source>Shuffle On Load</source>
        <translation>Embaralhar ao carregar</translation>
    </message>
    <message>
        <source>Rows First</source>
        <translation>Linhas primeiro</translation>
    </message>
    <message>
        <source>Columns First</source>
        <translation>Colunas primeiro</translation>
    </message>
    <message>
        <source>Fit Cells</source>
        <translation>Ajustar células</translation>
    </message>
    <message>
        <source>Size: %v</source>
        <translation>Tamanho: %v</translation>
    </message>
    <message>
        <source>Disable Click Pause</source>
        <translation>Desativar pausa ao clicar</translation>
    </message>
    <message>
        <source>Disable Wheel Seek</source>
        <translation>Desativar busca com a roda do mouse</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Adicionar arquivos</translation>
    </message>
    <message>
        <source>Add URL(s)</source>
        <translation>Adicionar URL(s)</translation>
    </message>
    <message>
        <source>From Clipboard</source>
        <translation>Da área de transferência</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recentes</translation>
    </message>
    <message>
        <source>Open Playlist</source>
        <translation>Abrir lista de reprodução</translation>
    </message>
    <message>
        <source>Recent Playlists</source>
        <translation>Listas de reprodução recentes</translation>
    </message>
    <message>
        <source>Save Playlist</source>
        <translation>Salvar lista de reprodução</translation>
    </message>
    <message>
        <source>Close Playlist</source>
        <translation>Fechar lista de reprodução</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Jump (to)</source>
        <translation>Ir para</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Repetição</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Ampliação</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Proporção</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformação</translation>
    </message>
    <message>
        <source>[ALL]</source>
        <translation>[TODOS]</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>Seek Sync</source>
        <translation>Sincronização da busca</translation>
    </message>
    <message>
        <source>Sync Others</source>
        <translation>Sincronizar os outros</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentagem</translation>
    </message>
    <message>
        <source>Playlist Settings</source>
        <translation>Configurações da lista de reprodução</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>Instantâneos</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Faixas</translation>
    </message>
    <message>
        <source>Audio Mode</source>
        <translation>Modo de áudio</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Reprodução</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Disable Video</source>
        <translation>Desativar vídeo</translation>
    </message>
    <message>
        <source>Disable Audio</source>
        <translation>Desativar áudio</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Limpar lista</translation>
    </message>
    <message>
        <source>Subtitle Track</source>
        <translation>Faixa de legendas</translation>
    </message>
    <message>
        <source>Disable Subtitles</source>
        <translation>Desativar legendas</translation>
    </message>
    <message>
        <source>Play In Step</source>
        <translation>Reproduzir em sincronia</translation>
    </message>
    <message>
        <source>Offset +1 Frame</source>
        <translation>Deslocamento +1 quadro</translation>
    </message>
    <message>
        <source>Offset -1 Frame</source>
        <translation>Deslocamento -1 quadro</translation>
    </message>
    <message>
        <source>Offset +100 ms</source>
        <translation>Deslocamento +100 ms</translation>
    </message>
    <message>
        <source>Offset -100 ms</source>
        <translation>Deslocamento -100 ms</translation>
    </message>
    <message>
        <source>Set Offset</source>
        <translation>Definir deslocamento</translation>
    </message>
    <message>
        <source>Align here</source>
        <translation>Alinhar aqui</translation>
    </message>
    <message>
        <source>All Cells</source>
        <translation>Todas as células</translation>
    </message>
    <message>
        <source>Cell Under Pointer</source>
        <translation>Célula sob o ponteiro</translation>
    </message>
    <message>
        <source>Single Or Chosen Cell</source>
        <translation>Célula do modo único ou escolhida</translation>
    </message>
    <message>
        <source>Sound From Here</source>
        <translation>Som daqui</translation>
    </message>
    <message>
        <source>Audio follows</source>
        <translation>O som segue</translation>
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
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Dolby Surround</source>
        <translation>Dolby Surround</translation>
    </message>
    <message>
        <source>Headphones</source>
        <translation>Fones de ouvido</translation>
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
        <translation>Aumentar volume</translation>
    </message>
    <message>
        <source>Decrease Volume</source>
        <translation>Diminuir volume</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Ativar som</translation>
    </message>
</context>
<context>
    <name>Auto Reload Timer</name>
    <message>
        <source>Disabled</source>
        <translation>Desativado</translation>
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
        <translation>Erro</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>Dialog - Add Files</name>
    <message>
        <source>Add Files</source>
        <comment>Header</comment>
        <translation>Adicionar arquivos</translation>
    </message>
    <message>
        <source>Media</source>
        <comment>File formats</comment>
        <translation>Arquivos de mídia</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>File formats</comment>
        <translation>Arquivos de vídeo</translation>
    </message>
    <message>
        <source>Audio</source>
        <comment>File formats</comment>
        <translation>Arquivos de áudio</translation>
    </message>
</context>
<context>
    <name>Dialog - Add URLs</name>
    <message>
        <source>Supported URL schemas: {SCHEMAS}</source>
        <translation>Esquemas de URL suportados: {SCHEMAS}</translation>
    </message>
    <message>
        <source>Supported sites: {SERVICES}</source>
        <translation>Sites suportados: {SERVICES}</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Add URL(s)</source>
        <comment>Header</comment>
        <translation>Adicionar URL(s)</translation>
    </message>
</context>
<context>
    <name>Dialog - Enter timecode</name>
    <message>
        <source>Enter timecode</source>
        <comment>Header</comment>
        <translation>Inserir código de tempo</translation>
    </message>
    <message>
        <source>Position (hh:mm:ss):</source>
        <translation>Posição (hh:mm:ss):</translation>
    </message>
</context>
<context>
    <name>Dialog - Open Playlist</name>
    <message>
        <source>Open Playlist</source>
        <comment>Header</comment>
        <translation>Abrir lista de reprodução</translation>
    </message>
    <message>
        <source>Tessamorph Playlists</source>
        <comment>File format</comment>
        <translation>Listas de reprodução do Tessamorph</translation>
    </message>
</context>
<context>
    <name>Dialog - Playlist close</name>
    <message>
        <source>Playlist</source>
        <comment>Header</comment>
        <translation>Lista de reprodução</translation>
    </message>
    <message>
        <source>Do you want to save the playlist?</source>
        <translation>Deseja salvar a lista de reprodução?</translation>
    </message>
</context>
<context>
    <name>Dialog - Playlist overwrite</name>
    <message>
        <source>Playlist</source>
        <comment>Header</comment>
        <translation>Lista de reprodução</translation>
    </message>
    <message>
        <source>Do you want to overwrite {FILE_NAME}?</source>
        <translation>Deseja substituir {FILE_NAME}?</translation>
    </message>
</context>
<context>
    <name>Dialog - Rename video</name>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Rename video</source>
        <comment>Header</comment>
        <translation>Renomear vídeo</translation>
    </message>
</context>
<context>
    <name>Dialog - Rename video - Select color</name>
    <message>
        <source>Select color</source>
        <comment>Header</comment>
        <translation>Selecionar cor</translation>
    </message>
</context>
<context>
    <name>Dialog - Save Playlist</name>
    <message>
        <source>Save Playlist</source>
        <comment>Header</comment>
        <translation>Salvar lista de reprodução</translation>
    </message>
</context>
<context>
    <name>Dialog - Set auto reload timer</name>
    <message>
        <source>Set auto reload timer</source>
        <comment>Header</comment>
        <translation>Definir temporizador de recarga automática</translation>
    </message>
</context>
<context>
    <name>Dialog - Set grid size</name>
    <message>
        <source>Set grid size</source>
        <comment>Header</comment>
        <translation>Definir tamanho da grade</translation>
    </message>
</context>
<context>
    <name>Dialog - Set offset</name>
    <message>
        <source>Offset to the shared clock (ms)</source>
        <translation>Deslocamento em relação ao relógio comum (ms)</translation>
    </message>
</context>
<context>
    <name>Dialog - Settings apply restart</name>
    <message>
        <source>Settings</source>
        <comment>Header</comment>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Restart is required for the new settings to take effect.</source>
        <translation>É necessário reiniciar o programa para que as novas configurações tenham efeito.</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>VLC player is required!</source>
        <translation>O reprodutor VLC é necessário!</translation>
    </message>
    <message>
        <source>Please visit &lt;a href=&quot;{VLC_URL}&quot;&gt;VLC official site&lt;/a&gt; for instructions on how to install it.</source>
        <translation>Visite o &lt;a href=&quot;{VLC_URL}&quot;&gt;site oficial do VLC&lt;/a&gt; para obter instruções de instalação.</translation>
    </message>
    <message>
        <source>No valid URLs found!</source>
        <translation>Nenhuma URL válida encontrada!</translation>
    </message>
    <message>
        <source>No valid URLs or files found!</source>
        <translation>Nenhuma URL ou arquivo válido encontrado!</translation>
    </message>
    <message>
        <source>No supported files or URLs!</source>
        <translation>Nenhum arquivo ou URL compatível!</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Arquivo não encontrado!</translation>
    </message>
    <message>
        <source>Invalid playlist format!</source>
        <translation>Formato de lista de reprodução inválido!</translation>
    </message>
    <message>
        <source>Cannot read the playlist file!</source>
        <translation>Não foi possível ler o arquivo da lista de reprodução!</translation>
    </message>
    <message>
        <source>Empty or invalid playlist!</source>
        <translation>Lista de reprodução vazia ou inválida!</translation>
    </message>
    <message>
        <source>Cannot save the playlist file!</source>
        <translation>Não foi possível salvar o arquivo da lista de reprodução!</translation>
    </message>
    <message>
        <source>Log file does not exist!</source>
        <translation>O arquivo de registro não existe!</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>arquivo ou pasta inexistente</translation>
    </message>
    <message>
        <source>not a kind of file the player opens</source>
        <translation>não é um tipo de arquivo que o reprodutor abre</translation>
    </message>
    <message>
        <source>a folder without media files</source>
        <translation>uma pasta sem arquivos de mídia</translation>
    </message>
    <message>
        <source>not a URL the player opens</source>
        <translation>não é uma URL que o reprodutor abre</translation>
    </message>
    <message>
        <source>neither a file nor a folder</source>
        <translation>nem um arquivo nem uma pasta</translation>
    </message>
    <message>
        <source>its name holds a line break</source>
        <translation>o nome contém uma quebra de linha</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e mais %1</translation>
    </message>
    <message>
        <source>Not added:</source>
        <translation>Não adicionados:</translation>
    </message>
</context>
<context>
    <name>ErrorLevel</name>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Crítico</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Depuração</translation>
    </message>
</context>
<context>
    <name>ExceptionDialog</name>
    <message>
        <source>Unhandled Exception</source>
        <translation>Exceção não tratada</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Program terminated due to unhandled exception!&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;O programa foi encerrado devido a uma exceção não tratada!&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please consider sending a bug report to the &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;bug tracker&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Considere enviar um relatório de erro para o &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;rastreador de problemas&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar para a área de transferência</translation>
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
        <translation>Arraste e solte arquivos de mídia ou URLs aqui</translation>
    </message>
</context>
<context>
    <name>Play In Step</name>
    <message>
        <source>Offset: {OFFSET}</source>
        <translation>Deslocamento: {OFFSET}</translation>
    </message>
    <message>
        <source>Offset: {OFFSET}, error: {ERROR}</source>
        <translation>Deslocamento: {OFFSET}, erro: {ERROR}</translation>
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
        <translation>Direto</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translation>Tipo de padrão</translation>
    </message>
    <message>
        <source>Resolver</source>
        <translation>Resolvedor</translation>
    </message>
    <message>
        <source>Invalid regular expression %1: %2</source>
        <translation>Expressão regular inválida %1: %2</translation>
    </message>
    <message>
        <source>Wildcard Host</source>
        <translation>Host com curingas</translation>
    </message>
    <message>
        <source>Wildcard URL</source>
        <translation>URL com curingas</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Expressão regular</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Rows First</source>
        <translation>Linhas primeiro</translation>
    </message>
    <message>
        <source>Columns First</source>
        <translation>Colunas primeiro</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Esticar</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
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
        <translation>Inverter horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Inverter verticalmente</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Transpor</translation>
    </message>
    <message>
        <source>Anti-transpose</source>
        <translation>Antitranspor</translation>
    </message>
    <message>
        <source>No Transform</source>
        <translation>Sem transformação</translation>
    </message>
    <message>
        <source>Single File</source>
        <translation>Arquivo único</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Directory (Shuffle)</source>
        <translation>Pasta (aleatório)</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Por software</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Por hardware</translation>
    </message>
    <message>
        <source>Hardware SP</source>
        <translation>Por hardware (SP)</translation>
    </message>
    <message>
        <source>Dummy</source>
        <translation>Fictício</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentagem</translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation>Código de tempo</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Melhor</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Pior</translation>
    </message>
    <message>
        <source>Best (Audio Only)</source>
        <translation>Melhor (somente áudio)</translation>
    </message>
    <message>
        <source>Worst (Audio Only)</source>
        <translation>Pior (somente áudio)</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Reprodutor</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Padrões</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Lista de reprodução</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Diversos</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Transmissão</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>Open log file</source>
        <translation>Abrir arquivo de registro</translation>
    </message>
    <message>
        <source>Pause background videos on single mode</source>
        <translation>Pausar vídeos em segundo plano no modo único</translation>
    </message>
    <message>
        <source>Pause videos when minimized</source>
        <translation>Pausar vídeos ao minimizar</translation>
    </message>
    <message>
        <source>Disable screensaver while playing</source>
        <translation>Desativar a proteção de tela durante a reprodução</translation>
    </message>
    <message>
        <source>Allow only one instance</source>
        <translation>Permitir apenas uma instância</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Sempre visível</translation>
    </message>
    <message>
        <source>Show overlay border for active video</source>
        <translation>Mostrar borda de sobreposição no vídeo ativo</translation>
    </message>
    <message>
        <source>Enable recent list, maximum size</source>
        <translation>Ativar lista de recentes, tamanho máximo</translation>
    </message>
    <message>
        <source>(items)</source>
        <translation>(itens)</translation>
    </message>
    <message>
        <source>Timeouts</source>
        <translation>Tempos limite</translation>
    </message>
    <message>
        <source>Video initialization timeout</source>
        <translation>Tempo limite de inicialização do vídeo</translation>
    </message>
    <message>
        <source>(sec)</source>
        <translation>(seg)</translation>
    </message>
    <message>
        <source>Hide overlay after timeout</source>
        <translation>Ocultar sobreposição após o tempo limite</translation>
    </message>
    <message>
        <source>Hide mouse after timeout</source>
        <translation>Ocultar o cursor do mouse após o tempo limite</translation>
    </message>
    <message>
        <source>Your language is missing or its translation could be better? Help translate {APP}: {LINK}</source>
        <translation>Seu idioma não está disponível ou a tradução poderia ser melhor? Ajude a traduzir o {APP}: {LINK}</translation>
    </message>
    <message>
        <source>Save window position and size</source>
        <translation>Salvar posição e tamanho da janela</translation>
    </message>
    <message>
        <source>Save videos playback position</source>
        <translation>Salvar a posição de reprodução dos vídeos</translation>
    </message>
    <message>
        <source>Save videos playing / paused status</source>
        <translation>Salvar o estado de reprodução / pausa dos vídeos</translation>
    </message>
    <message>
        <source>Warn about unsaved changes</source>
        <translation>Avisar sobre alterações não salvas</translation>
    </message>
    <message>
        <source>Disable pause with left mouse click</source>
        <translation>Desativar pausa com o botão esquerdo do mouse</translation>
    </message>
    <message>
        <source>Disable seek with mouse wheel</source>
        <translation>Desativar busca com a roda do mouse</translation>
    </message>
    <message>
        <source>Seek sync mode</source>
        <translation>Modo de sincronização da busca</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>Grid mode</source>
        <translation>Modo da grade</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Tamanho da grade</translation>
    </message>
    <message>
        <source>Fit grid cells</source>
        <translation>Ajustar células da grade</translation>
    </message>
    <message>
        <source>Shuffle on load</source>
        <translation>Embaralhar ao carregar</translation>
    </message>
    <message>
        <source>Aspect mode</source>
        <translation>Modo de proporção</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformação</translation>
    </message>
    <message>
        <source>Repeat mode</source>
        <translation>Modo de repetição</translation>
    </message>
    <message>
        <source>Audio mode</source>
        <translation>Modo de áudio</translation>
    </message>
    <message>
        <source>Start at random position</source>
        <translation>Iniciar em posição aleatória</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Sem som</translation>
    </message>
    <message>
        <source>Streaming Videos</source>
        <translation>Vídeos transmitidos</translation>
    </message>
    <message>
        <source>Stream quality</source>
        <translation>Qualidade da transmissão</translation>
    </message>
    <message>
        <source>Auto reload time</source>
        <translation>Tempo de recarga automática</translation>
    </message>
    <message>
        <source>(min)</source>
        <translation>(min)</translation>
    </message>
    <message>
        <source>Use {0} for HLS streams when possible</source>
        <translation>Usar {0} para transmissões HLS quando possível</translation>
    </message>
    <message>
        <source>Priority URL resolver</source>
        <translation>Resolvedor de URL prioritário</translation>
    </message>
    <message>
        <source>Resolver priority patterns</source>
        <translation>Padrões de prioridade dos resolvedores</translation>
    </message>
    <message>
        <source>Wildcard syntax</source>
        <translation>Sintaxe de curingas</translation>
    </message>
    <message>
        <source>&lt;b&gt;*&lt;/b&gt; matches zero or more characters, &lt;b&gt;?&lt;/b&gt; matches exactly one character.&lt;br&gt;Host wildcards only: &lt;b&gt;*.&lt;/b&gt;domain matches the domain and its subdomains, &lt;b&gt;**.&lt;/b&gt;domain matches its subdomains only.</source>
        <translation>&lt;b&gt;*&lt;/b&gt; corresponde a zero ou mais caracteres, &lt;b&gt;?&lt;/b&gt; corresponde a exatamente um caractere.&lt;br&gt;Somente para curingas de host: &lt;b&gt;*.&lt;/b&gt;domínio corresponde ao domínio e a seus subdomínios, &lt;b&gt;**.&lt;/b&gt;domínio corresponde apenas aos subdomínios.</translation>
    </message>
    <message>
        <source>Limit log file size</source>
        <translation>Limitar o tamanho do arquivo de registro</translation>
    </message>
    <message>
        <source>Log file size</source>
        <translation>Tamanho do arquivo de registro</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Log files to keep</source>
        <translation>Arquivos de registro a manter</translation>
    </message>
    <message>
        <source>Logging levels</source>
        <translation>Níveis de registro</translation>
    </message>
    <message>
        <source>Log level</source>
        <translation>Nível de registro</translation>
    </message>
    <message>
        <source>Log level (VLC)</source>
        <translation>Nível de registro (VLC)</translation>
    </message>
    <message>
        <source>Video Decoder</source>
        <translation>Decodificador de vídeo</translation>
    </message>
    <message>
        <source>Videos per process</source>
        <translation>Vídeos por processo</translation>
    </message>
    <message>
        <source>VLC Options</source>
        <translation>Opções do VLC</translation>
    </message>
    <message>
        <source>reference</source>
        <translation>referência</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>Experimental</translation>
    </message>
    <message>
        <source>Opaque overlay (fix black screen)</source>
        <translation>Sobreposição opaca (corrige tela preta)</translation>
    </message>
    <message>
        <source>Fake overlay invisibility (fix overlay on top of other windows)</source>
        <translation>Simular invisibilidade da sobreposição (corrige sobreposição sobre outras janelas)</translation>
    </message>
    <message>
        <source>Patterns marked as invalid regular expressions will not be saved. Save the other settings anyway?</source>
        <translation>Os padrões marcados como expressões regulares inválidas não serão salvos. Salvar as demais configurações mesmo assim?</translation>
    </message>
    <message>
        <source>Videos open at most</source>
        <translation>Vídeos abertos no máximo</translation>
    </message>
    <message>
        <source>(videos)</source>
        <translation>(vídeos)</translation>
    </message>
    <message>
        <source>Play In Step</source>
        <translation>Reproduzir em sincronia</translation>
    </message>
    <message>
        <source>All Cells</source>
        <translation>Todas as células</translation>
    </message>
    <message>
        <source>Cell Under Pointer</source>
        <translation>Célula sob o ponteiro</translation>
    </message>
    <message>
        <source>Single Or Chosen Cell</source>
        <translation>Célula do modo único ou escolhida</translation>
    </message>
    <message>
        <source>Play in step: a loading cell holds the others</source>
        <translation>Em sincronia: uma célula carregando segura as outras</translation>
    </message>
    <message>
        <source>Audio follows</source>
        <translation>O som segue</translation>
    </message>
</context>
<context>
    <name>SettingsDialog - Resolver Pattern Type</name>
    <message>
        <source>Host Wildcard</source>
        <translation>Host com curingas</translation>
    </message>
    <message>
        <source>URL Wildcard</source>
        <translation>URL com curingas</translation>
    </message>
    <message>
        <source>URL Regex</source>
        <translation>URL como expressão regular</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
</context>
<context>
    <name>Snapshots</name>
    <message>
        <source>Snapshot {ID} saved</source>
        <translation>Instantâneo {ID} salvo</translation>
    </message>
    <message>
        <source>Left out of snapshot {ID}</source>
        <translation>Deixado de fora do instantâneo {ID}</translation>
    </message>
    <message>
        <source>Snapshot {ID} loaded</source>
        <translation>Instantâneo {ID} carregado</translation>
    </message>
    <message>
        <source>Not restored from snapshot {ID}</source>
        <translation>Não restaurado do instantâneo {ID}</translation>
    </message>
</context>
<context>
    <name>Video Error</name>
    <message>
        <source>Stream is offline</source>
        <translation>A transmissão está fora do ar</translation>
    </message>
    <message>
        <source>Failed to resolve URL</source>
        <translation>Falha ao resolver a URL</translation>
    </message>
    <message>
        <source>Failed to load media</source>
        <translation>Falha ao carregar a mídia</translation>
    </message>
    <message>
        <source>Buffering timeout</source>
        <translation>Tempo esgotado ao carregar o buffer</translation>
    </message>
    <message>
        <source>Timed out to extract media track</source>
        <translation>Tempo esgotado ao extrair a faixa de mídia</translation>
    </message>
    <message>
        <source>Timed out setting initial state</source>
        <translation>Tempo esgotado ao definir o estado inicial</translation>
    </message>
    <message>
        <source>Video failed to initialize paused</source>
        <translation>Falha ao inicializar o vídeo pausado</translation>
    </message>
    <message>
        <source>Video stopped before initialization</source>
        <translation>O vídeo parou antes da inicialização</translation>
    </message>
    <message>
        <source>Live stream ended</source>
        <translation>Transmissão ao vivo encerrada</translation>
    </message>
    <message>
        <source>Video stopped unexpectedly</source>
        <translation>O vídeo parou inesperadamente</translation>
    </message>
    <message>
        <source>Player error</source>
        <translation>Erro do reprodutor</translation>
    </message>
    <message>
        <source>Media parse timeout</source>
        <translation>Tempo esgotado ao analisar a mídia</translation>
    </message>
    <message>
        <source>Media parse failed</source>
        <translation>Falha ao analisar a mídia</translation>
    </message>
    <message>
        <source>Player process ended unexpectedly</source>
        <translation>O processo do reprodutor terminou inesperadamente</translation>
    </message>
    <message>
        <source>Memory not allocated</source>
        <translation>Memória não alocada</translation>
    </message>
    <message>
        <source>Stream proxy is not available</source>
        <translation>O proxy de transmissão não está disponível</translation>
    </message>
    <message>
        <source>HTTP {STATUS}: {REASON}</source>
        <translation>HTTP {STATUS}: {REASON}</translation>
    </message>
    <message>
        <source>Unsupported stream encryption</source>
        <translation>Criptografia de transmissão não suportada</translation>
    </message>
    <message>
        <source>{ERROR}: {NAME}</source>
        <translation>{ERROR}: {NAME}</translation>
    </message>
    <message>
        <source>No new picture</source>
        <translation>Nenhuma imagem nova</translation>
    </message>
</context>
<context>
    <name>Video Status</name>
    <message>
        <source>Picking URL resolvers</source>
        <translation>Escolhendo resolvedores de URL</translation>
    </message>
    <message>
        <source>Playing URL directly</source>
        <translation>Reproduzindo URL diretamente</translation>
    </message>
    <message>
        <source>Resolving URL via {RESOLVER_NAME}</source>
        <translation>Resolvendo URL via {RESOLVER_NAME}</translation>
    </message>
    <message>
        <source>Parsing media</source>
        <translation>Analisando mídia</translation>
    </message>
    <message>
        <source>Buffering</source>
        <translation>Armazenando em buffer</translation>
    </message>
    <message>
        <source>Preparing video output</source>
        <translation>Preparando saída de vídeo</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Inicializando</translation>
    </message>
    <message>
        <source>Reconnecting in %1 s</source>
        <translation>Reconectando em %1 s</translation>
    </message>
</context>
<context>
    <name>Warning</name>
    <message>
        <source>Cannot load snapshot, it was saved for other videos</source>
        <translation>Não é possível carregar o instantâneo, pois ele foi salvo para outros vídeos</translation>
    </message>
    <message>
        <source>Cannot disable both video &amp; audio tracks</source>
        <translation>Não é possível desativar as faixas de vídeo e de áudio ao mesmo tempo</translation>
    </message>
    <message>
        <source>The grid opens at most {MAX} videos at once: {COUNT} were left out. A playlist saved now keeps them all.</source>
        <translation>A grade abre no máximo {MAX} vídeos de uma vez: {COUNT} ficaram de fora. Uma playlist salva agora mantém todos eles.</translation>
    </message>
    <message>
        <source>This display can show {COUNT} videos on native windows; the others play on the software back-end.</source>
        <translation>Esta tela pode mostrar {COUNT} vídeos em janelas nativas; os demais são reproduzidos pelo renderizador por software.</translation>
    </message>
    <message>
        <source>The hardware back-ends draw into X11 windows, which this display does not offer (start the program under X11 or XWayland). The videos play on the software back-end.</source>
        <translation>Os back-ends de hardware desenham em janelas X11, que esta tela não oferece (inicie o programa no X11 ou XWayland). Os vídeos são reproduzidos pelo back-end de software.</translation>
    </message>
</context>
</TS>
