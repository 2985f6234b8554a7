<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>The file “%1” could not be saved.</source>
            <translation>Не вдалося зберегти файл «%1».</translation>
        </message>
        <message>
            <source>The keyring did what was asked.</source>
            <translation>В’язка ключів виконала запит.</translation>
        </message>
        <message>
            <source>The keyring holds no such item.</source>
            <translation>У в’язці ключів немає такого елемента.</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again.</source>
            <translation>В’язку ключів заблоковано. Розблокуйте її та спробуйте ще раз.</translation>
        </message>
        <message>
            <source>The keyring refused access.</source>
            <translation>В’язка ключів відмовила в доступі.</translation>
        </message>
        <message>
            <source>The keyring's unlock prompt was dismissed.</source>
            <translation>Запит на розблокування в’язки ключів закрито.</translation>
        </message>
        <message>
            <source>No keyring is available: no Secret Service answers on the session bus.</source>
            <translation>В’язка ключів недоступна: на шині сеансу не відповідає жодна служба Secret Service.</translation>
        </message>
        <message>
            <source>The keyring already holds this item.</source>
            <translation>У в’язці ключів уже є цей елемент.</translation>
        </message>
        <message>
            <source>The keyring could not make sense of the request.</source>
            <translation>В’язка ключів не змогла зрозуміти запит.</translation>
        </message>
        <message>
            <source>The keyring service failed.</source>
            <translation>Збій служби в’язки ключів.</translation>
        </message>
    </context>
</TS>
