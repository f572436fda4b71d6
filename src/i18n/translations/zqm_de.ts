<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BrowseController</name>
    <message>
        <location filename="../../browse/BrowseController.cpp" line="+27"/>
        <source>The %1 could not be opened: %2</source>
        <translation>%1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>object view</source>
        <translation>die Objektliste</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>result view</source>
        <translation>die Ergebnisliste</translation>
    </message>
    <message>
        <location line="+191"/>
        <source>list of marked records</source>
        <translation>die Liste der markierten Datensätze</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The supplier name is %1 characters long; at most %2 fit.
The name was not changed.</source>
        <translation>Der Lieferantenname ist %1 Zeichen lang; höchstens %2 passen.
Der Name wurde nicht geändert.</translation>
    </message>
</context>
<context>
    <name>ChartData</name>
    <message>
        <location filename="../../chart/ChartData.cpp" line="+118"/>
        <source>The results for the chart could not be read: %1</source>
        <translation>Die Ergebnisse für das Diagramm konnten nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>DatabaseChoice</name>
    <message>
        <location filename="../../app/DatabaseChoice.cpp" line="+43"/>
        <source>No password was given for the server login.</source>
        <translation>Für die Anmeldung am Server wurde kein Passwort angegeben.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The password could not be kept in the desktop&apos;s password store, so it will be asked for at the next start.

%1</source>
        <translation>Das Passwort konnte nicht im Passwortspeicher des Desktops abgelegt werden; es wird beim nächsten Start erneut abgefragt.

%1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The measurement database is not open. Choose where it is with the &quot;Database&quot; button in the window&apos;s header.

%1</source>
        <translation>Die Messdatenbank ist nicht geöffnet. Wählen Sie ihren Ort mit der Schaltfläche „Datenbank“ im Kopf des Fensters.

%1</translation>
    </message>
</context>
<context>
    <name>DatabaseLocation</name>
    <message>
        <location filename="../../app/DatabaseLocation.cpp" line="+47"/>
        <source>Enter the name or address of the Firebird server.</source>
        <translation>Geben Sie den Namen oder die Adresse des Firebird-Servers ein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server name &quot;%1&quot; is not a host name or address.</source>
        <translation>Der Servername „%1“ ist kein Hostname und keine Adresse.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The port must be a number from 1 to 65535 (Firebird&apos;s own is 3050).</source>
        <translation>Der Port muss eine Zahl von 1 bis 65535 sein (der von Firebird ist 3050).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter the database&apos;s path on the server, or its alias there.</source>
        <translation>Geben Sie den Pfad der Datenbank auf dem Server oder ihren Alias dort ein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter the user name of the server login.</source>
        <translation>Geben Sie den Benutzernamen für die Anmeldung am Server ein.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enter the password of the server login.</source>
        <translation>Geben Sie das Passwort für die Anmeldung am Server ein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is Firebird&apos;s documented default password, which everybody knows; the program does not use it. Give the login a password of its own.</source>
        <translation>Das ist das dokumentierte Standardpasswort von Firebird, das jeder kennt; das Programm verwendet es nicht. Geben Sie der Anmeldung ein eigenes Passwort.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Database: on this computer</source>
        <translation>Datenbank: auf diesem Computer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database: %1 on the Firebird server %2:%3, user %4</source>
        <translation>Datenbank: %1 auf dem Firebird-Server %2:%3, Benutzer %4</translation>
    </message>
