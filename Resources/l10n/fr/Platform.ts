<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>The file “%1” could not be saved.</source>
            <translation>Le fichier « %1 » n’a pas pu être enregistré.</translation>
        </message>
        <message>
            <source>The keyring did what was asked.</source>
            <translation>Le trousseau a fait ce qui était demandé.</translation>
        </message>
        <message>
            <source>The keyring holds no such item.</source>
            <translation>Le trousseau ne contient pas cet élément.</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again.</source>
            <translation>Le trousseau est verrouillé. Déverrouillez-le et réessayez.</translation>
        </message>
        <message>
            <source>The keyring refused access.</source>
            <translation>Le trousseau a refusé l’accès.</translation>
        </message>
        <message>
            <source>The keyring's unlock prompt was dismissed.</source>
            <translation>La demande de déverrouillage du trousseau a été fermée.</translation>
        </message>
        <message>
            <source>No keyring is available: no Secret Service answers on the session bus.</source>
            <translation>Aucun trousseau n’est disponible : aucun Secret Service ne répond sur le bus de session.</translation>
        </message>
        <message>
            <source>The keyring already holds this item.</source>
            <translation>Le trousseau contient déjà cet élément.</translation>
        </message>
        <message>
            <source>The keyring could not make sense of the request.</source>
            <translation>Le trousseau n’a pas compris la demande.</translation>
        </message>
        <message>
            <source>The keyring service failed.</source>
            <translation>Le service du trousseau a échoué.</translation>
        </message>
    </context>
</TS>
