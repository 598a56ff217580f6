<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>Sorry, an unknown conversion error has occurred. Try disabling NVIDIA GPU acceleration or updating your NVIDIA driver. If you continue to receive this error, please contact </source>
        <translation>Ocorreu um erro de conversão desconhecido. Tente desativar a aceleração por GPU NVIDIA ou atualizar o driver da NVIDIA. Se o erro persistir, entre em contato com </translation>
    </message>
    <message>
        <source>Sorry, an unknown conversion error has occurred. Try disabling NVIDIA GPU acceleration or updating your NVIDIA driver.</source>
        <translation>Ocorreu um erro de conversão desconhecido. Tente desativar a aceleração por GPU NVIDIA ou atualizar o driver da NVIDIA.</translation>
    </message>
    <message>
        <source>Sorry, an unknown conversion error has occurred. Try disabling Intel&amp;reg; HD Graphics acceleration. If you continue to receive this error, please contact </source>
        <translation>Ocorreu um erro de conversão desconhecido. Tente desativar a aceleração Intel&amp;reg; HD Graphics. Se o erro persistir, entre em contato com </translation>
    </message>
    <message>
        <source>Sorry, an unknown conversion error has occurred. Try disabling Intel&amp;reg; HD Graphics acceleration.</source>
        <translation>Ocorreu um erro de conversão desconhecido. Tente desativar a aceleração Intel&amp;reg; HD Graphics.</translation>
    </message>
    <message>
        <source>Conversion error. Please uncheck the &quot;Enable Velocast conversion&quot; option in Preferences and try again. If you continue to see this error, contact </source>
        <translation>Erro de conversão. Desmarque a opção &quot;Ativar conversão Velocast&quot; nas Preferências e tente novamente. Se continuar vendo este erro, entre em contato com </translation>
    </message>
    <message>
        <source>Conversion error. Please uncheck the &quot;Enable Velocast conversion&quot; option in Preferences and try again.</source>
        <translation>Erro de conversão. Desmarque a opção &quot;Ativar conversão Velocast&quot; nas Preferências e tente novamente.</translation>
    </message>
    <message>
        <source>Sorry, unknown conversion error occured. Contact </source>
        <translation>Ocorreu um erro de conversão desconhecido. Entre em contato com </translation>
    </message>
    <message>
        <source>, please.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Sorry, unknown conversion error occured.</source>
        <translation>Ocorreu um erro de conversão desconhecido.</translation>
    </message>
    <message>
        <source>The necessary MP3 codec could not be found. Please follow the &lt;a href=&apos;%1&apos; style=&quot;%2&quot;&gt;link&lt;/a&gt; to download the free MP3 codec.</source>
        <translation>O codec MP3 necessário não foi encontrado. Siga o &lt;a href=&apos;%1&apos; style=&quot;%2&quot;&gt;link&lt;/a&gt; para baixar o codec MP3 gratuito.</translation>
    </message>
    <message>
        <source>Conversion error: output AC3 audio codec is only supported for AC3 input. Please select a different output audio codec.</source>
        <translation>Erro de conversão: o codec de áudio de saída AC3 só é compatível com entrada AC3. Selecione outro codec de áudio de saída.</translation>
    </message>
    <message>
        <source>Conversion error: could not copy the AC3 audio stream. Please select a different output audio codec.</source>
        <translation>Erro de conversão: não foi possível copiar a faixa de áudio AC3. Selecione outro codec de áudio de saída.</translation>
    </message>
    <message>
        <source>Sorry, an error has occurred while opening the file. Please try again. If you continue to receive this error, please contact </source>
        <translation>Ocorreu um erro ao abrir o arquivo. Tente novamente. Se o erro persistir, entre em contato com </translation>
    </message>
    <message>
        <source>Sorry, an error has occurred while opening the file. Please try again.</source>
        <translation>Ocorreu um erro ao abrir o arquivo. Tente novamente.</translation>
    </message>
    <message>
        <source>Sorry, this file is damaged or DRM-protected.</source>
        <translation>Este arquivo está danificado ou protegido por DRM.</translation>
    </message>
    <message>
        <source>Warning. This file is copyright protected and cannot be converted.</source>
        <translation>Aviso. Este arquivo é protegido por direitos autorais e não pode ser convertido.</translation>
    </message>
    <message>
        <source>Warning. Cannot export file</source>
        <translation>Aviso. Não é possível exportar o arquivo</translation>
    </message>
    <message>
        <source>Warning. Cannot export to iTunes because the iTunes application cannot be found. Please &lt;a href=&apos;%2&apos;  style=&quot;%1&quot;&gt;install it&lt;/a&gt; first.</source>
        <translation>Aviso. Não é possível exportar para o iTunes porque o aplicativo iTunes não foi encontrado. &lt;a href=&apos;%2&apos;  style=&quot;%1&quot;&gt;Instale-o&lt;/a&gt; primeiro.</translation>
    </message>
    <message>
        <source>Warning. Cannot use &quot;Upload to…&quot; option, because the Sendwise application cannot be found.</source>
        <translation>Aviso. Não é possível usar a opção &quot;Enviar para…&quot; porque o aplicativo Sendwise não foi encontrado.</translation>
    </message>
    <message>
        <source>Warning. Cannot use &quot;Burn DVD&quot; option, because the Discwright application cannot be found.</source>
        <translation>Aviso. Não é possível usar a opção &quot;Gravar DVD&quot; porque o aplicativo Discwright não foi encontrado.</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings: no streams are suitable for the specified preset.</source>
        <translation>Erro de conversão. Configurações de predefinição inválidas: nenhuma faixa é adequada para a predefinição especificada.</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings: unsupported stream type.</source>
        <translation>Erro de conversão. Configurações de predefinição inválidas: tipo de faixa não suportado.</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings.</source>
        <translation>Erro de conversão. Configurações de predefinição inválidas.</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings: stream type is not supported by the specified format.</source>
        <translation>Erro de conversão. Configurações de predefinição inválidas: o tipo de faixa não é compatível com o formato especificado.</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings: too many streams for specified format.</source>
        <translation>Erro de conversão. Configurações de predefinição inválidas: faixas demais para o formato especificado.</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings: unsupported codec for specified format.</source>
        <translation>Erro de conversão. Configurações de predefinição inválidas: codec não suportado pelo formato especificado.</translation>
    </message>
    <message>
        <source>Conversion error. Sorry, you cannot convert file without audio stream to audio format.</source>
        <translation>Erro de conversão. Não é possível converter um arquivo sem faixa de áudio para um formato de áudio.</translation>
    </message>
    <message>
        <source>Conversion error. Out of memory. Try reducing the width and height for the output file. If you continue to see this error, please contact </source>
        <translation>Erro de conversão. Memória insuficiente. Tente reduzir a largura e a altura do arquivo de saída. Se continuar vendo este erro, entre em contato com </translation>
    </message>
    <message>
        <source>Conversion error. Out of memory. Try reducing the width and height for the output file.</source>
        <translation>Erro de conversão. Memória insuficiente. Tente reduzir a largura e a altura do arquivo de saída.</translation>
    </message>
    <message>
        <source>Sorry, this file is copyright protected and cannot be converted.</source>
        <translation>Este arquivo é protegido por direitos autorais e não pode ser convertido.</translation>
    </message>
    <message>
        <source>The specified files cannot be joined, as some files are missing a video stream. Please make sure that all files contain a video stream or select an audio preset.</source>
        <translation>Os arquivos especificados não podem ser unidos, pois alguns não têm faixa de vídeo. Verifique se todos contêm uma faixa de vídeo ou selecione uma predefinição de áudio.</translation>
    </message>
    <message>
        <source>The specified files cannot be joined, as some files are missing an audio stream. Please make sure that all files contain an audio stream or select &quot;No audio&quot; for all of the files.</source>
        <translation>Os arquivos especificados não podem ser unidos, pois alguns não têm faixa de áudio. Verifique se todos contêm uma faixa de áudio ou selecione &quot;Sem áudio&quot; para todos os arquivos.</translation>
    </message>
    <message>
        <source>Files without a video stream cannot be joined into a video format.</source>
        <translation>Arquivos sem faixa de vídeo não podem ser unidos em um formato de vídeo.</translation>
    </message>
    <message>
        <source>Files without an audio stream cannot be joined into an audio format.</source>
        <translation>Arquivos sem faixa de áudio não podem ser unidos em um formato de áudio.</translation>
    </message>
    <message>
        <source>Please select two or more files for joining</source>
        <translation>Selecione dois ou mais arquivos para unir</translation>
    </message>
    <message>
        <source>Can not create output file</source>
        <translation>Não é possível criar o arquivo de saída</translation>
    </message>
    <message>
        <source>The input file is corrupted or missing from the specified location.</source>
        <translation>O arquivo de entrada está corrompido ou ausente do local especificado.</translation>
    </message>
</context>
</TS>
