<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ClassReport</name>
    <message>
        <source>better</source>
        <translation>melhor</translation>
    </message>
    <message>
        <source>worse</source>
        <translation>pior</translation>
    </message>
    <message>
        <source>about the same</source>
        <translation>mais ou menos igual</translation>
    </message>
    <message>
        <source>damaged at line %1, left out</source>
        <translation>danificado na linha %1, deixado de fora</translation>
    </message>
    <message>
        <source>not a progress export, left out</source>
        <translation>não é uma exportação do progresso, deixado de fora</translation>
    </message>
    <message>
        <source>Quorvale class report</source>
        <translation>Relatório da turma do Quorvale</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Pasta: %1</translation>
    </message>
    <message>
        <source>Made on %1</source>
        <translation>Feito em %1</translation>
    </message>
    <message>
        <source>Learner</source>
        <translation>Aluno</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Séries</translation>
    </message>
    <message>
        <source>Average score</source>
        <translation>Média de pontos</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Tendência</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Class (learners: %1)</source>
        <translation>Turma (alunos: %1)</translation>
    </message>
    <message>
        <source>Files left out:</source>
        <translation>Arquivos deixados de fora:</translation>
    </message>
    <message>
        <source>a named pipe (FIFO), not a file, left out</source>
        <translation>um pipe nomeado (FIFO), não um arquivo, deixado de fora</translation>
    </message>
    <message>
        <source>a device, not a file, left out</source>
        <translation>um dispositivo, não um arquivo, deixado de fora</translation>
    </message>
    <message>
        <source>a socket, not a file, left out</source>
        <translation>um socket, não um arquivo, deixado de fora</translation>
    </message>
    <message>
        <source>its symbolic links form a loop, left out</source>
        <translation>os links simbólicos formam um laço, deixado de fora</translation>
    </message>
    <message>
        <source>a symbolic link to nothing, left out</source>
        <translation>um link simbólico para nada, deixado de fora</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8, left out</source>
        <translation>o nome não é UTF-8 válido, deixado de fora</translation>
    </message>
    <message>
        <source>cannot be read (%1), left out</source>
        <translation>não pode ser lido (%1), deixado de fora</translation>
    </message>
    <message>
        <source>it is one of the files the report reads</source>
        <translation>é um dos arquivos que o relatório lê</translation>
    </message>
    <message>
        <source>cannot read the folder %1: %2</source>
        <translation>não é possível ler a pasta %1: %2</translation>
    </message>
