<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>This file is too large to edit here</source>
            <translation>Этот файл слишком велик для редактирования здесь</translation>
        </message>
        <message>
            <source>It is %1. Open it in its default app instead.</source>
            <translation>Его размер — %1. Откройте его в приложении по умолчанию.</translation>
        </message>
        <message>
            <source>This looks like a binary file</source>
            <translation>Похоже, это двоичный файл</translation>
        </message>
        <message>
            <source>It can't be shown as text. Open it in its default app instead.</source>
            <translation>Его нельзя показать как текст. Откройте его в приложении по умолчанию.</translation>
        </message>
        <message>
            <source>Not UTF-8</source>
            <translation>Не UTF-8</translation>
        </message>
        <message>
            <source>UTF-8 with BOM</source>
            <translation>UTF-8 с BOM</translation>
        </message>
        <message>
            <source>Line numbers</source>
            <translation>Номера строк</translation>
        </message>
        <message>
            <source>Unfold (Ctrl+Alt+])</source>
            <translation>Развернуть (Ctrl+Alt+])</translation>
        </message>
        <message>
            <source>Close %1 (Ctrl+W)</source>
            <translation>Закрыть %1 (Ctrl+W)</translation>
        </message>
        <message>
            <source>Ctrl+Tab next file, Ctrl+Shift+Tab previous</source>
            <translation>Ctrl+Tab — следующий файл, Ctrl+Shift+Tab — предыдущий</translation>
        </message>
        <message>
            <source>Close Others</source>
            <translation>Закрыть другие</translation>
        </message>
        <message>
            <source>Close All</source>
            <translation>Закрыть все</translation>
        </message>
        <message>
            <source>Deleted on disk</source>
            <translation>Удалён на диске</translation>
        </message>
        <message>
            <source>Another app deleted this file.</source>
            <translation>Другое приложение удалило этот файл.</translation>
        </message>
        <message>
            <source>Another app deleted this file</source>
            <translation>Другое приложение удалило этот файл</translation>
        </message>
        <message>
            <source>Changed on disk</source>
            <translation>Изменён на диске</translation>
        </message>
        <message>
            <source>Read only</source>
            <translation>Только чтение</translation>
        </message>
        <message>
            <source>Wrap Lines</source>
            <translation>Переносить строки</translation>
        </message>
        <message>
            <source>Find (Ctrl+F)</source>
            <translation>Найти (Ctrl+F)</translation>
        </message>
        <message>
            <source>Ln %1, Col %2</source>
            <translation>Стр. %1, стлб. %2</translation>
        </message>
        <message>
            <source>%1 selected</source>
            <translation>Выделено: %1</translation>
        </message>
        <message>
            <source>Go to Line (Ctrl+L)</source>
            <translation>Перейти к строке (Ctrl+L)</translation>
        </message>
        <message>
            <source>Go to line</source>
            <translation>Перейти к строке</translation>
        </message>
        <message>
            <source>Loading</source>
            <translation>Загрузка</translation>
        </message>
        <message>
            <source>This file could not be opened</source>
            <translation>Не удалось открыть этот файл</translation>
        </message>
        <message>
            <source>Open in Default App</source>
            <translation>Открыть в приложении по умолчанию</translation>
        </message>
        <message>
            <source>Save (Ctrl+S)</source>
            <translation>Сохранить (Ctrl+S)</translation>
        </message>
        <message>
            <source>Close All Editors</source>
            <translation>Закрыть все редакторы</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Вкл.</translation>
        </message>
        <message>
            <source>No application can open this file</source>
            <translation>Нет приложения, которое может открыть этот файл</translation>
        </message>
        <message>
            <source>Edit as Text</source>
            <translation>Редактировать как текст</translation>
        </message>
        <message>
            <source>No application can open this file</source>
            <translation>Ни одно приложение не может открыть этот файл</translation>
        </message>
        <message>
            <source>Line</source>
            <translation>Строка</translation>
        </message>
        <message>
            <source>Line number</source>
            <translation>Номер строки</translation>
        </message>
        <message>
            <source>Find</source>
            <translation>Найти</translation>
        </message>
        <message>
            <source>Previous</source>
            <translation>Назад</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Далее</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Готово</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Заменить</translation>
        </message>
        <message>
            <source>Replace All</source>
            <translation>Заменить все</translation>
        </message>
        <message>
            <source>This file has lines too long to edit here</source>
            <translation>В этом файле слишком длинные строки для редактирования здесь</translation>
        </message>
        <message>
            <source>Its longest line has %1 characters. Open it in its default app instead.</source>
            <translation>Самая длинная строка — %1 символов. Откройте его в приложении по умолчанию.</translation>
        </message>
        <message>
            <source>No results</source>
            <translation>Нет результатов</translation>
        </message>
        <message>
            <source>Another app changed "%1"</source>
            <translation>Другое приложение изменило «%1»</translation>
        </message>
        <message>
            <source>Saving now replaces its version with yours.</source>
            <translation>Сохранение сейчас заменит его версию вашей.</translation>
        </message>
        <message>
            <source>Keep Mine</source>
            <translation>Оставить мою</translation>
        </message>
        <message>
            <source>Take Theirs</source>
            <translation>Взять их</translation>
        </message>
        <message>
            <source>Compare</source>
            <translation>Сравнить</translation>
        </message>
        <message>
            <source>The marks show where your text differs from the file on disk</source>
            <translation>Отметки показывают, где ваш текст отличается от файла на диске</translation>
        </message>
        <message>
            <source>Another app changed this file. Saving asks which version to keep.</source>
            <translation>Другое приложение изменило этот файл. При сохранении будет задан вопрос, какую версию оставить.</translation>
        </message>
        <message>
            <source>Save "%1" As</source>
            <translation>Сохранить «%1» как</translation>
        </message>
        <message>
            <source>Its folder no longer exists. Enter a path in the project; missing folders are made.</source>
            <translation>Его папки больше нет. Введите путь в проекте; недостающие папки будут созданы.</translation>
        </message>
        <message>
            <source>Path in the project</source>
            <translation>Путь в проекте</translation>
        </message>
    </context>
</TS>
