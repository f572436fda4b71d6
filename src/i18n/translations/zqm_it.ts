<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>BrowseController</name>
    <message>
        <location filename="../../browse/BrowseController.cpp" line="+27"/>
        <source>The %1 could not be opened: %2</source>
        <translation>Impossibile aprire %1: %2</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>object view</source>
        <translation>l&apos;elenco degli oggetti</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>result view</source>
        <translation>l&apos;elenco dei risultati</translation>
    </message>
    <message>
        <location line="+191"/>
        <source>list of marked records</source>
        <translation>l&apos;elenco dei record selezionati</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The supplier name is %1 characters long; at most %2 fit.
The name was not changed.</source>
        <translation>Il nome del fornitore è lungo %1 caratteri; ne entrano al massimo %2.
Il nome non è stato modificato.</translation>
    </message>
</context>
<context>
    <name>ChartData</name>
    <message>
        <location filename="../../chart/ChartData.cpp" line="+118"/>
        <source>The results for the chart could not be read: %1</source>
        <translation>Impossibile leggere i risultati per il grafico: %1</translation>
    </message>
</context>
<context>
    <name>DatabaseChoice</name>
    <message>
        <location filename="../../app/DatabaseChoice.cpp" line="+43"/>
        <source>No password was given for the server login.</source>
        <translation>Non è stata indicata alcuna password per l&apos;accesso al server.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The password could not be kept in the desktop&apos;s password store, so it will be asked for at the next start.

%1</source>
        <translation>Non è stato possibile conservare la password nel portachiavi del desktop; verrà richiesta di nuovo al prossimo avvio.

%1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The measurement database is not open. Choose where it is with the &quot;Database&quot; button in the window&apos;s header.

%1</source>
        <translation>Il database delle misure non è aperto. Indicate dove si trova con il pulsante «Database» nell&apos;intestazione della finestra.

%1</translation>
    </message>
</context>
<context>
    <name>DatabaseLocation</name>
    <message>
        <location filename="../../app/DatabaseLocation.cpp" line="+47"/>
        <source>Enter the name or address of the Firebird server.</source>
        <translation>Inserite il nome o l&apos;indirizzo del server Firebird.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server name &quot;%1&quot; is not a host name or address.</source>
        <translation>Il nome del server «%1» non è un nome host né un indirizzo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The port must be a number from 1 to 65535 (Firebird&apos;s own is 3050).</source>
        <translation>La porta deve essere un numero da 1 a 65535 (quella di Firebird è 3050).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter the database&apos;s path on the server, or its alias there.</source>
        <translation>Inserite il percorso del database sul server, o il suo alias.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter the user name of the server login.</source>
        <translation>Inserite il nome utente per l&apos;accesso al server.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enter the password of the server login.</source>
        <translation>Inserite la password per l&apos;accesso al server.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is Firebird&apos;s documented default password, which everybody knows; the program does not use it. Give the login a password of its own.</source>
        <translation>È la password predefinita documentata di Firebird, che tutti conoscono; il programma non la usa. Assegnate a questo accesso una password propria.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Database: on this computer</source>
        <translation>Database: su questo computer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database: %1 on the Firebird server %2:%3, user %4</source>
        <translation>Database: %1 sul server Firebird %2:%3, utente %4</translation>
    </message>
