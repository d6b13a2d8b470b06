<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Licensed under</source>
        <translation>مرخّص بموجب</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>النواة</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>المكتبات</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>الرسومات</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>الترجمات</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>version {APP_VERSION}</source>
        <translation>الإصدار {APP_VERSION}</translation>
    </message>
    <message>
        <source>This program is licensed under the &lt;a href=&quot;{LICENSE_URL}&quot;&gt;license&lt;/a&gt;.</source>
        <translation>هذا البرنامج مرخّص بموجب &lt;a href=&quot;{LICENSE_URL}&quot;&gt;الرخصة&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Its source code is available &lt;a href=&quot;{SOURCE_URL}&quot;&gt;here&lt;/a&gt;.</source>
        <translation>الشيفرة المصدرية متاحة &lt;a href=&quot;{SOURCE_URL}&quot;&gt;هنا&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Please send suggestions and bug reports to the &lt;a href=&quot;{BUGTRACKER_URL}&quot;&gt;bug tracker&lt;/a&gt;.</source>
        <translation>يُرجى إرسال الاقتراحات وتقارير الأخطاء إلى &lt;a href=&quot;{BUGTRACKER_URL}&quot;&gt;متتبّع الأخطاء&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>This software was built using:</source>
        <translation>بُني هذا البرنامج باستخدام:</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>+5s</source>
        <translation>+5 ث</translation>
    </message>
    <message>
        <source>+15s</source>
        <translation>+15 ث</translation>
    </message>
    <message>
        <source>+30s</source>
        <translation>+30 ث</translation>
    </message>
    <message>
        <source>-5s</source>
        <translation>-5 ث</translation>
    </message>
    <message>
        <source>-15s</source>
        <translation>-15 ث</translation>
    </message>
    <message>
        <source>-30s</source>
        <translation>-30 ث</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Enter Single Mode</source>
        <translation>دخول الوضع الفردي</translation>
    </message>
    <message>
        <source>Leave Single Mode</source>
        <translation>مغادرة الوضع الفردي</translation>
    </message>
    <message>
        <source>Previous Video</source>
        <translation>الفيديو السابق</translation>
    </message>
    <message>
        <source>Next Video</source>
        <translation>الفيديو التالي</translation>
    </message>
    <message>
        <source>Play Previous File</source>
        <translation>تشغيل الملف السابق</translation>
    </message>
    <message>
        <source>Play Next File</source>
        <translation>تشغيل الملف التالي</translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation>الرمز الزمني</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>عشوائي</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>الإطار التالي</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>الإطار السابق</translation>
    </message>
    <message>
        <source>Random Loop</source>
        <translation>تكرار مقطع عشوائي</translation>
    </message>
    <message>
        <source>Set Loop Start</source>
        <translation>تعيين بداية التكرار</translation>
    </message>
    <message>
        <source>Set Loop End</source>
        <translation>تعيين نهاية التكرار</translation>
    </message>
    <message>
        <source>Loop Reset</source>
        <translation>إعادة تعيين التكرار</translation>
    </message>
    <message>
        <source>Repeat Single File</source>
        <translation>تكرار ملف واحد</translation>
    </message>
    <message>
        <source>Repeat Directory</source>
        <translation>تكرار المجلد</translation>
    </message>
    <message>
        <source>Repeat Directory (Shuffle)</source>
        <translation>تكرار المجلد (عشوائي)</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>أسرع</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>أبطأ</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادي</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Zoom Reset</source>
        <translation>إعادة تعيين التكبير</translation>
    </message>
    <message>
        <source>Aspect Fit</source>
        <translation>ملاءمة الأبعاد</translation>
    </message>
    <message>
        <source>Aspect Stretch</source>
        <translation>تمديد الأبعاد</translation>
    </message>
    <message>
        <source>Aspect None</source>
        <translation>بدون ضبط الأبعاد</translation>
    </message>
    <message>
        <source>Rotate 90</source>
        <translation>تدوير 90°</translation>
    </message>
    <message>
        <source>Rotate 180</source>
        <translation>تدوير 180°</translation>
    </message>
    <message>
        <source>Rotate 270</source>
        <translation>تدوير 270°</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>قلب أفقي</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>قلب عمودي</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>تبديل المحاور</translation>
    </message>
    <message>
        <source>Anti-transpose</source>
        <translation>تبديل المحاور العكسي</translation>
    </message>
    <message>
        <source>No Transform</source>
        <translation>بدون تحويل</translation>
    </message>
    <message>
        <source>Sync By Percent</source>
        <translation>مزامنة حسب النسبة المئوية</translation>
    </message>
    <message>
        <source>Sync By Timecode</source>
        <translation>مزامنة حسب الرمز الزمني</translation>
    </message>
    <message>
        <source>Stream Quality</source>
        <translation>جودة البث</translation>
    </message>
    <message>
        <source>Video Track</source>
        <translation>مسار الفيديو</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>مسار الصوت</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>إعادة التسمية</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>إعادة التحميل</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>إعادة التحميل التلقائي</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>تشغيل / إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Save Snapshot</source>
        <translation>حفظ لقطة الحالة</translation>
    </message>
    <message>
        <source>Delete Snapshot</source>
        <translation>حذف لقطة الحالة</translation>
    </message>
    <message>
        <source>Load Snapshot</source>
        <translation>تحميل لقطة الحالة</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>معطّل</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>ترتيب عشوائي</translation>
    </message>
    <message>
        <source>Shuffle On Load</source>
        <translation>ترتيب عشوائي عند التحميل</translation>
    </message>
    <message>
        <source>Rows First</source>
        <translation>الصفوف أولاً</translation>
    </message>
    <message>
        <source>Columns First</source>
        <translation>الأعمدة أولاً</translation>
    </message>
    <message>
        <source>Fit Cells</source>
        <translation>ملاءمة الخلايا</translation>
    </message>
    <message>
        <source>Size: %v</source>
        <translation>الحجم: %v</translation>
    </message>
    <message>
        <source>Disable Click Pause</source>
        <translation>تعطيل الإيقاف المؤقت بالنقر</translation>
    </message>
    <message>
        <source>Disable Wheel Seek</source>
        <translation>تعطيل التنقل بعجلة الفأرة</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>تصغير النافذة</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>إضافة ملفات</translation>
    </message>
    <message>
        <source>Add URL(s)</source>
        <translation>إضافة عنوان (عناوين) URL</translation>
    </message>
    <message>
        <source>From Clipboard</source>
        <translation>من الحافظة</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>الأخيرة</translation>
    </message>
    <message>
        <source>Open Playlist</source>
        <translation>فتح قائمة تشغيل</translation>
    </message>
    <message>
        <source>Recent Playlists</source>
        <translation>قوائم التشغيل الأخيرة</translation>
    </message>
    <message>
        <source>Save Playlist</source>
        <translation>حفظ قائمة التشغيل</translation>
    </message>
    <message>
        <source>Close Playlist</source>
        <translation>إغلاق قائمة التشغيل</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Jump (to)</source>
        <translation>انتقال (إلى)</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>التكرار</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>السرعة</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>التكبير</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>الأبعاد</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>التحويل</translation>
    </message>
    <message>
        <source>[ALL]</source>
        <translation>[الكل]</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>الشبكة</translation>
    </message>
    <message>
        <source>Seek Sync</source>
        <translation>مزامنة التنقل</translation>
    </message>
    <message>
        <source>Sync Others</source>
        <translation>مزامنة الباقي</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>النسبة المئوية</translation>
    </message>
    <message>
        <source>Playlist Settings</source>
        <translation>إعدادات قائمة التشغيل</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>لقطات الحالة</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>المسارات</translation>
    </message>
    <message>
        <source>Audio Mode</source>
        <translation>وضع الصوت</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>التشغيل</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>الفيديو</translation>
    </message>
    <message>
        <source>Disable Video</source>
        <translation>تعطيل الفيديو</translation>
    </message>
    <message>
        <source>Disable Audio</source>
        <translation>تعطيل الصوت</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>مسح القائمة</translation>
    </message>
    <message>
        <source>Subtitle Track</source>
        <translation>مسار الترجمة</translation>
    </message>
    <message>
        <source>Disable Subtitles</source>
        <translation>تعطيل الترجمة</translation>
    </message>
    <message>
        <source>Play In Step</source>
        <translation>تشغيل متزامن</translation>
    </message>
    <message>
        <source>Offset +1 Frame</source>
        <translation>الإزاحة +1 إطار</translation>
    </message>
    <message>
        <source>Offset -1 Frame</source>
        <translation>الإزاحة -1 إطار</translation>
    </message>
    <message>
        <source>Offset +100 ms</source>
        <translation>الإزاحة +100 مللي ثانية</translation>
    </message>
    <message>
        <source>Offset -100 ms</source>
        <translation>الإزاحة -100 مللي ثانية</translation>
    </message>
    <message>
        <source>Set Offset</source>
        <translation>تعيين الإزاحة</translation>
    </message>
    <message>
        <source>Align here</source>
        <translation>المحاذاة هنا</translation>
    </message>
    <message>
        <source>All Cells</source>
        <translation>كل الخلايا</translation>
    </message>
    <message>
        <source>Cell Under Pointer</source>
        <translation>الخلية تحت المؤشر</translation>
    </message>
    <message>
        <source>Single Or Chosen Cell</source>
        <translation>خلية الوضع الفردي أو الخلية المختارة</translation>
    </message>
    <message>
        <source>Sound From Here</source>
        <translation>الصوت من هنا</translation>
    </message>
    <message>
        <source>Audio follows</source>
        <translation>الصوت يتبع</translation>
    </message>
