<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Licensed under</source>
        <translation>许可协议</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>核心</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>库</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>图形</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>翻译</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>version {APP_VERSION}</source>
        <translation>版本 {APP_VERSION}</translation>
    </message>
    <message>
        <source>This program is licensed under the &lt;a href=&quot;{LICENSE_URL}&quot;&gt;license&lt;/a&gt;.</source>
        <translation>本程序依据&lt;a href=&quot;{LICENSE_URL}&quot;&gt;许可协议&lt;/a&gt;授权。</translation>
    </message>
    <message>
        <source>Its source code is available &lt;a href=&quot;{SOURCE_URL}&quot;&gt;here&lt;/a&gt;.</source>
        <translation>源代码可在&lt;a href=&quot;{SOURCE_URL}&quot;&gt;此处&lt;/a&gt;获取。</translation>
    </message>
    <message>
        <source>Please send suggestions and bug reports to the &lt;a href=&quot;{BUGTRACKER_URL}&quot;&gt;bug tracker&lt;/a&gt;.</source>
        <translation>请将建议和错误报告提交至&lt;a href=&quot;{BUGTRACKER_URL}&quot;&gt;错误跟踪器&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>This software was built using:</source>
        <translation>本软件使用以下组件构建：</translation>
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
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Enter Single Mode</source>
        <translation>进入单视频模式</translation>
    </message>
    <message>
        <source>Leave Single Mode</source>
        <translation>退出单视频模式</translation>
    </message>
    <message>
        <source>Previous Video</source>
        <translation>上一个视频</translation>
    </message>
    <message>
        <source>Next Video</source>
        <translation>下一个视频</translation>
    </message>
    <message>
        <source>Play Previous File</source>
        <translation>播放上一个文件</translation>
    </message>
    <message>
        <source>Play Next File</source>
        <translation>播放下一个文件</translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation>时间码</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>随机位置</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>下一帧</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>上一帧</translation>
    </message>
    <message>
        <source>Random Loop</source>
        <translation>随机循环</translation>
    </message>
    <message>
        <source>Set Loop Start</source>
        <translation>设置循环起点</translation>
    </message>
    <message>
        <source>Set Loop End</source>
        <translation>设置循环终点</translation>
    </message>
    <message>
        <source>Loop Reset</source>
        <translation>重置循环</translation>
    </message>
    <message>
        <source>Repeat Single File</source>
        <translation>单个文件循环</translation>
    </message>
    <message>
        <source>Repeat Directory</source>
        <translation>文件夹循环</translation>
    </message>
    <message>
        <source>Repeat Directory (Shuffle)</source>
        <translation>文件夹循环（随机）</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>加速</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>减速</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常速度</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Zoom Reset</source>
        <translation>重置缩放</translation>
    </message>
    <message>
        <source>Aspect Fit</source>
        <translation>宽高比：适应</translation>
    </message>
    <message>
        <source>Aspect Stretch</source>
        <translation>宽高比：拉伸</translation>
    </message>
    <message>
        <source>Aspect None</source>
        <translation>宽高比：无</translation>
    </message>
    <message>
        <source>Rotate 90</source>
        <translation>旋转 90°</translation>
    </message>
    <message>
        <source>Rotate 180</source>
        <translation>旋转 180°</translation>
    </message>
    <message>
        <source>Rotate 270</source>
        <translation>旋转 270°</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>转置</translation>
    </message>
    <message>
        <source>Anti-transpose</source>
        <translation>反转置</translation>
    </message>
    <message>
        <source>No Transform</source>
        <translation>无变换</translation>
    </message>
    <message>
        <source>Sync By Percent</source>
        <translation>按百分比同步</translation>
    </message>
    <message>
        <source>Sync By Timecode</source>
        <translation>按时间码同步</translation>
    </message>
    <message>
        <source>Stream Quality</source>
        <translation>流画质</translation>
    </message>
    <message>
        <source>Video Track</source>
        <translation>视频轨道</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>音频轨道</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新加载</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>自动重新加载</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>播放 / 暂停</translation>
    </message>
    <message>
        <source>Save Snapshot</source>
        <translation>保存快照</translation>
    </message>
    <message>
        <source>Delete Snapshot</source>
        <translation>删除快照</translation>
    </message>
    <message>
        <source>Load Snapshot</source>
        <translation>加载快照</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>随机排列</translation>
    </message>
    <message>
        <source>Shuffle On Load</source>
        <translation>加载时随机排列</translation>
    </message>
    <message>
        <source>Rows First</source>
        <translation>行优先</translation>
    </message>
    <message>
        <source>Columns First</source>
        <translation>列优先</translation>
    </message>
    <message>
        <source>Fit Cells</source>
        <translation>适应单元格</translation>
    </message>
    <message>
        <source>Size: %v</source>
        <translation>大小：%v</translation>
    </message>
    <message>
        <source>Disable Click Pause</source>
        <translation>禁用单击暂停</translation>
    </message>
    <message>
        <source>Disable Wheel Seek</source>
        <translation>禁用滚轮跳转</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <source>Add URL(s)</source>
        <translation>添加 URL</translation>
    </message>
    <message>
        <source>From Clipboard</source>
        <translation>从剪贴板添加</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近使用</translation>
    </message>
    <message>
        <source>Open Playlist</source>
        <translation>打开播放列表</translation>
    </message>
    <message>
        <source>Recent Playlists</source>
        <translation>最近的播放列表</translation>
    </message>
    <message>
        <source>Save Playlist</source>
        <translation>保存播放列表</translation>
    </message>
    <message>
        <source>Close Playlist</source>
        <translation>关闭播放列表</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Jump (to)</source>
        <translation>跳转到</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>循环</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>宽高比</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>变换</translation>
    </message>
    <message>
        <source>[ALL]</source>
        <translation>[全部]</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Seek Sync</source>
        <translation>跳转同步</translation>
    </message>
    <message>
        <source>Sync Others</source>
        <translation>同步其他视频</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>百分比</translation>
    </message>
    <message>
        <source>Playlist Settings</source>
        <translation>播放列表设置</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>轨道</translation>
    </message>
    <message>
        <source>Audio Mode</source>
        <translation>音频模式</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Disable Video</source>
        <translation>禁用视频</translation>
    </message>
    <message>
        <source>Disable Audio</source>
        <translation>禁用音频</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>清空列表</translation>
    </message>
    <message>
        <source>Subtitle Track</source>
        <translation>字幕轨道</translation>
    </message>
    <message>
        <source>Disable Subtitles</source>
        <translation>禁用字幕</translation>
    </message>
    <message>
        <source>Play In Step</source>
        <translation>同步播放</translation>
    </message>
    <message>
        <source>Offset +1 Frame</source>
        <translation>偏移 +1 帧</translation>
    </message>
    <message>
        <source>Offset -1 Frame</source>
        <translation>偏移 -1 帧</translation>
    </message>
    <message>
        <source>Offset +100 ms</source>
        <translation>偏移 +100 毫秒</translation>
    </message>
    <message>
        <source>Offset -100 ms</source>
        <translation>偏移 -100 毫秒</translation>
    </message>
    <message>
        <source>Set Offset</source>
        <translation>设置偏移</translation>
    </message>
    <message>
        <source>Align here</source>
        <translation>在此对齐</translation>
    </message>
    <message>
        <source>All Cells</source>
        <translation>所有单元格</translation>
    </message>
    <message>
        <source>Cell Under Pointer</source>
        <translation>指针下的单元格</translation>
    </message>
    <message>
        <source>Single Or Chosen Cell</source>
        <translation>单一模式或所选单元格</translation>
    </message>
    <message>
        <source>Sound From Here</source>
        <translation>使用此处的声音</translation>
    </message>
    <message>
        <source>Audio follows</source>
        <translation>声音跟随</translation>
    </message>
