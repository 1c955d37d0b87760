<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ClassReport</name>
    <message>
        <source>better</source>
        <translation>mejor</translation>
    </message>
    <message>
        <source>worse</source>
        <translation>peor</translation>
    </message>
    <message>
        <source>about the same</source>
        <translation>más o menos igual</translation>
    </message>
    <message>
        <source>damaged at line %1, left out</source>
        <translation>dañado en la línea %1, omitido</translation>
    </message>
    <message>
        <source>not a progress export, left out</source>
        <translation>no es una exportación del progreso, omitido</translation>
    </message>
    <message>
        <source>Quorvale class report</source>
        <translation>Informe de la clase de Quorvale</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Carpeta: %1</translation>
    </message>
    <message>
        <source>Made on %1</source>
        <translation>Hecho el %1</translation>
    </message>
    <message>
        <source>Learner</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Average score</source>
        <translation>Media de puntos</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Tendencia</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Class (learners: %1)</source>
        <translation>Clase (alumnos: %1)</translation>
    </message>
    <message>
        <source>Files left out:</source>
        <translation>Archivos omitidos:</translation>
    </message>
    <message>
        <source>a named pipe (FIFO), not a file, left out</source>
        <translation>una tubería con nombre (FIFO), no un archivo, omitido</translation>
    </message>
    <message>
        <source>a device, not a file, left out</source>
        <translation>un dispositivo, no un archivo, omitido</translation>
    </message>
    <message>
        <source>a socket, not a file, left out</source>
        <translation>un socket, no un archivo, omitido</translation>
    </message>
    <message>
        <source>its symbolic links form a loop, left out</source>
        <translation>sus enlaces simbólicos forman un bucle, omitido</translation>
    </message>
    <message>
        <source>a symbolic link to nothing, left out</source>
        <translation>un enlace simbólico que no lleva a nada, omitido</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8, left out</source>
        <translation>su nombre no es UTF-8 válido, omitido</translation>
    </message>
    <message>
        <source>cannot be read (%1), left out</source>
        <translation>no se puede leer (%1), omitido</translation>
    </message>
    <message>
        <source>it is one of the files the report reads</source>
        <translation>es uno de los archivos que lee el informe</translation>
    </message>
    <message>
        <source>cannot read the folder %1: %2</source>
        <translation>no se puede leer la carpeta %1: %2</translation>
    </message>
</context>
<context>
    <name>Classroom</name>
    <message>
        <source>Class average score by set</source>
        <translation>Media de puntos de la clase por serie</translation>
    </message>
    <message>
        <source>No learner has finished a set yet.</source>
        <translation>Ningún alumno ha terminado aún una serie.</translation>
    </message>
    <message>
        <source>set %1: %2 %</source>
        <translation>serie %1: %2 %</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>Informe de la clase</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <source>C&amp;hoose folder...</source>
        <translation>&amp;Elegir carpeta...</translation>
    </message>
    <message>
        <source>Learners</source>
        <translation>Alumnos</translation>
    </message>
    <message>
        <source>&amp;Save PDF/CSV...</source>
        <translation>&amp;Guardar PDF/CSV...</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>The class report cannot be made: %1.</source>
        <translation>No se puede hacer el informe de la clase: %1.</translation>
    </message>
    <message>
        <source>Learners: %1    Sets: %2    Average score: %3</source>
        <translation>Alumnos: %1    Series: %2    Media de puntos: %3</translation>
    </message>
    <message>
        <source>Choose the class folder</source>
        <translation>Elegir la carpeta de la clase</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>CSV files for a spreadsheet (*.csv)</source>
        <translation>Archivos CSV para una hoja de cálculo (*.csv)</translation>
    </message>
    <message>
        <source>Save the class report</source>
        <translation>Guardar el informe de la clase</translation>
    </message>
    <message>
        <source>class report</source>
        <translation>informe de la clase</translation>
    </message>
    <message>
        <source>Saved as %1.</source>
        <translation>Guardado como %1.</translation>
    </message>
    <message>
        <source>Sent to the printer.</source>
        <translation>Enviado a la impresora.</translation>
    </message>
    <message>
        <source>The window cannot be opened: %1</source>
        <translation>No se puede abrir la ventana: %1</translation>
    </message>
    <message>
        <source>the teacher&apos;s module &quot;%1&quot; does not belong to this version of the game</source>
        <translation>el módulo del docente «%1» no corresponde a esta versión del juego</translation>
    </message>
    <message>
        <source>the teacher&apos;s module cannot be loaded (%1)</source>
        <translation>no se puede cargar el módulo del docente (%1)</translation>
    </message>
    <message>
        <source>Make a worksheet</source>
        <translation>Crear una hoja de ejercicios</translation>
    </message>
    <message>
        <source>&amp;Problems:</source>
        <translation>&amp;Problemas:</translation>
    </message>
    <message>
        <source>Your own choice</source>
        <translation>Elección propia</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Nivel:</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>Número de &amp;hoja:</translation>
    </message>
    <message>
        <source>Answer key:</source>
        <translation>Soluciones:</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Número de hoja</translation>
    </message>
    <message>
        <source>&amp;New seed</source>
        <translation>N&amp;uevo número de hoja</translation>
    </message>
    <message>
        <source>&amp;Apart: a file or print job of its own</source>
        <translation>&amp;Aparte: en su propio archivo o trabajo de impresión</translation>
    </message>
    <message>
        <source>&amp;Save PDF...</source>
        <translation>&amp;Guardar PDF...</translation>
    </message>
    <message>
        <source>Choose at least one operation.</source>
        <translation>Elegir al menos una operación.</translation>
    </message>
    <message>
        <source>The seed is a whole number from 0 to 18446744073709551615.</source>
        <translation>El número de hoja es un número entero de 0 a 18446744073709551615.</translation>
    </message>
    <message>
        <source>Save the worksheet</source>
        <translation>Guardar la hoja de ejercicios</translation>
    </message>
    <message>
        <source>worksheet</source>
        <translation>hoja de ejercicios</translation>
    </message>
    <message>
        <source>Save the answer key</source>
        <translation>Guardar las soluciones</translation>
    </message>
    <message>
        <source>Make a &amp;worksheet...</source>
        <translation>&amp;Crear una hoja de ejercicios...</translation>
    </message>
    <message>
        <source>&amp;Class report...</source>
        <translation>&amp;Informe de la clase...</translation>
    </message>
    <message>
        <source>The printer did not take the pages.</source>
        <translation>La impresora no aceptó las páginas.</translation>
    </message>
    <message>
        <source>Choose the folder where your learners hand in their progress.</source>
        <translation>Elegir la carpeta donde los alumnos entregan su progreso.</translation>
    </message>
    <message>
        <source>At the en&amp;d of the sheet</source>
        <translation>Al &amp;final de la hoja</translation>
    </message>
