<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>just now</source>
            <translation>только что</translation>
        </message>
        <message>
            <source>%1 hr %2 min</source>
            <translation>%1 ч %2 мин</translation>
        </message>
        <message>
            <source>%1 hr</source>
            <translation>%1 ч</translation>
        </message>
        <message>
            <source>%1 min</source>
            <translation>%1 мин</translation>
        </message>
        <message>
            <source>%1 ago</source>
            <translation>%1 назад</translation>
        </message>
        <message>
            <source>Resets in %1 min</source>
            <translation>Сброс через %1 мин</translation>
        </message>
        <message>
            <source>Resets %1</source>
            <translation>Сброс %1</translation>
        </message>
        <message>
            <source>Resets in %1 Days %2h</source>
            <translation>Сброс через %1 дн. %2 ч</translation>
        </message>
        <message>
            <source>Resets in %1 Day %2h</source>
            <translation>Сброс через %1 день %2 ч</translation>
        </message>
        <message>
            <source>Resets in %1h %2m</source>
            <translation>Сброс через %1 ч %2 мин</translation>
        </message>
        <message>
            <source>&lt;1m</source>
            <translation>&lt;1 мин</translation>
        </message>
        <message>
            <source>%1h %2m</source>
            <translation>%1 ч %2 мин</translation>
        </message>
        <message>
            <source>%1m</source>
            <translation>%1 мин</translation>
        </message>
        <message>
            <source>Reset date</source>
            <translation>Дата сброса</translation>
        </message>
        <message>
            <source>Minutes under an hour; otherwise the reset date and time.</source>
            <translation>Минуты, если осталось меньше часа; иначе — дата и время сброса.</translation>
        </message>
        <message>
            <source>Time remaining</source>
            <translation>Оставшееся время</translation>
        </message>
        <message>
            <source>Time until usage resets, such as 3 Days 3h or 3h 20m.</source>
            <translation>Время до сброса лимита, например 3 дн. 3 ч или 3 ч 20 мин.</translation>
        </message>
        <message>
            <source>Online</source>
            <translation>В сети</translation>
        </message>
        <message>
            <source>Slow</source>
            <translation>Медленно</translation>
        </message>
        <message>
            <source>Unreachable</source>
            <translation>Недоступен</translation>
        </message>
        <message>
            <source>Not Checked</source>
            <translation>Не проверен</translation>
        </message>
        <message>
            <source>Generating</source>
            <translation>Генерация</translation>
        </message>
        <message>
            <source>Reading prompt</source>
            <translation>Чтение промпта</translation>
        </message>
        <message>
            <source>Prompt</source>
            <translation>Промпт</translation>
        </message>
        <message>
            <source>%1 · %2 queued</source>
            <translation>%1 · в очереди: %2</translation>
        </message>
        <message>
            <source>%1 tokens</source>
            <translation>токенов: %1</translation>
        </message>
        <message>
            <source>%1 in · %2 out</source>
            <translation>%1 вх. · %2 вых.</translation>
        </message>
        <message>
            <source>via %1</source>
            <translation>через %1</translation>
        </message>
        <message>
            <source>Sign in to %1</source>
            <translation>Войти в %1</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>Открыть %1</translation>
        </message>
        <message>
            <source>Sign in to %1 to read this account.</source>
            <translation>Войдите в %1, чтобы получать данные этого аккаунта.</translation>
        </message>
        <message>
            <source>Ensure Antigravity IDE is running to read this account.</source>
            <translation>Убедитесь, что Antigravity IDE работает, чтобы получать данные этого аккаунта.</translation>
        </message>
        <message>
            <source>Sign in with %1 to read this account.</source>
            <translation>Войдите через %1, чтобы получать данные этого аккаунта.</translation>
        </message>
        <message>
            <source>Sign out in the %1 window to use another account.</source>
            <translation>Чтобы использовать другой аккаунт, выйдите из текущего в окне %1.</translation>
        </message>
        <message>
            <source>Switch accounts in %1; the notch follows.</source>
            <translation>Переключите аккаунт в %1; вырез переключится следом.</translation>
        </message>
        <message>
            <source>Switch accounts in the tool that owns it; the notch follows.</source>
            <translation>Переключите аккаунт в инструменте, которому он принадлежит; вырез переключится следом.</translation>
        </message>
        <message>
            <source>Signs out of %1 — the session belongs to Quibcrest.</source>
            <translation>Выход из %1 — эта сессия принадлежит Quibcrest.</translation>
        </message>
        <message>
            <source>You stay signed in to %1 — end that session in %1 itself.</source>
            <translation>Вход в %1 сохранится — завершите эту сессию в самом %1.</translation>
        </message>
        <message>
            <source>You stay signed in to the tool that owns the account.</source>
            <translation>Вход в инструмент, которому принадлежит аккаунт, сохранится.</translation>
        </message>
        <message>
            <source>Sign in to Claude Code to read your usage</source>
            <translation>Войдите в Claude Code, чтобы получать данные об использовании</translation>
        </message>
        <message>
            <source>Sign in to Claude Code in ~/.claude-%1 to read your usage</source>
            <translation>Войдите в Claude Code в ~/.claude-%1, чтобы получать данные об использовании</translation>
        </message>
        <message>
            <source>Sign in to Cursor in the editor</source>
            <translation>Войдите в Cursor в редакторе</translation>
        </message>
        <message>
            <source>Sign in to Codex to read your usage</source>
            <translation>Войдите в Codex, чтобы получать данные об использовании</translation>
        </message>
        <message>
            <source>Sign in to DeepSeek Platform to read your usage</source>
            <translation>Войдите в DeepSeek Platform, чтобы получать данные об использовании</translation>
        </message>
        <message>
            <source>Sign in to QianwenAI to read your Token Plan usage</source>
            <translation>Войдите в QianwenAI, чтобы получать данные об использовании Token Plan</translation>
        </message>
        <message>
            <source>Sign in to Codex in ~/.codex-%1 to read your usage</source>
            <translation>Войдите в Codex в ~/.codex-%1, чтобы получать данные об использовании</translation>
        </message>
        <message>
            <source>Sign in to Antigravity to read your usage</source>
            <translation>Войдите в Antigravity, чтобы получать данные об использовании</translation>
        </message>
        <message>
            <source>Sign in to Antigravity in ~/.gemini/antigravity-%1 to read your usage</source>
            <translation>Войдите в Antigravity в ~/.gemini/antigravity-%1, чтобы получать данные об использовании</translation>
        </message>
        <message>
            <source>Set up a GLM Coding Plan key for a coding tool to read your usage</source>
            <translation>Настройте ключ GLM Coding Plan в инструменте для программирования, чтобы получать данные об использовании</translation>
        </message>
        <message>
            <source>Sign in with GitHub CLI to read your Copilot usage</source>
            <translation>Войдите через GitHub CLI, чтобы получать данные об использовании Copilot</translation>
        </message>
        <message>
            <source>Connect the Go plan in OpenCode to read your usage</source>
            <translation>Подключите тариф Go в OpenCode, чтобы получать данные об использовании</translation>
        </message>
        <message>
            <source>Sign in with the Command Code app to read your usage</source>
            <translation>Войдите через приложение Command Code, чтобы получать данные об использовании</translation>
        </message>
        <message>
            <source>Sign in with kiro-cli to read your usage</source>
            <translation>Войдите через kiro-cli, чтобы получать данные об использовании</translation>
        </message>
        <message>
            <source>Enter an Ollama API key in Settings, or export OLLAMA_API_KEY</source>
            <translation>Введите ключ API Ollama в настройках или экспортируйте OLLAMA_API_KEY</translation>
        </message>
        <message>
            <source>Start Ollama to monitor your local models</source>
            <translation>Запустите Ollama, чтобы следить за локальными моделями</translation>
        </message>
        <message>
            <source>Start LM Studio's server to monitor your local models</source>
            <translation>Запустите сервер LM Studio, чтобы следить за локальными моделями</translation>
        </message>
        <message>
            <source>Sign in to %1 to read your usage</source>
            <translation>Войдите в %1, чтобы получать данные об использовании</translation>
        </message>
        <message>
            <source>%1% Used · %2% left</source>
            <translation>Исп. %1% · ост. %2%</translation>
        </message>
        <message>
            <source>%1 left</source>
            <translation>Осталось %1</translation>
        </message>
        <message>
            <source>%1 used</source>
            <translation>Использовано %1</translation>
        </message>
        <message>
            <source>Couldn't read usage — %1</source>
            <translation>Не удалось получить данные об использовании — %1</translation>
        </message>
        <message>
            <source>Claude Code emptied this profile's saved login — it does that to every profile at once after it updates itself. Sign in again to %1 to read your usage.</source>
            <translation>Claude Code удалил сохранённые данные входа этого профиля — после своего обновления он делает это сразу со всеми профилями. Снова войдите в %1, чтобы получать данные об использовании.</translation>
        </message>
        <message>
            <source>Linux refused Quibcrest access to %1's saved login. Use Allow access… in Settings to ask again.</source>
            <translation>Linux запретил Quibcrest доступ к сохранённым данным входа %1. Чтобы запросить доступ снова, нажмите «Разрешить доступ…» в настройках.</translation>
        </message>
        <message>
            <source>%1 until %2</source>
            <translation>%1 до %2</translation>
        </message>
        <message>
            <source>%1 limit reached</source>
            <translation>%1: лимит исчерпан</translation>
        </message>
        <message>
            <source>Its %1 limit is spent — resets %2</source>
            <translation>Лимит «%1» исчерпан — сброс в %2</translation>
        </message>
        <message>
            <source>Its %1 limit is spent.</source>
            <translation>Лимит «%1» исчерпан.</translation>
        </message>
        <message>
            <source>%1 is at %2%</source>
            <translation>%1: использовано %2%</translation>
        </message>
        <message>
            <source>%1% of its %2 limit used.</source>
            <translation>Использовано %1% лимита «%2».</translation>
        </message>
        <message>
            <source>%1 has reset</source>
            <translation>%1: лимит сброшен</translation>
        </message>
        <message>
            <source>Its %1 limit is available again.</source>
            <translation>Лимит «%1» снова доступен.</translation>
        </message>
        <message>
            <source>Loaded in %1.</source>
            <translation>Загружена в %1.</translation>
        </message>
        <message>
            <source>Current session</source>
            <translation>Текущая сессия</translation>
        </message>
        <message>
            <source>All models</source>
            <translation>Все модели</translation>
        </message>
        <message>
            <source>Daily quota</source>
            <translation>Дневная квота</translation>
        </message>
        <message>
            <source>The service's answer was too large to read.</source>
            <translation>Ответ сервиса оказался слишком большим, чтобы его прочитать.</translation>
        </message>
        <message>
            <source>LM Studio returned HTTP %1. Check the server address and configuration.</source>
            <translation>LM Studio вернул HTTP %1. Проверьте адрес и настройки сервера.</translation>
        </message>
        <message>
            <source>Use an HTTP address on this computer, such as http://127.0.0.1:1234.</source>
            <translation>Используйте HTTP-адрес на этом компьютере, например http://127.0.0.1:1234.</translation>
        </message>
        <message>
            <source>LM Studio server unavailable. Start the server in LM Studio's Developer tab and check the address.</source>
            <translation>Сервер LM Studio недоступен. Запустите сервер на вкладке Developer в LM Studio и проверьте адрес.</translation>
        </message>
        <message>
            <source>This server did not return an LM Studio model listing.</source>
            <translation>Этот сервер не вернул список моделей LM Studio.</translation>
        </message>
        <message>
            <source>LM Studio requires an API token. Create one in LM Studio → Developer → Server Settings and paste it in Settings → LM Studio.</source>
            <translation>LM Studio требует API-токен. Создайте его в LM Studio → Developer → Server Settings и вставьте в Настройки → LM Studio.</translation>
        </message>
        <message>
            <source>Server reachable · No models loaded</source>
            <translation>Сервер доступен · Нет загруженных моделей</translation>
        </message>
        <message>
            <source>1 model loaded</source>
            <translation>Загружена 1 модель</translation>
        </message>
        <message>
            <source>%1 models loaded</source>
            <translation>Загружено моделей: %1</translation>
        </message>
        <message>
            <source>%1 %2 · Context limit %3 · Quantization %4</source>
            <translation>%1 %2 · Предел контекста %3 · Квантование %4</translation>
        </message>
        <message>
            <source>unavailable</source>
            <translation>недоступно</translation>
        </message>
        <message>
            <source>Ollama returned HTTP %1. Check the server address and configuration.</source>
            <translation>Ollama вернул HTTP %1. Проверьте адрес и настройки сервера.</translation>
        </message>
        <message>
            <source>Use an HTTP address on this computer, such as http://127.0.0.1:11434.</source>
            <translation>Используйте HTTP-адрес на этом компьютере, например http://127.0.0.1:11434.</translation>
        </message>
        <message>
            <source>Ollama server unavailable. Open Ollama and check the server address.</source>
            <translation>Сервер Ollama недоступен. Откройте Ollama и проверьте адрес сервера.</translation>
        </message>
        <message>
            <source>This server did not return an Ollama model listing.</source>
            <translation>Этот сервер не вернул список моделей Ollama.</translation>
        </message>
        <message>
            <source>Connecting to %1…</source>
            <translation>Подключение к %1…</translation>
        </message>
        <message>
            <source>no response</source>
            <translation>нет ответа</translation>
        </message>
        <message>
            <source>Too many requests; Quibcrest asks again later.</source>
            <translation>Слишком много запросов; Quibcrest спросит позже.</translation>
        </message>
        <message>
            <source>Sign-in needed.</source>
            <translation>Нужен вход.</translation>
        </message>
        <message>
            <source>Access to the saved login was refused.</source>
            <translation>Доступ к сохранённому входу запрещён.</translation>
        </message>
        <message>
            <source>The saved login has expired.</source>
            <translation>Срок сохранённого входа истёк.</translation>
        </message>
        <message>
            <source>The saved login was emptied by its owner.</source>
            <translation>Сохранённый вход был очищен его владельцем.</translation>
        </message>
        <message>
            <source>The service could not be reached.</source>
            <translation>Сервис недоступен.</translation>
        </message>
        <message>
            <source>The request was cancelled.</source>
            <translation>Запрос отменён.</translation>
        </message>
        <message>
            <source>unknown error</source>
            <translation>неизвестная ошибка</translation>
        </message>
    </context>
</TS>