</context>
<context>
    <name>Classroom</name>
    <message>
        <source>Class average score by set</source>
        <translation>Média de pontos da turma por série</translation>
    </message>
    <message>
        <source>No learner has finished a set yet.</source>
        <translation>Nenhum aluno concluiu uma série ainda.</translation>
    </message>
    <message>
        <source>set %1: %2 %</source>
        <translation>série %1: %2 %</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>Relatório da turma</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Pasta:</translation>
    </message>
    <message>
        <source>C&amp;hoose folder...</source>
        <translation>Escol&amp;her pasta...</translation>
    </message>
    <message>
        <source>Learners</source>
        <translation>Alunos</translation>
    </message>
    <message>
        <source>&amp;Save PDF/CSV...</source>
        <translation>&amp;Salvar PDF/CSV...</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>The class report cannot be made: %1.</source>
        <translation>Não é possível fazer o relatório da turma: %1.</translation>
    </message>
    <message>
        <source>Learners: %1    Sets: %2    Average score: %3</source>
        <translation>Alunos: %1    Séries: %2    Média de pontos: %3</translation>
    </message>
    <message>
        <source>Choose the class folder</source>
        <translation>Escolha a pasta da turma</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>CSV files for a spreadsheet (*.csv)</source>
        <translation>Arquivos CSV para planilha (*.csv)</translation>
    </message>
    <message>
        <source>Save the class report</source>
        <translation>Salvar o relatório da turma</translation>
    </message>
    <message>
        <source>class report</source>
        <translation>relatório da turma</translation>
    </message>
    <message>
        <source>Saved as %1.</source>
        <translation>Salvo como %1.</translation>
    </message>
    <message>
        <source>Sent to the printer.</source>
        <translation>Enviado para a impressora.</translation>
    </message>
    <message>
        <source>The window cannot be opened: %1</source>
        <translation>A janela não pode ser aberta: %1</translation>
    </message>
    <message>
        <source>the teacher&apos;s module &quot;%1&quot; does not belong to this version of the game</source>
        <translation>o módulo do professor “%1” não pertence a esta versão do jogo</translation>
    </message>
    <message>
        <source>the teacher&apos;s module cannot be loaded (%1)</source>
        <translation>o módulo do professor não pode ser carregado (%1)</translation>
    </message>
    <message>
        <source>Make a worksheet</source>
        <translation>Criar folha de exercícios</translation>
    </message>
    <message>
        <source>&amp;Problems:</source>
        <translation>&amp;Problemas:</translation>
    </message>
    <message>
        <source>Your own choice</source>
        <translation>Escolha própria</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Nível:</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>Número da &amp;folha:</translation>
    </message>
    <message>
        <source>Answer key:</source>
        <translation>Gabarito:</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Número da folha</translation>
    </message>
    <message>
        <source>&amp;New seed</source>
        <translation>N&amp;ovo número da folha</translation>
    </message>
    <message>
        <source>&amp;Apart: a file or print job of its own</source>
        <translation>Sep&amp;arado: arquivo ou impressão próprios</translation>
    </message>
    <message>
        <source>&amp;Save PDF...</source>
        <translation>&amp;Salvar PDF...</translation>
    </message>
    <message>
        <source>Choose at least one operation.</source>
        <translation>Escolha pelo menos uma operação.</translation>
    </message>
    <message>
        <source>The seed is a whole number from 0 to 18446744073709551615.</source>
        <translation>O número da folha é um número inteiro de 0 a 18446744073709551615.</translation>
    </message>
    <message>
        <source>Save the worksheet</source>
        <translation>Salvar a folha de exercícios</translation>
    </message>
    <message>
        <source>worksheet</source>
        <translation>folha de exercícios</translation>
    </message>
    <message>
        <source>Save the answer key</source>
        <translation>Salvar o gabarito</translation>
    </message>
    <message>
        <source>Make a &amp;worksheet...</source>
        <translation>&amp;Criar folha de exercícios...</translation>
    </message>
    <message>
        <source>&amp;Class report...</source>
        <translation>&amp;Relatório da turma...</translation>
    </message>
    <message>
        <source>The printer did not take the pages.</source>
        <translation>A impressora não aceitou as páginas.</translation>
    </message>
    <message>
        <source>Choose the folder where your learners hand in their progress.</source>
        <translation>Escolha a pasta onde os alunos entregam o progresso.</translation>
    </message>
    <message>
        <source>At the en&amp;d of the sheet</source>
        <translation>No fi&amp;m da folha</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>An arithmetic puzzle: find the equation that holds in all four groups of numbers.</source>
        <translation>Um quebra-cabeça de contas: encontre a equação que vale nos quatro grupos de números.</translation>
    </message>
    <message>
        <source>Quorvale: unexpected argument &apos;%1&apos;</source>
        <translation>Quorvale: argumento inesperado “%1”</translation>
    </message>
    <message>
        <source>the number of problems must be a whole number from 1 to %1, not &apos;%2&apos;</source>
        <translation>o número de problemas deve ser um número inteiro de 1 a %1, não “%2”</translation>
    </message>
    <message>
        <source>--worksheet needs -o FILE.pdf</source>
        <translation>--worksheet precisa de -o FILE.pdf</translation>
    </message>
    <message>
        <source>-o needs the name of the PDF file to write</source>
        <translation>-o precisa do nome do arquivo PDF a ser gravado</translation>
    </message>
    <message>
        <source>unknown operation &apos;%1&apos; in &apos;%2&apos; (use + - x /)</source>
        <translation>operação desconhecida “%1” em “%2” (use + - x /)</translation>
    </message>
    <message>
        <source>--operations needs at least one of + - x /</source>
        <translation>--operations precisa de pelo menos um dos sinais + - x /</translation>
    </message>
    <message>
        <source>the Max Value must be a whole number from %1 to %2, not &apos;%3&apos;</source>
        <translation>o maior número deve ser um número inteiro de %1 a %2, não “%3”</translation>
    </message>
    <message>
        <source>Lists the settings file and every reward picture and sound the game would use.</source>
        <translation>Lista o arquivo de configurações e todas as imagens e sons de recompensa que o jogo usaria.</translation>
    </message>
    <message>
        <source>Start the random source from N instead of the clock: the same seed and settings give the same problems in the same order.</source>
        <translation>Inicia o gerador aleatório a partir de N em vez do relógio: o mesmo número da folha e as mesmas configurações dão os mesmos problemas na mesma ordem.</translation>
    </message>
    <message>
        <source>Write a printable worksheet of COUNT problems (1 to %1) with its answer key to the PDF file given by -o, and exit.</source>
        <translation>Grava uma folha de exercícios para imprimir com COUNT problemas (1 a %1) e o gabarito no arquivo PDF indicado por -o, e sai.</translation>
    </message>
    <message>
        <source>The PDF file that --worksheet writes.</source>
        <translation>O arquivo PDF que --worksheet grava.</translation>
    </message>
    <message>
        <source>With --worksheet: the allowed operations instead of the settings file&apos;s, e.g. &quot;+-x/&quot; or &quot;+x&quot;.</source>
        <translation>Com --worksheet: as operações permitidas em vez das do arquivo de configurações, por exemplo “+-x/” ou “+x”.</translation>
    </message>
    <message>
        <source>With --worksheet: the Max Value (%1 to %2) instead of the settings file&apos;s.</source>
        <translation>Com --worksheet: o maior número (%1 a %2) em vez do que está no arquivo de configurações.</translation>
    </message>
    <message>
        <source>the seed must be a whole number from 0 to %1, not &apos;%2&apos;</source>
        <translation>o número da folha deve ser um número inteiro de 0 a %1, não “%2”</translation>
    </message>
    <message>
        <source>--%1 is only used with --worksheet</source>
        <translation>--%1 só é usado com --worksheet</translation>
    </message>
    <message>
        <source>Write your record of play to the file given by -o: FILE.csv for a spreadsheet, FILE.pdf for a printable report with the chart; then exit.</source>
        <translation>Grava seu registro de jogo no arquivo indicado por -o: FILE.csv para uma planilha, FILE.pdf para um relatório imprimível com o gráfico; depois encerra.</translation>
    </message>
    <message>
        <source>--progress and --worksheet cannot be used together</source>
        <translation>--progress e --worksheet não podem ser usados juntos</translation>
    </message>
    <message>
        <source>--progress needs -o FILE.csv or -o FILE.pdf</source>
        <translation>--progress precisa de -o FILE.csv ou -o FILE.pdf</translation>
    </message>
    <message>
        <source>Remove the settings file, after saying which file it is, so that the game starts with the defaults again; then exit.</source>
        <translation>Apaga o arquivo de configurações, depois de dizer qual é, para que o jogo volte a começar com os valores iniciais; depois sai.</translation>
    </message>
    <message>
        <source>--level sets the operations and the Max Value; give it without --operations and --max-value</source>
        <translation>--level define as operações e o maior número; use-o sem --operations e --max-value</translation>
    </message>
    <message>
        <source>unknown level &apos;%1&apos; (use %2)</source>
        <translation>nível desconhecido “%1” (use %2)</translation>
    </message>
    <message>
        <source>--key needs the name of the PDF file to write</source>
        <translation>--key precisa do nome do arquivo PDF a escrever</translation>
    </message>
    <message>
        <source>--key needs a file other than the sheet&apos;s</source>
        <translation>--key precisa de um arquivo diferente do da folha</translation>
    </message>
    <message>
        <source>With --worksheet: write the answer key to this PDF file instead of the sheet&apos;s last pages; both files are written, or neither.</source>
        <translation>Com --worksheet: escreve o gabarito neste arquivo PDF em vez das últimas páginas da folha; os dois arquivos são escritos, ou nenhum.</translation>
    </message>
    <message>
        <source>Read the progress exports (--progress -o FILE.csv) in FOLDER and write a class report to the file given by -o: FILE.pdf or FILE.csv; then exit. The folder is only read.</source>
        <translation>Lê as exportações do progresso (--progress -o ARQUIVO.csv) na PASTA e escreve um relatório da turma no arquivo dado por -o: ARQUIVO.pdf ou ARQUIVO.csv; depois sai. A pasta é só lida.</translation>
    </message>
    <message>
        <source>--class-report cannot be used with --%1</source>
        <translation>--class-report não pode ser usado com --%1</translation>
    </message>
    <message>
        <source>--class-report needs a folder and -o FILE.pdf or -o FILE.csv</source>
        <translation>--class-report precisa de uma pasta e -o ARQUIVO.pdf ou -o ARQUIVO.csv</translation>
    </message>
    <message>
        <source>With --worksheet: the operations and Max Value of a level (%1, %2 or %3) instead of the settings file&apos;s.</source>
        <translation>Com --worksheet: as operações e o maior número de um nível (%1, %2 ou %3) em vez dos do arquivo de configurações.</translation>
    </message>
    <message>
        <source>With --reset-settings: ask in a window before removing the file, and say there what was done.</source>
        <translation>Com --reset-settings: pergunta numa janela antes de apagar o arquivo e diz ali o que foi feito.</translation>
    </message>
    <message>
        <source>--ask is only used with --reset-settings</source>
        <translation>--ask só é usado com --reset-settings</translation>
    </message>
