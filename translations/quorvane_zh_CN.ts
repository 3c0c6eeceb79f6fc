<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>quorvane: unknown option &apos;%1&apos;</source>
        <translation>quorvane：未知选项“%1”</translation>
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
        <translation>用法：quorvane [文件|文件夹]...
      quorvane --help | --version
使用 ffmpeg 将一批 Flash 视频（FLV）文件转换为 AVI 或 MPEG。

启动时，每个“文件”和“文件夹”都会按给定顺序加入队列，如同拖放到列表上：
文件按原样加入，文件夹则加入其下的所有文件。不存在的路径将被跳过。
若路径以“-”开头，请在其前面加上 --。

  -h, --help     显示此帮助并退出
      --version  显示版本并退出

退出状态：关闭窗口后以及 --help 或 --version 之后为 0；
遇到未知选项时为 2。
</translation>
    </message>
</context>
<context>
    <name>ConversionRun</name>
    <message>
        <source>Processing: </source>
        <translation>正在处理: </translation>
    </message>
    <message>
        <source>No files added.</source>
        <translation>未添加任何文件。</translation>
    </message>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>文件夹不存在。请选择其他文件夹。</translation>
    </message>
    <message>
        <source>ffmpeg was not found. Please install ffmpeg.</source>
        <translation>未找到 ffmpeg。请安装 ffmpeg。</translation>
    </message>
</context>
<context>
    <name>DBusNotifier</name>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
</context>
<context>
    <name>DesktopFolder</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>无效的过程调用或参数</translation>
    </message>
</context>
<context>
    <name>DesktopReport</name>
    <message numerus="yes">
        <source>Converting %n files</source>
        <translation>
            <numerusform>正在转换 %n 个文件</numerusform>
        </translation>
    </message>
    <message>
        <source>Conversion finished</source>
        <translation>转换完成</translation>
    </message>
    <message>
        <source>Conversion stopped</source>
        <translation>转换已停止</translation>
    </message>
    <message numerus="yes">
        <source>%n files converted</source>
        <translation>
            <numerusform>已转换 %n 个文件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n 个失败</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>%1: the files converted (&quot;3 files converted&quot;), %2: the files that failed (&quot;2 failed&quot;)</extracomment>
        <translation>%1，%2</translation>
    </message>
</context>
<context>
    <name>DialogAdder</name>
    <message>
        <source>Add File(s) - Hold Ctrl or Shift to select multiple files</source>
        <translation>添加文件 - 按住 Ctrl 或 Shift 键可选择多个文件</translation>
    </message>
    <message>
        <source>FLV Files (*.flv)|*.flv|</source>
        <translation type="vanished">FLV 文件 (*.flv)|*.flv|</translation>
    </message>
    <message>
        <source>FLV Files</source>
        <translation>FLV 文件</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Application Error</source>
        <translation>应用程序错误</translation>
    </message>
    <message>
        <source>at line </source>
        <translation>行号 </translation>
    </message>
    <message>
        <source>Please email screenshot of this message to </source>
        <translation>请将此消息的截图通过电子邮件发送至 </translation>
    </message>
</context>
<context>
    <name>FailureReason</name>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>the output would overwrite a queued input</source>
        <translation>输出将覆盖队列中的输入文件</translation>
    </message>
    <message>
        <source>the output name is taken by another input in this run</source>
        <translation>输出名称已被本次运行中的另一个输入文件占用</translation>
    </message>
    <message>
        <source>no save option is selected</source>
        <translation>未选择保存选项</translation>
    </message>
    <message>
        <source>the output&apos;s file system is full</source>
        <translation>输出所在的文件系统已满</translation>
    </message>
    <message>
        <source>the output folder does not exist</source>
        <translation>输出文件夹不存在</translation>
    </message>
    <message>
        <source>ffmpeg left no output</source>
        <translation>ffmpeg 未生成输出</translation>
    </message>
    <message>
        <source>ffmpeg ended by signal %1</source>
        <translation>ffmpeg 被信号 %1 终止</translation>
    </message>
    <message>
        <source>ffmpeg could not be started: </source>
        <translation>无法启动 ffmpeg: </translation>
    </message>
    <message>
        <source>the output could not be written: </source>
        <translation>无法写入输出: </translation>
    </message>
    <message>
        <source>ffmpeg ended with code %1</source>
        <translation>ffmpeg 以代码 %1 退出</translation>
    </message>
    <message>
        <source>the temporary file </source>
        <translation>临时文件 </translation>
    </message>
    <message>
        <source> could not be removed: </source>
        <translation> 无法删除: </translation>
    </message>
    <message>
        <source>not a video file</source>
        <translation>不是视频文件</translation>
    </message>
    <message>
        <source>the temporary folder </source>
        <comment>could not be removed</comment>
        <translation>临时文件夹 </translation>
    </message>
    <message>
        <source> could not be removed: </source>
        <comment>folder</comment>
        <translation> 无法删除: </translation>
    </message>
    <message>
        <source>the temporary folder </source>
        <comment>moved away</comment>
        <translation>临时文件夹 </translation>
    </message>
    <message>
        <source> was moved away and is left behind, empty</source>
        <translation> 已被移到别处，保留为空文件夹</translation>
    </message>
    <message>
        <source>the temporary file was replaced</source>
        <translation>临时文件已被替换</translation>
    </message>
