<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Licensed under</source>
        <translation>라이선스</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>코어</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>라이브러리</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>그래픽</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>번역</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>version {APP_VERSION}</source>
        <translation>버전 {APP_VERSION}</translation>
    </message>
    <message>
        <source>This program is licensed under the &lt;a href=&quot;{LICENSE_URL}&quot;&gt;license&lt;/a&gt;.</source>
        <translation>이 프로그램은 &lt;a href=&quot;{LICENSE_URL}&quot;&gt;라이선스&lt;/a&gt;에 따라 배포됩니다.</translation>
    </message>
    <message>
        <source>Its source code is available &lt;a href=&quot;{SOURCE_URL}&quot;&gt;here&lt;/a&gt;.</source>
        <translation>소스 코드는 &lt;a href=&quot;{SOURCE_URL}&quot;&gt;여기&lt;/a&gt;에서 받을 수 있습니다.</translation>
    </message>
    <message>
        <source>Please send suggestions and bug reports to the &lt;a href=&quot;{BUGTRACKER_URL}&quot;&gt;bug tracker&lt;/a&gt;.</source>
        <translation>제안 및 버그 보고는 &lt;a href=&quot;{BUGTRACKER_URL}&quot;&gt;버그 트래커&lt;/a&gt;로 보내 주십시오.</translation>
    </message>
    <message>
        <source>This software was built using:</source>
        <translation>이 소프트웨어는 다음을 사용하여 제작되었습니다:</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>+5s</source>
        <translation>+5초</translation>
    </message>
    <message>
        <source>+15s</source>
        <translation>+15초</translation>
    </message>
    <message>
        <source>+30s</source>
        <translation>+30초</translation>
    </message>
    <message>
        <source>-5s</source>
        <translation>-5초</translation>
    </message>
    <message>
        <source>-15s</source>
        <translation>-15초</translation>
    </message>
    <message>
        <source>-30s</source>
        <translation>-30초</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Enter Single Mode</source>
        <translation>단일 모드 시작</translation>
    </message>
    <message>
        <source>Leave Single Mode</source>
        <translation>단일 모드 종료</translation>
    </message>
    <message>
        <source>Previous Video</source>
        <translation>이전 동영상</translation>
    </message>
    <message>
        <source>Next Video</source>
        <translation>다음 동영상</translation>
    </message>
    <message>
        <source>Play Previous File</source>
        <translation>이전 파일 재생</translation>
    </message>
    <message>
        <source>Play Next File</source>
        <translation>다음 파일 재생</translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation>타임코드</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>무작위</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>다음 프레임</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>이전 프레임</translation>
    </message>
    <message>
        <source>Random Loop</source>
        <translation>무작위 구간 반복</translation>
    </message>
    <message>
        <source>Set Loop Start</source>
        <translation>구간 반복 시작 지점 설정</translation>
    </message>
    <message>
        <source>Set Loop End</source>
        <translation>구간 반복 끝 지점 설정</translation>
    </message>
    <message>
        <source>Loop Reset</source>
        <translation>구간 반복 초기화</translation>
    </message>
    <message>
        <source>Repeat Single File</source>
        <translation>단일 파일 반복</translation>
    </message>
    <message>
        <source>Repeat Directory</source>
        <translation>폴더 반복</translation>
    </message>
    <message>
        <source>Repeat Directory (Shuffle)</source>
        <translation>폴더 반복(무작위)</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>빠르게</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>느리게</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>보통 속도</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Zoom Reset</source>
        <translation>확대/축소 초기화</translation>
    </message>
    <message>
        <source>Aspect Fit</source>
        <translation>화면비: 맞춤</translation>
    </message>
    <message>
        <source>Aspect Stretch</source>
        <translation>화면비: 늘이기</translation>
    </message>
    <message>
        <source>Aspect None</source>
        <translation>화면비: 없음</translation>
    </message>
    <message>
        <source>Rotate 90</source>
        <translation>90° 회전</translation>
    </message>
    <message>
        <source>Rotate 180</source>
        <translation>180° 회전</translation>
    </message>
    <message>
        <source>Rotate 270</source>
        <translation>270° 회전</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>좌우 뒤집기</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>상하 뒤집기</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>전치</translation>
    </message>
    <message>
        <source>Anti-transpose</source>
        <translation>역전치</translation>
    </message>
    <message>
        <source>No Transform</source>
        <translation>변환 없음</translation>
    </message>
    <message>
        <source>Sync By Percent</source>
        <translation>백분율로 동기화</translation>
    </message>
    <message>
        <source>Sync By Timecode</source>
        <translation>타임코드로 동기화</translation>
    </message>
    <message>
        <source>Stream Quality</source>
        <translation>스트림 화질</translation>
    </message>
    <message>
        <source>Video Track</source>
        <translation>비디오 트랙</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>오디오 트랙</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>다시 불러오기</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>자동 다시 불러오기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>재생 / 일시 정지</translation>
    </message>
    <message>
        <source>Save Snapshot</source>
        <translation>스냅샷 저장</translation>
    </message>
    <message>
        <source>Delete Snapshot</source>
        <translation>스냅샷 삭제</translation>
    </message>
    <message>
        <source>Load Snapshot</source>
        <translation>스냅샷 불러오기</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>섞기</translation>
    </message>
    <message>
        <source>Shuffle On Load</source>
        <translation>불러올 때 섞기</translation>
    </message>
    <message>
        <source>Rows First</source>
        <translation>행 우선</translation>
    </message>
    <message>
        <source>Columns First</source>
        <translation>열 우선</translation>
    </message>
    <message>
        <source>Fit Cells</source>
        <translation>셀 맞춤</translation>
    </message>
    <message>
        <source>Size: %v</source>
        <translation>크기: %v</translation>
    </message>
    <message>
        <source>Disable Click Pause</source>
        <translation>클릭 일시 정지 끄기</translation>
    </message>
    <message>
        <source>Disable Wheel Seek</source>
        <translation>휠 탐색 끄기</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>파일 추가</translation>
    </message>
    <message>
        <source>Add URL(s)</source>
        <translation>URL 추가</translation>
    </message>
    <message>
        <source>From Clipboard</source>
        <translation>클립보드에서</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>최근 항목</translation>
    </message>
    <message>
        <source>Open Playlist</source>
        <translation>재생 목록 열기</translation>
    </message>
    <message>
        <source>Recent Playlists</source>
        <translation>최근 재생 목록</translation>
    </message>
    <message>
        <source>Save Playlist</source>
        <translation>재생 목록 저장</translation>
    </message>
    <message>
        <source>Close Playlist</source>
        <translation>재생 목록 닫기</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Jump (to)</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>구간 반복</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>확대/축소</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>화면비</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>변환</translation>
    </message>
    <message>
        <source>[ALL]</source>
        <translation>[전체]</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>그리드</translation>
    </message>
    <message>
        <source>Seek Sync</source>
        <translation>탐색 동기화</translation>
    </message>
    <message>
        <source>Sync Others</source>
        <translation>다른 동영상 동기화</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>백분율</translation>
    </message>
    <message>
        <source>Playlist Settings</source>
        <translation>재생 목록 설정</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>스냅샷</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>트랙</translation>
    </message>
    <message>
        <source>Audio Mode</source>
        <translation>오디오 모드</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>Disable Video</source>
        <translation>비디오 끄기</translation>
    </message>
    <message>
        <source>Disable Audio</source>
        <translation>오디오 끄기</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>목록 지우기</translation>
    </message>
    <message>
        <source>Subtitle Track</source>
        <translation>자막 트랙</translation>
    </message>
    <message>
        <source>Disable Subtitles</source>
        <translation>자막 끄기</translation>
    </message>
    <message>
        <source>Play In Step</source>
        <translation>동기 재생</translation>
    </message>
    <message>
        <source>Offset +1 Frame</source>
        <translation>오프셋 +1 프레임</translation>
    </message>
    <message>
        <source>Offset -1 Frame</source>
        <translation>오프셋 -1 프레임</translation>
    </message>
    <message>
        <source>Offset +100 ms</source>
        <translation>오프셋 +100ms</translation>
    </message>
    <message>
        <source>Offset -100 ms</source>
        <translation>오프셋 -100ms</translation>
    </message>
    <message>
        <source>Set Offset</source>
        <translation>오프셋 설정</translation>
    </message>
    <message>
        <source>Align here</source>
        <translation>여기에 맞추기</translation>
    </message>
    <message>
        <source>All Cells</source>
        <translation>모든 셀</translation>
    </message>
    <message>
        <source>Cell Under Pointer</source>
        <translation>포인터 아래의 셀</translation>
    </message>
    <message>
        <source>Single Or Chosen Cell</source>
        <translation>단일 모드 또는 선택한 셀</translation>
    </message>
    <message>
        <source>Sound From Here</source>
        <translation>여기의 소리</translation>
    </message>
    <message>
        <source>Audio follows</source>
        <translation>소리 따라가기</translation>
    </message>