</context>
<context>
    <name>Generator</name>
    <message>
        <source>No problem can be made with the allowed operations and a Max Value of %1.</source>
        <translation>Nenhum problema pode ser criado com as operações permitidas e %1 como maior número.</translation>
    </message>
    <message>
        <source>No problem could be made with these settings.</source>
        <translation>Nenhum problema pôde ser criado com estas configurações.</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Starter</source>
        <translation>Iniciante</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Explorador</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Mestre</translation>
    </message>
    <message>
        <source>%1 — operations %2, numbers up to %3</source>
        <translation>%1 — operações %2, números até %3</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Cannot show the picture &quot;%1&quot;: %2</source>
        <translation>Não é possível mostrar a imagem “%1”: %2</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>a imagem é grande demais</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>memória insuficiente para a imagem</translation>
    </message>
    <message>
        <source>unknown picture format</source>
        <translation>formato de imagem desconhecido</translation>
    </message>
    <message>
        <source>the picture has too many scans</source>
        <translation>a imagem tem passadas demais</translation>
    </message>
</context>
<context>
    <name>ProgramFolder</name>
    <message>
        <source>cannot find the folder that holds the game (%1).</source>
        <translation>não foi possível encontrar a pasta que contém o jogo (%1).</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>&amp;Progress...</source>
        <translation>&amp;Progresso...</translation>
    </message>
    <message>
        <source>&amp;Levels...</source>
        <translation>&amp;Níveis...</translation>
    </message>
    <message>
        <source>&amp;Forget my progress...</source>
        <translation>&amp;Esquecer meu progresso...</translation>
    </message>
    <message>
        <source>Set finished: %1 of %2</source>
        <translation>Série concluída: %1 de %2</translation>
    </message>
    <message>
        <source>You earned the reward %1 sets in a row at the %2 level. Try the %3 level?</source>
        <translation>Você ganhou a recompensa %1 séries seguidas no nível %2. Quer tentar o nível %3?</translation>
    </message>
    <message>
        <source>Your progress cannot be kept: the folder %1 cannot be made. The game goes on.</source>
        <translation>Seu progresso não pode ser guardado: a pasta %1 não pode ser criada. O jogo continua.</translation>
    </message>
    <message>
        <source>Your progress cannot be kept: its file cannot be written. The game goes on.</source>
        <translation>Seu progresso não pode ser guardado: o arquivo não pode ser gravado. O jogo continua.</translation>
    </message>
    <message>
        <source>Your progress cannot be kept: the disk is full. The game goes on.</source>
        <translation>Seu progresso não pode ser guardado: o disco está cheio. O jogo continua.</translation>
    </message>
    <message>
        <source>Another game is writing your progress; this game&apos;s is kept and written later.</source>
        <translation>Outro jogo está gravando seu progresso; o deste jogo é guardado e gravado depois.</translation>
    </message>
    <message>
        <source>Your progress was kept by a newer version of Quorvale; this one leaves it as it is.</source>
        <translation>Seu progresso foi guardado por uma versão mais nova do Quorvale; esta o deixa como está.</translation>
    </message>
    <message>
        <source>Your progress file was damaged. It is kept as %1, and a new one is begun.</source>
        <translation>Seu arquivo de progresso estava danificado. Ele foi guardado como %1, e um novo foi iniciado.</translation>
    </message>
    <message>
        <source>Your progress cannot be kept (%1). The game goes on.</source>
        <translation>Seu progresso não pode ser guardado (%1). O jogo continua.</translation>
    </message>
    <message>
        <source>The Progress window cannot be opened: %1</source>
        <translation>A janela de progresso não pode ser aberta: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Nível: %1</translation>
    </message>
    <message>
        <source>Forget all the progress recorded for you? This cannot be undone.</source>
        <translation>Esquecer todo o progresso registrado? Isso não pode ser desfeito.</translation>
    </message>
    <message>
        <source>Your progress is forgotten.</source>
        <translation>Seu progresso foi esquecido.</translation>
    </message>
    <message>
        <source>Quorvale progress report</source>
        <translation>Relatório de progresso do Quorvale</translation>
    </message>
    <message>
        <source>Made on %1</source>
        <translation>Feito em %1</translation>
    </message>
    <message>
        <source>the report must be a .csv or a .pdf file, not &apos;%1&apos;</source>
        <translation>o relatório deve ser um arquivo .csv ou .pdf, não “%1”</translation>
    </message>
    <message>
        <source>cannot read the record %1: %2</source>
        <translation>não é possível ler o registro %1: %2</translation>
    </message>
    <message>
        <source>Addition (+)</source>
        <translation>Adição (+)</translation>
    </message>
    <message>
        <source>Subtraction (-)</source>
        <translation>Subtração (-)</translation>
    </message>
    <message>
        <source>Multiplication (×)</source>
        <translation>Multiplicação (×)</translation>
    </message>
    <message>
        <source>Division (÷)</source>
        <translation>Divisão (÷)</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 of %2 (%3)</source>
        <translation>%1 de %2 (%3)</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Last set&apos;s score</source>
        <translation>Pontos da última série</translation>
    </message>
    <message>
        <source>no set finished yet</source>
        <translation>nenhuma série concluída ainda</translation>
    </message>
    <message>
        <source>Sets finished</source>
        <translation>Séries concluídas</translation>
    </message>
    <message>
        <source>Problems recorded</source>
        <translation>Problemas registrados</translation>
    </message>
    <message>
        <source>Longest run of first-try answers</source>
        <translation>Maior sequência de respostas na primeira tentativa</translation>
    </message>
    <message>
        <source>Set scores over time</source>
        <translation>Pontos das séries ao longo do tempo</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Concluída</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problemas</translation>
    </message>
    <message>
        <source>Rewarded</source>
        <translation>Recompensada</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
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
        <source>Operation</source>
        <translation>Operação</translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation>Certo na primeira tentativa</translation>
    </message>
    <message>
        <source>Average time</source>
        <translation>Tempo médio</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>The same scores are in the Sets table below.</source>
        <translation>Os mesmos pontos estão na tabela “Séries” abaixo.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Operações</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Séries</translation>
    </message>
    <message>
        <source>Your progress cannot be read (%1).</source>
        <translation>Seu progresso não pode ser lido (%1).</translation>
    </message>
    <message>
        <source>No set finished yet.</source>
        <translation>Nenhuma série concluída ainda.</translation>
    </message>
    <message>
        <source>Last set: %1</source>
        <translation>Última série: %1</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Indicador</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Score (%)</source>
        <translation>Pontos (%)</translation>
    </message>
    <message>
        <source>it is the record of play itself</source>
        <translation>é o próprio registro</translation>
    </message>
    <message>
        <source>the progress module &quot;%1&quot; does not belong to this version of the game</source>
        <translation>o módulo de progresso “%1” não pertence a esta versão do jogo</translation>
    </message>
    <message>
        <source>the progress module cannot be loaded (%1)</source>
        <translation>o módulo de progresso não pode ser carregado (%1)</translation>
    </message>
    <message>
        <source>Some of this game&apos;s progress could not be written yet. It is kept in %1 and written into your progress the next time you play.</source>
        <translation>Parte do progresso deste jogo ainda não pôde ser gravada. Ela está guardada em %1 e será gravada no seu progresso na próxima vez que você jogar.</translation>
    </message>
    <message>
        <source>Some of this game&apos;s progress was still being written when the game closed, and may be lost.</source>
        <translation>Parte do progresso deste jogo ainda estava sendo gravada quando o jogo fechou e pode ter se perdido.</translation>
    </message>
    <message>
        <source>Some of this game&apos;s progress could neither be written nor kept, and is lost (%1).</source>
        <translation>Parte do progresso deste jogo não pôde ser gravada nem guardada e se perdeu (%1).</translation>
    </message>
    <message>
        <source>Your progress cannot be kept: %1 is not a Quorvale record and is left as it is. The game goes on.</source>
        <translation>Seu progresso não pode ser guardado: %1 não é um registro do Quorvale e fica como está. O jogo continua.</translation>
    </message>
    <message>
        <source>made by a newer Quorvale; left as it is</source>
        <translation>criado por um Quorvale mais novo; fica como está</translation>
    </message>
    <message>
        <source>made by an older Quorvale; brought up to date when you play</source>
        <translation>criado por um Quorvale mais antigo; atualizado quando você jogar</translation>
    </message>
    <message>
        <source>not a Quorvale record; left as it is</source>
        <translation>não é um registro do Quorvale; fica como está</translation>
    </message>
    <message>
        <source>damaged; set aside and begun anew when you play</source>
        <translation>danificado; posto de lado e recomeçado quando você jogar</translation>
    </message>
    <message>
        <source>another game is writing it</source>
        <translation>outro jogo está gravando nele</translation>
    </message>
    <message>
        <source>Your newest progress is still on its way to the record; it is shown here once written.</source>
        <translation>Seu progresso mais recente ainda está a caminho do registro; ele aparece aqui assim que for gravado.</translation>
    </message>
    <message>
        <source>Choose the class folder</source>
        <translation>Escolha a pasta da turma</translation>
    </message>
    <message>
        <source>Your progress cannot be handed in (%1).</source>
        <translation>Seu progresso não pode ser entregue (%1).</translation>
    </message>
    <message>
        <source>Your school has chosen the class folder; tell your teacher.</source>
        <translation>Sua escola escolheu a pasta da turma; avise seu professor ou sua professora.</translation>
    </message>
    <message>
        <source>Choose another &amp;folder...</source>
        <translation>Escolher outra &amp;pasta...</translation>
    </message>
    <message>
        <source>Your progress is handed in as %1.</source>
        <translation>Seu progresso foi entregue em %1.</translation>
    </message>
    <message>
        <source>Your progress cannot be handed in: %1</source>
        <translation>Seu progresso não pode ser entregue: %1</translation>
    </message>
    <message>
        <source>Finish a set of problems to see your scores here</source>
        <translation>Termine uma série de problemas para ver seus pontos aqui</translation>
    </message>
    <message>
        <source>No printer is set up on this computer. Save the report as a PDF to print it elsewhere?</source>
        <translation>Nenhuma impressora está configurada neste computador. Salvar o relatório como PDF para imprimir em outro lugar?</translation>
    </message>
    <message>
        <source>Save as &amp;PDF...</source>
        <translation>Salvar como &amp;PDF...</translation>
    </message>
    <message>
        <source>&amp;Hand in my progress...</source>
        <translation>E&amp;ntregar meu progresso...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xportar...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>CSV for a spreadsheet (*.csv)</source>
        <translation>CSV para uma planilha (*.csv)</translation>
    </message>
    <message>
        <source>PDF to print (*.pdf)</source>
        <translation>PDF para imprimir (*.pdf)</translation>
    </message>
    <message>
        <source>Export my progress</source>
        <translation>Exportar meu progresso</translation>
    </message>
    <message>
        <source>Your progress cannot be exported (%1).</source>
        <translation>Seu progresso não pode ser exportado (%1).</translation>
    </message>
    <message>
        <source>The report cannot be printed.</source>
        <translation>O relatório não pode ser impresso.</translation>
    </message>
    <message>
        <source>Set number</source>
        <translation>Série</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>the file does not exist</source>
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>access is denied</source>
        <translation>acesso negado</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>o arquivo é grande demais</translation>
    </message>