</context>
<context>
    <name>Audio Mode</name>
    <message>
        <source>Original</source>
        <translation>原始</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>立体声</translation>
    </message>
    <message>
        <source>Reverse Stereo</source>
        <translation>反转立体声</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左声道</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右声道</translation>
    </message>
    <message>
        <source>Dolby Surround</source>
        <translation>杜比环绕声</translation>
    </message>
    <message>
        <source>Headphones</source>
        <translation>耳机</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>单声道</translation>
    </message>
</context>
<context>
    <name>Audio Volume</name>
    <message>
        <source>Increase Volume</source>
        <translation>增大音量</translation>
    </message>
    <message>
        <source>Decrease Volume</source>
        <translation>减小音量</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>取消静音</translation>
    </message>
</context>
<context>
    <name>Auto Reload Timer</name>
    <message>
        <source>Disabled</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>分钟</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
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
        <translation>添加文件</translation>
    </message>
    <message>
        <source>Media</source>
        <comment>File formats</comment>
        <translation>媒体</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>File formats</comment>
        <translation>视频</translation>
    </message>
    <message>
        <source>Audio</source>
        <comment>File formats</comment>
        <translation>音频</translation>
    </message>
</context>
<context>
    <name>Dialog - Add URLs</name>
    <message>
        <source>Supported URL schemas: {SCHEMAS}</source>
        <translation>支持的 URL 协议：{SCHEMAS}</translation>
    </message>
    <message>
        <source>Supported sites: {SERVICES}</source>
        <translation>支持的网站：{SERVICES}</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Add URL(s)</source>
        <comment>Header</comment>
        <translation>添加 URL</translation>
    </message>
