<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>quorvane: unknown option &apos;%1&apos;</source>
        <translation>quorvane: неизвестный параметр «%1»</translation>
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
        <translation>Использование: quorvane [ФАЙЛ|ПАПКА]...
               quorvane --help | --version
Преобразует набор видеофайлов Flash (FLV) в AVI или MPEG с помощью ffmpeg.

Каждый ФАЙЛ и каждая ПАПКА ставятся в очередь при запуске в указанном
порядке, как если бы их перетащили на список: файл как есть, папка как все
файлы внутри неё. Несуществующие пути пропускаются. Перед путём,
начинающимся с «-», укажите --.

  -h, --help     показать эту справку и выйти
      --version  показать версию и выйти

Код возврата: 0 после закрытия окна и после --help или --version;
2 при неизвестном параметре.
</translation>
    </message>
</context>
<context>
    <name>ConversionRun</name>
    <message>
        <source>Processing: </source>
        <translation>Обработка: </translation>
    </message>
    <message>
        <source>No files added.</source>
        <translation>Файлы не добавлены.</translation>
    </message>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>Папка не существует. Выберите другую папку.</translation>
    </message>
    <message>
        <source>ffmpeg was not found. Please install ffmpeg.</source>
        <translation>Программа ffmpeg не найдена. Установите ffmpeg.</translation>
    </message>
</context>
<context>
    <name>DBusNotifier</name>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
</context>
<context>
    <name>DesktopFolder</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Недопустимый вызов процедуры или аргумент</translation>
    </message>
</context>
<context>
    <name>DesktopReport</name>
    <message numerus="yes">
        <source>Converting %n files</source>
        <translation>
            <numerusform>Преобразование %n файла</numerusform>
            <numerusform>Преобразование %n файлов</numerusform>
            <numerusform>Преобразование %n файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>Conversion finished</source>
        <translation>Преобразование завершено</translation>
    </message>
    <message>
        <source>Conversion stopped</source>
        <translation>Преобразование остановлено</translation>
    </message>
    <message numerus="yes">
        <source>%n files converted</source>
        <translation>
            <numerusform>%n файл преобразован</numerusform>
            <numerusform>%n файла преобразовано</numerusform>
            <numerusform>%n файлов преобразовано</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n с ошибкой</numerusform>
            <numerusform>%n с ошибкой</numerusform>
            <numerusform>%n с ошибкой</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>%1: the files converted (&quot;3 files converted&quot;), %2: the files that failed (&quot;2 failed&quot;)</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>DialogAdder</name>
    <message>
        <source>Add File(s) - Hold Ctrl or Shift to select multiple files</source>
        <translation>Добавить файлы - Удерживайте Ctrl или Shift, чтобы выбрать несколько файлов</translation>
    </message>
    <message>
        <source>FLV Files (*.flv)|*.flv|</source>
        <translation type="vanished">Файлы FLV (*.flv)|*.flv|</translation>
    </message>
    <message>
        <source>FLV Files</source>
        <translation>Файлы FLV</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Application Error</source>
        <translation>Ошибка приложения</translation>
    </message>
    <message>
        <source>at line </source>
        <translation>в строке </translation>
    </message>
    <message>
        <source>Please email screenshot of this message to </source>
        <translation>Отправьте снимок экрана с этим сообщением по электронной почте на адрес </translation>
    </message>
</context>
<context>
    <name>FailureReason</name>
    <message>
        <source>not a regular file</source>
        <translation>не является обычным файлом</translation>
    </message>
    <message>
        <source>the output would overwrite a queued input</source>
        <translation>результат перезаписал бы входной файл из очереди</translation>
    </message>
    <message>
        <source>the output name is taken by another input in this run</source>
        <translation>имя результата уже занято другим входным файлом в этом запуске</translation>
    </message>
    <message>
        <source>no save option is selected</source>
        <translation>не выбран параметр сохранения</translation>
    </message>
    <message>
        <source>the output&apos;s file system is full</source>
        <translation>файловая система для результата заполнена</translation>
    </message>
    <message>
        <source>the output folder does not exist</source>
        <translation>папка вывода не существует</translation>
    </message>
    <message>
        <source>ffmpeg left no output</source>
        <translation>ffmpeg не создал результат</translation>
    </message>
    <message>
        <source>ffmpeg ended by signal %1</source>
        <translation>ffmpeg завершён сигналом %1</translation>
    </message>
    <message>
        <source>ffmpeg could not be started: </source>
        <translation>не удалось запустить ffmpeg: </translation>
    </message>
    <message>
        <source>the output could not be written: </source>
        <translation>не удалось записать результат: </translation>
    </message>
    <message>
        <source>ffmpeg ended with code %1</source>
        <translation>ffmpeg завершился с кодом %1</translation>
    </message>
    <message>
        <source>the temporary file </source>
        <translation>временный файл </translation>
    </message>
    <message>
        <source> could not be removed: </source>
        <translation> не удалось удалить: </translation>
    </message>
    <message>
        <source>not a video file</source>
        <translation>не является видеофайлом</translation>
    </message>
    <message>
        <source>the temporary folder </source>
        <comment>could not be removed</comment>
        <translation>временную папку </translation>
    </message>
    <message>
        <source> could not be removed: </source>
        <comment>folder</comment>
        <translation> не удалось удалить: </translation>
    </message>
    <message>
        <source>the temporary folder </source>
        <comment>moved away</comment>
        <translation>временная папка </translation>
    </message>
    <message>
        <source> was moved away and is left behind, empty</source>
        <translation> была перемещена и оставлена пустой</translation>
    </message>
    <message>
        <source>the temporary file was replaced</source>
        <translation>временный файл был подменён</translation>
    </message>
