<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../app/commandline.cpp" line="86"/>
        <source>quorvane: unknown option &apos;%1&apos;</source>
        <translation>quorvane: невідомий параметр «%1»</translation>
    </message>
    <message>
        <location filename="../app/commandline.cpp" line="96"/>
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
        <location filename="../conversion/conversionrun.cpp" line="158"/>
        <source>Processing: </source>
        <translation>Обробка: </translation>
    </message>
    <message>
        <location filename="../conversion/conversionrun.h" line="41"/>
        <source>No files added.</source>
        <translation>Файли не додано.</translation>
    </message>
    <message>
        <location filename="../conversion/conversionrun.h" line="43"/>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>Теки не існує. Виберіть іншу теку.</translation>
    </message>
    <message>
        <location filename="../conversion/conversionrun.h" line="44"/>
        <source>ffmpeg was not found. Please install ffmpeg.</source>
        <translation>Не знайдено ffmpeg. Встановіть ffmpeg.</translation>
    </message>
</context>
<context>
    <name>DBusNotifier</name>
    <message>
        <location filename="../platform/dbus/dbusnotifier.cpp" line="47"/>
        <source>Show</source>
        <translation>Показати</translation>
    </message>
</context>
<context>
    <name>DesktopFolder</name>
    <message>
        <location filename="../app/desktopfolder.cpp" line="12"/>
        <source>Invalid procedure call or argument</source>
        <translation>Неприпустимий виклик процедури або аргумент</translation>
    </message>
</context>
<context>
    <name>DesktopReport</name>
    <message numerus="yes">
        <location filename="../conversion/desktopreport.cpp" line="18"/>
        <source>Converting %n files</source>
        <translation>
            <numerusform>Перетворення %n файла</numerusform>
            <numerusform>Перетворення %n файлів</numerusform>
            <numerusform>Перетворення %n файлів</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../conversion/desktopreport.cpp" line="23"/>
        <source>Conversion finished</source>
        <translation>Перетворення завершено</translation>
    </message>
    <message>
        <location filename="../conversion/desktopreport.cpp" line="23"/>
        <source>Conversion stopped</source>
        <translation>Перетворення зупинено</translation>
    </message>
    <message numerus="yes">
        <location filename="../conversion/desktopreport.cpp" line="29"/>
        <source>%n files converted</source>
        <translation>
            <numerusform>%n файл перетворено</numerusform>
            <numerusform>%n файли перетворено</numerusform>
            <numerusform>%n файлів перетворено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../conversion/desktopreport.cpp" line="32"/>
        <source>%n failed</source>
        <translation>
            <numerusform>%n з помилкою</numerusform>
            <numerusform>%n з помилкою</numerusform>
            <numerusform>%n з помилкою</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DialogAdder</name>
    <message>
        <location filename="../filelist/dialogadder.h" line="13"/>
        <source>Add File(s) - Hold Ctrl or Shift to select multiple files</source>
        <translation>Додати файли - Утримуйте Ctrl або Shift, щоб вибрати декілька файлів</translation>
    </message>
    <message>
        <location filename="../filelist/dialogadder.h" line="14"/>
        <source>FLV Files (*.flv)|*.flv|</source>
        <translation>Файли FLV (*.flv)|*.flv|</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <location filename="../platform/errorreport.h" line="12"/>
        <source>Application Error</source>
        <translation>Помилка програми</translation>
    </message>
    <message>
        <location filename="../platform/errorreport.cpp" line="11"/>
        <source>at line </source>
        <translation>у рядку </translation>
    </message>
    <message>
        <location filename="../platform/errorreport.cpp" line="13"/>
        <source>Please email screenshot of this message to </source>
        <translation>Надішліть знімок екрана з цим повідомленням електронною поштою на адресу </translation>
    </message>
