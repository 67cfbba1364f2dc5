<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
    <context>
        <name>Deadlocks</name>
        <message>
            <source>this crate is stuck in a corner away from any store square</source>
            <translation>esta caixa está presa num canto, longe de qualquer lugar de arrumação</translation>
        </message>
        <message>
            <source>this crate is stuck against a wall with no store square along it</source>
            <translation>esta caixa está presa contra uma parede sem nenhum lugar de arrumação ao longo dela</translation>
        </message>
        <message>
            <source>no push can bring this crate to a store square from here</source>
            <translation>nenhum empurrão pode levar esta caixa daqui até um lugar de arrumação</translation>
        </message>
        <message>
            <source>this crate is frozen together with other crates against the walls, away from store squares</source>
            <translation>esta caixa está bloqueada com outras caixas contra as paredes, longe dos lugares de arrumação</translation>
        </message>
        <message>
            <source>the keeper can no longer get behind this crate to push it towards a store square</source>
            <translation>o peão já não consegue pôr-se atrás desta caixa para a empurrar até um lugar de arrumação</translation>
        </message>
    </context>
    <context>
        <name>FileDialogs</name>
        <message>
            <source>Boxhall level files (*.xml;*.slc;*.txt;*.sok;*.xsb)</source>
            <translation>Ficheiros de níveis do Boxhall (*.xml;*.slc;*.txt;*.sok;*.xsb)</translation>
        </message>
        <message>
            <source>Open Level set</source>
            <translation>Abrir conjunto de níveis</translation>
        </message>
        <message>
            <source>Skin files (*.ini)</source>
            <translation>Ficheiros de película (*.ini)</translation>
        </message>
        <message>
            <source>Open skin</source>
            <translation>Abrir película</translation>
        </message>
    </context>
    <context>
        <name>InfoDialogs</name>
        <message>
            <source>Level title:</source>
            <translation>Título do nível:</translation>
        </message>
        <message>
            <source>Levelset information</source>
            <translation>Informação sobre o conjunto de níveis</translation>
        </message>
        <message>
            <source>Set name:</source>
            <translation>Nome do conjunto:</translation>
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
            <translation>Descrição:</translation>
        </message>
        <message>
            <source>Skin details</source>
            <translation>Detalhes da película</translation>
        </message>
        <message>
            <source>Skin name:</source>
            <translation>Nome da película:</translation>
        </message>
        <message>
            <source>Author:</source>
            <translation>Autor:</translation>
        </message>
        <message>
            <source>Website:</source>
            <translation>Site na internet:</translation>
        </message>
        <message>
            <source>Game details</source>
            <translation>Detalhes do Jogo</translation>
        </message>
        <message>
            <source>Level width:</source>
            <translation>Comprimento do Nível:</translation>
        </message>
        <message>
            <source>Level height:</source>
            <translation>Altura do Nível:</translation>
        </message>
        <message>
            <source>Boxes positions:</source>
            <translation>Posições das Caixas:</translation>
        </message>
        <message>
            <source>Crates stored:</source>
            <translation>Cestos acumulados:</translation>
        </message>
        <message>
            <source>Keeper moves:</source>
            <translation>Movimentos do peão:</translation>
        </message>
        <message>
            <source>Boxes moves:</source>
            <translation>Movimentos das caixas:</translation>
        </message>
        <message>
            <source>Timer:</source>
            <translation>Tempo decorrido:</translation>
        </message>
        <message>
            <source>About Boxhall</source>
            <translation>Acerca do Boxhall</translation>
        </message>
        <message>
            <source>Designed and made by the Boxhall team</source>
            <translation>Concebido e feito pela equipa Boxhall</translation>
        </message>
        <message>
            <source>Support</source>
            <translation>Suporte</translation>
        </message>
        <message>
            <source>Active skin:</source>
            <translation>Película activa:</translation>
        </message>
        <message>
            <source>Set in use:</source>
            <translation>Conjunto em uso:</translation>
        </message>
        <message>
            <source>Published by the Boxhall team.</source>
            <translation>Publicado pela equipa Boxhall.</translation>
        </message>
    </context>
    <context>
        <name>LoadErrors</name>
        <message>
            <source>there is no level %1</source>
            <translation>não existe o nível %1</translation>
        </message>
        <message>
            <source>too many XML elements and attributes (more than %1)</source>
            <translation>demasiados elementos e atributos XML (mais de %1)</translation>
        </message>
        <message>
            <source>the file is too large to read</source>
            <translation>o ficheiro é demasiado grande para ser lido</translation>
        </message>
        <message>
            <source>not a well-formed XML file (%1)</source>
            <translation>não é um ficheiro XML bem formado (%1)</translation>
        </message>
        <message>
            <source>the file holds no XML element</source>
            <translation>o ficheiro não contém nenhum elemento XML</translation>
        </message>
        <message>
            <source>more than %1 levels</source>
            <translation>mais de %1 níveis</translation>
        </message>
        <message>
            <source>more than %1 elements and texts that are not levels</source>
            <translation>mais de %1 elementos e textos que não são níveis</translation>
        </message>
        <message>
            <source>the run-length counts make the levels larger than %1 squares</source>
            <translation>as contagens de repetição tornam os níveis maiores do que %1 casas</translation>
        </message>
        <message>
            <source>too many levels and rows (more than %1)</source>
            <translation>demasiados níveis e linhas (mais de %1)</translation>
        </message>
        <message>
            <source>the file holds no level</source>
            <translation>o ficheiro não contém nenhum nível</translation>
        </message>
        <message>
            <source>the levels could not be put in the collection</source>
            <translation>não foi possível pôr os níveis no conjunto</translation>
        </message>
        <message>
            <source>there is no LevelCollection element</source>
            <translation>não há nenhum elemento LevelCollection</translation>
        </message>
        <message>
            <source>the LevelCollection element has no Copyright attribute</source>
            <translation>o elemento LevelCollection não tem o atributo Copyright</translation>
        </message>
        <message>
            <source>level %1 has no %2 attribute</source>
            <translation>o nível %1 não tem o atributo %2</translation>
        </message>
        <message>
            <source>level %1: %2 &quot;%3&quot; is not a whole number</source>
            <translation>nível %1: %2 &quot;%3&quot; não é um número inteiro</translation>
        </message>
        <message>
            <source>level %1: %2 must be at least 1</source>
            <translation>nível %1: %2 tem de ser pelo menos 1</translation>
        </message>
        <message>
            <source>level %1 is too large (%2 x %3 squares; at most %4)</source>
            <translation>o nível %1 é demasiado grande (%2 x %3 casas; no máximo %4)</translation>
        </message>
        <message>
            <source>level %1 has no keeper</source>
            <translation>o nível %1 não tem peão</translation>
        </message>
        <message>
            <source>level %1 has more than one keeper</source>
            <translation>o nível %1 tem mais de um peão</translation>
        </message>
        <message>
            <source>level %1 has %2 crates but %3 store squares</source>
            <translation>o nível %1 tem %2 caixas mas %3 lugares de arrumação</translation>
        </message>
        <message>
            <source>the text is larger than %1 bytes</source>
            <translation>o texto tem mais de %1 bytes</translation>
        </message>
    </context>
    <context>
        <name>MainMessages</name>
        <message>
            <source>An error occurred while restarting!</source>
            <translation>Ocorreu um erro ao reiniciar!</translation>
        </message>
        <message>
            <source>Please, send an e-mail to support@boxhall.example.</source>
            <translation>Por favor, mande um e-mail para support@boxhall.example.</translation>
        </message>
        <message>
            <source>TIMER</source>
            <translation>TEMPO</translation>
        </message>
        <message>
            <source>Level</source>
            <translation>Nível</translation>
        </message>
        <message>
            <source>from</source>
            <translation>de</translation>
        </message>
        <message>
            <source>Active skin:</source>
            <translation>Película activa:</translation>
        </message>
        <message>
            <source>Moves(record):</source>
            <translation>Peão(record):</translation>
        </message>
        <message>
            <source>Pushes(record):</source>
            <translation>Caixas(record):</translation>
        </message>
        <message>
            <source>Timer(record):</source>
            <translation>Tempo(record):</translation>
        </message>
        <message>
            <source>The level %s in %s</source>
            <translation>O nível %s em %s</translation>
        </message>
        <message>
            <source>could not be loaded!</source>
            <translation>não pôde ser carregado!</translation>
        </message>
        <message>
            <source>KEEPER --&gt;</source>
            <translation>PEÃO:</translation>
        </message>
        <message>
            <source>BOXES --&gt;</source>
            <translation>CAIXAS:</translation>
        </message>
        <message>
            <source>POINTS --&gt;</source>
            <translation>PONTOS:</translation>
        </message>
        <message>
            <source>There was an error loading the level!</source>
            <translation>Ocorreu um erro ao carregar o nível!</translation>
        </message>
        <message>
            <source>Keeper: %s movements</source>
            <translation>Peão: %s movimentos</translation>
        </message>
        <message>
            <source>Boxes: %s movements</source>
            <translation>Caixas: %s movimentos</translation>
        </message>
        <message>
            <source>Timer: %s</source>
            <translation>Tempo: %s</translation>
        </message>
        <message>
            <source>You have reached the end of this set.</source>
            <translation>Chegou ao fim deste conjunto.</translation>
        </message>
        <message>
            <source>Your score is %s POINTS!</source>
            <translation>A sua pontuação é de %s PONTOS!</translation>
        </message>
        <message>
            <source>Do you want to start from level 1?</source>
            <translation>Quer recomeçar do nível 1?</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Informação</translation>
        </message>
        <message>
            <source>You still have no points.</source>
            <translation>Ainda não tem nenhum ponto.</translation>
        </message>
        <message>
            <source>You have completed level %s.</source>
            <translation>Completou o nível %s.</translation>
        </message>
        <message>
            <source>Get ready for the level %s.</source>
            <translation>Prepare-se para o nível %s.</translation>
        </message>
        <message>
            <source>Do you want to close the Boxhall?</source>
            <translation>Quer fechar o Boxhall?</translation>
        </message>
        <message>
            <source>Attention</source>
            <translation>Atenção</translation>
        </message>
        <message>
            <source>Top score...</source>
            <translation>Pontuação máxima...</translation>
        </message>
        <message>
            <source>Enter your name:</source>
            <translation>Digite o seu nome:</translation>
        </message>
        <message>
            <source>Missing help file.</source>
            <translation>Falta o ficheiro de ajuda.</translation>
        </message>
        <message>
            <source>Version</source>
            <translation>Versão</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Sim</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Não</translation>
        </message>
        <message>
            <source>A new version is available.</source>
            <translation>Está disponível uma nova versão.</translation>
        </message>
        <message>
            <source>Update now?</source>
            <translation>Actualizar agora?</translation>
        </message>
        <message>
            <source>Program Update</source>
            <translation>Actualização do programa</translation>
        </message>
        <message>
            <source>There is no new version.</source>
            <translation>Não existe nova versão.</translation>
        </message>
        <message>
            <source>The program is up to date!</source>
            <translation>O programa está actualizado!</translation>
        </message>
    </context>
    <context>
        <name>MoveCheck</name>
        <message>
            <source>move %1 (%2): a step into a wall</source>
            <translation>movimento %1 (%2): o peão vai contra uma parede</translation>
        </message>
        <message>
            <source>move %1 (%2): a step onto a crate, which needs a push (a capital letter)</source>
            <translation>movimento %1 (%2): o peão vai contra uma caixa, o que pede um empurrão (uma letra maiúscula)</translation>
        </message>
        <message>
            <source>move %1 (%2): a push with no crate to push</source>
            <translation>movimento %1 (%2): um empurrão sem nenhuma caixa para empurrar</translation>
        </message>
        <message>
            <source>move %1 (%2): the crate cannot be pushed into a wall or another crate</source>
            <translation>movimento %1 (%2): a caixa não pode ser empurrada contra uma parede ou outra caixa</translation>
        </message>
        <message>
            <source>move %1 (%2): not a move (only l u r d and L U R D)</source>
            <translation>movimento %1 (%2): não é um movimento (só l u r d e L U R D)</translation>
        </message>
        <message>
            <source>after the last move only %1 of %2 store squares hold a crate</source>
            <translation>depois do último movimento só %1 de %2 lugares de arrumação têm uma caixa</translation>
        </message>
    </context>
    <context>
        <name>Startup</name>
        <message>
            <source>Your latest results could not be stored, neither in the protected data files nor in the working folder:</source>
            <translation>Não foi possível guardar os seus últimos resultados, nem nos ficheiros de dados protegidos nem na pasta de trabalho:</translation>
        </message>
        <message>
            <source>The protected data files could not be written. Your records and points are kept in the working folder and are stored at the next start:</source>
            <translation>Não foi possível gravar os ficheiros de dados protegidos. Os seus recordes e pontos ficam guardados na pasta de trabalho e serão gravados no próximo arranque:</translation>
        </message>
        <message>
            <source>Attention</source>
            <translation>Atenção</translation>
        </message>
        <message>
            <source>Boxhall is already running.</source>
            <translation>O Boxhall já está aberto.</translation>
        </message>
        <message>
            <source>The last run of Boxhall ended without closing the program, and its working copy of the data was damaged. The records stored before are used; the damaged copy was kept for inspection in:</source>
            <translation>A última sessão do Boxhall terminou sem fechar o programa, e a cópia de trabalho dos dados ficou danificada. São usados os recordes guardados antes; a cópia danificada foi guardada para análise em:</translation>
        </message>
        <message>
            <source>An unexpected error occurred. Your records, points and settings have been stored, and the program will close.</source>
            <translation>Ocorreu um erro inesperado. Os seus recordes, pontos e configurações foram guardados, e o programa vai fechar.</translation>
        </message>
        <message>
            <source>The new version of Boxhall did not start; the previous version has been put back and starts now.</source>
            <translation>A nova versão do Boxhall não arrancou; a versão anterior foi reposta e vai abrir agora.</translation>
        </message>
        <message>
            <source>The previous version of Boxhall could not be put back after a failed update:</source>
            <translation>Não foi possível repor a versão anterior do Boxhall depois de uma atualização falhada:</translation>
        </message>
    </context>
    <context>
        <name>TUpdateUi</name>
        <message>
            <source>No secure connection to the update server could be made.</source>
            <translation>Não foi possível estabelecer uma ligação segura ao servidor de atualizações.</translation>
        </message>
        <message>
            <source>The update server did not answer in time: try again later.</source>
            <translation>O servidor de atualizações não respondeu a tempo: tente mais tarde.</translation>
        </message>
        <message>
            <source>The update server refused the connection: try again later.</source>
            <translation>O servidor de atualizações recusou a ligação: tente mais tarde.</translation>
        </message>
        <message>
            <source>The update server was not found: check the connection to the internet.</source>
            <translation>O servidor de atualizações não foi encontrado: verifique a ligação à internet.</translation>
        </message>
        <message>
            <source>The check for a new version could not be completed:</source>
            <translation>Não foi possível concluir a verificação de uma nova versão:</translation>
        </message>
        <message>
            <source>The new version was not installed; the program stays as it was:</source>
            <translation>A nova versão não foi instalada; o programa continua como estava:</translation>
        </message>
        <message>
            <source>This copy of Boxhall was installed by the system: update it with the system's package manager.</source>
            <translation>Esta cópia do Boxhall foi instalada pelo sistema: atualize-a com o gestor de pacotes do sistema.</translation>
        </message>
        <message>
            <source>This copy of Boxhall has no release key and cannot update itself.</source>
            <translation>Esta cópia do Boxhall não tem chave de publicação e não se pode atualizar a si própria.</translation>
        </message>
        <message>
            <source>Looking for a new version...</source>
            <translation>A procurar uma nova versão...</translation>
        </message>
        <message>
            <source>Downloading and installing version %1...</source>
            <translation>A transferir e instalar a versão %1...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>What's new in version %1</source>
            <translation>Novidades da versão %1</translation>
        </message>
        <message>
            <source>Licence agreement</source>
            <translation>Contrato de licença</translation>
        </message>
        <message>
            <source>I accept the licence agreement</source>
            <translation>Aceito o contrato de licença</translation>
        </message>
        <message>
            <source>Download and installation</source>
            <translation>Transferência e instalação</translation>
        </message>
        <message>
            <source>Version %1 is installed. Boxhall will close and start the new version; your records and points are kept.</source>
            <translation>A versão %1 está instalada. O Boxhall vai fechar e abrir a nova versão; os seus recordes e pontos ficam guardados.</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>Reiniciar</translation>
        </message>
    </context>
    <context>
        <name>TfrmBegin</name>
        <message>
            <source>To play for the 1st time, click on ''Start''.</source>
            <translation>Para jogar pela 1ª vez, clique em ''Iniciar''.</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Iniciar</translation>
        </message>
        <message>
            <source>If you've played and want to increase your score, click on ''Restart''.</source>
            <translation>Se já jogou e quer aumentar a sua pontuação, clique em ''Continuar''.</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>Continuar</translation>
        </message>
        <message>
            <source>To close the program without playing, click on ''Exit''.</source>
            <translation>Para fechar o programa sem jogar, clique em ''Sair''.</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Sair</translation>
        </message>
        <message>
            <source>Continue the game</source>
            <translation>Continuação do jogo</translation>
        </message>
        <message>
            <source>Enter the name:</source>
            <translation>Digite o nome:</translation>
        </message>
        <message>
            <source>Attention</source>
            <translation>Atenção</translation>
        </message>
        <message>
            <source>The name was not found.</source>
            <translation>O nome não foi encontrado.</translation>
        </message>
    </context>
    <context>
        <name>TfrmEditor</name>
        <message>
            <source>Wall</source>
            <translation>Parede</translation>
        </message>
        <message>
            <source>Floor</source>
            <translation>Chão</translation>
        </message>
        <message>
            <source>Store</source>
            <translation>Lugar de arrumação</translation>
        </message>
        <message>
            <source>Crate</source>
            <translation>Caixa</translation>
        </message>
        <message>
            <source>Crate on store</source>
            <translation>Caixa arrumada</translation>
        </message>
        <message>
            <source>Keeper</source>
            <translation>Peão</translation>
        </message>
        <message>
            <source>Keeper on store</source>
            <translation>Peão em lugar de arrumação</translation>
        </message>
        <message>
            <source>Erase</source>
            <translation>Apagar</translation>
        </message>
        <message>
            <source>Level editor</source>
            <translation>Editor de níveis</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Editar</translation>
        </message>
        <message>
            <source>&amp;Undo</source>
            <translation>&amp;Desfazer</translation>
        </message>
        <message>
            <source>take back the last change</source>
            <translation>desfazer a última alteração</translation>
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation>&amp;Refazer</translation>
        </message>
        <message>
            <source>make the change taken back again</source>
            <translation>refazer a alteração desfeita</translation>
        </message>
        <message>
            <source>Inser&amp;t row</source>
            <translation>Inserir &amp;linha</translation>
        </message>
        <message>
            <source>a row of floor above the marked square</source>
            <translation>uma linha de chão acima da casa marcada</translation>
        </message>
        <message>
            <source>&amp;Delete row</source>
            <translation>&amp;Eliminar linha</translation>
        </message>
        <message>
            <source>remove the row of the marked square</source>
            <translation>eliminar a linha da casa marcada</translation>
        </message>
        <message>
            <source>Insert &amp;column</source>
            <translation>Inserir &amp;coluna</translation>
        </message>
        <message>
            <source>a column of floor left of the marked square</source>
            <translation>uma coluna de chão à esquerda da casa marcada</translation>
        </message>
        <message>
            <source>D&amp;elete column</source>
            <translation>Eliminar col&amp;una</translation>
        </message>
        <message>
            <source>remove the column of the marked square</source>
            <translation>eliminar a coluna da casa marcada</translation>
        </message>
        <message>
            <source>Re&amp;size...</source>
            <translation>Alterar &amp;tamanho...</translation>
        </message>
        <message>
            <source>change the size, keeping the top-left corner</source>
            <translation>alterar o tamanho, mantendo o canto superior esquerdo</translation>
        </message>
        <message>
            <source>Shift &amp;left</source>
            <translation>Deslocar para a es&amp;querda</translation>
        </message>
        <message>
            <source>move everything one square left</source>
            <translation>deslocar tudo uma casa para a esquerda</translation>
        </message>
        <message>
            <source>Shift r&amp;ight</source>
            <translation>Deslocar para a d&amp;ireita</translation>
        </message>
        <message>
            <source>move everything one square right</source>
            <translation>deslocar tudo uma casa para a direita</translation>
        </message>
        <message>
            <source>Shift u&amp;p</source>
            <translation>Deslocar para ci&amp;ma</translation>
        </message>
        <message>
            <source>move everything one square up</source>
            <translation>deslocar tudo uma casa para cima</translation>
        </message>
        <message>
            <source>Shift do&amp;wn</source>
            <translation>Deslocar para &amp;baixo</translation>
        </message>
        <message>
            <source>move everything one square down</source>
            <translation>deslocar tudo uma casa para baixo</translation>
        </message>
        <message>
            <source>R&amp;otate</source>
            <translation>R&amp;odar</translation>
        </message>
        <message>
            <source>turn the level a quarter clockwise</source>
            <translation>rodar o nível um quarto de volta no sentido horário</translation>
        </message>
        <message>
            <source>&amp;Mirror</source>
            <translation>Es&amp;pelhar</translation>
        </message>
        <message>
            <source>mirror the level left to right</source>
            <translation>espelhar o nível da esquerda para a direita</translation>
        </message>
        <message>
            <source>&amp;Normalize</source>
            <translation>&amp;Normalizar</translation>
        </message>
        <message>
            <source>clear the outside, drop loose walls and trim the empty border</source>
            <translation>limpar o exterior, retirar paredes soltas e cortar a margem vazia</translation>
        </message>
        <message>
            <source>&amp;Level</source>
            <translation>&amp;Nível</translation>
        </message>
        <message>
            <source>&amp;Prove solvable</source>
            <translation>&amp;Verificar se tem solução</translation>
        </message>
        <message>
            <source>search for a solution in the background; again to cancel</source>
            <translation>procurar uma solução em segundo plano; de novo para cancelar</translation>
        </message>
        <message>
            <source>Pl&amp;ay</source>
            <translation>&amp;Jogar</translation>
        </message>
        <message>
            <source>try the level in the main window; Edit level comes back here</source>
            <translation>experimentar o nível na janela principal; Editar nível volta aqui</translation>
        </message>
        <message>
            <source>Save as &amp;new collection...</source>
            <translation>Guardar como novo &amp;conjunto...</translation>
        </message>
        <message>
            <source>save the level as a collection of its own</source>
            <translation>guardar o nível como um conjunto próprio</translation>
        </message>
        <message>
            <source>Add &amp;to collection...</source>
            <translation>&amp;Acrescentar a um conjunto...</translation>
        </message>
        <message>
            <source>add the level at the end of one of your collections</source>
            <translation>acrescentar o nível no fim de um dos seus conjuntos</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Fechar</translation>
        </message>
        <message>
            <source>back to the level in play</source>
            <translation>voltar ao nível em jogo</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Ver</translation>
        </message>
        <message>
            <source>&amp;Grid</source>
            <translation>&amp;Grelha</translation>
        </message>
        <message>
            <source>show the squares' edges</source>
            <translation>mostrar os limites das casas</translation>
        </message>
        <message>
            <source>Collection title:</source>
            <translation>Título do conjunto:</translation>
        </message>
        <message>
            <source>Author:</source>
            <translation>Autor:</translation>
        </message>
        <message>
            <source>Level title:</source>
            <translation>Título do nível:</translation>
        </message>
        <message>
            <source>Problems:</source>
            <translation>Problemas:</translation>
        </message>
        <message>
            <source>That cannot be done:</source>
            <translation>Não é possível fazer isso:</translation>
        </message>
        <message>
            <source>No problems.</source>
            <translation>Sem problemas.</translation>
        </message>
        <message>
            <source>The level is %1 x %2 squares; each side must be 3 to 100.</source>
            <translation>O nível tem %1 x %2 casas; cada lado tem de ter entre 3 e 100.</translation>
        </message>
        <message>
            <source>The level has no keeper.</source>
            <translation>O nível não tem peão.</translation>
        </message>
        <message>
            <source>A second keeper.</source>
            <translation>Um segundo peão.</translation>
        </message>
        <message>
            <source>%1 crates but %2 store squares.</source>
            <translation>%1 caixas mas %2 lugares de arrumação.</translation>
        </message>
        <message>
            <source>No store square.</source>
            <translation>Nenhum lugar de arrumação.</translation>
        </message>
        <message>
            <source>The keeper can walk off the board: the walls do not close the level.</source>
            <translation>O peão pode sair do tabuleiro: as paredes não fecham o nível.</translation>
        </message>
        <message>
            <source>A crate on a dead square: no push brings it home.</source>
            <translation>Uma caixa numa casa sem saída: nenhum empurrão a leva a um lugar de arrumação.</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Erro</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>Resize</source>
            <translation>Alterar tamanho</translation>
        </message>
        <message>
            <source>Width:</source>
            <translation>Largura:</translation>
        </message>
        <message>
            <source>Height:</source>
            <translation>Altura:</translation>
        </message>
        <message>
            <source>The search was cancelled.</source>
            <translation>A pesquisa foi cancelada.</translation>
        </message>
        <message>
            <source>Searching... %1 s, %2 positions</source>
            <translation>A pesquisar... %1 s, %2 posições</translation>
        </message>
        <message>
            <source>Solvable: %1 pushes, %2 moves.</source>
            <translation>Tem solução: %1 empurrões, %2 movimentos.</translation>
        </message>
        <message>
            <source>Not solvable (proved).</source>
            <translation>Sem solução (provado).</translation>
        </message>
        <message>
            <source>No solution found within %1 s.</source>
            <translation>Não foi encontrada nenhuma solução em %1 s.</translation>
        </message>
        <message>
            <source>The level cannot be searched: it needs one keeper and as many crates as store squares, all within the keeper's reach.</source>
            <translation>Não é possível procurar uma solução para este nível: precisa de um peão e de tantas caixas como lugares de arrumação, todos ao alcance do peão.</translation>
        </message>
        <message>
            <source>The level has errors and cannot be saved:</source>
            <translation>O nível tem erros e não pode ser guardado:</translation>
        </message>
        <message>
            <source>The level has problems:</source>
            <translation>O nível tem problemas:</translation>
        </message>
        <message>
            <source>The level is not solvable (proved).</source>
            <translation>O nível não tem solução (provado).</translation>
        </message>
        <message>
            <source>Save it all the same?</source>
            <translation>Guardá-lo mesmo assim?</translation>
        </message>
        <message>
            <source>The game's own collections and folder are never written. Save the level in a folder of your own.</source>
            <translation>Os conjuntos e a pasta do próprio jogo nunca são alterados. Guarde o nível numa pasta sua.</translation>
        </message>
        <message>
            <source>Save as new collection</source>
            <translation>Guardar como novo conjunto</translation>
        </message>
        <message>
            <source>Level collections (*.slc *.xml *.txt *.sok *.xsb)</source>
            <translation>Conjuntos de níveis (*.slc *.xml *.txt *.sok *.xsb)</translation>
        </message>
        <message>
            <source>The level could not be saved in &quot;%1&quot;.</source>
            <translation>Não foi possível guardar o nível em &quot;%1&quot;.</translation>
        </message>
        <message>
            <source>Add to collection</source>
            <translation>Acrescentar a um conjunto</translation>
        </message>
        <message>
            <source>The level has errors and cannot be played:</source>
            <translation>O nível tem erros e não pode ser jogado:</translation>
        </message>
        <message>
            <source>&amp;Replace this level</source>
            <translation>&amp;Substituir este nível</translation>
        </message>
        <message>
            <source>write the level in place of the one it was opened from</source>
            <translation>gravar o nível no lugar daquele de onde foi aberto</translation>
        </message>
        <message>
            <source>Replace level %1 of &quot;%2&quot; with this one? The record kept under this collection's file name and level number will stand for the new level.</source>
            <translation>Substituir o nível %1 de &quot;%2&quot; por este? O record guardado com o nome do ficheiro deste conjunto e o número do nível passará a valer para o novo nível.</translation>
        </message>
        <message>
            <source>&quot;%1&quot; has changed since the level was opened. Replace the level all the same?</source>
            <translation>&quot;%1&quot; foi alterado desde que o nível foi aberto. Substituir o nível mesmo assim?</translation>
        </message>
    </context>
    <context>
        <name>TfrmMain</name>
        <message>
            <source>No way to push this crate there.</source>
            <translation>Não há forma de empurrar esta caixa até lá.</translation>
        </message>
        <message>
            <source>No hint found: the search needed more memory than it may take.</source>
            <translation>Não foi encontrada nenhuma sugestão: a pesquisa precisava de mais memória do que a que pode usar.</translation>
        </message>
        <message>
            <source>The skin &quot;%s&quot; cannot be used; the default skin is used instead.</source>
            <translation>Não é possível usar a película &quot;%s&quot;; é usada a película predefinida.</translation>
        </message>
        <message>
            <source>The results that could not be stored before are now stored.</source>
            <translation>Os resultados que antes não foi possível guardar estão agora guardados.</translation>
        </message>
        <message>
            <source>Your result could not be stored. It is kept and stored as soon as that works again, at the latest when you close the game.</source>
            <translation>Não foi possível guardar o seu resultado. Fica retido e será guardado assim que for possível, o mais tardar quando fechar o jogo.</translation>
        </message>
        <message>
            <source>Open set...</source>
            <translation>&amp;Abrir conjunto...</translation>
        </message>
        <message>
            <source>open a set level</source>
            <translation>seleccione um conjunto</translation>
        </message>
        <message>
            <source>Open skin...</source>
            <translation>A&amp;brir película...</translation>
        </message>
        <message>
            <source>select a skin</source>
            <translation>seleccione uma película</translation>
        </message>
        <message>
            <source>Save the game...</source>
            <translation>&amp;Guardar jogo...</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>&amp;Sair</translation>
        </message>
        <message>
            <source>Copy level</source>
            <translation>&amp;Copiar nível</translation>
        </message>
        <message>
            <source>copy the level as it stands, as text</source>
            <translation>copiar o nível tal como está, como texto</translation>
        </message>
        <message>
            <source>Previous</source>
            <translation>&amp;Anterior</translation>
        </message>
        <message>
            <source>load previous level</source>
            <translation>ir para o nível anterior</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>&amp;Seguinte</translation>
        </message>
        <message>
            <source>load next level</source>
            <translation>ir para o nível seguinte</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>&amp;Desfazer</translation>
        </message>
        <message>
            <source>undo a move</source>
            <translation>desfazer um movimento</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>&amp;Refazer</translation>
        </message>
        <message>
            <source>redo a move</source>
            <translation>refazer um movimento</translation>
        </message>
        <message>
            <source>Timer</source>
            <translation>&amp;Tempo</translation>
        </message>
        <message>
            <source>stop the timer</source>
            <translation>parar o cronómetro</translation>
        </message>
        <message>
            <source>Reset level</source>
            <translation>R&amp;einiciar</translation>
        </message>
        <message>
            <source>reset the level</source>
            <translation>reiniciar jogo</translation>
        </message>
        <message>
            <source>Skin details...</source>
            <translation>D&amp;etalhes da película...</translation>
        </message>
        <message>
            <source>Details of the set levels...</source>
            <translation>De&amp;talhes do conjunto...</translation>
        </message>
        <message>
            <source>'Thumbnail' mode...</source>
            <translation>&amp;Modo 'versão reduzida'...</translation>
        </message>
        <message>
            <source>Show/Hide Toolbars</source>
            <translation>Mo&amp;strar/Esconder Barra de Ferramentas</translation>
        </message>
        <message>
            <source>Show/Hide Statusbar</source>
            <translation>M&amp;ostrar/Esconder Barra de Estado</translation>
        </message>
        <message>
            <source>Sound</source>
            <translation>Som</translation>
        </message>
        <message>
            <source>Zoom to fit</source>
            <translation>&amp;Ajustar ao ecrã</translation>
        </message>
        <message>
            <source>Game details...</source>
            <translation>&amp;Detalhes do jogo...</translation>
        </message>
        <message>
            <source>Top score...</source>
            <translation>&amp;Pontuações máximas...</translation>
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
            <translation>&amp;Tópicos da Ajuda...</translation>
        </message>
        <message>
            <source>Check Update…</source>
            <translation>&amp;Verificar Actualização...</translation>
        </message>
        <message>
            <source>About Boxhall...</source>
            <translation>&amp;Acerca do Boxhall...</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Ficheiro</translation>
        </message>
        <message>
            <source>&amp;Levels</source>
            <translation>&amp;Níveis</translation>
        </message>
        <message>
            <source>&amp;Moves</source>
            <translation>&amp;Movimentos</translation>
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
            <translation>&amp;Ajuda</translation>
        </message>
        <message>
            <source>choose a level</source>
            <translation>seleccione um nível</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Save Level</source>
            <translation>Guardar Nível</translation>
        </message>
        <message>
            <source>Boxhall Level files (*.slc)</source>
            <translation>Ficheiros de Nível do Boxhall (*.slc)</translation>
        </message>
        <message>
            <source>The game could not be saved in "%1".</source>
            <translation>Não foi possível guardar o jogo em "%1".</translation>
        </message>
        <message>
            <source>"%1" is the level collection in play: a saved game cannot replace it. Choose another file name.</source>
            <translation>"%1" é o conjunto de níveis em jogo: um jogo gravado não o pode substituir. Escolha outro nome de ficheiro.</translation>
        </message>
        <message>
            <source>Paste level</source>
            <translation>Co&amp;lar nível</translation>
        </message>
        <message>
            <source>open a level or a set from the clipboard</source>
            <translation>abrir um nível ou um conjunto a partir da área de transferência</translation>
        </message>
        <message>
            <source>Replay solution</source>
            <translation>&amp;Reproduzir solução</translation>
        </message>
        <message>
            <source>replay the best solution kept for this level</source>
            <translation>reproduzir a melhor solução guardada para este nível</translation>
        </message>
        <message>
            <source>Copy solution</source>
            <translation>Cop&amp;iar solução</translation>
        </message>
        <message>
            <source>copy the best solution kept for this level</source>
            <translation>copiar a melhor solução guardada para este nível</translation>
        </message>
        <message>
            <source>Paste solution</source>
            <translation>Colar s&amp;olução</translation>
        </message>
        <message>
            <source>replay a solution from the clipboard</source>
            <translation>reproduzir uma solução a partir da área de transferência</translation>
        </message>
        <message>
            <source>Hint</source>
            <translation>Su&amp;gestão</translation>
        </message>
        <message>
            <source>show the next push towards a solution</source>
            <translation>mostrar o próximo empurrão rumo a uma solução</translation>
        </message>
        <message>
            <source>Dead-end warnings</source>
            <translation>A&amp;visos de beco sem saída</translation>
        </message>
        <message>
            <source>mark crates that can no longer reach a store square</source>
            <translation>marcar as caixas que já não podem chegar a um lugar de arrumação</translation>
        </message>
        <message>
            <source>Clipboard</source>
            <translation>Área de transferência</translation>
        </message>
        <message>
            <source>The clipboard holds no level.</source>
            <translation>A área de transferência não contém nenhum nível.</translation>
        </message>
        <message>
            <source>The clipboard holds no solution.</source>
            <translation>A área de transferência não contém nenhuma solução.</translation>
        </message>
        <message>
            <source>A pasted set keeps no records and earns no points.</source>
            <translation>Um conjunto colado não guarda recordes nem dá pontos.</translation>
        </message>
        <message>
            <source>The solution solves the level in %1 moves and %2 pushes.</source>
            <translation>A solução resolve o nível em %1 movimentos e %2 empurrões.</translation>
        </message>
        <message>
            <source>The solution does not solve the level: %1</source>
            <translation>A solução não resolve o nível: %1</translation>
        </message>
        <message>
            <source>Replaying the solution: press any key to stop.</source>
            <translation>A reproduzir a solução: prima qualquer tecla para parar.</translation>
        </message>
        <message>
            <source>Looking for a hint...</source>
            <translation>A procurar uma sugestão...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>This position can no longer be solved.</source>
            <translation>Esta posição já não pode ser resolvida.</translation>
        </message>
        <message>
            <source>No hint found within the time limit.</source>
            <translation>Não foi encontrada nenhuma sugestão dentro do tempo limite.</translation>
        </message>
        <message>
            <source>Hint: push the marked crate to the left.</source>
            <translation>Sugestão: empurre a caixa marcada para a esquerda.</translation>
        </message>
        <message>
            <source>Hint: push the marked crate up.</source>
            <translation>Sugestão: empurre a caixa marcada para cima.</translation>
        </message>
        <message>
            <source>Hint: push the marked crate to the right.</source>
            <translation>Sugestão: empurre a caixa marcada para a direita.</translation>
        </message>
        <message>
            <source>Hint: push the marked crate down.</source>
            <translation>Sugestão: empurre a caixa marcada para baixo.</translation>
        </message>
        <message>
            <source>Dead end: %1</source>
            <translation>Beco sem saída: %1</translation>
        </message>
        <message>
            <source>crate in a corner</source>
            <translation>caixa num canto</translation>
        </message>
        <message>
            <source>crate stuck on a wall</source>
            <translation>caixa presa a uma parede</translation>
        </message>
        <message>
            <source>no way to a store square</source>
            <translation>sem caminho até um lugar de arrumação</translation>
        </message>
        <message>
            <source>crates frozen together</source>
            <translation>caixas presas umas às outras</translation>
        </message>
        <message>
            <source>no way behind the crate</source>
            <translation>sem acesso por trás da caixa</translation>
        </message>
        <message>
            <source>Edit level</source>
            <translation>&amp;Editar nível</translation>
        </message>
        <message>
            <source>edit the start of the level in play in the level editor</source>
            <translation>editar o início do nível em jogo no editor de níveis</translation>
        </message>
        <message>
            <source>New level</source>
            <translation>&amp;Novo nível</translation>
        </message>
        <message>
            <source>draw a new level in the level editor</source>
            <translation>desenhar um novo nível no editor de níveis</translation>
        </message>
        <message>
            <source>This level is too large to edit: each side may have at most 100 squares.</source>
            <translation>Este nível é demasiado grande para ser editado: cada lado pode ter no máximo 100 casas.</translation>
        </message>
    </context>
    <context>
        <name>TfrmPontos</name>
        <message>
            <source>Top score</source>
            <translation>Pontuação máxima</translation>
        </message>
        <message>
            <source>POSITION</source>
            <translation>POSIÇÃO</translation>
        </message>
        <message>
            <source>POINTS</source>
            <translation>PONTOS</translation>
        </message>
        <message>
            <source>NAME</source>
            <translation>NOME</translation>
        </message>
        <message>
            <source>DATE &amp; TIME</source>
            <translation>DATA E HORA</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>Attention</source>
            <translation>Atenção</translation>
        </message>
        <message>
            <source>Are you sure you want to delete the score?</source>
            <translation>Tem a certeza que quer eliminar as pontuações?</translation>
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
            <translation>Visualizador de miniaturas</translation>
        </message>
        <message>
            <source>Open Level</source>
            <translation>Abrir nível</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>''Thumbnail viewer'' can not be opened!</source>
            <translation>O modo ''versão reduzida'' das imagens não pode ser aberto!</translation>
        </message>
    </context>
</TS>