</context>
<context>
    <name>FailureSummary</name>
    <message>
        <source>Done.</source>
        <translation>完成。</translation>
    </message>
    <message numerus="yes">
        <source>
%1 of %n files failed:</source>
        <translation>
            <numerusform>
%n 个文件中有 %1 个转换失败：</numerusform>
        </translation>
    </message>
    <message>
        <source>
... and %1 more.</source>
        <translation>
... 还有 %1 个。</translation>
    </message>
    <message numerus="yes">
        <source>Stopped.
%1 of %n files converted.</source>
        <translation>
            <numerusform>已停止。
已转换 %1 个文件（共 %n 个）。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileSystem</name>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
</context>
<context>
    <name>FileView</name>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation>将文件拖放到此处。双击项目可将其移除。将 | 线向右拖出窗口即可显示完整名称。</translation>
    </message>
</context>
<context>
    <name>FolderAdder</name>
    <message>
        <source>Enter file extension to load:

(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>输入要加载的文件扩展名：

（* 表示所有文件，txt 表示所有 txt 文件，doc 表示所有 doc 文件，依此类推）</translation>
    </message>
</context>
<context>
    <name>FolderPicker</name>
    <message>
        <source>Please select folder:</source>
        <translation>请选择文件夹：</translation>
    </message>
</context>
<context>
    <name>FormLoad</name>
    <message>
        <source>Cannot open %1</source>
        <translation>无法打开 %1</translation>
    </message>
</context>
<context>
    <name>GuardedRoutine</name>
    <message>
        <source>Out of memory</source>
        <translation>内存不足</translation>
    </message>
</context>
<context>
    <name>ListModel</name>
    <message>
        <source>FLV File(s)</source>
        <translation>FLV 文件</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Output Options</source>
        <translation>输出选项</translation>
    </message>
    <message>
        <source>Convert To MPEG</source>
        <translation>转换为 MPEG</translation>
    </message>
    <message>
        <source>Convert To AVI</source>
        <translation>转换为 AVI</translation>
    </message>
    <message>
        <source>Add FLV File(s)</source>
        <translation>添加 FLV 文件</translation>
    </message>
    <message>
        <source>Add All FLV File(s) In Folder</source>
        <translation>添加文件夹中的所有 FLV 文件</translation>
    </message>
    <message>
        <source>Start Converting</source>
        <translation>开始转换</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>清空列表</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>加载示例文件</translation>
    </message>
    <message>
        <source>Save Option</source>
        <translation>保存选项</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>输出文件夹</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>选择输出文件夹</translation>
    </message>
    <message>
        <source>Save results to this folder:</source>
        <translation>将结果保存到此文件夹：</translation>
    </message>
    <message>
        <source>Save results in folder of original file</source>
        <translation>将结果保存到原始文件所在的文件夹</translation>
    </message>
    <message>
        <source>Converting. Press Esc to stop.</source>
        <translation>正在转换。按 Esc 键停止。</translation>
    </message>
</context>
<context>
    <name>PointerImage</name>
    <message>
        <source>Invalid picture</source>
        <translation>无效的图片</translation>
    </message>
</context>
<context>
    <name>ProcessRunner</name>
    <message>
        <source>Please wait.. </source>
        <translation>请稍候.. </translation>
    </message>
</context>
<context>
    <name>QtStyleSheetHost</name>
    <message>
        <source>Qt could not parse the style sheet</source>
        <translation>Qt 无法解析样式表</translation>
    </message>
    <message>
        <source>No window to apply the skin to</source>
        <translation>没有可应用皮肤的窗口</translation>
    </message>
</context>
<context>
    <name>RunProgress</name>
    <message>
        <source>Progress Bar</source>
        <translation>进度条</translation>
    </message>
</context>
<context>
    <name>SampleFiles</name>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>是否让本软件打开存放这些示例文件的文件夹（以便您在使用前先查看它们）？</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Type mismatch</source>
        <translation>类型不匹配</translation>
    </message>
</context>
<context>
    <name>SettingsNotice</name>
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>无法将设置保存到 %1：%2。</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>the file could not be written</source>
        <translation>无法写入该文件</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>文件已损坏</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1</source>
        <translation>无法写入设置文件 %1</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than 1 MiB: it is neither read nor written</source>
        <translation>设置文件 %1 大于 1 MiB：既不读取也不写入</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged</source>
        <translation>设置文件 %1 已损坏</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>The skin file %1 is not a style sheet</source>
        <translation>皮肤文件 %1 不是样式表</translation>
    </message>
    <message>
        <source>The skin file %1 could not be parsed</source>
        <translation>无法解析皮肤文件 %1</translation>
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
        <translation>关闭</translation>
    </message>
</context>
</TS>
