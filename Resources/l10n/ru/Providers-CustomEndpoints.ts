<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>The address must start with http:// or https://</source>
            <translation>Адрес должен начинаться с http:// или https://</translation>
        </message>
        <message>
            <source>The endpoint did not answer in time</source>
            <translation>Конечная точка не ответила вовремя</translation>
        </message>
        <message>
            <source>Could not reach the endpoint</source>
            <translation>Не удалось связаться с конечной точкой</translation>
        </message>
        <message>
            <source>Not an HTTP endpoint</source>
            <translation>Это не HTTP-конечная точка</translation>
        </message>
        <message>
            <source>The endpoint answered %1</source>
            <translation>Конечная точка ответила %1</translation>
        </message>
        <message>
            <source>Custom Endpoint</source>
            <translation>Собственная конечная точка</translation>
        </message>
        <message>
            <source>Configure endpoint details and credentials in Settings.</source>
            <translation>Укажите параметры и учётные данные конечной точки в настройках.</translation>
        </message>
        <message>
            <source>Tokens Used</source>
            <translation>Использовано токенов</translation>
        </message>
        <message>
            <source>Total Spend</source>
            <translation>Всего потрачено</translation>
        </message>
        <message>
            <source>Remaining Tokens</source>
            <translation>Осталось токенов</translation>
        </message>
        <message>
            <source>Remaining Budget</source>
            <translation>Остаток бюджета</translation>
        </message>
        <message>
            <source>%1 / %2 tokens remaining</source>
            <translation>Осталось токенов: %1 / %2</translation>
        </message>
        <message>
            <source>%1 / %2 remaining</source>
            <translation>Осталось: %1 / %2</translation>
        </message>
        <message>
            <source>Monthly Tokens</source>
            <translation>Токены за месяц</translation>
        </message>
        <message>
            <source>Monthly Budget</source>
            <translation>Бюджет на месяц</translation>
        </message>
        <message>
            <source>%1 / %2 tokens</source>
            <translation>%1 / %2 токенов</translation>
        </message>
        <message>
            <source>Tokens: %1</source>
            <translation>Токены: %1</translation>
        </message>
        <message>
            <source>Spend: %1</source>
            <translation>Расходы: %1</translation>
        </message>
        <message>
            <source>%1 / %2 left</source>
            <translation>Осталось %1 / %2</translation>
        </message>
        <message>
            <source>%1 ms</source>
            <translation>%1 мс</translation>
        </message>
        <message>
            <source>URL must start with http:// or https:// and have a valid host.</source>
            <translation>URL должен начинаться с http:// или https:// и содержать допустимый хост.</translation>
        </message>
        <message>
            <source>This endpoint was deleted while you were editing it, so nothing was saved.</source>
            <translation>Эта конечная точка была удалена во время редактирования, поэтому ничего не сохранено.</translation>
        </message>
        <message>
            <source>The API key could not be saved in the keyring, so nothing was saved.</source>
            <translation>Не удалось сохранить ключ API в связке ключей, поэтому ничего не сохранено.</translation>
        </message>
        <message>
            <source>Test</source>
            <translation>Проверить</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Изменить</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Удалить</translation>
        </message>
        <message>
            <source>e.g. My OpenRouter, Local vLLM</source>
            <translation>напр. Мой OpenRouter, локальный vLLM</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Название</translation>
        </message>
        <message>
            <source>Base URL</source>
            <translation>Базовый URL</translation>
        </message>
        <message>
            <source>sk-... (optional for local)</source>
            <translation>sk-... (для локальных необязательно)</translation>
        </message>
        <message>
            <source>API Key</source>
            <translation>Ключ API</translation>
        </message>
        <message>
            <source>Auth Header</source>
            <translation>Заголовок авторизации</translation>
        </message>
        <message>
            <source>Test Connection &amp; Fetch Models</source>
            <translation>Проверить соединение и получить модели</translation>
        </message>
        <message>
            <source>Model name (e.g. gpt-4o, llama-3.3)</source>
            <translation>Название модели (напр. gpt-4o, llama-3.3)</translation>
        </message>
        <message>
            <source>Model</source>
            <translation>Модель</translation>
        </message>
        <message>
            <source>Upload Custom Image...</source>
            <translation>Загрузить своё изображение…</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Убрать</translation>
        </message>
        <message>
            <source>Appearance &amp; Icon</source>
            <translation>Оформление и значок</translation>
        </message>
        <message>
            <source>Ring Accent</source>
            <translation>Акцент кольца</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>Значок</translation>
        </message>
        <message>
            <source>USD ($)</source>
            <translation>USD ($)</translation>
        </message>
        <message>
            <source>Tokens (Millions)</source>
            <translation>Токены (млн)</translation>
        </message>
        <message>
            <source>e.g. 10.0 (leave empty for unlimited)</source>
            <translation>напр. 10.0 (пусто — без ограничения)</translation>
        </message>
        <message>
            <source>Monthly Budget (M tokens)</source>
            <translation>Месячный бюджет (млн токенов)</translation>
        </message>
        <message>
            <source>e.g. 2.5</source>
            <translation>напр. 2.5</translation>
        </message>
        <message>
            <source>Tokens Used (M tokens)</source>
            <translation>Использовано токенов (млн)</translation>
        </message>
        <message>
            <source>e.g. 20.00 (leave empty for unlimited)</source>
            <translation>напр. 20.00 (пусто — без ограничения)</translation>
        </message>
        <message>
            <source>Monthly Budget ($)</source>
            <translation>Месячный бюджет ($)</translation>
        </message>
        <message>
            <source>e.g. 4.25</source>
            <translation>напр. 4.25</translation>
        </message>
        <message>
            <source>Current Spend ($)</source>
            <translation>Текущие расходы ($)</translation>
        </message>
        <message>
            <source>Show token count instead of percentage (%)</source>
            <translation>Показывать число токенов вместо процентов (%)</translation>
        </message>
        <message>
            <source>Show dollar amount ($) instead of percentage (%)</source>
            <translation>Показывать сумму в долларах ($) вместо процентов (%)</translation>
        </message>
        <message>
            <source>Show remaining budget instead of spent</source>
            <translation>Показывать остаток бюджета вместо расходов</translation>
        </message>
        <message>
            <source>Reset Tokens</source>
            <translation>Сбросить токены</translation>
        </message>
        <message>
            <source>Reset Spend</source>
            <translation>Сбросить расходы</translation>
        </message>
        <message>
            <source>Monthly Budget &amp; Spend Tracking</source>
            <translation>Месячный бюджет и учёт расходов</translation>
        </message>
        <message>
            <source>Tracking Unit</source>
            <translation>Единица учёта</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Save Endpoint</source>
            <translation>Сохранить точку доступа</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Показать</translation>
        </message>
        <message>
            <source>Testing…</source>
            <translation>Проверка…</translation>
        </message>
        <message>
            <source>%1 (%2 ms)</source>
            <translation>%1 (%2 мс)</translation>
        </message>
        <message>
            <source>Select a model...</source>
            <translation>Выберите модель…</translation>
        </message>
        <message>
            <source>Images (*.png *.jpg *.jpeg *.svg *.gif *.bmp *.webp)</source>
            <translation>Изображения (*.png *.jpg *.jpeg *.svg *.gif *.bmp *.webp)</translation>
        </message>
        <message>
            <source>Add Endpoint</source>
            <translation>Добавить точку доступа</translation>
        </message>
        <message>
            <source>Custom Endpoints</source>
            <translation>Свои точки доступа</translation>
        </message>
        <message>
            <source>Connect any OpenAI-compatible API, local inference runtime, or custom proxy.</source>
            <translation>Подключите любой API, совместимый с OpenAI, локальную среду вывода или свой прокси.</translation>
        </message>
        <message>
            <source>Configured Endpoints</source>
            <translation>Настроенные точки доступа</translation>
        </message>
        <message>
            <source>No custom endpoints yet. Click 'Add Endpoint' or pick a Quick Template to get started.</source>
            <translation>Своих точек доступа пока нет. Нажмите «Добавить точку доступа» или выберите быстрый шаблон.</translation>
        </message>
        <message>
            <source>Hide Templates</source>
            <translation>Скрыть шаблоны</translation>
        </message>
        <message>
            <source>Quick Templates</source>
            <translation>Быстрые шаблоны</translation>
        </message>
        <message>
            <source>Scanning…</source>
            <translation>Поиск…</translation>
        </message>
        <message>
            <source>Scan Local Engines</source>
            <translation>Найти локальные движки</translation>
        </message>
        <message>
            <source>New Custom Endpoint</source>
            <translation>Новая точка доступа</translation>
        </message>
        <message>
            <source>Edit Endpoint</source>
            <translation>Изменить точку доступа</translation>
        </message>
        <message>
            <source>Discovered Local Services:</source>
            <translation>Найденные локальные службы:</translation>
        </message>
        <message>
            <source>Add to Endpoints</source>
            <translation>Добавить в точки доступа</translation>
        </message>
        <message>
            <source>Choose a preset to pre-fill settings:</source>
            <translation>Выберите шаблон, чтобы заполнить настройки:</translation>
        </message>
        <message>
            <source>The API key of %1 could not be removed from the keyring.</source>
            <translation>Не удалось удалить ключ API %1 из связки ключей.</translation>
        </message>
    </context>
</TS>