</context>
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
    <message>
        <source>the number of problems must be a whole number from 1 to %1, not &apos;%2&apos;</source>
        <translation>el número de problemas debe ser un número entero de 1 a %1, no «%2»</translation>
    </message>
    <message>
        <source>--worksheet needs -o FILE.pdf</source>
        <translation>--worksheet necesita -o FILE.pdf</translation>
    </message>
    <message>
        <source>-o needs the name of the PDF file to write</source>
        <translation>-o necesita el nombre del archivo PDF que se va a escribir</translation>
    </message>
    <message>
        <source>unknown operation &apos;%1&apos; in &apos;%2&apos; (use + - x /)</source>
        <translation>operación desconocida «%1» en «%2» (usa + - x /)</translation>
    </message>
    <message>
        <source>--operations needs at least one of + - x /</source>
        <translation>--operations necesita al menos uno de los signos + - x /</translation>
    </message>
    <message>
        <source>the Max Value must be a whole number from %1 to %2, not &apos;%3&apos;</source>
        <translation>el número mayor debe ser un número entero de %1 a %2, no «%3»</translation>
    </message>
    <message>
        <source>Lists the settings file and every reward picture and sound the game would use.</source>
        <translation>Muestra el archivo de configuración y todas las imágenes y sonidos de premio que usaría el juego.</translation>
    </message>
    <message>
        <source>Start the random source from N instead of the clock: the same seed and settings give the same problems in the same order.</source>
        <translation>Inicia el generador aleatorio con N en lugar del reloj: el mismo número de hoja y la misma configuración dan los mismos problemas en el mismo orden.</translation>
    </message>
    <message>
        <source>Write a printable worksheet of COUNT problems (1 to %1) with its answer key to the PDF file given by -o, and exit.</source>
        <translation>Escribe una hoja de ejercicios imprimible de COUNT problemas (1 a %1) con sus soluciones en el archivo PDF indicado con -o, y termina.</translation>
    </message>
    <message>
        <source>The PDF file that --worksheet writes.</source>
        <translation>El archivo PDF que escribe --worksheet.</translation>
    </message>
    <message>
        <source>With --worksheet: the allowed operations instead of the settings file&apos;s, e.g. &quot;+-x/&quot; or &quot;+x&quot;.</source>
        <translation>Con --worksheet: las operaciones permitidas en lugar de las del archivo de configuración, p.&#xa0;ej. «+-x/» o «+x».</translation>
    </message>
    <message>
        <source>With --worksheet: the Max Value (%1 to %2) instead of the settings file&apos;s.</source>
        <translation>Con --worksheet: el número mayor (%1 a %2) en lugar del que indica el archivo de configuración.</translation>
    </message>
    <message>
        <source>the seed must be a whole number from 0 to %1, not &apos;%2&apos;</source>
        <translation>el número de hoja debe ser un número entero de 0 a %1, no «%2»</translation>
    </message>
    <message>
        <source>--%1 is only used with --worksheet</source>
        <translation>--%1 solo se usa con --worksheet</translation>
    </message>
    <message>
        <source>Write your record of play to the file given by -o: FILE.csv for a spreadsheet, FILE.pdf for a printable report with the chart; then exit.</source>
        <translation>Escribe tu registro de juego en el archivo indicado con -o: FILE.csv para una hoja de cálculo, FILE.pdf para un informe imprimible con el gráfico; después termina.</translation>
    </message>
    <message>
        <source>--progress and --worksheet cannot be used together</source>
        <translation>--progress y --worksheet no se pueden usar juntos</translation>
    </message>
    <message>
        <source>--progress needs -o FILE.csv or -o FILE.pdf</source>
        <translation>--progress necesita -o FILE.csv o -o FILE.pdf</translation>
    </message>
    <message>
        <source>Remove the settings file, after saying which file it is, so that the game starts with the defaults again; then exit.</source>
        <translation>Borra el archivo de ajustes, tras decir cuál es, para que el juego vuelva a empezar con los valores iniciales; luego termina.</translation>
    </message>
    <message>
        <source>--level sets the operations and the Max Value; give it without --operations and --max-value</source>
        <translation>--level fija las operaciones y el número mayor; úsalo sin --operations ni --max-value</translation>
    </message>
    <message>
        <source>unknown level &apos;%1&apos; (use %2)</source>
        <translation>nivel desconocido «%1» (usa %2)</translation>
    </message>
    <message>
        <source>--key needs the name of the PDF file to write</source>
        <translation>--key necesita el nombre del archivo PDF que se escribe</translation>
    </message>
    <message>
        <source>--key needs a file other than the sheet&apos;s</source>
        <translation>--key necesita un archivo distinto del de la hoja</translation>
    </message>
    <message>
        <source>With --worksheet: write the answer key to this PDF file instead of the sheet&apos;s last pages; both files are written, or neither.</source>
        <translation>Con --worksheet: escribe las soluciones en este archivo PDF en lugar de en las últimas páginas de la hoja; se escriben los dos archivos o ninguno.</translation>
    </message>
    <message>
        <source>Read the progress exports (--progress -o FILE.csv) in FOLDER and write a class report to the file given by -o: FILE.pdf or FILE.csv; then exit. The folder is only read.</source>
        <translation>Lee las exportaciones del progreso (--progress -o ARCHIVO.csv) de CARPETA y escribe un informe de la clase en el archivo de -o: ARCHIVO.pdf o ARCHIVO.csv; después termina. La carpeta solo se lee.</translation>
    </message>
    <message>
        <source>--class-report cannot be used with --%1</source>
        <translation>--class-report no se puede usar con --%1</translation>
    </message>
    <message>
        <source>--class-report needs a folder and -o FILE.pdf or -o FILE.csv</source>
        <translation>--class-report necesita una carpeta y -o ARCHIVO.pdf o -o ARCHIVO.csv</translation>
    </message>
    <message>
        <source>With --worksheet: the operations and Max Value of a level (%1, %2 or %3) instead of the settings file&apos;s.</source>
        <translation>Con --worksheet: las operaciones y el número mayor de un nivel (%1, %2 o %3) en lugar de los del archivo de ajustes.</translation>
    </message>
    <message>
        <source>With --reset-settings: ask in a window before removing the file, and say there what was done.</source>
        <translation>Con --reset-settings: pregunta en una ventana antes de borrar el archivo y dice allí lo que se hizo.</translation>
    </message>
    <message>
        <source>--ask is only used with --reset-settings</source>
        <translation>--ask solo se usa con --reset-settings</translation>
    </message>
