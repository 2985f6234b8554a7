<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Run kiro-cli login — it writes and refreshes the session this reads.</source>
            <translation>Выполните kiro-cli login — эта команда записывает и обновляет сеанс, который здесь читается.</translation>
        </message>
        <message>
            <source>Kiro CLI is not installed</source>
            <translation>Kiro CLI не установлен</translation>
        </message>
        <message>
            <source>Credits</source>
            <translation>Кредиты</translation>
        </message>
        <message>
            <source>Overage</source>
            <translation>Перерасход</translation>
        </message>
        <message>
            <source>Kiro CLI reported no usage</source>
            <translation>Kiro CLI не сообщил об использовании</translation>
        </message>
        <message>
            <source>Bonus</source>
            <translation>Бонус</translation>
        </message>
    </context>
</TS>