</context>
<context>
    <name>Audio Mode</name>
    <message>
        <source>Original</source>
        <translation>الأصلي</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>ستيريو</translation>
    </message>
    <message>
        <source>Reverse Stereo</source>
        <translation>ستيريو معكوس</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Dolby Surround</source>
        <translation>Dolby Surround</translation>
    </message>
    <message>
        <source>Headphones</source>
        <translation>سماعات الرأس</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>أحادي</translation>
    </message>
</context>
<context>
    <name>Audio Volume</name>
    <message>
        <source>Increase Volume</source>
        <translation>رفع مستوى الصوت</translation>
    </message>
    <message>
        <source>Decrease Volume</source>
        <translation>خفض مستوى الصوت</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>كتم الصوت</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>إلغاء كتم الصوت</translation>
    </message>
</context>
<context>
    <name>Auto Reload Timer</name>
    <message>
        <source>Disabled</source>
        <translation>معطّل</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>دقيقة</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
</context>
<context>
    <name>Dialog - Add Files</name>
    <message>
        <source>Add Files</source>
        <comment>Header</comment>
        <translation>إضافة ملفات</translation>
    </message>
    <message>
        <source>Media</source>
        <comment>File formats</comment>
        <translation>الوسائط</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>File formats</comment>
        <translation>الفيديو</translation>
    </message>
    <message>
        <source>Audio</source>
        <comment>File formats</comment>
        <translation>الصوت</translation>
    </message>
