<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Connecting…</source>
            <translation>Підключення…</translation>
        </message>
        <message>
            <source>Connected · %1 loaded</source>
            <translation>Підключено · завантажено: %1</translation>
        </message>
        <message>
            <source>Reading LM Studio's server log…</source>
            <translation>Читання журналу сервера LM Studio…</translation>
        </message>
        <message>
            <source>No requests found in LM Studio's server log yet.</source>
            <translation>У журналі сервера LM Studio поки немає запитів.</translation>
        </message>
        <message>
            <source>Today: %1 requests · %2 tokens in · %3 out, across %4 model(s) with history.</source>
            <translation>Сьогодні: запитів %1 · токенів на вході %2 · на виході %3, моделей з історією: %4.</translation>
        </message>
    </context>
</TS>
