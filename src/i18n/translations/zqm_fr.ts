<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BrowseController</name>
    <message>
        <location filename="../../browse/BrowseController.cpp" line="+27"/>
        <source>The %1 could not be opened: %2</source>
        <translation>Impossible d&apos;ouvrir %1 : %2</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>object view</source>
        <translation>la liste des objets</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>result view</source>
        <translation>la liste des résultats</translation>
    </message>
    <message>
        <location line="+191"/>
        <source>list of marked records</source>
        <translation>la liste des mesures cochées</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The supplier name is %1 characters long; at most %2 fit.
The name was not changed.</source>
        <translation>Le nom du fournisseur compte %1 caractères ; %2 au plus sont possibles.
Le nom n&apos;a pas été modifié.</translation>
    </message>
</context>
<context>
    <name>ChartData</name>
    <message>
        <location filename="../../chart/ChartData.cpp" line="+118"/>
        <source>The results for the chart could not be read: %1</source>
        <translation>Impossible de lire les résultats du graphique : %1</translation>
    </message>
</context>
<context>
    <name>DatabaseChoice</name>
    <message>
        <location filename="../../app/DatabaseChoice.cpp" line="+43"/>
        <source>No password was given for the server login.</source>
        <translation>Aucun mot de passe n&apos;a été saisi pour la connexion au serveur.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The password could not be kept in the desktop&apos;s password store, so it will be asked for at the next start.

%1</source>
        <translation>Le mot de passe n&apos;a pas pu être conservé dans le trousseau du bureau ; il sera redemandé au prochain démarrage.

%1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The measurement database is not open. Choose where it is with the &quot;Database&quot; button in the window&apos;s header.

%1</source>
        <translation>La base de mesures n&apos;est pas ouverte. Indiquez son emplacement avec le bouton « Base de données » en haut de la fenêtre.

%1</translation>
    </message>
</context>
<context>
    <name>DatabaseLocation</name>
    <message>
        <location filename="../../app/DatabaseLocation.cpp" line="+47"/>
        <source>Enter the name or address of the Firebird server.</source>
        <translation>Saisissez le nom ou l&apos;adresse du serveur Firebird.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server name &quot;%1&quot; is not a host name or address.</source>
        <translation>Le nom de serveur « %1 » n&apos;est ni un nom d&apos;hôte ni une adresse.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The port must be a number from 1 to 65535 (Firebird&apos;s own is 3050).</source>
        <translation>Le port doit être un nombre de 1 à 65535 (celui de Firebird est 3050).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter the database&apos;s path on the server, or its alias there.</source>
        <translation>Saisissez le chemin de la base sur le serveur, ou son alias sur celui-ci.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter the user name of the server login.</source>
        <translation>Saisissez le nom d&apos;utilisateur de la connexion au serveur.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enter the password of the server login.</source>
        <translation>Saisissez le mot de passe de la connexion au serveur.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is Firebird&apos;s documented default password, which everybody knows; the program does not use it. Give the login a password of its own.</source>
        <translation>C&apos;est le mot de passe par défaut documenté de Firebird, que tout le monde connaît ; le programme ne l&apos;utilise pas. Donnez à ce compte un mot de passe qui lui est propre.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Database: on this computer</source>
        <translation>Base de données : sur cet ordinateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database: %1 on the Firebird server %2:%3, user %4</source>
        <translation>Base de données : %1 sur le serveur Firebird %2:%3, utilisateur %4</translation>
    </message>
