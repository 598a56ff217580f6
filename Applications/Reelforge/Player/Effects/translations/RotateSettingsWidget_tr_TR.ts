<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name>RotateSettingsWidget</name>
    <message>
        <source>Rotate video</source>
        <translation>Videoyu döndür</translation>
    </message>
    <message>
        <source>Rotate CCW</source>
        <translation>Sola döndür</translation>
    </message>
    <message>
        <source>Rotate CW</source>
        <translation>Sağa döndür</translation>
    </message>
    <message>
        <source>Automatically crop video to fit the frame</source>
        <translation>Videoyu çerçeveye sığacak şekilde otomatik kırp</translation>
    </message>
    <message>
        <source>Keep original image</source>
        <translation>Özgün görüntüyü koru</translation>
    </message>
</context>
</TS>
