<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>languages</name>
    <message>
        <source>eng</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Angielski</translation>
    </message>
    <message>
        <source>rus</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Rosyjski</translation>
    </message>
    <message>
        <source>ger</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Niemiecki</translation>
    </message>
    <message>
        <source>deu</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Niemiecki</translation>
    </message>
    <message>
        <source>fre</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Francuski</translation>
    </message>
    <message>
        <source>fra</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Francuski</translation>
    </message>
    <message>
        <source>spa</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Hiszpański</translation>
    </message>
    <message>
        <source>ita</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Włoski</translation>
    </message>
    <message>
        <source>jpn</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Japoński</translation>
    </message>
    <message>
        <source>dut</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Niderlandzki</translation>
    </message>
    <message>
        <source>nld</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Niderlandzki</translation>
    </message>
    <message>
        <source>pol</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Polski</translation>
    </message>
    <message>
        <source>por</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Portugalski</translation>
    </message>
    <message>
        <source>tur</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Turecki</translation>
    </message>
    <message>
        <source>chi</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Chiński</translation>
    </message>
    <message>
        <source>zho</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Chiński</translation>
    </message>
    <message>
        <source>kor</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Koreański</translation>
    </message>
    <message>
        <source>ara</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Arabski</translation>
    </message>
    <message>
        <source>heb</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Hebrajski</translation>
    </message>
    <message>
        <source>hin</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>ben</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Bengalski</translation>
    </message>
    <message>
        <source>tam</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Tamilski</translation>
    </message>
    <message>
        <source>urd</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Urdu</translation>
    </message>
    <message>
        <source>tha</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Tajski</translation>
    </message>
    <message>
        <source>vie</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Wietnamski</translation>
    </message>
    <message>
        <source>ind</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Indonezyjski</translation>
    </message>
    <message>
        <source>may</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Malajski</translation>
    </message>
    <message>
        <source>msa</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Malajski</translation>
    </message>
    <message>
        <source>tgl</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Tagalski</translation>
    </message>
    <message>
        <source>per</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Perski</translation>
    </message>
    <message>
        <source>fas</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Perski</translation>
    </message>
    <message>
        <source>ukr</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Ukraiński</translation>
    </message>
    <message>
        <source>bel</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Białoruski</translation>
    </message>
    <message>
        <source>bul</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Bułgarski</translation>
    </message>
    <message>
        <source>cze</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Czeski</translation>
    </message>
    <message>
        <source>ces</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Czeski</translation>
    </message>
    <message>
        <source>slo</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Słowacki</translation>
    </message>
    <message>
        <source>slk</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Słowacki</translation>
    </message>
    <message>
        <source>slv</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Słoweński</translation>
    </message>
    <message>
        <source>hrv</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Chorwacki</translation>
    </message>
    <message>
        <source>srp</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Serbski</translation>
    </message>
    <message>
        <source>rum</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Rumuński</translation>
    </message>
    <message>
        <source>ron</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Rumuński</translation>
    </message>
    <message>
        <source>hun</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Węgierski</translation>
    </message>
    <message>
        <source>gre</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Grecki</translation>
    </message>
    <message>
        <source>ell</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Grecki</translation>
    </message>
    <message>
        <source>swe</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Szwedzki</translation>
    </message>
    <message>
        <source>nor</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Norweski</translation>
    </message>
    <message>
        <source>dan</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Duński</translation>
    </message>
    <message>
        <source>fin</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Fiński</translation>
    </message>
    <message>
        <source>ice</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Islandzki</translation>
    </message>
    <message>
        <source>isl</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Islandzki</translation>
    </message>
    <message>
        <source>est</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Estoński</translation>
    </message>
    <message>
        <source>lav</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Łotewski</translation>
    </message>
    <message>
        <source>lit</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Litewski</translation>
    </message>
    <message>
        <source>cat</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Kataloński</translation>
    </message>
    <message>
        <source>baq</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Baskijski</translation>
    </message>
    <message>
        <source>eus</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Baskijski</translation>
    </message>
    <message>
        <source>glg</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Galicyjski</translation>
    </message>
    <message>
        <source>lat</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Łaciński</translation>
    </message>
    <message>
        <source>und</source>
        <extracomment>ISO 639-2 code: language not determined</extracomment>
        <translation>Nieokreślony</translation>
    </message>
    <message>
        <source>mul</source>
        <extracomment>ISO 639-2 code: several languages</extracomment>
        <translation>Wiele języków</translation>
    </message>
</context>
</TS>
