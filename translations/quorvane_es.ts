<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>quorvane: unknown option &apos;%1&apos;</source>
        <translation>quorvane: opción desconocida «%1»</translation>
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
        <source>Processing: </source>
        <translation>Procesando: </translation>
    </message>
    <message>
        <source>No files added.</source>
        <translation>No se ha añadido ningún archivo.</translation>
    </message>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>La carpeta no existe. Seleccione otra carpeta.</translation>
    </message>
    <message>
        <source>ffmpeg was not found. Please install ffmpeg.</source>
        <translation>No se encontró ffmpeg. Instale ffmpeg.</translation>
    </message>
</context>
<context>
    <name>DBusNotifier</name>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
</context>
<context>
    <name>DesktopFolder</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Llamada a procedimiento o argumento no válidos</translation>
    </message>
</context>
<context>
    <name>DesktopReport</name>
    <message numerus="yes">
        <source>Converting %n files</source>
        <translation>
            <numerusform>Convirtiendo %n archivo</numerusform>
            <numerusform>Convirtiendo %n archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>Conversion finished</source>
        <translation>Conversión terminada</translation>
    </message>
    <message>
        <source>Conversion stopped</source>
        <translation>Conversión detenida</translation>
    </message>
    <message numerus="yes">
        <source>%n files converted</source>
        <translation>
            <numerusform>%n archivo convertido</numerusform>
            <numerusform>%n archivos convertidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n fallido</numerusform>
            <numerusform>%n fallidos</numerusform>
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
        <translation>Añadir archivo(s) - Mantenga pulsada Ctrl o Mayús para seleccionar varios archivos</translation>
    </message>
    <message>
        <source>FLV Files (*.flv)|*.flv|</source>
        <translation type="vanished">Archivos FLV (*.flv)|*.flv|</translation>
    </message>
    <message>
        <source>FLV Files</source>
        <translation>Archivos FLV</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Application Error</source>
        <translation>Error de la aplicación</translation>
    </message>
    <message>
        <source>at line </source>
        <translation>en la línea </translation>
    </message>
    <message>
        <source>Please email screenshot of this message to </source>
        <translation>Envíe una captura de pantalla de este mensaje por correo electrónico a </translation>
    </message>
</context>
<context>
    <name>FailureReason</name>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the output would overwrite a queued input</source>
        <translation>la salida sobrescribiría un archivo de entrada de la lista</translation>
    </message>
    <message>
        <source>the output name is taken by another input in this run</source>
        <translation>el nombre de salida ya lo usa otro archivo de entrada de esta tanda</translation>
    </message>
    <message>
        <source>no save option is selected</source>
        <translation>no hay ninguna opción de guardado seleccionada</translation>
    </message>
    <message>
        <source>the output&apos;s file system is full</source>
        <translation>el sistema de archivos de salida está lleno</translation>
    </message>
    <message>
        <source>the output folder does not exist</source>
        <translation>la carpeta de salida no existe</translation>
    </message>
    <message>
        <source>ffmpeg left no output</source>
        <translation>ffmpeg no generó ninguna salida</translation>
    </message>
    <message>
        <source>ffmpeg ended by signal %1</source>
        <translation>ffmpeg terminó por la señal %1</translation>
    </message>
    <message>
        <source>ffmpeg could not be started: </source>
        <translation>no se pudo iniciar ffmpeg: </translation>
    </message>
    <message>
        <source>the output could not be written: </source>
        <translation>no se pudo escribir la salida: </translation>
    </message>
    <message>
        <source>ffmpeg ended with code %1</source>
        <translation>ffmpeg terminó con el código %1</translation>
    </message>
    <message>
        <source>the temporary file </source>
        <translation>el archivo temporal </translation>
    </message>
    <message>
        <source> could not be removed: </source>
        <translation> no se pudo eliminar: </translation>
    </message>
    <message>
        <source>not a video file</source>
        <translation>no es un archivo de vídeo</translation>
    </message>
    <message>
        <source>the temporary folder </source>
        <comment>could not be removed</comment>
        <translation>la carpeta temporal </translation>
    </message>
    <message>
        <source> could not be removed: </source>
        <comment>folder</comment>
        <translation> no se pudo eliminar: </translation>
    </message>
    <message>
        <source>the temporary folder </source>
        <comment>moved away</comment>
        <translation>la carpeta temporal </translation>
    </message>
    <message>
        <source> was moved away and is left behind, empty</source>
        <translation> se movió a otro lugar y quedó vacía</translation>
    </message>
    <message>
        <source>the temporary file was replaced</source>
        <translation>el archivo temporal fue reemplazado</translation>
    </message>