</context>
<context>
    <name>Dialog - Add URLs</name>
    <message>
        <source>Supported URL schemas: {SCHEMAS}</source>
        <translation>مخططات URL المدعومة: {SCHEMAS}</translation>
    </message>
    <message>
        <source>Supported sites: {SERVICES}</source>
        <translation>المواقع المدعومة: {SERVICES}</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Add URL(s)</source>
        <comment>Header</comment>
        <translation>إضافة عنوان (عناوين) URL</translation>
    </message>
</context>
<context>
    <name>Dialog - Enter timecode</name>
    <message>
        <source>Enter timecode</source>
        <comment>Header</comment>
        <translation>أدخل الرمز الزمني</translation>
    </message>
    <message>
        <source>Position (hh:mm:ss):</source>
        <translation>الموضع (سس:دد:ثث):</translation>
    </message>
</context>
<context>
    <name>Dialog - Open Playlist</name>
    <message>
        <source>Open Playlist</source>
        <comment>Header</comment>
        <translation>فتح قائمة تشغيل</translation>
    </message>
    <message>
        <source>Tessamorph Playlists</source>
        <comment>File format</comment>
        <translation>قوائم تشغيل Tessamorph</translation>
    </message>
</context>
<context>
    <name>Dialog - Playlist close</name>
    <message>
        <source>Playlist</source>
        <comment>Header</comment>
        <translation>قائمة التشغيل</translation>
    </message>
    <message>
        <source>Do you want to save the playlist?</source>
        <translation>هل تريد حفظ قائمة التشغيل؟</translation>
    </message>
</context>
<context>
    <name>Dialog - Playlist overwrite</name>
    <message>
        <source>Playlist</source>
        <comment>Header</comment>
        <translation>قائمة التشغيل</translation>
    </message>
    <message>
        <source>Do you want to overwrite {FILE_NAME}?</source>
        <translation>هل تريد استبدال {FILE_NAME}؟</translation>
    </message>
</context>
<context>
    <name>Dialog - Rename video</name>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Rename video</source>
        <comment>Header</comment>
        <translation>إعادة تسمية الفيديو</translation>
    </message>
</context>
<context>
    <name>Dialog - Rename video - Select color</name>
    <message>
        <source>Select color</source>
        <comment>Header</comment>
        <translation>اختيار اللون</translation>
    </message>
</context>
<context>
    <name>Dialog - Save Playlist</name>
    <message>
        <source>Save Playlist</source>
        <comment>Header</comment>
        <translation>حفظ قائمة التشغيل</translation>
    </message>