</context>
<context>
    <name>Dialog - Enter timecode</name>
    <message>
        <source>Enter timecode</source>
        <comment>Header</comment>
        <translation>输入时间码</translation>
    </message>
    <message>
        <source>Position (hh:mm:ss):</source>
        <translation>位置（时:分:秒）：</translation>
    </message>
</context>
<context>
    <name>Dialog - Open Playlist</name>
    <message>
        <source>Open Playlist</source>
        <comment>Header</comment>
        <translation>打开播放列表</translation>
    </message>
    <message>
        <source>Tessamorph Playlists</source>
        <comment>File format</comment>
        <translation>Tessamorph 播放列表</translation>
    </message>
</context>
<context>
    <name>Dialog - Playlist close</name>
    <message>
        <source>Playlist</source>
        <comment>Header</comment>
        <translation>播放列表</translation>
    </message>
    <message>
        <source>Do you want to save the playlist?</source>
        <translation>是否保存播放列表？</translation>
    </message>
</context>
<context>
    <name>Dialog - Playlist overwrite</name>
    <message>
        <source>Playlist</source>
        <comment>Header</comment>
        <translation>播放列表</translation>
    </message>
    <message>
        <source>Do you want to overwrite {FILE_NAME}?</source>
        <translation>是否覆盖 {FILE_NAME}？</translation>
    </message>
</context>
<context>
    <name>Dialog - Rename video</name>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Rename video</source>
        <comment>Header</comment>
        <translation>重命名视频</translation>
    </message>
</context>
<context>
    <name>Dialog - Rename video - Select color</name>
    <message>
        <source>Select color</source>
        <comment>Header</comment>
        <translation>选择颜色</translation>
    </message>
</context>
<context>
    <name>Dialog - Save Playlist</name>
    <message>
        <source>Save Playlist</source>
        <comment>Header</comment>
        <translation>保存播放列表</translation>
    </message>
</context>
<context>
    <name>Dialog - Set auto reload timer</name>
    <message>
        <source>Set auto reload timer</source>
        <comment>Header</comment>
        <translation>设置自动重新加载计时器</translation>
    </message>
</context>
<context>
    <name>Dialog - Set grid size</name>
    <message>
        <source>Set grid size</source>
        <comment>Header</comment>
        <translation>设置网格大小</translation>
    </message>
</context>
<context>
    <name>Dialog - Set offset</name>
    <message>
        <source>Offset to the shared clock (ms)</source>
        <translation>相对共享时钟的偏移（毫秒）</translation>
    </message>