</context>
<context>
    <name>FailureSummary</name>
    <message>
        <source>Done.</source>
        <translation>Hecho.</translation>
    </message>
    <message numerus="yes">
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
        <source>
... and %1 more.</source>
        <translation>
... y %1 más.</translation>
    </message>
    <message numerus="yes">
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
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>FileView</name>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation>Arrastre y suelte archivos aquí. Haga doble clic en un elemento para quitarlo. Mueva la línea | hacia la derecha, fuera de la ventana, para ver los nombres completos.</translation>
    </message>
</context>
<context>
    <name>FolderAdder</name>
    <message>
        <source>Enter file extension to load:

(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>Introduzca la extensión de los archivos que cargar:

(* para todos los archivos, txt para todos los archivos txt, doc para todos los archivos doc, etc.)</translation>
    </message>
</context>
<context>
    <name>FolderPicker</name>
    <message>
        <source>Please select folder:</source>
        <translation>Seleccione una carpeta:</translation>
    </message>
</context>
<context>
    <name>FormLoad</name>
    <message>
        <source>Cannot open %1</source>
        <translation>No se puede abrir %1</translation>
    </message>
</context>
<context>
    <name>GuardedRoutine</name>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
</context>
<context>
    <name>ListModel</name>
    <message>
        <source>FLV File(s)</source>
        <translation>Archivo(s) FLV</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Output Options</source>
        <translation>Opciones de salida</translation>
    </message>
    <message>
        <source>Convert To MPEG</source>
        <translation>Convertir a MPEG</translation>
    </message>
    <message>
        <source>Convert To AVI</source>
        <translation>Convertir a AVI</translation>
    </message>
    <message>
        <source>Add FLV File(s)</source>
        <translation>Añadir archivo(s) FLV</translation>
    </message>
    <message>
        <source>Add All FLV File(s) In Folder</source>
        <translation>Añadir los FLV de una carpeta</translation>
    </message>
    <message>
        <source>Start Converting</source>
        <translation>Iniciar conversión</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vaciar la lista</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>Cargar archivos de ejemplo</translation>
    </message>
    <message>
        <source>Save Option</source>
        <translation>Opción de guardado</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>Elegir la carpeta de salida</translation>
    </message>
    <message>
        <source>Save results to this folder:</source>
        <translation>Guardar en esta carpeta:</translation>
    </message>
    <message>
        <source>Save results in folder of original file</source>
        <translation>Guardar junto al archivo original</translation>
    </message>
    <message>
        <source>Converting. Press Esc to stop.</source>
        <translation>Convirtiendo. Pulse Esc para detener.</translation>
    </message>
</context>
<context>
    <name>PointerImage</name>
    <message>
        <source>Invalid picture</source>
        <translation>Imagen no válida</translation>
    </message>
</context>
<context>
    <name>ProcessRunner</name>
    <message>
        <source>Please wait.. </source>
        <translation>Espere, por favor.. </translation>
    </message>
</context>
<context>
    <name>QtStyleSheetHost</name>
    <message>
        <source>Qt could not parse the style sheet</source>
        <translation>Qt no pudo analizar la hoja de estilo</translation>
    </message>
    <message>
        <source>No window to apply the skin to</source>
        <translation>No hay ninguna ventana a la que aplicar la apariencia</translation>
    </message>
</context>
<context>
    <name>RunProgress</name>
    <message>
        <source>Progress Bar</source>
        <translation>Barra de progreso</translation>
    </message>
</context>
<context>
    <name>SampleFiles</name>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>¿Quiere que este programa abra la carpeta donde se guardan estos archivos de ejemplo (para que pueda verlos antes de trabajar con ellos)?</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Type mismatch</source>
        <translation>No coinciden los tipos</translation>
    </message>
</context>
<context>
    <name>SettingsNotice</name>
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>No se pudo guardar la configuración en %1: %2.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>the file could not be written</source>
        <translation>no se pudo escribir el archivo</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>el archivo está dañado</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1</source>
        <translation>No se puede escribir el archivo de configuración %1</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than 1 MiB: it is neither read nor written</source>
        <translation>El archivo de configuración %1 ocupa más de 1 MiB: no se lee ni se escribe</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged</source>
        <translation>El archivo de configuración %1 está dañado</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>The skin file %1 is not a style sheet</source>
        <translation>El archivo de apariencia %1 no es una hoja de estilo</translation>
    </message>
    <message>
        <source>The skin file %1 could not be parsed</source>
        <translation>No se pudo analizar el archivo de apariencia %1</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
</TS>
