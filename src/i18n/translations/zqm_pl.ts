<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>BrowseController</name>
    <message>
        <location filename="../../browse/BrowseController.cpp" line="+27"/>
        <source>The %1 could not be opened: %2</source>
        <translation>Nie można otworzyć: %1. %2</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>object view</source>
        <translation>listy obiektów</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>result view</source>
        <translation>listy wyników</translation>
    </message>
    <message>
        <location line="+191"/>
        <source>list of marked records</source>
        <translation>listy zaznaczonych rekordów</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The supplier name is %1 characters long; at most %2 fit.
The name was not changed.</source>
        <translation>Nazwa dostawcy ma %1 znaków; zmieści się najwyżej %2.
Nazwa nie została zmieniona.</translation>
    </message>
</context>
<context>
    <name>ChartData</name>
    <message>
        <location filename="../../chart/ChartData.cpp" line="+118"/>
        <source>The results for the chart could not be read: %1</source>
        <translation>Nie można odczytać wyników do wykresu: %1</translation>
    </message>
</context>
<context>
    <name>DatabaseChoice</name>
    <message>
        <location filename="../../app/DatabaseChoice.cpp" line="+43"/>
        <source>No password was given for the server login.</source>
        <translation>Nie podano hasła do logowania na serwerze.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The password could not be kept in the desktop&apos;s password store, so it will be asked for at the next start.

%1</source>
        <translation>Nie udało się zapisać hasła w magazynie haseł pulpitu, dlatego przy następnym uruchomieniu program zapyta o nie ponownie.

%1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The measurement database is not open. Choose where it is with the &quot;Database&quot; button in the window&apos;s header.

%1</source>
        <translation>Baza pomiarów nie jest otwarta. Wskaż jej położenie przyciskiem „Baza danych” w nagłówku okna.

%1</translation>
    </message>
</context>
<context>
    <name>DatabaseLocation</name>
    <message>
        <location filename="../../app/DatabaseLocation.cpp" line="+47"/>
        <source>Enter the name or address of the Firebird server.</source>
        <translation>Wpisz nazwę lub adres serwera Firebird.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server name &quot;%1&quot; is not a host name or address.</source>
        <translation>Nazwa serwera „%1” nie jest nazwą hosta ani adresem.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The port must be a number from 1 to 65535 (Firebird&apos;s own is 3050).</source>
        <translation>Port musi być liczbą od 1 do 65535 (domyślny port Firebird to 3050).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter the database&apos;s path on the server, or its alias there.</source>
        <translation>Wpisz ścieżkę bazy danych na serwerze albo jej alias.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter the user name of the server login.</source>
        <translation>Wpisz nazwę użytkownika do logowania na serwerze.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enter the password of the server login.</source>
        <translation>Wpisz hasło do logowania na serwerze.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is Firebird&apos;s documented default password, which everybody knows; the program does not use it. Give the login a password of its own.</source>
        <translation>To jest opisane w dokumentacji domyślne hasło Firebird, które zna każdy; program go nie używa. Nadaj temu kontu własne hasło.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Database: on this computer</source>
        <translation>Baza danych: na tym komputerze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database: %1 on the Firebird server %2:%3, user %4</source>
        <translation>Baza danych: %1 na serwerze Firebird %2:%3, użytkownik %4</translation>
    </message>