</context>
<context>
    <name>DesignedLexicon</name>
    <message>
        <location filename="../DesignedLexicon.cpp" line="+14"/>
        <source>Microsoft Office Excel not installed</source>
        <extracomment>Shown when the spreadsheet export to Excel is chosen without Excel installed.</extracomment>
        <translation>Microsoft Office Excel non è installato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Office Calc  not installed</source>
        <extracomment>Shown when the spreadsheet export to Calc is chosen without it installed.</extracomment>
        <translation>Open Office Calc non è installato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Grain Moisture Meter</source>
        <extracomment>Name of another instrument of the range (not shown at present).</extracomment>
        <translation>Misuratore di umidità dei cereali</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hay and Straw Moisture Meter</source>
        <extracomment>Name of another instrument of the range (not shown at present).</extracomment>
        <translation>Misuratore di umidità per fieno e paglia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hectolitre Weight Tester</source>
        <extracomment>Name of another instrument of the range: the hectolitre weight (test weight) tester.</extracomment>
        <translation>Bilancia per peso specifico</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Temperature</source>
        <extracomment>Grain temperature (not shown at present).</extracomment>
        <translation>Temperatura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Moisture</source>
        <extracomment>Chart legend of the grain moisture series (%).</extracomment>
        <translation>Umidità</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>records read.</source>
        <extracomment>End of a download. English, German, French, Italian: &quot;&lt;count&gt; records read.&quot;; Polish, Spanish, Russian: &quot;&lt;this text&gt; &lt;count&gt; &lt;item &apos;records.&apos;&gt;&quot;.</extracomment>
        <translation>record letti.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>records.</source>
        <extracomment>End of a download, after the count in Polish, Spanish and Russian.</extracomment>
        <translation>record.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No objects to report</source>
        <extracomment>The report was asked for but nothing is ticked.</extracomment>
        <translation>Nessun oggetto da includere nel rapporto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Grain Moisture and Density Meter</source>
        <extracomment>Name of the meter shown after it has been identified; also on the banner.</extracomment>
        <translation>Misuratore di umidità e densità dei cereali</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Density</source>
        <extracomment>Chart legend of the density series (kg/hl).</extracomment>
        <translation>Densità</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please turn on your Bluetooth printer!</source>
        <extracomment>Reminder before the meter&apos;s printer is driven.</extracomment>
        <translation>Accendere la stampante Bluetooth!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A supplier with this name is already on your device!</source>
        <extracomment>Upload of a supplier name refused as a duplicate.</extracomment>
        <translation>Un fornitore con questo nome è già presente nel dispositivo!</translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>records read.</source>
        <comment>with a count</comment>
        <extracomment>End of a download, in the form the count takes. English, German, French, Italian: &quot;&lt;count&gt; records read.&quot;; Polish, Spanish, Russian: &quot;&lt;this text&gt; &lt;count&gt; &lt;&apos;records.&apos;&gt;&quot;.</extracomment>
        <translation>
            <numerusform>record letto.</numerusform>
            <numerusform>record letti.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>records.</source>
        <comment>with a count</comment>
        <extracomment>End of a download, after the count in Polish, Spanish and Russian, in the form the count takes.</extracomment>
        <translation>
            <numerusform>record.</numerusform>
            <numerusform>record.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ErrorHandler</name>
    <message>
        <location filename="../../app/ErrorHandler.cpp" line="+34"/>
        <source>An unexpected error occurred.</source>
        <translation>Si è verificato un errore imprevisto.</translation>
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
        <translation>Nome fornitore ZQMM</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Supplier name</source>
        <translation>Nome del fornitore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Species</source>
        <translation>Specie</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Measurement date</source>
        <translation>Data misurazione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Moisture</source>
        <translation>Umidità</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Density</source>
        <translation>Peso specifico</translation>
    </message>
</context>
<context>
    <name>LogoPicture</name>
    <message>
        <location filename="../../customise/LogoPicture.cpp" line="+63"/>
        <source>The logo picture %1 does not exist.</source>
        <translation>L’immagine del logo %1 non esiste.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The file %1 is not a picture this program can read (%2).</source>
        <translation>Il file %1 non è un’immagine che questo programma sa leggere (%2).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The picture %1 is %2 x %3 pixels, too large to be used as a logo.</source>
        <translation>L’immagine %1 è di %2 x %3 pixel, troppo grande per essere usata come logo.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The picture %1 is incomplete: the file ends before the picture does.</source>
        <translation>L’immagine %1 è incompleta: il file finisce prima dell’immagine.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The picture %1 could not be read: %2.</source>
        <translation>Impossibile leggere l’immagine %1: %2.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Bitmaps (*.bmp)</source>
        <translation>Bitmap (*.bmp)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All pictures (%1)</source>
        <translation>Tutte le immagini (%1)</translation>
    </message>
</context>
<context>
    <name>LogoUpload</name>
    <message>
        <location filename="../../customise/LogoUpload.cpp" line="+12"/>
        <source>No logo picture is loaded. Open a picture first, then load it to the device.</source>
        <translation>Nessuna immagine del logo caricata. Aprire prima un’immagine, poi caricarla nel dispositivo.</translation>
    </message>
