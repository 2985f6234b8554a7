<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Token Saver</source>
            <translation>Економія токенів</translation>
        </message>
        <message>
            <source>UI</source>
            <translation>Інтерфейс</translation>
        </message>
        <message>
            <source>Brain</source>
            <translation>Пам’ять</translation>
        </message>
        <message>
            <source>Security</source>
            <translation>Безпека</translation>
        </message>
        <message>
            <source>Development</source>
            <translation>Розробка</translation>
        </message>
        <message>
            <source>My Skills</source>
            <translation>Мої навички</translation>
        </message>
        <message>
            <source>Use https://%1/owner/repository or owner/repository.</source>
            <translation>Використовуйте https://%1/owner/repository або owner/repository.</translation>
        </message>
        <message>
            <source>Could not read saved skill repositories. The original file has been preserved.</source>
            <translation>Не вдалося прочитати збережені репозиторії навичок. Початковий файл збережено.</translation>
        </message>
        <message>
            <source>Only your added repositories can be removed from this list.</source>
            <translation>З цього списку можна вилучити лише додані вами репозиторії.</translation>
        </message>
        <message>
            <source>Could not create the folder %1: %2</source>
            <translation>Не вдалося створити теку %1: %2</translation>
        </message>
        <message>
            <source>Could not read the saved TypeSafe key. Check disk permissions, or replace or remove the key.</source>
            <translation>Не вдалося прочитати збережений ключ TypeSafe. Перевірте права доступу до диска або замініть чи видаліть ключ.</translation>
        </message>
        <message>
            <source>Enter a TypeSafe API key beginning with %1 (up to 512 characters).</source>
            <translation>Введіть ключ API TypeSafe, що починається з %1 (не більше 512 символів).</translation>
        </message>
        <message>
            <source>Could not save the TypeSafe key. Check disk permissions, then retry.</source>
            <translation>Не вдалося зберегти ключ TypeSafe. Перевірте права доступу до диска й спробуйте ще раз.</translation>
        </message>
        <message>
            <source>Could not remove the TypeSafe key. Check disk permissions and retry.</source>
            <translation>Не вдалося видалити ключ TypeSafe. Перевірте права доступу до диска й спробуйте ще раз.</translation>
        </message>
        <message>
            <source>"%1" cannot be passed to %2.</source>
            <translation>«%1» не можна передати в %2.</translation>
        </message>
        <message>
            <source>Peekaboo, the desktop-control tool, has no Linux version, so it cannot be installed here.</source>
            <translation>Peekaboo, інструмент керування робочим столом, не має версії для Linux, тому встановити його тут неможливо.</translation>
        </message>
        <message>
            <source>Could not read %1.</source>
            <translation>Не вдалося прочитати %1.</translation>
        </message>
        <message>
            <source>%1 is not valid JSON.</source>
            <translation>%1 не є коректним JSON.</translation>
        </message>
        <message>
            <source>Update Codex to read plugin status.</source>
            <translation>Оновіть Codex, щоб прочитати стан плагінів.</translation>
        </message>
        <message>
            <source>An existing %1 skill could not be matched to %2. Its files have been preserved.</source>
            <translation>Наявну навичку %1 не вдалося зіставити з %2. Її файли збережено.</translation>
        </message>
        <message>
            <source>Install Codex CLI first, then refresh.</source>
            <translation>Спочатку встановіть Codex CLI, потім оновіть.</translation>
        </message>
        <message>
            <source>Another skill operation is running. Wait for it to finish.</source>
            <translation>Виконується інша операція з навичками. Дочекайтеся її завершення.</translation>
        </message>
        <message>
            <source>Install %1 first, then retry %2.</source>
            <translation>Спочатку встановіть %1, потім повторіть %2.</translation>
        </message>
        <message>
            <source>Install Homebrew first (it runs on Linux too, see brew.sh), then retry RTK.</source>
            <translation>Спочатку встановіть Homebrew (він працює і в Linux, див. brew.sh), потім повторіть RTK.</translation>
        </message>
        <message>
            <source>Install uv first, then retry Headroom.</source>
            <translation>Спочатку встановіть uv, потім повторіть Headroom.</translation>
        </message>
        <message>
            <source>Invalid skill or provider</source>
            <translation>Недійсна навичка або постачальник</translation>
        </message>
        <message>
            <source>Use this tool’s setup action.</source>
            <translation>Скористайтеся дією налаштування цього інструмента.</translation>
        </message>
        <message>
            <source>Unknown skill.</source>
            <translation>Невідома навичка.</translation>
        </message>
        <message>
            <source>Could not link %1 to %2: %3</source>
            <translation>Не вдалося зв’язати %1 з %2: %3</translation>
        </message>
        <message>
            <source>The install changed since it was shown. Check it and confirm again.</source>
            <translation>Встановлення змінилося відтоді, як його показано. Перевірте його й підтвердьте знову.</translation>
        </message>
        <message>
            <source>The installer finished, but installation could not be verified. Refresh to check again.</source>
            <translation>Інсталятор завершив роботу, але встановлення не вдалося підтвердити. Оновіть, щоб перевірити знову.</translation>
        </message>
        <message>
            <source>Unsupported skill action</source>
            <translation>Дія навички не підтримується</translation>
        </message>
        <message>
            <source>Update your CLI and retry: unexpected marketplace list format.</source>
            <translation>Оновіть CLI й спробуйте ще раз: неочікуваний формат списку маркетплейсів.</translation>
        </message>
        <message>
            <source>The %1 marketplace has a different source. Remove it in your CLI and retry.</source>
            <translation>Маркетплейс %1 має інше джерело. Видаліть його в CLI й спробуйте ще раз.</translation>
        </message>
        <message>
            <source>Unsupported skill toggle</source>
            <translation>Перемикання цієї навички не підтримується</translation>
        </message>
        <message>
            <source>This build does not know where %1 comes from, so it cannot install it.</source>
            <translation>Ця збірка не знає, звідки походить %1, тому не може це встановити.</translation>
        </message>
        <message>
            <source>GitHub repository</source>
            <translation>Репозиторій GitHub</translation>
        </message>
        <message>
            <source>Add a skill repository, then choose what to install. Saved repositories stay here across app updates.</source>
            <translation>Додайте репозиторій навичок, потім виберіть, що встановити. Збережені репозиторії залишаються тут після оновлень застосунку.</translation>
        </message>
        <message>
            <source>Adding…</source>
            <translation>Додавання…</translation>
        </message>
        <message>
            <source>Add repository</source>
            <translation>Додати репозиторій</translation>
        </message>
        <message>
            <source>Already installed: nothing runs.</source>
            <translation>Уже встановлено: нічого не запускається.</translation>
        </message>
        <message>
            <source>Links %1 to the copy in %2; nothing runs.</source>
            <translation>Створює посилання %1 на копію в %2; нічого не запускається.</translation>
        </message>
        <message>
            <source>The marketplace is added only when the agent does not know it yet.</source>
            <translation>Маркетплейс додається, лише якщо агент ще не знає про нього.</translation>
        </message>
        <message>
            <source>Install %1</source>
            <translation>Встановлення %1</translation>
        </message>
        <message>
            <source>Install %1?</source>
            <translation>Встановити %1?</translation>
        </message>
        <message>
            <source>Nothing runs until you choose Install.</source>
            <translation>Нічого не запускається, доки ви не виберете «Встановити».</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>Встановити</translation>
        </message>
        <message>
            <source>Refresh installed skills</source>
            <translation>Оновити встановлені навички</translation>
        </message>
        <message>
            <source>Installed skills refreshed.</source>
            <translation>Встановлені навички оновлено.</translation>
        </message>
        <message>
            <source>Search skills</source>
            <translation>Пошук навичок</translation>
        </message>
        <message>
            <source>Checking installed skills…</source>
            <translation>Перевірка встановлених навичок…</translation>
        </message>
        <message>
            <source>Installs go to every supported agent on this computer (Claude Code, Codex); repositories can go to any agent the skills CLI knows. Your tools and settings stay in your user profile across Quibdeck updates.</source>
            <translation>Встановлення виконується для кожного підтримуваного агента на цьому комп’ютері (Claude Code, Codex); репозиторії можна встановити для будь-якого агента, якого знає CLI skills. Ваші інструменти й налаштування залишаються у вашому профілі після оновлень Quibdeck.</translation>
        </message>
        <message>
            <source>Checking all tools…</source>
            <translation>Перевірка всіх інструментів…</translation>
        </message>
        <message>
            <source>Check all updates</source>
            <translation>Перевірити всі оновлення</translation>
        </message>
        <message>
            <source>API key saved on this device.</source>
            <translation>Ключ API збережено на цьому пристрої.</translation>
        </message>
        <message>
            <source>No API key saved. Add your own to enable API access.</source>
            <translation>Ключ API не збережено. Додайте свій, щоб увімкнути доступ до API.</translation>
        </message>
        <message>
            <source>Save replacement</source>
            <translation>Зберегти новий ключ</translation>
        </message>
        <message>
            <source>Save key</source>
            <translation>Зберегти ключ</translation>
        </message>
        <message>
            <source>TypeSafe API key</source>
            <translation>Ключ API TypeSafe</translation>
        </message>
        <message>
            <source>Replace key</source>
            <translation>Замінити ключ</translation>
        </message>
        <message>
            <source>Remove key</source>
            <translation>Вилучити ключ</translation>
        </message>
        <message>
            <source>Get API key</source>
            <translation>Отримати ключ API</translation>
        </message>
        <message>
            <source>Stored on this device in a file only your user account can read, and shared across projects and agents in new Quibdeck terminals. Open a new terminal after changes; existing terminals keep their previous key until closed. API requests use your TypeSafe account.</source>
            <translation>Зберігається на цьому пристрої у файлі, який може читати лише ваш обліковий запис, і доступний усім проєктам та агентам у нових терміналах Quibdeck. Після змін відкрийте новий термінал; уже відкриті термінали зберігають попередній ключ, доки їх не закрито. Запити до API йдуть від вашого облікового запису TypeSafe.</translation>
        </message>
        <message>
            <source>Remove the TypeSafe API key?</source>
            <translation>Вилучити ключ API TypeSafe?</translation>
        </message>
        <message>
            <source>New terminals stop using it. Existing terminals keep their previous key until closed.</source>
            <translation>Нові термінали більше не використовуватимуть його. Уже відкриті термінали зберігають попередній ключ, доки їх не закрито.</translation>
        </message>
        <message>
            <source>Recovery needed</source>
            <translation>Потрібне відновлення</translation>
        </message>
        <message>
            <source>Source differs — review changes</source>
            <translation>Джерело відрізняється — перегляньте зміни</translation>
        </message>
        <message>
            <source>Update available</source>
            <translation>Доступне оновлення</translation>
        </message>
        <message>
            <source>Release information</source>
            <translation>Відомості про випуск</translation>
        </message>
        <message>
            <source>Up to date</source>
            <translation>Актуально</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>Оновлення</translation>
        </message>
        <message>
            <source>Update completed. Previous files are available in the backup.</source>
            <translation>Оновлення завершено. Попередні файли доступні в резервній копії.</translation>
        </message>
        <message>
            <source>Previous files restored.</source>
            <translation>Попередні файли відновлено.</translation>
        </message>
        <message>
            <source>Checking…</source>
            <translation>Перевірка…</translation>
        </message>
        <message>
            <source>Check updates</source>
            <translation>Перевірити оновлення</translation>
        </message>
        <message>
            <source>Back up &amp; update</source>
            <translation>Створити копію й оновити</translation>
        </message>
        <message>
            <source>Open full review</source>
            <translation>Відкрити повний огляд</translation>
        </message>
        <message>
            <source>Roll back</source>
            <translation>Відкотити</translation>
        </message>
        <message>
            <source>Open backup</source>
            <translation>Відкрити резервну копію</translation>
        </message>
        <message>
            <source>Roll back %1 for %2?</source>
            <translation>Відкотити %1 для %2?</translation>
        </message>
        <message>
            <source>The files from before the last update are restored.</source>
            <translation>Файли буде відновлено в тому вигляді, якими вони були до останнього оновлення.</translation>
        </message>
        <message>
            <source>Roll Back</source>
            <translation>Відкотити</translation>
        </message>
        <message>
            <source>Release / source changes</source>
            <translation>Зміни випуску / джерела</translation>
        </message>
        <message>
            <source>Review file changes</source>
            <translation>Переглянути зміни файлів</translation>
        </message>
        <message>
            <source>%1:</source>
            <translation>%1:</translation>
        </message>
        <message>
            <source>Granted</source>
            <translation>Надано</translation>
        </message>
        <message>
            <source>Not granted</source>
            <translation>Не надано</translation>
        </message>
        <message>
            <source>Allow</source>
            <translation>Дозволити</translation>
        </message>
        <message>
            <source>Install for %1</source>
            <translation>Установити для %1</translation>
        </message>
        <message>
            <source>Copy command</source>
            <translation>Копіювати команду</translation>
        </message>
        <message>
            <source>Set up connection</source>
            <translation>Налаштувати з’єднання</translation>
        </message>
        <message>
            <source>Configure</source>
            <translation>Налаштувати</translation>
        </message>
        <message>
            <source>Remove integration</source>
            <translation>Вилучити інтеграцію</translation>
        </message>
        <message>
            <source>Start session</source>
            <translation>Почати сеанс</translation>
        </message>
        <message>
            <source>Unwrap</source>
            <translation>Зняти обгортку</translation>
        </message>
        <message>
            <source>Enable %1 for %2</source>
            <translation>Увімкнути %1 для %2</translation>
        </message>
        <message>
            <source>Lite</source>
            <translation>Lite</translation>
        </message>
        <message>
            <source>Full</source>
            <translation>Full</translation>
        </message>
        <message>
            <source>Ultra</source>
            <translation>Ultra</translation>
        </message>
        <message>
            <source>Working…</source>
            <translation>Виконується…</translation>
        </message>
        <message>
            <source>Status unavailable</source>
            <translation>Стан недоступний</translation>
        </message>
        <message>
            <source>External setup</source>
            <translation>Зовнішнє налаштування</translation>
        </message>
        <message>
            <source>%1 skills installed</source>
            <translation>Установлено навичок: %1</translation>
        </message>
        <message>
            <source>Not detected</source>
            <translation>Не виявлено</translation>
        </message>
        <message>
            <source>Not available on Linux</source>
            <translation>Недоступно в Linux</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>Не встановлено</translation>
        </message>
        <message>
            <source>%1 only</source>
            <translation>Лише %1</translation>
        </message>
        <message>
            <source>CLI installed</source>
            <translation>CLI встановлено</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>Установлено</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Увімкнено</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>Вимкнено</translation>
        </message>
        <message>
            <source>Opens the skills CLI, which asks which skills and which of your agents to install for. Review existing files there, then refresh this panel.</source>
            <translation>Відкриває CLI навичок, який запитає, які навички і для яких ваших агентів установити. Перегляньте там наявні файли, потім оновіть цю панель.</translation>
        </message>
        <message>
            <source>Ready. Ask your agent in any terminal to use your computer: open apps, browse, click, type and verify.</source>
            <translation>Готово. Попросіть агента в будь-якому терміналі попрацювати з вашим комп’ютером: відкривати застосунки, переглядати сторінки, клацати, вводити текст і перевіряти.</translation>
        </message>
        <message>
            <source>Grant these to Quibdeck once. Linux may ask to quit and reopen the app. Then any agent in any terminal can use your computer.</source>
            <translation>Надайте ці дозволи Quibdeck один раз. Linux може попросити закрити й знову відкрити застосунок. Після цього будь-який агент у будь-якому терміналі зможе працювати з вашим комп’ютером.</translation>
        </message>
        <message>
            <source>Open a new terminal, start your agent, then paste the command with your task. For example: “Use TypeSafe to classify these customer comments.”</source>
            <translation>Відкрийте новий термінал, запустіть агента й вставте команду зі своїм завданням. Наприклад: «Використай TypeSafe, щоб класифікувати ці відгуки клієнтів».</translation>
        </message>
        <message>
            <source>RTK is installed. Configure adds or updates the %1 integration; it does not reinstall RTK.</source>
            <translation>RTK установлено. «Налаштувати» додає або оновлює інтеграцію з %1; RTK при цьому не перевстановлюється.</translation>
        </message>
        <message>
            <source>Starts a new agent session through a local proxy. Stop that session with Ctrl+C; Unwrap restores the tool configuration.</source>
            <translation>Запускає новий сеанс агента через локальний проксі. Зупиніть сеанс клавішами Ctrl+C; «Зняти обгортку» відновлює конфігурацію інструмента.</translation>
        </message>
        <message>
            <source>Start a new session after installation. Lite / Full / Ultra / Off copy a mode command to send in your agent conversation.</source>
            <translation>Після встановлення почніть новий сеанс. Lite / Full / Ultra / Вимк. копіюють команду режиму, яку треба надіслати в розмові з агентом.</translation>
        </message>
        <message>
            <source>Start a new agent session, then paste the command with your task or reference.</source>
            <translation>Почніть новий сеанс агента, потім вставте команду зі своїм завданням або посиланням.</translation>
        </message>
        <message>
            <source>In Codex, start commands with $ instead of /.</source>
            <translation>У Codex починайте команди з $ замість /.</translation>
        </message>
        <message>
            <source>Codex project hooks are optional and require separate setup and trust in Codex.</source>
            <translation>Хуки проєктів Codex необов’язкові й потребують окремого налаштування та підтвердження довіри в Codex.</translation>
        </message>
        <message>
            <source>In Codex, manage it with /plugins and review it in /hooks.</source>
            <translation>У Codex керуйте ним через /plugins і переглядайте в /hooks.</translation>
        </message>
        <message>
            <source>Choose skills</source>
            <translation>Вибрати навички</translation>
        </message>
        <message>
            <source>Remove from list</source>
            <translation>Прибрати зі списку</translation>
        </message>
        <message>
            <source>Set up</source>
            <translation>Налаштувати</translation>
        </message>
        <message>
            <source>Installing…</source>
            <translation>Встановлення…</translation>
        </message>
        <message>
            <source>Remove the %1 integration?</source>
            <translation>Вилучити інтеграцію %1?</translation>
        </message>
        <message>
            <source>RTK stays installed.</source>
            <translation>RTK залишиться встановленим.</translation>
        </message>
        <message>
            <source>Unwrap %1?</source>
            <translation>Зняти обгортку з %1?</translation>
        </message>
        <message>
            <source>The tool configuration is restored.</source>
            <translation>Конфігурацію інструмента буде відновлено.</translation>
        </message>
        <message>
            <source>API key saved on this device.</source>
            <translation>Ключ API збережено на цьому пристрої.</translation>
        </message>
        <message>
            <source>%1:</source>
            <translation>%1:</translation>
        </message>
        <message>
            <source>First reads, changing nothing:</source>
            <translation>Спершу читає, нічого не змінюючи:</translation>
        </message>
        <message>
            <source>(in the folder of each marketplace the agent lists)</source>
            <translation>(у теці кожного маркетплейсу, який перелічує агент)</translation>
        </message>
        <message>
            <source>Then runs:</source>
            <translation>Потім виконує:</translation>
        </message>
        <message>
            <source>Run the set-up of %1 in a new terminal?</source>
            <translation>Запустити налаштування %1 у новому терміналі?</translation>
        </message>
        <message>
            <source>Run</source>
            <translation>Запустити</translation>
        </message>
        <message>
            <source>The files as they were after the interruption were kept. Copies are in the backup.</source>
            <translation>Файли збережено в тому вигляді, у якому вони були після переривання. Копії є в резервній копії.</translation>
        </message>
        <message>
            <source>Repair</source>
            <translation>Виправити</translation>
        </message>
        <message>
            <source>Repair the interrupted update of %1 for %2?</source>
            <translation>Виправити перерване оновлення %1 для %2?</translation>
        </message>
        <message>
            <source>The files from before the update are restored from the backup. If the backup cannot be used, the files as they are now are kept. Copies of both stay in the backup folder.</source>
            <translation>Файли, що були до оновлення, відновлюються з резервної копії. Якщо її не можна використати, файли залишаються в поточному вигляді. Копії обох варіантів лишаються в теці резервної копії.</translation>
        </message>
        <message>
            <source>A tool or file gave an answer in a form Quibdeck cannot read. Update the tool, then try again.</source>
            <translation>Інструмент або файл відповів у формі, яку Quibdeck не може прочитати. Оновіть інструмент і спробуйте ще раз.</translation>
        </message>
        <message>
            <source>Install skills from this repository for the selected agent. Your saved repository and installed files survive app updates.</source>
            <translation>Встановлюйте навички з цього репозиторію для вибраного агента. Збережений репозиторій і встановлені файли залишаються після оновлень застосунку.</translation>
        </message>
        <message>
            <source>there is no space left on the disk</source>
            <translation>на диску не залишилося вільного місця</translation>
        </message>
        <message>
            <source>your disk quota is used up</source>
            <translation>вашу дискову квоту вичерпано</translation>
        </message>
        <message>
            <source>permission denied</source>
            <translation>доступ заборонено</translation>
        </message>
        <message>
            <source>the disk is read-only</source>
            <translation>диск доступний лише для читання</translation>
        </message>
        <message>
            <source>an item of that name already exists</source>
            <translation>об’єкт із такою назвою вже існує</translation>
        </message>
        <message>
            <source>it does not exist</source>
            <translation>він не існує</translation>
        </message>
        <message>
            <source>a part of the path is not a folder</source>
            <translation>частина шляху не є папкою</translation>
        </message>
        <message>
            <source>the folder is not empty</source>
            <translation>папка не порожня</translation>
        </message>
        <message>
            <source>the disk could not be read or written</source>
            <translation>не вдалося прочитати диск або записати на нього</translation>
        </message>
        <message>
            <source>this kind of item is not supported</source>
            <translation>об’єкти такого типу не підтримуються</translation>
        </message>
        <message>
            <source>system error %1</source>
            <translation>системна помилка %1</translation>
        </message>
        <message>
            <source>Could not create the folder %1: %2. Check that item, then try again.</source>
            <translation>Не вдалося створити папку %1: %2. Перевірте цей об’єкт і спробуйте ще раз.</translation>
        </message>
        <message>
            <source>Could not list the folder %1: %2. Check that item, then try again.</source>
            <translation>Не вдалося прочитати вміст папки %1: %2. Перевірте цей об’єкт і спробуйте ще раз.</translation>
        </message>
        <message>
            <source>Could not copy the file %1: %2. Check that item, then try again.</source>
            <translation>Не вдалося скопіювати файл %1: %2. Перевірте цей об’єкт і спробуйте ще раз.</translation>
        </message>
        <message>
            <source>Could not copy %1: %2. Check that item, then try again.</source>
            <translation>Не вдалося скопіювати %1: %2. Перевірте цей об’єкт і спробуйте ще раз.</translation>
        </message>
        <message>
            <source>Could not create the link %1: %2. Check that item, then try again.</source>
            <translation>Не вдалося створити посилання %1: %2. Перевірте цей об’єкт і спробуйте ще раз.</translation>
        </message>
        <message>
            <source>Could not set the permissions of the folder %1: %2. Check that item, then try again.</source>
            <translation>Не вдалося встановити права доступу до папки %1: %2. Перевірте цей об’єкт і спробуйте ще раз.</translation>
        </message>
        <message>
            <source>Could not read the link %1: %2. Check that item, then try again.</source>
            <translation>Не вдалося прочитати посилання %1: %2. Перевірте цей об’єкт і спробуйте ще раз.</translation>
        </message>
        <message>
            <source>Could not read the file %1: %2. Check that item, then try again.</source>
            <translation>Не вдалося прочитати файл %1: %2. Перевірте цей об’єкт і спробуйте ще раз.</translation>
        </message>
        <message>
            <source>A file step failed on %1: %2. Check that item, then try again.</source>
            <translation>Файлова операція з %1 не вдалася: %2. Перевірте цей об’єкт і спробуйте ще раз.</translation>
        </message>
        <message>
            <source>Could not move %1: %2.</source>
            <translation>Не вдалося перемістити %1: %2.</translation>
        </message>
        <message>
            <source>Compress tool output</source>
            <translation>Стиснення виводу інструментів</translation>
        </message>
        <message>
            <source>Trim noisy git, search, file listings and build logs before they reach the model.</source>
            <translation>Скорочує багатослівний вивід git, пошуку, списків файлів і журналів збірки, перш ніж він потрапить до моделі.</translation>
        </message>
        <message>
            <source>Compress context</source>
            <translation>Стиснення контексту</translation>
        </message>
        <message>
            <source>Run your coding agent through a local context-compression proxy.</source>
            <translation>Запускає вашого агента для програмування через локальний проксі, що стискає контекст.</translation>
        </message>
        <message>
            <source>Compress replies</source>
            <translation>Стиснення відповідей</translation>
        </message>
        <message>
            <source>Shorter replies while keeping code and commands intact.</source>
            <translation>Коротші відповіді, код і команди залишаються без змін.</translation>
        </message>
        <message>
            <source>Write less code</source>
            <translation>Менше коду</translation>
        </message>
        <message>
            <source>Reuse existing solutions and avoid over-engineering.</source>
            <translation>Використовуйте наявні рішення й уникайте надмірного ускладнення.</translation>
        </message>
        <message>
            <source>Give your UI a clear direction</source>
            <translation>Чіткий напрям для інтерфейсу</translation>
        </message>
        <message>
            <source>Design distinctive landing pages and portfolios with intentional typography, layout, motion and visual style.</source>
            <translation>Створюйте виразні лендинги й портфоліо з продуманою типографікою, компонуванням, анімацією та візуальним стилем.</translation>
        </message>
        <message>
            <source>Polish your interface</source>
            <translation>Шліфування інтерфейсу</translation>
        </message>
        <message>
            <source>Shape, critique, audit and refine interfaces with typography, color, layout and accessibility guidance.</source>
            <translation>Проєктуйте, критикуйте, перевіряйте й доопрацьовуйте інтерфейси з порадами щодо типографіки, кольору, компонування та доступності.</translation>
        </message>
        <message>
            <source>Build scroll-driven websites</source>
            <translation>Сайти зі скрол-анімацією</translation>
        </message>
        <message>
            <source>Plan and build interactive landing pages with scroll-driven video, layered scenes and responsive motion.</source>
            <translation>Плануйте й створюйте інтерактивні лендинги з відео, керованим прокручуванням, багатошаровими сценами та адаптивною анімацією.</translation>
        </message>
        <message>
            <source>Extract a design language</source>
            <translation>Видобути мову дизайну</translation>
        </message>
        <message>
            <source>Turn screenshots and reference sites into design tokens, style and visual effects, then build from that profile.</source>
            <translation>Перетворює знімки екрана й сайти-зразки на дизайн-токени, стиль і візуальні ефекти, а потім будує за цим профілем.</translation>
        </message>
        <message>
            <source>Skills for design engineers</source>
            <translation>Навички для дизайн-інженерів</translation>
        </message>
        <message>
            <source>Choose skills for baseline UI quality, accessibility, motion performance, metadata and DESIGN.md generation.</source>
            <translation>Виберіть навички для базової якості інтерфейсу, доступності, продуктивності анімації, метаданих і створення DESIGN.md.</translation>
        </message>
        <message>
            <source>Review application security</source>
            <translation>Перевірка безпеки застосунку</translation>
        </message>
        <message>
            <source>Review authentication, API endpoints, input validation, secrets and sensitive data handling. Installs only the Security Review skill from ECC.</source>
            <translation>Перевіряє автентифікацію, кінцеві точки API, перевірку введення, секрети й обробку конфіденційних даних. З ECC встановлюється лише навичка Security Review.</translation>
        </message>
        <message>
            <source>Control your Mac</source>
            <translation>Керування Mac</translation>
        </message>
        <message>
            <source>Ask your agent to use your Mac: it sees the screen, opens apps and browsers, clicks, types and verifies. Install adds the Peekaboo CLI and its skill.</source>
            <translation>Попросіть агента попрацювати на вашому Mac: він бачить екран, відкриває застосунки й браузери, натискає, друкує й перевіряє. Встановлення додає CLI Peekaboo та його навичку.</translation>
        </message>
        <message>
            <source>Plan, test and review your work</source>
            <translation>Планування, тести й рев’ю</translation>
        </message>
        <message>
            <source>Choose skills for planning, test-driven development, systematic debugging and code review.</source>
            <translation>Виберіть навички для планування, розробки через тестування, систематичного налагодження та рев’ю коду.</translation>
        </message>
        <message>
            <source>Build AI features with typed decisions</source>
            <translation>ШІ-функції з типізованими рішеннями</translation>
        </message>
        <message>
            <source>Give your agent TypeSafe guidance for classification, ranking, extraction and verification. Optional: use your own TypeSafe API key.</source>
            <translation>Дає агентові підказки TypeSafe для класифікації, ранжування, видобування та перевірки. За бажанням: використовуйте власний ключ API TypeSafe.</translation>
        </message>
        <message>
            <source>Work with your Obsidian vault</source>
            <translation>Робота зі сховищем Obsidian</translation>
        </message>
        <message>
            <source>A complete skill pack for Obsidian Markdown, Bases, Canvas, the Obsidian CLI and clean web-page extraction.</source>
            <translation>Повний набір навичок для Markdown в Obsidian, Bases, Canvas, CLI Obsidian і охайного видобування вебсторінок.</translation>
        </message>
        <message>
            <source>Search your local knowledge</source>
            <translation>Пошук у локальних знаннях</translation>
        </message>
        <message>
            <source>Search notes and documents with keywords, semantic search and local model reranking.</source>
            <translation>Шукає в нотатках і документах за ключовими словами, семантичним пошуком і з переранжуванням локальною моделлю.</translation>
        </message>
        <message>
            <source>Keep memory across sessions</source>
            <translation>Пам’ять між сеансами</translation>
        </message>
        <message>
            <source>Store reusable knowledge in local Markdown files that your agents and Obsidian can share.</source>
            <translation>Зберігає знання для повторного використання в локальних файлах Markdown, спільних для ваших агентів і Obsidian.</translation>
        </message>
        <message>
            <source>Build a linked digital brain</source>
            <translation>Пов’язаний цифровий мозок</translation>
        </message>
        <message>
            <source>Turn documents, research and agent conversations into a maintained, cross-linked Obsidian wiki.</source>
            <translation>Перетворює документи, дослідження й розмови з агентами на підтримувану вікі Obsidian із перехресними посиланнями.</translation>
        </message>
        <message>
            <source>Connect facts over time</source>
            <translation>Зв’язки фактів у часі</translation>
        </message>
        <message>
            <source>Build a searchable knowledge graph of facts, relationships and how they change over time.</source>
            <translation>Будує граф знань із пошуком: факти, зв’язки та їхні зміни в часі.</translation>
        </message>
        <message>
            <source>Give agents long-term memory</source>
            <translation>Довготривала пам’ять агентів</translation>
        </message>
        <message>
            <source>Extract connected knowledge from your data and recall it across coding-agent sessions.</source>
            <translation>Видобуває пов’язані знання з ваших даних і пригадує їх між сеансами агентів для програмування.</translation>
        </message>
        <message>
            <source>Choose the skills you want to install. Start a new agent session and invoke using-superpowers to begin the workflow. This installs skill files; automatic session-start hooks are not included.</source>
            <translation>Виберіть навички для встановлення. Почніть новий сеанс агента й викличте using-superpowers, щоб запустити процес. Встановлюються файли навичок; автоматичні хуки на початку сеансу не входять.</translation>
        </message>
        <message>
            <source>Add your own document collections, then connect the MCP server or use the CLI from your agent.</source>
            <translation>Додайте власні колекції документів, потім підключіть сервер MCP або використовуйте CLI з агента.</translation>
        </message>
        <message>
            <source>Connect Basic Memory to Claude or Codex through MCP and choose which note project to use.</source>
            <translation>Підключіть Basic Memory до Claude або Codex через MCP і виберіть, який проєкт нотаток використовувати.</translation>
        </message>
        <message>
            <source>Choose a vault and agent targets in the setup guide. Installing the CLI does not import conversations or change agent configuration.</source>
            <translation>Виберіть сховище й цільових агентів у посібнику з налаштування. Встановлення CLI не імпортує розмови й не змінює налаштування агентів.</translation>
        </message>
        <message>
            <source>Requires a graph database, an LLM provider and MCP connection setup. Follow the project’s setup guide.</source>
            <translation>Потрібні графова база даних, постачальник LLM і налаштоване підключення MCP. Дотримуйтеся посібника з налаштування проєкту.</translation>
        </message>
        <message>
            <source>Set up the memory service and its Claude or Codex integration. The project’s guide covers local and hosted configurations.</source>
            <translation>Налаштуйте сервіс пам’яті та його інтеграцію з Claude або Codex. У посібнику проєкту описано локальні й хмарні конфігурації.</translation>
        </message>
    </context>
</TS>