</context>
<context>
    <name>Audio Mode</name>
    <message>
        <source>Original</source>
        <translation>원본</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>스테레오</translation>
    </message>
    <message>
        <source>Reverse Stereo</source>
        <translation>스테레오 반전</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Dolby Surround</source>
        <translation>돌비 서라운드</translation>
    </message>
    <message>
        <source>Headphones</source>
        <translation>헤드폰</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>모노</translation>
    </message>
</context>
<context>
    <name>Audio Volume</name>
    <message>
        <source>Increase Volume</source>
        <translation>볼륨 높이기</translation>
    </message>
    <message>
        <source>Decrease Volume</source>
        <translation>볼륨 낮추기</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>음소거 해제</translation>
    </message>
</context>
<context>
    <name>Auto Reload Timer</name>
    <message>
        <source>Disabled</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>분</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
</context>
<context>
    <name>Dialog - Add Files</name>
    <message>
        <source>Add Files</source>
        <comment>Header</comment>
        <translation>파일 추가</translation>
    </message>
    <message>
        <source>Media</source>
        <comment>File formats</comment>
        <translation>미디어</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>File formats</comment>
        <translation>비디오</translation>
    </message>
    <message>
        <source>Audio</source>
        <comment>File formats</comment>
        <translation>오디오</translation>
    </message>