</context>
<context>
    <name>ResetSettings</name>
    <message>
        <source>There is no settings file %1: the game already starts with the defaults.</source>
        <translation>Não há arquivo de configurações %1: o jogo já começa com os valores iniciais.</translation>
    </message>
    <message>
        <source>Removing the settings file %1.</source>
        <translation>Apagando o arquivo de configurações %1.</translation>
    </message>
    <message>
        <source>Quorvale: cannot remove %1: %2</source>
        <translation>Quorvale: não é possível apagar %1: %2</translation>
    </message>
    <message>
        <source>Remove the settings file %1? The game then starts with the default settings.</source>
        <translation>Apagar o arquivo de configurações %1? O jogo começa então com as configurações padrão.</translation>
    </message>
    <message>
        <source>The settings file %1 is kept.</source>
        <translation>O arquivo de configurações %1 foi mantido.</translation>
    </message>
    <message>
        <source>Removed the settings file %1: the game starts with the default settings.</source>
        <translation>O arquivo de configurações %1 foi apagado: o jogo começa com as configurações padrão.</translation>
    </message>
</context>
<context>
    <name>Scoring</name>
    <message>
        <source>Oh no, I&apos;m not going to fill in those blanks for you!</source>
        <translation>Ah, não! Não vou preencher esses espaços em branco para você!</translation>
    </message>
    <message>
        <source>Sorry, each variable must occur exactly one time</source>
        <translation>Cada letra só pode aparecer uma vez</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Que pena, não está certo</translation>
    </message>
    <message>
        <source>Hey! No extra credit for solving twice!</source>
        <translation>Ei! Resolver duas vezes não dá ponto extra!</translation>
    </message>
    <message>
        <source>You got it!</source>
        <translation>Você acertou!</translation>
    </message>
    <message>
        <source>Correct, but only half credit for multiple guesses</source>
        <translation>Certo, mas só meio ponto depois de várias tentativas</translation>
    </message>
    <message>
        <source>Nice try on this set of problems, but I&apos;m sure you can do better.</source>
        <translation>Boa tentativa nesta série de problemas, mas tenho certeza de que você pode fazer melhor.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Cannot play the sound &quot;%1&quot;: %2</source>
        <translation>Não é possível tocar o som “%1”: %2</translation>
    </message>
    <message>
        <source>the sound module cannot be loaded (%1)</source>
        <translation>o módulo de som não pode ser carregado (%1)</translation>
    </message>
    <message>
        <source>the sound module &quot;%1&quot; does not belong to this version of the game</source>
        <translation>o módulo de som “%1” não pertence a esta versão do jogo</translation>
    </message>
    <message>
        <source>the sound module &quot;%1&quot; gave no player</source>
        <translation>o módulo de som “%1” não forneceu um reprodutor</translation>
    </message>
    <message>
        <source>the file is not a WAV sound</source>
        <translation>o arquivo não é um som WAV</translation>
    </message>
    <message>
        <source>the sound has no channels</source>
        <translation>o som não tem canais</translation>
    </message>
    <message>
        <source>the sound is too long</source>
        <translation>o som é longo demais</translation>
    </message>
    <message>
        <source>no sound device</source>
        <translation>nenhum dispositivo de som</translation>
    </message>
    <message>
        <source>the sound&apos;s rate of %1 Hz is too low</source>
        <translation>a taxa de amostragem do som, %1 Hz, é baixa demais</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Problem %1 of %2</source>
        <translation>Problema %1 de %2</translation>
    </message>
    <message>
        <source> Score: 0 of 0</source>
        <translation> Pontos: 0 de 0</translation>
    </message>
    <message>
        <source>No operations available, program halted</source>
        <translation>Nenhuma operação disponível, programa encerrado</translation>
    </message>
    <message>
        <source>SAMPLE, Click &quot;Generate&quot; button to start</source>
        <translation>EXEMPLO: clique em “Novo problema” para começar</translation>
    </message>
    <message>
        <source>Click 4 variables and 2 operations to form an equation that is satisfied by the number sets above</source>
        <translation>Escolha 4 letras e 2 operações para formar uma equação que valha em todos os grupos acima</translation>
    </message>
    <message>
        <source>Range check error: group %1</source>
        <translation>Erro de intervalo: grupo %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>“%1” não é um número inteiro válido</translation>
    </message>
    <message>
        <source>Range check error: letter %1</source>
        <translation>Erro de intervalo: letra %1</translation>
    </message>
    <message>
        <source>Score: %1 of %2</source>
        <translation>Pontos: %1 de %2</translation>
    </message>
    <message>
        <source>No solution found</source>
        <translation>Nenhuma solução encontrada</translation>
    </message>
    <message>
        <source>Range check error: answer column %1</source>
        <translation>Erro de intervalo: coluna de resposta %1</translation>
    </message>
    <message>
        <source>Above are 4 groups of 4 numbers.  Each </source>
        <translation>Acima há 4 grupos de 4 números. Cada </translation>
    </message>
    <message>
        <source>number within a group is labeled as A, B, C, or </source>
        <translation>número de um grupo tem a letra A, B, C ou </translation>
    </message>
    <message>
        <source>D.  Combine some arrangement of the four </source>
        <translation>D. Ponha os quatro números em uma ordem e </translation>
    </message>
    <message>
        <source>numbers with two operands to form a valid </source>
        <translation>use duas operações para formar uma </translation>
    </message>
    <message>
        <source>equation of the form (N1 op1 N2) op2 N3 = </source>
        <translation>equação da forma (N1 op1 N2) op2 N3 = </translation>
    </message>
    <message>
        <source>N4.   For example, numbers shown above </source>
        <translation>N4. Por exemplo, a equação do quadro à </translation>
    </message>
    <message>
        <source>satisfy  the equation shown in the box at right.</source>
        <translation>direita vale para os números acima.</translation>
    </message>
    <message>
        <source>Click the &quot;Generate New Problem&quot; button and </source>
        <translation>Clique no botão “Novo problema” e depois </translation>
    </message>
    <message>
        <source>then enter your solution in the box by selecting </source>
        <translation>monte sua solução no quadro escolhendo </translation>
    </message>
    <message>
        <source>the four variables and the two operators.</source>
        <translation>as quatro letras e as duas operações.</translation>
    </message>
    <message>
        <source>Get enough equations correct and you&apos;ll get a </source>
        <translation>Acerte equações o bastante e você ganha </translation>
    </message>
    <message>
        <source>reward.</source>
        <translation>uma recompensa.</translation>
    </message>
    <message>
        <source>(Click Options button for more problem </source>
        <translation>(Clique em Opções para mais escolhas de </translation>
    </message>
    <message>
        <source>choices.)</source>
        <translation>problemas.)</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Grupo %1</translation>
    </message>
    <message>
        <source>Group %1, %2</source>
        <translation>Grupo %1, %2</translation>
    </message>
    <message>
        <source>Solution of group %1</source>
        <translation>Solução do grupo %1</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regras</translation>
    </message>
    <message>
        <source>Your equation</source>
        <translation>Sua equação</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instrução</translation>
    </message>
    <message>
        <source>Equation</source>
        <translation>Equação</translation>
    </message>
    <message>
        <source>First number</source>
        <translation>Primeiro número</translation>
    </message>
    <message>
        <source>First operation</source>
        <translation>Primeira operação</translation>
    </message>
    <message>
        <source>Second number</source>
        <translation>Segundo número</translation>
    </message>
    <message>
        <source>Second operation</source>
        <translation>Segunda operação</translation>
    </message>
    <message>
        <source>Third number</source>
        <translation>Terceiro número</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Resposta</translation>
    </message>
    <message>
        <source>Check this equation</source>
        <translation>Verificar equação</translation>
    </message>
    <message>
        <source>Problem count</source>
        <translation>Contador de problemas</translation>
    </message>
    <message>
        <source>Generate a new problem</source>
        <translation>Novo problema</translation>
    </message>
    <message>
        <source>Show  a solution</source>
        <translation>Mostrar uma solução</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Recomeçar</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>There is no problem on the board: no problem could be made with these settings. Choose others in Options.</source>
        <translation>Não há nenhum problema: não foi possível criar um com estas configurações. Escolha outras em Opções.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About Quorvale</source>
        <translation>Sobre o Quorvale</translation>
    </message>
    <message>
        <source>New problem</source>
        <translation>Novo problema</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Tamanho normal</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Go to the next control</source>
        <translation>Ir para o próximo controle</translation>
    </message>
    <message>
        <source>Choose in the column that has the focus</source>
        <translation>Escolher na coluna ativa</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Check the equation, in the blue panel</source>
        <translation>Verificar a equação, no painel azul</translation>
    </message>
    <message>
        <source>&amp;Sheet code...</source>
        <translation>Código da &amp;folha...</translation>
    </message>
    <message>
        <source>No problem can be made with this sheet code&apos;s settings.</source>
        <translation>Nenhum problema pode ser feito com as configurações deste código da folha.</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Max Value</source>
        <translation>Maior número</translation>
    </message>
    <message>
        <source>Problems per set</source>
        <translation>Problemas por série</translation>
    </message>
    <message>
        <source>% Correct for reward</source>
        <translation>% mínimo de acerto</translation>
    </message>
    <message>
        <source>Allowed Operations</source>
        <translation>Operações permitidas</translation>
    </message>
    <message>
        <source>Note: any .jpg image files in the program folder are randomly displayed with the reward screen,  Any .wav sound files in the program folder  are randomly played with the reward screen.</source>
        <translation>Observação: a tela de recompensa mostra ao acaso uma das imagens .jpg da pasta do programa e toca ao acaso um dos sons .wav dessa pasta.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Unable to write to %1.</source>
        <translation>Não é possível gravar em %1.</translation>
    </message>
    <message>
        <source>Note: any .jpg image files in %1 are randomly displayed with the reward screen,  Any .wav sound files in that folder  are randomly played with the reward screen.</source>
        <translation>Observação: a tela de recompensa mostra ao acaso uma das imagens .jpg de %1 e toca ao acaso um dos sons .wav dessa pasta.</translation>
    </message>
    <message>
        <source>A folder has the name of the settings file.</source>
        <translation>Uma pasta tem o nome do arquivo de configurações.</translation>
    </message>
    <message>
        <source>The settings file is not an ordinary file but a device or a pipe.</source>
        <translation>O arquivo de configurações não é um arquivo comum, mas um dispositivo ou um pipe.</translation>
    </message>
    <message>
        <source>The settings file is too large.</source>
        <translation>O arquivo de configurações é grande demais.</translation>
    </message>
    <message>
        <source>A file stands where the folder %1 should be.</source>
        <translation>Há um arquivo onde deveria estar a pasta %1.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>A pasta %1 não existe.</translation>
    </message>
    <message>
        <source>You are not allowed to change the settings file or its folder.</source>
        <translation>Você não tem permissão para alterar o arquivo de configurações ou a pasta dele.</translation>
    </message>
    <message>
        <source>The settings file is on a disk that can only be read.</source>
        <translation>O arquivo de configurações está em um disco que só pode ser lido.</translation>
    </message>
    <message>
        <source>There is no room left on the disk.</source>
        <translation>Não há mais espaço no disco.</translation>
    </message>
    <message>
        <source>Another program is using the settings file.</source>
        <translation>Outro programa está usando o arquivo de configurações.</translation>
    </message>
    <message>
        <source>The system reports: %1</source>
        <translation>O sistema informa: %1</translation>
    </message>
