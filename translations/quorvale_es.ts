<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommandLine</name>
    <message>
        <source>An arithmetic puzzle: find the equation that holds in all four groups of numbers.</source>
        <translation>Un rompecabezas de cálculo: encuentra la ecuación que se cumple en los cuatro grupos de números.</translation>
    </message>
    <message>
        <source>Quorvale: unexpected argument &apos;%1&apos;</source>
        <translation>Quorvale: argumento inesperado «%1»</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Cannot show the picture &quot;%1&quot;: %2</source>
        <translation>No se puede mostrar la imagen «%1»: %2</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>la imagen es demasiado grande</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>no hay memoria suficiente para la imagen</translation>
    </message>
    <message>
        <source>unknown picture format</source>
        <translation>formato de imagen desconocido</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>access is denied</source>
        <translation>acceso denegado</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>el archivo es demasiado grande</translation>
    </message>
</context>
<context>
    <name>Scoring</name>
    <message>
        <source>Oh no, I&apos;m not going to fill in those blanks for you!</source>
        <translation>¡Oh, no! ¡No voy a rellenar esos huecos por ti!</translation>
    </message>
    <message>
        <source>Sorry, each variable must occur exactly one time</source>
        <translation>Lo siento, cada variable debe aparecer exactamente una vez</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Lo siento</translation>
    </message>
    <message>
        <source>Hey! No extra credit for solving twice!</source>
        <translation>¡Eh! ¡Resolverlo dos veces no da puntos extra!</translation>
    </message>
    <message>
        <source>You got it!</source>
        <translation>¡Lo has conseguido!</translation>
    </message>
    <message>
        <source>Correct, but only half credit for multiple guesses</source>
        <translation>Correcto, pero solo medio punto por varios intentos</translation>
    </message>
    <message>
        <source>Nice try on this set of problems, but I&apos;m sure you can do better.</source>
        <translation>Buen intento en esta serie de problemas, pero seguro que puedes hacerlo mejor.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Cannot play the sound &quot;%1&quot;: %2</source>
        <translation>No se puede reproducir el sonido «%1»: %2</translation>
    </message>
    <message>
        <source>the sound module cannot be loaded (%1)</source>
        <translation>no se puede cargar el módulo de sonido (%1)</translation>
    </message>
    <message>
        <source>the sound module &quot;%1&quot; does not belong to this version of the game</source>
        <translation>el módulo de sonido «%1» no corresponde a esta versión del juego</translation>
    </message>
    <message>
        <source>the sound module &quot;%1&quot; gave no player</source>
        <translation>el módulo de sonido «%1» no dio ningún reproductor</translation>
    </message>
    <message>
        <source>the file is not a WAV sound</source>
        <translation>el archivo no es un sonido WAV</translation>
    </message>
    <message>
        <source>the sound has no channels</source>
        <translation>el sonido no tiene canales</translation>
    </message>
    <message>
        <source>the sound is too long</source>
        <translation>el sonido es demasiado largo</translation>
    </message>
    <message>
        <source>no sound device</source>
        <translation>no hay dispositivo de sonido</translation>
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
        <translation> Puntos: 0 de 0</translation>
    </message>
    <message>
        <source>No operations available, program halted</source>
        <translation>No hay operaciones disponibles, programa detenido</translation>
    </message>
    <message>
        <source>SAMPLE, Click &quot;Generate&quot; button to start</source>
        <translation>EJEMPLO, pulsa «Nuevo problema» para empezar</translation>
    </message>
    <message>
        <source>Click 4 variables and 2 operations to form an equation that is satisfied by the number sets above</source>
        <translation>Elige 4 variables y 2 operaciones para una ecuación que cumplan todos los grupos de arriba</translation>
    </message>
    <message>
        <source>Range check error: group %1</source>
        <translation>Error de rango: grupo %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un número entero válido</translation>
    </message>
    <message>
        <source>Range check error: letter %1</source>
        <translation>Error de rango: letra %1</translation>
    </message>
    <message>
        <source>Score: %1 of %2</source>
        <translation>Puntos: %1 de %2</translation>
    </message>
    <message>
        <source>No solution found</source>
        <translation>No se encontró ninguna solución</translation>
    </message>
    <message>
        <source>Range check error: answer column %1</source>
        <translation>Error de rango: columna de respuesta %1</translation>
    </message>
    <message>
        <source>Above are 4 groups of 4 numbers.  Each </source>
        <translation>Arriba hay 4 grupos de 4 números. Cada </translation>
    </message>
    <message>
        <source>number within a group is labeled as A, B, C, or </source>
        <translation>número de un grupo lleva la letra A, B, C o </translation>
    </message>
    <message>
        <source>D.  Combine some arrangement of the four </source>
        <translation>D. Ordena los cuatro números y únelos </translation>
    </message>
    <message>
        <source>numbers with two operands to form a valid </source>
        <translation>con dos operaciones para formar una </translation>
    </message>
    <message>
        <source>equation of the form (N1 op1 N2) op2 N3 = </source>
        <translation>ecuación de la forma (N1 op1 N2) op2 N3 = </translation>
    </message>
    <message>
        <source>N4.   For example, numbers shown above </source>
        <translation>N4. Por ejemplo, los números de arriba </translation>
    </message>
    <message>
        <source>satisfy  the equation shown in the box at right.</source>
        <translation>cumplen la ecuación del cuadro de la derecha.</translation>
    </message>
    <message>
        <source>Click the &quot;Generate New Problem&quot; button and </source>
        <translation>Pulsa el botón «Nuevo problema» y luego </translation>
    </message>
    <message>
        <source>then enter your solution in the box by selecting </source>
        <translation>escribe tu solución en el cuadro eligiendo </translation>
    </message>
    <message>
        <source>the four variables and the two operators.</source>
        <translation>las cuatro variables y las dos operaciones.</translation>
    </message>
    <message>
        <source>Get enough equations correct and you&apos;ll get a </source>
        <translation>Acierta suficientes ecuaciones y tendrás </translation>
    </message>
    <message>
        <source>reward.</source>
        <translation>un premio.</translation>
    </message>
    <message>
        <source>(Click Options button for more problem </source>
        <translation>(Pulsa Opciones para elegir otros </translation>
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
        <translation>Solución del grupo %1</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>Your equation</source>
        <translation>Tu ecuación</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instrucción</translation>
    </message>
    <message>
        <source>Equation</source>
        <translation>Ecuación</translation>
    </message>
    <message>
        <source>First number</source>
        <translation>Primer número</translation>
    </message>
    <message>
        <source>First operation</source>
        <translation>Primera operación</translation>
    </message>
    <message>
        <source>Second number</source>
        <translation>Segundo número</translation>
    </message>
    <message>
        <source>Second operation</source>
        <translation>Segunda operación</translation>
    </message>
    <message>
        <source>Third number</source>
        <translation>Tercer número</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Check this equation</source>
        <translation>Comprobar ecuación</translation>
    </message>
    <message>
        <source>Problem count</source>
        <translation>Contador de problemas</translation>
    </message>
    <message>
        <source>Generate a new problem</source>
        <translation>Nuevo problema</translation>
    </message>
    <message>
        <source>Show  a solution</source>
        <translation>Ver una solución</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Max Value</source>
        <translation>Valor máximo</translation>
    </message>
    <message>
        <source>Problems per set</source>
        <translation>Problemas por serie</translation>
    </message>
    <message>
        <source>% Correct for reward</source>
        <translation>% para el premio</translation>
    </message>
    <message>
        <source>Allowed Operations</source>
        <translation>Operaciones permitidas</translation>
    </message>
    <message>
        <source>Note: any .jpg image files in the program folder are randomly displayed with the reward screen,  Any .wav sound files in the program folder  are randomly played with the reward screen.</source>
        <translation>Nota: las imágenes .jpg de la carpeta del programa se muestran al azar con la pantalla de premio, y los sonidos .wav de la carpeta del programa se reproducen al azar con ella.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Unable to write to %1.</source>
        <translation>No se puede escribir en %1.</translation>
    </message>
</context>
<context>
    <name>Trewarddlg</name>
    <message>
        <source>Problem solved, take a break!</source>
        <translation>¡Problemas resueltos, tómate un descanso!</translation>
    </message>
    <message>
        <source>Winner!  Hooray!</source>
        <translation>¡Ganador!  ¡Hurra!</translation>
    </message>
    <message>
        <source>Yippie!</source>
        <translation>¡Yupi!</translation>
    </message>
    <message>
        <source>Way to go !</source>
        <translation>¡Así se hace!</translation>
    </message>
    <message>
        <source>Hot dog!</source>
        <translation>¡Genial!</translation>
    </message>
    <message>
        <source>Whoopie!</source>
        <translation>¡Bravo!</translation>
    </message>
    <message>
        <source>Cheers</source>
        <translation>Vítores</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>Reward picture</source>
        <translation>Imagen de premio</translation>
    </message>
</context>
<context>
    <name>UMakeCaption</name>
    <message>
        <source>Made by the Quorvale developers</source>
        <translation>Hecho por los desarrolladores de Quorvale</translation>
    </message>
</context>
</TS>