</context>
<context>
    <name>DesignedLexicon</name>
    <message>
        <location filename="../DesignedLexicon.cpp" line="+14"/>
        <source>Microsoft Office Excel not installed</source>
        <extracomment>Shown when the spreadsheet export to Excel is chosen without Excel installed.</extracomment>
        <translation>Microsoft Office Excel n&apos;est pas installé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Office Calc  not installed</source>
        <extracomment>Shown when the spreadsheet export to Calc is chosen without it installed.</extracomment>
        <translation>Open Office Calc n&apos;est pas installé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Grain Moisture Meter</source>
        <extracomment>Name of another instrument of the range (not shown at present).</extracomment>
        <translation>Humidimètre à grains</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hay and Straw Moisture Meter</source>
        <extracomment>Name of another instrument of the range (not shown at present).</extracomment>
        <translation>Humidimètre pour foin et paille</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hectolitre Weight Tester</source>
        <extracomment>Name of another instrument of the range: the hectolitre weight (test weight) tester.</extracomment>
        <translation>Appareil de mesure du poids spécifique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Temperature</source>
        <extracomment>Grain temperature (not shown at present).</extracomment>
        <translation>Température</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Moisture</source>
        <extracomment>Chart legend of the grain moisture series (%).</extracomment>
        <translation>Humidité</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>records read.</source>
        <extracomment>End of a download. English, German, French, Italian: &quot;&lt;count&gt; records read.&quot;; Polish, Spanish, Russian: &quot;&lt;this text&gt; &lt;count&gt; &lt;item &apos;records.&apos;&gt;&quot;.</extracomment>
        <translation>enregistrements lus.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>records.</source>
        <extracomment>End of a download, after the count in Polish, Spanish and Russian.</extracomment>
        <translation>enregistrements.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No objects to report</source>
        <extracomment>The report was asked for but nothing is ticked.</extracomment>
        <translation>Aucun objet à inclure dans le rapport</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Grain Moisture and Density Meter</source>
        <extracomment>Name of the meter shown after it has been identified; also on the banner.</extracomment>
        <translation>Humidimètre et densimètre à grains</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Density</source>
        <extracomment>Chart legend of the density series (kg/hl).</extracomment>
        <translation>Densité</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please turn on your Bluetooth printer!</source>
        <extracomment>Reminder before the meter&apos;s printer is driven.</extracomment>
        <translation>Veuillez allumer votre imprimante Bluetooth&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A supplier with this name is already on your device!</source>
        <extracomment>Upload of a supplier name refused as a duplicate.</extracomment>
        <translation>Un fournisseur portant ce nom existe déjà sur votre appareil&#xa0;!</translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>records read.</source>
        <comment>with a count</comment>
        <extracomment>End of a download, in the form the count takes. English, German, French, Italian: &quot;&lt;count&gt; records read.&quot;; Polish, Spanish, Russian: &quot;&lt;this text&gt; &lt;count&gt; &lt;&apos;records.&apos;&gt;&quot;.</extracomment>
        <translation>
            <numerusform>enregistrement lu.</numerusform>
            <numerusform>enregistrements lus.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>records.</source>
        <comment>with a count</comment>
        <extracomment>End of a download, after the count in Polish, Spanish and Russian, in the form the count takes.</extracomment>
        <translation>
            <numerusform>enregistrement.</numerusform>
            <numerusform>enregistrements.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ErrorHandler</name>
    <message>
        <location filename="../../app/ErrorHandler.cpp" line="+34"/>
        <source>An unexpected error occurred.</source>
        <translation>Une erreur inattendue s&apos;est produite.</translation>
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
        <translation>Nom fournisseur ZQMM</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Supplier name</source>
        <translation>Nom du fournisseur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Species</source>
        <translation>Espèce</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Measurement date</source>
        <translation>Date de mesure</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Moisture</source>
        <translation>Humidité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Density</source>
        <translation>Poids spécifique</translation>
    </message>
</context>
<context>
    <name>LogoPicture</name>
    <message>
        <location filename="../../customise/LogoPicture.cpp" line="+63"/>
        <source>The logo picture %1 does not exist.</source>
        <translation>L’image du logo %1 n’existe pas.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The file %1 is not a picture this program can read (%2).</source>
        <translation>Le fichier %1 n’est pas une image que ce programme sait lire (%2).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The picture %1 is %2 x %3 pixels, too large to be used as a logo.</source>
        <translation>L’image %1 fait %2 x %3 pixels, trop grande pour servir de logo.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The picture %1 is incomplete: the file ends before the picture does.</source>
        <translation>L’image %1 est incomplète : le fichier se termine avant l’image.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The picture %1 could not be read: %2.</source>
        <translation>Impossible de lire l’image %1 : %2.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Bitmaps (*.bmp)</source>
        <translation>Images bitmap (*.bmp)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All pictures (%1)</source>
        <translation>Toutes les images (%1)</translation>
    </message>
</context>
<context>
    <name>LogoUpload</name>
    <message>
        <location filename="../../customise/LogoUpload.cpp" line="+12"/>
        <source>No logo picture is loaded. Open a picture first, then load it to the device.</source>
        <translation>Aucune image de logo n’est chargée. Ouvrez d’abord une image, puis chargez-la dans l’appareil.</translation>
    </message>
