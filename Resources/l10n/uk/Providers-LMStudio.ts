<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Apply</source>
            <translation>Застосувати</translation>
        </message>
        <message>
            <source>Check connection</source>
            <translation>Перевірити з’єднання</translation>
        </message>
        <message>
            <source>Monitoring off.</source>
            <translation>Моніторинг вимкнено.</translation>
        </message>
        <message>
            <source>Checking LM Studio…</source>
            <translation>Перевірка LM Studio…</translation>
        </message>
        <message>
            <source>Connecting to LM Studio…</source>
            <translation>Підключення до LM Studio…</translation>
        </message>
        <message>
            <source>The token could not be saved in the keyring.</source>
            <translation>Не вдалося зберегти токен у в’язці ключів.</translation>
        </message>
        <message>
            <source>The token could not be removed from the keyring.</source>
            <translation>Не вдалося видалити токен із в’язки ключів.</translation>
        </message>
        <message>
            <source>A token is stored and sent with every request.</source>
            <translation>Токен збережено, він надсилається з кожним запитом.</translation>
        </message>
        <message>
            <source>Only needed when LM Studio's server requires a token (Developer → Server Settings). Without one, requests are sent with no Authorization header.</source>
            <translation>Потрібен, лише якщо сервер LM Studio вимагає токен (Developer → Server Settings). Без нього запити надсилаються без заголовка Authorization.</translation>
        </message>
        <message>
            <source>Monitor LM Studio</source>
            <translation>Стежити за LM Studio</translation>
        </message>
        <message>
            <source>Open LM Studio</source>
            <translation>Відкрити LM Studio</translation>
        </message>
        <message>
            <source>LM Studio server address</source>
            <translation>Адреса сервера LM Studio</translation>
        </message>
        <message>
            <source>API token</source>
            <translation>Токен API</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Зберегти</translation>
        </message>
        <message>
            <source>Saved</source>
            <translation>Збережено</translation>
        </message>
        <message>
            <source>Activity, speed and tokens</source>
            <translation>Активність, швидкість і токени</translation>
        </message>
        <message>
            <source>What a model is doing comes from LM Studio's own status, polled several times a second. Speed, context use and token counts are read from ~/.lmstudio/server-logs; only the numbers are kept, never a prompt or a reply. Responses through the OpenAI-compatible endpoint carry no clock, so their speed is timed here and marked ~.</source>
            <translation>Що робить модель, береться з власного стану LM Studio, який опитується кілька разів на секунду. Швидкість, заповнення контексту й кількість токенів читаються з ~/.lmstudio/server-logs; зберігаються лише числа, ніколи не запити й не відповіді. Відповіді через сумісну з OpenAI точку доступу не містять часу, тому їхня швидкість вимірюється тут і позначається ~.</translation>
        </message>
        <message>
            <source>Loaded models appear in Accounts → Connected and are checked every second. Embedding models are not shown.</source>
            <translation>Завантажені моделі з’являються в розділі «Облікові записи → Під’єднані» й перевіряються щосекунди. Моделі ембедингів не показуються.</translation>
        </message>
        <message>
            <source>LM Studio sent a frame this version does not understand.</source>
            <translation>LM Studio надіслав кадр, який ця версія не розуміє.</translation>
        </message>
        <message>
            <source>LM Studio did not answer in time.</source>
            <translation>LM Studio не відповів вчасно.</translation>
        </message>
    </context>
</TS>
