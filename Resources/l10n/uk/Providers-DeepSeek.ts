<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>DeepSeek reported no wallet for this account.</source>
            <translation>DeepSeek не повідомив жодного гаманця для цього облікового запису.</translation>
        </message>
        <message>
            <source>DeepSeek's answer could not be read.</source>
            <translation>Не вдалося прочитати відповідь DeepSeek.</translation>
        </message>
        <message>
            <source>Unnamed API key</source>
            <translation>API-ключ без назви</translation>
        </message>
        <message>
            <source>Account usage (%1)</source>
            <translation>Витрати акаунта (%1)</translation>
        </message>
        <message>
            <source>Available tokens (estimate)</source>
            <translation>Доступні токени (оцінка)</translation>
        </message>
        <message>
            <source>%1 available</source>
            <translation>Доступно: %1</translation>
        </message>
    </context>
</TS>
