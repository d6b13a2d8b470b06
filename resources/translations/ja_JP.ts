<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Licensed under</source>
        <translation>ライセンス</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>コア</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>ライブラリ</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>グラフィックス</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>翻訳</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>version {APP_VERSION}</source>
        <translation>バージョン {APP_VERSION}</translation>
    </message>
    <message>
        <source>This program is licensed under the &lt;a href=&quot;{LICENSE_URL}&quot;&gt;license&lt;/a&gt;.</source>
        <translation>このプログラムは&lt;a href=&quot;{LICENSE_URL}&quot;&gt;ライセンス&lt;/a&gt;の下で提供されています。</translation>
    </message>
    <message>
        <source>Its source code is available &lt;a href=&quot;{SOURCE_URL}&quot;&gt;here&lt;/a&gt;.</source>
        <translation>ソースコードは&lt;a href=&quot;{SOURCE_URL}&quot;&gt;こちら&lt;/a&gt;から入手できます。</translation>
    </message>
    <message>
        <source>Please send suggestions and bug reports to the &lt;a href=&quot;{BUGTRACKER_URL}&quot;&gt;bug tracker&lt;/a&gt;.</source>
        <translation>ご提案やバグ報告は&lt;a href=&quot;{BUGTRACKER_URL}&quot;&gt;バグトラッカー&lt;/a&gt;までお寄せください。</translation>
    </message>
    <message>
        <source>This software was built using:</source>
        <translation>このソフトウェアは以下を使用して構築されています:</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>+5s</source>
        <translation>+5秒</translation>
    </message>
    <message>
        <source>+15s</source>
        <translation>+15秒</translation>
    </message>
    <message>
        <source>+30s</source>
        <translation>+30秒</translation>
    </message>
    <message>
        <source>-5s</source>
        <translation>-5秒</translation>
    </message>
    <message>
        <source>-15s</source>
        <translation>-15秒</translation>
    </message>
    <message>
        <source>-30s</source>
        <translation>-30秒</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Enter Single Mode</source>
        <translation>シングルモードに切り替え</translation>
    </message>
    <message>
        <source>Leave Single Mode</source>
        <translation>シングルモードを終了</translation>
    </message>
    <message>
        <source>Previous Video</source>
        <translation>前の動画</translation>
    </message>
    <message>
        <source>Next Video</source>
        <translation>次の動画</translation>
    </message>
    <message>
        <source>Play Previous File</source>
        <translation>前のファイルを再生</translation>
    </message>
    <message>
        <source>Play Next File</source>
        <translation>次のファイルを再生</translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation>タイムコード</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>ランダム</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>次のフレーム</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>前のフレーム</translation>
    </message>
    <message>
        <source>Random Loop</source>
        <translation>ランダムループ</translation>
    </message>
    <message>
        <source>Set Loop Start</source>
        <translation>ループ開始点を設定</translation>
    </message>
    <message>
        <source>Set Loop End</source>
        <translation>ループ終了点を設定</translation>
    </message>
    <message>
        <source>Loop Reset</source>
        <translation>ループをリセット</translation>
    </message>
    <message>
        <source>Repeat Single File</source>
        <translation>1 ファイルをリピート</translation>
    </message>
    <message>
        <source>Repeat Directory</source>
        <translation>フォルダーをリピート</translation>
    </message>
    <message>
        <source>Repeat Directory (Shuffle)</source>
        <translation>フォルダーをリピート（シャッフル）</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>速度を上げる</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>速度を下げる</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準速度</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom Reset</source>
        <translation>ズームをリセット</translation>
    </message>
    <message>
        <source>Aspect Fit</source>
        <translation>アスペクト比: フィット</translation>
    </message>
    <message>
        <source>Aspect Stretch</source>
        <translation>アスペクト比: 引き伸ばし</translation>
    </message>
    <message>
        <source>Aspect None</source>
        <translation>アスペクト比: なし</translation>
    </message>
    <message>
        <source>Rotate 90</source>
        <translation>90°回転</translation>
    </message>
    <message>
        <source>Rotate 180</source>
        <translation>180°回転</translation>
    </message>
    <message>
        <source>Rotate 270</source>
        <translation>270°回転</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>転置</translation>
    </message>
    <message>
        <source>Anti-transpose</source>
        <translation>逆転置</translation>
    </message>
    <message>
        <source>No Transform</source>
        <translation>変形なし</translation>
    </message>
    <message>
        <source>Sync By Percent</source>
        <translation>パーセントで同期</translation>
    </message>
    <message>
        <source>Sync By Timecode</source>
        <translation>タイムコードで同期</translation>
    </message>
    <message>
        <source>Stream Quality</source>
        <translation>ストリームの画質</translation>
    </message>
    <message>
        <source>Video Track</source>
        <translation>映像トラック</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>音声トラック</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>再読み込み</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>自動再読み込み</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>再生 / 一時停止</translation>
    </message>
    <message>
        <source>Save Snapshot</source>
        <translation>スナップショットを保存</translation>
    </message>
    <message>
        <source>Delete Snapshot</source>
        <translation>スナップショットを削除</translation>
    </message>
    <message>
        <source>Load Snapshot</source>
        <translation>スナップショットを読み込む</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>シャッフル</translation>
    </message>
    <message>
        <source>Shuffle On Load</source>
        <translation>読み込み時にシャッフル</translation>
    </message>
    <message>
        <source>Rows First</source>
        <translation>行優先</translation>
    </message>
    <message>
        <source>Columns First</source>
        <translation>列優先</translation>
    </message>
    <message>
        <source>Fit Cells</source>
        <translation>セルに合わせる</translation>
    </message>
    <message>
        <source>Size: %v</source>
        <translation>サイズ: %v</translation>
    </message>
    <message>
        <source>Disable Click Pause</source>
        <translation>クリックで一時停止しない</translation>
    </message>
    <message>
        <source>Disable Wheel Seek</source>
        <translation>ホイールでシークしない</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <source>Add URL(s)</source>
        <translation>URL を追加</translation>
    </message>
    <message>
        <source>From Clipboard</source>
        <translation>クリップボードから</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近使った項目</translation>
    </message>
    <message>
        <source>Open Playlist</source>
        <translation>プレイリストを開く</translation>
    </message>
    <message>
        <source>Recent Playlists</source>
        <translation>最近使ったプレイリスト</translation>
    </message>
    <message>
        <source>Save Playlist</source>
        <translation>プレイリストを保存</translation>
    </message>
    <message>
        <source>Close Playlist</source>
        <translation>プレイリストを閉じる</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Jump (to)</source>
        <translation>ジャンプ</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>ループ</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>アスペクト比</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>変形</translation>
    </message>
    <message>
        <source>[ALL]</source>
        <translation>[すべて]</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>グリッド</translation>
    </message>
    <message>
        <source>Seek Sync</source>
        <translation>シーク同期</translation>
    </message>
    <message>
        <source>Sync Others</source>
        <translation>他の動画を同期</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>パーセント</translation>
    </message>
    <message>
        <source>Playlist Settings</source>
        <translation>プレイリストの設定</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>スナップショット</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>トラック</translation>
    </message>
    <message>
        <source>Audio Mode</source>
        <translation>音声モード</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音声</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>映像</translation>
    </message>
    <message>
        <source>Disable Video</source>
        <translation>映像を無効にする</translation>
    </message>
    <message>
        <source>Disable Audio</source>
        <translation>音声を無効にする</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>リストを消去</translation>
    </message>
    <message>
        <source>Subtitle Track</source>
        <translation>字幕トラック</translation>
    </message>
    <message>
        <source>Disable Subtitles</source>
        <translation>字幕を無効にする</translation>
    </message>
    <message>
        <source>Play In Step</source>
        <translation>同期再生</translation>
    </message>
    <message>
        <source>Offset +1 Frame</source>
        <translation>オフセット +1 フレーム</translation>
    </message>
    <message>
        <source>Offset -1 Frame</source>
        <translation>オフセット -1 フレーム</translation>
    </message>
    <message>
        <source>Offset +100 ms</source>
        <translation>オフセット +100 ms</translation>
    </message>
    <message>
        <source>Offset -100 ms</source>
        <translation>オフセット -100 ms</translation>
    </message>
    <message>
        <source>Set Offset</source>
        <translation>オフセットを設定</translation>
    </message>
    <message>
        <source>Align here</source>
        <translation>ここで揃える</translation>
    </message>
    <message>
        <source>All Cells</source>
        <translation>すべてのセル</translation>
    </message>
    <message>
        <source>Cell Under Pointer</source>
        <translation>ポインターの下のセル</translation>
    </message>
    <message>
        <source>Single Or Chosen Cell</source>
        <translation>シングルモードまたは選択したセル</translation>
    </message>
    <message>
        <source>Sound From Here</source>
        <translation>ここの音声を使う</translation>
    </message>
    <message>
        <source>Audio follows</source>
        <translation>音声の追従先</translation>
    </message>
