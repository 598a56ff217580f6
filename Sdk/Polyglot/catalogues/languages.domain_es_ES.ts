<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>languages</name>
    <message>
        <source>eng</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>rus</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>ger</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>deu</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>fre</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Francés</translation>
    </message>
    <message>
        <source>fra</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Francés</translation>
    </message>
    <message>
        <source>spa</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Español</translation>
    </message>
    <message>
        <source>ita</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>jpn</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>dut</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Neerlandés</translation>
    </message>
    <message>
        <source>nld</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Neerlandés</translation>
    </message>
    <message>
        <source>pol</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Polaco</translation>
    </message>
    <message>
        <source>por</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>tur</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Turco</translation>
    </message>
    <message>
        <source>chi</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Chino</translation>
    </message>
    <message>
        <source>zho</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Chino</translation>
    </message>
    <message>
        <source>kor</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>ara</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Árabe</translation>
    </message>
    <message>
        <source>heb</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Hebreo</translation>
    </message>
    <message>
        <source>hin</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>ben</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Bengalí</translation>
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
        <translation>Tailandés</translation>
    </message>
    <message>
        <source>vie</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Vietnamita</translation>
    </message>
    <message>
        <source>ind</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Indonesio</translation>
    </message>
    <message>
        <source>may</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Malayo</translation>
    </message>
    <message>
        <source>msa</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Malayo</translation>
    </message>
    <message>
        <source>tgl</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Tagalo</translation>
    </message>
    <message>
        <source>per</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Persa</translation>
    </message>
    <message>
        <source>fas</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Persa</translation>
    </message>
    <message>
        <source>ukr</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Ucraniano</translation>
    </message>
    <message>
        <source>bel</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Bielorruso</translation>
    </message>
    <message>
        <source>bul</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Búlgaro</translation>
    </message>
    <message>
        <source>cze</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Checo</translation>
    </message>
    <message>
        <source>ces</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Checo</translation>
    </message>
    <message>
        <source>slo</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Eslovaco</translation>
    </message>
    <message>
        <source>slk</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Eslovaco</translation>
    </message>
    <message>
        <source>slv</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Esloveno</translation>
    </message>
    <message>
        <source>hrv</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Croata</translation>
    </message>
    <message>
        <source>srp</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Serbio</translation>
    </message>
    <message>
        <source>rum</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Rumano</translation>
    </message>
    <message>
        <source>ron</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Rumano</translation>
    </message>
    <message>
        <source>hun</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Húngaro</translation>
    </message>
    <message>
        <source>gre</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Griego</translation>
    </message>
    <message>
        <source>ell</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Griego</translation>
    </message>
    <message>
        <source>swe</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Sueco</translation>
    </message>
    <message>
        <source>nor</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Noruego</translation>
    </message>
    <message>
        <source>dan</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Danés</translation>
    </message>
    <message>
        <source>fin</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Finés</translation>
    </message>
    <message>
        <source>ice</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Islandés</translation>
    </message>
    <message>
        <source>isl</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Islandés</translation>
    </message>
    <message>
        <source>est</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Estonio</translation>
    </message>
    <message>
        <source>lav</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Letón</translation>
    </message>
    <message>
        <source>lit</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Lituano</translation>
    </message>
    <message>
        <source>cat</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Catalán</translation>
    </message>
    <message>
        <source>baq</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Vasco</translation>
    </message>
    <message>
        <source>eus</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Vasco</translation>
    </message>
    <message>
        <source>glg</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Gallego</translation>
    </message>
    <message>
        <source>lat</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Latín</translation>
    </message>
    <message>
        <source>und</source>
        <extracomment>ISO 639-2 code: language not determined</extracomment>
        <translation>Sin determinar</translation>
    </message>
    <message>
        <source>mul</source>
        <extracomment>ISO 639-2 code: several languages</extracomment>
        <translation>Varios idiomas</translation>
    </message>
</context>
</TS>
