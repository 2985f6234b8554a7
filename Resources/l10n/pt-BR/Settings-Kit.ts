<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Nothing saved: the field holds only spaces.</source>
            <translation>Nada foi salvo: o campo contém apenas espaços.</translation>
        </message>
        <message>
            <source>Nothing saved: no value was found in the pasted text.</source>
            <translation>Nada foi salvo: nenhum valor foi encontrado no texto colado.</translation>
        </message>
        <message>
            <source>Not saved: the keyring refused it. The text is still in the field.</source>
            <translation>Não salvo: o chaveiro recusou. O texto continua no campo.</translation>
        </message>
    </context>
</TS>
