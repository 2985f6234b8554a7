<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>first %1 frames</source>
            <translation>перші %1 кадрів</translation>
        </message>
        <message>
            <source>%1 frames</source>
            <translation>кадрів: %1</translation>
        </message>
        <message>
            <source>Can't show this file</source>
            <translation>Не вдається показати цей файл</translation>
        </message>
        <message>
            <source>Open in Default App</source>
            <translation>Відкрити в програмі за замовчуванням</translation>
        </message>
        <message>
            <source>Edit as Text</source>
            <translation>Редагувати як текст</translation>
        </message>
        <message>
            <source>Image, %1</source>
            <translation>Зображення, %1</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>Масштаб</translation>
        </message>
        <message>
            <source>Pause Animation</source>
            <translation>Призупинити анімацію</translation>
        </message>
        <message>
            <source>Play Animation</source>
            <translation>Відтворити анімацію</translation>
        </message>
        <message>
            <source>%1 percent</source>
            <translation>%1 відсотків</translation>
        </message>
        <message>
            <source>Loading</source>
            <translation>Завантаження</translation>
        </message>
        <message>
            <source>The file couldn't be read.</source>
            <translation>Не вдалося прочитати файл.</translation>
        </message>
        <message>
            <source>This PDF couldn't be opened. The file may be damaged.</source>
            <translation>Не вдалося відкрити цей PDF. Можливо, файл пошкоджено.</translation>
        </message>
        <message>
            <source>This PDF is password protected.</source>
            <translation>Цей PDF захищено паролем.</translation>
        </message>
        <message>
            <source>PDF document</source>
            <translation>Документ PDF</translation>
        </message>
        <message>
            <source>Playback position</source>
            <translation>Позиція відтворення</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>Гучність</translation>
        </message>
        <message>
            <source>%1 of %2</source>
            <translation>%1 з %2</translation>
        </message>
        <message>
            <source>Video player</source>
            <translation>Відеоплеєр</translation>
        </message>
        <message>
            <source>This isn't an image, video, audio file or PDF.</source>
            <translation>Це не зображення, не відео, не аудіофайл і не PDF.</translation>
        </message>
        <message>
            <source>This image is empty, or its format isn't supported.</source>
            <translation>Це зображення порожнє, або його формат не підтримується.</translation>
        </message>
        <message>
            <source>This image couldn't be decoded. The file may be damaged.</source>
            <translation>Не вдалося декодувати це зображення. Можливо, файл пошкоджено.</translation>
        </message>
        <message>
            <source>This SVG couldn't be drawn. It may use features Linux can't render.</source>
            <translation>Не вдалося намалювати цей SVG. Можливо, він використовує функції, які Linux не може відобразити.</translation>
        </message>
        <message>
            <source>Zoom Out (Ctrl-)</source>
            <translation>Зменшити (Ctrl-)</translation>
        </message>
        <message>
            <source>Zoom In (Ctrl+)</source>
            <translation>Збільшити (Ctrl+)</translation>
        </message>
        <message>
            <source>Actual Size</source>
            <translation>Реальний розмір</translation>
        </message>
        <message>
            <source>Zoom to Fit (Ctrl+0)</source>
            <translation>За розміром вікна (Ctrl+0)</translation>
        </message>
        <message>
            <source>This image is too large to show (%1 pixels).</source>
            <translation>Це зображення завелике для показу (%1 пікселів).</translation>
        </message>
        <message>
            <source>Page %1 of %2</source>
            <translation>Сторінка %1 з %2</translation>
        </message>
        <message>
            <source>Picture in Picture</source>
            <translation>Картинка в картинці</translation>
        </message>
        <message>
            <source>Full Screen</source>
            <translation>Повний екран</translation>
        </message>
        <message>
            <source>Exit Full Screen</source>
            <translation>Вийти з повноекранного режиму</translation>
        </message>
        <message>
            <source>Back to the Tab</source>
            <translation>Повернути у вкладку</translation>
        </message>
        <message>
            <source>Playing in Picture in Picture</source>
            <translation>Відтворюється в режимі «картинка в картинці»</translation>
        </message>
        <message>
            <source>Playing in Full Screen</source>
            <translation>Відтворюється на повному екрані</translation>
        </message>
    </context>
</TS>
