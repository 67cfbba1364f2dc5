<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
    <context>
        <name>Deadlocks</name>
        <message>
            <source>this crate is stuck in a corner away from any store square</source>
            <translation>cette caisse est coincée dans un coin, loin de toute case de rangement</translation>
        </message>
        <message>
            <source>this crate is stuck against a wall with no store square along it</source>
            <translation>cette caisse est coincée contre un mur sans aucune case de rangement le long de celui-ci</translation>
        </message>
        <message>
            <source>no push can bring this crate to a store square from here</source>
            <translation>aucune poussée ne peut amener cette caisse d'ici à une case de rangement</translation>
        </message>
        <message>
            <source>this crate is frozen together with other crates against the walls, away from store squares</source>
            <translation>cette caisse est bloquée avec d'autres caisses contre les murs, loin des cases de rangement</translation>
        </message>
        <message>
            <source>the keeper can no longer get behind this crate to push it towards a store square</source>
            <translation>le gardien ne peut plus passer derrière cette caisse pour la pousser vers une case de rangement</translation>
        </message>
    </context>
    <context>
        <name>FileDialogs</name>
        <message>
            <source>Boxhall level files (*.xml;*.slc;*.txt;*.sok;*.xsb)</source>
            <translation>Fichiers de niveaux Boxhall (*.xml;*.slc;*.txt;*.sok;*.xsb)</translation>
        </message>
        <message>
            <source>Open Level set</source>
            <translation>Ouvrir une série de niveaux</translation>
        </message>
        <message>
            <source>Skin files (*.ini)</source>
            <translation>Fichiers d'habillage (*.ini)</translation>
        </message>
        <message>
            <source>Open skin</source>
            <translation>Ouvrir un habillage</translation>
        </message>
    </context>
    <context>
        <name>InfoDialogs</name>
        <message>
            <source>Level title:</source>
            <translation>Titre du niveau :</translation>
        </message>
        <message>
            <source>Levelset information</source>
            <translation>Informations sur la série de niveaux</translation>
        </message>
        <message>
            <source>Set name:</source>
            <translation>Nom de la série :</translation>
        </message>
        <message>
            <source>Copyright:</source>
            <translation>Copyright :</translation>
        </message>
        <message>
            <source>E-mail:</source>
            <translation>Courriel :</translation>
        </message>
        <message>
            <source>Url:</source>
            <translation>URL :</translation>
        </message>
        <message>
            <source>Description:</source>
            <translation>Description :</translation>
        </message>
        <message>
            <source>Skin details</source>
            <translation>Détails de l'habillage</translation>
        </message>
        <message>
            <source>Skin name:</source>
            <translation>Nom de l'habillage :</translation>
        </message>
        <message>
            <source>Author:</source>
            <translation>Auteur :</translation>
        </message>
        <message>
            <source>Website:</source>
            <translation>Site web :</translation>
        </message>
        <message>
            <source>Game details</source>
            <translation>Détails de la partie</translation>
        </message>
        <message>
            <source>Level width:</source>
            <translation>Largeur du niveau :</translation>
        </message>
        <message>
            <source>Level height:</source>
            <translation>Hauteur du niveau :</translation>
        </message>
        <message>
            <source>Boxes positions:</source>
            <translation>Cases de rangement :</translation>
        </message>
        <message>
            <source>Crates stored:</source>
            <translation>Caisses rangées :</translation>
        </message>
        <message>
            <source>Keeper moves:</source>
            <translation>Coups du gardien :</translation>
        </message>
        <message>
            <source>Boxes moves:</source>
            <translation>Poussées de caisses :</translation>
        </message>
        <message>
            <source>Timer:</source>
            <translation>Chrono :</translation>
        </message>
        <message>
            <source>About Boxhall</source>
            <translation>À propos de Boxhall</translation>
        </message>
        <message>
            <source>Designed and made by the Boxhall team</source>
            <translation>Conçu et réalisé par l'équipe Boxhall</translation>
        </message>
        <message>
            <source>Support</source>
            <translation>Assistance</translation>
        </message>
        <message>
            <source>Active skin:</source>
            <translation>Habillage actif :</translation>
        </message>
        <message>
            <source>Set in use:</source>
            <translation>Série en cours :</translation>
        </message>
        <message>
            <source>Published by the Boxhall team.</source>
            <translation>Publié par l'équipe Boxhall.</translation>
        </message>
    </context>
    <context>
        <name>LoadErrors</name>
        <message>
            <source>there is no level %1</source>
            <translation>il n&apos;y a pas de niveau %1</translation>
        </message>
        <message>
            <source>too many XML elements and attributes (more than %1)</source>
            <translation>trop d'éléments et d'attributs XML (plus de %1)</translation>
        </message>
        <message>
            <source>the file is too large to read</source>
            <translation>le fichier est trop volumineux pour être lu</translation>
        </message>
        <message>
            <source>not a well-formed XML file (%1)</source>
            <translation>ce n'est pas un fichier XML bien formé (%1)</translation>
        </message>
        <message>
            <source>the file holds no XML element</source>
            <translation>le fichier ne contient aucun élément XML</translation>
        </message>
        <message>
            <source>more than %1 levels</source>
            <translation>plus de %1 niveaux</translation>
        </message>
        <message>
            <source>more than %1 elements and texts that are not levels</source>
            <translation>plus de %1 éléments et textes qui ne sont pas des niveaux</translation>
        </message>
        <message>
            <source>the run-length counts make the levels larger than %1 squares</source>
            <translation>les nombres de répétition rendent les niveaux plus grands que %1 cases</translation>
        </message>
        <message>
            <source>too many levels and rows (more than %1)</source>
            <translation>trop de niveaux et de lignes (plus de %1)</translation>
        </message>
        <message>
            <source>the file holds no level</source>
            <translation>le fichier ne contient aucun niveau</translation>
        </message>
        <message>
            <source>the levels could not be put in the collection</source>
            <translation>les niveaux n'ont pas pu être placés dans la série</translation>
        </message>
        <message>
            <source>there is no LevelCollection element</source>
            <translation>il n'y a pas d'élément LevelCollection</translation>
        </message>
        <message>
            <source>the LevelCollection element has no Copyright attribute</source>
            <translation>l'élément LevelCollection n'a pas d'attribut Copyright</translation>
        </message>
        <message>
            <source>level %1 has no %2 attribute</source>
            <translation>le niveau %1 n'a pas d'attribut %2</translation>
        </message>
        <message>
            <source>level %1: %2 &quot;%3&quot; is not a whole number</source>
            <translation>niveau %1 : %2 « %3 » n'est pas un nombre entier</translation>
        </message>
        <message>
            <source>level %1: %2 must be at least 1</source>
            <translation>niveau %1 : %2 doit valoir au moins 1</translation>
        </message>
        <message>
            <source>level %1 is too large (%2 x %3 squares; at most %4)</source>
            <translation>le niveau %1 est trop grand (%2 x %3 cases ; au plus %4)</translation>
        </message>
        <message>
            <source>level %1 has no keeper</source>
            <translation>le niveau %1 n'a pas de gardien</translation>
        </message>
        <message>
            <source>level %1 has more than one keeper</source>
            <translation>le niveau %1 a plus d'un gardien</translation>
        </message>
        <message>
            <source>level %1 has %2 crates but %3 store squares</source>
            <translation>le niveau %1 a %2 caisses mais %3 cases de rangement</translation>
        </message>
        <message>
            <source>the text is larger than %1 bytes</source>
            <translation>le texte dépasse %1 octets</translation>
        </message>
    </context>
    <context>
        <name>MainMessages</name>
        <message>
            <source>An error occurred while restarting!</source>
            <translation>Une erreur s'est produite lors du redémarrage !</translation>
        </message>
        <message>
            <source>Please, send an e-mail to support@boxhall.example.</source>
            <translation>Veuillez envoyer un e-mail à support@boxhall.example.</translation>
        </message>
        <message>
            <source>TIMER</source>
            <translation>TEMPS</translation>
        </message>
        <message>
            <source>Level</source>
            <translation>Niveau</translation>
        </message>
        <message>
            <source>from</source>
            <translation>de</translation>
        </message>
        <message>
            <source>Active skin:</source>
            <translation>Habillage actif :</translation>
        </message>
        <message>
            <source>Moves(record):</source>
            <translation>Coups (record) :</translation>
        </message>
        <message>
            <source>Pushes(record):</source>
            <translation>Poussées (record) :</translation>
        </message>
        <message>
            <source>Timer(record):</source>
            <translation>Temps (record) :</translation>
        </message>
        <message>
            <source>The level %s in %s</source>
            <translation>Le niveau %s de %s</translation>
        </message>
        <message>
            <source>could not be loaded!</source>
            <translation>n'a pas pu être chargé !</translation>
        </message>
        <message>
            <source>KEEPER --&gt;</source>
            <translation>GARDIEN --&gt;</translation>
        </message>
        <message>
            <source>BOXES --&gt;</source>
            <translation>CAISSES --&gt;</translation>
        </message>
        <message>
            <source>POINTS --&gt;</source>
            <translation>POINTS --&gt;</translation>
        </message>
        <message>
            <source>There was an error loading the level!</source>
            <translation>Une erreur s'est produite lors du chargement du niveau !</translation>
        </message>
        <message>
            <source>Keeper: %s movements</source>
            <translation>Gardien : %s coups</translation>
        </message>
        <message>
            <source>Boxes: %s movements</source>
            <translation>Caisses : %s poussées</translation>
        </message>
        <message>
            <source>Timer: %s</source>
            <translation>Temps : %s</translation>
        </message>
        <message>
            <source>You have reached the end of this set.</source>
            <translation>Vous avez atteint la fin de cette série.</translation>
        </message>
        <message>
            <source>Your score is %s POINTS!</source>
            <translation>Votre score est de %s POINTS !</translation>
        </message>
        <message>
            <source>Do you want to start from level 1?</source>
            <translation>Voulez-vous recommencer au niveau 1 ?</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>You still have no points.</source>
            <translation>Vous n'avez encore aucun point.</translation>
        </message>
        <message>
            <source>You have completed level %s.</source>
            <translation>Vous avez terminé le niveau %s.</translation>
        </message>
        <message>
            <source>Get ready for the level %s.</source>
            <translation>Préparez-vous pour le niveau %s.</translation>
        </message>
        <message>
            <source>Do you want to close the Boxhall?</source>
            <translation>Voulez-vous fermer Boxhall ?</translation>
        </message>
        <message>
            <source>Attention</source>
            <translation>Attention</translation>
        </message>
        <message>
            <source>Top score...</source>
            <translation>Meilleurs scores...</translation>
        </message>
        <message>
            <source>Enter your name:</source>
            <translation>Entrez votre nom :</translation>
        </message>
        <message>
            <source>Missing help file.</source>
            <translation>Le fichier d'aide est introuvable.</translation>
        </message>
        <message>
            <source>Version</source>
            <translation>Version</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Oui</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Non</translation>
        </message>
        <message>
            <source>A new version is available.</source>
            <translation>Une nouvelle version est disponible.</translation>
        </message>
        <message>
            <source>Update now?</source>
            <translation>Mettre à jour maintenant ?</translation>
        </message>
        <message>
            <source>Program Update</source>
            <translation>Mise à jour du programme</translation>
        </message>
        <message>
            <source>There is no new version.</source>
            <translation>Il n'y a pas de nouvelle version.</translation>
        </message>
        <message>
            <source>The program is up to date!</source>
            <translation>Le programme est à jour !</translation>
        </message>
    </context>
    <context>
        <name>MoveCheck</name>
        <message>
            <source>move %1 (%2): a step into a wall</source>
            <translation>coup %1 (%2) : le gardien se heurte à un mur</translation>
        </message>
        <message>
            <source>move %1 (%2): a step onto a crate, which needs a push (a capital letter)</source>
            <translation>coup %1 (%2) : le gardien se heurte à une caisse, ce qui demande une poussée (une majuscule)</translation>
        </message>
        <message>
            <source>move %1 (%2): a push with no crate to push</source>
            <translation>coup %1 (%2) : une poussée sans caisse à pousser</translation>
        </message>
        <message>
            <source>move %1 (%2): the crate cannot be pushed into a wall or another crate</source>
            <translation>coup %1 (%2) : la caisse ne peut pas être poussée dans un mur ou une autre caisse</translation>
        </message>
        <message>
            <source>move %1 (%2): not a move (only l u r d and L U R D)</source>
            <translation>coup %1 (%2) : ce n'est pas un coup (seulement l u r d et L U R D)</translation>
        </message>
        <message>
            <source>after the last move only %1 of %2 store squares hold a crate</source>
            <translation>après le dernier coup, seules %1 des %2 cases de rangement portent une caisse</translation>
        </message>
    </context>
    <context>
        <name>Startup</name>
        <message>
            <source>Your latest results could not be stored, neither in the protected data files nor in the working folder:</source>
            <translation>Vos derniers résultats n&apos;ont pas pu être enregistrés, ni dans les fichiers de données protégés ni dans le dossier de travail :</translation>
        </message>
        <message>
            <source>The protected data files could not be written. Your records and points are kept in the working folder and are stored at the next start:</source>
            <translation>Les fichiers de données protégés n&apos;ont pas pu être écrits. Vos records et vos points sont conservés dans le dossier de travail et seront enregistrés au prochain démarrage :</translation>
        </message>
        <message>
            <source>Attention</source>
            <translation>Attention</translation>
        </message>
        <message>
            <source>Boxhall is already running.</source>
            <translation>Boxhall est déjà ouvert.</translation>
        </message>
        <message>
            <source>The last run of Boxhall ended without closing the program, and its working copy of the data was damaged. The records stored before are used; the damaged copy was kept for inspection in:</source>
            <translation>La dernière session de Boxhall s'est terminée sans fermer le programme, et sa copie de travail des données était endommagée. Les records enregistrés auparavant sont utilisés ; la copie endommagée a été conservée pour examen dans :</translation>
        </message>
        <message>
            <source>An unexpected error occurred. Your records, points and settings have been stored, and the program will close.</source>
            <translation>Une erreur inattendue s'est produite. Vos records, vos points et vos réglages ont été enregistrés, et le programme va se fermer.</translation>
        </message>
        <message>
            <source>The new version of Boxhall did not start; the previous version has been put back and starts now.</source>
            <translation>La nouvelle version de Boxhall n'a pas démarré ; la version précédente a été remise en place et démarre maintenant.</translation>
        </message>
        <message>
            <source>The previous version of Boxhall could not be put back after a failed update:</source>
            <translation>La version précédente de Boxhall n'a pas pu être remise en place après l'échec d'une mise à jour :</translation>
        </message>
    </context>
    <context>
        <name>TUpdateUi</name>
        <message>
            <source>No secure connection to the update server could be made.</source>
            <translation>Aucune connexion sécurisée au serveur de mises à jour n&apos;a pu être établie.</translation>
        </message>
        <message>
            <source>The update server did not answer in time: try again later.</source>
            <translation>Le serveur de mises à jour n&apos;a pas répondu à temps : réessayez plus tard.</translation>
        </message>
        <message>
            <source>The update server refused the connection: try again later.</source>
            <translation>Le serveur de mises à jour a refusé la connexion : réessayez plus tard.</translation>
        </message>
        <message>
            <source>The update server was not found: check the connection to the internet.</source>
            <translation>Le serveur de mises à jour est introuvable : vérifiez la connexion à Internet.</translation>
        </message>
        <message>
            <source>The check for a new version could not be completed:</source>
            <translation>La recherche d'une nouvelle version n'a pas pu aboutir :</translation>
        </message>
        <message>
            <source>The new version was not installed; the program stays as it was:</source>
            <translation>La nouvelle version n'a pas été installée ; le programme reste tel qu'il était :</translation>
        </message>
        <message>
            <source>This copy of Boxhall was installed by the system: update it with the system's package manager.</source>
            <translation>Cette copie de Boxhall a été installée par le système : mettez-la à jour avec le gestionnaire de paquets du système.</translation>
        </message>
        <message>
            <source>This copy of Boxhall has no release key and cannot update itself.</source>
            <translation>Cette copie de Boxhall n&apos;a pas de clé de publication et ne peut pas se mettre à jour elle-même.</translation>
        </message>
        <message>
            <source>Looking for a new version...</source>
            <translation>Recherche d'une nouvelle version...</translation>
        </message>
        <message>
            <source>Downloading and installing version %1...</source>
            <translation>Téléchargement et installation de la version %1...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>What's new in version %1</source>
            <translation>Nouveautés de la version %1</translation>
        </message>
        <message>
            <source>Licence agreement</source>
            <translation>Contrat de licence</translation>
        </message>
        <message>
            <source>I accept the licence agreement</source>
            <translation>J'accepte le contrat de licence</translation>
        </message>
        <message>
            <source>Download and installation</source>
            <translation>Téléchargement et installation</translation>
        </message>
        <message>
            <source>Version %1 is installed. Boxhall will close and start the new version; your records and points are kept.</source>
            <translation>La version %1 est installée. Boxhall va se fermer et démarrer la nouvelle version ; vos records et vos points sont conservés.</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>Redémarrage</translation>
        </message>
    </context>
    <context>
        <name>TfrmBegin</name>
        <message>
            <source>To play for the 1st time, click on ''Start''.</source>
            <translation>Pour jouer pour la première fois, cliquez sur ''Commencer''.</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Commencer</translation>
        </message>
        <message>
            <source>If you've played and want to increase your score, click on ''Restart''.</source>
            <translation>Si vous avez déjà joué et voulez augmenter votre score, cliquez sur ''Reprendre''.</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>Reprendre</translation>
        </message>
        <message>
            <source>To close the program without playing, click on ''Exit''.</source>
            <translation>Pour fermer le programme sans jouer, cliquez sur ''Quitter''.</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Quitter</translation>
        </message>
        <message>
            <source>Continue the game</source>
            <translation>Reprise de la partie</translation>
        </message>
        <message>
            <source>Enter the name:</source>
            <translation>Entrez le nom :</translation>
        </message>
        <message>
            <source>Attention</source>
            <translation>Attention</translation>
        </message>
        <message>
            <source>The name was not found.</source>
            <translation>Le nom est introuvable.</translation>
        </message>
    </context>
    <context>
        <name>TfrmEditor</name>
        <message>
            <source>Wall</source>
            <translation>Mur</translation>
        </message>
        <message>
            <source>Floor</source>
            <translation>Sol</translation>
        </message>
        <message>
            <source>Store</source>
            <translation>Case de rangement</translation>
        </message>
        <message>
            <source>Crate</source>
            <translation>Caisse</translation>
        </message>
        <message>
            <source>Crate on store</source>
            <translation>Caisse rangée</translation>
        </message>
        <message>
            <source>Keeper</source>
            <translation>Gardien</translation>
        </message>
        <message>
            <source>Keeper on store</source>
            <translation>Gardien sur case de rangement</translation>
        </message>
        <message>
            <source>Erase</source>
            <translation>Effacer</translation>
        </message>
        <message>
            <source>Level editor</source>
            <translation>Éditeur de niveaux</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>É&amp;dition</translation>
        </message>
        <message>
            <source>&amp;Undo</source>
            <translation>&amp;Annuler</translation>
        </message>
        <message>
            <source>take back the last change</source>
            <translation>annuler la dernière modification</translation>
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation>&amp;Rétablir</translation>
        </message>
        <message>
            <source>make the change taken back again</source>
            <translation>rétablir la modification annulée</translation>
        </message>
        <message>
            <source>Inser&amp;t row</source>
            <translation>Insérer une &amp;ligne</translation>
        </message>
        <message>
            <source>a row of floor above the marked square</source>
            <translation>une ligne de sol au-dessus de la case marquée</translation>
        </message>
        <message>
            <source>&amp;Delete row</source>
            <translation>&amp;Supprimer la ligne</translation>
        </message>
        <message>
            <source>remove the row of the marked square</source>
            <translation>supprimer la ligne de la case marquée</translation>
        </message>
        <message>
            <source>Insert &amp;column</source>
            <translation>Insérer une &amp;colonne</translation>
        </message>
        <message>
            <source>a column of floor left of the marked square</source>
            <translation>une colonne de sol à gauche de la case marquée</translation>
        </message>
        <message>
            <source>D&amp;elete column</source>
            <translation>Supprimer la c&amp;olonne</translation>
        </message>
        <message>
            <source>remove the column of the marked square</source>
            <translation>supprimer la colonne de la case marquée</translation>
        </message>
        <message>
            <source>Re&amp;size...</source>
            <translation>Re&amp;dimensionner...</translation>
        </message>
        <message>
            <source>change the size, keeping the top-left corner</source>
            <translation>changer la taille en gardant le coin supérieur gauche</translation>
        </message>
        <message>
            <source>Shift &amp;left</source>
            <translation>Décaler à &amp;gauche</translation>
        </message>
        <message>
            <source>move everything one square left</source>
            <translation>tout décaler d'une case vers la gauche</translation>
        </message>
        <message>
            <source>Shift r&amp;ight</source>
            <translation>Décaler à dro&amp;ite</translation>
        </message>
        <message>
            <source>move everything one square right</source>
            <translation>tout décaler d'une case vers la droite</translation>
        </message>
        <message>
            <source>Shift u&amp;p</source>
            <translation>Décaler vers le &amp;haut</translation>
        </message>
        <message>
            <source>move everything one square up</source>
            <translation>tout décaler d'une case vers le haut</translation>
        </message>
        <message>
            <source>Shift do&amp;wn</source>
            <translation>Décaler vers le &amp;bas</translation>
        </message>
        <message>
            <source>move everything one square down</source>
            <translation>tout décaler d'une case vers le bas</translation>
        </message>
        <message>
            <source>R&amp;otate</source>
            <translation>Faire &amp;pivoter</translation>
        </message>
        <message>
            <source>turn the level a quarter clockwise</source>
            <translation>faire pivoter le niveau d'un quart de tour dans le sens horaire</translation>
        </message>
        <message>
            <source>&amp;Mirror</source>
            <translation>&amp;Miroir</translation>
        </message>
        <message>
            <source>mirror the level left to right</source>
            <translation>retourner le niveau de gauche à droite</translation>
        </message>
        <message>
            <source>&amp;Normalize</source>
            <translation>&amp;Normaliser</translation>
        </message>
        <message>
            <source>clear the outside, drop loose walls and trim the empty border</source>
            <translation>vider l'extérieur, retirer les murs isolés et rogner le bord vide</translation>
        </message>
        <message>
            <source>&amp;Level</source>
            <translation>&amp;Niveau</translation>
        </message>
        <message>
            <source>&amp;Prove solvable</source>
            <translation>&amp;Vérifier s'il est résoluble</translation>
        </message>
        <message>
            <source>search for a solution in the background; again to cancel</source>
            <translation>chercher une solution en arrière-plan ; à nouveau pour annuler</translation>
        </message>
        <message>
            <source>Pl&amp;ay</source>
            <translation>&amp;Jouer</translation>
        </message>
        <message>
            <source>try the level in the main window; Edit level comes back here</source>
            <translation>essayer le niveau dans la fenêtre principale ; Modifier le niveau revient ici</translation>
        </message>
        <message>
            <source>Save as &amp;new collection...</source>
            <translation>Enregistrer comme &amp;nouvelle série...</translation>
        </message>
        <message>
            <source>save the level as a collection of its own</source>
            <translation>enregistrer le niveau comme une série à part entière</translation>
        </message>
        <message>
            <source>Add &amp;to collection...</source>
            <translation>&amp;Ajouter à une série...</translation>
        </message>
        <message>
            <source>add the level at the end of one of your collections</source>
            <translation>ajouter le niveau à la fin d'une de vos séries</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Fermer</translation>
        </message>
        <message>
            <source>back to the level in play</source>
            <translation>revenir au niveau en cours</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Affichage</translation>
        </message>
        <message>
            <source>&amp;Grid</source>
            <translation>&amp;Grille</translation>
        </message>
        <message>
            <source>show the squares' edges</source>
            <translation>montrer les bords des cases</translation>
        </message>
        <message>
            <source>Collection title:</source>
            <translation>Titre de la série :</translation>
        </message>
        <message>
            <source>Author:</source>
            <translation>Auteur :</translation>
        </message>
        <message>
            <source>Level title:</source>
            <translation>Titre du niveau :</translation>
        </message>
        <message>
            <source>Problems:</source>
            <translation>Problèmes :</translation>
        </message>
        <message>
            <source>That cannot be done:</source>
            <translation>Impossible de faire cela :</translation>
        </message>
        <message>
            <source>No problems.</source>
            <translation>Aucun problème.</translation>
        </message>
        <message>
            <source>The level is %1 x %2 squares; each side must be 3 to 100.</source>
            <translation>Le niveau fait %1 x %2 cases ; chaque côté doit compter de 3 à 100 cases.</translation>
        </message>
        <message>
            <source>The level has no keeper.</source>
            <translation>Le niveau n'a pas de gardien.</translation>
        </message>
        <message>
            <source>A second keeper.</source>
            <translation>Un deuxième gardien.</translation>
        </message>
        <message>
            <source>%1 crates but %2 store squares.</source>
            <translation>%1 caisses mais %2 cases de rangement.</translation>
        </message>
        <message>
            <source>No store square.</source>
            <translation>Aucune case de rangement.</translation>
        </message>
        <message>
            <source>The keeper can walk off the board: the walls do not close the level.</source>
            <translation>Le gardien peut sortir du plateau : les murs ne ferment pas le niveau.</translation>
        </message>
        <message>
            <source>A crate on a dead square: no push brings it home.</source>
            <translation>Une caisse sur une case sans issue : aucune poussée ne peut l'amener à une case de rangement.</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Erreur</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Avertissement</translation>
        </message>
        <message>
            <source>Resize</source>
            <translation>Redimensionner</translation>
        </message>
        <message>
            <source>Width:</source>
            <translation>Largeur :</translation>
        </message>
        <message>
            <source>Height:</source>
            <translation>Hauteur :</translation>
        </message>
        <message>
            <source>The search was cancelled.</source>
            <translation>La recherche a été annulée.</translation>
        </message>
        <message>
            <source>Searching... %1 s, %2 positions</source>
            <translation>Recherche... %1 s, %2 positions</translation>
        </message>
        <message>
            <source>Solvable: %1 pushes, %2 moves.</source>
            <translation>Résoluble : %1 poussées, %2 coups.</translation>
        </message>
        <message>
            <source>Not solvable (proved).</source>
            <translation>Non résoluble (prouvé).</translation>
        </message>
        <message>
            <source>No solution found within %1 s.</source>
            <translation>Aucune solution trouvée en %1 s.</translation>
        </message>
        <message>
            <source>The level cannot be searched: it needs one keeper and as many crates as store squares, all within the keeper's reach.</source>
            <translation>Impossible de chercher une solution pour ce niveau : il faut un gardien et autant de caisses que de cases de rangement, toutes à la portée du gardien.</translation>
        </message>
        <message>
            <source>The level has errors and cannot be saved:</source>
            <translation>Le niveau contient des erreurs et ne peut pas être enregistré :</translation>
        </message>
        <message>
            <source>The level has problems:</source>
            <translation>Le niveau présente des problèmes :</translation>
        </message>
        <message>
            <source>The level is not solvable (proved).</source>
            <translation>Le niveau n'est pas résoluble (prouvé).</translation>
        </message>
        <message>
            <source>Save it all the same?</source>
            <translation>L'enregistrer quand même ?</translation>
        </message>
        <message>
            <source>The game's own collections and folder are never written. Save the level in a folder of your own.</source>
            <translation>Les séries et le dossier du jeu lui-même ne sont jamais modifiés. Enregistrez le niveau dans un dossier à vous.</translation>
        </message>
        <message>
            <source>Save as new collection</source>
            <translation>Enregistrer comme nouvelle série</translation>
        </message>
        <message>
            <source>Level collections (*.slc *.xml *.txt *.sok *.xsb)</source>
            <translation>Séries de niveaux (*.slc *.xml *.txt *.sok *.xsb)</translation>
        </message>
        <message>
            <source>The level could not be saved in &quot;%1&quot;.</source>
            <translation>Le niveau n'a pas pu être enregistré dans « %1 ».</translation>
        </message>
        <message>
            <source>Add to collection</source>
            <translation>Ajouter à une série</translation>
        </message>
        <message>
            <source>The level has errors and cannot be played:</source>
            <translation>Le niveau contient des erreurs et ne peut pas être joué :</translation>
        </message>
        <message>
            <source>&amp;Replace this level</source>
            <translation>&amp;Remplacer ce niveau</translation>
        </message>
        <message>
            <source>write the level in place of the one it was opened from</source>
            <translation>écrire le niveau à la place de celui d&apos;où il a été ouvert</translation>
        </message>
        <message>
            <source>Replace level %1 of &quot;%2&quot; with this one? The record kept under this collection&apos;s file name and level number will stand for the new level.</source>
            <translation>Remplacer le niveau %1 de &quot;%2&quot; par celui-ci ? Le record gardé sous le nom de fichier de cette série et le numéro du niveau vaudra pour le nouveau niveau.</translation>
        </message>
        <message>
            <source>&quot;%1&quot; has changed since the level was opened. Replace the level all the same?</source>
            <translation>&quot;%1&quot; a changé depuis l&apos;ouverture du niveau. Remplacer le niveau quand même ?</translation>
        </message>
    </context>
    <context>
        <name>TfrmMain</name>
        <message>
            <source>No way to push this crate there.</source>
            <translation>Impossible de pousser cette caisse jusque-là.</translation>
        </message>
        <message>
            <source>No hint found: the search needed more memory than it may take.</source>
            <translation>Aucun indice trouvé : la recherche demandait plus de mémoire qu&apos;elle ne peut en prendre.</translation>
        </message>
        <message>
            <source>The skin &quot;%s&quot; cannot be used; the default skin is used instead.</source>
            <translation>L&apos;habillage « %s » ne peut pas être utilisé ; l&apos;habillage par défaut est utilisé à la place.</translation>
        </message>
        <message>
            <source>The results that could not be stored before are now stored.</source>
            <translation>Les résultats qui n&apos;avaient pas pu être enregistrés le sont maintenant.</translation>
        </message>
        <message>
            <source>Your result could not be stored. It is kept and stored as soon as that works again, at the latest when you close the game.</source>
            <translation>Votre résultat n&apos;a pas pu être enregistré. Il est conservé et sera enregistré dès que possible, au plus tard à la fermeture du jeu.</translation>
        </message>
        <message>
            <source>Open set...</source>
            <translation>&amp;Ouvrir une série...</translation>
        </message>
        <message>
            <source>open a set level</source>
            <translation>ouvrir une série de niveaux</translation>
        </message>
        <message>
            <source>Open skin...</source>
            <translation>Ouvrir un &amp;habillage...</translation>
        </message>
        <message>
            <source>select a skin</source>
            <translation>choisir un habillage</translation>
        </message>
        <message>
            <source>Save the game...</source>
            <translation>&amp;Enregistrer la partie...</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>&amp;Quitter</translation>
        </message>
        <message>
            <source>Copy level</source>
            <translation>&amp;Copier le niveau</translation>
        </message>
        <message>
            <source>copy the level as it stands, as text</source>
            <translation>copier le niveau tel qu'il est, en texte</translation>
        </message>
        <message>
            <source>Previous</source>
            <translation>&amp;Précédent</translation>
        </message>
        <message>
            <source>load previous level</source>
            <translation>aller au niveau précédent</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>&amp;Suivant</translation>
        </message>
        <message>
            <source>load next level</source>
            <translation>aller au niveau suivant</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>&amp;Annuler</translation>
        </message>
        <message>
            <source>undo a move</source>
            <translation>annuler un coup</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>&amp;Rétablir</translation>
        </message>
        <message>
            <source>redo a move</source>
            <translation>rétablir un coup</translation>
        </message>
        <message>
            <source>Timer</source>
            <translation>&amp;Chrono</translation>
        </message>
        <message>
            <source>stop the timer</source>
            <translation>arrêter le chrono</translation>
        </message>
        <message>
            <source>Reset level</source>
            <translation>Recommencer le &amp;niveau</translation>
        </message>
        <message>
            <source>reset the level</source>
            <translation>recommencer le niveau</translation>
        </message>
        <message>
            <source>Skin details...</source>
            <translation>Détails de l'&amp;habillage...</translation>
        </message>
        <message>
            <source>Details of the set levels...</source>
            <translation>Détails de la &amp;série...</translation>
        </message>
        <message>
            <source>'Thumbnail' mode...</source>
            <translation>Mo&amp;de 'miniatures'...</translation>
        </message>
        <message>
            <source>Show/Hide Toolbars</source>
            <translation>Afficher/Masquer la barre d'&amp;outils</translation>
        </message>
        <message>
            <source>Show/Hide Statusbar</source>
            <translation>Afficher/Masquer la barre d'&amp;état</translation>
        </message>
        <message>
            <source>Sound</source>
            <translation>So&amp;n</translation>
        </message>
        <message>
            <source>Zoom to fit</source>
            <translation>&amp;Zoom adapté</translation>
        </message>
        <message>
            <source>Game details...</source>
            <translation>Détails de la &amp;partie...</translation>
        </message>
        <message>
            <source>Top score...</source>
            <translation>&amp;Meilleurs scores...</translation>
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
            <translation>&amp;Rubriques d'aide...</translation>
        </message>
        <message>
            <source>Check Update…</source>
            <translation>Rechercher une &amp;mise à jour...</translation>
        </message>
        <message>
            <source>About Boxhall...</source>
            <translation>À &amp;propos de Boxhall...</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Fichier</translation>
        </message>
        <message>
            <source>&amp;Levels</source>
            <translation>&amp;Niveaux</translation>
        </message>
        <message>
            <source>&amp;Moves</source>
            <translation>&amp;Coups</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Affichage</translation>
        </message>
        <message>
            <source>&amp;Language</source>
            <translation>&amp;Langue</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>Ai&amp;de</translation>
        </message>
        <message>
            <source>choose a level</source>
            <translation>choisir un niveau</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Save Level</source>
            <translation>Enregistrer le niveau</translation>
        </message>
        <message>
            <source>Boxhall Level files (*.slc)</source>
            <translation>Fichiers de niveau Boxhall (*.slc)</translation>
        </message>
        <message>
            <source>The game could not be saved in "%1".</source>
            <translation>La partie n'a pas pu être enregistrée dans « %1 ».</translation>
        </message>
        <message>
            <source>"%1" is the level collection in play: a saved game cannot replace it. Choose another file name.</source>
            <translation>« %1 » est la série de niveaux en cours : une partie enregistrée ne peut pas la remplacer. Choisissez un autre nom de fichier.</translation>
        </message>
        <message>
            <source>Paste level</source>
            <translation>C&amp;oller un niveau</translation>
        </message>
        <message>
            <source>open a level or a set from the clipboard</source>
            <translation>ouvrir un niveau ou une série depuis le presse-papiers</translation>
        </message>
        <message>
            <source>Replay solution</source>
            <translation>&amp;Rejouer la solution</translation>
        </message>
        <message>
            <source>replay the best solution kept for this level</source>
            <translation>rejouer la meilleure solution gardée pour ce niveau</translation>
        </message>
        <message>
            <source>Copy solution</source>
            <translation>Copier &amp;la solution</translation>
        </message>
        <message>
            <source>copy the best solution kept for this level</source>
            <translation>copier la meilleure solution gardée pour ce niveau</translation>
        </message>
        <message>
            <source>Paste solution</source>
            <translation>Coller u&amp;ne solution</translation>
        </message>
        <message>
            <source>replay a solution from the clipboard</source>
            <translation>rejouer une solution depuis le presse-papiers</translation>
        </message>
        <message>
            <source>Hint</source>
            <translation>&amp;Indice</translation>
        </message>
        <message>
            <source>show the next push towards a solution</source>
            <translation>montrer la prochaine poussée vers une solution</translation>
        </message>
        <message>
            <source>Dead-end warnings</source>
            <translation>&amp;Alertes d'impasse</translation>
        </message>
        <message>
            <source>mark crates that can no longer reach a store square</source>
            <translation>marquer les caisses qui ne peuvent plus atteindre une case de rangement</translation>
        </message>
        <message>
            <source>Clipboard</source>
            <translation>Presse-papiers</translation>
        </message>
        <message>
            <source>The clipboard holds no level.</source>
            <translation>Le presse-papiers ne contient aucun niveau.</translation>
        </message>
        <message>
            <source>The clipboard holds no solution.</source>
            <translation>Le presse-papiers ne contient aucune solution.</translation>
        </message>
        <message>
            <source>A pasted set keeps no records and earns no points.</source>
            <translation>Une série collée ne garde aucun record et ne rapporte aucun point.</translation>
        </message>
        <message>
            <source>The solution solves the level in %1 moves and %2 pushes.</source>
            <translation>La solution résout le niveau en %1 coups et %2 poussées.</translation>
        </message>
        <message>
            <source>The solution does not solve the level: %1</source>
            <translation>La solution ne résout pas le niveau : %1</translation>
        </message>
        <message>
            <source>Replaying the solution: press any key to stop.</source>
            <translation>La solution est rejouée : appuyez sur une touche pour l'arrêter.</translation>
        </message>
        <message>
            <source>Looking for a hint...</source>
            <translation>Recherche d'un indice...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>This position can no longer be solved.</source>
            <translation>Cette position ne peut plus être résolue.</translation>
        </message>
        <message>
            <source>No hint found within the time limit.</source>
            <translation>Aucun indice trouvé dans le temps imparti.</translation>
        </message>
        <message>
            <source>Hint: push the marked crate to the left.</source>
            <translation>Indice : poussez la caisse marquée vers la gauche.</translation>
        </message>
        <message>
            <source>Hint: push the marked crate up.</source>
            <translation>Indice : poussez la caisse marquée vers le haut.</translation>
        </message>
        <message>
            <source>Hint: push the marked crate to the right.</source>
            <translation>Indice : poussez la caisse marquée vers la droite.</translation>
        </message>
        <message>
            <source>Hint: push the marked crate down.</source>
            <translation>Indice : poussez la caisse marquée vers le bas.</translation>
        </message>
        <message>
            <source>Dead end: %1</source>
            <translation>Impasse : %1</translation>
        </message>
        <message>
            <source>crate in a corner</source>
            <translation>caisse dans un coin</translation>
        </message>
        <message>
            <source>crate stuck on a wall</source>
            <translation>caisse bloquée contre un mur</translation>
        </message>
        <message>
            <source>no way to a store square</source>
            <translation>aucun chemin vers une case de rangement</translation>
        </message>
        <message>
            <source>crates frozen together</source>
            <translation>caisses bloquées ensemble</translation>
        </message>
        <message>
            <source>no way behind the crate</source>
            <translation>plus d'accès derrière la caisse</translation>
        </message>
        <message>
            <source>Edit level</source>
            <translation>&amp;Modifier le niveau</translation>
        </message>
        <message>
            <source>edit the start of the level in play in the level editor</source>
            <translation>modifier le début du niveau en cours dans l'éditeur de niveaux</translation>
        </message>
        <message>
            <source>New level</source>
            <translation>No&amp;uveau niveau</translation>
        </message>
        <message>
            <source>draw a new level in the level editor</source>
            <translation>dessiner un nouveau niveau dans l'éditeur de niveaux</translation>
        </message>
        <message>
            <source>This level is too large to edit: each side may have at most 100 squares.</source>
            <translation>Ce niveau est trop grand pour être modifié : chaque côté peut compter au plus 100 cases.</translation>
        </message>
    </context>
    <context>
        <name>TfrmPontos</name>
        <message>
            <source>Top score</source>
            <translation>Meilleurs scores</translation>
        </message>
        <message>
            <source>POSITION</source>
            <translation>RANG</translation>
        </message>
        <message>
            <source>POINTS</source>
            <translation>POINTS</translation>
        </message>
        <message>
            <source>NAME</source>
            <translation>NOM</translation>
        </message>
        <message>
            <source>DATE &amp; TIME</source>
            <translation>DATE ET HEURE</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Attention</source>
            <translation>Attention</translation>
        </message>
        <message>
            <source>Are you sure you want to delete the score?</source>
            <translation>Voulez-vous vraiment supprimer les scores ?</translation>
        </message>
        <message>
            <source>1st</source>
            <translation>1er</translation>
        </message>
        <message>
            <source>2nd</source>
            <translation>2e</translation>
        </message>
        <message>
            <source>3rd</source>
            <translation>3e</translation>
        </message>
        <message>
            <source>4th</source>
            <translation>4e</translation>
        </message>
        <message>
            <source>5th</source>
            <translation>5e</translation>
        </message>
        <message>
            <source>6th</source>
            <translation>6e</translation>
        </message>
        <message>
            <source>7th</source>
            <translation>7e</translation>
        </message>
        <message>
            <source>8th</source>
            <translation>8e</translation>
        </message>
        <message>
            <source>9th</source>
            <translation>9e</translation>
        </message>
        <message>
            <source>10th</source>
            <translation>10e</translation>
        </message>
    </context>
    <context>
        <name>TfrmThumbnails</name>
        <message>
            <source>Thumbnail viewer</source>
            <translation>Visionneuse de miniatures</translation>
        </message>
        <message>
            <source>Open Level</source>
            <translation>Ouvrir le niveau</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>''Thumbnail viewer'' can not be opened!</source>
            <translation>Impossible d'ouvrir la ''visionneuse de miniatures'' !</translation>
        </message>
    </context>
</TS>
