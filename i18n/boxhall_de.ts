<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
    <context>
        <name>Deadlocks</name>
        <message>
            <source>this crate is stuck in a corner away from any store square</source>
            <translation>diese Kiste steckt in einer Ecke fest, fern von jedem Zielfeld</translation>
        </message>
        <message>
            <source>this crate is stuck against a wall with no store square along it</source>
            <translation>diese Kiste steckt an einer Wand fest, an der kein Zielfeld liegt</translation>
        </message>
        <message>
            <source>no push can bring this crate to a store square from here</source>
            <translation>kein Schub kann diese Kiste von hier auf ein Zielfeld bringen</translation>
        </message>
        <message>
            <source>this crate is frozen together with other crates against the walls, away from store squares</source>
            <translation>diese Kiste ist mit anderen Kisten an den Wänden festgefahren, fern von den Zielfeldern</translation>
        </message>
        <message>
            <source>the keeper can no longer get behind this crate to push it towards a store square</source>
            <translation>der Lagerist kann nicht mehr hinter diese Kiste gelangen, um sie zu einem Zielfeld zu schieben</translation>
        </message>
    </context>
    <context>
        <name>FileDialogs</name>
        <message>
            <source>Boxhall level files (*.xml;*.slc;*.txt;*.sok;*.xsb)</source>
            <translation>Boxhall-Leveldateien (*.xml;*.slc;*.txt;*.sok;*.xsb)</translation>
        </message>
        <message>
            <source>Open Level set</source>
            <translation>Levelsammlung öffnen</translation>
        </message>
        <message>
            <source>Skin files (*.ini)</source>
            <translation>Design-Dateien (*.ini)</translation>
        </message>
        <message>
            <source>Open skin</source>
            <translation>Design öffnen</translation>
        </message>
    </context>
    <context>
        <name>InfoDialogs</name>
        <message>
            <source>Level title:</source>
            <translation>Leveltitel:</translation>
        </message>
        <message>
            <source>Levelset information</source>
            <translation>Informationen zur Levelsammlung</translation>
        </message>
        <message>
            <source>Set name:</source>
            <translation>Name der Sammlung:</translation>
        </message>
        <message>
            <source>Copyright:</source>
            <translation>Copyright:</translation>
        </message>
        <message>
            <source>E-mail:</source>
            <translation>E-Mail:</translation>
        </message>
        <message>
            <source>Url:</source>
            <translation>URL:</translation>
        </message>
        <message>
            <source>Description:</source>
            <translation>Beschreibung:</translation>
        </message>
        <message>
            <source>Skin details</source>
            <translation>Design-Details</translation>
        </message>
        <message>
            <source>Skin name:</source>
            <translation>Name des Designs:</translation>
        </message>
        <message>
            <source>Author:</source>
            <translation>Autor:</translation>
        </message>
        <message>
            <source>Website:</source>
            <translation>Website:</translation>
        </message>
        <message>
            <source>Game details</source>
            <translation>Spieldetails</translation>
        </message>
        <message>
            <source>Level width:</source>
            <translation>Levelbreite:</translation>
        </message>
        <message>
            <source>Level height:</source>
            <translation>Levelhöhe:</translation>
        </message>
        <message>
            <source>Boxes positions:</source>
            <translation>Zielfelder:</translation>
        </message>
        <message>
            <source>Crates stored:</source>
            <translation>Eingelagerte Kisten:</translation>
        </message>
        <message>
            <source>Keeper moves:</source>
            <translation>Schritte des Lageristen:</translation>
        </message>
        <message>
            <source>Boxes moves:</source>
            <translation>Kistenschübe:</translation>
        </message>
        <message>
            <source>Timer:</source>
            <translation>Zeit:</translation>
        </message>
        <message>
            <source>About Boxhall</source>
            <translation>Über Boxhall</translation>
        </message>
        <message>
            <source>Designed and made by the Boxhall team</source>
            <translation>Entworfen und gebaut vom Boxhall-Team</translation>
        </message>
        <message>
            <source>Support</source>
            <translation>Support</translation>
        </message>
        <message>
            <source>Active skin:</source>
            <translation>Aktives Design:</translation>
        </message>
        <message>
            <source>Set in use:</source>
            <translation>Aktuelle Sammlung:</translation>
        </message>
        <message>
            <source>Published by the Boxhall team.</source>
            <translation>Veröffentlicht vom Boxhall-Team.</translation>
        </message>
    </context>
    <context>
        <name>LoadErrors</name>
        <message>
            <source>there is no level %1</source>
            <translation>es gibt kein Level %1</translation>
        </message>
        <message>
            <source>too many XML elements and attributes (more than %1)</source>
            <translation>zu viele XML-Elemente und -Attribute (mehr als %1)</translation>
        </message>
        <message>
            <source>the file is too large to read</source>
            <translation>die Datei ist zu groß zum Lesen</translation>
        </message>
        <message>
            <source>not a well-formed XML file (%1)</source>
            <translation>keine wohlgeformte XML-Datei (%1)</translation>
        </message>
        <message>
            <source>the file holds no XML element</source>
            <translation>die Datei enthält kein XML-Element</translation>
        </message>
        <message>
            <source>more than %1 levels</source>
            <translation>mehr als %1 Level</translation>
        </message>
        <message>
            <source>more than %1 elements and texts that are not levels</source>
            <translation>mehr als %1 Elemente und Texte, die keine Level sind</translation>
        </message>
        <message>
            <source>the run-length counts make the levels larger than %1 squares</source>
            <translation>die Wiederholungszahlen machen die Level größer als %1 Felder</translation>
        </message>
        <message>
            <source>too many levels and rows (more than %1)</source>
            <translation>zu viele Level und Zeilen (mehr als %1)</translation>
        </message>
        <message>
            <source>the file holds no level</source>
            <translation>die Datei enthält kein Level</translation>
        </message>
        <message>
            <source>the levels could not be put in the collection</source>
            <translation>die Level konnten nicht in die Sammlung übernommen werden</translation>
        </message>
        <message>
            <source>there is no LevelCollection element</source>
            <translation>es gibt kein LevelCollection-Element</translation>
        </message>
        <message>
            <source>the LevelCollection element has no Copyright attribute</source>
            <translation>das LevelCollection-Element hat kein Copyright-Attribut</translation>
        </message>
        <message>
            <source>level %1 has no %2 attribute</source>
            <translation>Level %1 hat kein %2-Attribut</translation>
        </message>
        <message>
            <source>level %1: %2 &quot;%3&quot; is not a whole number</source>
            <translation>Level %1: %2 „%3“ ist keine ganze Zahl</translation>
        </message>
        <message>
            <source>level %1: %2 must be at least 1</source>
            <translation>Level %1: %2 muss mindestens 1 sein</translation>
        </message>
        <message>
            <source>level %1 is too large (%2 x %3 squares; at most %4)</source>
            <translation>Level %1 ist zu groß (%2 x %3 Felder; höchstens %4)</translation>
        </message>
        <message>
            <source>level %1 has no keeper</source>
            <translation>Level %1 hat keinen Lageristen</translation>
        </message>
        <message>
            <source>level %1 has more than one keeper</source>
            <translation>Level %1 hat mehr als einen Lageristen</translation>
        </message>
        <message>
            <source>level %1 has %2 crates but %3 store squares</source>
            <translation>Level %1 hat %2 Kisten, aber %3 Zielfelder</translation>
        </message>
        <message>
            <source>the text is larger than %1 bytes</source>
            <translation>der Text ist größer als %1 Bytes</translation>
        </message>
    </context>
    <context>
        <name>MainMessages</name>
        <message>
            <source>An error occurred while restarting!</source>
            <translation>Beim Neustart ist ein Fehler aufgetreten!</translation>
        </message>
        <message>
            <source>Please, send an e-mail to support@boxhall.example.</source>
            <translation>Bitte senden Sie eine E-Mail an support@boxhall.example.</translation>
        </message>
        <message>
            <source>TIMER</source>
            <translation>ZEIT</translation>
        </message>
        <message>
            <source>Level</source>
            <translation>Level</translation>
        </message>
        <message>
            <source>from</source>
            <translation>aus</translation>
        </message>
        <message>
            <source>Active skin:</source>
            <translation>Aktives Design:</translation>
        </message>
        <message>
            <source>Moves(record):</source>
            <translation>Schritte (Rekord):</translation>
        </message>
        <message>
            <source>Pushes(record):</source>
            <translation>Schübe (Rekord):</translation>
        </message>
        <message>
            <source>Timer(record):</source>
            <translation>Zeit (Rekord):</translation>
        </message>
        <message>
            <source>The level %s in %s</source>
            <translation>Das Level %s aus %s</translation>
        </message>
        <message>
            <source>could not be loaded!</source>
            <translation>konnte nicht geladen werden!</translation>
        </message>
        <message>
            <source>KEEPER --&gt;</source>
            <translation>LAGERIST --&gt;</translation>
        </message>
        <message>
            <source>BOXES --&gt;</source>
            <translation>KISTEN --&gt;</translation>
        </message>
        <message>
            <source>POINTS --&gt;</source>
            <translation>PUNKTE --&gt;</translation>
        </message>
        <message>
            <source>There was an error loading the level!</source>
            <translation>Beim Laden des Levels ist ein Fehler aufgetreten!</translation>
        </message>
        <message>
            <source>Keeper: %s movements</source>
            <translation>Lagerist: %s Schritte</translation>
        </message>
        <message>
            <source>Boxes: %s movements</source>
            <translation>Kisten: %s Schübe</translation>
        </message>
        <message>
            <source>Timer: %s</source>
            <translation>Zeit: %s</translation>
        </message>
        <message>
            <source>You have reached the end of this set.</source>
            <translation>Sie haben das Ende dieser Sammlung erreicht.</translation>
        </message>
        <message>
            <source>Your score is %s POINTS!</source>
            <translation>Ihre Punktzahl beträgt %s PUNKTE!</translation>
        </message>
        <message>
            <source>Do you want to start from level 1?</source>
            <translation>Möchten Sie wieder bei Level 1 beginnen?</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>You still have no points.</source>
            <translation>Sie haben noch keine Punkte.</translation>
        </message>
        <message>
            <source>You have completed level %s.</source>
            <translation>Sie haben Level %s geschafft.</translation>
        </message>
        <message>
            <source>Get ready for the level %s.</source>
            <translation>Machen Sie sich bereit für Level %s.</translation>
        </message>
        <message>
            <source>Do you want to close the Boxhall?</source>
            <translation>Möchten Sie Boxhall beenden?</translation>
        </message>
        <message>
            <source>Attention</source>
            <translation>Achtung</translation>
        </message>
        <message>
            <source>Top score...</source>
            <translation>Bestenliste...</translation>
        </message>
        <message>
            <source>Enter your name:</source>
            <translation>Geben Sie Ihren Namen ein:</translation>
        </message>
        <message>
            <source>Missing help file.</source>
            <translation>Die Hilfedatei fehlt.</translation>
        </message>
        <message>
            <source>Version</source>
            <translation>Version</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Ja</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Nein</translation>
        </message>
        <message>
            <source>A new version is available.</source>
            <translation>Eine neue Version ist verfügbar.</translation>
        </message>
        <message>
            <source>Update now?</source>
            <translation>Jetzt aktualisieren?</translation>
        </message>
        <message>
            <source>Program Update</source>
            <translation>Programmaktualisierung</translation>
        </message>
        <message>
            <source>There is no new version.</source>
            <translation>Es gibt keine neue Version.</translation>
        </message>
        <message>
            <source>The program is up to date!</source>
            <translation>Das Programm ist auf dem neuesten Stand!</translation>
        </message>
    </context>
    <context>
        <name>MoveCheck</name>
        <message>
            <source>move %1 (%2): a step into a wall</source>
            <translation>Schritt %1 (%2): der Lagerist läuft gegen eine Wand</translation>
        </message>
        <message>
            <source>move %1 (%2): a step onto a crate, which needs a push (a capital letter)</source>
            <translation>Schritt %1 (%2): der Lagerist läuft gegen eine Kiste, dafür braucht es einen Schub (einen Großbuchstaben)</translation>
        </message>
        <message>
            <source>move %1 (%2): a push with no crate to push</source>
            <translation>Schritt %1 (%2): ein Schub ohne Kiste, die geschoben werden kann</translation>
        </message>
        <message>
            <source>move %1 (%2): the crate cannot be pushed into a wall or another crate</source>
            <translation>Schritt %1 (%2): die Kiste kann nicht in eine Wand oder eine andere Kiste geschoben werden</translation>
        </message>
        <message>
            <source>move %1 (%2): not a move (only l u r d and L U R D)</source>
            <translation>Schritt %1 (%2): kein Schritt (nur l u r d und L U R D)</translation>
        </message>
        <message>
            <source>after the last move only %1 of %2 store squares hold a crate</source>
            <translation>nach dem letzten Schritt steht nur auf %1 von %2 Zielfeldern eine Kiste</translation>
        </message>
    </context>
    <context>
        <name>Startup</name>
        <message>
            <source>Your latest results could not be stored, neither in the protected data files nor in the working folder:</source>
            <translation>Ihre letzten Ergebnisse konnten nicht gespeichert werden, weder in den geschützten Datendateien noch im Arbeitsordner:</translation>
        </message>
        <message>
            <source>The protected data files could not be written. Your records and points are kept in the working folder and are stored at the next start:</source>
            <translation>Die geschützten Datendateien konnten nicht geschrieben werden. Ihre Rekorde und Punkte bleiben im Arbeitsordner und werden beim nächsten Start gespeichert:</translation>
        </message>
        <message>
            <source>Attention</source>
            <translation>Achtung</translation>
        </message>
        <message>
            <source>Boxhall is already running.</source>
            <translation>Boxhall läuft bereits.</translation>
        </message>
        <message>
            <source>The last run of Boxhall ended without closing the program, and its working copy of the data was damaged. The records stored before are used; the damaged copy was kept for inspection in:</source>
            <translation>Boxhall wurde beim letzten Mal nicht ordnungsgemäß beendet, und die Arbeitskopie der Daten war beschädigt. Es gelten die zuvor gespeicherten Rekorde; die beschädigte Kopie wurde zur Prüfung aufbewahrt in:</translation>
        </message>
        <message>
            <source>An unexpected error occurred. Your records, points and settings have been stored, and the program will close.</source>
            <translation>Ein unerwarteter Fehler ist aufgetreten. Ihre Rekorde, Punkte und Einstellungen wurden gespeichert, und das Programm wird beendet.</translation>
        </message>
        <message>
            <source>The new version of Boxhall did not start; the previous version has been put back and starts now.</source>
            <translation>Die neue Version von Boxhall ist nicht gestartet; die vorherige Version wurde wiederhergestellt und startet jetzt.</translation>
        </message>
        <message>
            <source>The previous version of Boxhall could not be put back after a failed update:</source>
            <translation>Die vorherige Version von Boxhall konnte nach einer fehlgeschlagenen Aktualisierung nicht wiederhergestellt werden:</translation>
        </message>
    </context>
    <context>
        <name>TUpdateUi</name>
        <message>
            <source>No secure connection to the update server could be made.</source>
            <translation>Es konnte keine sichere Verbindung zum Update-Server hergestellt werden.</translation>
        </message>
        <message>
            <source>The update server did not answer in time: try again later.</source>
            <translation>Der Update-Server hat nicht rechtzeitig geantwortet: Versuchen Sie es später erneut.</translation>
        </message>
        <message>
            <source>The update server refused the connection: try again later.</source>
            <translation>Der Update-Server hat die Verbindung abgelehnt: Versuchen Sie es später erneut.</translation>
        </message>
        <message>
            <source>The update server was not found: check the connection to the internet.</source>
            <translation>Der Update-Server wurde nicht gefunden: Prüfen Sie die Internetverbindung.</translation>
        </message>
        <message>
            <source>The check for a new version could not be completed:</source>
            <translation>Die Suche nach einer neuen Version konnte nicht abgeschlossen werden:</translation>
        </message>
        <message>
            <source>The new version was not installed; the program stays as it was:</source>
            <translation>Die neue Version wurde nicht installiert; das Programm bleibt, wie es war:</translation>
        </message>
        <message>
            <source>This copy of Boxhall was installed by the system: update it with the system's package manager.</source>
            <translation>Diese Kopie von Boxhall wurde vom System installiert: Aktualisieren Sie sie mit der Paketverwaltung des Systems.</translation>
        </message>
        <message>
            <source>This copy of Boxhall has no release key and cannot update itself.</source>
            <translation>Diese Kopie von Boxhall hat keinen Veröffentlichungsschlüssel und kann sich nicht selbst aktualisieren.</translation>
        </message>
        <message>
            <source>Looking for a new version...</source>
            <translation>Suche nach einer neuen Version...</translation>
        </message>
        <message>
            <source>Downloading and installing version %1...</source>
            <translation>Version %1 wird heruntergeladen und installiert...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>What's new in version %1</source>
            <translation>Neu in Version %1</translation>
        </message>
        <message>
            <source>Licence agreement</source>
            <translation>Lizenzvereinbarung</translation>
        </message>
        <message>
            <source>I accept the licence agreement</source>
            <translation>Ich akzeptiere die Lizenzvereinbarung</translation>
        </message>
        <message>
            <source>Download and installation</source>
            <translation>Herunterladen und Installieren</translation>
        </message>
        <message>
            <source>Version %1 is installed. Boxhall will close and start the new version; your records and points are kept.</source>
            <translation>Version %1 ist installiert. Boxhall wird beendet und startet die neue Version; Ihre Rekorde und Punkte bleiben erhalten.</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>Neustart</translation>
        </message>
    </context>
    <context>
        <name>TfrmBegin</name>
        <message>
            <source>To play for the 1st time, click on ''Start''.</source>
            <translation>Wenn Sie zum ersten Mal spielen, klicken Sie auf ''Start''.</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Start</translation>
        </message>
        <message>
            <source>If you've played and want to increase your score, click on ''Restart''.</source>
            <translation>Wenn Sie schon gespielt haben und Ihre Punktzahl erhöhen möchten, klicken Sie auf ''Fortsetzen''.</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>Fortsetzen</translation>
        </message>
        <message>
            <source>To close the program without playing, click on ''Exit''.</source>
            <translation>Um das Programm zu beenden, ohne zu spielen, klicken Sie auf ''Beenden''.</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Beenden</translation>
        </message>
        <message>
            <source>Continue the game</source>
            <translation>Spiel fortsetzen</translation>
        </message>
        <message>
            <source>Enter the name:</source>
            <translation>Geben Sie den Namen ein:</translation>
        </message>
        <message>
            <source>Attention</source>
            <translation>Achtung</translation>
        </message>
        <message>
            <source>The name was not found.</source>
            <translation>Der Name wurde nicht gefunden.</translation>
        </message>
    </context>
    <context>
        <name>TfrmEditor</name>
        <message>
            <source>Wall</source>
            <translation>Wand</translation>
        </message>
        <message>
            <source>Floor</source>
            <translation>Boden</translation>
        </message>
        <message>
            <source>Store</source>
            <translation>Zielfeld</translation>
        </message>
        <message>
            <source>Crate</source>
            <translation>Kiste</translation>
        </message>
        <message>
            <source>Crate on store</source>
            <translation>Eingelagerte Kiste</translation>
        </message>
        <message>
            <source>Keeper</source>
            <translation>Lagerist</translation>
        </message>
        <message>
            <source>Keeper on store</source>
            <translation>Lagerist auf Zielfeld</translation>
        </message>
        <message>
            <source>Erase</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Level editor</source>
            <translation>Level-Editor</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Bearbeiten</translation>
        </message>
        <message>
            <source>&amp;Undo</source>
            <translation>&amp;Rückgängig</translation>
        </message>
        <message>
            <source>take back the last change</source>
            <translation>die letzte Änderung zurücknehmen</translation>
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation>&amp;Wiederholen</translation>
        </message>
        <message>
            <source>make the change taken back again</source>
            <translation>die zurückgenommene Änderung wiederholen</translation>
        </message>
        <message>
            <source>Inser&amp;t row</source>
            <translation>&amp;Zeile einfügen</translation>
        </message>
        <message>
            <source>a row of floor above the marked square</source>
            <translation>eine Zeile Boden über dem markierten Feld</translation>
        </message>
        <message>
            <source>&amp;Delete row</source>
            <translation>Zeile &amp;löschen</translation>
        </message>
        <message>
            <source>remove the row of the marked square</source>
            <translation>die Zeile des markierten Felds entfernen</translation>
        </message>
        <message>
            <source>Insert &amp;column</source>
            <translation>&amp;Spalte einfügen</translation>
        </message>
        <message>
            <source>a column of floor left of the marked square</source>
            <translation>eine Spalte Boden links vom markierten Feld</translation>
        </message>
        <message>
            <source>D&amp;elete column</source>
            <translation>Spalt&amp;e löschen</translation>
        </message>
        <message>
            <source>remove the column of the marked square</source>
            <translation>die Spalte des markierten Felds entfernen</translation>
        </message>
        <message>
            <source>Re&amp;size...</source>
            <translation>&amp;Größe ändern...</translation>
        </message>
        <message>
            <source>change the size, keeping the top-left corner</source>
            <translation>die Größe ändern, die linke obere Ecke bleibt</translation>
        </message>
        <message>
            <source>Shift &amp;left</source>
            <translation>Nach lin&amp;ks verschieben</translation>
        </message>
        <message>
            <source>move everything one square left</source>
            <translation>alles um ein Feld nach links verschieben</translation>
        </message>
        <message>
            <source>Shift r&amp;ight</source>
            <translation>Nach re&amp;chts verschieben</translation>
        </message>
        <message>
            <source>move everything one square right</source>
            <translation>alles um ein Feld nach rechts verschieben</translation>
        </message>
        <message>
            <source>Shift u&amp;p</source>
            <translation>Nach &amp;oben verschieben</translation>
        </message>
        <message>
            <source>move everything one square up</source>
            <translation>alles um ein Feld nach oben verschieben</translation>
        </message>
        <message>
            <source>Shift do&amp;wn</source>
            <translation>Nach &amp;unten verschieben</translation>
        </message>
        <message>
            <source>move everything one square down</source>
            <translation>alles um ein Feld nach unten verschieben</translation>
        </message>
        <message>
            <source>R&amp;otate</source>
            <translation>&amp;Drehen</translation>
        </message>
        <message>
            <source>turn the level a quarter clockwise</source>
            <translation>das Level eine Vierteldrehung im Uhrzeigersinn drehen</translation>
        </message>
        <message>
            <source>&amp;Mirror</source>
            <translation>S&amp;piegeln</translation>
        </message>
        <message>
            <source>mirror the level left to right</source>
            <translation>das Level von links nach rechts spiegeln</translation>
        </message>
        <message>
            <source>&amp;Normalize</source>
            <translation>&amp;Normalisieren</translation>
        </message>
        <message>
            <source>clear the outside, drop loose walls and trim the empty border</source>
            <translation>das Äußere leeren, lose Wände entfernen und den leeren Rand abschneiden</translation>
        </message>
        <message>
            <source>&amp;Level</source>
            <translation>&amp;Level</translation>
        </message>
        <message>
            <source>&amp;Prove solvable</source>
            <translation>&amp;Lösbarkeit prüfen</translation>
        </message>
        <message>
            <source>search for a solution in the background; again to cancel</source>
            <translation>im Hintergrund eine Lösung suchen; erneut zum Abbrechen</translation>
        </message>
        <message>
            <source>Pl&amp;ay</source>
            <translation>&amp;Spielen</translation>
        </message>
        <message>
            <source>try the level in the main window; Edit level comes back here</source>
            <translation>das Level im Hauptfenster ausprobieren; Level bearbeiten kehrt hierher zurück</translation>
        </message>
        <message>
            <source>Save as &amp;new collection...</source>
            <translation>Als &amp;neue Sammlung speichern...</translation>
        </message>
        <message>
            <source>save the level as a collection of its own</source>
            <translation>das Level als eigene Sammlung speichern</translation>
        </message>
        <message>
            <source>Add &amp;to collection...</source>
            <translation>Zu Sammlung &amp;hinzufügen...</translation>
        </message>
        <message>
            <source>add the level at the end of one of your collections</source>
            <translation>das Level am Ende einer Ihrer Sammlungen anfügen</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>S&amp;chließen</translation>
        </message>
        <message>
            <source>back to the level in play</source>
            <translation>zurück zum gespielten Level</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Ansicht</translation>
        </message>
        <message>
            <source>&amp;Grid</source>
            <translation>&amp;Raster</translation>
        </message>
        <message>
            <source>show the squares' edges</source>
            <translation>die Ränder der Felder zeigen</translation>
        </message>
        <message>
            <source>Collection title:</source>
            <translation>Titel der Sammlung:</translation>
        </message>
        <message>
            <source>Author:</source>
            <translation>Autor:</translation>
        </message>
        <message>
            <source>Level title:</source>
            <translation>Leveltitel:</translation>
        </message>
        <message>
            <source>Problems:</source>
            <translation>Probleme:</translation>
        </message>
        <message>
            <source>That cannot be done:</source>
            <translation>Das geht nicht:</translation>
        </message>
        <message>
            <source>No problems.</source>
            <translation>Keine Probleme.</translation>
        </message>
        <message>
            <source>The level is %1 x %2 squares; each side must be 3 to 100.</source>
            <translation>Das Level hat %1 x %2 Felder; jede Seite muss 3 bis 100 Felder lang sein.</translation>
        </message>
        <message>
            <source>The level has no keeper.</source>
            <translation>Das Level hat keinen Lageristen.</translation>
        </message>
        <message>
            <source>A second keeper.</source>
            <translation>Ein zweiter Lagerist.</translation>
        </message>
        <message>
            <source>%1 crates but %2 store squares.</source>
            <translation>%1 Kisten, aber %2 Zielfelder.</translation>
        </message>
        <message>
            <source>No store square.</source>
            <translation>Kein Zielfeld.</translation>
        </message>
        <message>
            <source>The keeper can walk off the board: the walls do not close the level.</source>
            <translation>Der Lagerist kann das Spielfeld verlassen: Die Wände schließen das Level nicht ab.</translation>
        </message>
        <message>
            <source>A crate on a dead square: no push brings it home.</source>
            <translation>Eine Kiste auf einem toten Feld: Kein Schub bringt sie auf ein Zielfeld.</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Fehler</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warnung</translation>
        </message>
        <message>
            <source>Resize</source>
            <translation>Größe ändern</translation>
        </message>
        <message>
            <source>Width:</source>
            <translation>Breite:</translation>
        </message>
        <message>
            <source>Height:</source>
            <translation>Höhe:</translation>
        </message>
        <message>
            <source>The search was cancelled.</source>
            <translation>Die Suche wurde abgebrochen.</translation>
        </message>
        <message>
            <source>Searching... %1 s, %2 positions</source>
            <translation>Suche... %1 s, %2 Stellungen</translation>
        </message>
        <message>
            <source>Solvable: %1 pushes, %2 moves.</source>
            <translation>Lösbar: %1 Schübe, %2 Schritte.</translation>
        </message>
        <message>
            <source>Not solvable (proved).</source>
            <translation>Nicht lösbar (bewiesen).</translation>
        </message>
        <message>
            <source>No solution found within %1 s.</source>
            <translation>Keine Lösung in %1 s gefunden.</translation>
        </message>
        <message>
            <source>The level cannot be searched: it needs one keeper and as many crates as store squares, all within the keeper's reach.</source>
            <translation>Für dieses Level kann keine Lösung gesucht werden: Es braucht einen Lageristen und so viele Kisten wie Zielfelder, alle in Reichweite des Lageristen.</translation>
        </message>
        <message>
            <source>The level has errors and cannot be saved:</source>
            <translation>Das Level hat Fehler und kann nicht gespeichert werden:</translation>
        </message>
        <message>
            <source>The level has problems:</source>
            <translation>Das Level hat Probleme:</translation>
        </message>
        <message>
            <source>The level is not solvable (proved).</source>
            <translation>Das Level ist nicht lösbar (bewiesen).</translation>
        </message>
        <message>
            <source>Save it all the same?</source>
            <translation>Trotzdem speichern?</translation>
        </message>
        <message>
            <source>The game's own collections and folder are never written. Save the level in a folder of your own.</source>
            <translation>Die Sammlungen und der Ordner des Spiels selbst werden nie überschrieben. Speichern Sie das Level in einem eigenen Ordner.</translation>
        </message>
        <message>
            <source>Save as new collection</source>
            <translation>Als neue Sammlung speichern</translation>
        </message>
        <message>
            <source>Level collections (*.slc *.xml *.txt *.sok *.xsb)</source>
            <translation>Levelsammlungen (*.slc *.xml *.txt *.sok *.xsb)</translation>
        </message>
        <message>
            <source>The level could not be saved in &quot;%1&quot;.</source>
            <translation>Das Level konnte nicht in „%1“ gespeichert werden.</translation>
        </message>
        <message>
            <source>Add to collection</source>
            <translation>Zu Sammlung hinzufügen</translation>
        </message>
        <message>
            <source>The level has errors and cannot be played:</source>
            <translation>Das Level hat Fehler und kann nicht gespielt werden:</translation>
        </message>
        <message>
            <source>&amp;Replace this level</source>
            <translation>Dieses Level &amp;ersetzen</translation>
        </message>
        <message>
            <source>write the level in place of the one it was opened from</source>
            <translation>das Level an die Stelle dessen schreiben, aus dem es geöffnet wurde</translation>
        </message>
        <message>
            <source>Replace level %1 of &quot;%2&quot; with this one? The record kept under this collection's file name and level number will stand for the new level.</source>
            <translation>Level %1 von &quot;%2&quot; durch dieses ersetzen? Der unter dem Dateinamen dieser Sammlung und der Levelnummer gespeicherte Rekord gilt dann für das neue Level.</translation>
        </message>
        <message>
            <source>&quot;%1&quot; has changed since the level was opened. Replace the level all the same?</source>
            <translation>&quot;%1&quot; wurde geändert, seit das Level geöffnet wurde. Das Level trotzdem ersetzen?</translation>
        </message>
    </context>
    <context>
        <name>TfrmMain</name>
        <message>
            <source>No way to push this crate there.</source>
            <translation>Diese Kiste lässt sich nicht dorthin schieben.</translation>
        </message>
        <message>
            <source>No hint found: the search needed more memory than it may take.</source>
            <translation>Kein Tipp gefunden: Die Suche bräuchte mehr Speicher, als sie belegen darf.</translation>
        </message>
        <message>
            <source>The skin &quot;%s&quot; cannot be used; the default skin is used instead.</source>
            <translation>Das Design „%s“ kann nicht verwendet werden; stattdessen wird das Standarddesign verwendet.</translation>
        </message>
        <message>
            <source>The results that could not be stored before are now stored.</source>
            <translation>Die Ergebnisse, die zuvor nicht gespeichert werden konnten, sind jetzt gespeichert.</translation>
        </message>
        <message>
            <source>Your result could not be stored. It is kept and stored as soon as that works again, at the latest when you close the game.</source>
            <translation>Ihr Ergebnis konnte nicht gespeichert werden. Es bleibt erhalten und wird gespeichert, sobald das wieder möglich ist, spätestens beim Schließen des Spiels.</translation>
        </message>
        <message>
            <source>Open set...</source>
            <translation>Sammlung ö&amp;ffnen...</translation>
        </message>
        <message>
            <source>open a set level</source>
            <translation>eine Levelsammlung öffnen</translation>
        </message>
        <message>
            <source>Open skin...</source>
            <translation>&amp;Design öffnen...</translation>
        </message>
        <message>
            <source>select a skin</source>
            <translation>ein Design wählen</translation>
        </message>
        <message>
            <source>Save the game...</source>
            <translation>Spiel &amp;speichern...</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>&amp;Beenden</translation>
        </message>
        <message>
            <source>Copy level</source>
            <translation>Level &amp;kopieren</translation>
        </message>
        <message>
            <source>copy the level as it stands, as text</source>
            <translation>das Level in seiner jetzigen Stellung als Text kopieren</translation>
        </message>
        <message>
            <source>Previous</source>
            <translation>&amp;Vorheriges</translation>
        </message>
        <message>
            <source>load previous level</source>
            <translation>zum vorherigen Level</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Nä&amp;chstes</translation>
        </message>
        <message>
            <source>load next level</source>
            <translation>zum nächsten Level</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>&amp;Rückgängig</translation>
        </message>
        <message>
            <source>undo a move</source>
            <translation>einen Schritt zurücknehmen</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>&amp;Wiederholen</translation>
        </message>
        <message>
            <source>redo a move</source>
            <translation>einen Schritt wiederholen</translation>
        </message>
        <message>
            <source>Timer</source>
            <translation>&amp;Uhr</translation>
        </message>
        <message>
            <source>stop the timer</source>
            <translation>die Uhr anhalten</translation>
        </message>
        <message>
            <source>Reset level</source>
            <translation>Level &amp;neu starten</translation>
        </message>
        <message>
            <source>reset the level</source>
            <translation>das Level neu starten</translation>
        </message>
        <message>
            <source>Skin details...</source>
            <translation>&amp;Design-Details...</translation>
        </message>
        <message>
            <source>Details of the set levels...</source>
            <translation>Details der &amp;Sammlung...</translation>
        </message>
        <message>
            <source>'Thumbnail' mode...</source>
            <translation>'&amp;Miniaturansicht'...</translation>
        </message>
        <message>
            <source>Show/Hide Toolbars</source>
            <translation>&amp;Werkzeugleiste ein/aus</translation>
        </message>
        <message>
            <source>Show/Hide Statusbar</source>
            <translation>Stat&amp;usleiste ein/aus</translation>
        </message>
        <message>
            <source>Sound</source>
            <translation>&amp;Ton</translation>
        </message>
        <message>
            <source>Zoom to fit</source>
            <translation>An &amp;Fenster anpassen</translation>
        </message>
        <message>
            <source>Game details...</source>
            <translation>S&amp;pieldetails...</translation>
        </message>
        <message>
            <source>Top score...</source>
            <translation>&amp;Bestenliste...</translation>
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
            <translation>&amp;Hilfethemen...</translation>
        </message>
        <message>
            <source>Check Update…</source>
            <translation>Nach &amp;Aktualisierung suchen...</translation>
        </message>
        <message>
            <source>About Boxhall...</source>
            <translation>&amp;Über Boxhall...</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Datei</translation>
        </message>
        <message>
            <source>&amp;Levels</source>
            <translation>&amp;Level</translation>
        </message>
        <message>
            <source>&amp;Moves</source>
            <translation>&amp;Züge</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Ansicht</translation>
        </message>
        <message>
            <source>&amp;Language</source>
            <translation>&amp;Sprache</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Hilfe</translation>
        </message>
        <message>
            <source>choose a level</source>
            <translation>ein Level wählen</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Save Level</source>
            <translation>Level speichern</translation>
        </message>
        <message>
            <source>Boxhall Level files (*.slc)</source>
            <translation>Boxhall-Leveldateien (*.slc)</translation>
        </message>
        <message>
            <source>The game could not be saved in "%1".</source>
            <translation>Das Spiel konnte nicht in „%1“ gespeichert werden.</translation>
        </message>
        <message>
            <source>"%1" is the level collection in play: a saved game cannot replace it. Choose another file name.</source>
            <translation>„%1“ ist die Sammlung, die gerade gespielt wird: Ein gespeichertes Spiel kann sie nicht ersetzen. Bitte einen anderen Dateinamen wählen.</translation>
        </message>
        <message>
            <source>Paste level</source>
            <translation>Level &amp;einfügen</translation>
        </message>
        <message>
            <source>open a level or a set from the clipboard</source>
            <translation>ein Level oder eine Sammlung aus der Zwischenablage öffnen</translation>
        </message>
        <message>
            <source>Replay solution</source>
            <translation>Lösung &amp;abspielen</translation>
        </message>
        <message>
            <source>replay the best solution kept for this level</source>
            <translation>die beste gespeicherte Lösung dieses Levels abspielen</translation>
        </message>
        <message>
            <source>Copy solution</source>
            <translation>Lösung k&amp;opieren</translation>
        </message>
        <message>
            <source>copy the best solution kept for this level</source>
            <translation>die beste gespeicherte Lösung dieses Levels kopieren</translation>
        </message>
        <message>
            <source>Paste solution</source>
            <translation>Lösung e&amp;infügen</translation>
        </message>
        <message>
            <source>replay a solution from the clipboard</source>
            <translation>eine Lösung aus der Zwischenablage abspielen</translation>
        </message>
        <message>
            <source>Hint</source>
            <translation>&amp;Tipp</translation>
        </message>
        <message>
            <source>show the next push towards a solution</source>
            <translation>den nächsten Schub auf dem Weg zu einer Lösung zeigen</translation>
        </message>
        <message>
            <source>Dead-end warnings</source>
            <translation>S&amp;ackgassen-Warnungen</translation>
        </message>
        <message>
            <source>mark crates that can no longer reach a store square</source>
            <translation>die Kisten markieren, die kein Zielfeld mehr erreichen können</translation>
        </message>
        <message>
            <source>Clipboard</source>
            <translation>Zwischenablage</translation>
        </message>
        <message>
            <source>The clipboard holds no level.</source>
            <translation>Die Zwischenablage enthält kein Level.</translation>
        </message>
        <message>
            <source>The clipboard holds no solution.</source>
            <translation>Die Zwischenablage enthält keine Lösung.</translation>
        </message>
        <message>
            <source>A pasted set keeps no records and earns no points.</source>
            <translation>Eine eingefügte Sammlung führt keine Rekorde und bringt keine Punkte.</translation>
        </message>
        <message>
            <source>The solution solves the level in %1 moves and %2 pushes.</source>
            <translation>Die Lösung löst das Level in %1 Schritten und %2 Schüben.</translation>
        </message>
        <message>
            <source>The solution does not solve the level: %1</source>
            <translation>Die Lösung löst das Level nicht: %1</translation>
        </message>
        <message>
            <source>Replaying the solution: press any key to stop.</source>
            <translation>Die Lösung wird abgespielt: Eine beliebige Taste hält sie an.</translation>
        </message>
        <message>
            <source>Looking for a hint...</source>
            <translation>Suche nach einem Tipp...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>This position can no longer be solved.</source>
            <translation>Diese Stellung ist nicht mehr lösbar.</translation>
        </message>
        <message>
            <source>No hint found within the time limit.</source>
            <translation>Innerhalb der Zeitgrenze wurde kein Tipp gefunden.</translation>
        </message>
        <message>
            <source>Hint: push the marked crate to the left.</source>
            <translation>Tipp: Schieben Sie die markierte Kiste nach links.</translation>
        </message>
        <message>
            <source>Hint: push the marked crate up.</source>
            <translation>Tipp: Schieben Sie die markierte Kiste nach oben.</translation>
        </message>
        <message>
            <source>Hint: push the marked crate to the right.</source>
            <translation>Tipp: Schieben Sie die markierte Kiste nach rechts.</translation>
        </message>
        <message>
            <source>Hint: push the marked crate down.</source>
            <translation>Tipp: Schieben Sie die markierte Kiste nach unten.</translation>
        </message>
        <message>
            <source>Dead end: %1</source>
            <translation>Sackgasse: %1</translation>
        </message>
        <message>
            <source>crate in a corner</source>
            <translation>Kiste in einer Ecke</translation>
        </message>
        <message>
            <source>crate stuck on a wall</source>
            <translation>Kiste klemmt an einer Wand</translation>
        </message>
        <message>
            <source>no way to a store square</source>
            <translation>kein Weg zu einem Zielfeld</translation>
        </message>
        <message>
            <source>crates frozen together</source>
            <translation>Kisten blockieren sich</translation>
        </message>
        <message>
            <source>no way behind the crate</source>
            <translation>kein Weg hinter die Kiste</translation>
        </message>
        <message>
            <source>Edit level</source>
            <translation>Level &amp;bearbeiten</translation>
        </message>
        <message>
            <source>edit the start of the level in play in the level editor</source>
            <translation>den Anfang des gespielten Levels im Level-Editor bearbeiten</translation>
        </message>
        <message>
            <source>New level</source>
            <translation>&amp;Neues Level</translation>
        </message>
        <message>
            <source>draw a new level in the level editor</source>
            <translation>ein neues Level im Level-Editor zeichnen</translation>
        </message>
        <message>
            <source>This level is too large to edit: each side may have at most 100 squares.</source>
            <translation>Dieses Level ist zu groß zum Bearbeiten: Jede Seite darf höchstens 100 Felder haben.</translation>
        </message>
    </context>
    <context>
        <name>TfrmPontos</name>
        <message>
            <source>Top score</source>
            <translation>Bestenliste</translation>
        </message>
        <message>
            <source>POSITION</source>
            <translation>PLATZ</translation>
        </message>
        <message>
            <source>POINTS</source>
            <translation>PUNKTE</translation>
        </message>
        <message>
            <source>NAME</source>
            <translation>NAME</translation>
        </message>
        <message>
            <source>DATE &amp; TIME</source>
            <translation>DATUM &amp; ZEIT</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Attention</source>
            <translation>Achtung</translation>
        </message>
        <message>
            <source>Are you sure you want to delete the score?</source>
            <translation>Möchten Sie die Punktzahlen wirklich löschen?</translation>
        </message>
        <message>
            <source>1st</source>
            <translation>1.</translation>
        </message>
        <message>
            <source>2nd</source>
            <translation>2.</translation>
        </message>
        <message>
            <source>3rd</source>
            <translation>3.</translation>
        </message>
        <message>
            <source>4th</source>
            <translation>4.</translation>
        </message>
        <message>
            <source>5th</source>
            <translation>5.</translation>
        </message>
        <message>
            <source>6th</source>
            <translation>6.</translation>
        </message>
        <message>
            <source>7th</source>
            <translation>7.</translation>
        </message>
        <message>
            <source>8th</source>
            <translation>8.</translation>
        </message>
        <message>
            <source>9th</source>
            <translation>9.</translation>
        </message>
        <message>
            <source>10th</source>
            <translation>10.</translation>
        </message>
    </context>
    <context>
        <name>TfrmThumbnails</name>
        <message>
            <source>Thumbnail viewer</source>
            <translation>Miniaturansicht</translation>
        </message>
        <message>
            <source>Open Level</source>
            <translation>Level öffnen</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>''Thumbnail viewer'' can not be opened!</source>
            <translation>Die ''Miniaturansicht'' kann nicht geöffnet werden!</translation>
        </message>
    </context>
</TS>
