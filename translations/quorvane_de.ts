<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>quorvane: unknown option &apos;%1&apos;</source>
        <translation>quorvane: Unbekannte Option „%1“</translation>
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
        <source>Processing: </source>
        <translation>Verarbeitung: </translation>
    </message>
    <message>
        <source>No files added.</source>
        <translation>Keine Dateien hinzugefügt.</translation>
    </message>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>Der Ordner existiert nicht. Bitte wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>ffmpeg was not found. Please install ffmpeg.</source>
        <translation>ffmpeg wurde nicht gefunden. Bitte installieren Sie ffmpeg.</translation>
    </message>
</context>
<context>
    <name>DBusNotifier</name>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
</context>
<context>
    <name>DesktopFolder</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Ungültiger Prozeduraufruf oder ungültiges Argument</translation>
    </message>
</context>
<context>
    <name>DesktopReport</name>
    <message numerus="yes">
        <source>Converting %n files</source>
        <translation>
            <numerusform>%n Datei wird konvertiert</numerusform>
            <numerusform>%n Dateien werden konvertiert</numerusform>
        </translation>
    </message>
    <message>
        <source>Conversion finished</source>
        <translation>Konvertierung abgeschlossen</translation>
    </message>
    <message>
        <source>Conversion stopped</source>
        <translation>Konvertierung angehalten</translation>
    </message>
    <message numerus="yes">
        <source>%n files converted</source>
        <translation>
            <numerusform>%n Datei konvertiert</numerusform>
            <numerusform>%n Dateien konvertiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n fehlgeschlagen</numerusform>
            <numerusform>%n fehlgeschlagen</numerusform>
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
        <translation>Datei(en) hinzufügen - Strg oder Umschalt gedrückt halten, um mehrere Dateien auszuwählen</translation>
    </message>
    <message>
        <source>FLV Files (*.flv)|*.flv|</source>
        <translation type="vanished">FLV-Dateien (*.flv)|*.flv|</translation>
    </message>
    <message>
        <source>FLV Files</source>
        <translation>FLV-Dateien</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Application Error</source>
        <translation>Anwendungsfehler</translation>
    </message>
    <message>
        <source>at line </source>
        <translation>in Zeile </translation>
    </message>
    <message>
        <source>Please email screenshot of this message to </source>
        <translation>Bitte senden Sie ein Bildschirmfoto dieser Meldung per E-Mail an </translation>
    </message>
</context>
<context>
    <name>FailureReason</name>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>the output would overwrite a queued input</source>
        <translation>die Ausgabe würde eine Eingabedatei der Liste überschreiben</translation>
    </message>
    <message>
        <source>the output name is taken by another input in this run</source>
        <translation>der Ausgabename ist in diesem Durchlauf schon von einer anderen Eingabedatei belegt</translation>
    </message>
    <message>
        <source>no save option is selected</source>
        <translation>keine Speicheroption ausgewählt</translation>
    </message>
    <message>
        <source>the output&apos;s file system is full</source>
        <translation>das Dateisystem der Ausgabe ist voll</translation>
    </message>
    <message>
        <source>the output folder does not exist</source>
        <translation>der Ausgabeordner existiert nicht</translation>
    </message>
    <message>
        <source>ffmpeg left no output</source>
        <translation>ffmpeg hat keine Ausgabe erzeugt</translation>
    </message>
    <message>
        <source>ffmpeg ended by signal %1</source>
        <translation>ffmpeg wurde durch Signal %1 beendet</translation>
    </message>
    <message>
        <source>ffmpeg could not be started: </source>
        <translation>ffmpeg konnte nicht gestartet werden: </translation>
    </message>
    <message>
        <source>the output could not be written: </source>
        <translation>die Ausgabe konnte nicht geschrieben werden: </translation>
    </message>
    <message>
        <source>ffmpeg ended with code %1</source>
        <translation>ffmpeg wurde mit Code %1 beendet</translation>
    </message>
    <message>
        <source>the temporary file </source>
        <translation>die temporäre Datei </translation>
    </message>
    <message>
        <source> could not be removed: </source>
        <translation> konnte nicht entfernt werden: </translation>
    </message>
    <message>
        <source>not a video file</source>
        <translation>keine Videodatei</translation>
    </message>
    <message>
        <source>the temporary folder </source>
        <comment>could not be removed</comment>
        <translation>der temporäre Ordner </translation>
    </message>
    <message>
        <source> could not be removed: </source>
        <comment>folder</comment>
        <translation> konnte nicht entfernt werden: </translation>
    </message>
    <message>
        <source>the temporary folder </source>
        <comment>moved away</comment>
        <translation>der temporäre Ordner </translation>
    </message>
    <message>
        <source> was moved away and is left behind, empty</source>
        <translation> wurde verschoben und bleibt leer zurück</translation>
    </message>
    <message>
        <source>the temporary file was replaced</source>
        <translation>die temporäre Datei wurde ersetzt</translation>
    </message>
