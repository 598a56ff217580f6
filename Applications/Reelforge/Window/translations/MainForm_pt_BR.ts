<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>MainFormClass</name>
    <message>
        <source>Ordane Reelforge</source>
        <translation>Ordane Reelforge</translation>
    </message>
    <message>
        <source> About product</source>
        <translation> Sobre o produto</translation>
    </message>
    <message>
        <source> Preferences...</source>
        <translation> Preferências...</translation>
    </message>
    <message>
        <source> Check for Updates</source>
        <translation> Verificar atualizações</translation>
    </message>
    <message>
        <source> Hide</source>
        <translation> Ocultar</translation>
    </message>
    <message>
        <source> Hide Others</source>
        <translation> Ocultar outros</translation>
    </message>
    <message>
        <source> Quit</source>
        <translation> Sair</translation>
    </message>
    <message>
        <source>Help Topics...</source>
        <translation>Tópicos de ajuda...</translation>
    </message>
    <message>
        <source>Show help</source>
        <translation>Mostrar ajuda</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Perguntas frequentes</translation>
    </message>
    <message>
        <source>Show FAQ</source>
        <translation>Mostrar perguntas frequentes</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Tópicos de ajuda</translation>
    </message>
    <message>
        <source>Visit Homepage</source>
        <translation>Visitar a página inicial</translation>
    </message>
    <message>
        <source>Show about</source>
        <translation>Mostrar informações</translation>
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
        <translation>Trazer para a frente</translation>
    </message>
    <message>
        <source>Add Video...</source>
        <translation>Adicionar vídeo...</translation>
    </message>
    <message>
        <source>Add Video</source>
        <translation>Adicionar vídeo</translation>
    </message>
    <message>
        <source>Add Audio...</source>
        <translation>Adicionar áudio...</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>Informações do arquivo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Caption effect</source>
        <translation>Efeito de legenda</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Remover tudo</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>Marcar tudo</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <source> Style</source>
        <translation> Estilo</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source> Show Player</source>
        <translation> Mostrar o player</translation>
    </message>
    <message>
        <source> FAQ</source>
        <translation> Perguntas frequentes</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Rotate video</source>
        <translation>Girar o vídeo</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Adjust video</source>
        <translation>Ajustar o vídeo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel changes</source>
        <translation>Cancelar as alterações</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Apply effect to selected files</source>
        <translation>Aplicar o efeito aos arquivos selecionados</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Reset effect settings to default</source>
        <translation>Redefinir as configurações do efeito para o padrão</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Adicionar pasta...</translation>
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
        <translation>Adicionar pasta</translation>
    </message>
    <message>
        <source>Add DVD...</source>
        <translation>Adicionar DVD...</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Reproduzir/Pausar</translation>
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
        <translation>Próximo quadro</translation>
    </message>
    <message>
        <source>NextFrame</source>
        <translation>NextFrame</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Próximo quadro</translation>
    </message>
    <message>
        <source>Previous Frame</source>
        <translation>Quadro anterior</translation>
    </message>
    <message>
        <source>PrevFrame</source>
        <translation>PrevFrame</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Quadro anterior</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Tela cheia</translation>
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
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source> Help Topics</source>
        <translation> Tópicos de ajuda</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>Legendas</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Marca d’água</translation>
    </message>
    <message>
        <source>horizontalSeparator</source>
        <translation>horizontalSeparator</translation>
    </message>
    <message>
        <source>Show Player</source>
        <translation>Mostrar o player</translation>
    </message>
    <message>
        <source>MacOSMenu</source>
        <translation>MacOSMenu</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source> Edit</source>
        <translation> Editar</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Reprodução</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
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
        <translation>Janela</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Cannot play file</source>
        <translation>Não é possível reproduzir o arquivo</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Predefinição:</translation>
    </message>
    <message>
        <source>Preset settings</source>
        <translation>Configurações da predefinição</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Destino:</translation>
    </message>
    <message>
        <source>Browse output directory</source>
        <translation>Procurar a pasta de saída</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Join converted files</source>
        <translation>Juntar os arquivos convertidos</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Juntar</translation>
    </message>
    <message>
        <source>Convert checked item(s)</source>
        <translation>Converter os itens marcados</translation>
    </message>
    <message>
        <source>CONVERT</source>
        <translation>CONVERTER</translation>
    </message>
    <message>
        <source>Total progress:</source>
        <translation>Progresso total:</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Total progress</source>
        <translation>Progresso total</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation>Tempo decorrido:</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>Remaining time:</source>
        <translation>Tempo restante:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>PARAR</translation>
    </message>
    <message>
        <source>Add Audio</source>
        <translation>Adicionar áudio</translation>
    </message>
    <message>
        <source>Add DVD</source>
        <translation>Adicionar DVD</translation>
    </message>
    <message>
        <source>Subscribe to our YouTube channel</source>
        <translation>Inscreva-se no nosso canal do YouTube</translation>
    </message>
    <message>
        <source>Follow us on Google+</source>
        <translation>Siga-nos no Google+</translation>
    </message>
    <message>
        <source>Like us on Facebook</source>
        <translation>Curta-nos no Facebook</translation>
    </message>
    <message>
        <source>Join us on VKontakte</source>
        <translation>Junte-se a nós no VKontakte</translation>
    </message>
    <message>
        <source>Visit homepage</source>
        <translation>Visitar a página inicial</translation>
    </message>
</context>
</TS>