</context>
<context>
    <name>Audio Mode</name>
    <message>
        <source>Original</source>
        <translation>オリジナル</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>ステレオ</translation>
    </message>
    <message>
        <source>Reverse Stereo</source>
        <translation>反転ステレオ</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Dolby Surround</source>
        <translation>ドルビーサラウンド</translation>
    </message>
    <message>
        <source>Headphones</source>
        <translation>ヘッドホン</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>モノラル</translation>
    </message>
</context>
<context>
    <name>Audio Volume</name>
    <message>
        <source>Increase Volume</source>
        <translation>音量を上げる</translation>
    </message>
    <message>
        <source>Decrease Volume</source>
        <translation>音量を下げる</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>ミュート解除</translation>
    </message>
</context>
<context>
    <name>Auto Reload Timer</name>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>分</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>Dialog - Add Files</name>
    <message>
        <source>Add Files</source>
        <comment>Header</comment>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <source>Media</source>
        <comment>File formats</comment>
        <translation>メディア</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>File formats</comment>
        <translation>動画</translation>
    </message>
    <message>
        <source>Audio</source>
        <comment>File formats</comment>
        <translation>音声</translation>
    </message>
</context>
<context>
    <name>Dialog - Add URLs</name>
    <message>
        <source>Supported URL schemas: {SCHEMAS}</source>
        <translation>対応している URL スキーム: {SCHEMAS}</translation>
    </message>
    <message>
        <source>Supported sites: {SERVICES}</source>
        <translation>対応しているサイト: {SERVICES}</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Add URL(s)</source>
        <comment>Header</comment>
        <translation>URL を追加</translation>
    </message>
