<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>A valid absolute project path is required</source>
            <translation>Ein gültiger absoluter Projektpfad ist erforderlich</translation>
        </message>
        <message>
            <source>Project path must be a directory</source>
            <translation>Der Projektpfad muss ein Ordner sein</translation>
        </message>
    </context>
</TS>