</context>
<context>
    <name>DesignedLexicon</name>
    <message>
        <location filename="../DesignedLexicon.cpp" line="+14"/>
        <source>Microsoft Office Excel not installed</source>
        <extracomment>Shown when the spreadsheet export to Excel is chosen without Excel installed.</extracomment>
        <translation>Microsoft Office Excel ist nicht installiert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Office Calc  not installed</source>
        <extracomment>Shown when the spreadsheet export to Calc is chosen without it installed.</extracomment>
        <translation>Open Office Calc ist nicht installiert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Grain Moisture Meter</source>
        <extracomment>Name of another instrument of the range (not shown at present).</extracomment>
        <translation>Getreidefeuchtemessgerät</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hay and Straw Moisture Meter</source>
        <extracomment>Name of another instrument of the range (not shown at present).</extracomment>
        <translation>Feuchtemessgerät für Heu und Stroh</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hectolitre Weight Tester</source>
        <extracomment>Name of another instrument of the range: the hectolitre weight (test weight) tester.</extracomment>
        <translation>Getreideprober (Hektolitergewicht)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Temperature</source>
        <extracomment>Grain temperature (not shown at present).</extracomment>
        <translation>Temperatur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Moisture</source>
        <extracomment>Chart legend of the grain moisture series (%).</extracomment>
        <translation>Feuchte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>records read.</source>
        <extracomment>End of a download. English, German, French, Italian: &quot;&lt;count&gt; records read.&quot;; Polish, Spanish, Russian: &quot;&lt;this text&gt; &lt;count&gt; &lt;item &apos;records.&apos;&gt;&quot;.</extracomment>
        <translation>Datensätze gelesen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>records.</source>
        <extracomment>End of a download, after the count in Polish, Spanish and Russian.</extracomment>
        <translation>Datensätze.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No objects to report</source>
        <extracomment>The report was asked for but nothing is ticked.</extracomment>
        <translation>Keine Objekte für den Bericht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Grain Moisture and Density Meter</source>
        <extracomment>Name of the meter shown after it has been identified; also on the banner.</extracomment>
        <translation>Getreidefeuchte- und Dichtemessgerät</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Density</source>
        <extracomment>Chart legend of the density series (kg/hl).</extracomment>
        <translation>Dichte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please turn on your Bluetooth printer!</source>
        <extracomment>Reminder before the meter&apos;s printer is driven.</extracomment>
        <translation>Bitte schalten Sie Ihren Bluetooth-Drucker ein!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A supplier with this name is already on your device!</source>
        <extracomment>Upload of a supplier name refused as a duplicate.</extracomment>
        <translation>Ein Lieferant mit diesem Namen ist bereits auf Ihrem Gerät gespeichert!</translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>records read.</source>
        <comment>with a count</comment>
        <extracomment>End of a download, in the form the count takes. English, German, French, Italian: &quot;&lt;count&gt; records read.&quot;; Polish, Spanish, Russian: &quot;&lt;this text&gt; &lt;count&gt; &lt;&apos;records.&apos;&gt;&quot;.</extracomment>
        <translation>
            <numerusform>Datensatz gelesen.</numerusform>
            <numerusform>Datensätze gelesen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>records.</source>
        <comment>with a count</comment>
        <extracomment>End of a download, after the count in Polish, Spanish and Russian, in the form the count takes.</extracomment>
        <translation>
            <numerusform>Datensatz.</numerusform>
            <numerusform>Datensätze.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ErrorHandler</name>
    <message>
        <location filename="../../app/ErrorHandler.cpp" line="+34"/>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>GridColumns</name>
    <message>
        <location filename="../../browse/GridColumns.cpp" line="+7"/>
        <location line="+12"/>
        <source>√</source>
        <translation>√</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Supplier ZQMM name</source>
        <translation>Lieferant im ZQMM</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Supplier name</source>
        <translation>Lieferantenname</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Species</source>
        <translation>Getreideart</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Measurement date</source>
        <translation>Messdatum</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Moisture</source>
        <translation>Feuchte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Density</source>
        <translation>Hektolitergewicht</translation>
    </message>
</context>
<context>
    <name>LogoPicture</name>
    <message>
        <location filename="../../customise/LogoPicture.cpp" line="+63"/>
        <source>The logo picture %1 does not exist.</source>
        <translation>Das Logobild %1 existiert nicht.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The file %1 is not a picture this program can read (%2).</source>
        <translation>Die Datei %1 ist kein Bild, das dieses Programm lesen kann (%2).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The picture %1 is %2 x %3 pixels, too large to be used as a logo.</source>
        <translation>Das Bild %1 hat %2 x %3 Pixel und ist zu groß für ein Logo.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The picture %1 is incomplete: the file ends before the picture does.</source>
        <translation>Das Bild %1 ist unvollständig: Die Datei endet vor dem Bild.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The picture %1 could not be read: %2.</source>
        <translation>Das Bild %1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Bitmaps (*.bmp)</source>
        <translation>Bitmap-Dateien (*.bmp)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All pictures (%1)</source>
        <translation>Alle Bilder (%1)</translation>
    </message>
</context>
<context>
    <name>LogoUpload</name>
    <message>
        <location filename="../../customise/LogoUpload.cpp" line="+12"/>
        <source>No logo picture is loaded. Open a picture first, then load it to the device.</source>
        <translation>Es ist kein Logobild geladen. Öffnen Sie zuerst ein Bild und laden Sie es dann in das Gerät.</translation>
    </message>