</context>
<context>
    <name>Dialog - Settings apply restart</name>
    <message>
        <source>Settings</source>
        <comment>Header</comment>
        <translation>设置</translation>
    </message>
    <message>
        <source>Restart is required for the new settings to take effect.</source>
        <translation>需要重新启动才能使新设置生效。</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>VLC player is required!</source>
        <translation>需要 VLC 播放器！</translation>
    </message>
    <message>
        <source>Please visit &lt;a href=&quot;{VLC_URL}&quot;&gt;VLC official site&lt;/a&gt; for instructions on how to install it.</source>
        <translation>请访问 &lt;a href=&quot;{VLC_URL}&quot;&gt;VLC 官方网站&lt;/a&gt;了解安装方法。</translation>
    </message>
    <message>
        <source>No valid URLs found!</source>
        <translation>未找到有效的 URL！</translation>
    </message>
    <message>
        <source>No valid URLs or files found!</source>
        <translation>未找到有效的 URL 或文件！</translation>
    </message>
    <message>
        <source>No supported files or URLs!</source>
        <translation>没有受支持的文件或 URL！</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>找不到文件！</translation>
    </message>
    <message>
        <source>Invalid playlist format!</source>
        <translation>播放列表格式无效！</translation>
    </message>
    <message>
        <source>Cannot read the playlist file!</source>
        <translation>无法读取播放列表文件！</translation>
    </message>
    <message>
        <source>Empty or invalid playlist!</source>
        <translation>播放列表为空或无效！</translation>
    </message>
    <message>
        <source>Cannot save the playlist file!</source>
        <translation>无法保存播放列表文件！</translation>
    </message>
    <message>
        <source>Log file does not exist!</source>
        <translation>日志文件不存在！</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>没有这样的文件或文件夹</translation>
    </message>
    <message>
        <source>not a kind of file the player opens</source>
        <translation>不是播放器能打开的文件类型</translation>
    </message>
    <message>
        <source>a folder without media files</source>
        <translation>不含媒体文件的文件夹</translation>
    </message>
    <message>
        <source>not a URL the player opens</source>
        <translation>不是播放器能打开的 URL</translation>
    </message>
    <message>
        <source>neither a file nor a folder</source>
        <translation>既不是文件也不是文件夹</translation>
    </message>
    <message>
        <source>its name holds a line break</source>
        <translation>名称中含有换行符</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>以及另外 %1 项</translation>
    </message>
    <message>
        <source>Not added:</source>
        <translation>未添加：</translation>
    </message>
</context>
<context>
    <name>ErrorLevel</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>严重</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>调试</translation>
    </message>
</context>
<context>
    <name>ExceptionDialog</name>
    <message>
        <source>Unhandled Exception</source>
        <translation>未处理的异常</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Program terminated due to unhandled exception!&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;程序因未处理的异常而终止！&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please consider sending a bug report to the &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;bug tracker&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;请考虑向&lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;错误跟踪器&lt;/a&gt;提交错误报告。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
</context>
<context>
    <name>Grid Size</name>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
</context>
<context>
    <name>Main Window</name>
    <message>
        <source>Drag and drop media files or URLs here</source>
        <translation>将媒体文件或 URL 拖放到此处</translation>
    </message>