</context>
<context>
    <name>Trewarddlg</name>
    <message>
        <source>Problem solved, take a break!</source>
        <translation>Problemas resolvidos, faça uma pausa!</translation>
    </message>
    <message>
        <source>Winner!  Hooray!</source>
        <translation>Você venceu!  Viva!</translation>
    </message>
    <message>
        <source>Yippie!</source>
        <translation>Oba!</translation>
    </message>
    <message>
        <source>Way to go !</source>
        <translation>Mandou bem!</translation>
    </message>
    <message>
        <source>Hot dog!</source>
        <translation>Demais!</translation>
    </message>
    <message>
        <source>Whoopie!</source>
        <translation>Uhuu!</translation>
    </message>
    <message>
        <source>Cheers</source>
        <translation>Parabéns</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>Reward picture</source>
        <translation>Imagem de recompensa</translation>
    </message>
</context>
<context>
    <name>UMakeCaption</name>
    <message>
        <source>Made by the Quorvale developers</source>
        <translation>Feito pelos desenvolvedores do Quorvale</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>no operations are allowed; name some with --operations</source>
        <translation>nenhuma operação permitida; indique alguma com --operations</translation>
    </message>
    <message>
        <source>no problem can be made with these operations and a Max Value of %1</source>
        <translation>nenhum problema pode ser criado com essas operações e %1 como maior número</translation>
    </message>
    <message>
        <source>Quorvale worksheet</source>
        <translation>Folha de exercícios do Quorvale</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Seed: %1</source>
        <translation>Número da folha: %1</translation>
    </message>
    <message>
        <source>Find one equation (N1 op1 N2) op2 N3 = N4 that holds in all four groups, and write it in letters.</source>
        <translation>Encontre uma equação (N1 op1 N2) op2 N3 = N4 válida nos quatro grupos e escreva-a com letras.</translation>
    </message>
    <message>
        <source>Problem %1</source>
        <translation>Problema %1</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Gabarito</translation>
    </message>
    <message>
        <source>Answer key (continued)</source>
        <translation>Gabarito (continuação)</translation>
    </message>
    <message>
        <source>Equation:</source>
        <translation>Equação:</translation>
    </message>
    <message>
        <source>cannot start a new page</source>
        <translation>não é possível começar uma nova página</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>the PDF writer did not start</source>
        <translation>não foi possível iniciar a gravação do PDF</translation>
    </message>
    <message>
        <source>the PDF writer failed</source>
        <translation>a gravação do PDF falhou</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>é um dispositivo, não um arquivo comum</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a regular file</source>
        <translation>é um pipe nomeado (FIFO), não um arquivo comum</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>é um socket, não um arquivo comum</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>no space is left on the device</source>
        <translation>não há mais espaço no dispositivo</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>a cota de disco está esgotada</translation>
    </message>
    <message>
        <source>access is denied</source>
        <translation>acesso negado</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>a pasta não existe</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>uma parte do caminho não é uma pasta</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>o sistema de arquivos é somente leitura</translation>
    </message>
    <message>
        <source>the symbolic links form a loop</source>
        <translation>os links simbólicos formam um laço</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>o nome é longo demais</translation>
    </message>
    <message>
        <source>the device reported an input/output error</source>
        <translation>o dispositivo informou um erro de entrada/saída</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Nível: %1</translation>
    </message>
    <message>
        <source>Problems: %1</source>
        <translation>Problemas: %1</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Turma:</translation>
    </message>
    <message>
        <source>Sheet code: %1</source>
        <translation>Código da folha: %1</translation>
    </message>
    <message>
        <source>To check your work: in Quorvale, right-click and choose &quot;Sheet code...&quot; (or press Ctrl+K), then type the code.</source>
        <translation>Para conferir seu trabalho: no Quorvale, clique com o botão direito e escolha “Código da folha...” (ou pressione Ctrl+K) e digite o código.</translation>
    </message>
    <message>
        <source>Working:</source>
        <translation>Cálculos:</translation>
    </message>
    <message>
        <source>One equation for each problem, with every step a whole number up to the Max Value where one exists; other equations may hold as well.</source>
        <translation>Uma equação para cada problema, com cada passo um número inteiro até o maior número quando houver; outras equações também podem valer.</translation>
    </message>
    <message>
        <source>Answer key, sheet code %1, page %2 of %3</source>
        <translation>Gabarito, código da folha %1, página %2 de %3</translation>
    </message>
    <message>
        <source>Quorvale worksheet, sheet code %1, page %2 of %3</source>
        <translation>Folha de exercícios do Quorvale, código da folha %1, página %2 de %3</translation>
    </message>
    <message>
        <source>Score: ______ of %1</source>
        <translation>Pontos: ______ de %1</translation>
    </message>
    <message>
        <source>Example, solved:</source>
        <translation>Exemplo resolvido:</translation>
    </message>
    <message>
        <source>it is the same file as the sheet %1</source>
        <translation>é o mesmo arquivo que a folha de exercícios %1</translation>
    </message>
