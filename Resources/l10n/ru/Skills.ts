<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Token Saver</source>
            <translation>Экономия токенов</translation>
        </message>
        <message>
            <source>UI</source>
            <translation>Интерфейс</translation>
        </message>
        <message>
            <source>Brain</source>
            <translation>Память</translation>
        </message>
        <message>
            <source>Security</source>
            <translation>Безопасность</translation>
        </message>
        <message>
            <source>Development</source>
            <translation>Разработка</translation>
        </message>
        <message>
            <source>My Skills</source>
            <translation>Мои навыки</translation>
        </message>
        <message>
            <source>Use https://%1/owner/repository or owner/repository.</source>
            <translation>Используйте https://%1/owner/repository или owner/repository.</translation>
        </message>
        <message>
            <source>Could not read saved skill repositories. The original file has been preserved.</source>
            <translation>Не удалось прочитать сохранённые репозитории навыков. Исходный файл сохранён.</translation>
        </message>
        <message>
            <source>Only your added repositories can be removed from this list.</source>
            <translation>Из этого списка можно удалить только добавленные вами репозитории.</translation>
        </message>
        <message>
            <source>Could not create the folder %1: %2</source>
            <translation>Не удалось создать папку %1: %2</translation>
        </message>
        <message>
            <source>Could not read the saved TypeSafe key. Check disk permissions, or replace or remove the key.</source>
            <translation>Не удалось прочитать сохранённый ключ TypeSafe. Проверьте права доступа к диску либо замените или удалите ключ.</translation>
        </message>
        <message>
            <source>Enter a TypeSafe API key beginning with %1 (up to 512 characters).</source>
            <translation>Введите ключ API TypeSafe, начинающийся с %1 (не более 512 символов).</translation>
        </message>
        <message>
            <source>Could not save the TypeSafe key. Check disk permissions, then retry.</source>
            <translation>Не удалось сохранить ключ TypeSafe. Проверьте права доступа к диску и повторите попытку.</translation>
        </message>
        <message>
            <source>Could not remove the TypeSafe key. Check disk permissions and retry.</source>
            <translation>Не удалось удалить ключ TypeSafe. Проверьте права доступа к диску и повторите попытку.</translation>
        </message>
        <message>
            <source>"%1" cannot be passed to %2.</source>
            <translation>«%1» нельзя передать в %2.</translation>
        </message>
        <message>
            <source>Peekaboo, the desktop-control tool, has no Linux version, so it cannot be installed here.</source>
            <translation>У Peekaboo, инструмента управления рабочим столом, нет версии для Linux, поэтому установить его здесь нельзя.</translation>
        </message>
        <message>
            <source>Could not read %1.</source>
            <translation>Не удалось прочитать %1.</translation>
        </message>
        <message>
            <source>%1 is not valid JSON.</source>
            <translation>%1 не является корректным JSON.</translation>
        </message>
        <message>
            <source>Update Codex to read plugin status.</source>
            <translation>Обновите Codex, чтобы прочитать состояние плагинов.</translation>
        </message>
        <message>
            <source>An existing %1 skill could not be matched to %2. Its files have been preserved.</source>
            <translation>Существующий навык %1 не удалось сопоставить с %2. Его файлы сохранены.</translation>
        </message>
        <message>
            <source>Install Codex CLI first, then refresh.</source>
            <translation>Сначала установите Codex CLI, затем обновите.</translation>
        </message>
        <message>
            <source>Another skill operation is running. Wait for it to finish.</source>
            <translation>Выполняется другая операция с навыками. Дождитесь её завершения.</translation>
        </message>
        <message>
            <source>Install %1 first, then retry %2.</source>
            <translation>Сначала установите %1, затем повторите %2.</translation>
        </message>
        <message>
            <source>Install Homebrew first (it runs on Linux too, see brew.sh), then retry RTK.</source>
            <translation>Сначала установите Homebrew (он работает и в Linux, см. brew.sh), затем повторите RTK.</translation>
        </message>
        <message>
            <source>Install uv first, then retry Headroom.</source>
            <translation>Сначала установите uv, затем повторите Headroom.</translation>
        </message>
        <message>
            <source>Invalid skill or provider</source>
            <translation>Недопустимый навык или провайдер</translation>
        </message>
        <message>
            <source>Use this tool’s setup action.</source>
            <translation>Используйте действие настройки этого инструмента.</translation>
        </message>
        <message>
            <source>Unknown skill.</source>
            <translation>Неизвестный навык.</translation>
        </message>
        <message>
            <source>Could not link %1 to %2: %3</source>
            <translation>Не удалось связать %1 с %2: %3</translation>
        </message>
        <message>
            <source>The install changed since it was shown. Check it and confirm again.</source>
            <translation>Установка изменилась с момента показа. Проверьте её и подтвердите снова.</translation>
        </message>
        <message>
            <source>The installer finished, but installation could not be verified. Refresh to check again.</source>
            <translation>Установщик завершил работу, но установку не удалось подтвердить. Обновите, чтобы проверить снова.</translation>
        </message>
        <message>
            <source>Unsupported skill action</source>
            <translation>Действие навыка не поддерживается</translation>
        </message>
        <message>
            <source>Update your CLI and retry: unexpected marketplace list format.</source>
            <translation>Обновите CLI и повторите попытку: неожиданный формат списка маркетплейсов.</translation>
        </message>
        <message>
            <source>The %1 marketplace has a different source. Remove it in your CLI and retry.</source>
            <translation>У маркетплейса %1 другой источник. Удалите его в CLI и повторите попытку.</translation>
        </message>
        <message>
            <source>Unsupported skill toggle</source>
            <translation>Переключение этого навыка не поддерживается</translation>
        </message>
        <message>
            <source>This build does not know where %1 comes from, so it cannot install it.</source>
            <translation>Эта сборка не знает, откуда берётся %1, поэтому не может это установить.</translation>
        </message>
        <message>
            <source>GitHub repository</source>
            <translation>Репозиторий GitHub</translation>
        </message>
        <message>
            <source>Add a skill repository, then choose what to install. Saved repositories stay here across app updates.</source>
            <translation>Добавьте репозиторий навыков, затем выберите, что установить. Сохранённые репозитории остаются здесь после обновлений приложения.</translation>
        </message>
        <message>
            <source>Adding…</source>
            <translation>Добавление…</translation>
        </message>
        <message>
            <source>Add repository</source>
            <translation>Добавить репозиторий</translation>
        </message>
        <message>
            <source>Already installed: nothing runs.</source>
            <translation>Уже установлено: ничего не запускается.</translation>
        </message>
        <message>
            <source>Links %1 to the copy in %2; nothing runs.</source>
            <translation>Создаёт ссылку %1 на копию в %2; ничего не запускается.</translation>
        </message>
        <message>
            <source>The marketplace is added only when the agent does not know it yet.</source>
            <translation>Маркетплейс добавляется, только если агент ещё не знает о нём.</translation>
        </message>
        <message>
            <source>Install %1</source>
            <translation>Установка %1</translation>
        </message>
        <message>
            <source>Install %1?</source>
            <translation>Установить %1?</translation>
        </message>
        <message>
            <source>Nothing runs until you choose Install.</source>
            <translation>Ничего не запускается, пока вы не выберете «Установить».</translation>
        </message>
        <message>
            <source>%1:</source>
            <translation>%1:</translation>
        </message>
        <message>
            <source>Granted</source>
            <translation>Разрешено</translation>
        </message>
        <message>
            <source>Not granted</source>
            <translation>Не разрешено</translation>
        </message>
        <message>
            <source>Allow</source>
            <translation>Разрешить</translation>
        </message>
        <message>
            <source>Install for %1</source>
            <translation>Установить для %1</translation>
        </message>
        <message>
            <source>Copy command</source>
            <translation>Копировать команду</translation>
        </message>
        <message>
            <source>Set up connection</source>
            <translation>Настроить подключение</translation>
        </message>
        <message>
            <source>Configure</source>
            <translation>Настроить</translation>
        </message>
        <message>
            <source>Remove integration</source>
            <translation>Удалить интеграцию</translation>
        </message>
        <message>
            <source>Start session</source>
            <translation>Начать сеанс</translation>
        </message>
        <message>
            <source>Unwrap</source>
            <translation>Снять обёртку</translation>
        </message>
        <message>
            <source>Enable %1 for %2</source>
            <translation>Включить %1 для %2</translation>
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
            <translation>Выполняется…</translation>
        </message>
        <message>
            <source>Status unavailable</source>
            <translation>Состояние недоступно</translation>
        </message>
        <message>
            <source>External setup</source>
            <translation>Внешняя настройка</translation>
        </message>
        <message>
            <source>%1 skills installed</source>
            <translation>Установлено навыков: %1</translation>
        </message>
        <message>
            <source>Not detected</source>
            <translation>Не обнаружено</translation>
        </message>
        <message>
            <source>Not available on Linux</source>
            <translation>Недоступно в Linux</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>Не установлено</translation>
        </message>
        <message>
            <source>%1 only</source>
            <translation>Только %1</translation>
        </message>
        <message>
            <source>CLI installed</source>
            <translation>CLI установлен</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>Установлено</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Включено</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>Выключено</translation>
        </message>
        <message>
            <source>Opens the skills CLI, which asks which skills and which of your agents to install for. Review existing files there, then refresh this panel.</source>
            <translation>Открывает CLI навыков, который спросит, какие навыки и для каких ваших агентов установить. Проверьте там существующие файлы, затем обновите эту панель.</translation>
        </message>
        <message>
            <source>Ready. Ask your agent in any terminal to use your computer: open apps, browse, click, type and verify.</source>
            <translation>Готово. Попросите агента в любом терминале поработать с вашим компьютером: открывать приложения, просматривать страницы, нажимать, вводить текст и проверять.</translation>
        </message>
        <message>
            <source>Grant these to Quibdeck once. Linux may ask to quit and reopen the app. Then any agent in any terminal can use your computer.</source>
            <translation>Дайте эти разрешения Quibdeck один раз. Linux может попросить закрыть и снова открыть приложение. После этого любой агент в любом терминале сможет работать с вашим компьютером.</translation>
        </message>
        <message>
            <source>Open a new terminal, start your agent, then paste the command with your task. For example: “Use TypeSafe to classify these customer comments.”</source>
            <translation>Откройте новый терминал, запустите агента и вставьте команду со своей задачей. Например: «Используй TypeSafe, чтобы классифицировать эти отзывы клиентов».</translation>
        </message>
        <message>
            <source>RTK is installed. Configure adds or updates the %1 integration; it does not reinstall RTK.</source>
            <translation>RTK установлен. «Настроить» добавляет или обновляет интеграцию с %1; RTK при этом не переустанавливается.</translation>
        </message>
        <message>
            <source>Starts a new agent session through a local proxy. Stop that session with Ctrl+C; Unwrap restores the tool configuration.</source>
            <translation>Запускает новый сеанс агента через локальный прокси. Остановите сеанс клавишами Ctrl+C; «Снять обёртку» восстанавливает конфигурацию инструмента.</translation>
        </message>
        <message>
            <source>Start a new session after installation. Lite / Full / Ultra / Off copy a mode command to send in your agent conversation.</source>
            <translation>После установки начните новый сеанс. Lite / Full / Ultra / Выкл. копируют команду режима, которую нужно отправить в разговоре с агентом.</translation>
        </message>
        <message>
            <source>Start a new agent session, then paste the command with your task or reference.</source>
            <translation>Начните новый сеанс агента, затем вставьте команду со своей задачей или ссылкой.</translation>
        </message>
        <message>
            <source>In Codex, start commands with $ instead of /.</source>
            <translation>В Codex начинайте команды с $ вместо /.</translation>
        </message>
        <message>
            <source>Codex project hooks are optional and require separate setup and trust in Codex.</source>
            <translation>Хуки проектов Codex необязательны и требуют отдельной настройки и подтверждения доверия в Codex.</translation>
        </message>
        <message>
            <source>In Codex, manage it with /plugins and review it in /hooks.</source>
            <translation>В Codex управляйте им через /plugins и проверяйте в /hooks.</translation>
        </message>
        <message>
            <source>Choose skills</source>
            <translation>Выбрать навыки</translation>
        </message>
        <message>
            <source>Remove from list</source>
            <translation>Убрать из списка</translation>
        </message>
        <message>
            <source>Set up</source>
            <translation>Настроить</translation>
        </message>
        <message>
            <source>Installing…</source>
            <translation>Установка…</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>Установить</translation>
        </message>
        <message>
            <source>Refresh installed skills</source>
            <translation>Обновить установленные навыки</translation>
        </message>
        <message>
            <source>Installed skills refreshed.</source>
            <translation>Установленные навыки обновлены.</translation>
        </message>
        <message>
            <source>Search skills</source>
            <translation>Поиск навыков</translation>
        </message>
        <message>
            <source>Checking installed skills…</source>
            <translation>Проверка установленных навыков…</translation>
        </message>
        <message>
            <source>Installs go to every supported agent on this computer (Claude Code, Codex); repositories can go to any agent the skills CLI knows. Your tools and settings stay in your user profile across Quibdeck updates.</source>
            <translation>Установка выполняется для каждого поддерживаемого агента на этом компьютере (Claude Code, Codex); репозитории можно установить для любого агента, которого знает CLI skills. Ваши инструменты и настройки остаются в вашем профиле после обновлений Quibdeck.</translation>
        </message>
        <message>
            <source>Checking all tools…</source>
            <translation>Проверка всех инструментов…</translation>
        </message>
        <message>
            <source>Check all updates</source>
            <translation>Проверить все обновления</translation>
        </message>
        <message>
            <source>The tool configuration is restored.</source>
            <translation>Конфигурация инструмента будет восстановлена.</translation>
        </message>
        <message>
            <source>API key saved on this device.</source>
            <translation>Ключ API сохранён на этом устройстве.</translation>
        </message>
        <message>
            <source>No API key saved. Add your own to enable API access.</source>
            <translation>Ключ API не сохранён. Добавьте свой, чтобы включить доступ к API.</translation>
        </message>
        <message>
            <source>Save replacement</source>
            <translation>Сохранить новый ключ</translation>
        </message>
        <message>
            <source>Save key</source>
            <translation>Сохранить ключ</translation>
        </message>
        <message>
            <source>TypeSafe API key</source>
            <translation>Ключ API TypeSafe</translation>
        </message>
        <message>
            <source>Replace key</source>
            <translation>Заменить ключ</translation>
        </message>
        <message>
            <source>Remove key</source>
            <translation>Удалить ключ</translation>
        </message>
        <message>
            <source>Get API key</source>
            <translation>Получить ключ API</translation>
        </message>
        <message>
            <source>Stored on this device in a file only your user account can read, and shared across projects and agents in new Quibdeck terminals. Open a new terminal after changes; existing terminals keep their previous key until closed. API requests use your TypeSafe account.</source>
            <translation>Хранится на этом устройстве в файле, который может читать только ваша учётная запись, и доступен всем проектам и агентам в новых терминалах Quibdeck. После изменений откройте новый терминал; уже открытые терминалы сохраняют прежний ключ, пока их не закроют. Запросы к API идут от вашей учётной записи TypeSafe.</translation>
        </message>
        <message>
            <source>Remove the TypeSafe API key?</source>
            <translation>Удалить ключ API TypeSafe?</translation>
        </message>
        <message>
            <source>New terminals stop using it. Existing terminals keep their previous key until closed.</source>
            <translation>Новые терминалы перестанут его использовать. Уже открытые терминалы сохраняют прежний ключ, пока их не закроют.</translation>
        </message>
        <message>
            <source>Recovery needed</source>
            <translation>Требуется восстановление</translation>
        </message>
        <message>
            <source>Source differs — review changes</source>
            <translation>Источник отличается — проверьте изменения</translation>
        </message>
        <message>
            <source>Update available</source>
            <translation>Доступно обновление</translation>
        </message>
        <message>
            <source>Release information</source>
            <translation>Сведения о выпуске</translation>
        </message>
        <message>
            <source>Up to date</source>
            <translation>Актуально</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>Обновления</translation>
        </message>
        <message>
            <source>Update completed. Previous files are available in the backup.</source>
            <translation>Обновление завершено. Прежние файлы доступны в резервной копии.</translation>
        </message>
        <message>
            <source>Previous files restored.</source>
            <translation>Прежние файлы восстановлены.</translation>
        </message>
        <message>
            <source>Checking…</source>
            <translation>Проверка…</translation>
        </message>
        <message>
            <source>Check updates</source>
            <translation>Проверить обновления</translation>
        </message>
        <message>
            <source>Back up &amp; update</source>
            <translation>Создать копию и обновить</translation>
        </message>
        <message>
            <source>Open full review</source>
            <translation>Открыть полный обзор</translation>
        </message>
        <message>
            <source>Roll back</source>
            <translation>Откатить</translation>
        </message>
        <message>
            <source>Open backup</source>
            <translation>Открыть резервную копию</translation>
        </message>
        <message>
            <source>Roll back %1 for %2?</source>
            <translation>Откатить %1 для %2?</translation>
        </message>
        <message>
            <source>The files from before the last update are restored.</source>
            <translation>Файлы будут восстановлены в том виде, в каком они были до последнего обновления.</translation>
        </message>
        <message>
            <source>Roll Back</source>
            <translation>Откатить</translation>
        </message>
        <message>
            <source>Release / source changes</source>
            <translation>Изменения выпуска / источника</translation>
        </message>
        <message>
            <source>Review file changes</source>
            <translation>Просмотреть изменения файлов</translation>
        </message>
        <message>
            <source>Remove the %1 integration?</source>
            <translation>Удалить интеграцию %1?</translation>
        </message>
        <message>
            <source>RTK stays installed.</source>
            <translation>RTK останется установленным.</translation>
        </message>
        <message>
            <source>Unwrap %1?</source>
            <translation>Снять обёртку с %1?</translation>
        </message>
        <message>
            <source>The tool configuration is restored.</source>
            <translation>Конфигурация инструмента будет восстановлена.</translation>
        </message>
        <message>
            <source>%1:</source>
            <translation>%1:</translation>
        </message>
        <message>
            <source>Remove the %1 integration?</source>
            <translation>Удалить интеграцию %1?</translation>
        </message>
        <message>
            <source>First reads, changing nothing:</source>
            <translation>Сначала читает, ничего не меняя:</translation>
        </message>
        <message>
            <source>(in the folder of each marketplace the agent lists)</source>
            <translation>(в папке каждого маркетплейса, который перечисляет агент)</translation>
        </message>
        <message>
            <source>Then runs:</source>
            <translation>Затем выполняет:</translation>
        </message>
        <message>
            <source>Run the set-up of %1 in a new terminal?</source>
            <translation>Запустить настройку %1 в новом терминале?</translation>
        </message>
        <message>
            <source>Run</source>
            <translation>Запустить</translation>
        </message>
        <message>
            <source>The files as they were after the interruption were kept. Copies are in the backup.</source>
            <translation>Файлы сохранены в том виде, в каком они были после прерывания. Копии находятся в резервной копии.</translation>
        </message>
        <message>
            <source>Repair</source>
            <translation>Исправить</translation>
        </message>
        <message>
            <source>Repair the interrupted update of %1 for %2?</source>
            <translation>Исправить прерванное обновление %1 для %2?</translation>
        </message>
        <message>
            <source>The files from before the update are restored from the backup. If the backup cannot be used, the files as they are now are kept. Copies of both stay in the backup folder.</source>
            <translation>Файлы, бывшие до обновления, восстанавливаются из резервной копии. Если её нельзя использовать, файлы остаются в текущем виде. Копии обоих вариантов остаются в папке резервной копии.</translation>
        </message>
        <message>
            <source>A tool or file gave an answer in a form Quibdeck cannot read. Update the tool, then try again.</source>
            <translation>Инструмент или файл ответил в виде, который Quibdeck не может прочитать. Обновите инструмент и попробуйте снова.</translation>
        </message>
        <message>
            <source>Install skills from this repository for the selected agent. Your saved repository and installed files survive app updates.</source>
            <translation>Устанавливайте навыки из этого репозитория для выбранного агента. Сохранённый репозиторий и установленные файлы сохраняются при обновлениях приложения.</translation>
        </message>
        <message>
            <source>there is no space left on the disk</source>
            <translation>на диске не осталось свободного места</translation>
        </message>
        <message>
            <source>your disk quota is used up</source>
            <translation>ваша дисковая квота исчерпана</translation>
        </message>
        <message>
            <source>permission denied</source>
            <translation>доступ запрещён</translation>
        </message>
        <message>
            <source>the disk is read-only</source>
            <translation>диск доступен только для чтения</translation>
        </message>
        <message>
            <source>an item of that name already exists</source>
            <translation>объект с таким именем уже существует</translation>
        </message>
        <message>
            <source>it does not exist</source>
            <translation>он не существует</translation>
        </message>
        <message>
            <source>a part of the path is not a folder</source>
            <translation>часть пути не является папкой</translation>
        </message>
        <message>
            <source>the folder is not empty</source>
            <translation>папка не пуста</translation>
        </message>
        <message>
            <source>the disk could not be read or written</source>
            <translation>не удалось прочитать диск или записать на него</translation>
        </message>
        <message>
            <source>this kind of item is not supported</source>
            <translation>объекты такого типа не поддерживаются</translation>
        </message>
        <message>
            <source>system error %1</source>
            <translation>системная ошибка %1</translation>
        </message>
        <message>
            <source>Could not create the folder %1: %2. Check that item, then try again.</source>
            <translation>Не удалось создать папку %1: %2. Проверьте этот объект и повторите попытку.</translation>
        </message>
        <message>
            <source>Could not list the folder %1: %2. Check that item, then try again.</source>
            <translation>Не удалось прочитать содержимое папки %1: %2. Проверьте этот объект и повторите попытку.</translation>
        </message>
        <message>
            <source>Could not copy the file %1: %2. Check that item, then try again.</source>
            <translation>Не удалось скопировать файл %1: %2. Проверьте этот объект и повторите попытку.</translation>
        </message>
        <message>
            <source>Could not copy %1: %2. Check that item, then try again.</source>
            <translation>Не удалось скопировать %1: %2. Проверьте этот объект и повторите попытку.</translation>
        </message>
        <message>
            <source>Could not create the link %1: %2. Check that item, then try again.</source>
            <translation>Не удалось создать ссылку %1: %2. Проверьте этот объект и повторите попытку.</translation>
        </message>
        <message>
            <source>Could not set the permissions of the folder %1: %2. Check that item, then try again.</source>
            <translation>Не удалось задать права доступа к папке %1: %2. Проверьте этот объект и повторите попытку.</translation>
        </message>
        <message>
            <source>Could not read the link %1: %2. Check that item, then try again.</source>
            <translation>Не удалось прочитать ссылку %1: %2. Проверьте этот объект и повторите попытку.</translation>
        </message>
        <message>
            <source>Could not read the file %1: %2. Check that item, then try again.</source>
            <translation>Не удалось прочитать файл %1: %2. Проверьте этот объект и повторите попытку.</translation>
        </message>
        <message>
            <source>A file step failed on %1: %2. Check that item, then try again.</source>
            <translation>Файловая операция с %1 не удалась: %2. Проверьте этот объект и повторите попытку.</translation>
        </message>
        <message>
            <source>Could not move %1: %2.</source>
            <translation>Не удалось переместить %1: %2.</translation>
        </message>
        <message>
            <source>Compress tool output</source>
            <translation>Сжатие вывода инструментов</translation>
        </message>
        <message>
            <source>Trim noisy git, search, file listings and build logs before they reach the model.</source>
            <translation>Сокращает многословный вывод git, поиска, списков файлов и журналов сборки, прежде чем он попадёт к модели.</translation>
        </message>
        <message>
            <source>Compress context</source>
            <translation>Сжатие контекста</translation>
        </message>
        <message>
            <source>Run your coding agent through a local context-compression proxy.</source>
            <translation>Запускает вашего агента для программирования через локальный прокси, сжимающий контекст.</translation>
        </message>
        <message>
            <source>Compress replies</source>
            <translation>Сжатие ответов</translation>
        </message>
        <message>
            <source>Shorter replies while keeping code and commands intact.</source>
            <translation>Более короткие ответы, код и команды остаются без изменений.</translation>
        </message>
        <message>
            <source>Write less code</source>
            <translation>Меньше кода</translation>
        </message>
        <message>
            <source>Reuse existing solutions and avoid over-engineering.</source>
            <translation>Используйте готовые решения и избегайте переусложнения.</translation>
        </message>
        <message>
            <source>Give your UI a clear direction</source>
            <translation>Чёткое направление для интерфейса</translation>
        </message>
        <message>
            <source>Design distinctive landing pages and portfolios with intentional typography, layout, motion and visual style.</source>
            <translation>Создавайте выразительные лендинги и портфолио с продуманной типографикой, компоновкой, анимацией и визуальным стилем.</translation>
        </message>
        <message>
            <source>Polish your interface</source>
            <translation>Доводка интерфейса</translation>
        </message>
        <message>
            <source>Shape, critique, audit and refine interfaces with typography, color, layout and accessibility guidance.</source>
            <translation>Проектируйте, критикуйте, проверяйте и дорабатывайте интерфейсы с подсказками по типографике, цвету, компоновке и доступности.</translation>
        </message>
        <message>
            <source>Build scroll-driven websites</source>
            <translation>Сайты со скролл-анимацией</translation>
        </message>
        <message>
            <source>Plan and build interactive landing pages with scroll-driven video, layered scenes and responsive motion.</source>
            <translation>Планируйте и создавайте интерактивные лендинги с видео, управляемым прокруткой, многослойными сценами и адаптивной анимацией.</translation>
        </message>
        <message>
            <source>Extract a design language</source>
            <translation>Извлечь язык дизайна</translation>
        </message>
        <message>
            <source>Turn screenshots and reference sites into design tokens, style and visual effects, then build from that profile.</source>
            <translation>Превращает скриншоты и сайты-образцы в дизайн-токены, стиль и визуальные эффекты, а затем строит по этому профилю.</translation>
        </message>
        <message>
            <source>Skills for design engineers</source>
            <translation>Навыки для дизайн-инженеров</translation>
        </message>
        <message>
            <source>Choose skills for baseline UI quality, accessibility, motion performance, metadata and DESIGN.md generation.</source>
            <translation>Выберите навыки для базового качества интерфейса, доступности, производительности анимации, метаданных и создания DESIGN.md.</translation>
        </message>
        <message>
            <source>Review application security</source>
            <translation>Проверка безопасности приложения</translation>
        </message>
        <message>
            <source>Review authentication, API endpoints, input validation, secrets and sensitive data handling. Installs only the Security Review skill from ECC.</source>
            <translation>Проверяет аутентификацию, конечные точки API, проверку ввода, секреты и обработку конфиденциальных данных. Из ECC устанавливается только навык Security Review.</translation>
        </message>
        <message>
            <source>Control your Mac</source>
            <translation>Управление Mac</translation>
        </message>
        <message>
            <source>Ask your agent to use your Mac: it sees the screen, opens apps and browsers, clicks, types and verifies. Install adds the Peekaboo CLI and its skill.</source>
            <translation>Попросите агента поработать на вашем Mac: он видит экран, открывает приложения и браузеры, нажимает, печатает и проверяет. Установка добавляет CLI Peekaboo и его навык.</translation>
        </message>
        <message>
            <source>Plan, test and review your work</source>
            <translation>Планирование, тесты и ревью</translation>
        </message>
        <message>
            <source>Choose skills for planning, test-driven development, systematic debugging and code review.</source>
            <translation>Выберите навыки для планирования, разработки через тестирование, систематической отладки и ревью кода.</translation>
        </message>
        <message>
            <source>Build AI features with typed decisions</source>
            <translation>ИИ-функции с типизированными решениями</translation>
        </message>
        <message>
            <source>Give your agent TypeSafe guidance for classification, ranking, extraction and verification. Optional: use your own TypeSafe API key.</source>
            <translation>Даёт агенту подсказки TypeSafe для классификации, ранжирования, извлечения и проверки. По желанию: используйте свой ключ API TypeSafe.</translation>
        </message>
        <message>
            <source>Work with your Obsidian vault</source>
            <translation>Работа с хранилищем Obsidian</translation>
        </message>
        <message>
            <source>A complete skill pack for Obsidian Markdown, Bases, Canvas, the Obsidian CLI and clean web-page extraction.</source>
            <translation>Полный набор навыков для Markdown в Obsidian, Bases, Canvas, CLI Obsidian и аккуратного извлечения веб-страниц.</translation>
        </message>
        <message>
            <source>Search your local knowledge</source>
            <translation>Поиск по локальным знаниям</translation>
        </message>
        <message>
            <source>Search notes and documents with keywords, semantic search and local model reranking.</source>
            <translation>Ищет по заметкам и документам по ключевым словам, семантическим поиском и с переранжированием локальной моделью.</translation>
        </message>
        <message>
            <source>Keep memory across sessions</source>
            <translation>Память между сеансами</translation>
        </message>
        <message>
            <source>Store reusable knowledge in local Markdown files that your agents and Obsidian can share.</source>
            <translation>Хранит знания для повторного использования в локальных файлах Markdown, общих для ваших агентов и Obsidian.</translation>
        </message>
        <message>
            <source>Build a linked digital brain</source>
            <translation>Связанный цифровой мозг</translation>
        </message>
        <message>
            <source>Turn documents, research and agent conversations into a maintained, cross-linked Obsidian wiki.</source>
            <translation>Превращает документы, исследования и беседы с агентами в поддерживаемую вики Obsidian с перекрёстными ссылками.</translation>
        </message>
        <message>
            <source>Connect facts over time</source>
            <translation>Связи фактов во времени</translation>
        </message>
        <message>
            <source>Build a searchable knowledge graph of facts, relationships and how they change over time.</source>
            <translation>Строит граф знаний с поиском: факты, связи и их изменения во времени.</translation>
        </message>
        <message>
            <source>Give agents long-term memory</source>
            <translation>Долговременная память агентов</translation>
        </message>
        <message>
            <source>Extract connected knowledge from your data and recall it across coding-agent sessions.</source>
            <translation>Извлекает связанные знания из ваших данных и вспоминает их между сеансами агентов для программирования.</translation>
        </message>
        <message>
            <source>Choose the skills you want to install. Start a new agent session and invoke using-superpowers to begin the workflow. This installs skill files; automatic session-start hooks are not included.</source>
            <translation>Выберите навыки для установки. Начните новый сеанс агента и вызовите using-superpowers, чтобы запустить процесс. Устанавливаются файлы навыков; автоматические хуки при начале сеанса не входят.</translation>
        </message>
        <message>
            <source>Add your own document collections, then connect the MCP server or use the CLI from your agent.</source>
            <translation>Добавьте свои коллекции документов, затем подключите сервер MCP или используйте CLI из агента.</translation>
        </message>
        <message>
            <source>Connect Basic Memory to Claude or Codex through MCP and choose which note project to use.</source>
            <translation>Подключите Basic Memory к Claude или Codex через MCP и выберите, какой проект заметок использовать.</translation>
        </message>
        <message>
            <source>Choose a vault and agent targets in the setup guide. Installing the CLI does not import conversations or change agent configuration.</source>
            <translation>Выберите хранилище и целевых агентов в руководстве по настройке. Установка CLI не импортирует беседы и не меняет настройки агентов.</translation>
        </message>
        <message>
            <source>Requires a graph database, an LLM provider and MCP connection setup. Follow the project’s setup guide.</source>
            <translation>Нужны графовая база данных, поставщик LLM и настроенное подключение MCP. Следуйте руководству по настройке проекта.</translation>
        </message>
        <message>
            <source>Set up the memory service and its Claude or Codex integration. The project’s guide covers local and hosted configurations.</source>
            <translation>Настройте сервис памяти и его интеграцию с Claude или Codex. В руководстве проекта описаны локальные и облачные конфигурации.</translation>
        </message>
    </context>
</TS>
