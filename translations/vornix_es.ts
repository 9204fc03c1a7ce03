<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Accessibility</name>
    <message>
        <source>Miss</source>
        <translation>Retraso</translation>
    </message>
    <message>
        <source>Max. Miss</source>
        <translation>Retraso máx.</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Salidas</translation>
    </message>
    <message>
        <source>Wins on %1.</source>
        <translation>Gana con %1.</translation>
    </message>
    <message>
        <source>Wins on the pockets listed below it.</source>
        <translation>Gana con las casillas indicadas debajo.</translation>
    </message>
    <message>
        <source>Highlighted in red: an unusually long miss.</source>
        <translation>Resaltado en rojo: un retraso inusualmente largo.</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>negro</translation>
    </message>
    <message>
        <source>%1 number: enters the spin %2.</source>
        <translation>Número %1: introduce la tirada %2.</translation>
    </message>
    <message>
        <source>The last spin.</source>
        <translation>La última tirada.</translation>
    </message>
    <message>
        <source>Spins: %1</source>
        <translation>Tiradas: %1</translation>
    </message>
    <message>
        <source>The spins counted since Clear all. Spin limit reached, shown in red: %1.</source>
        <translation>Las tiradas contadas desde «Borrar». Límite alcanzado, mostrado en rojo: %1.</translation>
    </message>
    <message>
        <source>The spins counted since Clear all.</source>
        <translation>Las tiradas contadas desde «Borrar».</translation>
    </message>
    <message>
        <source>Waiting digit: %1</source>
        <translation>Dígito en espera: %1</translation>
    </message>
    <message>
        <source>The pockets of %1.</source>
        <translation>Las casillas de %1.</translation>
    </message>
    <message>
        <source>Shown while no more spins can be counted.</source>
        <translation>Se muestra mientras no se pueden contar más tiradas.</translation>
    </message>
    <message>
        <source>The counter every bet label shows.</source>
        <translation>El contador que muestra cada etiqueta de apuesta.</translation>
    </message>
    <message>
        <source>Caption of the box of %1.</source>
        <translation>Título del recuadro de %1.</translation>
    </message>
    <message>
        <source>Caption of the line of wheel sectors beside and below it.</source>
        <translation>Título de la línea de sectores del cilindro al lado y debajo.</translation>
    </message>
    <message>
        <source>Caption of the spin total below it.</source>
        <translation>Título del total de tiradas debajo.</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Clears the record: every counter back to 0.</source>
        <translation>Borra el registro: todos los contadores vuelven a 0.</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Starts the simulation, or goes on with it.</source>
        <translation>Inicia la simulación o la continúa.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Stops the simulation. Esc does the same.</source>
        <translation>Detiene la simulación. Esc hace lo mismo.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Saves the settings and ends Vornix.</source>
        <translation>Guarda los ajustes y cierra Vornix.</translation>
    </message>
    <message>
        <source>Shown while the simulation runs.</source>
        <translation>Se muestra mientras la simulación está en marcha.</translation>
    </message>
    <message>
        <source>A typed digit that waits for its second. Enter enters it alone, Backspace drops it.</source>
        <translation>Un dígito tecleado que espera el segundo. Intro lo introduce solo, Retroceso lo descarta.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>A note about the record restored at start.</source>
        <translation>Un aviso sobre el registro restaurado al iniciar.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>The spins entered, newest first. Del removes the selected spin, Enter corrects it.</source>
        <translation>Las tiradas introducidas, la más reciente primero. Supr quita la tirada elegida, Intro la corrige.</translation>
    </message>
    <message>
        <source>File being opened</source>
        <translation>Archivo que se abre</translation>
    </message>
    <message>
        <source>The lines of the spin file being opened.</source>
        <translation>Las líneas del archivo de tiradas que se abre.</translation>
    </message>
    <message>
        <source>Chooses the American wheel at once.</source>
        <translation>Elige en el acto el cilindro americano.</translation>
    </message>
    <message>
        <source>Chooses the European wheel at once.</source>
        <translation>Elige en el acto el cilindro europeo.</translation>
    </message>
    <message>
        <source>Chooses the wheel order typed beside it, with 00.</source>
        <translation>Elige el orden del cilindro escrito al lado, con 00.</translation>
    </message>
    <message>
        <source>Chooses the wheel order typed beside it, without 00.</source>
        <translation>Elige el orden del cilindro escrito al lado, sin 00.</translation>
    </message>
    <message>
        <source>American wheel order</source>
        <translation>Orden del cilindro americano</translation>
    </message>
    <message>
        <source>The American wheel&apos;s pockets in order.</source>
        <translation>Las casillas del cilindro americano en orden.</translation>
    </message>
    <message>
        <source>European wheel order</source>
        <translation>Orden del cilindro europeo</translation>
    </message>
    <message>
        <source>The European wheel&apos;s pockets in order.</source>
        <translation>Las casillas del cilindro europeo en orden.</translation>
    </message>
    <message>
        <source>Custom A wheel order</source>
        <translation>Orden de cilindro propio A</translation>
    </message>
    <message>
        <source>38 pockets in wheel order, 0 to 36 and 00, separated by commas.</source>
        <translation>38 casillas en el orden del cilindro, de 0 a 36 y 00, separadas por comas.</translation>
    </message>
    <message>
        <source>Custom E wheel order</source>
        <translation>Orden de cilindro propio E</translation>
    </message>
    <message>
        <source>37 pockets in wheel order, 0 to 36, separated by commas.</source>
        <translation>37 casillas en el orden del cilindro, de 0 a 36, separadas por comas.</translation>
    </message>
    <message>
        <source>Closes the dialog; a wheel chosen stays chosen.</source>
        <translation>Cierra el diálogo; un cilindro elegido sigue elegido.</translation>
    </message>
    <message>
        <source>Caption of the delay beside it.</source>
        <translation>Título de la pausa al lado.</translation>
    </message>
    <message>
        <source>Delay in seconds</source>
        <translation>Pausa en segundos</translation>
    </message>
    <message>
        <source>The time between two simulated spins.</source>
        <translation>El tiempo entre dos tiradas simuladas.</translation>
    </message>
    <message>
        <source>The delay is in seconds.</source>
        <translation>La pausa es en segundos.</translation>
    </message>
    <message>
        <source>Sets the delay and closes the dialog.</source>
        <translation>Fija la pausa y cierra el diálogo.</translation>
    </message>
    <message>
        <source>The program&apos;s name and version.</source>
        <translation>El nombre y la versión del programa.</translation>
    </message>
    <message>
        <source>Closes the box.</source>
        <translation>Cierra la ventana.</translation>
    </message>
    <message>
        <source>Monitoring alarm: this number has come unusually often lately.</source>
        <translation>Alarma de monitorización: este número ha salido con una frecuencia inusual últimamente.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Unexpected error</source>
        <translation>Error inesperado</translation>
    </message>
    <message>
        <source>Delay must be from 0 to 4294967 seconds</source>
        <translation>La pausa debe estar entre 0 y 4294967 segundos</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>No se puede crear el archivo %1</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>Line %1 of %2 is not a spin: &apos;%3&apos;</source>
        <translation>La línea %1 de %2 no es una tirada: &apos;%3&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a spin: type 0 to 36, or 00</source>
        <translation>&apos;%1&apos; no es una tirada: escriba de 0 a 36, o 00</translation>
    </message>
    <message>
        <source>The wheel of that spin has no %1</source>
        <translation>El cilindro de esa tirada no tiene el %1</translation>
    </message>
    <message>
        <source>File I/O error.</source>
        <translation>Error de E/S de archivo.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acceso al archivo denegado</translation>
    </message>
    <message>
        <source>A wheel string holds at most 38 pockets</source>
        <translation>Una secuencia de cilindro tiene como máximo 38 casillas</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; no es un número entero válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a pocket: use 0 to 37, or 00 for double zero</source>
        <translation>&apos;%1&apos; no es una casilla: use de 0 a 37, o 00 para el doble cero</translation>
    </message>
    <message>
        <source>%1 This copy of Vornix runs without autosave.</source>
        <translation>%1 Esta instancia de Vornix funciona sin guardado automático.</translation>
    </message>
    <message>
        <source>The record cannot be kept in %1: %2.</source>
        <translation>El registro no se puede guardar en %1: %2.</translation>
    </message>
    <message>
        <source>Another copy of Vornix keeps its record in %1.</source>
        <translation>Otra instancia de Vornix guarda su registro en %1.</translation>
    </message>
    <message>
        <source>The last record in %1 cannot be moved aside: %2.</source>
        <translation>El último registro de %1 no se puede apartar: %2.</translation>
    </message>
    <message>
        <source>The record in %1 cannot be read: %2.</source>
        <translation>El registro de %1 no se puede leer: %2.</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 cannot be written: %2. Autosave has stopped.</source>
        <translation>El diario del registro %1 no se puede escribir: %2. El guardado automático se ha detenido.</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 is not a Vornix journal. It was kept as %2. %3</source>
        <translation>El diario del registro %1 no es un diario de Vornix. Se guardó como %2. %3</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 was written by a newer version of Vornix. It was kept as %2. %3</source>
        <translation>El diario del registro %1 lo escribió una versión más reciente de Vornix. Se guardó como %2. %3</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 ends in a change that was not completely written. It was kept as %2. %3</source>
        <translation>El diario del registro %1 termina en un cambio que no se escribió por completo. Se guardó como %2. %3</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 is damaged. It was kept as %2. %3</source>
        <translation>El diario del registro %1 está dañado. Se guardó como %2. %3</translation>
    </message>
    <message>
        <source>The record starts empty.</source>
        <translation>El registro empieza vacío.</translation>
    </message>
    <message>
        <source>Its sound part was restored: %1.</source>
        <translation>Se restauró su parte intacta: %1.</translation>
    </message>
    <message>
        <source>1 spin</source>
        <translation>1 tirada</translation>
    </message>
    <message>
        <source>%1 spins</source>
        <translation>%1 tiradas</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Deshacer %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rehacer %1</translation>
    </message>
    <message>
        <source>spin %1</source>
        <translation>la tirada %1</translation>
    </message>
    <message>
        <source>removal of spin %1</source>
        <translation>la retirada de la tirada %1</translation>
    </message>
    <message>
        <source>correction of %1 to %2</source>
        <translation>la corrección de %1 a %2</translation>
    </message>
    <message>
        <source>spin</source>
        <translation>la tirada</translation>
    </message>
    <message>
        <source>removal</source>
        <translation>la retirada</translation>
    </message>
    <message>
        <source>correction</source>
        <translation>la corrección</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>«Borrar»</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>«Abrir»</translation>
    </message>
    <message>
        <source>New Simulation</source>
        <translation>«Nueva simulación»</translation>
    </message>
    <message>
        <source>change</source>
        <translation>el cambio</translation>
    </message>
    <message>
        <source>Number %1</source>
        <translation>Pleno %1</translation>
    </message>
    <message>
        <source>Split 0 / 00</source>
        <translation>Caballo 0 / 00</translation>
    </message>
    <message>
        <source>Five numbers 0-00-1-2-3</source>
        <translation>Cinco números 0-00-1-2-3</translation>
    </message>
    <message>
        <source>Split %1</source>
        <translation>Caballo %1</translation>
    </message>
    <message>
        <source>Corner %1</source>
        <translation>Cuadro %1</translation>
    </message>
    <message>
        <source>Street %1</source>
        <translation>Transversal %1</translation>
    </message>
    <message>
        <source>Six line %1</source>
        <translation>Seisena %1</translation>
    </message>
    <message>
        <source>Bottom row (2 to 1)</source>
        <translation>Columna inferior (2 a 1)</translation>
    </message>
    <message>
        <source>Middle row (2 to 1)</source>
        <translation>Columna central (2 a 1)</translation>
    </message>
    <message>
        <source>Top row (2 to 1)</source>
        <translation>Columna superior (2 a 1)</translation>
    </message>
    <message>
        <source>1st dozen</source>
        <translation>1.ª docena</translation>
    </message>
    <message>
        <source>2nd dozen</source>
        <translation>2.ª docena</translation>
    </message>
    <message>
        <source>3rd dozen</source>
        <translation>3.ª docena</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Impar</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Low (1-18)</source>
        <translation>Falta (1-18)</translation>
    </message>
    <message>
        <source>High (19-36)</source>
        <translation>Pasa (19-36)</translation>
    </message>
    <message>
        <source>Sector %1 of %2:%3</source>
        <translation>Sector %1 de %2:%3</translation>
    </message>
    <message>
        <source>Sector %1 of %2</source>
        <translation>Sector %1 de %2</translation>
    </message>
    <message>
        <source>Wins on: no number of this wheel</source>
        <translation>Gana con: ningún número de este cilindro</translation>
    </message>
    <message>
        <source>Wins on: %1</source>
        <translation>Gana con: %1</translation>
    </message>
    <message>
        <source>Numbers: %1</source>
        <translation>Números: %1</translation>
    </message>
    <message>
        <source>Miss %1, Max. Miss %2, Count %3</source>
        <translation>Retraso %1, retraso máx. %2, salidas %3</translation>
    </message>
    <message>
        <source>This bet cannot win on the wheel in force.</source>
        <translation>Esta apuesta no puede ganar en el cilindro en uso.</translation>
    </message>
    <message>
        <source>Expected gap between wins: %1 spins</source>
        <translation>Intervalo esperado entre aciertos: %1 tiradas</translation>
    </message>
    <message>
        <source>Count %1 against %2 expected (95% band %3 to %4)</source>
        <translation>Salidas %1 frente a %2 esperadas (banda del 95 %: %3 a %4)</translation>
    </message>
    <message>
        <source>Chance of the current miss: %1</source>
        <translation>Probabilidad del retraso actual: %1</translation>
    </message>
    <message>
        <source>Chance of the longest miss: %1</source>
        <translation>Probabilidad del retraso más largo: %1</translation>
    </message>
    <message>
        <source>Unusual: below the %1 level. Each spin is independent: a long miss does not make a win more likely.</source>
        <translation>Inusual: por debajo del umbral del %1. Cada tirada es independiente: un retraso largo no hace más probable un acierto.</translation>
    </message>
    <message>
        <source>No bias test on this wheel</source>
        <translation>No hay prueba de sesgo en este cilindro</translation>
    </message>
    <message>
        <source>Too few spins for the bias test: %1 spins, %2 needed</source>
        <translation>Muy pocas tiradas para la prueba de sesgo: %1 tiradas, se necesitan %2</translation>
    </message>
    <message>
        <source>No sign of bias (%1)</source>
        <translation>Ningún indicio de sesgo (%1)</translation>
    </message>
    <message>
        <source>Possible bias (%1): furthest from its expectation is %2, which %3; %4</source>
        <translation>Posible sesgo (%1): el más alejado de lo esperado es %2, que %3; %4</translation>
    </message>
    <message>
        <source>never came, %1 expected</source>
        <translation>no salió nunca, %1 esperadas</translation>
    </message>
    <message>
        <source>came once, %1 expected</source>
        <translation>salió una vez, %1 esperadas</translation>
    </message>
    <message>
        <source>came %1 times, %2 expected</source>
        <translation>salió %1 veces, %2 esperadas</translation>
    </message>
    <message>
        <source>on its own %1 after correction for %2 numbers</source>
        <translation>por sí solo %1 tras corregir por %2 números</translation>
    </message>
    <message>
        <source>on its own %1 after correction for %2 sectors</source>
        <translation>por sí solo %1 tras corregir por %2 sectores</translation>
    </message>
    <message>
        <source>on its own not significant after correction for %1 numbers (%2)</source>
        <translation>por sí solo no significativo tras corregir por %1 números (%2)</translation>
    </message>
    <message>
        <source>on its own not significant after correction for %1 sectors (%2)</source>
        <translation>por sí solo no significativo tras corregir por %1 sectores (%2)</translation>
    </message>
    <message>
        <source>sector %1 of %2</source>
        <translation>el sector %1 de %2</translation>
    </message>
    <message>
        <source>Neighbours of %1</source>
        <translation>Vecinos del %1</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>%1 sectors</source>
        <translation>%1 sectores</translation>
    </message>
    <message>
        <source>Stream write error: %1</source>
        <translation>Error de escritura: %1</translation>
    </message>
    <message>
        <source>Cannot create file %1: it is a symbolic link, and Vornix does not write through links</source>
        <translation>No se puede crear el archivo %1: es un enlace simbólico, y Vornix no escribe a través de enlaces</translation>
    </message>
    <message>
        <source>Cannot open file %1: the file looks like UTF-16 text: save it as plain text</source>
        <translation>No se puede abrir el archivo %1: parece texto UTF-16: guárdelo como texto sin formato</translation>
    </message>
    <message>
        <source>Cannot open file %1: the file holds no text, only NUL bytes</source>
        <translation>No se puede abrir el archivo %1: no contiene texto, solo bytes NUL</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a regular file</source>
        <translation>&apos;%1&apos; no es un archivo normal</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a regular file: the settings were not saved</source>
        <translation>&apos;%1&apos; no es un archivo normal: los ajustes no se guardaron</translation>
    </message>
    <message>
        <source>%1 is larger than 1 MiB: it is no settings file</source>
        <translation>%1 ocupa más de 1 MiB: no es un archivo de ajustes</translation>
    </message>
    <message>
        <source>%1 in %2 is a symbolic link, and Vornix does not write through links: the settings were not saved and the link is left as it is</source>
        <translation>%1 en %2 es un enlace simbólico, y Vornix no escribe a través de enlaces: los ajustes no se guardaron y el enlace se deja como está</translation>
    </message>
    <message>
        <source>I/O error %1: %2</source>
        <translation>Error de E/S %1: %2</translation>
    </message>
    <message>
        <source>The record is not kept: HOME is not set, so there is no folder for it.</source>
        <translation>El registro no se guarda: HOME no está definido, así que no hay carpeta para él.</translation>
    </message>
    <message>
        <source>The record is not kept: HOME (%1) is not an absolute path, so there is no folder for it.</source>
        <translation>El registro no se guarda: HOME (%1) no es una ruta absoluta, así que no hay carpeta para él.</translation>
    </message>
    <message>
        <source>The record is not kept: HOME is the root folder /, and nothing is written there.</source>
        <translation>El registro no se guarda: HOME es la carpeta raíz /, y allí no se escribe nada.</translation>
    </message>
    <message>
        <source>The record cannot be kept in %1: it is not an absolute path.</source>
        <translation>El registro no se puede guardar en %1: no es una ruta absoluta.</translation>
    </message>
    <message>
        <source>The record cannot be kept in %1: it is not a folder.</source>
        <translation>El registro no se puede guardar en %1: no es una carpeta.</translation>
    </message>
    <message>
        <source>The record cannot be kept in %1: the folder belongs to another user.</source>
        <translation>El registro no se puede guardar en %1: la carpeta pertenece a otro usuario.</translation>
    </message>
    <message>
        <source>The record cannot be kept in %1: others may write in the folder. Make it private (chmod 700) to keep the record there.</source>
        <translation>El registro no se puede guardar en %1: otros pueden escribir en la carpeta. Hágala privada (chmod 700) para guardar allí el registro.</translation>
    </message>
    <message>
        <source>The record cannot be kept in %1: the lock file %2 cannot be made: %3.</source>
        <translation>El registro no se puede guardar en %1: no se puede crear el archivo de bloqueo %2: %3.</translation>
    </message>
    <message>
        <source>A lock file in %1 that no running copy of Vornix held was replaced.</source>
        <translation>Se sustituyó un archivo de bloqueo en %1 que ninguna instancia de Vornix en marcha tenía.</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 cannot be compacted: %2. Autosave has stopped.</source>
        <translation>El diario del registro %1 no se puede compactar: %2. El guardado automático se ha detenido.</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 is not a Vornix journal and cannot be moved aside, so it is left as it is. %2</source>
        <translation>El diario del registro %1 no es un diario de Vornix y no se puede apartar, así que se deja como está. %2</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 was written by a newer version of Vornix and cannot be moved aside, so it is left as it is. %2</source>
        <translation>El diario del registro %1 lo escribió una versión más reciente de Vornix y no se puede apartar, así que se deja como está. %2</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 ends in a change that was not completely written and cannot be moved aside, so it is left as it is. %2</source>
        <translation>El diario del registro %1 termina en un cambio que no se escribió por completo y no se puede apartar, así que se deja como está. %2</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 is damaged and cannot be moved aside, so it is left as it is. %2</source>
        <translation>El diario del registro %1 está dañado y no se puede apartar, así que se deja como está. %2</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 is a symbolic link, not a journal and cannot be moved aside, so it is left as it is. %2</source>
        <translation>El diario del registro %1 es un enlace simbólico, no un diario y no se puede apartar, así que se deja como está. %2</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 is not a regular file and cannot be moved aside, so it is left as it is. %2</source>
        <translation>El diario del registro %1 no es un archivo normal y no se puede apartar, así que se deja como está. %2</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 is larger than any journal of Vornix and cannot be moved aside, so it is left as it is. %2</source>
        <translation>El diario del registro %1 es más grande que cualquier diario de Vornix y no se puede apartar, así que se deja como está. %2</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 is a symbolic link, not a journal. It was kept as %2. %3</source>
        <translation>El diario del registro %1 es un enlace simbólico, no un diario. Se guardó como %2. %3</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 is not a regular file. It was kept as %2. %3</source>
        <translation>El diario del registro %1 no es un archivo normal. Se guardó como %2. %3</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 is larger than any journal of Vornix. It was kept as %2. %3</source>
        <translation>El diario del registro %1 es más grande que cualquier diario de Vornix. Se guardó como %2. %3</translation>
    </message>
    <message>
        <source>%1 The folder %2 cannot be written (%3), so the record is not kept there.</source>
        <translation>%1 No se puede escribir en la carpeta %2 (%3), así que el registro no se guarda allí.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written (%2), so the record is not kept there.</source>
        <translation>No se puede escribir en la carpeta %1 (%2), así que el registro no se guarda allí.</translation>
    </message>
    <message>
        <source>The record was restored from %1.</source>
        <translation>El registro se restauró desde %1.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes</source>
        <translation>%1 ocupa más de %2 bytes</translation>
    </message>
    <message>
        <source>%1 by Monte Carlo</source>
        <translation>%1 por Monte Carlo</translation>
    </message>
    <message>
        <source>The list of tables %1 is damaged (%2). It was kept as %3, and the other tables are listed as closed tables.</source>
        <translation>La lista de mesas %1 está dañada (%2). Se guardó como %3, y las demás mesas figuran como mesas cerradas.</translation>
    </message>
    <message>
        <source>The list of tables %1 is damaged (%2) and cannot be moved aside. Only the first table was opened.</source>
        <translation>La lista de mesas %1 está dañada (%2) y no se puede apartar. Solo se abrió la primera mesa.</translation>
    </message>
    <message>
        <source>The list of tables %1 cannot be written: %2.</source>
        <translation>No se puede escribir la lista de mesas %1: %2.</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>it is not a list of tables of Vornix</source>
        <translation>no es una lista de mesas de Vornix</translation>
    </message>
    <message>
        <source>it was written by a newer version of Vornix</source>
        <translation>la escribió una versión más reciente de Vornix</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>es demasiado grande</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>está vacía</translation>
    </message>
    <message>
        <source>its last line is cut short</source>
        <translation>su última línea está cortada</translation>
    </message>
    <message>
        <source>the next table&apos;s number is missing</source>
        <translation>falta el número de la próxima mesa</translation>
    </message>
    <message>
        <source>the table in front is missing</source>
        <translation>falta la mesa en primer plano</translation>
    </message>
    <message>
        <source>it is not a table</source>
        <translation>no es una mesa</translation>
    </message>
    <message>
        <source>an open table follows a closed one</source>
        <translation>una mesa abierta sigue a una cerrada</translation>
    </message>
    <message>
        <source>the table&apos;s number is not a number</source>
        <translation>el número de la mesa no es un número</translation>
    </message>
    <message>
        <source>the table&apos;s number is listed twice</source>
        <translation>el número de la mesa figura dos veces</translation>
    </message>
    <message>
        <source>the table&apos;s number is not below the next one</source>
        <translation>el número de la mesa no es menor que el próximo</translation>
    </message>
    <message>
        <source>the wheel is unknown</source>
        <translation>el cilindro es desconocido</translation>
    </message>
    <message>
        <source>the first table has a wheel of its own</source>
        <translation>la primera mesa tiene su propio cilindro</translation>
    </message>
    <message>
        <source>the table has no wheel</source>
        <translation>la mesa no tiene cilindro</translation>
    </message>
    <message>
        <source>a text is badly written</source>
        <translation>un texto está mal escrito</translation>
    </message>
    <message>
        <source>a custom wheel is too long</source>
        <translation>un cilindro personalizado es demasiado largo</translation>
    </message>
    <message>
        <source>the name is not one line of text</source>
        <translation>el nombre no es una sola línea de texto</translation>
    </message>
    <message>
        <source>too many tables</source>
        <translation>demasiadas mesas</translation>
    </message>
    <message>
        <source>too many closed tables</source>
        <translation>demasiadas mesas cerradas</translation>
    </message>
    <message>
        <source>the first table is closed</source>
        <translation>la primera mesa está cerrada</translation>
    </message>
    <message>
        <source>the first table is missing</source>
        <translation>falta la primera mesa</translation>
    </message>
    <message>
        <source>the table in front is not open</source>
        <translation>la mesa en primer plano no está abierta</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>es un enlace simbólico</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Count</source>
        <translation>Salidas</translation>
    </message>
    <message>
        <source>Max. Miss</source>
        <translation>Retraso máx.</translation>
    </message>
    <message>
        <source>Miss</source>
        <translation>Retraso</translation>
    </message>
    <message>
        <source>&amp;Clear all</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Simulation mode</source>
        <translation>Modo simulación</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New Simulation</source>
        <translation>&amp;Nueva simulación</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>A&amp;brir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;lir</translation>
    </message>
    <message>
        <source>E&amp;dit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Re&amp;move spin</source>
        <translation>&amp;Quitar tirada</translation>
    </message>
    <message>
        <source>&amp;Correct spin...</source>
        <translation>&amp;Corregir tirada...</translation>
    </message>
    <message>
        <source>Show/Hide Numbers</source>
        <translation>Mostrar/ocultar plenos</translation>
    </message>
    <message>
        <source>Show/Hide Double</source>
        <translation>Mostrar/ocultar caballos</translation>
    </message>
    <message>
        <source>Show/Hide Four</source>
        <translation>Mostrar/ocultar cuadros</translation>
    </message>
    <message>
        <source>Show/Hide Columns</source>
        <translation>Mostrar/ocultar transversales</translation>
    </message>
    <message>
        <source>Show/Hide Two Columns</source>
        <translation>Mostrar/ocultar seisenas</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Estadísticas...</translation>
    </message>
    <message>
        <source>Show Miss</source>
        <translation>Mostrar retraso</translation>
    </message>
    <message>
        <source>Show Max. Miss</source>
        <translation>Mostrar retraso máx.</translation>
    </message>
    <message>
        <source>Show Count</source>
        <translation>Mostrar salidas</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Acercar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>A&amp;lejar</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Tamaño real</translation>
    </message>
    <message>
        <source>&amp;Counter</source>
        <translation>&amp;Contador</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Roulette wheel</source>
        <translation>Cilindro</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation>&amp;Velocidad</translation>
    </message>
    <message>
        <source>&amp;Highlight unusual misses</source>
        <translation>&amp;Resaltar retrasos inusuales</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Desactivado</translation>
    </message>
    <message>
        <source>&amp;5%</source>
        <translation>&amp;5 %</translation>
    </message>
    <message>
        <source>&amp;1%</source>
        <translation>&amp;1 %</translation>
    </message>
    <message>
        <source>&amp;Restore the record at start</source>
        <translation>Res&amp;taurar el registro al iniciar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>2 to 1</source>
        <translation>2 a 1</translation>
    </message>
    <message>
        <source>1st 12</source>
        <translation>1ª docena</translation>
    </message>
    <message>
        <source>2nd 12</source>
        <translation>2ª docena</translation>
    </message>
    <message>
        <source>3rd 12</source>
        <translation>3ª docena</translation>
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
        <translation>rojo</translation>
    </message>
    <message>
        <source>black</source>
        <translation>negro</translation>
    </message>
    <message>
        <source>odd</source>
        <translation>impar</translation>
    </message>
    <message>
        <source>19-36</source>
        <translation>19-36</translation>
    </message>
    <message>
        <source>2 Sectors</source>
        <translation>2 sectores</translation>
    </message>
    <message>
        <source>3 Sectors</source>
        <translation>3 sectores</translation>
    </message>
    <message>
        <source>4 Sectors</source>
        <translation>4 sectores</translation>
    </message>
    <message>
        <source>Spin limit reached: save the spins, then Clear all to go on</source>
        <translation>Límite alcanzado: guarde y luego pulse Borrar para seguir</translation>
    </message>
    <message>
        <source>32767 spins, the most that can be counted: further spins change nothing</source>
        <translation>32767 tiradas, el máximo que se puede contar: las siguientes no cambian nada</translation>
    </message>
    <message>
        <source>Count</source>
        <comment>spins counted in all</comment>
        <translation>Tiradas</translation>
    </message>
    <message>
        <source>&amp;0.1%</source>
        <translation>&amp;0,1 %</translation>
    </message>
    <message>
        <source>&amp;Import Spins...</source>
        <translation>&amp;Importar tiradas...</translation>
    </message>
    <message>
        <source>&amp;Paste Spins</source>
        <translation>&amp;Pegar tiradas</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xportar...</translation>
    </message>
    <message>
        <source>Sequential &amp;monitoring</source>
        <translation>&amp;Monitorización secuencial</translation>
    </message>
    <message>
        <source>New &amp;Table</source>
        <translation>Nueva &amp;mesa</translation>
    </message>
    <message>
        <source>&amp;Close Table</source>
        <translation>&amp;Cerrar mesa</translation>
    </message>
    <message>
        <source>&amp;Reopen Closed Table</source>
        <translation>&amp;Reabrir mesa cerrada</translation>
    </message>