</context>
<context>
    <name>Dialog - Enter timecode</name>
    <message>
        <source>Enter timecode</source>
        <comment>Header</comment>
        <translation>タイムコードを入力</translation>
    </message>
    <message>
        <source>Position (hh:mm:ss):</source>
        <translation>位置 (時:分:秒):</translation>
    </message>
</context>
<context>
    <name>Dialog - Open Playlist</name>
    <message>
        <source>Open Playlist</source>
        <comment>Header</comment>
        <translation>プレイリストを開く</translation>
    </message>
    <message>
        <source>Tessamorph Playlists</source>
        <comment>File format</comment>
        <translation>Tessamorph プレイリスト</translation>
    </message>
</context>
<context>
    <name>Dialog - Playlist close</name>
    <message>
        <source>Playlist</source>
        <comment>Header</comment>
        <translation>プレイリスト</translation>
    </message>
    <message>
        <source>Do you want to save the playlist?</source>
        <translation>プレイリストを保存しますか？</translation>
    </message>
</context>
<context>
    <name>Dialog - Playlist overwrite</name>
    <message>
        <source>Playlist</source>
        <comment>Header</comment>
        <translation>プレイリスト</translation>
    </message>
    <message>
        <source>Do you want to overwrite {FILE_NAME}?</source>
        <translation>{FILE_NAME} を上書きしますか？</translation>
    </message>
</context>
<context>
    <name>Dialog - Rename video</name>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Rename video</source>
        <comment>Header</comment>
        <translation>動画の名前を変更</translation>
    </message>
