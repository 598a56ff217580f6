<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>MainFormClass</name>
    <message>
        <source>Ordane Reelforge</source>
        <translation>Ordane Reelforge</translation>
    </message>
    <message>
        <source> About product</source>
        <translation> Acerca del producto</translation>
    </message>
    <message>
        <source> Preferences...</source>
        <translation> Preferencias...</translation>
    </message>
    <message>
        <source> Check for Updates</source>
        <translation> Buscar actualizaciones</translation>
    </message>
    <message>
        <source> Hide</source>
        <translation> Ocultar</translation>
    </message>
    <message>
        <source> Hide Others</source>
        <translation> Ocultar otros</translation>
    </message>
    <message>
        <source> Quit</source>
        <translation> Salir</translation>
    </message>
    <message>
        <source>Help Topics...</source>
        <translation>Temas de ayuda...</translation>
    </message>
    <message>
        <source>Show help</source>
        <translation>Mostrar la ayuda</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Preguntas frecuentes</translation>
    </message>
    <message>
        <source>Show FAQ</source>
        <translation>Mostrar las preguntas frecuentes</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Temas de ayuda</translation>
    </message>
    <message>
        <source>Visit Homepage</source>
        <translation>Visitar la página web</translation>
    </message>
    <message>
        <source>Show about</source>
        <translation>Mostrar «Acerca de»</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Traer al frente</translation>
    </message>
    <message>
        <source>Add Video...</source>
        <translation>Añadir vídeo...</translation>
    </message>
    <message>
        <source>Add Video</source>
        <translation>Añadir vídeo</translation>
    </message>
    <message>
        <source>Add Audio...</source>
        <translation>Añadir audio...</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>Información del archivo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Caption effect</source>
        <translation>Efecto de rótulo</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Quitar todo</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>Marcar todo</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Desmarcar todo</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source> Style</source>
        <translation> Estilo</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source> Show Player</source>
        <translation> Mostrar el reproductor</translation>
    </message>
    <message>
        <source> FAQ</source>
        <translation> Preguntas frecuentes</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Rotate video</source>
        <translation>Girar el vídeo</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Adjust video</source>
        <translation>Ajustar el vídeo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel changes</source>
        <translation>Cancelar los cambios</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Apply effect to selected files</source>
        <translation>Aplicar el efecto a los archivos seleccionados</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Reset effect settings to default</source>
        <translation>Restablecer los ajustes predeterminados del efecto</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Añadir carpeta...</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>AddFolder</source>
        <translation>AddFolder</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Añadir carpeta</translation>
    </message>
    <message>
        <source>Add DVD...</source>
        <translation>Añadir DVD...</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Reproducir/Pausa</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>PlayPause</source>
        <translation>PlayPause</translation>
    </message>
    <message>
        <source>Next Frame</source>
        <translation>Fotograma siguiente</translation>
    </message>
    <message>
        <source>NextFrame</source>
        <translation>NextFrame</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Fotograma siguiente</translation>
    </message>
    <message>
        <source>Previous Frame</source>
        <translation>Fotograma anterior</translation>
    </message>
    <message>
        <source>PrevFrame</source>
        <translation>PrevFrame</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Fotograma anterior</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Alt+Enter</source>
        <translation>Alt+Enter</translation>
    </message>
    <message>
        <source>GoFullscreen</source>
        <translation>GoFullscreen</translation>
    </message>
    <message>
        <source>FullScreen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source> Help Topics</source>
        <translation> Temas de ayuda</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>Rótulos</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Marca de agua</translation>
    </message>
    <message>
        <source>horizontalSeparator</source>
        <translation>horizontalSeparator</translation>
    </message>
    <message>
        <source>Show Player</source>
        <translation>Mostrar el reproductor</translation>
    </message>
    <message>
        <source>MacOSMenu</source>
        <translation>MacOSMenu</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source> Edit</source>
        <translation> Edición</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Reproducción</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source> Language</source>
        <translation> Idioma</translation>
    </message>
    <message>
        <source> Theme</source>
        <translation> Tema</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Cannot play file</source>
        <translation>No se puede reproducir el archivo</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Preajuste:</translation>
    </message>
    <message>
        <source>Preset settings</source>
        <translation>Ajustes del preajuste</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Destino:</translation>
    </message>
    <message>
        <source>Browse output directory</source>
        <translation>Elegir la carpeta de salida</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Join converted files</source>
        <translation>Unir los archivos convertidos</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unir</translation>
    </message>
    <message>
        <source>Convert checked item(s)</source>
        <translation>Convertir los elementos marcados</translation>
    </message>
    <message>
        <source>CONVERT</source>
        <translation>CONVERTIR</translation>
    </message>
    <message>
        <source>Total progress:</source>
        <translation>Progreso total:</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0 %</translation>
    </message>
    <message>
        <source>Total progress</source>
        <translation>Progreso total</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation>Tiempo transcurrido:</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>Remaining time:</source>
        <translation>Tiempo restante:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>DETENER</translation>
    </message>
    <message>
        <source>Add Audio</source>
        <translation>Añadir audio</translation>
    </message>
    <message>
        <source>Add DVD</source>
        <translation>Añadir DVD</translation>
    </message>
    <message>
        <source>Subscribe to our YouTube channel</source>
        <translation>Suscríbase a nuestro canal de YouTube</translation>
    </message>
    <message>
        <source>Follow us on Google+</source>
        <translation>Síganos en Google+</translation>
    </message>
    <message>
        <source>Like us on Facebook</source>
        <translation>Síganos en Facebook</translation>
    </message>
    <message>
        <source>Join us on VKontakte</source>
        <translation>Únase a nosotros en VKontakte</translation>
    </message>
    <message>
        <source>Visit homepage</source>
        <translation>Visitar la página web</translation>
    </message>
</context>
</TS>