</context>
<context>
    <name>MeterLink</name>
    <message>
        <location filename="../../device/MeterLink.cpp" line="+191"/>
        <source>The meter at %1 cannot be opened: this user has no access to it. Add the user to the group &quot;dialout&quot; and log in again, or install the program&apos;s package, whose udev rule gives access to whoever is logged in.</source>
        <translation>Das Messgerät an %1 kann nicht geöffnet werden: Dieser Benutzer hat keinen Zugriff darauf. Fügen Sie den Benutzer der Gruppe &quot;dialout&quot; hinzu und melden Sie sich neu an, oder installieren Sie das Paket des Programms, dessen udev-Regel dem angemeldeten Benutzer Zugriff gibt.</translation>
    </message>
</context>
<context>
    <name>MeterUpload</name>
    <message>
        <location filename="../../customise/MeterUpload.cpp" line="+36"/>
        <source>The program is already exchanging data with the meter. Try again when that has finished.</source>
        <translation>Das Programm tauscht bereits Daten mit dem Messgerät aus. Versuchen Sie es erneut, wenn dies beendet ist.</translation>
    </message>
</context>
<context>
    <name>SpeciesTable</name>
    <message>
        <location filename="../SpeciesTable.cpp" line="+108"/>
        <source>The species file %1 could not be read (%2). Species names will be empty.</source>
        <translation>Die Datei der Fruchtarten %1 konnte nicht gelesen werden (%2). Die Namen der Fruchtarten bleiben leer.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The species file %1 has lines that were not loaded: %2. Each line must begin with its row number, from 0 to %3, followed by &quot;#&quot;.</source>
        <translation>In der Datei der Fruchtarten %1 wurden diese Zeilen nicht geladen: %2. Jede Zeile muss mit ihrer Nummer von 0 bis %3 beginnen, gefolgt von &quot;#&quot;.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>In the species file %1 these lines have more than %2 names; the names after the first %2 were not loaded: %3.</source>
        <translation>In der Datei der Fruchtarten %1 haben diese Zeilen mehr als %2 Namen; die Namen nach den ersten %2 wurden nicht geladen: %3.</translation>
    </message>
</context>
<context>
    <name>TDatabaseForm</name>
    <message>
        <location filename="../../app/TDatabaseForm.cpp" line="+112"/>
        <source>Measurement database</source>
        <translation>Messdatenbank</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On this computer (the database file ZQMBASE.fb)</source>
        <translation>Auf diesem Computer (die Datenbankdatei ZQMBASE.fb)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On a Firebird server, shared by several computers</source>
        <translation>Auf einem Firebird-Server, gemeinsam für mehrere Computer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database path or alias:</source>
        <translation>Datenbankpfad oder Alias:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kept in the desktop&apos;s password store</source>
        <translation>wird im Passwortspeicher des Desktops aufbewahrt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The database on the server must hold the program&apos;s tables: see &quot;Several computers, one database&quot; in the README for setting up the server and copying this computer&apos;s data to it.</source>
        <translation>Die Datenbank auf dem Server muss die Tabellen des Programms enthalten: Wie der Server eingerichtet und die Daten dieses Computers dorthin kopiert werden, steht im README unter „Several computers, one database“.</translation>
    </message>
</context>
<context>
    <name>TDostawcyForm</name>
    <message>
        <location filename="../../customise/TDostawcyForm.cpp" line="+54"/>
        <source>Suppliers</source>
        <translation>Lieferanten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New supplier ZQMM name:</source>
        <translation>Neuer Lieferantenname im ZQMM:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load new supplier name to the device</source>
        <translation>Neuen Lieferantennamen in das Gerät laden</translation>
    </message>
</context>
<context>
    <name>TFormEditName</name>
    <message>
        <location filename="../../dialogs/TFormEditName.cpp" line="+47"/>
        <source>Enter new name:</source>
        <translation>Neuen Namen eingeben:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TLogoZQMForm</name>
    <message>
        <location filename="../../customise/TLogoZQMForm.cpp" line="+102"/>
        <location line="+14"/>
        <source>Open logo picture</source>
        <translation>Logobild öffnen</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Owner details</source>
        <translation>Inhaberdaten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logo on the printout</source>
        <translation>Logo auf dem Ausdruck</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load logo picture to the device</source>
        <translation>Logobild in das Gerät laden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove logo from the device</source>
        <translation>Logo aus dem Gerät entfernen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line %1:</source>
        <translation>Zeile %1:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load texts to the device</source>
        <translation>Texte in das Gerät laden</translation>
    </message>
