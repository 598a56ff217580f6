<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>HelpMeDialog</name>
    <message>
        <source>Help me</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Please fill in the corresponding form below:</source>
        <translation>以下のフォームに入力してください:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>メールアドレス:</translation>
    </message>
    <message>
        <source>Describe:</source>
        <translation>内容:</translation>
    </message>
    <message>
        <source>Automatically send the log file and system information</source>
        <translation>ログファイルとシステム情報を自動的に送信する</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Or try our live chat to get the quickest answer.</source>
        <translation>または、ライブチャットで最も早い回答を得られます。</translation>
    </message>
    <message>
        <source>UPLOADING...</source>
        <translation>アップロード中...</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::HelpMeDialog</name>
    <message>
        <source>Submit</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Or &lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;try our live chat&lt;/a&gt; to get the quickest answer</source>
        <translation>または、&lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;ライブチャット&lt;/a&gt;で最も早い回答を得られます</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Please enter username</source>
        <translation>ユーザー名を入力してください</translation>
    </message>
    <message>
        <source>Please enter a valid email address</source>
        <translation>有効なメールアドレスを入力してください</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>送信中...</translation>
    </message>
    <message>
        <source>Collecting info...</source>
        <translation>情報を収集しています...</translation>
    </message>
    <message>
        <source>The support request could not be sent.</source>
        <translation>サポートリクエストを送信できませんでした。</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>送信しました!</translation>
    </message>
    <message>
        <source>Upload failed</source>
        <translation>アップロードに失敗しました</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
</TS>
