<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../app/commandline.cpp" line="86"/>
        <source>quorvane: unknown option &apos;%1&apos;</source>
        <translation>quorvane: opción desconocida «%1»</translation>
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
        <translation>Uso: quorvane [ARCHIVO|CARPETA]...
     quorvane --help | --version
Convierte un lote de archivos de vídeo Flash (FLV) a AVI o MPEG con ffmpeg.

Cada ARCHIVO y CARPETA se pone en cola al iniciar, en el orden indicado,
como si se soltara sobre la lista: un archivo tal cual, una carpeta como
todos los archivos que contiene. Las rutas que no existen se omiten. Ponga
-- delante de una ruta que empiece por «-».

  -h, --help     muestra esta ayuda y sale
      --version  muestra la versión y sale

Estado de salida: 0 al cerrar la ventana y tras --help o --version;
2 ante una opción desconocida.
</translation>
    </message>
</context>
<context>
    <name>ConversionRun</name>
    <message>
        <location filename="../conversion/conversionrun.cpp" line="158"/>
        <source>Processing: </source>
        <translation>Procesando: </translation>
    </message>
    <message>
        <location filename="../conversion/conversionrun.h" line="41"/>
        <source>No files added.</source>
        <translation>No se ha añadido ningún archivo.</translation>
    </message>
    <message>
        <location filename="../conversion/conversionrun.h" line="43"/>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>La carpeta no existe. Seleccione otra carpeta.</translation>
    </message>
    <message>
        <location filename="../conversion/conversionrun.h" line="44"/>
        <source>ffmpeg was not found. Please install ffmpeg.</source>
        <translation>No se encontró ffmpeg. Instale ffmpeg.</translation>
    </message>
</context>
<context>
    <name>DBusNotifier</name>
    <message>
        <location filename="../platform/dbus/dbusnotifier.cpp" line="47"/>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
</context>
<context>
    <name>DesktopFolder</name>
    <message>
        <location filename="../app/desktopfolder.cpp" line="12"/>
        <source>Invalid procedure call or argument</source>
        <translation>Llamada a procedimiento o argumento no válidos</translation>
    </message>
</context>
<context>
    <name>DesktopReport</name>
    <message numerus="yes">
        <location filename="../conversion/desktopreport.cpp" line="18"/>
        <source>Converting %n files</source>
        <translation>
            <numerusform>Convirtiendo %n archivo</numerusform>
            <numerusform>Convirtiendo %n archivos</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../conversion/desktopreport.cpp" line="23"/>
        <source>Conversion finished</source>
        <translation>Conversión terminada</translation>
    </message>
    <message>
        <location filename="../conversion/desktopreport.cpp" line="23"/>
        <source>Conversion stopped</source>
        <translation>Conversión detenida</translation>
    </message>
    <message numerus="yes">
        <location filename="../conversion/desktopreport.cpp" line="29"/>
        <source>%n files converted</source>
        <translation>
            <numerusform>%n archivo convertido</numerusform>
            <numerusform>%n archivos convertidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../conversion/desktopreport.cpp" line="32"/>
        <source>%n failed</source>
        <translation>
            <numerusform>%n fallido</numerusform>
            <numerusform>%n fallidos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DialogAdder</name>
    <message>
        <location filename="../filelist/dialogadder.h" line="13"/>
        <source>Add File(s) - Hold Ctrl or Shift to select multiple files</source>
        <translation>Añadir archivo(s) - Mantenga pulsada Ctrl o Mayús para seleccionar varios archivos</translation>
    </message>
    <message>
        <location filename="../filelist/dialogadder.h" line="14"/>
        <source>FLV Files (*.flv)|*.flv|</source>
        <translation>Archivos FLV (*.flv)|*.flv|</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <location filename="../platform/errorreport.h" line="12"/>
        <source>Application Error</source>
        <translation>Error de la aplicación</translation>
    </message>
    <message>
        <location filename="../platform/errorreport.cpp" line="11"/>
        <source>at line </source>
        <translation>en la línea </translation>
    </message>
    <message>
        <location filename="../platform/errorreport.cpp" line="13"/>
        <source>Please email screenshot of this message to </source>
        <translation>Envíe una captura de pantalla de este mensaje por correo electrónico a </translation>
    </message>
