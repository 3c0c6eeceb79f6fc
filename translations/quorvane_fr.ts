<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../app/commandline.cpp" line="86"/>
        <source>quorvane: unknown option &apos;%1&apos;</source>
        <translation>quorvane : option inconnue « %1 »</translation>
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
        <translation>Utilisation : quorvane [FICHIER|DOSSIER]...
              quorvane --help | --version
Convertit un lot de vidéos Flash (FLV) en AVI ou MPEG avec ffmpeg.

Chaque FICHIER et DOSSIER est mis en file d&apos;attente au démarrage, dans
l&apos;ordre donné, comme s&apos;il était déposé sur la liste : un fichier tel quel,
un dossier sous la forme de tous les fichiers qu&apos;il contient. Les chemins
inexistants sont ignorés. Placez -- avant un chemin qui commence par « - ».

  -h, --help     afficher cette aide et quitter
      --version  afficher la version et quitter

Code de sortie : 0 quand la fenêtre est fermée et après --help ou --version ;
2 pour une option inconnue.
</translation>
    </message>
</context>
<context>
    <name>ConversionRun</name>
    <message>
        <location filename="../conversion/conversionrun.cpp" line="158"/>
        <source>Processing: </source>
        <translation>Traitement : </translation>
    </message>
    <message>
        <location filename="../conversion/conversionrun.h" line="41"/>
        <source>No files added.</source>
        <translation>Aucun fichier ajouté.</translation>
    </message>
    <message>
        <location filename="../conversion/conversionrun.h" line="43"/>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>Le dossier n&apos;existe pas. Veuillez choisir un autre dossier.</translation>
    </message>
    <message>
        <location filename="../conversion/conversionrun.h" line="44"/>
        <source>ffmpeg was not found. Please install ffmpeg.</source>
        <translation>ffmpeg est introuvable. Veuillez installer ffmpeg.</translation>
    </message>
</context>
<context>
    <name>DBusNotifier</name>
    <message>
        <location filename="../platform/dbus/dbusnotifier.cpp" line="47"/>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
</context>
<context>
    <name>DesktopFolder</name>
    <message>
        <location filename="../app/desktopfolder.cpp" line="12"/>
        <source>Invalid procedure call or argument</source>
        <translation>Appel de procédure ou argument incorrect</translation>
    </message>
</context>
<context>
    <name>DesktopReport</name>
    <message numerus="yes">
        <location filename="../conversion/desktopreport.cpp" line="18"/>
        <source>Converting %n files</source>
        <translation>
            <numerusform>Conversion de %n fichier</numerusform>
            <numerusform>Conversion de %n fichiers</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../conversion/desktopreport.cpp" line="23"/>
        <source>Conversion finished</source>
        <translation>Conversion terminée</translation>
    </message>
    <message>
        <location filename="../conversion/desktopreport.cpp" line="23"/>
        <source>Conversion stopped</source>
        <translation>Conversion arrêtée</translation>
    </message>
    <message numerus="yes">
        <location filename="../conversion/desktopreport.cpp" line="29"/>
        <source>%n files converted</source>
        <translation>
            <numerusform>%n fichier converti</numerusform>
            <numerusform>%n fichiers convertis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../conversion/desktopreport.cpp" line="32"/>
        <source>%n failed</source>
        <translation>
            <numerusform>%n en échec</numerusform>
            <numerusform>%n en échec</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DialogAdder</name>
    <message>
        <location filename="../filelist/dialogadder.h" line="13"/>
        <source>Add File(s) - Hold Ctrl or Shift to select multiple files</source>
        <translation>Ajouter des fichiers - Maintenez Ctrl ou Maj enfoncée pour sélectionner plusieurs fichiers</translation>
    </message>
    <message>
        <location filename="../filelist/dialogadder.h" line="14"/>
        <source>FLV Files (*.flv)|*.flv|</source>
        <translation>Fichiers FLV (*.flv)|*.flv|</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <location filename="../platform/errorreport.h" line="12"/>
        <source>Application Error</source>
        <translation>Erreur de l&apos;application</translation>
    </message>
    <message>
        <location filename="../platform/errorreport.cpp" line="11"/>
        <source>at line </source>
        <translation>à la ligne </translation>
    </message>
    <message>
        <location filename="../platform/errorreport.cpp" line="13"/>
        <source>Please email screenshot of this message to </source>
        <translation>Veuillez envoyer une capture d&apos;écran de ce message par courriel à </translation>
    </message>
