<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BrowseController</name>
    <message>
        <location filename="../../browse/BrowseController.cpp" line="+27"/>
        <source>The %1 could not be opened: %2</source>
        <translation>No se pudo abrir %1: %2</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>object view</source>
        <translation>la lista de objetos</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>result view</source>
        <translation>la lista de resultados</translation>
    </message>
    <message>
        <location line="+191"/>
        <source>list of marked records</source>
        <translation>la lista de registros marcados</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The supplier name is %1 characters long; at most %2 fit.
The name was not changed.</source>
        <translation>El nombre del proveedor tiene %1 caracteres; caben como máximo %2.
El nombre no se ha cambiado.</translation>
    </message>
</context>
<context>
    <name>ChartData</name>
    <message>
        <location filename="../../chart/ChartData.cpp" line="+118"/>
        <source>The results for the chart could not be read: %1</source>
        <translation>No se pudieron leer los resultados para el gráfico: %1</translation>
    </message>
</context>
<context>
    <name>DatabaseChoice</name>
    <message>
        <location filename="../../app/DatabaseChoice.cpp" line="+43"/>
        <source>No password was given for the server login.</source>
        <translation>No se ha indicado ninguna contraseña para el acceso al servidor.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The password could not be kept in the desktop&apos;s password store, so it will be asked for at the next start.

%1</source>
        <translation>No se ha podido guardar la contraseña en el almacén de contraseñas del escritorio; se volverá a pedir en el próximo inicio.

%1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The measurement database is not open. Choose where it is with the &quot;Database&quot; button in the window&apos;s header.

%1</source>
        <translation>La base de datos de mediciones no está abierta. Indique dónde está con el botón «Base de datos» de la cabecera de la ventana.

%1</translation>
    </message>
</context>
<context>
    <name>DatabaseLocation</name>
    <message>
        <location filename="../../app/DatabaseLocation.cpp" line="+47"/>
        <source>Enter the name or address of the Firebird server.</source>
        <translation>Escriba el nombre o la dirección del servidor Firebird.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server name &quot;%1&quot; is not a host name or address.</source>
        <translation>El nombre de servidor «%1» no es un nombre de host ni una dirección.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The port must be a number from 1 to 65535 (Firebird&apos;s own is 3050).</source>
        <translation>El puerto debe ser un número de 1 a 65535 (el de Firebird es 3050).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter the database&apos;s path on the server, or its alias there.</source>
        <translation>Escriba la ruta de la base de datos en el servidor, o su alias allí.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter the user name of the server login.</source>
        <translation>Escriba el nombre de usuario para el acceso al servidor.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enter the password of the server login.</source>
        <translation>Escriba la contraseña para el acceso al servidor.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is Firebird&apos;s documented default password, which everybody knows; the program does not use it. Give the login a password of its own.</source>
        <translation>Es la contraseña predeterminada documentada de Firebird, que todo el mundo conoce; el programa no la usa. Asigne a esa cuenta una contraseña propia.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Database: on this computer</source>
        <translation>Base de datos: en este ordenador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database: %1 on the Firebird server %2:%3, user %4</source>
        <translation>Base de datos: %1 en el servidor Firebird %2:%3, usuario %4</translation>
    </message>