</context>
<context>
    <name>Dialog - Rename video - Select color</name>
    <message>
        <source>Select color</source>
        <comment>Header</comment>
        <translation>色の選択</translation>
    </message>
</context>
<context>
    <name>Dialog - Save Playlist</name>
    <message>
        <source>Save Playlist</source>
        <comment>Header</comment>
        <translation>プレイリストを保存</translation>
    </message>
</context>
<context>
    <name>Dialog - Set auto reload timer</name>
    <message>
        <source>Set auto reload timer</source>
        <comment>Header</comment>
        <translation>自動再読み込みタイマーの設定</translation>
    </message>
</context>
<context>
    <name>Dialog - Set grid size</name>
    <message>
        <source>Set grid size</source>
        <comment>Header</comment>
        <translation>グリッドサイズの設定</translation>
    </message>
</context>
<context>
    <name>Dialog - Set offset</name>
    <message>
        <source>Offset to the shared clock (ms)</source>
        <translation>共有クロックからのオフセット (ms)</translation>
    </message>
</context>
<context>
    <name>Dialog - Settings apply restart</name>
    <message>
        <source>Settings</source>
        <comment>Header</comment>
        <translation>設定</translation>
    </message>
    <message>
        <source>Restart is required for the new settings to take effect.</source>
        <translation>新しい設定を有効にするには再起動が必要です。</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>VLC player is required!</source>
        <translation>VLC プレーヤーが必要です！</translation>
    </message>
    <message>
        <source>Please visit &lt;a href=&quot;{VLC_URL}&quot;&gt;VLC official site&lt;/a&gt; for instructions on how to install it.</source>
        <translation>インストール方法については &lt;a href=&quot;{VLC_URL}&quot;&gt;VLC 公式サイト&lt;/a&gt;をご覧ください。</translation>
    </message>
    <message>
        <source>No valid URLs found!</source>
        <translation>有効な URL が見つかりません！</translation>
    </message>
    <message>
        <source>No valid URLs or files found!</source>
        <translation>有効な URL またはファイルが見つかりません！</translation>
    </message>
    <message>
        <source>No supported files or URLs!</source>
        <translation>対応しているファイルまたは URL がありません！</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>ファイルが見つかりません！</translation>
    </message>
    <message>
        <source>Invalid playlist format!</source>
        <translation>プレイリストの形式が無効です！</translation>
    </message>
    <message>
        <source>Cannot read the playlist file!</source>
        <translation>プレイリストファイルを読み込めません！</translation>
    </message>
    <message>
        <source>Empty or invalid playlist!</source>
        <translation>プレイリストが空か無効です！</translation>
    </message>
    <message>
        <source>Cannot save the playlist file!</source>
        <translation>プレイリストファイルを保存できません！</translation>
    </message>
    <message>
        <source>Log file does not exist!</source>
        <translation>ログファイルが存在しません！</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>そのようなファイルやフォルダーはありません</translation>
    </message>
    <message>
        <source>not a kind of file the player opens</source>
        <translation>プレーヤーが開ける種類のファイルではありません</translation>
    </message>
    <message>
        <source>a folder without media files</source>
        <translation>メディアファイルのないフォルダー</translation>
    </message>
    <message>
        <source>not a URL the player opens</source>
        <translation>プレーヤーが開ける URL ではありません</translation>
    </message>
    <message>
        <source>neither a file nor a folder</source>
        <translation>ファイルでもフォルダーでもありません</translation>
    </message>
    <message>
        <source>its name holds a line break</source>
        <translation>名前に改行が含まれています</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>ほか %1 件</translation>
    </message>
    <message>
        <source>Not added:</source>
        <translation>追加されなかったもの:</translation>
    </message>
</context>
<context>
    <name>ErrorLevel</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>重大</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>デバッグ</translation>
    </message>
</context>
<context>
    <name>ExceptionDialog</name>
    <message>
        <source>Unhandled Exception</source>
        <translation>未処理の例外</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Program terminated due to unhandled exception!&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;未処理の例外が発生したため、プログラムを終了しました！&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please consider sending a bug report to the &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;bug tracker&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;バグトラッカー&lt;/a&gt;へのバグ報告の送信をご検討ください。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>クリップボードにコピー</translation>
    </message>
