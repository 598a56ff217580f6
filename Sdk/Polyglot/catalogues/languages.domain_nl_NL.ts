<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>languages</name>
    <message>
        <source>eng</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Engels</translation>
    </message>
    <message>
        <source>rus</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>ger</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Duits</translation>
    </message>
    <message>
        <source>deu</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Duits</translation>
    </message>
    <message>
        <source>fre</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Frans</translation>
    </message>
    <message>
        <source>fra</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Frans</translation>
    </message>
    <message>
        <source>spa</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Spaans</translation>
    </message>
    <message>
        <source>ita</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Italiaans</translation>
    </message>
    <message>
        <source>jpn</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Japans</translation>
    </message>
    <message>
        <source>dut</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>nld</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>pol</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Pools</translation>
    </message>
    <message>
        <source>por</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Portugees</translation>
    </message>
    <message>
        <source>tur</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Turks</translation>
    </message>
    <message>
        <source>chi</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Chinees</translation>
    </message>
    <message>
        <source>zho</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Chinees</translation>
    </message>
    <message>
        <source>kor</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Koreaans</translation>
    </message>
    <message>
        <source>ara</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>heb</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Hebreeuws</translation>
    </message>
    <message>
        <source>hin</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>ben</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Bengaals</translation>
    </message>
    <message>
        <source>tam</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Tamil</translation>
    </message>
    <message>
        <source>urd</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Urdu</translation>
    </message>
    <message>
        <source>tha</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Thai</translation>
    </message>
    <message>
        <source>vie</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Vietnamees</translation>
    </message>
    <message>
        <source>ind</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Indonesisch</translation>
    </message>
    <message>
        <source>may</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Maleis</translation>
    </message>
    <message>
        <source>msa</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Maleis</translation>
    </message>
    <message>
        <source>tgl</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Tagalog</translation>
    </message>
    <message>
        <source>per</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Perzisch</translation>
    </message>
    <message>
        <source>fas</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Perzisch</translation>
    </message>
    <message>
        <source>ukr</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Oekraïens</translation>
    </message>
    <message>
        <source>bel</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Wit-Russisch</translation>
    </message>
    <message>
        <source>bul</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Bulgaars</translation>
    </message>
    <message>
        <source>cze</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Tsjechisch</translation>
    </message>
    <message>
        <source>ces</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Tsjechisch</translation>
    </message>
    <message>
        <source>slo</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Slowaaks</translation>
    </message>
    <message>
        <source>slk</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Slowaaks</translation>
    </message>
    <message>
        <source>slv</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Sloveens</translation>
    </message>
    <message>
        <source>hrv</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Kroatisch</translation>
    </message>
    <message>
        <source>srp</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Servisch</translation>
    </message>
    <message>
        <source>rum</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Roemeens</translation>
    </message>
    <message>
        <source>ron</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Roemeens</translation>
    </message>
    <message>
        <source>hun</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Hongaars</translation>
    </message>
    <message>
        <source>gre</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Grieks</translation>
    </message>
    <message>
        <source>ell</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Grieks</translation>
    </message>
    <message>
        <source>swe</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Zweeds</translation>
    </message>
    <message>
        <source>nor</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Noors</translation>
    </message>
    <message>
        <source>dan</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Deens</translation>
    </message>
    <message>
        <source>fin</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Fins</translation>
    </message>
    <message>
        <source>ice</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>IJslands</translation>
    </message>
    <message>
        <source>isl</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>IJslands</translation>
    </message>
    <message>
        <source>est</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Estisch</translation>
    </message>
    <message>
        <source>lav</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Lets</translation>
    </message>
    <message>
        <source>lit</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Litouws</translation>
    </message>
    <message>
        <source>cat</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Catalaans</translation>
    </message>
    <message>
        <source>baq</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Baskisch</translation>
    </message>
    <message>
        <source>eus</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Baskisch</translation>
    </message>
    <message>
        <source>glg</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Galicisch</translation>
    </message>
    <message>
        <source>lat</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Latijn</translation>
    </message>
    <message>
        <source>und</source>
        <extracomment>ISO 639-2 code: language not determined</extracomment>
        <translation>Onbepaald</translation>
    </message>
    <message>
        <source>mul</source>
        <extracomment>ISO 639-2 code: several languages</extracomment>
        <translation>Meerdere talen</translation>
    </message>
</context>
</TS>
