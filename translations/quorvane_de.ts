<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../app/commandline.cpp" line="86"/>
        <source>quorvane: unknown option &apos;%1&apos;</source>
        <translation>quorvane: Unbekannte Option „%1“</translation>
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
        <translation>Aufruf: quorvane [DATEI|ORDNER]...
        quorvane --help | --version
Konvertiert mehrere Flash-Videodateien (FLV) mit ffmpeg in AVI oder MPEG.

Jede angegebene DATEI und jeder ORDNER wird beim Start der Reihe nach
eingereiht, wie beim Ablegen auf der Liste: eine Datei so, wie sie ist, ein
Ordner als alle Dateien darunter. Nicht vorhandene Pfade werden übersprungen.
Vor einen Pfad, der mit „-“ beginnt, gehört --.

  -h, --help     diese Hilfe anzeigen und beenden
      --version  die Version anzeigen und beenden

Rückgabewert: 0, wenn das Fenster geschlossen wurde, und nach --help oder
--version; 2 bei einer unbekannten Option.
</translation>
    </message>
</context>
<context>
    <name>ConversionRun</name>
    <message>
        <location filename="../conversion/conversionrun.cpp" line="158"/>
        <source>Processing: </source>
        <translation>Verarbeitung: </translation>
    </message>
    <message>
        <location filename="../conversion/conversionrun.h" line="41"/>
        <source>No files added.</source>
        <translation>Keine Dateien hinzugefügt.</translation>
    </message>
    <message>
        <location filename="../conversion/conversionrun.h" line="43"/>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>Der Ordner existiert nicht. Bitte wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <location filename="../conversion/conversionrun.h" line="44"/>
        <source>ffmpeg was not found. Please install ffmpeg.</source>
        <translation>ffmpeg wurde nicht gefunden. Bitte installieren Sie ffmpeg.</translation>
    </message>
</context>
<context>
    <name>DBusNotifier</name>
    <message>
        <location filename="../platform/dbus/dbusnotifier.cpp" line="47"/>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
</context>
<context>
    <name>DesktopFolder</name>
    <message>
        <location filename="../app/desktopfolder.cpp" line="12"/>
        <source>Invalid procedure call or argument</source>
        <translation>Ungültiger Prozeduraufruf oder ungültiges Argument</translation>
    </message>
</context>
<context>
    <name>DesktopReport</name>
    <message numerus="yes">
        <location filename="../conversion/desktopreport.cpp" line="18"/>
        <source>Converting %n files</source>
        <translation>
            <numerusform>%n Datei wird konvertiert</numerusform>
            <numerusform>%n Dateien werden konvertiert</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../conversion/desktopreport.cpp" line="23"/>
        <source>Conversion finished</source>
        <translation>Konvertierung abgeschlossen</translation>
    </message>
    <message>
        <location filename="../conversion/desktopreport.cpp" line="23"/>
        <source>Conversion stopped</source>
        <translation>Konvertierung angehalten</translation>
    </message>
    <message numerus="yes">
        <location filename="../conversion/desktopreport.cpp" line="29"/>
        <source>%n files converted</source>
        <translation>
            <numerusform>%n Datei konvertiert</numerusform>
            <numerusform>%n Dateien konvertiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../conversion/desktopreport.cpp" line="32"/>
        <source>%n failed</source>
        <translation>
            <numerusform>%n fehlgeschlagen</numerusform>
            <numerusform>%n fehlgeschlagen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DialogAdder</name>
    <message>
        <location filename="../filelist/dialogadder.h" line="13"/>
        <source>Add File(s) - Hold Ctrl or Shift to select multiple files</source>
        <translation>Datei(en) hinzufügen - Strg oder Umschalt gedrückt halten, um mehrere Dateien auszuwählen</translation>
    </message>
    <message>
        <location filename="../filelist/dialogadder.h" line="14"/>
        <source>FLV Files (*.flv)|*.flv|</source>
        <translation>FLV-Dateien (*.flv)|*.flv|</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <location filename="../platform/errorreport.h" line="12"/>
        <source>Application Error</source>
        <translation>Anwendungsfehler</translation>
    </message>
    <message>
        <location filename="../platform/errorreport.cpp" line="11"/>
        <source>at line </source>
        <translation>in Zeile </translation>
    </message>
    <message>
        <location filename="../platform/errorreport.cpp" line="13"/>
        <source>Please email screenshot of this message to </source>
        <translation>Bitte senden Sie ein Bildschirmfoto dieser Meldung per E-Mail an </translation>
    </message>