</context>
<context>
    <name>Dialog - Set auto reload timer</name>
    <message>
        <source>Set auto reload timer</source>
        <comment>Header</comment>
        <translation>ضبط مؤقّت إعادة التحميل التلقائي</translation>
    </message>
</context>
<context>
    <name>Dialog - Set grid size</name>
    <message>
        <source>Set grid size</source>
        <comment>Header</comment>
        <translation>ضبط حجم الشبكة</translation>
    </message>
</context>
<context>
    <name>Dialog - Set offset</name>
    <message>
        <source>Offset to the shared clock (ms)</source>
        <translation>الإزاحة عن الساعة المشتركة (مللي ثانية)</translation>
    </message>
</context>
<context>
    <name>Dialog - Settings apply restart</name>
    <message>
        <source>Settings</source>
        <comment>Header</comment>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Restart is required for the new settings to take effect.</source>
        <translation>يلزم إعادة التشغيل لتطبيق الإعدادات الجديدة.</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>VLC player is required!</source>
        <translation>مشغّل VLC مطلوب!</translation>
    </message>
    <message>
        <source>Please visit &lt;a href=&quot;{VLC_URL}&quot;&gt;VLC official site&lt;/a&gt; for instructions on how to install it.</source>
        <translation>يُرجى زيارة &lt;a href=&quot;{VLC_URL}&quot;&gt;موقع VLC الرسمي&lt;/a&gt; للاطلاع على تعليمات تثبيته.</translation>
    </message>
    <message>
        <source>No valid URLs found!</source>
        <translation>لم يُعثر على عناوين URL صالحة!</translation>
    </message>
    <message>
        <source>No valid URLs or files found!</source>
        <translation>لم يُعثر على عناوين URL أو ملفات صالحة!</translation>
    </message>
    <message>
        <source>No supported files or URLs!</source>
        <translation>لا توجد ملفات أو عناوين URL مدعومة!</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>الملف غير موجود!</translation>
    </message>
    <message>
        <source>Invalid playlist format!</source>
        <translation>تنسيق قائمة التشغيل غير صالح!</translation>
    </message>
    <message>
        <source>Cannot read the playlist file!</source>
        <translation>تعذّرت قراءة ملف قائمة التشغيل!</translation>
    </message>
    <message>
        <source>Empty or invalid playlist!</source>
        <translation>قائمة التشغيل فارغة أو غير صالحة!</translation>
    </message>
    <message>
        <source>Cannot save the playlist file!</source>
        <translation>تعذّر حفظ ملف قائمة التشغيل!</translation>
    </message>
    <message>
        <source>Log file does not exist!</source>
        <translation>ملف السجل غير موجود!</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>لا يوجد ملف أو مجلد بهذا الاسم</translation>
    </message>
    <message>
        <source>not a kind of file the player opens</source>
        <translation>ليس نوع ملف يفتحه المشغل</translation>
    </message>
    <message>
        <source>a folder without media files</source>
        <translation>مجلد بلا ملفات وسائط</translation>
    </message>
    <message>
        <source>not a URL the player opens</source>
        <translation>ليس عنوان URL يفتحه المشغل</translation>
    </message>
    <message>
        <source>neither a file nor a folder</source>
        <translation>ليس ملفًا ولا مجلدًا</translation>
    </message>
    <message>
        <source>its name holds a line break</source>
        <translation>يحتوي اسمه على فاصل أسطر</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>و%1 غيرها</translation>
    </message>
    <message>
        <source>Not added:</source>
        <translation>لم تتم الإضافة:</translation>
    </message>
</context>
<context>
    <name>ErrorLevel</name>
    <message>
        <source>None</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>حرج</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>تنقيح</translation>
    </message>
</context>
<context>
    <name>ExceptionDialog</name>
    <message>
        <source>Unhandled Exception</source>
        <translation>استثناء غير معالَج</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Program terminated due to unhandled exception!&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;توقّف البرنامج بسبب استثناء غير معالَج!&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please consider sending a bug report to the &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;bug tracker&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;يُرجى التفكير في إرسال تقرير خطأ إلى &lt;a href=&quot;{APP_BUGTRACKER_URL}&quot;&gt;متتبّع الأخطاء&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>نسخ إلى الحافظة</translation>
    </message>
</context>
<context>
    <name>Grid Size</name>
    <message>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
</context>
<context>
    <name>Main Window</name>
    <message>
        <source>Drag and drop media files or URLs here</source>
        <translation>اسحب ملفات الوسائط أو عناوين URL وأفلتها هنا</translation>
    </message>
