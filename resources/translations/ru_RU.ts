<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Licensed under</source>
        <translation>Распространяется по лицензии</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>Ядро</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Библиотеки</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Графика</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>Переводы</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>version {APP_VERSION}</source>
        <translation>версия {APP_VERSION}</translation>
    </message>
    <message>
        <source>This program is licensed under the &lt;a href=&quot;{LICENSE_URL}&quot;&gt;license&lt;/a&gt;.</source>
        <translation>Эта программа распространяется по &lt;a href=&quot;{LICENSE_URL}&quot;&gt;лицензии&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Its source code is available &lt;a href=&quot;{SOURCE_URL}&quot;&gt;here&lt;/a&gt;.</source>
        <translation>Исходный код доступен &lt;a href=&quot;{SOURCE_URL}&quot;&gt;здесь&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Please send suggestions and bug reports to the &lt;a href=&quot;{BUGTRACKER_URL}&quot;&gt;bug tracker&lt;/a&gt;.</source>
        <translation>Пожалуйста, отправляйте предложения и сообщения об ошибках в &lt;a href=&quot;{BUGTRACKER_URL}&quot;&gt;систему отслеживания ошибок&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>This software was built using:</source>
        <translation>При создании программы использовались:</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>+5s</source>
        <translation>+5 с</translation>
    </message>
    <message>
        <source>+15s</source>
        <translation>+15 с</translation>
    </message>
    <message>
        <source>+30s</source>
        <translation>+30 с</translation>
    </message>
    <message>
        <source>-5s</source>
        <translation>-5 с</translation>
    </message>
    <message>
        <source>-15s</source>
        <translation>-15 с</translation>
    </message>
    <message>
        <source>-30s</source>
        <translation>-30 с</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Enter Single Mode</source>
        <translation>Включить одиночный режим</translation>
    </message>
    <message>
        <source>Leave Single Mode</source>
        <translation>Выйти из одиночного режима</translation>
    </message>
    <message>
        <source>Previous Video</source>
        <translation>Предыдущее видео</translation>
    </message>
    <message>
        <source>Next Video</source>
        <translation>Следующее видео</translation>
    </message>
    <message>
        <source>Play Previous File</source>
        <translation>Воспроизвести предыдущий файл</translation>
    </message>
    <message>
        <source>Play Next File</source>
        <translation>Воспроизвести следующий файл</translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation>Таймкод</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Случайно</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Следующий кадр</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Предыдущий кадр</translation>
    </message>
    <message>
        <source>Random Loop</source>
        <translation>Случайный фрагмент</translation>
    </message>
    <message>
        <source>Set Loop Start</source>
        <translation>Задать начало цикла</translation>
    </message>
    <message>
        <source>Set Loop End</source>
        <translation>Задать конец цикла</translation>
    </message>
    <message>
        <source>Loop Reset</source>
        <translation>Сбросить цикл</translation>
    </message>
    <message>
        <source>Repeat Single File</source>
        <translation>Повторять один файл</translation>
    </message>
    <message>
        <source>Repeat Directory</source>
        <translation>Повторять папку</translation>
    </message>
    <message>
        <source>Repeat Directory (Shuffle)</source>
        <translation>Повторять папку (вперемешку)</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Быстрее</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Медленнее</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычная</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Zoom Reset</source>
        <translation>Сбросить масштаб</translation>
    </message>
    <message>
        <source>Aspect Fit</source>
        <translation>Вписать</translation>
    </message>
    <message>
        <source>Aspect Stretch</source>
        <translation>Растянуть</translation>
    </message>
    <message>
        <source>Aspect None</source>
        <translation>Без коррекции пропорций</translation>
    </message>
    <message>
        <source>Rotate 90</source>
        <translation>Повернуть на 90°</translation>
    </message>
    <message>
        <source>Rotate 180</source>
        <translation>Повернуть на 180°</translation>
    </message>
    <message>
        <source>Rotate 270</source>
        <translation>Повернуть на 270°</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Транспонировать</translation>
    </message>
    <message>
        <source>Anti-transpose</source>
        <translation>Антитранспонировать</translation>
    </message>
    <message>
        <source>No Transform</source>
        <translation>Без преобразования</translation>
    </message>
    <message>
        <source>Sync By Percent</source>
        <translation>Синхронизировать по проценту</translation>
    </message>
    <message>
        <source>Sync By Timecode</source>
        <translation>Синхронизировать по таймкоду</translation>
    </message>
    <message>
        <source>Stream Quality</source>
        <translation>Качество потока</translation>
    </message>
    <message>
        <source>Video Track</source>
        <translation>Видеодорожка</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Аудиодорожка</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Перезагрузить</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>Автоперезагрузка</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Воспроизведение / пауза</translation>
    </message>
    <message>
        <source>Save Snapshot</source>
        <translation>Сохранить снимок состояния</translation>
    </message>
    <message>
        <source>Delete Snapshot</source>
        <translation>Удалить снимок состояния</translation>
    </message>
    <message>
        <source>Load Snapshot</source>
        <translation>Загрузить снимок состояния</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Перемешать</translation>
    </message>
    <message>
        <source>Shuffle On Load</source>
        <translation>Перемешивать при загрузке</translation>
    </message>
    <message>
        <source>Rows First</source>
        <translation>Сначала строки</translation>
    </message>
    <message>
        <source>Columns First</source>
        <translation>Сначала столбцы</translation>
    </message>
    <message>
        <source>Fit Cells</source>
        <translation>Подогнать ячейки</translation>
    </message>
    <message>
        <source>Size: %v</source>
        <translation>Размер: %v</translation>
    </message>
    <message>
        <source>Disable Click Pause</source>
        <translation>Отключить паузу по щелчку</translation>
    </message>
    <message>
        <source>Disable Wheel Seek</source>
        <translation>Отключить перемотку колесом</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Полноэкранный режим</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Добавить файлы</translation>
    </message>
    <message>
        <source>Add URL(s)</source>
        <translation>Добавить URL</translation>
    </message>
    <message>
        <source>From Clipboard</source>
        <translation>Из буфера обмена</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Недавние</translation>
    </message>
    <message>
        <source>Open Playlist</source>
        <translation>Открыть плейлист</translation>
    </message>
    <message>
        <source>Recent Playlists</source>
        <translation>Недавние плейлисты</translation>
    </message>
    <message>
        <source>Save Playlist</source>
        <translation>Сохранить плейлист</translation>
    </message>
    <message>
        <source>Close Playlist</source>
        <translation>Закрыть плейлист</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Jump (to)</source>
        <translation>Перейти (к)</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Цикл</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Пропорции</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Преобразование</translation>
    </message>
    <message>
        <source>[ALL]</source>
        <translation>[ВСЕ]</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>Seek Sync</source>
        <translation>Синхронизация перемотки</translation>
    </message>
    <message>
        <source>Sync Others</source>
        <translation>Синхронизировать остальные</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Процент</translation>
    </message>
    <message>
        <source>Playlist Settings</source>
        <translation>Настройки плейлиста</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>Снимки состояния</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Дорожки</translation>
    </message>
    <message>
        <source>Audio Mode</source>
        <translation>Режим звука</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Disable Video</source>
        <translation>Отключить видео</translation>
    </message>
    <message>
        <source>Disable Audio</source>
        <translation>Отключить звук</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Очистить список</translation>
    </message>
    <message>
        <source>Subtitle Track</source>
        <translation>Дорожка субтитров</translation>
    </message>
    <message>
        <source>Disable Subtitles</source>
        <translation>Отключить субтитры</translation>
    </message>
    <message>
        <source>Play In Step</source>
        <translation>Синхронное воспроизведение</translation>
    </message>
    <message>
        <source>Offset +1 Frame</source>
        <translation>Смещение +1 кадр</translation>
    </message>
    <message>
        <source>Offset -1 Frame</source>
        <translation>Смещение -1 кадр</translation>
    </message>
    <message>
        <source>Offset +100 ms</source>
        <translation>Смещение +100 мс</translation>
    </message>
    <message>
        <source>Offset -100 ms</source>
        <translation>Смещение -100 мс</translation>
    </message>
    <message>
        <source>Set Offset</source>
        <translation>Задать смещение</translation>
    </message>
    <message>
        <source>Align here</source>
        <translation>Выровнять здесь</translation>
    </message>
    <message>
        <source>All Cells</source>
        <translation>Все ячейки</translation>
    </message>
    <message>
        <source>Cell Under Pointer</source>
        <translation>Ячейка под указателем</translation>
    </message>
    <message>
        <source>Single Or Chosen Cell</source>
        <translation>Ячейка одиночного режима или выбранная</translation>
    </message>
    <message>
        <source>Sound From Here</source>
        <translation>Звук отсюда</translation>
    </message>
    <message>
        <source>Audio follows</source>
        <translation>Звук следует за</translation>
    </message>