</context>
<context>
    <name>Grid Size</name>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
</context>
<context>
    <name>Main Window</name>
    <message>
        <source>Drag and drop media files or URLs here</source>
        <translation>ここにメディアファイルまたは URL をドラッグ＆ドロップしてください</translation>
    </message>
</context>
<context>
    <name>Play In Step</name>
    <message>
        <source>Offset: {OFFSET}</source>
        <translation>オフセット: {OFFSET}</translation>
    </message>
    <message>
        <source>Offset: {OFFSET}, error: {ERROR}</source>
        <translation>オフセット: {OFFSET}、誤差: {ERROR}</translation>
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
        <translation>直接</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>パターン</translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translation>パターンの種類</translation>
    </message>
    <message>
        <source>Resolver</source>
        <translation>リゾルバー</translation>
    </message>
    <message>
        <source>Invalid regular expression %1: %2</source>
        <translation>無効な正規表現 %1: %2</translation>
    </message>
    <message>
        <source>Wildcard Host</source>
        <translation>ホストのワイルドカード</translation>
    </message>
    <message>
        <source>Wildcard URL</source>
        <translation>URL のワイルドカード</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>正規表現</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Rows First</source>
        <translation>行優先</translation>
    </message>
    <message>
        <source>Columns First</source>
        <translation>列優先</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>フィット</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>引き伸ばし</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Rotate 90</source>
        <translation>90°回転</translation>
    </message>
    <message>
        <source>Rotate 180</source>
        <translation>180°回転</translation>
    </message>
    <message>
        <source>Rotate 270</source>
        <translation>270°回転</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>転置</translation>
    </message>
    <message>
        <source>Anti-transpose</source>
        <translation>逆転置</translation>
    </message>
    <message>
        <source>No Transform</source>
        <translation>変形なし</translation>
    </message>
    <message>
        <source>Single File</source>
        <translation>1 ファイル</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Directory (Shuffle)</source>
        <translation>フォルダー（シャッフル）</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>ソフトウェア</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>ハードウェア</translation>
    </message>
    <message>
        <source>Hardware SP</source>
        <translation>ハードウェア SP</translation>
    </message>
    <message>
        <source>Dummy</source>
        <translation>ダミー</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>パーセント</translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation>タイムコード</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最高</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>最低</translation>
    </message>
    <message>
        <source>Best (Audio Only)</source>
        <translation>最高（音声のみ）</translation>
    </message>
    <message>
        <source>Worst (Audio Only)</source>
        <translation>最低（音声のみ）</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>プレーヤー</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>既定値</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>プレイリスト</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>ストリーミング</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Open log file</source>
        <translation>ログファイルを開く</translation>
    </message>
    <message>
        <source>Pause background videos on single mode</source>
        <translation>シングルモード時に背後の動画を一時停止する</translation>
    </message>
    <message>
        <source>Pause videos when minimized</source>
        <translation>最小化時に動画を一時停止する</translation>
    </message>
    <message>
        <source>Disable screensaver while playing</source>
        <translation>再生中はスクリーンセーバーを無効にする</translation>
    </message>
    <message>
        <source>Allow only one instance</source>
        <translation>インスタンスを 1 つだけ許可する</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>常に手前に表示する</translation>
    </message>
    <message>
        <source>Show overlay border for active video</source>
        <translation>アクティブな動画にオーバーレイの枠を表示する</translation>
    </message>
    <message>
        <source>Enable recent list, maximum size</source>
        <translation>最近使った項目の一覧を有効にする、最大件数</translation>
    </message>
    <message>
        <source>(items)</source>
        <translation>（件）</translation>
    </message>
    <message>
        <source>Timeouts</source>
        <translation>タイムアウト</translation>
    </message>
    <message>
        <source>Video initialization timeout</source>
        <translation>動画の初期化タイムアウト</translation>
    </message>
    <message>
        <source>(sec)</source>
        <translation>（秒）</translation>
    </message>
    <message>
        <source>Hide overlay after timeout</source>
        <translation>一定時間後にオーバーレイを隠す</translation>
    </message>
    <message>
        <source>Hide mouse after timeout</source>
        <translation>一定時間後にマウスカーソルを隠す</translation>
    </message>
    <message>
        <source>Your language is missing or its translation could be better? Help translate {APP}: {LINK}</source>
        <translation>お使いの言語がない、または翻訳を改善できそうですか？ {APP} の翻訳にご協力ください: {LINK}</translation>
    </message>
    <message>
        <source>Save window position and size</source>
        <translation>ウィンドウの位置とサイズを保存する</translation>
    </message>
    <message>
        <source>Save videos playback position</source>
        <translation>動画の再生位置を保存する</translation>
    </message>
    <message>
        <source>Save videos playing / paused status</source>
        <translation>動画の再生 / 一時停止状態を保存する</translation>
    </message>
    <message>
        <source>Warn about unsaved changes</source>
        <translation>未保存の変更がある場合に警告する</translation>
    </message>
    <message>
        <source>Disable pause with left mouse click</source>
        <translation>左クリックで一時停止しない</translation>
    </message>
    <message>
        <source>Disable seek with mouse wheel</source>
        <translation>マウスホイールでシークしない</translation>
    </message>
    <message>
        <source>Seek sync mode</source>
        <translation>シーク同期モード</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>グリッド</translation>
    </message>
    <message>
        <source>Grid mode</source>
        <translation>グリッドモード</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>グリッドサイズ</translation>
    </message>
    <message>
        <source>Fit grid cells</source>
        <translation>グリッドのセルに合わせる</translation>
    </message>
    <message>
        <source>Shuffle on load</source>
        <translation>読み込み時にシャッフルする</translation>
    </message>
    <message>
        <source>Aspect mode</source>
        <translation>アスペクト比モード</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>変形</translation>
    </message>
    <message>
        <source>Repeat mode</source>
        <translation>リピートモード</translation>
    </message>
    <message>
        <source>Audio mode</source>
        <translation>音声モード</translation>
    </message>
    <message>
        <source>Start at random position</source>
        <translation>ランダムな位置から開始する</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>Streaming Videos</source>
        <translation>ストリーミング動画</translation>
    </message>
    <message>
        <source>Stream quality</source>
        <translation>ストリームの画質</translation>
    </message>
    <message>
        <source>Auto reload time</source>
        <translation>自動再読み込みの間隔</translation>
    </message>
    <message>
        <source>(min)</source>
        <translation>（分）</translation>
    </message>
    <message>
        <source>Use {0} for HLS streams when possible</source>
        <translation>可能な場合は HLS ストリームに {0} を使用する</translation>
    </message>
    <message>
        <source>Priority URL resolver</source>
        <translation>優先する URL リゾルバー</translation>
    </message>
    <message>
        <source>Resolver priority patterns</source>
        <translation>リゾルバーの優先パターン</translation>
    </message>
    <message>
        <source>Wildcard syntax</source>
        <translation>ワイルドカードの構文</translation>
    </message>
    <message>
        <source>&lt;b&gt;*&lt;/b&gt; matches zero or more characters, &lt;b&gt;?&lt;/b&gt; matches exactly one character.&lt;br&gt;Host wildcards only: &lt;b&gt;*.&lt;/b&gt;domain matches the domain and its subdomains, &lt;b&gt;**.&lt;/b&gt;domain matches its subdomains only.</source>
        <translation>&lt;b&gt;*&lt;/b&gt; は 0 文字以上の任意の文字に、&lt;b&gt;?&lt;/b&gt; はちょうど 1 文字に一致します。&lt;br&gt;ホストのワイルドカードのみ: &lt;b&gt;*.&lt;/b&gt;ドメイン はそのドメインとサブドメインに、&lt;b&gt;**.&lt;/b&gt;ドメイン はサブドメインのみに一致します。</translation>
    </message>
    <message>
        <source>Limit log file size</source>
        <translation>ログファイルのサイズを制限する</translation>
    </message>
    <message>
        <source>Log file size</source>
        <translation>ログファイルのサイズ</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Log files to keep</source>
        <translation>保持するログファイル数</translation>
    </message>
    <message>
        <source>Logging levels</source>
        <translation>ログ出力レベル</translation>
    </message>
    <message>
        <source>Log level</source>
        <translation>ログレベル</translation>
    </message>
    <message>
        <source>Log level (VLC)</source>
        <translation>ログレベル (VLC)</translation>
    </message>
    <message>
        <source>Video Decoder</source>
        <translation>ビデオデコーダー</translation>
    </message>
    <message>
        <source>Videos per process</source>
        <translation>プロセスあたりの動画数</translation>
    </message>
    <message>
        <source>VLC Options</source>
        <translation>VLC オプション</translation>
    </message>
    <message>
        <source>reference</source>
        <translation>リファレンス</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>試験的機能</translation>
    </message>
    <message>
        <source>Opaque overlay (fix black screen)</source>
        <translation>不透明なオーバーレイ（黒い画面を修正）</translation>
    </message>
    <message>
        <source>Fake overlay invisibility (fix overlay on top of other windows)</source>
        <translation>オーバーレイを疑似的に非表示にする（オーバーレイが他のウィンドウの上に表示される問題を修正）</translation>
    </message>
    <message>
        <source>Patterns marked as invalid regular expressions will not be saved. Save the other settings anyway?</source>
        <translation>無効な正規表現として示されたパターンは保存されません。その他の設定を保存しますか？</translation>
    </message>
    <message>
        <source>Videos open at most</source>
        <translation>同時に開く動画の上限</translation>
    </message>
    <message>
        <source>(videos)</source>
        <translation>(本)</translation>
    </message>
    <message>
        <source>Play In Step</source>
        <translation>同期再生</translation>
    </message>
    <message>
        <source>All Cells</source>
        <translation>すべてのセル</translation>
    </message>
    <message>
        <source>Cell Under Pointer</source>
        <translation>ポインターの下のセル</translation>
    </message>
    <message>
        <source>Single Or Chosen Cell</source>
        <translation>シングルモードまたは選択したセル</translation>
    </message>
    <message>
        <source>Play in step: a loading cell holds the others</source>
        <translation>同期再生: 読み込み中のセルが他のセルを待たせる</translation>
    </message>
    <message>
        <source>Audio follows</source>
        <translation>音声の追従先</translation>
    </message>
