<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
    <context>
        <name>Deadlocks</name>
        <message>
            <source>this crate is stuck in a corner away from any store square</source>
            <translation>esta caja está atascada en una esquina, lejos de cualquier casilla de destino</translation>
        </message>
        <message>
            <source>this crate is stuck against a wall with no store square along it</source>
            <translation>esta caja está atascada contra una pared sin ninguna casilla de destino a lo largo de ella</translation>
        </message>
        <message>
            <source>no push can bring this crate to a store square from here</source>
            <translation>ningún empuje puede llevar esta caja desde aquí a una casilla de destino</translation>
        </message>
        <message>
            <source>this crate is frozen together with other crates against the walls, away from store squares</source>
            <translation>esta caja está bloqueada junto con otras cajas contra las paredes, lejos de las casillas de destino</translation>
        </message>
        <message>
            <source>the keeper can no longer get behind this crate to push it towards a store square</source>
            <translation>el guardián ya no puede ponerse detrás de esta caja para empujarla hacia una casilla de destino</translation>
        </message>
    </context>
    <context>
        <name>FileDialogs</name>
        <message>
            <source>Boxhall level files (*.xml;*.slc;*.txt;*.sok;*.xsb)</source>
            <translation>Archivos de niveles de Boxhall (*.xml;*.slc;*.txt;*.sok;*.xsb)</translation>
        </message>
        <message>
            <source>Open Level set</source>
            <translation>Abrir colección de niveles</translation>
        </message>
        <message>
            <source>Skin files (*.ini)</source>
            <translation>Archivos de apariencia (*.ini)</translation>
        </message>
        <message>
            <source>Open skin</source>
            <translation>Abrir apariencia</translation>
        </message>
    </context>
    <context>
        <name>InfoDialogs</name>
        <message>
            <source>Level title:</source>
            <translation>Título del nivel:</translation>
        </message>
        <message>
            <source>Levelset information</source>
            <translation>Información de la colección de niveles</translation>
        </message>
        <message>
            <source>Set name:</source>
            <translation>Nombre de la colección:</translation>
        </message>
        <message>
            <source>Copyright:</source>
            <translation>Copyright:</translation>
        </message>
        <message>
            <source>E-mail:</source>
            <translation>Correo electrónico:</translation>
        </message>
        <message>
            <source>Url:</source>
            <translation>URL:</translation>
        </message>
        <message>
            <source>Description:</source>
            <translation>Descripción:</translation>
        </message>
        <message>
            <source>Skin details</source>
            <translation>Detalles de la apariencia</translation>
        </message>
        <message>
            <source>Skin name:</source>
            <translation>Nombre de la apariencia:</translation>
        </message>
        <message>
            <source>Author:</source>
            <translation>Autor:</translation>
        </message>
        <message>
            <source>Website:</source>
            <translation>Sitio web:</translation>
        </message>
        <message>
            <source>Game details</source>
            <translation>Detalles de la partida</translation>
        </message>
        <message>
            <source>Level width:</source>
            <translation>Ancho del nivel:</translation>
        </message>
        <message>
            <source>Level height:</source>
            <translation>Alto del nivel:</translation>
        </message>
        <message>
            <source>Boxes positions:</source>
            <translation>Casillas de destino:</translation>
        </message>
        <message>
            <source>Crates stored:</source>
            <translation>Cajas colocadas:</translation>
        </message>
        <message>
            <source>Keeper moves:</source>
            <translation>Movimientos del guardián:</translation>
        </message>
        <message>
            <source>Boxes moves:</source>
            <translation>Empujes de cajas:</translation>
        </message>
        <message>
            <source>Timer:</source>
            <translation>Tiempo:</translation>
        </message>
        <message>
            <source>About Boxhall</source>
            <translation>Acerca de Boxhall</translation>
        </message>
        <message>
            <source>Designed and made by the Boxhall team</source>
            <translation>Diseñado y hecho por el equipo de Boxhall</translation>
        </message>
        <message>
            <source>Support</source>
            <translation>Soporte</translation>
        </message>
        <message>
            <source>Active skin:</source>
            <translation>Apariencia activa:</translation>
        </message>
        <message>
            <source>Set in use:</source>
            <translation>Colección en uso:</translation>
        </message>
        <message>
            <source>Published by the Boxhall team.</source>
            <translation>Publicado por el equipo de Boxhall.</translation>
        </message>
    </context>
    <context>
        <name>LoadErrors</name>
        <message>
            <source>there is no level %1</source>
            <translation>no existe el nivel %1</translation>
        </message>
        <message>
            <source>too many XML elements and attributes (more than %1)</source>
            <translation>demasiados elementos y atributos XML (más de %1)</translation>
        </message>
        <message>
            <source>the file is too large to read</source>
            <translation>el archivo es demasiado grande para leerlo</translation>
        </message>
        <message>
            <source>not a well-formed XML file (%1)</source>
            <translation>no es un archivo XML bien formado (%1)</translation>
        </message>
        <message>
            <source>the file holds no XML element</source>
            <translation>el archivo no contiene ningún elemento XML</translation>
        </message>
        <message>
            <source>more than %1 levels</source>
            <translation>más de %1 niveles</translation>
        </message>
        <message>
            <source>more than %1 elements and texts that are not levels</source>
            <translation>más de %1 elementos y textos que no son niveles</translation>
        </message>
        <message>
            <source>the run-length counts make the levels larger than %1 squares</source>
            <translation>los números de repetición hacen los niveles mayores de %1 casillas</translation>
        </message>
        <message>
            <source>too many levels and rows (more than %1)</source>
            <translation>demasiados niveles y filas (más de %1)</translation>
        </message>
        <message>
            <source>the file holds no level</source>
            <translation>el archivo no contiene ningún nivel</translation>
        </message>
        <message>
            <source>the levels could not be put in the collection</source>
            <translation>no se pudieron poner los niveles en la colección</translation>
        </message>
        <message>
            <source>there is no LevelCollection element</source>
            <translation>no hay ningún elemento LevelCollection</translation>
        </message>
        <message>
            <source>the LevelCollection element has no Copyright attribute</source>
            <translation>el elemento LevelCollection no tiene el atributo Copyright</translation>
        </message>
        <message>
            <source>level %1 has no %2 attribute</source>
            <translation>el nivel %1 no tiene el atributo %2</translation>
        </message>
        <message>
            <source>level %1: %2 &quot;%3&quot; is not a whole number</source>
            <translation>nivel %1: %2 «%3» no es un número entero</translation>
        </message>
        <message>
            <source>level %1: %2 must be at least 1</source>
            <translation>nivel %1: %2 debe ser al menos 1</translation>
        </message>
        <message>
            <source>level %1 is too large (%2 x %3 squares; at most %4)</source>
            <translation>el nivel %1 es demasiado grande (%2 x %3 casillas; como máximo %4)</translation>
        </message>
        <message>
            <source>level %1 has no keeper</source>
            <translation>el nivel %1 no tiene guardián</translation>
        </message>
        <message>
            <source>level %1 has more than one keeper</source>
            <translation>el nivel %1 tiene más de un guardián</translation>
        </message>
        <message>
            <source>level %1 has %2 crates but %3 store squares</source>
            <translation>el nivel %1 tiene %2 cajas pero %3 casillas de destino</translation>
        </message>
        <message>
            <source>the text is larger than %1 bytes</source>
            <translation>el texto ocupa más de %1 bytes</translation>
        </message>
    </context>
    <context>
        <name>MainMessages</name>
        <message>
            <source>An error occurred while restarting!</source>
            <translation>¡Se produjo un error al reiniciar!</translation>
        </message>
        <message>
            <source>Please, send an e-mail to support@boxhall.example.</source>
            <translation>Por favor, envíe un correo electrónico a support@boxhall.example.</translation>
        </message>
        <message>
            <source>TIMER</source>
            <translation>TIEMPO</translation>
        </message>
        <message>
            <source>Level</source>
            <translation>Nivel</translation>
        </message>
        <message>
            <source>from</source>
            <translation>de</translation>
        </message>
        <message>
            <source>Active skin:</source>
            <translation>Apariencia activa:</translation>
        </message>
        <message>
            <source>Moves(record):</source>
            <translation>Movimientos (récord):</translation>
        </message>
        <message>
            <source>Pushes(record):</source>
            <translation>Empujes (récord):</translation>
        </message>
        <message>
            <source>Timer(record):</source>
            <translation>Tiempo (récord):</translation>
        </message>
        <message>
            <source>The level %s in %s</source>
            <translation>El nivel %s de %s</translation>
        </message>
        <message>
            <source>could not be loaded!</source>
            <translation>no se pudo cargar.</translation>
        </message>
        <message>
            <source>KEEPER --&gt;</source>
            <translation>GUARDIÁN --&gt;</translation>
        </message>
        <message>
            <source>BOXES --&gt;</source>
            <translation>CAJAS --&gt;</translation>
        </message>
        <message>
            <source>POINTS --&gt;</source>
            <translation>PUNTOS --&gt;</translation>
        </message>
        <message>
            <source>There was an error loading the level!</source>
            <translation>¡Se produjo un error al cargar el nivel!</translation>
        </message>
        <message>
            <source>Keeper: %s movements</source>
            <translation>Guardián: %s movimientos</translation>
        </message>
        <message>
            <source>Boxes: %s movements</source>
            <translation>Cajas: %s empujes</translation>
        </message>
        <message>
            <source>Timer: %s</source>
            <translation>Tiempo: %s</translation>
        </message>
        <message>
            <source>You have reached the end of this set.</source>
            <translation>Ha llegado al final de esta colección.</translation>
        </message>
        <message>
            <source>Your score is %s POINTS!</source>
            <translation>¡Su puntuación es de %s PUNTOS!</translation>
        </message>
        <message>
            <source>Do you want to start from level 1?</source>
            <translation>¿Quiere empezar de nuevo desde el nivel 1?</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Información</translation>
        </message>
        <message>
            <source>You still have no points.</source>
            <translation>Todavía no tiene ningún punto.</translation>
        </message>
        <message>
            <source>You have completed level %s.</source>
            <translation>Ha completado el nivel %s.</translation>
        </message>
        <message>
            <source>Get ready for the level %s.</source>
            <translation>Prepárese para el nivel %s.</translation>
        </message>
        <message>
            <source>Do you want to close the Boxhall?</source>
            <translation>¿Quiere cerrar Boxhall?</translation>
        </message>
        <message>
            <source>Attention</source>
            <translation>Atención</translation>
        </message>
        <message>
            <source>Top score...</source>
            <translation>Mejores puntuaciones...</translation>
        </message>
        <message>
            <source>Enter your name:</source>
            <translation>Escriba su nombre:</translation>
        </message>
        <message>
            <source>Missing help file.</source>
            <translation>Falta el archivo de ayuda.</translation>
        </message>
        <message>
            <source>Version</source>
            <translation>Versión</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Sí</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <source>A new version is available.</source>
            <translation>Hay una nueva versión disponible.</translation>
        </message>
        <message>
            <source>Update now?</source>
            <translation>¿Actualizar ahora?</translation>
        </message>
        <message>
            <source>Program Update</source>
            <translation>Actualización del programa</translation>
        </message>
        <message>
            <source>There is no new version.</source>
            <translation>No hay ninguna versión nueva.</translation>
        </message>
        <message>
            <source>The program is up to date!</source>
            <translation>¡El programa está actualizado!</translation>
        </message>
    </context>
    <context>
        <name>MoveCheck</name>
        <message>
            <source>move %1 (%2): a step into a wall</source>
            <translation>movimiento %1 (%2): el guardián choca contra una pared</translation>
        </message>
        <message>
            <source>move %1 (%2): a step onto a crate, which needs a push (a capital letter)</source>
            <translation>movimiento %1 (%2): el guardián choca contra una caja, lo que requiere un empuje (una letra mayúscula)</translation>
        </message>
        <message>
            <source>move %1 (%2): a push with no crate to push</source>
            <translation>movimiento %1 (%2): un empuje sin ninguna caja que empujar</translation>
        </message>
        <message>
            <source>move %1 (%2): the crate cannot be pushed into a wall or another crate</source>
            <translation>movimiento %1 (%2): la caja no se puede empujar contra una pared u otra caja</translation>
        </message>
        <message>
            <source>move %1 (%2): not a move (only l u r d and L U R D)</source>
            <translation>movimiento %1 (%2): no es un movimiento (solo l u r d y L U R D)</translation>
        </message>
        <message>
            <source>after the last move only %1 of %2 store squares hold a crate</source>
            <translation>tras el último movimiento solo %1 de %2 casillas de destino tienen una caja</translation>
        </message>
    </context>
    <context>
        <name>Startup</name>
        <message>
            <source>Your latest results could not be stored, neither in the protected data files nor in the working folder:</source>
            <translation>No se pudieron guardar sus últimos resultados, ni en los archivos de datos protegidos ni en la carpeta de trabajo:</translation>
        </message>
        <message>
            <source>The protected data files could not be written. Your records and points are kept in the working folder and are stored at the next start:</source>
            <translation>No se pudieron escribir los archivos de datos protegidos. Sus récords y puntos se conservan en la carpeta de trabajo y se guardarán en el próximo inicio:</translation>
        </message>
        <message>
            <source>Attention</source>
            <translation>Atención</translation>
        </message>
        <message>
            <source>Boxhall is already running.</source>
            <translation>Boxhall ya está abierto.</translation>
        </message>
        <message>
            <source>The last run of Boxhall ended without closing the program, and its working copy of the data was damaged. The records stored before are used; the damaged copy was kept for inspection in:</source>
            <translation>La última sesión de Boxhall terminó sin cerrar el programa, y su copia de trabajo de los datos quedó dañada. Se usan los récords guardados antes; la copia dañada se conservó para su examen en:</translation>
        </message>
        <message>
            <source>An unexpected error occurred. Your records, points and settings have been stored, and the program will close.</source>
            <translation>Se produjo un error inesperado. Sus récords, puntos y ajustes se han guardado, y el programa se cerrará.</translation>
        </message>
        <message>
            <source>The new version of Boxhall did not start; the previous version has been put back and starts now.</source>
            <translation>La nueva versión de Boxhall no arrancó; se ha restaurado la versión anterior, que se inicia ahora.</translation>
        </message>
        <message>
            <source>The previous version of Boxhall could not be put back after a failed update:</source>
            <translation>No se pudo restaurar la versión anterior de Boxhall tras una actualización fallida:</translation>
        </message>
    </context>
    <context>
        <name>TUpdateUi</name>
        <message>
            <source>No secure connection to the update server could be made.</source>
            <translation>No se pudo establecer una conexión segura con el servidor de actualizaciones.</translation>
        </message>
        <message>
            <source>The update server did not answer in time: try again later.</source>
            <translation>El servidor de actualizaciones no respondió a tiempo: inténtelo más tarde.</translation>
        </message>
        <message>
            <source>The update server refused the connection: try again later.</source>
            <translation>El servidor de actualizaciones rechazó la conexión: inténtelo más tarde.</translation>
        </message>
        <message>
            <source>The update server was not found: check the connection to the internet.</source>
            <translation>No se encontró el servidor de actualizaciones: compruebe la conexión a Internet.</translation>
        </message>
        <message>
            <source>The check for a new version could not be completed:</source>
            <translation>No se pudo completar la búsqueda de una nueva versión:</translation>
        </message>
        <message>
            <source>The new version was not installed; the program stays as it was:</source>
            <translation>La nueva versión no se instaló; el programa sigue como estaba:</translation>
        </message>
        <message>
            <source>This copy of Boxhall was installed by the system: update it with the system's package manager.</source>
            <translation>Esta copia de Boxhall la instaló el sistema: actualícela con el gestor de paquetes del sistema.</translation>
        </message>
        <message>
            <source>This copy of Boxhall has no release key and cannot update itself.</source>
            <translation>Esta copia de Boxhall no tiene clave de publicación y no puede actualizarse por sí misma.</translation>
        </message>
        <message>
            <source>Looking for a new version...</source>
            <translation>Buscando una nueva versión...</translation>
        </message>
        <message>
            <source>Downloading and installing version %1...</source>
            <translation>Descargando e instalando la versión %1...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>What's new in version %1</source>
            <translation>Novedades de la versión %1</translation>
        </message>
        <message>
            <source>Licence agreement</source>
            <translation>Contrato de licencia</translation>
        </message>
        <message>
            <source>I accept the licence agreement</source>
            <translation>Acepto el contrato de licencia</translation>
        </message>
        <message>
            <source>Download and installation</source>
            <translation>Descarga e instalación</translation>
        </message>
        <message>
            <source>Version %1 is installed. Boxhall will close and start the new version; your records and points are kept.</source>
            <translation>La versión %1 está instalada. Boxhall se cerrará e iniciará la nueva versión; sus récords y puntos se conservan.</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>Reinicio</translation>
        </message>
    </context>
    <context>
        <name>TfrmBegin</name>
        <message>
            <source>To play for the 1st time, click on ''Start''.</source>
            <translation>Para jugar por primera vez, haga clic en ''Empezar''.</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Empezar</translation>
        </message>
        <message>
            <source>If you've played and want to increase your score, click on ''Restart''.</source>
            <translation>Si ya ha jugado y quiere aumentar su puntuación, haga clic en ''Continuar''.</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>Continuar</translation>
        </message>
        <message>
            <source>To close the program without playing, click on ''Exit''.</source>
            <translation>Para cerrar el programa sin jugar, haga clic en ''Salir''.</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Salir</translation>
        </message>
        <message>
            <source>Continue the game</source>
            <translation>Continuación de la partida</translation>
        </message>
        <message>
            <source>Enter the name:</source>
            <translation>Escriba el nombre:</translation>
        </message>
        <message>
            <source>Attention</source>
            <translation>Atención</translation>
        </message>
        <message>
            <source>The name was not found.</source>
            <translation>No se encontró el nombre.</translation>
        </message>
    </context>
    <context>
        <name>TfrmEditor</name>
        <message>
            <source>Wall</source>
            <translation>Pared</translation>
        </message>
        <message>
            <source>Floor</source>
            <translation>Suelo</translation>
        </message>
        <message>
            <source>Store</source>
            <translation>Casilla de destino</translation>
        </message>
        <message>
            <source>Crate</source>
            <translation>Caja</translation>
        </message>
        <message>
            <source>Crate on store</source>
            <translation>Caja colocada</translation>
        </message>
        <message>
            <source>Keeper</source>
            <translation>Guardián</translation>
        </message>
        <message>
            <source>Keeper on store</source>
            <translation>Guardián en casilla de destino</translation>
        </message>
        <message>
            <source>Erase</source>
            <translation>Borrar</translation>
        </message>
        <message>
            <source>Level editor</source>
            <translation>Editor de niveles</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Edición</translation>
        </message>
        <message>
            <source>&amp;Undo</source>
            <translation>&amp;Deshacer</translation>
        </message>
        <message>
            <source>take back the last change</source>
            <translation>deshacer el último cambio</translation>
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation>&amp;Rehacer</translation>
        </message>
        <message>
            <source>make the change taken back again</source>
            <translation>rehacer el cambio deshecho</translation>
        </message>
        <message>
            <source>Inser&amp;t row</source>
            <translation>Insertar &amp;fila</translation>
        </message>
        <message>
            <source>a row of floor above the marked square</source>
            <translation>una fila de suelo encima de la casilla marcada</translation>
        </message>
        <message>
            <source>&amp;Delete row</source>
            <translation>&amp;Borrar fila</translation>
        </message>
        <message>
            <source>remove the row of the marked square</source>
            <translation>borrar la fila de la casilla marcada</translation>
        </message>
        <message>
            <source>Insert &amp;column</source>
            <translation>Insertar &amp;columna</translation>
        </message>
        <message>
            <source>a column of floor left of the marked square</source>
            <translation>una columna de suelo a la izquierda de la casilla marcada</translation>
        </message>
        <message>
            <source>D&amp;elete column</source>
            <translation>Borrar c&amp;olumna</translation>
        </message>
        <message>
            <source>remove the column of the marked square</source>
            <translation>borrar la columna de la casilla marcada</translation>
        </message>
        <message>
            <source>Re&amp;size...</source>
            <translation>Cambiar &amp;tamaño...</translation>
        </message>
        <message>
            <source>change the size, keeping the top-left corner</source>
            <translation>cambiar el tamaño conservando la esquina superior izquierda</translation>
        </message>
        <message>
            <source>Shift &amp;left</source>
            <translation>Desplazar a la &amp;izquierda</translation>
        </message>
        <message>
            <source>move everything one square left</source>
            <translation>desplazar todo una casilla a la izquierda</translation>
        </message>
        <message>
            <source>Shift r&amp;ight</source>
            <translation>Desplazar a la d&amp;erecha</translation>
        </message>
        <message>
            <source>move everything one square right</source>
            <translation>desplazar todo una casilla a la derecha</translation>
        </message>
        <message>
            <source>Shift u&amp;p</source>
            <translation>Desplazar &amp;arriba</translation>
        </message>
        <message>
            <source>move everything one square up</source>
            <translation>desplazar todo una casilla hacia arriba</translation>
        </message>
        <message>
            <source>Shift do&amp;wn</source>
            <translation>Desplazar aba&amp;jo</translation>
        </message>
        <message>
            <source>move everything one square down</source>
            <translation>desplazar todo una casilla hacia abajo</translation>
        </message>
        <message>
            <source>R&amp;otate</source>
            <translation>&amp;Girar</translation>
        </message>
        <message>
            <source>turn the level a quarter clockwise</source>
            <translation>girar el nivel un cuarto de vuelta en sentido horario</translation>
        </message>
        <message>
            <source>&amp;Mirror</source>
            <translation>Ref&amp;lejar</translation>
        </message>
        <message>
            <source>mirror the level left to right</source>
            <translation>reflejar el nivel de izquierda a derecha</translation>
        </message>
        <message>
            <source>&amp;Normalize</source>
            <translation>&amp;Normalizar</translation>
        </message>
        <message>
            <source>clear the outside, drop loose walls and trim the empty border</source>
            <translation>vaciar el exterior, quitar las paredes sueltas y recortar el borde vacío</translation>
        </message>
        <message>
            <source>&amp;Level</source>
            <translation>&amp;Nivel</translation>
        </message>
        <message>
            <source>&amp;Prove solvable</source>
            <translation>&amp;Comprobar si tiene solución</translation>
        </message>
        <message>
            <source>search for a solution in the background; again to cancel</source>
            <translation>buscar una solución en segundo plano; otra vez para cancelar</translation>
        </message>
        <message>
            <source>Pl&amp;ay</source>
            <translation>&amp;Jugar</translation>
        </message>
        <message>
            <source>try the level in the main window; Edit level comes back here</source>
            <translation>probar el nivel en la ventana principal; Editar nivel vuelve aquí</translation>
        </message>
        <message>
            <source>Save as &amp;new collection...</source>
            <translation>Guardar como colección &amp;nueva...</translation>
        </message>
        <message>
            <source>save the level as a collection of its own</source>
            <translation>guardar el nivel como una colección propia</translation>
        </message>
        <message>
            <source>Add &amp;to collection...</source>
            <translation>&amp;Añadir a una colección...</translation>
        </message>
        <message>
            <source>add the level at the end of one of your collections</source>
            <translation>añadir el nivel al final de una de sus colecciones</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>Ce&amp;rrar</translation>
        </message>
        <message>
            <source>back to the level in play</source>
            <translation>volver al nivel en juego</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Ver</translation>
        </message>
        <message>
            <source>&amp;Grid</source>
            <translation>&amp;Cuadrícula</translation>
        </message>
        <message>
            <source>show the squares' edges</source>
            <translation>mostrar los bordes de las casillas</translation>
        </message>
        <message>
            <source>Collection title:</source>
            <translation>Título de la colección:</translation>
        </message>
        <message>
            <source>Author:</source>
            <translation>Autor:</translation>
        </message>
        <message>
            <source>Level title:</source>
            <translation>Título del nivel:</translation>
        </message>
        <message>
            <source>Problems:</source>
            <translation>Problemas:</translation>
        </message>
        <message>
            <source>That cannot be done:</source>
            <translation>No se puede hacer:</translation>
        </message>
        <message>
            <source>No problems.</source>
            <translation>Ningún problema.</translation>
        </message>
        <message>
            <source>The level is %1 x %2 squares; each side must be 3 to 100.</source>
            <translation>El nivel tiene %1 x %2 casillas; cada lado debe tener entre 3 y 100.</translation>
        </message>
        <message>
            <source>The level has no keeper.</source>
            <translation>El nivel no tiene guardián.</translation>
        </message>
        <message>
            <source>A second keeper.</source>
            <translation>Un segundo guardián.</translation>
        </message>
        <message>
            <source>%1 crates but %2 store squares.</source>
            <translation>%1 cajas pero %2 casillas de destino.</translation>
        </message>
        <message>
            <source>No store square.</source>
            <translation>Ninguna casilla de destino.</translation>
        </message>
        <message>
            <source>The keeper can walk off the board: the walls do not close the level.</source>
            <translation>El guardián puede salir del tablero: las paredes no cierran el nivel.</translation>
        </message>
        <message>
            <source>A crate on a dead square: no push brings it home.</source>
            <translation>Una caja en una casilla sin salida: ningún empuje la lleva a una casilla de destino.</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>Resize</source>
            <translation>Cambiar tamaño</translation>
        </message>
        <message>
            <source>Width:</source>
            <translation>Ancho:</translation>
        </message>
        <message>
            <source>Height:</source>
            <translation>Alto:</translation>
        </message>
        <message>
            <source>The search was cancelled.</source>
            <translation>Se canceló la búsqueda.</translation>
        </message>
        <message>
            <source>Searching... %1 s, %2 positions</source>
            <translation>Buscando... %1 s, %2 posiciones</translation>
        </message>
        <message>
            <source>Solvable: %1 pushes, %2 moves.</source>
            <translation>Tiene solución: %1 empujes, %2 movimientos.</translation>
        </message>
        <message>
            <source>Not solvable (proved).</source>
            <translation>No tiene solución (demostrado).</translation>
        </message>
        <message>
            <source>No solution found within %1 s.</source>
            <translation>No se encontró ninguna solución en %1 s.</translation>
        </message>
        <message>
            <source>The level cannot be searched: it needs one keeper and as many crates as store squares, all within the keeper's reach.</source>
            <translation>No se puede buscar una solución para este nivel: necesita un guardián y tantas cajas como casillas de destino, todas al alcance del guardián.</translation>
        </message>
        <message>
            <source>The level has errors and cannot be saved:</source>
            <translation>El nivel tiene errores y no se puede guardar:</translation>
        </message>
        <message>
            <source>The level has problems:</source>
            <translation>El nivel tiene problemas:</translation>
        </message>
        <message>
            <source>The level is not solvable (proved).</source>
            <translation>El nivel no tiene solución (demostrado).</translation>
        </message>
        <message>
            <source>Save it all the same?</source>
            <translation>¿Guardarlo de todos modos?</translation>
        </message>
        <message>
            <source>The game's own collections and folder are never written. Save the level in a folder of your own.</source>
            <translation>Las colecciones y la carpeta del propio juego nunca se modifican. Guarde el nivel en una carpeta propia.</translation>
        </message>
        <message>
            <source>Save as new collection</source>
            <translation>Guardar como colección nueva</translation>
        </message>
        <message>
            <source>Level collections (*.slc *.xml *.txt *.sok *.xsb)</source>
            <translation>Colecciones de niveles (*.slc *.xml *.txt *.sok *.xsb)</translation>
        </message>
        <message>
            <source>The level could not be saved in &quot;%1&quot;.</source>
            <translation>No se pudo guardar el nivel en «%1».</translation>
        </message>
        <message>
            <source>Add to collection</source>
            <translation>Añadir a una colección</translation>
        </message>
        <message>
            <source>The level has errors and cannot be played:</source>
            <translation>El nivel tiene errores y no se puede jugar:</translation>
        </message>
        <message>
            <source>&amp;Replace this level</source>
            <translation>Reem&amp;plazar este nivel</translation>
        </message>
        <message>
            <source>write the level in place of the one it was opened from</source>
            <translation>guardar el nivel en lugar de aquel desde el que se abrió</translation>
        </message>
        <message>
            <source>Replace level %1 of &quot;%2&quot; with this one? The record kept under this collection's file name and level number will stand for the new level.</source>
            <translation>¿Reemplazar el nivel %1 de &quot;%2&quot; por este? El récord guardado con el nombre de archivo de esta colección y el número de nivel valdrá para el nuevo nivel.</translation>
        </message>
        <message>
            <source>&quot;%1&quot; has changed since the level was opened. Replace the level all the same?</source>
            <translation>&quot;%1&quot; ha cambiado desde que se abrió el nivel. ¿Reemplazar el nivel de todos modos?</translation>
        </message>
    </context>
    <context>
        <name>TfrmMain</name>
        <message>
            <source>No way to push this crate there.</source>
            <translation>No hay forma de empujar esta caja hasta allí.</translation>
        </message>
        <message>
            <source>No hint found: the search needed more memory than it may take.</source>
            <translation>No se encontró ninguna pista: la búsqueda necesitaba más memoria de la que puede usar.</translation>
        </message>
        <message>
            <source>The skin &quot;%s&quot; cannot be used; the default skin is used instead.</source>
            <translation>No se puede usar la apariencia «%s»; se usa la apariencia predeterminada.</translation>
        </message>
        <message>
            <source>The results that could not be stored before are now stored.</source>
            <translation>Los resultados que antes no se pudieron guardar ya están guardados.</translation>
        </message>
        <message>
            <source>Your result could not be stored. It is kept and stored as soon as that works again, at the latest when you close the game.</source>
            <translation>No se pudo guardar su resultado. Se conserva y se guardará en cuanto sea posible, a más tardar al cerrar el juego.</translation>
        </message>
        <message>
            <source>Open set...</source>
            <translation>&amp;Abrir colección...</translation>
        </message>
        <message>
            <source>open a set level</source>
            <translation>abrir una colección de niveles</translation>
        </message>
        <message>
            <source>Open skin...</source>
            <translation>Abrir a&amp;pariencia...</translation>
        </message>
        <message>
            <source>select a skin</source>
            <translation>elegir una apariencia</translation>
        </message>
        <message>
            <source>Save the game...</source>
            <translation>&amp;Guardar partida...</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>&amp;Salir</translation>
        </message>
        <message>
            <source>Copy level</source>
            <translation>&amp;Copiar nivel</translation>
        </message>
        <message>
            <source>copy the level as it stands, as text</source>
            <translation>copiar el nivel tal como está, como texto</translation>
        </message>
        <message>
            <source>Previous</source>
            <translation>Ant&amp;erior</translation>
        </message>
        <message>
            <source>load previous level</source>
            <translation>ir al nivel anterior</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Si&amp;guiente</translation>
        </message>
        <message>
            <source>load next level</source>
            <translation>ir al nivel siguiente</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>&amp;Deshacer</translation>
        </message>
        <message>
            <source>undo a move</source>
            <translation>deshacer un movimiento</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>&amp;Rehacer</translation>
        </message>
        <message>
            <source>redo a move</source>
            <translation>rehacer un movimiento</translation>
        </message>
        <message>
            <source>Timer</source>
            <translation>&amp;Tiempo</translation>
        </message>
        <message>
            <source>stop the timer</source>
            <translation>parar el cronómetro</translation>
        </message>
        <message>
            <source>Reset level</source>
            <translation>Reiniciar &amp;nivel</translation>
        </message>
        <message>
            <source>reset the level</source>
            <translation>reiniciar el nivel</translation>
        </message>
        <message>
            <source>Skin details...</source>
            <translation>Detalles de la &amp;apariencia...</translation>
        </message>
        <message>
            <source>Details of the set levels...</source>
            <translation>Detalles de la &amp;colección...</translation>
        </message>
        <message>
            <source>'Thumbnail' mode...</source>
            <translation>Mo&amp;do 'miniaturas'...</translation>
        </message>
        <message>
            <source>Show/Hide Toolbars</source>
            <translation>Mostrar/Ocultar barra de &amp;herramientas</translation>
        </message>
        <message>
            <source>Show/Hide Statusbar</source>
            <translation>Mostrar/Ocultar barra de &amp;estado</translation>
        </message>
        <message>
            <source>Sound</source>
            <translation>&amp;Sonido</translation>
        </message>
        <message>
            <source>Zoom to fit</source>
            <translation>Ajustar a la &amp;ventana</translation>
        </message>
        <message>
            <source>Game details...</source>
            <translation>Detalles de la &amp;partida...</translation>
        </message>
        <message>
            <source>Top score...</source>
            <translation>&amp;Mejores puntuaciones...</translation>
        </message>
        <message>
            <source>Deutsch</source>
            <translation>&amp;Deutsch</translation>
        </message>
        <message>
            <source>English</source>
            <translation>&amp;English</translation>
        </message>
        <message>
            <source>Español</source>
            <translation>E&amp;spañol</translation>
        </message>
        <message>
            <source>Français</source>
            <translation>&amp;Français</translation>
        </message>
        <message>
            <source>Italiano</source>
            <translation>&amp;Italiano</translation>
        </message>
        <message>
            <source>Português</source>
            <translation>&amp;Português</translation>
        </message>
        <message>
            <source>Help Topics...</source>
            <translation>&amp;Temas de ayuda...</translation>
        </message>
        <message>
            <source>Check Update…</source>
            <translation>&amp;Buscar actualización...</translation>
        </message>
        <message>
            <source>About Boxhall...</source>
            <translation>&amp;Acerca de Boxhall...</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Archivo</translation>
        </message>
        <message>
            <source>&amp;Levels</source>
            <translation>&amp;Niveles</translation>
        </message>
        <message>
            <source>&amp;Moves</source>
            <translation>&amp;Movimientos</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Ver</translation>
        </message>
        <message>
            <source>&amp;Language</source>
            <translation>&amp;Idioma</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>A&amp;yuda</translation>
        </message>
        <message>
            <source>choose a level</source>
            <translation>elegir un nivel</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Save Level</source>
            <translation>Guardar nivel</translation>
        </message>
        <message>
            <source>Boxhall Level files (*.slc)</source>
            <translation>Archivos de nivel de Boxhall (*.slc)</translation>
        </message>
        <message>
            <source>The game could not be saved in "%1".</source>
            <translation>No se pudo guardar la partida en «%1».</translation>
        </message>
        <message>
            <source>"%1" is the level collection in play: a saved game cannot replace it. Choose another file name.</source>
            <translation>"%1" es la colección de niveles en juego: una partida guardada no puede sustituirla. Elija otro nombre de archivo.</translation>
        </message>
        <message>
            <source>Paste level</source>
            <translation>&amp;Pegar nivel</translation>
        </message>
        <message>
            <source>open a level or a set from the clipboard</source>
            <translation>abrir un nivel o una colección desde el portapapeles</translation>
        </message>
        <message>
            <source>Replay solution</source>
            <translation>&amp;Reproducir solución</translation>
        </message>
        <message>
            <source>replay the best solution kept for this level</source>
            <translation>reproducir la mejor solución guardada para este nivel</translation>
        </message>
        <message>
            <source>Copy solution</source>
            <translation>Copiar s&amp;olución</translation>
        </message>
        <message>
            <source>copy the best solution kept for this level</source>
            <translation>copiar la mejor solución guardada para este nivel</translation>
        </message>
        <message>
            <source>Paste solution</source>
            <translation>Pegar so&amp;lución</translation>
        </message>
        <message>
            <source>replay a solution from the clipboard</source>
            <translation>reproducir una solución desde el portapapeles</translation>
        </message>
        <message>
            <source>Hint</source>
            <translation>P&amp;ista</translation>
        </message>
        <message>
            <source>show the next push towards a solution</source>
            <translation>mostrar el próximo empuje hacia una solución</translation>
        </message>
        <message>
            <source>Dead-end warnings</source>
            <translation>Av&amp;isos de callejón sin salida</translation>
        </message>
        <message>
            <source>mark crates that can no longer reach a store square</source>
            <translation>marcar las cajas que ya no pueden llegar a una casilla de destino</translation>
        </message>
        <message>
            <source>Clipboard</source>
            <translation>Portapapeles</translation>
        </message>
        <message>
            <source>The clipboard holds no level.</source>
            <translation>El portapapeles no contiene ningún nivel.</translation>
        </message>
        <message>
            <source>The clipboard holds no solution.</source>
            <translation>El portapapeles no contiene ninguna solución.</translation>
        </message>
        <message>
            <source>A pasted set keeps no records and earns no points.</source>
            <translation>Una colección pegada no guarda récords ni da puntos.</translation>
        </message>
        <message>
            <source>The solution solves the level in %1 moves and %2 pushes.</source>
            <translation>La solución resuelve el nivel en %1 movimientos y %2 empujes.</translation>
        </message>
        <message>
            <source>The solution does not solve the level: %1</source>
            <translation>La solución no resuelve el nivel: %1</translation>
        </message>
        <message>
            <source>Replaying the solution: press any key to stop.</source>
            <translation>Reproduciendo la solución: pulse cualquier tecla para detenerla.</translation>
        </message>
        <message>
            <source>Looking for a hint...</source>
            <translation>Buscando una pista...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>This position can no longer be solved.</source>
            <translation>Esta posición ya no se puede resolver.</translation>
        </message>
        <message>
            <source>No hint found within the time limit.</source>
            <translation>No se encontró ninguna pista dentro del tiempo límite.</translation>
        </message>
        <message>
            <source>Hint: push the marked crate to the left.</source>
            <translation>Pista: empuje la caja marcada hacia la izquierda.</translation>
        </message>
        <message>
            <source>Hint: push the marked crate up.</source>
            <translation>Pista: empuje la caja marcada hacia arriba.</translation>
        </message>
        <message>
            <source>Hint: push the marked crate to the right.</source>
            <translation>Pista: empuje la caja marcada hacia la derecha.</translation>
        </message>
        <message>
            <source>Hint: push the marked crate down.</source>
            <translation>Pista: empuje la caja marcada hacia abajo.</translation>
        </message>
        <message>
            <source>Dead end: %1</source>
            <translation>Callejón sin salida: %1</translation>
        </message>
        <message>
            <source>crate in a corner</source>
            <translation>caja en una esquina</translation>
        </message>
        <message>
            <source>crate stuck on a wall</source>
            <translation>caja atascada contra una pared</translation>
        </message>
        <message>
            <source>no way to a store square</source>
            <translation>sin camino a una casilla de destino</translation>
        </message>
        <message>
            <source>crates frozen together</source>
            <translation>cajas bloqueadas entre sí</translation>
        </message>
        <message>
            <source>no way behind the crate</source>
            <translation>sin acceso detrás de la caja</translation>
        </message>
        <message>
            <source>Edit level</source>
            <translation>E&amp;ditar nivel</translation>
        </message>
        <message>
            <source>edit the start of the level in play in the level editor</source>
            <translation>editar el inicio del nivel en juego en el editor de niveles</translation>
        </message>
        <message>
            <source>New level</source>
            <translation>&amp;Nuevo nivel</translation>
        </message>
        <message>
            <source>draw a new level in the level editor</source>
            <translation>dibujar un nuevo nivel en el editor de niveles</translation>
        </message>
        <message>
            <source>This level is too large to edit: each side may have at most 100 squares.</source>
            <translation>Este nivel es demasiado grande para editarlo: cada lado puede tener como máximo 100 casillas.</translation>
        </message>
    </context>
    <context>
        <name>TfrmPontos</name>
        <message>
            <source>Top score</source>
            <translation>Mejores puntuaciones</translation>
        </message>
        <message>
            <source>POSITION</source>
            <translation>PUESTO</translation>
        </message>
        <message>
            <source>POINTS</source>
            <translation>PUNTOS</translation>
        </message>
        <message>
            <source>NAME</source>
            <translation>NOMBRE</translation>
        </message>
        <message>
            <source>DATE &amp; TIME</source>
            <translation>FECHA Y HORA</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Borrar</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Attention</source>
            <translation>Atención</translation>
        </message>
        <message>
            <source>Are you sure you want to delete the score?</source>
            <translation>¿Seguro que quiere borrar las puntuaciones?</translation>
        </message>
        <message>
            <source>1st</source>
            <translation>1.º</translation>
        </message>
        <message>
            <source>2nd</source>
            <translation>2.º</translation>
        </message>
        <message>
            <source>3rd</source>
            <translation>3.º</translation>
        </message>
        <message>
            <source>4th</source>
            <translation>4.º</translation>
        </message>
        <message>
            <source>5th</source>
            <translation>5.º</translation>
        </message>
        <message>
            <source>6th</source>
            <translation>6.º</translation>
        </message>
        <message>
            <source>7th</source>
            <translation>7.º</translation>
        </message>
        <message>
            <source>8th</source>
            <translation>8.º</translation>
        </message>
        <message>
            <source>9th</source>
            <translation>9.º</translation>
        </message>
        <message>
            <source>10th</source>
            <translation>10.º</translation>
        </message>
    </context>
    <context>
        <name>TfrmThumbnails</name>
        <message>
            <source>Thumbnail viewer</source>
            <translation>Visor de miniaturas</translation>
        </message>
        <message>
            <source>Open Level</source>
            <translation>Abrir nivel</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>''Thumbnail viewer'' can not be opened!</source>
            <translation>¡No se puede abrir el ''visor de miniaturas''!</translation>
        </message>
    </context>
</TS>