</context>
<context>
    <name>FailureReason</name>
    <message>
        <location filename="../conversion/failurereason.h" line="12"/>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <location filename="../conversion/failurereason.h" line="13"/>
        <source>the output would overwrite a queued input</source>
        <translation>die Ausgabe würde eine Eingabedatei der Liste überschreiben</translation>
    </message>
    <message>
        <location filename="../conversion/failurereason.h" line="14"/>
        <source>the output name is taken by another input in this run</source>
        <translation>der Ausgabename ist in diesem Durchlauf schon von einer anderen Eingabedatei belegt</translation>
    </message>
    <message>
        <location filename="../conversion/failurereason.h" line="15"/>
        <source>no save option is selected</source>
        <translation>keine Speicheroption ausgewählt</translation>
    </message>
    <message>
        <location filename="../conversion/failurereason.h" line="16"/>
        <source>the output&apos;s file system is full</source>
        <translation>das Dateisystem der Ausgabe ist voll</translation>
    </message>
    <message>
        <location filename="../conversion/failurereason.h" line="17"/>
        <source>the output folder does not exist</source>
        <translation>der Ausgabeordner existiert nicht</translation>
    </message>
    <message>
        <location filename="../conversion/failurereason.h" line="18"/>
        <source>ffmpeg left no output</source>
        <translation>ffmpeg hat keine Ausgabe erzeugt</translation>
    </message>
    <message>
        <location filename="../conversion/failurereason.cpp" line="57"/>
        <source>ffmpeg ended by signal %1</source>
        <translation>ffmpeg wurde durch Signal %1 beendet</translation>
    </message>
    <message>
        <location filename="../conversion/failurereason.cpp" line="62"/>
        <source>ffmpeg could not be started: </source>
        <translation>ffmpeg konnte nicht gestartet werden: </translation>
    </message>
    <message>
        <location filename="../conversion/failurereason.cpp" line="67"/>
        <source>the output could not be written: </source>
        <translation>die Ausgabe konnte nicht geschrieben werden: </translation>
    </message>
    <message>
        <location filename="../conversion/failurereason.cpp" line="77"/>
        <source>ffmpeg ended with code %1</source>
        <translation>ffmpeg wurde mit Code %1 beendet</translation>
    </message>
    <message>
        <location filename="../conversion/failurereason.cpp" line="82"/>
        <source>the temporary file </source>
        <translation>die temporäre Datei </translation>
    </message>
    <message>
        <location filename="../conversion/failurereason.cpp" line="83"/>
        <source> could not be removed: </source>
        <translation> konnte nicht entfernt werden: </translation>
    </message>
</context>
<context>
    <name>FailureSummary</name>
    <message>
        <location filename="../conversion/failuresummary.cpp" line="27"/>
        <source>Done.</source>
        <translation>Fertig.</translation>
    </message>
    <message numerus="yes">
        <location filename="../conversion/failuresummary.cpp" line="14"/>
        <source>
%1 of %n files failed:</source>
        <translation>
            <numerusform>
%1 von %n Datei fehlgeschlagen:</numerusform>
            <numerusform>
%1 von %n Dateien fehlgeschlagen:</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../conversion/failuresummary.cpp" line="19"/>
        <source>
... and %1 more.</source>
        <translation>
... und %1 weitere.</translation>
    </message>
    <message numerus="yes">
        <location filename="../conversion/failuresummary.cpp" line="33"/>
        <source>Stopped.
%1 of %n files converted.</source>
        <translation>
            <numerusform>Angehalten.
%1 von %n Datei konvertiert.</numerusform>
            <numerusform>Angehalten.
%1 von %n Dateien konvertiert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileSystem</name>
    <message>
        <location filename="../platform/posix/settingsfileprobe.cpp" line="39"/>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>FileView</name>
    <message>
        <location filename="../app/widgets/fileview.h" line="15"/>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation>Dateien hierher ziehen und ablegen. Doppelklick auf einen Eintrag entfernt ihn. Die Linie | nach rechts aus dem Fenster ziehen, um die vollständigen Namen zu sehen.</translation>
    </message>
</context>
<context>
    <name>FolderAdder</name>
    <message>
        <location filename="../filelist/folderadder.cpp" line="30"/>
        <source>Enter file extension to load:

(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>Dateiendung der zu ladenden Dateien eingeben:

(* für alle Dateien, txt für alle txt-Dateien, doc für alle doc-Dateien usw.)</translation>
    </message>
</context>
<context>
    <name>FolderPicker</name>
    <message>
        <location filename="../platform/folderpicker.h" line="8"/>
        <source>Please select folder:</source>
        <translation>Bitte einen Ordner auswählen:</translation>
    </message>
</context>
<context>
    <name>FormLoad</name>
    <message>
        <location filename="../app/formload.cpp" line="81"/>
        <source>Cannot open %1</source>
        <translation>%1 kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>GuardedRoutine</name>
    <message>
        <location filename="../platform/guardedroutine.cpp" line="23"/>
        <source>Out of memory</source>
        <translation>Nicht genügend Speicher</translation>
    </message>
</context>
<context>
    <name>ListModel</name>
    <message>
        <location filename="../app/listmodel.h" line="19"/>
        <source>FLV File(s)</source>
        <translation>FLV-Datei(en)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="172"/>
        <source>Output Options</source>
        <translation>Ausgabeoptionen</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="173"/>
        <source>Convert To MPEG</source>
        <translation>In MPEG konvertieren</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="174"/>
        <source>Convert To AVI</source>
        <translation>In AVI konvertieren</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="176"/>
        <source>Add FLV File(s)</source>
        <translation>FLV-Datei(en) hinzufügen</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="177"/>
        <source>Add All FLV File(s) In Folder</source>
        <translation>Alle FLV im Ordner hinzufügen</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="178"/>
        <source>Start Converting</source>
        <translation>Konvertierung starten</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="179"/>
        <source>Clear List</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="180"/>
        <source>Load Sample/Example Files</source>
        <translation>Beispieldateien laden</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="188"/>
        <source>Save Option</source>
        <translation>Speicheroption</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="190"/>
        <source>Output folder</source>
        <translation>Ausgabeordner</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="195"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="196"/>
        <source>Choose the output folder</source>
        <translation>Ausgabeordner auswählen</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="197"/>
        <source>Save results to this folder:</source>
        <translation>In diesem Ordner speichern:</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="199"/>
        <source>Save results in folder of original file</source>
        <translation>Im Ordner der Quelldatei speichern</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.h" line="34"/>
        <source>Converting. Press Esc to stop.</source>
        <translation>Konvertierung läuft. Zum Anhalten Esc drücken.</translation>
    </message>
</context>
<context>
    <name>PointerImage</name>
    <message>
        <location filename="../app/pointerimage.cpp" line="29"/>
        <source>Invalid picture</source>
        <translation>Ungültiges Bild</translation>
    </message>
</context>
<context>
    <name>ProcessRunner</name>
    <message>
        <location filename="../conversion/processrunner.cpp" line="61"/>
        <source>Please wait.. </source>
        <translation>Bitte warten.. </translation>
    </message>
</context>
<context>
    <name>QtStyleSheetHost</name>
    <message>
        <location filename="../platform/qt/qtstylesheethost.cpp" line="62"/>
        <source>Qt could not parse the style sheet</source>
        <translation>Qt konnte das Stylesheet nicht verarbeiten</translation>
    </message>
    <message>
        <location filename="../platform/qt/qtstylesheethost.cpp" line="71"/>
        <source>No window to apply the skin to</source>
        <translation>Kein Fenster, auf das der Skin angewendet werden kann</translation>
    </message>
</context>
<context>
    <name>RunProgress</name>
    <message>
        <location filename="../conversion/runprogress.h" line="11"/>
        <source>Progress Bar</source>
        <translation>Fortschrittsbalken</translation>
    </message>
</context>
<context>
    <name>SampleFiles</name>
    <message>
        <location filename="../filelist/samplefiles.h" line="18"/>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>Soll das Programm den Ordner öffnen, in dem die Beispieldateien liegen (damit Sie sie ansehen können, bevor Sie damit arbeiten)?</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <location filename="../platform/settings.cpp" line="18"/>
        <source>Type mismatch</source>
        <translation>Typen unverträglich</translation>
    </message>
</context>
<context>
    <name>SettingsNotice</name>
    <message>
        <location filename="../app/settingsnotice.cpp" line="16"/>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden: %2.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <location filename="../platform/qt/settingsstore.cpp" line="32"/>
        <source>the file could not be written</source>
        <translation>die Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <location filename="../platform/qt/settingsstore.cpp" line="159"/>
        <source>the file is damaged</source>
        <translation>die Datei ist beschädigt</translation>
    </message>
    <message>
        <location filename="../platform/qt/settingsstore.cpp" line="35"/>
        <source>Cannot write the settings file %1</source>
        <translation>Die Einstellungsdatei %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <location filename="../platform/qt/settingsstore.cpp" line="111"/>
        <source>The settings file %1 is larger than 1 MiB: it is neither read nor written</source>
        <translation>Die Einstellungsdatei %1 ist größer als 1 MiB: Sie wird weder gelesen noch geschrieben</translation>
    </message>
    <message>
        <location filename="../platform/qt/settingsstore.cpp" line="158"/>
        <source>The settings file %1 is damaged</source>
        <translation>Die Einstellungsdatei %1 ist beschädigt</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <location filename="../app/skin.cpp" line="41"/>
        <source>The skin file %1 is not a style sheet</source>
        <translation>Die Skin-Datei %1 ist kein Stylesheet</translation>
    </message>
    <message>
        <location filename="../app/skin.cpp" line="45"/>
        <source>The skin file %1 could not be parsed</source>
        <translation>Die Skin-Datei %1 konnte nicht verarbeitet werden</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <location filename="../app/widgets/titlebar.cpp" line="59"/>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <location filename="../app/widgets/titlebar.cpp" line="60"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
