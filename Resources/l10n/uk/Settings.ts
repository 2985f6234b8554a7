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
    </context>
</TS>
