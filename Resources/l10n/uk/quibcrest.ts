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
            <source>Resetting…</source>
            <translation>Скидання…</translation>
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
            <source>Matches this computer's preferred language.</source>
            <translation>Відповідає бажаній мові цього комп’ютера.</translation>
        </message>
        <message>
            <source>Quibcrest uses this language even if this computer does not.</source>
            <translation>Quibcrest використовує цю мову, навіть якщо на комп’ютері вибрано іншу.</translation>
        </message>
        <message>
            <source>Follow System</source>
            <translation>Як у системі</translation>
        </message>
        <message>
            <source>Device accent color</source>
            <translation>Акцентний колір пристрою</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>Автоматично</translation>
        </message>
        <message>
            <source>5-Hour Limit</source>
            <translation>5-годинний ліміт</translation>
        </message>
        <message>
            <source>Weekly Limit</source>
            <translation>Тижневий ліміт</translation>
        </message>
        <message>
            <source>Gemini Models</source>
            <translation>Моделі Gemini</translation>
        </message>
        <message>
            <source>Claude and GPT models</source>
            <translation>Моделі Claude і GPT</translation>
        </message>
        <message>
            <source>Taskbar</source>
            <translation>Панель завдань</translation>
        </message>
        <message>
            <source>A normal app icon in the taskbar while Quibcrest is running.</source>
            <translation>Звичайний значок програми на панелі завдань, поки Quibcrest запущено.</translation>
        </message>
        <message>
            <source>Menu bar</source>
            <translation>Рядок меню</translation>
        </message>
        <message>
            <source>A small icon in the menu bar instead, and nothing in the taskbar.</source>
            <translation>Натомість — маленький значок у рядку меню й нічого на панелі завдань.</translation>
        </message>
        <message>
            <source>Neither</source>
            <translation>Ніде</translation>
        </message>
        <message>
            <source>No icon anywhere. Open Quibcrest again from the applications menu to bring these settings back.</source>
            <translation>Значка немає ніде. Щоб повернутися до цих налаштувань, знову відкрийте Quibcrest з меню програм.</translation>
        </message>
        <message>
            <source>Main display</source>
            <translation>Основний дисплей</translation>
        </message>
        <message>
            <source>The notch appears only on the display with the menu bar.</source>
            <translation>Виріз з’являється лише на дисплеї з рядком меню.</translation>
        </message>
        <message>
            <source>All displays</source>
            <translation>Усі дисплеї</translation>
        </message>
        <message>
            <source>Each display gets its own notch, and hovering one opens only that one.</source>
            <translation>Кожен дисплей має власний виріз; під час наведення відкривається лише той, на який наведено вказівник.</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>Малий</translation>
        </message>
        <message>
            <source>Takes the least room on the edge. Readable, but not from across the desk.</source>
            <translation>Займає найменше місця біля краю. Читається, але не з іншого кінця столу.</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Середній</translation>
        </message>
        <message>
            <source>The size the notch was drawn at.</source>
            <translation>Розмір, під який виріз було створено від початку.</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>Великий</translation>
        </message>
        <message>
            <source>Easier to read at a glance, and harder to ignore.</source>
            <translation>Легше прочитати з першого погляду й важче не помітити.</translation>
        </message>
        <message>
            <source>Liquid Glass</source>
            <translation>Liquid Glass</translation>
        </message>
        <message>
            <source>System Liquid Glass. Follows this computer's Appearance settings, including Clear or Tinted glass and light or dark mode.</source>
            <translation>Системне Liquid Glass. Відповідає налаштуванням вигляду цього комп’ютера, зокрема прозорому чи тонованому склу та світлому чи темному режиму.</translation>
        </message>
        <message>
            <source>Dark glass</source>
            <translation>Темне скло</translation>
        </message>
        <message>
            <source>Liquid Glass tinted black. Always dark, whatever this computer's appearance.</source>
            <translation>Liquid Glass із чорним тонуванням. Завжди темне, незалежно від вигляду цього комп’ютера.</translation>
        </message>
        <message>
            <source>Solid black</source>
            <translation>Суцільний чорний</translation>
        </message>
        <message>
            <source>The original opaque black notch. Always dark, whatever this computer's appearance.</source>
            <translation>Оригінальний непрозорий чорний виріз. Завжди темний, незалежно від вигляду цього комп’ютера.</translation>
        </message>
        <message>
            <source>Always show</source>
            <translation>Показувати завжди</translation>
        </message>
        <message>
            <source>The notch stays open with every reading visible.</source>
            <translation>Виріз залишається відкритим, і всі показники видно.</translation>
        </message>
        <message>
            <source>Show on hover</source>
            <translation>Показувати під час наведення</translation>
        </message>
        <message>
            <source>A small pill at the screen edge that opens when you reach it.</source>
            <translation>Невелика капсула біля краю екрана, що розкривається, коли до неї підводять вказівник.</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Сховати</translation>
        </message>
        <message>
            <source>Nothing on screen. The readings stay in the menu bar menu when App icon is Menu bar. Otherwise, open Quibcrest again from the applications menu to bring these settings back.</source>
            <translation>На екрані нічого немає. Показники лишаються в меню рядка меню, якщо для параметра «Значок програми» вибрано «Рядок меню». Інакше знову відкрийте Quibcrest з меню програм, щоб повернутися до цих налаштувань.</translation>
        </message>
        <message>
            <source>3 seconds</source>
            <translation>3 секунди</translation>
        </message>
        <message>
            <source>Long enough to notice, short enough to ignore.</source>
            <translation>Досить довго, щоб помітити, і досить коротко, щоб не відволікати.</translation>
        </message>
        <message>
            <source>5 seconds</source>
            <translation>5 секунд</translation>
        </message>
        <message>
            <source>Long enough to read the session's name and reach for it.</source>
            <translation>Досить довго, щоб прочитати назву сесії й перейти до неї.</translation>
        </message>
        <message>
            <source>10 seconds</source>
            <translation>10 секунд</translation>
        </message>
        <message>
            <source>Stays until you have had a chance to look up.</source>
            <translation>Залишається на екрані, доки ви не встигнете глянути.</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Вимк.</translation>
        </message>
        <message>
            <source>One ring per provider, showing the headline limit. The weekly allowance stays in the hover card.</source>
            <translation>Одне кільце на постачальника з основним лімітом. Тижнева квота лишається в картці, що з’являється під час наведення.</translation>
        </message>
        <message>
            <source>Inside</source>
            <translation>Усередині</translation>
        </message>
        <message>
            <source>A thinner ring for the weekly limit, drawn inside the main one. It shares the gap with the working indicator.</source>
            <translation>Тонше кільце тижневого ліміту всередині основного. Воно ділить проміжок з індикатором роботи.</translation>
        </message>
        <message>
            <source>Outside</source>
            <translation>Ззовні</translation>
        </message>
        <message>
            <source>A thinner ring for the weekly limit, drawn around the main one, in the margin between the ring and the notch edge.</source>
            <translation>Тонше кільце тижневого ліміту навколо основного, у полі між кільцем і краєм вирізу.</translation>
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
            <source>Linux refused this — try moving Quibcrest to the applications folder.</source>
            <translation>Linux відмовив — спробуйте перемістити Quibcrest до теки програм.</translation>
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
            <translation>Використано %1% · лишилося %2%</translation>
        </message>
        <message>
            <source>%1 left</source>
            <translation>Лишилося %1</translation>
        </message>
        <message>
            <source>No reading</source>
            <translation>Немає даних</translation>
        </message>
        <message>
            <source>%1 used</source>
            <translation>Використано %1</translation>
        </message>
        <message>
            <source>Waiting for the first reading…</source>
            <translation>Очікування перших даних…</translation>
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
            <source>Command not found: %1</source>
            <translation>Команду не знайдено: %1</translation>
        </message>
        <message>
            <source>Could not start %1: %2</source>
            <translation>Не вдалося запустити %1: %2</translation>
        </message>
        <message>
            <source>%1 timed out after %2 seconds.</source>
            <translation>Час очікування %1 минув через %2 с.</translation>
        </message>
        <message>
            <source>%1 printed too much output.</source>
            <translation>%1 вивів забагато даних.</translation>
        </message>
        <message>
            <source>%1 was terminated by signal %2.</source>
            <translation>%1 завершено сигналом %2.</translation>
        </message>
        <message>
            <source>%1 exited with status %2.</source>
            <translation>%1 завершився з кодом %2.</translation>
        </message>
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
            <source>5-hour limit</source>
            <translation>Ліміт на 5 годин</translation>
        </message>
        <message>
            <source>5-hour</source>
            <translation>5 годин</translation>
        </message>
        <message>
            <source>Weekly</source>
            <translation>Тижневий</translation>
        </message>
        <message>
            <source>Show limit information in menu bar</source>
            <translation>Показувати ліміти в рядку меню</translation>
        </message>
        <message>
            <source>Refresh all</source>
            <translation>Оновити все</translation>
        </message>
        <message>
            <source>Settings…</source>
            <translation>Налаштування…</translation>
        </message>
        <message>
            <source>Quit Quibcrest</source>
            <translation>Завершити Quibcrest</translation>
        </message>
        <message>
            <source>Thinking</source>
            <translation>Думає</translation>
        </message>
        <message>
            <source>Context </source>
            <translation>Контекст </translation>
        </message>
        <message>
            <source>Today </source>
            <translation>Сьогодні </translation>
        </message>
        <message>
            <source>Quibcrest</source>
            <translation>Quibcrest</translation>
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
            <source>The service's answer was too large to read.</source>
            <translation>Відповідь сервісу завелика, щоб її прочитати.</translation>
        </message>
    </context>
</TS>
