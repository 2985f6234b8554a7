<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Invalid update source.</source>
            <translation>Недійсне джерело оновлення.</translation>
        </message>
        <message>
            <source>The update source redirected somewhere Quibdeck does not download from.</source>
            <translation>Джерело оновлення переспрямувало туди, звідки Quibdeck не завантажує.</translation>
        </message>
        <message>
            <source>The update source sent more than Quibdeck accepts.</source>
            <translation>Джерело оновлення надіслало більше, ніж приймає Quibdeck.</translation>
        </message>
        <message>
            <source>Update source returned HTTP %1. Retry later.</source>
            <translation>Джерело оновлення повернуло HTTP %1. Спробуйте пізніше.</translation>
        </message>
        <message>
            <source>The download was empty. Retry later.</source>
            <translation>Завантаження виявилося порожнім. Спробуйте пізніше.</translation>
        </message>
        <message>
            <source>The downloaded bundle could not be read: %1</source>
            <translation>Не вдалося прочитати завантажений пакет: %1</translation>
        </message>
        <message>
            <source>The expanded bundle is too large.</source>
            <translation>Розпакований пакет завеликий.</translation>
        </message>
        <message>
            <source>Unsafe archive path.</source>
            <translation>Небезпечний шлях в архіві.</translation>
        </message>
        <message>
            <source>Symbolic links are not allowed in the downloaded bundle.</source>
            <translation>Символічні посилання в завантаженому пакеті не дозволені.</translation>
        </message>
        <message>
            <source>The downloaded bundle holds an entry that is not a file or folder.</source>
            <translation>Завантажений пакет містить елемент, який не є ні файлом, ні папкою.</translation>
        </message>
        <message>
            <source>Could not verify the source revision.</source>
            <translation>Не вдалося перевірити ревізію джерела.</translation>
        </message>
        <message>
            <source>The source is too large to check out for a review (over %1 MB). Use the repository’s installer.</source>
            <translation>Джерело завелике, щоб отримати його для перегляду (понад %1 МБ). Скористайтеся інсталятором репозиторію.</translation>
        </message>
        <message>
            <source>The source is too large to download for a review (over %1 MB). Use the repository’s installer.</source>
            <translation>Джерело завелике, щоб завантажити його для перегляду (понад %1 МБ). Скористайтеся інсталятором репозиторію.</translation>
        </message>
        <message>
            <source>The update could not note the process it starts, so it did not start it.</source>
            <translation>Оновленню не вдалося записати процес, який воно запускає, тому його не запущено.</translation>
        </message>
        <message>
            <source>%1 (process %2), which the update started, is still running, so its backup was not put back. Once it has ended, use Repair.</source>
            <translation>%1 (процес %2), запущений оновленням, досі працює, тому резервну копію не повернуто. Коли він завершиться, натисніть «Виправити».</translation>
        </message>
        <message>
            <source>There is not enough free space on the disk for this: it needs %1 MB, and %2 MB are free. Free some space, then try again.</source>
            <translation>На диску недостатньо вільного місця: потрібно %1 МБ, вільно %2 МБ. Звільніть місце й спробуйте ще раз.</translation>
        </message>
        <message>
            <source>The disk ran out of space while the files were written. Free some space, then try again.</source>
            <translation>Під час запису файлів на диску закінчилося місце. Звільніть місце й спробуйте ще раз.</translation>
        </message>
        <message>
            <source>The source has too many files to check out for a review (over %1). Use the repository’s installer.</source>
            <translation>Джерело містить забагато файлів, щоб отримати його для перегляду (понад %1). Скористайтеся інсталятором репозиторію.</translation>
        </message>
        <message>
            <source>The backup was put back, but %1 no longer matches it: something else changed it. The backup is in %2; copies of what stood there before are in %3.</source>
            <translation>Резервну копію повернуто, але %1 більше їй не відповідає: його змінило щось інше. Резервна копія лежить у %2; копії того, що було там раніше, — у %3.</translation>
        </message>
    </context>
</TS>
