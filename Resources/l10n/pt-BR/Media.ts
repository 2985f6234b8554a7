<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>first %1 frames</source>
            <translation>primeiros %1 quadros</translation>
        </message>
        <message>
            <source>%1 frames</source>
            <translation>%1 quadros</translation>
        </message>
        <message>
            <source>Can't show this file</source>
            <translation>Não é possível mostrar este arquivo</translation>
        </message>
        <message>
            <source>Open in Default App</source>
            <translation>Abrir no App Padrão</translation>
        </message>
        <message>
            <source>Edit as Text</source>
            <translation>Editar como Texto</translation>
        </message>
        <message>
            <source>Image, %1</source>
            <translation>Imagem, %1</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>Zoom</translation>
        </message>
        <message>
            <source>Pause Animation</source>
            <translation>Pausar Animação</translation>
        </message>
        <message>
            <source>Play Animation</source>
            <translation>Reproduzir Animação</translation>
        </message>
        <message>
            <source>%1 percent</source>
            <translation>%1 por cento</translation>
        </message>
        <message>
            <source>Loading</source>
            <translation>Carregando</translation>
        </message>
        <message>
            <source>The file couldn't be read.</source>
            <translation>Não foi possível ler o arquivo.</translation>
        </message>
        <message>
            <source>This PDF couldn't be opened. The file may be damaged.</source>
            <translation>Não foi possível abrir este PDF. O arquivo pode estar danificado.</translation>
        </message>
        <message>
            <source>This PDF is password protected.</source>
            <translation>Este PDF é protegido por senha.</translation>
        </message>
        <message>
            <source>PDF document</source>
            <translation>Documento PDF</translation>
        </message>
        <message>
            <source>Playback position</source>
            <translation>Posição da reprodução</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>Volume</translation>
        </message>
        <message>
            <source>%1 of %2</source>
            <translation>%1 de %2</translation>
        </message>
        <message>
            <source>Video player</source>
            <translation>Player de vídeo</translation>
        </message>
        <message>
            <source>This isn't an image, video, audio file or PDF.</source>
            <translation>Isto não é uma imagem, vídeo, arquivo de áudio nem PDF.</translation>
        </message>
        <message>
            <source>This image is empty, or its format isn't supported.</source>
            <translation>Esta imagem está vazia ou o formato não é compatível.</translation>
        </message>
        <message>
            <source>This image couldn't be decoded. The file may be damaged.</source>
            <translation>Não foi possível decodificar esta imagem. O arquivo pode estar danificado.</translation>
        </message>
        <message>
            <source>This SVG couldn't be drawn. It may use features Linux can't render.</source>
            <translation>Não foi possível desenhar este SVG. Ele pode usar recursos que o Linux não consegue renderizar.</translation>
        </message>
        <message>
            <source>Zoom Out (Ctrl-)</source>
            <translation>Reduzir (Ctrl-)</translation>
        </message>
        <message>
            <source>Zoom In (Ctrl+)</source>
            <translation>Ampliar (Ctrl+)</translation>
        </message>
        <message>
            <source>Actual Size</source>
            <translation>Tamanho Real</translation>
        </message>
        <message>
            <source>Zoom to Fit (Ctrl+0)</source>
            <translation>Ajustar à Janela (Ctrl+0)</translation>
        </message>
        <message>
            <source>This image is too large to show (%1 pixels).</source>
            <translation>Esta imagem é grande demais para ser exibida (%1 pixels).</translation>
        </message>
        <message>
            <source>Page %1 of %2</source>
            <translation>Página %1 de %2</translation>
        </message>
        <message>
            <source>Picture in Picture</source>
            <translation>Picture in Picture</translation>
        </message>
        <message>
            <source>Full Screen</source>
            <translation>Tela cheia</translation>
        </message>
        <message>
            <source>Exit Full Screen</source>
            <translation>Sair da tela cheia</translation>
        </message>
        <message>
            <source>Back to the Tab</source>
            <translation>Voltar para a aba</translation>
        </message>
        <message>
            <source>Playing in Picture in Picture</source>
            <translation>Reproduzindo em Picture in Picture</translation>
        </message>
        <message>
            <source>Playing in Full Screen</source>
            <translation>Reproduzindo em tela cheia</translation>
        </message>
    </context>
</TS>
