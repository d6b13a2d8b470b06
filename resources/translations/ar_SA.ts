<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA">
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
    <name>Error</name>
    <message>
        <source>VLC player is required!</source>
        <translation>مشغل VLC مطلوب!</translation>
    </message>
</context>
</TS>
