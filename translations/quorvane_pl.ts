<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>quorvane: unknown option &apos;%1&apos;</source>
        <translation>quorvane: nieznana opcja „%1”</translation>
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
        <translation>Użycie: quorvane [PLIK|KATALOG]...
        quorvane --help | --version
Konwertuje pliki wideo Flash (FLV) do formatu AVI lub MPEG za pomocą ffmpeg.

Każdy PLIK i KATALOG jest dodawany do kolejki przy uruchomieniu, w podanej
kolejności, tak jakby został upuszczony na listę: plik tak, jak jest,
katalog jako wszystkie pliki w nim zawarte. Nieistniejące ścieżki są
pomijane. Przed ścieżką zaczynającą się od „-” należy podać --.

  -h, --help     wyświetla tę pomoc i kończy działanie
      --version  wyświetla wersję i kończy działanie

Kod wyjścia: 0 po zamknięciu okna oraz po --help lub --version;
2 dla nieznanej opcji.
</translation>
    </message>
</context>
<context>
    <name>ConversionRun</name>
    <message>
        <source>Processing: </source>
        <translation>Przetwarzanie: </translation>
    </message>
    <message>
        <source>No files added.</source>
        <translation>Nie dodano żadnych plików.</translation>
    </message>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>Katalog nie istnieje. Proszę wybrać inny katalog.</translation>
    </message>
    <message>
        <source>ffmpeg was not found. Please install ffmpeg.</source>
        <translation>Nie znaleziono programu ffmpeg. Proszę zainstalować ffmpeg.</translation>
    </message>
</context>
<context>
    <name>DBusNotifier</name>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
</context>
<context>
    <name>DesktopFolder</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Nieprawidłowe wywołanie procedury lub argument</translation>
    </message>
</context>
<context>
    <name>DesktopReport</name>
    <message numerus="yes">
        <source>Converting %n files</source>
        <translation>
            <numerusform>Konwertowanie %n pliku</numerusform>
            <numerusform>Konwertowanie %n plików</numerusform>
            <numerusform>Konwertowanie %n plików</numerusform>
        </translation>
    </message>
    <message>
        <source>Conversion finished</source>
        <translation>Konwersja zakończona</translation>
    </message>
    <message>
        <source>Conversion stopped</source>
        <translation>Konwersja zatrzymana</translation>
    </message>
    <message numerus="yes">
        <source>%n files converted</source>
        <translation>
            <numerusform>%n plik przekonwertowany</numerusform>
            <numerusform>%n pliki przekonwertowane</numerusform>
            <numerusform>%n plików przekonwertowanych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n nieudany</numerusform>
            <numerusform>%n nieudane</numerusform>
            <numerusform>%n nieudanych</numerusform>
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
        <translation>Dodaj pliki - Przytrzymaj Ctrl lub Shift, aby zaznaczyć wiele plików</translation>
    </message>
    <message>
        <source>FLV Files (*.flv)|*.flv|</source>
        <translation type="vanished">Pliki FLV (*.flv)|*.flv|</translation>
    </message>
    <message>
        <source>FLV Files</source>
        <translation>Pliki FLV</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Application Error</source>
        <translation>Błąd aplikacji</translation>
    </message>
    <message>
        <source>at line </source>
        <translation>w wierszu </translation>
    </message>
    <message>
        <source>Please email screenshot of this message to </source>
        <translation>Proszę wysłać zrzut ekranu tego komunikatu e-mailem na adres </translation>
    </message>
