<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>The file “%1” could not be saved.</source>
            <translation>“%1” faylini saqlab bo‘lmadi.</translation>
        </message>
        <message>
            <source>The keyring did what was asked.</source>
            <translation>Kalitlar toʻplami soʻralgan amalni bajardi.</translation>
        </message>
        <message>
            <source>The keyring holds no such item.</source>
            <translation>Kalitlar toʻplamida bunday element yoʻq.</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again.</source>
            <translation>Kalitlar toʻplami qulflangan. Uni oching va qayta urinib koʻring.</translation>
        </message>
        <message>
            <source>The keyring refused access.</source>
            <translation>Kalitlar toʻplami kirishni rad etdi.</translation>
        </message>
        <message>
            <source>The keyring's unlock prompt was dismissed.</source>
            <translation>Kalitlar toʻplamini ochish soʻrovi yopildi.</translation>
        </message>
        <message>
            <source>No keyring is available: no Secret Service answers on the session bus.</source>
            <translation>Kalitlar toʻplami mavjud emas: seans shinasida hech qanday Secret Service javob bermayapti.</translation>
        </message>
        <message>
            <source>The keyring already holds this item.</source>
            <translation>Kalitlar toʻplamida bu element allaqachon bor.</translation>
        </message>
        <message>
            <source>The keyring could not make sense of the request.</source>
            <translation>Kalitlar toʻplami soʻrovni tushunmadi.</translation>
        </message>
        <message>
            <source>The keyring service failed.</source>
            <translation>Kalitlar toʻplami xizmatida xato yuz berdi.</translation>
        </message>
    </context>
</TS>