</context>
<context>
    <name>Audio Mode</name>
    <message>
        <source>Original</source>
        <translation>Исходный</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Стерео</translation>
    </message>
    <message>
        <source>Reverse Stereo</source>
        <translation>Обратное стерео</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Левый</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Правый</translation>
    </message>
    <message>
        <source>Dolby Surround</source>
        <translation>Dolby Surround</translation>
    </message>
    <message>
        <source>Headphones</source>
        <translation>Наушники</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Моно</translation>
    </message>
</context>
<context>
    <name>Audio Volume</name>
    <message>
        <source>Increase Volume</source>
        <translation>Увеличить громкость</translation>
    </message>
    <message>
        <source>Decrease Volume</source>
        <translation>Уменьшить громкость</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Выключить звук</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Включить звук</translation>
    </message>
</context>
<context>
    <name>Auto Reload Timer</name>
    <message>
        <source>Disabled</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>мин.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
</context>
<context>
    <name>Dialog - Add Files</name>
    <message>
        <source>Add Files</source>
        <comment>Header</comment>
        <translation>Добавить файлы</translation>
    </message>
    <message>
        <source>Media</source>
        <comment>File formats</comment>
        <translation>Медиафайлы</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>File formats</comment>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Audio</source>
        <comment>File formats</comment>
        <translation>Аудио</translation>
    </message>
