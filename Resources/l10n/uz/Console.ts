<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Unsupported appearance settings. The saved file was preserved.</source>
            <translation>Koʻrinish sozlamalari qoʻllab-quvvatlanmaydi. Saqlangan fayl oʻzgarishsiz qoldirildi.</translation>
        </message>
        <message>
            <source>Invalid appearance mode.</source>
            <translation>Koʻrinish rejimi notoʻgʻri.</translation>
        </message>
        <message>
            <source>Invalid saved palette.</source>
            <translation>Saqlangan palitra notoʻgʻri.</translation>
        </message>
        <message>
            <source>Use six-digit HEX colors.</source>
            <translation>Olti xonali HEX ranglardan foydalaning.</translation>
        </message>
        <message>
            <source>Invalid theme style.</source>
            <translation>Mavzu uslubi notoʻgʻri.</translation>
        </message>
        <message>
            <source>Invalid theme style value.</source>
            <translation>Mavzu uslubi qiymati notoʻgʻri.</translation>
        </message>
        <message>
            <source>Invalid glass setting.</source>
            <translation>Shisha sozlamasi notoʻgʻri.</translation>
        </message>
        <message>
            <source>Could not read appearance.json. The original file is preserved.</source>
            <translation>appearance.json faylini oʻqib boʻlmadi. Asl fayl saqlab qolindi.</translation>
        </message>
        <message>
            <source>Unknown appearance change.</source>
            <translation>Nomaʼlum koʻrinish oʻzgarishi.</translation>
        </message>
        <message>
            <source>Unknown theme.</source>
            <translation>Nomaʼlum mavzu.</translation>
        </message>
        <message>
            <source>Unknown color.</source>
            <translation>Nomaʼlum rang.</translation>
        </message>
        <message>
            <source>A valid absolute project path is required</source>
            <translation>Loyihaning yaroqli mutlaq yoʻli talab qilinadi</translation>
        </message>
        <message>
            <source>Project path must be a directory</source>
            <translation>Loyiha yoʻli jild boʻlishi kerak</translation>
        </message>
    </context>
</TS>
