<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>quorvane: unknown option &apos;%1&apos;</source>
        <translation>quorvane: 不明なオプション &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Usage: quorvane [FILE|FOLDER]...
       quorvane --help | --version
Convert a batch of Flash video (FLV) files to AVI or MPEG with ffmpeg.

Each FILE and FOLDER is queued at start, in the order given, as if dropped
on the list: a file as it is, a folder as every file below it. Paths that
do not exist are skipped. Put -- before a path that starts with &apos;-&apos;.

  -h, --help     show this help and exit
      --version  show the version and exit

Exit status: 0 when the window is closed and after --help or --version;
2 for an unknown option.
</source>
        <translation>使い方: quorvane [ファイル|フォルダ]...
        quorvane --help | --version
ffmpeg を使って Flash 動画 (FLV) ファイルをまとめて AVI または MPEG に変換します。

各ファイルとフォルダは、起動時に指定した順にキューに追加されます。リストに
ドロップしたときと同じく、ファイルはそのまま、フォルダはその下にある
すべてのファイルとして追加されます。存在しないパスはスキップされます。
&apos;-&apos; で始まるパスの前には -- を付けてください。

  -h, --help     このヘルプを表示して終了します
      --version  バージョンを表示して終了します

終了ステータス: ウィンドウを閉じたとき、および --help または --version の後は 0、
不明なオプションの場合は 2 です。
</translation>
    </message>
</context>
<context>
    <name>ConversionRun</name>
    <message>
        <source>Processing: </source>
        <translation>処理中: </translation>
    </message>
    <message>
        <source>No files added.</source>
        <translation>ファイルが追加されていません。</translation>
    </message>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>フォルダが存在しません。別のフォルダを選択してください。</translation>
    </message>
    <message>
        <source>ffmpeg was not found. Please install ffmpeg.</source>
        <translation>ffmpeg が見つかりません。ffmpeg をインストールしてください。</translation>
    </message>
</context>
<context>
    <name>DBusNotifier</name>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
</context>
<context>
    <name>DesktopFolder</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>プロシージャの呼び出し、または引数が不正です</translation>
    </message>
</context>
<context>
    <name>DesktopReport</name>
    <message numerus="yes">
        <source>Converting %n files</source>
        <translation>
            <numerusform>%n 個のファイルを変換中</numerusform>
        </translation>
    </message>
    <message>
        <source>Conversion finished</source>
        <translation>変換が完了しました</translation>
    </message>
    <message>
        <source>Conversion stopped</source>
        <translation>変換を停止しました</translation>
    </message>
    <message numerus="yes">
        <source>%n files converted</source>
        <translation>
            <numerusform>%n 個のファイルを変換しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n 個失敗</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>%1: the files converted (&quot;3 files converted&quot;), %2: the files that failed (&quot;2 failed&quot;)</extracomment>
        <translation>%1（%2）</translation>
    </message>
</context>
<context>
    <name>DialogAdder</name>
    <message>
        <source>Add File(s) - Hold Ctrl or Shift to select multiple files</source>
        <translation>ファイルの追加 - Ctrl キーまたは Shift キーを押しながら複数のファイルを選択できます</translation>
    </message>
    <message>
        <source>FLV Files (*.flv)|*.flv|</source>
        <translation type="vanished">FLV ファイル (*.flv)|*.flv|</translation>
    </message>
    <message>
        <source>FLV Files</source>
        <translation>FLV ファイル</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Application Error</source>
        <translation>アプリケーションエラー</translation>
    </message>
    <message>
        <source>at line </source>
        <translation>行 </translation>
    </message>
    <message>
        <source>Please email screenshot of this message to </source>
        <translation>このメッセージのスクリーンショットをメールでお送りください: </translation>
    </message>
</context>
<context>
    <name>FailureReason</name>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>the output would overwrite a queued input</source>
        <translation>出力がキュー内の入力ファイルを上書きしてしまいます</translation>
    </message>
    <message>
        <source>the output name is taken by another input in this run</source>
        <translation>出力名は今回の実行で別の入力ファイルが使用しています</translation>
    </message>
    <message>
        <source>no save option is selected</source>
        <translation>保存オプションが選択されていません</translation>
    </message>
    <message>
        <source>the output&apos;s file system is full</source>
        <translation>出力先のファイルシステムがいっぱいです</translation>
    </message>
    <message>
        <source>the output folder does not exist</source>
        <translation>出力フォルダが存在しません</translation>
    </message>
    <message>
        <source>ffmpeg left no output</source>
        <translation>ffmpeg が出力を作成しませんでした</translation>
    </message>
    <message>
        <source>ffmpeg ended by signal %1</source>
        <translation>ffmpeg がシグナル %1 で終了しました</translation>
    </message>
    <message>
        <source>ffmpeg could not be started: </source>
        <translation>ffmpeg を起動できませんでした: </translation>
    </message>
    <message>
        <source>the output could not be written: </source>
        <translation>出力を書き込めませんでした: </translation>
    </message>
    <message>
        <source>ffmpeg ended with code %1</source>
        <translation>ffmpeg がコード %1 で終了しました</translation>
    </message>
    <message>
        <source>the temporary file </source>
        <translation>一時ファイル </translation>
    </message>
    <message>
        <source> could not be removed: </source>
        <translation> を削除できませんでした: </translation>
    </message>
    <message>
        <source>not a video file</source>
        <translation>動画ファイルではありません</translation>
    </message>
    <message>
        <source>the temporary folder </source>
        <comment>could not be removed</comment>
        <translation>一時フォルダ </translation>
    </message>
    <message>
        <source> could not be removed: </source>
        <comment>folder</comment>
        <translation> を削除できませんでした: </translation>
    </message>
    <message>
        <source>the temporary folder </source>
        <comment>moved away</comment>
        <translation>一時フォルダ </translation>
    </message>
    <message>
        <source> was moved away and is left behind, empty</source>
        <translation> は移動されたため、空のまま残されています</translation>
    </message>
    <message>
        <source>the temporary file was replaced</source>
        <translation>一時ファイルが置き換えられました</translation>
    </message>
