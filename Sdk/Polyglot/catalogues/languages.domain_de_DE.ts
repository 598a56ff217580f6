<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>languages</name>
    <message>
        <source>eng</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>rus</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>ger</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>deu</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>fre</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>fra</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>spa</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>ita</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>jpn</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>dut</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <source>nld</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <source>pol</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Polnisch</translation>
    </message>
    <message>
        <source>por</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>tur</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Türkisch</translation>
    </message>
    <message>
        <source>chi</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <source>zho</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <source>kor</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <source>ara</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>heb</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Hebräisch</translation>
    </message>
    <message>
        <source>hin</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>ben</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Bengalisch</translation>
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
        <translation>Thailändisch</translation>
    </message>
    <message>
        <source>vie</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Vietnamesisch</translation>
    </message>
    <message>
        <source>ind</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Indonesisch</translation>
    </message>
    <message>
        <source>may</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Malaiisch</translation>
    </message>
    <message>
        <source>msa</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Malaiisch</translation>
    </message>
    <message>
        <source>tgl</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Tagalog</translation>
    </message>
    <message>
        <source>per</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Persisch</translation>
    </message>
    <message>
        <source>fas</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Persisch</translation>
    </message>
    <message>
        <source>ukr</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Ukrainisch</translation>
    </message>
    <message>
        <source>bel</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Belarussisch</translation>
    </message>
    <message>
        <source>bul</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Bulgarisch</translation>
    </message>
    <message>
        <source>cze</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Tschechisch</translation>
    </message>
    <message>
        <source>ces</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Tschechisch</translation>
    </message>
    <message>
        <source>slo</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Slowakisch</translation>
    </message>
    <message>
        <source>slk</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Slowakisch</translation>
    </message>
    <message>
        <source>slv</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Slowenisch</translation>
    </message>
    <message>
        <source>hrv</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Kroatisch</translation>
    </message>
    <message>
        <source>srp</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Serbisch</translation>
    </message>
    <message>
        <source>rum</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Rumänisch</translation>
    </message>
    <message>
        <source>ron</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Rumänisch</translation>
    </message>
    <message>
        <source>hun</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Ungarisch</translation>
    </message>
    <message>
        <source>gre</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Griechisch</translation>
    </message>
    <message>
        <source>ell</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Griechisch</translation>
    </message>
    <message>
        <source>swe</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Schwedisch</translation>
    </message>
    <message>
        <source>nor</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Norwegisch</translation>
    </message>
    <message>
        <source>dan</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Dänisch</translation>
    </message>
    <message>
        <source>fin</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Finnisch</translation>
    </message>
    <message>
        <source>ice</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Isländisch</translation>
    </message>
    <message>
        <source>isl</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Isländisch</translation>
    </message>
    <message>
        <source>est</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Estnisch</translation>
    </message>
    <message>
        <source>lav</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Lettisch</translation>
    </message>
    <message>
        <source>lit</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Litauisch</translation>
    </message>
    <message>
        <source>cat</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Katalanisch</translation>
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
        <translation>Latein</translation>
    </message>
    <message>
        <source>und</source>
        <extracomment>ISO 639-2 code: language not determined</extracomment>
        <translation>Unbestimmt</translation>
    </message>
    <message>
        <source>mul</source>
        <extracomment>ISO 639-2 code: several languages</extracomment>
        <translation>Mehrsprachig</translation>
    </message>
</context>
</TS>
