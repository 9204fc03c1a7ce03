<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>Accessibility</name>
    <message>
        <source>Miss</source>
        <translation>Atraso</translation>
    </message>
    <message>
        <source>Max. Miss</source>
        <translation>Atraso máx.</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Saídas</translation>
    </message>
    <message>
        <source>Wins on %1.</source>
        <translation>Ganha com %1.</translation>
    </message>
    <message>
        <source>Wins on the pockets listed below it.</source>
        <translation>Ganha com as casas listadas abaixo.</translation>
    </message>
    <message>
        <source>Highlighted in red: an unusually long miss.</source>
        <translation>Destacado em vermelho: um atraso incomumente longo.</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>vermelho</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>preto</translation>
    </message>
    <message>
        <source>%1 number: enters the spin %2.</source>
        <translation>Número %1: registra o giro %2.</translation>
    </message>
    <message>
        <source>The last spin.</source>
        <translation>O último giro.</translation>
    </message>
    <message>
        <source>Spins: %1</source>
        <translation>Giros: %1</translation>
    </message>
    <message>
        <source>The spins counted since Clear all. Spin limit reached, shown in red: %1.</source>
        <translation>Os giros contados desde “Limpar”. Limite atingido, mostrado em vermelho: %1.</translation>
    </message>
    <message>
        <source>The spins counted since Clear all.</source>
        <translation>Os giros contados desde “Limpar”.</translation>
    </message>
    <message>
        <source>Waiting digit: %1</source>
        <translation>Dígito em espera: %1</translation>
    </message>
    <message>
        <source>The pockets of %1.</source>
        <translation>As casas de %1.</translation>
    </message>
    <message>
        <source>Shown while no more spins can be counted.</source>
        <translation>Mostrado enquanto não é possível contar mais giros.</translation>
    </message>
    <message>
        <source>The counter every bet label shows.</source>
        <translation>O contador que cada rótulo de aposta mostra.</translation>
    </message>
    <message>
        <source>Caption of the box of %1.</source>
        <translation>Legenda do quadro de %1.</translation>
    </message>
    <message>
        <source>Caption of the line of wheel sectors beside and below it.</source>
        <translation>Legenda da linha de setores do cilindro ao lado e abaixo.</translation>
    </message>
    <message>
        <source>Caption of the spin total below it.</source>
        <translation>Legenda do total de giros abaixo.</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Clears the record: every counter back to 0.</source>
        <translation>Limpa o registro: todos os contadores voltam a 0.</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Starts the simulation, or goes on with it.</source>
        <translation>Inicia a simulação ou a continua.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Stops the simulation. Esc does the same.</source>
        <translation>Para a simulação. Esc faz o mesmo.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Saves the settings and ends Vornix.</source>
        <translation>Salva as configurações e encerra o Vornix.</translation>
    </message>
    <message>
        <source>Shown while the simulation runs.</source>
        <translation>Mostrado enquanto a simulação está em andamento.</translation>
    </message>
    <message>
        <source>A typed digit that waits for its second. Enter enters it alone, Backspace drops it.</source>
        <translation>Um dígito digitado que espera o segundo. Enter o registra sozinho, Backspace o descarta.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>A note about the record restored at start.</source>
        <translation>Um aviso sobre o registro restaurado ao iniciar.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>The spins entered, newest first. Del removes the selected spin, Enter corrects it.</source>
        <translation>Os giros registrados, o mais recente primeiro. Del remove o giro escolhido, Enter o corrige.</translation>
    </message>
    <message>
        <source>File being opened</source>
        <translation>Arquivo sendo aberto</translation>
    </message>
    <message>
        <source>The lines of the spin file being opened.</source>
        <translation>As linhas do arquivo de giros sendo aberto.</translation>
    </message>
    <message>
        <source>Chooses the American wheel at once.</source>
        <translation>Escolhe na hora o cilindro americano.</translation>
    </message>
    <message>
        <source>Chooses the European wheel at once.</source>
        <translation>Escolhe na hora o cilindro europeu.</translation>
    </message>
    <message>
        <source>Chooses the wheel order typed beside it, with 00.</source>
        <translation>Escolhe a ordem do cilindro digitada ao lado, com 00.</translation>
    </message>
    <message>
        <source>Chooses the wheel order typed beside it, without 00.</source>
        <translation>Escolhe a ordem do cilindro digitada ao lado, sem 00.</translation>
    </message>
    <message>
        <source>American wheel order</source>
        <translation>Ordem do cilindro americano</translation>
    </message>
    <message>
        <source>The American wheel&apos;s pockets in order.</source>
        <translation>As casas do cilindro americano em ordem.</translation>
    </message>
    <message>
        <source>European wheel order</source>
        <translation>Ordem do cilindro europeu</translation>
    </message>
    <message>
        <source>The European wheel&apos;s pockets in order.</source>
        <translation>As casas do cilindro europeu em ordem.</translation>
    </message>
    <message>
        <source>Custom A wheel order</source>
        <translation>Ordem de cilindro própria A</translation>
    </message>
    <message>
        <source>38 pockets in wheel order, 0 to 36 and 00, separated by commas.</source>
        <translation>38 casas na ordem do cilindro, de 0 a 36 e 00, separadas por vírgulas.</translation>
    </message>
    <message>
        <source>Custom E wheel order</source>
        <translation>Ordem de cilindro própria E</translation>
    </message>
    <message>
        <source>37 pockets in wheel order, 0 to 36, separated by commas.</source>
        <translation>37 casas na ordem do cilindro, de 0 a 36, separadas por vírgulas.</translation>
    </message>
    <message>
        <source>Closes the dialog; a wheel chosen stays chosen.</source>
        <translation>Fecha a caixa de diálogo; um cilindro escolhido continua escolhido.</translation>
    </message>
    <message>
        <source>Caption of the delay beside it.</source>
        <translation>Legenda da pausa ao lado.</translation>
    </message>
    <message>
        <source>Delay in seconds</source>
        <translation>Pausa em segundos</translation>
    </message>
    <message>
        <source>The time between two simulated spins.</source>
        <translation>O tempo entre dois giros simulados.</translation>
    </message>
    <message>
        <source>The delay is in seconds.</source>
        <translation>A pausa é em segundos.</translation>
    </message>
    <message>
        <source>Sets the delay and closes the dialog.</source>
        <translation>Define a pausa e fecha a caixa de diálogo.</translation>
    </message>
    <message>
        <source>The program&apos;s name and version.</source>
        <translation>O nome e a versão do programa.</translation>
    </message>
    <message>
        <source>Closes the box.</source>
        <translation>Fecha a janela.</translation>
    </message>
    <message>
        <source>Monitoring alarm: this number has come unusually often lately.</source>
        <translation>Alarme de monitoramento: este número saiu com frequência incomum ultimamente.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Drive</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Unexpected error</source>
        <translation>Erro inesperado</translation>
    </message>
    <message>
        <source>Delay must be from 0 to 4294967 seconds</source>
        <translation>A pausa deve estar entre 0 e 4294967 segundos</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Não é possível criar o arquivo %1</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Não é possível abrir o arquivo %1</translation>
    </message>
    <message>
        <source>Line %1 of %2 is not a spin: &apos;%3&apos;</source>
        <translation>A linha %1 de %2 não é um giro: &apos;%3&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a spin: type 0 to 36, or 00</source>
        <translation>&apos;%1&apos; não é um giro: digite de 0 a 36, ou 00</translation>
    </message>
    <message>
        <source>The wheel of that spin has no %1</source>
        <translation>O cilindro desse giro não tem o %1</translation>
    </message>
    <message>
        <source>File I/O error.</source>
        <translation>Erro de E/S de arquivo.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nome de arquivo inválido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Arquivos abertos demais</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acesso ao arquivo negado</translation>
    </message>
    <message>
        <source>A wheel string holds at most 38 pockets</source>
        <translation>Uma sequência de cilindro tem no máximo 38 casas</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; não é um número inteiro válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a pocket: use 0 to 37, or 00 for double zero</source>
        <translation>&apos;%1&apos; não é uma casa: use de 0 a 37, ou 00 para o zero duplo</translation>
    </message>
    <message>
        <source>%1 This copy of Vornix runs without autosave.</source>
        <translation>%1 Esta instância do Vornix funciona sem salvamento automático.</translation>
    </message>
    <message>
        <source>The record cannot be kept in %1: %2.</source>
        <translation>O registro não pode ser mantido em %1: %2.</translation>
    </message>
    <message>
        <source>Another copy of Vornix keeps its record in %1.</source>
        <translation>Outra instância do Vornix mantém o registro em %1.</translation>
    </message>
    <message>
        <source>The last record in %1 cannot be moved aside: %2.</source>
        <translation>O último registro em %1 não pode ser posto de lado: %2.</translation>
    </message>
    <message>
        <source>The record in %1 cannot be read: %2.</source>
        <translation>O registro em %1 não pode ser lido: %2.</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 cannot be written: %2. Autosave has stopped.</source>
        <translation>O diário do registro %1 não pode ser gravado: %2. O salvamento automático parou.</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 is not a Vornix journal. It was kept as %2. %3</source>
        <translation>O diário do registro %1 não é um diário do Vornix. Foi guardado como %2. %3</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 was written by a newer version of Vornix. It was kept as %2. %3</source>
        <translation>O diário do registro %1 foi gravado por uma versão mais recente do Vornix. Foi guardado como %2. %3</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 ends in a change that was not completely written. It was kept as %2. %3</source>
        <translation>O diário do registro %1 termina em uma alteração que não foi gravada por completo. Foi guardado como %2. %3</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 is damaged. It was kept as %2. %3</source>
        <translation>O diário do registro %1 está danificado. Foi guardado como %2. %3</translation>
    </message>
    <message>
        <source>The record starts empty.</source>
        <translation>O registro começa vazio.</translation>
    </message>
    <message>
        <source>Its sound part was restored: %1.</source>
        <translation>A parte intacta foi restaurada: %1.</translation>
    </message>
    <message>
        <source>1 spin</source>
        <translation>1 giro</translation>
    </message>
    <message>
        <source>%1 spins</source>
        <translation>%1 giros</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Desfazer %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Refazer %1</translation>
    </message>
    <message>
        <source>spin %1</source>
        <translation>o giro %1</translation>
    </message>
    <message>
        <source>removal of spin %1</source>
        <translation>a remoção do giro %1</translation>
    </message>
    <message>
        <source>correction of %1 to %2</source>
        <translation>a correção de %1 para %2</translation>
    </message>
    <message>
        <source>spin</source>
        <translation>o giro</translation>
    </message>
    <message>
        <source>removal</source>
        <translation>a remoção</translation>
    </message>
    <message>
        <source>correction</source>
        <translation>a correção</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>“Limpar”</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>“Abrir”</translation>
    </message>
    <message>
        <source>New Simulation</source>
        <translation>“Nova simulação”</translation>
    </message>
    <message>
        <source>change</source>
        <translation>a alteração</translation>
    </message>
    <message>
        <source>Number %1</source>
        <translation>Pleno %1</translation>
    </message>
    <message>
        <source>Split 0 / 00</source>
        <translation>Cavalo 0 / 00</translation>
    </message>
    <message>
        <source>Five numbers 0-00-1-2-3</source>
        <translation>Cinco números 0-00-1-2-3</translation>
    </message>
    <message>
        <source>Split %1</source>
        <translation>Cavalo %1</translation>
    </message>
    <message>
        <source>Corner %1</source>
        <translation>Quadrado %1</translation>
    </message>
    <message>
        <source>Street %1</source>
        <translation>Transversal %1</translation>
    </message>
    <message>
        <source>Six line %1</source>
        <translation>Sexteto %1</translation>
    </message>
    <message>
        <source>Bottom row (2 to 1)</source>
        <translation>Coluna de baixo (2 a 1)</translation>
    </message>
    <message>
        <source>Middle row (2 to 1)</source>
        <translation>Coluna do meio (2 a 1)</translation>
    </message>
    <message>
        <source>Top row (2 to 1)</source>
        <translation>Coluna de cima (2 a 1)</translation>
    </message>
    <message>
        <source>1st dozen</source>
        <translation>1ª dúzia</translation>
    </message>
    <message>
        <source>2nd dozen</source>
        <translation>2ª dúzia</translation>
    </message>
    <message>
        <source>3rd dozen</source>
        <translation>3ª dúzia</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Ímpar</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Low (1-18)</source>
        <translation>Baixo (1-18)</translation>
    </message>
    <message>
        <source>High (19-36)</source>
        <translation>Alto (19-36)</translation>
    </message>
    <message>
        <source>Sector %1 of %2:%3</source>
        <translation>Setor %1 de %2:%3</translation>
    </message>
    <message>
        <source>Sector %1 of %2</source>
        <translation>Setor %1 de %2</translation>
    </message>
    <message>
        <source>Wins on: no number of this wheel</source>
        <translation>Ganha com: nenhum número deste cilindro</translation>
    </message>
    <message>
        <source>Wins on: %1</source>
        <translation>Ganha com: %1</translation>
    </message>
    <message>
        <source>Numbers: %1</source>
        <translation>Números: %1</translation>
    </message>
    <message>
        <source>Miss %1, Max. Miss %2, Count %3</source>
        <translation>Atraso %1, atraso máx. %2, saídas %3</translation>
    </message>
    <message>
        <source>This bet cannot win on the wheel in force.</source>
        <translation>Esta aposta não pode ganhar no cilindro em uso.</translation>
    </message>
    <message>
        <source>Expected gap between wins: %1 spins</source>
        <translation>Intervalo esperado entre acertos: %1 giros</translation>
    </message>
    <message>
        <source>Count %1 against %2 expected (95% band %3 to %4)</source>
        <translation>Saídas %1 contra %2 esperadas (faixa de 95%: %3 a %4)</translation>
    </message>
    <message>
        <source>Chance of the current miss: %1</source>
        <translation>Probabilidade do atraso atual: %1</translation>
    </message>
    <message>
        <source>Chance of the longest miss: %1</source>
        <translation>Probabilidade do atraso mais longo: %1</translation>
    </message>
    <message>
        <source>Unusual: below the %1 level. Each spin is independent: a long miss does not make a win more likely.</source>
        <translation>Incomum: abaixo do limiar de %1. Cada giro é independente: um atraso longo não torna um acerto mais provável.</translation>
    </message>
    <message>
        <source>No bias test on this wheel</source>
        <translation>Sem teste de viés neste cilindro</translation>
    </message>
    <message>
        <source>Too few spins for the bias test: %1 spins, %2 needed</source>
        <translation>Giros insuficientes para o teste de viés: %1 giros, são necessários %2</translation>
    </message>
    <message>
        <source>No sign of bias (%1)</source>
        <translation>Nenhum sinal de viés (%1)</translation>
    </message>
    <message>
        <source>Possible bias (%1): furthest from its expectation is %2, which %3; %4</source>
        <translation>Possível viés (%1): o mais afastado do esperado é %2, que %3; %4</translation>
    </message>
    <message>
        <source>never came, %1 expected</source>
        <translation>nunca saiu, %1 esperadas</translation>
    </message>
    <message>
        <source>came once, %1 expected</source>
        <translation>saiu uma vez, %1 esperadas</translation>
    </message>
    <message>
        <source>came %1 times, %2 expected</source>
        <translation>saiu %1 vezes, %2 esperadas</translation>
    </message>
    <message>
        <source>on its own %1 after correction for %2 numbers</source>
        <translation>sozinho %1 após a correção para %2 números</translation>
    </message>
    <message>
        <source>on its own %1 after correction for %2 sectors</source>
        <translation>sozinho %1 após a correção para %2 setores</translation>
    </message>
    <message>
        <source>on its own not significant after correction for %1 numbers (%2)</source>
        <translation>sozinho não significativo após a correção para %1 números (%2)</translation>
    </message>
    <message>
        <source>on its own not significant after correction for %1 sectors (%2)</source>
        <translation>sozinho não significativo após a correção para %1 setores (%2)</translation>
    </message>
    <message>
        <source>sector %1 of %2</source>
        <translation>o setor %1 de %2</translation>
    </message>
    <message>
        <source>Neighbours of %1</source>
        <translation>Vizinhos do %1</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>%1 sectors</source>
        <translation>%1 setores</translation>
    </message>
    <message>
        <source>Stream write error: %1</source>
        <translation>Erro de gravação: %1</translation>
    </message>
    <message>
        <source>Cannot create file %1: it is a symbolic link, and Vornix does not write through links</source>
        <translation>Não é possível criar o arquivo %1: é um link simbólico, e o Vornix não grava através de links</translation>
    </message>
    <message>
        <source>Cannot open file %1: the file looks like UTF-16 text: save it as plain text</source>
        <translation>Não é possível abrir o arquivo %1: parece texto UTF-16: salve-o como texto simples</translation>
    </message>
    <message>
        <source>Cannot open file %1: the file holds no text, only NUL bytes</source>
        <translation>Não é possível abrir o arquivo %1: não contém texto, só bytes NUL</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a regular file</source>
        <translation>&apos;%1&apos; não é um arquivo comum</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a regular file: the settings were not saved</source>
        <translation>&apos;%1&apos; não é um arquivo comum: as configurações não foram salvas</translation>
    </message>
    <message>
        <source>%1 is larger than 1 MiB: it is no settings file</source>
        <translation>%1 tem mais de 1 MiB: não é um arquivo de configurações</translation>
    </message>
    <message>
        <source>%1 in %2 is a symbolic link, and Vornix does not write through links: the settings were not saved and the link is left as it is</source>
        <translation>%1 em %2 é um link simbólico, e o Vornix não grava através de links: as configurações não foram salvas e o link fica como está</translation>
    </message>
    <message>
        <source>I/O error %1: %2</source>
        <translation>Erro de E/S %1: %2</translation>
    </message>
    <message>
        <source>The record is not kept: HOME is not set, so there is no folder for it.</source>
        <translation>O registro não é mantido: HOME não está definida, por isso não há pasta para ele.</translation>
    </message>
    <message>
        <source>The record is not kept: HOME (%1) is not an absolute path, so there is no folder for it.</source>
        <translation>O registro não é mantido: HOME (%1) não é um caminho absoluto, por isso não há pasta para ele.</translation>
    </message>
    <message>
        <source>The record is not kept: HOME is the root folder /, and nothing is written there.</source>
        <translation>O registro não é mantido: HOME é a pasta raiz /, e nada é gravado ali.</translation>
    </message>
    <message>
        <source>The record cannot be kept in %1: it is not an absolute path.</source>
        <translation>O registro não pode ser mantido em %1: não é um caminho absoluto.</translation>
    </message>
    <message>
        <source>The record cannot be kept in %1: it is not a folder.</source>
        <translation>O registro não pode ser mantido em %1: não é uma pasta.</translation>
    </message>
    <message>
        <source>The record cannot be kept in %1: the folder belongs to another user.</source>
        <translation>O registro não pode ser mantido em %1: a pasta pertence a outro usuário.</translation>
    </message>
    <message>
        <source>The record cannot be kept in %1: others may write in the folder. Make it private (chmod 700) to keep the record there.</source>
        <translation>O registro não pode ser mantido em %1: outros podem gravar na pasta. Torne-a privada (chmod 700) para manter o registro ali.</translation>
    </message>
    <message>
        <source>The record cannot be kept in %1: the lock file %2 cannot be made: %3.</source>
        <translation>O registro não pode ser mantido em %1: o arquivo de bloqueio %2 não pode ser criado: %3.</translation>
    </message>
    <message>
        <source>A lock file in %1 that no running copy of Vornix held was replaced.</source>
        <translation>Um arquivo de bloqueio em %1 que nenhuma instância do Vornix em execução mantinha foi substituído.</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 cannot be compacted: %2. Autosave has stopped.</source>
        <translation>O diário do registro %1 não pode ser compactado: %2. O salvamento automático parou.</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 is not a Vornix journal and cannot be moved aside, so it is left as it is. %2</source>
        <translation>O diário do registro %1 não é um diário do Vornix e não pode ser posto de lado, por isso fica como está. %2</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 was written by a newer version of Vornix and cannot be moved aside, so it is left as it is. %2</source>
        <translation>O diário do registro %1 foi gravado por uma versão mais recente do Vornix e não pode ser posto de lado, por isso fica como está. %2</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 ends in a change that was not completely written and cannot be moved aside, so it is left as it is. %2</source>
        <translation>O diário do registro %1 termina em uma alteração que não foi gravada por completo e não pode ser posto de lado, por isso fica como está. %2</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 is damaged and cannot be moved aside, so it is left as it is. %2</source>
        <translation>O diário do registro %1 está danificado e não pode ser posto de lado, por isso fica como está. %2</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 is a symbolic link, not a journal and cannot be moved aside, so it is left as it is. %2</source>
        <translation>O diário do registro %1 é um link simbólico, não um diário e não pode ser posto de lado, por isso fica como está. %2</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 is not a regular file and cannot be moved aside, so it is left as it is. %2</source>
        <translation>O diário do registro %1 não é um arquivo comum e não pode ser posto de lado, por isso fica como está. %2</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 is larger than any journal of Vornix and cannot be moved aside, so it is left as it is. %2</source>
        <translation>O diário do registro %1 é maior que qualquer diário do Vornix e não pode ser posto de lado, por isso fica como está. %2</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 is a symbolic link, not a journal. It was kept as %2. %3</source>
        <translation>O diário do registro %1 é um link simbólico, não um diário. Foi guardado como %2. %3</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 is not a regular file. It was kept as %2. %3</source>
        <translation>O diário do registro %1 não é um arquivo comum. Foi guardado como %2. %3</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 is larger than any journal of Vornix. It was kept as %2. %3</source>
        <translation>O diário do registro %1 é maior que qualquer diário do Vornix. Foi guardado como %2. %3</translation>
    </message>
    <message>
        <source>%1 The folder %2 cannot be written (%3), so the record is not kept there.</source>
        <translation>%1 Não é possível gravar na pasta %2 (%3), por isso o registro não é mantido ali.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written (%2), so the record is not kept there.</source>
        <translation>Não é possível gravar na pasta %1 (%2), por isso o registro não é mantido ali.</translation>
    </message>
    <message>
        <source>The record was restored from %1.</source>
        <translation>O registro foi restaurado de %1.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes</source>
        <translation>%1 tem mais de %2 bytes</translation>
    </message>
    <message>
        <source>%1 by Monte Carlo</source>
        <translation>%1 por Monte Carlo</translation>
    </message>
    <message>
        <source>The list of tables %1 is damaged (%2). It was kept as %3, and the other tables are listed as closed tables.</source>
        <translation>A lista de mesas %1 está danificada (%2). Foi guardada como %3, e as outras mesas aparecem como mesas fechadas.</translation>
    </message>
    <message>
        <source>The list of tables %1 is damaged (%2) and cannot be moved aside. Only the first table was opened.</source>
        <translation>A lista de mesas %1 está danificada (%2) e não pode ser posta de lado. Só a primeira mesa foi aberta.</translation>
    </message>
    <message>
        <source>The list of tables %1 cannot be written: %2.</source>
        <translation>Não é possível gravar a lista de mesas %1: %2.</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>linha %1: %2</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>não pode ser lida: %1</translation>
    </message>
    <message>
        <source>it is not a list of tables of Vornix</source>
        <translation>não é uma lista de mesas do Vornix</translation>
    </message>
    <message>
        <source>it was written by a newer version of Vornix</source>
        <translation>foi gravada por uma versão mais recente do Vornix</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>é grande demais</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>está vazia</translation>
    </message>
    <message>
        <source>its last line is cut short</source>
        <translation>a sua última linha está cortada</translation>
    </message>
    <message>
        <source>the next table&apos;s number is missing</source>
        <translation>falta o número da próxima mesa</translation>
    </message>
    <message>
        <source>the table in front is missing</source>
        <translation>falta a mesa em primeiro plano</translation>
    </message>
    <message>
        <source>it is not a table</source>
        <translation>não é uma mesa</translation>
    </message>
    <message>
        <source>an open table follows a closed one</source>
        <translation>uma mesa aberta segue uma fechada</translation>
    </message>
    <message>
        <source>the table&apos;s number is not a number</source>
        <translation>o número da mesa não é um número</translation>
    </message>
    <message>
        <source>the table&apos;s number is listed twice</source>
        <translation>o número da mesa aparece duas vezes</translation>
    </message>
    <message>
        <source>the table&apos;s number is not below the next one</source>
        <translation>o número da mesa não é menor que o próximo</translation>
    </message>
    <message>
        <source>the wheel is unknown</source>
        <translation>o cilindro é desconhecido</translation>
    </message>
    <message>
        <source>the first table has a wheel of its own</source>
        <translation>a primeira mesa tem um cilindro próprio</translation>
    </message>
    <message>
        <source>the table has no wheel</source>
        <translation>a mesa não tem cilindro</translation>
    </message>
    <message>
        <source>a text is badly written</source>
        <translation>um texto está mal escrito</translation>
    </message>
    <message>
        <source>a custom wheel is too long</source>
        <translation>um cilindro personalizado é longo demais</translation>
    </message>
    <message>
        <source>the name is not one line of text</source>
        <translation>o nome não é uma só linha de texto</translation>
    </message>
    <message>
        <source>too many tables</source>
        <translation>mesas demais</translation>
    </message>
    <message>
        <source>too many closed tables</source>
        <translation>mesas fechadas demais</translation>
    </message>
    <message>
        <source>the first table is closed</source>
        <translation>a primeira mesa está fechada</translation>
    </message>
    <message>
        <source>the first table is missing</source>
        <translation>falta a primeira mesa</translation>
    </message>
    <message>
        <source>the table in front is not open</source>
        <translation>a mesa em primeiro plano não está aberta</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>é uma ligação simbólica</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo normal</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Count</source>
        <translation>Saídas</translation>
    </message>
    <message>
        <source>Max. Miss</source>
        <translation>Atraso máx.</translation>
    </message>
    <message>
        <source>Miss</source>
        <translation>Atraso</translation>
    </message>
    <message>
        <source>&amp;Clear all</source>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Simulation mode</source>
        <translation>Modo simulação</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;New Simulation</source>
        <translation>&amp;Nova simulação</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>A&amp;brir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>E&amp;dit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Re&amp;move spin</source>
        <translation>Re&amp;mover giro</translation>
    </message>
    <message>
        <source>&amp;Correct spin...</source>
        <translation>&amp;Corrigir giro...</translation>
    </message>
    <message>
        <source>Show/Hide Numbers</source>
        <translation>Mostrar/ocultar plenos</translation>
    </message>
    <message>
        <source>Show/Hide Double</source>
        <translation>Mostrar/ocultar cavalos</translation>
    </message>
    <message>
        <source>Show/Hide Four</source>
        <translation>Mostrar/ocultar quadrados</translation>
    </message>
    <message>
        <source>Show/Hide Columns</source>
        <translation>Mostrar/ocultar transversais</translation>
    </message>
    <message>
        <source>Show/Hide Two Columns</source>
        <translation>Mostrar/ocultar sextetos</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Estatísticas...</translation>
    </message>
    <message>
        <source>Show Miss</source>
        <translation>Mostrar atraso</translation>
    </message>
    <message>
        <source>Show Max. Miss</source>
        <translation>Mostrar atraso máx.</translation>
    </message>
    <message>
        <source>Show Count</source>
        <translation>Mostrar saídas</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reduzir</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Tamanho real</translation>
    </message>
    <message>
        <source>&amp;Counter</source>
        <translation>&amp;Contador</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>Roulette wheel</source>
        <translation>Cilindro</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation>&amp;Velocidade</translation>
    </message>
    <message>
        <source>&amp;Highlight unusual misses</source>
        <translation>&amp;Destacar atrasos incomuns</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Desligado</translation>
    </message>
    <message>
        <source>&amp;5%</source>
        <translation>&amp;5%</translation>
    </message>
    <message>
        <source>&amp;1%</source>
        <translation>&amp;1%</translation>
    </message>
    <message>
        <source>&amp;Restore the record at start</source>
        <translation>&amp;Restaurar o registro ao iniciar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Sobre...</translation>
    </message>
    <message>
        <source>2 to 1</source>
        <translation>2 a 1</translation>
    </message>
    <message>
        <source>1st 12</source>
        <translation>1ª dúzia</translation>
    </message>
    <message>
        <source>2nd 12</source>
        <translation>2ª dúzia</translation>
    </message>
    <message>
        <source>3rd 12</source>
        <translation>3ª dúzia</translation>
    </message>
    <message>
        <source>1 - 18</source>
        <translation>1 - 18</translation>
    </message>
    <message>
        <source>even</source>
        <translation>par</translation>
    </message>
    <message>
        <source>red</source>
        <translation>verm.</translation>
    </message>
    <message>
        <source>black</source>
        <translation>preto</translation>
    </message>
    <message>
        <source>odd</source>
        <translation>ímpar</translation>
    </message>
    <message>
        <source>19-36</source>
        <translation>19-36</translation>
    </message>
    <message>
        <source>2 Sectors</source>
        <translation>2 setores</translation>
    </message>
    <message>
        <source>3 Sectors</source>
        <translation>3 setores</translation>
    </message>
    <message>
        <source>4 Sectors</source>
        <translation>4 setores</translation>
    </message>
    <message>
        <source>Spin limit reached: save the spins, then Clear all to go on</source>
        <translation>Limite atingido: salve os giros e depois Limpar</translation>
    </message>
    <message>
        <source>32767 spins, the most that can be counted: further spins change nothing</source>
        <translation>32767 giros, o máximo que se pode contar: giros seguintes não mudam nada</translation>
    </message>
    <message>
        <source>Count</source>
        <comment>spins counted in all</comment>
        <translation>Giros</translation>
    </message>
    <message>
        <source>&amp;0.1%</source>
        <translation>&amp;0,1%</translation>
    </message>
    <message>
        <source>&amp;Import Spins...</source>
        <translation>I&amp;mportar giros...</translation>
    </message>
    <message>
        <source>&amp;Paste Spins</source>
        <translation>Co&amp;lar giros</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>Ex&amp;portar...</translation>
    </message>
    <message>
        <source>Sequential &amp;monitoring</source>
        <translation>&amp;Monitoramento sequencial</translation>
    </message>
    <message>
        <source>New &amp;Table</source>
        <translation>Nova mes&amp;a</translation>
    </message>
    <message>
        <source>&amp;Close Table</source>
        <translation>&amp;Fechar mesa</translation>
    </message>
    <message>
        <source>&amp;Reopen Closed Table</source>
        <translation>&amp;Reabrir mesa fechada</translation>
    </message>
