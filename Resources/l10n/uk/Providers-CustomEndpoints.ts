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
    </context>
</TS>
