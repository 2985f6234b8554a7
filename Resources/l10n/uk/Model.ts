<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>just now</source>
            <translation>щойно</translation>
        </message>
        <message>
            <source>%1 hr %2 min</source>
            <translation>%1 год %2 хв</translation>
        </message>
        <message>
            <source>%1 hr</source>
            <translation>%1 год</translation>
        </message>
        <message>
            <source>%1 min</source>
            <translation>%1 хв</translation>
        </message>
        <message>
            <source>%1 ago</source>
            <translation>%1 тому</translation>
        </message>
        <message>
            <source>Resets in %1 min</source>
            <translation>Скидання через %1 хв</translation>
        </message>
        <message>
            <source>Resets %1</source>
            <translation>Скидання %1</translation>
        </message>
        <message>
            <source>Resets in %1 Days %2h</source>
            <translation>Скидання через %1 дн. %2 год</translation>
        </message>
        <message>
            <source>Resets in %1 Day %2h</source>
            <translation>Скидання через %1 день %2 год</translation>
        </message>
        <message>
            <source>Resets in %1h %2m</source>
            <translation>Скидання через %1 год %2 хв</translation>
        </message>
        <message>
            <source>&lt;1m</source>
            <translation>&lt;1 хв</translation>
        </message>
        <message>
            <source>%1h %2m</source>
            <translation>%1 год %2 хв</translation>
        </message>
        <message>
            <source>%1m</source>
            <translation>%1 хв</translation>
        </message>
        <message>
            <source>Reset date</source>
            <translation>Дата скидання</translation>
        </message>
        <message>
            <source>Minutes under an hour; otherwise the reset date and time.</source>
            <translation>Хвилини, якщо лишилося менше години; інакше — дата й час скидання.</translation>
        </message>
        <message>
            <source>Time remaining</source>
            <translation>Залишок часу</translation>
        </message>
        <message>
            <source>Time until usage resets, such as 3 Days 3h or 3h 20m.</source>
            <translation>Час до скидання ліміту, наприклад 3 дн. 3 год або 3 год 20 хв.</translation>
        </message>
        <message>
            <source>Online</source>
            <translation>У мережі</translation>
        </message>
        <message>
            <source>Slow</source>
            <translation>Повільно</translation>
        </message>
        <message>
            <source>Unreachable</source>
            <translation>Недоступний</translation>
        </message>
        <message>
            <source>Not Checked</source>
            <translation>Не перевірено</translation>
        </message>
        <message>
            <source>Generating</source>
            <translation>Генерація</translation>
        </message>
        <message>
            <source>Reading prompt</source>
            <translation>Читання промпту</translation>
        </message>
        <message>
            <source>Prompt</source>
            <translation>Промпт</translation>
        </message>
        <message>
            <source>%1 · %2 queued</source>
            <translation>%1 · у черзі: %2</translation>
        </message>
        <message>
            <source>%1 tokens</source>
            <translation>токенів: %1</translation>
        </message>
        <message>
            <source>%1 in · %2 out</source>
            <translation>%1 вх. · %2 вих.</translation>
        </message>
        <message>
            <source>via %1</source>
            <translation>через %1</translation>
        </message>
        <message>
            <source>Sign in to %1</source>
            <translation>Увійти в %1</translation>
        </message>
        <message>
            <source>Open %1</source>
            <translation>Відкрити %1</translation>
        </message>
        <message>
            <source>Sign in to %1 to read this account.</source>
            <translation>Увійдіть у %1, щоб отримувати дані цього облікового запису.</translation>
        </message>
        <message>
            <source>Ensure Antigravity IDE is running to read this account.</source>
            <translation>Переконайтеся, що Antigravity IDE працює, щоб отримувати дані цього облікового запису.</translation>
        </message>
        <message>
            <source>Sign in with %1 to read this account.</source>
            <translation>Увійдіть через %1, щоб отримувати дані цього облікового запису.</translation>
        </message>
        <message>
            <source>Sign out in the %1 window to use another account.</source>
            <translation>Щоб використовувати інший обліковий запис, вийдіть із поточного у вікні %1.</translation>
        </message>
        <message>
            <source>Switch accounts in %1; the notch follows.</source>
            <translation>Змініть обліковий запис у %1; виріз перемкнеться слідом.</translation>
        </message>
        <message>
            <source>Switch accounts in the tool that owns it; the notch follows.</source>
            <translation>Змініть обліковий запис в інструменті, якому він належить; виріз перемкнеться слідом.</translation>
        </message>
        <message>
            <source>Signs out of %1 — the session belongs to Quibcrest.</source>
            <translation>Вихід із %1 — ця сесія належить Quibcrest.</translation>
        </message>
        <message>
            <source>You stay signed in to %1 — end that session in %1 itself.</source>
            <translation>Вхід у %1 збережеться — завершіть цю сесію в самому %1.</translation>
        </message>
        <message>
            <source>You stay signed in to the tool that owns the account.</source>
            <translation>Вхід в інструмент, якому належить обліковий запис, збережеться.</translation>
        </message>
        <message>
            <source>Sign in to Claude Code to read your usage</source>
            <translation>Увійдіть у Claude Code, щоб отримувати дані про використання</translation>
        </message>
        <message>
            <source>Sign in to Claude Code in ~/.claude-%1 to read your usage</source>
            <translation>Увійдіть у Claude Code в ~/.claude-%1, щоб отримувати дані про використання</translation>
        </message>
        <message>
            <source>Sign in to Cursor in the editor</source>
            <translation>Увійдіть у Cursor у редакторі</translation>
        </message>
        <message>
            <source>Sign in to Codex to read your usage</source>
            <translation>Увійдіть у Codex, щоб отримувати дані про використання</translation>
        </message>
        <message>
            <source>Sign in to DeepSeek Platform to read your usage</source>
            <translation>Увійдіть у DeepSeek Platform, щоб отримувати дані про використання</translation>
        </message>
        <message>
            <source>Sign in to QianwenAI to read your Token Plan usage</source>
            <translation>Увійдіть у QianwenAI, щоб отримувати дані про використання Token Plan</translation>
        </message>
        <message>
            <source>Sign in to Codex in ~/.codex-%1 to read your usage</source>
            <translation>Увійдіть у Codex в ~/.codex-%1, щоб отримувати дані про використання</translation>
        </message>
        <message>
            <source>Sign in to Antigravity to read your usage</source>
            <translation>Увійдіть в Antigravity, щоб отримувати дані про використання</translation>
        </message>
        <message>
            <source>Sign in to Antigravity in ~/.gemini/antigravity-%1 to read your usage</source>
            <translation>Увійдіть в Antigravity в ~/.gemini/antigravity-%1, щоб отримувати дані про використання</translation>
        </message>
        <message>
            <source>Set up a GLM Coding Plan key for a coding tool to read your usage</source>
            <translation>Налаштуйте ключ GLM Coding Plan в інструменті для програмування, щоб отримувати дані про використання</translation>
        </message>
        <message>
            <source>Sign in with GitHub CLI to read your Copilot usage</source>
            <translation>Увійдіть через GitHub CLI, щоб отримувати дані про використання Copilot</translation>
        </message>
        <message>
            <source>Connect the Go plan in OpenCode to read your usage</source>
            <translation>Підключіть тариф Go в OpenCode, щоб отримувати дані про використання</translation>
        </message>
        <message>
            <source>Sign in with the Command Code app to read your usage</source>
            <translation>Увійдіть через програму Command Code, щоб отримувати дані про використання</translation>
        </message>
        <message>
            <source>Sign in with kiro-cli to read your usage</source>
            <translation>Увійдіть через kiro-cli, щоб отримувати дані про використання</translation>
        </message>
        <message>
            <source>Enter an Ollama API key in Settings, or export OLLAMA_API_KEY</source>
            <translation>Введіть ключ API Ollama в налаштуваннях або експортуйте OLLAMA_API_KEY</translation>
        </message>
        <message>
            <source>Start Ollama to monitor your local models</source>
            <translation>Запустіть Ollama, щоб стежити за локальними моделями</translation>
        </message>
        <message>
            <source>Start LM Studio's server to monitor your local models</source>
            <translation>Запустіть сервер LM Studio, щоб стежити за локальними моделями</translation>
        </message>
        <message>
            <source>Sign in to %1 to read your usage</source>
            <translation>Увійдіть у %1, щоб отримувати дані про використання</translation>
        </message>
        <message>
            <source>%1% Used · %2% left</source>
            <translation>Вик. %1% · зал. %2%</translation>
        </message>
        <message>
            <source>%1 left</source>
            <translation>Лишилося %1</translation>
        </message>
        <message>
            <source>%1 used</source>
            <translation>Використано %1</translation>
        </message>
        <message>
            <source>Couldn't read usage — %1</source>
            <translation>Не вдалося отримати дані про використання — %1</translation>
        </message>
        <message>
            <source>Claude Code emptied this profile's saved login — it does that to every profile at once after it updates itself. Sign in again to %1 to read your usage.</source>
            <translation>Claude Code видалив збережені дані входу цього профілю — після самооновлення він робить це з усіма профілями одночасно. Знову увійдіть у %1, щоб отримувати дані про використання.</translation>
        </message>
        <message>
            <source>Linux refused Quibcrest access to %1's saved login. Use Allow access… in Settings to ask again.</source>
            <translation>Linux заборонив Quibcrest доступ до збережених даних входу %1. Щоб запитати знову, натисніть «Дозволити доступ…» у налаштуваннях.</translation>
        </message>
        <message>
            <source>%1 until %2</source>
            <translation>%1 до %2</translation>
        </message>
        <message>
            <source>%1 limit reached</source>
            <translation>%1: ліміт вичерпано</translation>
        </message>
        <message>
            <source>Its %1 limit is spent — resets %2</source>
            <translation>Ліміт «%1» вичерпано — скидання о %2</translation>
        </message>
        <message>
            <source>Its %1 limit is spent.</source>
            <translation>Ліміт «%1» вичерпано.</translation>
        </message>
        <message>
            <source>%1 is at %2%</source>
            <translation>%1: використано %2%</translation>
        </message>
        <message>
            <source>%1% of its %2 limit used.</source>
            <translation>Використано %1% ліміту «%2».</translation>
        </message>
        <message>
            <source>%1 has reset</source>
            <translation>%1: ліміт скинуто</translation>
        </message>
        <message>
            <source>Its %1 limit is available again.</source>
            <translation>Ліміт «%1» знову доступний.</translation>
        </message>
        <message>
            <source>Loaded in %1.</source>
            <translation>Завантажено в %1.</translation>
        </message>
        <message>
            <source>Current session</source>
            <translation>Поточна сесія</translation>
        </message>
        <message>
            <source>All models</source>
            <translation>Усі моделі</translation>
        </message>
        <message>
            <source>Daily quota</source>
            <translation>Денна квота</translation>
        </message>
        <message>
            <source>The service's answer was too large to read.</source>
            <translation>Відповідь сервісу завелика, щоб її прочитати.</translation>
        </message>
        <message>
            <source>LM Studio returned HTTP %1. Check the server address and configuration.</source>
            <translation>LM Studio повернув HTTP %1. Перевір адресу й налаштування сервера.</translation>
        </message>
        <message>
            <source>Use an HTTP address on this computer, such as http://127.0.0.1:1234.</source>
            <translation>Використай HTTP-адресу на цьому комп’ютері, наприклад http://127.0.0.1:1234.</translation>
        </message>
        <message>
            <source>LM Studio server unavailable. Start the server in LM Studio's Developer tab and check the address.</source>
            <translation>Сервер LM Studio недоступний. Запусти сервер на вкладці Developer у LM Studio і перевір адресу.</translation>
        </message>
        <message>
            <source>This server did not return an LM Studio model listing.</source>
            <translation>Цей сервер не повернув список моделей LM Studio.</translation>
        </message>
        <message>
            <source>LM Studio requires an API token. Create one in LM Studio → Developer → Server Settings and paste it in Settings → LM Studio.</source>
            <translation>LM Studio потребує API-токен. Створи його в LM Studio → Developer → Server Settings і встав у Налаштування → LM Studio.</translation>
        </message>
        <message>
            <source>Server reachable · No models loaded</source>
            <translation>Сервер доступний · Немає завантажених моделей</translation>
        </message>
        <message>
            <source>1 model loaded</source>
            <translation>Завантажено 1 модель</translation>
        </message>
        <message>
            <source>%1 models loaded</source>
            <translation>Завантажено моделей: %1</translation>
        </message>
        <message>
            <source>%1 %2 · Context limit %3 · Quantization %4</source>
            <translation>%1 %2 · Межа контексту %3 · Квантування %4</translation>
        </message>
        <message>
            <source>unavailable</source>
            <translation>недоступно</translation>
        </message>
        <message>
            <source>Ollama returned HTTP %1. Check the server address and configuration.</source>
            <translation>Ollama повернув HTTP %1. Перевір адресу й налаштування сервера.</translation>
        </message>
        <message>
            <source>Use an HTTP address on this computer, such as http://127.0.0.1:11434.</source>
            <translation>Використай HTTP-адресу на цьому комп’ютері, наприклад http://127.0.0.1:11434.</translation>
        </message>
        <message>
            <source>Ollama server unavailable. Open Ollama and check the server address.</source>
            <translation>Сервер Ollama недоступний. Відкрий Ollama і перевір адресу сервера.</translation>
        </message>
        <message>
            <source>This server did not return an Ollama model listing.</source>
            <translation>Цей сервер не повернув список моделей Ollama.</translation>
        </message>
        <message>
            <source>Connecting to %1…</source>
            <translation>Підключення до %1…</translation>
        </message>
        <message>
            <source>no response</source>
            <translation>немає відповіді</translation>
        </message>
        <message>
            <source>Too many requests; Quibcrest asks again later.</source>
            <translation>Забагато запитів; Quibcrest спитає пізніше.</translation>
        </message>
        <message>
            <source>Sign-in needed.</source>
            <translation>Потрібен вхід.</translation>
        </message>
        <message>
            <source>Access to the saved login was refused.</source>
            <translation>Доступ до збереженого входу заборонено.</translation>
        </message>
        <message>
            <source>The saved login has expired.</source>
            <translation>Термін дії збереженого входу минув.</translation>
        </message>
        <message>
            <source>The saved login was emptied by its owner.</source>
            <translation>Збережений вхід очистив його власник.</translation>
        </message>
        <message>
            <source>The service could not be reached.</source>
            <translation>Сервіс недоступний.</translation>
        </message>
        <message>
            <source>The request was cancelled.</source>
            <translation>Запит скасовано.</translation>
        </message>
        <message>
            <source>unknown error</source>
            <translation>невідома помилка</translation>
        </message>
    </context>
</TS>