</context>
<context>
    <name>DesignedLexicon</name>
    <message>
        <location filename="../DesignedLexicon.cpp" line="+14"/>
        <source>Microsoft Office Excel not installed</source>
        <extracomment>Shown when the spreadsheet export to Excel is chosen without Excel installed.</extracomment>
        <translation>Program Microsoft Office Excel nie jest zainstalowany</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Office Calc  not installed</source>
        <extracomment>Shown when the spreadsheet export to Calc is chosen without it installed.</extracomment>
        <translation>Program Open Office Calc nie jest zainstalowany</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Grain Moisture Meter</source>
        <extracomment>Name of another instrument of the range (not shown at present).</extracomment>
        <translation>Wilgotnościomierz do ziarna</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hay and Straw Moisture Meter</source>
        <extracomment>Name of another instrument of the range (not shown at present).</extracomment>
        <translation>Wilgotnościomierz do siana i słomy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hectolitre Weight Tester</source>
        <extracomment>Name of another instrument of the range: the hectolitre weight (test weight) tester.</extracomment>
        <translation>Miernik masy hektolitrowej</translation>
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
        <translation>Wilgotność</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>records read.</source>
        <extracomment>End of a download. English, German, French, Italian: &quot;&lt;count&gt; records read.&quot;; Polish, Spanish, Russian: &quot;&lt;this text&gt; &lt;count&gt; &lt;item &apos;records.&apos;&gt;&quot;.</extracomment>
        <translation>Odczytano</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>records.</source>
        <extracomment>End of a download, after the count in Polish, Spanish and Russian.</extracomment>
        <translation>rekordów.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No objects to report</source>
        <extracomment>The report was asked for but nothing is ticked.</extracomment>
        <translation>Brak obiektów do raportu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Grain Moisture and Density Meter</source>
        <extracomment>Name of the meter shown after it has been identified; also on the banner.</extracomment>
        <translation>Miernik wilgotności i gęstości ziarna</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Density</source>
        <extracomment>Chart legend of the density series (kg/hl).</extracomment>
        <translation>Gęstość</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please turn on your Bluetooth printer!</source>
        <extracomment>Reminder before the meter&apos;s printer is driven.</extracomment>
        <translation>Włącz drukarkę Bluetooth!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A supplier with this name is already on your device!</source>
        <extracomment>Upload of a supplier name refused as a duplicate.</extracomment>
        <translation>Dostawca o tej nazwie jest już zapisany w urządzeniu!</translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>records read.</source>
        <comment>with a count</comment>
        <extracomment>End of a download, in the form the count takes. English, German, French, Italian: &quot;&lt;count&gt; records read.&quot;; Polish, Spanish, Russian: &quot;&lt;this text&gt; &lt;count&gt; &lt;&apos;records.&apos;&gt;&quot;.</extracomment>
        <translation>
            <numerusform>Odczytano</numerusform>
            <numerusform>Odczytano</numerusform>
            <numerusform>Odczytano</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>records.</source>
        <comment>with a count</comment>
        <extracomment>End of a download, after the count in Polish, Spanish and Russian, in the form the count takes.</extracomment>
        <translation>
            <numerusform>rekord.</numerusform>
            <numerusform>rekordy.</numerusform>
            <numerusform>rekordów.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ErrorHandler</name>
    <message>
        <location filename="../../app/ErrorHandler.cpp" line="+34"/>
        <source>An unexpected error occurred.</source>
        <translation>Wystąpił nieoczekiwany błąd.</translation>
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
        <translation>Dostawca w ZQMM</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Supplier name</source>
        <translation>Nazwa dostawcy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Species</source>
        <translation>Gatunek</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Measurement date</source>
        <translation>Data pomiaru</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Moisture</source>
        <translation>Wilgotność</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Density</source>
        <translation>Gęstość</translation>
    </message>
</context>
<context>
    <name>LogoPicture</name>
    <message>
        <location filename="../../customise/LogoPicture.cpp" line="+63"/>
        <source>The logo picture %1 does not exist.</source>
        <translation>Obraz logo %1 nie istnieje.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The file %1 is not a picture this program can read (%2).</source>
        <translation>Plik %1 nie jest obrazem, który program potrafi odczytać (%2).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The picture %1 is %2 x %3 pixels, too large to be used as a logo.</source>
        <translation>Obraz %1 ma %2 x %3 pikseli – jest za duży, by użyć go jako logo.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The picture %1 is incomplete: the file ends before the picture does.</source>
        <translation>Obraz %1 jest niekompletny: plik kończy się przed końcem obrazu.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The picture %1 could not be read: %2.</source>
        <translation>Nie udało się odczytać obrazu %1: %2.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Bitmaps (*.bmp)</source>
        <translation>Mapy bitowe (*.bmp)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All pictures (%1)</source>
        <translation>Wszystkie obrazy (%1)</translation>
    </message>
</context>
<context>
    <name>LogoUpload</name>
    <message>
        <location filename="../../customise/LogoUpload.cpp" line="+12"/>
        <source>No logo picture is loaded. Open a picture first, then load it to the device.</source>
        <translation>Nie wczytano obrazu logo. Najpierw otwórz obraz, potem załaduj go do urządzenia.</translation>
    </message>
