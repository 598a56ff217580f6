<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>Sorry, an unknown conversion error has occurred. Try disabling NVIDIA GPU acceleration or updating your NVIDIA driver. If you continue to receive this error, please contact </source>
        <translation>Произошла неизвестная ошибка конвертации. Попробуйте отключить ускорение NVIDIA GPU или обновить драйвер NVIDIA. Если ошибка повторится, обратитесь по адресу </translation>
    </message>
    <message>
        <source>Sorry, an unknown conversion error has occurred. Try disabling NVIDIA GPU acceleration or updating your NVIDIA driver.</source>
        <translation>Произошла неизвестная ошибка конвертации. Попробуйте отключить ускорение NVIDIA GPU или обновить драйвер NVIDIA.</translation>
    </message>
    <message>
        <source>Sorry, an unknown conversion error has occurred. Try disabling Intel&amp;reg; HD Graphics acceleration. If you continue to receive this error, please contact </source>
        <translation>Произошла неизвестная ошибка конвертации. Попробуйте отключить ускорение Intel&amp;reg; HD Graphics. Если ошибка повторится, обратитесь по адресу </translation>
    </message>
    <message>
        <source>Sorry, an unknown conversion error has occurred. Try disabling Intel&amp;reg; HD Graphics acceleration.</source>
        <translation>Произошла неизвестная ошибка конвертации. Попробуйте отключить ускорение Intel&amp;reg; HD Graphics.</translation>
    </message>
    <message>
        <source>Conversion error. Please uncheck the &quot;Enable Velocast conversion&quot; option in Preferences and try again. If you continue to see this error, contact </source>
        <translation>Ошибка конвертации. Снимите флажок «Включить конвертацию Velocast» в настройках и повторите попытку. Если ошибка не исчезнет, обратитесь по адресу </translation>
    </message>
    <message>
        <source>Conversion error. Please uncheck the &quot;Enable Velocast conversion&quot; option in Preferences and try again.</source>
        <translation>Ошибка конвертации. Снимите флажок «Включить конвертацию Velocast» в настройках и повторите попытку.</translation>
    </message>
    <message>
        <source>Sorry, unknown conversion error occured. Contact </source>
        <translation>Произошла неизвестная ошибка конвертации. Обратитесь по адресу </translation>
    </message>
    <message>
        <source>, please.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Sorry, unknown conversion error occured.</source>
        <translation>Произошла неизвестная ошибка конвертации.</translation>
    </message>
    <message>
        <source>The necessary MP3 codec could not be found. Please follow the &lt;a href=&apos;%1&apos; style=&quot;%2&quot;&gt;link&lt;/a&gt; to download the free MP3 codec.</source>
        <translation>Не найден необходимый кодек MP3. Перейдите по &lt;a href=&apos;%1&apos; style=&quot;%2&quot;&gt;ссылке&lt;/a&gt;, чтобы скачать бесплатный кодек MP3.</translation>
    </message>
    <message>
        <source>Conversion error: output AC3 audio codec is only supported for AC3 input. Please select a different output audio codec.</source>
        <translation>Ошибка конвертации: выходной аудиокодек AC3 поддерживается только для входа AC3. Выберите другой выходной аудиокодек.</translation>
    </message>
    <message>
        <source>Conversion error: could not copy the AC3 audio stream. Please select a different output audio codec.</source>
        <translation>Ошибка конвертации: не удалось скопировать аудиодорожку AC3. Выберите другой выходной аудиокодек.</translation>
    </message>
    <message>
        <source>Sorry, an error has occurred while opening the file. Please try again. If you continue to receive this error, please contact </source>
        <translation>При открытии файла произошла ошибка. Повторите попытку. Если ошибка повторится, обратитесь по адресу </translation>
    </message>
    <message>
        <source>Sorry, an error has occurred while opening the file. Please try again.</source>
        <translation>При открытии файла произошла ошибка. Повторите попытку.</translation>
    </message>
    <message>
        <source>Sorry, this file is damaged or DRM-protected.</source>
        <translation>Этот файл повреждён или защищён DRM.</translation>
    </message>
    <message>
        <source>Warning. This file is copyright protected and cannot be converted.</source>
        <translation>Внимание. Этот файл защищён авторским правом и не может быть конвертирован.</translation>
    </message>
    <message>
        <source>Warning. Cannot export file</source>
        <translation>Внимание. Не удаётся экспортировать файл</translation>
    </message>
    <message>
        <source>Warning. Cannot export to iTunes because the iTunes application cannot be found. Please &lt;a href=&apos;%2&apos;  style=&quot;%1&quot;&gt;install it&lt;/a&gt; first.</source>
        <translation>Внимание. Не удаётся экспортировать в iTunes, так как приложение iTunes не найдено. Сначала &lt;a href=&apos;%2&apos;  style=&quot;%1&quot;&gt;установите его&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Warning. Cannot use &quot;Upload to…&quot; option, because the Sendwise application cannot be found.</source>
        <translation>Внимание. Невозможно использовать параметр «Загрузить в…», так как приложение Sendwise не найдено.</translation>
    </message>
    <message>
        <source>Warning. Cannot use &quot;Burn DVD&quot; option, because the Discwright application cannot be found.</source>
        <translation>Внимание. Невозможно использовать параметр «Записать DVD», так как приложение Discwright не найдено.</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings: no streams are suitable for the specified preset.</source>
        <translation>Ошибка конвертации. Неверные параметры предустановки: ни одна дорожка не подходит для указанной предустановки.</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings: unsupported stream type.</source>
        <translation>Ошибка конвертации. Неверные параметры предустановки: неподдерживаемый тип дорожки.</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings.</source>
        <translation>Ошибка конвертации. Неверные параметры предустановки.</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings: stream type is not supported by the specified format.</source>
        <translation>Ошибка конвертации. Неверные параметры предустановки: тип дорожки не поддерживается указанным форматом.</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings: too many streams for specified format.</source>
        <translation>Ошибка конвертации. Неверные параметры предустановки: слишком много дорожек для указанного формата.</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings: unsupported codec for specified format.</source>
        <translation>Ошибка конвертации. Неверные параметры предустановки: кодек не поддерживается указанным форматом.</translation>
    </message>
    <message>
        <source>Conversion error. Sorry, you cannot convert file without audio stream to audio format.</source>
        <translation>Ошибка конвертации. Файл без аудиодорожки нельзя конвертировать в аудиоформат.</translation>
    </message>
    <message>
        <source>Conversion error. Out of memory. Try reducing the width and height for the output file. If you continue to see this error, please contact </source>
        <translation>Ошибка конвертации. Недостаточно памяти. Попробуйте уменьшить ширину и высоту выходного файла. Если ошибка не исчезнет, обратитесь по адресу </translation>
    </message>
    <message>
        <source>Conversion error. Out of memory. Try reducing the width and height for the output file.</source>
        <translation>Ошибка конвертации. Недостаточно памяти. Попробуйте уменьшить ширину и высоту выходного файла.</translation>
    </message>
    <message>
        <source>Sorry, this file is copyright protected and cannot be converted.</source>
        <translation>Этот файл защищён авторским правом и не может быть конвертирован.</translation>
    </message>
    <message>
        <source>The specified files cannot be joined, as some files are missing a video stream. Please make sure that all files contain a video stream or select an audio preset.</source>
        <translation>Указанные файлы нельзя объединить: в некоторых нет видеодорожки. Убедитесь, что во всех файлах есть видеодорожка, или выберите аудиопредустановку.</translation>
    </message>
    <message>
        <source>The specified files cannot be joined, as some files are missing an audio stream. Please make sure that all files contain an audio stream or select &quot;No audio&quot; for all of the files.</source>
        <translation>Указанные файлы нельзя объединить: в некоторых нет аудиодорожки. Убедитесь, что во всех файлах есть аудиодорожка, или выберите «Без звука» для всех файлов.</translation>
    </message>
    <message>
        <source>Files without a video stream cannot be joined into a video format.</source>
        <translation>Файлы без видеодорожки нельзя объединить в видеоформат.</translation>
    </message>
    <message>
        <source>Files without an audio stream cannot be joined into an audio format.</source>
        <translation>Файлы без аудиодорожки нельзя объединить в аудиоформат.</translation>
    </message>
    <message>
        <source>Please select two or more files for joining</source>
        <translation>Выберите два или более файлов для объединения</translation>
    </message>
    <message>
        <source>Can not create output file</source>
        <translation>Не удаётся создать выходной файл</translation>
    </message>
    <message>
        <source>The input file is corrupted or missing from the specified location.</source>
        <translation>Входной файл повреждён или отсутствует в указанном месте.</translation>
    </message>
</context>
</TS>
