<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Tercihler</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Dönüştürme</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Hızlandırma</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Dil:</translation>
    </message>
    <message>
        <source>Automatically check for &amp;updates</source>
        <translation>&amp;Güncellemeleri otomatik olarak denetle</translation>
    </message>
    <message>
        <source>Send anonymous usage stats to Ordane</source>
        <translation>Anonim kullanım istatistiklerini Ordane'ye gönder</translation>
    </message>
    <message>
        <source>Show hints and tips</source>
        <translation>İpuçlarını ve önerileri göster</translation>
    </message>
    <message>
        <source>Convert:</source>
        <translation>Dönüştürme:</translation>
    </message>
    <message>
        <source>Enable &amp;multi-core support</source>
        <translation>Çok çekirdekli desteği &amp;etkinleştir</translation>
    </message>
    <message>
        <source>Enable multi-core support</source>
        <translation>Çok çekirdekli desteği etkinleştir</translation>
    </message>
    <message>
        <source>Output file name:</source>
        <translation>Çıktı dosyasının adı:</translation>
    </message>
    <message>
        <source>Overwrite existing file</source>
        <translation>Var olan dosyanın üzerine yaz</translation>
    </message>
    <message>
        <source>Automatically rename files</source>
        <translation>Dosyaları otomatik olarak yeniden adlandır</translation>
    </message>
    <message>
        <source>After conversion:</source>
        <translation>Dönüştürmeden sonra:</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Çıktı klasörünü aç</translation>
    </message>
    <message>
        <source>Play notification sound</source>
        <translation>Bildirim sesi çal</translation>
    </message>
    <message>
        <source>Enable automatic &amp;deinterlace</source>
        <translation>Otomatik &amp;taramasız dönüştürmeyi etkinleştir</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standart</translation>
    </message>
    <message>
        <source>Double fps</source>
        <translation>Çift fps</translation>
    </message>
    <message>
        <source>Enable High Speed &amp;Lossless conversion</source>
        <translation>Yüksek hızlı &amp;kayıpsız dönüştürmeyi etkinleştir</translation>
    </message>
    <message>
        <source>Enable Intel® &amp;hardware acceleration</source>
        <translation>Intel® &amp;donanım hızlandırmasını etkinleştir</translation>
    </message>
    <message>
        <source>Enable Intel® &amp;software acceleration</source>
        <translation>Intel® &amp;yazılım hızlandırmasını etkinleştir</translation>
    </message>
    <message>
        <source>Enable NVIDIA &amp;GPU acceleration</source>
        <translation>NVIDIA &amp;GPU hızlandırmasını etkinleştir</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Daha fazla bilgi</translation>
    </message>
    <message>
        <source>The preferences could not be saved.</source>
        <translation>Tercihler kaydedilemedi.</translation>
    </message>
</context>
</TS>
