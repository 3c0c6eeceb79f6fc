<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>quorvane: unknown option &apos;%1&apos;</source>
        <translation>quorvane: opzione sconosciuta «%1»</translation>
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
        <translation>Uso: quorvane [FILE|CARTELLA]...
     quorvane --help | --version
Converte un gruppo di file video Flash (FLV) in AVI o MPEG con ffmpeg.

Ogni FILE e CARTELLA viene messo in coda all&apos;avvio, nell&apos;ordine indicato,
come se fosse trascinato sull&apos;elenco: un file così com&apos;è, una cartella come
tutti i file che contiene. I percorsi inesistenti vengono saltati. Inserire
-- prima di un percorso che inizia con &apos;-&apos;.

  -h, --help     mostra questo aiuto ed esce
      --version  mostra la versione ed esce

Stato di uscita: 0 quando la finestra viene chiusa e dopo --help o --version;
2 per un&apos;opzione sconosciuta.
</translation>
    </message>
</context>
<context>
    <name>ConversionRun</name>
    <message>
        <source>Processing: </source>
        <translation>Elaborazione: </translation>
    </message>
    <message>
        <source>No files added.</source>
        <translation>Nessun file aggiunto.</translation>
    </message>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>La cartella non esiste. Seleziona un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>ffmpeg was not found. Please install ffmpeg.</source>
        <translation>ffmpeg non trovato. Installa ffmpeg.</translation>
    </message>
</context>
<context>
    <name>DBusNotifier</name>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
</context>
<context>
    <name>DesktopFolder</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Chiamata di routine o argomento non validi</translation>
    </message>
</context>
<context>
    <name>DesktopReport</name>
    <message numerus="yes">
        <source>Converting %n files</source>
        <translation>
            <numerusform>Conversione di %n file</numerusform>
            <numerusform>Conversione di %n file</numerusform>
        </translation>
    </message>
    <message>
        <source>Conversion finished</source>
        <translation>Conversione completata</translation>
    </message>
    <message>
        <source>Conversion stopped</source>
        <translation>Conversione interrotta</translation>
    </message>
    <message numerus="yes">
        <source>%n files converted</source>
        <translation>
            <numerusform>%n file convertito</numerusform>
            <numerusform>%n file convertiti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n non riuscito</numerusform>
            <numerusform>%n non riusciti</numerusform>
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
        <translation>Aggiungi file - Tieni premuto Ctrl o Maiusc per selezionare più file</translation>
    </message>
    <message>
        <source>FLV Files (*.flv)|*.flv|</source>
        <translation type="vanished">File FLV (*.flv)|*.flv|</translation>
    </message>
    <message>
        <source>FLV Files</source>
        <translation>File FLV</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Application Error</source>
        <translation>Errore dell&apos;applicazione</translation>
    </message>
    <message>
        <source>at line </source>
        <translation>alla riga </translation>
    </message>
    <message>
        <source>Please email screenshot of this message to </source>
        <translation>Invia una schermata di questo messaggio via email a </translation>
    </message>
</context>
<context>
    <name>FailureReason</name>
    <message>
        <source>not a regular file</source>
        <translation>non è un file regolare</translation>
    </message>
    <message>
        <source>the output would overwrite a queued input</source>
        <translation>l&apos;output sovrascriverebbe un file di input in coda</translation>
    </message>
    <message>
        <source>the output name is taken by another input in this run</source>
        <translation>il nome di output è già usato da un altro file di input in questa esecuzione</translation>
    </message>
    <message>
        <source>no save option is selected</source>
        <translation>nessuna opzione di salvataggio selezionata</translation>
    </message>
    <message>
        <source>the output&apos;s file system is full</source>
        <translation>il file system di output è pieno</translation>
    </message>
    <message>
        <source>the output folder does not exist</source>
        <translation>la cartella di output non esiste</translation>
    </message>
    <message>
        <source>ffmpeg left no output</source>
        <translation>ffmpeg non ha prodotto alcun output</translation>
    </message>
    <message>
        <source>ffmpeg ended by signal %1</source>
        <translation>ffmpeg terminato dal segnale %1</translation>
    </message>
    <message>
        <source>ffmpeg could not be started: </source>
        <translation>impossibile avviare ffmpeg: </translation>
    </message>
    <message>
        <source>the output could not be written: </source>
        <translation>impossibile scrivere l&apos;output: </translation>
    </message>
    <message>
        <source>ffmpeg ended with code %1</source>
        <translation>ffmpeg terminato con codice %1</translation>
    </message>
    <message>
        <source>the temporary file </source>
        <translation>il file temporaneo </translation>
    </message>
    <message>
        <source> could not be removed: </source>
        <translation> non può essere rimosso: </translation>
    </message>
    <message>
        <source>not a video file</source>
        <translation>non è un file video</translation>
    </message>
    <message>
        <source>the temporary folder </source>
        <comment>could not be removed</comment>
        <translation>la cartella temporanea </translation>
    </message>
    <message>
        <source> could not be removed: </source>
        <comment>folder</comment>
        <translation> non può essere rimossa: </translation>
    </message>
    <message>
        <source>the temporary folder </source>
        <comment>moved away</comment>
        <translation>la cartella temporanea </translation>
    </message>
    <message>
        <source> was moved away and is left behind, empty</source>
        <translation> è stata spostata e resta vuota</translation>
    </message>
    <message>
        <source>the temporary file was replaced</source>
        <translation>il file temporaneo è stato sostituito</translation>
    </message>