</context>
<context>
    <name>FailureSummary</name>
    <message>
        <source>Done.</source>
        <translation>完了しました。</translation>
    </message>
    <message numerus="yes">
        <source>
%1 of %n files failed:</source>
        <translation>
            <numerusform>
%n 個のファイルのうち %1 個の変換に失敗しました：</numerusform>
        </translation>
    </message>
    <message>
        <source>
... and %1 more.</source>
        <translation>
... ほか %1 件。</translation>
    </message>
    <message numerus="yes">
        <source>Stopped.
%1 of %n files converted.</source>
        <translation>
            <numerusform>停止しました。
%n 個中 %1 個のファイルを変換しました。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileSystem</name>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
</context>
<context>
    <name>FileView</name>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation>ここにファイルをドラッグ＆ドロップします。項目をダブルクリックすると削除します。| 線を右へウィンドウの外まで動かすと完全な名前が表示されます。</translation>
    </message>
</context>
<context>
    <name>FolderAdder</name>
    <message>
        <source>Enter file extension to load:

(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>読み込むファイルの拡張子を入力してください：

（* はすべてのファイル、txt はすべての txt ファイル、doc はすべての doc ファイル、など）</translation>
    </message>
</context>
<context>
    <name>FolderPicker</name>
    <message>
        <source>Please select folder:</source>
        <translation>フォルダを選択してください：</translation>
    </message>
</context>
<context>
    <name>FormLoad</name>
    <message>
        <source>Cannot open %1</source>
        <translation>%1 を開けません</translation>
    </message>
</context>
<context>
    <name>GuardedRoutine</name>
    <message>
        <source>Out of memory</source>
        <translation>メモリが不足しています</translation>
    </message>
</context>
<context>
    <name>ListModel</name>
    <message>
        <source>FLV File(s)</source>
        <translation>FLV ファイル</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Output Options</source>
        <translation>出力オプション</translation>
    </message>
    <message>
        <source>Convert To MPEG</source>
        <translation>MPEG に変換</translation>
    </message>
    <message>
        <source>Convert To AVI</source>
        <translation>AVI に変換</translation>
    </message>
    <message>
        <source>Add FLV File(s)</source>
        <translation>FLV ファイルを追加</translation>
    </message>
    <message>
        <source>Add All FLV File(s) In Folder</source>
        <translation>フォルダ内の FLV をすべて追加</translation>
    </message>
    <message>
        <source>Start Converting</source>
        <translation>変換を開始</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>リストをクリア</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>サンプルファイルを読み込む</translation>
    </message>
    <message>
        <source>Save Option</source>
        <translation>保存オプション</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>出力フォルダ</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>出力フォルダを選択</translation>
    </message>
    <message>
        <source>Save results to this folder:</source>
        <translation>結果をこのフォルダに保存：</translation>
    </message>
    <message>
        <source>Save results in folder of original file</source>
        <translation>結果を元のファイルのフォルダに保存</translation>
    </message>
    <message>
        <source>Converting. Press Esc to stop.</source>
        <translation>変換中です。Esc キーを押すと停止します。</translation>
    </message>
</context>
<context>
    <name>PointerImage</name>
    <message>
        <source>Invalid picture</source>
        <translation>画像が不正です</translation>
    </message>
</context>
<context>
    <name>ProcessRunner</name>
    <message>
        <source>Please wait.. </source>
        <translation>お待ちください.. </translation>
    </message>
</context>
<context>
    <name>QtStyleSheetHost</name>
    <message>
        <source>Qt could not parse the style sheet</source>
        <translation>Qt がスタイルシートを解析できませんでした</translation>
    </message>
    <message>
        <source>No window to apply the skin to</source>
        <translation>スキンを適用するウィンドウがありません</translation>
    </message>
</context>
<context>
    <name>RunProgress</name>
    <message>
        <source>Progress Bar</source>
        <translation>進捗バー</translation>
    </message>
</context>
<context>
    <name>SampleFiles</name>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>サンプルファイルが保存されているフォルダを開きますか? (作業を始める前に内容を確認できます)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Type mismatch</source>
        <translation>型が一致しません</translation>
    </message>
</context>
<context>
    <name>SettingsNotice</name>
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>設定を %1 に保存できませんでした: %2。</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>the file could not be written</source>
        <translation>ファイルに書き込めませんでした</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>ファイルが破損しています</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1</source>
        <translation>設定ファイル %1 に書き込めません</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than 1 MiB: it is neither read nor written</source>
        <translation>設定ファイル %1 は 1 MiB を超えているため、読み込みも書き込みも行いません</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged</source>
        <translation>設定ファイル %1 が破損しています</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>The skin file %1 is not a style sheet</source>
        <translation>スキンファイル %1 はスタイルシートではありません</translation>
    </message>
    <message>
        <source>The skin file %1 could not be parsed</source>
        <translation>スキンファイル %1 を解析できませんでした</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
</TS>
