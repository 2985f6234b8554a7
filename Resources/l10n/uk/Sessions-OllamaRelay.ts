<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Starting…</source>
            <translation>Запуск…</translation>
        </message>
        <message>
            <source>Ready · %1</source>
            <translation>Готово · %1</translation>
        </message>
        <message>
            <source>Cannot start relay. Check that port 11435 is free and the server uses a different port.</source>
            <translation>Не вдалося запустити ретранслятор. Перевірте, що порт 11435 вільний, а сервер використовує інший порт.</translation>
        </message>
    </context>
</TS>
