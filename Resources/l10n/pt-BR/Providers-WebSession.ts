<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>The %1 sign-in window cannot open: Quibcrest could not load its browser engine. Reinstalling Quibcrest brings it back.</source>
            <translation>A janela de entrada do %1 não pode abrir: o Quibcrest não conseguiu carregar seu mecanismo de navegador. Reinstalar o Quibcrest o traz de volta.</translation>
        </message>
    </context>
</TS>