</context>
<context>
    <name>Dialog - Add URLs</name>
    <message>
        <source>Supported URL schemas: {SCHEMAS}</source>
        <translation>Поддерживаемые схемы URL: {SCHEMAS}</translation>
    </message>
    <message>
        <source>Supported sites: {SERVICES}</source>
        <translation>Поддерживаемые сайты: {SERVICES}</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Add URL(s)</source>
        <comment>Header</comment>
        <translation>Добавить URL</translation>
    </message>
</context>
<context>
    <name>Dialog - Enter timecode</name>
    <message>
        <source>Enter timecode</source>
        <comment>Header</comment>
        <translation>Ввод таймкода</translation>
    </message>
    <message>
        <source>Position (hh:mm:ss):</source>
        <translation>Позиция (чч:мм:сс):</translation>
    </message>
</context>
<context>
    <name>Dialog - Open Playlist</name>
    <message>
        <source>Open Playlist</source>
        <comment>Header</comment>
        <translation>Открыть плейлист</translation>
    </message>
    <message>
        <source>Tessamorph Playlists</source>
        <comment>File format</comment>
        <translation>Плейлисты Tessamorph</translation>
    </message>
</context>
<context>
    <name>Dialog - Playlist close</name>
    <message>
        <source>Playlist</source>
        <comment>Header</comment>
        <translation>Плейлист</translation>
    </message>
    <message>
        <source>Do you want to save the playlist?</source>
        <translation>Сохранить плейлист?</translation>
    </message>
</context>
<context>
    <name>Dialog - Playlist overwrite</name>
    <message>
        <source>Playlist</source>
        <comment>Header</comment>
        <translation>Плейлист</translation>
    </message>
    <message>
        <source>Do you want to overwrite {FILE_NAME}?</source>
        <translation>Перезаписать {FILE_NAME}?</translation>
    </message>