</context>
<context>
    <name>MeterLink</name>
    <message>
        <location filename="../../device/MeterLink.cpp" line="+191"/>
        <source>The meter at %1 cannot be opened: this user has no access to it. Add the user to the group &quot;dialout&quot; and log in again, or install the program&apos;s package, whose udev rule gives access to whoever is logged in.</source>
        <translation>Impossibile aprire lo strumento su %1: questo utente non vi ha accesso. Aggiungere l&apos;utente al gruppo &quot;dialout&quot; e accedere di nuovo, oppure installare il pacchetto del programma, la cui regola udev dà accesso all&apos;utente collegato.</translation>
    </message>
</context>
<context>
    <name>MeterUpload</name>
    <message>
        <location filename="../../customise/MeterUpload.cpp" line="+36"/>
        <source>The program is already exchanging data with the meter. Try again when that has finished.</source>
        <translation>Il programma sta già scambiando dati con lo strumento. Riprovare al termine.</translation>
    </message>
</context>
<context>
    <name>SpeciesTable</name>
    <message>
        <location filename="../SpeciesTable.cpp" line="+108"/>
        <source>The species file %1 could not be read (%2). Species names will be empty.</source>
        <translation>Impossibile leggere il file delle specie %1 (%2). I nomi delle specie resteranno vuoti.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The species file %1 has lines that were not loaded: %2. Each line must begin with its row number, from 0 to %3, followed by &quot;#&quot;.</source>
        <translation>Queste righe del file delle specie %1 non sono state caricate: %2. Ogni riga deve iniziare con il proprio numero, da 0 a %3, seguito da &quot;#&quot;.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>In the species file %1 these lines have more than %2 names; the names after the first %2 were not loaded: %3.</source>
        <translation>Nel file delle specie %1 queste righe contengono più di %2 nomi; i nomi oltre i primi %2 non sono stati caricati: %3.</translation>
    </message>
</context>
<context>
    <name>TDatabaseForm</name>
    <message>
        <location filename="../../app/TDatabaseForm.cpp" line="+112"/>
        <source>Measurement database</source>
        <translation>Database delle misure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On this computer (the database file ZQMBASE.fb)</source>
        <translation>Su questo computer (il file di database ZQMBASE.fb)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On a Firebird server, shared by several computers</source>
        <translation>Su un server Firebird, condiviso da più computer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database path or alias:</source>
        <translation>Percorso o alias del database:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kept in the desktop&apos;s password store</source>
        <translation>conservata nel portachiavi del desktop</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The database on the server must hold the program&apos;s tables: see &quot;Several computers, one database&quot; in the README for setting up the server and copying this computer&apos;s data to it.</source>
        <translation>Il database sul server deve contenere le tabelle del programma: la sezione «Several computers, one database» del README spiega come preparare il server e copiarvi i dati di questo computer.</translation>
    </message>
</context>
<context>
    <name>TDostawcyForm</name>
    <message>
        <location filename="../../customise/TDostawcyForm.cpp" line="+54"/>
        <source>Suppliers</source>
        <translation>Fornitori</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New supplier ZQMM name:</source>
        <translation>Nuovo nome fornitore ZQMM:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load new supplier name to the device</source>
        <translation>Carica il nuovo nome fornitore nel dispositivo</translation>
    </message>
</context>
<context>
    <name>TFormEditName</name>
    <message>
        <location filename="../../dialogs/TFormEditName.cpp" line="+47"/>
        <source>Enter new name:</source>
        <translation>Inserisci il nuovo nome:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>TLogoZQMForm</name>
    <message>
        <location filename="../../customise/TLogoZQMForm.cpp" line="+102"/>
        <location line="+14"/>
        <source>Open logo picture</source>
        <translation>Apri immagine del logo</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Owner details</source>
        <translation>Dati del proprietario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logo on the printout</source>
        <translation>Logo sulla stampa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load logo picture to the device</source>
        <translation>Carica il logo nel dispositivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove logo from the device</source>
        <translation>Rimuovi il logo dal dispositivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line %1:</source>
        <translation>Riga %1:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load texts to the device</source>
        <translation>Carica i testi nel dispositivo</translation>
    </message>
