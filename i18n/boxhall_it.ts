<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
    <context>
        <name>Deadlocks</name>
        <message>
            <source>this crate is stuck in a corner away from any store square</source>
            <translation>questa cassa è bloccata in un angolo, lontano da ogni casella di destinazione</translation>
        </message>
        <message>
            <source>this crate is stuck against a wall with no store square along it</source>
            <translation>questa cassa è bloccata contro un muro senza nessuna casella di destinazione lungo di esso</translation>
        </message>
        <message>
            <source>no push can bring this crate to a store square from here</source>
            <translation>nessuna spinta può portare questa cassa da qui a una casella di destinazione</translation>
        </message>
        <message>
            <source>this crate is frozen together with other crates against the walls, away from store squares</source>
            <translation>questa cassa è bloccata insieme ad altre casse contro i muri, lontano dalle caselle di destinazione</translation>
        </message>
        <message>
            <source>the keeper can no longer get behind this crate to push it towards a store square</source>
            <translation>il guardiano non può più portarsi dietro questa cassa per spingerla verso una casella di destinazione</translation>
        </message>
    </context>
    <context>
        <name>FileDialogs</name>
        <message>
            <source>Boxhall level files (*.xml;*.slc;*.txt;*.sok;*.xsb)</source>
            <translation>File di livelli Boxhall (*.xml;*.slc;*.txt;*.sok;*.xsb)</translation>
        </message>
        <message>
            <source>Open Level set</source>
            <translation>Apri raccolta di livelli</translation>
        </message>
        <message>
            <source>Skin files (*.ini)</source>
            <translation>File di aspetto (*.ini)</translation>
        </message>
        <message>
            <source>Open skin</source>
            <translation>Apri aspetto</translation>
        </message>
    </context>
    <context>
        <name>InfoDialogs</name>
        <message>
            <source>Level title:</source>
            <translation>Titolo del livello:</translation>
        </message>
        <message>
            <source>Levelset information</source>
            <translation>Informazioni sulla raccolta di livelli</translation>
        </message>
        <message>
            <source>Set name:</source>
            <translation>Nome della raccolta:</translation>
        </message>
        <message>
            <source>Copyright:</source>
            <translation>Copyright:</translation>
        </message>
        <message>
            <source>E-mail:</source>
            <translation>E-mail:</translation>
        </message>
        <message>
            <source>Url:</source>
            <translation>URL:</translation>
        </message>
        <message>
            <source>Description:</source>
            <translation>Descrizione:</translation>
        </message>
        <message>
            <source>Skin details</source>
            <translation>Dettagli dell'aspetto</translation>
        </message>
        <message>
            <source>Skin name:</source>
            <translation>Nome dell'aspetto:</translation>
        </message>
        <message>
            <source>Author:</source>
            <translation>Autore:</translation>
        </message>
        <message>
            <source>Website:</source>
            <translation>Sito web:</translation>
        </message>
        <message>
            <source>Game details</source>
            <translation>Dettagli della partita</translation>
        </message>
        <message>
            <source>Level width:</source>
            <translation>Larghezza del livello:</translation>
        </message>
        <message>
            <source>Level height:</source>
            <translation>Altezza del livello:</translation>
        </message>
        <message>
            <source>Boxes positions:</source>
            <translation>Caselle di destinazione:</translation>
        </message>
        <message>
            <source>Crates stored:</source>
            <translation>Casse sistemate:</translation>
        </message>
        <message>
            <source>Keeper moves:</source>
            <translation>Mosse del guardiano:</translation>
        </message>
        <message>
            <source>Boxes moves:</source>
            <translation>Spinte delle casse:</translation>
        </message>
        <message>
            <source>Timer:</source>
            <translation>Tempo:</translation>
        </message>
        <message>
            <source>About Boxhall</source>
            <translation>Informazioni su Boxhall</translation>
        </message>
        <message>
            <source>Designed and made by the Boxhall team</source>
            <translation>Ideato e realizzato dal team di Boxhall</translation>
        </message>
        <message>
            <source>Support</source>
            <translation>Assistenza</translation>
        </message>
        <message>
            <source>Active skin:</source>
            <translation>Aspetto attivo:</translation>
        </message>
        <message>
            <source>Set in use:</source>
            <translation>Raccolta in uso:</translation>
        </message>
        <message>
            <source>Published by the Boxhall team.</source>
            <translation>Pubblicato dal team di Boxhall.</translation>
        </message>
    </context>
    <context>
        <name>LoadErrors</name>
        <message>
            <source>there is no level %1</source>
            <translation>non esiste il livello %1</translation>
        </message>
        <message>
            <source>too many XML elements and attributes (more than %1)</source>
            <translation>troppi elementi e attributi XML (più di %1)</translation>
        </message>
        <message>
            <source>the file is too large to read</source>
            <translation>il file è troppo grande per essere letto</translation>
        </message>
        <message>
            <source>not a well-formed XML file (%1)</source>
            <translation>non è un file XML ben formato (%1)</translation>
        </message>
        <message>
            <source>the file holds no XML element</source>
            <translation>il file non contiene alcun elemento XML</translation>
        </message>
        <message>
            <source>more than %1 levels</source>
            <translation>più di %1 livelli</translation>
        </message>
        <message>
            <source>more than %1 elements and texts that are not levels</source>
            <translation>più di %1 elementi e testi che non sono livelli</translation>
        </message>
        <message>
            <source>the run-length counts make the levels larger than %1 squares</source>
            <translation>i conteggi di ripetizione rendono i livelli più grandi di %1 caselle</translation>
        </message>
        <message>
            <source>too many levels and rows (more than %1)</source>
            <translation>troppi livelli e righe (più di %1)</translation>
        </message>
        <message>
            <source>the file holds no level</source>
            <translation>il file non contiene alcun livello</translation>
        </message>
        <message>
            <source>the levels could not be put in the collection</source>
            <translation>non è stato possibile inserire i livelli nella raccolta</translation>
        </message>
        <message>
            <source>there is no LevelCollection element</source>
            <translation>manca l'elemento LevelCollection</translation>
        </message>
        <message>
            <source>the LevelCollection element has no Copyright attribute</source>
            <translation>l'elemento LevelCollection non ha l'attributo Copyright</translation>
        </message>
        <message>
            <source>level %1 has no %2 attribute</source>
            <translation>il livello %1 non ha l'attributo %2</translation>
        </message>
        <message>
            <source>level %1: %2 &quot;%3&quot; is not a whole number</source>
            <translation>livello %1: %2 «%3» non è un numero intero</translation>
        </message>
        <message>
            <source>level %1: %2 must be at least 1</source>
            <translation>livello %1: %2 deve essere almeno 1</translation>
        </message>
        <message>
            <source>level %1 is too large (%2 x %3 squares; at most %4)</source>
            <translation>il livello %1 è troppo grande (%2 x %3 caselle; al massimo %4)</translation>
        </message>
        <message>
            <source>level %1 has no keeper</source>
            <translation>il livello %1 non ha il guardiano</translation>
        </message>
        <message>
            <source>level %1 has more than one keeper</source>
            <translation>il livello %1 ha più di un guardiano</translation>
        </message>
        <message>
            <source>level %1 has %2 crates but %3 store squares</source>
            <translation>il livello %1 ha %2 casse ma %3 caselle di destinazione</translation>
        </message>
        <message>
            <source>the text is larger than %1 bytes</source>
            <translation>il testo supera i %1 byte</translation>
        </message>
    </context>
    <context>
        <name>MainMessages</name>
        <message>
            <source>An error occurred while restarting!</source>
            <translation>Si è verificato un errore durante il riavvio!</translation>
        </message>
        <message>
            <source>Please, send an e-mail to support@boxhall.example.</source>
            <translation>Per favore, invia un'e-mail a support@boxhall.example.</translation>
        </message>
        <message>
            <source>TIMER</source>
            <translation>TEMPO</translation>
        </message>
        <message>
            <source>Level</source>
            <translation>Livello</translation>
        </message>
        <message>
            <source>from</source>
            <translation>di</translation>
        </message>
        <message>
            <source>Active skin:</source>
            <translation>Aspetto attivo:</translation>
        </message>
        <message>
            <source>Moves(record):</source>
            <translation>Mosse (record):</translation>
        </message>
        <message>
            <source>Pushes(record):</source>
            <translation>Spinte (record):</translation>
        </message>
        <message>
            <source>Timer(record):</source>
            <translation>Tempo (record):</translation>
        </message>
        <message>
            <source>The level %s in %s</source>
            <translation>Il livello %s di %s</translation>
        </message>
        <message>
            <source>could not be loaded!</source>
            <translation>non è stato possibile caricarlo!</translation>
        </message>
        <message>
            <source>KEEPER --&gt;</source>
            <translation>GUARDIANO --&gt;</translation>
        </message>
        <message>
            <source>BOXES --&gt;</source>
            <translation>CASSE --&gt;</translation>
        </message>
        <message>
            <source>POINTS --&gt;</source>
            <translation>PUNTI --&gt;</translation>
        </message>
        <message>
            <source>There was an error loading the level!</source>
            <translation>Si è verificato un errore durante il caricamento del livello!</translation>
        </message>
        <message>
            <source>Keeper: %s movements</source>
            <translation>Guardiano: %s mosse</translation>
        </message>
        <message>
            <source>Boxes: %s movements</source>
            <translation>Casse: %s spinte</translation>
        </message>
        <message>
            <source>Timer: %s</source>
            <translation>Tempo: %s</translation>
        </message>
        <message>
            <source>You have reached the end of this set.</source>
            <translation>Hai raggiunto la fine di questa raccolta.</translation>
        </message>
        <message>
            <source>Your score is %s POINTS!</source>
            <translation>Il tuo punteggio è di %s PUNTI!</translation>
        </message>
        <message>
            <source>Do you want to start from level 1?</source>
            <translation>Vuoi ricominciare dal livello 1?</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Informazione</translation>
        </message>
        <message>
            <source>You still have no points.</source>
            <translation>Non hai ancora nessun punto.</translation>
        </message>
        <message>
            <source>You have completed level %s.</source>
            <translation>Hai completato il livello %s.</translation>
        </message>
        <message>
            <source>Get ready for the level %s.</source>
            <translation>Preparati per il livello %s.</translation>
        </message>
        <message>
            <source>Do you want to close the Boxhall?</source>
            <translation>Vuoi chiudere Boxhall?</translation>
        </message>
        <message>
            <source>Attention</source>
            <translation>Attenzione</translation>
        </message>
        <message>
            <source>Top score...</source>
            <translation>Punteggi migliori...</translation>
        </message>
        <message>
            <source>Enter your name:</source>
            <translation>Inserisci il tuo nome:</translation>
        </message>
        <message>
            <source>Missing help file.</source>
            <translation>Manca il file della guida.</translation>
        </message>
        <message>
            <source>Version</source>
            <translation>Versione</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Sì</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <source>A new version is available.</source>
            <translation>È disponibile una nuova versione.</translation>
        </message>
        <message>
            <source>Update now?</source>
            <translation>Aggiornare ora?</translation>
        </message>
        <message>
            <source>Program Update</source>
            <translation>Aggiornamento del programma</translation>
        </message>
        <message>
            <source>There is no new version.</source>
            <translation>Non c'è nessuna nuova versione.</translation>
        </message>
        <message>
            <source>The program is up to date!</source>
            <translation>Il programma è aggiornato!</translation>
        </message>
    </context>
    <context>
        <name>MoveCheck</name>
        <message>
            <source>move %1 (%2): a step into a wall</source>
            <translation>mossa %1 (%2): il guardiano va contro un muro</translation>
        </message>
        <message>
            <source>move %1 (%2): a step onto a crate, which needs a push (a capital letter)</source>
            <translation>mossa %1 (%2): il guardiano va contro una cassa, il che richiede una spinta (una lettera maiuscola)</translation>
        </message>
        <message>
            <source>move %1 (%2): a push with no crate to push</source>
            <translation>mossa %1 (%2): una spinta senza nessuna cassa da spingere</translation>
        </message>
        <message>
            <source>move %1 (%2): the crate cannot be pushed into a wall or another crate</source>
            <translation>mossa %1 (%2): la cassa non può essere spinta contro un muro o un'altra cassa</translation>
        </message>
        <message>
            <source>move %1 (%2): not a move (only l u r d and L U R D)</source>
            <translation>mossa %1 (%2): non è una mossa (solo l u r d e L U R D)</translation>
        </message>
        <message>
            <source>after the last move only %1 of %2 store squares hold a crate</source>
            <translation>dopo l'ultima mossa solo %1 delle %2 caselle di destinazione hanno una cassa</translation>
        </message>
    </context>
    <context>
        <name>Startup</name>
        <message>
            <source>Your latest results could not be stored, neither in the protected data files nor in the working folder:</source>
            <translation>Non è stato possibile salvare i suoi ultimi risultati, né nei file di dati protetti né nella cartella di lavoro:</translation>
        </message>
        <message>
            <source>The protected data files could not be written. Your records and points are kept in the working folder and are stored at the next start:</source>
            <translation>Non è stato possibile scrivere i file di dati protetti. I suoi record e punti restano nella cartella di lavoro e verranno salvati al prossimo avvio:</translation>
        </message>
        <message>
            <source>Attention</source>
            <translation>Attenzione</translation>
        </message>
        <message>
            <source>Boxhall is already running.</source>
            <translation>Boxhall è già aperto.</translation>
        </message>
        <message>
            <source>The last run of Boxhall ended without closing the program, and its working copy of the data was damaged. The records stored before are used; the damaged copy was kept for inspection in:</source>
            <translation>L'ultima volta Boxhall non è stato chiuso correttamente e la copia di lavoro dei dati era danneggiata. Valgono i record salvati in precedenza; la copia danneggiata è stata conservata per essere esaminata in:</translation>
        </message>
        <message>
            <source>An unexpected error occurred. Your records, points and settings have been stored, and the program will close.</source>
            <translation>Si è verificato un errore imprevisto. I tuoi record, i punti e le impostazioni sono stati salvati; il programma verrà chiuso.</translation>
        </message>
        <message>
            <source>The new version of Boxhall did not start; the previous version has been put back and starts now.</source>
            <translation>La nuova versione di Boxhall non si è avviata; la versione precedente è stata ripristinata e si avvia ora.</translation>
        </message>
        <message>
            <source>The previous version of Boxhall could not be put back after a failed update:</source>
            <translation>Non è stato possibile ripristinare la versione precedente di Boxhall dopo un aggiornamento non riuscito:</translation>
        </message>
    </context>
    <context>
        <name>TUpdateUi</name>
        <message>
            <source>No secure connection to the update server could be made.</source>
            <translation>Non è stato possibile stabilire una connessione sicura con il server degli aggiornamenti.</translation>
        </message>
        <message>
            <source>The update server did not answer in time: try again later.</source>
            <translation>Il server degli aggiornamenti non ha risposto in tempo: riprovi più tardi.</translation>
        </message>
        <message>
            <source>The update server refused the connection: try again later.</source>
            <translation>Il server degli aggiornamenti ha rifiutato la connessione: riprovi più tardi.</translation>
        </message>
        <message>
            <source>The update server was not found: check the connection to the internet.</source>
            <translation>Il server degli aggiornamenti non è stato trovato: controlli la connessione a Internet.</translation>
        </message>
        <message>
            <source>The check for a new version could not be completed:</source>
            <translation>Non è stato possibile completare la ricerca di una nuova versione:</translation>
        </message>
        <message>
            <source>The new version was not installed; the program stays as it was:</source>
            <translation>La nuova versione non è stata installata; il programma resta com'era:</translation>
        </message>
        <message>
            <source>This copy of Boxhall was installed by the system: update it with the system's package manager.</source>
            <translation>Questa copia di Boxhall è stata installata dal sistema: aggiornala con il gestore di pacchetti del sistema.</translation>
        </message>
        <message>
            <source>This copy of Boxhall has no release key and cannot update itself.</source>
            <translation>Questa copia di Boxhall non ha una chiave di pubblicazione e non può aggiornarsi da sola.</translation>
        </message>
        <message>
            <source>Looking for a new version...</source>
            <translation>Ricerca di una nuova versione...</translation>
        </message>
        <message>
            <source>Downloading and installing version %1...</source>
            <translation>Download e installazione della versione %1...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>What's new in version %1</source>
            <translation>Novità della versione %1</translation>
        </message>
        <message>
            <source>Licence agreement</source>
            <translation>Contratto di licenza</translation>
        </message>
        <message>
            <source>I accept the licence agreement</source>
            <translation>Accetto il contratto di licenza</translation>
        </message>
        <message>
            <source>Download and installation</source>
            <translation>Download e installazione</translation>
        </message>
        <message>
            <source>Version %1 is installed. Boxhall will close and start the new version; your records and points are kept.</source>
            <translation>La versione %1 è installata. Boxhall si chiuderà e avvierà la nuova versione; i tuoi record e punti restano salvati.</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>Riavvio</translation>
        </message>
    </context>
    <context>
        <name>TfrmBegin</name>
        <message>
            <source>To play for the 1st time, click on ''Start''.</source>
            <translation>Per giocare per la prima volta, fai clic su ''Inizia''.</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Inizia</translation>
        </message>
        <message>
            <source>If you've played and want to increase your score, click on ''Restart''.</source>
            <translation>Se hai già giocato e vuoi aumentare il punteggio, fai clic su ''Continua''.</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>Continua</translation>
        </message>
        <message>
            <source>To close the program without playing, click on ''Exit''.</source>
            <translation>Per chiudere il programma senza giocare, fai clic su ''Esci''.</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Esci</translation>
        </message>
        <message>
            <source>Continue the game</source>
            <translation>Riprendi la partita</translation>
        </message>
        <message>
            <source>Enter the name:</source>
            <translation>Inserisci il nome:</translation>
        </message>
        <message>
            <source>Attention</source>
            <translation>Attenzione</translation>
        </message>
        <message>
            <source>The name was not found.</source>
            <translation>Il nome non è stato trovato.</translation>
        </message>
    </context>
    <context>
        <name>TfrmEditor</name>
        <message>
            <source>Wall</source>
            <translation>Muro</translation>
        </message>
        <message>
            <source>Floor</source>
            <translation>Pavimento</translation>
        </message>
        <message>
            <source>Store</source>
            <translation>Casella di destinazione</translation>
        </message>
        <message>
            <source>Crate</source>
            <translation>Cassa</translation>
        </message>
        <message>
            <source>Crate on store</source>
            <translation>Cassa sistemata</translation>
        </message>
        <message>
            <source>Keeper</source>
            <translation>Guardiano</translation>
        </message>
        <message>
            <source>Keeper on store</source>
            <translation>Guardiano su casella di destinazione</translation>
        </message>
        <message>
            <source>Erase</source>
            <translation>Cancella</translation>
        </message>
        <message>
            <source>Level editor</source>
            <translation>Editor di livelli</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Modifica</translation>
        </message>
        <message>
            <source>&amp;Undo</source>
            <translation>&amp;Annulla</translation>
        </message>
        <message>
            <source>take back the last change</source>
            <translation>annulla l'ultima modifica</translation>
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation>&amp;Ripeti</translation>
        </message>
        <message>
            <source>make the change taken back again</source>
            <translation>ripeti la modifica annullata</translation>
        </message>
        <message>
            <source>Inser&amp;t row</source>
            <translation>&amp;Inserisci riga</translation>
        </message>
        <message>
            <source>a row of floor above the marked square</source>
            <translation>una riga di pavimento sopra la casella evidenziata</translation>
        </message>
        <message>
            <source>&amp;Delete row</source>
            <translation>&amp;Elimina riga</translation>
        </message>
        <message>
            <source>remove the row of the marked square</source>
            <translation>elimina la riga della casella evidenziata</translation>
        </message>
        <message>
            <source>Insert &amp;column</source>
            <translation>Inserisci &amp;colonna</translation>
        </message>
        <message>
            <source>a column of floor left of the marked square</source>
            <translation>una colonna di pavimento a sinistra della casella evidenziata</translation>
        </message>
        <message>
            <source>D&amp;elete column</source>
            <translation>Elimina c&amp;olonna</translation>
        </message>
        <message>
            <source>remove the column of the marked square</source>
            <translation>elimina la colonna della casella evidenziata</translation>
        </message>
        <message>
            <source>Re&amp;size...</source>
            <translation>Ri&amp;dimensiona...</translation>
        </message>
        <message>
            <source>change the size, keeping the top-left corner</source>
            <translation>cambia le dimensioni mantenendo l'angolo in alto a sinistra</translation>
        </message>
        <message>
            <source>Shift &amp;left</source>
            <translation>Sposta a &amp;sinistra</translation>
        </message>
        <message>
            <source>move everything one square left</source>
            <translation>sposta tutto di una casella a sinistra</translation>
        </message>
        <message>
            <source>Shift r&amp;ight</source>
            <translation>Sposta a des&amp;tra</translation>
        </message>
        <message>
            <source>move everything one square right</source>
            <translation>sposta tutto di una casella a destra</translation>
        </message>
        <message>
            <source>Shift u&amp;p</source>
            <translation>Sposta in a&amp;lto</translation>
        </message>
        <message>
            <source>move everything one square up</source>
            <translation>sposta tutto di una casella in alto</translation>
        </message>
        <message>
            <source>Shift do&amp;wn</source>
            <translation>Sposta in &amp;basso</translation>
        </message>
        <message>
            <source>move everything one square down</source>
            <translation>sposta tutto di una casella in basso</translation>
        </message>
        <message>
            <source>R&amp;otate</source>
            <translation>R&amp;uota</translation>
        </message>
        <message>
            <source>turn the level a quarter clockwise</source>
            <translation>ruota il livello di un quarto di giro in senso orario</translation>
        </message>
        <message>
            <source>&amp;Mirror</source>
            <translation>S&amp;pecchia</translation>
        </message>
        <message>
            <source>mirror the level left to right</source>
            <translation>specchia il livello da sinistra a destra</translation>
        </message>
        <message>
            <source>&amp;Normalize</source>
            <translation>&amp;Normalizza</translation>
        </message>
        <message>
            <source>clear the outside, drop loose walls and trim the empty border</source>
            <translation>svuota l'esterno, togli i muri isolati e rifila il bordo vuoto</translation>
        </message>
        <message>
            <source>&amp;Level</source>
            <translation>&amp;Livello</translation>
        </message>
        <message>
            <source>&amp;Prove solvable</source>
            <translation>&amp;Verifica se è risolvibile</translation>
        </message>
        <message>
            <source>search for a solution in the background; again to cancel</source>
            <translation>cerca una soluzione in background; di nuovo per annullare</translation>
        </message>
        <message>
            <source>Pl&amp;ay</source>
            <translation>&amp;Gioca</translation>
        </message>
        <message>
            <source>try the level in the main window; Edit level comes back here</source>
            <translation>prova il livello nella finestra principale; Modifica livello torna qui</translation>
        </message>
        <message>
            <source>Save as &amp;new collection...</source>
            <translation>Salva come &amp;nuova raccolta...</translation>
        </message>
        <message>
            <source>save the level as a collection of its own</source>
            <translation>salva il livello come raccolta a sé</translation>
        </message>
        <message>
            <source>Add &amp;to collection...</source>
            <translation>&amp;Aggiungi a una raccolta...</translation>
        </message>
        <message>
            <source>add the level at the end of one of your collections</source>
            <translation>aggiungi il livello alla fine di una delle tue raccolte</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Chiudi</translation>
        </message>
        <message>
            <source>back to the level in play</source>
            <translation>torna al livello in gioco</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Visualizza</translation>
        </message>
        <message>
            <source>&amp;Grid</source>
            <translation>&amp;Griglia</translation>
        </message>
        <message>
            <source>show the squares' edges</source>
            <translation>mostra i bordi delle caselle</translation>
        </message>
        <message>
            <source>Collection title:</source>
            <translation>Titolo della raccolta:</translation>
        </message>
        <message>
            <source>Author:</source>
            <translation>Autore:</translation>
        </message>
        <message>
            <source>Level title:</source>
            <translation>Titolo del livello:</translation>
        </message>
        <message>
            <source>Problems:</source>
            <translation>Problemi:</translation>
        </message>
        <message>
            <source>That cannot be done:</source>
            <translation>Non è possibile:</translation>
        </message>
        <message>
            <source>No problems.</source>
            <translation>Nessun problema.</translation>
        </message>
        <message>
            <source>The level is %1 x %2 squares; each side must be 3 to 100.</source>
            <translation>Il livello è di %1 x %2 caselle; ogni lato deve misurare da 3 a 100 caselle.</translation>
        </message>
        <message>
            <source>The level has no keeper.</source>
            <translation>Il livello non ha il guardiano.</translation>
        </message>
        <message>
            <source>A second keeper.</source>
            <translation>Un secondo guardiano.</translation>
        </message>
        <message>
            <source>%1 crates but %2 store squares.</source>
            <translation>%1 casse ma %2 caselle di destinazione.</translation>
        </message>
        <message>
            <source>No store square.</source>
            <translation>Nessuna casella di destinazione.</translation>
        </message>
        <message>
            <source>The keeper can walk off the board: the walls do not close the level.</source>
            <translation>Il guardiano può uscire dal tavoliere: i muri non chiudono il livello.</translation>
        </message>
        <message>
            <source>A crate on a dead square: no push brings it home.</source>
            <translation>Una cassa su una casella senza uscita: nessuna spinta la porta a una casella di destinazione.</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Errore</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Avviso</translation>
        </message>
        <message>
            <source>Resize</source>
            <translation>Ridimensiona</translation>
        </message>
        <message>
            <source>Width:</source>
            <translation>Larghezza:</translation>
        </message>
        <message>
            <source>Height:</source>
            <translation>Altezza:</translation>
        </message>
        <message>
            <source>The search was cancelled.</source>
            <translation>La ricerca è stata annullata.</translation>
        </message>
        <message>
            <source>Searching... %1 s, %2 positions</source>
            <translation>Ricerca... %1 s, %2 posizioni</translation>
        </message>
        <message>
            <source>Solvable: %1 pushes, %2 moves.</source>
            <translation>Risolvibile: %1 spinte, %2 mosse.</translation>
        </message>
        <message>
            <source>Not solvable (proved).</source>
            <translation>Non risolvibile (dimostrato).</translation>
        </message>
        <message>
            <source>No solution found within %1 s.</source>
            <translation>Nessuna soluzione trovata entro %1 s.</translation>
        </message>
        <message>
            <source>The level cannot be searched: it needs one keeper and as many crates as store squares, all within the keeper's reach.</source>
            <translation>Non è possibile cercare una soluzione per questo livello: servono un guardiano e tante casse quante caselle di destinazione, tutte alla portata del guardiano.</translation>
        </message>
        <message>
            <source>The level has errors and cannot be saved:</source>
            <translation>Il livello contiene errori e non può essere salvato:</translation>
        </message>
        <message>
            <source>The level has problems:</source>
            <translation>Il livello ha dei problemi:</translation>
        </message>
        <message>
            <source>The level is not solvable (proved).</source>
            <translation>Il livello non è risolvibile (dimostrato).</translation>
        </message>
        <message>
            <source>Save it all the same?</source>
            <translation>Salvarlo comunque?</translation>
        </message>
        <message>
            <source>The game's own collections and folder are never written. Save the level in a folder of your own.</source>
            <translation>Le raccolte e la cartella del gioco stesso non vengono mai modificate. Salva il livello in una tua cartella.</translation>
        </message>
        <message>
            <source>Save as new collection</source>
            <translation>Salva come nuova raccolta</translation>
        </message>
        <message>
            <source>Level collections (*.slc *.xml *.txt *.sok *.xsb)</source>
            <translation>Raccolte di livelli (*.slc *.xml *.txt *.sok *.xsb)</translation>
        </message>
        <message>
            <source>The level could not be saved in &quot;%1&quot;.</source>
            <translation>Non è stato possibile salvare il livello in «%1».</translation>
        </message>
        <message>
            <source>Add to collection</source>
            <translation>Aggiungi a una raccolta</translation>
        </message>
        <message>
            <source>The level has errors and cannot be played:</source>
            <translation>Il livello contiene errori e non può essere giocato:</translation>
        </message>
        <message>
            <source>&amp;Replace this level</source>
            <translation>&amp;Sostituisci questo livello</translation>
        </message>
        <message>
            <source>write the level in place of the one it was opened from</source>
            <translation>scrivere il livello al posto di quello da cui è stato aperto</translation>
        </message>
        <message>
            <source>Replace level %1 of &quot;%2&quot; with this one? The record kept under this collection&apos;s file name and level number will stand for the new level.</source>
            <translation>Sostituire il livello %1 di &quot;%2&quot; con questo? Il record conservato con il nome del file di questa raccolta e il numero del livello varrà per il nuovo livello.</translation>
        </message>
        <message>
            <source>&quot;%1&quot; has changed since the level was opened. Replace the level all the same?</source>
            <translation>&quot;%1&quot; è cambiato da quando il livello è stato aperto. Sostituire comunque il livello?</translation>
        </message>
    </context>
    <context>
        <name>TfrmMain</name>
        <message>
            <source>No way to push this crate there.</source>
            <translation>Non c&apos;è modo di spingere questa cassa fin lì.</translation>
        </message>
        <message>
            <source>No hint found: the search needed more memory than it may take.</source>
            <translation>Nessun suggerimento trovato: la ricerca richiedeva più memoria di quanta ne possa usare.</translation>
        </message>
        <message>
            <source>The skin &quot;%s&quot; cannot be used; the default skin is used instead.</source>
            <translation>Non è possibile usare l&apos;aspetto «%s»; viene usato l&apos;aspetto predefinito.</translation>
        </message>
        <message>
            <source>The results that could not be stored before are now stored.</source>
            <translation>I risultati che prima non era stato possibile salvare sono ora salvati.</translation>
        </message>
        <message>
            <source>Your result could not be stored. It is kept and stored as soon as that works again, at the latest when you close the game.</source>
            <translation>Non è stato possibile salvare il suo risultato. Viene conservato e salvato appena possibile, al più tardi alla chiusura del gioco.</translation>
        </message>
        <message>
            <source>Open set...</source>
            <translation>&amp;Apri raccolta...</translation>
        </message>
        <message>
            <source>open a set level</source>
            <translation>apri una raccolta di livelli</translation>
        </message>
        <message>
            <source>Open skin...</source>
            <translation>Apri as&amp;petto...</translation>
        </message>
        <message>
            <source>select a skin</source>
            <translation>scegli un aspetto</translation>
        </message>
        <message>
            <source>Save the game...</source>
            <translation>&amp;Salva partita...</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>&amp;Esci</translation>
        </message>
        <message>
            <source>Copy level</source>
            <translation>&amp;Copia livello</translation>
        </message>
        <message>
            <source>copy the level as it stands, as text</source>
            <translation>copiare il livello così com'è, come testo</translation>
        </message>
        <message>
            <source>Previous</source>
            <translation>Prece&amp;dente</translation>
        </message>
        <message>
            <source>load previous level</source>
            <translation>vai al livello precedente</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>&amp;Successivo</translation>
        </message>
        <message>
            <source>load next level</source>
            <translation>vai al livello successivo</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>A&amp;nnulla</translation>
        </message>
        <message>
            <source>undo a move</source>
            <translation>annulla una mossa</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>&amp;Ripeti</translation>
        </message>
        <message>
            <source>redo a move</source>
            <translation>ripeti una mossa</translation>
        </message>
        <message>
            <source>Timer</source>
            <translation>&amp;Cronometro</translation>
        </message>
        <message>
            <source>stop the timer</source>
            <translation>ferma il cronometro</translation>
        </message>
        <message>
            <source>Reset level</source>
            <translation>Ricomincia &amp;livello</translation>
        </message>
        <message>
            <source>reset the level</source>
            <translation>ricomincia il livello</translation>
        </message>
        <message>
            <source>Skin details...</source>
            <translation>Dettagli dell'&amp;aspetto...</translation>
        </message>
        <message>
            <source>Details of the set levels...</source>
            <translation>Dettagli della &amp;raccolta...</translation>
        </message>
        <message>
            <source>'Thumbnail' mode...</source>
            <translation>Modalità '&amp;miniature'...</translation>
        </message>
        <message>
            <source>Show/Hide Toolbars</source>
            <translation>Mostra/Nascondi barra degli &amp;strumenti</translation>
        </message>
        <message>
            <source>Show/Hide Statusbar</source>
            <translation>Mostra/Nascondi barra di s&amp;tato</translation>
        </message>
        <message>
            <source>Sound</source>
            <translation>S&amp;uono</translation>
        </message>
        <message>
            <source>Zoom to fit</source>
            <translation>Adatta alla &amp;finestra</translation>
        </message>
        <message>
            <source>Game details...</source>
            <translation>Dettagli della &amp;partita...</translation>
        </message>
        <message>
            <source>Top score...</source>
            <translation>Pu&amp;nteggi migliori...</translation>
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
            <translation>&amp;Argomenti della guida...</translation>
        </message>
        <message>
            <source>Check Update…</source>
            <translation>&amp;Verifica aggiornamenti...</translation>
        </message>
        <message>
            <source>About Boxhall...</source>
            <translation>&amp;Informazioni su Boxhall...</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;File</translation>
        </message>
        <message>
            <source>&amp;Levels</source>
            <translation>&amp;Livelli</translation>
        </message>
        <message>
            <source>&amp;Moves</source>
            <translation>&amp;Mosse</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Visualizza</translation>
        </message>
        <message>
            <source>&amp;Language</source>
            <translation>L&amp;ingua</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Aiuto</translation>
        </message>
        <message>
            <source>choose a level</source>
            <translation>scegli un livello</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Save Level</source>
            <translation>Salva livello</translation>
        </message>
        <message>
            <source>Boxhall Level files (*.slc)</source>
            <translation>File di livello Boxhall (*.slc)</translation>
        </message>
        <message>
            <source>The game could not be saved in "%1".</source>
            <translation>Non è stato possibile salvare la partita in «%1».</translation>
        </message>
        <message>
            <source>"%1" is the level collection in play: a saved game cannot replace it. Choose another file name.</source>
            <translation>"%1" è la raccolta di livelli in gioco: una partita salvata non può sostituirla. Scegli un altro nome di file.</translation>
        </message>
        <message>
            <source>Paste level</source>
            <translation>&amp;Incolla livello</translation>
        </message>
        <message>
            <source>open a level or a set from the clipboard</source>
            <translation>apri un livello o una raccolta dagli appunti</translation>
        </message>
        <message>
            <source>Replay solution</source>
            <translation>&amp;Riproduci soluzione</translation>
        </message>
        <message>
            <source>replay the best solution kept for this level</source>
            <translation>riproduci la migliore soluzione salvata per questo livello</translation>
        </message>
        <message>
            <source>Copy solution</source>
            <translation>C&amp;opia soluzione</translation>
        </message>
        <message>
            <source>copy the best solution kept for this level</source>
            <translation>copia la migliore soluzione salvata per questo livello</translation>
        </message>
        <message>
            <source>Paste solution</source>
            <translation>I&amp;ncolla soluzione</translation>
        </message>
        <message>
            <source>replay a solution from the clipboard</source>
            <translation>riproduci una soluzione dagli appunti</translation>
        </message>
        <message>
            <source>Hint</source>
            <translation>Su&amp;ggerimento</translation>
        </message>
        <message>
            <source>show the next push towards a solution</source>
            <translation>mostra la prossima spinta verso una soluzione</translation>
        </message>
        <message>
            <source>Dead-end warnings</source>
            <translation>Avvisi di &amp;vicolo cieco</translation>
        </message>
        <message>
            <source>mark crates that can no longer reach a store square</source>
            <translation>evidenzia le casse che non possono più raggiungere una casella di destinazione</translation>
        </message>
        <message>
            <source>Clipboard</source>
            <translation>Appunti</translation>
        </message>
        <message>
            <source>The clipboard holds no level.</source>
            <translation>Gli appunti non contengono nessun livello.</translation>
        </message>
        <message>
            <source>The clipboard holds no solution.</source>
            <translation>Gli appunti non contengono nessuna soluzione.</translation>
        </message>
        <message>
            <source>A pasted set keeps no records and earns no points.</source>
            <translation>Una raccolta incollata non conserva record e non dà punti.</translation>
        </message>
        <message>
            <source>The solution solves the level in %1 moves and %2 pushes.</source>
            <translation>La soluzione risolve il livello in %1 mosse e %2 spinte.</translation>
        </message>
        <message>
            <source>The solution does not solve the level: %1</source>
            <translation>La soluzione non risolve il livello: %1</translation>
        </message>
        <message>
            <source>Replaying the solution: press any key to stop.</source>
            <translation>Riproduzione della soluzione: premi un tasto qualsiasi per fermarla.</translation>
        </message>
        <message>
            <source>Looking for a hint...</source>
            <translation>Ricerca di un suggerimento...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>This position can no longer be solved.</source>
            <translation>Questa posizione non può più essere risolta.</translation>
        </message>
        <message>
            <source>No hint found within the time limit.</source>
            <translation>Nessun suggerimento trovato entro il tempo limite.</translation>
        </message>
        <message>
            <source>Hint: push the marked crate to the left.</source>
            <translation>Suggerimento: spingi la cassa evidenziata verso sinistra.</translation>
        </message>
        <message>
            <source>Hint: push the marked crate up.</source>
            <translation>Suggerimento: spingi la cassa evidenziata verso l'alto.</translation>
        </message>
        <message>
            <source>Hint: push the marked crate to the right.</source>
            <translation>Suggerimento: spingi la cassa evidenziata verso destra.</translation>
        </message>
        <message>
            <source>Hint: push the marked crate down.</source>
            <translation>Suggerimento: spingi la cassa evidenziata verso il basso.</translation>
        </message>
        <message>
            <source>Dead end: %1</source>
            <translation>Vicolo cieco: %1</translation>
        </message>
        <message>
            <source>crate in a corner</source>
            <translation>cassa in un angolo</translation>
        </message>
        <message>
            <source>crate stuck on a wall</source>
            <translation>cassa bloccata contro un muro</translation>
        </message>
        <message>
            <source>no way to a store square</source>
            <translation>nessuna via verso una casella di destinazione</translation>
        </message>
        <message>
            <source>crates frozen together</source>
            <translation>casse bloccate insieme</translation>
        </message>
        <message>
            <source>no way behind the crate</source>
            <translation>nessun accesso dietro la cassa</translation>
        </message>
        <message>
            <source>Edit level</source>
            <translation>&amp;Modifica livello</translation>
        </message>
        <message>
            <source>edit the start of the level in play in the level editor</source>
            <translation>modifica l'inizio del livello in gioco nell'editor di livelli</translation>
        </message>
        <message>
            <source>New level</source>
            <translation>N&amp;uovo livello</translation>
        </message>
        <message>
            <source>draw a new level in the level editor</source>
            <translation>disegna un nuovo livello nell'editor di livelli</translation>
        </message>
        <message>
            <source>This level is too large to edit: each side may have at most 100 squares.</source>
            <translation>Questo livello è troppo grande per essere modificato: ogni lato può avere al massimo 100 caselle.</translation>
        </message>
    </context>
    <context>
        <name>TfrmPontos</name>
        <message>
            <source>Top score</source>
            <translation>Punteggi migliori</translation>
        </message>
        <message>
            <source>POSITION</source>
            <translation>POSIZIONE</translation>
        </message>
        <message>
            <source>POINTS</source>
            <translation>PUNTI</translation>
        </message>
        <message>
            <source>NAME</source>
            <translation>NOME</translation>
        </message>
        <message>
            <source>DATE &amp; TIME</source>
            <translation>DATA E ORA</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Elimina</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>Attention</source>
            <translation>Attenzione</translation>
        </message>
        <message>
            <source>Are you sure you want to delete the score?</source>
            <translation>Vuoi davvero eliminare i punteggi?</translation>
        </message>
        <message>
            <source>1st</source>
            <translation>1º</translation>
        </message>
        <message>
            <source>2nd</source>
            <translation>2º</translation>
        </message>
        <message>
            <source>3rd</source>
            <translation>3º</translation>
        </message>
        <message>
            <source>4th</source>
            <translation>4º</translation>
        </message>
        <message>
            <source>5th</source>
            <translation>5º</translation>
        </message>
        <message>
            <source>6th</source>
            <translation>6º</translation>
        </message>
        <message>
            <source>7th</source>
            <translation>7º</translation>
        </message>
        <message>
            <source>8th</source>
            <translation>8º</translation>
        </message>
        <message>
            <source>9th</source>
            <translation>9º</translation>
        </message>
        <message>
            <source>10th</source>
            <translation>10º</translation>
        </message>
    </context>
    <context>
        <name>TfrmThumbnails</name>
        <message>
            <source>Thumbnail viewer</source>
            <translation>Visualizzatore di miniature</translation>
        </message>
        <message>
            <source>Open Level</source>
            <translation>Apri livello</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>''Thumbnail viewer'' can not be opened!</source>
            <translation>Impossibile aprire il ''visualizzatore di miniature''!</translation>
        </message>
    </context>
</TS>