</context>
<context>
    <name>MeterLink</name>
    <message>
        <location filename="../../device/MeterLink.cpp" line="+191"/>
        <source>The meter at %1 cannot be opened: this user has no access to it. Add the user to the group &quot;dialout&quot; and log in again, or install the program&apos;s package, whose udev rule gives access to whoever is logged in.</source>
        <translation>Nie można otworzyć miernika na porcie %1: ten użytkownik nie ma do niego dostępu. Dodaj użytkownika do grupy &quot;dialout&quot; i zaloguj się ponownie albo zainstaluj pakiet programu, którego reguła udev daje dostęp zalogowanemu użytkownikowi.</translation>
    </message>
</context>
<context>
    <name>MeterUpload</name>
    <message>
        <location filename="../../customise/MeterUpload.cpp" line="+36"/>
        <source>The program is already exchanging data with the meter. Try again when that has finished.</source>
        <translation>Program już wymienia dane z miernikiem. Spróbuj ponownie, gdy wymiana się zakończy.</translation>
    </message>
</context>
<context>
    <name>SpeciesTable</name>
    <message>
        <location filename="../SpeciesTable.cpp" line="+108"/>
        <source>The species file %1 could not be read (%2). Species names will be empty.</source>
        <translation>Nie można odczytać pliku gatunków %1 (%2). Nazwy gatunków będą puste.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The species file %1 has lines that were not loaded: %2. Each line must begin with its row number, from 0 to %3, followed by &quot;#&quot;.</source>
        <translation>Nie wczytano niektórych wierszy pliku gatunków %1: %2. Każdy wiersz musi zaczynać się od swojego numeru, od 0 do %3, zakończonego znakiem &quot;#&quot;.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>In the species file %1 these lines have more than %2 names; the names after the first %2 were not loaded: %3.</source>
        <translation>W pliku gatunków %1 te wiersze mają więcej niż %2 nazw; nazw po pierwszych %2 nie wczytano: %3.</translation>
    </message>
</context>
<context>
    <name>TDatabaseForm</name>
    <message>
        <location filename="../../app/TDatabaseForm.cpp" line="+112"/>
        <source>Measurement database</source>
        <translation>Baza pomiarów</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On this computer (the database file ZQMBASE.fb)</source>
        <translation>Na tym komputerze (plik bazy ZQMBASE.fb)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On a Firebird server, shared by several computers</source>
        <translation>Na serwerze Firebird, wspólna dla kilku komputerów</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server:</source>
        <translation>Serwer:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database path or alias:</source>
        <translation>Ścieżka lub alias bazy:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User name:</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kept in the desktop&apos;s password store</source>
        <translation>przechowywane w magazynie haseł pulpitu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The database on the server must hold the program&apos;s tables: see &quot;Several computers, one database&quot; in the README for setting up the server and copying this computer&apos;s data to it.</source>
        <translation>Baza na serwerze musi zawierać tabele programu: jak przygotować serwer i skopiować na niego dane z tego komputera, opisuje rozdział „Several computers, one database” w pliku README.</translation>
    </message>
</context>
<context>
    <name>TDostawcyForm</name>
    <message>
        <location filename="../../customise/TDostawcyForm.cpp" line="+54"/>
        <source>Suppliers</source>
        <translation>Dostawcy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New supplier ZQMM name:</source>
        <translation>Nowa nazwa dostawcy w ZQMM:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load new supplier name to the device</source>
        <translation>Załaduj nową nazwę dostawcy do urządzenia</translation>
    </message>
</context>
<context>
    <name>TFormEditName</name>
    <message>
        <location filename="../../dialogs/TFormEditName.cpp" line="+47"/>
        <source>Enter new name:</source>
        <translation>Wpisz nową nazwę:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TLogoZQMForm</name>
    <message>
        <location filename="../../customise/TLogoZQMForm.cpp" line="+102"/>
        <location line="+14"/>
        <source>Open logo picture</source>
        <translation>Otwórz obraz logo</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Owner details</source>
        <translation>Dane właściciela</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logo on the printout</source>
        <translation>Logo na wydruku</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load logo picture to the device</source>
        <translation>Załaduj logo do urządzenia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove logo from the device</source>
        <translation>Usuń logo z urządzenia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line %1:</source>
        <translation>Wiersz %1:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load texts to the device</source>
        <translation>Załaduj teksty do urządzenia</translation>
    </message>
