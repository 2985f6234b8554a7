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
    </context>
</TS>
