<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Could not read the saved TypeSafe key. Check disk permissions, or replace or remove the key.</source>
            <translation>Не вдалося прочитати збережений ключ TypeSafe. Перевірте права доступу до диска або замініть чи видаліть ключ.</translation>
        </message>
        <message>
            <source>Enter a TypeSafe API key beginning with %1 (up to 512 characters).</source>
            <translation>Введіть ключ API TypeSafe, що починається з %1 (не більше 512 символів).</translation>
        </message>
        <message>
            <source>Could not save the TypeSafe key. Check disk permissions, then retry.</source>
            <translation>Не вдалося зберегти ключ TypeSafe. Перевірте права доступу до диска й спробуйте ще раз.</translation>
        </message>
        <message>
            <source>Could not remove the TypeSafe key. Check disk permissions and retry.</source>
            <translation>Не вдалося видалити ключ TypeSafe. Перевірте права доступу до диска й спробуйте ще раз.</translation>
        </message>
        <message>
            <source>"%1" cannot be passed to %2.</source>
            <translation>«%1» не можна передати в %2.</translation>
        </message>
        <message>
            <source>Peekaboo, the desktop-control tool, has no Linux version, so it cannot be installed here.</source>
            <translation>Peekaboo, інструмент керування робочим столом, не має версії для Linux, тому встановити його тут неможливо.</translation>
        </message>
    </context>
</TS>
