<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>first %1 frames</source>
            <translation>первые %1 кадров</translation>
        </message>
        <message>
            <source>%1 frames</source>
            <translation>кадров: %1</translation>
        </message>
        <message>
            <source>Can't show this file</source>
            <translation>Не удаётся показать этот файл</translation>
        </message>
        <message>
            <source>Open in Default App</source>
            <translation>Открыть в программе по умолчанию</translation>
        </message>
        <message>
            <source>Edit as Text</source>
            <translation>Редактировать как текст</translation>
        </message>
        <message>
            <source>Image, %1</source>
            <translation>Изображение, %1</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>Масштаб</translation>
        </message>
        <message>
            <source>Pause Animation</source>
            <translation>Приостановить анимацию</translation>
        </message>
        <message>
            <source>Play Animation</source>
            <translation>Воспроизвести анимацию</translation>
        </message>
        <message>
            <source>%1 percent</source>
            <translation>%1 процентов</translation>
        </message>
        <message>
            <source>Loading</source>
            <translation>Загрузка</translation>
        </message>
        <message>
            <source>The file couldn't be read.</source>
            <translation>Не удалось прочитать файл.</translation>
        </message>
        <message>
            <source>This PDF couldn't be opened. The file may be damaged.</source>
            <translation>Не удалось открыть этот PDF. Возможно, файл повреждён.</translation>
        </message>
        <message>
            <source>This PDF is password protected.</source>
            <translation>Этот PDF защищён паролем.</translation>
        </message>
        <message>
            <source>PDF document</source>
            <translation>Документ PDF</translation>
        </message>
        <message>
            <source>Playback position</source>
            <translation>Позиция воспроизведения</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>Громкость</translation>
        </message>
        <message>
            <source>%1 of %2</source>
            <translation>%1 из %2</translation>
        </message>
        <message>
            <source>Video player</source>
            <translation>Видеоплеер</translation>
        </message>
        <message>
            <source>This isn't an image, video, audio file or PDF.</source>
            <translation>Это не изображение, не видео, не аудиофайл и не PDF.</translation>
        </message>
        <message>
            <source>This image is empty, or its format isn't supported.</source>
            <translation>Это изображение пустое, или его формат не поддерживается.</translation>
        </message>
        <message>
            <source>This image couldn't be decoded. The file may be damaged.</source>
            <translation>Не удалось декодировать это изображение. Возможно, файл повреждён.</translation>
        </message>
        <message>
            <source>This SVG couldn't be drawn. It may use features Linux can't render.</source>
            <translation>Не удалось нарисовать этот SVG. Возможно, он использует функции, которые Linux не может отобразить.</translation>
        </message>
        <message>
            <source>Zoom Out (Ctrl-)</source>
            <translation>Уменьшить (Ctrl-)</translation>
        </message>
        <message>
            <source>Zoom In (Ctrl+)</source>
            <translation>Увеличить (Ctrl+)</translation>
        </message>
        <message>
            <source>Actual Size</source>
            <translation>Реальный размер</translation>
        </message>
        <message>
            <source>Zoom to Fit (Ctrl+0)</source>
            <translation>По размеру окна (Ctrl+0)</translation>
        </message>
        <message>
            <source>This image is too large to show (%1 pixels).</source>
            <translation>Это изображение слишком велико для показа (%1 пикселей).</translation>
        </message>
        <message>
            <source>Page %1 of %2</source>
            <translation>Страница %1 из %2</translation>
        </message>
        <message>
            <source>Picture in Picture</source>
            <translation>Картинка в картинке</translation>
        </message>
        <message>
            <source>Full Screen</source>
            <translation>Полный экран</translation>
        </message>
        <message>
            <source>Exit Full Screen</source>
            <translation>Выйти из полноэкранного режима</translation>
        </message>
        <message>
            <source>Back to the Tab</source>
            <translation>Вернуть во вкладку</translation>
        </message>
        <message>
            <source>Playing in Picture in Picture</source>
            <translation>Воспроизводится в режиме «картинка в картинке»</translation>
        </message>
        <message>
            <source>Playing in Full Screen</source>
            <translation>Воспроизводится на полном экране</translation>
        </message>
    </context>
</TS>