</context>
<context>
    <name>FailureReason</name>
    <message>
        <location filename="../conversion/failurereason.h" line="12"/>
        <source>not a regular file</source>
        <translation>не є звичайним файлом</translation>
    </message>
    <message>
        <location filename="../conversion/failurereason.h" line="13"/>
        <source>the output would overwrite a queued input</source>
        <translation>результат перезаписав би вхідний файл із черги</translation>
    </message>
    <message>
        <location filename="../conversion/failurereason.h" line="14"/>
        <source>the output name is taken by another input in this run</source>
        <translation>назву результату вже зайнято іншим вхідним файлом у цьому запуску</translation>
    </message>
    <message>
        <location filename="../conversion/failurereason.h" line="15"/>
        <source>no save option is selected</source>
        <translation>не вибрано параметр збереження</translation>
    </message>
    <message>
        <location filename="../conversion/failurereason.h" line="16"/>
        <source>the output&apos;s file system is full</source>
        <translation>файлова система для результату заповнена</translation>
    </message>
    <message>
        <location filename="../conversion/failurereason.h" line="17"/>
        <source>the output folder does not exist</source>
        <translation>теки результатів не існує</translation>
    </message>
    <message>
        <location filename="../conversion/failurereason.h" line="18"/>
        <source>ffmpeg left no output</source>
        <translation>ffmpeg не створив результату</translation>
    </message>
    <message>
        <location filename="../conversion/failurereason.cpp" line="57"/>
        <source>ffmpeg ended by signal %1</source>
        <translation>ffmpeg завершено сигналом %1</translation>
    </message>
    <message>
        <location filename="../conversion/failurereason.cpp" line="62"/>
        <source>ffmpeg could not be started: </source>
        <translation>не вдалося запустити ffmpeg: </translation>
    </message>
    <message>
        <location filename="../conversion/failurereason.cpp" line="67"/>
        <source>the output could not be written: </source>
        <translation>не вдалося записати результат: </translation>
    </message>
    <message>
        <location filename="../conversion/failurereason.cpp" line="77"/>
        <source>ffmpeg ended with code %1</source>
        <translation>ffmpeg завершився з кодом %1</translation>
    </message>
    <message>
        <location filename="../conversion/failurereason.cpp" line="82"/>
        <source>the temporary file </source>
        <translation>тимчасовий файл </translation>
    </message>
    <message>
        <location filename="../conversion/failurereason.cpp" line="83"/>
        <source> could not be removed: </source>
        <translation> не вдалося вилучити: </translation>
    </message>
</context>
<context>
    <name>FailureSummary</name>
    <message>
        <location filename="../conversion/failuresummary.cpp" line="27"/>
        <source>Done.</source>
        <translation>Готово.</translation>
    </message>
    <message numerus="yes">
        <location filename="../conversion/failuresummary.cpp" line="14"/>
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
        <location filename="../conversion/failuresummary.cpp" line="19"/>
        <source>
... and %1 more.</source>
        <translation>
... і ще %1.</translation>
    </message>
    <message numerus="yes">
        <location filename="../conversion/failuresummary.cpp" line="33"/>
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
        <location filename="../platform/posix/settingsfileprobe.cpp" line="39"/>
        <source>not a regular file</source>
        <translation>не є звичайним файлом</translation>
    </message>
</context>
<context>
    <name>FileView</name>
    <message>
        <location filename="../app/widgets/fileview.h" line="15"/>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation>Перетягніть файли сюди. Двічі клацніть елемент, щоб вилучити його. Пересуньте лінію | праворуч за межі вікна, щоб побачити повні назви.</translation>
    </message>
</context>
<context>
    <name>FolderAdder</name>
    <message>
        <location filename="../filelist/folderadder.cpp" line="30"/>
        <source>Enter file extension to load:

(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>Введіть суфікс назви файлів для завантаження:

(* — усі файли, txt — усі файли txt, doc — усі файли doc тощо)</translation>
    </message>
</context>
<context>
    <name>FolderPicker</name>
    <message>
        <location filename="../platform/folderpicker.h" line="8"/>
        <source>Please select folder:</source>
        <translation>Виберіть теку:</translation>
    </message>
</context>
<context>
    <name>FormLoad</name>
    <message>
        <location filename="../app/formload.cpp" line="81"/>
        <source>Cannot open %1</source>
        <translation>Не вдається відкрити %1</translation>
    </message>
</context>
<context>
    <name>GuardedRoutine</name>
    <message>
        <location filename="../platform/guardedroutine.cpp" line="23"/>
        <source>Out of memory</source>
        <translation>Недостатньо пам’яті</translation>
    </message>
</context>
<context>
    <name>ListModel</name>
    <message>
        <location filename="../app/listmodel.h" line="19"/>
        <source>FLV File(s)</source>
        <translation>Файли FLV</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="172"/>
        <source>Output Options</source>
        <translation>Параметри виведення</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="173"/>
        <source>Convert To MPEG</source>
        <translation>Перетворити у MPEG</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="174"/>
        <source>Convert To AVI</source>
        <translation>Перетворити у AVI</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="176"/>
        <source>Add FLV File(s)</source>
        <translation>Додати файли FLV</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="177"/>
        <source>Add All FLV File(s) In Folder</source>
        <translation>Додати всі файли FLV з теки</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="178"/>
        <source>Start Converting</source>
        <translation>Почати перетворення</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="179"/>
        <source>Clear List</source>
        <translation>Очистити список</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="180"/>
        <source>Load Sample/Example Files</source>
        <translation>Завантажити файли-приклади</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="188"/>
        <source>Save Option</source>
        <translation>Параметр збереження</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="190"/>
        <source>Output folder</source>
        <translation>Тека результатів</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="195"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="196"/>
        <source>Choose the output folder</source>
        <translation>Вибрати теку результатів</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="197"/>
        <source>Save results to this folder:</source>
        <translation>Зберігати до цієї теки:</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="199"/>
        <source>Save results in folder of original file</source>
        <translation>Зберігати поряд з оригіналом</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.h" line="34"/>
        <source>Converting. Press Esc to stop.</source>
        <translation>Триває перетворення. Натисніть Esc, щоб зупинити.</translation>
    </message>
</context>
<context>
    <name>PointerImage</name>
    <message>
        <location filename="../app/pointerimage.cpp" line="29"/>
        <source>Invalid picture</source>
        <translation>Некоректне зображення</translation>
    </message>
</context>
<context>
    <name>ProcessRunner</name>
    <message>
        <location filename="../conversion/processrunner.cpp" line="61"/>
        <source>Please wait.. </source>
        <translation>Зачекайте.. </translation>
    </message>
</context>
<context>
    <name>QtStyleSheetHost</name>
    <message>
        <location filename="../platform/qt/qtstylesheethost.cpp" line="62"/>
        <source>Qt could not parse the style sheet</source>
        <translation>Qt не вдалося обробити таблицю стилів</translation>
    </message>
    <message>
        <location filename="../platform/qt/qtstylesheethost.cpp" line="71"/>
        <source>No window to apply the skin to</source>
        <translation>Немає вікна, до якого можна застосувати оформлення</translation>
    </message>
</context>
<context>
    <name>RunProgress</name>
    <message>
        <location filename="../conversion/runprogress.h" line="11"/>
        <source>Progress Bar</source>
        <translation>Індикатор поступу</translation>
    </message>
</context>
<context>
    <name>SampleFiles</name>
    <message>
        <location filename="../filelist/samplefiles.h" line="18"/>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>Відкрити теку, у якій зберігаються ці файли-приклади (щоб ви могли переглянути їх перед роботою)?</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <location filename="../platform/settings.cpp" line="18"/>
        <source>Type mismatch</source>
        <translation>Невідповідність типів</translation>
    </message>
</context>
<context>
    <name>SettingsNotice</name>
    <message>
        <location filename="../app/settingsnotice.cpp" line="16"/>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>Не вдалося зберегти параметри до %1: %2.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <location filename="../platform/qt/settingsstore.cpp" line="32"/>
        <source>the file could not be written</source>
        <translation>не вдалося записати файл</translation>
    </message>
    <message>
        <location filename="../platform/qt/settingsstore.cpp" line="159"/>
        <source>the file is damaged</source>
        <translation>файл пошкоджено</translation>
    </message>
    <message>
        <location filename="../platform/qt/settingsstore.cpp" line="35"/>
        <source>Cannot write the settings file %1</source>
        <translation>Не вдається записати файл параметрів %1</translation>
    </message>
    <message>
        <location filename="../platform/qt/settingsstore.cpp" line="111"/>
        <source>The settings file %1 is larger than 1 MiB: it is neither read nor written</source>
        <translation>Файл параметрів %1 більший за 1 МіБ: його не читають і не записують</translation>
    </message>
    <message>
        <location filename="../platform/qt/settingsstore.cpp" line="158"/>
        <source>The settings file %1 is damaged</source>
        <translation>Файл параметрів %1 пошкоджено</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <location filename="../app/skin.cpp" line="41"/>
        <source>The skin file %1 is not a style sheet</source>
        <translation>Файл оформлення %1 не є таблицею стилів</translation>
    </message>
    <message>
        <location filename="../app/skin.cpp" line="45"/>
        <source>The skin file %1 could not be parsed</source>
        <translation>Не вдалося обробити файл оформлення %1</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <location filename="../app/widgets/titlebar.cpp" line="59"/>
        <source>Minimize</source>
        <translation>Згорнути</translation>
    </message>
    <message>
        <location filename="../app/widgets/titlebar.cpp" line="60"/>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
</TS>
