<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Enter an Ollama API key below, or export OLLAMA_API_KEY in your shell.</source>
            <translation>Введіть нижче ключ API Ollama або задайте OLLAMA_API_KEY через export в оболонці.</translation>
        </message>
        <message>
            <source>Monthly usage</source>
            <translation>Використання за місяць</translation>
        </message>
        <message>
            <source>Session usage</source>
            <translation>Використання за сеанс</translation>
        </message>
        <message>
            <source>Weekly usage</source>
            <translation>Використання за тиждень</translation>
        </message>
        <message>
            <source>No Ollama usage recorded yet for this period.</source>
            <translation>За цей період використання Ollama ще не зафіксовано.</translation>
        </message>
        <message>
            <source>Check connection</source>
            <translation>Перевірити з’єднання</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Застосувати</translation>
        </message>
        <message>
            <source>Monitoring off.</source>
            <translation>Спостереження вимкнено.</translation>
        </message>
        <message>
            <source>Checking Ollama…</source>
            <translation>Перевірка Ollama…</translation>
        </message>
        <message>
            <source>Connecting to Ollama…</source>
            <translation>Підключення до Ollama…</translation>
        </message>
        <message>
            <source>Listening at %1</source>
            <translation>Очікує з’єднань на %1</translation>
        </message>
        <message>
            <source>Generation speed received for %1 model(s).</source>
            <translation>Отримано швидкість генерації для моделей: %1.</translation>
        </message>
        <message>
            <source>Waiting for a completed response through this address.</source>
            <translation>Очікується завершена відповідь через цю адресу.</translation>
        </message>
        <message>
            <source>Set your chat client's Ollama address to the one above, or run this in a terminal:</source>
            <translation>Укажіть у чат-клієнті адресу Ollama вище або виконайте це в терміналі:</translation>
        </message>
        <message>
            <source>Keep Quibcrest open. Speed appears after each completed native Ollama response. Requests sent directly to the server address only provide model detection here.</source>
            <translation>Не закривайте Quibcrest. Швидкість з’являється після кожної завершеної відповіді у власному форматі Ollama. Запити, надіслані безпосередньо на адресу сервера, дають тут лише виявлення моделей.</translation>
        </message>
        <message>
            <source>Monitor Ollama</source>
            <translation>Стежити за Ollama</translation>
        </message>
        <message>
            <source>Open Ollama</source>
            <translation>Відкрити Ollama</translation>
        </message>
        <message>
            <source>Server address</source>
            <translation>Адреса сервера</translation>
        </message>
        <message>
            <source>Ollama server address</source>
            <translation>Адреса сервера Ollama</translation>
        </message>
        <message>
            <source>Detected models appear in Accounts → Connected. Model loading and unloading is checked every second.</source>
            <translation>Виявлені моделі з’являються в розділі «Облікові записи → Під’єднані». Завантаження й вивантаження моделей перевіряється щосекунди.</translation>
        </message>
        <message>
            <source>Measure speed and thinking</source>
            <translation>Вимірювати швидкість і міркування</translation>
        </message>
        <message>
            <source>To measure responses, point your chat client to http://127.0.0.1:11435 and keep Quibcrest open.</source>
            <translation>Щоб вимірювати відповіді, спрямуйте чат-клієнт на http://127.0.0.1:11435 і не закривайте Quibcrest.</translation>
        </message>
        <message>
            <source>Speed and thinking</source>
            <translation>Швидкість і міркування</translation>
        </message>
        <message>
            <source>The saved Ollama API key could not be removed from the keyring.</source>
            <translation>Не вдалося видалити збережений ключ API Ollama із в’язки ключів.</translation>
        </message>
    </context>
</TS>