</context>
<context>
    <name>quorvale::HelpWindow</name>
    <message>
        <source>How to play</source>
        <translation>Como jogar</translation>
    </message>
    <message>
        <source>Each of the four pink panels holds four numbers, labelled A, B, C and D. Find one equation of the form (N1 op1 N2) op2 N3 = N4 that holds in all four groups at once.</source>
        <translation>Cada um dos quatro painéis cor-de-rosa tem quatro números, com as letras A, B, C e D. Encontre uma equação da forma (N1 op1 N2) op2 N3 = N4 que valha nos quatro grupos ao mesmo tempo.</translation>
    </message>
    <message>
        <source>Build it in the blue panel: in each of its six columns pick one item, a letter, an operation, a letter, an operation, a letter and the letter of the answer. The line above the columns shows your equation. Then click &quot;Check this equation&quot;.</source>
        <translation>Monte-a no painel azul: em cada uma das seis colunas escolha uma letra, uma operação, uma letra, uma operação, uma letra e a letra do resultado. A linha acima das colunas mostra a sua equação. Depois clique em “Verificar equação”.</translation>
    </message>
    <message>
        <source>An example</source>
        <translation>Um exemplo</translation>
    </message>
    <message>
        <source>The groups are A = 2, B = 3, C = 4, D = 10; A = 3, B = 4, C = 5, D = 17; A = 5, B = 2, C = 1, D = 11 and A = 4, B = 4, C = 2, D = 18.</source>
        <translation>Os grupos são A = 2, B = 3, C = 4, D = 10; A = 3, B = 4, C = 5, D = 17; A = 5, B = 2, C = 1, D = 11 e A = 4, B = 4, C = 2, D = 18.</translation>
    </message>
    <message>
        <source>(A × B) + C = D holds in every group: (2 × 3) + 4 = 10, (3 × 4) + 5 = 17, (5 × 2) + 1 = 11 and (4 × 4) + 2 = 18. So pick A, ×, B, +, C and D in the six columns.</source>
        <translation>(A × B) + C = D vale em todos os grupos: (2 × 3) + 4 = 10, (3 × 4) + 5 = 17, (5 × 2) + 1 = 11 e (4 × 4) + 2 = 18. Então escolha A, ×, B, +, C e D nas seis colunas.</translation>
    </message>
    <message>
        <source>How credit is given</source>
        <translation>Como se ganham pontos</translation>
    </message>
    <message>
        <source>A correct equation at the first try earns 1 point, after a wrong try ½ point. A problem whose solution was shown with &quot;Show  a solution&quot; earns nothing.</source>
        <translation>Uma equação certa na primeira tentativa vale 1 ponto; depois de uma tentativa errada, ½ ponto. Um problema cuja solução foi mostrada com “Mostrar uma solução” não vale nada.</translation>
    </message>
    <message>
        <source>When a set of problems ends and your share of the credit reaches the reward level, a reward picture and sound appear. The first problem after the start is a sample, shown already solved: it does not count.</source>
        <translation>Quando uma série termina e a sua parte dos pontos alcança o nível da recompensa, aparecem uma imagem e um som de recompensa. O primeiro problema depois do início é um exemplo, já resolvido: ele não conta.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>&quot;Options&quot;, at the bottom right, chooses the allowed operations, the Max Value, the number of problems per set and the credit that earns the reward. They are kept in %1.</source>
        <translation>“Opções”, embaixo à direita, escolhe as operações permitidas, o maior número, os problemas por série e os pontos que dão a recompensa. Elas ficam em %1.</translation>
    </message>
    <message>
        <source>Reward pictures (*.jpg) and sounds (*.wav) are taken from %1.</source>
        <translation>As imagens (*.jpg) e os sons (*.wav) da recompensa vêm de %1.</translation>
    </message>
    <message>
        <source>Quorvale Help</source>
        <translation>Ajuda do Quorvale</translation>
    </message>
    <message>
        <source>Quorvale %1</source>
        <translation>Quorvale %1</translation>
    </message>
    <message>
        <source>An arithmetic puzzle for learners.</source>
        <translation>Um quebra-cabeça de contas para aprender.</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>Software livre sob a licença MIT.</translation>
    </message>
    <message>
        <source>Built with Qt %1 and libjpeg.</source>
        <translation>Feito com Qt %1 e libjpeg.</translation>
    </message>
    <message>
        <source>About Quorvale</source>
        <translation>Sobre o Quorvale</translation>
    </message>
    <message>
        <source>If every operation is switched off, the game stops at the start with &quot;No operations available&quot;. Start it once with --reset-settings: that removes the settings file, and the game starts with the defaults again.</source>
        <translation>Se todas as operações estiverem desligadas, o jogo para no início com “Nenhuma operação disponível”. Inicie-o uma vez com --reset-settings: isso apaga o arquivo de configurações e o jogo volta a começar com os valores iniciais.</translation>
    </message>
    <message>
        <source>The four groups of numbers, each with A, B, C and D. Under each group, the equation of a solution once it is shown.</source>
        <translation>Os quatro grupos de números, cada um com A, B, C e D. Embaixo de cada grupo, a equação de uma solução quando ela é mostrada.</translation>
    </message>
    <message>
        <source>The rules of the game.</source>
        <translation>As regras do jogo.</translation>
    </message>
    <message>
        <source>What to do next.</source>
        <translation>O que fazer agora.</translation>
    </message>
    <message>
        <source>The six columns where you build your equation: a letter, an operation, a letter, an operation, a letter and the letter of the answer.</source>
        <translation>As seis colunas onde você monta sua equação: uma letra, uma operação, uma letra, uma operação, uma letra e a letra do resultado.</translation>
    </message>
    <message>
        <source>Your equation as you build it.</source>
        <translation>Sua equação enquanto você a monta.</translation>
    </message>
    <message>
        <source>Checks your equation.</source>
        <translation>Verifica sua equação.</translation>
    </message>
    <message>
        <source>Which problem of the set this is. Point at it to see the sheet code of the problems you are playing.</source>
        <translation>Qual problema da série é este. Passe o mouse sobre ele para ver o código da folha dos problemas que você está jogando.</translation>
    </message>
    <message>
        <source>Skips to a new problem.</source>
        <translation>Passa para um problema novo.</translation>
    </message>
    <message>
        <source>Shows a solution; the problem then earns no credit.</source>
        <translation>Mostra uma solução; o problema então não vale nenhum ponto.</translation>
    </message>
    <message>
        <source>Your score in this set.</source>
        <translation>Seus pontos nesta série.</translation>
    </message>
    <message>
        <source>Starts a new set.</source>
        <translation>Começa uma série nova.</translation>
    </message>
    <message>
        <source>The operations, the Max Value, the problems per set and the reward level.</source>
        <translation>As operações, o maior número, os problemas por série e o que é preciso para a recompensa.</translation>
    </message>
    <message>
        <source>The window</source>
        <translation>A janela</translation>
    </message>
    <message>
        <source>The numbers in the picture mark these parts:</source>
        <translation>Os números na imagem indicam estas partes:</translation>
    </message>
    <message>
        <source>&quot;Levels...&quot; (Ctrl+L) chooses the operations and the Max Value in one step: %1. After %2 sets in a row that earn the reward, the game offers the next level. Options shows what a level chose, and you can still change it there.</source>
        <translation>“Níveis...” (Ctrl+L) escolhe as operações e o maior número de uma vez: %1. Depois de %2 séries seguidas com recompensa, o jogo oferece o nível seguinte. Opções mostra o que um nível escolheu, e lá você ainda pode mudar.</translation>
    </message>
    <message>
        <source>For parents: progress and levels</source>
        <translation>Para os pais: progresso e níveis</translation>
    </message>
    <message>
        <source>The game keeps a record of the sets each player plays on this computer. &quot;Progress...&quot; in the menu of the right mouse button (or Ctrl+P) shows them with their scores and a chart. There &quot;Export...&quot; saves the record as a spreadsheet file (CSV) or a PDF, and &quot;Print...&quot; prints it.</source>
        <translation>O jogo guarda um registro das séries que cada jogador joga neste computador. “Progresso...” no menu do botão direito (ou Ctrl+P) mostra as séries com seus pontos e um gráfico. Ali “Exportar...” salva o registro como arquivo de planilha (CSV) ou PDF, e “Imprimir...” o imprime.</translation>
    </message>
    <message>
        <source>For teachers: worksheets and sheet codes</source>
        <translation>Para os professores: folhas de exercícios e códigos da folha</translation>
    </message>
    <message>
        <source>&quot;Make a worksheet...&quot; in the menu of the right mouse button makes a printable worksheet: choose the number of problems, and a level or the operations and the Max Value. It shows the seed, which you can change: the same seed and choices make the same sheet again. The answer key comes on pages of its own at the end or in a file of its own. Save the sheet as a PDF or print it.</source>
        <translation>“Criar folha de exercícios...” no menu do botão direito cria uma folha de exercícios para imprimir: escolha o número de problemas, e um nível ou as operações e o maior número. Ela mostra o número da folha, que você pode mudar: o mesmo número da folha e as mesmas escolhas fazem de novo a mesma folha. O gabarito vem em páginas próprias no fim ou num arquivo à parte. Salve a folha como PDF ou imprima.</translation>
    </message>
    <message>
        <source>Every sheet carries its sheet code. A pupil who types it with &quot;Sheet code...&quot; (Ctrl+K) gets the sheet&apos;s problems in the sheet&apos;s order, as one set as long as the sheet, to check the work; the pupil&apos;s Options stay as they are. The codes of sheets printed by earlier versions still work.</source>
        <translation>Cada folha traz seu código da folha. O aluno que o digita com “Código da folha...” (Ctrl+K) recebe os mesmos problemas da folha, na mesma ordem, numa série do tamanho da folha, para conferir o trabalho; as Opções do aluno ficam como estão. Os códigos de folhas impressas por versões anteriores continuam valendo.</translation>
    </message>
    <message>
        <source>The command line makes the same sheets with --worksheet; --help lists all its options.</source>
        <translation>A linha de comando cria as mesmas folhas com --worksheet; --help lista todas as suas opções.</translation>
    </message>
    <message>
        <source>Handing in and the class report</source>
        <translation>Entregar o progresso e o relatório da turma</translation>
    </message>
    <message>
        <source>A pupil hands in the record with &quot;Hand in my progress...&quot; in the Progress window or in the menu of the right mouse button. It writes the pupil&apos;s export (the file of --progress -o NAME.csv) into the class folder, named after the pupil&apos;s login name, and replaces only that pupil&apos;s own earlier file. The class folder is chosen once and remembered; a school can set it for every pupil in %1, with the line HandInFolder= followed by the folder.</source>
        <translation>O aluno entrega o registro com “Entregar meu progresso...” na janela de progresso ou no menu do botão direito. Isso grava a exportação do aluno (o arquivo de --progress -o NOME.csv) na pasta da turma, com o nome de login do aluno, e substitui só o arquivo anterior desse aluno. A pasta da turma é escolhida uma vez e lembrada; uma escola pode defini-la para todos os alunos em %1, com a linha HandInFolder= seguida da pasta.</translation>
    </message>
    <message>
        <source>&quot;Class report...&quot; in the menu of the right mouse button reads the exports in a class folder: a table of the learners that sorts by any column, the class&apos;s chart, and the files left out with the reason. Save it as a PDF or a CSV file, or print it. The command line makes it too, with --class-report.</source>
        <translation>“Relatório da turma...” no menu do botão direito lê as exportações de uma pasta da turma: uma tabela dos alunos que se ordena por qualquer coluna, o gráfico da turma e os arquivos deixados de fora com o motivo. Salve-o como PDF ou arquivo CSV, ou imprima. A linha de comando também o cria, com --class-report.</translation>
    </message>
    <message>
        <source>Where files live</source>
        <translation>Onde ficam os arquivos</translation>
    </message>
    <message>
        <source>The record of play is kept in %1.</source>
        <translation>O registro do jogo fica em %1.</translation>
    </message>
    <message>
        <source>The window&apos;s size is kept in %1.</source>
        <translation>O tamanho da janela fica guardado em %1.</translation>
    </message>
    <message>
        <source>From the desktop&apos;s menu, the game&apos;s entry offers &quot;Reset settings&quot; (right-click it): it asks first, then does the same.</source>
        <translation>No menu da área de trabalho, o item do jogo oferece “Redefinir as configurações” (com o botão direito): ele pergunta primeiro e depois faz o mesmo.</translation>
    </message>
    <message>
        <source>Right-click the window&apos;s background for its menu: %1.</source>
        <translation>Clique com o botão direito no fundo da janela para abrir o menu dela: %1.</translation>
    </message>
