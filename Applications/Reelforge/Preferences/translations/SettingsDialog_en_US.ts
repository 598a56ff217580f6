<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convert</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Acceleration</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Automatically check for &amp;updates</source>
        <translation>Automatically check for &amp;updates</translation>
    </message>
    <message>
        <source>Send anonymous usage stats to Ordane</source>
        <translation>Send anonymous usage stats to Ordane</translation>
    </message>
    <message>
        <source>Show hints and tips</source>
        <translation>Show hints and tips</translation>
    </message>
    <message>
        <source>Convert:</source>
        <translation>Convert:</translation>
    </message>
    <message>
        <source>Enable &amp;multi-core support</source>
        <translation>Enable &amp;multi-core support</translation>
    </message>
    <message>
        <source>Enable multi-core support</source>
        <translation>Enable multi-core support</translation>
    </message>
    <message>
        <source>Output file name:</source>
        <translation>Output file name:</translation>
    </message>
    <message>
        <source>Overwrite existing file</source>
        <translation>Overwrite existing file</translation>
    </message>
    <message>
        <source>Automatically rename files</source>
        <translation>Automatically rename files</translation>
    </message>
    <message>
        <source>After conversion:</source>
        <translation>After conversion:</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Open output folder</translation>
    </message>
    <message>
        <source>Play notification sound</source>
        <translation>Play notification sound</translation>
    </message>
    <message>
        <source>Enable automatic &amp;deinterlace</source>
        <translation>Enable automatic &amp;deinterlace</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Double fps</source>
        <translation>Double fps</translation>
    </message>
    <message>
        <source>Enable High Speed &amp;Lossless conversion</source>
        <translation>Enable High Speed &amp;Lossless conversion</translation>
    </message>
    <message>
        <source>Enable Intel® &amp;hardware acceleration</source>
        <translation>Enable Intel® &amp;hardware acceleration</translation>
    </message>
    <message>
        <source>Enable Intel® &amp;software acceleration</source>
        <translation>Enable Intel® &amp;software acceleration</translation>
    </message>
    <message>
        <source>Enable NVIDIA &amp;GPU acceleration</source>
        <translation>Enable NVIDIA &amp;GPU acceleration</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Learn more</translation>
    </message>
    <message>
        <source>The preferences could not be saved.</source>
        <translation>The preferences could not be saved.</translation>
    </message>
</context>
</TS>