</context>
<context>
    <name>Dialog - Rename video</name>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Rename video</source>
        <comment>Header</comment>
        <translation>Переименовать видео</translation>
    </message>
</context>
<context>
    <name>Dialog - Rename video - Select color</name>
    <message>
        <source>Select color</source>
        <comment>Header</comment>
        <translation>Выбор цвета</translation>
    </message>
</context>
<context>
    <name>Dialog - Save Playlist</name>
    <message>
        <source>Save Playlist</source>
        <comment>Header</comment>
        <translation>Сохранить плейлист</translation>
    </message>
</context>
<context>
    <name>Dialog - Set auto reload timer</name>
    <message>
        <source>Set auto reload timer</source>
        <comment>Header</comment>
        <translation>Таймер автоперезагрузки</translation>
    </message>
</context>
<context>
    <name>Dialog - Set grid size</name>
    <message>
        <source>Set grid size</source>
        <comment>Header</comment>
        <translation>Размер сетки</translation>
    </message>
</context>
<context>
    <name>Dialog - Set offset</name>
    <message>
        <source>Offset to the shared clock (ms)</source>
        <translation>Смещение относительно общих часов (мс)</translation>
    </message>
</context>
<context>
    <name>Dialog - Settings apply restart</name>
    <message>
        <source>Settings</source>
        <comment>Header</comment>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Restart is required for the new settings to take effect.</source>
        <translation>Новые настройки вступят в силу после перезапуска.</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>VLC player is required!</source>
        <translation>Требуется проигрыватель VLC!</translation>
    </message>
    <message>
        <source>Please visit &lt;a href=&quot;{VLC_URL}&quot;&gt;VLC official site&lt;/a&gt; for instructions on how to install it.</source>
        <translation>Инструкции по установке см. на &lt;a href=&quot;{VLC_URL}&quot;&gt;официальном сайте VLC&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>No valid URLs found!</source>
        <translation>Допустимые URL не найдены!</translation>
    </message>
    <message>
        <source>No valid URLs or files found!</source>
        <translation>Допустимые URL или файлы не найдены!</translation>
    </message>
    <message>
        <source>No supported files or URLs!</source>
        <translation>Нет поддерживаемых файлов или URL!</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Файл не найден!</translation>
    </message>
    <message>
        <source>Invalid playlist format!</source>
        <translation>Неверный формат плейлиста!</translation>
    </message>
    <message>
        <source>Cannot read the playlist file!</source>
        <translation>Не удаётся прочитать файл плейлиста!</translation>
    </message>
    <message>
        <source>Empty or invalid playlist!</source>
        <translation>Плейлист пуст или повреждён!</translation>
    </message>
    <message>
        <source>Cannot save the playlist file!</source>
        <translation>Не удаётся сохранить файл плейлиста!</translation>
    </message>
    <message>
        <source>Log file does not exist!</source>
        <translation>Файл журнала не существует!</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>нет такого файла или папки</translation>
    </message>
    <message>
        <source>not a kind of file the player opens</source>
        <translation>проигрыватель не открывает файлы такого типа</translation>
    </message>
    <message>
        <source>a folder without media files</source>
        <translation>папка без медиафайлов</translation>
    </message>
    <message>
        <source>not a URL the player opens</source>
        <translation>проигрыватель не открывает такой URL</translation>
    </message>
    <message>
        <source>neither a file nor a folder</source>
        <translation>не файл и не папка</translation>
    </message>
    <message>
        <source>its name holds a line break</source>
        <translation>имя содержит перевод строки</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>и ещё %1</translation>
    </message>
    <message>
        <source>Not added:</source>
        <translation>Не добавлено:</translation>
    </message>
</context>
<context>
    <name>ErrorLevel</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Критическая ошибка</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Отладка</translation>
    </message>
</context>
<context>
    <name>ExceptionDialog</name>
    <message>
        <source>Unhandled Exception</source>
        <translation>Необработанное исключение</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Program terminated due to unhandled exception!&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Программа завершена из-за необработанного исключения!&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please consider sending a bug report to the &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;bug tracker&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Пожалуйста, отправьте сообщение об ошибке в &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;систему отслеживания ошибок&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