</context>
<context>
    <name>MeterLink</name>
    <message>
        <location filename="../../device/MeterLink.cpp" line="+191"/>
        <source>The meter at %1 cannot be opened: this user has no access to it. Add the user to the group &quot;dialout&quot; and log in again, or install the program&apos;s package, whose udev rule gives access to whoever is logged in.</source>
        <translation>L&apos;appareil sur %1 ne peut pas être ouvert : cet utilisateur n&apos;y a pas accès. Ajoutez l&apos;utilisateur au groupe &quot;dialout&quot; et reconnectez-vous, ou installez le paquet du programme, dont la règle udev donne l&apos;accès à l&apos;utilisateur connecté.</translation>
    </message>
</context>
<context>
    <name>MeterUpload</name>
    <message>
        <location filename="../../customise/MeterUpload.cpp" line="+36"/>
        <source>The program is already exchanging data with the meter. Try again when that has finished.</source>
        <translation>Le programme échange déjà des données avec l’appareil de mesure. Réessayez une fois l’échange terminé.</translation>
    </message>
</context>
<context>
    <name>SpeciesTable</name>
    <message>
        <location filename="../SpeciesTable.cpp" line="+108"/>
        <source>The species file %1 could not be read (%2). Species names will be empty.</source>
        <translation>Le fichier des espèces %1 n&apos;a pas pu être lu (%2). Les noms des espèces resteront vides.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The species file %1 has lines that were not loaded: %2. Each line must begin with its row number, from 0 to %3, followed by &quot;#&quot;.</source>
        <translation>Ces lignes du fichier des espèces %1 n&apos;ont pas été chargées&#xa0;: %2. Chaque ligne doit commencer par son numéro, de 0 à %3, suivi de «&#xa0;#&#xa0;».</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>In the species file %1 these lines have more than %2 names; the names after the first %2 were not loaded: %3.</source>
        <translation>Dans le fichier des espèces %1, ces lignes comptent plus de %2 noms&#xa0;; les noms au-delà des %2 premiers n&apos;ont pas été chargés&#xa0;: %3.</translation>
    </message>
</context>
<context>
    <name>TDatabaseForm</name>
    <message>
        <location filename="../../app/TDatabaseForm.cpp" line="+112"/>
        <source>Measurement database</source>
        <translation>Base de mesures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On this computer (the database file ZQMBASE.fb)</source>
        <translation>Sur cet ordinateur (le fichier de base ZQMBASE.fb)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On a Firebird server, shared by several computers</source>
        <translation>Sur un serveur Firebird, partagée par plusieurs ordinateurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server:</source>
        <translation>Serveur :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database path or alias:</source>
        <translation>Chemin ou alias de la base :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User name:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kept in the desktop&apos;s password store</source>
        <translation>conservé dans le trousseau du bureau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The database on the server must hold the program&apos;s tables: see &quot;Several computers, one database&quot; in the README for setting up the server and copying this computer&apos;s data to it.</source>
        <translation>La base sur le serveur doit contenir les tables du programme : la section « Several computers, one database » du README explique comment préparer le serveur et y copier les données de cet ordinateur.</translation>
    </message>
</context>
<context>
    <name>TDostawcyForm</name>
    <message>
        <location filename="../../customise/TDostawcyForm.cpp" line="+54"/>
        <source>Suppliers</source>
        <translation>Fournisseurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New supplier ZQMM name:</source>
        <translation>Nouveau nom de fournisseur ZQMM :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load new supplier name to the device</source>
        <translation>Charger le nouveau nom de fournisseur dans l’appareil</translation>
    </message>
</context>
<context>
    <name>TFormEditName</name>
    <message>
        <location filename="../../dialogs/TFormEditName.cpp" line="+47"/>
        <source>Enter new name:</source>
        <translation>Nouveau nom :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TLogoZQMForm</name>
    <message>
        <location filename="../../customise/TLogoZQMForm.cpp" line="+102"/>
        <location line="+14"/>
        <source>Open logo picture</source>
        <translation>Ouvrir l’image du logo</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Owner details</source>
        <translation>Infos propriétaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logo on the printout</source>
        <translation>Logo sur l’impression</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load logo picture to the device</source>
        <translation>Charger le logo dans l’appareil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove logo from the device</source>
        <translation>Supprimer le logo de l’appareil</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line %1:</source>
        <translation>Ligne %1 :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load texts to the device</source>
        <translation>Charger les textes dans l’appareil</translation>
    </message>
