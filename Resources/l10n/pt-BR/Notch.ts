<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Right</source>
            <translation>Direita</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Esquerda</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>Topo</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>Base</translation>
        </message>
        <message>
            <source>Attached to the right-hand screen edge. Alt-drag to move up or down.</source>
            <translation>Presa à borda direita da tela. Arraste com Alt para mover para cima ou para baixo.</translation>
        </message>
        <message>
            <source>Attached to the left-hand screen edge. Alt-drag to move up or down.</source>
            <translation>Presa à borda esquerda da tela. Arraste com Alt para mover para cima ou para baixo.</translation>
        </message>
        <message>
            <source>A wide bar across the top, readings side by side. On a screen with a notch of its own it runs up to meet it, so the two read as one shape.</source>
            <translation>Uma barra larga no topo, com as leituras lado a lado. Em uma tela com notch próprio, ela sobe até encontrá-lo, e os dois parecem uma única forma.</translation>
        </message>
        <message>
            <source>Attached to the bottom screen edge. Alt-drag to move left or right.</source>
            <translation>Presa à borda inferior da tela. Arraste com Alt para mover para a esquerda ou para a direita.</translation>
        </message>
        <message>
            <source>Keep open</source>
            <translation>Manter aberto</translation>
        </message>
        <message>
            <source>Refresh now</source>
            <translation>Atualizar agora</translation>
        </message>
        <message>
            <source>Move to</source>
            <translation>Mover para</translation>
        </message>
    </context>
</TS>