</context>
<context>
    <name>FailureSummary</name>
    <message>
        <source>Done.</source>
        <translation>Готово.</translation>
    </message>
    <message numerus="yes">
        <source>
%1 of %n files failed:</source>
        <translation>
            <numerusform>
Не удалось преобразовать %1 из %n файла:</numerusform>
            <numerusform>
Не удалось преобразовать %1 из %n файлов:</numerusform>
            <numerusform>
Не удалось преобразовать %1 из %n файлов:</numerusform>
        </translation>
    </message>
    <message>
        <source>
... and %1 more.</source>
        <translation>
... и ещё %1.</translation>
    </message>
    <message numerus="yes">
        <source>Stopped.
%1 of %n files converted.</source>
        <translation>
            <numerusform>Остановлено.
Преобразовано %1 из %n файла.</numerusform>
            <numerusform>Остановлено.
Преобразовано %1 из %n файлов.</numerusform>
            <numerusform>Остановлено.
Преобразовано %1 из %n файлов.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileSystem</name>
    <message>
        <source>not a regular file</source>
        <translation>не является обычным файлом</translation>
    </message>
</context>
<context>
    <name>FileView</name>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation>Перетащите файлы сюда. Дважды щёлкните элемент, чтобы удалить его. Сдвиньте линию | вправо за край окна, чтобы увидеть полные имена.</translation>
    </message>
</context>
<context>
    <name>FolderAdder</name>
    <message>
        <source>Enter file extension to load:

(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>Введите расширение загружаемых файлов:

(* — все файлы, txt — все файлы txt, doc — все файлы doc и т. д.)</translation>
    </message>
</context>
<context>
    <name>FolderPicker</name>
    <message>
        <source>Please select folder:</source>
        <translation>Выберите папку:</translation>
    </message>
</context>
<context>
    <name>FormLoad</name>
    <message>
        <source>Cannot open %1</source>
        <translation>Не удаётся открыть %1</translation>
    </message>
</context>
<context>
    <name>GuardedRoutine</name>
    <message>
        <source>Out of memory</source>
        <translation>Недостаточно памяти</translation>
    </message>
</context>
<context>
    <name>ListModel</name>
    <message>
        <source>FLV File(s)</source>
        <translation>Файлы FLV</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Output Options</source>
        <translation>Параметры вывода</translation>
    </message>
    <message>
        <source>Convert To MPEG</source>
        <translation>Преобразовать в MPEG</translation>
    </message>
    <message>
        <source>Convert To AVI</source>
        <translation>Преобразовать в AVI</translation>
    </message>
    <message>
        <source>Add FLV File(s)</source>
        <translation>Добавить файлы FLV</translation>
    </message>
    <message>
        <source>Add All FLV File(s) In Folder</source>
        <translation>Добавить все FLV из папки</translation>
    </message>
    <message>
        <source>Start Converting</source>
        <translation>Начать преобразование</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Очистить список</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>Загрузить файлы-примеры</translation>
    </message>
    <message>
        <source>Save Option</source>
        <translation>Параметр сохранения</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Папка вывода</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>Выбрать папку вывода</translation>
    </message>
    <message>
        <source>Save results to this folder:</source>
        <translation>Сохранять в эту папку:</translation>
    </message>
    <message>
        <source>Save results in folder of original file</source>
        <translation>Сохранять рядом с оригиналом</translation>
    </message>
    <message>
        <source>Converting. Press Esc to stop.</source>
        <translation>Идёт преобразование. Нажмите Esc, чтобы остановить.</translation>
    </message>
</context>
<context>
    <name>PointerImage</name>
    <message>
        <source>Invalid picture</source>
        <translation>Недопустимое изображение</translation>
    </message>
</context>
<context>
    <name>ProcessRunner</name>
    <message>
        <source>Please wait.. </source>
        <translation>Подождите.. </translation>
    </message>
</context>
<context>
    <name>QtStyleSheetHost</name>
    <message>
        <source>Qt could not parse the style sheet</source>
        <translation>Qt не удалось разобрать таблицу стилей</translation>
    </message>
    <message>
        <source>No window to apply the skin to</source>
        <translation>Нет окна, к которому можно применить оформление</translation>
    </message>
</context>
<context>
    <name>RunProgress</name>
    <message>
        <source>Progress Bar</source>
        <translation>Индикатор выполнения</translation>
    </message>
</context>
<context>
    <name>SampleFiles</name>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>Открыть папку, в которой хранятся эти файлы-примеры (чтобы вы могли просмотреть их перед работой)?</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Type mismatch</source>
        <translation>Несоответствие типа</translation>
    </message>
</context>
<context>
    <name>SettingsNotice</name>
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>Не удалось сохранить параметры в %1: %2.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>the file could not be written</source>
        <translation>не удалось записать файл</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>файл повреждён</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1</source>
        <translation>Не удаётся записать файл параметров %1</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than 1 MiB: it is neither read nor written</source>
        <translation>Файл параметров %1 больше 1 МиБ: он не читается и не записывается</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged</source>
        <translation>Файл параметров %1 повреждён</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>The skin file %1 is not a style sheet</source>
        <translation>Файл оформления %1 не является таблицей стилей</translation>
    </message>
    <message>
        <source>The skin file %1 could not be parsed</source>
        <translation>Не удалось разобрать файл оформления %1</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
</TS>