</context>
<context>
    <name>TMainUniZQMForm</name>
    <message>
        <location filename="../../app/MainWindowLayout.cpp" line="+258"/>
        <source>Device:</source>
        <translation>Dispositivo:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SN:</source>
        <translation>Matricola:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FV:</source>
        <translation>Versione:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>START</source>
        <translation>AVVIO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Report</source>
        <translation>Rapporto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export to PDF</source>
        <translation>Esporta in PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export data</source>
        <translation>Esporta dati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chart</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mark results by date</source>
        <translation>Seleziona risultati per data</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>from:</source>
        <translation>dal:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>to:</source>
        <translation>al:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Adding data from multiple devices</source>
        <translation>Aggiunta di dati da più dispositivi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Owner details</source>
        <translation>Dati del proprietario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suppliers</source>
        <translation>Fornitori</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contact us</source>
        <translation>Contattaci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database...</source>
        <translation>Database...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Moisture results</source>
        <translation>Risultati umidità</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Edit supplier name</source>
        <translation>Modifica nome fornitore</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete object</source>
        <translation>Elimina oggetto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete marked records</source>
        <translation>Elimina record contrassegnati</translation>
    </message>
    <message>
        <location filename="../../app/TMainUniZQMForm.cpp" line="+100"/>
        <source>Password of the user %1 on the Firebird server %2:</source>
        <translation>Password dell&apos;utente %1 sul server Firebird %2:</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+8"/>
        <source>Measurement database</source>
        <translation>Database delle misure</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use the database on this computer instead? (No: the program stays without a database until you choose one with &quot;Database...&quot;.)</source>
        <translation>Usare invece il database di questo computer? (No: il programma resta senza database finché non ne scegliete uno con «Database...».)</translation>
    </message>
    <message>
        <location line="+205"/>
        <source>The measurement database is not open, so nothing can be downloaded from the meter. Restart the program after correcting the problem reported at start-up.</source>
        <translation>Il database delle misure non è aperto, quindi non si può scaricare nulla dallo strumento. Risolvere il problema segnalato all&apos;avvio e riavviare il programma.</translation>
    </message>
    <message>
        <location filename="../../app/MainWindowChart.cpp" line="+83"/>
        <source>The printer could not be started.</source>
        <translation>Impossibile avviare la stampante.</translation>
    </message>
</context>
<context>
    <name>TProgresForm</name>
    <message>
        <location filename="../../dialogs/TProgresForm.cpp" line="+49"/>
        <source>Searching</source>
        <translation>Ricerca in corso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device not connected</source>
        <translation>Dispositivo non collegato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transferring Data</source>
        <translation>Trasferimento dati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transfer error</source>
        <translation>Errore di trasferimento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installing FTDI driver</source>
        <translation>Installazione del driver FTDI</translation>
    </message>
</context>
<context>
    <name>TPytForm</name>
    <message>
        <location filename="../../dialogs/TPytForm.cpp" line="+43"/>
        <source>Deleting records.<byte value="xd"/>
Are you sure?</source>
        <translation>Eliminazione dei record.<byte value="xd"/>
Sei sicuro?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deleting an object and its records.<byte value="xd"/>
Are you sure?</source>
        <translation>Eliminazione oggetto e record.<byte value="xd"/>
Sei sicuro?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>TWykresForm</name>
    <message>
        <location filename="../../chart/TWykresForm.cpp" line="+112"/>
        <source>Print chart</source>
        <translation>Stampa grafico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export to picture</source>
        <translation>Esporta come immagine</translation>
    </message>