</context>
<context>
    <name>Play In Step</name>
    <message>
        <source>Offset: {OFFSET}</source>
        <translation>偏移：{OFFSET}</translation>
    </message>
    <message>
        <source>Offset: {OFFSET}, error: {ERROR}</source>
        <translation>偏移：{OFFSET}，误差：{ERROR}</translation>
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
        <translation>匹配规则</translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translation>规则类型</translation>
    </message>
    <message>
        <source>Resolver</source>
        <translation>解析器</translation>
    </message>
    <message>
        <source>Invalid regular expression %1: %2</source>
        <translation>无效的正则表达式 %1：%2</translation>
    </message>
    <message>
        <source>Wildcard Host</source>
        <translation>主机通配符</translation>
    </message>
    <message>
        <source>Wildcard URL</source>
        <translation>URL 通配符</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>正则表达式</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Rows First</source>
        <translation>行优先</translation>
    </message>
    <message>
        <source>Columns First</source>
        <translation>列优先</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>适应</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>拉伸</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Rotate 90</source>
        <translation>旋转 90°</translation>
    </message>
    <message>
        <source>Rotate 180</source>
        <translation>旋转 180°</translation>
    </message>
    <message>
        <source>Rotate 270</source>
        <translation>旋转 270°</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>转置</translation>
    </message>
    <message>
        <source>Anti-transpose</source>
        <translation>反转置</translation>
    </message>
    <message>
        <source>No Transform</source>
        <translation>无变换</translation>
    </message>
    <message>
        <source>Single File</source>
        <translation>单个文件</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Directory (Shuffle)</source>
        <translation>文件夹（随机）</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>软件</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>硬件</translation>
    </message>
    <message>
        <source>Hardware SP</source>
        <translation>硬件 SP</translation>
    </message>
    <message>
        <source>Dummy</source>
        <translation>虚拟</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>百分比</translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation>时间码</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最佳</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>最差</translation>
    </message>
    <message>
        <source>Best (Audio Only)</source>
        <translation>最佳（仅音频）</translation>
    </message>
    <message>
        <source>Worst (Audio Only)</source>
        <translation>最差（仅音频）</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>播放器</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>默认值</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>播放列表</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>流媒体</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Open log file</source>
        <translation>打开日志文件</translation>
    </message>
    <message>
        <source>Pause background videos on single mode</source>
        <translation>单视频模式下暂停后台视频</translation>
    </message>
    <message>
        <source>Pause videos when minimized</source>
        <translation>最小化时暂停视频</translation>
    </message>
    <message>
        <source>Disable screensaver while playing</source>
        <translation>播放时禁用屏幕保护程序</translation>
    </message>
    <message>
        <source>Allow only one instance</source>
        <translation>只允许运行一个实例</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>窗口置顶</translation>
    </message>
    <message>
        <source>Show overlay border for active video</source>
        <translation>为当前视频显示叠加层边框</translation>
    </message>
    <message>
        <source>Enable recent list, maximum size</source>
        <translation>启用最近列表，最大数量</translation>
    </message>
    <message>
        <source>(items)</source>
        <translation>（项）</translation>
    </message>
    <message>
        <source>Timeouts</source>
        <translation>超时</translation>
    </message>
    <message>
        <source>Video initialization timeout</source>
        <translation>视频初始化超时</translation>
    </message>
    <message>
        <source>(sec)</source>
        <translation>（秒）</translation>
    </message>
    <message>
        <source>Hide overlay after timeout</source>
        <translation>超时后隐藏叠加层</translation>
    </message>
    <message>
        <source>Hide mouse after timeout</source>
        <translation>超时后隐藏鼠标指针</translation>
    </message>
    <message>
        <source>Your language is missing or its translation could be better? Help translate {APP}: {LINK}</source>
        <translation>没有您的语言，或者翻译有待改进？欢迎帮助翻译 {APP}：{LINK}</translation>
    </message>
    <message>
        <source>Save window position and size</source>
        <translation>保存窗口位置和大小</translation>
    </message>
    <message>
        <source>Save videos playback position</source>
        <translation>保存视频播放位置</translation>
    </message>
    <message>
        <source>Save videos playing / paused status</source>
        <translation>保存视频播放 / 暂停状态</translation>
    </message>
    <message>
        <source>Warn about unsaved changes</source>
        <translation>提醒未保存的更改</translation>
    </message>
    <message>
        <source>Disable pause with left mouse click</source>
        <translation>禁用鼠标左键单击暂停</translation>
    </message>
    <message>
        <source>Disable seek with mouse wheel</source>
        <translation>禁用鼠标滚轮跳转</translation>
    </message>
    <message>
        <source>Seek sync mode</source>
        <translation>跳转同步模式</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Grid mode</source>
        <translation>网格模式</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>网格大小</translation>
    </message>
    <message>
        <source>Fit grid cells</source>
        <translation>适应网格单元格</translation>
    </message>
    <message>
        <source>Shuffle on load</source>
        <translation>加载时随机排列</translation>
    </message>
    <message>
        <source>Aspect mode</source>
        <translation>宽高比模式</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>变换</translation>
    </message>
    <message>
        <source>Repeat mode</source>
        <translation>重复模式</translation>
    </message>
    <message>
        <source>Audio mode</source>
        <translation>音频模式</translation>
    </message>
    <message>
        <source>Start at random position</source>
        <translation>从随机位置开始</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Streaming Videos</source>
        <translation>流媒体视频</translation>
    </message>
    <message>
        <source>Stream quality</source>
        <translation>流画质</translation>
    </message>
    <message>
        <source>Auto reload time</source>
        <translation>自动重新加载时间</translation>
    </message>
    <message>
        <source>(min)</source>
        <translation>（分钟）</translation>
    </message>
    <message>
        <source>Use {0} for HLS streams when possible</source>
        <translation>尽可能使用 {0} 播放 HLS 流</translation>
    </message>
    <message>
        <source>Priority URL resolver</source>
        <translation>优先 URL 解析器</translation>
    </message>
    <message>
        <source>Resolver priority patterns</source>
        <translation>解析器优先级规则</translation>
    </message>
    <message>
        <source>Wildcard syntax</source>
        <translation>通配符语法</translation>
    </message>
    <message>
        <source>&lt;b&gt;*&lt;/b&gt; matches zero or more characters, &lt;b&gt;?&lt;/b&gt; matches exactly one character.&lt;br&gt;Host wildcards only: &lt;b&gt;*.&lt;/b&gt;domain matches the domain and its subdomains, &lt;b&gt;**.&lt;/b&gt;domain matches its subdomains only.</source>
        <translation>&lt;b&gt;*&lt;/b&gt; 匹配零个或多个字符，&lt;b&gt;?&lt;/b&gt; 恰好匹配一个字符。&lt;br&gt;仅限主机通配符：&lt;b&gt;*.&lt;/b&gt;域名 匹配该域名及其子域名，&lt;b&gt;**.&lt;/b&gt;域名 仅匹配其子域名。</translation>
    </message>
    <message>
        <source>Limit log file size</source>
        <translation>限制日志文件大小</translation>
    </message>
    <message>
        <source>Log file size</source>
        <translation>日志文件大小</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Log files to keep</source>
        <translation>保留的日志文件数</translation>
    </message>
    <message>
        <source>Logging levels</source>
        <translation>日志记录级别</translation>
    </message>
    <message>
        <source>Log level</source>
        <translation>日志级别</translation>
    </message>
    <message>
        <source>Log level (VLC)</source>
        <translation>日志级别 (VLC)</translation>
    </message>
    <message>
        <source>Video Decoder</source>
        <translation>视频解码器</translation>
    </message>
    <message>
        <source>Videos per process</source>
        <translation>每个进程的视频数</translation>
    </message>
    <message>
        <source>VLC Options</source>
        <translation>VLC 选项</translation>
    </message>
    <message>
        <source>reference</source>
        <translation>参考</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>实验性功能</translation>
    </message>
    <message>
        <source>Opaque overlay (fix black screen)</source>
        <translation>不透明叠加层（修复黑屏）</translation>
    </message>
    <message>
        <source>Fake overlay invisibility (fix overlay on top of other windows)</source>
        <translation>模拟隐藏叠加层（修复叠加层显示在其他窗口之上的问题）</translation>
    </message>
    <message>
        <source>Patterns marked as invalid regular expressions will not be saved. Save the other settings anyway?</source>
        <translation>标记为无效正则表达式的规则将不会被保存。仍要保存其他设置吗？</translation>
    </message>
    <message>
        <source>Videos open at most</source>
        <translation>最多打开的视频数</translation>
    </message>
    <message>
        <source>(videos)</source>
        <translation>(个)</translation>
    </message>
    <message>
        <source>Play In Step</source>
        <translation>同步播放</translation>
    </message>
    <message>
        <source>All Cells</source>
        <translation>所有单元格</translation>
    </message>
    <message>
        <source>Cell Under Pointer</source>
        <translation>指针下的单元格</translation>
    </message>
    <message>
        <source>Single Or Chosen Cell</source>
        <translation>单一模式或所选单元格</translation>
    </message>
    <message>
        <source>Play in step: a loading cell holds the others</source>
        <translation>同步播放：正在加载的单元格让其他单元格等待</translation>
    </message>
    <message>
        <source>Audio follows</source>
        <translation>声音跟随</translation>
    </message>