</context>
<context>
    <name>TMainUniZQMForm</name>
    <message>
        <location filename="../../app/MainWindowLayout.cpp" line="+258"/>
        <source>Device:</source>
        <translation>Urządzenie:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SN:</source>
        <translation>Nr ser.:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FV:</source>
        <translation>Wersja:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Report</source>
        <translation>Raport</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export to PDF</source>
        <translation>Eksport do PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export data</source>
        <translation>Eksport danych</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chart</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mark results by date</source>
        <translation>Zaznacz wyniki według daty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>from:</source>
        <translation>od:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>to:</source>
        <translation>do:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Adding data from multiple devices</source>
        <translation>Dodawanie danych z wielu urządzeń</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Owner details</source>
        <translation>Dane właściciela</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suppliers</source>
        <translation>Dostawcy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contact us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database...</source>
        <translation>Baza danych...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Moisture results</source>
        <translation>Wyniki wilgotności</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Edit supplier name</source>
        <translation>Edytuj nazwę dostawcy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete object</source>
        <translation>Usuń obiekt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete marked records</source>
        <translation>Usuń zaznaczone rekordy</translation>
    </message>
    <message>
        <location filename="../../app/TMainUniZQMForm.cpp" line="+100"/>
        <source>Password of the user %1 on the Firebird server %2:</source>
        <translation>Hasło użytkownika %1 na serwerze Firebird %2:</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+8"/>
        <source>Measurement database</source>
        <translation>Baza pomiarów</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use the database on this computer instead? (No: the program stays without a database until you choose one with &quot;Database...&quot;.)</source>
        <translation>Użyć zamiast tego bazy na tym komputerze? (Nie: program pozostanie bez bazy, dopóki nie wybierzesz jej przyciskiem „Baza danych...”.)</translation>
    </message>
    <message>
        <location line="+205"/>
        <source>The measurement database is not open, so nothing can be downloaded from the meter. Restart the program after correcting the problem reported at start-up.</source>
        <translation>Baza pomiarów nie jest otwarta, więc z miernika nie można niczego pobrać. Usuń problem zgłoszony przy uruchomieniu i uruchom program ponownie.</translation>
    </message>
    <message>
        <location filename="../../app/MainWindowChart.cpp" line="+83"/>
        <source>The printer could not be started.</source>
        <translation>Nie można uruchomić drukarki.</translation>
    </message>
</context>
<context>
    <name>TProgresForm</name>
    <message>
        <location filename="../../dialogs/TProgresForm.cpp" line="+49"/>
        <source>Searching</source>
        <translation>Wyszukiwanie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device not connected</source>
        <translation>Urządzenie niepodłączone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transferring Data</source>
        <translation>Przesyłanie danych</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transfer error</source>
        <translation>Błąd transmisji</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installing FTDI driver</source>
        <translation>Instalowanie sterownika FTDI</translation>
    </message>
</context>
<context>
    <name>TPytForm</name>
    <message>
        <location filename="../../dialogs/TPytForm.cpp" line="+43"/>
        <source>Deleting records.<byte value="xd"/>
Are you sure?</source>
        <translation>Usuwanie rekordów.<byte value="xd"/>
Czy na pewno?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deleting an object and its records.<byte value="xd"/>
Are you sure?</source>
        <translation>Usuwanie obiektu i jego rekordów.<byte value="xd"/>
Czy na pewno?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TWykresForm</name>
    <message>
        <location filename="../../chart/TWykresForm.cpp" line="+112"/>
        <source>Print chart</source>
        <translation>Drukuj wykres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export to picture</source>
        <translation>Eksport do obrazu</translation>
    </message>
