<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>MainFormClass</name>
    <message>
        <source>Ordane Reelforge</source>
        <translation>Ordane Reelforge</translation>
    </message>
    <message>
        <source> About product</source>
        <translation> 製品について</translation>
    </message>
    <message>
        <source> Preferences...</source>
        <translation> 環境設定...</translation>
    </message>
    <message>
        <source> Check for Updates</source>
        <translation> アップデートを確認</translation>
    </message>
    <message>
        <source> Hide</source>
        <translation> 隠す</translation>
    </message>
    <message>
        <source> Hide Others</source>
        <translation> ほかを隠す</translation>
    </message>
    <message>
        <source> Quit</source>
        <translation> 終了</translation>
    </message>
    <message>
        <source>Help Topics...</source>
        <translation>ヘルプトピック...</translation>
    </message>
    <message>
        <source>Show help</source>
        <translation>ヘルプを表示</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>よくある質問</translation>
    </message>
    <message>
        <source>Show FAQ</source>
        <translation>よくある質問を表示</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>ヘルプトピック</translation>
    </message>
    <message>
        <source>Visit Homepage</source>
        <translation>ホームページへ</translation>
    </message>
    <message>
        <source>Show about</source>
        <translation>製品情報を表示</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>しまう</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>拡大/縮小</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>手前に移動</translation>
    </message>
    <message>
        <source>Add Video...</source>
        <translation>ビデオを追加...</translation>
    </message>
    <message>
        <source>Add Video</source>
        <translation>ビデオを追加</translation>
    </message>
    <message>
        <source>Add Audio...</source>
        <translation>オーディオを追加...</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>ファイル情報</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Caption effect</source>
        <translation>キャプション効果</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべてを選択</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>すべてにチェック</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>すべてのチェックを外す</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source> Style</source>
        <translation> スタイル</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>About</source>
        <translation>このソフトについて</translation>
    </message>
    <message>
        <source> Show Player</source>
        <translation> プレーヤーを表示</translation>
    </message>
    <message>
        <source> FAQ</source>
        <translation> よくある質問</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Rotate video</source>
        <translation>ビデオを回転</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>調整</translation>
    </message>
    <message>
        <source>Adjust video</source>
        <translation>ビデオを調整</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Cancel changes</source>
        <translation>変更を取り消す</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Apply effect to selected files</source>
        <translation>選択したファイルに効果を適用</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Reset effect settings to default</source>
        <translation>効果の設定を既定に戻す</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>フォルダーを追加...</translation>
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
        <translation>フォルダーを追加</translation>
    </message>
    <message>
        <source>Add DVD...</source>
        <translation>DVDを追加...</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>再生/一時停止</translation>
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
        <translation>次のフレーム</translation>
    </message>
    <message>
        <source>NextFrame</source>
        <translation>NextFrame</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>次のフレーム</translation>
    </message>
    <message>
        <source>Previous Frame</source>
        <translation>前のフレーム</translation>
    </message>
    <message>
        <source>PrevFrame</source>
        <translation>PrevFrame</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>前のフレーム</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>フルスクリーン</translation>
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
        <translation>フルスクリーン</translation>
    </message>
    <message>
        <source> Help Topics</source>
        <translation> ヘルプトピック</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>キャプション</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>透かし</translation>
    </message>
    <message>
        <source>horizontalSeparator</source>
        <translation>horizontalSeparator</translation>
    </message>
    <message>
        <source>Show Player</source>
        <translation>プレーヤーを表示</translation>
    </message>
    <message>
        <source>MacOSMenu</source>
        <translation>MacOSMenu</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source> Edit</source>
        <translation> 編集</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source> Language</source>
        <translation> 言語</translation>
    </message>
    <message>
        <source> Theme</source>
        <translation> テーマ</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>ウインドウ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Cannot play file</source>
        <translation>ファイルを再生できません</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>プリセット:</translation>
    </message>
    <message>
        <source>Preset settings</source>
        <translation>プリセットの設定</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>出力先:</translation>
    </message>
    <message>
        <source>Browse output directory</source>
        <translation>出力フォルダーを参照</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Join converted files</source>
        <translation>変換したファイルを結合</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>結合</translation>
    </message>
    <message>
        <source>Convert checked item(s)</source>
        <translation>チェックした項目を変換</translation>
    </message>
    <message>
        <source>CONVERT</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>Total progress:</source>
        <translation>全体の進行状況:</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Total progress</source>
        <translation>全体の進行状況</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation>経過時間:</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>Remaining time:</source>
        <translation>残り時間:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Add Audio</source>
        <translation>オーディオを追加</translation>
    </message>
    <message>
        <source>Add DVD</source>
        <translation>DVDを追加</translation>
    </message>
    <message>
        <source>Subscribe to our YouTube channel</source>
        <translation>YouTube チャンネルを登録</translation>
    </message>
    <message>
        <source>Follow us on Google+</source>
        <translation>Google+ でフォロー</translation>
    </message>
    <message>
        <source>Like us on Facebook</source>
        <translation>Facebook で「いいね！」</translation>
    </message>
    <message>
        <source>Join us on VKontakte</source>
        <translation>VKontakte で参加</translation>
    </message>
    <message>
        <source>Visit homepage</source>
        <translation>ホームページへ</translation>
    </message>
</context>
</TS>