</context>
<context>
    <name>TMainUniZQMForm</name>
    <message>
        <location filename="../../app/MainWindowLayout.cpp" line="+258"/>
        <source>Device:</source>
        <translation>Appareil :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SN:</source>
        <translation>N° série :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FV:</source>
        <translation>Version :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>START</source>
        <translation>DÉMARRER</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export to PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export data</source>
        <translation>Exporter les données</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mark results by date</source>
        <translation>Marquer les résultats par date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>from:</source>
        <translation>du :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>to:</source>
        <translation>au :</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Adding data from multiple devices</source>
        <translation>Ajout de données de plusieurs appareils</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Owner details</source>
        <translation>Infos propriétaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suppliers</source>
        <translation>Fournisseurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contact us</source>
        <translation>Nous contacter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database...</source>
        <translation>Base de données...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Moisture results</source>
        <translation>Résultats d&apos;humidité</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Edit supplier name</source>
        <translation>Modifier le nom du fournisseur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete object</source>
        <translation>Supprimer l&apos;objet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete marked records</source>
        <translation>Supprimer les enregistrements marqués</translation>
    </message>
    <message>
        <location filename="../../app/TMainUniZQMForm.cpp" line="+100"/>
        <source>Password of the user %1 on the Firebird server %2:</source>
        <translation>Mot de passe de l&apos;utilisateur %1 sur le serveur Firebird %2 :</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+8"/>
        <source>Measurement database</source>
        <translation>Base de mesures</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use the database on this computer instead? (No: the program stays without a database until you choose one with &quot;Database...&quot;.)</source>
        <translation>Utiliser plutôt la base de cet ordinateur ? (Non : le programme reste sans base jusqu&apos;à ce que vous en choisissiez une avec « Base de données... ».)</translation>
    </message>
    <message>
        <location line="+205"/>
        <source>The measurement database is not open, so nothing can be downloaded from the meter. Restart the program after correcting the problem reported at start-up.</source>
        <translation>La base des mesures n&apos;est pas ouverte : rien ne peut être téléchargé depuis l&apos;appareil. Corrigez le problème signalé au démarrage, puis relancez le programme.</translation>
    </message>
    <message>
        <location filename="../../app/MainWindowChart.cpp" line="+83"/>
        <source>The printer could not be started.</source>
        <translation>Impossible de démarrer l’imprimante.</translation>
    </message>
</context>
<context>
    <name>TProgresForm</name>
    <message>
        <location filename="../../dialogs/TProgresForm.cpp" line="+49"/>
        <source>Searching</source>
        <translation>Recherche en cours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device not connected</source>
        <translation>Appareil non connecté</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transferring Data</source>
        <translation>Transfert des données</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transfer error</source>
        <translation>Erreur de transfert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installing FTDI driver</source>
        <translation>Installation du pilote FTDI</translation>
    </message>
</context>
<context>
    <name>TPytForm</name>
    <message>
        <location filename="../../dialogs/TPytForm.cpp" line="+43"/>
        <source>Deleting records.<byte value="xd"/>
Are you sure?</source>
        <translation>Suppression des enregistrements.<byte value="xd"/>
Êtes-vous sûr ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deleting an object and its records.<byte value="xd"/>
Are you sure?</source>
        <translation>Supprimer l&apos;objet et ses mesures.<byte value="xd"/>
Êtes-vous sûr ?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TWykresForm</name>
    <message>
        <location filename="../../chart/TWykresForm.cpp" line="+112"/>
        <source>Print chart</source>
        <translation>Imprimer le graphique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export to picture</source>
        <translation>Exporter en image</translation>
    </message>