</context>
<context>
    <name>DesignedLexicon</name>
    <message>
        <location filename="../DesignedLexicon.cpp" line="+14"/>
        <source>Microsoft Office Excel not installed</source>
        <extracomment>Shown when the spreadsheet export to Excel is chosen without Excel installed.</extracomment>
        <translation>Microsoft Office Excel no está instalado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Office Calc  not installed</source>
        <extracomment>Shown when the spreadsheet export to Calc is chosen without it installed.</extracomment>
        <translation>Open Office Calc no está instalado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Grain Moisture Meter</source>
        <extracomment>Name of another instrument of the range (not shown at present).</extracomment>
        <translation>Medidor de humedad de granos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hay and Straw Moisture Meter</source>
        <extracomment>Name of another instrument of the range (not shown at present).</extracomment>
        <translation>Medidor de humedad de heno y paja</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hectolitre Weight Tester</source>
        <extracomment>Name of another instrument of the range: the hectolitre weight (test weight) tester.</extracomment>
        <translation>Balanza de peso hectolítrico</translation>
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
        <translation>Humedad</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>records read.</source>
        <extracomment>End of a download. English, German, French, Italian: &quot;&lt;count&gt; records read.&quot;; Polish, Spanish, Russian: &quot;&lt;this text&gt; &lt;count&gt; &lt;item &apos;records.&apos;&gt;&quot;.</extracomment>
        <translation>Se han leído</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>records.</source>
        <extracomment>End of a download, after the count in Polish, Spanish and Russian.</extracomment>
        <translation>registros.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No objects to report</source>
        <extracomment>The report was asked for but nothing is ticked.</extracomment>
        <translation>No hay objetos para el informe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Grain Moisture and Density Meter</source>
        <extracomment>Name of the meter shown after it has been identified; also on the banner.</extracomment>
        <translation>Medidor de humedad y densidad de granos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Density</source>
        <extracomment>Chart legend of the density series (kg/hl).</extracomment>
        <translation>Densidad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please turn on your Bluetooth printer!</source>
        <extracomment>Reminder before the meter&apos;s printer is driven.</extracomment>
        <translation>¡Encienda su impresora Bluetooth!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A supplier with this name is already on your device!</source>
        <extracomment>Upload of a supplier name refused as a duplicate.</extracomment>
        <translation>¡Ya existe un proveedor con este nombre en su dispositivo!</translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>records read.</source>
        <comment>with a count</comment>
        <extracomment>End of a download, in the form the count takes. English, German, French, Italian: &quot;&lt;count&gt; records read.&quot;; Polish, Spanish, Russian: &quot;&lt;this text&gt; &lt;count&gt; &lt;&apos;records.&apos;&gt;&quot;.</extracomment>
        <translation>
            <numerusform>Se ha leído</numerusform>
            <numerusform>Se han leído</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>records.</source>
        <comment>with a count</comment>
        <extracomment>End of a download, after the count in Polish, Spanish and Russian, in the form the count takes.</extracomment>
        <translation>
            <numerusform>registro.</numerusform>
            <numerusform>registros.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ErrorHandler</name>
    <message>
        <location filename="../../app/ErrorHandler.cpp" line="+34"/>
        <source>An unexpected error occurred.</source>
        <translation>Se ha producido un error inesperado.</translation>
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
        <translation>Nombre proveedor ZQMM</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Supplier name</source>
        <translation>Nombre del proveedor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Species</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Measurement date</source>
        <translation>Fecha de medición</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Moisture</source>
        <translation>Humedad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Density</source>
        <translation>Peso específico</translation>
    </message>
</context>
<context>
    <name>LogoPicture</name>
    <message>
        <location filename="../../customise/LogoPicture.cpp" line="+63"/>
        <source>The logo picture %1 does not exist.</source>
        <translation>La imagen del logotipo %1 no existe.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The file %1 is not a picture this program can read (%2).</source>
        <translation>El archivo %1 no es una imagen que este programa pueda leer (%2).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The picture %1 is %2 x %3 pixels, too large to be used as a logo.</source>
        <translation>La imagen %1 tiene %2 x %3 píxeles, demasiado grande para usarla como logotipo.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The picture %1 is incomplete: the file ends before the picture does.</source>
        <translation>La imagen %1 está incompleta: el archivo termina antes que la imagen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The picture %1 could not be read: %2.</source>
        <translation>No se pudo leer la imagen %1: %2.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Bitmaps (*.bmp)</source>
        <translation>Mapas de bits (*.bmp)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All pictures (%1)</source>
        <translation>Todas las imágenes (%1)</translation>
    </message>
</context>
<context>
    <name>LogoUpload</name>
    <message>
        <location filename="../../customise/LogoUpload.cpp" line="+12"/>
        <source>No logo picture is loaded. Open a picture first, then load it to the device.</source>
        <translation>No hay ninguna imagen de logotipo cargada. Abra primero una imagen y luego cárguela en el dispositivo.</translation>
    </message>
