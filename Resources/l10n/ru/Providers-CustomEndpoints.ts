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
    </context>
</TS>