</context>
<context>
    <name>TMainUniZQMForm</name>
    <message>
        <location filename="../../app/MainWindowLayout.cpp" line="+258"/>
        <source>Device:</source>
        <translation>Gerät:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SN:</source>
        <translation>Ser.-Nr.:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FV:</source>
        <translation>Firmware:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>START</source>
        <translation>STARTEN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export to PDF</source>
        <translation>Export als PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export data</source>
        <translation>Daten exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mark results by date</source>
        <translation>Ergebnisse nach Datum markieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>from:</source>
        <translation>von:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>to:</source>
        <translation>bis:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Adding data from multiple devices</source>
        <translation>Daten mehrerer Geräte sammeln</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Owner details</source>
        <translation>Inhaberdaten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suppliers</source>
        <translation>Lieferanten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contact us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database...</source>
        <translation>Datenbank...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Moisture results</source>
        <translation>Messergebnisse Feuchte</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Edit supplier name</source>
        <translation>Lieferantennamen bearbeiten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete object</source>
        <translation>Objekt löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete marked records</source>
        <translation>Markierte Datensätze löschen</translation>
    </message>
    <message>
        <location filename="../../app/TMainUniZQMForm.cpp" line="+100"/>
        <source>Password of the user %1 on the Firebird server %2:</source>
        <translation>Passwort des Benutzers %1 auf dem Firebird-Server %2:</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+8"/>
        <source>Measurement database</source>
        <translation>Messdatenbank</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use the database on this computer instead? (No: the program stays without a database until you choose one with &quot;Database...&quot;.)</source>
        <translation>Stattdessen die Datenbank auf diesem Computer verwenden? (Nein: Das Programm bleibt ohne Datenbank, bis Sie eine mit „Datenbank...“ wählen.)</translation>
    </message>
    <message>
        <location line="+205"/>
        <source>The measurement database is not open, so nothing can be downloaded from the meter. Restart the program after correcting the problem reported at start-up.</source>
        <translation>Die Messdatenbank ist nicht geöffnet, daher kann nichts vom Messgerät geladen werden. Beheben Sie das beim Start gemeldete Problem und starten Sie das Programm neu.</translation>
    </message>
    <message>
        <location filename="../../app/MainWindowChart.cpp" line="+83"/>
        <source>The printer could not be started.</source>
        <translation>Der Drucker konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>TProgresForm</name>
    <message>
        <location filename="../../dialogs/TProgresForm.cpp" line="+49"/>
        <source>Searching</source>
        <translation>Suche läuft</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device not connected</source>
        <translation>Gerät nicht angeschlossen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transferring Data</source>
        <translation>Datenübertragung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transfer error</source>
        <translation>Übertragungsfehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installing FTDI driver</source>
        <translation>FTDI-Treiber wird installiert</translation>
    </message>
</context>
<context>
    <name>TPytForm</name>
    <message>
        <location filename="../../dialogs/TPytForm.cpp" line="+43"/>
        <source>Deleting records.<byte value="xd"/>
Are you sure?</source>
        <translation>Datensätze löschen.<byte value="xd"/>
Sind Sie sicher?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deleting an object and its records.<byte value="xd"/>
Are you sure?</source>
        <translation>Objekt samt Datensätzen löschen.<byte value="xd"/>
Sind Sie sicher?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TWykresForm</name>
    <message>
        <location filename="../../chart/TWykresForm.cpp" line="+112"/>
        <source>Print chart</source>
        <translation>Diagramm drucken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export to picture</source>
        <translation>Als Bild exportieren</translation>
    </message>
