<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Device accent color</source>
            <translation>Cor de destaque do dispositivo</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>Automático</translation>
        </message>
        <message>
            <source>5-Hour Limit</source>
            <translation>Limite de 5 horas</translation>
        </message>
        <message>
            <source>Gemini Models</source>
            <translation>Modelos Gemini</translation>
        </message>
        <message>
            <source>Claude and GPT models</source>
            <translation>Modelos Claude e GPT</translation>
        </message>
        <message>
            <source>Taskbar</source>
            <translation>Barra de tarefas</translation>
        </message>
        <message>
            <source>A normal app icon in the taskbar while Quibcrest is running.</source>
            <translation>Um ícone de app normal na barra de tarefas enquanto o Quibcrest estiver em execução.</translation>
        </message>
        <message>
            <source>Menu bar</source>
            <translation>Barra de menus</translation>
        </message>
        <message>
            <source>A small icon in the menu bar instead, and nothing in the taskbar.</source>
            <translation>Em vez disso, um pequeno ícone na barra de menus e nada na barra de tarefas.</translation>
        </message>
        <message>
            <source>Neither</source>
            <translation>Nenhum</translation>
        </message>
        <message>
            <source>No icon anywhere. Open Quibcrest again from the applications menu to bring these settings back.</source>
            <translation>Nenhum ícone em lugar algum. Abra o Quibcrest novamente pelo menu de aplicativos para voltar a estas configurações.</translation>
        </message>
        <message>
            <source>Main display</source>
            <translation>Tela principal</translation>
        </message>
        <message>
            <source>The notch appears only on the display with the menu bar.</source>
            <translation>O notch aparece apenas na tela com a barra de menus.</translation>
        </message>
        <message>
            <source>All displays</source>
            <translation>Todas as telas</translation>
        </message>
        <message>
            <source>Each display gets its own notch, and hovering one opens only that one.</source>
            <translation>Cada tela tem seu próprio notch, e passar o cursor sobre um deles abre apenas aquele.</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>Pequeno</translation>
        </message>
        <message>
            <source>Takes the least room on the edge. Readable, but not from across the desk.</source>
            <translation>Ocupa o mínimo de espaço na borda. Legível, mas não do outro lado da mesa.</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Médio</translation>
        </message>
        <message>
            <source>The size the notch was drawn at.</source>
            <translation>O tamanho para o qual o notch foi desenhado.</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>Grande</translation>
        </message>
        <message>
            <source>Easier to read at a glance, and harder to ignore.</source>
            <translation>Mais fácil de ler de relance e mais difícil de ignorar.</translation>
        </message>
        <message>
            <source>Liquid Glass</source>
            <translation>Liquid Glass</translation>
        </message>
        <message>
            <source>System Liquid Glass. Follows this computer's Appearance settings, including Clear or Tinted glass and light or dark mode.</source>
            <translation>Liquid Glass do sistema. Segue as configurações de aparência deste computador, incluindo vidro transparente ou tingido e modo claro ou escuro.</translation>
        </message>
        <message>
            <source>Dark glass</source>
            <translation>Vidro escuro</translation>
        </message>
        <message>
            <source>Liquid Glass tinted black. Always dark, whatever this computer's appearance.</source>
            <translation>Liquid Glass tingido de preto. Sempre escuro, independentemente da aparência deste computador.</translation>
        </message>
        <message>
            <source>Solid black</source>
            <translation>Preto sólido</translation>
        </message>
        <message>
            <source>The original opaque black notch. Always dark, whatever this computer's appearance.</source>
            <translation>O notch preto opaco original. Sempre escuro, independentemente da aparência deste computador.</translation>
        </message>
        <message>
            <source>Always show</source>
            <translation>Sempre mostrar</translation>
        </message>
        <message>
            <source>The notch stays open with every reading visible.</source>
            <translation>O notch fica aberto, com todos os valores visíveis.</translation>
        </message>
        <message>
            <source>Show on hover</source>
            <translation>Mostrar ao passar o cursor</translation>
        </message>
        <message>
            <source>A small pill at the screen edge that opens when you reach it.</source>
            <translation>Uma pequena pílula na borda da tela que se abre quando o cursor chega até ela.</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Ocultar</translation>
        </message>
        <message>
            <source>Nothing on screen. The readings stay in the menu bar menu when App icon is Menu bar. Otherwise, open Quibcrest again from the applications menu to bring these settings back.</source>
            <translation>Nada na tela. Os valores continuam no menu da barra de menus quando “Ícone do app” está definido como “Barra de menus”. Caso contrário, abra o Quibcrest novamente pelo menu de aplicativos para voltar a estas configurações.</translation>
        </message>
        <message>
            <source>3 seconds</source>
            <translation>3 segundos</translation>
        </message>
        <message>
            <source>Long enough to notice, short enough to ignore.</source>
            <translation>Tempo suficiente para notar, curto o bastante para ignorar.</translation>
        </message>
        <message>
            <source>5 seconds</source>
            <translation>5 segundos</translation>
        </message>
        <message>
            <source>Long enough to read the session's name and reach for it.</source>
            <translation>Tempo suficiente para ler o nome da sessão e clicar nela.</translation>
        </message>
        <message>
            <source>10 seconds</source>
            <translation>10 segundos</translation>
        </message>
        <message>
            <source>Stays until you have had a chance to look up.</source>
            <translation>Fica visível até você ter a chance de levantar os olhos.</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Desativado</translation>
        </message>
        <message>
            <source>One ring per provider, showing the headline limit. The weekly allowance stays in the hover card.</source>
            <translation>Um anel por provedor, mostrando o limite principal. A cota semanal fica no cartão exibido ao passar o cursor.</translation>
        </message>
        <message>
            <source>Inside</source>
            <translation>Dentro</translation>
        </message>
        <message>
            <source>A thinner ring for the weekly limit, drawn inside the main one. It shares the gap with the working indicator.</source>
            <translation>Um anel mais fino para o limite semanal, desenhado dentro do anel principal. Ele divide o espaço com o indicador de atividade.</translation>
        </message>
        <message>
            <source>Outside</source>
            <translation>Fora</translation>
        </message>
        <message>
            <source>A thinner ring for the weekly limit, drawn around the main one, in the margin between the ring and the notch edge.</source>
            <translation>Um anel mais fino para o limite semanal, desenhado ao redor do anel principal, na margem entre o anel e a borda do notch.</translation>
        </message>
        <message>
            <source>Linux refused this — try moving Quibcrest to the applications folder.</source>
            <translation>O Linux recusou — tente mover o Quibcrest para a pasta de aplicativos.</translation>
        </message>
        <message>
            <source>Sun</source>
            <translation>dom</translation>
        </message>
        <message>
            <source>Mon</source>
            <translation>seg</translation>
        </message>
        <message>
            <source>Tue</source>
            <translation>ter</translation>
        </message>
        <message>
            <source>Wed</source>
            <translation>qua</translation>
        </message>
        <message>
            <source>Thu</source>
            <translation>qui</translation>
        </message>
        <message>
            <source>Fri</source>
            <translation>sex</translation>
        </message>
        <message>
            <source>Sat</source>
            <translation>sáb</translation>
        </message>
        <message>
            <source>Window %1</source>
            <translation>Janela %1</translation>
        </message>
    </context>
</TS>
