<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>ITunesExportModule</name>
    <message>
        <source>Sorry, you cannot use &quot;Add to iTunes&quot; because the iTunes application cannot be found. Please install it first.</source>
        <translation>Niestety nie można użyć opcji „Dodaj do iTunes”, ponieważ nie znaleziono aplikacji iTunes. Najpierw ją zainstaluj.</translation>
    </message>
</context>
</TS>
