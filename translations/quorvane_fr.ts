<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>quorvane: unknown option &apos;%1&apos;</source>
        <translation>quorvane&#xa0;: option inconnue «&#xa0;%1&#xa0;»</translation>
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
        <translation>Utilisation&#xa0;: quorvane [FICHIER|DOSSIER]...
              quorvane --help | --version
Convertit un lot de vidéos Flash (FLV) en AVI ou MPEG avec ffmpeg.

Chaque FICHIER et DOSSIER est mis en file d&apos;attente au démarrage, dans
l&apos;ordre donné, comme s&apos;il était déposé sur la liste&#xa0;: un fichier tel quel,
un dossier sous la forme de tous les fichiers qu&apos;il contient. Les chemins
inexistants sont ignorés. Placez -- avant un chemin qui commence par «&#xa0;-&#xa0;».

  -h, --help     afficher cette aide et quitter
      --version  afficher la version et quitter

Code de sortie&#xa0;: 0 quand la fenêtre est fermée et après --help ou --version&#xa0;;
2 pour une option inconnue.
</translation>
    </message>
</context>
<context>
    <name>ConversionRun</name>
    <message>
        <source>Processing: </source>
        <translation>Traitement&#xa0;: </translation>
    </message>
    <message>
        <source>No files added.</source>
        <translation>Aucun fichier ajouté.</translation>
    </message>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>Le dossier n&apos;existe pas. Veuillez choisir un autre dossier.</translation>
    </message>
    <message>
        <source>ffmpeg was not found. Please install ffmpeg.</source>
        <translation>ffmpeg est introuvable. Veuillez installer ffmpeg.</translation>
    </message>
</context>
<context>
    <name>DBusNotifier</name>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
</context>
<context>
    <name>DesktopFolder</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Appel de procédure ou argument incorrect</translation>
    </message>
</context>
<context>
    <name>DesktopReport</name>
    <message numerus="yes">
        <source>Converting %n files</source>
        <translation>
            <numerusform>Conversion de %n fichier</numerusform>
            <numerusform>Conversion de %n fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>Conversion finished</source>
        <translation>Conversion terminée</translation>
    </message>
    <message>
        <source>Conversion stopped</source>
        <translation>Conversion arrêtée</translation>
    </message>
    <message numerus="yes">
        <source>%n files converted</source>
        <translation>
            <numerusform>%n fichier converti</numerusform>
            <numerusform>%n fichiers convertis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n en échec</numerusform>
            <numerusform>%n en échec</numerusform>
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
        <translation>Ajouter des fichiers - Maintenez Ctrl ou Maj enfoncée pour sélectionner plusieurs fichiers</translation>
    </message>
    <message>
        <source>FLV Files (*.flv)|*.flv|</source>
        <translation type="vanished">Fichiers FLV (*.flv)|*.flv|</translation>
    </message>
    <message>
        <source>FLV Files</source>
        <translation>Fichiers FLV</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Application Error</source>
        <translation>Erreur de l&apos;application</translation>
    </message>
    <message>
        <source>at line </source>
        <translation>à la ligne </translation>
    </message>
    <message>
        <source>Please email screenshot of this message to </source>
        <translation>Veuillez envoyer une capture d&apos;écran de ce message par courriel à </translation>
    </message>
</context>
<context>
    <name>FailureReason</name>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the output would overwrite a queued input</source>
        <translation>le résultat écraserait un fichier d&apos;entrée de la liste</translation>
    </message>
    <message>
        <source>the output name is taken by another input in this run</source>
        <translation>le nom de sortie est déjà pris par un autre fichier d&apos;entrée de ce traitement</translation>
    </message>
    <message>
        <source>no save option is selected</source>
        <translation>aucune option d&apos;enregistrement n&apos;est sélectionnée</translation>
    </message>
    <message>
        <source>the output&apos;s file system is full</source>
        <translation>le système de fichiers de sortie est plein</translation>
    </message>
    <message>
        <source>the output folder does not exist</source>
        <translation>le dossier de sortie n&apos;existe pas</translation>
    </message>
    <message>
        <source>ffmpeg left no output</source>
        <translation>ffmpeg n&apos;a produit aucun fichier</translation>
    </message>
    <message>
        <source>ffmpeg ended by signal %1</source>
        <translation>ffmpeg s&apos;est terminé sur le signal %1</translation>
    </message>
    <message>
        <source>ffmpeg could not be started: </source>
        <translation>impossible de démarrer ffmpeg&#xa0;: </translation>
    </message>
    <message>
        <source>the output could not be written: </source>
        <translation>impossible d&apos;écrire le résultat&#xa0;: </translation>
    </message>
    <message>
        <source>ffmpeg ended with code %1</source>
        <translation>ffmpeg s&apos;est terminé avec le code %1</translation>
    </message>
    <message>
        <source>the temporary file </source>
        <translation>le fichier temporaire </translation>
    </message>
    <message>
        <source> could not be removed: </source>
        <translation> n&apos;a pas pu être supprimé&#xa0;: </translation>
    </message>
    <message>
        <source>not a video file</source>
        <translation>pas un fichier vidéo</translation>
    </message>
    <message>
        <source>the temporary folder </source>
        <comment>could not be removed</comment>
        <translation>le dossier temporaire </translation>
    </message>
    <message>
        <source> could not be removed: </source>
        <comment>folder</comment>
        <translation> n&apos;a pas pu être supprimé&#xa0;: </translation>
    </message>
    <message>
        <source>the temporary folder </source>
        <comment>moved away</comment>
        <translation>le dossier temporaire </translation>
    </message>
    <message>
        <source> was moved away and is left behind, empty</source>
        <translation> a été déplacé et laissé vide</translation>
    </message>
    <message>
        <source>the temporary file was replaced</source>
        <translation>le fichier temporaire a été remplacé</translation>
    </message>
