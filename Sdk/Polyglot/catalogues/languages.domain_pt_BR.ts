<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>languages</name>
    <message>
        <source>eng</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>rus</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Russo</translation>
    </message>
    <message>
        <source>ger</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Alemão</translation>
    </message>
    <message>
        <source>deu</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Alemão</translation>
    </message>
    <message>
        <source>fre</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Francês</translation>
    </message>
    <message>
        <source>fra</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Francês</translation>
    </message>
    <message>
        <source>spa</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>ita</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>jpn</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Japonês</translation>
    </message>
    <message>
        <source>dut</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Holandês</translation>
    </message>
    <message>
        <source>nld</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Holandês</translation>
    </message>
    <message>
        <source>pol</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Polonês</translation>
    </message>
    <message>
        <source>por</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Português</translation>
    </message>
    <message>
        <source>tur</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Turco</translation>
    </message>
    <message>
        <source>chi</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Chinês</translation>
    </message>
    <message>
        <source>zho</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Chinês</translation>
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
        <translation>Hebraico</translation>
    </message>
    <message>
        <source>hin</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>ben</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Bengali</translation>
    </message>
    <message>
        <source>tam</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Tâmil</translation>
    </message>
    <message>
        <source>urd</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Urdu</translation>
    </message>
    <message>
        <source>tha</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Tailandês</translation>
    </message>
    <message>
        <source>vie</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Vietnamita</translation>
    </message>
    <message>
        <source>ind</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Indonésio</translation>
    </message>
    <message>
        <source>may</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Malaio</translation>
    </message>
    <message>
        <source>msa</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Malaio</translation>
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
        <translation>Bielorrusso</translation>
    </message>
    <message>
        <source>bul</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Búlgaro</translation>
    </message>
    <message>
        <source>cze</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Tcheco</translation>
    </message>
    <message>
        <source>ces</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Tcheco</translation>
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
        <translation>Sérvio</translation>
    </message>
    <message>
        <source>rum</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Romeno</translation>
    </message>
    <message>
        <source>ron</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Romeno</translation>
    </message>
    <message>
        <source>hun</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Húngaro</translation>
    </message>
    <message>
        <source>gre</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Grego</translation>
    </message>
    <message>
        <source>ell</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Grego</translation>
    </message>
    <message>
        <source>swe</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Sueco</translation>
    </message>
    <message>
        <source>nor</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Norueguês</translation>
    </message>
    <message>
        <source>dan</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Dinamarquês</translation>
    </message>
    <message>
        <source>fin</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Finlandês</translation>
    </message>
    <message>
        <source>ice</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Islandês</translation>
    </message>
    <message>
        <source>isl</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Islandês</translation>
    </message>
    <message>
        <source>est</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Estoniano</translation>
    </message>
    <message>
        <source>lav</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Letão</translation>
    </message>
    <message>
        <source>lit</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Lituano</translation>
    </message>
    <message>
        <source>cat</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Catalão</translation>
    </message>
    <message>
        <source>baq</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Basco</translation>
    </message>
    <message>
        <source>eus</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Basco</translation>
    </message>
    <message>
        <source>glg</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Galego</translation>
    </message>
    <message>
        <source>lat</source>
        <extracomment>ISO 639-2 language code</extracomment>
        <translation>Latim</translation>
    </message>
    <message>
        <source>und</source>
        <extracomment>ISO 639-2 code: language not determined</extracomment>
        <translation>Indeterminado</translation>
    </message>
    <message>
        <source>mul</source>
        <extracomment>ISO 639-2 code: several languages</extracomment>
        <translation>Vários idiomas</translation>
    </message>
</context>
</TS>
