<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CommandLine</name>
    <message>
        <source>An arithmetic puzzle: find the equation that holds in all four groups of numbers.</source>
        <translation>Um quebra-cabeça de contas: encontre a equação que vale nos quatro grupos de números.</translation>
    </message>
    <message>
        <source>Quorvale: unexpected argument &apos;%1&apos;</source>
        <translation>Quorvale: argumento inesperado &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the number of problems must be a whole number from 1 to %1, not &apos;%2&apos;</source>
        <translation>o número de problemas deve ser um número inteiro de 1 a %1, não &quot;%2&quot;</translation>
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
        <translation>operação desconhecida &quot;%1&quot; em &quot;%2&quot; (use + - x /)</translation>
    </message>
    <message>
        <source>--operations needs at least one of + - x /</source>
        <translation>--operations precisa de pelo menos um dos sinais + - x /</translation>
    </message>
    <message>
        <source>the largest value must be a whole number from %1 to %2, not &apos;%3&apos;</source>
        <translation>o valor máximo deve ser um número inteiro de %1 a %2, não &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Lists the settings file and every reward picture and sound the game would use.</source>
        <translation>Lista o arquivo de configurações e todas as imagens e sons de recompensa que o jogo usaria.</translation>
    </message>
    <message>
        <source>Start the random source from N instead of the clock: the same seed and settings give the same problems in the same order.</source>
        <translation>Inicia o gerador aleatório a partir de N em vez do relógio: a mesma semente e as mesmas configurações dão os mesmos problemas na mesma ordem.</translation>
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
        <translation>Com --worksheet: as operações permitidas em vez das do arquivo de configurações, por exemplo &quot;+-x/&quot; ou &quot;+x&quot;.</translation>
    </message>
    <message>
        <source>With --worksheet: the largest value (%1 to %2) instead of the settings file&apos;s.</source>
        <translation>Com --worksheet: o valor máximo (%1 a %2) em vez do que está no arquivo de configurações.</translation>
    </message>
    <message>
        <source>the seed must be a whole number from 0 to %1, not &apos;%2&apos;</source>
        <translation>a semente deve ser um número inteiro de 0 a %1, não &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--%1 is only used with --worksheet</source>
        <translation>--%1 só é usado com --worksheet</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Cannot show the picture &quot;%1&quot;: %2</source>
        <translation>Não é possível mostrar a imagem &quot;%1&quot;: %2</translation>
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
    <name>Scoring</name>
    <message>
        <source>Oh no, I&apos;m not going to fill in those blanks for you!</source>
        <translation>Ah, não! Não vou preencher esses espaços em branco para você!</translation>
    </message>
    <message>
        <source>Sorry, each variable must occur exactly one time</source>
        <translation>Desculpe, cada variável deve aparecer exatamente uma vez</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Que pena, não é isso</translation>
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
        <translation>Não é possível tocar o som &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>the sound module cannot be loaded (%1)</source>
        <translation>o módulo de som não pode ser carregado (%1)</translation>
    </message>
    <message>
        <source>the sound module &quot;%1&quot; does not belong to this version of the game</source>
        <translation>o módulo de som &quot;%1&quot; não pertence a esta versão do jogo</translation>
    </message>
    <message>
        <source>the sound module &quot;%1&quot; gave no player</source>
        <translation>o módulo de som &quot;%1&quot; não forneceu um reprodutor</translation>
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
    <name>StartSeed</name>
    <message>
        <source>Seed %1: start Quorvale with --seed %1 and the same options to get the same problems in the same order.</source>
        <translation>Semente %1: inicie o Quorvale com --seed %1 e as mesmas opções para ter os mesmos problemas na mesma ordem.</translation>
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
        <translation>EXEMPLO, clique em &quot;Novo problema&quot; para começar</translation>
    </message>
    <message>
        <source>Click 4 variables and 2 operations to form an equation that is satisfied by the number sets above</source>
        <translation>Escolha 4 variáveis e 2 operações para uma equação que valha em todos os grupos acima</translation>
    </message>
    <message>
        <source>Range check error: group %1</source>
        <translation>Erro de intervalo: grupo %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&quot;%1&quot; não é um número inteiro válido</translation>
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
        <translation>D. Ordene os quatro números e ligue-os </translation>
    </message>
    <message>
        <source>numbers with two operands to form a valid </source>
        <translation>com duas operações para formar uma </translation>
    </message>
    <message>
        <source>equation of the form (N1 op1 N2) op2 N3 = </source>
        <translation>equação da forma (N1 op1 N2) op2 N3 = </translation>
    </message>
    <message>
        <source>N4.   For example, numbers shown above </source>
        <translation>N4. Por exemplo, os números acima </translation>
    </message>
    <message>
        <source>satisfy  the equation shown in the box at right.</source>
        <translation>satisfazem a equação do quadro à direita.</translation>
    </message>
    <message>
        <source>Click the &quot;Generate New Problem&quot; button and </source>
        <translation>Clique no botão &quot;Novo problema&quot; e depois </translation>
    </message>
    <message>
        <source>then enter your solution in the box by selecting </source>
        <translation>digite sua solução no quadro escolhendo </translation>
    </message>
    <message>
        <source>the four variables and the two operators.</source>
        <translation>as quatro variáveis e as duas operações.</translation>
    </message>
    <message>
        <source>Get enough equations correct and you&apos;ll get a </source>
        <translation>Acerte equações suficientes e você ganha </translation>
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
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontuação</translation>
    </message>
    <message>
        <source>There is no problem on the board: no problem could be made with these settings. Choose others in Options.</source>
        <translation>Não há nenhum problema: não foi possível criar um com estas configurações. Escolha outras em Opções.</translation>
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
        <translation>Valor máximo</translation>
    </message>
    <message>
        <source>Problems per set</source>
        <translation>Problemas por série</translation>
    </message>
    <message>
        <source>% Correct for reward</source>
        <translation>% para o prêmio</translation>
    </message>
    <message>
        <source>Allowed Operations</source>
        <translation>Operações permitidas</translation>
    </message>
    <message>
        <source>Note: any .jpg image files in the program folder are randomly displayed with the reward screen,  Any .wav sound files in the program folder  are randomly played with the reward screen.</source>
        <translation>Observação: imagens .jpg na pasta do programa são mostradas ao acaso na tela de recompensa, e sons .wav na pasta do programa são tocados ao acaso com ela.</translation>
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
        <translation>Observação: imagens .jpg em %1 são mostradas ao acaso na tela de recompensa, e sons .wav nessa pasta são tocados ao acaso com ela.</translation>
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
        <translation>Vivas</translation>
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
        <source>no problem can be made with these operations and a largest value of %1</source>
        <translation>nenhum problema pode ser criado com essas operações e um valor máximo de %1</translation>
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
        <source>Operations: %1    Largest value: %2    Problems: %3</source>
        <translation>Operações: %1    Valor máximo: %2    Problemas: %3</translation>
    </message>
    <message>
        <source>Seed: %1</source>
        <translation>Semente: %1</translation>
    </message>
    <message>
        <source>To play these problems in this order, set these options and start: Quorvale --seed %1</source>
        <translation>Para ter estes problemas no jogo nesta ordem, escolha estas opções e inicie: Quorvale --seed %1</translation>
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
        <source>The first equation the solution search finds; other equations may hold as well.</source>
        <translation>A primeira equação que a busca de solução encontra; outras equações também podem valer.</translation>
    </message>
    <message>
        <source>Quorvale worksheet, seed %1, page %2 of %3</source>
        <translation>Folha de exercícios do Quorvale, semente %1, página %2 de %3</translation>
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
</context>
</TS>