</context>
<context>
    <name>Grid Size</name>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
</context>
<context>
    <name>Main Window</name>
    <message>
        <source>Drag and drop media files or URLs here</source>
        <translation>Перетащите сюда медиафайлы или URL</translation>
    </message>
</context>
<context>
    <name>Play In Step</name>
    <message>
        <source>Offset: {OFFSET}</source>
        <translation>Смещение: {OFFSET}</translation>
    </message>
    <message>
        <source>Offset: {OFFSET}, error: {ERROR}</source>
        <translation>Смещение: {OFFSET}, ошибка: {ERROR}</translation>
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
        <translation>Напрямую</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translation>Тип шаблона</translation>
    </message>
    <message>
        <source>Resolver</source>
        <translation>Обработчик</translation>
    </message>
    <message>
        <source>Invalid regular expression %1: %2</source>
        <translation>Недопустимое регулярное выражение %1: %2</translation>
    </message>
    <message>
        <source>Wildcard Host</source>
        <translation>Маска хоста</translation>
    </message>
    <message>
        <source>Wildcard URL</source>
        <translation>Маска URL</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Регулярное выражение</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Rows First</source>
        <translation>Сначала строки</translation>
    </message>
    <message>
        <source>Columns First</source>
        <translation>Сначала столбцы</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Вписать</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Растянуть</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Rotate 90</source>
        <translation>Повернуть на 90°</translation>
    </message>
    <message>
        <source>Rotate 180</source>
        <translation>Повернуть на 180°</translation>
    </message>
    <message>
        <source>Rotate 270</source>
        <translation>Повернуть на 270°</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Транспонировать</translation>
    </message>
    <message>
        <source>Anti-transpose</source>
        <translation>Антитранспонировать</translation>
    </message>
    <message>
        <source>No Transform</source>
        <translation>Без преобразования</translation>
    </message>
    <message>
        <source>Single File</source>
        <translation>Один файл</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Directory (Shuffle)</source>
        <translation>Папка (вперемешку)</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Программный</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Аппаратный</translation>
    </message>
    <message>
        <source>Hardware SP</source>
        <translation>Аппаратный SP</translation>
    </message>
    <message>
        <source>Dummy</source>
        <translation>Фиктивный</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Процент</translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation>Таймкод</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Лучшее</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Худшее</translation>
    </message>
    <message>
        <source>Best (Audio Only)</source>
        <translation>Лучшее (только звук)</translation>
    </message>
    <message>
        <source>Worst (Audio Only)</source>
        <translation>Худшее (только звук)</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Проигрыватель</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Плейлист</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Разное</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Потоковое вещание</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Журналирование</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>Open log file</source>
        <translation>Открыть файл журнала</translation>
    </message>
    <message>
        <source>Pause background videos on single mode</source>
        <translation>Ставить фоновые видео на паузу в одиночном режиме</translation>
    </message>
    <message>
        <source>Pause videos when minimized</source>
        <translation>Ставить видео на паузу при сворачивании</translation>
    </message>
    <message>
        <source>Disable screensaver while playing</source>
        <translation>Отключать заставку во время воспроизведения</translation>
    </message>
    <message>
        <source>Allow only one instance</source>
        <translation>Разрешить только один экземпляр</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Поверх всех окон</translation>
    </message>
    <message>
        <source>Show overlay border for active video</source>
        <translation>Показывать рамку вокруг активного видео</translation>
    </message>
    <message>
        <source>Enable recent list, maximum size</source>
        <translation>Включить список недавних, максимальный размер</translation>
    </message>
    <message>
        <source>(items)</source>
        <translation>(элементов)</translation>
    </message>
    <message>
        <source>Timeouts</source>
        <translation>Тайм-ауты</translation>
    </message>
    <message>
        <source>Video initialization timeout</source>
        <translation>Тайм-аут инициализации видео</translation>
    </message>
    <message>
        <source>(sec)</source>
        <translation>(с)</translation>
    </message>
    <message>
        <source>Hide overlay after timeout</source>
        <translation>Скрывать панель после тайм-аута</translation>
    </message>
    <message>
        <source>Hide mouse after timeout</source>
        <translation>Скрывать указатель мыши после тайм-аута</translation>
    </message>
    <message>
        <source>Your language is missing or its translation could be better? Help translate {APP}: {LINK}</source>
        <translation>Вашего языка нет или перевод можно улучшить? Помогите перевести {APP}: {LINK}</translation>
    </message>
    <message>
        <source>Save window position and size</source>
        <translation>Сохранять положение и размер окна</translation>
    </message>
    <message>
        <source>Save videos playback position</source>
        <translation>Сохранять позицию воспроизведения видео</translation>
    </message>
    <message>
        <source>Save videos playing / paused status</source>
        <translation>Сохранять состояние видео (воспроизведение / пауза)</translation>
    </message>
    <message>
        <source>Warn about unsaved changes</source>
        <translation>Предупреждать о несохранённых изменениях</translation>
    </message>
    <message>
        <source>Disable pause with left mouse click</source>
        <translation>Отключить паузу по щелчку левой кнопкой мыши</translation>
    </message>
    <message>
        <source>Disable seek with mouse wheel</source>
        <translation>Отключить перемотку колесом мыши</translation>
    </message>
    <message>
        <source>Seek sync mode</source>
        <translation>Режим синхронизации перемотки</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>Grid mode</source>
        <translation>Режим сетки</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Размер сетки</translation>
    </message>
    <message>
        <source>Fit grid cells</source>
        <translation>Подгонять ячейки сетки</translation>
    </message>
    <message>
        <source>Shuffle on load</source>
        <translation>Перемешивать при загрузке</translation>
    </message>
    <message>
        <source>Aspect mode</source>
        <translation>Режим пропорций</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Преобразование</translation>
    </message>
    <message>
        <source>Repeat mode</source>
        <translation>Режим повтора</translation>
    </message>
    <message>
        <source>Audio mode</source>
        <translation>Режим звука</translation>
    </message>
    <message>
        <source>Start at random position</source>
        <translation>Начинать со случайной позиции</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>На паузе</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Без звука</translation>
    </message>
    <message>
        <source>Streaming Videos</source>
        <translation>Потоковые видео</translation>
    </message>
    <message>
        <source>Stream quality</source>
        <translation>Качество потока</translation>
    </message>
    <message>
        <source>Auto reload time</source>
        <translation>Время автоперезагрузки</translation>
    </message>
    <message>
        <source>(min)</source>
        <translation>(мин)</translation>
    </message>
    <message>
        <source>Use {0} for HLS streams when possible</source>
        <translation>Использовать {0} для потоков HLS, когда возможно</translation>
    </message>
    <message>
        <source>Priority URL resolver</source>
        <translation>Приоритетный обработчик URL</translation>
    </message>
    <message>
        <source>Resolver priority patterns</source>
        <translation>Шаблоны приоритета обработчиков</translation>
    </message>
    <message>
        <source>Wildcard syntax</source>
        <translation>Синтаксис масок</translation>
    </message>
    <message>
        <source>&lt;b&gt;*&lt;/b&gt; matches zero or more characters, &lt;b&gt;?&lt;/b&gt; matches exactly one character.&lt;br&gt;Host wildcards only: &lt;b&gt;*.&lt;/b&gt;domain matches the domain and its subdomains, &lt;b&gt;**.&lt;/b&gt;domain matches its subdomains only.</source>
        <translation>&lt;b&gt;*&lt;/b&gt; соответствует нулю или более символам, &lt;b&gt;?&lt;/b&gt; — ровно одному символу.&lt;br&gt;Только для масок хоста: &lt;b&gt;*.&lt;/b&gt;домен соответствует домену и его поддоменам, &lt;b&gt;**.&lt;/b&gt;домен — только его поддоменам.</translation>
    </message>
    <message>
        <source>Limit log file size</source>
        <translation>Ограничить размер файла журнала</translation>
    </message>
    <message>
        <source>Log file size</source>
        <translation>Размер файла журнала</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>Log files to keep</source>
        <translation>Хранить файлов журнала</translation>
    </message>
    <message>
        <source>Logging levels</source>
        <translation>Уровни журналирования</translation>
    </message>
    <message>
        <source>Log level</source>
        <translation>Уровень журналирования</translation>
    </message>
    <message>
        <source>Log level (VLC)</source>
        <translation>Уровень журналирования (VLC)</translation>
    </message>
    <message>
        <source>Video Decoder</source>
        <translation>Видеодекодер</translation>
    </message>
    <message>
        <source>Videos per process</source>
        <translation>Видео на процесс</translation>
    </message>
    <message>
        <source>VLC Options</source>
        <translation>Параметры VLC</translation>
    </message>
    <message>
        <source>reference</source>
        <translation>справка</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>Экспериментальные</translation>
    </message>
    <message>
        <source>Opaque overlay (fix black screen)</source>
        <translation>Непрозрачная панель (исправляет чёрный экран)</translation>
    </message>
    <message>
        <source>Fake overlay invisibility (fix overlay on top of other windows)</source>
        <translation>Имитация невидимости панели (исправляет панель поверх других окон)</translation>
    </message>
    <message>
        <source>Patterns marked as invalid regular expressions will not be saved. Save the other settings anyway?</source>
        <translation>Шаблоны, отмеченные как недопустимые регулярные выражения, не будут сохранены. Всё равно сохранить остальные настройки?</translation>
    </message>
    <message>
        <source>Videos open at most</source>
        <translation>Не больше открытых видео</translation>
    </message>
    <message>
        <source>(videos)</source>
        <translation>(видео)</translation>
    </message>
    <message>
        <source>Play In Step</source>
        <translation>Синхронное воспроизведение</translation>
    </message>
    <message>
        <source>All Cells</source>
        <translation>Все ячейки</translation>
    </message>
    <message>
        <source>Cell Under Pointer</source>
        <translation>Ячейка под указателем</translation>
    </message>
    <message>
        <source>Single Or Chosen Cell</source>
        <translation>Ячейка одиночного режима или выбранная</translation>
    </message>
    <message>
        <source>Play in step: a loading cell holds the others</source>
        <translation>Синхронное воспроизведение: загружающаяся ячейка задерживает остальные</translation>
    </message>
    <message>
        <source>Audio follows</source>
        <translation>Звук следует за</translation>
    </message>
