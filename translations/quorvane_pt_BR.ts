<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>quorvane: unknown option &apos;%1&apos;</source>
        <translation>quorvane: opção desconhecida &quot;%1&quot;</translation>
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
        <translation>Uso: quorvane [ARQUIVO|PASTA]...
     quorvane --help | --version
Converte um lote de arquivos de vídeo Flash (FLV) para AVI ou MPEG com ffmpeg.

Cada ARQUIVO e PASTA é colocado na fila ao iniciar, na ordem indicada, como
se fosse solto na lista: um arquivo como está, uma pasta como todos os
arquivos dentro dela. Caminhos inexistentes são ignorados. Use -- antes de
um caminho que comece com &apos;-&apos;.

  -h, --help     mostra esta ajuda e sai
      --version  mostra a versão e sai

Status de saída: 0 quando a janela é fechada e após --help ou --version;
2 para uma opção desconhecida.
</translation>
    </message>
</context>
<context>
    <name>ConversionRun</name>
    <message>
        <source>Processing: </source>
        <translation>Processando: </translation>
    </message>
    <message>
        <source>No files added.</source>
        <translation>Nenhum arquivo adicionado.</translation>
    </message>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>A pasta não existe. Selecione outra pasta.</translation>
    </message>
    <message>
        <source>ffmpeg was not found. Please install ffmpeg.</source>
        <translation>O ffmpeg não foi encontrado. Instale o ffmpeg.</translation>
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
        <translation>Chamada de procedimento ou argumento inválido</translation>
    </message>
</context>
<context>
    <name>DesktopReport</name>
    <message numerus="yes">
        <source>Converting %n files</source>
        <translation>
            <numerusform>Convertendo %n arquivo</numerusform>
            <numerusform>Convertendo %n arquivos</numerusform>
        </translation>
    </message>
    <message>
        <source>Conversion finished</source>
        <translation>Conversão concluída</translation>
    </message>
    <message>
        <source>Conversion stopped</source>
        <translation>Conversão interrompida</translation>
    </message>
    <message numerus="yes">
        <source>%n files converted</source>
        <translation>
            <numerusform>%n arquivo convertido</numerusform>
            <numerusform>%n arquivos convertidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n com falha</numerusform>
            <numerusform>%n com falha</numerusform>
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
        <translation>Adicionar arquivo(s) - Segure Ctrl ou Shift para selecionar vários arquivos</translation>
    </message>
    <message>
        <source>FLV Files (*.flv)|*.flv|</source>
        <translation type="vanished">Arquivos FLV (*.flv)|*.flv|</translation>
    </message>
    <message>
        <source>FLV Files</source>
        <translation>Arquivos FLV</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Application Error</source>
        <translation>Erro do aplicativo</translation>
    </message>
    <message>
        <source>at line </source>
        <translation>na linha </translation>
    </message>
    <message>
        <source>Please email screenshot of this message to </source>
        <translation>Envie uma captura de tela desta mensagem por e-mail para </translation>
    </message>
</context>
<context>
    <name>FailureReason</name>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>the output would overwrite a queued input</source>
        <translation>a saída sobrescreveria um arquivo de entrada da fila</translation>
    </message>
    <message>
        <source>the output name is taken by another input in this run</source>
        <translation>o nome de saída já é usado por outra entrada nesta execução</translation>
    </message>
    <message>
        <source>no save option is selected</source>
        <translation>nenhuma opção de salvamento selecionada</translation>
    </message>
    <message>
        <source>the output&apos;s file system is full</source>
        <translation>o sistema de arquivos de saída está cheio</translation>
    </message>
    <message>
        <source>the output folder does not exist</source>
        <translation>a pasta de saída não existe</translation>
    </message>
    <message>
        <source>ffmpeg left no output</source>
        <translation>o ffmpeg não gerou nenhuma saída</translation>
    </message>
    <message>
        <source>ffmpeg ended by signal %1</source>
        <translation>o ffmpeg foi encerrado pelo sinal %1</translation>
    </message>
    <message>
        <source>ffmpeg could not be started: </source>
        <translation>não foi possível iniciar o ffmpeg: </translation>
    </message>
    <message>
        <source>the output could not be written: </source>
        <translation>não foi possível gravar a saída: </translation>
    </message>
    <message>
        <source>ffmpeg ended with code %1</source>
        <translation>o ffmpeg terminou com o código %1</translation>
    </message>
    <message>
        <source>the temporary file </source>
        <translation>o arquivo temporário </translation>
    </message>
    <message>
        <source> could not be removed: </source>
        <translation> não pôde ser removido: </translation>
    </message>
    <message>
        <source>not a video file</source>
        <translation>não é um arquivo de vídeo</translation>
    </message>
    <message>
        <source>the temporary folder </source>
        <comment>could not be removed</comment>
        <translation>a pasta temporária </translation>
    </message>
    <message>
        <source> could not be removed: </source>
        <comment>folder</comment>
        <translation> não pôde ser removida: </translation>
    </message>
    <message>
        <source>the temporary folder </source>
        <comment>moved away</comment>
        <translation>a pasta temporária </translation>
    </message>
    <message>
        <source> was moved away and is left behind, empty</source>
        <translation> foi movida e ficou vazia</translation>
    </message>
    <message>
        <source>the temporary file was replaced</source>
        <translation>o arquivo temporário foi substituído</translation>
    </message>
