<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Nothing saved: the field holds only spaces.</source>
            <translation>Нічого не збережено: у полі лише пробіли.</translation>
        </message>
        <message>
            <source>Nothing saved: no value was found in the pasted text.</source>
            <translation>Нічого не збережено: у вставленому тексті не знайдено значення.</translation>
        </message>
        <message>
            <source>Not saved: the keyring refused it. The text is still in the field.</source>
            <translation>Не збережено: в’язка ключів відмовила. Текст лишився в полі.</translation>
        </message>
    </context>
</TS>