</context>
<context>
    <name>MeterLink</name>
    <message>
        <location filename="../../device/MeterLink.cpp" line="+191"/>
        <source>The meter at %1 cannot be opened: this user has no access to it. Add the user to the group &quot;dialout&quot; and log in again, or install the program&apos;s package, whose udev rule gives access to whoever is logged in.</source>
        <translation>No se puede abrir el medidor en %1: este usuario no tiene acceso a él. Añada el usuario al grupo &quot;dialout&quot; y vuelva a iniciar sesión, o instale el paquete del programa, cuya regla udev da acceso al usuario conectado.</translation>
    </message>
</context>
<context>
    <name>MeterUpload</name>
    <message>
        <location filename="../../customise/MeterUpload.cpp" line="+36"/>
        <source>The program is already exchanging data with the meter. Try again when that has finished.</source>
        <translation>El programa ya está intercambiando datos con el medidor. Inténtelo de nuevo cuando haya terminado.</translation>
    </message>
</context>
<context>
    <name>SpeciesTable</name>
    <message>
        <location filename="../SpeciesTable.cpp" line="+108"/>
        <source>The species file %1 could not be read (%2). Species names will be empty.</source>
        <translation>No se pudo leer el archivo de especies %1 (%2). Los nombres de las especies quedarán vacíos.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The species file %1 has lines that were not loaded: %2. Each line must begin with its row number, from 0 to %3, followed by &quot;#&quot;.</source>
        <translation>Estas líneas del archivo de especies %1 no se cargaron: %2. Cada línea debe comenzar con su número, de 0 a %3, seguido de &quot;#&quot;.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>In the species file %1 these lines have more than %2 names; the names after the first %2 were not loaded: %3.</source>
        <translation>En el archivo de especies %1 estas líneas tienen más de %2 nombres; los nombres posteriores a los %2 primeros no se cargaron: %3.</translation>
    </message>
</context>
<context>
    <name>TDatabaseForm</name>
    <message>
        <location filename="../../app/TDatabaseForm.cpp" line="+112"/>
        <source>Measurement database</source>
        <translation>Base de datos de mediciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On this computer (the database file ZQMBASE.fb)</source>
        <translation>En este ordenador (el archivo de base de datos ZQMBASE.fb)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On a Firebird server, shared by several computers</source>
        <translation>En un servidor Firebird, compartida por varios ordenadores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server:</source>
        <translation>Servidor:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database path or alias:</source>
        <translation>Ruta o alias de la base:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User name:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kept in the desktop&apos;s password store</source>
        <translation>se guarda en el almacén de contraseñas del escritorio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The database on the server must hold the program&apos;s tables: see &quot;Several computers, one database&quot; in the README for setting up the server and copying this computer&apos;s data to it.</source>
        <translation>La base de datos del servidor debe contener las tablas del programa: la sección «Several computers, one database» del README explica cómo preparar el servidor y copiar en él los datos de este ordenador.</translation>
    </message>
</context>
<context>
    <name>TDostawcyForm</name>
    <message>
        <location filename="../../customise/TDostawcyForm.cpp" line="+54"/>
        <source>Suppliers</source>
        <translation>Proveedores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New supplier ZQMM name:</source>
        <translation>Nuevo nombre de proveedor ZQMM:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load new supplier name to the device</source>
        <translation>Cargar el nuevo nombre de proveedor en el dispositivo</translation>
    </message>
