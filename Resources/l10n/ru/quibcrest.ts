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
            <source>Resetting…</source>
            <translation>Сброс…</translation>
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
            <source>Matches this computer's preferred language.</source>
            <translation>Соответствует предпочитаемому языку этого компьютера.</translation>
        </message>
        <message>
            <source>Quibcrest uses this language even if this computer does not.</source>
            <translation>Quibcrest использует этот язык, даже если на компьютере выбран другой.</translation>
        </message>
        <message>
            <source>Follow System</source>
            <translation>Как в системе</translation>
        </message>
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
            <source>Weekly Limit</source>
            <translation>Недельный лимит</translation>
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
            <source>Menu bar</source>
            <translation>Строка меню</translation>
        </message>
        <message>
            <source>A small icon in the menu bar instead, and nothing in the taskbar.</source>
            <translation>Вместо этого — маленький значок в строке меню и ничего на панели задач.</translation>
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
            <source>The notch appears only on the display with the menu bar.</source>
            <translation>Вырез появляется только на дисплее со строкой меню.</translation>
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
            <source>Liquid Glass</source>
            <translation>Liquid Glass</translation>
        </message>
        <message>
            <source>System Liquid Glass. Follows this computer's Appearance settings, including Clear or Tinted glass and light or dark mode.</source>
            <translation>Системное Liquid Glass. Следует настройкам оформления этого компьютера, включая прозрачное или тонированное стекло и светлый или тёмный режим.</translation>
        </message>
        <message>
            <source>Dark glass</source>
            <translation>Тёмное стекло</translation>
        </message>
        <message>
            <source>Liquid Glass tinted black. Always dark, whatever this computer's appearance.</source>
            <translation>Liquid Glass с чёрным оттенком. Всегда тёмное, независимо от оформления этого компьютера.</translation>
        </message>
        <message>
            <source>Solid black</source>
            <translation>Сплошной чёрный</translation>
        </message>
        <message>
            <source>The original opaque black notch. Always dark, whatever this computer's appearance.</source>
            <translation>Исходный непрозрачный чёрный вырез. Всегда тёмный, независимо от оформления этого компьютера.</translation>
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
            <source>Nothing on screen. The readings stay in the menu bar menu when App icon is Menu bar. Otherwise, open Quibcrest again from the applications menu to bring these settings back.</source>
            <translation>На экране ничего нет. Показатели остаются в меню строки меню, если для параметра «Значок приложения» выбрано «Строка меню». В противном случае снова откройте Quibcrest из меню приложений, чтобы вернуться к этим настройкам.</translation>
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
            <source>Linux refused this — try moving Quibcrest to the applications folder.</source>
            <translation>Linux отказал — попробуйте переместить Quibcrest в папку приложений.</translation>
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
            <translation>Использовано %1% · осталось %2%</translation>
        </message>
        <message>
            <source>%1 left</source>
            <translation>Осталось %1</translation>
        </message>
        <message>
            <source>No reading</source>
            <translation>Нет данных</translation>
        </message>
        <message>
            <source>%1 used</source>
            <translation>Использовано %1</translation>
        </message>
        <message>
            <source>Waiting for the first reading…</source>
            <translation>Ожидание первых данных…</translation>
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
            <source>Command not found: %1</source>
            <translation>Команда не найдена: %1</translation>
        </message>
        <message>
            <source>Could not start %1: %2</source>
            <translation>Не удалось запустить %1: %2</translation>
        </message>
        <message>
            <source>%1 timed out after %2 seconds.</source>
            <translation>Время ожидания %1 истекло через %2 с.</translation>
        </message>
        <message>
            <source>%1 printed too much output.</source>
            <translation>%1 вывел слишком много данных.</translation>
        </message>
        <message>
            <source>%1 was terminated by signal %2.</source>
            <translation>%1 завершён сигналом %2.</translation>
        </message>
        <message>
            <source>%1 exited with status %2.</source>
            <translation>%1 завершился с кодом %2.</translation>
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
            <translation>По модели</translation>
        </message>
        <message>
            <source>5-hour limit</source>
            <translation>Лимит на 5 часов</translation>
        </message>
        <message>
            <source>5-hour</source>
            <translation>5 часов</translation>
        </message>
        <message>
            <source>Weekly</source>
            <translation>Недельный</translation>
        </message>
        <message>
            <source>Show limit information in menu bar</source>
            <translation>Показывать лимиты в строке меню</translation>
        </message>
        <message>
            <source>Refresh all</source>
            <translation>Обновить всё</translation>
        </message>
        <message>
            <source>Settings…</source>
            <translation>Настройки…</translation>
        </message>
        <message>
            <source>Quit Quibcrest</source>
            <translation>Завершить Quibcrest</translation>
        </message>
        <message>
            <source>Thinking</source>
            <translation>Думает</translation>
        </message>
        <message>
            <source>Context </source>
            <translation>Контекст </translation>
        </message>
        <message>
            <source>Today </source>
            <translation>Сегодня </translation>
        </message>
        <message>
            <source>Quibcrest</source>
            <translation>Quibcrest</translation>
        </message>
        <message>
            <source>Claude answered, but listed no usage limits for this account. Some Enterprise and team plans don't report them.</source>
            <translation>Claude ответил, но не указал лимитов использования для этой учётной записи. Некоторые тарифы Enterprise и командные тарифы их не сообщают.</translation>
        </message>
        <message>
            <source>Run `%1` once — it signs in and is what these readings come from. Use /login there to change account.</source>
            <translation>Выполните `%1` один раз — так вы войдёте в систему, и именно оттуда берутся эти показания. Чтобы сменить учётную запись, используйте там /login.</translation>
        </message>
        <message>
            <source>The service's answer was too large to read.</source>
            <translation>Ответ сервиса оказался слишком большим, чтобы его прочитать.</translation>
        </message>
    </context>
</TS>
