<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name>HelpMeDialog</name>
    <message>
        <source>Help me</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Please fill in the corresponding form below:</source>
        <translation>Lütfen aşağıdaki formu doldurun:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-posta:</translation>
    </message>
    <message>
        <source>Describe:</source>
        <translation>Açıklama:</translation>
    </message>
    <message>
        <source>Automatically send the log file and system information</source>
        <translation>Günlük dosyasını ve sistem bilgilerini otomatik olarak gönder</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Or try our live chat to get the quickest answer.</source>
        <translation>Ya da en hızlı yanıt için canlı sohbetimizi deneyin.</translation>
    </message>
    <message>
        <source>UPLOADING...</source>
        <translation>YÜKLENİYOR...</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::HelpMeDialog</name>
    <message>
        <source>Submit</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Or &lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;try our live chat&lt;/a&gt; to get the quickest answer</source>
        <translation>Ya da en hızlı yanıt için &lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;canlı sohbetimizi deneyin&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Please enter username</source>
        <translation>Lütfen kullanıcı adını girin</translation>
    </message>
    <message>
        <source>Please enter a valid email address</source>
        <translation>Lütfen geçerli bir e-posta adresi girin</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Gönderiliyor...</translation>
    </message>
    <message>
        <source>Collecting info...</source>
        <translation>Bilgiler toplanıyor...</translation>
    </message>
    <message>
        <source>The support request could not be sent.</source>
        <translation>Destek talebi gönderilemedi.</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Başarılı!</translation>
    </message>
    <message>
        <source>Upload failed</source>
        <translation>Yükleme başarısız</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
</TS>
