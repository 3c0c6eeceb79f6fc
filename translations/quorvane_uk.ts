<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>quorvane: unknown option &apos;%1&apos;</source>
        <translation>quorvane: невідомий параметр «%1»</translation>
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
        <translation>Використання: quorvane [ФАЙЛ|ТЕКА]...
              quorvane --help | --version
Перетворює пакет відеофайлів Flash (FLV) на AVI або MPEG за допомогою ffmpeg.

Кожен ФАЙЛ і кожну ТЕКУ буде додано до черги під час запуску у вказаному
порядку, так, наче їх перетягнули на список: файл — як є, теку — як усі
файли в ній. Шляхи, яких не існує, буде пропущено. Перед шляхом, що
починається з «-», вкажіть --.

  -h, --help     показати цю довідку і вийти
      --version  показати версію і вийти

Код виходу: 0 після закриття вікна та після --help або --version;
2 для невідомого параметра.
</translation>
    </message>
</context>
<context>
    <name>ConversionRun</name>
    <message>
        <source>Processing: </source>
        <translation>Обробка: </translation>
    </message>
    <message>
        <source>No files added.</source>
        <translation>Файли не додано.</translation>
    </message>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>Теки не існує. Виберіть іншу теку.</translation>
    </message>
    <message>
        <source>ffmpeg was not found. Please install ffmpeg.</source>
        <translation>Не знайдено ffmpeg. Встановіть ffmpeg.</translation>
    </message>
</context>
<context>
    <name>DBusNotifier</name>
    <message>
        <source>Show</source>
        <translation>Показати</translation>
    </message>
</context>
<context>
    <name>DesktopFolder</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Неприпустимий виклик процедури або аргумент</translation>
    </message>
</context>
<context>
    <name>DesktopReport</name>
    <message numerus="yes">
        <source>Converting %n files</source>
        <translation>
            <numerusform>Перетворення %n файла</numerusform>
            <numerusform>Перетворення %n файлів</numerusform>
            <numerusform>Перетворення %n файлів</numerusform>
        </translation>
    </message>
    <message>
        <source>Conversion finished</source>
        <translation>Перетворення завершено</translation>
    </message>
    <message>
        <source>Conversion stopped</source>
        <translation>Перетворення зупинено</translation>
    </message>
    <message numerus="yes">
        <source>%n files converted</source>
        <translation>
            <numerusform>%n файл перетворено</numerusform>
            <numerusform>%n файли перетворено</numerusform>
            <numerusform>%n файлів перетворено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n з помилкою</numerusform>
            <numerusform>%n з помилкою</numerusform>
            <numerusform>%n з помилкою</numerusform>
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
        <translation>Додати файли - Утримуйте Ctrl або Shift, щоб вибрати декілька файлів</translation>
    </message>
    <message>
        <source>FLV Files (*.flv)|*.flv|</source>
        <translation type="vanished">Файли FLV (*.flv)|*.flv|</translation>
    </message>
    <message>
        <source>FLV Files</source>
        <translation>Файли FLV</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Application Error</source>
        <translation>Помилка програми</translation>
    </message>
    <message>
        <source>at line </source>
        <translation>у рядку </translation>
    </message>
    <message>
        <source>Please email screenshot of this message to </source>
        <translation>Надішліть знімок екрана з цим повідомленням електронною поштою на адресу </translation>
    </message>
</context>
<context>
    <name>FailureReason</name>
    <message>
        <source>not a regular file</source>
        <translation>не є звичайним файлом</translation>
    </message>
    <message>
        <source>the output would overwrite a queued input</source>
        <translation>результат перезаписав би вхідний файл із черги</translation>
    </message>
    <message>
        <source>the output name is taken by another input in this run</source>
        <translation>назву результату вже зайнято іншим вхідним файлом у цьому запуску</translation>
    </message>
    <message>
        <source>no save option is selected</source>
        <translation>не вибрано параметр збереження</translation>
    </message>
    <message>
        <source>the output&apos;s file system is full</source>
        <translation>файлова система для результату заповнена</translation>
    </message>
    <message>
        <source>the output folder does not exist</source>
        <translation>теки результатів не існує</translation>
    </message>
    <message>
        <source>ffmpeg left no output</source>
        <translation>ffmpeg не створив результату</translation>
    </message>
    <message>
        <source>ffmpeg ended by signal %1</source>
        <translation>ffmpeg завершено сигналом %1</translation>
    </message>
    <message>
        <source>ffmpeg could not be started: </source>
        <translation>не вдалося запустити ffmpeg: </translation>
    </message>
    <message>
        <source>the output could not be written: </source>
        <translation>не вдалося записати результат: </translation>
    </message>
    <message>
        <source>ffmpeg ended with code %1</source>
        <translation>ffmpeg завершився з кодом %1</translation>
    </message>
    <message>
        <source>the temporary file </source>
        <translation>тимчасовий файл </translation>
    </message>
    <message>
        <source> could not be removed: </source>
        <translation> не вдалося вилучити: </translation>
    </message>
    <message>
        <source>not a video file</source>
        <translation>не є відеофайлом</translation>
    </message>
    <message>
        <source>the temporary folder </source>
        <comment>could not be removed</comment>
        <translation>тимчасову теку </translation>
    </message>
    <message>
        <source> could not be removed: </source>
        <comment>folder</comment>
        <translation> не вдалося вилучити: </translation>
    </message>
    <message>
        <source>the temporary folder </source>
        <comment>moved away</comment>
        <translation>тимчасову теку </translation>
    </message>
    <message>
        <source> was moved away and is left behind, empty</source>
        <translation> було переміщено й залишено порожньою</translation>
    </message>
    <message>
        <source>the temporary file was replaced</source>
        <translation>тимчасовий файл було підмінено</translation>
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
Не вдалося перетворити %1 з %n файла:</numerusform>
            <numerusform>