</context>
<context>
    <name>quorvale::LevelsDialog</name>
    <message>
        <source>Levels</source>
        <translation>Níveis</translation>
    </message>
    <message>
        <source>Choose a level. It sets the operations and the largest value; Options shows them, and you can still change them there.</source>
        <translation>Escolha um nível. Ele define as operações e o maior número; Opções os mostra, e lá você ainda pode mudá-los.</translation>
    </message>
</context>
<context>
    <name>quorvale::SheetCodeDialog</name>
    <message>
        <source>Sheet code</source>
        <translation>Código da folha</translation>
    </message>
    <message>
        <source>Type the sheet code printed on your worksheet. You get its problems in its order, to check your work; your Options stay as they are.</source>
        <translation>Digite o código da folha impresso na sua folha de exercícios. Você recebe os mesmos problemas, na mesma ordem, para conferir seu trabalho; suas Opções ficam como estão.</translation>
    </message>
    <message>
        <source>Type the code first.</source>
        <translation>Digite primeiro o código.</translation>
    </message>
    <message>
        <source>A sheet code has no &quot;%1&quot;: it uses the digits and the capital letters but I, L, O and U.</source>
        <translation>Um código da folha não tem “%1”: ele usa os algarismos e as letras maiúsculas, menos I, L, O e U.</translation>
    </message>
    <message>
        <source>This code is too short for a sheet code.</source>
        <translation>Este código é curto demais para um código da folha.</translation>
    </message>
    <message>
        <source>This code is too long for a sheet code.</source>
        <translation>Este código é longo demais para um código da folha.</translation>
    </message>
    <message>
        <source>This is not a sheet code: a character is wrong, missing or extra. Check it against your worksheet.</source>
        <translation>Isto não é um código da folha: um caractere está errado, falta ou sobra. Compare com a sua folha de exercícios.</translation>
    </message>
    <message>
        <source>Seed %1</source>
        <translation>Número da folha %1</translation>
    </message>
    <message>
        <source>Sheet code %1: type it with &quot;Sheet code...&quot; in the menu of the right mouse button (or Ctrl+K) to get the same problems in the same order. Seed %2.</source>
        <translation>Código da folha %1: digite-o com “Código da folha...” no menu do botão direito (ou Ctrl+K) para ter os mesmos problemas na mesma ordem. Número da folha %2.</translation>
    </message>
</context>
</TS>