</context>
<context>
    <name>FailureReason</name>
    <message>
        <source>not a regular file</source>
        <translation>nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>the output would overwrite a queued input</source>
        <translation>wynik nadpisałby plik wejściowy z kolejki</translation>
    </message>
    <message>
        <source>the output name is taken by another input in this run</source>
        <translation>nazwa wyniku jest już zajęta przez inny plik wejściowy w tym przebiegu</translation>
    </message>
    <message>
        <source>no save option is selected</source>
        <translation>nie wybrano opcji zapisu</translation>
    </message>
    <message>
        <source>the output&apos;s file system is full</source>
        <translation>system plików wyniku jest pełny</translation>
    </message>
    <message>
        <source>the output folder does not exist</source>
        <translation>katalog wyjściowy nie istnieje</translation>
    </message>
    <message>
        <source>ffmpeg left no output</source>
        <translation>ffmpeg nie utworzył pliku wynikowego</translation>
    </message>
    <message>
        <source>ffmpeg ended by signal %1</source>
        <translation>ffmpeg zakończony sygnałem %1</translation>
    </message>
    <message>
        <source>ffmpeg could not be started: </source>
        <translation>nie można uruchomić ffmpeg: </translation>
    </message>
    <message>
        <source>the output could not be written: </source>
        <translation>nie można zapisać wyniku: </translation>
    </message>
    <message>
        <source>ffmpeg ended with code %1</source>
        <translation>ffmpeg zakończył działanie z kodem %1</translation>
    </message>
    <message>
        <source>the temporary file </source>
        <translation>pliku tymczasowego </translation>
    </message>
    <message>
        <source> could not be removed: </source>
        <translation> nie można usunąć: </translation>
    </message>
    <message>
        <source>not a video file</source>
        <translation>nie jest plikiem wideo</translation>
    </message>
    <message>
        <source>the temporary folder </source>
        <comment>could not be removed</comment>
        <translation>katalogu tymczasowego </translation>
    </message>
    <message>
        <source> could not be removed: </source>
        <comment>folder</comment>
        <translation> nie można usunąć: </translation>
    </message>
    <message>
        <source>the temporary folder </source>
        <comment>moved away</comment>
        <translation>katalog tymczasowy </translation>
    </message>
    <message>
        <source> was moved away and is left behind, empty</source>
        <translation> został przeniesiony i pozostaje pusty</translation>
    </message>
    <message>
        <source>the temporary file was replaced</source>
        <translation>plik tymczasowy został podmieniony</translation>
    </message>
</context>
<context>
    <name>FailureSummary</name>
    <message>
        <source>Done.</source>
        <translation>Gotowe.</translation>
    </message>
    <message numerus="yes">
        <source>
%1 of %n files failed:</source>
        <translation>
            <numerusform>
Nie udało się przekonwertować %1 z %n pliku:</numerusform>
            <numerusform>
Nie udało się przekonwertować %1 z %n plików:</numerusform>
            <numerusform>
Nie udało się przekonwertować %1 z %n plików:</numerusform>
        </translation>
    </message>
    <message>
        <source>
... and %1 more.</source>
        <translation>
... i jeszcze %1.</translation>
    </message>
    <message numerus="yes">
        <source>Stopped.
%1 of %n files converted.</source>
        <translation>
            <numerusform>Zatrzymano.
Przekonwertowano %1 z %n pliku.</numerusform>
            <numerusform>Zatrzymano.
Przekonwertowano %1 z %n plików.</numerusform>
            <numerusform>Zatrzymano.
Przekonwertowano %1 z %n plików.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileSystem</name>
    <message>
        <source>not a regular file</source>
        <translation>nie jest zwykłym plikiem</translation>
    </message>
</context>
<context>
    <name>FileView</name>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation>Przeciągnij i upuść pliki tutaj. Kliknij dwukrotnie element, aby go usunąć. Przesuń linię | w prawo, poza okno, aby zobaczyć pełne nazwy.</translation>
    </message>
</context>
<context>
    <name>FolderAdder</name>
    <message>
        <source>Enter file extension to load:

(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>Podaj rozszerzenie plików do wczytania:

(* – wszystkie pliki, txt – wszystkie pliki txt, doc – wszystkie pliki doc itd.)</translation>
    </message>
</context>
<context>
    <name>FolderPicker</name>
    <message>
        <source>Please select folder:</source>
        <translation>Wybierz katalog:</translation>
    </message>
</context>
<context>
    <name>FormLoad</name>
    <message>
        <source>Cannot open %1</source>
        <translation>Nie można otworzyć %1</translation>
    </message>
</context>
<context>
    <name>GuardedRoutine</name>
    <message>
        <source>Out of memory</source>
        <translation>Brak pamięci</translation>
    </message>
</context>
<context>
    <name>ListModel</name>
    <message>
        <source>FLV File(s)</source>
        <translation>Pliki FLV</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Output Options</source>
        <translation>Opcje wyjścia</translation>
    </message>
    <message>
        <source>Convert To MPEG</source>
        <translation>Konwertuj do MPEG</translation>
    </message>
    <message>
        <source>Convert To AVI</source>
        <translation>Konwertuj do AVI</translation>
    </message>
    <message>
        <source>Add FLV File(s)</source>
        <translation>Dodaj pliki FLV</translation>
    </message>
    <message>
        <source>Add All FLV File(s) In Folder</source>
        <translation>Dodaj pliki FLV z katalogu</translation>
    </message>
    <message>
        <source>Start Converting</source>
        <translation>Rozpocznij konwersję</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Wyczyść listę</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>Wczytaj przykładowe pliki</translation>
    </message>
    <message>
        <source>Save Option</source>
        <translation>Opcja zapisu</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Katalog wyjściowy</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>Wybierz katalog wyjściowy</translation>
    </message>
    <message>
        <source>Save results to this folder:</source>
        <translation>Zapisz w tym katalogu:</translation>
    </message>
    <message>
        <source>Save results in folder of original file</source>
        <translation>Zapisz w katalogu pliku źródłowego</translation>
    </message>
    <message>
        <source>Converting. Press Esc to stop.</source>
        <translation>Trwa konwersja. Naciśnij Esc, aby zatrzymać.</translation>
    </message>
</context>
<context>
    <name>PointerImage</name>
    <message>
        <source>Invalid picture</source>
        <translation>Nieprawidłowy obraz</translation>
    </message>
</context>
<context>
    <name>ProcessRunner</name>
    <message>
        <source>Please wait.. </source>
        <translation>Proszę czekać.. </translation>
    </message>
</context>
<context>
    <name>QtStyleSheetHost</name>
    <message>
        <source>Qt could not parse the style sheet</source>
        <translation>Qt nie może przetworzyć arkusza stylów</translation>
    </message>
    <message>
        <source>No window to apply the skin to</source>
        <translation>Brak okna, do którego można zastosować skórkę</translation>
    </message>
</context>
<context>
    <name>RunProgress</name>
    <message>
        <source>Progress Bar</source>
        <translation>Pasek postępu</translation>
    </message>
</context>
<context>
    <name>SampleFiles</name>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>Czy otworzyć katalog, w którym są zapisane te przykładowe pliki (aby można je było obejrzeć przed rozpoczęciem pracy)?</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Type mismatch</source>
        <translation>Niezgodność typów</translation>
    </message>
</context>
<context>
    <name>SettingsNotice</name>
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>Nie można zapisać ustawień w %1: %2.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>the file could not be written</source>
        <translation>nie można zapisać pliku</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>plik jest uszkodzony</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1</source>
        <translation>Nie można zapisać pliku ustawień %1</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than 1 MiB: it is neither read nor written</source>
        <translation>Plik ustawień %1 jest większy niż 1 MiB: nie jest ani odczytywany, ani zapisywany</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged</source>
        <translation>Plik ustawień %1 jest uszkodzony</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>The skin file %1 is not a style sheet</source>
        <translation>Plik skórki %1 nie jest arkuszem stylów</translation>
    </message>
    <message>
        <source>The skin file %1 could not be parsed</source>
        <translation>Nie można przetworzyć pliku skórki %1</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>Zminimalizuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
</TS>