</context>
<context>
    <name>TFormEditName</name>
    <message>
        <location filename="../../dialogs/TFormEditName.cpp" line="+47"/>
        <source>Enter new name:</source>
        <translation>Nuevo nombre:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TLogoZQMForm</name>
    <message>
        <location filename="../../customise/TLogoZQMForm.cpp" line="+102"/>
        <location line="+14"/>
        <source>Open logo picture</source>
        <translation>Abrir imagen del logotipo</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Owner details</source>
        <translation>Datos del propietario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logo on the printout</source>
        <translation>Logotipo en la impresión</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load logo picture to the device</source>
        <translation>Cargar el logotipo en el dispositivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove logo from the device</source>
        <translation>Quitar el logotipo del dispositivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line %1:</source>
        <translation>Línea %1:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load texts to the device</source>
        <translation>Cargar los textos en el dispositivo</translation>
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
        <translation>N.º serie:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FV:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>START</source>
        <translation>INICIAR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export to PDF</source>
        <translation>Exportar a PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export data</source>
        <translation>Exportar datos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mark results by date</source>
        <translation>Marcar resultados por fecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>from:</source>
        <translation>desde:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>to:</source>
        <translation>hasta:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Adding data from multiple devices</source>
        <translation>Añadir datos de varios dispositivos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Owner details</source>
        <translation>Datos del propietario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suppliers</source>
        <translation>Proveedores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contact us</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database...</source>
        <translation>Base de datos...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Moisture results</source>
        <translation>Resultados de humedad</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Edit supplier name</source>
        <translation>Editar nombre del proveedor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete object</source>
        <translation>Eliminar objeto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete marked records</source>
        <translation>Eliminar registros marcados</translation>
    </message>
    <message>
        <location filename="../../app/TMainUniZQMForm.cpp" line="+100"/>
        <source>Password of the user %1 on the Firebird server %2:</source>
        <translation>Contraseña del usuario %1 en el servidor Firebird %2:</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+8"/>
        <source>Measurement database</source>
        <translation>Base de datos de mediciones</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use the database on this computer instead? (No: the program stays without a database until you choose one with &quot;Database...&quot;.)</source>
        <translation>¿Usar en su lugar la base de datos de este ordenador? (No: el programa queda sin base de datos hasta que elija una con «Base de datos...».)</translation>
    </message>
    <message>
        <location line="+205"/>
        <source>The measurement database is not open, so nothing can be downloaded from the meter. Restart the program after correcting the problem reported at start-up.</source>
        <translation>La base de datos de mediciones no está abierta, por lo que no se puede descargar nada del medidor. Corrija el problema indicado al iniciar y vuelva a abrir el programa.</translation>
    </message>
    <message>
        <location filename="../../app/MainWindowChart.cpp" line="+83"/>
        <source>The printer could not be started.</source>
        <translation>No se pudo iniciar la impresora.</translation>
    </message>
</context>
<context>
    <name>TProgresForm</name>
    <message>
        <location filename="../../dialogs/TProgresForm.cpp" line="+49"/>
        <source>Searching</source>
        <translation>Buscando</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device not connected</source>
        <translation>Dispositivo no conectado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transferring Data</source>
        <translation>Transfiriendo datos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transfer error</source>
        <translation>Error de transferencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installing FTDI driver</source>
        <translation>Instalando el controlador FTDI</translation>
    </message>
</context>
<context>
    <name>TPytForm</name>
    <message>
        <location filename="../../dialogs/TPytForm.cpp" line="+43"/>
        <source>Deleting records.<byte value="xd"/>
Are you sure?</source>
        <translation>Eliminando registros.<byte value="xd"/>
¿Está seguro?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deleting an object and its records.<byte value="xd"/>
Are you sure?</source>
        <translation>Eliminando objeto y registros.<byte value="xd"/>
¿Está seguro?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TWykresForm</name>
    <message>
        <location filename="../../chart/TWykresForm.cpp" line="+112"/>
        <source>Print chart</source>
        <translation>Imprimir gráfico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export to picture</source>
        <translation>Exportar a imagen</translation>
    </message>