</context>
<context>
    <name>ZqmDatabase</name>
    <message>
        <location filename="../../db/EmbeddedEngine.cpp" line="+57"/>
        <source>The database engine cannot use a folder for its lock files (tried %1). Check that the folder can be created and written, or name one in the environment variable FIREBIRD_LOCK.</source>
        <translation>Il motore del database non può usare una cartella per i propri file di blocco (tentato: %1). Verificare che la cartella possa essere creata e scritta, oppure indicarne una nella variabile d&apos;ambiente FIREBIRD_LOCK.</translation>
    </message>
    <message>
        <location filename="../../db/OpenFailure.cpp" line="+68"/>
        <source>no Firebird server answers at that address. Check the server&apos;s name and port, that the server is running, and that no firewall stands between.</source>
        <translation>a quell&apos;indirizzo non risponde alcun server Firebird. Controllate nome e porta del server, che il server sia in funzione e che nessun firewall si frapponga.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the server refused the user name and password. Check both, or ask the server&apos;s administrator for a login.</source>
        <translation>il server ha rifiutato nome utente e password. Controllateli o chiedete un accesso all&apos;amministratore del server.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the password is Firebird&apos;s documented default password, which everybody knows. Give the server&apos;s administrator user a password of its own, or use another user.</source>
        <translation>la password è quella predefinita documentata di Firebird, che tutti conoscono. Assegnate all&apos;amministratore del server una password propria o usate un altro utente.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the server has no database at that path or alias. Check the path, or put the program&apos;s tables on the server first (see the README).</source>
        <translation>il server non ha alcun database a quel percorso o con quell&apos;alias. Controllate il percorso o create prima le tabelle del programma sul server (vedi README).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the server cannot read and write the database file. Check the file&apos;s permissions on the server.</source>
        <translation>il server non può leggere e scrivere il file del database. Controllate i permessi del file sul server.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the database on the server is not the program&apos;s measurement database. Put the program&apos;s tables on it first (see the README).</source>
        <translation>il database sul server non è il database delle misure del programma. Createvi prima le tabelle del programma (vedi README).</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the file does not exist. The database file ZQMBASE.fb belongs in the program&apos;s folder; reinstall the program or put the file back.</source>
        <translation>il file non esiste. Il file di database ZQMBASE.fb deve trovarsi nella cartella del programma; reinstallare il programma o rimettere il file al suo posto.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the program is not allowed to read the file. Check the file&apos;s permissions.</source>
        <translation>il programma non ha il permesso di leggere il file. Controllare i permessi del file.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file is read-only, and the program needs to write to it. Make the file writable for your user (and check that its folder is not on a read-only medium).</source>
        <translation>il file è di sola lettura e il programma deve scriverci. Rendere il file scrivibile per il proprio utente (e verificare che la sua cartella non si trovi su un supporto di sola lettura).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the file is not a database (it is not a Firebird database file). Restore the file from a backup or reinstall the program.</source>
        <translation>il file non è un database (non è un file di database Firebird). Ripristinare il file da un backup o reinstallare il programma.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file is damaged: it is shorter than a database file must be. Restore the file from a backup or reinstall the program.</source>
        <translation>il file è danneggiato: è più corto di quanto debba essere un file di database. Ripristinare il file da un backup o reinstallare il programma.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file was written by another version of the Firebird database engine and cannot be opened by this one.</source>
        <translation>il file è stato scritto da un&apos;altra versione del motore di database Firebird e non può essere aperto da questa.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the database is in use by another copy of the program. Close the other copy (only one copy can work with the database at a time) and start the program again.</source>
        <translation>il database è in uso da parte di un&apos;altra copia del programma. Chiudere l&apos;altra copia (solo una copia alla volta può lavorare con il database) e riavviare il programma.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the database engine cannot use its folder for lock files. Check the folder named in the details, or name another one in the environment variable FIREBIRD_LOCK.</source>
        <translation>il motore del database non può usare la propria cartella per i file di blocco. Controllare la cartella indicata nei dettagli, oppure indicarne un&apos;altra nella variabile d&apos;ambiente FIREBIRD_LOCK.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the embedded Firebird database engine is not installed or cannot be loaded.</source>
        <translation>il motore di database Firebird incorporato non è installato o non può essere caricato.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file is a database, but not the program&apos;s measurement database.</source>
        <translation>il file è un database, ma non il database delle misure del programma.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the database engine refused to open it.</source>
        <translation>il motore del database si è rifiutato di aprirlo.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot open the database file &quot;%1&quot;: %2</source>
        <translation>Impossibile aprire il file di database «%1»: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+16"/>
        <source>Details: %1</source>
        <translation>Dettagli: %1</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Cannot open the database &quot;%1&quot; on the Firebird server: %2</source>
        <translation>Impossibile aprire il database «%1» sul server Firebird: %2</translation>
    </message>
    <message>
        <location filename="../../db/Procedures.cpp" line="+24"/>
        <source>The database file &quot;%1&quot; reported an error in %2: %3</source>
        <translation>Il file di database «%1» ha segnalato un errore (%2): %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The database file &quot;%1&quot; is busy: %2 was tried %3 times, and each time another change to the same data was being made. Nothing of it was written; please try again.

