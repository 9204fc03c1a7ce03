<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Accessibility</name>
    <message>
        <source>Miss</source>
        <translation>Ritardo</translation>
    </message>
    <message>
        <source>Max. Miss</source>
        <translation>Ritardo max.</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Uscite</translation>
    </message>
    <message>
        <source>Wins on %1.</source>
        <translation>Vince con %1.</translation>
    </message>
    <message>
        <source>Wins on the pockets listed below it.</source>
        <translation>Vince con le caselle elencate sotto.</translation>
    </message>
    <message>
        <source>Highlighted in red: an unusually long miss.</source>
        <translation>Evidenziato in rosso: un ritardo insolitamente lungo.</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>rosso</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>nero</translation>
    </message>
    <message>
        <source>%1 number: enters the spin %2.</source>
        <translation>Numero %1: inserisce il giro %2.</translation>
    </message>
    <message>
        <source>The last spin.</source>
        <translation>L’ultimo giro.</translation>
    </message>
    <message>
        <source>Spins: %1</source>
        <translation>Giri: %1</translation>
    </message>
    <message>
        <source>The spins counted since Clear all. Spin limit reached, shown in red: %1.</source>
        <translation>I giri contati dall’ultimo «Azzera». Limite raggiunto, mostrato in rosso: %1.</translation>
    </message>
    <message>
        <source>The spins counted since Clear all.</source>
        <translation>I giri contati dall’ultimo «Azzera».</translation>
    </message>
    <message>
        <source>Waiting digit: %1</source>
        <translation>Cifra in attesa: %1</translation>
    </message>
    <message>
        <source>The pockets of %1.</source>
        <translation>Le caselle di %1.</translation>
    </message>
    <message>
        <source>Shown while no more spins can be counted.</source>
        <translation>Mostrato finché non si possono contare altri giri.</translation>
    </message>
    <message>
        <source>The counter every bet label shows.</source>
        <translation>Il contatore che mostra ogni etichetta di puntata.</translation>
    </message>
    <message>
        <source>Caption of the box of %1.</source>
        <translation>Didascalia del riquadro di %1.</translation>
    </message>
    <message>
        <source>Caption of the line of wheel sectors beside and below it.</source>
        <translation>Didascalia della riga dei settori del cilindro accanto e sotto.</translation>
    </message>
    <message>
        <source>Caption of the spin total below it.</source>
        <translation>Didascalia del totale dei giri sotto.</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Clears the record: every counter back to 0.</source>
        <translation>Azzera la registrazione: ogni contatore torna a 0.</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Starts the simulation, or goes on with it.</source>
        <translation>Avvia la simulazione o la prosegue.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Stops the simulation. Esc does the same.</source>
        <translation>Ferma la simulazione. Esc fa lo stesso.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Saves the settings and ends Vornix.</source>
        <translation>Salva le impostazioni e chiude Vornix.</translation>
    </message>
    <message>
        <source>Shown while the simulation runs.</source>
        <translation>Mostrato mentre la simulazione è in corso.</translation>
    </message>
    <message>
        <source>A typed digit that waits for its second. Enter enters it alone, Backspace drops it.</source>
        <translation>Una cifra digitata che attende la seconda. Invio la inserisce da sola, Backspace la scarta.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>A note about the record restored at start.</source>
        <translation>Un avviso sulla registrazione ripristinata all’avvio.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>The spins entered, newest first. Del removes the selected spin, Enter corrects it.</source>
        <translation>I giri inseriti, il più recente per primo. Canc rimuove il giro scelto, Invio lo corregge.</translation>
    </message>
    <message>
        <source>File being opened</source>
        <translation>File in apertura</translation>
    </message>
    <message>
        <source>The lines of the spin file being opened.</source>
        <translation>Le righe del file di giri in apertura.</translation>
    </message>
    <message>
        <source>Chooses the American wheel at once.</source>
        <translation>Sceglie subito il cilindro americano.</translation>
    </message>
    <message>
        <source>Chooses the European wheel at once.</source>
        <translation>Sceglie subito il cilindro europeo.</translation>
    </message>
    <message>
        <source>Chooses the wheel order typed beside it, with 00.</source>
        <translation>Sceglie l’ordine del cilindro digitato accanto, con 00.</translation>
    </message>
    <message>
        <source>Chooses the wheel order typed beside it, without 00.</source>
        <translation>Sceglie l’ordine del cilindro digitato accanto, senza 00.</translation>
    </message>
    <message>
        <source>American wheel order</source>
        <translation>Ordine del cilindro americano</translation>
    </message>
    <message>
        <source>The American wheel&apos;s pockets in order.</source>
        <translation>Le caselle del cilindro americano in ordine.</translation>
    </message>
    <message>
        <source>European wheel order</source>
        <translation>Ordine del cilindro europeo</translation>
    </message>
    <message>
        <source>The European wheel&apos;s pockets in order.</source>
        <translation>Le caselle del cilindro europeo in ordine.</translation>
    </message>
    <message>
        <source>Custom A wheel order</source>
        <translation>Ordine di cilindro proprio A</translation>
    </message>
    <message>
        <source>38 pockets in wheel order, 0 to 36 and 00, separated by commas.</source>
        <translation>38 caselle nell’ordine del cilindro, da 0 a 36 e 00, separate da virgole.</translation>
    </message>
    <message>
        <source>Custom E wheel order</source>
        <translation>Ordine di cilindro proprio E</translation>
    </message>
    <message>
        <source>37 pockets in wheel order, 0 to 36, separated by commas.</source>
        <translation>37 caselle nell’ordine del cilindro, da 0 a 36, separate da virgole.</translation>
    </message>
    <message>
        <source>Closes the dialog; a wheel chosen stays chosen.</source>
        <translation>Chiude la finestra; un cilindro scelto resta scelto.</translation>
    </message>
    <message>
        <source>Caption of the delay beside it.</source>
        <translation>Didascalia della pausa accanto.</translation>
    </message>
    <message>
        <source>Delay in seconds</source>
        <translation>Pausa in secondi</translation>
    </message>
    <message>
        <source>The time between two simulated spins.</source>
        <translation>Il tempo tra due giri simulati.</translation>
    </message>
    <message>
        <source>The delay is in seconds.</source>
        <translation>La pausa è in secondi.</translation>
    </message>
    <message>
        <source>Sets the delay and closes the dialog.</source>
        <translation>Imposta la pausa e chiude la finestra.</translation>
    </message>
    <message>
        <source>The program&apos;s name and version.</source>
        <translation>Il nome e la versione del programma.</translation>
    </message>
    <message>
        <source>Closes the box.</source>
        <translation>Chiude la finestra.</translation>
    </message>
    <message>
        <source>Monitoring alarm: this number has come unusually often lately.</source>
        <translation>Allarme di monitoraggio: questo numero è uscito insolitamente spesso di recente.</translation>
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
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Drive</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Unexpected error</source>
        <translation>Errore imprevisto</translation>
    </message>
    <message>
        <source>Delay must be from 0 to 4294967 seconds</source>
        <translation>La pausa deve essere tra 0 e 4294967 secondi</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossibile creare il file %1</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossibile aprire il file %1</translation>
    </message>
    <message>
        <source>Line %1 of %2 is not a spin: &apos;%3&apos;</source>
        <translation>La riga %1 di %2 non è un giro: &apos;%3&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a spin: type 0 to 36, or 00</source>
        <translation>&apos;%1&apos; non è un giro: digitare da 0 a 36, o 00</translation>
    </message>
    <message>
        <source>The wheel of that spin has no %1</source>
        <translation>Il cilindro di quel giro non ha il %1</translation>
    </message>
    <message>
        <source>File I/O error.</source>
        <translation>Errore di I/O del file.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nome file non valido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Troppi file aperti</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accesso al file negato</translation>
    </message>
    <message>
        <source>A wheel string holds at most 38 pockets</source>
        <translation>Una sequenza del cilindro ha al massimo 38 caselle</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; non è un numero intero valido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a pocket: use 0 to 37, or 00 for double zero</source>
        <translation>&apos;%1&apos; non è una casella: usare da 0 a 37, o 00 per il doppio zero</translation>
    </message>
    <message>
        <source>%1 This copy of Vornix runs without autosave.</source>
        <translation>%1 Questa istanza di Vornix funziona senza salvataggio automatico.</translation>
    </message>
    <message>
        <source>The record cannot be kept in %1: %2.</source>
        <translation>La registrazione non può essere conservata in %1: %2.</translation>
    </message>
    <message>
        <source>Another copy of Vornix keeps its record in %1.</source>
        <translation>Un’altra istanza di Vornix conserva la sua registrazione in %1.</translation>
    </message>
    <message>
        <source>The last record in %1 cannot be moved aside: %2.</source>
        <translation>L’ultima registrazione in %1 non può essere messa da parte: %2.</translation>
    </message>
    <message>
        <source>The record in %1 cannot be read: %2.</source>
        <translation>La registrazione in %1 non può essere letta: %2.</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 cannot be written: %2. Autosave has stopped.</source>
        <translation>Il diario della registrazione %1 non può essere scritto: %2. Il salvataggio automatico si è fermato.</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 is not a Vornix journal. It was kept as %2. %3</source>
        <translation>Il diario della registrazione %1 non è un diario di Vornix. È stato conservato come %2. %3</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 was written by a newer version of Vornix. It was kept as %2. %3</source>
        <translation>Il diario della registrazione %1 è stato scritto da una versione più recente di Vornix. È stato conservato come %2. %3</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 ends in a change that was not completely written. It was kept as %2. %3</source>
        <translation>Il diario della registrazione %1 termina con una modifica non scritta del tutto. È stato conservato come %2. %3</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 is damaged. It was kept as %2. %3</source>
        <translation>Il diario della registrazione %1 è danneggiato. È stato conservato come %2. %3</translation>
    </message>
    <message>
        <source>The record starts empty.</source>
        <translation>La registrazione riparte vuota.</translation>
    </message>
    <message>
        <source>Its sound part was restored: %1.</source>
        <translation>La sua parte integra è stata ripristinata: %1.</translation>
    </message>
    <message>
        <source>1 spin</source>
        <translation>1 giro</translation>
    </message>
    <message>
        <source>%1 spins</source>
        <translation>%1 giri</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annulla %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Ripeti %1</translation>
    </message>
    <message>
        <source>spin %1</source>
        <translation>il giro %1</translation>
    </message>
    <message>
        <source>removal of spin %1</source>
        <translation>la rimozione del giro %1</translation>
    </message>
    <message>
        <source>correction of %1 to %2</source>
        <translation>la correzione di %1 in %2</translation>
    </message>
    <message>
        <source>spin</source>
        <translation>il giro</translation>
    </message>
    <message>
        <source>removal</source>
        <translation>la rimozione</translation>
    </message>
    <message>
        <source>correction</source>
        <translation>la correzione</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>«Azzera»</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>«Apri»</translation>
    </message>
    <message>
        <source>New Simulation</source>
        <translation>«Nuova simulazione»</translation>
    </message>
    <message>
        <source>change</source>
        <translation>la modifica</translation>
    </message>
    <message>
        <source>Number %1</source>
        <translation>Pieno %1</translation>
    </message>
    <message>
        <source>Split 0 / 00</source>
        <translation>Cavallo 0 / 00</translation>
    </message>
    <message>
        <source>Five numbers 0-00-1-2-3</source>
        <translation>Cinque numeri 0-00-1-2-3</translation>
    </message>
    <message>
        <source>Split %1</source>
        <translation>Cavallo %1</translation>
    </message>
    <message>
        <source>Corner %1</source>
        <translation>Carré %1</translation>
    </message>
    <message>
        <source>Street %1</source>
        <translation>Terzina %1</translation>
    </message>
    <message>
        <source>Six line %1</source>
        <translation>Sestina %1</translation>
    </message>
    <message>
        <source>Bottom row (2 to 1)</source>
        <translation>Colonna in basso (2 a 1)</translation>
    </message>
    <message>
        <source>Middle row (2 to 1)</source>
        <translation>Colonna centrale (2 a 1)</translation>
    </message>
    <message>
        <source>Top row (2 to 1)</source>
        <translation>Colonna in alto (2 a 1)</translation>
    </message>
    <message>
        <source>1st dozen</source>
        <translation>1ª dozzina</translation>
    </message>
    <message>
        <source>2nd dozen</source>
        <translation>2ª dozzina</translation>
    </message>
    <message>
        <source>3rd dozen</source>
        <translation>3ª dozzina</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Dispari</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Pari</translation>
    </message>
    <message>
        <source>Low (1-18)</source>
        <translation>Manque (1-18)</translation>
    </message>
    <message>
        <source>High (19-36)</source>
        <translation>Passe (19-36)</translation>
    </message>
    <message>
        <source>Sector %1 of %2:%3</source>
        <translation>Settore %1 di %2:%3</translation>
    </message>
    <message>
        <source>Sector %1 of %2</source>
        <translation>Settore %1 di %2</translation>
    </message>
    <message>
        <source>Wins on: no number of this wheel</source>
        <translation>Vince con: nessun numero di questo cilindro</translation>
    </message>
    <message>
        <source>Wins on: %1</source>
        <translation>Vince con: %1</translation>
    </message>
    <message>
        <source>Numbers: %1</source>
        <translation>Numeri: %1</translation>
    </message>
    <message>
        <source>Miss %1, Max. Miss %2, Count %3</source>
        <translation>Ritardo %1, ritardo max. %2, uscite %3</translation>
    </message>
    <message>
        <source>This bet cannot win on the wheel in force.</source>
        <translation>Questa puntata non può vincere sul cilindro in uso.</translation>
    </message>
    <message>
        <source>Expected gap between wins: %1 spins</source>
        <translation>Intervallo atteso tra due uscite: %1 giri</translation>
    </message>
    <message>
        <source>Count %1 against %2 expected (95% band %3 to %4)</source>
        <translation>Uscite %1 contro %2 attese (fascia del 95%: da %3 a %4)</translation>
    </message>
    <message>
        <source>Chance of the current miss: %1</source>
        <translation>Probabilità del ritardo attuale: %1</translation>
    </message>
    <message>
        <source>Chance of the longest miss: %1</source>
        <translation>Probabilità del ritardo più lungo: %1</translation>
    </message>
    <message>
        <source>Unusual: below the %1 level. Each spin is independent: a long miss does not make a win more likely.</source>
        <translation>Insolito: sotto la soglia del %1. Ogni giro è indipendente: un lungo ritardo non rende più probabile un’uscita.</translation>
    </message>
    <message>
        <source>No bias test on this wheel</source>
        <translation>Nessun test di distorsione su questo cilindro</translation>
    </message>
    <message>
        <source>Too few spins for the bias test: %1 spins, %2 needed</source>
        <translation>Troppo pochi giri per il test di distorsione: %1 giri, ne servono %2</translation>
    </message>
    <message>
        <source>No sign of bias (%1)</source>
        <translation>Nessun segno di distorsione (%1)</translation>
    </message>
    <message>
        <source>Possible bias (%1): furthest from its expectation is %2, which %3; %4</source>
        <translation>Possibile distorsione (%1): il più lontano dall’attesa è %2, che %3; %4</translation>
    </message>
    <message>
        <source>never came, %1 expected</source>
        <translation>non è mai uscito, %1 attese</translation>
    </message>
    <message>
        <source>came once, %1 expected</source>
        <translation>è uscito una volta, %1 attese</translation>
    </message>
    <message>
        <source>came %1 times, %2 expected</source>
        <translation>è uscito %1 volte, %2 attese</translation>
    </message>
    <message>
        <source>on its own %1 after correction for %2 numbers</source>
        <translation>da solo %1 dopo la correzione per %2 numeri</translation>
    </message>
    <message>
        <source>on its own %1 after correction for %2 sectors</source>
        <translation>da solo %1 dopo la correzione per %2 settori</translation>
    </message>
    <message>
        <source>on its own not significant after correction for %1 numbers (%2)</source>
        <translation>da solo non significativo dopo la correzione per %1 numeri (%2)</translation>
    </message>
    <message>
        <source>on its own not significant after correction for %1 sectors (%2)</source>
        <translation>da solo non significativo dopo la correzione per %1 settori (%2)</translation>
    </message>
    <message>
        <source>sector %1 of %2</source>
        <translation>il settore %1 di %2</translation>
    </message>
    <message>
        <source>Neighbours of %1</source>
        <translation>Vicini del %1</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Numeri</translation>
    </message>
    <message>
        <source>%1 sectors</source>
        <translation>%1 settori</translation>
    </message>
    <message>
        <source>Stream write error: %1</source>
        <translation>Errore di scrittura: %1</translation>
    </message>
    <message>
        <source>Cannot create file %1: it is a symbolic link, and Vornix does not write through links</source>
        <translation>Impossibile creare il file %1: è un collegamento simbolico, e Vornix non scrive attraverso i collegamenti</translation>
    </message>
    <message>
        <source>Cannot open file %1: the file looks like UTF-16 text: save it as plain text</source>
        <translation>Impossibile aprire il file %1: sembra testo UTF-16: salvarlo come testo semplice</translation>
    </message>
    <message>
        <source>Cannot open file %1: the file holds no text, only NUL bytes</source>
        <translation>Impossibile aprire il file %1: non contiene testo, solo byte NUL</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a regular file</source>
        <translation>&apos;%1&apos; non è un file regolare</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a regular file: the settings were not saved</source>
        <translation>&apos;%1&apos; non è un file regolare: le impostazioni non sono state salvate</translation>
    </message>
    <message>
        <source>%1 is larger than 1 MiB: it is no settings file</source>
        <translation>%1 supera 1 MiB: non è un file di impostazioni</translation>
    </message>
    <message>
        <source>%1 in %2 is a symbolic link, and Vornix does not write through links: the settings were not saved and the link is left as it is</source>
        <translation>%1 in %2 è un collegamento simbolico, e Vornix non scrive attraverso i collegamenti: le impostazioni non sono state salvate e il collegamento resta com’è</translation>
    </message>
    <message>
        <source>I/O error %1: %2</source>
        <translation>Errore di I/O %1: %2</translation>
    </message>
    <message>
        <source>The record is not kept: HOME is not set, so there is no folder for it.</source>
        <translation>La registrazione non viene conservata: HOME non è impostata, quindi non c’è una cartella per essa.</translation>
    </message>
    <message>
        <source>The record is not kept: HOME (%1) is not an absolute path, so there is no folder for it.</source>
        <translation>La registrazione non viene conservata: HOME (%1) non è un percorso assoluto, quindi non c’è una cartella per essa.</translation>
    </message>
    <message>
        <source>The record is not kept: HOME is the root folder /, and nothing is written there.</source>
        <translation>La registrazione non viene conservata: HOME è la cartella radice /, e lì non si scrive nulla.</translation>
    </message>
    <message>
        <source>The record cannot be kept in %1: it is not an absolute path.</source>
        <translation>La registrazione non può essere conservata in %1: non è un percorso assoluto.</translation>
    </message>
    <message>
        <source>The record cannot be kept in %1: it is not a folder.</source>
        <translation>La registrazione non può essere conservata in %1: non è una cartella.</translation>
    </message>
    <message>
        <source>The record cannot be kept in %1: the folder belongs to another user.</source>
        <translation>La registrazione non può essere conservata in %1: la cartella appartiene a un altro utente.</translation>
    </message>
    <message>
        <source>The record cannot be kept in %1: others may write in the folder. Make it private (chmod 700) to keep the record there.</source>
        <translation>La registrazione non può essere conservata in %1: altri possono scrivere nella cartella. Renderla privata (chmod 700) per conservarvi la registrazione.</translation>
    </message>
    <message>
        <source>The record cannot be kept in %1: the lock file %2 cannot be made: %3.</source>
        <translation>La registrazione non può essere conservata in %1: impossibile creare il file di blocco %2: %3.</translation>
    </message>
    <message>
        <source>A lock file in %1 that no running copy of Vornix held was replaced.</source>
        <translation>Un file di blocco in %1 che nessuna istanza di Vornix in esecuzione teneva è stato sostituito.</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 cannot be compacted: %2. Autosave has stopped.</source>
        <translation>Il diario della registrazione %1 non può essere compattato: %2. Il salvataggio automatico si è fermato.</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 is not a Vornix journal and cannot be moved aside, so it is left as it is. %2</source>
        <translation>Il diario della registrazione %1 non è un diario di Vornix e non può essere messo da parte, quindi resta com’è. %2</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 was written by a newer version of Vornix and cannot be moved aside, so it is left as it is. %2</source>
        <translation>Il diario della registrazione %1 è stato scritto da una versione più recente di Vornix e non può essere messo da parte, quindi resta com’è. %2</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 ends in a change that was not completely written and cannot be moved aside, so it is left as it is. %2</source>
        <translation>Il diario della registrazione %1 termina con una modifica non scritta del tutto e non può essere messo da parte, quindi resta com’è. %2</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 is damaged and cannot be moved aside, so it is left as it is. %2</source>
        <translation>Il diario della registrazione %1 è danneggiato e non può essere messo da parte, quindi resta com’è. %2</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 is a symbolic link, not a journal and cannot be moved aside, so it is left as it is. %2</source>
        <translation>Il diario della registrazione %1 è un collegamento simbolico, non un diario e non può essere messo da parte, quindi resta com’è. %2</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 is not a regular file and cannot be moved aside, so it is left as it is. %2</source>
        <translation>Il diario della registrazione %1 non è un file regolare e non può essere messo da parte, quindi resta com’è. %2</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 is larger than any journal of Vornix and cannot be moved aside, so it is left as it is. %2</source>
        <translation>Il diario della registrazione %1 è più grande di qualsiasi diario di Vornix e non può essere messo da parte, quindi resta com’è. %2</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 is a symbolic link, not a journal. It was kept as %2. %3</source>
        <translation>Il diario della registrazione %1 è un collegamento simbolico, non un diario. È stato conservato come %2. %3</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 is not a regular file. It was kept as %2. %3</source>
        <translation>Il diario della registrazione %1 non è un file regolare. È stato conservato come %2. %3</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 is larger than any journal of Vornix. It was kept as %2. %3</source>
        <translation>Il diario della registrazione %1 è più grande di qualsiasi diario di Vornix. È stato conservato come %2. %3</translation>
    </message>
    <message>
        <source>%1 The folder %2 cannot be written (%3), so the record is not kept there.</source>
        <translation>%1 Non si può scrivere nella cartella %2 (%3), quindi la registrazione non vi viene conservata.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written (%2), so the record is not kept there.</source>
        <translation>Non si può scrivere nella cartella %1 (%2), quindi la registrazione non vi viene conservata.</translation>
    </message>
    <message>
        <source>The record was restored from %1.</source>
        <translation>La registrazione è stata ripristinata da %1.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes</source>
        <translation>%1 supera i %2 byte</translation>
    </message>
    <message>
        <source>%1 by Monte Carlo</source>
        <translation>%1 con Monte Carlo</translation>
    </message>
    <message>
        <source>The list of tables %1 is damaged (%2). It was kept as %3, and the other tables are listed as closed tables.</source>
        <translation>L’elenco dei tavoli %1 è danneggiato (%2). È stato conservato come %3, e gli altri tavoli sono elencati come tavoli chiusi.</translation>
    </message>
    <message>
        <source>The list of tables %1 is damaged (%2) and cannot be moved aside. Only the first table was opened.</source>
        <translation>L’elenco dei tavoli %1 è danneggiato (%2) e non può essere messo da parte. È stato aperto solo il primo tavolo.</translation>
    </message>
    <message>
        <source>The list of tables %1 cannot be written: %2.</source>
        <translation>Non si può scrivere l’elenco dei tavoli %1: %2.</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>riga %1: %2</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>non si può leggere: %1</translation>
    </message>
    <message>
        <source>it is not a list of tables of Vornix</source>
        <translation>non è un elenco dei tavoli di Vornix</translation>
    </message>
    <message>
        <source>it was written by a newer version of Vornix</source>
        <translation>è stato scritto da una versione più recente di Vornix</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>è troppo grande</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>è vuoto</translation>
    </message>
    <message>
        <source>its last line is cut short</source>
        <translation>la sua ultima riga è troncata</translation>
    </message>
    <message>
        <source>the next table&apos;s number is missing</source>
        <translation>manca il numero del prossimo tavolo</translation>
    </message>
    <message>
        <source>the table in front is missing</source>
        <translation>manca il tavolo in primo piano</translation>
    </message>
    <message>
        <source>it is not a table</source>
        <translation>non è un tavolo</translation>
    </message>
    <message>
        <source>an open table follows a closed one</source>
        <translation>un tavolo aperto segue uno chiuso</translation>
    </message>
    <message>
        <source>the table&apos;s number is not a number</source>
        <translation>il numero del tavolo non è un numero</translation>
    </message>
    <message>
        <source>the table&apos;s number is listed twice</source>
        <translation>il numero del tavolo compare due volte</translation>
    </message>
    <message>
        <source>the table&apos;s number is not below the next one</source>
        <translation>il numero del tavolo non è minore del prossimo</translation>
    </message>
    <message>
        <source>the wheel is unknown</source>
        <translation>il cilindro è sconosciuto</translation>
    </message>
    <message>
        <source>the first table has a wheel of its own</source>
        <translation>il primo tavolo ha un cilindro proprio</translation>
    </message>
    <message>
        <source>the table has no wheel</source>
        <translation>il tavolo non ha un cilindro</translation>
    </message>
    <message>
        <source>a text is badly written</source>
        <translation>un testo è scritto male</translation>
    </message>
    <message>
        <source>a custom wheel is too long</source>
        <translation>un cilindro personalizzato è troppo lungo</translation>
    </message>
    <message>
        <source>the name is not one line of text</source>
        <translation>il nome non è una sola riga di testo</translation>
    </message>
    <message>
        <source>too many tables</source>
        <translation>troppi tavoli</translation>
    </message>
    <message>
        <source>too many closed tables</source>
        <translation>troppi tavoli chiusi</translation>
    </message>
    <message>
        <source>the first table is closed</source>
        <translation>il primo tavolo è chiuso</translation>
    </message>
    <message>
        <source>the first table is missing</source>
        <translation>manca il primo tavolo</translation>
    </message>
    <message>
        <source>the table in front is not open</source>
        <translation>il tavolo in primo piano non è aperto</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>è un collegamento simbolico</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Count</source>
        <translation>Uscite</translation>
    </message>
    <message>
        <source>Max. Miss</source>
        <translation>Ritardo max.</translation>
    </message>
    <message>
        <source>Miss</source>
        <translation>Ritardo</translation>
    </message>
    <message>
        <source>&amp;Clear all</source>
        <translation>A&amp;zzera</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>Avv&amp;ia</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>Fe&amp;rma</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Simulation mode</source>
        <translation>Simulazione</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New Simulation</source>
        <translation>&amp;Nuova simulazione</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Apri...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Es&amp;ci</translation>
    </message>
    <message>
        <source>E&amp;dit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Re&amp;move spin</source>
        <translation>Rim&amp;uovi giro</translation>
    </message>
    <message>
        <source>&amp;Correct spin...</source>
        <translation>&amp;Correggi giro...</translation>
    </message>
    <message>
        <source>Show/Hide Numbers</source>
        <translation>Mostra/nascondi pieni</translation>
    </message>
    <message>
        <source>Show/Hide Double</source>
        <translation>Mostra/nascondi cavalli</translation>
    </message>
    <message>
        <source>Show/Hide Four</source>
        <translation>Mostra/nascondi carré</translation>
    </message>
    <message>
        <source>Show/Hide Columns</source>
        <translation>Mostra/nascondi terzine</translation>
    </message>
    <message>
        <source>Show/Hide Two Columns</source>
        <translation>Mostra/nascondi sestine</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statistiche...</translation>
    </message>
    <message>
        <source>Show Miss</source>
        <translation>Mostra ritardo</translation>
    </message>
    <message>
        <source>Show Max. Miss</source>
        <translation>Mostra ritardo max.</translation>
    </message>
    <message>
        <source>Show Count</source>
        <translation>Mostra uscite</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Riduci</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Dimensione reale</translation>
    </message>
    <message>
        <source>&amp;Counter</source>
        <translation>&amp;Contatore</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>Roulette wheel</source>
        <translation>Cilindro</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation>&amp;Velocità</translation>
    </message>
    <message>
        <source>&amp;Highlight unusual misses</source>
        <translation>&amp;Evidenzia ritardi insoliti</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Disattivato</translation>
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
        <translation>&amp;Ripristina la registrazione all’avvio</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Informazioni...</translation>
    </message>
    <message>
        <source>2 to 1</source>
        <translation>2 a 1</translation>
    </message>
    <message>
        <source>1st 12</source>
        <translation>1ª dozzina</translation>
    </message>
    <message>
        <source>2nd 12</source>
        <translation>2ª dozzina</translation>
    </message>
    <message>
        <source>3rd 12</source>
        <translation>3ª dozzina</translation>
    </message>
    <message>
        <source>1 - 18</source>
        <translation>1 - 18</translation>
    </message>
    <message>
        <source>even</source>
        <translation>pari</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rosso</translation>
    </message>
    <message>
        <source>black</source>
        <translation>nero</translation>
    </message>
    <message>
        <source>odd</source>
        <translation>disp.</translation>
    </message>
    <message>
        <source>19-36</source>
        <translation>19-36</translation>
    </message>
    <message>
        <source>2 Sectors</source>
        <translation>2 settori</translation>
    </message>
    <message>
        <source>3 Sectors</source>
        <translation>3 settori</translation>
    </message>
    <message>
        <source>4 Sectors</source>
        <translation>4 settori</translation>
    </message>
    <message>
        <source>Spin limit reached: save the spins, then Clear all to go on</source>
        <translation>Limite raggiunto: salva i giri, poi Azzera per continuare</translation>
    </message>
    <message>
        <source>32767 spins, the most that can be counted: further spins change nothing</source>
        <translation>32767 giri, il massimo che si può contare: i giri successivi non cambiano nulla</translation>
    </message>
    <message>
        <source>Count</source>
        <comment>spins counted in all</comment>
        <translation>Giri</translation>
    </message>
    <message>
        <source>&amp;0.1%</source>
        <translation>&amp;0,1%</translation>
    </message>
    <message>
        <source>&amp;Import Spins...</source>
        <translation>&amp;Importa giri...</translation>
    </message>
    <message>
        <source>&amp;Paste Spins</source>
        <translation>Incolla &amp;giri</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>Es&amp;porta...</translation>
    </message>
    <message>
        <source>Sequential &amp;monitoring</source>
        <translation>&amp;Monitoraggio sequenziale</translation>
    </message>
    <message>
        <source>New &amp;Table</source>
        <translation>Nuovo &amp;tavolo</translation>
    </message>
    <message>
        <source>&amp;Close Table</source>
        <translation>Chiu&amp;di tavolo</translation>
    </message>
    <message>
        <source>&amp;Reopen Closed Table</source>
        <translation>&amp;Riapri tavolo chiuso</translation>
    </message>