</context>
<context>
    <name>SettingsDialog - Resolver Pattern Type</name>
    <message>
        <source>Host Wildcard</source>
        <translation>ホストのワイルドカード</translation>
    </message>
    <message>
        <source>URL Wildcard</source>
        <translation>URL のワイルドカード</translation>
    </message>
    <message>
        <source>URL Regex</source>
        <translation>URL の正規表現</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
</context>
<context>
    <name>Snapshots</name>
    <message>
        <source>Snapshot {ID} saved</source>
        <translation>スナップショット {ID} を保存しました</translation>
    </message>
    <message>
        <source>Left out of snapshot {ID}</source>
        <translation>スナップショット {ID} に含まれていません</translation>
    </message>
    <message>
        <source>Snapshot {ID} loaded</source>
        <translation>スナップショット {ID} を読み込みました</translation>
    </message>
    <message>
        <source>Not restored from snapshot {ID}</source>
        <translation>スナップショット {ID} から復元されていません</translation>
    </message>
</context>
<context>
    <name>Video Error</name>
    <message>
        <source>Stream is offline</source>
        <translation>ストリームはオフラインです</translation>
    </message>
    <message>
        <source>Failed to resolve URL</source>
        <translation>URL を解決できませんでした</translation>
    </message>
    <message>
        <source>Failed to load media</source>
        <translation>メディアを読み込めませんでした</translation>
    </message>
    <message>
        <source>Buffering timeout</source>
        <translation>バッファリングがタイムアウトしました</translation>
    </message>
    <message>
        <source>Timed out to extract media track</source>
        <translation>メディアトラックの抽出がタイムアウトしました</translation>
    </message>
    <message>
        <source>Timed out setting initial state</source>
        <translation>初期状態の設定がタイムアウトしました</translation>
    </message>
    <message>
        <source>Video failed to initialize paused</source>
        <translation>一時停止状態での動画の初期化に失敗しました</translation>
    </message>
    <message>
        <source>Video stopped before initialization</source>
        <translation>初期化前に動画が停止しました</translation>
    </message>
    <message>
        <source>Live stream ended</source>
        <translation>ライブ配信が終了しました</translation>
    </message>
    <message>
        <source>Video stopped unexpectedly</source>
        <translation>動画が予期せず停止しました</translation>
    </message>
    <message>
        <source>Player error</source>
        <translation>プレーヤーエラー</translation>
    </message>
    <message>
        <source>Media parse timeout</source>
        <translation>メディアの解析がタイムアウトしました</translation>
    </message>
    <message>
        <source>Media parse failed</source>
        <translation>メディアの解析に失敗しました</translation>
    </message>
    <message>
        <source>Player process ended unexpectedly</source>
        <translation>プレーヤーのプロセスが予期せず終了しました</translation>
    </message>
    <message>
        <source>Memory not allocated</source>
        <translation>メモリが割り当てられていません</translation>
    </message>
    <message>
        <source>Stream proxy is not available</source>
        <translation>ストリームプロキシを利用できません</translation>
    </message>
    <message>
        <source>HTTP {STATUS}: {REASON}</source>
        <translation>HTTP {STATUS}: {REASON}</translation>
    </message>
    <message>
        <source>Unsupported stream encryption</source>
        <translation>サポートされていないストリーム暗号化</translation>
    </message>
    <message>
        <source>{ERROR}: {NAME}</source>
        <translation>{ERROR}: {NAME}</translation>
    </message>
    <message>
        <source>No new picture</source>
        <translation>新しい映像がありません</translation>
    </message>
