<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>Sorry, an unknown conversion error has occurred. Try disabling NVIDIA GPU acceleration or updating your NVIDIA driver. If you continue to receive this error, please contact </source>
        <translation>不明な変換エラーが発生しました。NVIDIA GPU アクセラレーションを無効にするか、NVIDIA ドライバーを更新してください。このエラーが引き続き発生する場合は、次の宛先までお問い合わせください: </translation>
    </message>
    <message>
        <source>Sorry, an unknown conversion error has occurred. Try disabling NVIDIA GPU acceleration or updating your NVIDIA driver.</source>
        <translation>不明な変換エラーが発生しました。NVIDIA GPU アクセラレーションを無効にするか、NVIDIA ドライバーを更新してください。</translation>
    </message>
    <message>
        <source>Sorry, an unknown conversion error has occurred. Try disabling Intel&amp;reg; HD Graphics acceleration. If you continue to receive this error, please contact </source>
        <translation>不明な変換エラーが発生しました。Intel&amp;reg; HD Graphics アクセラレーションを無効にしてください。このエラーが引き続き発生する場合は、次の宛先までお問い合わせください: </translation>
    </message>
    <message>
        <source>Sorry, an unknown conversion error has occurred. Try disabling Intel&amp;reg; HD Graphics acceleration.</source>
        <translation>不明な変換エラーが発生しました。Intel&amp;reg; HD Graphics アクセラレーションを無効にしてください。</translation>
    </message>
    <message>
        <source>Conversion error. Please uncheck the &quot;Enable Velocast conversion&quot; option in Preferences and try again. If you continue to see this error, contact </source>
        <translation>変換エラー。環境設定で「Velocast 変換を有効にする」オプションをオフにして、もう一度お試しください。このエラーが引き続き表示される場合は、次の宛先までお問い合わせください: </translation>
    </message>
    <message>
        <source>Conversion error. Please uncheck the &quot;Enable Velocast conversion&quot; option in Preferences and try again.</source>
        <translation>変換エラー。環境設定で「Velocast 変換を有効にする」オプションをオフにして、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Sorry, unknown conversion error occured. Contact </source>
        <translation>不明な変換エラーが発生しました。お問い合わせ先: </translation>
    </message>
    <message>
        <source>, please.</source>
        <translation>。</translation>
    </message>
    <message>
        <source>Sorry, unknown conversion error occured.</source>
        <translation>不明な変換エラーが発生しました。</translation>
    </message>
    <message>
        <source>The necessary MP3 codec could not be found. Please follow the &lt;a href=&apos;%1&apos; style=&quot;%2&quot;&gt;link&lt;/a&gt; to download the free MP3 codec.</source>
        <translation>必要な MP3 コーデックが見つかりません。&lt;a href=&apos;%1&apos; style=&quot;%2&quot;&gt;リンク&lt;/a&gt;から無料の MP3 コーデックをダウンロードしてください。</translation>
    </message>
    <message>
        <source>Conversion error: output AC3 audio codec is only supported for AC3 input. Please select a different output audio codec.</source>
        <translation>変換エラー: 出力オーディオコーデック AC3 は AC3 入力にのみ対応しています。別の出力オーディオコーデックを選択してください。</translation>
    </message>
    <message>
        <source>Conversion error: could not copy the AC3 audio stream. Please select a different output audio codec.</source>
        <translation>変換エラー: AC3 オーディオストリームをコピーできませんでした。別の出力オーディオコーデックを選択してください。</translation>
    </message>
    <message>
        <source>Sorry, an error has occurred while opening the file. Please try again. If you continue to receive this error, please contact </source>
        <translation>ファイルを開くときにエラーが発生しました。もう一度お試しください。このエラーが引き続き発生する場合は、次の宛先までお問い合わせください: </translation>
    </message>
    <message>
        <source>Sorry, an error has occurred while opening the file. Please try again.</source>
        <translation>ファイルを開くときにエラーが発生しました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Sorry, this file is damaged or DRM-protected.</source>
        <translation>このファイルは破損しているか、DRM で保護されています。</translation>
    </message>
    <message>
        <source>Warning. This file is copyright protected and cannot be converted.</source>
        <translation>警告: このファイルは著作権で保護されているため、変換できません。</translation>
    </message>
    <message>
        <source>Warning. Cannot export file</source>
        <translation>警告: ファイルをエクスポートできません</translation>
    </message>
    <message>
        <source>Warning. Cannot export to iTunes because the iTunes application cannot be found. Please &lt;a href=&apos;%2&apos;  style=&quot;%1&quot;&gt;install it&lt;/a&gt; first.</source>
        <translation>警告: iTunes アプリケーションが見つからないため、iTunes にエクスポートできません。先に &lt;a href=&apos;%2&apos;  style=&quot;%1&quot;&gt;インストール&lt;/a&gt; してください。</translation>
    </message>
    <message>
        <source>Warning. Cannot use &quot;Upload to…&quot; option, because the Sendwise application cannot be found.</source>
        <translation>警告: Sendwise アプリケーションが見つからないため、「アップロード先…」オプションを使用できません。</translation>
    </message>
    <message>
        <source>Warning. Cannot use &quot;Burn DVD&quot; option, because the Discwright application cannot be found.</source>
        <translation>警告: Discwright アプリケーションが見つからないため、「DVD に書き込む」オプションを使用できません。</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings: no streams are suitable for the specified preset.</source>
        <translation>変換エラー。プリセットの設定が無効です: 指定されたプリセットに適したストリームがありません。</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings: unsupported stream type.</source>
        <translation>変換エラー。プリセットの設定が無効です: サポートされていないストリームの種類です。</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings.</source>
        <translation>変換エラー。プリセットの設定が無効です。</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings: stream type is not supported by the specified format.</source>
        <translation>変換エラー。プリセットの設定が無効です: 指定された形式はこのストリームの種類に対応していません。</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings: too many streams for specified format.</source>
        <translation>変換エラー。プリセットの設定が無効です: 指定された形式にはストリームが多すぎます。</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings: unsupported codec for specified format.</source>
        <translation>変換エラー。プリセットの設定が無効です: 指定された形式ではこのコーデックを使用できません。</translation>
    </message>
    <message>
        <source>Conversion error. Sorry, you cannot convert file without audio stream to audio format.</source>
        <translation>変換エラー。オーディオストリームのないファイルをオーディオ形式に変換することはできません。</translation>
    </message>
    <message>
        <source>Conversion error. Out of memory. Try reducing the width and height for the output file. If you continue to see this error, please contact </source>
        <translation>変換エラー。メモリが不足しています。出力ファイルの幅と高さを小さくしてください。このエラーが引き続き表示される場合は、次の宛先までお問い合わせください: </translation>
    </message>
    <message>
        <source>Conversion error. Out of memory. Try reducing the width and height for the output file.</source>
        <translation>変換エラー。メモリが不足しています。出力ファイルの幅と高さを小さくしてください。</translation>
    </message>
    <message>
        <source>Sorry, this file is copyright protected and cannot be converted.</source>
        <translation>このファイルは著作権で保護されているため、変換できません。</translation>
    </message>
    <message>
        <source>The specified files cannot be joined, as some files are missing a video stream. Please make sure that all files contain a video stream or select an audio preset.</source>
        <translation>一部のファイルにビデオストリームがないため、指定したファイルを結合できません。すべてのファイルにビデオストリームがあることを確認するか、オーディオプリセットを選択してください。</translation>
    </message>
    <message>
        <source>The specified files cannot be joined, as some files are missing an audio stream. Please make sure that all files contain an audio stream or select &quot;No audio&quot; for all of the files.</source>
        <translation>一部のファイルにオーディオストリームがないため、指定したファイルを結合できません。すべてのファイルにオーディオストリームがあることを確認するか、すべてのファイルで「音声なし」を選択してください。</translation>
    </message>
    <message>
        <source>Files without a video stream cannot be joined into a video format.</source>
        <translation>ビデオストリームのないファイルはビデオ形式に結合できません。</translation>
    </message>
    <message>
        <source>Files without an audio stream cannot be joined into an audio format.</source>
        <translation>オーディオストリームのないファイルはオーディオ形式に結合できません。</translation>
    </message>
    <message>
        <source>Please select two or more files for joining</source>
        <translation>結合するファイルを 2 つ以上選択してください</translation>
    </message>
    <message>
        <source>Can not create output file</source>
        <translation>出力ファイルを作成できません</translation>
    </message>
    <message>
        <source>The input file is corrupted or missing from the specified location.</source>
        <translation>入力ファイルが破損しているか、指定した場所にありません。</translation>
    </message>
</context>
</TS>
