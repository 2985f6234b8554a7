<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Apply</source>
            <translation>Применить</translation>
        </message>
        <message>
            <source>Check connection</source>
            <translation>Проверить подключение</translation>
        </message>
        <message>
            <source>Monitoring off.</source>
            <translation>Мониторинг выключен.</translation>
        </message>
        <message>
            <source>Checking LM Studio…</source>
            <translation>Проверка LM Studio…</translation>
        </message>
        <message>
            <source>Connecting to LM Studio…</source>
            <translation>Подключение к LM Studio…</translation>
        </message>
        <message>
            <source>The token could not be saved in the keyring.</source>
            <translation>Не удалось сохранить токен в связке ключей.</translation>
        </message>
        <message>
            <source>The token could not be removed from the keyring.</source>
            <translation>Не удалось удалить токен из связки ключей.</translation>
        </message>
        <message>
            <source>A token is stored and sent with every request.</source>
            <translation>Токен сохранён и отправляется с каждым запросом.</translation>
        </message>
        <message>
            <source>Only needed when LM Studio's server requires a token (Developer → Server Settings). Without one, requests are sent with no Authorization header.</source>
            <translation>Нужен, только если сервер LM Studio требует токен (Developer → Server Settings). Без него запросы отправляются без заголовка Authorization.</translation>
        </message>
        <message>
            <source>Monitor LM Studio</source>
            <translation>Следить за LM Studio</translation>
        </message>
        <message>
            <source>Open LM Studio</source>
            <translation>Открыть LM Studio</translation>
        </message>
        <message>
            <source>LM Studio server address</source>
            <translation>Адрес сервера LM Studio</translation>
        </message>
        <message>
            <source>API token</source>
            <translation>Токен API</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Сохранить</translation>
        </message>
        <message>
            <source>Saved</source>
            <translation>Сохранено</translation>
        </message>
        <message>
            <source>Activity, speed and tokens</source>
            <translation>Активность, скорость и токены</translation>
        </message>
        <message>
            <source>What a model is doing comes from LM Studio's own status, polled several times a second. Speed, context use and token counts are read from ~/.lmstudio/server-logs; only the numbers are kept, never a prompt or a reply. Responses through the OpenAI-compatible endpoint carry no clock, so their speed is timed here and marked ~.</source>
            <translation>Что делает модель, берётся из собственного статуса LM Studio, который опрашивается несколько раз в секунду. Скорость, заполнение контекста и число токенов читаются из ~/.lmstudio/server-logs; сохраняются только числа, никогда не запросы и не ответы. Ответы через совместимую с OpenAI точку доступа не содержат времени, поэтому их скорость измеряется здесь и помечается ~.</translation>
        </message>
        <message>
            <source>Loaded models appear in Accounts → Connected and are checked every second. Embedding models are not shown.</source>
            <translation>Загруженные модели появляются в разделе «Аккаунты → Подключены» и проверяются каждую секунду. Модели эмбеддингов не показываются.</translation>
        </message>
        <message>
            <source>LM Studio sent a frame this version does not understand.</source>
            <translation>LM Studio прислал кадр, который эта версия не понимает.</translation>
        </message>
        <message>
            <source>LM Studio did not answer in time.</source>
            <translation>LM Studio не ответил вовремя.</translation>
        </message>
    </context>
</TS>