</context>
<context>
    <name>ZqmDatabase</name>
    <message>
        <location filename="../../db/EmbeddedEngine.cpp" line="+57"/>
        <source>The database engine cannot use a folder for its lock files (tried %1). Check that the folder can be created and written, or name one in the environment variable FIREBIRD_LOCK.</source>
        <translation>Das Datenbanksystem kann keinen Ordner für seine Sperrdateien verwenden (versucht: %1). Prüfen Sie, ob der Ordner angelegt und beschrieben werden kann, oder geben Sie einen Ordner in der Umgebungsvariablen FIREBIRD_LOCK an.</translation>
    </message>
    <message>
        <location filename="../../db/OpenFailure.cpp" line="+68"/>
        <source>no Firebird server answers at that address. Check the server&apos;s name and port, that the server is running, and that no firewall stands between.</source>
        <translation>unter dieser Adresse antwortet kein Firebird-Server. Prüfen Sie Namen und Port des Servers, ob der Server läuft und ob keine Firewall dazwischen steht.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the server refused the user name and password. Check both, or ask the server&apos;s administrator for a login.</source>
        <translation>der Server hat Benutzername und Passwort abgelehnt. Prüfen Sie beides oder bitten Sie den Administrator des Servers um eine Anmeldung.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the password is Firebird&apos;s documented default password, which everybody knows. Give the server&apos;s administrator user a password of its own, or use another user.</source>
        <translation>das Passwort ist das dokumentierte Standardpasswort von Firebird, das jeder kennt. Geben Sie dem Administrator des Servers ein eigenes Passwort oder verwenden Sie einen anderen Benutzer.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the server has no database at that path or alias. Check the path, or put the program&apos;s tables on the server first (see the README).</source>
        <translation>der Server hat unter diesem Pfad oder Alias keine Datenbank. Prüfen Sie den Pfad oder legen Sie zuerst die Tabellen des Programms auf dem Server an (siehe README).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the server cannot read and write the database file. Check the file&apos;s permissions on the server.</source>
        <translation>der Server kann die Datenbankdatei nicht lesen und schreiben. Prüfen Sie die Zugriffsrechte der Datei auf dem Server.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the database on the server is not the program&apos;s measurement database. Put the program&apos;s tables on it first (see the README).</source>
        <translation>die Datenbank auf dem Server ist nicht die Messdatenbank des Programms. Legen Sie zuerst die Tabellen des Programms darin an (siehe README).</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the file does not exist. The database file ZQMBASE.fb belongs in the program&apos;s folder; reinstall the program or put the file back.</source>
        <translation>die Datei existiert nicht. Die Datenbankdatei ZQMBASE.fb gehört in den Programmordner; installieren Sie das Programm neu oder legen Sie die Datei wieder dorthin.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the program is not allowed to read the file. Check the file&apos;s permissions.</source>
        <translation>das Programm darf die Datei nicht lesen. Prüfen Sie die Zugriffsrechte der Datei.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file is read-only, and the program needs to write to it. Make the file writable for your user (and check that its folder is not on a read-only medium).</source>
        <translation>die Datei ist schreibgeschützt, das Programm muss aber in sie schreiben. Geben Sie Ihrem Benutzer Schreibrechte für die Datei (und prüfen Sie, dass ihr Ordner nicht auf einem schreibgeschützten Datenträger liegt).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the file is not a database (it is not a Firebird database file). Restore the file from a backup or reinstall the program.</source>
        <translation>die Datei ist keine Datenbank (keine Firebird-Datenbankdatei). Stellen Sie die Datei aus einer Sicherung wieder her oder installieren Sie das Programm neu.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file is damaged: it is shorter than a database file must be. Restore the file from a backup or reinstall the program.</source>
        <translation>die Datei ist beschädigt: Sie ist kürzer, als eine Datenbankdatei sein muss. Stellen Sie die Datei aus einer Sicherung wieder her oder installieren Sie das Programm neu.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file was written by another version of the Firebird database engine and cannot be opened by this one.</source>
        <translation>die Datei wurde von einer anderen Version des Firebird-Datenbanksystems geschrieben und kann von dieser nicht geöffnet werden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the database is in use by another copy of the program. Close the other copy (only one copy can work with the database at a time) and start the program again.</source>
        <translation>die Datenbank wird von einer anderen Instanz des Programms verwendet. Schließen Sie die andere Instanz (es kann immer nur eine Instanz mit der Datenbank arbeiten) und starten Sie das Programm erneut.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the database engine cannot use its folder for lock files. Check the folder named in the details, or name another one in the environment variable FIREBIRD_LOCK.</source>
        <translation>das Datenbanksystem kann seinen Ordner für Sperrdateien nicht verwenden. Prüfen Sie den in den Einzelheiten genannten Ordner, oder geben Sie in der Umgebungsvariablen FIREBIRD_LOCK einen anderen an.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the embedded Firebird database engine is not installed or cannot be loaded.</source>
        <translation>das eingebettete Firebird-Datenbanksystem ist nicht installiert oder kann nicht geladen werden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file is a database, but not the program&apos;s measurement database.</source>
        <translation>die Datei ist eine Datenbank, aber nicht die Messdatenbank des Programms.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the database engine refused to open it.</source>
        <translation>das Datenbanksystem hat das Öffnen verweigert.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot open the database file &quot;%1&quot;: %2</source>
        <translation>Die Datenbankdatei „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+16"/>
        <source>Details: %1</source>
        <translation>Einzelheiten: %1</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Cannot open the database &quot;%1&quot; on the Firebird server: %2</source>
        <translation>Die Datenbank „%1“ auf dem Firebird-Server kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <location filename="../../db/Procedures.cpp" line="+24"/>
        <source>The database file &quot;%1&quot; reported an error in %2: %3</source>
        <translation>Die Datenbankdatei „%1“ meldete einen Fehler (%2): %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The database file &quot;%1&quot; is busy: %2 was tried %3 times, and each time another change to the same data was being made. Nothing of it was written; please try again.