</context>
<context>
    <name>FailureSummary</name>
    <message>
        <source>Done.</source>
        <translation>Fertig.</translation>
    </message>
    <message numerus="yes">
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
        <source>
... and %1 more.</source>
        <translation>
... und %1 weitere.</translation>
    </message>
    <message numerus="yes">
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
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>FileView</name>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation>Dateien hierher ziehen und ablegen. Doppelklick auf einen Eintrag entfernt ihn. Die Linie | nach rechts aus dem Fenster ziehen, um die vollständigen Namen zu sehen.</translation>
    </message>
</context>
<context>
    <name>FolderAdder</name>
    <message>
        <source>Enter file extension to load:

(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>Dateiendung der zu ladenden Dateien eingeben:

(* für alle Dateien, txt für alle txt-Dateien, doc für alle doc-Dateien usw.)</translation>
    </message>
</context>
<context>
    <name>FolderPicker</name>
    <message>
        <source>Please select folder:</source>
        <translation>Bitte einen Ordner auswählen:</translation>
    </message>
</context>
<context>
    <name>FormLoad</name>
    <message>
        <source>Cannot open %1</source>
        <translation>%1 kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>GuardedRoutine</name>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Speicher</translation>
    </message>
</context>
<context>
    <name>ListModel</name>
    <message>
        <source>FLV File(s)</source>
        <translation>FLV-Datei(en)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Output Options</source>
        <translation>Ausgabeoptionen</translation>
    </message>
    <message>
        <source>Convert To MPEG</source>
        <translation>In MPEG konvertieren</translation>
    </message>
    <message>
        <source>Convert To AVI</source>
        <translation>In AVI konvertieren</translation>
    </message>
    <message>
        <source>Add FLV File(s)</source>
        <translation>FLV-Datei(en) hinzufügen</translation>
    </message>
    <message>
        <source>Add All FLV File(s) In Folder</source>
        <translation>Alle FLV im Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Start Converting</source>
        <translation>Konvertierung starten</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>Beispieldateien laden</translation>
    </message>
    <message>
        <source>Save Option</source>
        <translation>Speicheroption</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Ausgabeordner</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>Ausgabeordner auswählen</translation>
    </message>
    <message>
        <source>Save results to this folder:</source>
        <translation>In diesem Ordner speichern:</translation>
    </message>
    <message>
        <source>Save results in folder of original file</source>
        <translation>Im Ordner der Quelldatei speichern</translation>
    </message>
    <message>
        <source>Converting. Press Esc to stop.</source>
        <translation>Konvertierung läuft. Zum Anhalten Esc drücken.</translation>
    </message>
</context>
<context>
    <name>PointerImage</name>
    <message>
        <source>Invalid picture</source>
        <translation>Ungültiges Bild</translation>
    </message>
</context>
<context>
    <name>ProcessRunner</name>
    <message>
        <source>Please wait.. </source>
        <translation>Bitte warten.. </translation>
    </message>
</context>
<context>
    <name>QtStyleSheetHost</name>
    <message>
        <source>Qt could not parse the style sheet</source>
        <translation>Qt konnte das Stylesheet nicht verarbeiten</translation>
    </message>
    <message>
        <source>No window to apply the skin to</source>
        <translation>Kein Fenster, auf das der Skin angewendet werden kann</translation>
    </message>
</context>
<context>
    <name>RunProgress</name>
    <message>
        <source>Progress Bar</source>
        <translation>Fortschrittsbalken</translation>
    </message>
</context>
<context>
    <name>SampleFiles</name>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>Soll das Programm den Ordner öffnen, in dem die Beispieldateien liegen (damit Sie sie ansehen können, bevor Sie damit arbeiten)?</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Type mismatch</source>
        <translation>Typen unverträglich</translation>
    </message>
</context>
<context>
    <name>SettingsNotice</name>
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden: %2.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>the file could not be written</source>
        <translation>die Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>die Datei ist beschädigt</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1</source>
        <translation>Die Einstellungsdatei %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than 1 MiB: it is neither read nor written</source>
        <translation>Die Einstellungsdatei %1 ist größer als 1 MiB: Sie wird weder gelesen noch geschrieben</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged</source>
        <translation>Die Einstellungsdatei %1 ist beschädigt</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>The skin file %1 is not a style sheet</source>
        <translation>Die Skin-Datei %1 ist kein Stylesheet</translation>
    </message>
    <message>
        <source>The skin file %1 could not be parsed</source>
        <translation>Die Skin-Datei %1 konnte nicht verarbeitet werden</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