</context>
<context>
    <name>ZqmDatabase</name>
    <message>
        <location filename="../../db/EmbeddedEngine.cpp" line="+57"/>
        <source>The database engine cannot use a folder for its lock files (tried %1). Check that the folder can be created and written, or name one in the environment variable FIREBIRD_LOCK.</source>
        <translation>Silnik bazy danych nie może użyć folderu na swoje pliki blokad (próbowano %1). Sprawdź, czy folder można utworzyć i czy można w nim zapisywać, albo wskaż folder w zmiennej środowiskowej FIREBIRD_LOCK.</translation>
    </message>
    <message>
        <location filename="../../db/OpenFailure.cpp" line="+68"/>
        <source>no Firebird server answers at that address. Check the server&apos;s name and port, that the server is running, and that no firewall stands between.</source>
        <translation>pod tym adresem nie odpowiada żaden serwer Firebird. Sprawdź nazwę i port serwera, czy serwer działa i czy nie blokuje go zapora sieciowa.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the server refused the user name and password. Check both, or ask the server&apos;s administrator for a login.</source>
        <translation>serwer odrzucił nazwę użytkownika i hasło. Sprawdź je albo poproś administratora serwera o konto.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the password is Firebird&apos;s documented default password, which everybody knows. Give the server&apos;s administrator user a password of its own, or use another user.</source>
        <translation>hasło jest opisanym w dokumentacji domyślnym hasłem Firebird, które zna każdy. Nadaj administratorowi serwera własne hasło albo użyj innego użytkownika.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the server has no database at that path or alias. Check the path, or put the program&apos;s tables on the server first (see the README).</source>
        <translation>na serwerze nie ma bazy pod tą ścieżką ani aliasem. Sprawdź ścieżkę albo najpierw umieść tabele programu na serwerze (zob. README).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the server cannot read and write the database file. Check the file&apos;s permissions on the server.</source>
        <translation>serwer nie może czytać i zapisywać pliku bazy. Sprawdź uprawnienia pliku na serwerze.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the database on the server is not the program&apos;s measurement database. Put the program&apos;s tables on it first (see the README).</source>
        <translation>baza na serwerze nie jest bazą pomiarów programu. Najpierw umieść w niej tabele programu (zob. README).</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the file does not exist. The database file ZQMBASE.fb belongs in the program&apos;s folder; reinstall the program or put the file back.</source>
        <translation>plik nie istnieje. Plik bazy danych ZQMBASE.fb powinien znajdować się w folderze programu; zainstaluj program ponownie lub przywróć plik.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the program is not allowed to read the file. Check the file&apos;s permissions.</source>
        <translation>program nie ma uprawnień do odczytu pliku. Sprawdź uprawnienia pliku.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file is read-only, and the program needs to write to it. Make the file writable for your user (and check that its folder is not on a read-only medium).</source>
        <translation>plik jest tylko do odczytu, a program musi w nim zapisywać. Nadaj swojemu użytkownikowi prawo zapisu do pliku (i sprawdź, czy jego folder nie znajduje się na nośniku tylko do odczytu).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the file is not a database (it is not a Firebird database file). Restore the file from a backup or reinstall the program.</source>
        <translation>plik nie jest bazą danych (nie jest plikiem bazy danych Firebird). Przywróć plik z kopii zapasowej lub zainstaluj program ponownie.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file is damaged: it is shorter than a database file must be. Restore the file from a backup or reinstall the program.</source>
        <translation>plik jest uszkodzony: jest krótszy, niż musi być plik bazy danych. Przywróć plik z kopii zapasowej lub zainstaluj program ponownie.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file was written by another version of the Firebird database engine and cannot be opened by this one.</source>
        <translation>plik został zapisany przez inną wersję silnika bazy danych Firebird i ta wersja nie może go otworzyć.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the database is in use by another copy of the program. Close the other copy (only one copy can work with the database at a time) and start the program again.</source>
        <translation>baza danych jest używana przez inną kopię programu. Zamknij drugą kopię (z bazą danych może jednocześnie pracować tylko jedna kopia) i uruchom program ponownie.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the database engine cannot use its folder for lock files. Check the folder named in the details, or name another one in the environment variable FIREBIRD_LOCK.</source>
        <translation>silnik bazy danych nie może użyć swojego folderu na pliki blokad. Sprawdź folder wymieniony w szczegółach albo wskaż inny w zmiennej środowiskowej FIREBIRD_LOCK.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the embedded Firebird database engine is not installed or cannot be loaded.</source>
        <translation>wbudowany silnik bazy danych Firebird nie jest zainstalowany lub nie można go załadować.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file is a database, but not the program&apos;s measurement database.</source>
        <translation>plik jest bazą danych, ale nie bazą pomiarów tego programu.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the database engine refused to open it.</source>
        <translation>silnik bazy danych odmówił jego otwarcia.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot open the database file &quot;%1&quot;: %2</source>
        <translation>Nie można otworzyć pliku bazy danych „%1”: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+16"/>
        <source>Details: %1</source>
        <translation>Szczegóły: %1</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Cannot open the database &quot;%1&quot; on the Firebird server: %2</source>
        <translation>Nie można otworzyć bazy „%1” na serwerze Firebird: %2</translation>
    </message>
    <message>
        <location filename="../../db/Procedures.cpp" line="+24"/>
        <source>The database file &quot;%1&quot; reported an error in %2: %3</source>
        <translation>Plik bazy danych „%1” zgłosił błąd (%2): %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The database file &quot;%1&quot; is busy: %2 was tried %3 times, and each time another change to the same data was being made. Nothing of it was written; please try again.