</context>
<context>
    <name>FailureReason</name>
    <message>
        <location filename="../conversion/failurereason.h" line="12"/>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <location filename="../conversion/failurereason.h" line="13"/>
        <source>the output would overwrite a queued input</source>
        <translation>la salida sobrescribiría un archivo de entrada de la lista</translation>
    </message>
    <message>
        <location filename="../conversion/failurereason.h" line="14"/>
        <source>the output name is taken by another input in this run</source>
        <translation>el nombre de salida ya lo usa otro archivo de entrada de esta tanda</translation>
    </message>
    <message>
        <location filename="../conversion/failurereason.h" line="15"/>
        <source>no save option is selected</source>
        <translation>no hay ninguna opción de guardado seleccionada</translation>
    </message>
    <message>
        <location filename="../conversion/failurereason.h" line="16"/>
        <source>the output&apos;s file system is full</source>
        <translation>el sistema de archivos de salida está lleno</translation>
    </message>
    <message>
        <location filename="../conversion/failurereason.h" line="17"/>
        <source>the output folder does not exist</source>
        <translation>la carpeta de salida no existe</translation>
    </message>
    <message>
        <location filename="../conversion/failurereason.h" line="18"/>
        <source>ffmpeg left no output</source>
        <translation>ffmpeg no generó ninguna salida</translation>
    </message>
    <message>
        <location filename="../conversion/failurereason.cpp" line="57"/>
        <source>ffmpeg ended by signal %1</source>
        <translation>ffmpeg terminó por la señal %1</translation>
    </message>
    <message>
        <location filename="../conversion/failurereason.cpp" line="62"/>
        <source>ffmpeg could not be started: </source>
        <translation>no se pudo iniciar ffmpeg: </translation>
    </message>
    <message>
        <location filename="../conversion/failurereason.cpp" line="67"/>
        <source>the output could not be written: </source>
        <translation>no se pudo escribir la salida: </translation>
    </message>
    <message>
        <location filename="../conversion/failurereason.cpp" line="77"/>
        <source>ffmpeg ended with code %1</source>
        <translation>ffmpeg terminó con el código %1</translation>
    </message>
    <message>
        <location filename="../conversion/failurereason.cpp" line="82"/>
        <source>the temporary file </source>
        <translation>el archivo temporal </translation>
    </message>
    <message>
        <location filename="../conversion/failurereason.cpp" line="83"/>
        <source> could not be removed: </source>
        <translation> no se pudo eliminar: </translation>
    </message>
</context>
<context>
    <name>FailureSummary</name>
    <message>
        <location filename="../conversion/failuresummary.cpp" line="27"/>
        <source>Done.</source>
        <translation>Hecho.</translation>
    </message>
    <message numerus="yes">
        <location filename="../conversion/failuresummary.cpp" line="14"/>
        <source>
%1 of %n files failed:</source>
        <translation>
            <numerusform>
Falló la conversión de %1 de %n archivo:</numerusform>
            <numerusform>
Falló la conversión de %1 de %n archivos:</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../conversion/failuresummary.cpp" line="19"/>
        <source>
... and %1 more.</source>
        <translation>
... y %1 más.</translation>
    </message>
    <message numerus="yes">
        <location filename="../conversion/failuresummary.cpp" line="33"/>
        <source>Stopped.
%1 of %n files converted.</source>
        <translation>
            <numerusform>Detenido.
Archivos convertidos: %1 de %n.</numerusform>
            <numerusform>Detenido.
Archivos convertidos: %1 de %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileSystem</name>
    <message>
        <location filename="../platform/posix/settingsfileprobe.cpp" line="39"/>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>FileView</name>
    <message>
        <location filename="../app/widgets/fileview.h" line="15"/>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation>Arrastre y suelte archivos aquí. Haga doble clic en un elemento para quitarlo. Mueva la línea | hacia la derecha, fuera de la ventana, para ver los nombres completos.</translation>
    </message>
</context>
<context>
    <name>FolderAdder</name>
    <message>
        <location filename="../filelist/folderadder.cpp" line="30"/>
        <source>Enter file extension to load:

(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>Introduzca la extensión de los archivos que cargar:

(* para todos los archivos, txt para todos los archivos txt, doc para todos los archivos doc, etc.)</translation>
    </message>
</context>
<context>
    <name>FolderPicker</name>
    <message>
        <location filename="../platform/folderpicker.h" line="8"/>
        <source>Please select folder:</source>
        <translation>Seleccione una carpeta:</translation>
    </message>
</context>
<context>
    <name>FormLoad</name>
    <message>
        <location filename="../app/formload.cpp" line="81"/>
        <source>Cannot open %1</source>
        <translation>No se puede abrir %1</translation>
    </message>
</context>
<context>
    <name>GuardedRoutine</name>
    <message>
        <location filename="../platform/guardedroutine.cpp" line="23"/>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
</context>
<context>
    <name>ListModel</name>
    <message>
        <location filename="../app/listmodel.h" line="19"/>
        <source>FLV File(s)</source>
        <translation>Archivo(s) FLV</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="172"/>
        <source>Output Options</source>
        <translation>Opciones de salida</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="173"/>
        <source>Convert To MPEG</source>
        <translation>Convertir a MPEG</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="174"/>
        <source>Convert To AVI</source>
        <translation>Convertir a AVI</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="176"/>
        <source>Add FLV File(s)</source>
        <translation>Añadir archivo(s) FLV</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="177"/>
        <source>Add All FLV File(s) In Folder</source>
        <translation>Añadir los FLV de una carpeta</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="178"/>
        <source>Start Converting</source>
        <translation>Iniciar conversión</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="179"/>
        <source>Clear List</source>
        <translation>Vaciar la lista</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="180"/>
        <source>Load Sample/Example Files</source>
        <translation>Cargar archivos de ejemplo</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="188"/>
        <source>Save Option</source>
        <translation>Opción de guardado</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="190"/>
        <source>Output folder</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="195"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="196"/>
        <source>Choose the output folder</source>
        <translation>Elegir la carpeta de salida</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="197"/>
        <source>Save results to this folder:</source>
        <translation>Guardar en esta carpeta:</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.cpp" line="199"/>
        <source>Save results in folder of original file</source>
        <translation>Guardar junto al archivo original</translation>
    </message>
    <message>
        <location filename="../app/widgets/mainwindow.h" line="34"/>
        <source>Converting. Press Esc to stop.</source>
        <translation>Convirtiendo. Pulse Esc para detener.</translation>
    </message>
</context>
<context>
    <name>PointerImage</name>
    <message>
        <location filename="../app/pointerimage.cpp" line="29"/>
        <source>Invalid picture</source>
        <translation>Imagen no válida</translation>
    </message>
</context>
<context>
    <name>ProcessRunner</name>
    <message>
        <location filename="../conversion/processrunner.cpp" line="61"/>
        <source>Please wait.. </source>
        <translation>Espere, por favor.. </translation>
    </message>
</context>
<context>
    <name>QtStyleSheetHost</name>
    <message>
        <location filename="../platform/qt/qtstylesheethost.cpp" line="62"/>
        <source>Qt could not parse the style sheet</source>
        <translation>Qt no pudo analizar la hoja de estilo</translation>
    </message>
    <message>
        <location filename="../platform/qt/qtstylesheethost.cpp" line="71"/>
        <source>No window to apply the skin to</source>
        <translation>No hay ninguna ventana a la que aplicar la apariencia</translation>
    </message>
</context>
<context>
    <name>RunProgress</name>
    <message>
        <location filename="../conversion/runprogress.h" line="11"/>
        <source>Progress Bar</source>
        <translation>Barra de progreso</translation>
    </message>
</context>
<context>
    <name>SampleFiles</name>
    <message>
        <location filename="../filelist/samplefiles.h" line="18"/>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>¿Quiere que este programa abra la carpeta donde se guardan estos archivos de ejemplo (para que pueda verlos antes de trabajar con ellos)?</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <location filename="../platform/settings.cpp" line="18"/>
        <source>Type mismatch</source>
        <translation>No coinciden los tipos</translation>
    </message>
</context>
<context>
    <name>SettingsNotice</name>
    <message>
        <location filename="../app/settingsnotice.cpp" line="16"/>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>No se pudo guardar la configuración en %1: %2.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <location filename="../platform/qt/settingsstore.cpp" line="32"/>
        <source>the file could not be written</source>
        <translation>no se pudo escribir el archivo</translation>
    </message>
    <message>
        <location filename="../platform/qt/settingsstore.cpp" line="159"/>
        <source>the file is damaged</source>
        <translation>el archivo está dañado</translation>
    </message>
    <message>
        <location filename="../platform/qt/settingsstore.cpp" line="35"/>
        <source>Cannot write the settings file %1</source>
        <translation>No se puede escribir el archivo de configuración %1</translation>
    </message>
    <message>
        <location filename="../platform/qt/settingsstore.cpp" line="111"/>
        <source>The settings file %1 is larger than 1 MiB: it is neither read nor written</source>
        <translation>El archivo de configuración %1 ocupa más de 1 MiB: no se lee ni se escribe</translation>
    </message>
    <message>
        <location filename="../platform/qt/settingsstore.cpp" line="158"/>
        <source>The settings file %1 is damaged</source>
        <translation>El archivo de configuración %1 está dañado</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <location filename="../app/skin.cpp" line="41"/>
        <source>The skin file %1 is not a style sheet</source>
        <translation>El archivo de apariencia %1 no es una hoja de estilo</translation>
    </message>
    <message>
        <location filename="../app/skin.cpp" line="45"/>
        <source>The skin file %1 could not be parsed</source>
        <translation>No se pudo analizar el archivo de apariencia %1</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <location filename="../app/widgets/titlebar.cpp" line="59"/>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <location filename="../app/widgets/titlebar.cpp" line="60"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
</TS>
