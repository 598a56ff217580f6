<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name>MainFormClass</name>
    <message>
        <source>Ordane Reelforge</source>
        <translation>Ordane Reelforge</translation>
    </message>
    <message>
        <source> About product</source>
        <translation> Ürün hakkında</translation>
    </message>
    <message>
        <source> Preferences...</source>
        <translation> Tercihler...</translation>
    </message>
    <message>
        <source> Check for Updates</source>
        <translation> Güncellemeleri denetle</translation>
    </message>
    <message>
        <source> Hide</source>
        <translation> Gizle</translation>
    </message>
    <message>
        <source> Hide Others</source>
        <translation> Diğerlerini gizle</translation>
    </message>
    <message>
        <source> Quit</source>
        <translation> Çık</translation>
    </message>
    <message>
        <source>Help Topics...</source>
        <translation>Yardım konuları...</translation>
    </message>
    <message>
        <source>Show help</source>
        <translation>Yardımı göster</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>SSS</translation>
    </message>
    <message>
        <source>Show FAQ</source>
        <translation>SSS’yi göster</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Yardım konuları</translation>
    </message>
    <message>
        <source>Visit Homepage</source>
        <translation>Ana sayfayı ziyaret et</translation>
    </message>
    <message>
        <source>Show about</source>
        <translation>Hakkında penceresini göster</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Simge durumuna küçült</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Yakınlaştır</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Öne getir</translation>
    </message>
    <message>
        <source>Add Video...</source>
        <translation>Video Ekle...</translation>
    </message>
    <message>
        <source>Add Video</source>
        <translation>Video Ekle</translation>
    </message>
    <message>
        <source>Add Audio...</source>
        <translation>Ses Ekle...</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>Dosya bilgileri</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Caption effect</source>
        <translation>Yazı efekti</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Tercihler</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Çoğalt</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Tümünü kaldır</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü seç</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>Tümünü işaretle</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Tüm işaretleri kaldır</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Dönüştür</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>English</source>
        <translation>İngilizce</translation>
    </message>
    <message>
        <source> Style</source>
        <translation> Stil</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Güncellemeleri denetle</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source> Show Player</source>
        <translation> Oynatıcıyı göster</translation>
    </message>
    <message>
        <source> FAQ</source>
        <translation> SSS</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Döndür</translation>
    </message>
    <message>
        <source>Rotate video</source>
        <translation>Videoyu döndür</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ayarla</translation>
    </message>
    <message>
        <source>Adjust video</source>
        <translation>Videoyu ayarla</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Cancel changes</source>
        <translation>Değişiklikleri iptal et</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Apply effect to selected files</source>
        <translation>Efekti seçili dosyalara uygula</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Reset effect settings to default</source>
        <translation>Efekt ayarlarını varsayılana döndür</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Klasör Ekle...</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>AddFolder</source>
        <translation>AddFolder</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Klasör Ekle</translation>
    </message>
    <message>
        <source>Add DVD...</source>
        <translation>DVD Ekle...</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Oynat/Duraklat</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>PlayPause</source>
        <translation>PlayPause</translation>
    </message>
    <message>
        <source>Next Frame</source>
        <translation>Sonraki kare</translation>
    </message>
    <message>
        <source>NextFrame</source>
        <translation>NextFrame</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Sonraki kare</translation>
    </message>
    <message>
        <source>Previous Frame</source>
        <translation>Önceki kare</translation>
    </message>
    <message>
        <source>PrevFrame</source>
        <translation>PrevFrame</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Önceki kare</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Tam ekran</translation>
    </message>
    <message>
        <source>Alt+Enter</source>
        <translation>Alt+Enter</translation>
    </message>
    <message>
        <source>GoFullscreen</source>
        <translation>GoFullscreen</translation>
    </message>
    <message>
        <source>FullScreen</source>
        <translation>Tam ekran</translation>
    </message>
    <message>
        <source> Help Topics</source>
        <translation> Yardım konuları</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>Yazılar</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Filigran</translation>
    </message>
    <message>
        <source>horizontalSeparator</source>
        <translation>horizontalSeparator</translation>
    </message>
    <message>
        <source>Show Player</source>
        <translation>Oynatıcıyı göster</translation>
    </message>
    <message>
        <source>MacOSMenu</source>
        <translation>MacOSMenu</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source> Edit</source>
        <translation> Düzen</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Oynatma</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source> Language</source>
        <translation> Dil</translation>
    </message>
    <message>
        <source> Theme</source>
        <translation> Tema</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Pencere</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Cannot play file</source>
        <translation>Dosya oynatılamıyor</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Ön ayar:</translation>
    </message>
    <message>
        <source>Preset settings</source>
        <translation>Ön ayar seçenekleri</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Hedef:</translation>
    </message>
    <message>
        <source>Browse output directory</source>
        <translation>Çıkış klasörüne göz at</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Gözat</translation>
    </message>
    <message>
        <source>Join converted files</source>
        <translation>Dönüştürülen dosyaları birleştir</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Birleştir</translation>
    </message>
    <message>
        <source>Convert checked item(s)</source>
        <translation>İşaretli öğeleri dönüştür</translation>
    </message>
    <message>
        <source>CONVERT</source>
        <translation>DÖNÜŞTÜR</translation>
    </message>
    <message>
        <source>Total progress:</source>
        <translation>Toplam ilerleme:</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>%0</translation>
    </message>
    <message>
        <source>Total progress</source>
        <translation>Toplam ilerleme</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation>Geçen süre:</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>Remaining time:</source>
        <translation>Kalan süre:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>bilinmiyor</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>DURDUR</translation>
    </message>
    <message>
        <source>Add Audio</source>
        <translation>Ses Ekle</translation>
    </message>
    <message>
        <source>Add DVD</source>
        <translation>DVD Ekle</translation>
    </message>
    <message>
        <source>Subscribe to our YouTube channel</source>
        <translation>YouTube kanalımıza abone olun</translation>
    </message>
    <message>
        <source>Follow us on Google+</source>
        <translation>Bizi Google+ üzerinde takip edin</translation>
    </message>
    <message>
        <source>Like us on Facebook</source>
        <translation>Bizi Facebook üzerinde beğenin</translation>
    </message>
    <message>
        <source>Join us on VKontakte</source>
        <translation>VKontakte üzerinde bize katılın</translation>
    </message>
    <message>
        <source>Visit homepage</source>
        <translation>Ana sayfayı ziyaret et</translation>
    </message>
</context>
</TS>
