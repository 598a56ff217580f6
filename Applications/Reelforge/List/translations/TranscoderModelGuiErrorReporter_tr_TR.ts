<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>Sorry, an unknown conversion error has occurred. Try disabling NVIDIA GPU acceleration or updating your NVIDIA driver. If you continue to receive this error, please contact </source>
        <translation>Bilinmeyen bir dönüştürme hatası oluştu. NVIDIA GPU hızlandırmayı kapatmayı veya NVIDIA sürücünüzü güncellemeyi deneyin. Bu hatayı almaya devam ederseniz lütfen şu adrese başvurun: </translation>
    </message>
    <message>
        <source>Sorry, an unknown conversion error has occurred. Try disabling NVIDIA GPU acceleration or updating your NVIDIA driver.</source>
        <translation>Bilinmeyen bir dönüştürme hatası oluştu. NVIDIA GPU hızlandırmayı kapatmayı veya NVIDIA sürücünüzü güncellemeyi deneyin.</translation>
    </message>
    <message>
        <source>Sorry, an unknown conversion error has occurred. Try disabling Intel&amp;reg; HD Graphics acceleration. If you continue to receive this error, please contact </source>
        <translation>Bilinmeyen bir dönüştürme hatası oluştu. Intel&amp;reg; HD Graphics hızlandırmayı kapatmayı deneyin. Bu hatayı almaya devam ederseniz lütfen şu adrese başvurun: </translation>
    </message>
    <message>
        <source>Sorry, an unknown conversion error has occurred. Try disabling Intel&amp;reg; HD Graphics acceleration.</source>
        <translation>Bilinmeyen bir dönüştürme hatası oluştu. Intel&amp;reg; HD Graphics hızlandırmayı kapatmayı deneyin.</translation>
    </message>
    <message>
        <source>Conversion error. Please uncheck the &quot;Enable Velocast conversion&quot; option in Preferences and try again. If you continue to see this error, contact </source>
        <translation>Dönüştürme hatası. Tercihler&apos;de &quot;Velocast dönüştürmeyi etkinleştir&quot; seçeneğinin işaretini kaldırıp yeniden deneyin. Bu hatayı görmeye devam ederseniz şu adrese başvurun: </translation>
    </message>
    <message>
        <source>Conversion error. Please uncheck the &quot;Enable Velocast conversion&quot; option in Preferences and try again.</source>
        <translation>Dönüştürme hatası. Tercihler&apos;de &quot;Velocast dönüştürmeyi etkinleştir&quot; seçeneğinin işaretini kaldırıp yeniden deneyin.</translation>
    </message>
    <message>
        <source>Sorry, unknown conversion error occured. Contact </source>
        <translation>Bilinmeyen bir dönüştürme hatası oluştu. Şu adrese başvurun: </translation>
    </message>
    <message>
        <source>, please.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Sorry, unknown conversion error occured.</source>
        <translation>Bilinmeyen bir dönüştürme hatası oluştu.</translation>
    </message>
    <message>
        <source>The necessary MP3 codec could not be found. Please follow the &lt;a href=&apos;%1&apos; style=&quot;%2&quot;&gt;link&lt;/a&gt; to download the free MP3 codec.</source>
        <translation>Gerekli MP3 kodeki bulunamadı. Ücretsiz MP3 kodekini indirmek için &lt;a href=&apos;%1&apos; style=&quot;%2&quot;&gt;bağlantıyı&lt;/a&gt; izleyin.</translation>
    </message>
    <message>
        <source>Conversion error: output AC3 audio codec is only supported for AC3 input. Please select a different output audio codec.</source>
        <translation>Dönüştürme hatası: AC3 çıktı ses kodeki yalnızca AC3 girişi için desteklenir. Lütfen başka bir çıktı ses kodeki seçin.</translation>
    </message>
    <message>
        <source>Conversion error: could not copy the AC3 audio stream. Please select a different output audio codec.</source>
        <translation>Dönüştürme hatası: AC3 ses akışı kopyalanamadı. Lütfen başka bir çıktı ses kodeki seçin.</translation>
    </message>
    <message>
        <source>Sorry, an error has occurred while opening the file. Please try again. If you continue to receive this error, please contact </source>
        <translation>Dosya açılırken bir hata oluştu. Lütfen yeniden deneyin. Bu hatayı almaya devam ederseniz lütfen şu adrese başvurun: </translation>
    </message>
    <message>
        <source>Sorry, an error has occurred while opening the file. Please try again.</source>
        <translation>Dosya açılırken bir hata oluştu. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>Sorry, this file is damaged or DRM-protected.</source>
        <translation>Bu dosya hasarlı veya DRM korumalı.</translation>
    </message>
    <message>
        <source>Warning. This file is copyright protected and cannot be converted.</source>
        <translation>Uyarı. Bu dosya telif hakkıyla korunuyor ve dönüştürülemez.</translation>
    </message>
    <message>
        <source>Warning. Cannot export file</source>
        <translation>Uyarı. Dosya dışa aktarılamıyor</translation>
    </message>
    <message>
        <source>Warning. Cannot export to iTunes because the iTunes application cannot be found. Please &lt;a href=&apos;%2&apos;  style=&quot;%1&quot;&gt;install it&lt;/a&gt; first.</source>
        <translation>Uyarı. iTunes uygulaması bulunamadığından iTunes&apos;a aktarılamıyor. Lütfen önce &lt;a href=&apos;%2&apos;  style=&quot;%1&quot;&gt;yükleyin&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Warning. Cannot use &quot;Upload to…&quot; option, because the Sendwise application cannot be found.</source>
        <translation>Uyarı. Sendwise uygulaması bulunamadığından &quot;Şuraya yükle…&quot; seçeneği kullanılamıyor.</translation>
    </message>
    <message>
        <source>Warning. Cannot use &quot;Burn DVD&quot; option, because the Discwright application cannot be found.</source>
        <translation>Uyarı. Discwright uygulaması bulunamadığından &quot;DVD yaz&quot; seçeneği kullanılamıyor.</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings: no streams are suitable for the specified preset.</source>
        <translation>Dönüştürme hatası. Geçersiz hazır ayar: belirtilen hazır ayara uygun akış yok.</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings: unsupported stream type.</source>
        <translation>Dönüştürme hatası. Geçersiz hazır ayar: desteklenmeyen akış türü.</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings.</source>
        <translation>Dönüştürme hatası. Geçersiz hazır ayar.</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings: stream type is not supported by the specified format.</source>
        <translation>Dönüştürme hatası. Geçersiz hazır ayar: akış türü belirtilen biçim tarafından desteklenmiyor.</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings: too many streams for specified format.</source>
        <translation>Dönüştürme hatası. Geçersiz hazır ayar: belirtilen biçim için çok fazla akış var.</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings: unsupported codec for specified format.</source>
        <translation>Dönüştürme hatası. Geçersiz hazır ayar: kodek belirtilen biçim tarafından desteklenmiyor.</translation>
    </message>
    <message>
        <source>Conversion error. Sorry, you cannot convert file without audio stream to audio format.</source>
        <translation>Dönüştürme hatası. Ses akışı olmayan bir dosya ses biçimine dönüştürülemez.</translation>
    </message>
    <message>
        <source>Conversion error. Out of memory. Try reducing the width and height for the output file. If you continue to see this error, please contact </source>
        <translation>Dönüştürme hatası. Bellek yetersiz. Çıktı dosyasının genişliğini ve yüksekliğini azaltmayı deneyin. Bu hatayı görmeye devam ederseniz şu adrese başvurun: </translation>
    </message>
    <message>
        <source>Conversion error. Out of memory. Try reducing the width and height for the output file.</source>
        <translation>Dönüştürme hatası. Bellek yetersiz. Çıktı dosyasının genişliğini ve yüksekliğini azaltmayı deneyin.</translation>
    </message>
    <message>
        <source>Sorry, this file is copyright protected and cannot be converted.</source>
        <translation>Bu dosya telif hakkıyla korunuyor ve dönüştürülemez.</translation>
    </message>
    <message>
        <source>The specified files cannot be joined, as some files are missing a video stream. Please make sure that all files contain a video stream or select an audio preset.</source>
        <translation>Bazı dosyalarda video akışı olmadığından belirtilen dosyalar birleştirilemiyor. Tüm dosyaların video akışı içerdiğinden emin olun veya bir ses hazır ayarı seçin.</translation>
    </message>
    <message>
        <source>The specified files cannot be joined, as some files are missing an audio stream. Please make sure that all files contain an audio stream or select &quot;No audio&quot; for all of the files.</source>
        <translation>Bazı dosyalarda ses akışı olmadığından belirtilen dosyalar birleştirilemiyor. Tüm dosyaların ses akışı içerdiğinden emin olun veya tüm dosyalar için &quot;Ses yok&quot; seçin.</translation>
    </message>
    <message>
        <source>Files without a video stream cannot be joined into a video format.</source>
        <translation>Video akışı olmayan dosyalar bir video biçiminde birleştirilemez.</translation>
    </message>
    <message>
        <source>Files without an audio stream cannot be joined into an audio format.</source>
        <translation>Ses akışı olmayan dosyalar bir ses biçiminde birleştirilemez.</translation>
    </message>
    <message>
        <source>Please select two or more files for joining</source>
        <translation>Lütfen birleştirmek için iki veya daha fazla dosya seçin</translation>
    </message>
    <message>
        <source>Can not create output file</source>
        <translation>Çıktı dosyası oluşturulamıyor</translation>
    </message>
    <message>
        <source>The input file is corrupted or missing from the specified location.</source>
        <translation>Giriş dosyası bozuk veya belirtilen konumda yok.</translation>
    </message>
</context>
</TS>