</context>
<context>
    <name>SettingsDialog - Resolver Pattern Type</name>
    <message>
        <source>Host Wildcard</source>
        <translation>主机通配符</translation>
    </message>
    <message>
        <source>URL Wildcard</source>
        <translation>URL 通配符</translation>
    </message>
    <message>
        <source>URL Regex</source>
        <translation>URL 正则表达式</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>禁用</translation>
    </message>
</context>
<context>
    <name>Snapshots</name>
    <message>
        <source>Snapshot {ID} saved</source>
        <translation>快照 {ID} 已保存</translation>
    </message>
    <message>
        <source>Left out of snapshot {ID}</source>
        <translation>未包含在快照 {ID} 中</translation>
    </message>
    <message>
        <source>Snapshot {ID} loaded</source>
        <translation>快照 {ID} 已加载</translation>
    </message>
    <message>
        <source>Not restored from snapshot {ID}</source>
        <translation>未从快照 {ID} 恢复</translation>
    </message>
</context>
<context>
    <name>Video Error</name>
    <message>
        <source>Stream is offline</source>
        <translation>流已离线</translation>
    </message>
    <message>
        <source>Failed to resolve URL</source>
        <translation>无法解析 URL</translation>
    </message>
    <message>
        <source>Failed to load media</source>
        <translation>无法加载媒体</translation>
    </message>
    <message>
        <source>Buffering timeout</source>
        <translation>缓冲超时</translation>
    </message>
    <message>
        <source>Timed out to extract media track</source>
        <translation>提取媒体轨道超时</translation>
    </message>
    <message>
        <source>Timed out setting initial state</source>
        <translation>设置初始状态超时</translation>
    </message>
    <message>
        <source>Video failed to initialize paused</source>
        <translation>视频无法以暂停状态初始化</translation>
    </message>
    <message>
        <source>Video stopped before initialization</source>
        <translation>视频在初始化前停止</translation>
    </message>
    <message>
        <source>Live stream ended</source>
        <translation>直播已结束</translation>
    </message>
    <message>
        <source>Video stopped unexpectedly</source>
        <translation>视频意外停止</translation>
    </message>
    <message>
        <source>Player error</source>
        <translation>播放器错误</translation>
    </message>
    <message>
        <source>Media parse timeout</source>
        <translation>媒体解析超时</translation>
    </message>
    <message>
        <source>Media parse failed</source>
        <translation>媒体解析失败</translation>
    </message>
    <message>
        <source>Player process ended unexpectedly</source>
        <translation>播放器进程意外终止</translation>
    </message>
    <message>
        <source>Memory not allocated</source>
        <translation>内存未分配</translation>
    </message>
    <message>
        <source>Stream proxy is not available</source>
        <translation>流代理不可用</translation>
    </message>
    <message>
        <source>HTTP {STATUS}: {REASON}</source>
        <translation>HTTP {STATUS}：{REASON}</translation>
    </message>
    <message>
        <source>Unsupported stream encryption</source>
        <translation>不支持的流加密</translation>
    </message>
    <message>
        <source>{ERROR}: {NAME}</source>
        <translation>{ERROR}：{NAME}</translation>
    </message>
    <message>
        <source>No new picture</source>
        <translation>没有新画面</translation>
    </message>