</context>
<context>
    <name>FailureSummary</name>
    <message>
        <source>Done.</source>
        <translation>Concluído.</translation>
    </message>
    <message numerus="yes">
        <source>
%1 of %n files failed:</source>
        <translation>
            <numerusform>
Falha na conversão de %1 de %n arquivo:</numerusform>
            <numerusform>
Falha na conversão de %1 de %n arquivos:</numerusform>
        </translation>
    </message>
    <message>
        <source>
... and %1 more.</source>
        <translation>
... e mais %1.</translation>
    </message>
    <message numerus="yes">
        <source>Stopped.
%1 of %n files converted.</source>
        <translation>
            <numerusform>Interrompido.
Arquivos convertidos: %1 de %n.</numerusform>
            <numerusform>Interrompido.
Arquivos convertidos: %1 de %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileSystem</name>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
</context>
<context>
    <name>FileView</name>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation>Arraste e solte arquivos aqui. Clique duas vezes em um item para removê-lo. Mova a linha | para a direita, para fora da janela, para ver os nomes completos.</translation>
    </message>
</context>
<context>
    <name>FolderAdder</name>
    <message>
        <source>Enter file extension to load:

(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>Digite a extensão dos arquivos a carregar:

(* para todos os arquivos, txt para todos os arquivos txt, doc para todos os arquivos doc etc.)</translation>
    </message>
</context>
<context>
    <name>FolderPicker</name>
    <message>
        <source>Please select folder:</source>
        <translation>Selecione uma pasta:</translation>
    </message>
</context>
<context>
    <name>FormLoad</name>
    <message>
        <source>Cannot open %1</source>
        <translation>Não é possível abrir %1</translation>
    </message>
</context>
<context>
    <name>GuardedRoutine</name>
    <message>
        <source>Out of memory</source>
        <translation>Memória insuficiente</translation>
    </message>
</context>
<context>
    <name>ListModel</name>
    <message>
        <source>FLV File(s)</source>
        <translation>Arquivo(s) FLV</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Output Options</source>
        <translation>Opções de saída</translation>
    </message>
    <message>
        <source>Convert To MPEG</source>
        <translation>Converter para MPEG</translation>
    </message>
    <message>
        <source>Convert To AVI</source>
        <translation>Converter para AVI</translation>
    </message>
    <message>
        <source>Add FLV File(s)</source>
        <translation>Adicionar arquivo(s) FLV</translation>
    </message>
    <message>
        <source>Add All FLV File(s) In Folder</source>
        <translation>Adicionar todos os FLV da pasta</translation>
    </message>
    <message>
        <source>Start Converting</source>
        <translation>Iniciar conversão</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Limpar lista</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>Carregar arquivos de exemplo</translation>
    </message>
    <message>
        <source>Save Option</source>
        <translation>Opção de salvamento</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Pasta de saída</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>Escolher a pasta de saída</translation>
    </message>
    <message>
        <source>Save results to this folder:</source>
        <translation>Salvar nesta pasta:</translation>
    </message>
    <message>
        <source>Save results in folder of original file</source>
        <translation>Salvar na pasta do arquivo original</translation>
    </message>
    <message>
        <source>Converting. Press Esc to stop.</source>
        <translation>Convertendo. Pressione Esc para parar.</translation>
    </message>
</context>
<context>
    <name>PointerImage</name>
    <message>
        <source>Invalid picture</source>
        <translation>Imagem inválida</translation>
    </message>
</context>
<context>
    <name>ProcessRunner</name>
    <message>
        <source>Please wait.. </source>
        <translation>Aguarde.. </translation>
    </message>
</context>
<context>
    <name>QtStyleSheetHost</name>
    <message>
        <source>Qt could not parse the style sheet</source>
        <translation>O Qt não conseguiu analisar a folha de estilo</translation>
    </message>
    <message>
        <source>No window to apply the skin to</source>
        <translation>Nenhuma janela à qual aplicar a aparência</translation>
    </message>
</context>
<context>
    <name>RunProgress</name>
    <message>
        <source>Progress Bar</source>
        <translation>Barra de progresso</translation>
    </message>
</context>
<context>
    <name>SampleFiles</name>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>Deseja que este programa abra a pasta onde estão esses arquivos de exemplo (para que você possa vê-los antes de trabalhar com eles)?</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Type mismatch</source>
        <translation>Tipos incompatíveis</translation>
    </message>
</context>
<context>
    <name>SettingsNotice</name>
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>Não foi possível salvar as configurações em %1: %2.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>the file could not be written</source>
        <translation>não foi possível gravar o arquivo</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>o arquivo está danificado</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1</source>
        <translation>Não é possível gravar o arquivo de configurações %1</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than 1 MiB: it is neither read nor written</source>
        <translation>O arquivo de configurações %1 é maior que 1 MiB: ele não é lido nem gravado</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged</source>
        <translation>O arquivo de configurações %1 está danificado</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>The skin file %1 is not a style sheet</source>
        <translation>O arquivo de aparência %1 não é uma folha de estilo</translation>
    </message>
    <message>
        <source>The skin file %1 could not be parsed</source>
        <translation>Não foi possível analisar o arquivo de aparência %1</translation>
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
        <translation>Fechar</translation>
    </message>
</context>
</TS>