</context>
<context>
    <name>FailureSummary</name>
    <message>
        <source>Done.</source>
        <translation>Fatto.</translation>
    </message>
    <message numerus="yes">
        <source>
%1 of %n files failed:</source>
        <translation>
            <numerusform>
Conversione non riuscita per %1 di %n file:</numerusform>
            <numerusform>
Conversione non riuscita per %1 di %n file:</numerusform>
        </translation>
    </message>
    <message>
        <source>
... and %1 more.</source>
        <translation>
... e %1 file in più.</translation>
    </message>
    <message numerus="yes">
        <source>Stopped.
%1 of %n files converted.</source>
        <translation>
            <numerusform>Interrotto.
File convertiti: %1 di %n.</numerusform>
            <numerusform>Interrotto.
File convertiti: %1 di %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileSystem</name>
    <message>
        <source>not a regular file</source>
        <translation>non è un file regolare</translation>
    </message>
</context>
<context>
    <name>FileView</name>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation>Trascina e rilascia qui i file. Fai doppio clic su un elemento per rimuoverlo. Sposta la linea | verso destra, fuori dalla finestra, per vedere i nomi completi.</translation>
    </message>
</context>
<context>
    <name>FolderAdder</name>
    <message>
        <source>Enter file extension to load:

(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>Inserisci l&apos;estensione dei file da caricare:

(* per tutti i file, txt per tutti i file txt, doc per tutti i file doc, ecc.)</translation>
    </message>
</context>
<context>
    <name>FolderPicker</name>
    <message>
        <source>Please select folder:</source>
        <translation>Seleziona una cartella:</translation>
    </message>
</context>
<context>
    <name>FormLoad</name>
    <message>
        <source>Cannot open %1</source>
        <translation>Impossibile aprire %1</translation>
    </message>
</context>
<context>
    <name>GuardedRoutine</name>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insufficiente</translation>
    </message>
</context>
<context>
    <name>ListModel</name>
    <message>
        <source>FLV File(s)</source>
        <translation>File FLV</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Output Options</source>
        <translation>Opzioni di output</translation>
    </message>
    <message>
        <source>Convert To MPEG</source>
        <translation>Converti in MPEG</translation>
    </message>
    <message>
        <source>Convert To AVI</source>
        <translation>Converti in AVI</translation>
    </message>
    <message>
        <source>Add FLV File(s)</source>
        <translation>Aggiungi file FLV</translation>
    </message>
    <message>
        <source>Add All FLV File(s) In Folder</source>
        <translation>Aggiungi tutti i FLV della cartella</translation>
    </message>
    <message>
        <source>Start Converting</source>
        <translation>Avvia conversione</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Svuota elenco</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>Carica file di esempio</translation>
    </message>
    <message>
        <source>Save Option</source>
        <translation>Opzione di salvataggio</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Cartella di output</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>Scegli la cartella di output</translation>
    </message>
    <message>
        <source>Save results to this folder:</source>
        <translation>Salva in questa cartella:</translation>
    </message>
    <message>
        <source>Save results in folder of original file</source>
        <translation>Salva nella cartella del file originale</translation>
    </message>
    <message>
        <source>Converting. Press Esc to stop.</source>
        <translation>Conversione in corso. Premi Esc per fermare.</translation>
    </message>
</context>
<context>
    <name>PointerImage</name>
    <message>
        <source>Invalid picture</source>
        <translation>Immagine non valida</translation>
    </message>
</context>
<context>
    <name>ProcessRunner</name>
    <message>
        <source>Please wait.. </source>
        <translation>Attendere.. </translation>
    </message>
</context>
<context>
    <name>QtStyleSheetHost</name>
    <message>
        <source>Qt could not parse the style sheet</source>
        <translation>Qt non è riuscito ad analizzare il foglio di stile</translation>
    </message>
    <message>
        <source>No window to apply the skin to</source>
        <translation>Nessuna finestra a cui applicare la skin</translation>
    </message>
</context>
<context>
    <name>RunProgress</name>
    <message>
        <source>Progress Bar</source>
        <translation>Barra di avanzamento</translation>
    </message>
</context>
<context>
    <name>SampleFiles</name>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>Vuoi che il programma apra la cartella in cui sono salvati questi file di esempio (per poterli vedere prima di usarli)?</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Type mismatch</source>
        <translation>Tipo non corrispondente</translation>
    </message>
</context>
<context>
    <name>SettingsNotice</name>
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>Impossibile salvare le impostazioni in %1: %2.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>the file could not be written</source>
        <translation>impossibile scrivere il file</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>il file è danneggiato</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1</source>
        <translation>Impossibile scrivere il file delle impostazioni %1</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than 1 MiB: it is neither read nor written</source>
        <translation>Il file delle impostazioni %1 supera 1 MiB: non viene né letto né scritto</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged</source>
        <translation>Il file delle impostazioni %1 è danneggiato</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>The skin file %1 is not a style sheet</source>
        <translation>Il file della skin %1 non è un foglio di stile</translation>
    </message>
    <message>
        <source>The skin file %1 could not be parsed</source>
        <translation>Impossibile analizzare il file della skin %1</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>Minimizza</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
</TS>