</context>
<context>
    <name>ZqmDatabase</name>
    <message>
        <location filename="../../db/EmbeddedEngine.cpp" line="+57"/>
        <source>The database engine cannot use a folder for its lock files (tried %1). Check that the folder can be created and written, or name one in the environment variable FIREBIRD_LOCK.</source>
        <translation>Le moteur de base de données ne peut utiliser aucun dossier pour ses fichiers de verrouillage (essayé : %1). Vérifiez que le dossier peut être créé et qu&apos;il est accessible en écriture, ou indiquez-en un dans la variable d&apos;environnement FIREBIRD_LOCK.</translation>
    </message>
    <message>
        <location filename="../../db/OpenFailure.cpp" line="+68"/>
        <source>no Firebird server answers at that address. Check the server&apos;s name and port, that the server is running, and that no firewall stands between.</source>
        <translation>aucun serveur Firebird ne répond à cette adresse. Vérifiez le nom et le port du serveur, que le serveur fonctionne et qu&apos;aucun pare-feu ne bloque la connexion.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the server refused the user name and password. Check both, or ask the server&apos;s administrator for a login.</source>
        <translation>le serveur a refusé le nom d&apos;utilisateur et le mot de passe. Vérifiez-les, ou demandez un compte à l&apos;administrateur du serveur.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the password is Firebird&apos;s documented default password, which everybody knows. Give the server&apos;s administrator user a password of its own, or use another user.</source>
        <translation>le mot de passe est le mot de passe par défaut documenté de Firebird, que tout le monde connaît. Donnez à l&apos;administrateur du serveur un mot de passe propre, ou utilisez un autre utilisateur.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the server has no database at that path or alias. Check the path, or put the program&apos;s tables on the server first (see the README).</source>
        <translation>le serveur n&apos;a pas de base à ce chemin ou sous cet alias. Vérifiez le chemin, ou créez d&apos;abord les tables du programme sur le serveur (voir le README).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the server cannot read and write the database file. Check the file&apos;s permissions on the server.</source>
        <translation>le serveur ne peut pas lire et écrire le fichier de la base. Vérifiez les droits du fichier sur le serveur.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the database on the server is not the program&apos;s measurement database. Put the program&apos;s tables on it first (see the README).</source>
        <translation>la base sur le serveur n&apos;est pas la base de mesures du programme. Créez-y d&apos;abord les tables du programme (voir le README).</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the file does not exist. The database file ZQMBASE.fb belongs in the program&apos;s folder; reinstall the program or put the file back.</source>
        <translation>le fichier n&apos;existe pas. Le fichier de base de données ZQMBASE.fb doit se trouver dans le dossier du programme ; réinstallez le programme ou remettez le fichier en place.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the program is not allowed to read the file. Check the file&apos;s permissions.</source>
        <translation>le programme n&apos;est pas autorisé à lire le fichier. Vérifiez les droits d&apos;accès du fichier.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file is read-only, and the program needs to write to it. Make the file writable for your user (and check that its folder is not on a read-only medium).</source>
        <translation>le fichier est en lecture seule, et le programme doit pouvoir y écrire. Rendez le fichier accessible en écriture pour votre utilisateur (et vérifiez que son dossier ne se trouve pas sur un support en lecture seule).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the file is not a database (it is not a Firebird database file). Restore the file from a backup or reinstall the program.</source>
        <translation>le fichier n&apos;est pas une base de données (ce n&apos;est pas un fichier de base de données Firebird). Restaurez le fichier à partir d&apos;une sauvegarde ou réinstallez le programme.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file is damaged: it is shorter than a database file must be. Restore the file from a backup or reinstall the program.</source>
        <translation>le fichier est endommagé : il est plus court que ne doit l&apos;être un fichier de base de données. Restaurez le fichier à partir d&apos;une sauvegarde ou réinstallez le programme.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file was written by another version of the Firebird database engine and cannot be opened by this one.</source>
        <translation>le fichier a été écrit par une autre version du moteur de base de données Firebird et ne peut pas être ouvert par celle-ci.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the database is in use by another copy of the program. Close the other copy (only one copy can work with the database at a time) and start the program again.</source>
        <translation>la base de données est utilisée par une autre copie du programme. Fermez l&apos;autre copie (une seule copie à la fois peut travailler avec la base de données) et redémarrez le programme.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the database engine cannot use its folder for lock files. Check the folder named in the details, or name another one in the environment variable FIREBIRD_LOCK.</source>
        <translation>le moteur de base de données ne peut pas utiliser son dossier de fichiers de verrouillage. Vérifiez le dossier indiqué dans les détails, ou indiquez-en un autre dans la variable d&apos;environnement FIREBIRD_LOCK.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the embedded Firebird database engine is not installed or cannot be loaded.</source>
        <translation>le moteur de base de données Firebird embarqué n&apos;est pas installé ou ne peut pas être chargé.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file is a database, but not the program&apos;s measurement database.</source>
        <translation>le fichier est une base de données, mais pas la base de mesures du programme.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the database engine refused to open it.</source>
        <translation>le moteur de base de données a refusé de l&apos;ouvrir.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot open the database file &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier de base de données « %1 » : %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+16"/>
        <source>Details: %1</source>
        <translation>Détails : %1</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Cannot open the database &quot;%1&quot; on the Firebird server: %2</source>
        <translation>Impossible d&apos;ouvrir la base « %1 » sur le serveur Firebird : %2</translation>
    </message>
    <message>
        <location filename="../../db/Procedures.cpp" line="+24"/>
        <source>The database file &quot;%1&quot; reported an error in %2: %3</source>
        <translation>Le fichier de base de données « %1 » a signalé une erreur (%2) : %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The database file &quot;%1&quot; is busy: %2 was tried %3 times, and each time another change to the same data was being made. Nothing of it was written; please try again.

