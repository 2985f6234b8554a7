<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>A valid absolute project path is required</source>
            <translation>É necessário um caminho de projeto absoluto válido</translation>
        </message>
        <message>
            <source>Project path must be a directory</source>
            <translation>O caminho do projeto deve ser uma pasta</translation>
        </message>
    </context>
</TS>