</context>
<context>
    <name>Dialog - Add URLs</name>
    <message>
        <source>Supported URL schemas: {SCHEMAS}</source>
        <translation>지원되는 URL 스키마: {SCHEMAS}</translation>
    </message>
    <message>
        <source>Supported sites: {SERVICES}</source>
        <translation>지원되는 사이트: {SERVICES}</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Add URL(s)</source>
        <comment>Header</comment>
        <translation>URL 추가</translation>
    </message>
</context>
<context>
    <name>Dialog - Enter timecode</name>
    <message>
        <source>Enter timecode</source>
        <comment>Header</comment>
        <translation>타임코드 입력</translation>
    </message>
    <message>
        <source>Position (hh:mm:ss):</source>
        <translation>위치 (시:분:초):</translation>
    </message>
</context>
<context>
    <name>Dialog - Open Playlist</name>
    <message>
        <source>Open Playlist</source>
        <comment>Header</comment>
        <translation>재생 목록 열기</translation>
    </message>
    <message>
        <source>Tessamorph Playlists</source>
        <comment>File format</comment>
        <translation>Tessamorph 재생 목록</translation>
    </message>
</context>
<context>
    <name>Dialog - Playlist close</name>
    <message>
        <source>Playlist</source>
        <comment>Header</comment>
        <translation>재생 목록</translation>
    </message>
    <message>
        <source>Do you want to save the playlist?</source>
        <translation>재생 목록을 저장하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>Dialog - Playlist overwrite</name>
    <message>
        <source>Playlist</source>
        <comment>Header</comment>
        <translation>재생 목록</translation>
    </message>
    <message>
        <source>Do you want to overwrite {FILE_NAME}?</source>
        <translation>{FILE_NAME}을(를) 덮어쓰시겠습니까?</translation>
    </message>
</context>
<context>
    <name>Dialog - Rename video</name>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Rename video</source>
        <comment>Header</comment>
        <translation>동영상 이름 바꾸기</translation>
    </message>
</context>
<context>
    <name>Dialog - Rename video - Select color</name>
    <message>
        <source>Select color</source>
        <comment>Header</comment>
        <translation>색 선택</translation>
    </message>