</context>
<context>
    <name>Play In Step</name>
    <message>
        <source>Offset: {OFFSET}</source>
        <translation>الإزاحة: {OFFSET}</translation>
    </message>
    <message>
        <source>Offset: {OFFSET}, error: {ERROR}</source>
        <translation>الإزاحة: {OFFSET}، الخطأ: {ERROR}</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Direct</source>
        <translation>مباشر</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>النمط</translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translation>نوع النمط</translation>
    </message>
    <message>
        <source>Resolver</source>
        <translation>المحلِّل</translation>
    </message>
    <message>
        <source>Invalid regular expression %1: %2</source>
        <translation>تعبير نمطي غير صالح %1: %2</translation>
    </message>
    <message>
        <source>Wildcard Host</source>
        <translation>حرف بدل للمضيف</translation>
    </message>
    <message>
        <source>Wildcard URL</source>
        <translation>حرف بدل لعنوان URL</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>تعبير نمطي</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>معطّل</translation>
    </message>
    <message>
        <source>Rows First</source>
        <translation>الصفوف أولاً</translation>
    </message>
    <message>
        <source>Columns First</source>
        <translation>الأعمدة أولاً</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>ملاءمة</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>تمديد</translation>
    </message>
    <message>
        <source>None</source>
        <translation>بدون</translation>
    </message>
    <message>
        <source>Rotate 90</source>
        <translation>تدوير 90°</translation>
    </message>
    <message>
        <source>Rotate 180</source>
        <translation>تدوير 180°</translation>
    </message>
    <message>
        <source>Rotate 270</source>
        <translation>تدوير 270°</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>قلب أفقي</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>قلب عمودي</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>تبديل المحاور</translation>
    </message>
    <message>
        <source>Anti-transpose</source>
        <translation>تبديل المحاور العكسي</translation>
    </message>
    <message>
        <source>No Transform</source>
        <translation>بدون تحويل</translation>
    </message>
    <message>
        <source>Single File</source>
        <translation>ملف واحد</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>المجلد</translation>
    </message>
    <message>
        <source>Directory (Shuffle)</source>
        <translation>المجلد (عشوائي)</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>برمجي</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>عتادي</translation>
    </message>
    <message>
        <source>Hardware SP</source>
        <translation>عتادي SP</translation>
    </message>
    <message>
        <source>Dummy</source>
        <translation>وهمي</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>النسبة المئوية</translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation>الرمز الزمني</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>الأفضل</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>الأسوأ</translation>
    </message>
    <message>
        <source>Best (Audio Only)</source>
        <translation>الأفضل (صوت فقط)</translation>
    </message>
    <message>
        <source>Worst (Audio Only)</source>
        <translation>الأسوأ (صوت فقط)</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>المشغّل</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>الافتراضيات</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>قائمة التشغيل</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>الفيديو</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>متفرقات</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>البث</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>السجلات</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>متقدّم</translation>
    </message>
    <message>
        <source>Open log file</source>
        <translation>فتح ملف السجل</translation>
    </message>
    <message>
        <source>Pause background videos on single mode</source>
        <translation>إيقاف مقاطع الفيديو الخلفية مؤقتاً في الوضع الفردي</translation>
    </message>
    <message>
        <source>Pause videos when minimized</source>
        <translation>إيقاف مقاطع الفيديو مؤقتاً عند تصغير النافذة</translation>
    </message>
    <message>
        <source>Disable screensaver while playing</source>
        <translation>تعطيل شاشة التوقف أثناء التشغيل</translation>
    </message>
    <message>
        <source>Allow only one instance</source>
        <translation>السماح بنسخة واحدة فقط من البرنامج</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>إبقاء النافذة في المقدمة</translation>
    </message>
    <message>
        <source>Show overlay border for active video</source>
        <translation>إظهار إطار حول الفيديو النشط</translation>
    </message>
    <message>
        <source>Enable recent list, maximum size</source>
        <translation>تفعيل قائمة العناصر الأخيرة، الحد الأقصى</translation>
    </message>
    <message>
        <source>(items)</source>
        <translation>(عنصر)</translation>
    </message>
    <message>
        <source>Timeouts</source>
        <translation>المهل الزمنية</translation>
    </message>
    <message>
        <source>Video initialization timeout</source>
        <translation>مهلة تهيئة الفيديو</translation>
    </message>
    <message>
        <source>(sec)</source>
        <translation>(ث)</translation>
    </message>
    <message>
        <source>Hide overlay after timeout</source>
        <translation>إخفاء الواجهة بعد انتهاء المهلة</translation>
    </message>
    <message>
        <source>Hide mouse after timeout</source>
        <translation>إخفاء مؤشر الفأرة بعد انتهاء المهلة</translation>
    </message>
    <message>
        <source>Your language is missing or its translation could be better? Help translate {APP}: {LINK}</source>
        <translation>لغتك غير موجودة أو يمكن تحسين ترجمتها؟ ساعد في ترجمة {APP}: {LINK}</translation>
    </message>
    <message>
        <source>Save window position and size</source>
        <translation>حفظ موضع النافذة وحجمها</translation>
    </message>
    <message>
        <source>Save videos playback position</source>
        <translation>حفظ موضع تشغيل مقاطع الفيديو</translation>
    </message>
    <message>
        <source>Save videos playing / paused status</source>
        <translation>حفظ حالة مقاطع الفيديو (تشغيل / إيقاف مؤقت)</translation>
    </message>
    <message>
        <source>Warn about unsaved changes</source>
        <translation>التحذير من التغييرات غير المحفوظة</translation>
    </message>
    <message>
        <source>Disable pause with left mouse click</source>
        <translation>تعطيل الإيقاف المؤقت بالنقر بزر الفأرة الأيسر</translation>
    </message>
    <message>
        <source>Disable seek with mouse wheel</source>
        <translation>تعطيل التنقل بعجلة الفأرة</translation>
    </message>
    <message>
        <source>Seek sync mode</source>
        <translation>وضع مزامنة التنقل</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>الشبكة</translation>
    </message>
    <message>
        <source>Grid mode</source>
        <translation>وضع الشبكة</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>حجم الشبكة</translation>
    </message>
    <message>
        <source>Fit grid cells</source>
        <translation>ملاءمة خلايا الشبكة</translation>
    </message>
    <message>
        <source>Shuffle on load</source>
        <translation>ترتيب عشوائي عند التحميل</translation>
    </message>
    <message>
        <source>Aspect mode</source>
        <translation>وضع الأبعاد</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>التحويل</translation>
    </message>
    <message>
        <source>Repeat mode</source>
        <translation>وضع التكرار</translation>
    </message>
    <message>
        <source>Audio mode</source>
        <translation>وضع الصوت</translation>
    </message>
    <message>
        <source>Start at random position</source>
        <translation>البدء من موضع عشوائي</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>متوقف مؤقتاً</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>مكتوم</translation>
    </message>
    <message>
        <source>Streaming Videos</source>
        <translation>مقاطع الفيديو المبثوثة</translation>
    </message>
    <message>
        <source>Stream quality</source>
        <translation>جودة البث</translation>
    </message>
    <message>
        <source>Auto reload time</source>
        <translation>مدة إعادة التحميل التلقائي</translation>
    </message>
    <message>
        <source>(min)</source>
        <translation>(دقيقة)</translation>
    </message>
    <message>
        <source>Use {0} for HLS streams when possible</source>
        <translation>استخدام {0} لبث HLS عند الإمكان</translation>
    </message>
    <message>
        <source>Priority URL resolver</source>
        <translation>محلِّل عناوين URL ذو الأولوية</translation>
    </message>
    <message>
        <source>Resolver priority patterns</source>
        <translation>أنماط أولوية المحلِّلات</translation>
    </message>
    <message>
        <source>Wildcard syntax</source>
        <translation>صيغة أحرف البدل</translation>
    </message>
    <message>
        <source>&lt;b&gt;*&lt;/b&gt; matches zero or more characters, &lt;b&gt;?&lt;/b&gt; matches exactly one character.&lt;br&gt;Host wildcards only: &lt;b&gt;*.&lt;/b&gt;domain matches the domain and its subdomains, &lt;b&gt;**.&lt;/b&gt;domain matches its subdomains only.</source>
        <translation>يطابق &lt;b&gt;*&lt;/b&gt; صفراً أو أكثر من الأحرف، ويطابق &lt;b&gt;?&lt;/b&gt; حرفاً واحداً بالضبط.&lt;br&gt;لأحرف بدل المضيف فقط: يطابق &lt;b&gt;*.&lt;/b&gt;النطاق النطاقَ ونطاقاته الفرعية، ويطابق &lt;b&gt;**.&lt;/b&gt;النطاق نطاقاته الفرعية فقط.</translation>
    </message>
    <message>
        <source>Limit log file size</source>
        <translation>تحديد حجم ملف السجل</translation>
    </message>
    <message>
        <source>Log file size</source>
        <translation>حجم ملف السجل</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>ميغابايت</translation>
    </message>
    <message>
        <source>Log files to keep</source>
        <translation>عدد ملفات السجل المحفوظة</translation>
    </message>
    <message>
        <source>Logging levels</source>
        <translation>مستويات السجل</translation>
    </message>
    <message>
        <source>Log level</source>
        <translation>مستوى السجل</translation>
    </message>
    <message>
        <source>Log level (VLC)</source>
        <translation>مستوى السجل (VLC)</translation>
    </message>
    <message>
        <source>Video Decoder</source>
        <translation>مفكّك ترميز الفيديو</translation>
    </message>
    <message>
        <source>Videos per process</source>
        <translation>عدد مقاطع الفيديو لكل عملية</translation>
    </message>
    <message>
        <source>VLC Options</source>
        <translation>خيارات VLC</translation>
    </message>
    <message>
        <source>reference</source>
        <translation>المرجع</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>تجريبي</translation>
    </message>
    <message>
        <source>Opaque overlay (fix black screen)</source>
        <translation>واجهة معتمة (لإصلاح الشاشة السوداء)</translation>
    </message>
    <message>
        <source>Fake overlay invisibility (fix overlay on top of other windows)</source>
        <translation>إخفاء وهمي للواجهة (لإصلاح ظهور الواجهة فوق النوافذ الأخرى)</translation>
    </message>
    <message>
        <source>Patterns marked as invalid regular expressions will not be saved. Save the other settings anyway?</source>
        <translation>لن يتم حفظ الأنماط المعلَّمة كتعابير نمطية غير صالحة. هل تريد حفظ الإعدادات الأخرى على أي حال؟</translation>
    </message>
    <message>
        <source>Videos open at most</source>
        <translation>أقصى عدد من مقاطع الفيديو المفتوحة</translation>
    </message>
    <message>
        <source>(videos)</source>
        <translation>(مقاطع فيديو)</translation>
    </message>
    <message>
        <source>Play In Step</source>
        <translation>تشغيل متزامن</translation>
    </message>
    <message>
        <source>All Cells</source>
        <translation>كل الخلايا</translation>
    </message>
    <message>
        <source>Cell Under Pointer</source>
        <translation>الخلية تحت المؤشر</translation>
    </message>
    <message>
        <source>Single Or Chosen Cell</source>
        <translation>خلية الوضع الفردي أو الخلية المختارة</translation>
    </message>
    <message>
        <source>Play in step: a loading cell holds the others</source>
        <translation>التشغيل المتزامن: الخلية قيد التحميل توقف الخلايا الأخرى</translation>
    </message>
    <message>
        <source>Audio follows</source>
        <translation>الصوت يتبع</translation>
    </message>