</context>
<context>
    <name>Generator</name>
    <message>
        <source>No problem can be made with the allowed operations and a Max Value of %1.</source>
        <translation>No se puede crear ningún problema con las operaciones permitidas y %1 como número mayor.</translation>
    </message>
    <message>
        <source>No problem could be made with these settings.</source>
        <translation>No se pudo crear ningún problema con estos ajustes.</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Starter</source>
        <translation>Principiante</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Explorador</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maestro</translation>
    </message>
    <message>
        <source>%1 — operations %2, numbers up to %3</source>
        <translation>%1 — operaciones %2, números hasta %3</translation>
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
    <message>
        <source>the picture has too many scans</source>
        <translation>la imagen tiene demasiadas pasadas</translation>
    </message>
</context>
<context>
    <name>ProgramFolder</name>
    <message>
        <source>cannot find the folder that holds the game (%1).</source>
        <translation>no se encuentra la carpeta que contiene el juego (%1).</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>&amp;Progress...</source>
        <translation>&amp;Progreso...</translation>
    </message>
    <message>
        <source>&amp;Levels...</source>
        <translation>&amp;Niveles...</translation>
    </message>
    <message>
        <source>&amp;Forget my progress...</source>
        <translation>&amp;Olvidar mi progreso...</translation>
    </message>
    <message>
        <source>Set finished: %1 of %2</source>
        <translation>Serie terminada: %1 de %2</translation>
    </message>
    <message>
        <source>You earned the reward %1 sets in a row at the %2 level. Try the %3 level?</source>
        <translation>Has ganado el premio %1 series seguidas en el nivel %2. ¿Quieres probar el nivel %3?</translation>
    </message>
    <message>
        <source>Your progress cannot be kept: the folder %1 cannot be made. The game goes on.</source>
        <translation>Tu progreso no se puede guardar: no se puede crear la carpeta %1. El juego continúa.</translation>
    </message>
    <message>
        <source>Your progress cannot be kept: its file cannot be written. The game goes on.</source>
        <translation>Tu progreso no se puede guardar: no se puede escribir su archivo. El juego continúa.</translation>
    </message>
    <message>
        <source>Your progress cannot be kept: the disk is full. The game goes on.</source>
        <translation>Tu progreso no se puede guardar: el disco está lleno. El juego continúa.</translation>
    </message>
    <message>
        <source>Another game is writing your progress; this game&apos;s is kept and written later.</source>
        <translation>Otro juego está escribiendo tu progreso; el de este juego se guarda y se escribe más tarde.</translation>
    </message>
    <message>
        <source>Your progress was kept by a newer version of Quorvale; this one leaves it as it is.</source>
        <translation>Tu progreso lo guardó una versión más nueva de Quorvale; esta lo deja como está.</translation>
    </message>
    <message>
        <source>Your progress file was damaged. It is kept as %1, and a new one is begun.</source>
        <translation>Tu archivo de progreso estaba dañado. Se guarda como %1 y se empieza uno nuevo.</translation>
    </message>
    <message>
        <source>Your progress cannot be kept (%1). The game goes on.</source>
        <translation>Tu progreso no se puede guardar (%1). El juego continúa.</translation>
    </message>
    <message>
        <source>The Progress window cannot be opened: %1</source>
        <translation>No se puede abrir la ventana de progreso: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Nivel: %1</translation>
    </message>
    <message>
        <source>Forget all the progress recorded for you? This cannot be undone.</source>
        <translation>¿Olvidar todo el progreso registrado? No se puede deshacer.</translation>
    </message>
    <message>
        <source>Your progress is forgotten.</source>
        <translation>Tu progreso se ha olvidado.</translation>
    </message>
    <message>
        <source>Quorvale progress report</source>
        <translation>Informe de progreso de Quorvale</translation>
    </message>
    <message>
        <source>Made on %1</source>
        <translation>Hecho el %1</translation>
    </message>
    <message>
        <source>the report must be a .csv or a .pdf file, not &apos;%1&apos;</source>
        <translation>el informe debe ser un archivo .csv o .pdf, no «%1»</translation>
    </message>
    <message>
        <source>cannot read the record %1: %2</source>
        <translation>no se puede leer el registro %1: %2</translation>
    </message>
    <message>
        <source>Addition (+)</source>
        <translation>Suma (+)</translation>
    </message>
    <message>
        <source>Subtraction (-)</source>
        <translation>Resta (-)</translation>
    </message>
    <message>
        <source>Multiplication (×)</source>
        <translation>Multiplicación (×)</translation>
    </message>
    <message>
        <source>Division (÷)</source>
        <translation>División (÷)</translation>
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
        <translation>Puntos de la última serie</translation>
    </message>
    <message>
        <source>no set finished yet</source>
        <translation>aún no hay ninguna serie terminada</translation>
    </message>
    <message>
        <source>Sets finished</source>
        <translation>Series terminadas</translation>
    </message>
    <message>
        <source>Problems recorded</source>
        <translation>Problemas registrados</translation>
    </message>
    <message>
        <source>Longest run of first-try answers</source>
        <translation>Racha más larga de respuestas al primer intento</translation>
    </message>
    <message>
        <source>Set scores over time</source>
        <translation>Puntos de las series a lo largo del tiempo</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminada</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problemas</translation>
    </message>
    <message>
        <source>Rewarded</source>
        <translation>Con premio</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation>Bien al primer intento</translation>
    </message>
    <message>
        <source>Average time</source>
        <translation>Tiempo medio</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>The same scores are in the Sets table below.</source>
        <translation>Los mismos puntos están en la tabla «Series» de abajo.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Operaciones</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Your progress cannot be read (%1).</source>
        <translation>No se puede leer tu progreso (%1).</translation>
    </message>
    <message>
        <source>No set finished yet.</source>
        <translation>Aún no hay ninguna serie terminada.</translation>
    </message>
    <message>
        <source>Last set: %1</source>
        <translation>Última serie: %1</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Score (%)</source>
        <translation>Puntos (%)</translation>
    </message>
    <message>
        <source>it is the record of play itself</source>
        <translation>es el propio registro</translation>
    </message>
    <message>
        <source>the progress module &quot;%1&quot; does not belong to this version of the game</source>
        <translation>el módulo de progreso «%1» no corresponde a esta versión del juego</translation>
    </message>
    <message>
        <source>the progress module cannot be loaded (%1)</source>
        <translation>no se puede cargar el módulo de progreso (%1)</translation>
    </message>
    <message>
        <source>Some of this game&apos;s progress could not be written yet. It is kept in %1 and written into your progress the next time you play.</source>
        <translation>Parte del progreso de este juego todavía no se pudo escribir. Se guarda en %1 y se escribirá en tu progreso la próxima vez que juegues.</translation>
    </message>
    <message>
        <source>Some of this game&apos;s progress was still being written when the game closed, and may be lost.</source>
        <translation>Parte del progreso de este juego todavía se estaba escribiendo cuando se cerró el juego y puede haberse perdido.</translation>
    </message>
    <message>
        <source>Some of this game&apos;s progress could neither be written nor kept, and is lost (%1).</source>
        <translation>Parte del progreso de este juego no se pudo escribir ni guardar, y se ha perdido (%1).</translation>
    </message>
    <message>
        <source>Your progress cannot be kept: %1 is not a Quorvale record and is left as it is. The game goes on.</source>
        <translation>Tu progreso no se puede guardar: %1 no es un registro de Quorvale y se deja como está. El juego continúa.</translation>
    </message>
    <message>
        <source>made by a newer Quorvale; left as it is</source>
        <translation>creado por un Quorvale más nuevo; se deja como está</translation>
    </message>
    <message>
        <source>made by an older Quorvale; brought up to date when you play</source>
        <translation>creado por un Quorvale más antiguo; se actualiza cuando juegues</translation>
    </message>
    <message>
        <source>not a Quorvale record; left as it is</source>
        <translation>no es un registro de Quorvale; se deja como está</translation>
    </message>
    <message>
        <source>damaged; set aside and begun anew when you play</source>
        <translation>dañado; se aparta y se empieza de nuevo cuando juegues</translation>
    </message>
    <message>
        <source>another game is writing it</source>
        <translation>otro juego lo está escribiendo</translation>
    </message>
    <message>
        <source>Your newest progress is still on its way to the record; it is shown here once written.</source>
        <translation>Tu progreso más reciente aún está de camino al registro; se muestra aquí en cuanto se escriba.</translation>
    </message>
    <message>
        <source>Choose the class folder</source>
        <translation>Elige la carpeta de la clase</translation>
    </message>
    <message>
        <source>Your progress cannot be handed in (%1).</source>
        <translation>No se puede entregar tu progreso (%1).</translation>
    </message>
    <message>
        <source>Your school has chosen the class folder; tell your teacher.</source>
        <translation>Tu escuela ha elegido la carpeta de la clase; avisa a tu profesor o profesora.</translation>
    </message>
    <message>
        <source>Choose another &amp;folder...</source>
        <translation>Elegir otra &amp;carpeta...</translation>
    </message>
    <message>
        <source>Your progress is handed in as %1.</source>
        <translation>Tu progreso se ha entregado en %1.</translation>
    </message>
    <message>
        <source>Your progress cannot be handed in: %1</source>
        <translation>No se puede entregar tu progreso: %1</translation>
    </message>
    <message>
        <source>Finish a set of problems to see your scores here</source>
        <translation>Termina una serie de problemas para ver aquí tus puntos</translation>
    </message>
    <message>
        <source>No printer is set up on this computer. Save the report as a PDF to print it elsewhere?</source>
        <translation>No hay ninguna impresora configurada en este ordenador. ¿Guardar el informe como PDF para imprimirlo en otro sitio?</translation>
    </message>
    <message>
        <source>Save as &amp;PDF...</source>
        <translation>Guardar como &amp;PDF...</translation>
    </message>
    <message>
        <source>&amp;Hand in my progress...</source>
        <translation>&amp;Entregar mi progreso...</translation>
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
        <translation>CSV para una hoja de cálculo (*.csv)</translation>
    </message>
    <message>
        <source>PDF to print (*.pdf)</source>
        <translation>PDF para imprimir (*.pdf)</translation>
    </message>
    <message>
        <source>Export my progress</source>
        <translation>Exportar mi progreso</translation>
    </message>
    <message>
        <source>Your progress cannot be exported (%1).</source>
        <translation>No se puede exportar tu progreso (%1).</translation>
    </message>
    <message>
        <source>The report cannot be printed.</source>
        <translation>No se puede imprimir el informe.</translation>
    </message>
    <message>
        <source>Set number</source>
        <translation>Serie</translation>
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
    <name>ResetSettings</name>
    <message>
        <source>There is no settings file %1: the game already starts with the defaults.</source>
        <translation>No hay archivo de ajustes %1: el juego ya empieza con los valores iniciales.</translation>
    </message>
    <message>
        <source>Removing the settings file %1.</source>
        <translation>Se borra el archivo de ajustes %1.</translation>
    </message>
    <message>
        <source>Quorvale: cannot remove %1: %2</source>
        <translation>Quorvale: no se puede borrar %1: %2</translation>
    </message>
    <message>
        <source>Remove the settings file %1? The game then starts with the default settings.</source>
        <translation>¿Borrar el archivo de ajustes %1? El juego empezará entonces con los ajustes predeterminados.</translation>
    </message>
    <message>
        <source>The settings file %1 is kept.</source>
        <translation>El archivo de ajustes %1 se conserva.</translation>
    </message>
    <message>
        <source>Removed the settings file %1: the game starts with the default settings.</source>
        <translation>Se borró el archivo de ajustes %1: el juego empieza con los ajustes predeterminados.</translation>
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
        <translation>Cada letra solo puede aparecer una vez</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>¡Vaya! No es correcto</translation>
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
        <translation>Correcto, pero solo medio punto tras varios intentos</translation>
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
    <message>
        <source>the sound&apos;s rate of %1 Hz is too low</source>
        <translation>la frecuencia de muestreo del sonido, %1 Hz, es demasiado baja</translation>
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
        <translation>EJEMPLO: pulsa «Nuevo problema» para empezar</translation>
    </message>
    <message>
        <source>Click 4 variables and 2 operations to form an equation that is satisfied by the number sets above</source>
        <translation>Elige 4 letras y 2 operaciones para una ecuación que se cumpla en los grupos de arriba</translation>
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
        <translation>forma tu solución en el cuadro eligiendo </translation>
    </message>
    <message>
        <source>the four variables and the two operators.</source>
        <translation>las cuatro letras y las dos operaciones.</translation>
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
        <translation>Puntos</translation>
    </message>
    <message>
        <source>There is no problem on the board: no problem could be made with these settings. Choose others in Options.</source>
        <translation>No hay ningún problema: con estos ajustes no se ha podido crear ninguno. Elige otros en Opciones.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About Quorvale</source>
        <translation>Acerca de Quorvale</translation>
    </message>
    <message>
        <source>New problem</source>
        <translation>Nuevo problema</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Tamaño normal</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Go to the next control</source>
        <translation>Ir al siguiente control</translation>
    </message>
    <message>
        <source>Choose in the column that has the focus</source>
        <translation>Elegir en la columna activa</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Check the equation, in the blue panel</source>
        <translation>Comprobar la ecuación, en el panel azul</translation>
    </message>
    <message>
        <source>&amp;Sheet code...</source>
        <translation>Código de la &amp;hoja...</translation>
    </message>
    <message>
        <source>No problem can be made with this sheet code&apos;s settings.</source>
        <translation>No se puede hacer ningún problema con los ajustes de este código de hoja.</translation>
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
        <translation>Número mayor</translation>
    </message>
    <message>
        <source>Problems per set</source>
        <translation>Problemas por serie</translation>
    </message>
    <message>
        <source>% Correct for reward</source>
        <translation>% mínimo de acierto</translation>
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
    <message>
        <source>Note: any .jpg image files in %1 are randomly displayed with the reward screen,  Any .wav sound files in that folder  are randomly played with the reward screen.</source>
        <translation>Nota: las imágenes .jpg de %1 se muestran al azar con la pantalla de premio, y los sonidos .wav de esa carpeta se reproducen al azar con ella.</translation>
    </message>
    <message>
        <source>A folder has the name of the settings file.</source>
        <translation>Una carpeta tiene el nombre del archivo de ajustes.</translation>
    </message>
    <message>
        <source>The settings file is not an ordinary file but a device or a pipe.</source>
        <translation>El archivo de ajustes no es un archivo normal, sino un dispositivo o una tubería.</translation>
    </message>
    <message>
        <source>The settings file is too large.</source>
        <translation>El archivo de ajustes es demasiado grande.</translation>
    </message>
    <message>
        <source>A file stands where the folder %1 should be.</source>
        <translation>Hay un archivo donde debería estar la carpeta %1.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>You are not allowed to change the settings file or its folder.</source>
        <translation>No tienes permiso para cambiar el archivo de ajustes ni su carpeta.</translation>
    </message>
    <message>
        <source>The settings file is on a disk that can only be read.</source>
        <translation>El archivo de ajustes está en un disco que solo se puede leer.</translation>
    </message>
    <message>
        <source>There is no room left on the disk.</source>
        <translation>No queda espacio en el disco.</translation>
    </message>
    <message>
        <source>Another program is using the settings file.</source>
        <translation>Otro programa está usando el archivo de ajustes.</translation>
    </message>
    <message>
        <source>The system reports: %1</source>
        <translation>El sistema informa: %1</translation>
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
        <translation>¡Victoria!  ¡Hurra!</translation>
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
        <translation>Felicitaciones</translation>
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
<context>
    <name>Worksheet</name>
    <message>
        <source>no operations are allowed; name some with --operations</source>
        <translation>no hay ninguna operación permitida; indica alguna con --operations</translation>
    </message>
    <message>
        <source>no problem can be made with these operations and a Max Value of %1</source>
        <translation>no se puede crear ningún problema con estas operaciones y %1 como número mayor</translation>
    </message>
    <message>
        <source>Quorvale worksheet</source>
        <translation>Hoja de ejercicios de Quorvale</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Seed: %1</source>
        <translation>Número de hoja: %1</translation>
    </message>
    <message>
        <source>Find one equation (N1 op1 N2) op2 N3 = N4 that holds in all four groups, and write it in letters.</source>
        <translation>Encuentra una ecuación (N1 op1 N2) op2 N3 = N4 que se cumpla en los cuatro grupos y escríbela con letras.</translation>
    </message>
    <message>
        <source>Problem %1</source>
        <translation>Problema %1</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Soluciones</translation>
    </message>
    <message>
        <source>Answer key (continued)</source>
        <translation>Soluciones (continuación)</translation>
    </message>
    <message>
        <source>Equation:</source>
        <translation>Ecuación:</translation>
    </message>
    <message>
        <source>cannot start a new page</source>
        <translation>no se puede empezar una página nueva</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>the PDF writer did not start</source>
        <translation>no se pudo iniciar la escritura del PDF</translation>
    </message>
    <message>
        <source>the PDF writer failed</source>
        <translation>falló la escritura del PDF</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>es un dispositivo, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a regular file</source>
        <translation>es una tubería con nombre (FIFO), no un archivo normal</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>es un socket, no un archivo normal</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>no space is left on the device</source>
        <translation>no queda espacio en el dispositivo</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>la cuota de disco está agotada</translation>
    </message>
    <message>
        <source>access is denied</source>
        <translation>acceso denegado</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>la carpeta no existe</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>una parte de la ruta no es una carpeta</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>el sistema de archivos es de solo lectura</translation>
    </message>
    <message>
        <source>the symbolic links form a loop</source>
        <translation>los enlaces simbólicos forman un bucle</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>el nombre es demasiado largo</translation>
    </message>
    <message>
        <source>the device reported an input/output error</source>
        <translation>el dispositivo informó de un error de entrada/salida</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Nivel: %1</translation>
    </message>
    <message>
        <source>Problems: %1</source>
        <translation>Problemas: %1</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Clase:</translation>
    </message>
    <message>
        <source>Sheet code: %1</source>
        <translation>Código de la hoja: %1</translation>
    </message>
    <message>
        <source>To check your work: in Quorvale, right-click and choose &quot;Sheet code...&quot; (or press Ctrl+K), then type the code.</source>
        <translation>Para comprobar tu trabajo: en Quorvale, haz clic derecho y elige «Código de la hoja...» (o pulsa Ctrl+K) y escribe el código.</translation>
    </message>
    <message>
        <source>Working:</source>
        <translation>Cálculos:</translation>
    </message>
    <message>
        <source>One equation for each problem, with every step a whole number up to the Max Value where one exists; other equations may hold as well.</source>
        <translation>Una ecuación para cada problema, con cada paso un número entero hasta el número mayor cuando la hay; otras ecuaciones también pueden valer.</translation>
    </message>
    <message>
        <source>Answer key, sheet code %1, page %2 of %3</source>
        <translation>Soluciones, código de la hoja %1, página %2 de %3</translation>
    </message>
    <message>
        <source>Quorvale worksheet, sheet code %1, page %2 of %3</source>
        <translation>Hoja de ejercicios de Quorvale, código de la hoja %1, página %2 de %3</translation>
    </message>
    <message>
        <source>Score: ______ of %1</source>
        <translation>Puntos: ______ de %1</translation>
    </message>
    <message>
        <source>Example, solved:</source>
        <translation>Ejemplo resuelto:</translation>
    </message>
    <message>
        <source>it is the same file as the sheet %1</source>
        <translation>es el mismo archivo que la hoja de ejercicios %1</translation>
    </message>
