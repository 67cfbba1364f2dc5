<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
    <context>
        <name>Deadlocks</name>
        <message>
            <source>this crate is stuck in a corner away from any store square</source>
            <translation>this crate is stuck in a corner away from any store square</translation>
        </message>
        <message>
            <source>this crate is stuck against a wall with no store square along it</source>
            <translation>this crate is stuck against a wall with no store square along it</translation>
        </message>
        <message>
            <source>no push can bring this crate to a store square from here</source>
            <translation>no push can bring this crate to a store square from here</translation>
        </message>
        <message>
            <source>this crate is frozen together with other crates against the walls, away from store squares</source>
            <translation>this crate is frozen together with other crates against the walls, away from store squares</translation>
        </message>
        <message>
            <source>the keeper can no longer get behind this crate to push it towards a store square</source>
            <translation>the keeper can no longer get behind this crate to push it towards a store square</translation>
        </message>
    </context>
    <context>
        <name>FileDialogs</name>
        <message>
            <source>Boxhall level files (*.xml;*.slc;*.txt;*.sok;*.xsb)</source>
            <translation>Boxhall level files (*.xml;*.slc;*.txt;*.sok;*.xsb)</translation>
        </message>
        <message>
            <source>Open Level set</source>
            <translation>Open Level set</translation>
        </message>
        <message>
            <source>Skin files (*.ini)</source>
            <translation>Skin files (*.ini)</translation>
        </message>
        <message>
            <source>Open skin</source>
            <translation>Open skin</translation>
        </message>
    </context>
    <context>
        <name>InfoDialogs</name>
        <message>
            <source>Level title:</source>
            <translation>Level title:</translation>
        </message>
        <message>
            <source>Levelset information</source>
            <translation>Levelset information</translation>
        </message>
        <message>
            <source>Set name:</source>
            <translation>Set name:</translation>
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
            <translation>Url:</translation>
        </message>
        <message>
            <source>Description:</source>
            <translation>Description:</translation>
        </message>
        <message>
            <source>Skin details</source>
            <translation>Skin details</translation>
        </message>
        <message>
            <source>Skin name:</source>
            <translation>Skin name:</translation>
        </message>
        <message>
            <source>Author:</source>
            <translation>Author:</translation>
        </message>
        <message>
            <source>Website:</source>
            <translation>Website:</translation>
        </message>
        <message>
            <source>Game details</source>
            <translation>Game details</translation>
        </message>
        <message>
            <source>Level width:</source>
            <translation>Level width:</translation>
        </message>
        <message>
            <source>Level height:</source>
            <translation>Level height:</translation>
        </message>
        <message>
            <source>Boxes positions:</source>
            <translation>Boxes positions:</translation>
        </message>
        <message>
            <source>Crates stored:</source>
            <translation>Crates stored:</translation>
        </message>
        <message>
            <source>Keeper moves:</source>
            <translation>Keeper moves:</translation>
        </message>
        <message>
            <source>Boxes moves:</source>
            <translation>Boxes moves:</translation>
        </message>
        <message>
            <source>Timer:</source>
            <translation>Timer:</translation>
        </message>
        <message>
            <source>About Boxhall</source>
            <translation>About Boxhall</translation>
        </message>
        <message>
            <source>Designed and made by the Boxhall team</source>
            <translation>Designed and made by the Boxhall team</translation>
        </message>
        <message>
            <source>Support</source>
            <translation>Support</translation>
        </message>
        <message>
            <source>Active skin:</source>
            <translation>Active skin:</translation>
        </message>
        <message>
            <source>Set in use:</source>
            <translation>Set in use:</translation>
        </message>
        <message>
            <source>Published by the Boxhall team.</source>
            <translation>Published by the Boxhall team.</translation>
        </message>
    </context>
    <context>
        <name>LoadErrors</name>
        <message>
            <source>there is no level %1</source>
            <translation>there is no level %1</translation>
        </message>
        <message>
            <source>too many XML elements and attributes (more than %1)</source>
            <translation>too many XML elements and attributes (more than %1)</translation>
        </message>
        <message>
            <source>the file is too large to read</source>
            <translation>the file is too large to read</translation>
        </message>
        <message>
            <source>not a well-formed XML file (%1)</source>
            <translation>not a well-formed XML file (%1)</translation>
        </message>
        <message>
            <source>the file holds no XML element</source>
            <translation>the file holds no XML element</translation>
        </message>
        <message>
            <source>more than %1 levels</source>
            <translation>more than %1 levels</translation>
        </message>
        <message>
            <source>more than %1 elements and texts that are not levels</source>
            <translation>more than %1 elements and texts that are not levels</translation>
        </message>
        <message>
            <source>the run-length counts make the levels larger than %1 squares</source>
            <translation>the run-length counts make the levels larger than %1 squares</translation>
        </message>
        <message>
            <source>too many levels and rows (more than %1)</source>
            <translation>too many levels and rows (more than %1)</translation>
        </message>
        <message>
            <source>the file holds no level</source>
            <translation>the file holds no level</translation>
        </message>
        <message>
            <source>the levels could not be put in the collection</source>
            <translation>the levels could not be put in the collection</translation>
        </message>
        <message>
            <source>there is no LevelCollection element</source>
            <translation>there is no LevelCollection element</translation>
        </message>
        <message>
            <source>the LevelCollection element has no Copyright attribute</source>
            <translation>the LevelCollection element has no Copyright attribute</translation>
        </message>
        <message>
            <source>level %1 has no %2 attribute</source>
            <translation>level %1 has no %2 attribute</translation>
        </message>
        <message>
            <source>level %1: %2 &quot;%3&quot; is not a whole number</source>
            <translation>level %1: %2 &quot;%3&quot; is not a whole number</translation>
        </message>
        <message>
            <source>level %1: %2 must be at least 1</source>
            <translation>level %1: %2 must be at least 1</translation>
        </message>
        <message>
            <source>level %1 is too large (%2 x %3 squares; at most %4)</source>
            <translation>level %1 is too large (%2 x %3 squares; at most %4)</translation>
        </message>
        <message>
            <source>level %1 has no keeper</source>
            <translation>level %1 has no keeper</translation>
        </message>
        <message>
            <source>level %1 has more than one keeper</source>
            <translation>level %1 has more than one keeper</translation>
        </message>
        <message>
            <source>level %1 has %2 crates but %3 store squares</source>
            <translation>level %1 has %2 crates but %3 store squares</translation>
        </message>
        <message>
            <source>the text is larger than %1 bytes</source>
            <translation>the text is larger than %1 bytes</translation>
        </message>
    </context>
    <context>
        <name>MainMessages</name>
        <message>
            <source>An error occurred while restarting!</source>
            <translation>An error occurred while restarting!</translation>
        </message>
        <message>
            <source>Please, send an e-mail to support@boxhall.example.</source>
            <translation>Please, send an e-mail to support@boxhall.example.</translation>
        </message>
        <message>
            <source>TIMER</source>
            <translation>TIMER</translation>
        </message>
        <message>
            <source>Level</source>
            <translation>Level</translation>
        </message>
        <message>
            <source>from</source>
            <translation>from</translation>
        </message>
        <message>
            <source>Active skin:</source>
            <translation>Active skin:</translation>
        </message>
        <message>
            <source>Moves(record):</source>
            <translation>Moves(record):</translation>
        </message>
        <message>
            <source>Pushes(record):</source>
            <translation>Pushes(record):</translation>
        </message>
        <message>
            <source>Timer(record):</source>
            <translation>Timer(record):</translation>
        </message>
        <message>
            <source>The level %s in %s</source>
            <translation>The level %s in %s</translation>
        </message>
        <message>
            <source>could not be loaded!</source>
            <translation>could not be loaded!</translation>
        </message>
        <message>
            <source>KEEPER --&gt;</source>
            <translation>KEEPER --&gt;</translation>
        </message>
        <message>
            <source>BOXES --&gt;</source>
            <translation>BOXES --&gt;</translation>
        </message>
        <message>
            <source>POINTS --&gt;</source>
            <translation>POINTS --&gt;</translation>
        </message>
        <message>
            <source>There was an error loading the level!</source>
            <translation>There was an error loading the level!</translation>
        </message>
        <message>
            <source>Keeper: %s movements</source>
            <translation>Keeper: %s movements</translation>
        </message>
        <message>
            <source>Boxes: %s movements</source>
            <translation>Boxes: %s movements</translation>
        </message>
        <message>
            <source>Timer: %s</source>
            <translation>Timer: %s</translation>
        </message>
        <message>
            <source>You have reached the end of this set.</source>
            <translation>You have reached the end of this set.</translation>
        </message>
        <message>
            <source>Your score is %s POINTS!</source>
            <translation>Your score is %s POINTS!</translation>
        </message>
        <message>
            <source>Do you want to start from level 1?</source>
            <translation>Do you want to start from level 1?</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>You still have no points.</source>
            <translation>You still have no points.</translation>
        </message>
        <message>
            <source>You have completed level %s.</source>
            <translation>You have completed level %s.</translation>
        </message>
        <message>
            <source>Get ready for the level %s.</source>
            <translation>Get ready for the level %s.</translation>
        </message>
        <message>
            <source>Do you want to close the Boxhall?</source>
            <translation>Do you want to close the Boxhall?</translation>
        </message>
        <message>
            <source>Attention</source>
            <translation>Attention</translation>
        </message>
        <message>
            <source>Top score...</source>
            <translation>Top score...</translation>
        </message>
        <message>
            <source>Enter your name:</source>
            <translation>Enter your name:</translation>
        </message>
        <message>
            <source>Missing help file.</source>
            <translation>Missing help file.</translation>
        </message>
        <message>
            <source>Version</source>
            <translation>Version</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <source>A new version is available.</source>
            <translation>A new version is available.</translation>
        </message>
        <message>
            <source>Update now?</source>
            <translation>Update now?</translation>
        </message>
        <message>
            <source>Program Update</source>
            <translation>Program Update</translation>
        </message>
        <message>
            <source>There is no new version.</source>
            <translation>There is no new version.</translation>
        </message>
        <message>
            <source>The program is up to date!</source>
            <translation>The program is up to date!</translation>
        </message>
    </context>
    <context>
        <name>MoveCheck</name>
        <message>
            <source>move %1 (%2): a step into a wall</source>
            <translation>move %1 (%2): a step into a wall</translation>
        </message>
        <message>
            <source>move %1 (%2): a step onto a crate, which needs a push (a capital letter)</source>
            <translation>move %1 (%2): a step onto a crate, which needs a push (a capital letter)</translation>
        </message>
        <message>
            <source>move %1 (%2): a push with no crate to push</source>
            <translation>move %1 (%2): a push with no crate to push</translation>
        </message>
        <message>
            <source>move %1 (%2): the crate cannot be pushed into a wall or another crate</source>
            <translation>move %1 (%2): the crate cannot be pushed into a wall or another crate</translation>
        </message>
        <message>
            <source>move %1 (%2): not a move (only l u r d and L U R D)</source>
            <translation>move %1 (%2): not a move (only l u r d and L U R D)</translation>
        </message>
        <message>
            <source>after the last move only %1 of %2 store squares hold a crate</source>
            <translation>after the last move only %1 of %2 store squares hold a crate</translation>
        </message>
    </context>
    <context>
        <name>Startup</name>
        <message>
            <source>Your latest results could not be stored, neither in the protected data files nor in the working folder:</source>
            <translation>Your latest results could not be stored, neither in the protected data files nor in the working folder:</translation>
        </message>
        <message>
            <source>The protected data files could not be written. Your records and points are kept in the working folder and are stored at the next start:</source>
            <translation>The protected data files could not be written. Your records and points are kept in the working folder and are stored at the next start:</translation>
        </message>
        <message>
            <source>Attention</source>
            <translation>Attention</translation>
        </message>
        <message>
            <source>Boxhall is already running.</source>
            <translation>Boxhall is already running.</translation>
        </message>
        <message>
            <source>The last run of Boxhall ended without closing the program, and its working copy of the data was damaged. The records stored before are used; the damaged copy was kept for inspection in:</source>
            <translation>The last run of Boxhall ended without closing the program, and its working copy of the data was damaged. The records stored before are used; the damaged copy was kept for inspection in:</translation>
        </message>
        <message>
            <source>An unexpected error occurred. Your records, points and settings have been stored, and the program will close.</source>
            <translation>An unexpected error occurred. Your records, points and settings have been stored, and the program will close.</translation>
        </message>
        <message>
            <source>The new version of Boxhall did not start; the previous version has been put back and starts now.</source>
            <translation>The new version of Boxhall did not start; the previous version has been put back and starts now.</translation>
        </message>
        <message>
            <source>The previous version of Boxhall could not be put back after a failed update:</source>
            <translation>The previous version of Boxhall could not be put back after a failed update:</translation>
        </message>
    </context>
    <context>
        <name>TUpdateUi</name>
        <message>
            <source>No secure connection to the update server could be made.</source>
            <translation>No secure connection to the update server could be made.</translation>
        </message>
        <message>
            <source>The update server did not answer in time: try again later.</source>
            <translation>The update server did not answer in time: try again later.</translation>
        </message>
        <message>
            <source>The update server refused the connection: try again later.</source>
            <translation>The update server refused the connection: try again later.</translation>
        </message>
        <message>
            <source>The update server was not found: check the connection to the internet.</source>
            <translation>The update server was not found: check the connection to the internet.</translation>
        </message>
        <message>
            <source>The check for a new version could not be completed:</source>
            <translation>The check for a new version could not be completed:</translation>
        </message>
        <message>
            <source>The new version was not installed; the program stays as it was:</source>
            <translation>The new version was not installed; the program stays as it was:</translation>
        </message>
        <message>
            <source>This copy of Boxhall was installed by the system: update it with the system's package manager.</source>
            <translation>This copy of Boxhall was installed by the system: update it with the system's package manager.</translation>
        </message>
        <message>
            <source>This copy of Boxhall has no release key and cannot update itself.</source>
            <translation>This copy of Boxhall has no release key and cannot update itself.</translation>
        </message>
        <message>
            <source>Looking for a new version...</source>
            <translation>Looking for a new version...</translation>
        </message>
        <message>
            <source>Downloading and installing version %1...</source>
            <translation>Downloading and installing version %1...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>What's new in version %1</source>
            <translation>What's new in version %1</translation>
        </message>
        <message>
            <source>Licence agreement</source>
            <translation>Licence agreement</translation>
        </message>
        <message>
            <source>I accept the licence agreement</source>
            <translation>I accept the licence agreement</translation>
        </message>
        <message>
            <source>Download and installation</source>
            <translation>Download and installation</translation>
        </message>
        <message>
            <source>Version %1 is installed. Boxhall will close and start the new version; your records and points are kept.</source>
            <translation>Version %1 is installed. Boxhall will close and start the new version; your records and points are kept.</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>Restart</translation>
        </message>
    </context>
    <context>
        <name>TfrmBegin</name>
        <message>
            <source>To play for the 1st time, click on ''Start''.</source>
            <translation>To play for the 1st time, click on ''Start''.</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Start</translation>
        </message>
        <message>
            <source>If you've played and want to increase your score, click on ''Restart''.</source>
            <translation>If you've played and want to increase your score, click on ''Restart''.</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>Restart</translation>
        </message>
        <message>
            <source>To close the program without playing, click on ''Exit''.</source>
            <translation>To close the program without playing, click on ''Exit''.</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Exit</translation>
        </message>
        <message>
            <source>Continue the game</source>
            <translation>Continue the game</translation>
        </message>
        <message>
            <source>Enter the name:</source>
            <translation>Enter the name:</translation>
        </message>
        <message>
            <source>Attention</source>
            <translation>Attention</translation>
        </message>
        <message>
            <source>The name was not found.</source>
            <translation>The name was not found.</translation>
        </message>
    </context>
    <context>
        <name>TfrmEditor</name>
        <message>
            <source>Wall</source>
            <translation>Wall</translation>
        </message>
        <message>
            <source>Floor</source>
            <translation>Floor</translation>
        </message>
        <message>
            <source>Store</source>
            <translation>Store</translation>
        </message>
        <message>
            <source>Crate</source>
            <translation>Crate</translation>
        </message>
        <message>
            <source>Crate on store</source>
            <translation>Crate on store</translation>
        </message>
        <message>
            <source>Keeper</source>
            <translation>Keeper</translation>
        </message>
        <message>
            <source>Keeper on store</source>
            <translation>Keeper on store</translation>
        </message>
        <message>
            <source>Erase</source>
            <translation>Erase</translation>
        </message>
        <message>
            <source>Level editor</source>
            <translation>Level editor</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Edit</translation>
        </message>
        <message>
            <source>&amp;Undo</source>
            <translation>&amp;Undo</translation>
        </message>
        <message>
            <source>take back the last change</source>
            <translation>take back the last change</translation>
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation>&amp;Redo</translation>
        </message>
        <message>
            <source>make the change taken back again</source>
            <translation>make the change taken back again</translation>
        </message>
        <message>
            <source>Inser&amp;t row</source>
            <translation>Inser&amp;t row</translation>
        </message>
        <message>
            <source>a row of floor above the marked square</source>
            <translation>a row of floor above the marked square</translation>
        </message>
        <message>
            <source>&amp;Delete row</source>
            <translation>&amp;Delete row</translation>
        </message>
        <message>
            <source>remove the row of the marked square</source>
            <translation>remove the row of the marked square</translation>
        </message>
        <message>
            <source>Insert &amp;column</source>
            <translation>Insert &amp;column</translation>
        </message>
        <message>
            <source>a column of floor left of the marked square</source>
            <translation>a column of floor left of the marked square</translation>
        </message>
        <message>
            <source>D&amp;elete column</source>
            <translation>D&amp;elete column</translation>
        </message>
        <message>
            <source>remove the column of the marked square</source>
            <translation>remove the column of the marked square</translation>
        </message>
        <message>
            <source>Re&amp;size...</source>
            <translation>Re&amp;size...</translation>
        </message>
        <message>
            <source>change the size, keeping the top-left corner</source>
            <translation>change the size, keeping the top-left corner</translation>
        </message>
        <message>
            <source>Shift &amp;left</source>
            <translation>Shift &amp;left</translation>
        </message>
        <message>
            <source>move everything one square left</source>
            <translation>move everything one square left</translation>
        </message>
        <message>
            <source>Shift r&amp;ight</source>
            <translation>Shift r&amp;ight</translation>
        </message>
        <message>
            <source>move everything one square right</source>
            <translation>move everything one square right</translation>
        </message>
        <message>
            <source>Shift u&amp;p</source>
            <translation>Shift u&amp;p</translation>
        </message>
        <message>
            <source>move everything one square up</source>
            <translation>move everything one square up</translation>
        </message>
        <message>
            <source>Shift do&amp;wn</source>
            <translation>Shift do&amp;wn</translation>
        </message>
        <message>
            <source>move everything one square down</source>
            <translation>move everything one square down</translation>
        </message>
        <message>
            <source>R&amp;otate</source>
            <translation>R&amp;otate</translation>
        </message>
        <message>
            <source>turn the level a quarter clockwise</source>
            <translation>turn the level a quarter clockwise</translation>
        </message>
        <message>
            <source>&amp;Mirror</source>
            <translation>&amp;Mirror</translation>
        </message>
        <message>
            <source>mirror the level left to right</source>
            <translation>mirror the level left to right</translation>
        </message>
        <message>
            <source>&amp;Normalize</source>
            <translation>&amp;Normalize</translation>
        </message>
        <message>
            <source>clear the outside, drop loose walls and trim the empty border</source>
            <translation>clear the outside, drop loose walls and trim the empty border</translation>
        </message>
        <message>
            <source>&amp;Level</source>
            <translation>&amp;Level</translation>
        </message>
        <message>
            <source>&amp;Prove solvable</source>
            <translation>&amp;Prove solvable</translation>
        </message>
        <message>
            <source>search for a solution in the background; again to cancel</source>
            <translation>search for a solution in the background; again to cancel</translation>
        </message>
        <message>
            <source>Pl&amp;ay</source>
            <translation>Pl&amp;ay</translation>
        </message>
        <message>
            <source>try the level in the main window; Edit level comes back here</source>
            <translation>try the level in the main window; Edit level comes back here</translation>
        </message>
        <message>
            <source>Save as &amp;new collection...</source>
            <translation>Save as &amp;new collection...</translation>
        </message>
        <message>
            <source>save the level as a collection of its own</source>
            <translation>save the level as a collection of its own</translation>
        </message>
        <message>
            <source>Add &amp;to collection...</source>
            <translation>Add &amp;to collection...</translation>
        </message>
        <message>
            <source>add the level at the end of one of your collections</source>
            <translation>add the level at the end of one of your collections</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Close</translation>
        </message>
        <message>
            <source>back to the level in play</source>
            <translation>back to the level in play</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;View</translation>
        </message>
        <message>
            <source>&amp;Grid</source>
            <translation>&amp;Grid</translation>
        </message>
        <message>
            <source>show the squares' edges</source>
            <translation>show the squares' edges</translation>
        </message>
        <message>
            <source>Collection title:</source>
            <translation>Collection title:</translation>
        </message>
        <message>
            <source>Author:</source>
            <translation>Author:</translation>
        </message>
        <message>
            <source>Level title:</source>
            <translation>Level title:</translation>
        </message>
        <message>
            <source>Problems:</source>
            <translation>Problems:</translation>
        </message>
        <message>
            <source>That cannot be done:</source>
            <translation>That cannot be done:</translation>
        </message>
        <message>
            <source>No problems.</source>
            <translation>No problems.</translation>
        </message>
        <message>
            <source>The level is %1 x %2 squares; each side must be 3 to 100.</source>
            <translation>The level is %1 x %2 squares; each side must be 3 to 100.</translation>
        </message>
        <message>
            <source>The level has no keeper.</source>
            <translation>The level has no keeper.</translation>
        </message>
        <message>
            <source>A second keeper.</source>
            <translation>A second keeper.</translation>
        </message>
        <message>
            <source>%1 crates but %2 store squares.</source>
            <translation>%1 crates but %2 store squares.</translation>
        </message>
        <message>
            <source>No store square.</source>
            <translation>No store square.</translation>
        </message>
        <message>
            <source>The keeper can walk off the board: the walls do not close the level.</source>
            <translation>The keeper can walk off the board: the walls do not close the level.</translation>
        </message>
        <message>
            <source>A crate on a dead square: no push brings it home.</source>
            <translation>A crate on a dead square: no push brings it home.</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>Resize</source>
            <translation>Resize</translation>
        </message>
        <message>
            <source>Width:</source>
            <translation>Width:</translation>
        </message>
        <message>
            <source>Height:</source>
            <translation>Height:</translation>
        </message>
        <message>
            <source>The search was cancelled.</source>
            <translation>The search was cancelled.</translation>
        </message>
        <message>
            <source>Searching... %1 s, %2 positions</source>
            <translation>Searching... %1 s, %2 positions</translation>
        </message>
        <message>
            <source>Solvable: %1 pushes, %2 moves.</source>
            <translation>Solvable: %1 pushes, %2 moves.</translation>
        </message>
        <message>
            <source>Not solvable (proved).</source>
            <translation>Not solvable (proved).</translation>
        </message>
        <message>
            <source>No solution found within %1 s.</source>
            <translation>No solution found within %1 s.</translation>
        </message>
        <message>
            <source>The level cannot be searched: it needs one keeper and as many crates as store squares, all within the keeper's reach.</source>
            <translation>The level cannot be searched: it needs one keeper and as many crates as store squares, all within the keeper's reach.</translation>
        </message>
        <message>
            <source>The level has errors and cannot be saved:</source>
            <translation>The level has errors and cannot be saved:</translation>
        </message>
        <message>
            <source>The level has problems:</source>
            <translation>The level has problems:</translation>
        </message>
        <message>
            <source>The level is not solvable (proved).</source>
            <translation>The level is not solvable (proved).</translation>
        </message>
        <message>
            <source>Save it all the same?</source>
            <translation>Save it all the same?</translation>
        </message>
        <message>
            <source>The game's own collections and folder are never written. Save the level in a folder of your own.</source>
            <translation>The game's own collections and folder are never written. Save the level in a folder of your own.</translation>
        </message>
        <message>
            <source>Save as new collection</source>
            <translation>Save as new collection</translation>
        </message>
        <message>
            <source>Level collections (*.slc *.xml *.txt *.sok *.xsb)</source>
            <translation>Level collections (*.slc *.xml *.txt *.sok *.xsb)</translation>
        </message>
        <message>
            <source>The level could not be saved in &quot;%1&quot;.</source>
            <translation>The level could not be saved in &quot;%1&quot;.</translation>
        </message>
        <message>
            <source>Add to collection</source>
            <translation>Add to collection</translation>
        </message>
        <message>
            <source>The level has errors and cannot be played:</source>
            <translation>The level has errors and cannot be played:</translation>
        </message>
        <message>
            <source>&amp;Replace this level</source>
            <translation>&amp;Replace this level</translation>
        </message>
        <message>
            <source>write the level in place of the one it was opened from</source>
            <translation>write the level in place of the one it was opened from</translation>
        </message>
        <message>
            <source>Replace level %1 of &quot;%2&quot; with this one? The record kept under this collection's file name and level number will stand for the new level.</source>
            <translation>Replace level %1 of &quot;%2&quot; with this one? The record kept under this collection's file name and level number will stand for the new level.</translation>
        </message>
        <message>
            <source>&quot;%1&quot; has changed since the level was opened. Replace the level all the same?</source>
            <translation>&quot;%1&quot; has changed since the level was opened. Replace the level all the same?</translation>
        </message>
    </context>
    <context>
        <name>TfrmMain</name>
        <message>
            <source>No way to push this crate there.</source>
            <translation>No way to push this crate there.</translation>
        </message>
        <message>
            <source>No hint found: the search needed more memory than it may take.</source>
            <translation>No hint found: the search needed more memory than it may take.</translation>
        </message>
        <message>
            <source>The skin &quot;%s&quot; cannot be used; the default skin is used instead.</source>
            <translation>The skin &quot;%s&quot; cannot be used; the default skin is used instead.</translation>
        </message>
        <message>
            <source>The results that could not be stored before are now stored.</source>
            <translation>The results that could not be stored before are now stored.</translation>
        </message>
        <message>
            <source>Your result could not be stored. It is kept and stored as soon as that works again, at the latest when you close the game.</source>
            <translation>Your result could not be stored. It is kept and stored as soon as that works again, at the latest when you close the game.</translation>
        </message>
        <message>
            <source>Open set...</source>
            <translation>Open set...</translation>
        </message>
        <message>
            <source>open a set level</source>
            <translation>open a set level</translation>
        </message>
        <message>
            <source>Open skin...</source>
            <translation>Open skin...</translation>
        </message>
        <message>
            <source>select a skin</source>
            <translation>select a skin</translation>
        </message>
        <message>
            <source>Save the game...</source>
            <translation>Save the game...</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Exit</translation>
        </message>
        <message>
            <source>Copy level</source>
            <translation>Copy level</translation>
        </message>
        <message>
            <source>copy the level as it stands, as text</source>
            <translation>copy the level as it stands, as text</translation>
        </message>
        <message>
            <source>Previous</source>
            <translation>Previous</translation>
        </message>
        <message>
            <source>load previous level</source>
            <translation>load previous level</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Next</translation>
        </message>
        <message>
            <source>load next level</source>
            <translation>load next level</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Undo</translation>
        </message>
        <message>
            <source>undo a move</source>
            <translation>undo a move</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Redo</translation>
        </message>
        <message>
            <source>redo a move</source>
            <translation>redo a move</translation>
        </message>
        <message>
            <source>Timer</source>
            <translation>Timer</translation>
        </message>
        <message>
            <source>stop the timer</source>
            <translation>stop the timer</translation>
        </message>
        <message>
            <source>Reset level</source>
            <translation>Reset level</translation>
        </message>
        <message>
            <source>reset the level</source>
            <translation>reset the level</translation>
        </message>
        <message>
            <source>Skin details...</source>
            <translation>Skin details...</translation>
        </message>
        <message>
            <source>Details of the set levels...</source>
            <translation>Details of the set levels...</translation>
        </message>
        <message>
            <source>'Thumbnail' mode...</source>
            <translation>'Thumbnail' mode...</translation>
        </message>
        <message>
            <source>Show/Hide Toolbars</source>
            <translation>Show/Hide Toolbars</translation>
        </message>
        <message>
            <source>Show/Hide Statusbar</source>
            <translation>Show/Hide Statusbar</translation>
        </message>
        <message>
            <source>Sound</source>
            <translation>Sound</translation>
        </message>
        <message>
            <source>Zoom to fit</source>
            <translation>Zoom to fit</translation>
        </message>
        <message>
            <source>Game details...</source>
            <translation>Game details...</translation>
        </message>
        <message>
            <source>Top score...</source>
            <translation>Top score...</translation>
        </message>
        <message>
            <source>Deutsch</source>
            <translation>Deutsch</translation>
        </message>
        <message>
            <source>English</source>
            <translation>English</translation>
        </message>
        <message>
            <source>Español</source>
            <translation>Español</translation>
        </message>
        <message>
            <source>Français</source>
            <translation>Français</translation>
        </message>
        <message>
            <source>Italiano</source>
            <translation>Italiano</translation>
        </message>
        <message>
            <source>Português</source>
            <translation>Português</translation>
        </message>
        <message>
            <source>Help Topics...</source>
            <translation>Help Topics...</translation>
        </message>
        <message>
            <source>Check Update…</source>
            <translation>Check Update…</translation>
        </message>
        <message>
            <source>About Boxhall...</source>
            <translation>About Boxhall...</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;File</translation>
        </message>
        <message>
            <source>&amp;Levels</source>
            <translation>&amp;Levels</translation>
        </message>
        <message>
            <source>&amp;Moves</source>
            <translation>&amp;Moves</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;View</translation>
        </message>
        <message>
            <source>&amp;Language</source>
            <translation>Lan&amp;guage</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Help</translation>
        </message>
        <message>
            <source>choose a level</source>
            <translation>choose a level</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Save Level</source>
            <translation>Save Level</translation>
        </message>
        <message>
            <source>Boxhall Level files (*.slc)</source>
            <translation>Boxhall Level files (*.slc)</translation>
        </message>
        <message>
            <source>The game could not be saved in "%1".</source>
            <translation>The game could not be saved in "%1".</translation>
        </message>
        <message>
            <source>"%1" is the level collection in play: a saved game cannot replace it. Choose another file name.</source>
            <translation>"%1" is the level collection in play: a saved game cannot replace it. Choose another file name.</translation>
        </message>
        <message>
            <source>Paste level</source>
            <translation>Paste level</translation>
        </message>
        <message>
            <source>open a level or a set from the clipboard</source>
            <translation>open a level or a set from the clipboard</translation>
        </message>
        <message>
            <source>Replay solution</source>
            <translation>Replay solution</translation>
        </message>
        <message>
            <source>replay the best solution kept for this level</source>
            <translation>replay the best solution kept for this level</translation>
        </message>
        <message>
            <source>Copy solution</source>
            <translation>Copy solution</translation>
        </message>
        <message>
            <source>copy the best solution kept for this level</source>
            <translation>copy the best solution kept for this level</translation>
        </message>
        <message>
            <source>Paste solution</source>
            <translation>Paste solution</translation>
        </message>
        <message>
            <source>replay a solution from the clipboard</source>
            <translation>replay a solution from the clipboard</translation>
        </message>
        <message>
            <source>Hint</source>
            <translation>Hint</translation>
        </message>
        <message>
            <source>show the next push towards a solution</source>
            <translation>show the next push towards a solution</translation>
        </message>
        <message>
            <source>Dead-end warnings</source>
            <translation>Dead-end warnings</translation>
        </message>
        <message>
            <source>mark crates that can no longer reach a store square</source>
            <translation>mark crates that can no longer reach a store square</translation>
        </message>
        <message>
            <source>Clipboard</source>
            <translation>Clipboard</translation>
        </message>
        <message>
            <source>The clipboard holds no level.</source>
            <translation>The clipboard holds no level.</translation>
        </message>
        <message>
            <source>The clipboard holds no solution.</source>
            <translation>The clipboard holds no solution.</translation>
        </message>
        <message>
            <source>A pasted set keeps no records and earns no points.</source>
            <translation>A pasted set keeps no records and earns no points.</translation>
        </message>
        <message>
            <source>The solution solves the level in %1 moves and %2 pushes.</source>
            <translation>The solution solves the level in %1 moves and %2 pushes.</translation>
        </message>
        <message>
            <source>The solution does not solve the level: %1</source>
            <translation>The solution does not solve the level: %1</translation>
        </message>
        <message>
            <source>Replaying the solution: press any key to stop.</source>
            <translation>Replaying the solution: press any key to stop.</translation>
        </message>
        <message>
            <source>Looking for a hint...</source>
            <translation>Looking for a hint...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>This position can no longer be solved.</source>
            <translation>This position can no longer be solved.</translation>
        </message>
        <message>
            <source>No hint found within the time limit.</source>
            <translation>No hint found within the time limit.</translation>
        </message>
        <message>
            <source>Hint: push the marked crate to the left.</source>
            <translation>Hint: push the marked crate to the left.</translation>
        </message>
        <message>
            <source>Hint: push the marked crate up.</source>
            <translation>Hint: push the marked crate up.</translation>
        </message>
        <message>
            <source>Hint: push the marked crate to the right.</source>
            <translation>Hint: push the marked crate to the right.</translation>
        </message>
        <message>
            <source>Hint: push the marked crate down.</source>
            <translation>Hint: push the marked crate down.</translation>
        </message>
        <message>
            <source>Dead end: %1</source>
            <translation>Dead end: %1</translation>
        </message>
        <message>
            <source>crate in a corner</source>
            <translation>crate in a corner</translation>
        </message>
        <message>
            <source>crate stuck on a wall</source>
            <translation>crate stuck on a wall</translation>
        </message>
        <message>
            <source>no way to a store square</source>
            <translation>no way to a store square</translation>
        </message>
        <message>
            <source>crates frozen together</source>
            <translation>crates frozen together</translation>
        </message>
        <message>
            <source>no way behind the crate</source>
            <translation>no way behind the crate</translation>
        </message>
        <message>
            <source>Edit level</source>
            <translation>Edit level</translation>
        </message>
        <message>
            <source>edit the start of the level in play in the level editor</source>
            <translation>edit the start of the level in play in the level editor</translation>
        </message>
        <message>
            <source>New level</source>
            <translation>New level</translation>
        </message>
        <message>
            <source>draw a new level in the level editor</source>
            <translation>draw a new level in the level editor</translation>
        </message>
        <message>
            <source>This level is too large to edit: each side may have at most 100 squares.</source>
            <translation>This level is too large to edit: each side may have at most 100 squares.</translation>
        </message>
    </context>
    <context>
        <name>TfrmPontos</name>
        <message>
            <source>Top score</source>
            <translation>Top score</translation>
        </message>
        <message>
            <source>POSITION</source>
            <translation>POSITION</translation>
        </message>
        <message>
            <source>POINTS</source>
            <translation>POINTS</translation>
        </message>
        <message>
            <source>NAME</source>
            <translation>NAME</translation>
        </message>
        <message>
            <source>DATE &amp; TIME</source>
            <translation>DATE &amp; TIME</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Attention</source>
            <translation>Attention</translation>
        </message>
        <message>
            <source>Are you sure you want to delete the score?</source>
            <translation>Are you sure you want to delete the score?</translation>
        </message>
        <message>
            <source>1st</source>
            <translation>1st</translation>
        </message>
        <message>
            <source>2nd</source>
            <translation>2nd</translation>
        </message>
        <message>
            <source>3rd</source>
            <translation>3rd</translation>
        </message>
        <message>
            <source>4th</source>
            <translation>4th</translation>
        </message>
        <message>
            <source>5th</source>
            <translation>5th</translation>
        </message>
        <message>
            <source>6th</source>
            <translation>6th</translation>
        </message>
        <message>
            <source>7th</source>
            <translation>7th</translation>
        </message>
        <message>
            <source>8th</source>
            <translation>8th</translation>
        </message>
        <message>
            <source>9th</source>
            <translation>9th</translation>
        </message>
        <message>
            <source>10th</source>
            <translation>10th</translation>
        </message>
    </context>
    <context>
        <name>TfrmThumbnails</name>
        <message>
            <source>Thumbnail viewer</source>
            <translation>Thumbnail viewer</translation>
        </message>
        <message>
            <source>Open Level</source>
            <translation>Open Level</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>''Thumbnail viewer'' can not be opened!</source>
            <translation>''Thumbnail viewer'' can not be opened!</translation>
        </message>
    </context>
</TS>
