<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Device accent color</source>
            <translation>Акцентный цвет устройства</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>Автоматически</translation>
        </message>
        <message>
            <source>5-Hour Limit</source>
            <translation>5-часовой лимит</translation>
        </message>
        <message>
            <source>Gemini Models</source>
            <translation>Модели Gemini</translation>
        </message>
        <message>
            <source>Claude and GPT models</source>
            <translation>Модели Claude и GPT</translation>
        </message>
        <message>
            <source>Taskbar</source>
            <translation>Панель задач</translation>
        </message>
        <message>
            <source>A normal app icon in the taskbar while Quibcrest is running.</source>
            <translation>Обычный значок приложения на панели задач, пока Quibcrest запущен.</translation>
        </message>
        <message>
            <source>Tray</source>
            <translation>Системный трей</translation>
        </message>
        <message>
            <source>A small icon in the tray instead, and nothing in the taskbar.</source>
            <translation>Вместо этого — маленький значок в системном трее и ничего на панели задач.</translation>
        </message>
        <message>
            <source>Neither</source>
            <translation>Нигде</translation>
        </message>
        <message>
            <source>No icon anywhere. Open Quibcrest again from the applications menu to bring these settings back.</source>
            <translation>Значка нет нигде. Чтобы вернуться к этим настройкам, снова откройте Quibcrest из меню приложений.</translation>
        </message>
        <message>
            <source>Main display</source>
            <translation>Основной дисплей</translation>
        </message>
        <message>
            <source>The notch appears on one display only.</source>
            <translation>Вырез появляется только на одном дисплее.</translation>
        </message>
        <message>
            <source>All displays</source>
            <translation>Все дисплеи</translation>
        </message>
        <message>
            <source>Each display gets its own notch, and hovering one opens only that one.</source>
            <translation>У каждого дисплея свой вырез; при наведении открывается только тот, на который наведён указатель.</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>Маленький</translation>
        </message>
        <message>
            <source>Takes the least room on the edge. Readable, but not from across the desk.</source>
            <translation>Занимает меньше всего места у края. Читается, но не с другого конца стола.</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Средний</translation>
        </message>
        <message>
            <source>The size the notch was drawn at.</source>
            <translation>Размер, под который изначально создавался вырез.</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>Большой</translation>
        </message>
        <message>
            <source>Easier to read at a glance, and harder to ignore.</source>
            <translation>Легче прочитать с первого взгляда и сложнее не заметить.</translation>
        </message>
        <message>
            <source>Always show</source>
            <translation>Показывать всегда</translation>
        </message>
        <message>
            <source>The notch stays open with every reading visible.</source>
            <translation>Вырез остаётся открытым, и все показатели видны.</translation>
        </message>
        <message>
            <source>Show on hover</source>
            <translation>Показывать при наведении</translation>
        </message>
        <message>
            <source>A small pill at the screen edge that opens when you reach it.</source>
            <translation>Небольшая капсула у края экрана, которая раскрывается, когда к ней подводят указатель.</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Скрыть</translation>
        </message>
        <message>
            <source>Nothing on screen. The readings stay in the tray menu when App icon is Tray. Otherwise, open Quibcrest again from the applications menu to bring these settings back.</source>
            <translation>На экране ничего нет. Показатели остаются в меню системного трея, если для параметра «Значок приложения» выбрано «Системный трей». В противном случае снова откройте Quibcrest из меню приложений, чтобы вернуться к этим настройкам.</translation>
        </message>
        <message>
            <source>3 seconds</source>
            <translation>3 секунды</translation>
        </message>
        <message>
            <source>Long enough to notice, short enough to ignore.</source>
            <translation>Достаточно долго, чтобы заметить, и достаточно коротко, чтобы не отвлекать.</translation>
        </message>
        <message>
            <source>5 seconds</source>
            <translation>5 секунд</translation>
        </message>
        <message>
            <source>Long enough to read the session's name and reach for it.</source>
            <translation>Достаточно долго, чтобы прочитать название сессии и перейти к ней.</translation>
        </message>
        <message>
            <source>10 seconds</source>
            <translation>10 секунд</translation>
        </message>
        <message>
            <source>Stays until you have had a chance to look up.</source>
            <translation>Остаётся на экране, пока вы не успеете взглянуть.</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Выкл.</translation>
        </message>
        <message>
            <source>One ring per provider, showing the headline limit. The weekly allowance stays in the hover card.</source>
            <translation>Одно кольцо на провайдера с основным лимитом. Недельная квота остаётся в карточке при наведении.</translation>
        </message>
        <message>
            <source>Inside</source>
            <translation>Внутри</translation>
        </message>
        <message>
            <source>A thinner ring for the weekly limit, drawn inside the main one. It shares the gap with the working indicator.</source>
            <translation>Более тонкое кольцо недельного лимита внутри основного. Оно делит зазор с индикатором работы.</translation>
        </message>
        <message>
            <source>Outside</source>
            <translation>Снаружи</translation>
        </message>
        <message>
            <source>A thinner ring for the weekly limit, drawn around the main one, in the margin between the ring and the notch edge.</source>
            <translation>Более тонкое кольцо недельного лимита вокруг основного, в поле между кольцом и краем выреза.</translation>
        </message>
        <message>
            <source>Linux refused this — try moving Quibcrest to the applications folder.</source>
            <translation>Linux отказал — попробуйте переместить Quibcrest в папку приложений.</translation>
        </message>
        <message>
            <source>Sun</source>
            <translation>Вс</translation>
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
            <translation>Интервал %1</translation>
        </message>
        <message>
            <source>Selected</source>
            <translation>Выбрано</translation>
        </message>
        <message>
            <source>Not selected</source>
            <translation>Не выбрано</translation>
        </message>
        <message>
            <source>Opens %1, which is where this account is signed in.</source>
            <translation>Открывает %1, где выполнен вход в этот аккаунт.</translation>
        </message>
        <message>
            <source>Opens %1 in your browser. That site has its own sign-in, separate from the credential read here.</source>
            <translation>Открывает %1 в браузере. У этого сайта свой вход, отдельный от учётных данных, читаемых здесь.</translation>
        </message>
        <message>
            <source>Allow access…</source>
            <translation>Разрешить доступ…</translation>
        </message>
        <message>
            <source>Switch…</source>
            <translation>Сменить…</translation>
        </message>
        <message>
            <source>Notch reads</source>
            <translation>Вырез показывает</translation>
        </message>
        <message>
            <source>Model data</source>
            <translation>Данные модели</translation>
        </message>
        <message>
            <source>Choose which limit appears in the main notch for Antigravity.</source>
            <translation>Выберите, какой лимит показывается в основном вырезе для Antigravity.</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Нет</translation>
        </message>
        <message>
            <source>Monthly budget</source>
            <translation>Месячный бюджет</translation>
        </message>
        <message>
            <source>tokens</source>
            <translation>токенов</translation>
        </message>
        <message>
            <source>Fills the ring against a ceiling you choose; Google publishes none for an API key.</source>
            <translation>Заполняет кольцо относительно выбранного вами потолка; для ключа API Google его не публикует.</translation>
        </message>
        <message>
            <source>Ollama API key</source>
            <translation>Ключ API Ollama</translation>
        </message>
        <message>
            <source>Paste your key</source>
            <translation>Вставьте ключ</translation>
        </message>
        <message>
            <source>International</source>
            <translation>Международный</translation>
        </message>
        <message>
            <source>China mainland</source>
            <translation>Материковый Китай</translation>
        </message>
        <message>
            <source>Region</source>
            <translation>Регион</translation>
        </message>
        <message>
            <source>MiniMax Coding Plan key</source>
            <translation>Ключ MiniMax Coding Plan</translation>
        </message>
        <message>
            <source>Cookie header (optional)</source>
            <translation>Заголовок Cookie (необязательно)</translation>
        </message>
        <message>
            <source>Cookie: …</source>
            <translation>Cookie: …</translation>
        </message>
        <message>
            <source>Sign in to MiniMax in Quibcrest, or paste a Coding Plan key. A Cookie header is optional. Quibcrest never reads a browser's cookies.</source>
            <translation>Войдите в MiniMax в Quibcrest или вставьте ключ Coding Plan. Заголовок Cookie необязателен. Quibcrest никогда не читает cookie браузера.</translation>
        </message>
        <message>
            <source>Quibcrest cannot read %1 in this version yet.</source>
            <translation>В этой версии Quibcrest пока не умеет читать %1.</translation>
        </message>
        <message>
            <source>Show or hide this model in the notch. It stays loaded in %1.</source>
            <translation>Показать или скрыть эту модель в вырезе. Она остаётся загруженной в %1.</translation>
        </message>
        <message>
            <source>Switch off to stop reading %1 and forget its readings. %2</source>
            <translation>Выключите, чтобы перестать читать %1 и забыть его показания. %2</translation>
        </message>
        <message>
            <source>Switch on to sign in and read %1 again.</source>
            <translation>Включите, чтобы войти и снова читать %1.</translation>
        </message>
        <message>
            <source>Drag to reorder. The notch draws the rings in this order.</source>
            <translation>Перетащите, чтобы изменить порядок. Вырез рисует кольца в этом порядке.</translation>
        </message>
        <message>
            <source>Switch this on to give it a ring in the notch.</source>
            <translation>Включите, чтобы дать ему кольцо в вырезе.</translation>
        </message>
        <message>
            <source>Alerts for %1 are muted. Click to unmute.</source>
            <translation>Оповещения для %1 отключены. Нажмите, чтобы включить.</translation>
        </message>
        <message>
            <source>Alert when %1 crosses 80% and 100% of a limit.</source>
            <translation>Оповещать, когда %1 превышает 80 % и 100 % лимита.</translation>
        </message>
        <message>
            <source>Asks the keyring for %1's saved login again. Deny stops Quibcrest reading it until you ask again.</source>
            <translation>Снова запрашивает у связки ключей сохранённый вход %1. «Запретить» не даёт Quibcrest читать его, пока вы не попросите снова.</translation>
        </message>
        <message>
            <source>%1 %2 · via %3</source>
            <translation>%1 %2 · через %3</translation>
        </message>
        <message>
            <source>Hidden from the notch · Loaded in %1</source>
            <translation>Скрыто в вырезе · Загружено в %1</translation>
        </message>
        <message>
            <source>Not available in this version of Quibcrest yet.</source>
            <translation>В этой версии Quibcrest пока недоступно.</translation>
        </message>
        <message>
            <source>Signed out — nothing is read, and no readings are kept.</source>
            <translation>Выход выполнен — ничего не читается, показания не хранятся.</translation>
        </message>
        <message>
            <source>Quibcrest is not reading %1's saved login. Choose Allow access… above and answer Allow.</source>
            <translation>Quibcrest не читает сохранённый вход %1. Выберите выше «Разрешить доступ…» и ответьте «Разрешить».</translation>
        </message>
        <message>
            <source>%1 usage needs its sign-in renewed — run `claude` once in a terminal.</source>
            <translation>Вход в %1 нужно обновить — один раз запустите `claude` в терминале.</translation>
        </message>
        <message>
            <source>Connect an assistant to get started</source>
            <translation>Подключите ассистента, чтобы начать</translation>
        </message>
        <message>
            <source>Quibcrest reads usage from tools already signed in on this computer — it never asks for your password. Install and sign in to any of Claude Code (the terminal tool, not the Claude app), Cursor (the editor or cursor-agent), Codex, Antigravity, GLM, Grok, OpenCode, Command Code, GitHub Copilot, Kimi Code, Kiro or a Gemini API key (via Gemini CLI, OpenCode or Hermes), and its ring appears in the notch.</source>
            <translation>Quibcrest читает использование из инструментов, в которые уже выполнен вход на этом компьютере, — он никогда не спрашивает ваш пароль. Установите любой из них и войдите: Claude Code (инструмент для терминала, не приложение Claude), Cursor (редактор или cursor-agent), Codex, Antigravity, GLM, Grok, OpenCode, Command Code, GitHub Copilot, Kimi Code, Kiro или ключ API Gemini (через Gemini CLI, OpenCode или Hermes), и его кольцо появится в вырезе.</translation>
        </message>
        <message>
            <source>Linux may ask before Quibcrest reads Claude Code's, Antigravity's or cursor-agent's saved login. Background refreshes never show that question; it appears only when you click Allow access…, and Deny stops Quibcrest reading that login until you ask again.</source>
            <translation>Linux может спросить разрешение, прежде чем Quibcrest прочтёт сохранённый вход Claude Code, Antigravity или cursor-agent. Фоновые обновления никогда не задают этот вопрос; он появляется только после нажатия «Разрешить доступ…», а «Запретить» не даёт Quibcrest читать этот вход, пока вы не попросите снова.</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>Подключены</translation>
        </message>
        <message>
            <source>Not connected</source>
            <translation>Не подключены</translation>
        </message>
        <message>
            <source>Most readings are borrowed from a tool that already holds the account. DeepSeek and MiniMax are the exceptions: clicking Sign in opens a Quibcrest window for that account, and signing out here clears only that session and its saved reading.</source>
            <translation>Большинство показаний берётся из инструмента, который уже держит аккаунт. Исключения — DeepSeek и MiniMax: кнопка «Войти» открывает окно Quibcrest для этого аккаунта, а выход здесь удаляет только эту сессию и её сохранённое показание.</translation>
        </message>
        <message>
            <source>These have no ring to place. Switch one on and it joins the end of the list above.</source>
            <translation>У них нет кольца для размещения. Включите один, и он встанет в конец списка выше.</translation>
        </message>
        <message>
            <source>Nothing is connected, so the notch has no rings to draw.</source>
            <translation>Ничего не подключено, поэтому вырезу нечего рисовать.</translation>
        </message>
        <message>
            <source>The notch draws these in this order. Drag one by its handle to move it.</source>
            <translation>Вырез рисует их в этом порядке. Перетащите один за ручку, чтобы переместить.</translation>
        </message>
        <message>
            <source>Moves to the display containing the window receiving keyboard input.</source>
            <translation>Переходит на дисплей с окном, которое получает ввод с клавиатуры.</translation>
        </message>
        <message>
            <source>Pinned to %1.</source>
            <translation>Закреплён на %1.</translation>
        </message>
        <message>
            <source>That display is disconnected. Quibcrest follows the active window until it returns.</source>
            <translation>Этот дисплей отключён. Quibcrest следует за активным окном, пока он не вернётся.</translation>
        </message>
        <message>
            <source>Notch</source>
            <translation>Вырез</translation>
        </message>
        <message>
            <source>Reset time</source>
            <translation>Время сброса</translation>
        </message>
        <message>
            <source>Show usage pace</source>
            <translation>Показывать темп использования</translation>
        </message>
        <message>
            <source>Compares each timed allowance with the time left until reset, showing quota in deficit or held in reserve.</source>
            <translation>Сравнивает каждую квоту по времени со временем до сброса, показывая дефицит или запас.</translation>
        </message>
        <message>
            <source>Show Spark and code review</source>
            <translation>Показывать Spark и код-ревью</translation>
        </message>
        <message>
            <source>The ring still follows the main Codex window. Spark and code review stay in the hover card.</source>
            <translation>Кольцо по-прежнему следует основному окну Codex. Spark и код-ревью остаются в карточке при наведении.</translation>
        </message>
        <message>
            <source>Weekly ring</source>
            <translation>Недельное кольцо</translation>
        </message>
        <message>
            <source>Dashed weekly ring</source>
            <translation>Пунктирное недельное кольцо</translation>
        </message>
        <message>
            <source>Claude daily pace ring</source>
            <translation>Кольцо дневного темпа Claude</translation>
        </message>
        <message>
            <source>Claude's main ring shows today's share of the weekly limit — a seventh a day, counted from the weekly reset — instead of the session. The session moves to the thin ring and the card; alerts follow the daily ring.</source>
            <translation>Основное кольцо Claude показывает сегодняшнюю долю недельного лимита — седьмую часть в день, считая от недельного сброса, — вместо сессии. Сессия переходит в тонкое кольцо и карточку; оповещения следуют дневному кольцу.</translation>
        </message>
        <message>
            <source>Fold for full-screen apps</source>
            <translation>Сворачивать для полноэкранных приложений</translation>
        </message>
        <message>
            <source>The notch folds away while a full-screen app is frontmost, and returns when you leave it. Off keeps it in place over full-screen apps.</source>
            <translation>Вырез сворачивается, пока на переднем плане полноэкранное приложение, и возвращается, когда вы из него выходите. Если выключено, он остаётся на месте поверх полноэкранных приложений.</translation>
        </message>
        <message>
            <source>Edge</source>
            <translation>Край</translation>
        </message>
        <message>
            <source>Preset</source>
            <translation>Стандартный</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Свой</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Размер</translation>
        </message>
        <message>
            <source>Scales the whole surface — rings, text and tooltip together — so the proportions stay as drawn. 100% is the size the notch was designed at.</source>
            <translation>Масштабирует всю поверхность — кольца, текст и подсказку вместе, — сохраняя пропорции. 100 % — размер, под который вырез был нарисован.</translation>
        </message>
        <message>
            <source>Preset size</source>
            <translation>Стандартный размер</translation>
        </message>
        <message>
            <source>Recentre</source>
            <translation>По центру</translation>
        </message>
        <message>
            <source>Hold Alt and drag the notch to slide it along its edge. Each edge remembers where you left it.</source>
            <translation>Удерживайте Alt и перетаскивайте вырез вдоль его края. Каждый край запоминает, где вы его оставили.</translation>
        </message>
        <message>
            <source>Show move handle</source>
            <translation>Показывать ручку перемещения</translation>
        </message>
        <message>
            <source>The arc above the notch. Hold it to carry the notch to another edge — Edge above does the same.</source>
            <translation>Дуга над вырезом. Удерживайте её, чтобы перенести вырез к другому краю, — «Край» выше делает то же самое.</translation>
        </message>
        <message>
            <source>Displays</source>
            <translation>Дисплеи</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Дисплей</translation>
        </message>
        <message>
            <source>Usage Limits</source>
            <translation>Лимиты использования</translation>
        </message>
        <message>
            <source>Watch limit</source>
            <translation>Порог внимания</translation>
        </message>
        <message>
            <source>Critical limit</source>
            <translation>Критический порог</translation>
        </message>
        <message>
            <source>Reset to defaults</source>
            <translation>Сбросить по умолчанию</translation>
        </message>
        <message>
            <source>App</source>
            <translation>Приложение</translation>
        </message>
        <message>
            <source>Accent color</source>
            <translation>Акцентный цвет</translation>
        </message>
        <message>
            <source>App icon</source>
            <translation>Значок приложения</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Язык</translation>
        </message>
        <message>
            <source>Follow active window</source>
            <translation>Следовать за активным окном</translation>
        </message>
        <message>
            <source>Unavailable display</source>
            <translation>Недоступный дисплей</translation>
        </message>
        <message>
            <source>Peak/off-peak pricing</source>
            <translation>Цены в пиковые и непиковые часы</translation>
        </message>
        <message>
            <source>Show DeepSeek pricing</source>
            <translation>Показывать цены DeepSeek</translation>
        </message>
        <message>
            <source>Shows the current billing phase and the next peak/off-peak change on the DeepSeek usage card.</source>
            <translation>Показывает текущую фазу тарификации и следующую смену пиковых и непиковых часов в карточке использования DeepSeek.</translation>
        </message>
        <message>
            <source>Peak rule</source>
            <translation>Правило пиковых часов</translation>
        </message>
        <message>
            <source>The schedule is maintained locally because it cannot be read reliably from an official API. Times below are UTC; the card converts the next change to your local time.</source>
            <translation>Расписание хранится локально, потому что его нельзя надёжно прочитать из официального API. Время ниже указано в UTC; карточка переводит следующую смену в ваше местное время.</translation>
        </message>
        <message>
            <source>Peak days</source>
            <translation>Пиковые дни</translation>
        </message>
        <message>
            <source>Add peak window</source>
            <translation>Добавить пиковое окно</translation>
        </message>
        <message>
            <source>Restore current default rule</source>
            <translation>Восстановить текущее правило по умолчанию</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Начало</translation>
        </message>
        <message>
            <source>End</source>
            <translation>Конец</translation>
        </message>
        <message>
            <source>to</source>
            <translation>до</translation>
        </message>
        <message>
            <source>Remove peak window</source>
            <translation>Удалить пиковое окно</translation>
        </message>
        <message>
            <source>Open Quibcrest at login</source>
            <translation>Открывать Quibcrest при входе</translation>
        </message>
        <message>
            <source>Swaps the icon for each chosen provider's five-hour limit — how much is used and how long until it resets.</source>
            <translation>Заменяет значок пятичасовым лимитом каждого выбранного провайдера — сколько использовано и сколько осталось до сброса.</translation>
        </message>
        <message>
            <source>Show weekly limit in the tray</source>
            <translation>Показывать недельный лимит в системном трее</translation>
        </message>
        <message>
            <source>Adds a compact weekly-usage ring around each chosen provider that publishes it.</source>
            <translation>Добавляет компактное кольцо недельного использования вокруг каждого выбранного провайдера, который его публикует.</translation>
        </message>
        <message>
            <source>Past two, each shows its share alone and the countdowns move to the tooltip. Past four, the rest are in the menu.</source>
            <translation>Больше двух — каждый показывает только свою долю, а обратные отсчёты уходят в подсказку. Больше четырёх — остальные в меню.</translation>
        </message>
        <message>
            <source>Shows %1's five-hour limit in the tray. Quibcrest reads it either way.</source>
            <translation>Показывает пятичасовой лимит %1 в системном трее. Quibcrest читает его в любом случае.</translation>
        </message>
        <message>
            <source>Nothing Quibcrest reads has a five-hour limit to show yet. Claude and Codex do — switch one on in Accounts.</source>
            <translation>Ни у чего, что читает Quibcrest, пока нет пятичасового лимита. У Claude и Codex он есть — включите один в разделе «Аккаунты».</translation>
        </message>
        <message>
            <source>Leaving a provider out keeps it out of the tray only — Quibcrest still reads it. With none chosen, the icon comes back.</source>
            <translation>Если не выбрать провайдера, он лишь не показывается в системном трее — Quibcrest всё равно его читает. Если не выбран никто, значок возвращается.</translation>
        </message>
        <message>
            <source>Play %1</source>
            <translation>Воспроизвести %1</translation>
        </message>
        <message>
            <source>%1 (missing)</source>
            <translation>%1 (отсутствует)</translation>
        </message>
        <message>
            <source>When a session ends</source>
            <translation>Когда сессия заканчивается</translation>
        </message>
        <message>
            <source>Open the notch for a moment</source>
            <translation>Ненадолго открыть вырез</translation>
        </message>
        <message>
            <source>For</source>
            <translation>На</translation>
        </message>
        <message>
            <source>Play a sound</source>
            <translation>Воспроизвести звук</translation>
        </message>
        <message>
            <source>Finished</source>
            <translation>Завершено</translation>
        </message>
        <message>
            <source>Waiting on you</source>
            <translation>Ждёт вас</translation>
        </message>
        <message>
            <source>Quibcrest already knows the moment an agent stops working or stops to ask you something. Clicking the notch while it is open brings that session's app to the front — the app, not the tab: only some terminals let anything outside them choose a tab, so the tooltip names the session instead.</source>
            <translation>Quibcrest уже знает момент, когда агент прекращает работу или останавливается, чтобы что-то спросить. Щелчок по открытому вырезу выводит приложение этой сессии на передний план — приложение, а не вкладку: лишь некоторые терминалы позволяют выбрать вкладку извне, поэтому подсказка называет сессию.</translation>
        </message>
        <message>
            <source>The sound plays as a desktop event sound, so the system-sounds volume in the desktop's sound settings sets how loud it is.</source>
            <translation>Звук воспроизводится как звук события рабочего стола, поэтому его громкость задаёт громкость системных звуков в настройках звука.</translation>
        </message>
        <message>
            <source>When a limit is reached</source>
            <translation>Когда лимит достигнут</translation>
        </message>
        <message>
            <source>Show notification for session limit</source>
            <translation>Уведомлять о лимите сессии</translation>
        </message>
        <message>
            <source>Show notification for weekly limit</source>
            <translation>Уведомлять о недельном лимите</translation>
        </message>
        <message>
            <source>Alert sound</source>
            <translation>Звук оповещения</translation>
        </message>
        <message>
            <source>Preview session limit alert</source>
            <translation>Пример оповещения о лимите сессии</translation>
        </message>
        <message>
            <source>Preview weekly limit alert</source>
            <translation>Пример оповещения о недельном лимите</translation>
        </message>
        <message>
            <source>Displays a notification card from the side of the notch when a provider's session or weekly usage limit is reached.</source>
            <translation>Показывает карточку уведомления сбоку от выреза, когда достигнут сессионный или недельный лимит провайдера.</translation>
        </message>
        <message>
            <source>When a limit resets</source>
            <translation>Когда лимит сбрасывается</translation>
        </message>
        <message>
            <source>Show notification from notch</source>
            <translation>Показывать уведомление из выреза</translation>
        </message>
        <message>
            <source>Reset sound</source>
            <translation>Звук сброса</translation>
        </message>
        <message>
            <source>Preview notification</source>
            <translation>Пример уведомления</translation>
        </message>
        <message>
            <source>Displays a notification card from the side of the notch when a provider's usage limit resets.</source>
            <translation>Показывает карточку уведомления сбоку от выреза, когда сбрасывается лимит использования провайдера.</translation>
        </message>
        <message>
            <source>Threshold alerts</source>
            <translation>Пороговые оповещения</translation>
        </message>
        <message>
            <source>A system notification the moment a provider's headline limit crosses 80%, and again at 100% — once per crossing, and again only after the window rolls over. Mute one from the bell beside its row in Accounts.</source>
            <translation>Системное уведомление в момент, когда основной лимит провайдера превышает 80 %, и снова на 100 % — один раз за превышение и снова только после смены периода. Отключите их колокольчиком рядом со строкой в разделе «Аккаунты».</translation>
        </message>
        <message>
            <source>%1%</source>
            <translation>%1 %</translation>
        </message>
        <message>
            <source>Accounts</source>
            <translation>Аккаунты</translation>
        </message>
        <message>
            <source>Choose which providers the notch reads.</source>
            <translation>Выберите, каких провайдеров читает вырез.</translation>
        </message>
        <message>
            <source>Peak and off-peak pricing for your DeepSeek spend.</source>
            <translation>Цены в пиковые и непиковые часы для ваших расходов DeepSeek.</translation>
        </message>
        <message>
            <source>Models running in Ollama on this computer.</source>
            <translation>Модели, запущенные в Ollama на этом компьютере.</translation>
        </message>
        <message>
            <source>Models loaded in LM Studio on this computer.</source>
            <translation>Модели, загруженные в LM Studio на этом компьютере.</translation>
        </message>
        <message>
            <source>OpenAI-compatible APIs, local runtimes and custom proxies.</source>
            <translation>API, совместимые с OpenAI, локальные среды и свои прокси.</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Оформление</translation>
        </message>
        <message>
            <source>How the notch looks and where it sits.</source>
            <translation>Как выглядит вырез и где он находится.</translation>
        </message>
        <message>
            <source>Notifications</source>
            <translation>Уведомления</translation>
        </message>
        <message>
            <source>What Quibcrest tells you, and when.</source>
            <translation>О чём Quibcrest сообщает и когда.</translation>
        </message>
        <message>
            <source>General</source>
            <translation>Основные</translation>
        </message>
        <message>
            <source>Startup, updates and everything else.</source>
            <translation>Запуск, обновления и всё остальное.</translation>
        </message>
        <message>
            <source>Connection</source>
            <translation>Соединение</translation>
        </message>
        <message>
            <source>Quibcrest Settings</source>
            <translation>Настройки Quibcrest</translation>
        </message>
    </context>
</TS>
