<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Token Saver</source>
            <translation>Economia de tokens</translation>
        </message>
        <message>
            <source>UI</source>
            <translation>Interface</translation>
        </message>
        <message>
            <source>Brain</source>
            <translation>Cérebro</translation>
        </message>
        <message>
            <source>Security</source>
            <translation>Segurança</translation>
        </message>
        <message>
            <source>Development</source>
            <translation>Desenvolvimento</translation>
        </message>
        <message>
            <source>My Skills</source>
            <translation>Minhas skills</translation>
        </message>
        <message>
            <source>Use https://%1/owner/repository or owner/repository.</source>
            <translation>Use https://%1/owner/repository ou owner/repository.</translation>
        </message>
        <message>
            <source>Could not read saved skill repositories. The original file has been preserved.</source>
            <translation>Não foi possível ler os repositórios de skills salvos. O arquivo original foi preservado.</translation>
        </message>
        <message>
            <source>Only your added repositories can be removed from this list.</source>
            <translation>Somente os repositórios que você adicionou podem ser removidos desta lista.</translation>
        </message>
        <message>
            <source>Could not create the folder %1: %2</source>
            <translation>Não foi possível criar a pasta %1: %2</translation>
        </message>
        <message>
            <source>Could not read the saved TypeSafe key. Check disk permissions, or replace or remove the key.</source>
            <translation>Não foi possível ler a chave TypeSafe salva. Verifique as permissões do disco ou substitua ou remova a chave.</translation>
        </message>
        <message>
            <source>Enter a TypeSafe API key beginning with %1 (up to 512 characters).</source>
            <translation>Digite uma chave de API TypeSafe que comece com %1 (até 512 caracteres).</translation>
        </message>
        <message>
            <source>Could not save the TypeSafe key. Check disk permissions, then retry.</source>
            <translation>Não foi possível salvar a chave TypeSafe. Verifique as permissões do disco e tente novamente.</translation>
        </message>
        <message>
            <source>Could not remove the TypeSafe key. Check disk permissions and retry.</source>
            <translation>Não foi possível remover a chave TypeSafe. Verifique as permissões do disco e tente novamente.</translation>
        </message>
        <message>
            <source>"%1" cannot be passed to %2.</source>
            <translation>"%1" não pode ser passado para %2.</translation>
        </message>
        <message>
            <source>Peekaboo, the desktop-control tool, has no Linux version, so it cannot be installed here.</source>
            <translation>O Peekaboo, a ferramenta de controle da área de trabalho, não tem versão para Linux, por isso não pode ser instalado aqui.</translation>
        </message>
        <message>
            <source>Could not read %1.</source>
            <translation>Não foi possível ler %1.</translation>
        </message>
        <message>
            <source>%1 is not valid JSON.</source>
            <translation>%1 não é um JSON válido.</translation>
        </message>
        <message>
            <source>Update Codex to read plugin status.</source>
            <translation>Atualize o Codex para ler o status dos plugins.</translation>
        </message>
        <message>
            <source>An existing %1 skill could not be matched to %2. Its files have been preserved.</source>
            <translation>Não foi possível associar uma skill %1 existente a %2. Os arquivos dela foram preservados.</translation>
        </message>
        <message>
            <source>Install Codex CLI first, then refresh.</source>
            <translation>Instale primeiro a CLI do Codex e depois atualize.</translation>
        </message>
        <message>
            <source>Another skill operation is running. Wait for it to finish.</source>
            <translation>Outra operação de skills está em andamento. Aguarde até que termine.</translation>
        </message>
        <message>
            <source>Install %1 first, then retry %2.</source>
            <translation>Instale primeiro %1 e tente %2 novamente.</translation>
        </message>
        <message>
            <source>Install Homebrew first (it runs on Linux too, see brew.sh), then retry RTK.</source>
            <translation>Instale primeiro o Homebrew (ele também funciona no Linux, veja brew.sh) e tente o RTK novamente.</translation>
        </message>
        <message>
            <source>Install uv first, then retry Headroom.</source>
            <translation>Instale primeiro o uv e tente o Headroom novamente.</translation>
        </message>
        <message>
            <source>Invalid skill or provider</source>
            <translation>Skill ou provedor inválido</translation>
        </message>
        <message>
            <source>Use this tool’s setup action.</source>
            <translation>Use a ação de configuração desta ferramenta.</translation>
        </message>
        <message>
            <source>Unknown skill.</source>
            <translation>Skill desconhecida.</translation>
        </message>
        <message>
            <source>Could not link %1 to %2: %3</source>
            <translation>Não foi possível vincular %1 a %2: %3</translation>
        </message>
        <message>
            <source>The install changed since it was shown. Check it and confirm again.</source>
            <translation>A instalação mudou desde que foi exibida. Verifique-a e confirme novamente.</translation>
        </message>
        <message>
            <source>The installer finished, but installation could not be verified. Refresh to check again.</source>
            <translation>O instalador terminou, mas não foi possível verificar a instalação. Atualize para verificar novamente.</translation>
        </message>
        <message>
            <source>Unsupported skill action</source>
            <translation>Ação de skill não suportada</translation>
        </message>
        <message>
            <source>Update your CLI and retry: unexpected marketplace list format.</source>
            <translation>Atualize sua CLI e tente novamente: formato inesperado da lista de marketplaces.</translation>
        </message>
        <message>
            <source>The %1 marketplace has a different source. Remove it in your CLI and retry.</source>
            <translation>O marketplace %1 tem outra origem. Remova-o na sua CLI e tente novamente.</translation>
        </message>
        <message>
            <source>Unsupported skill toggle</source>
            <translation>Alternância de skill não suportada</translation>
        </message>
        <message>
            <source>This build does not know where %1 comes from, so it cannot install it.</source>
            <translation>Esta versão não sabe de onde vem %1, por isso não pode instalá-lo.</translation>
        </message>
        <message>
            <source>GitHub repository</source>
            <translation>Repositório do GitHub</translation>
        </message>
        <message>
            <source>Add a skill repository, then choose what to install. Saved repositories stay here across app updates.</source>
            <translation>Adicione um repositório de skills e escolha o que instalar. Os repositórios salvos continuam aqui após as atualizações do app.</translation>
        </message>
        <message>
            <source>Adding…</source>
            <translation>Adicionando…</translation>
        </message>
        <message>
            <source>Add repository</source>
            <translation>Adicionar repositório</translation>
        </message>
        <message>
            <source>Already installed: nothing runs.</source>
            <translation>Já instalado: nada será executado.</translation>
        </message>
        <message>
            <source>Links %1 to the copy in %2; nothing runs.</source>
            <translation>Cria o link %1 para a cópia em %2; nada será executado.</translation>
        </message>
        <message>
            <source>The marketplace is added only when the agent does not know it yet.</source>
            <translation>O marketplace só é adicionado quando o agente ainda não o conhece.</translation>
        </message>
        <message>
            <source>Install %1</source>
            <translation>Instalar %1</translation>
        </message>
        <message>
            <source>Install %1?</source>
            <translation>Instalar %1?</translation>
        </message>
        <message>
            <source>Nothing runs until you choose Install.</source>
            <translation>Nada é executado até você escolher Instalar.</translation>
        </message>
        <message>
            <source>%1:</source>
            <translation>%1:</translation>
        </message>
        <message>
            <source>Granted</source>
            <translation>Concedida</translation>
        </message>
        <message>
            <source>Not granted</source>
            <translation>Não concedida</translation>
        </message>
        <message>
            <source>Allow</source>
            <translation>Permitir</translation>
        </message>
        <message>
            <source>Install for %1</source>
            <translation>Instalar para %1</translation>
        </message>
        <message>
            <source>Copy command</source>
            <translation>Copiar comando</translation>
        </message>
        <message>
            <source>Set up connection</source>
            <translation>Configurar conexão</translation>
        </message>
        <message>
            <source>Configure</source>
            <translation>Configurar</translation>
        </message>
        <message>
            <source>Remove integration</source>
            <translation>Remover integração</translation>
        </message>
        <message>
            <source>Start session</source>
            <translation>Iniciar sessão</translation>
        </message>
        <message>
            <source>Unwrap</source>
            <translation>Desembrulhar</translation>
        </message>
        <message>
            <source>Enable %1 for %2</source>
            <translation>Ativar %1 para %2</translation>
        </message>
        <message>
            <source>Lite</source>
            <translation>Lite</translation>
        </message>
        <message>
            <source>Full</source>
            <translation>Full</translation>
        </message>
        <message>
            <source>Ultra</source>
            <translation>Ultra</translation>
        </message>
        <message>
            <source>Working…</source>
            <translation>Trabalhando…</translation>
        </message>
        <message>
            <source>Status unavailable</source>
            <translation>Status indisponível</translation>
        </message>
        <message>
            <source>External setup</source>
            <translation>Configuração externa</translation>
        </message>
        <message>
            <source>%1 skills installed</source>
            <translation>%1 skills instaladas</translation>
        </message>
        <message>
            <source>Not detected</source>
            <translation>Não detectado</translation>
        </message>
        <message>
            <source>Not available on Linux</source>
            <translation>Indisponível no Linux</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>Não instalado</translation>
        </message>
        <message>
            <source>%1 only</source>
            <translation>Somente %1</translation>
        </message>
        <message>
            <source>CLI installed</source>
            <translation>CLI instalada</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>Instalado</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Ativado</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>Desativado</translation>
        </message>
        <message>
            <source>Opens the skills CLI, which asks which skills and which of your agents to install for. Review existing files there, then refresh this panel.</source>
            <translation>Abre a CLI de skills, que pergunta quais skills instalar e para quais dos seus agentes. Revise lá os arquivos existentes e depois atualize este painel.</translation>
        </message>
        <message>
            <source>Ready. Ask your agent in any terminal to use your computer: open apps, browse, click, type and verify.</source>
            <translation>Pronto. Peça ao seu agente, em qualquer terminal, para usar seu computador: abrir apps, navegar, clicar, digitar e verificar.</translation>
        </message>
        <message>
            <source>Grant these to Quibdeck once. Linux may ask to quit and reopen the app. Then any agent in any terminal can use your computer.</source>
            <translation>Conceda estas permissões ao Quibdeck uma vez. O Linux pode pedir para sair e reabrir o app. Depois, qualquer agente em qualquer terminal pode usar seu computador.</translation>
        </message>
        <message>
            <source>Open a new terminal, start your agent, then paste the command with your task. For example: “Use TypeSafe to classify these customer comments.”</source>
            <translation>Abra um novo terminal, inicie seu agente e cole o comando com sua tarefa. Por exemplo: “Use o TypeSafe para classificar estes comentários de clientes.”</translation>
        </message>
        <message>
            <source>RTK is installed. Configure adds or updates the %1 integration; it does not reinstall RTK.</source>
            <translation>O RTK está instalado. Configurar adiciona ou atualiza a integração com %1; não reinstala o RTK.</translation>
        </message>
        <message>
            <source>Starts a new agent session through a local proxy. Stop that session with Ctrl+C; Unwrap restores the tool configuration.</source>
            <translation>Inicia uma nova sessão do agente por meio de um proxy local. Encerre essa sessão com Ctrl+C; Desembrulhar restaura a configuração da ferramenta.</translation>
        </message>
        <message>
            <source>Start a new session after installation. Lite / Full / Ultra / Off copy a mode command to send in your agent conversation.</source>
            <translation>Inicie uma nova sessão após a instalação. Lite / Full / Ultra / Desativado copiam um comando de modo para enviar na conversa com seu agente.</translation>
        </message>
        <message>
            <source>Start a new agent session, then paste the command with your task or reference.</source>
            <translation>Inicie uma nova sessão do agente e cole o comando com sua tarefa ou referência.</translation>
        </message>
        <message>
            <source>In Codex, start commands with $ instead of /.</source>
            <translation>No Codex, comece os comandos com $ em vez de /.</translation>
        </message>
        <message>
            <source>Codex project hooks are optional and require separate setup and trust in Codex.</source>
            <translation>Os hooks de projeto do Codex são opcionais e exigem configuração e confiança separadas no Codex.</translation>
        </message>
        <message>
            <source>In Codex, manage it with /plugins and review it in /hooks.</source>
            <translation>No Codex, gerencie-o com /plugins e revise-o em /hooks.</translation>
        </message>
        <message>
            <source>Choose skills</source>
            <translation>Escolher skills</translation>
        </message>
        <message>
            <source>Remove from list</source>
            <translation>Remover da lista</translation>
        </message>
        <message>
            <source>Set up</source>
            <translation>Configurar</translation>
        </message>
        <message>
            <source>Installing…</source>
            <translation>Instalando…</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>Instalar</translation>
        </message>
        <message>
            <source>Refresh installed skills</source>
            <translation>Atualizar skills instaladas</translation>
        </message>
        <message>
            <source>Installed skills refreshed.</source>
            <translation>Skills instaladas atualizadas.</translation>
        </message>
        <message>
            <source>Search skills</source>
            <translation>Buscar skills</translation>
        </message>
        <message>
            <source>Checking installed skills…</source>
            <translation>Verificando skills instaladas…</translation>
        </message>
        <message>
            <source>Installs go to every supported agent on this computer (Claude Code, Codex); repositories can go to any agent the skills CLI knows. Your tools and settings stay in your user profile across Quibdeck updates.</source>
            <translation>As instalações vão para todos os agentes compatíveis neste computador (Claude Code, Codex); os repositórios podem ir para qualquer agente que o CLI skills conheça. Suas ferramentas e configurações ficam no seu perfil de usuário após as atualizações do Quibdeck.</translation>
        </message>
        <message>
            <source>Checking all tools…</source>
            <translation>Verificando todas as ferramentas…</translation>
        </message>
        <message>
            <source>Check all updates</source>
            <translation>Verificar todas as atualizações</translation>
        </message>
        <message>
            <source>The tool configuration is restored.</source>
            <translation>A configuração da ferramenta é restaurada.</translation>
        </message>
        <message>
            <source>API key saved on this device.</source>
            <translation>Chave de API salva neste dispositivo.</translation>
        </message>
        <message>
            <source>No API key saved. Add your own to enable API access.</source>
            <translation>Nenhuma chave de API salva. Adicione a sua para ativar o acesso à API.</translation>
        </message>
        <message>
            <source>Save replacement</source>
            <translation>Salvar substituta</translation>
        </message>
        <message>
            <source>Save key</source>
            <translation>Salvar chave</translation>
        </message>
        <message>
            <source>TypeSafe API key</source>
            <translation>Chave de API do TypeSafe</translation>
        </message>
        <message>
            <source>Replace key</source>
            <translation>Substituir chave</translation>
        </message>
        <message>
            <source>Remove key</source>
            <translation>Remover chave</translation>
        </message>
        <message>
            <source>Get API key</source>
            <translation>Obter chave de API</translation>
        </message>
        <message>
            <source>Stored on this device in a file only your user account can read, and shared across projects and agents in new Quibdeck terminals. Open a new terminal after changes; existing terminals keep their previous key until closed. API requests use your TypeSafe account.</source>
            <translation>Armazenada neste dispositivo em um arquivo que só a sua conta de usuário pode ler, e compartilhada entre projetos e agentes nos novos terminais do Quibdeck. Abra um novo terminal após alterações; os terminais existentes mantêm a chave anterior até serem fechados. As solicitações de API usam sua conta TypeSafe.</translation>
        </message>
        <message>
            <source>Remove the TypeSafe API key?</source>
            <translation>Remover a chave de API do TypeSafe?</translation>
        </message>
        <message>
            <source>New terminals stop using it. Existing terminals keep their previous key until closed.</source>
            <translation>Os novos terminais deixam de usá-la. Os terminais existentes mantêm a chave anterior até serem fechados.</translation>
        </message>
        <message>
            <source>Recovery needed</source>
            <translation>Recuperação necessária</translation>
        </message>
        <message>
            <source>Source differs — review changes</source>
            <translation>A origem é diferente — revise as alterações</translation>
        </message>
        <message>
            <source>Update available</source>
            <translation>Atualização disponível</translation>
        </message>
        <message>
            <source>Release information</source>
            <translation>Informações da versão</translation>
        </message>
        <message>
            <source>Up to date</source>
            <translation>Atualizado</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>Atualizações</translation>
        </message>
        <message>
            <source>Update completed. Previous files are available in the backup.</source>
            <translation>Atualização concluída. Os arquivos anteriores estão disponíveis no backup.</translation>
        </message>
        <message>
            <source>Previous files restored.</source>
            <translation>Arquivos anteriores restaurados.</translation>
        </message>
        <message>
            <source>Checking…</source>
            <translation>Verificando…</translation>
        </message>
        <message>
            <source>Check updates</source>
            <translation>Verificar atualizações</translation>
        </message>
        <message>
            <source>Back up &amp; update</source>
            <translation>Fazer backup e atualizar</translation>
        </message>
        <message>
            <source>Open full review</source>
            <translation>Abrir revisão completa</translation>
        </message>
        <message>
            <source>Roll back</source>
            <translation>Reverter</translation>
        </message>
        <message>
            <source>Open backup</source>
            <translation>Abrir backup</translation>
        </message>
        <message>
            <source>Roll back %1 for %2?</source>
            <translation>Reverter %1 no %2?</translation>
        </message>
        <message>
            <source>The files from before the last update are restored.</source>
            <translation>Os arquivos de antes da última atualização serão restaurados.</translation>
        </message>
        <message>
            <source>Roll Back</source>
            <translation>Reverter</translation>
        </message>
        <message>
            <source>Release / source changes</source>
            <translation>Alterações da versão / origem</translation>
        </message>
        <message>
            <source>Review file changes</source>
            <translation>Revisar alterações de arquivos</translation>
        </message>
        <message>
            <source>Remove the %1 integration?</source>
            <translation>Remover a integração com %1?</translation>
        </message>
        <message>
            <source>RTK stays installed.</source>
            <translation>O RTK continua instalado.</translation>
        </message>
        <message>
            <source>Unwrap %1?</source>
            <translation>Desembrulhar %1?</translation>
        </message>
        <message>
            <source>The tool configuration is restored.</source>
            <translation>A configuração da ferramenta é restaurada.</translation>
        </message>
        <message>
            <source>%1:</source>
            <translation>%1:</translation>
        </message>
        <message>
            <source>Remove the %1 integration?</source>
            <translation>Remover a integração com %1?</translation>
        </message>
        <message>
            <source>First reads, changing nothing:</source>
            <translation>Primeiro lê, sem alterar nada:</translation>
        </message>
        <message>
            <source>(in the folder of each marketplace the agent lists)</source>
            <translation>(na pasta de cada marketplace que o agente lista)</translation>
        </message>
        <message>
            <source>Then runs:</source>
            <translation>Depois executa:</translation>
        </message>
        <message>
            <source>Run the set-up of %1 in a new terminal?</source>
            <translation>Executar a configuração de %1 em um novo terminal?</translation>
        </message>
        <message>
            <source>Run</source>
            <translation>Executar</translation>
        </message>
        <message>
            <source>The files as they were after the interruption were kept. Copies are in the backup.</source>
            <translation>Os arquivos foram mantidos como estavam após a interrupção. Há cópias no backup.</translation>
        </message>
        <message>
            <source>Repair</source>
            <translation>Reparar</translation>
        </message>
        <message>
            <source>Repair the interrupted update of %1 for %2?</source>
            <translation>Reparar a atualização interrompida de %1 para %2?</translation>
        </message>
        <message>
            <source>The files from before the update are restored from the backup. If the backup cannot be used, the files as they are now are kept. Copies of both stay in the backup folder.</source>
            <translation>Os arquivos de antes da atualização são restaurados do backup. Se o backup não puder ser usado, os arquivos são mantidos como estão agora. Cópias de ambos ficam na pasta de backup.</translation>
        </message>
        <message>
            <source>A tool or file gave an answer in a form Quibdeck cannot read. Update the tool, then try again.</source>
            <translation>Uma ferramenta ou um arquivo respondeu num formato que o Quibdeck não consegue ler. Atualize a ferramenta e tente novamente.</translation>
        </message>
        <message>
            <source>Install skills from this repository for the selected agent. Your saved repository and installed files survive app updates.</source>
            <translation>Instale skills deste repositório para o agente selecionado. O repositório salvo e os arquivos instalados continuam após as atualizações do app.</translation>
        </message>
        <message>
            <source>there is no space left on the disk</source>
            <translation>não há mais espaço livre no disco</translation>
        </message>
        <message>
            <source>your disk quota is used up</source>
            <translation>sua cota de disco se esgotou</translation>
        </message>
        <message>
            <source>permission denied</source>
            <translation>permissão negada</translation>
        </message>
        <message>
            <source>the disk is read-only</source>
            <translation>o disco é somente leitura</translation>
        </message>
        <message>
            <source>an item of that name already exists</source>
            <translation>já existe um item com esse nome</translation>
        </message>
        <message>
            <source>it does not exist</source>
            <translation>ele não existe</translation>
        </message>
        <message>
            <source>a part of the path is not a folder</source>
            <translation>uma parte do caminho não é uma pasta</translation>
        </message>
        <message>
            <source>the folder is not empty</source>
            <translation>a pasta não está vazia</translation>
        </message>
        <message>
            <source>the disk could not be read or written</source>
            <translation>não foi possível ler ou gravar no disco</translation>
        </message>
        <message>
            <source>this kind of item is not supported</source>
            <translation>este tipo de item não é compatível</translation>
        </message>
        <message>
            <source>system error %1</source>
            <translation>erro do sistema %1</translation>
        </message>
        <message>
            <source>Could not create the folder %1: %2. Check that item, then try again.</source>
            <translation>Não foi possível criar a pasta %1: %2. Verifique esse item e tente novamente.</translation>
        </message>
        <message>
            <source>Could not list the folder %1: %2. Check that item, then try again.</source>
            <translation>Não foi possível listar a pasta %1: %2. Verifique esse item e tente novamente.</translation>
        </message>
        <message>
            <source>Could not copy the file %1: %2. Check that item, then try again.</source>
            <translation>Não foi possível copiar o arquivo %1: %2. Verifique esse item e tente novamente.</translation>
        </message>
        <message>
            <source>Could not copy %1: %2. Check that item, then try again.</source>
            <translation>Não foi possível copiar %1: %2. Verifique esse item e tente novamente.</translation>
        </message>
        <message>
            <source>Could not create the link %1: %2. Check that item, then try again.</source>
            <translation>Não foi possível criar o link %1: %2. Verifique esse item e tente novamente.</translation>
        </message>
        <message>
            <source>Could not set the permissions of the folder %1: %2. Check that item, then try again.</source>
            <translation>Não foi possível definir as permissões da pasta %1: %2. Verifique esse item e tente novamente.</translation>
        </message>
        <message>
            <source>Could not read the link %1: %2. Check that item, then try again.</source>
            <translation>Não foi possível ler o link %1: %2. Verifique esse item e tente novamente.</translation>
        </message>
        <message>
            <source>Could not read the file %1: %2. Check that item, then try again.</source>
            <translation>Não foi possível ler o arquivo %1: %2. Verifique esse item e tente novamente.</translation>
        </message>
        <message>
            <source>A file step failed on %1: %2. Check that item, then try again.</source>
            <translation>Uma etapa de arquivo falhou em %1: %2. Verifique esse item e tente novamente.</translation>
        </message>
        <message>
            <source>Could not move %1: %2.</source>
            <translation>Não foi possível mover %1: %2.</translation>
        </message>
        <message>
            <source>Compress tool output</source>
            <translation>Comprimir a saída das ferramentas</translation>
        </message>
        <message>
            <source>Trim noisy git, search, file listings and build logs before they reach the model.</source>
            <translation>Enxuga a saída ruidosa do git, de buscas, listagens de arquivos e logs de build antes que cheguem ao modelo.</translation>
        </message>
        <message>
            <source>Compress context</source>
            <translation>Comprimir o contexto</translation>
        </message>
        <message>
            <source>Run your coding agent through a local context-compression proxy.</source>
            <translation>Execute seu agente de programação por um proxy local que comprime o contexto.</translation>
        </message>
        <message>
            <source>Compress replies</source>
            <translation>Comprimir as respostas</translation>
        </message>
        <message>
            <source>Shorter replies while keeping code and commands intact.</source>
            <translation>Respostas mais curtas, mantendo código e comandos intactos.</translation>
        </message>
        <message>
            <source>Write less code</source>
            <translation>Escrever menos código</translation>
        </message>
        <message>
            <source>Reuse existing solutions and avoid over-engineering.</source>
            <translation>Reaproveite soluções existentes e evite complexidade desnecessária.</translation>
        </message>
        <message>
            <source>Give your UI a clear direction</source>
            <translation>Dê uma direção clara à sua interface</translation>
        </message>
        <message>
            <source>Design distinctive landing pages and portfolios with intentional typography, layout, motion and visual style.</source>
            <translation>Crie landing pages e portfólios marcantes, com tipografia, layout, movimento e estilo visual intencionais.</translation>
        </message>
        <message>
            <source>Polish your interface</source>
            <translation>Aprimore sua interface</translation>
        </message>
        <message>
            <source>Shape, critique, audit and refine interfaces with typography, color, layout and accessibility guidance.</source>
            <translation>Dê forma, critique, audite e refine interfaces com orientações de tipografia, cor, layout e acessibilidade.</translation>
        </message>
        <message>
            <source>Build scroll-driven websites</source>
            <translation>Crie sites guiados pela rolagem</translation>
        </message>
        <message>
            <source>Plan and build interactive landing pages with scroll-driven video, layered scenes and responsive motion.</source>
            <translation>Planeje e crie landing pages interativas com vídeo guiado pela rolagem, cenas em camadas e movimento responsivo.</translation>
        </message>
        <message>
            <source>Extract a design language</source>
            <translation>Extraia uma linguagem de design</translation>
        </message>
        <message>
            <source>Turn screenshots and reference sites into design tokens, style and visual effects, then build from that profile.</source>
            <translation>Transforme capturas de tela e sites de referência em tokens de design, estilo e efeitos visuais e construa a partir desse perfil.</translation>
        </message>
        <message>
            <source>Skills for design engineers</source>
            <translation>Skills para design engineers</translation>
        </message>
        <message>
            <source>Choose skills for baseline UI quality, accessibility, motion performance, metadata and DESIGN.md generation.</source>
            <translation>Escolha skills para a qualidade básica da interface, acessibilidade, desempenho de animações, metadados e geração do DESIGN.md.</translation>
        </message>
        <message>
            <source>Review application security</source>
            <translation>Revise a segurança da aplicação</translation>
        </message>
        <message>
            <source>Review authentication, API endpoints, input validation, secrets and sensitive data handling. Installs only the Security Review skill from ECC.</source>
            <translation>Revisa autenticação, endpoints da API, validação de entradas, segredos e tratamento de dados sensíveis. Instala apenas a skill Security Review do ECC.</translation>
        </message>
        <message>
            <source>Control your Mac</source>
            <translation>Controle seu Mac</translation>
        </message>
        <message>
            <source>Ask your agent to use your Mac: it sees the screen, opens apps and browsers, clicks, types and verifies. Install adds the Peekaboo CLI and its skill.</source>
            <translation>Peça ao seu agente para usar o seu Mac: ele vê a tela, abre apps e navegadores, clica, digita e confere. A instalação adiciona a CLI Peekaboo e a skill dela.</translation>
        </message>
        <message>
            <source>Plan, test and review your work</source>
            <translation>Planeje, teste e revise seu trabalho</translation>
        </message>
        <message>
            <source>Choose skills for planning, test-driven development, systematic debugging and code review.</source>
            <translation>Escolha skills para planejamento, desenvolvimento orientado a testes, depuração sistemática e revisão de código.</translation>
        </message>
        <message>
            <source>Build AI features with typed decisions</source>
            <translation>Crie recursos de IA com decisões tipadas</translation>
        </message>
        <message>
            <source>Give your agent TypeSafe guidance for classification, ranking, extraction and verification. Optional: use your own TypeSafe API key.</source>
            <translation>Dê ao seu agente as orientações do TypeSafe para classificação, ranqueamento, extração e verificação. Opcional: use sua própria chave de API do TypeSafe.</translation>
        </message>
        <message>
            <source>Work with your Obsidian vault</source>
            <translation>Trabalhe com seu cofre do Obsidian</translation>
        </message>
        <message>
            <source>A complete skill pack for Obsidian Markdown, Bases, Canvas, the Obsidian CLI and clean web-page extraction.</source>
            <translation>Um pacote completo de skills para o Markdown do Obsidian, Bases, Canvas, a CLI do Obsidian e a extração limpa de páginas da web.</translation>
        </message>
        <message>
            <source>Search your local knowledge</source>
            <translation>Pesquise seu conhecimento local</translation>
        </message>
        <message>
            <source>Search notes and documents with keywords, semantic search and local model reranking.</source>
            <translation>Pesquise notas e documentos com palavras-chave, busca semântica e reordenação por um modelo local.</translation>
        </message>
        <message>
            <source>Keep memory across sessions</source>
            <translation>Mantenha a memória entre sessões</translation>
        </message>
        <message>
            <source>Store reusable knowledge in local Markdown files that your agents and Obsidian can share.</source>
            <translation>Guarde conhecimento reutilizável em arquivos Markdown locais que seus agentes e o Obsidian podem compartilhar.</translation>
        </message>
        <message>
            <source>Build a linked digital brain</source>
            <translation>Construa um cérebro digital conectado</translation>
        </message>
        <message>
            <source>Turn documents, research and agent conversations into a maintained, cross-linked Obsidian wiki.</source>
            <translation>Transforme documentos, pesquisas e conversas com agentes em uma wiki do Obsidian mantida e com links cruzados.</translation>
        </message>
        <message>
            <source>Connect facts over time</source>
            <translation>Conecte fatos ao longo do tempo</translation>
        </message>
        <message>
            <source>Build a searchable knowledge graph of facts, relationships and how they change over time.</source>
            <translation>Crie um grafo de conhecimento pesquisável de fatos, relações e de como mudam ao longo do tempo.</translation>
        </message>
        <message>
            <source>Give agents long-term memory</source>
            <translation>Dê memória de longo prazo aos agentes</translation>
        </message>
        <message>
            <source>Extract connected knowledge from your data and recall it across coding-agent sessions.</source>
            <translation>Extraia conhecimento conectado dos seus dados e recupere-o entre sessões de agentes de programação.</translation>
        </message>
        <message>
            <source>Choose the skills you want to install. Start a new agent session and invoke using-superpowers to begin the workflow. This installs skill files; automatic session-start hooks are not included.</source>
            <translation>Escolha as skills que deseja instalar. Inicie uma nova sessão do agente e chame using-superpowers para começar o fluxo. Isto instala arquivos de skills; hooks automáticos de início de sessão não estão incluídos.</translation>
        </message>
        <message>
            <source>Add your own document collections, then connect the MCP server or use the CLI from your agent.</source>
            <translation>Adicione suas próprias coleções de documentos e depois conecte o servidor MCP ou use a CLI pelo seu agente.</translation>
        </message>
        <message>
            <source>Connect Basic Memory to Claude or Codex through MCP and choose which note project to use.</source>
            <translation>Conecte o Basic Memory ao Claude ou ao Codex por MCP e escolha qual projeto de notas usar.</translation>
        </message>
        <message>
            <source>Choose a vault and agent targets in the setup guide. Installing the CLI does not import conversations or change agent configuration.</source>
            <translation>Escolha um cofre e os agentes de destino no guia de configuração. Instalar a CLI não importa conversas nem altera a configuração dos agentes.</translation>
        </message>
        <message>
            <source>Requires a graph database, an LLM provider and MCP connection setup. Follow the project’s setup guide.</source>
            <translation>Requer um banco de dados de grafos, um provedor de LLM e a configuração da conexão MCP. Siga o guia de configuração do projeto.</translation>
        </message>
        <message>
            <source>Set up the memory service and its Claude or Codex integration. The project’s guide covers local and hosted configurations.</source>
            <translation>Configure o serviço de memória e a integração dele com o Claude ou o Codex. O guia do projeto cobre configurações locais e hospedadas.</translation>
        </message>
    </context>
</TS>
