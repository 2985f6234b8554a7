<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Opus</source>
            <translation>Opus</translation>
        </message>
        <message>
            <source>Sonnet</source>
            <translation>Sonnet</translation>
        </message>
        <message>
            <source>Scoped</source>
            <translation>За моделлю</translation>
        </message>
        <message>
            <source>Claude answered, but listed no usage limits for this account. Some Enterprise and team plans don't report them.</source>
            <translation>Claude відповів, але не вказав лімітів використання для цього облікового запису. Деякі тарифи Enterprise і командні тарифи їх не повідомляють.</translation>
        </message>
        <message>
            <source>Run `%1` once — it signs in and is what these readings come from. Use /login there to change account.</source>
            <translation>Виконайте `%1` один раз — так ви ввійдете, і саме звідти беруться ці показники. Щоб змінити обліковий запис, скористайтеся там /login.</translation>
        </message>
        <message>
            <source>Claude's usage answer could not be read: %1</source>
            <translation>Не вдалося прочитати відповідь Claude про використання: %1</translation>
        </message>
    </context>
</TS>