</context>
<context>
    <name>ZqmDatabase</name>
    <message>
        <location filename="../../db/EmbeddedEngine.cpp" line="+57"/>
        <source>The database engine cannot use a folder for its lock files (tried %1). Check that the folder can be created and written, or name one in the environment variable FIREBIRD_LOCK.</source>
        <translation>El motor de la base de datos no puede usar ninguna carpeta para sus archivos de bloqueo (se intentó %1). Compruebe que la carpeta se puede crear y que se puede escribir en ella, o indique una en la variable de entorno FIREBIRD_LOCK.</translation>
    </message>
    <message>
        <location filename="../../db/OpenFailure.cpp" line="+68"/>
        <source>no Firebird server answers at that address. Check the server&apos;s name and port, that the server is running, and that no firewall stands between.</source>
        <translation>ningún servidor Firebird responde en esa dirección. Compruebe el nombre y el puerto del servidor, que el servidor esté en marcha y que ningún cortafuegos lo impida.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the server refused the user name and password. Check both, or ask the server&apos;s administrator for a login.</source>
        <translation>el servidor ha rechazado el nombre de usuario y la contraseña. Compruebe ambos o pida un acceso al administrador del servidor.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the password is Firebird&apos;s documented default password, which everybody knows. Give the server&apos;s administrator user a password of its own, or use another user.</source>
        <translation>la contraseña es la contraseña predeterminada documentada de Firebird, que todo el mundo conoce. Asigne al administrador del servidor una contraseña propia o use otro usuario.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the server has no database at that path or alias. Check the path, or put the program&apos;s tables on the server first (see the README).</source>
        <translation>el servidor no tiene ninguna base de datos en esa ruta o con ese alias. Compruebe la ruta o cree antes las tablas del programa en el servidor (véase el README).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the server cannot read and write the database file. Check the file&apos;s permissions on the server.</source>
        <translation>el servidor no puede leer ni escribir el archivo de la base de datos. Compruebe los permisos del archivo en el servidor.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the database on the server is not the program&apos;s measurement database. Put the program&apos;s tables on it first (see the README).</source>
        <translation>la base de datos del servidor no es la base de mediciones del programa. Cree antes en ella las tablas del programa (véase el README).</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the file does not exist. The database file ZQMBASE.fb belongs in the program&apos;s folder; reinstall the program or put the file back.</source>
        <translation>el archivo no existe. El archivo de base de datos ZQMBASE.fb debe estar en la carpeta del programa; reinstale el programa o vuelva a colocar el archivo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the program is not allowed to read the file. Check the file&apos;s permissions.</source>
        <translation>el programa no tiene permiso para leer el archivo. Compruebe los permisos del archivo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file is read-only, and the program needs to write to it. Make the file writable for your user (and check that its folder is not on a read-only medium).</source>
        <translation>el archivo es de solo lectura y el programa necesita escribir en él. Conceda a su usuario permiso de escritura sobre el archivo (y compruebe que su carpeta no esté en un medio de solo lectura).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the file is not a database (it is not a Firebird database file). Restore the file from a backup or reinstall the program.</source>
        <translation>el archivo no es una base de datos (no es un archivo de base de datos Firebird). Restaure el archivo desde una copia de seguridad o reinstale el programa.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file is damaged: it is shorter than a database file must be. Restore the file from a backup or reinstall the program.</source>
        <translation>el archivo está dañado: es más corto de lo que debe ser un archivo de base de datos. Restaure el archivo desde una copia de seguridad o reinstale el programa.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file was written by another version of the Firebird database engine and cannot be opened by this one.</source>
        <translation>el archivo fue escrito por otra versión del motor de base de datos Firebird y esta no puede abrirlo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the database is in use by another copy of the program. Close the other copy (only one copy can work with the database at a time) and start the program again.</source>
        <translation>la base de datos está siendo usada por otra copia del programa. Cierre la otra copia (solo una copia puede trabajar con la base de datos a la vez) y vuelva a iniciar el programa.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the database engine cannot use its folder for lock files. Check the folder named in the details, or name another one in the environment variable FIREBIRD_LOCK.</source>
        <translation>el motor de la base de datos no puede usar su carpeta de archivos de bloqueo. Compruebe la carpeta indicada en los detalles o indique otra en la variable de entorno FIREBIRD_LOCK.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the embedded Firebird database engine is not installed or cannot be loaded.</source>
        <translation>el motor de base de datos Firebird integrado no está instalado o no se puede cargar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file is a database, but not the program&apos;s measurement database.</source>
        <translation>el archivo es una base de datos, pero no la base de datos de mediciones del programa.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the database engine refused to open it.</source>
        <translation>el motor de la base de datos se negó a abrirlo.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot open the database file &quot;%1&quot;: %2</source>
        <translation>No se puede abrir el archivo de base de datos «%1»: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+16"/>
        <source>Details: %1</source>
        <translation>Detalles: %1</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Cannot open the database &quot;%1&quot; on the Firebird server: %2</source>
        <translation>No se puede abrir la base de datos «%1» en el servidor Firebird: %2</translation>
    </message>
    <message>
        <location filename="../../db/Procedures.cpp" line="+24"/>
        <source>The database file &quot;%1&quot; reported an error in %2: %3</source>
        <translation>El archivo de base de datos «%1» notificó un error (%2): %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The database file &quot;%1&quot; is busy: %2 was tried %3 times, and each time another change to the same data was being made. Nothing of it was written; please try again.

