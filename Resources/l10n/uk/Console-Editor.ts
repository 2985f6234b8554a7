<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>This file is too large to edit here</source>
            <translation>Цей файл завеликий для редагування тут</translation>
        </message>
        <message>
            <source>It is %1. Open it in its default app instead.</source>
            <translation>Його розмір — %1. Відкрийте його в типовому застосунку.</translation>
        </message>
        <message>
            <source>This looks like a binary file</source>
            <translation>Схоже, це двійковий файл</translation>
        </message>
        <message>
            <source>It can't be shown as text. Open it in its default app instead.</source>
            <translation>Його не можна показати як текст. Відкрийте його в типовому застосунку.</translation>
        </message>
        <message>
            <source>Not UTF-8</source>
            <translation>Не UTF-8</translation>
        </message>
        <message>
            <source>UTF-8 with BOM</source>
            <translation>UTF-8 з BOM</translation>
        </message>
        <message>
            <source>Line numbers</source>
            <translation>Номери рядків</translation>
        </message>
        <message>
            <source>Unfold (Ctrl+Alt+])</source>
            <translation>Розгорнути (Ctrl+Alt+])</translation>
        </message>
        <message>
            <source>Close %1 (Ctrl+W)</source>
            <translation>Закрити %1 (Ctrl+W)</translation>
        </message>
        <message>
            <source>Ctrl+Tab next file, Ctrl+Shift+Tab previous</source>
            <translation>Ctrl+Tab — наступний файл, Ctrl+Shift+Tab — попередній</translation>
        </message>
        <message>
            <source>Close Others</source>
            <translation>Закрити інші</translation>
        </message>
        <message>
            <source>Close All</source>
            <translation>Закрити всі</translation>
        </message>
        <message>
            <source>Deleted on disk</source>
            <translation>Видалено на диску</translation>
        </message>
        <message>
            <source>Another app deleted this file.</source>
            <translation>Інша програма видалила цей файл.</translation>
        </message>
        <message>
            <source>Another app deleted this file</source>
            <translation>Інша програма видалила цей файл</translation>
        </message>
        <message>
            <source>Changed on disk</source>
            <translation>Змінено на диску</translation>
        </message>
        <message>
            <source>Read only</source>
            <translation>Лише читання</translation>
        </message>
        <message>
            <source>Wrap Lines</source>
            <translation>Переносити рядки</translation>
        </message>
        <message>
            <source>Find (Ctrl+F)</source>
            <translation>Знайти (Ctrl+F)</translation>
        </message>
        <message>
            <source>Ln %1, Col %2</source>
            <translation>Рд. %1, ст. %2</translation>
        </message>
        <message>
            <source>%1 selected</source>
            <translation>Виділено: %1</translation>
        </message>
        <message>
            <source>Go to Line (Ctrl+L)</source>
            <translation>Перейти до рядка (Ctrl+L)</translation>
        </message>
        <message>
            <source>Go to line</source>
            <translation>Перейти до рядка</translation>
        </message>
        <message>
            <source>Loading</source>
            <translation>Завантаження</translation>
        </message>
        <message>
            <source>This file could not be opened</source>
            <translation>Не вдалося відкрити цей файл</translation>
        </message>
        <message>
            <source>Open in Default App</source>
            <translation>Відкрити в типовій програмі</translation>
        </message>
        <message>
            <source>Save (Ctrl+S)</source>
            <translation>Зберегти (Ctrl+S)</translation>
        </message>
        <message>
            <source>Close All Editors</source>
            <translation>Закрити всі редактори</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Увімк.</translation>
        </message>
        <message>
            <source>No application can open this file</source>
            <translation>Немає програми, яка може відкрити цей файл</translation>
        </message>
        <message>
            <source>Edit as Text</source>
            <translation>Редагувати як текст</translation>
        </message>
        <message>
            <source>No application can open this file</source>
            <translation>Жодна програма не може відкрити цей файл</translation>
        </message>
        <message>
            <source>Line</source>
            <translation>Рядок</translation>
        </message>
        <message>
            <source>Line number</source>
            <translation>Номер рядка</translation>
        </message>
        <message>
            <source>Find</source>
            <translation>Знайти</translation>
        </message>
        <message>
            <source>Previous</source>
            <translation>Назад</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Далі</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Готово</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Замінити</translation>
        </message>
        <message>
            <source>Replace All</source>
            <translation>Замінити все</translation>
        </message>
        <message>
            <source>This file has lines too long to edit here</source>
            <translation>У цьому файлі задовгі рядки для редагування тут</translation>
        </message>
        <message>
            <source>Its longest line has %1 characters. Open it in its default app instead.</source>
            <translation>Найдовший рядок — %1 символів. Відкрийте його в типовому застосунку.</translation>
        </message>
        <message>
            <source>No results</source>
            <translation>Немає результатів</translation>
        </message>
        <message>
            <source>Another app changed "%1"</source>
            <translation>Інший застосунок змінив «%1»</translation>
        </message>
        <message>
            <source>Saving now replaces its version with yours.</source>
            <translation>Збереження зараз замінить його версію вашою.</translation>
        </message>
        <message>
            <source>Keep Mine</source>
            <translation>Залишити мою</translation>
        </message>
        <message>
            <source>Take Theirs</source>
            <translation>Взяти їхню</translation>
        </message>
        <message>
            <source>Compare</source>
            <translation>Порівняти</translation>
        </message>
        <message>
            <source>The marks show where your text differs from the file on disk</source>
            <translation>Позначки показують, де ваш текст відрізняється від файлу на диску</translation>
        </message>
        <message>
            <source>Another app changed this file. Saving asks which version to keep.</source>
            <translation>Інший застосунок змінив цей файл. Під час збереження буде запитано, яку версію залишити.</translation>
        </message>
        <message>
            <source>Save "%1" As</source>
            <translation>Зберегти «%1» як</translation>
        </message>
        <message>
            <source>Its folder no longer exists. Enter a path in the project; missing folders are made.</source>
            <translation>Його теки більше немає. Введіть шлях у проєкті; відсутні теки буде створено.</translation>
        </message>
        <message>
            <source>Path in the project</source>
            <translation>Шлях у проєкті</translation>
        </message>
    </context>
</TS>