%4</source>
        <translation>Il file di database «%1» è occupato (%2): %3 tentativi, e ogni volta gli stessi dati venivano modificati da un&apos;altra operazione. Non è stato scritto nulla; riprovare.

%4</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The database is not connected (%1).</source>
        <translation>Il database non è connesso (%1).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: a transaction is already open on the connection.</source>
        <translation>%1: sulla connessione è già aperta una transazione.</translation>
    </message>
    <message>
        <location line="+279"/>
        <source>ticking an object line</source>
        <translation>contrassegno di una riga oggetto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ticking a result</source>
        <translation>contrassegno di un risultato</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>deleting a result</source>
        <translation>eliminazione di un risultato</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>deleting results</source>
        <translation>eliminazione dei risultati</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>deleting an object line</source>
        <translation>eliminazione di una riga oggetto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>renaming a supplier</source>
        <translation>ridenominazione di un fornitore</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>storing the language</source>
        <translation>salvataggio della lingua</translation>
    </message>
    <message>
        <location filename="../../db/ZqmDatabase.cpp" line="+64"/>
        <source>Qt&apos;s Firebird driver (QIBASE plugin) is not available.</source>
        <translation>Il driver Firebird di Qt (plugin QIBASE) non è disponibile.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Missing tables or views: %1.</source>
        <translation>Tabelle o viste mancanti: %1.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The database is not connected.</source>
        <translation>Il database non è connesso.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The database file &quot;%1&quot; reported an error reading %2: %3</source>
        <translation>Il file di database «%1» ha segnalato un errore durante la lettura della tabella %2: %3</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The configuration table KONFIGURACJA has no row.</source>
        <translation>La tabella di configurazione KONFIGURACJA non contiene alcuna riga.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The devices table VRZDEVICES has no row with IDDEV %1.</source>
        <translation>La tabella dei dispositivi VRZDEVICES non contiene alcuna riga con IDDEV %1.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The configuration table is not open (storing the language).</source>
        <translation>La tabella di configurazione non è aperta (salvataggio della lingua).</translation>
    </message>
    <message>
        <location filename="../../db/DataFolder.cpp" line="+22"/>
        <source>The program&apos;s folder cannot be written, so the measurement database is kept in %1, but it cannot be set up there: %2</source>
        <translation>Non è possibile scrivere nella cartella del programma, quindi il database delle misure è conservato in %1, ma non è possibile prepararlo lì: %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>the folder cannot be created.</source>
        <translation>impossibile creare la cartella.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the empty database %1 delivered with the program is missing.</source>
        <translation>manca il database vuoto %1 fornito con il programma.</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+14"/>
        <source>%1 could not be copied there (%2).</source>
        <translation>impossibile copiarvi %1 (%2).</translation>
    </message>