</context>
<context>
    <name>SettingsDialog - Resolver Pattern Type</name>
    <message>
        <source>Host Wildcard</source>
        <translation>حرف بدل للمضيف</translation>
    </message>
    <message>
        <source>URL Wildcard</source>
        <translation>حرف بدل لعنوان URL</translation>
    </message>
    <message>
        <source>URL Regex</source>
        <translation>تعبير نمطي لعنوان URL</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>معطّل</translation>
    </message>
</context>
<context>
    <name>Snapshots</name>
    <message>
        <source>Snapshot {ID} saved</source>
        <translation>تم حفظ اللقطة {ID}</translation>
    </message>
    <message>
        <source>Left out of snapshot {ID}</source>
        <translation>لم يُضمَّن في اللقطة {ID}</translation>
    </message>
    <message>
        <source>Snapshot {ID} loaded</source>
        <translation>تم تحميل اللقطة {ID}</translation>
    </message>
    <message>
        <source>Not restored from snapshot {ID}</source>
        <translation>لم تتم الاستعادة من اللقطة {ID}</translation>
    </message>
</context>
<context>
    <name>Video Error</name>
    <message>
        <source>Stream is offline</source>
        <translation>البث غير متصل</translation>
    </message>
    <message>
        <source>Failed to resolve URL</source>
        <translation>تعذّر تحليل عنوان URL</translation>
    </message>
    <message>
        <source>Failed to load media</source>
        <translation>تعذّر تحميل الوسائط</translation>
    </message>
    <message>
        <source>Buffering timeout</source>
        <translation>انتهت مهلة التخزين المؤقت</translation>
    </message>
    <message>
        <source>Timed out to extract media track</source>
        <translation>انتهت مهلة استخراج مسار الوسائط</translation>
    </message>
    <message>
        <source>Timed out setting initial state</source>
        <translation>انتهت مهلة ضبط الحالة الأولية</translation>
    </message>
    <message>
        <source>Video failed to initialize paused</source>
        <translation>تعذّرت تهيئة الفيديو في وضع الإيقاف المؤقت</translation>
    </message>
    <message>
        <source>Video stopped before initialization</source>
        <translation>توقّف الفيديو قبل التهيئة</translation>
    </message>
    <message>
        <source>Live stream ended</source>
        <translation>انتهى البث المباشر</translation>
    </message>
    <message>
        <source>Video stopped unexpectedly</source>
        <translation>توقّف الفيديو بشكل غير متوقع</translation>
    </message>
    <message>
        <source>Player error</source>
        <translation>خطأ في المشغّل</translation>
    </message>
    <message>
        <source>Media parse timeout</source>
        <translation>انتهت مهلة تحليل الوسائط</translation>
    </message>
    <message>
        <source>Media parse failed</source>
        <translation>فشل تحليل الوسائط</translation>
    </message>
    <message>
        <source>Player process ended unexpectedly</source>
        <translation>انتهت عملية المشغّل بشكل غير متوقع</translation>
    </message>
    <message>
        <source>Memory not allocated</source>
        <translation>لم يتم تخصيص الذاكرة</translation>
    </message>
    <message>
        <source>Stream proxy is not available</source>
        <translation>وكيل البث غير متاح</translation>
    </message>
    <message>
        <source>HTTP {STATUS}: {REASON}</source>
        <translation>HTTP {STATUS}: {REASON}</translation>
    </message>
    <message>
        <source>Unsupported stream encryption</source>
        <translation>تشفير البث غير مدعوم</translation>
    </message>
    <message>
        <source>{ERROR}: {NAME}</source>
        <translation>{ERROR}: {NAME}</translation>
    </message>
    <message>
        <source>No new picture</source>
        <translation>لا توجد صورة جديدة</translation>
    </message>