</context>
<context>
    <name>Video Status</name>
    <message>
        <source>Picking URL resolvers</source>
        <translation>URL リゾルバーを選択中</translation>
    </message>
    <message>
        <source>Playing URL directly</source>
        <translation>URL を直接再生中</translation>
    </message>
    <message>
        <source>Resolving URL via {RESOLVER_NAME}</source>
        <translation>{RESOLVER_NAME} で URL を解決中</translation>
    </message>
    <message>
        <source>Parsing media</source>
        <translation>メディアを解析中</translation>
    </message>
    <message>
        <source>Buffering</source>
        <translation>バッファリング中</translation>
    </message>
    <message>
        <source>Preparing video output</source>
        <translation>映像出力を準備中</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>初期化中</translation>
    </message>
    <message>
        <source>Reconnecting in %1 s</source>
        <translation>%1 秒後に再接続</translation>
    </message>
</context>
<context>
    <name>Warning</name>
    <message>
        <source>Cannot load snapshot, it was saved for other videos</source>
        <translation>スナップショットを読み込めません。別の動画用に保存されたものです</translation>
    </message>
    <message>
        <source>Cannot disable both video &amp; audio tracks</source>
        <translation>映像トラックと音声トラックの両方を無効にすることはできません</translation>
    </message>
    <message>
        <source>The grid opens at most {MAX} videos at once: {COUNT} were left out. A playlist saved now keeps them all.</source>
        <translation>グリッドで同時に開ける動画は最大 {MAX} 本です。{COUNT} 本は開かれませんでした。今保存するプレイリストにはすべて残ります。</translation>
    </message>
    <message>
        <source>This display can show {COUNT} videos on native windows; the others play on the software back-end.</source>
        <translation>このディスプレイでネイティブウィンドウに表示できる動画は {COUNT} 本です。残りはソフトウェア描画で再生されます。</translation>
    </message>
    <message>
        <source>The hardware back-ends draw into X11 windows, which this display does not offer (start the program under X11 or XWayland). The videos play on the software back-end.</source>
        <translation>ハードウェア バックエンドは X11 ウィンドウに描画しますが、このディスプレイでは使えません（X11 または XWayland でプログラムを起動してください）。動画はソフトウェア バックエンドで再生されます。</translation>
    </message>
</context>
</TS>