%4</source>
        <translation>Die Datenbankdatei „%1“ ist belegt (%2): %3 Versuche, und jedes Mal wurden dieselben Daten gerade anderweitig geändert. Nichts davon wurde gespeichert; bitte erneut versuchen.

%4</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The database is not connected (%1).</source>
        <translation>Die Datenbank ist nicht verbunden (%1).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: a transaction is already open on the connection.</source>
        <translation>%1: Auf der Verbindung ist bereits eine Transaktion offen.</translation>
    </message>
    <message>
        <location line="+279"/>
        <source>ticking an object line</source>
        <translation>Markieren einer Objektzeile</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ticking a result</source>
        <translation>Markieren eines Ergebnisses</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>deleting a result</source>
        <translation>Löschen eines Ergebnisses</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>deleting results</source>
        <translation>Löschen von Ergebnissen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>deleting an object line</source>
        <translation>Löschen einer Objektzeile</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>renaming a supplier</source>
        <translation>Umbenennen eines Lieferanten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>storing the language</source>
        <translation>Speichern der Sprache</translation>
    </message>
    <message>
        <location filename="../../db/ZqmDatabase.cpp" line="+64"/>
        <source>Qt&apos;s Firebird driver (QIBASE plugin) is not available.</source>
        <translation>Der Firebird-Treiber von Qt (Plugin QIBASE) ist nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Missing tables or views: %1.</source>
        <translation>Fehlende Tabellen oder Sichten: %1.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The database is not connected.</source>
        <translation>Die Datenbank ist nicht verbunden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The database file &quot;%1&quot; reported an error reading %2: %3</source>
        <translation>Die Datenbankdatei „%1“ meldete beim Lesen der Tabelle %2 einen Fehler: %3</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The configuration table KONFIGURACJA has no row.</source>
        <translation>Die Konfigurationstabelle KONFIGURACJA enthält keine Zeile.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The devices table VRZDEVICES has no row with IDDEV %1.</source>
        <translation>Die Gerätetabelle VRZDEVICES enthält keine Zeile mit IDDEV %1.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The configuration table is not open (storing the language).</source>
        <translation>Die Konfigurationstabelle ist nicht geöffnet (Speichern der Sprache).</translation>
    </message>
    <message>
        <location filename="../../db/DataFolder.cpp" line="+22"/>
        <source>The program&apos;s folder cannot be written, so the measurement database is kept in %1, but it cannot be set up there: %2</source>
        <translation>Der Programmordner ist nicht beschreibbar, daher wird die Messdatenbank in %1 gespeichert, sie kann dort aber nicht angelegt werden: %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>the folder cannot be created.</source>
        <translation>Der Ordner kann nicht angelegt werden.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the empty database %1 delivered with the program is missing.</source>
        <translation>Die mit dem Programm gelieferte leere Datenbank %1 fehlt.</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+14"/>
        <source>%1 could not be copied there (%2).</source>
        <translation>%1 konnte nicht dorthin kopiert werden (%2).</translation>
    </message>