</context>
<context>
    <name>Dialog - Save Playlist</name>
    <message>
        <source>Save Playlist</source>
        <comment>Header</comment>
        <translation>재생 목록 저장</translation>
    </message>
</context>
<context>
    <name>Dialog - Set auto reload timer</name>
    <message>
        <source>Set auto reload timer</source>
        <comment>Header</comment>
        <translation>자동 다시 불러오기 타이머 설정</translation>
    </message>
</context>
<context>
    <name>Dialog - Set grid size</name>
    <message>
        <source>Set grid size</source>
        <comment>Header</comment>
        <translation>그리드 크기 설정</translation>
    </message>
</context>
<context>
    <name>Dialog - Set offset</name>
    <message>
        <source>Offset to the shared clock (ms)</source>
        <translation>공유 시계와의 오프셋(ms)</translation>
    </message>
</context>
<context>
    <name>Dialog - Settings apply restart</name>
    <message>
        <source>Settings</source>
        <comment>Header</comment>
        <translation>설정</translation>
    </message>
    <message>
        <source>Restart is required for the new settings to take effect.</source>
        <translation>새 설정을 적용하려면 다시 시작해야 합니다.</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>VLC player is required!</source>
        <translation>VLC 플레이어가 필요합니다!</translation>
    </message>
    <message>
        <source>Please visit &lt;a href=&quot;{VLC_URL}&quot;&gt;VLC official site&lt;/a&gt; for instructions on how to install it.</source>
        <translation>설치 방법은 &lt;a href=&quot;{VLC_URL}&quot;&gt;VLC 공식 사이트&lt;/a&gt;를 참조하십시오.</translation>
    </message>
    <message>
        <source>No valid URLs found!</source>
        <translation>유효한 URL을 찾을 수 없습니다!</translation>
    </message>
    <message>
        <source>No valid URLs or files found!</source>
        <translation>유효한 URL 또는 파일을 찾을 수 없습니다!</translation>
    </message>
    <message>
        <source>No supported files or URLs!</source>
        <translation>지원되는 파일 또는 URL이 없습니다!</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>파일을 찾을 수 없습니다!</translation>
    </message>
    <message>
        <source>Invalid playlist format!</source>
        <translation>잘못된 재생 목록 형식입니다!</translation>
    </message>
    <message>
        <source>Cannot read the playlist file!</source>
        <translation>재생 목록 파일을 읽을 수 없습니다!</translation>
    </message>
    <message>
        <source>Empty or invalid playlist!</source>
        <translation>재생 목록이 비어 있거나 올바르지 않습니다!</translation>
    </message>
    <message>
        <source>Cannot save the playlist file!</source>
        <translation>재생 목록 파일을 저장할 수 없습니다!</translation>
    </message>
    <message>
        <source>Log file does not exist!</source>
        <translation>로그 파일이 없습니다!</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>해당 파일이나 폴더가 없습니다</translation>
    </message>
    <message>
        <source>not a kind of file the player opens</source>
        <translation>플레이어가 여는 종류의 파일이 아닙니다</translation>
    </message>
    <message>
        <source>a folder without media files</source>
        <translation>미디어 파일이 없는 폴더</translation>
    </message>
    <message>
        <source>not a URL the player opens</source>
        <translation>플레이어가 여는 URL이 아닙니다</translation>
    </message>
    <message>
        <source>neither a file nor a folder</source>
        <translation>파일도 폴더도 아닙니다</translation>
    </message>
    <message>
        <source>its name holds a line break</source>
        <translation>이름에 줄 바꿈이 있습니다</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>외 %1개</translation>
    </message>
    <message>
        <source>Not added:</source>
        <translation>추가되지 않음:</translation>
    </message>
</context>
<context>
    <name>ErrorLevel</name>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>심각</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>디버그</translation>
    </message>
</context>
<context>
    <name>ExceptionDialog</name>
    <message>
        <source>Unhandled Exception</source>
        <translation>처리되지 않은 예외</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Program terminated due to unhandled exception!&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;처리되지 않은 예외로 인해 프로그램이 종료되었습니다!&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please consider sending a bug report to the &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;bug tracker&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;버그 트래커&lt;/a&gt;에 버그 보고서를 보내 주시면 감사하겠습니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>클립보드에 복사</translation>
    </message>
