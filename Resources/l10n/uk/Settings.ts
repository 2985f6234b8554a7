<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name>Quibcrest</name>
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
            <source>Tray</source>
            <translation>Системний трей</translation>
        </message>
        <message>
            <source>A small icon in the tray instead, and nothing in the taskbar.</source>
            <translation>Натомість — маленький значок у системному треї й нічого на панелі завдань.</translation>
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
            <source>The notch appears on one display only.</source>
            <translation>Виріз з’являється лише на одному дисплеї.</translation>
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
            <source>Nothing on screen. The readings stay in the tray menu when App icon is Tray. Otherwise, open Quibcrest again from the applications menu to bring these settings back.</source>
            <translation>На екрані нічого немає. Показники лишаються в меню системного трею, якщо для параметра «Значок програми» вибрано «Системний трей». Інакше знову відкрийте Quibcrest з меню програм, щоб повернутися до цих налаштувань.</translation>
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
            <source>Linux refused this — try moving Quibcrest to the applications folder.</source>
            <translation>Linux відмовив — спробуйте перемістити Quibcrest до теки програм.</translation>
        </message>
        <message>
            <source>Sun</source>
            <translation>Нд</translation>
        </message>
        <message>
            <source>Mon</source>
            <translation>Пн</translation>
        </message>
        <message>
            <source>Tue</source>
            <translation>Вт</translation>
        </message>
        <message>
            <source>Wed</source>
            <translation>Ср</translation>
        </message>
        <message>
            <source>Thu</source>
            <translation>Чт</translation>
        </message>
        <message>
            <source>Fri</source>
            <translation>Пт</translation>
        </message>
        <message>
            <source>Sat</source>
            <translation>Сб</translation>
        </message>
        <message>
            <source>Window %1</source>
            <translation>Інтервал %1</translation>
        </message>
        <message>
            <source>Selected</source>
            <translation>Вибрано</translation>
        </message>
        <message>
            <source>Not selected</source>
            <translation>Не вибрано</translation>
        </message>
        <message>
            <source>Opens %1, which is where this account is signed in.</source>
            <translation>Відкриває %1, де виконано вхід у цей обліковий запис.</translation>
        </message>
        <message>
            <source>Opens %1 in your browser. That site has its own sign-in, separate from the credential read here.</source>
            <translation>Відкриває %1 у браузері. Цей сайт має власний вхід, окремий від облікових даних, що читаються тут.</translation>
        </message>
        <message>
            <source>Allow access…</source>
            <translation>Дозволити доступ…</translation>
        </message>
        <message>
            <source>Switch…</source>
            <translation>Змінити…</translation>
        </message>
        <message>
            <source>Notch reads</source>
            <translation>Виріз показує</translation>
        </message>
        <message>
            <source>Model data</source>
            <translation>Дані моделі</translation>
        </message>
        <message>
            <source>Choose which limit appears in the main notch for Antigravity.</source>
            <translation>Виберіть, який ліміт показується в основному вирізі для Antigravity.</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Немає</translation>
        </message>
        <message>
            <source>Monthly budget</source>
            <translation>Місячний бюджет</translation>
        </message>
        <message>
            <source>tokens</source>
            <translation>токенів</translation>
        </message>
        <message>
            <source>Fills the ring against a ceiling you choose; Google publishes none for an API key.</source>
            <translation>Заповнює кільце відносно вибраної вами межі; для ключа API Google її не публікує.</translation>
        </message>
        <message>
            <source>Ollama API key</source>
            <translation>Ключ API Ollama</translation>
        </message>
        <message>
            <source>Paste your key</source>
            <translation>Вставте ключ</translation>
        </message>
        <message>
            <source>International</source>
            <translation>Міжнародний</translation>
        </message>
        <message>
            <source>China mainland</source>
            <translation>Материковий Китай</translation>
        </message>
        <message>
            <source>Region</source>
            <translation>Регіон</translation>
        </message>
        <message>
            <source>MiniMax Coding Plan key</source>
            <translation>Ключ MiniMax Coding Plan</translation>
        </message>
        <message>
            <source>Cookie header (optional)</source>
            <translation>Заголовок Cookie (необов’язково)</translation>
        </message>
        <message>
            <source>Cookie: …</source>
            <translation>Cookie: …</translation>
        </message>
        <message>
            <source>Sign in to MiniMax in Quibcrest, or paste a Coding Plan key. A Cookie header is optional. Quibcrest never reads a browser's cookies.</source>
            <translation>Увійдіть у MiniMax у Quibcrest або вставте ключ Coding Plan. Заголовок Cookie необов’язковий. Quibcrest ніколи не читає cookie браузера.</translation>
        </message>
        <message>
            <source>Quibcrest cannot read %1 in this version yet.</source>
            <translation>У цій версії Quibcrest ще не вміє читати %1.</translation>
        </message>
        <message>
            <source>Show or hide this model in the notch. It stays loaded in %1.</source>
            <translation>Показати або сховати цю модель у вирізі. Вона лишається завантаженою в %1.</translation>
        </message>
        <message>
            <source>Switch off to stop reading %1 and forget its readings. %2</source>
            <translation>Вимкніть, щоб перестати читати %1 і забути його показники. %2</translation>
        </message>
        <message>
            <source>Switch on to sign in and read %1 again.</source>
            <translation>Увімкніть, щоб увійти й знову читати %1.</translation>
        </message>
        <message>
            <source>Drag to reorder. The notch draws the rings in this order.</source>
            <translation>Перетягніть, щоб змінити порядок. Виріз малює кільця в цьому порядку.</translation>
        </message>
        <message>
            <source>Switch this on to give it a ring in the notch.</source>
            <translation>Увімкніть, щоб дати йому кільце у вирізі.</translation>
        </message>
        <message>
            <source>Alerts for %1 are muted. Click to unmute.</source>
            <translation>Сповіщення для %1 вимкнено. Натисніть, щоб увімкнути.</translation>
        </message>
        <message>
            <source>Alert when %1 crosses 80% and 100% of a limit.</source>
            <translation>Сповіщати, коли %1 перевищує 80 % і 100 % ліміту.</translation>
        </message>
        <message>
            <source>Asks the keyring for %1's saved login again. Deny stops Quibcrest reading it until you ask again.</source>
            <translation>Знову запитує у в’язки ключів збережений вхід %1. «Заборонити» не дає Quibcrest читати його, доки ви не попросите знову.</translation>
        </message>
        <message>
            <source>%1 %2 · via %3</source>
            <translation>%1 %2 · через %3</translation>
        </message>
        <message>
            <source>Hidden from the notch · Loaded in %1</source>
            <translation>Приховано у вирізі · Завантажено в %1</translation>
        </message>
        <message>
            <source>Not available in this version of Quibcrest yet.</source>
            <translation>У цій версії Quibcrest ще недоступно.</translation>
        </message>
        <message>
            <source>Signed out — nothing is read, and no readings are kept.</source>
            <translation>Вихід виконано — нічого не читається, показники не зберігаються.</translation>
        </message>
        <message>
            <source>Quibcrest is not reading %1's saved login. Choose Allow access… above and answer Allow.</source>
            <translation>Quibcrest не читає збережений вхід %1. Виберіть вище «Дозволити доступ…» і відповідайте «Дозволити».</translation>
        </message>
        <message>
            <source>%1 usage needs its sign-in renewed — run `claude` once in a terminal.</source>
            <translation>Вхід у %1 треба оновити — один раз запустіть `claude` у терміналі.</translation>
        </message>
        <message>
            <source>Connect an assistant to get started</source>
            <translation>Під’єднайте асистента, щоб почати</translation>
        </message>
        <message>
            <source>Quibcrest reads usage from tools already signed in on this computer — it never asks for your password. Install and sign in to any of Claude Code (the terminal tool, not the Claude app), Cursor (the editor or cursor-agent), Codex, Antigravity, GLM, Grok, OpenCode, Command Code, GitHub Copilot, Kimi Code, Kiro or a Gemini API key (via Gemini CLI, OpenCode or Hermes), and its ring appears in the notch.</source>
            <translation>Quibcrest читає використання з інструментів, у які вже виконано вхід на цьому комп’ютері, — він ніколи не питає ваш пароль. Установіть будь-який із них і увійдіть: Claude Code (інструмент для термінала, не застосунок Claude), Cursor (редактор або cursor-agent), Codex, Antigravity, GLM, Grok, OpenCode, Command Code, GitHub Copilot, Kimi Code, Kiro або ключ API Gemini (через Gemini CLI, OpenCode чи Hermes), і його кільце з’явиться у вирізі.</translation>
        </message>
        <message>
            <source>Linux may ask before Quibcrest reads Claude Code's, Antigravity's or cursor-agent's saved login. Background refreshes never show that question; it appears only when you click Allow access…, and Deny stops Quibcrest reading that login until you ask again.</source>
            <translation>Linux може запитати дозвіл, перш ніж Quibcrest прочитає збережений вхід Claude Code, Antigravity чи cursor-agent. Фонові оновлення ніколи не ставлять цього запитання; воно з’являється лише після натискання «Дозволити доступ…», а «Заборонити» не дає Quibcrest читати цей вхід, доки ви не попросите знову.</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>Під’єднані</translation>
        </message>
        <message>
            <source>Not connected</source>
            <translation>Не під’єднані</translation>
        </message>
        <message>
            <source>Most readings are borrowed from a tool that already holds the account. DeepSeek and MiniMax are the exceptions: clicking Sign in opens a Quibcrest window for that account, and signing out here clears only that session and its saved reading.</source>
            <translation>Більшість показників береться з інструмента, який уже має обліковий запис. Винятки — DeepSeek і MiniMax: кнопка «Увійти» відкриває вікно Quibcrest для цього облікового запису, а вихід тут видаляє лише цей сеанс і його збережений показник.</translation>
        </message>
        <message>
            <source>These have no ring to place. Switch one on and it joins the end of the list above.</source>
            <translation>Вони не мають кільця для розміщення. Увімкніть один, і він стане в кінець списку вище.</translation>
        </message>
        <message>
            <source>Nothing is connected, so the notch has no rings to draw.</source>
            <translation>Нічого не під’єднано, тому вирізу нічого малювати.</translation>
        </message>
        <message>
            <source>The notch draws these in this order. Drag one by its handle to move it.</source>
            <translation>Виріз малює їх у цьому порядку. Перетягніть один за ручку, щоб перемістити.</translation>
        </message>
        <message>
            <source>Moves to the display containing the window receiving keyboard input.</source>
            <translation>Переходить на дисплей із вікном, яке отримує введення з клавіатури.</translation>
        </message>
        <message>
            <source>Pinned to %1.</source>
            <translation>Закріплено на %1.</translation>
        </message>
        <message>
            <source>That display is disconnected. Quibcrest follows the active window until it returns.</source>
            <translation>Цей дисплей від’єднано. Quibcrest стежить за активним вікном, доки він не повернеться.</translation>
        </message>
        <message>
            <source>Notch</source>
            <translation>Виріз</translation>
        </message>
        <message>
            <source>Reset time</source>
            <translation>Час скидання</translation>
        </message>
        <message>
            <source>Show usage pace</source>
            <translation>Показувати темп використання</translation>
        </message>
        <message>
            <source>Compares each timed allowance with the time left until reset, showing quota in deficit or held in reserve.</source>
            <translation>Порівнює кожну квоту в часі з часом до скидання, показуючи дефіцит або запас.</translation>
        </message>
        <message>
            <source>Show Spark and code review</source>
            <translation>Показувати Spark і рев’ю коду</translation>
        </message>
        <message>
            <source>The ring still follows the main Codex window. Spark and code review stay in the hover card.</source>
            <translation>Кільце й далі стежить за основним вікном Codex. Spark і рев’ю коду лишаються в картці під час наведення.</translation>
        </message>
        <message>
            <source>Weekly ring</source>
            <translation>Тижневе кільце</translation>
        </message>
        <message>
            <source>Dashed weekly ring</source>
            <translation>Пунктирне тижневе кільце</translation>
        </message>
        <message>
            <source>Claude daily pace ring</source>
            <translation>Кільце денного темпу Claude</translation>
        </message>
        <message>
            <source>Claude's main ring shows today's share of the weekly limit — a seventh a day, counted from the weekly reset — instead of the session. The session moves to the thin ring and the card; alerts follow the daily ring.</source>
            <translation>Основне кільце Claude показує сьогоднішню частку тижневого ліміту — сьому частину на день, рахуючи від тижневого скидання, — замість сеансу. Сеанс переходить у тонке кільце й картку; сповіщення стежать за денним кільцем.</translation>
        </message>
        <message>
            <source>Fold for full-screen apps</source>
            <translation>Згортати для повноекранних застосунків</translation>
        </message>
        <message>
            <source>The notch folds away while a full-screen app is frontmost, and returns when you leave it. Off keeps it in place over full-screen apps.</source>
            <translation>Виріз згортається, поки на передньому плані повноекранний застосунок, і повертається, коли ви з нього виходите. Якщо вимкнено, він лишається на місці поверх повноекранних застосунків.</translation>
        </message>
        <message>
            <source>Edge</source>
            <translation>Край</translation>
        </message>
        <message>
            <source>Preset</source>
            <translation>Стандартний</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Власний</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Розмір</translation>
        </message>
        <message>
            <source>Scales the whole surface — rings, text and tooltip together — so the proportions stay as drawn. 100% is the size the notch was designed at.</source>
            <translation>Масштабує всю поверхню — кільця, текст і підказку разом, — зберігаючи пропорції. 100 % — розмір, під який виріз було намальовано.</translation>
        </message>
        <message>
            <source>Preset size</source>
            <translation>Стандартний розмір</translation>
        </message>
        <message>
            <source>Recentre</source>
            <translation>По центру</translation>
        </message>
        <message>
            <source>Hold Alt and drag the notch to slide it along its edge. Each edge remembers where you left it.</source>
            <translation>Утримуйте Alt і перетягуйте виріз уздовж його краю. Кожен край пам’ятає, де ви його залишили.</translation>
        </message>
        <message>
            <source>Show move handle</source>
            <translation>Показувати ручку переміщення</translation>
        </message>
        <message>
            <source>The arc above the notch. Hold it to carry the notch to another edge — Edge above does the same.</source>
            <translation>Дуга над вирізом. Утримуйте її, щоб перенести виріз до іншого краю, — «Край» вище робить те саме.</translation>
        </message>
        <message>
            <source>Displays</source>
            <translation>Дисплеї</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Дисплей</translation>
        </message>
        <message>
            <source>Usage Limits</source>
            <translation>Ліміти використання</translation>
        </message>
        <message>
            <source>Watch limit</source>
            <translation>Поріг уваги</translation>
        </message>
        <message>
            <source>Critical limit</source>
            <translation>Критичний поріг</translation>
        </message>
        <message>
            <source>Reset to defaults</source>
            <translation>Скинути до типових</translation>
        </message>
        <message>
            <source>App</source>
            <translation>Застосунок</translation>
        </message>
        <message>
            <source>Accent color</source>
            <translation>Акцентний колір</translation>
        </message>
        <message>
            <source>App icon</source>
            <translation>Значок застосунку</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Мова</translation>
        </message>
        <message>
            <source>Follow active window</source>
            <translation>Стежити за активним вікном</translation>
        </message>
        <message>
            <source>Unavailable display</source>
            <translation>Недоступний дисплей</translation>
        </message>
        <message>
            <source>Peak/off-peak pricing</source>
            <translation>Ціни в пікові й непікові години</translation>
        </message>
        <message>
            <source>Show DeepSeek pricing</source>
            <translation>Показувати ціни DeepSeek</translation>
        </message>
        <message>
            <source>Shows the current billing phase and the next peak/off-peak change on the DeepSeek usage card.</source>
            <translation>Показує поточну фазу тарифікації й наступну зміну пікових і непікових годин у картці використання DeepSeek.</translation>
        </message>
        <message>
            <source>Peak rule</source>
            <translation>Правило пікових годин</translation>
        </message>
        <message>
            <source>The schedule is maintained locally because it cannot be read reliably from an official API. Times below are UTC; the card converts the next change to your local time.</source>
            <translation>Розклад зберігається локально, бо його не можна надійно прочитати з офіційного API. Час нижче вказано в UTC; картка переводить наступну зміну у ваш місцевий час.</translation>
        </message>
        <message>
            <source>Peak days</source>
            <translation>Пікові дні</translation>
        </message>
        <message>
            <source>Add peak window</source>
            <translation>Додати пікове вікно</translation>
        </message>
        <message>
            <source>Restore current default rule</source>
            <translation>Відновити поточне типове правило</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Початок</translation>
        </message>
        <message>
            <source>End</source>
            <translation>Кінець</translation>
        </message>
        <message>
            <source>to</source>
            <translation>до</translation>
        </message>
        <message>
            <source>Remove peak window</source>
            <translation>Видалити пікове вікно</translation>
        </message>
        <message>
            <source>Open Quibcrest at login</source>
            <translation>Відкривати Quibcrest під час входу</translation>
        </message>
        <message>
            <source>Swaps the icon for each chosen provider's five-hour limit — how much is used and how long until it resets.</source>
            <translation>Замінює значок п’ятигодинним лімітом кожного вибраного постачальника — скільки використано й скільки лишилося до скидання.</translation>
        </message>
        <message>
            <source>Show weekly limit in the tray</source>
            <translation>Показувати тижневий ліміт у системному треї</translation>
        </message>
        <message>
            <source>Adds a compact weekly-usage ring around each chosen provider that publishes it.</source>
            <translation>Додає компактне кільце тижневого використання навколо кожного вибраного постачальника, який його публікує.</translation>
        </message>
        <message>
            <source>Past two, each shows its share alone and the countdowns move to the tooltip. Past four, the rest are in the menu.</source>
            <translation>Понад два — кожен показує лише свою частку, а зворотні відліки переходять у підказку. Понад чотири — решта в меню.</translation>
        </message>
        <message>
            <source>Shows %1's five-hour limit in the tray. Quibcrest reads it either way.</source>
            <translation>Показує п’ятигодинний ліміт %1 у системному треї. Quibcrest читає його в будь-якому разі.</translation>
        </message>
        <message>
            <source>Nothing Quibcrest reads has a five-hour limit to show yet. Claude and Codex do — switch one on in Accounts.</source>
            <translation>Ніщо з того, що читає Quibcrest, ще не має п’ятигодинного ліміту. Claude і Codex мають — увімкніть один у розділі «Облікові записи».</translation>
        </message>
        <message>
            <source>Leaving a provider out keeps it out of the tray only — Quibcrest still reads it. With none chosen, the icon comes back.</source>
            <translation>Якщо не вибрати постачальника, він лише не показується в системному треї — Quibcrest і далі його читає. Якщо не вибрано жодного, значок повертається.</translation>
        </message>
        <message>
            <source>Play %1</source>
            <translation>Відтворити %1</translation>
        </message>
        <message>
            <source>%1 (missing)</source>
            <translation>%1 (відсутній)</translation>
        </message>
        <message>
            <source>When a session ends</source>
            <translation>Коли сеанс завершується</translation>
        </message>
        <message>
            <source>Open the notch for a moment</source>
            <translation>Ненадовго відкрити виріз</translation>
        </message>
        <message>
            <source>For</source>
            <translation>На</translation>
        </message>
        <message>
            <source>Play a sound</source>
            <translation>Відтворити звук</translation>
        </message>
        <message>
            <source>Finished</source>
            <translation>Завершено</translation>
        </message>
        <message>
            <source>Waiting on you</source>
            <translation>Чекає на вас</translation>
        </message>
        <message>
            <source>Quibcrest already knows the moment an agent stops working or stops to ask you something. Clicking the notch while it is open brings that session's app to the front — the app, not the tab: only some terminals let anything outside them choose a tab, so the tooltip names the session instead.</source>
            <translation>Quibcrest уже знає момент, коли агент припиняє роботу або зупиняється, щоб щось запитати. Клацання по відкритому вирізу виводить застосунок цього сеансу на передній план — застосунок, а не вкладку: лише деякі термінали дозволяють вибрати вкладку ззовні, тому підказка називає сеанс.</translation>
        </message>
        <message>
            <source>The sound plays as a desktop event sound, so the system-sounds volume in the desktop's sound settings sets how loud it is.</source>
            <translation>Звук відтворюється як звук події стільниці, тож його гучність задає гучність системних звуків у налаштуваннях звуку.</translation>
        </message>
        <message>
            <source>When a limit is reached</source>
            <translation>Коли ліміт досягнуто</translation>
        </message>
        <message>
            <source>Show notification for session limit</source>
            <translation>Сповіщати про ліміт сеансу</translation>
        </message>
        <message>
            <source>Show notification for weekly limit</source>
            <translation>Сповіщати про тижневий ліміт</translation>
        </message>
        <message>
            <source>Alert sound</source>
            <translation>Звук сповіщення</translation>
        </message>
        <message>
            <source>Preview session limit alert</source>
            <translation>Приклад сповіщення про ліміт сеансу</translation>
        </message>
        <message>
            <source>Preview weekly limit alert</source>
            <translation>Приклад сповіщення про тижневий ліміт</translation>
        </message>
        <message>
            <source>Displays a notification card from the side of the notch when a provider's session or weekly usage limit is reached.</source>
            <translation>Показує картку сповіщення збоку від вирізу, коли досягнуто сеансового або тижневого ліміту постачальника.</translation>
        </message>
        <message>
            <source>When a limit resets</source>
            <translation>Коли ліміт скидається</translation>
        </message>
        <message>
            <source>Show notification from notch</source>
            <translation>Показувати сповіщення з вирізу</translation>
        </message>
        <message>
            <source>Reset sound</source>
            <translation>Звук скидання</translation>
        </message>
        <message>
            <source>Preview notification</source>
            <translation>Приклад сповіщення</translation>
        </message>
        <message>
            <source>Displays a notification card from the side of the notch when a provider's usage limit resets.</source>
            <translation>Показує картку сповіщення збоку від вирізу, коли скидається ліміт використання постачальника.</translation>
        </message>
        <message>
            <source>Threshold alerts</source>
            <translation>Порогові сповіщення</translation>
        </message>
        <message>
            <source>A system notification the moment a provider's headline limit crosses 80%, and again at 100% — once per crossing, and again only after the window rolls over. Mute one from the bell beside its row in Accounts.</source>
            <translation>Системне сповіщення в мить, коли основний ліміт постачальника перевищує 80 %, і знову на 100 % — один раз за перевищення і знову лише після зміни періоду. Вимкніть їх дзвоником біля рядка в розділі «Облікові записи».</translation>
        </message>
        <message>
            <source>%1%</source>
            <translation>%1 %</translation>
        </message>
        <message>
            <source>Accounts</source>
            <translation>Облікові записи</translation>
        </message>
        <message>
            <source>Choose which providers the notch reads.</source>
            <translation>Виберіть, яких постачальників читає виріз.</translation>
        </message>
        <message>
            <source>Peak and off-peak pricing for your DeepSeek spend.</source>
            <translation>Ціни в пікові й непікові години для ваших витрат DeepSeek.</translation>
        </message>
        <message>
            <source>Models running in Ollama on this computer.</source>
            <translation>Моделі, запущені в Ollama на цьому комп’ютері.</translation>
        </message>
        <message>
            <source>Models loaded in LM Studio on this computer.</source>
            <translation>Моделі, завантажені в LM Studio на цьому комп’ютері.</translation>
        </message>
        <message>
            <source>OpenAI-compatible APIs, local runtimes and custom proxies.</source>
            <translation>API, сумісні з OpenAI, локальні середовища й власні проксі.</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Вигляд</translation>
        </message>
        <message>
            <source>How the notch looks and where it sits.</source>
            <translation>Як виглядає виріз і де він розташований.</translation>
        </message>
        <message>
            <source>Notifications</source>
            <translation>Сповіщення</translation>
        </message>
        <message>
            <source>What Quibcrest tells you, and when.</source>
            <translation>Про що Quibcrest повідомляє і коли.</translation>
        </message>
        <message>
            <source>General</source>
            <translation>Загальні</translation>
        </message>
        <message>
            <source>Startup, updates and everything else.</source>
            <translation>Запуск, оновлення й усе інше.</translation>
        </message>
        <message>
            <source>Connection</source>
            <translation>З’єднання</translation>
        </message>
        <message>
            <source>Quibcrest Settings</source>
            <translation>Налаштування Quibcrest</translation>
        </message>
    </context>
</TS>
