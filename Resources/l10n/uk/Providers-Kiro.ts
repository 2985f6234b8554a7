<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Run kiro-cli login — it writes and refreshes the session this reads.</source>
            <translation>Виконайте kiro-cli login — ця команда записує й оновлює сеанс, який тут читається.</translation>
        </message>
        <message>
            <source>Kiro CLI is not installed</source>
            <translation>Kiro CLI не встановлено</translation>
        </message>
        <message>
            <source>Credits</source>
            <translation>Кредити</translation>
        </message>
        <message>
            <source>Overage</source>
            <translation>Перевитрата</translation>
        </message>
        <message>
            <source>Kiro CLI reported no usage</source>
            <translation>Kiro CLI не повідомив про використання</translation>
        </message>
        <message>
            <source>Bonus</source>
            <translation>Бонус</translation>
        </message>
    </context>
</TS>
