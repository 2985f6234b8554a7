<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Command not found: %1</source>
            <translation>Commande introuvable : %1</translation>
        </message>
        <message>
            <source>Could not start %1: %2</source>
            <translation>Impossible de lancer %1 : %2</translation>
        </message>
        <message>
            <source>%1 timed out after %2 seconds.</source>
            <translation>%1 a dépassé le délai de %2 secondes.</translation>
        </message>
        <message>
            <source>%1 printed too much output.</source>
            <translation>%1 a produit une sortie trop volumineuse.</translation>
        </message>
        <message>
            <source>%1 was terminated by signal %2.</source>
            <translation>%1 a été arrêté par le signal %2.</translation>
        </message>
        <message>
            <source>%1 exited with status %2.</source>
            <translation>%1 s’est terminé avec le code %2.</translation>
        </message>
        <message>
            <source>Save changes to "%1"?</source>
            <translation>Enregistrer les modifications de « %1 » ?</translation>
        </message>
        <message>
            <source>Your changes are lost if you don't save them.</source>
            <translation>Tes modifications sont perdues si tu ne les enregistres pas.</translation>
        </message>
        <message>
            <source>Don't Save</source>
            <translation>Ne pas enregistrer</translation>
        </message>
    </context>
</TS>