</context>
<context>
    <name>Grid Size</name>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
</context>
<context>
    <name>Main Window</name>
    <message>
        <source>Drag and drop media files or URLs here</source>
        <translation>미디어 파일이나 URL을 여기로 끌어다 놓으십시오</translation>
    </message>
</context>
<context>
    <name>Play In Step</name>
    <message>
        <source>Offset: {OFFSET}</source>
        <translation>오프셋: {OFFSET}</translation>
    </message>
    <message>
        <source>Offset: {OFFSET}, error: {ERROR}</source>
        <translation>오프셋: {OFFSET}, 오차: {ERROR}</translation>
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
        <translation>직접</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>패턴</translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translation>패턴 유형</translation>
    </message>
    <message>
        <source>Resolver</source>
        <translation>해석기</translation>
    </message>
    <message>
        <source>Invalid regular expression %1: %2</source>
        <translation>잘못된 정규식 %1: %2</translation>
    </message>
    <message>
        <source>Wildcard Host</source>
        <translation>와일드카드 호스트</translation>
    </message>
    <message>
        <source>Wildcard URL</source>
        <translation>와일드카드 URL</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>정규식</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Rows First</source>
        <translation>행 우선</translation>
    </message>
    <message>
        <source>Columns First</source>
        <translation>열 우선</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>맞춤</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>늘이기</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Rotate 90</source>
        <translation>90° 회전</translation>
    </message>
    <message>
        <source>Rotate 180</source>
        <translation>180° 회전</translation>
    </message>
    <message>
        <source>Rotate 270</source>
        <translation>270° 회전</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>좌우 뒤집기</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>상하 뒤집기</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>전치</translation>
    </message>
    <message>
        <source>Anti-transpose</source>
        <translation>역전치</translation>
    </message>
    <message>
        <source>No Transform</source>
        <translation>변환 없음</translation>
    </message>
    <message>
        <source>Single File</source>
        <translation>단일 파일</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Directory (Shuffle)</source>
        <translation>폴더(무작위)</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>소프트웨어</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>하드웨어</translation>
    </message>
    <message>
        <source>Hardware SP</source>
        <translation>하드웨어 SP</translation>
    </message>
    <message>
        <source>Dummy</source>
        <translation>더미</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>백분율</translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation>타임코드</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>최고</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>최저</translation>
    </message>
    <message>
        <source>Best (Audio Only)</source>
        <translation>최고(오디오만)</translation>
    </message>
    <message>
        <source>Worst (Audio Only)</source>
        <translation>최저(오디오만)</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>플레이어</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>재생 목록</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>스트리밍</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>로깅</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>Open log file</source>
        <translation>로그 파일 열기</translation>
    </message>
    <message>
        <source>Pause background videos on single mode</source>
        <translation>단일 모드에서 백그라운드 동영상 일시 정지</translation>
    </message>
    <message>
        <source>Pause videos when minimized</source>
        <translation>최소화하면 동영상 일시 정지</translation>
    </message>
    <message>
        <source>Disable screensaver while playing</source>
        <translation>재생 중 화면 보호기 사용 안 함</translation>
    </message>
    <message>
        <source>Allow only one instance</source>
        <translation>하나의 인스턴스만 허용</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>항상 위에 표시</translation>
    </message>
    <message>
        <source>Show overlay border for active video</source>
        <translation>활성 동영상에 오버레이 테두리 표시</translation>
    </message>
    <message>
        <source>Enable recent list, maximum size</source>
        <translation>최근 목록 사용, 최대 크기</translation>
    </message>
    <message>
        <source>(items)</source>
        <translation>(항목)</translation>
    </message>
    <message>
        <source>Timeouts</source>
        <translation>시간 제한</translation>
    </message>
    <message>
        <source>Video initialization timeout</source>
        <translation>동영상 초기화 시간 제한</translation>
    </message>
    <message>
        <source>(sec)</source>
        <translation>(초)</translation>
    </message>
    <message>
        <source>Hide overlay after timeout</source>
        <translation>일정 시간 후 오버레이 숨기기</translation>
    </message>
    <message>
        <source>Hide mouse after timeout</source>
        <translation>일정 시간 후 마우스 숨기기</translation>
    </message>
    <message>
        <source>Your language is missing or its translation could be better? Help translate {APP}: {LINK}</source>
        <translation>사용하는 언어가 없거나 번역을 개선할 수 있나요? {APP} 번역에 참여해 주세요: {LINK}</translation>
    </message>
    <message>
        <source>Save window position and size</source>
        <translation>창 위치 및 크기 저장</translation>
    </message>
    <message>
        <source>Save videos playback position</source>
        <translation>동영상 재생 위치 저장</translation>
    </message>
    <message>
        <source>Save videos playing / paused status</source>
        <translation>동영상 재생 / 일시 정지 상태 저장</translation>
    </message>
    <message>
        <source>Warn about unsaved changes</source>
        <translation>저장하지 않은 변경 사항 경고</translation>
    </message>
    <message>
        <source>Disable pause with left mouse click</source>
        <translation>마우스 왼쪽 클릭으로 일시 정지 사용 안 함</translation>
    </message>
    <message>
        <source>Disable seek with mouse wheel</source>
        <translation>마우스 휠로 탐색 사용 안 함</translation>
    </message>
    <message>
        <source>Seek sync mode</source>
        <translation>탐색 동기화 모드</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>그리드</translation>
    </message>
    <message>
        <source>Grid mode</source>
        <translation>그리드 모드</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>그리드 크기</translation>
    </message>
    <message>
        <source>Fit grid cells</source>
        <translation>그리드 셀 맞춤</translation>
    </message>
    <message>
        <source>Shuffle on load</source>
        <translation>불러올 때 섞기</translation>
    </message>
    <message>
        <source>Aspect mode</source>
        <translation>화면비 모드</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>변환</translation>
    </message>
    <message>
        <source>Repeat mode</source>
        <translation>반복 모드</translation>
    </message>
    <message>
        <source>Audio mode</source>
        <translation>오디오 모드</translation>
    </message>
    <message>
        <source>Start at random position</source>
        <translation>무작위 위치에서 시작</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 정지됨</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>음소거됨</translation>
    </message>
    <message>
        <source>Streaming Videos</source>
        <translation>스트리밍 동영상</translation>
    </message>
    <message>
        <source>Stream quality</source>
        <translation>스트림 화질</translation>
    </message>
    <message>
        <source>Auto reload time</source>
        <translation>자동 다시 불러오기 시간</translation>
    </message>
    <message>
        <source>(min)</source>
        <translation>(분)</translation>
    </message>
    <message>
        <source>Use {0} for HLS streams when possible</source>
        <translation>가능하면 HLS 스트림에 {0} 사용</translation>
    </message>
    <message>
        <source>Priority URL resolver</source>
        <translation>우선 URL 해석기</translation>
    </message>
    <message>
        <source>Resolver priority patterns</source>
        <translation>해석기 우선순위 패턴</translation>
    </message>
    <message>
        <source>Wildcard syntax</source>
        <translation>와일드카드 구문</translation>
    </message>
    <message>
        <source>&lt;b&gt;*&lt;/b&gt; matches zero or more characters, &lt;b&gt;?&lt;/b&gt; matches exactly one character.&lt;br&gt;Host wildcards only: &lt;b&gt;*.&lt;/b&gt;domain matches the domain and its subdomains, &lt;b&gt;**.&lt;/b&gt;domain matches its subdomains only.</source>
        <translation>&lt;b&gt;*&lt;/b&gt;는 0개 이상의 문자와 일치하고, &lt;b&gt;?&lt;/b&gt;는 정확히 한 문자와 일치합니다.&lt;br&gt;호스트 와일드카드 전용: &lt;b&gt;*.&lt;/b&gt;도메인은 해당 도메인과 그 하위 도메인과 일치하고, &lt;b&gt;**.&lt;/b&gt;도메인은 하위 도메인과만 일치합니다.</translation>
    </message>
    <message>
        <source>Limit log file size</source>
        <translation>로그 파일 크기 제한</translation>
    </message>
    <message>
        <source>Log file size</source>
        <translation>로그 파일 크기</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Log files to keep</source>
        <translation>보관할 로그 파일 수</translation>
    </message>
    <message>
        <source>Logging levels</source>
        <translation>로깅 수준</translation>
    </message>
    <message>
        <source>Log level</source>
        <translation>로그 수준</translation>
    </message>
    <message>
        <source>Log level (VLC)</source>
        <translation>로그 수준(VLC)</translation>
    </message>
    <message>
        <source>Video Decoder</source>
        <translation>비디오 디코더</translation>
    </message>
    <message>
        <source>Videos per process</source>
        <translation>프로세스당 동영상 수</translation>
    </message>
    <message>
        <source>VLC Options</source>
        <translation>VLC 옵션</translation>
    </message>
    <message>
        <source>reference</source>
        <translation>참조</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>실험적 기능</translation>
    </message>
    <message>
        <source>Opaque overlay (fix black screen)</source>
        <translation>불투명 오버레이(검은 화면 문제 해결)</translation>
    </message>
    <message>
        <source>Fake overlay invisibility (fix overlay on top of other windows)</source>
        <translation>오버레이 가상 숨김(오버레이가 다른 창 위에 표시되는 문제 해결)</translation>
    </message>
    <message>
        <source>Patterns marked as invalid regular expressions will not be saved. Save the other settings anyway?</source>
        <translation>잘못된 정규식으로 표시된 패턴은 저장되지 않습니다. 그래도 나머지 설정을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Videos open at most</source>
        <translation>최대로 여는 동영상 수</translation>
    </message>
    <message>
        <source>(videos)</source>
        <translation>(개)</translation>
    </message>
    <message>
        <source>Play In Step</source>
        <translation>동기 재생</translation>
    </message>
    <message>
        <source>All Cells</source>
        <translation>모든 셀</translation>
    </message>
    <message>
        <source>Cell Under Pointer</source>
        <translation>포인터 아래의 셀</translation>
    </message>
    <message>
        <source>Single Or Chosen Cell</source>
        <translation>단일 모드 또는 선택한 셀</translation>
    </message>
    <message>
        <source>Play in step: a loading cell holds the others</source>
        <translation>동기 재생: 불러오는 중인 셀이 다른 셀을 기다리게 함</translation>
    </message>
    <message>
        <source>Audio follows</source>
        <translation>소리 따라가기</translation>
    </message>