</context>
<context>
    <name>Video Status</name>
    <message>
        <source>Picking URL resolvers</source>
        <translation>正在选择 URL 解析器</translation>
    </message>
    <message>
        <source>Playing URL directly</source>
        <translation>正在直接播放 URL</translation>
    </message>
    <message>
        <source>Resolving URL via {RESOLVER_NAME}</source>
        <translation>正在通过 {RESOLVER_NAME} 解析 URL</translation>
    </message>
    <message>
        <source>Parsing media</source>
        <translation>正在解析媒体</translation>
    </message>
    <message>
        <source>Buffering</source>
        <translation>正在缓冲</translation>
    </message>
    <message>
        <source>Preparing video output</source>
        <translation>正在准备视频输出</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>正在初始化</translation>
    </message>
    <message>
        <source>Reconnecting in %1 s</source>
        <translation>%1 秒后重新连接</translation>
    </message>
</context>
<context>
    <name>Warning</name>
    <message>
        <source>Cannot load snapshot, it was saved for other videos</source>
        <translation>无法加载快照，该快照是为其他视频保存的</translation>
    </message>
    <message>
        <source>Cannot disable both video &amp; audio tracks</source>
        <translation>不能同时禁用视频和音频轨道</translation>
    </message>
    <message>
        <source>The grid opens at most {MAX} videos at once: {COUNT} were left out. A playlist saved now keeps them all.</source>
        <translation>网格一次最多打开 {MAX} 个视频：有 {COUNT} 个未打开。现在保存的播放列表会保留全部视频。</translation>
    </message>
    <message>
        <source>This display can show {COUNT} videos on native windows; the others play on the software back-end.</source>
        <translation>此显示器最多可在原生窗口中显示 {COUNT} 个视频；其余视频使用软件渲染播放。</translation>
    </message>
    <message>
        <source>The hardware back-ends draw into X11 windows, which this display does not offer (start the program under X11 or XWayland). The videos play on the software back-end.</source>
        <translation>硬件后端绘制到 X11 窗口中，而此显示器不提供这种窗口（请在 X11 或 XWayland 下启动程序）。视频将使用软件后端播放。</translation>
    </message>
</context>
</TS>