%4</source>
        <translation>Le fichier de base de données « %1 » est occupé (%2) : %3 tentatives, et à chaque fois les mêmes données étaient en cours de modification par une autre opération. Rien n&apos;a été enregistré ; veuillez réessayer.

%4</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The database is not connected (%1).</source>
        <translation>La base de données n&apos;est pas connectée (%1).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: a transaction is already open on the connection.</source>
        <translation>%1 : une transaction est déjà ouverte sur la connexion.</translation>
    </message>
    <message>
        <location line="+279"/>
        <source>ticking an object line</source>
        <translation>marquage d&apos;une ligne d&apos;objet</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ticking a result</source>
        <translation>marquage d&apos;un résultat</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>deleting a result</source>
        <translation>suppression d&apos;un résultat</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>deleting results</source>
        <translation>suppression de résultats</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>deleting an object line</source>
        <translation>suppression d&apos;une ligne d&apos;objet</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>renaming a supplier</source>
        <translation>renommage d&apos;un fournisseur</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>storing the language</source>
        <translation>enregistrement de la langue</translation>
    </message>
    <message>
        <location filename="../../db/ZqmDatabase.cpp" line="+64"/>
        <source>Qt&apos;s Firebird driver (QIBASE plugin) is not available.</source>
        <translation>Le pilote Firebird de Qt (module QIBASE) n&apos;est pas disponible.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Missing tables or views: %1.</source>
        <translation>Tables ou vues manquantes : %1.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The database is not connected.</source>
        <translation>La base de données n&apos;est pas connectée.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The database file &quot;%1&quot; reported an error reading %2: %3</source>
        <translation>Le fichier de base de données « %1 » a signalé une erreur à la lecture de la table %2 : %3</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The configuration table KONFIGURACJA has no row.</source>
        <translation>La table de configuration KONFIGURACJA ne contient aucune ligne.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The devices table VRZDEVICES has no row with IDDEV %1.</source>
        <translation>La table des appareils VRZDEVICES ne contient aucune ligne avec IDDEV %1.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The configuration table is not open (storing the language).</source>
        <translation>La table de configuration n&apos;est pas ouverte (enregistrement de la langue).</translation>
    </message>
    <message>
        <location filename="../../db/DataFolder.cpp" line="+22"/>
        <source>The program&apos;s folder cannot be written, so the measurement database is kept in %1, but it cannot be set up there: %2</source>
        <translation>Le dossier du programme n&apos;est pas accessible en écriture, la base de mesures est donc conservée dans %1, mais elle ne peut pas y être mise en place : %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>the folder cannot be created.</source>
        <translation>le dossier ne peut pas être créé.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the empty database %1 delivered with the program is missing.</source>
        <translation>la base vide %1 livrée avec le programme est absente.</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+14"/>
        <source>%1 could not be copied there (%2).</source>
        <translation>%1 n&apos;a pas pu y être copié (%2).</translation>
    </message>