</context>
<context>
    <name>SettingsDialog - Resolver Pattern Type</name>
    <message>
        <source>Host Wildcard</source>
        <translation>호스트 와일드카드</translation>
    </message>
    <message>
        <source>URL Wildcard</source>
        <translation>URL 와일드카드</translation>
    </message>
    <message>
        <source>URL Regex</source>
        <translation>URL 정규식</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>사용 안 함</translation>
    </message>
</context>
<context>
    <name>Snapshots</name>
    <message>
        <source>Snapshot {ID} saved</source>
        <translation>스냅샷 {ID} 저장됨</translation>
    </message>
    <message>
        <source>Left out of snapshot {ID}</source>
        <translation>스냅샷 {ID}에서 제외됨</translation>
    </message>
    <message>
        <source>Snapshot {ID} loaded</source>
        <translation>스냅샷 {ID} 불러옴</translation>
    </message>
    <message>
        <source>Not restored from snapshot {ID}</source>
        <translation>스냅샷 {ID}에서 복원되지 않음</translation>
    </message>
</context>
<context>
    <name>Video Error</name>
    <message>
        <source>Stream is offline</source>
        <translation>스트림이 오프라인입니다</translation>
    </message>
    <message>
        <source>Failed to resolve URL</source>
        <translation>URL을 확인하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to load media</source>
        <translation>미디어를 불러오지 못했습니다</translation>
    </message>
    <message>
        <source>Buffering timeout</source>
        <translation>버퍼링 시간 초과</translation>
    </message>
    <message>
        <source>Timed out to extract media track</source>
        <translation>미디어 트랙 추출 시간 초과</translation>
    </message>
    <message>
        <source>Timed out setting initial state</source>
        <translation>초기 상태 설정 시간 초과</translation>
    </message>
    <message>
        <source>Video failed to initialize paused</source>
        <translation>일시 정지 상태로 동영상을 초기화하지 못했습니다</translation>
    </message>
    <message>
        <source>Video stopped before initialization</source>
        <translation>초기화 전에 동영상이 중지되었습니다</translation>
    </message>
    <message>
        <source>Live stream ended</source>
        <translation>라이브 스트림이 종료되었습니다</translation>
    </message>
    <message>
        <source>Video stopped unexpectedly</source>
        <translation>동영상이 예기치 않게 중지되었습니다</translation>
    </message>
    <message>
        <source>Player error</source>
        <translation>플레이어 오류</translation>
    </message>
    <message>
        <source>Media parse timeout</source>
        <translation>미디어 분석 시간 초과</translation>
    </message>
    <message>
        <source>Media parse failed</source>
        <translation>미디어 분석 실패</translation>
    </message>
    <message>
        <source>Player process ended unexpectedly</source>
        <translation>플레이어 프로세스가 예기치 않게 종료되었습니다</translation>
    </message>
    <message>
        <source>Memory not allocated</source>
        <translation>메모리가 할당되지 않았습니다</translation>
    </message>
    <message>
        <source>Stream proxy is not available</source>
        <translation>스트림 프록시를 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>HTTP {STATUS}: {REASON}</source>
        <translation>HTTP {STATUS}: {REASON}</translation>
    </message>
    <message>
        <source>Unsupported stream encryption</source>
        <translation>지원되지 않는 스트림 암호화</translation>
    </message>
    <message>
        <source>{ERROR}: {NAME}</source>
        <translation>{ERROR}: {NAME}</translation>
    </message>
    <message>
        <source>No new picture</source>
        <translation>새 화면 없음</translation>
    </message>
