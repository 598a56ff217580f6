<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>Strings</name>
    <message>
        <source>The presets file is missing or damaged. Please reinstall the application.</source>
        <extracomment>Shown when the presets cannot be loaded; the program ends after it</extracomment>
        <translation>The presets file is missing or damaged. Please reinstall the application.</translation>
    </message>
</context>
</TS>
