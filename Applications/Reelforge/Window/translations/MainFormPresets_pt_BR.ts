<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>MainForm</name>
    <message>
        <source>The settings of this preset cannot be opened.</source>
        <translation>Não é possível abrir as configurações desta predefinição.</translation>
    </message>
</context>
</TS>
