<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>The file “%1” could not be saved.</source>
            <translation>Не удалось сохранить файл «%1».</translation>
        </message>
        <message>
            <source>The keyring did what was asked.</source>
            <translation>Связка ключей выполнила запрос.</translation>
        </message>
        <message>
            <source>The keyring holds no such item.</source>
            <translation>В связке ключей нет такого элемента.</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again.</source>
            <translation>Связка ключей заблокирована. Разблокируйте её и повторите попытку.</translation>
        </message>
        <message>
            <source>The keyring refused access.</source>
            <translation>Связка ключей отказала в доступе.</translation>
        </message>
        <message>
            <source>The keyring's unlock prompt was dismissed.</source>
            <translation>Запрос на разблокировку связки ключей закрыт.</translation>
        </message>
        <message>
            <source>No keyring is available: no Secret Service answers on the session bus.</source>
            <translation>Связка ключей недоступна: на сеансовой шине не отвечает ни одна служба Secret Service.</translation>
        </message>
        <message>
            <source>The keyring already holds this item.</source>
            <translation>В связке ключей уже есть этот элемент.</translation>
        </message>
        <message>
            <source>The keyring could not make sense of the request.</source>
            <translation>Связка ключей не смогла разобрать запрос.</translation>
        </message>
        <message>
            <source>The keyring service failed.</source>
            <translation>Сбой службы связки ключей.</translation>
        </message>
    </context>
</TS>