</context>
<context>
    <name>vornix::ui::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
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
        <translation>sec.</translation>
    </message>
</context>
<context>
    <name>vornix::ui::FileCommands</name>
    <message>
        <source>Open file</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>VNS files (*.vns)</source>
        <translation>File VNS (*.vns)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>VNS files (*.VNS)</source>
        <translation>File VNS (*.VNS)</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Elimina file</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Erase %1?</source>
        <translation>Eliminare %1?</translation>
    </message>
    <message>
        <source>Ignored %1 bytes after a NUL</source>
        <translation>%1 byte ignorati dopo un NUL</translation>
    </message>
    <message>
        <source>Left out %1 newest spins</source>
        <translation>%1 giri recenti omessi</translation>
    </message>
    <message>
        <source>Left out the newest spin</source>
        <translation>Ultimo giro omesso</translation>
    </message>
    <message>
        <source>Import spins</source>
        <translation>Importa giri</translation>
    </message>
    <message>
        <source>Text and CSV files (*.txt *.csv)</source>
        <translation>File di testo e CSV (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Spins (CSV) (*.csv)</source>
        <translation>Giri (CSV) (*.csv)</translation>
    </message>
    <message>
        <source>Figures of the labels (CSV) (*.csv)</source>
        <translation>Valori delle etichette (CSV) (*.csv)</translation>
    </message>
</context>
<context>
    <name>vornix::ui::HelpWindow</name>
    <message>
        <source>Vornix Help</source>
        <translation>Guida di Vornix</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Avanti</translation>
    </message>
</context>
<context>
    <name>vornix::ui::ImportSpinsDialog</name>
    <message>
        <source>Import Spins</source>
        <translation>Importa giri</translation>
    </message>
    <message>
        <source>The first rows of the file</source>
        <translation>Le prime righe del file</translation>
    </message>
    <message>
        <source>&amp;Column:</source>
        <translation>&amp;Colonna:</translation>
    </message>
    <message>
        <source>First row is a &amp;header</source>
        <translation>La prima riga è un’&amp;intestazione</translation>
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
        <translation>Correggi giro</translation>
    </message>
    <message>
        <source>The right number for %1:</source>
        <translation>Il numero giusto per %1:</translation>
    </message>
    <message>
        <source>Restored 1 spin</source>
        <translation>1 giro ripristinato</translation>
    </message>
    <message>
        <source>Restored %1 spins</source>
        <translation>%1 giri ripristinati</translation>
    </message>
    <message>
        <source>Old lock replaced</source>
        <translation>Vecchio blocco sostituito</translation>
    </message>
    <message>
        <source>The statistics window cannot be opened: %1</source>
        <translation>Impossibile aprire la finestra delle statistiche: %1</translation>
    </message>
</context>
<context>
    <name>vornix::ui::PasteSpinsDialog</name>
    <message>
        <source>Paste Spins</source>
        <translation>Incolla giri</translation>
    </message>
</context>
<context>
    <name>vornix::ui::SpinListPreview</name>
    <message>
        <source>&amp;Newest first, as in a spin file</source>
        <translation>Il più &amp;recente prima, come in un file di giri</translation>
    </message>
    <message>
        <source>&amp;Oldest first</source>
        <translation>Il più &amp;vecchio prima</translation>
    </message>
    <message>
        <source>The spins are listed:</source>
        <translation>I giri sono elencati:</translation>
    </message>
    <message>
        <source>Spins to enter, oldest first</source>
        <translation>Giri da inserire, il più vecchio prima</translation>
    </message>
    <message>
        <source>Pieces that are no spin</source>
        <translation>Parti che non sono giri</translation>
    </message>
    <message>
        <source>No spins found.</source>
        <translation>Nessun giro trovato.</translation>
    </message>
    <message>
        <source>Spins to enter, oldest first: %1</source>
        <translation>Giri da inserire, il più vecchio prima: %1</translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <translation>Non letti: %1</translation>
    </message>
    <message>
        <source>piece %1, line %2, column %3: %4</source>
        <translation>parte %1, riga %2, colonna %3: %4</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e altri %1</translation>
    </message>
    <message>
        <source>The wheel in force has no %1 (spin %2 of the list): nothing is entered.</source>
        <translation>Il cilindro in uso non ha il %1 (giro %2 dell’elenco): non si inserisce nulla.</translation>
    </message>
    <message>
        <source>The record has room for %1 more spins and the list holds %2: nothing is entered.</source>
        <translation>La registrazione ha posto per altri %1 giri e l’elenco ne contiene %2: non si inserisce nulla.</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>riga %1, colonna %2: %3</translation>
    </message>
    <message>
        <source>The record has room for 1 more spin and the list holds %1: nothing is entered.</source>
        <translation>La registrazione ha posto per 1 altro giro e l’elenco ne contiene %1: non si inserisce nulla.</translation>
    </message>
</context>
<context>
    <name>vornix::ui::StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>&amp;Spins:</source>
        <translation>&amp;Giri:</translation>
    </message>
    <message>
        <source>All spins</source>
        <translation>Tutti i giri</translation>
    </message>
    <message>
        <source>Last 37</source>
        <translation>Ultimi 37</translation>
    </message>
    <message>
        <source>Last 100</source>
        <translation>Ultimi 100</translation>
    </message>
    <message>
        <source>Last 500</source>
        <translation>Ultimi 500</translation>
    </message>
    <message>
        <source>Last 1000</source>
        <translation>Ultimi 1000</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>Esporta CS&amp;V...</translation>
    </message>
    <message>
        <source>Export &amp;PNG...</source>
        <translation>Esporta &amp;PNG...</translation>
    </message>
    <message>
        <source>Export table</source>
        <translation>Esporta tabella</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Export chart</source>
        <translation>Esporta grafico</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Immagini PNG (*.png)</translation>
    </message>
    <message>
        <source>By &amp;wheel position</source>
        <translation>Per posizione sul &amp;cilindro</translation>
    </message>
    <message>
        <source>By &amp;number</source>
        <translation>Per &amp;numero</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>Ordine:</translation>
    </message>
    <message>
        <source>Count of each pocket (red: outside the 95% band)</source>
        <translation>Uscite di ogni casella (in rosso: fuori dalla fascia del 95%)</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Uscite</translation>
    </message>
    <message>
        <source>95% band</source>
        <translation>Fascia del 95%</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Atteso</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Band from</source>
        <translation>Fascia da</translation>
    </message>
    <message>
        <source>Band to</source>
        <translation>Fascia a</translation>
    </message>
    <message>
        <source>Outside band</source>
        <translation>Fuori fascia</translation>
    </message>
    <message>
        <source>&amp;Frequencies</source>
        <translation>&amp;Frequenze</translation>
    </message>
    <message>
        <source>Furthest from expectation:</source>
        <translation>I più lontani dall’atteso:</translation>
    </message>
    <message>
        <source>The test for the numbers and for each sector cut:</source>
        <translation>Il test dei numeri e di ogni divisione in settori:</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>df</source>
        <translation>gdl</translation>
    </message>
    <message>
        <source>p-value</source>
        <translation>valore p</translation>
    </message>
    <message>
        <source>Spins</source>
        <translation>Giri</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdetto</translation>
    </message>
    <message>
        <source>&amp;Bias test</source>
        <translation>&amp;Distorsione</translation>
    </message>
    <message>
        <source>Gaps between wins of single numbers</source>
        <translation>Intervalli tra le uscite dei singoli numeri</translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>Osservato</translation>
    </message>
    <message>
        <source>Spins from one win to the next</source>
        <translation>Giri da un’uscita alla successiva</translation>
    </message>
    <message>
        <source>Gaps</source>
        <translation>Intervalli</translation>
    </message>
    <message>
        <source>Gap from</source>
        <translation>Intervallo da</translation>
    </message>
    <message>
        <source>Gap to</source>
        <translation>Intervallo a</translation>
    </message>
    <message>
        <source>&amp;Gaps</source>
        <translation>&amp;Intervalli</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Puntata</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Numeri</translation>
    </message>
    <message>
        <source>Miss</source>
        <translation>Ritardo</translation>
    </message>
    <message>
        <source>Max. Miss</source>
        <translation>Ritardo max.</translation>
    </message>
    <message>
        <source>Chance of miss</source>
        <translation>Prob. del ritardo</translation>
    </message>
    <message>
        <source>Chance of max. miss</source>
        <translation>Prob. del ritardo max.</translation>
    </message>
    <message>
        <source>&amp;Named bets</source>
        <translation>&amp;Annunci</translation>
    </message>
    <message>
        <source>Last %1 of %2</source>
        <translation>Ultimi %1 di %2</translation>
    </message>
    <message>
        <source>%1 (fewer than %2)</source>
        <translation>%1 (meno di %2)</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>No number has come twice yet, so there is no gap to show.</source>
        <translation>Nessun numero è ancora uscito due volte, quindi non c’è alcun intervallo da mostrare.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>it is a symbolic link, and Vornix does not write through links</source>
        <translation>è un collegamento simbolico, e Vornix non scrive attraverso i collegamenti</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file regolare</translation>
    </message>
    <message>
        <source>Cannot write %1: the picture cannot be made</source>
        <translation>Impossibile scrivere %1: impossibile creare l’immagine</translation>
    </message>
    <message>
        <source>95% interval of the chance</source>
        <translation>Intervallo del 95% della probabilità</translation>
    </message>
    <message>
        <source>Chance from</source>
        <translation>Probabilità da</translation>
    </message>
    <message>
        <source>Chance to</source>
        <translation>Probabilità a</translation>
    </message>
    <message>
        <source>Chance above 1/36</source>
        <translation>Probabilità sopra 1/36</translation>
    </message>
    <message>
        <source>At this record length the test would see a pocket at %1 with 80% power</source>
        <translation>Con questa lunghezza di registrazione il test vedrebbe un numero a %1 con una potenza dell’80%</translation>
    </message>
    <message>
        <source>The test would need %1 spins to see a pocket at %2 with 80% power</source>
        <translation>Il test avrebbe bisogno di %1 giri per vedere un numero a %2 con una potenza dell’80%</translation>
    </message>
    <message>
        <source>Strongest arc: none yet</source>
        <translation>Arco più marcato: ancora nessuno</translation>
    </message>
    <message>
        <source>Holm p-value</source>
        <translation>valore p di Holm</translation>
    </message>
    <message>
        <source>Expected within the span</source>
        <translation>Atteso entro l’intervallo</translation>
    </message>
    <message>
        <source>A number the wheel names twice is measured from its first pocket.</source>
        <translation>Un numero che il cilindro nomina due volte è misurato dalla sua prima casella.</translation>
    </message>
    <message>
        <source>Distance on the wheel from one spin to the next</source>
        <translation>Distanza sul cilindro da un giro al successivo</translation>
    </message>
    <message>
        <source>Pockets clockwise</source>
        <translation>Caselle in senso orario</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>&amp;Dealer&apos;s signature</source>
        <translation>Fi&amp;rma del croupier</translation>
    </message>
    <message>
        <source>%1 spins per hour</source>
        <translation>%1 giri all’ora</translation>
    </message>
    <message numerus="yes">
        <source>%n spins</source>
        <translation>
            <numerusform>%n giro</numerusform>
            <numerusform>%n giri</numerusform>
        </translation>
    </message>
    <message>
        <source>Strongest arc: %1 (%2 pockets), %3 against %4 expected, z = %5, %6 by Monte Carlo (%7 draws, seed %8)</source>
        <translation>Arco più marcato: %1 (%2 caselle), %3 contro %4 attesi, z = %5, %6 con Monte Carlo (%7 estrazioni, seme %8)</translation>
    </message>
    <message numerus="yes">
        <source>%n runs</source>
        <translation>
            <numerusform>%n serie</numerusform>
            <numerusform>%n serie</numerusform>
        </translation>
    </message>
    <message>
        <source>Runs of red and black: %1, %2 expected, z = %3, %4</source>
        <translation>Serie di rosso e nero: %1, %2 attese, z = %3, %4</translation>
    </message>
    <message>
        <source>Runs of high and low: %1, %2 expected, z = %3, %4</source>
        <translation>Serie di passe e manque: %1, %2 attese, z = %3, %4</translation>
    </message>
    <message>
        <source>%1 by Monte Carlo (%2 draws, seed %3)</source>
        <translation>%1 con Monte Carlo (%2 estrazioni, seme %3)</translation>
    </message>
    <message>
        <source>χ² = %1, df = %2, %3 (%4)</source>
        <translation>χ² = %1, gdl = %2, %3 (%4)</translation>
    </message>
    <message numerus="yes">
        <source>%n spins counted</source>
        <translation>
            <numerusform>%n giro contato</numerusform>
            <numerusform>%n giri contati</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, on average %2 spins (%3 expected)</source>
        <translation>%1, in media %2 giri (%3 attesi)</translation>
    </message>
    <message numerus="yes">
        <source>%n gaps</source>
        <translation>
            <numerusform>%n intervallo</numerusform>
            <numerusform>%n intervalli</numerusform>
        </translation>
    </message>
    <message>
        <source>Dealer&apos;s signature: χ² = %1, df = %2, %3 (%4)</source>
        <translation>Firma del croupier: χ² = %1, gdl = %2, %3 (%4)</translation>
    </message>
    <message numerus="yes">
        <source>%n spin pairs</source>
        <translation>
            <numerusform>%n coppia di giri</numerusform>
            <numerusform>%n coppie di giri</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Most frequent distance: %n pockets.</source>
        <translation>
            <numerusform>Distanza più frequente: %n casella.</numerusform>
            <numerusform>Distanza più frequente: %n caselle.</numerusform>
        </translation>
    </message>
    <message>
        <source>p being worked out</source>
        <translation>p in calcolo</translation>
    </message>
    <message>
        <source>Working out the p-value by Monte Carlo…</source>
        <translation>Calcolo del valore p con Monte Carlo…</translation>
    </message>
    <message>
        <source>working…</source>
        <translation>calcolo…</translation>
    </message>
</context>
<context>
    <name>vornix::ui::TableTabs</name>
    <message>
        <source>Table %1</source>
        <translation>Tavolo %1</translation>
    </message>
    <message>
        <source>No more than %1 tables can be open at once.</source>
        <translation>Non si possono aprire più di %1 tavoli alla volta.</translation>
    </message>
    <message>
        <source>Close &quot;%1&quot;? Its spin is kept: File &gt; Reopen Closed Table brings the table back.</source>
        <translation>Chiudere «%1»? Il suo giro resta: File &gt; Riapri tavolo chiuso riporta il tavolo.</translation>
    </message>
    <message>
        <source>Close &quot;%1&quot;? Its %2 spins are kept: File &gt; Reopen Closed Table brings the table back.</source>
        <translation>Chiudere «%1»? I suoi %2 giri restano: File &gt; Riapri tavolo chiuso riporta il tavolo.</translation>
    </message>
    <message>
        <source>Rename Table</source>
        <translation>Rinomina tavolo</translation>
    </message>
    <message>
        <source>Name of the table:</source>
        <translation>Nome del tavolo:</translation>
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
        <translation>Propria A</translation>
    </message>
    <message>
        <source>Custom E</source>
        <translation>Propria E</translation>
    </message>
    <message>
        <source>Roulette wheel</source>
        <translation>Cilindro</translation>
    </message>
</context>
</TS>