</context>
<context>
    <name>Video Status</name>
    <message>
        <source>Picking URL resolvers</source>
        <translation>URL 해석기 선택 중</translation>
    </message>
    <message>
        <source>Playing URL directly</source>
        <translation>URL 직접 재생 중</translation>
    </message>
    <message>
        <source>Resolving URL via {RESOLVER_NAME}</source>
        <translation>{RESOLVER_NAME}(으)로 URL 확인 중</translation>
    </message>
    <message>
        <source>Parsing media</source>
        <translation>미디어 분석 중</translation>
    </message>
    <message>
        <source>Buffering</source>
        <translation>버퍼링 중</translation>
    </message>
    <message>
        <source>Preparing video output</source>
        <translation>비디오 출력 준비 중</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>초기화 중</translation>
    </message>
    <message>
        <source>Reconnecting in %1 s</source>
        <translation>%1초 후 다시 연결</translation>
    </message>
</context>
<context>
    <name>Warning</name>
    <message>
        <source>Cannot load snapshot, it was saved for other videos</source>
        <translation>스냅샷을 불러올 수 없습니다. 다른 동영상에 대해 저장된 스냅샷입니다</translation>
    </message>
    <message>
        <source>Cannot disable both video &amp; audio tracks</source>
        <translation>비디오 트랙과 오디오 트랙을 모두 끌 수는 없습니다</translation>
    </message>
    <message>
        <source>The grid opens at most {MAX} videos at once: {COUNT} were left out. A playlist saved now keeps them all.</source>
        <translation>그리드는 한 번에 최대 {MAX}개의 동영상을 엽니다. {COUNT}개는 제외되었습니다. 지금 저장하는 재생 목록에는 모두 남습니다.</translation>
    </message>
    <message>
        <source>This display can show {COUNT} videos on native windows; the others play on the software back-end.</source>
        <translation>이 디스플레이는 네이티브 창에 동영상을 {COUNT}개까지 표시할 수 있습니다. 나머지는 소프트웨어 백엔드로 재생됩니다.</translation>
    </message>
    <message>
        <source>The hardware back-ends draw into X11 windows, which this display does not offer (start the program under X11 or XWayland). The videos play on the software back-end.</source>
        <translation>하드웨어 백엔드는 X11 창에 그리지만 이 디스플레이는 X11 창을 제공하지 않습니다(X11 또는 XWayland에서 프로그램을 시작하세요). 동영상은 소프트웨어 백엔드로 재생됩니다.</translation>
    </message>
</context>
</TS>
