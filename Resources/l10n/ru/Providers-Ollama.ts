<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Enter an Ollama API key below, or export OLLAMA_API_KEY in your shell.</source>
            <translation>Введите ниже ключ API Ollama или задайте OLLAMA_API_KEY через export в оболочке.</translation>
        </message>
        <message>
            <source>Monthly usage</source>
            <translation>Использование за месяц</translation>
        </message>
        <message>
            <source>Session usage</source>
            <translation>Использование за сеанс</translation>
        </message>
        <message>
            <source>Weekly usage</source>
            <translation>Использование за неделю</translation>
        </message>
        <message>
            <source>No Ollama usage recorded yet for this period.</source>
            <translation>За этот период использование Ollama ещё не зафиксировано.</translation>
        </message>
        <message>
            <source>Check connection</source>
            <translation>Проверить подключение</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Применить</translation>
        </message>
        <message>
            <source>Monitoring off.</source>
            <translation>Наблюдение выключено.</translation>
        </message>
        <message>
            <source>Checking Ollama…</source>
            <translation>Проверка Ollama…</translation>
        </message>
        <message>
            <source>Connecting to Ollama…</source>
            <translation>Подключение к Ollama…</translation>
        </message>
        <message>
            <source>Listening at %1</source>
            <translation>Ожидает подключений на %1</translation>
        </message>
        <message>
            <source>Generation speed received for %1 model(s).</source>
            <translation>Получена скорость генерации для моделей: %1.</translation>
        </message>
        <message>
            <source>Waiting for a completed response through this address.</source>
            <translation>Ожидается завершённый ответ через этот адрес.</translation>
        </message>
        <message>
            <source>Set your chat client's Ollama address to the one above, or run this in a terminal:</source>
            <translation>Укажите в чат-клиенте адрес Ollama выше или выполните это в терминале:</translation>
        </message>
        <message>
            <source>Keep Quibcrest open. Speed appears after each completed native Ollama response. Requests sent directly to the server address only provide model detection here.</source>
            <translation>Не закрывайте Quibcrest. Скорость появляется после каждого завершённого ответа в собственном формате Ollama. Запросы, отправленные напрямую на адрес сервера, дают здесь только обнаружение моделей.</translation>
        </message>
        <message>
            <source>Monitor Ollama</source>
            <translation>Следить за Ollama</translation>
        </message>
        <message>
            <source>Open Ollama</source>
            <translation>Открыть Ollama</translation>
        </message>
        <message>
            <source>Server address</source>
            <translation>Адрес сервера</translation>
        </message>
        <message>
            <source>Ollama server address</source>
            <translation>Адрес сервера Ollama</translation>
        </message>
        <message>
            <source>Detected models appear in Accounts → Connected. Model loading and unloading is checked every second.</source>
            <translation>Обнаруженные модели появляются в разделе «Учётные записи → Подключённые». Загрузка и выгрузка моделей проверяется каждую секунду.</translation>
        </message>
        <message>
            <source>Measure speed and thinking</source>
            <translation>Измерять скорость и рассуждения</translation>
        </message>
        <message>
            <source>To measure responses, point your chat client to http://127.0.0.1:11435 and keep Quibcrest open.</source>
            <translation>Чтобы измерять ответы, направьте чат-клиент на http://127.0.0.1:11435 и не закрывайте Quibcrest.</translation>
        </message>
        <message>
            <source>Speed and thinking</source>
            <translation>Скорость и рассуждения</translation>
        </message>
        <message>
            <source>The saved Ollama API key could not be removed from the keyring.</source>
            <translation>Не удалось удалить сохранённый ключ API Ollama из связки ключей.</translation>
        </message>
    </context>
</TS>