</context>
<context>
    <name>quorvale::HelpWindow</name>
    <message>
        <source>How to play</source>
        <translation>Cómo se juega</translation>
    </message>
    <message>
        <source>Each of the four pink panels holds four numbers, labelled A, B, C and D. Find one equation of the form (N1 op1 N2) op2 N3 = N4 that holds in all four groups at once.</source>
        <translation>Cada uno de los cuatro paneles rosas tiene cuatro números, con las letras A, B, C y D. Encuentra una ecuación de la forma (N1 op1 N2) op2 N3 = N4 que se cumpla a la vez en los cuatro grupos.</translation>
    </message>
    <message>
        <source>Build it in the blue panel: in each of its six columns pick one item, a letter, an operation, a letter, an operation, a letter and the letter of the answer. The line above the columns shows your equation. Then click &quot;Check this equation&quot;.</source>
        <translation>Constrúyela en el panel azul: en cada una de sus seis columnas elige una letra, una operación, una letra, una operación, una letra y la letra del resultado. La línea sobre las columnas muestra tu ecuación. Luego haz clic en «Comprobar ecuación».</translation>
    </message>
    <message>
        <source>An example</source>
        <translation>Un ejemplo</translation>
    </message>
    <message>
        <source>The groups are A = 2, B = 3, C = 4, D = 10; A = 3, B = 4, C = 5, D = 17; A = 5, B = 2, C = 1, D = 11 and A = 4, B = 4, C = 2, D = 18.</source>
        <translation>Los grupos son A = 2, B = 3, C = 4, D = 10; A = 3, B = 4, C = 5, D = 17; A = 5, B = 2, C = 1, D = 11 y A = 4, B = 4, C = 2, D = 18.</translation>
    </message>
    <message>
        <source>(A × B) + C = D holds in every group: (2 × 3) + 4 = 10, (3 × 4) + 5 = 17, (5 × 2) + 1 = 11 and (4 × 4) + 2 = 18. So pick A, ×, B, +, C and D in the six columns.</source>
        <translation>(A × B) + C = D se cumple en cada grupo: (2 × 3) + 4 = 10, (3 × 4) + 5 = 17, (5 × 2) + 1 = 11 y (4 × 4) + 2 = 18. Así que elige A, ×, B, +, C y D en las seis columnas.</translation>
    </message>
    <message>
        <source>How credit is given</source>
        <translation>Cómo se ganan puntos</translation>
    </message>
    <message>
        <source>A correct equation at the first try earns 1 point, after a wrong try ½ point. A problem whose solution was shown with &quot;Show  a solution&quot; earns nothing.</source>
        <translation>Una ecuación correcta al primer intento da 1 punto; tras un intento fallido, ½ punto. Un problema cuya solución se mostró con «Ver una solución» no da nada.</translation>
    </message>
    <message>
        <source>When a set of problems ends and your share of the credit reaches the reward level, a reward picture and sound appear. The first problem after the start is a sample, shown already solved: it does not count.</source>
        <translation>Cuando termina una serie y tu parte de los puntos alcanza el nivel del premio, aparecen una imagen y un sonido de premio. El primer problema tras el inicio es un ejemplo, ya resuelto: no cuenta.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>&quot;Options&quot;, at the bottom right, chooses the allowed operations, the Max Value, the number of problems per set and the credit that earns the reward. They are kept in %1.</source>
        <translation>«Opciones», abajo a la derecha, elige las operaciones permitidas, el número mayor, los problemas por serie y los puntos que dan el premio. Se guardan en %1.</translation>
    </message>
    <message>
        <source>Reward pictures (*.jpg) and sounds (*.wav) are taken from %1.</source>
        <translation>Las imágenes (*.jpg) y sonidos (*.wav) del premio se toman de %1.</translation>
    </message>
    <message>
        <source>Quorvale Help</source>
        <translation>Ayuda de Quorvale</translation>
    </message>
    <message>
        <source>Quorvale %1</source>
        <translation>Quorvale %1</translation>
    </message>
    <message>
        <source>An arithmetic puzzle for learners.</source>
        <translation>Un pasatiempo de cálculo para aprender.</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>Software libre con la licencia MIT.</translation>
    </message>
    <message>
        <source>Built with Qt %1 and libjpeg.</source>
        <translation>Hecho con Qt %1 y libjpeg.</translation>
    </message>
    <message>
        <source>About Quorvale</source>
        <translation>Acerca de Quorvale</translation>
    </message>
    <message>
        <source>If every operation is switched off, the game stops at the start with &quot;No operations available&quot;. Start it once with --reset-settings: that removes the settings file, and the game starts with the defaults again.</source>
        <translation>Si todas las operaciones están desactivadas, el juego se detiene al empezar con «No hay operaciones». Inícialo una vez con --reset-settings: eso borra el archivo de ajustes y el juego vuelve a empezar con los valores iniciales.</translation>
    </message>
    <message>
        <source>The four groups of numbers, each with A, B, C and D. Under each group, the equation of a solution once it is shown.</source>
        <translation>Los cuatro grupos de números, cada uno con A, B, C y D. Debajo de cada grupo, la ecuación de una solución cuando se muestra.</translation>
    </message>
    <message>
        <source>The rules of the game.</source>
        <translation>Las reglas del juego.</translation>
    </message>
    <message>
        <source>What to do next.</source>
        <translation>Lo que hay que hacer ahora.</translation>
    </message>
    <message>
        <source>The six columns where you build your equation: a letter, an operation, a letter, an operation, a letter and the letter of the answer.</source>
        <translation>Las seis columnas donde formas tu ecuación: una letra, una operación, una letra, una operación, una letra y la letra del resultado.</translation>
    </message>
    <message>
        <source>Your equation as you build it.</source>
        <translation>Tu ecuación mientras la formas.</translation>
    </message>
    <message>
        <source>Checks your equation.</source>
        <translation>Comprueba tu ecuación.</translation>
    </message>
    <message>
        <source>Which problem of the set this is. Point at it to see the sheet code of the problems you are playing.</source>
        <translation>Qué problema de la serie es este. Pon el ratón encima para ver el código de la hoja de los problemas que estás jugando.</translation>
    </message>
    <message>
        <source>Skips to a new problem.</source>
        <translation>Pasa a un problema nuevo.</translation>
    </message>
    <message>
        <source>Shows a solution; the problem then earns no credit.</source>
        <translation>Muestra una solución; entonces el problema no da ningún punto.</translation>
    </message>
    <message>
        <source>Your score in this set.</source>
        <translation>Tus puntos en esta serie.</translation>
    </message>
    <message>
        <source>Starts a new set.</source>
        <translation>Empieza una serie nueva.</translation>
    </message>
    <message>
        <source>The operations, the Max Value, the problems per set and the reward level.</source>
        <translation>Las operaciones, el número mayor, los problemas por serie y lo que hace falta para el premio.</translation>
    </message>
    <message>
        <source>The window</source>
        <translation>La ventana</translation>
    </message>
    <message>
        <source>The numbers in the picture mark these parts:</source>
        <translation>Los números de la imagen señalan estas partes:</translation>
    </message>
    <message>
        <source>&quot;Levels...&quot; (Ctrl+L) chooses the operations and the Max Value in one step: %1. After %2 sets in a row that earn the reward, the game offers the next level. Options shows what a level chose, and you can still change it there.</source>
        <translation>«Niveles...» (Ctrl+L) elige las operaciones y el número mayor de una vez: %1. Después de %2 series seguidas con premio, el juego ofrece el nivel siguiente. Opciones muestra lo que eligió un nivel, y allí aún puedes cambiarlo.</translation>
    </message>
    <message>
        <source>For parents: progress and levels</source>
        <translation>Para las familias: progreso y niveles</translation>
    </message>
    <message>
        <source>The game keeps a record of the sets each player plays on this computer. &quot;Progress...&quot; in the menu of the right mouse button (or Ctrl+P) shows them with their scores and a chart. There &quot;Export...&quot; saves the record as a spreadsheet file (CSV) or a PDF, and &quot;Print...&quot; prints it.</source>
        <translation>El juego guarda un registro de las series que juega cada jugador en este ordenador. «Progreso...» en el menú del botón derecho (o Ctrl+P) las muestra con sus puntos y un gráfico. Allí «Exportar...» guarda el registro como archivo de hoja de cálculo (CSV) o como PDF, e «Imprimir...» lo imprime.</translation>
    </message>
    <message>
        <source>For teachers: worksheets and sheet codes</source>
        <translation>Para el profesorado: hojas de ejercicios y códigos de hoja</translation>
    </message>
    <message>
        <source>&quot;Make a worksheet...&quot; in the menu of the right mouse button makes a printable worksheet: choose the number of problems, and a level or the operations and the Max Value. It shows the seed, which you can change: the same seed and choices make the same sheet again. The answer key comes on pages of its own at the end or in a file of its own. Save the sheet as a PDF or print it.</source>
        <translation>«Crear una hoja de ejercicios...» en el menú del botón derecho crea una hoja de ejercicios para imprimir: elige el número de problemas, y un nivel o las operaciones y el número mayor. Muestra el número de hoja, que puedes cambiar: el mismo número de hoja y la misma elección dan otra vez la misma hoja. Las soluciones van en páginas propias al final o en un archivo aparte. Guarda la hoja como PDF o imprímela.</translation>
    </message>
    <message>
        <source>Every sheet carries its sheet code. A pupil who types it with &quot;Sheet code...&quot; (Ctrl+K) gets the sheet&apos;s problems in the sheet&apos;s order, as one set as long as the sheet, to check the work; the pupil&apos;s Options stay as they are. The codes of sheets printed by earlier versions still work.</source>
        <translation>Cada hoja lleva su código de hoja. El alumno que lo escribe con «Código de la hoja...» (Ctrl+K) tiene los problemas de la hoja en el mismo orden, en una serie tan larga como la hoja, para comprobar su trabajo; sus Opciones no cambian. Los códigos de las hojas impresas por versiones anteriores siguen valiendo.</translation>
    </message>
    <message>
        <source>The command line makes the same sheets with --worksheet; --help lists all its options.</source>
        <translation>La línea de órdenes crea las mismas hojas con --worksheet; --help muestra todas sus opciones.</translation>
    </message>
    <message>
        <source>Handing in and the class report</source>
        <translation>Entregar el progreso y el informe de la clase</translation>
    </message>
    <message>
        <source>A pupil hands in the record with &quot;Hand in my progress...&quot; in the Progress window or in the menu of the right mouse button. It writes the pupil&apos;s export (the file of --progress -o NAME.csv) into the class folder, named after the pupil&apos;s login name, and replaces only that pupil&apos;s own earlier file. The class folder is chosen once and remembered; a school can set it for every pupil in %1, with the line HandInFolder= followed by the folder.</source>
        <translation>El alumno entrega su progreso con «Entregar mi progreso...» en la ventana de progreso o en el menú del botón derecho. Escribe su exportación (el archivo de --progress -o NOMBRE.csv) en la carpeta de la clase, con su nombre de usuario, y solo reemplaza su propio archivo anterior. La carpeta de la clase se elige una vez y se recuerda; un colegio puede fijarla para todos los alumnos en %1, con la línea HandInFolder= seguida de la carpeta.</translation>
    </message>
    <message>
        <source>&quot;Class report...&quot; in the menu of the right mouse button reads the exports in a class folder: a table of the learners that sorts by any column, the class&apos;s chart, and the files left out with the reason. Save it as a PDF or a CSV file, or print it. The command line makes it too, with --class-report.</source>
        <translation>«Informe de la clase...» en el menú del botón derecho lee las exportaciones de una carpeta de clase: una tabla de los alumnos que se ordena por cualquier columna, el gráfico de la clase y los archivos que quedan fuera con el motivo. Guárdalo como PDF o como archivo CSV, o imprímelo. La línea de órdenes también lo crea, con --class-report.</translation>
    </message>
    <message>
        <source>Where files live</source>
        <translation>Dónde están los archivos</translation>
    </message>
    <message>
        <source>The record of play is kept in %1.</source>
        <translation>El registro del juego se guarda en %1.</translation>
    </message>
    <message>
        <source>The window&apos;s size is kept in %1.</source>
        <translation>El tamaño de la ventana se guarda en %1.</translation>
    </message>
    <message>
        <source>From the desktop&apos;s menu, the game&apos;s entry offers &quot;Reset settings&quot; (right-click it): it asks first, then does the same.</source>
        <translation>En el menú del escritorio, la entrada del juego ofrece «Restablecer los ajustes» (con el botón derecho): primero pregunta y luego hace lo mismo.</translation>
    </message>
    <message>
        <source>Right-click the window&apos;s background for its menu: %1.</source>
        <translation>Con el botón derecho sobre el fondo de la ventana se abre su menú: %1.</translation>
    </message>