%4</source>
        <translation>Plik bazy danych „%1” jest zajęty (%2): próbowano %3 razy i za każdym razem te same dane były właśnie zmieniane przez inną operację. Nic nie zostało zapisane; spróbuj ponownie.

%4</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The database is not connected (%1).</source>
        <translation>Baza danych nie jest połączona (%1).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: a transaction is already open on the connection.</source>
        <translation>%1: w połączeniu jest już otwarta transakcja.</translation>
    </message>
    <message>
        <location line="+279"/>
        <source>ticking an object line</source>
        <translation>zaznaczanie wiersza obiektu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ticking a result</source>
        <translation>zaznaczanie wyniku</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>deleting a result</source>
        <translation>usuwanie wyniku</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>deleting results</source>
        <translation>usuwanie wyników</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>deleting an object line</source>
        <translation>usuwanie wiersza obiektu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>renaming a supplier</source>
        <translation>zmiana nazwy dostawcy</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>storing the language</source>
        <translation>zapisywanie języka</translation>
    </message>
    <message>
        <location filename="../../db/ZqmDatabase.cpp" line="+64"/>
        <source>Qt&apos;s Firebird driver (QIBASE plugin) is not available.</source>
        <translation>Sterownik Firebird biblioteki Qt (wtyczka QIBASE) jest niedostępny.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Missing tables or views: %1.</source>
        <translation>Brak tabel lub widoków: %1.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The database is not connected.</source>
        <translation>Baza danych nie jest połączona.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The database file &quot;%1&quot; reported an error reading %2: %3</source>
        <translation>Plik bazy danych „%1” zgłosił błąd podczas odczytu tabeli %2: %3</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The configuration table KONFIGURACJA has no row.</source>
        <translation>Tabela konfiguracji KONFIGURACJA nie zawiera żadnego wiersza.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The devices table VRZDEVICES has no row with IDDEV %1.</source>
        <translation>Tabela urządzeń VRZDEVICES nie zawiera wiersza z IDDEV %1.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The configuration table is not open (storing the language).</source>
        <translation>Tabela konfiguracji nie jest otwarta (zapisywanie języka).</translation>
    </message>
    <message>
        <location filename="../../db/DataFolder.cpp" line="+22"/>
        <source>The program&apos;s folder cannot be written, so the measurement database is kept in %1, but it cannot be set up there: %2</source>
        <translation>Do folderu programu nie można zapisywać, więc baza pomiarów jest przechowywana w %1, ale nie można jej tam przygotować: %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>the folder cannot be created.</source>
        <translation>nie można utworzyć folderu.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the empty database %1 delivered with the program is missing.</source>
        <translation>brak pustej bazy %1 dostarczonej z programem.</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+14"/>
        <source>%1 could not be copied there (%2).</source>
        <translation>nie można tam skopiować %1 (%2).</translation>
    </message>