</context>
<context>
    <name>report</name>
    <message>
        <location filename="../../report/DisplayFormat.cpp" line="+71"/>
        <source>Unknown number format &quot;%1&quot;.</source>
        <translation>Format numérique inconnu « %1 ».</translation>
    </message>
    <message>
        <location filename="../../report/PdfOutput.cpp" line="+14"/>
        <source>PDF document</source>
        <translation>Document PDF</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The PDF writer could not start.</source>
        <translation>L’écriture du PDF n’a pas pu démarrer.</translation>
    </message>
    <message>
        <location filename="../../report/ReportEngine.cpp" line="+174"/>
        <source>The report template %1 names the rule %2, which this program does not have.</source>
        <translation>Le modèle de rapport %1 désigne la règle %2, que ce programme ne connaît pas.</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>The report template %1 refers to the dataset &quot;%2&quot;, which this program does not provide.</source>
        <translation>Le modèle de rapport %1 fait référence au jeu de données « %2 », que ce programme ne fournit pas.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The report template %1 refers to the field %2.&quot;%3&quot;, which does not exist.</source>
        <translation>Le modèle de rapport %1 fait référence au champ %2.&quot;%3&quot;, qui n’existe pas.</translation>
    </message>
    <message>
        <location line="+231"/>
        <source>No report template is loaded.</source>
        <translation>Aucun modèle de rapport n’est chargé.</translation>
    </message>
    <message>
        <location filename="../../report/JpegOutput.cpp" line="+52"/>
        <location filename="../../report/ReportOutput.cpp" line="+73"/>
        <source>The file %1 cannot be written: %2.</source>
        <translation>Impossible d’écrire le fichier %1 : %2.</translation>
    </message>
    <message>
        <location filename="../../report/ReportOutput.cpp" line="+31"/>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <location filename="../../report/ReportRunner.cpp" line="+19"/>
        <source>The report data cannot be read: %1</source>
        <translation>Impossible de lire les données du rapport : %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The measurement database is not open, so there is nothing to report.</source>
        <translation>La base des mesures n’est pas ouverte : il n’y a rien à mettre dans le rapport.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>There is no output &quot;%1&quot;.</source>
        <translation>Le format de sortie « %1 » n’existe pas.</translation>
    </message>
    <message>
        <location filename="../../report/TemplateLoader.cpp" line="+29"/>
        <source>the file does not begin with a &lt;report&gt; element</source>
        <translation>le fichier ne commence pas par un élément &lt;report&gt;</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+46"/>
        <location line="+262"/>
        <source>unknown element &lt;%1&gt;</source>
        <translation>élément &lt;%1&gt; inconnu</translation>
    </message>
    <message>
        <location line="-293"/>
        <source>The report template %1 is not valid: line %2: %3.</source>
        <translation>Le modèle de rapport %1 n’est pas valide : ligne %2 : %3.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>unexpected text &quot;%1&quot;</source>
        <translation>texte inattendu « %1 »</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+151"/>
        <source>unknown attribute &quot;%1&quot; of &lt;%2&gt;</source>
        <translation>attribut « %1 » inconnu pour &lt;%2&gt;</translation>
    </message>
    <message>
        <location line="-141"/>
        <source>attribute &quot;%1&quot; has the invalid value &quot;%2&quot;</source>
        <translation>l’attribut « %1 » a la valeur non valide « %2 »</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+132"/>
        <source>attribute &quot;%1&quot; is missing</source>
        <translation>l’attribut « %1 » manque</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>the page is too small</source>
        <translation>la page est trop petite</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the margins leave no room on the page</source>
        <translation>les marges ne laissent aucune place sur la page</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>unknown band kind &quot;%1&quot;</source>
        <translation>type de bande « %1 » inconnu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a second band of kind %1</source>
        <translation>une deuxième bande de type %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>the style &quot;%1&quot; is not defined</source>
        <translation>le style « %1 » n’est pas défini</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>malformed field reference %1</source>
        <translation>référence de champ mal formée %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>the picture %1 cannot be read: %2</source>
        <translation>impossible de lire l’image %1 : %2</translation>
    </message>
    <message>
        <location line="+94"/>
        <location line="+5"/>
        <source>The report template %1 cannot be opened: %2.</source>
        <translation>Impossible d’ouvrir le modèle de rapport %1 : %2.</translation>
    </message>
    <message>
        <location filename="../../report/JpegOutput.cpp" line="-38"/>
        <source>JPEG picture</source>
        <translation>Image JPEG</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>the report has no page</source>
        <translation>le rapport n’a aucune page</translation>
    </message>
    <message>
        <location filename="../../report/export/DataOutputs.cpp" line="+15"/>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Page %1</source>
        <translation>Page n° %1</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Text file</source>
        <translation>Fichier texte</translation>
    </message>
</context>
<context>
    <name>report::ReportPreview</name>
    <message>
        <location filename="../../report/ReportPreview.cpp" line="+24"/>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export the report to a file</source>
        <translation>Exporter le rapport dans un fichier</translation>
    </message>
</context>
</TS>