Не вдалося перетворити %1 з %n файлів:</numerusform>
            <numerusform>
Не вдалося перетворити %1 з %n файлів:</numerusform>
        </translation>
    </message>
    <message>
        <source>
... and %1 more.</source>
        <translation>
... і ще %1.</translation>
    </message>
    <message numerus="yes">
        <source>Stopped.
%1 of %n files converted.</source>
        <translation>
            <numerusform>Зупинено.
Перетворено %1 з %n файла.</numerusform>
            <numerusform>Зупинено.
Перетворено %1 з %n файлів.</numerusform>
            <numerusform>Зупинено.
Перетворено %1 з %n файлів.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileSystem</name>
    <message>
        <source>not a regular file</source>
        <translation>не є звичайним файлом</translation>
    </message>
</context>
<context>
    <name>FileView</name>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation>Перетягніть файли сюди. Двічі клацніть елемент, щоб вилучити його. Пересуньте лінію | праворуч за межі вікна, щоб побачити повні назви.</translation>
    </message>
</context>
<context>
    <name>FolderAdder</name>
    <message>
        <source>Enter file extension to load:

(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>Введіть суфікс назви файлів для завантаження:

(* — усі файли, txt — усі файли txt, doc — усі файли doc тощо)</translation>
    </message>
</context>
<context>
    <name>FolderPicker</name>
    <message>
        <source>Please select folder:</source>
        <translation>Виберіть теку:</translation>
    </message>
</context>
<context>
    <name>FormLoad</name>
    <message>
        <source>Cannot open %1</source>
        <translation>Не вдається відкрити %1</translation>
    </message>
</context>
<context>
    <name>GuardedRoutine</name>
    <message>
        <source>Out of memory</source>
        <translation>Недостатньо пам’яті</translation>
    </message>
</context>
<context>
    <name>ListModel</name>
    <message>
        <source>FLV File(s)</source>
        <translation>Файли FLV</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Output Options</source>
        <translation>Параметри виведення</translation>
    </message>
    <message>
        <source>Convert To MPEG</source>
        <translation>Перетворити у MPEG</translation>
    </message>
    <message>
        <source>Convert To AVI</source>
        <translation>Перетворити у AVI</translation>
    </message>
    <message>
        <source>Add FLV File(s)</source>
        <translation>Додати файли FLV</translation>
    </message>
    <message>
        <source>Add All FLV File(s) In Folder</source>
        <translation>Додати всі файли FLV з теки</translation>
    </message>
    <message>
        <source>Start Converting</source>
        <translation>Почати перетворення</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Очистити список</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>Завантажити файли-приклади</translation>
    </message>
    <message>
        <source>Save Option</source>
        <translation>Параметр збереження</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Тека результатів</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>Вибрати теку результатів</translation>
    </message>
    <message>
        <source>Save results to this folder:</source>
        <translation>Зберігати до цієї теки:</translation>
    </message>
    <message>
        <source>Save results in folder of original file</source>
        <translation>Зберігати поряд з оригіналом</translation>
    </message>
    <message>
        <source>Converting. Press Esc to stop.</source>
        <translation>Триває перетворення. Натисніть Esc, щоб зупинити.</translation>
    </message>
</context>
<context>
    <name>PointerImage</name>
    <message>
        <source>Invalid picture</source>
        <translation>Некоректне зображення</translation>
    </message>
</context>
<context>
    <name>ProcessRunner</name>
    <message>
        <source>Please wait.. </source>
        <translation>Зачекайте.. </translation>
    </message>
</context>
<context>
    <name>QtStyleSheetHost</name>
    <message>
        <source>Qt could not parse the style sheet</source>
        <translation>Qt не вдалося обробити таблицю стилів</translation>
    </message>
    <message>
        <source>No window to apply the skin to</source>
        <translation>Немає вікна, до якого можна застосувати оформлення</translation>
    </message>
</context>
<context>
    <name>RunProgress</name>
    <message>
        <source>Progress Bar</source>
        <translation>Індикатор поступу</translation>
    </message>
</context>
<context>
    <name>SampleFiles</name>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>Відкрити теку, у якій зберігаються ці файли-приклади (щоб ви могли переглянути їх перед роботою)?</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Type mismatch</source>
        <translation>Невідповідність типів</translation>
    </message>
</context>
<context>
    <name>SettingsNotice</name>
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>Не вдалося зберегти параметри до %1: %2.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>the file could not be written</source>
        <translation>не вдалося записати файл</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>файл пошкоджено</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1</source>
        <translation>Не вдається записати файл параметрів %1</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than 1 MiB: it is neither read nor written</source>
        <translation>Файл параметрів %1 більший за 1 МіБ: його не читають і не записують</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged</source>
        <translation>Файл параметрів %1 пошкоджено</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>The skin file %1 is not a style sheet</source>
        <translation>Файл оформлення %1 не є таблицею стилів</translation>
    </message>
    <message>
        <source>The skin file %1 could not be parsed</source>
        <translation>Не вдалося обробити файл оформлення %1</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>Згорнути</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
</TS>