</context>
<context>
    <name>vornix::ui::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Vornix V %1</source>
        <translation>Vornix V %1</translation>
    </message>
</context>
<context>
    <name>vornix::ui::DelayDialog</name>
    <message>
        <source>Delay</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Sec.</source>
        <translation>seg.</translation>
    </message>
</context>
<context>
    <name>vornix::ui::FileCommands</name>
    <message>
        <source>Open file</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>VNS files (*.vns)</source>
        <translation>Arquivos VNS (*.vns)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Salvar arquivo</translation>
    </message>
    <message>
        <source>VNS files (*.VNS)</source>
        <translation>Arquivos VNS (*.VNS)</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Excluir arquivo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Erase %1?</source>
        <translation>Excluir %1?</translation>
    </message>
    <message>
        <source>Ignored %1 bytes after a NUL</source>
        <translation>%1 bytes ignorados após NUL</translation>
    </message>
    <message>
        <source>Left out %1 newest spins</source>
        <translation>%1 giros novos omitidos</translation>
    </message>
    <message>
        <source>Left out the newest spin</source>
        <translation>Último giro omitido</translation>
    </message>
    <message>
        <source>Import spins</source>
        <translation>Importar giros</translation>
    </message>
    <message>
        <source>Text and CSV files (*.txt *.csv)</source>
        <translation>Arquivos de texto e CSV (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Spins (CSV) (*.csv)</source>
        <translation>Giros (CSV) (*.csv)</translation>
    </message>
    <message>
        <source>Figures of the labels (CSV) (*.csv)</source>
        <translation>Valores dos rótulos (CSV) (*.csv)</translation>
    </message>
</context>
<context>
    <name>vornix::ui::HelpWindow</name>
    <message>
        <source>Vornix Help</source>
        <translation>Ajuda do Vornix</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Avançar</translation>
    </message>
</context>
<context>
    <name>vornix::ui::ImportSpinsDialog</name>
    <message>
        <source>Import Spins</source>
        <translation>Importar giros</translation>
    </message>
    <message>
        <source>The first rows of the file</source>
        <translation>As primeiras linhas do arquivo</translation>
    </message>
    <message>
        <source>&amp;Column:</source>
        <translation>&amp;Coluna:</translation>
    </message>
    <message>
        <source>First row is a &amp;header</source>
        <translation>A primeira linha é um cabeçal&amp;ho</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>vornix::ui::MainWindow</name>
    <message>
        <source>Correct spin</source>
        <translation>Corrigir giro</translation>
    </message>
    <message>
        <source>The right number for %1:</source>
        <translation>O número certo para %1:</translation>
    </message>
    <message>
        <source>Restored 1 spin</source>
        <translation>1 giro restaurado</translation>
    </message>
    <message>
        <source>Restored %1 spins</source>
        <translation>%1 giros restaurados</translation>
    </message>
    <message>
        <source>Old lock replaced</source>
        <translation>Bloqueio antigo substituído</translation>
    </message>
    <message>
        <source>The statistics window cannot be opened: %1</source>
        <translation>Não é possível abrir a janela de estatísticas: %1</translation>
    </message>
</context>
<context>
    <name>vornix::ui::PasteSpinsDialog</name>
    <message>
        <source>Paste Spins</source>
        <translation>Colar giros</translation>
    </message>
</context>
<context>
    <name>vornix::ui::SpinListPreview</name>
    <message>
        <source>&amp;Newest first, as in a spin file</source>
        <translation>O mais &amp;recente primeiro, como num arquivo de giros</translation>
    </message>
    <message>
        <source>&amp;Oldest first</source>
        <translation>O mais &amp;antigo primeiro</translation>
    </message>
    <message>
        <source>The spins are listed:</source>
        <translation>Os giros estão listados:</translation>
    </message>
    <message>
        <source>Spins to enter, oldest first</source>
        <translation>Giros a registrar, o mais antigo primeiro</translation>
    </message>
    <message>
        <source>Pieces that are no spin</source>
        <translation>Partes que não são giros</translation>
    </message>
    <message>
        <source>No spins found.</source>
        <translation>Nenhum giro encontrado.</translation>
    </message>
    <message>
        <source>Spins to enter, oldest first: %1</source>
        <translation>Giros a registrar, o mais antigo primeiro: %1</translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <translation>Não lidos: %1</translation>
    </message>
    <message>
        <source>piece %1, line %2, column %3: %4</source>
        <translation>parte %1, linha %2, coluna %3: %4</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e mais %1</translation>
    </message>
    <message>
        <source>The wheel in force has no %1 (spin %2 of the list): nothing is entered.</source>
        <translation>O cilindro em uso não tem %1 (giro %2 da lista): nada é registrado.</translation>
    </message>
    <message>
        <source>The record has room for %1 more spins and the list holds %2: nothing is entered.</source>
        <translation>O registro tem espaço para mais %1 giros e a lista contém %2: nada é registrado.</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>linha %1, coluna %2: %3</translation>
    </message>
    <message>
        <source>The record has room for 1 more spin and the list holds %1: nothing is entered.</source>
        <translation>O registro tem espaço para mais 1 giro e a lista contém %1: nada é registrado.</translation>
    </message>
</context>
<context>
    <name>vornix::ui::StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>&amp;Spins:</source>
        <translation>&amp;Giros:</translation>
    </message>
    <message>
        <source>All spins</source>
        <translation>Todos os giros</translation>
    </message>
    <message>
        <source>Last 37</source>
        <translation>Últimos 37</translation>
    </message>
    <message>
        <source>Last 100</source>
        <translation>Últimos 100</translation>
    </message>
    <message>
        <source>Last 500</source>
        <translation>Últimos 500</translation>
    </message>
    <message>
        <source>Last 1000</source>
        <translation>Últimos 1000</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>E&amp;xportar CSV...</translation>
    </message>
    <message>
        <source>Export &amp;PNG...</source>
        <translation>Exportar &amp;PNG...</translation>
    </message>
    <message>
        <source>Export table</source>
        <translation>Exportar tabela</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Export chart</source>
        <translation>Exportar gráfico</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Imagens PNG (*.png)</translation>
    </message>
    <message>
        <source>By &amp;wheel position</source>
        <translation>Por posição no &amp;cilindro</translation>
    </message>
    <message>
        <source>By &amp;number</source>
        <translation>Por &amp;número</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>Ordem:</translation>
    </message>
    <message>
        <source>Count of each pocket (red: outside the 95% band)</source>
        <translation>Saídas de cada casa (em vermelho: fora da faixa de 95%)</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Saídas</translation>
    </message>
    <message>
        <source>95% band</source>
        <translation>Faixa de 95%</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Esperado</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Band from</source>
        <translation>Faixa de</translation>
    </message>
    <message>
        <source>Band to</source>
        <translation>Faixa até</translation>
    </message>
    <message>
        <source>Outside band</source>
        <translation>Fora da faixa</translation>
    </message>
    <message>
        <source>&amp;Frequencies</source>
        <translation>&amp;Frequências</translation>
    </message>
    <message>
        <source>Furthest from expectation:</source>
        <translation>Os mais distantes do esperado:</translation>
    </message>
    <message>
        <source>The test for the numbers and for each sector cut:</source>
        <translation>O teste dos números e de cada divisão em setores:</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Teste</translation>
    </message>
    <message>
        <source>df</source>
        <translation>gl</translation>
    </message>
    <message>
        <source>p-value</source>
        <translation>valor p</translation>
    </message>
    <message>
        <source>Spins</source>
        <translation>Giros</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Veredito</translation>
    </message>
    <message>
        <source>&amp;Bias test</source>
        <translation>&amp;Viés</translation>
    </message>
    <message>
        <source>Gaps between wins of single numbers</source>
        <translation>Intervalos entre acertos de números individuais</translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>Observado</translation>
    </message>
    <message>
        <source>Spins from one win to the next</source>
        <translation>Giros de um acerto ao seguinte</translation>
    </message>
    <message>
        <source>Gaps</source>
        <translation>Intervalos</translation>
    </message>
    <message>
        <source>Gap from</source>
        <translation>Intervalo de</translation>
    </message>
    <message>
        <source>Gap to</source>
        <translation>Intervalo até</translation>
    </message>
    <message>
        <source>&amp;Gaps</source>
        <translation>&amp;Intervalos</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Aposta</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Miss</source>
        <translation>Atraso</translation>
    </message>
    <message>
        <source>Max. Miss</source>
        <translation>Atraso máx.</translation>
    </message>
    <message>
        <source>Chance of miss</source>
        <translation>Prob. do atraso</translation>
    </message>
    <message>
        <source>Chance of max. miss</source>
        <translation>Prob. do atraso máx.</translation>
    </message>
    <message>
        <source>&amp;Named bets</source>
        <translation>&amp;Apostas anunciadas</translation>
    </message>
    <message>
        <source>Last %1 of %2</source>
        <translation>Últimos %1 de %2</translation>
    </message>
    <message>
        <source>%1 (fewer than %2)</source>
        <translation>%1 (menos de %2)</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>no</source>
        <translation>não</translation>
    </message>
    <message>
        <source>No number has come twice yet, so there is no gap to show.</source>
        <translation>Nenhum número saiu duas vezes ainda, então não há intervalo para mostrar.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>it is a symbolic link, and Vornix does not write through links</source>
        <translation>é um link simbólico, e o Vornix não grava através de links</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>Cannot write %1: the picture cannot be made</source>
        <translation>Não é possível gravar %1: a imagem não pode ser criada</translation>
    </message>
    <message>
        <source>95% interval of the chance</source>
        <translation>Intervalo de 95% da probabilidade</translation>
    </message>
    <message>
        <source>Chance from</source>
        <translation>Probabilidade de</translation>
    </message>
    <message>
        <source>Chance to</source>
        <translation>Probabilidade até</translation>
    </message>
    <message>
        <source>Chance above 1/36</source>
        <translation>Probabilidade acima de 1/36</translation>
    </message>
    <message>
        <source>At this record length the test would see a pocket at %1 with 80% power</source>
        <translation>Com este tamanho de registro o teste veria um número a %1 com poder de 80%</translation>
    </message>
    <message>
        <source>The test would need %1 spins to see a pocket at %2 with 80% power</source>
        <translation>O teste precisaria de %1 giros para ver um número a %2 com poder de 80%</translation>
    </message>
    <message>
        <source>Strongest arc: none yet</source>
        <translation>Arco mais marcado: nenhum ainda</translation>
    </message>
    <message>
        <source>Holm p-value</source>
        <translation>valor p de Holm</translation>
    </message>
    <message>
        <source>Expected within the span</source>
        <translation>Esperado dentro do trecho</translation>
    </message>
    <message>
        <source>A number the wheel names twice is measured from its first pocket.</source>
        <translation>Um número que o cilindro nomeia duas vezes é medido a partir da sua primeira casa.</translation>
    </message>
    <message>
        <source>Distance on the wheel from one spin to the next</source>
        <translation>Distância no cilindro de um giro ao seguinte</translation>
    </message>
    <message>
        <source>Pockets clockwise</source>
        <translation>Casas no sentido horário</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distância</translation>
    </message>
    <message>
        <source>&amp;Dealer&apos;s signature</source>
        <translation>Assina&amp;tura do crupiê</translation>
    </message>
    <message>
        <source>%1 spins per hour</source>
        <translation>%1 giros por hora</translation>
    </message>
    <message numerus="yes">
        <source>%n spins</source>
        <translation>
            <numerusform>%n giro</numerusform>
            <numerusform>%n giros</numerusform>
        </translation>
    </message>
    <message>
        <source>Strongest arc: %1 (%2 pockets), %3 against %4 expected, z = %5, %6 by Monte Carlo (%7 draws, seed %8)</source>
        <translation>Arco mais marcado: %1 (%2 casas), %3 contra %4 esperados, z = %5, %6 por Monte Carlo (%7 sorteios, semente %8)</translation>
    </message>
    <message numerus="yes">
        <source>%n runs</source>
        <translation>
            <numerusform>%n sequência</numerusform>
            <numerusform>%n sequências</numerusform>
        </translation>
    </message>
    <message>
        <source>Runs of red and black: %1, %2 expected, z = %3, %4</source>
        <translation>Sequências de vermelho e preto: %1, %2 esperadas, z = %3, %4</translation>
    </message>
    <message>
        <source>Runs of high and low: %1, %2 expected, z = %3, %4</source>
        <translation>Sequências de passe e falta: %1, %2 esperadas, z = %3, %4</translation>
    </message>
    <message>
        <source>%1 by Monte Carlo (%2 draws, seed %3)</source>
        <translation>%1 por Monte Carlo (%2 sorteios, semente %3)</translation>
    </message>
    <message>
        <source>χ² = %1, df = %2, %3 (%4)</source>
        <translation>χ² = %1, gl = %2, %3 (%4)</translation>
    </message>
    <message numerus="yes">
        <source>%n spins counted</source>
        <translation>
            <numerusform>%n giro contado</numerusform>
            <numerusform>%n giros contados</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, on average %2 spins (%3 expected)</source>
        <translation>%1, em média %2 giros (%3 esperados)</translation>
    </message>
    <message numerus="yes">
        <source>%n gaps</source>
        <translation>
            <numerusform>%n intervalo</numerusform>
            <numerusform>%n intervalos</numerusform>
        </translation>
    </message>
    <message>
        <source>Dealer&apos;s signature: χ² = %1, df = %2, %3 (%4)</source>
        <translation>Assinatura do crupiê: χ² = %1, gl = %2, %3 (%4)</translation>
    </message>
    <message numerus="yes">
        <source>%n spin pairs</source>
        <translation>
            <numerusform>%n par de giros</numerusform>
            <numerusform>%n pares de giros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Most frequent distance: %n pockets.</source>
        <translation>
            <numerusform>Distância mais frequente: %n casa.</numerusform>
            <numerusform>Distância mais frequente: %n casas.</numerusform>
        </translation>
    </message>
    <message>
        <source>p being worked out</source>
        <translation>p em cálculo</translation>
    </message>
    <message>
        <source>Working out the p-value by Monte Carlo…</source>
        <translation>Calculando o valor p por Monte Carlo…</translation>
    </message>
    <message>
        <source>working…</source>
        <translation>calculando…</translation>
    </message>
</context>
<context>
    <name>vornix::ui::TableTabs</name>
    <message>
        <source>Table %1</source>
        <translation>Mesa %1</translation>
    </message>
    <message>
        <source>No more than %1 tables can be open at once.</source>
        <translation>Não podem estar abertas mais de %1 mesas ao mesmo tempo.</translation>
    </message>
    <message>
        <source>Close &quot;%1&quot;? Its spin is kept: File &gt; Reopen Closed Table brings the table back.</source>
        <translation>Fechar “%1”? O seu giro é mantido: Arquivo &gt; Reabrir mesa fechada traz a mesa de volta.</translation>
    </message>
    <message>
        <source>Close &quot;%1&quot;? Its %2 spins are kept: File &gt; Reopen Closed Table brings the table back.</source>
        <translation>Fechar “%1”? Os seus %2 giros são mantidos: Arquivo &gt; Reabrir mesa fechada traz a mesa de volta.</translation>
    </message>
    <message>
        <source>Rename Table</source>
        <translation>Renomear mesa</translation>
    </message>
    <message>
        <source>Name of the table:</source>
        <translation>Nome da mesa:</translation>
    </message>
</context>
<context>
    <name>vornix::ui::WheelDialog</name>
    <message>
        <source>American</source>
        <translation>Americana</translation>
    </message>
    <message>
        <source>European</source>
        <translation>Europeia</translation>
    </message>
    <message>
        <source>Custom A</source>
        <translation>Própria A</translation>
    </message>
    <message>
        <source>Custom E</source>
        <translation>Própria E</translation>
    </message>
    <message>
        <source>Roulette wheel</source>
        <translation>Cilindro</translation>
    </message>
</context>
</TS>
