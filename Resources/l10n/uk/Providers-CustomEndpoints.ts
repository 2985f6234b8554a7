<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>The address must start with http:// or https://</source>
            <translation>Адреса має починатися з http:// або https://</translation>
        </message>
        <message>
            <source>The endpoint did not answer in time</source>
            <translation>Кінцева точка не відповіла вчасно</translation>
        </message>
        <message>
            <source>Could not reach the endpoint</source>
            <translation>Не вдалося зв’язатися з кінцевою точкою</translation>
        </message>
        <message>
            <source>Not an HTTP endpoint</source>
            <translation>Це не HTTP-кінцева точка</translation>
        </message>
        <message>
            <source>The endpoint answered %1</source>
            <translation>Кінцева точка відповіла %1</translation>
        </message>
        <message>
            <source>Custom Endpoint</source>
            <translation>Власна кінцева точка</translation>
        </message>
        <message>
            <source>Configure endpoint details and credentials in Settings.</source>
            <translation>Налаштуйте параметри й облікові дані кінцевої точки в налаштуваннях.</translation>
        </message>
        <message>
            <source>Tokens Used</source>
            <translation>Використано токенів</translation>
        </message>
        <message>
            <source>Total Spend</source>
            <translation>Усього витрачено</translation>
        </message>
        <message>
            <source>Remaining Tokens</source>
            <translation>Залишок токенів</translation>
        </message>
        <message>
            <source>Remaining Budget</source>
            <translation>Залишок бюджету</translation>
        </message>
        <message>
            <source>%1 / %2 tokens remaining</source>
            <translation>Залишилося токенів: %1 / %2</translation>
        </message>
        <message>
            <source>%1 / %2 remaining</source>
            <translation>Залишилося: %1 / %2</translation>
        </message>
        <message>
            <source>Monthly Tokens</source>
            <translation>Токени за місяць</translation>
        </message>
        <message>
            <source>Monthly Budget</source>
            <translation>Бюджет на місяць</translation>
        </message>
        <message>
            <source>%1 / %2 tokens</source>
            <translation>%1 / %2 токенів</translation>
        </message>
        <message>
            <source>Tokens: %1</source>
            <translation>Токени: %1</translation>
        </message>
        <message>
            <source>Spend: %1</source>
            <translation>Витрати: %1</translation>
        </message>
        <message>
            <source>%1 / %2 left</source>
            <translation>Залишилось %1 / %2</translation>
        </message>
        <message>
            <source>%1 ms</source>
            <translation>%1 мс</translation>
        </message>
        <message>
            <source>URL must start with http:// or https:// and have a valid host.</source>
            <translation>URL має починатися з http:// або https:// і містити дійсний хост.</translation>
        </message>
        <message>
            <source>This endpoint was deleted while you were editing it, so nothing was saved.</source>
            <translation>Цю кінцеву точку видалено під час редагування, тож нічого не збережено.</translation>
        </message>
        <message>
            <source>The API key could not be saved in the keyring, so nothing was saved.</source>
            <translation>Не вдалося зберегти ключ API у в’язці ключів, тож нічого не збережено.</translation>
        </message>
        <message>
            <source>Test</source>
            <translation>Перевірити</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Змінити</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Видалити</translation>
        </message>
        <message>
            <source>e.g. My OpenRouter, Local vLLM</source>
            <translation>напр. Мій OpenRouter, локальний vLLM</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Назва</translation>
        </message>
        <message>
            <source>Base URL</source>
            <translation>Базова URL-адреса</translation>
        </message>
        <message>
            <source>sk-... (optional for local)</source>
            <translation>sk-... (для локальних необов’язково)</translation>
        </message>
        <message>
            <source>API Key</source>
            <translation>Ключ API</translation>
        </message>
        <message>
            <source>Auth Header</source>
            <translation>Заголовок автентифікації</translation>
        </message>
        <message>
            <source>Test Connection &amp; Fetch Models</source>
            <translation>Перевірити з’єднання й отримати моделі</translation>
        </message>
        <message>
            <source>Model name (e.g. gpt-4o, llama-3.3)</source>
            <translation>Назва моделі (напр. gpt-4o, llama-3.3)</translation>
        </message>
        <message>
            <source>Model</source>
            <translation>Модель</translation>
        </message>
        <message>
            <source>Upload Custom Image...</source>
            <translation>Завантажити власне зображення…</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Прибрати</translation>
        </message>
        <message>
            <source>Appearance &amp; Icon</source>
            <translation>Вигляд і значок</translation>
        </message>
        <message>
            <source>Ring Accent</source>
            <translation>Акцент кільця</translation>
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
            <translation>Токени (млн)</translation>
        </message>
        <message>
            <source>e.g. 10.0 (leave empty for unlimited)</source>
            <translation>напр. 10.0 (порожньо — без обмеження)</translation>
        </message>
        <message>
            <source>Monthly Budget (M tokens)</source>
            <translation>Місячний бюджет (млн токенів)</translation>
        </message>
        <message>
            <source>e.g. 2.5</source>
            <translation>напр. 2.5</translation>
        </message>
        <message>
            <source>Tokens Used (M tokens)</source>
            <translation>Використано токенів (млн)</translation>
        </message>
        <message>
            <source>e.g. 20.00 (leave empty for unlimited)</source>
            <translation>напр. 20.00 (порожньо — без обмеження)</translation>
        </message>
        <message>
            <source>Monthly Budget ($)</source>
            <translation>Місячний бюджет ($)</translation>
        </message>
        <message>
            <source>e.g. 4.25</source>
            <translation>напр. 4.25</translation>
        </message>
        <message>
            <source>Current Spend ($)</source>
            <translation>Поточні витрати ($)</translation>
        </message>
        <message>
            <source>Show token count instead of percentage (%)</source>
            <translation>Показувати кількість токенів замість відсотків (%)</translation>
        </message>
        <message>
            <source>Show dollar amount ($) instead of percentage (%)</source>
            <translation>Показувати суму в доларах ($) замість відсотків (%)</translation>
        </message>
        <message>
            <source>Show remaining budget instead of spent</source>
            <translation>Показувати залишок бюджету замість витрат</translation>
        </message>
        <message>
            <source>Reset Tokens</source>
            <translation>Скинути токени</translation>
        </message>
        <message>
            <source>Reset Spend</source>
            <translation>Скинути витрати</translation>
        </message>
        <message>
            <source>Monthly Budget &amp; Spend Tracking</source>
            <translation>Місячний бюджет і облік витрат</translation>
        </message>
        <message>
            <source>Tracking Unit</source>
            <translation>Одиниця обліку</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Скасувати</translation>
        </message>
        <message>
            <source>Save Endpoint</source>
            <translation>Зберегти точку доступу</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Показати</translation>
        </message>
        <message>
            <source>Testing…</source>
            <translation>Перевірка…</translation>
        </message>
        <message>
            <source>%1 (%2 ms)</source>
            <translation>%1 (%2 мс)</translation>
        </message>
        <message>
            <source>Select a model...</source>
            <translation>Виберіть модель…</translation>
        </message>
        <message>
            <source>Images (*.png *.jpg *.jpeg *.svg *.gif *.bmp *.webp)</source>
            <translation>Зображення (*.png *.jpg *.jpeg *.svg *.gif *.bmp *.webp)</translation>
        </message>
        <message>
            <source>Add Endpoint</source>
            <translation>Додати точку доступу</translation>
        </message>
        <message>
            <source>Custom Endpoints</source>
            <translation>Власні точки доступу</translation>
        </message>
        <message>
            <source>Connect any OpenAI-compatible API, local inference runtime, or custom proxy.</source>
            <translation>Під’єднайте будь-який API, сумісний з OpenAI, локальне середовище виведення або власний проксі.</translation>
        </message>
        <message>
            <source>Configured Endpoints</source>
            <translation>Налаштовані точки доступу</translation>
        </message>
        <message>
            <source>No custom endpoints yet. Click 'Add Endpoint' or pick a Quick Template to get started.</source>
            <translation>Власних точок доступу ще немає. Натисніть «Додати точку доступу» або виберіть швидкий шаблон.</translation>
        </message>
        <message>
            <source>Hide Templates</source>
            <translation>Сховати шаблони</translation>
        </message>
        <message>
            <source>Quick Templates</source>
            <translation>Швидкі шаблони</translation>
        </message>
        <message>
            <source>Scanning…</source>
            <translation>Пошук…</translation>
        </message>
        <message>
            <source>Scan Local Engines</source>
            <translation>Знайти локальні рушії</translation>
        </message>
        <message>
            <source>New Custom Endpoint</source>
            <translation>Нова точка доступу</translation>
        </message>
        <message>
            <source>Edit Endpoint</source>
            <translation>Змінити точку доступу</translation>
        </message>
        <message>
            <source>Discovered Local Services:</source>
            <translation>Знайдені локальні служби:</translation>
        </message>
        <message>
            <source>Add to Endpoints</source>
            <translation>Додати до точок доступу</translation>
        </message>
        <message>
            <source>Choose a preset to pre-fill settings:</source>
            <translation>Виберіть шаблон, щоб заповнити налаштування:</translation>
        </message>
        <message>
            <source>The API key of %1 could not be removed from the keyring.</source>
            <translation>Не вдалося видалити ключ API %1 із в’язки ключів.</translation>
        </message>
    </context>
</TS>