%4</source>
        <translation>El archivo de base de datos «%1» está ocupado (%2): se intentó %3 veces y cada vez los mismos datos estaban siendo modificados por otra operación. No se guardó nada; inténtelo de nuevo.

%4</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The database is not connected (%1).</source>
        <translation>La base de datos no está conectada (%1).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: a transaction is already open on the connection.</source>
        <translation>%1: ya hay una transacción abierta en la conexión.</translation>
    </message>
    <message>
        <location line="+279"/>
        <source>ticking an object line</source>
        <translation>marcado de una línea de objeto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ticking a result</source>
        <translation>marcado de un resultado</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>deleting a result</source>
        <translation>eliminación de un resultado</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>deleting results</source>
        <translation>eliminación de resultados</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>deleting an object line</source>
        <translation>eliminación de una línea de objeto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>renaming a supplier</source>
        <translation>cambio de nombre de un proveedor</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>storing the language</source>
        <translation>guardado del idioma</translation>
    </message>
    <message>
        <location filename="../../db/ZqmDatabase.cpp" line="+64"/>
        <source>Qt&apos;s Firebird driver (QIBASE plugin) is not available.</source>
        <translation>El controlador Firebird de Qt (complemento QIBASE) no está disponible.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Missing tables or views: %1.</source>
        <translation>Faltan tablas o vistas: %1.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The database is not connected.</source>
        <translation>La base de datos no está conectada.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The database file &quot;%1&quot; reported an error reading %2: %3</source>
        <translation>El archivo de base de datos «%1» notificó un error al leer la tabla %2: %3</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The configuration table KONFIGURACJA has no row.</source>
        <translation>La tabla de configuración KONFIGURACJA no tiene ninguna fila.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The devices table VRZDEVICES has no row with IDDEV %1.</source>
        <translation>La tabla de dispositivos VRZDEVICES no tiene ninguna fila con IDDEV %1.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The configuration table is not open (storing the language).</source>
        <translation>La tabla de configuración no está abierta (guardado del idioma).</translation>
    </message>
    <message>
        <location filename="../../db/DataFolder.cpp" line="+22"/>
        <source>The program&apos;s folder cannot be written, so the measurement database is kept in %1, but it cannot be set up there: %2</source>
        <translation>No se puede escribir en la carpeta del programa, por lo que la base de mediciones se guarda en %1, pero no se puede preparar allí: %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>the folder cannot be created.</source>
        <translation>no se puede crear la carpeta.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the empty database %1 delivered with the program is missing.</source>
        <translation>falta la base vacía %1 entregada con el programa.</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+14"/>
        <source>%1 could not be copied there (%2).</source>
        <translation>no se pudo copiar %1 allí (%2).</translation>
    </message>
