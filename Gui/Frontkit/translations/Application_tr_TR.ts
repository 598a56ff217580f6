<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name>QApplication</name>
    <message>
        <source>Destination folder path cannot be empty</source>
        <translation>Hedef klasör yolu boş olamaz</translation>
    </message>
    <message>
        <source>Destination folder path must be absolute</source>
        <translation>Hedef klasör yolu mutlak olmalıdır</translation>
    </message>
    <message>
        <source>Can&apos;t access the specified destination folder</source>
        <translation>Belirtilen hedef klasöre erişilemiyor</translation>
    </message>
    <message>
        <source>An unexpected error has occurred. The details have been written to the log.</source>
        <translation>Beklenmeyen bir hata oluştu. Ayrıntılar günlüğe yazıldı.</translation>
    </message>
</context>
</TS>