</context>
<context>
    <name>report</name>
    <message>
        <location filename="../../report/DisplayFormat.cpp" line="+71"/>
        <source>Unknown number format &quot;%1&quot;.</source>
        <translation>Unbekanntes Zahlenformat „%1“.</translation>
    </message>
    <message>
        <location filename="../../report/PdfOutput.cpp" line="+14"/>
        <source>PDF document</source>
        <translation>PDF-Dokument</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The PDF writer could not start.</source>
        <translation>Die PDF-Ausgabe konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <location filename="../../report/ReportEngine.cpp" line="+174"/>
        <source>The report template %1 names the rule %2, which this program does not have.</source>
        <translation>Die Berichtsvorlage %1 nennt die Regel %2, die dieses Programm nicht kennt.</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>The report template %1 refers to the dataset &quot;%2&quot;, which this program does not provide.</source>
        <translation>Die Berichtsvorlage %1 verweist auf die Datenquelle „%2“, die dieses Programm nicht bereitstellt.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The report template %1 refers to the field %2.&quot;%3&quot;, which does not exist.</source>
        <translation>Die Berichtsvorlage %1 verweist auf das Feld %2.&quot;%3&quot;, das es nicht gibt.</translation>
    </message>
    <message>
        <location line="+231"/>
        <source>No report template is loaded.</source>
        <translation>Es ist keine Berichtsvorlage geladen.</translation>
    </message>
    <message>
        <location filename="../../report/JpegOutput.cpp" line="+52"/>
        <location filename="../../report/ReportOutput.cpp" line="+73"/>
        <source>The file %1 cannot be written: %2.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <location filename="../../report/ReportOutput.cpp" line="+31"/>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <location filename="../../report/ReportRunner.cpp" line="+19"/>
        <source>The report data cannot be read: %1</source>
        <translation>Die Berichtsdaten können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The measurement database is not open, so there is nothing to report.</source>
        <translation>Die Messdatenbank ist nicht geöffnet, daher kann kein Bericht erstellt werden.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>There is no output &quot;%1&quot;.</source>
        <translation>Es gibt kein Ausgabeformat „%1“.</translation>
    </message>
    <message>
        <location filename="../../report/TemplateLoader.cpp" line="+29"/>
        <source>the file does not begin with a &lt;report&gt; element</source>
        <translation>die Datei beginnt nicht mit einem &lt;report&gt;-Element</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+46"/>
        <location line="+262"/>
        <source>unknown element &lt;%1&gt;</source>
        <translation>unbekanntes Element &lt;%1&gt;</translation>
    </message>
    <message>
        <location line="-293"/>
        <source>The report template %1 is not valid: line %2: %3.</source>
        <translation>Die Berichtsvorlage %1 ist ungültig: Zeile %2: %3.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>unexpected text &quot;%1&quot;</source>
        <translation>unerwarteter Text „%1“</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+151"/>
        <source>unknown attribute &quot;%1&quot; of &lt;%2&gt;</source>
        <translation>unbekanntes Attribut „%1“ von &lt;%2&gt;</translation>
    </message>
    <message>
        <location line="-141"/>
        <source>attribute &quot;%1&quot; has the invalid value &quot;%2&quot;</source>
        <translation>Attribut „%1“ hat den ungültigen Wert „%2“</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+132"/>
        <source>attribute &quot;%1&quot; is missing</source>
        <translation>Attribut „%1“ fehlt</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>the page is too small</source>
        <translation>die Seite ist zu klein</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the margins leave no room on the page</source>
        <translation>die Ränder lassen keinen Platz auf der Seite</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>unknown band kind &quot;%1&quot;</source>
        <translation>unbekannte Bandart „%1“</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a second band of kind %1</source>
        <translation>ein zweites Band der Art %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>the style &quot;%1&quot; is not defined</source>
        <translation>der Stil „%1“ ist nicht definiert</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>malformed field reference %1</source>
        <translation>fehlerhafter Feldverweis %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>the picture %1 cannot be read: %2</source>
        <translation>das Bild %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+94"/>
        <location line="+5"/>
        <source>The report template %1 cannot be opened: %2.</source>
        <translation>Die Berichtsvorlage %1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <location filename="../../report/JpegOutput.cpp" line="-38"/>
        <source>JPEG picture</source>
        <translation>JPEG-Bild</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>the report has no page</source>
        <translation>der Bericht hat keine Seite</translation>
    </message>
    <message>
        <location filename="../../report/export/DataOutputs.cpp" line="+15"/>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Text file</source>
        <translation>Textdatei</translation>
    </message>
</context>
<context>
    <name>report::ReportPreview</name>
    <message>
        <location filename="../../report/ReportPreview.cpp" line="+24"/>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export the report to a file</source>
        <translation>Bericht in eine Datei exportieren</translation>
    </message>
</context>
</TS>