</context>
<context>
    <name>SettingsDialog - Resolver Pattern Type</name>
    <message>
        <source>Host Wildcard</source>
        <translation>Маска хоста</translation>
    </message>
    <message>
        <source>URL Wildcard</source>
        <translation>Маска URL</translation>
    </message>
    <message>
        <source>URL Regex</source>
        <translation>Регулярное выражение URL</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Отключено</translation>
    </message>
</context>
<context>
    <name>Snapshots</name>
    <message>
        <source>Snapshot {ID} saved</source>
        <translation>Снимок {ID} сохранён</translation>
    </message>
    <message>
        <source>Left out of snapshot {ID}</source>
        <translation>Не вошло в снимок {ID}</translation>
    </message>
    <message>
        <source>Snapshot {ID} loaded</source>
        <translation>Снимок {ID} загружен</translation>
    </message>
    <message>
        <source>Not restored from snapshot {ID}</source>
        <translation>Не восстановлено из снимка {ID}</translation>
    </message>
</context>
<context>
    <name>Video Error</name>
    <message>
        <source>Stream is offline</source>
        <translation>Трансляция не ведётся</translation>
    </message>
    <message>
        <source>Failed to resolve URL</source>
        <translation>Не удалось обработать URL</translation>
    </message>
    <message>
        <source>Failed to load media</source>
        <translation>Не удалось загрузить медиа</translation>
    </message>
    <message>
        <source>Buffering timeout</source>
        <translation>Истекло время буферизации</translation>
    </message>
    <message>
        <source>Timed out to extract media track</source>
        <translation>Истекло время извлечения медиадорожки</translation>
    </message>
    <message>
        <source>Timed out setting initial state</source>
        <translation>Истекло время установки начального состояния</translation>
    </message>
    <message>
        <source>Video failed to initialize paused</source>
        <translation>Не удалось инициализировать видео в режиме паузы</translation>
    </message>
    <message>
        <source>Video stopped before initialization</source>
        <translation>Видео остановлено до инициализации</translation>
    </message>
    <message>
        <source>Live stream ended</source>
        <translation>Прямая трансляция завершена</translation>
    </message>
    <message>
        <source>Video stopped unexpectedly</source>
        <translation>Видео неожиданно остановлено</translation>
    </message>
    <message>
        <source>Player error</source>
        <translation>Ошибка проигрывателя</translation>
    </message>
    <message>
        <source>Media parse timeout</source>
        <translation>Истекло время анализа медиа</translation>
    </message>
    <message>
        <source>Media parse failed</source>
        <translation>Ошибка анализа медиа</translation>
    </message>
    <message>
        <source>Player process ended unexpectedly</source>
        <translation>Процесс проигрывателя неожиданно завершился</translation>
    </message>
    <message>
        <source>Memory not allocated</source>
        <translation>Не удалось выделить память</translation>
    </message>
    <message>
        <source>Stream proxy is not available</source>
        <translation>Прокси потока недоступен</translation>
    </message>
    <message>
        <source>HTTP {STATUS}: {REASON}</source>
        <translation>HTTP {STATUS}: {REASON}</translation>
    </message>
    <message>
        <source>Unsupported stream encryption</source>
        <translation>Неподдерживаемое шифрование потока</translation>
    </message>
    <message>
        <source>{ERROR}: {NAME}</source>
        <translation>{ERROR}: {NAME}</translation>
    </message>
    <message>
        <source>No new picture</source>
        <translation>Нет нового изображения</translation>
    </message>