</context>
<context>
    <name>quorvale::LevelsDialog</name>
    <message>
        <source>Levels</source>
        <translation>Niveles</translation>
    </message>
    <message>
        <source>Choose a level. It sets the operations and the largest value; Options shows them, and you can still change them there.</source>
        <translation>Elige un nivel. Fija las operaciones y el número mayor; Opciones los muestra, y allí aún puedes cambiarlos.</translation>
    </message>
</context>
<context>
    <name>quorvale::SheetCodeDialog</name>
    <message>
        <source>Sheet code</source>
        <translation>Código de la hoja</translation>
    </message>
    <message>
        <source>Type the sheet code printed on your worksheet. You get its problems in its order, to check your work; your Options stay as they are.</source>
        <translation>Escribe el código de la hoja impreso en tu hoja de ejercicios. Tendrás los mismos problemas en el mismo orden para comprobar tu trabajo; tus Opciones no cambian.</translation>
    </message>
    <message>
        <source>Type the code first.</source>
        <translation>Escribe primero el código.</translation>
    </message>
    <message>
        <source>A sheet code has no &quot;%1&quot;: it uses the digits and the capital letters but I, L, O and U.</source>
        <translation>Un código de hoja no tiene «%1»: usa las cifras y las letras mayúsculas salvo I, L, O y U.</translation>
    </message>
    <message>
        <source>This code is too short for a sheet code.</source>
        <translation>Este código es demasiado corto para un código de hoja.</translation>
    </message>
    <message>
        <source>This code is too long for a sheet code.</source>
        <translation>Este código es demasiado largo para un código de hoja.</translation>
    </message>
    <message>
        <source>This is not a sheet code: a character is wrong, missing or extra. Check it against your worksheet.</source>
        <translation>Esto no es un código de hoja: un carácter está mal, falta o sobra. Compáralo con tu hoja de ejercicios.</translation>
    </message>
    <message>
        <source>Seed %1</source>
        <translation>Número de hoja %1</translation>
    </message>
    <message>
        <source>Sheet code %1: type it with &quot;Sheet code...&quot; in the menu of the right mouse button (or Ctrl+K) to get the same problems in the same order. Seed %2.</source>
        <translation>Código de la hoja %1: escríbelo con «Código de la hoja...» en el menú del botón derecho (o Ctrl+K) para tener los mismos problemas en el mismo orden. Número de hoja %2.</translation>
    </message>
</context>
</TS>
