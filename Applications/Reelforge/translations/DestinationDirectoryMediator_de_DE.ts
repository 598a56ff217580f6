<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>DestinationDirectoryMediator</name>
    <message>
        <source>The output folder is the same as input</source>
        <translation>Der Ausgabeordner ist derselbe wie der Eingabeordner</translation>
    </message>
    <message>
        <source>Invalid destination path. The path can&apos;t be empty</source>
        <translation>Ungültiger Zielpfad. Der Pfad darf nicht leer sein</translation>
    </message>
    <message>
        <source>Invalid destination path. Can&apos;t access the specified output folder</source>
        <translation>Ungültiger Zielpfad. Auf den angegebenen Ausgabeordner kann nicht zugegriffen werden</translation>
    </message>
    <message>
        <source>Invalid destination path. The path can&apos;t contain the following characters: *?&quot;&lt;&gt;|</source>
        <translation>Ungültiger Zielpfad. Der Pfad darf die folgenden Zeichen nicht enthalten: *?&quot;&lt;&gt;|</translation>
    </message>
    <message>
        <source>Choose Directory</source>
        <translation>Ordner wählen</translation>
    </message>
</context>
</TS>