</context>
<context>
    <name>Video Status</name>
    <message>
        <source>Picking URL resolvers</source>
        <translation>Выбор обработчиков URL</translation>
    </message>
    <message>
        <source>Playing URL directly</source>
        <translation>Прямое воспроизведение URL</translation>
    </message>
    <message>
        <source>Resolving URL via {RESOLVER_NAME}</source>
        <translation>Обработка URL через {RESOLVER_NAME}</translation>
    </message>
    <message>
        <source>Parsing media</source>
        <translation>Анализ медиа</translation>
    </message>
    <message>
        <source>Buffering</source>
        <translation>Буферизация</translation>
    </message>
    <message>
        <source>Preparing video output</source>
        <translation>Подготовка вывода видео</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Инициализация</translation>
    </message>
    <message>
        <source>Reconnecting in %1 s</source>
        <translation>Переподключение через %1 с</translation>
    </message>
</context>
<context>
    <name>Warning</name>
    <message>
        <source>Cannot load snapshot, it was saved for other videos</source>
        <translation>Невозможно загрузить снимок состояния: он был сохранён для других видео</translation>
    </message>
    <message>
        <source>Cannot disable both video &amp; audio tracks</source>
        <translation>Невозможно отключить одновременно видео- и аудиодорожки</translation>
    </message>
    <message>
        <source>The grid opens at most {MAX} videos at once: {COUNT} were left out. A playlist saved now keeps them all.</source>
        <translation>Сетка открывает не более {MAX} видео одновременно: {COUNT} не открыты. Сохранённый сейчас плейлист сохранит их все.</translation>
    </message>
    <message>
        <source>This display can show {COUNT} videos on native windows; the others play on the software back-end.</source>
        <translation>Этот экран может показать {COUNT} видео в собственных окнах; остальные воспроизводятся программным способом.</translation>
    </message>
    <message>
        <source>The hardware back-ends draw into X11 windows, which this display does not offer (start the program under X11 or XWayland). The videos play on the software back-end.</source>
        <translation>Аппаратные движки рисуют в окнах X11, которых этот дисплей не предоставляет (запустите программу под X11 или XWayland). Видео воспроизводятся программным движком.</translation>
    </message>
</context>
</TS>