</context>
<context>
    <name>Video Status</name>
    <message>
        <source>Picking URL resolvers</source>
        <translation>اختيار محلِّلات عناوين URL</translation>
    </message>
    <message>
        <source>Playing URL directly</source>
        <translation>تشغيل عنوان URL مباشرةً</translation>
    </message>
    <message>
        <source>Resolving URL via {RESOLVER_NAME}</source>
        <translation>تحليل عنوان URL عبر {RESOLVER_NAME}</translation>
    </message>
    <message>
        <source>Parsing media</source>
        <translation>تحليل الوسائط</translation>
    </message>
    <message>
        <source>Buffering</source>
        <translation>التخزين المؤقت</translation>
    </message>
    <message>
        <source>Preparing video output</source>
        <translation>تحضير إخراج الفيديو</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>جارٍ التهيئة</translation>
    </message>
    <message>
        <source>Reconnecting in %1 s</source>
        <translation>إعادة الاتصال خلال %1 ث</translation>
    </message>
</context>
<context>
    <name>Warning</name>
    <message>
        <source>Cannot load snapshot, it was saved for other videos</source>
        <translation>لا يمكن تحميل لقطة الحالة، فقد حُفظت لمقاطع فيديو أخرى</translation>
    </message>
    <message>
        <source>Cannot disable both video &amp; audio tracks</source>
        <translation>لا يمكن تعطيل مساري الفيديو والصوت معاً</translation>
    </message>
    <message>
        <source>The grid opens at most {MAX} videos at once: {COUNT} were left out. A playlist saved now keeps them all.</source>
        <translation>تفتح الشبكة {MAX} من مقاطع الفيديو كحد أقصى في وقت واحد: تم استبعاد {COUNT}. قائمة التشغيل المحفوظة الآن تحتفظ بها جميعًا.</translation>
    </message>
    <message>
        <source>This display can show {COUNT} videos on native windows; the others play on the software back-end.</source>
        <translation>يمكن لهذه الشاشة عرض {COUNT} من مقاطع الفيديو في نوافذ أصلية؛ أما البقية فتُشغَّل عبر العارض البرمجي.</translation>
    </message>
    <message>
        <source>The hardware back-ends draw into X11 windows, which this display does not offer (start the program under X11 or XWayland). The videos play on the software back-end.</source>
        <translation>ترسم واجهات العرض العتادية في نوافذ X11، وهذه الشاشة لا توفرها (شغّل البرنامج تحت X11 أو XWayland). تُشغَّل مقاطع الفيديو بواجهة العرض البرمجية.</translation>
    </message>
</context>
</TS>