</context>
<context>
    <name>report</name>
    <message>
        <location filename="../../report/DisplayFormat.cpp" line="+71"/>
        <source>Unknown number format &quot;%1&quot;.</source>
        <translation>Formato numérico desconocido «%1».</translation>
    </message>
    <message>
        <location filename="../../report/PdfOutput.cpp" line="+14"/>
        <source>PDF document</source>
        <translation>Documento PDF</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The PDF writer could not start.</source>
        <translation>No se pudo iniciar la escritura del PDF.</translation>
    </message>
    <message>
        <location filename="../../report/ReportEngine.cpp" line="+174"/>
        <source>The report template %1 names the rule %2, which this program does not have.</source>
        <translation>La plantilla de informe %1 indica la regla %2, que este programa no conoce.</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>The report template %1 refers to the dataset &quot;%2&quot;, which this program does not provide.</source>
        <translation>La plantilla de informe %1 hace referencia al conjunto de datos «%2», que este programa no proporciona.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The report template %1 refers to the field %2.&quot;%3&quot;, which does not exist.</source>
        <translation>La plantilla de informe %1 hace referencia al campo %2.&quot;%3&quot;, que no existe.</translation>
    </message>
    <message>
        <location line="+231"/>
        <source>No report template is loaded.</source>
        <translation>No hay ninguna plantilla de informe cargada.</translation>
    </message>
    <message>
        <location filename="../../report/JpegOutput.cpp" line="+52"/>
        <location filename="../../report/ReportOutput.cpp" line="+73"/>
        <source>The file %1 cannot be written: %2.</source>
        <translation>No se puede escribir el archivo %1: %2.</translation>
    </message>
    <message>
        <location filename="../../report/ReportOutput.cpp" line="+31"/>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <location filename="../../report/ReportRunner.cpp" line="+19"/>
        <source>The report data cannot be read: %1</source>
        <translation>No se pueden leer los datos del informe: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The measurement database is not open, so there is nothing to report.</source>
        <translation>La base de datos de mediciones no está abierta, así que no hay nada que incluir en el informe.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>There is no output &quot;%1&quot;.</source>
        <translation>No existe el formato de salida «%1».</translation>
    </message>
    <message>
        <location filename="../../report/TemplateLoader.cpp" line="+29"/>
        <source>the file does not begin with a &lt;report&gt; element</source>
        <translation>el archivo no empieza con un elemento &lt;report&gt;</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+46"/>
        <location line="+262"/>
        <source>unknown element &lt;%1&gt;</source>
        <translation>elemento &lt;%1&gt; desconocido</translation>
    </message>
    <message>
        <location line="-293"/>
        <source>The report template %1 is not valid: line %2: %3.</source>
        <translation>La plantilla de informe %1 no es válida: línea %2: %3.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>unexpected text &quot;%1&quot;</source>
        <translation>texto inesperado «%1»</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+151"/>
        <source>unknown attribute &quot;%1&quot; of &lt;%2&gt;</source>
        <translation>atributo «%1» desconocido en &lt;%2&gt;</translation>
    </message>
    <message>
        <location line="-141"/>
        <source>attribute &quot;%1&quot; has the invalid value &quot;%2&quot;</source>
        <translation>el atributo «%1» tiene el valor no válido «%2»</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+132"/>
        <source>attribute &quot;%1&quot; is missing</source>
        <translation>falta el atributo «%1»</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>the page is too small</source>
        <translation>la página es demasiado pequeña</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the margins leave no room on the page</source>
        <translation>los márgenes no dejan espacio en la página</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>unknown band kind &quot;%1&quot;</source>
        <translation>tipo de banda «%1» desconocido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a second band of kind %1</source>
        <translation>una segunda banda de tipo %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>the style &quot;%1&quot; is not defined</source>
        <translation>el estilo «%1» no está definido</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>malformed field reference %1</source>
        <translation>referencia de campo mal formada %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>the picture %1 cannot be read: %2</source>
        <translation>no se puede leer la imagen %1: %2</translation>
    </message>
    <message>
        <location line="+94"/>
        <location line="+5"/>
        <source>The report template %1 cannot be opened: %2.</source>
        <translation>No se puede abrir la plantilla de informe %1: %2.</translation>
    </message>
    <message>
        <location filename="../../report/JpegOutput.cpp" line="-38"/>
        <source>JPEG picture</source>
        <translation>Imagen JPEG</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>the report has no page</source>
        <translation>el informe no tiene ninguna página</translation>
    </message>
    <message>
        <location filename="../../report/export/DataOutputs.cpp" line="+15"/>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Text file</source>
        <translation>Archivo de texto</translation>
    </message>
</context>
<context>
    <name>report::ReportPreview</name>
    <message>
        <location filename="../../report/ReportPreview.cpp" line="+24"/>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export the report to a file</source>
        <translation>Exportar el informe a un archivo</translation>
    </message>
</context>
</TS>