</context>
<context>
    <name>FailureReason</name>
    <message>
        <location filename="../conversion/failurereason.h" line="12"/>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <location filename="../conversion/failurereason.h" line="13"/>
        <source>the output would overwrite a queued input</source>
        <translation>le résultat écraserait un fichier d&apos;entrée de la liste</translation>
    </message>
    <message>
        <location filename="../conversion/failurereason.h" line="14"/>
        <source>the output name is taken by another input in this run</source>
        <translation>le nom de sortie est déjà pris par un autre fichier d&apos;entrée de ce traitement</translation>
    </message>
    <message>
        <location filename="../conversion/failurereason.h" line="15"/>
        <source>no save option is selected</source>
        <translation>aucune option d&apos;enregistrement n&apos;est sélectionnée</translation>
    </message>
    <message>
        <location filename="../conversion/failurereason.h" line="16"/>
        <source>the output&apos;s file system is full</source>
        <translation>le système de fichiers de sortie est plein</translation>
    </message>
    <message>
        <location filename="../conversion/failurereason.h" line="17"/>
        <source>the output folder does not exist</source>
        <translation>le dossier de sortie n&apos;existe pas</translation>
    </message>
    <message>
        <location filename="../conversion/failurereason.h" line="18"/>
        <source>ffmpeg left no output</source>
        <translation>ffmpeg n&apos;a produit aucun fichier</translation>
    </message>
    <message>
        <location filename="../conversion/failurereason.cpp" line="57"/>
        <source>ffmpeg ended by signal %1</source>
        <translation>ffmpeg s&apos;est terminé sur le signal %1</translation>
    </message>
    <message>
        <location filename="../conversion/failurereason.cpp" line="62"/>
        <source>ffmpeg could not be started: </source>
        <translation>impossible de démarrer ffmpeg : </translation>
    </message>
    <message>
        <location filename="../conversion/failurereason.cpp" line="67"/>
        <source>the output could not be written: </source>
        <translation>impossible d&apos;écrire le résultat : </translation>
    </message>
    <message>
        <location filename="../conversion/failurereason.cpp" line="77"/>
        <source>ffmpeg ended with code %1</source>
        <translation>ffmpeg s&apos;est terminé avec le code %1</translation>
    </message>
    <message>
        <location filename="../conversion/failurereason.cpp" line="82"/>
        <source>the temporary file </source>
        <translation>le fichier temporaire </translation>
    </message>
    <message>
        <location filename="../conversion/failurereason.cpp" line="83"/>
        <source> could not be removed: </source>
        <translation> n&apos;a pas pu être supprimé : </translation>
    </message>
</context>
<context>
    <name>FailureSummary</name>
    <message>
        <location filename="../conversion/failuresummary.cpp" line="27"/>
        <source>Done.</source>
        <translation>Terminé.</translation>
    </message>
    <message numerus="yes">
        <location filename="../conversion/failuresummary.cpp" line="14"/>
        <source>
%1 of %n files failed:</source>
        <translation>
            <numerusform>
Échec pour %1 fichier sur %n :</numerusform>
            <numerusform>
Échec pour %1 des %n fichiers :</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../conversion/failuresummary.cpp" line="19"/>
        <source>
... and %1 more.</source>
        <translation>
... et %1 de plus.</translation>
    </message>
    <message numerus="yes">
        <location filename="../conversion/failuresummary.cpp" line="33"/>
        <source>Stopped.
%1 of %n files converted.</source>
        <translation>
            <numerusform>Arrêté.
Fichiers convertis : %1 sur %n.</numerusform>
            <numerusform>Arrêté.
Fichiers convertis : %1 sur %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileSystem</name>
    <message>
        <location filename="../platform/posix/settingsfileprobe.cpp" line="39"/>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>FileView</name>
    <message>
        <location filename="../app/widgets/fileview.h" line="15"/>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation>Glissez-déposez des fichiers ici. Double-cliquez sur un élément pour le retirer. Déplacez la ligne | vers la droite, hors de la fenêtre, pour voir les noms complets.</translation>
    </message>
</context>
<context>
    <name>FolderAdder</name>
    <message>
        <location filename="../filelist/folderadder.cpp" line="30"/>
        <source>Enter file extension to load:

(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>Saisissez l&apos;extension des fichiers à charger :

(* pour tous les fichiers, txt pour tous les fichiers txt, doc pour tous les fichiers doc, etc.)</translation>
    </message>
</context>
<context>
    <name>FolderPicker</name>
    <message>
        <location filename="../platform/folderpicker.h" line="8"/>
        <source>Please select folder:</source>
        <translation>Veuillez choisir un dossier :</translation>
    </message>
</context>
<context>
    <name>FormLoad</name>
    <message>
        <location filename="../app/formload.cpp" line="81"/>
        <source>Cannot open %1</source>
        <translation>Impossible d&apos;ouvrir %1</translation>
    </message>
</context>
<context>
    <name>GuardedRoutine</name>
    <message>
        <location filename="../platform/guardedroutine.cpp" line="23"/>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
</context>
<context>
    <name>ListModel</name>
    <message>
        <location filename="../app/listmodel.h" line="19"/>
        <source>FLV File(s)</source>
        <translation>Fichier(s) FLV</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="172"/>
        <source>Output Options</source>
        <translation>Options de sortie</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="173"/>
        <source>Convert To MPEG</source>
        <translation>Convertir en MPEG</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="174"/>
        <source>Convert To AVI</source>
        <translation>Convertir en AVI</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="176"/>
        <source>Add FLV File(s)</source>
        <translation>Ajouter des fichiers FLV</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="177"/>
        <source>Add All FLV File(s) In Folder</source>
        <translation>Ajouter tous les FLV du dossier</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="178"/>
        <source>Start Converting</source>
        <translation>Démarrer la conversion</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="179"/>
        <source>Clear List</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="180"/>
        <source>Load Sample/Example Files</source>
        <translation>Charger les fichiers d&apos;exemple</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="188"/>
        <source>Save Option</source>
        <translation>Option d&apos;enregistrement</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="190"/>
        <source>Output folder</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="195"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="196"/>
        <source>Choose the output folder</source>
        <translation>Choisir le dossier de sortie</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="197"/>
        <source>Save results to this folder:</source>
        <translation>Enregistrer dans ce dossier :</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="199"/>
        <source>Save results in folder of original file</source>
        <translation>Enregistrer à côté de l&apos;original</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.h" line="34"/>
        <source>Converting. Press Esc to stop.</source>
        <translation>Conversion en cours. Appuyez sur Échap pour arrêter.</translation>
    </message>
</context>
<context>
    <name>PointerImage</name>
    <message>
        <location filename="../app/pointerimage.cpp" line="29"/>
        <source>Invalid picture</source>
        <translation>Image incorrecte</translation>
    </message>
</context>
<context>
    <name>ProcessRunner</name>
    <message>
        <location filename="../conversion/processrunner.cpp" line="61"/>
        <source>Please wait.. </source>
        <translation>Veuillez patienter.. </translation>
    </message>
</context>
<context>
    <name>QtStyleSheetHost</name>
    <message>
        <location filename="../platform/qt/qtstylesheethost.cpp" line="62"/>
        <source>Qt could not parse the style sheet</source>
        <translation>Qt n&apos;a pas pu analyser la feuille de style</translation>
    </message>
    <message>
        <location filename="../platform/qt/qtstylesheethost.cpp" line="71"/>
        <source>No window to apply the skin to</source>
        <translation>Aucune fenêtre à laquelle appliquer l&apos;habillage</translation>
    </message>
</context>
<context>
    <name>RunProgress</name>
    <message>
        <location filename="../conversion/runprogress.h" line="11"/>
        <source>Progress Bar</source>
        <translation>Barre de progression</translation>
    </message>
</context>
<context>
    <name>SampleFiles</name>
    <message>
        <location filename="../filelist/samplefiles.h" line="18"/>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>Voulez-vous que ce logiciel ouvre le dossier où sont stockés ces fichiers d&apos;exemple (pour les consulter avant de travailler avec) ?</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <location filename="../platform/settings.cpp" line="18"/>
        <source>Type mismatch</source>
        <translation>Type incompatible</translation>
    </message>
</context>
<context>
    <name>SettingsNotice</name>
    <message>
        <location filename="../app/settingsnotice.cpp" line="16"/>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>Impossible d&apos;enregistrer les paramètres dans %1 : %2.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <location filename="../platform/qt/settingsstore.cpp" line="32"/>
        <source>the file could not be written</source>
        <translation>impossible d&apos;écrire le fichier</translation>
    </message>
    <message>
        <location filename="../platform/qt/settingsstore.cpp" line="159"/>
        <source>the file is damaged</source>
        <translation>le fichier est endommagé</translation>
    </message>
    <message>
        <location filename="../platform/qt/settingsstore.cpp" line="35"/>
        <source>Cannot write the settings file %1</source>
        <translation>Impossible d&apos;écrire le fichier de paramètres %1</translation>
    </message>
    <message>
        <location filename="../platform/qt/settingsstore.cpp" line="111"/>
        <source>The settings file %1 is larger than 1 MiB: it is neither read nor written</source>
        <translation>Le fichier de paramètres %1 dépasse 1 Mio : il n&apos;est ni lu ni écrit</translation>
    </message>
    <message>
        <location filename="../platform/qt/settingsstore.cpp" line="158"/>
        <source>The settings file %1 is damaged</source>
        <translation>Le fichier de paramètres %1 est endommagé</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <location filename="../app/skin.cpp" line="41"/>
        <source>The skin file %1 is not a style sheet</source>
        <translation>Le fichier d&apos;habillage %1 n&apos;est pas une feuille de style</translation>
    </message>
    <message>
        <location filename="../app/skin.cpp" line="45"/>
        <source>The skin file %1 could not be parsed</source>
        <translation>Impossible d&apos;analyser le fichier d&apos;habillage %1</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <location filename="../app/widgets/titlebar.cpp" line="59"/>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <location filename="../app/widgets/titlebar.cpp" line="60"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