</context>
<context>
    <name>report</name>
    <message>
        <location filename="../../report/DisplayFormat.cpp" line="+71"/>
        <source>Unknown number format &quot;%1&quot;.</source>
        <translation>Nieznany format liczby „%1”.</translation>
    </message>
    <message>
        <location filename="../../report/PdfOutput.cpp" line="+14"/>
        <source>PDF document</source>
        <translation>Dokument PDF</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The PDF writer could not start.</source>
        <translation>Nie można rozpocząć zapisu pliku PDF.</translation>
    </message>
    <message>
        <location filename="../../report/ReportEngine.cpp" line="+174"/>
        <source>The report template %1 names the rule %2, which this program does not have.</source>
        <translation>Szablon raportu %1 wskazuje regułę %2, której ten program nie zna.</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>The report template %1 refers to the dataset &quot;%2&quot;, which this program does not provide.</source>
        <translation>Szablon raportu %1 odwołuje się do zbioru danych „%2”, którego ten program nie udostępnia.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The report template %1 refers to the field %2.&quot;%3&quot;, which does not exist.</source>
        <translation>Szablon raportu %1 odwołuje się do pola %2.&quot;%3&quot;, które nie istnieje.</translation>
    </message>
    <message>
        <location line="+231"/>
        <source>No report template is loaded.</source>
        <translation>Nie wczytano szablonu raportu.</translation>
    </message>
    <message>
        <location filename="../../report/JpegOutput.cpp" line="+52"/>
        <location filename="../../report/ReportOutput.cpp" line="+73"/>
        <source>The file %1 cannot be written: %2.</source>
        <translation>Nie można zapisać pliku %1: %2.</translation>
    </message>
    <message>
        <location filename="../../report/ReportOutput.cpp" line="+31"/>
        <source>the disk is full</source>
        <translation>dysk jest pełny</translation>
    </message>
    <message>
        <location filename="../../report/ReportRunner.cpp" line="+19"/>
        <source>The report data cannot be read: %1</source>
        <translation>Nie można odczytać danych raportu: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The measurement database is not open, so there is nothing to report.</source>
        <translation>Baza pomiarów nie jest otwarta, więc nie ma danych do raportu.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>There is no output &quot;%1&quot;.</source>
        <translation>Brak formatu wyjściowego „%1”.</translation>
    </message>
    <message>
        <location filename="../../report/TemplateLoader.cpp" line="+29"/>
        <source>the file does not begin with a &lt;report&gt; element</source>
        <translation>plik nie zaczyna się od elementu &lt;report&gt;</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+46"/>
        <location line="+262"/>
        <source>unknown element &lt;%1&gt;</source>
        <translation>nieznany element &lt;%1&gt;</translation>
    </message>
    <message>
        <location line="-293"/>
        <source>The report template %1 is not valid: line %2: %3.</source>
        <translation>Szablon raportu %1 jest nieprawidłowy: wiersz %2: %3.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>unexpected text &quot;%1&quot;</source>
        <translation>nieoczekiwany tekst „%1”</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+151"/>
        <source>unknown attribute &quot;%1&quot; of &lt;%2&gt;</source>
        <translation>nieznany atrybut „%1” elementu &lt;%2&gt;</translation>
    </message>
    <message>
        <location line="-141"/>
        <source>attribute &quot;%1&quot; has the invalid value &quot;%2&quot;</source>
        <translation>atrybut „%1” ma nieprawidłową wartość „%2”</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+132"/>
        <source>attribute &quot;%1&quot; is missing</source>
        <translation>brak atrybutu „%1”</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>the page is too small</source>
        <translation>strona jest za mała</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the margins leave no room on the page</source>
        <translation>marginesy nie zostawiają miejsca na stronie</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>unknown band kind &quot;%1&quot;</source>
        <translation>nieznany rodzaj pasma „%1”</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a second band of kind %1</source>
        <translation>drugie pasmo rodzaju %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>the style &quot;%1&quot; is not defined</source>
        <translation>styl „%1” nie jest zdefiniowany</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>malformed field reference %1</source>
        <translation>błędne odwołanie do pola %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>the picture %1 cannot be read: %2</source>
        <translation>nie można odczytać obrazu %1: %2</translation>
    </message>
    <message>
        <location line="+94"/>
        <location line="+5"/>
        <source>The report template %1 cannot be opened: %2.</source>
        <translation>Nie można otworzyć szablonu raportu %1: %2.</translation>
    </message>
    <message>
        <location filename="../../report/JpegOutput.cpp" line="-38"/>
        <source>JPEG picture</source>
        <translation>Obraz JPEG</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>the report has no page</source>
        <translation>raport nie ma żadnej strony</translation>
    </message>
    <message>
        <location filename="../../report/export/DataOutputs.cpp" line="+15"/>
        <source>Results</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Page %1</source>
        <translation>Strona %1</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Text file</source>
        <translation>Plik tekstowy</translation>
    </message>
</context>
<context>
    <name>report::ReportPreview</name>
    <message>
        <location filename="../../report/ReportPreview.cpp" line="+24"/>
        <source>Report</source>
        <translation>Raport</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Export</source>
        <translation>Eksport</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export the report to a file</source>
        <translation>Eksportuj raport do pliku</translation>
    </message>
</context>
</TS>