</context>
<context>
    <name>report</name>
    <message>
        <location filename="../../report/DisplayFormat.cpp" line="+71"/>
        <source>Unknown number format &quot;%1&quot;.</source>
        <translation>Formato numerico sconosciuto «%1».</translation>
    </message>
    <message>
        <location filename="../../report/PdfOutput.cpp" line="+14"/>
        <source>PDF document</source>
        <translation>Documento PDF</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The PDF writer could not start.</source>
        <translation>Impossibile avviare la scrittura del PDF.</translation>
    </message>
    <message>
        <location filename="../../report/ReportEngine.cpp" line="+174"/>
        <source>The report template %1 names the rule %2, which this program does not have.</source>
        <translation>Il modello di report %1 indica la regola %2, che questo programma non conosce.</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>The report template %1 refers to the dataset &quot;%2&quot;, which this program does not provide.</source>
        <translation>Il modello di report %1 fa riferimento al set di dati «%2», che questo programma non fornisce.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The report template %1 refers to the field %2.&quot;%3&quot;, which does not exist.</source>
        <translation>Il modello di report %1 fa riferimento al campo %2.&quot;%3&quot;, che non esiste.</translation>
    </message>
    <message>
        <location line="+231"/>
        <source>No report template is loaded.</source>
        <translation>Nessun modello di report caricato.</translation>
    </message>
    <message>
        <location filename="../../report/JpegOutput.cpp" line="+52"/>
        <location filename="../../report/ReportOutput.cpp" line="+73"/>
        <source>The file %1 cannot be written: %2.</source>
        <translation>Impossibile scrivere il file %1: %2.</translation>
    </message>
    <message>
        <location filename="../../report/ReportOutput.cpp" line="+31"/>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <location filename="../../report/ReportRunner.cpp" line="+19"/>
        <source>The report data cannot be read: %1</source>
        <translation>Impossibile leggere i dati del report: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The measurement database is not open, so there is nothing to report.</source>
        <translation>Il database delle misure non è aperto, quindi non c’è nulla da riportare.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>There is no output &quot;%1&quot;.</source>
        <translation>Il formato di uscita «%1» non esiste.</translation>
    </message>
    <message>
        <location filename="../../report/TemplateLoader.cpp" line="+29"/>
        <source>the file does not begin with a &lt;report&gt; element</source>
        <translation>il file non inizia con un elemento &lt;report&gt;</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+46"/>
        <location line="+262"/>
        <source>unknown element &lt;%1&gt;</source>
        <translation>elemento &lt;%1&gt; sconosciuto</translation>
    </message>
    <message>
        <location line="-293"/>
        <source>The report template %1 is not valid: line %2: %3.</source>
        <translation>Il modello di report %1 non è valido: riga %2: %3.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>unexpected text &quot;%1&quot;</source>
        <translation>testo inatteso «%1»</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+151"/>
        <source>unknown attribute &quot;%1&quot; of &lt;%2&gt;</source>
        <translation>attributo «%1» sconosciuto per &lt;%2&gt;</translation>
    </message>
    <message>
        <location line="-141"/>
        <source>attribute &quot;%1&quot; has the invalid value &quot;%2&quot;</source>
        <translation>l’attributo «%1» ha il valore non valido «%2»</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+132"/>
        <source>attribute &quot;%1&quot; is missing</source>
        <translation>manca l’attributo «%1»</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>the page is too small</source>
        <translation>la pagina è troppo piccola</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the margins leave no room on the page</source>
        <translation>i margini non lasciano spazio sulla pagina</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>unknown band kind &quot;%1&quot;</source>
        <translation>tipo di banda «%1» sconosciuto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a second band of kind %1</source>
        <translation>una seconda banda di tipo %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>the style &quot;%1&quot; is not defined</source>
        <translation>lo stile «%1» non è definito</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>malformed field reference %1</source>
        <translation>riferimento di campo non valido %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>the picture %1 cannot be read: %2</source>
        <translation>impossibile leggere l’immagine %1: %2</translation>
    </message>
    <message>
        <location line="+94"/>
        <location line="+5"/>
        <source>The report template %1 cannot be opened: %2.</source>
        <translation>Impossibile aprire il modello di report %1: %2.</translation>
    </message>
    <message>
        <location filename="../../report/JpegOutput.cpp" line="-38"/>
        <source>JPEG picture</source>
        <translation>Immagine JPEG</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>the report has no page</source>
        <translation>il rapporto non ha alcuna pagina</translation>
    </message>
    <message>
        <location filename="../../report/export/DataOutputs.cpp" line="+15"/>
        <source>Results</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Page %1</source>
        <translation>Pagina %1</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Text file</source>
        <translation>File di testo</translation>
    </message>
</context>
<context>
    <name>report::ReportPreview</name>
    <message>
        <location filename="../../report/ReportPreview.cpp" line="+24"/>
        <source>Report</source>
        <translation>Rapporto</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export the report to a file</source>
        <translation>Esporta il report in un file</translation>
    </message>
</context>
</TS>