</context>
<context>
    <name>FailureSummary</name>
    <message>
        <source>Done.</source>
        <translation>Terminé.</translation>
    </message>
    <message numerus="yes">
        <source>
%1 of %n files failed:</source>
        <translation>
            <numerusform>
Échec pour %1 fichier sur %n&#xa0;:</numerusform>
            <numerusform>
Échec pour %1 des %n fichiers&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>
... and %1 more.</source>
        <translation>
... et %1 de plus.</translation>
    </message>
    <message numerus="yes">
        <source>Stopped.
%1 of %n files converted.</source>
        <translation>
            <numerusform>Arrêté.
Fichiers convertis&#xa0;: %1 sur %n.</numerusform>
            <numerusform>Arrêté.
Fichiers convertis&#xa0;: %1 sur %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileSystem</name>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>FileView</name>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation>Glissez-déposez des fichiers ici. Double-cliquez sur un élément pour le retirer. Déplacez la ligne | vers la droite, hors de la fenêtre, pour voir les noms complets.</translation>
    </message>
</context>
<context>
    <name>FolderAdder</name>
    <message>
        <source>Enter file extension to load:

(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>Saisissez l&apos;extension des fichiers à charger&#xa0;:

(* pour tous les fichiers, txt pour tous les fichiers txt, doc pour tous les fichiers doc, etc.)</translation>
    </message>
</context>
<context>
    <name>FolderPicker</name>
    <message>
        <source>Please select folder:</source>
        <translation>Veuillez choisir un dossier&#xa0;:</translation>
    </message>
</context>
<context>
    <name>FormLoad</name>
    <message>
        <source>Cannot open %1</source>
        <translation>Impossible d&apos;ouvrir %1</translation>
    </message>
</context>
<context>
    <name>GuardedRoutine</name>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
</context>
<context>
    <name>ListModel</name>
    <message>
        <source>FLV File(s)</source>
        <translation>Fichier(s) FLV</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Output Options</source>
        <translation>Options de sortie</translation>
    </message>
    <message>
        <source>Convert To MPEG</source>
        <translation>Convertir en MPEG</translation>
    </message>
    <message>
        <source>Convert To AVI</source>
        <translation>Convertir en AVI</translation>
    </message>
    <message>
        <source>Add FLV File(s)</source>
        <translation>Ajouter des fichiers FLV</translation>
    </message>
    <message>
        <source>Add All FLV File(s) In Folder</source>
        <translation>Ajouter tous les FLV du dossier</translation>
    </message>
    <message>
        <source>Start Converting</source>
        <translation>Démarrer la conversion</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>Charger les fichiers d&apos;exemple</translation>
    </message>
    <message>
        <source>Save Option</source>
        <translation>Option d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>Choisir le dossier de sortie</translation>
    </message>
    <message>
        <source>Save results to this folder:</source>
        <translation>Enregistrer dans ce dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Save results in folder of original file</source>
        <translation>Enregistrer à côté de l&apos;original</translation>
    </message>
    <message>
        <source>Converting. Press Esc to stop.</source>
        <translation>Conversion en cours. Appuyez sur Échap pour arrêter.</translation>
    </message>
</context>
<context>
    <name>PointerImage</name>
    <message>
        <source>Invalid picture</source>
        <translation>Image incorrecte</translation>
    </message>
</context>
<context>
    <name>ProcessRunner</name>
    <message>
        <source>Please wait.. </source>
        <translation>Veuillez patienter.. </translation>
    </message>
</context>
<context>
    <name>QtStyleSheetHost</name>
    <message>
        <source>Qt could not parse the style sheet</source>
        <translation>Qt n&apos;a pas pu analyser la feuille de style</translation>
    </message>
    <message>
        <source>No window to apply the skin to</source>
        <translation>Aucune fenêtre à laquelle appliquer l&apos;habillage</translation>
    </message>
</context>
<context>
    <name>RunProgress</name>
    <message>
        <source>Progress Bar</source>
        <translation>Barre de progression</translation>
    </message>
</context>
<context>
    <name>SampleFiles</name>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>Voulez-vous que ce logiciel ouvre le dossier où sont stockés ces fichiers d&apos;exemple (pour les consulter avant de travailler avec)&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Type mismatch</source>
        <translation>Type incompatible</translation>
    </message>
</context>
<context>
    <name>SettingsNotice</name>
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>Impossible d&apos;enregistrer les paramètres dans %1&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>the file could not be written</source>
        <translation>impossible d&apos;écrire le fichier</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>le fichier est endommagé</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1</source>
        <translation>Impossible d&apos;écrire le fichier de paramètres %1</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than 1 MiB: it is neither read nor written</source>
        <translation>Le fichier de paramètres %1 dépasse 1&#xa0;Mio&#xa0;: il n&apos;est ni lu ni écrit</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged</source>
        <translation>Le fichier de paramètres %1 est endommagé</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>The skin file %1 is not a style sheet</source>
        <translation>Le fichier d&apos;habillage %1 n&apos;est pas une feuille de style</translation>
    </message>
    <message>
        <source>The skin file %1 could not be parsed</source>
        <translation>Impossible d&apos;analyser le fichier d&apos;habillage %1</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
