<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Nothing saved: the field holds only spaces.</source>
            <translation>Rien d’enregistré : le champ ne contient que des espaces.</translation>
        </message>
        <message>
            <source>Nothing saved: no value was found in the pasted text.</source>
            <translation>Rien d’enregistré : aucune valeur trouvée dans le texte collé.</translation>
        </message>
        <message>
            <source>Not saved: the keyring refused it. The text is still in the field.</source>
            <translation>Non enregistré : le trousseau l’a refusé. Le texte est toujours dans le champ.</translation>
        </message>
    </context>
</TS>
