<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Nothing saved: the field holds only spaces.</source>
            <translation>Ничего не сохранено: в поле только пробелы.</translation>
        </message>
        <message>
            <source>Nothing saved: no value was found in the pasted text.</source>
            <translation>Ничего не сохранено: во вставленном тексте не найдено значение.</translation>
        </message>
        <message>
            <source>Not saved: the keyring refused it. The text is still in the field.</source>
            <translation>Не сохранено: связка ключей отказала. Текст остался в поле.</translation>
        </message>
    </context>
</TS>