</context>
<context>
    <name>vornix::ui::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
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
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>VNS files (*.vns)</source>
        <translation>Archivos VNS (*.vns)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>VNS files (*.VNS)</source>
        <translation>Archivos VNS (*.VNS)</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Eliminar archivo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Erase %1?</source>
        <translation>¿Eliminar %1?</translation>
    </message>
    <message>
        <source>Ignored %1 bytes after a NUL</source>
        <translation>%1 bytes ignorados tras NUL</translation>
    </message>
    <message>
        <source>Left out %1 newest spins</source>
        <translation>%1 tiradas nuevas omitidas</translation>
    </message>
    <message>
        <source>Left out the newest spin</source>
        <translation>Última tirada omitida</translation>
    </message>
    <message>
        <source>Import spins</source>
        <translation>Importar tiradas</translation>
    </message>
    <message>
        <source>Text and CSV files (*.txt *.csv)</source>
        <translation>Archivos de texto y CSV (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Spins (CSV) (*.csv)</source>
        <translation>Tiradas (CSV) (*.csv)</translation>
    </message>
    <message>
        <source>Figures of the labels (CSV) (*.csv)</source>
        <translation>Valores de las etiquetas (CSV) (*.csv)</translation>
    </message>
</context>
<context>
    <name>vornix::ui::HelpWindow</name>
    <message>
        <source>Vornix Help</source>
        <translation>Ayuda de Vornix</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>A&amp;delante</translation>
    </message>
</context>
<context>
    <name>vornix::ui::ImportSpinsDialog</name>
    <message>
        <source>Import Spins</source>
        <translation>Importar tiradas</translation>
    </message>
    <message>
        <source>The first rows of the file</source>
        <translation>Las primeras filas del archivo</translation>
    </message>
    <message>
        <source>&amp;Column:</source>
        <translation>&amp;Columna:</translation>
    </message>
    <message>
        <source>First row is a &amp;header</source>
        <translation>La primera fila es un &amp;encabezado</translation>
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
        <translation>Corregir tirada</translation>
    </message>
    <message>
        <source>The right number for %1:</source>
        <translation>El número correcto para %1:</translation>
    </message>
    <message>
        <source>Restored 1 spin</source>
        <translation>1 tirada restaurada</translation>
    </message>
    <message>
        <source>Restored %1 spins</source>
        <translation>%1 tiradas restauradas</translation>
    </message>
    <message>
        <source>Old lock replaced</source>
        <translation>Bloqueo antiguo sustituido</translation>
    </message>
    <message>
        <source>The statistics window cannot be opened: %1</source>
        <translation>No se puede abrir la ventana de estadísticas: %1</translation>
    </message>
</context>
<context>
    <name>vornix::ui::PasteSpinsDialog</name>
    <message>
        <source>Paste Spins</source>
        <translation>Pegar tiradas</translation>
    </message>
</context>
<context>
    <name>vornix::ui::SpinListPreview</name>
    <message>
        <source>&amp;Newest first, as in a spin file</source>
        <translation>La más &amp;reciente primero, como en un archivo de tiradas</translation>
    </message>
    <message>
        <source>&amp;Oldest first</source>
        <translation>La más &amp;antigua primero</translation>
    </message>
    <message>
        <source>The spins are listed:</source>
        <translation>Las tiradas están:</translation>
    </message>
    <message>
        <source>Spins to enter, oldest first</source>
        <translation>Tiradas que se introducirán, la más antigua primero</translation>
    </message>
    <message>
        <source>Pieces that are no spin</source>
        <translation>Partes que no son tiradas</translation>
    </message>
    <message>
        <source>No spins found.</source>
        <translation>No se encontraron tiradas.</translation>
    </message>
    <message>
        <source>Spins to enter, oldest first: %1</source>
        <translation>Tiradas que se introducirán, la más antigua primero: %1</translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <translation>No leídas: %1</translation>
    </message>
    <message>
        <source>piece %1, line %2, column %3: %4</source>
        <translation>parte %1, línea %2, columna %3: %4</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>The wheel in force has no %1 (spin %2 of the list): nothing is entered.</source>
        <translation>El cilindro en uso no tiene %1 (tirada %2 de la lista): no se introduce nada.</translation>
    </message>
    <message>
        <source>The record has room for %1 more spins and the list holds %2: nothing is entered.</source>
        <translation>El registro tiene sitio para %1 tiradas más y la lista contiene %2: no se introduce nada.</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>fila %1, columna %2: %3</translation>
    </message>
    <message>
        <source>The record has room for 1 more spin and the list holds %1: nothing is entered.</source>
        <translation>El registro tiene sitio para 1 tirada más y la lista contiene %1: no se introduce nada.</translation>
    </message>
</context>
<context>
    <name>vornix::ui::StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>&amp;Spins:</source>
        <translation>&amp;Tiradas:</translation>
    </message>
    <message>
        <source>All spins</source>
        <translation>Todas las tiradas</translation>
    </message>
    <message>
        <source>Last 37</source>
        <translation>Últimas 37</translation>
    </message>
    <message>
        <source>Last 100</source>
        <translation>Últimas 100</translation>
    </message>
    <message>
        <source>Last 500</source>
        <translation>Últimas 500</translation>
    </message>
    <message>
        <source>Last 1000</source>
        <translation>Últimas 1000</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>Exportar CS&amp;V...</translation>
    </message>
    <message>
        <source>Export &amp;PNG...</source>
        <translation>Exportar &amp;PNG...</translation>
    </message>
    <message>
        <source>Export table</source>
        <translation>Exportar tabla</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Export chart</source>
        <translation>Exportar gráfico</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>By &amp;wheel position</source>
        <translation>Por posición en el &amp;cilindro</translation>
    </message>
    <message>
        <source>By &amp;number</source>
        <translation>Por &amp;número</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>Orden:</translation>
    </message>
    <message>
        <source>Count of each pocket (red: outside the 95% band)</source>
        <translation>Salidas de cada casilla (en rojo: fuera de la banda del 95 %)</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Salidas</translation>
    </message>
    <message>
        <source>95% band</source>
        <translation>Banda del 95 %</translation>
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
        <translation>Posición</translation>
    </message>
    <message>
        <source>Band from</source>
        <translation>Banda desde</translation>
    </message>
    <message>
        <source>Band to</source>
        <translation>Banda hasta</translation>
    </message>
    <message>
        <source>Outside band</source>
        <translation>Fuera de la banda</translation>
    </message>
    <message>
        <source>&amp;Frequencies</source>
        <translation>&amp;Frecuencias</translation>
    </message>
    <message>
        <source>Furthest from expectation:</source>
        <translation>Los más alejados de lo esperado:</translation>
    </message>
    <message>
        <source>The test for the numbers and for each sector cut:</source>
        <translation>La prueba de los números y de cada división en sectores:</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prueba</translation>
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
        <translation>Tiradas</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Veredicto</translation>
    </message>
    <message>
        <source>&amp;Bias test</source>
        <translation>&amp;Sesgo</translation>
    </message>
    <message>
        <source>Gaps between wins of single numbers</source>
        <translation>Intervalos entre aciertos de números sueltos</translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>Observado</translation>
    </message>
    <message>
        <source>Spins from one win to the next</source>
        <translation>Tiradas de un acierto al siguiente</translation>
    </message>
    <message>
        <source>Gaps</source>
        <translation>Intervalos</translation>
    </message>
    <message>
        <source>Gap from</source>
        <translation>Intervalo desde</translation>
    </message>
    <message>
        <source>Gap to</source>
        <translation>Intervalo hasta</translation>
    </message>
    <message>
        <source>&amp;Gaps</source>
        <translation>&amp;Intervalos</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Apuesta</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Miss</source>
        <translation>Retraso</translation>
    </message>
    <message>
        <source>Max. Miss</source>
        <translation>Retraso máx.</translation>
    </message>
    <message>
        <source>Chance of miss</source>
        <translation>Prob. del retraso</translation>
    </message>
    <message>
        <source>Chance of max. miss</source>
        <translation>Prob. del retraso máx.</translation>
    </message>
    <message>
        <source>&amp;Named bets</source>
        <translation>&amp;Apuestas anunciadas</translation>
    </message>
    <message>
        <source>Last %1 of %2</source>
        <translation>Últimas %1 de %2</translation>
    </message>
    <message>
        <source>%1 (fewer than %2)</source>
        <translation>%1 (menos de %2)</translation>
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
        <source>No number has come twice yet, so there is no gap to show.</source>
        <translation>Ningún número ha salido dos veces todavía, así que no hay intervalos que mostrar.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>it is a symbolic link, and Vornix does not write through links</source>
        <translation>es un enlace simbólico, y Vornix no escribe a través de enlaces</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>Cannot write %1: the picture cannot be made</source>
        <translation>No se puede escribir %1: no se puede crear la imagen</translation>
    </message>
    <message>
        <source>95% interval of the chance</source>
        <translation>Intervalo del 95 % de la probabilidad</translation>
    </message>
    <message>
        <source>Chance from</source>
        <translation>Probabilidad desde</translation>
    </message>
    <message>
        <source>Chance to</source>
        <translation>Probabilidad hasta</translation>
    </message>
    <message>
        <source>Chance above 1/36</source>
        <translation>Probabilidad sobre 1/36</translation>
    </message>
    <message>
        <source>At this record length the test would see a pocket at %1 with 80% power</source>
        <translation>Con esta longitud de registro la prueba vería un número a %1 con una potencia del 80 %</translation>
    </message>
    <message>
        <source>The test would need %1 spins to see a pocket at %2 with 80% power</source>
        <translation>La prueba necesitaría %1 tiradas para ver un número a %2 con una potencia del 80 %</translation>
    </message>
    <message>
        <source>Strongest arc: none yet</source>
        <translation>Arco más marcado: ninguno todavía</translation>
    </message>
    <message>
        <source>Holm p-value</source>
        <translation>valor p de Holm</translation>
    </message>
    <message>
        <source>Expected within the span</source>
        <translation>Esperado dentro del tramo</translation>
    </message>
    <message>
        <source>A number the wheel names twice is measured from its first pocket.</source>
        <translation>Un número que el cilindro nombra dos veces se mide desde su primera casilla.</translation>
    </message>
    <message>
        <source>Distance on the wheel from one spin to the next</source>
        <translation>Distancia en el cilindro de una tirada a la siguiente</translation>
    </message>
    <message>
        <source>Pockets clockwise</source>
        <translation>Casillas en sentido horario</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>&amp;Dealer&apos;s signature</source>
        <translation>Fi&amp;rma del crupier</translation>
    </message>
    <message>
        <source>%1 spins per hour</source>
        <translation>%1 tiradas por hora</translation>
    </message>
    <message numerus="yes">
        <source>%n spins</source>
        <translation>
            <numerusform>%n tirada</numerusform>
            <numerusform>%n tiradas</numerusform>
        </translation>
    </message>
    <message>
        <source>Strongest arc: %1 (%2 pockets), %3 against %4 expected, z = %5, %6 by Monte Carlo (%7 draws, seed %8)</source>
        <translation>Arco más marcado: %1 (%2 casillas), %3 frente a %4 esperadas, z = %5, %6 por Monte Carlo (%7 sorteos, semilla %8)</translation>
    </message>
    <message numerus="yes">
        <source>%n runs</source>
        <translation>
            <numerusform>%n racha</numerusform>
            <numerusform>%n rachas</numerusform>
        </translation>
    </message>
    <message>
        <source>Runs of red and black: %1, %2 expected, z = %3, %4</source>
        <translation>Rachas de rojo y negro: %1, %2 esperadas, z = %3, %4</translation>
    </message>
    <message>
        <source>Runs of high and low: %1, %2 expected, z = %3, %4</source>
        <translation>Rachas de pasa y falta: %1, %2 esperadas, z = %3, %4</translation>
    </message>
    <message>
        <source>%1 by Monte Carlo (%2 draws, seed %3)</source>
        <translation>%1 por Monte Carlo (%2 sorteos, semilla %3)</translation>
    </message>
    <message>
        <source>χ² = %1, df = %2, %3 (%4)</source>
        <translation>χ² = %1, gl = %2, %3 (%4)</translation>
    </message>
    <message numerus="yes">
        <source>%n spins counted</source>
        <translation>
            <numerusform>%n tirada contada</numerusform>
            <numerusform>%n tiradas contadas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, on average %2 spins (%3 expected)</source>
        <translation>%1, de media %2 tiradas (%3 esperadas)</translation>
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
        <translation>Firma del crupier: χ² = %1, gl = %2, %3 (%4)</translation>
    </message>
    <message numerus="yes">
        <source>%n spin pairs</source>
        <translation>
            <numerusform>%n par de tiradas</numerusform>
            <numerusform>%n pares de tiradas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Most frequent distance: %n pockets.</source>
        <translation>
            <numerusform>Distancia más frecuente: %n casilla.</numerusform>
            <numerusform>Distancia más frecuente: %n casillas.</numerusform>
        </translation>
    </message>
    <message>
        <source>p being worked out</source>
        <translation>p en cálculo</translation>
    </message>
    <message>
        <source>Working out the p-value by Monte Carlo…</source>
        <translation>Calculando el valor p por Monte Carlo…</translation>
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
        <translation>No puede haber más de %1 mesas abiertas a la vez.</translation>
    </message>
    <message>
        <source>Close &quot;%1&quot;? Its spin is kept: File &gt; Reopen Closed Table brings the table back.</source>
        <translation>¿Cerrar «%1»? Su tirada se conserva: Archivo &gt; Reabrir mesa cerrada devuelve la mesa.</translation>
    </message>
    <message>
        <source>Close &quot;%1&quot;? Its %2 spins are kept: File &gt; Reopen Closed Table brings the table back.</source>
        <translation>¿Cerrar «%1»? Sus %2 tiradas se conservan: Archivo &gt; Reabrir mesa cerrada devuelve la mesa.</translation>
    </message>
    <message>
        <source>Rename Table</source>
        <translation>Renombrar mesa</translation>
    </message>
    <message>
        <source>Name of the table:</source>
        <translation>Nombre de la mesa:</translation>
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
        <translation>Europea</translation>
    </message>
    <message>
        <source>Custom A</source>
        <translation>Propia A</translation>
    </message>
    <message>
        <source>Custom E</source>
        <translation>Propia E</translation>
    </message>
    <message>
        <source>Roulette wheel</source>
        <translation>Cilindro</translation>
    </message>
</context>
</TS>
