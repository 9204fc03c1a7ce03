<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Accessibility</name>
    <message>
        <source>Miss</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Max. Miss</source>
        <translation>Max. Abstand</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>Wins on %1.</source>
        <translation>Gewinnt bei %1.</translation>
    </message>
    <message>
        <source>Wins on the pockets listed below it.</source>
        <translation>Gewinnt bei den darunter aufgeführten Fächern.</translation>
    </message>
    <message>
        <source>Highlighted in red: an unusually long miss.</source>
        <translation>Rot hervorgehoben: ein ungewöhnlich langer Abstand.</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grüne</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rote</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarze</translation>
    </message>
    <message>
        <source>%1 number: enters the spin %2.</source>
        <translation>%1 Zahl: trägt den Coup %2 ein.</translation>
    </message>
    <message>
        <source>The last spin.</source>
        <translation>Der letzte Coup.</translation>
    </message>
    <message>
        <source>Spins: %1</source>
        <translation>Coups: %1</translation>
    </message>
    <message>
        <source>The spins counted since Clear all. Spin limit reached, shown in red: %1.</source>
        <translation>Die seit „Leeren“ gezählten Coups. Grenze erreicht, rot angezeigt: %1.</translation>
    </message>
    <message>
        <source>The spins counted since Clear all.</source>
        <translation>Die seit „Leeren“ gezählten Coups.</translation>
    </message>
    <message>
        <source>Waiting digit: %1</source>
        <translation>Wartende Ziffer: %1</translation>
    </message>
    <message>
        <source>The pockets of %1.</source>
        <translation>Die Fächer von %1.</translation>
    </message>
    <message>
        <source>Shown while no more spins can be counted.</source>
        <translation>Wird angezeigt, solange keine weiteren Coups gezählt werden können.</translation>
    </message>
    <message>
        <source>The counter every bet label shows.</source>
        <translation>Der Zähler, den jedes Feld einer Chance zeigt.</translation>
    </message>
    <message>
        <source>Caption of the box of %1.</source>
        <translation>Beschriftung des Kastens von %1.</translation>
    </message>
    <message>
        <source>Caption of the line of wheel sectors beside and below it.</source>
        <translation>Beschriftung der Zeile der Kesselsektoren daneben und darunter.</translation>
    </message>
    <message>
        <source>Caption of the spin total below it.</source>
        <translation>Beschriftung der Summe der Coups darunter.</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Clears the record: every counter back to 0.</source>
        <translation>Leert die Aufzeichnung: jeder Zähler zurück auf 0.</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Starts the simulation, or goes on with it.</source>
        <translation>Startet die Simulation oder setzt sie fort.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Stops the simulation. Esc does the same.</source>
        <translation>Hält die Simulation an. Esc tut dasselbe.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Saves the settings and ends Vornix.</source>
        <translation>Sichert die Einstellungen und beendet Vornix.</translation>
    </message>
    <message>
        <source>Shown while the simulation runs.</source>
        <translation>Wird angezeigt, solange die Simulation läuft.</translation>
    </message>
    <message>
        <source>A typed digit that waits for its second. Enter enters it alone, Backspace drops it.</source>
        <translation>Eine getippte Ziffer, die auf ihre zweite wartet. Eingabe trägt sie allein ein, Rücktaste verwirft sie.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>A note about the record restored at start.</source>
        <translation>Ein Hinweis zur beim Start wiederhergestellten Aufzeichnung.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>The spins entered, newest first. Del removes the selected spin, Enter corrects it.</source>
        <translation>Die eingetragenen Coups, der neueste zuerst. Entf entfernt den gewählten Coup, Eingabe korrigiert ihn.</translation>
    </message>
    <message>
        <source>File being opened</source>
        <translation>Datei, die geöffnet wird</translation>
    </message>
    <message>
        <source>The lines of the spin file being opened.</source>
        <translation>Die Zeilen der Coup-Datei, die geöffnet wird.</translation>
    </message>
    <message>
        <source>Chooses the American wheel at once.</source>
        <translation>Wählt sofort den amerikanischen Kessel.</translation>
    </message>
    <message>
        <source>Chooses the European wheel at once.</source>
        <translation>Wählt sofort den europäischen Kessel.</translation>
    </message>
    <message>
        <source>Chooses the wheel order typed beside it, with 00.</source>
        <translation>Wählt die daneben eingegebene Kesselfolge, mit 00.</translation>
    </message>
    <message>
        <source>Chooses the wheel order typed beside it, without 00.</source>
        <translation>Wählt die daneben eingegebene Kesselfolge, ohne 00.</translation>
    </message>
    <message>
        <source>American wheel order</source>
        <translation>Amerikanische Kesselfolge</translation>
    </message>
    <message>
        <source>The American wheel&apos;s pockets in order.</source>
        <translation>Die Fächer des amerikanischen Kessels der Reihe nach.</translation>
    </message>
    <message>
        <source>European wheel order</source>
        <translation>Europäische Kesselfolge</translation>
    </message>
    <message>
        <source>The European wheel&apos;s pockets in order.</source>
        <translation>Die Fächer des europäischen Kessels der Reihe nach.</translation>
    </message>
    <message>
        <source>Custom A wheel order</source>
        <translation>Eigene Kesselfolge A</translation>
    </message>
    <message>
        <source>38 pockets in wheel order, 0 to 36 and 00, separated by commas.</source>
        <translation>38 Fächer in Kesselfolge, 0 bis 36 und 00, durch Kommas getrennt.</translation>
    </message>
    <message>
        <source>Custom E wheel order</source>
        <translation>Eigene Kesselfolge E</translation>
    </message>
    <message>
        <source>37 pockets in wheel order, 0 to 36, separated by commas.</source>
        <translation>37 Fächer in Kesselfolge, 0 bis 36, durch Kommas getrennt.</translation>
    </message>
    <message>
        <source>Closes the dialog; a wheel chosen stays chosen.</source>
        <translation>Schließt den Dialog; ein gewählter Kessel bleibt gewählt.</translation>
    </message>
    <message>
        <source>Caption of the delay beside it.</source>
        <translation>Beschriftung der Pause daneben.</translation>
    </message>
    <message>
        <source>Delay in seconds</source>
        <translation>Pause in Sekunden</translation>
    </message>
    <message>
        <source>The time between two simulated spins.</source>
        <translation>Die Zeit zwischen zwei simulierten Coups.</translation>
    </message>
    <message>
        <source>The delay is in seconds.</source>
        <translation>Die Pause ist in Sekunden angegeben.</translation>
    </message>
    <message>
        <source>Sets the delay and closes the dialog.</source>
        <translation>Setzt die Pause und schließt den Dialog.</translation>
    </message>
    <message>
        <source>The program&apos;s name and version.</source>
        <translation>Name und Version des Programms.</translation>
    </message>
    <message>
        <source>Closes the box.</source>
        <translation>Schließt das Fenster.</translation>
    </message>
    <message>
        <source>Monitoring alarm: this number has come unusually often lately.</source>
        <translation>Überwachungsalarm: Diese Zahl ist in letzter Zeit ungewöhnlich oft gekommen.</translation>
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
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Unexpected error</source>
        <translation>Unerwarteter Fehler</translation>
    </message>
    <message>
        <source>Delay must be from 0 to 4294967 seconds</source>
        <translation>Die Pause muss zwischen 0 und 4294967 Sekunden liegen</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Die Datei %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Line %1 of %2 is not a spin: &apos;%3&apos;</source>
        <translation>Zeile %1 von %2 ist kein Coup: &apos;%3&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a spin: type 0 to 36, or 00</source>
        <translation>&apos;%1&apos; ist kein Coup: 0 bis 36 oder 00 eingeben</translation>
    </message>
    <message>
        <source>The wheel of that spin has no %1</source>
        <translation>Der Kessel dieses Coups hat keine %1</translation>
    </message>
    <message>
        <source>File I/O error.</source>
        <translation>Datei-E/A-Fehler.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Zugriff auf die Datei verweigert</translation>
    </message>
    <message>
        <source>A wheel string holds at most 38 pockets</source>
        <translation>Eine Kesselfolge hat höchstens 38 Fächer</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a pocket: use 0 to 37, or 00 for double zero</source>
        <translation>&apos;%1&apos; ist kein Fach: 0 bis 37 verwenden, oder 00 für die Doppelnull</translation>
    </message>
    <message>
        <source>%1 This copy of Vornix runs without autosave.</source>
        <translation>%1 Diese Instanz von Vornix läuft ohne automatisches Sichern.</translation>
    </message>
    <message>
        <source>The record cannot be kept in %1: %2.</source>
        <translation>Die Aufzeichnung kann nicht in %1 gehalten werden: %2.</translation>
    </message>
    <message>
        <source>Another copy of Vornix keeps its record in %1.</source>
        <translation>Eine andere Instanz von Vornix hält ihre Aufzeichnung in %1.</translation>
    </message>
    <message>
        <source>The last record in %1 cannot be moved aside: %2.</source>
        <translation>Die letzte Aufzeichnung in %1 kann nicht beiseitegelegt werden: %2.</translation>
    </message>
    <message>
        <source>The record in %1 cannot be read: %2.</source>
        <translation>Die Aufzeichnung in %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 cannot be written: %2. Autosave has stopped.</source>
        <translation>Das Journal der Aufzeichnung %1 kann nicht geschrieben werden: %2. Das automatische Sichern ist beendet.</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 is not a Vornix journal. It was kept as %2. %3</source>
        <translation>Das Journal der Aufzeichnung %1 ist kein Vornix-Journal. Es wurde als %2 aufbewahrt. %3</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 was written by a newer version of Vornix. It was kept as %2. %3</source>
        <translation>Das Journal der Aufzeichnung %1 stammt von einer neueren Version von Vornix. Es wurde als %2 aufbewahrt. %3</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 ends in a change that was not completely written. It was kept as %2. %3</source>
        <translation>Das Journal der Aufzeichnung %1 endet mit einer unvollständig geschriebenen Änderung. Es wurde als %2 aufbewahrt. %3</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 is damaged. It was kept as %2. %3</source>
        <translation>Das Journal der Aufzeichnung %1 ist beschädigt. Es wurde als %2 aufbewahrt. %3</translation>
    </message>
    <message>
        <source>The record starts empty.</source>
        <translation>Die Aufzeichnung beginnt leer.</translation>
    </message>
    <message>
        <source>Its sound part was restored: %1.</source>
        <translation>Sein intakter Teil wurde wiederhergestellt: %1.</translation>
    </message>
    <message>
        <source>1 spin</source>
        <translation>1 Coup</translation>
    </message>
    <message>
        <source>%1 spins</source>
        <translation>%1 Coups</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederholen: %1</translation>
    </message>
    <message>
        <source>spin %1</source>
        <translation>Coup %1</translation>
    </message>
    <message>
        <source>removal of spin %1</source>
        <translation>Entfernen von Coup %1</translation>
    </message>
    <message>
        <source>correction of %1 to %2</source>
        <translation>Korrektur von %1 auf %2</translation>
    </message>
    <message>
        <source>spin</source>
        <translation>Coup</translation>
    </message>
    <message>
        <source>removal</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>correction</source>
        <translation>Korrektur</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>„Leeren“</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>„Öffnen“</translation>
    </message>
    <message>
        <source>New Simulation</source>
        <translation>„Neue Simulation“</translation>
    </message>
    <message>
        <source>change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>Number %1</source>
        <translation>Plein %1</translation>
    </message>
    <message>
        <source>Split 0 / 00</source>
        <translation>Cheval 0 / 00</translation>
    </message>
    <message>
        <source>Five numbers 0-00-1-2-3</source>
        <translation>Fünf Zahlen 0-00-1-2-3</translation>
    </message>
    <message>
        <source>Split %1</source>
        <translation>Cheval %1</translation>
    </message>
    <message>
        <source>Corner %1</source>
        <translation>Carré %1</translation>
    </message>
    <message>
        <source>Street %1</source>
        <translation>Transversale %1</translation>
    </message>
    <message>
        <source>Six line %1</source>
        <translation>Sixain %1</translation>
    </message>
    <message>
        <source>Bottom row (2 to 1)</source>
        <translation>Untere Kolonne (2 zu 1)</translation>
    </message>
    <message>
        <source>Middle row (2 to 1)</source>
        <translation>Mittlere Kolonne (2 zu 1)</translation>
    </message>
    <message>
        <source>Top row (2 to 1)</source>
        <translation>Obere Kolonne (2 zu 1)</translation>
    </message>
    <message>
        <source>1st dozen</source>
        <translation>1. Dutzend</translation>
    </message>
    <message>
        <source>2nd dozen</source>
        <translation>2. Dutzend</translation>
    </message>
    <message>
        <source>3rd dozen</source>
        <translation>3. Dutzend</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Ungerade (Impair)</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Gerade (Pair)</translation>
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
        <translation>Sektor %1 von %2:%3</translation>
    </message>
    <message>
        <source>Sector %1 of %2</source>
        <translation>Sektor %1 von %2</translation>
    </message>
    <message>
        <source>Wins on: no number of this wheel</source>
        <translation>Gewinnt bei: keiner Zahl dieses Kessels</translation>
    </message>
    <message>
        <source>Wins on: %1</source>
        <translation>Gewinnt bei: %1</translation>
    </message>
    <message>
        <source>Numbers: %1</source>
        <translation>Zahlen: %1</translation>
    </message>
    <message>
        <source>Miss %1, Max. Miss %2, Count %3</source>
        <translation>Abstand %1, max. Abstand %2, Treffer %3</translation>
    </message>
    <message>
        <source>This bet cannot win on the wheel in force.</source>
        <translation>Diese Chance kann auf dem gewählten Kessel nicht gewinnen.</translation>
    </message>
    <message>
        <source>Expected gap between wins: %1 spins</source>
        <translation>Erwarteter Abstand zwischen Treffern: %1 Coups</translation>
    </message>
    <message>
        <source>Count %1 against %2 expected (95% band %3 to %4)</source>
        <translation>Treffer %1 gegenüber %2 erwartet (95-%-Band %3 bis %4)</translation>
    </message>
    <message>
        <source>Chance of the current miss: %1</source>
        <translation>Wahrscheinlichkeit des jetzigen Abstands: %1</translation>
    </message>
    <message>
        <source>Chance of the longest miss: %1</source>
        <translation>Wahrscheinlichkeit des längsten Abstands: %1</translation>
    </message>
    <message>
        <source>Unusual: below the %1 level. Each spin is independent: a long miss does not make a win more likely.</source>
        <translation>Ungewöhnlich: unter der Schwelle von %1. Jeder Coup ist unabhängig: ein langer Abstand macht einen Treffer nicht wahrscheinlicher.</translation>
    </message>
    <message>
        <source>No bias test on this wheel</source>
        <translation>Kein Kesselfehler-Test auf diesem Kessel</translation>
    </message>
    <message>
        <source>Too few spins for the bias test: %1 spins, %2 needed</source>
        <translation>Zu wenige Coups für den Kesselfehler-Test: %1 Coups, %2 nötig</translation>
    </message>
    <message>
        <source>No sign of bias (%1)</source>
        <translation>Kein Hinweis auf einen Kesselfehler (%1)</translation>
    </message>
    <message>
        <source>Possible bias (%1): furthest from its expectation is %2, which %3; %4</source>
        <translation>Möglicher Kesselfehler (%1): am weitesten von der Erwartung liegt %2: %3; %4</translation>
    </message>
    <message>
        <source>never came, %1 expected</source>
        <translation>kam nie, %1 erwartet</translation>
    </message>
    <message>
        <source>came once, %1 expected</source>
        <translation>kam einmal, %1 erwartet</translation>
    </message>
    <message>
        <source>came %1 times, %2 expected</source>
        <translation>kam %1-mal, %2 erwartet</translation>
    </message>
    <message>
        <source>on its own %1 after correction for %2 numbers</source>
        <translation>für sich allein %1 nach Korrektur für %2 Zahlen</translation>
    </message>
    <message>
        <source>on its own %1 after correction for %2 sectors</source>
        <translation>für sich allein %1 nach Korrektur für %2 Sektoren</translation>
    </message>
    <message>
        <source>on its own not significant after correction for %1 numbers (%2)</source>
        <translation>für sich allein nicht signifikant nach Korrektur für %1 Zahlen (%2)</translation>
    </message>
    <message>
        <source>on its own not significant after correction for %1 sectors (%2)</source>
        <translation>für sich allein nicht signifikant nach Korrektur für %1 Sektoren (%2)</translation>
    </message>
    <message>
        <source>sector %1 of %2</source>
        <translation>Sektor %1 von %2</translation>
    </message>
    <message>
        <source>Neighbours of %1</source>
        <translation>Nachbarn der %1</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>%1 sectors</source>
        <translation>%1 Sektoren</translation>
    </message>
    <message>
        <source>Stream write error: %1</source>
        <translation>Fehler beim Schreiben: %1</translation>
    </message>
    <message>
        <source>Cannot create file %1: it is a symbolic link, and Vornix does not write through links</source>
        <translation>Die Datei %1 kann nicht angelegt werden: sie ist ein symbolischer Link, und Vornix schreibt nicht durch Links</translation>
    </message>
    <message>
        <source>Cannot open file %1: the file looks like UTF-16 text: save it as plain text</source>
        <translation>Die Datei %1 kann nicht geöffnet werden: sie sieht nach UTF-16-Text aus: als reinen Text speichern</translation>
    </message>
    <message>
        <source>Cannot open file %1: the file holds no text, only NUL bytes</source>
        <translation>Die Datei %1 kann nicht geöffnet werden: sie enthält keinen Text, nur NUL-Bytes</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a regular file</source>
        <translation>&apos;%1&apos; ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a regular file: the settings were not saved</source>
        <translation>&apos;%1&apos; ist keine reguläre Datei: die Einstellungen wurden nicht gesichert</translation>
    </message>
    <message>
        <source>%1 is larger than 1 MiB: it is no settings file</source>
        <translation>%1 ist größer als 1 MiB: das ist keine Einstellungsdatei</translation>
    </message>
    <message>
        <source>%1 in %2 is a symbolic link, and Vornix does not write through links: the settings were not saved and the link is left as it is</source>
        <translation>%1 in %2 ist ein symbolischer Link, und Vornix schreibt nicht durch Links: die Einstellungen wurden nicht gesichert, und der Link bleibt, wie er ist</translation>
    </message>
    <message>
        <source>I/O error %1: %2</source>
        <translation>E/A-Fehler %1: %2</translation>
    </message>
    <message>
        <source>The record is not kept: HOME is not set, so there is no folder for it.</source>
        <translation>Die Aufzeichnung wird nicht gehalten: HOME ist nicht gesetzt, also gibt es keinen Ordner für sie.</translation>
    </message>
    <message>
        <source>The record is not kept: HOME (%1) is not an absolute path, so there is no folder for it.</source>
        <translation>Die Aufzeichnung wird nicht gehalten: HOME (%1) ist kein absoluter Pfad, also gibt es keinen Ordner für sie.</translation>
    </message>
    <message>
        <source>The record is not kept: HOME is the root folder /, and nothing is written there.</source>
        <translation>Die Aufzeichnung wird nicht gehalten: HOME ist der Wurzelordner /, und dort wird nichts geschrieben.</translation>
    </message>
    <message>
        <source>The record cannot be kept in %1: it is not an absolute path.</source>
        <translation>Die Aufzeichnung kann nicht in %1 gehalten werden: das ist kein absoluter Pfad.</translation>
    </message>
    <message>
        <source>The record cannot be kept in %1: it is not a folder.</source>
        <translation>Die Aufzeichnung kann nicht in %1 gehalten werden: das ist kein Ordner.</translation>
    </message>
    <message>
        <source>The record cannot be kept in %1: the folder belongs to another user.</source>
        <translation>Die Aufzeichnung kann nicht in %1 gehalten werden: der Ordner gehört einem anderen Benutzer.</translation>
    </message>
    <message>
        <source>The record cannot be kept in %1: others may write in the folder. Make it private (chmod 700) to keep the record there.</source>
        <translation>Die Aufzeichnung kann nicht in %1 gehalten werden: andere dürfen in den Ordner schreiben. Machen Sie ihn privat (chmod 700), um die Aufzeichnung dort zu halten.</translation>
    </message>
    <message>
        <source>The record cannot be kept in %1: the lock file %2 cannot be made: %3.</source>
        <translation>Die Aufzeichnung kann nicht in %1 gehalten werden: die Sperrdatei %2 kann nicht angelegt werden: %3.</translation>
    </message>
    <message>
        <source>A lock file in %1 that no running copy of Vornix held was replaced.</source>
        <translation>Eine Sperrdatei in %1, die keine laufende Instanz von Vornix hielt, wurde ersetzt.</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 cannot be compacted: %2. Autosave has stopped.</source>
        <translation>Das Journal der Aufzeichnung %1 kann nicht verdichtet werden: %2. Das automatische Sichern ist beendet.</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 is not a Vornix journal and cannot be moved aside, so it is left as it is. %2</source>
        <translation>Das Journal der Aufzeichnung %1 ist kein Vornix-Journal und kann nicht beiseitegelegt werden; es bleibt, wie es ist. %2</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 was written by a newer version of Vornix and cannot be moved aside, so it is left as it is. %2</source>
        <translation>Das Journal der Aufzeichnung %1 stammt von einer neueren Version von Vornix und kann nicht beiseitegelegt werden; es bleibt, wie es ist. %2</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 ends in a change that was not completely written and cannot be moved aside, so it is left as it is. %2</source>
        <translation>Das Journal der Aufzeichnung %1 endet mit einer unvollständig geschriebenen Änderung und kann nicht beiseitegelegt werden; es bleibt, wie es ist. %2</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 is damaged and cannot be moved aside, so it is left as it is. %2</source>
        <translation>Das Journal der Aufzeichnung %1 ist beschädigt und kann nicht beiseitegelegt werden; es bleibt, wie es ist. %2</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 is a symbolic link, not a journal and cannot be moved aside, so it is left as it is. %2</source>
        <translation>Das Journal der Aufzeichnung %1 ist ein symbolischer Link, kein Journal und kann nicht beiseitegelegt werden; es bleibt, wie es ist. %2</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 is not a regular file and cannot be moved aside, so it is left as it is. %2</source>
        <translation>Das Journal der Aufzeichnung %1 ist keine reguläre Datei und kann nicht beiseitegelegt werden; es bleibt, wie es ist. %2</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 is larger than any journal of Vornix and cannot be moved aside, so it is left as it is. %2</source>
        <translation>Das Journal der Aufzeichnung %1 ist größer als jedes Journal von Vornix und kann nicht beiseitegelegt werden; es bleibt, wie es ist. %2</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 is a symbolic link, not a journal. It was kept as %2. %3</source>
        <translation>Das Journal der Aufzeichnung %1 ist ein symbolischer Link, kein Journal. Es wurde als %2 aufbewahrt. %3</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 is not a regular file. It was kept as %2. %3</source>
        <translation>Das Journal der Aufzeichnung %1 ist keine reguläre Datei. Es wurde als %2 aufbewahrt. %3</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 is larger than any journal of Vornix. It was kept as %2. %3</source>
        <translation>Das Journal der Aufzeichnung %1 ist größer als jedes Journal von Vornix. Es wurde als %2 aufbewahrt. %3</translation>
    </message>
    <message>
        <source>%1 The folder %2 cannot be written (%3), so the record is not kept there.</source>
        <translation>%1 In den Ordner %2 kann nicht geschrieben werden (%3), also wird die Aufzeichnung dort nicht gehalten.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written (%2), so the record is not kept there.</source>
        <translation>In den Ordner %1 kann nicht geschrieben werden (%2), also wird die Aufzeichnung dort nicht gehalten.</translation>
    </message>
    <message>
        <source>The record was restored from %1.</source>
        <translation>Die Aufzeichnung wurde aus %1 wiederhergestellt.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes</source>
        <translation>%1 ist größer als %2 Bytes</translation>
    </message>
    <message>
        <source>%1 by Monte Carlo</source>
        <translation>%1 nach Monte Carlo</translation>
    </message>
    <message>
        <source>The list of tables %1 is damaged (%2). It was kept as %3, and the other tables are listed as closed tables.</source>
        <translation>Die Liste der Tische %1 ist beschädigt (%2). Sie wurde als %3 aufbewahrt, und die anderen Tische sind als geschlossene Tische aufgeführt.</translation>
    </message>
    <message>
        <source>The list of tables %1 is damaged (%2) and cannot be moved aside. Only the first table was opened.</source>
        <translation>Die Liste der Tische %1 ist beschädigt (%2) und kann nicht beiseitegelegt werden. Nur der erste Tisch wurde geöffnet.</translation>
    </message>
    <message>
        <source>The list of tables %1 cannot be written: %2.</source>
        <translation>Die Liste der Tische %1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>sie kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>it is not a list of tables of Vornix</source>
        <translation>sie ist keine Liste der Tische von Vornix</translation>
    </message>
    <message>
        <source>it was written by a newer version of Vornix</source>
        <translation>sie stammt von einer neueren Version von Vornix</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>sie ist zu groß</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>sie ist leer</translation>
    </message>
    <message>
        <source>its last line is cut short</source>
        <translation>ihre letzte Zeile ist abgeschnitten</translation>
    </message>
    <message>
        <source>the next table&apos;s number is missing</source>
        <translation>die Nummer des nächsten Tisches fehlt</translation>
    </message>
    <message>
        <source>the table in front is missing</source>
        <translation>der vorderste Tisch fehlt</translation>
    </message>
    <message>
        <source>it is not a table</source>
        <translation>sie nennt keinen Tisch</translation>
    </message>
    <message>
        <source>an open table follows a closed one</source>
        <translation>ein offener Tisch folgt auf einen geschlossenen</translation>
    </message>
    <message>
        <source>the table&apos;s number is not a number</source>
        <translation>die Nummer des Tisches ist keine Zahl</translation>
    </message>
    <message>
        <source>the table&apos;s number is listed twice</source>
        <translation>die Nummer des Tisches steht zweimal da</translation>
    </message>
    <message>
        <source>the table&apos;s number is not below the next one</source>
        <translation>die Nummer des Tisches liegt nicht unter der nächsten</translation>
    </message>
    <message>
        <source>the wheel is unknown</source>
        <translation>der Kessel ist unbekannt</translation>
    </message>
    <message>
        <source>the first table has a wheel of its own</source>
        <translation>der erste Tisch hat einen eigenen Kessel</translation>
    </message>
    <message>
        <source>the table has no wheel</source>
        <translation>der Tisch hat keinen Kessel</translation>
    </message>
    <message>
        <source>a text is badly written</source>
        <translation>ein Text ist fehlerhaft geschrieben</translation>
    </message>
    <message>
        <source>a custom wheel is too long</source>
        <translation>ein eigener Kessel ist zu lang</translation>
    </message>
    <message>
        <source>the name is not one line of text</source>
        <translation>der Name ist keine einzelne Textzeile</translation>
    </message>
    <message>
        <source>too many tables</source>
        <translation>zu viele Tische</translation>
    </message>
    <message>
        <source>too many closed tables</source>
        <translation>zu viele geschlossene Tische</translation>
    </message>
    <message>
        <source>the first table is closed</source>
        <translation>der erste Tisch ist geschlossen</translation>
    </message>
    <message>
        <source>the first table is missing</source>
        <translation>der erste Tisch fehlt</translation>
    </message>
    <message>
        <source>the table in front is not open</source>
        <translation>der vorderste Tisch ist nicht geöffnet</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>sie ist ein symbolischer Link</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Count</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>Max. Miss</source>
        <translation>Max. Abstand</translation>
    </message>
    <message>
        <source>Miss</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>&amp;Clear all</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>Sto&amp;pp</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Ende</translation>
    </message>
    <message>
        <source>Simulation mode</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Simulation</source>
        <translation>&amp;Neue Simulation</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>E&amp;dit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Re&amp;move spin</source>
        <translation>Coup &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Correct spin...</source>
        <translation>Coup &amp;korrigieren...</translation>
    </message>
    <message>
        <source>Show/Hide Numbers</source>
        <translation>Pleins ein-/ausblenden</translation>
    </message>
    <message>
        <source>Show/Hide Double</source>
        <translation>Chevals ein-/ausblenden</translation>
    </message>
    <message>
        <source>Show/Hide Four</source>
        <translation>Carrés ein-/ausblenden</translation>
    </message>
    <message>
        <source>Show/Hide Columns</source>
        <translation>Transversalen ein-/ausblenden</translation>
    </message>
    <message>
        <source>Show/Hide Two Columns</source>
        <translation>Sixains ein-/ausblenden</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statistik...</translation>
    </message>
    <message>
        <source>Show Miss</source>
        <translation>Abstand zeigen</translation>
    </message>
    <message>
        <source>Show Max. Miss</source>
        <translation>Max. Abstand zeigen</translation>
    </message>
    <message>
        <source>Show Count</source>
        <translation>Treffer zeigen</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>&amp;Counter</source>
        <translation>&amp;Zähler</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Roulette wheel</source>
        <translation>Roulettekessel</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation>&amp;Tempo</translation>
    </message>
    <message>
        <source>&amp;Highlight unusual misses</source>
        <translation>&amp;Ungewöhnliche Abstände hervorheben</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Aus</translation>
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
        <translation>Aufzeichnung beim Start &amp;wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>2 to 1</source>
        <translation>2 zu 1</translation>
    </message>
    <message>
        <source>1st 12</source>
        <translation>1. 12</translation>
    </message>
    <message>
        <source>2nd 12</source>
        <translation>2. 12</translation>
    </message>
    <message>
        <source>3rd 12</source>
        <translation>3. 12</translation>
    </message>
    <message>
        <source>1 - 18</source>
        <translation>1 - 18</translation>
    </message>
    <message>
        <source>even</source>
        <translation>Pair</translation>
    </message>
    <message>
        <source>red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>black</source>
        <translation>Schw.</translation>
    </message>
    <message>
        <source>odd</source>
        <translation>Impair</translation>
    </message>
    <message>
        <source>19-36</source>
        <translation>19-36</translation>
    </message>
    <message>
        <source>2 Sectors</source>
        <translation>2 Sektoren</translation>
    </message>
    <message>
        <source>3 Sectors</source>
        <translation>3 Sektoren</translation>
    </message>
    <message>
        <source>4 Sectors</source>
        <translation>4 Sektoren</translation>
    </message>
    <message>
        <source>Spin limit reached: save the spins, then Clear all to go on</source>
        <translation>Limit erreicht: Coups speichern, dann Leeren</translation>
    </message>
    <message>
        <source>32767 spins, the most that can be counted: further spins change nothing</source>
        <translation>32767 Coups, mehr kann nicht gezählt werden: weitere Coups ändern nichts</translation>
    </message>
    <message>
        <source>Count</source>
        <comment>spins counted in all</comment>
        <translation>Coups</translation>
    </message>
    <message>
        <source>&amp;0.1%</source>
        <translation>&amp;0,1 %</translation>
    </message>
    <message>
        <source>&amp;Import Spins...</source>
        <translation>Coups &amp;importieren...</translation>
    </message>
    <message>
        <source>&amp;Paste Spins</source>
        <translation>Coups ein&amp;fügen</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>Sequential &amp;monitoring</source>
        <translation>Se&amp;quenzielle Überwachung</translation>
    </message>
    <message>
        <source>New &amp;Table</source>
        <translation>Neuer &amp;Tisch</translation>
    </message>
    <message>
        <source>&amp;Close Table</source>
        <translation>Tisch s&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Reopen Closed Table</source>
        <translation>Geschlossenen Tisch &amp;wieder öffnen</translation>
    </message>
</context>
<context>
    <name>vornix::ui::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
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
        <translation>Pause</translation>
    </message>
    <message>
        <source>Sec.</source>
        <translation>Sek.</translation>
    </message>
</context>
<context>
    <name>vornix::ui::FileCommands</name>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>VNS files (*.vns)</source>
        <translation>VNS-Dateien (*.vns)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>VNS files (*.VNS)</source>
        <translation>VNS-Dateien (*.VNS)</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Datei löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Erase %1?</source>
        <translation>%1 löschen?</translation>
    </message>
    <message>
        <source>Ignored %1 bytes after a NUL</source>
        <translation>%1 Bytes nach NUL ignoriert</translation>
    </message>
    <message>
        <source>Left out %1 newest spins</source>
        <translation>%1 neue Coups ausgelassen</translation>
    </message>
    <message>
        <source>Left out the newest spin</source>
        <translation>Neuester Coup ausgelassen</translation>
    </message>
    <message>
        <source>Import spins</source>
        <translation>Coups importieren</translation>
    </message>
    <message>
        <source>Text and CSV files (*.txt *.csv)</source>
        <translation>Text- und CSV-Dateien (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Spins (CSV) (*.csv)</source>
        <translation>Coups (CSV) (*.csv)</translation>
    </message>
    <message>
        <source>Figures of the labels (CSV) (*.csv)</source>
        <translation>Werte der Felder (CSV) (*.csv)</translation>
    </message>
</context>
<context>
    <name>vornix::ui::HelpWindow</name>
    <message>
        <source>Vornix Help</source>
        <translation>Vornix-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
</context>
<context>
    <name>vornix::ui::ImportSpinsDialog</name>
    <message>
        <source>Import Spins</source>
        <translation>Coups importieren</translation>
    </message>
    <message>
        <source>The first rows of the file</source>
        <translation>Die ersten Zeilen der Datei</translation>
    </message>
    <message>
        <source>&amp;Column:</source>
        <translation>&amp;Spalte:</translation>
    </message>
    <message>
        <source>First row is a &amp;header</source>
        <translation>Erste Zeile ist eine &amp;Überschrift</translation>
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
        <translation>Coup korrigieren</translation>
    </message>
    <message>
        <source>The right number for %1:</source>
        <translation>Die richtige Zahl für %1:</translation>
    </message>
    <message>
        <source>Restored 1 spin</source>
        <translation>1 Coup wiederhergestellt</translation>
    </message>
    <message>
        <source>Restored %1 spins</source>
        <translation>%1 Coups wiederhergestellt</translation>
    </message>
    <message>
        <source>Old lock replaced</source>
        <translation>Alte Sperre ersetzt</translation>
    </message>
    <message>
        <source>The statistics window cannot be opened: %1</source>
        <translation>Das Statistikfenster kann nicht geöffnet werden: %1</translation>
    </message>
</context>
<context>
    <name>vornix::ui::PasteSpinsDialog</name>
    <message>
        <source>Paste Spins</source>
        <translation>Coups einfügen</translation>
    </message>
</context>
<context>
    <name>vornix::ui::SpinListPreview</name>
    <message>
        <source>&amp;Newest first, as in a spin file</source>
        <translation>&amp;Neueste zuerst, wie in einer Coup-Datei</translation>
    </message>
    <message>
        <source>&amp;Oldest first</source>
        <translation>Ä&amp;lteste zuerst</translation>
    </message>
    <message>
        <source>The spins are listed:</source>
        <translation>Die Coups sind aufgeführt:</translation>
    </message>
    <message>
        <source>Spins to enter, oldest first</source>
        <translation>Einzutragende Coups, älteste zuerst</translation>
    </message>
    <message>
        <source>Pieces that are no spin</source>
        <translation>Teile, die kein Coup sind</translation>
    </message>
    <message>
        <source>No spins found.</source>
        <translation>Keine Coups gefunden.</translation>
    </message>
    <message>
        <source>Spins to enter, oldest first: %1</source>
        <translation>Einzutragende Coups, älteste zuerst: %1</translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <translation>Nicht gelesen: %1</translation>
    </message>
    <message>
        <source>piece %1, line %2, column %3: %4</source>
        <translation>Teil %1, Zeile %2, Spalte %3: %4</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>The wheel in force has no %1 (spin %2 of the list): nothing is entered.</source>
        <translation>Der gewählte Kessel hat keine %1 (Coup %2 der Liste): nichts wird eingetragen.</translation>
    </message>
    <message>
        <source>The record has room for %1 more spins and the list holds %2: nothing is entered.</source>
        <translation>Die Aufzeichnung hat Platz für %1 weitere Coups, die Liste enthält %2: nichts wird eingetragen.</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>The record has room for 1 more spin and the list holds %1: nothing is entered.</source>
        <translation>Die Aufzeichnung hat Platz für 1 weiteren Coup, die Liste enthält %1: nichts wird eingetragen.</translation>
    </message>
</context>
<context>
    <name>vornix::ui::StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>&amp;Spins:</source>
        <translation>&amp;Coups:</translation>
    </message>
    <message>
        <source>All spins</source>
        <translation>Alle Coups</translation>
    </message>
    <message>
        <source>Last 37</source>
        <translation>Letzte 37</translation>
    </message>
    <message>
        <source>Last 100</source>
        <translation>Letzte 100</translation>
    </message>
    <message>
        <source>Last 500</source>
        <translation>Letzte 500</translation>
    </message>
    <message>
        <source>Last 1000</source>
        <translation>Letzte 1000</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>Als CS&amp;V exportieren...</translation>
    </message>
    <message>
        <source>Export &amp;PNG...</source>
        <translation>Als &amp;PNG exportieren...</translation>
    </message>
    <message>
        <source>Export table</source>
        <translation>Tabelle exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export chart</source>
        <translation>Diagramm exportieren</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>By &amp;wheel position</source>
        <translation>Nach &amp;Kesselposition</translation>
    </message>
    <message>
        <source>By &amp;number</source>
        <translation>Nach &amp;Zahl</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>Reihenfolge:</translation>
    </message>
    <message>
        <source>Count of each pocket (red: outside the 95% band)</source>
        <translation>Treffer je Fach (rot: außerhalb des 95-%-Bands)</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>95% band</source>
        <translation>95-%-Band</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Erwartet</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Band from</source>
        <translation>Band von</translation>
    </message>
    <message>
        <source>Band to</source>
        <translation>Band bis</translation>
    </message>
    <message>
        <source>Outside band</source>
        <translation>Außerhalb des Bands</translation>
    </message>
    <message>
        <source>&amp;Frequencies</source>
        <translation>&amp;Häufigkeiten</translation>
    </message>
    <message>
        <source>Furthest from expectation:</source>
        <translation>Am weitesten von der Erwartung entfernt:</translation>
    </message>
    <message>
        <source>The test for the numbers and for each sector cut:</source>
        <translation>Der Test für die Zahlen und für jede Sektoreinteilung:</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>df</source>
        <translation>FG</translation>
    </message>
    <message>
        <source>p-value</source>
        <translation>p-Wert</translation>
    </message>
    <message>
        <source>Spins</source>
        <translation>Coups</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Urteil</translation>
    </message>
    <message>
        <source>&amp;Bias test</source>
        <translation>Kessel&amp;fehler</translation>
    </message>
    <message>
        <source>Gaps between wins of single numbers</source>
        <translation>Abstände zwischen Treffern einzelner Zahlen</translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>Beobachtet</translation>
    </message>
    <message>
        <source>Spins from one win to the next</source>
        <translation>Coups von einem Treffer zum nächsten</translation>
    </message>
    <message>
        <source>Gaps</source>
        <translation>Abstände</translation>
    </message>
    <message>
        <source>Gap from</source>
        <translation>Abstand von</translation>
    </message>
    <message>
        <source>Gap to</source>
        <translation>Abstand bis</translation>
    </message>
    <message>
        <source>&amp;Gaps</source>
        <translation>&amp;Abstände</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Miss</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Max. Miss</source>
        <translation>Max. Abstand</translation>
    </message>
    <message>
        <source>Chance of miss</source>
        <translation>W. des Abstands</translation>
    </message>
    <message>
        <source>Chance of max. miss</source>
        <translation>W. des max. Abstands</translation>
    </message>
    <message>
        <source>&amp;Named bets</source>
        <translation>A&amp;nnoncen</translation>
    </message>
    <message>
        <source>Last %1 of %2</source>
        <translation>Letzte %1 von %2</translation>
    </message>
    <message>
        <source>%1 (fewer than %2)</source>
        <translation>%1 (weniger als %2)</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>No number has come twice yet, so there is no gap to show.</source>
        <translation>Noch keine Zahl kam zweimal, daher gibt es keinen Abstand zu zeigen.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>it is a symbolic link, and Vornix does not write through links</source>
        <translation>sie ist ein symbolischer Link, und Vornix schreibt nicht durch Links</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>Cannot write %1: the picture cannot be made</source>
        <translation>%1 kann nicht geschrieben werden: das Bild kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>95% interval of the chance</source>
        <translation>95-%-Intervall der Wahrscheinlichkeit</translation>
    </message>
    <message>
        <source>Chance from</source>
        <translation>W. von</translation>
    </message>
    <message>
        <source>Chance to</source>
        <translation>W. bis</translation>
    </message>
    <message>
        <source>Chance above 1/36</source>
        <translation>W. über 1/36</translation>
    </message>
    <message>
        <source>At this record length the test would see a pocket at %1 with 80% power</source>
        <translation>Bei dieser Länge der Aufzeichnung erkennt der Test ein Fach mit %1 mit 80 % Trennschärfe</translation>
    </message>
    <message>
        <source>The test would need %1 spins to see a pocket at %2 with 80% power</source>
        <translation>Der Test bräuchte %1 Coups, um ein Fach mit %2 mit 80 % Trennschärfe zu erkennen</translation>
    </message>
    <message>
        <source>Strongest arc: none yet</source>
        <translation>Auffälligster Bogen: noch keiner</translation>
    </message>
    <message>
        <source>Holm p-value</source>
        <translation>p-Wert nach Holm</translation>
    </message>
    <message>
        <source>Expected within the span</source>
        <translation>Erwartet innerhalb der Spanne</translation>
    </message>
    <message>
        <source>A number the wheel names twice is measured from its first pocket.</source>
        <translation>Eine Zahl, die der Kessel zweimal nennt, wird von ihrem ersten Fach aus gemessen.</translation>
    </message>
    <message>
        <source>Distance on the wheel from one spin to the next</source>
        <translation>Abstand im Kessel von einem Coup zum nächsten</translation>
    </message>
    <message>
        <source>Pockets clockwise</source>
        <translation>Fächer im Uhrzeigersinn</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>&amp;Dealer&apos;s signature</source>
        <translation>&amp;Signatur des Croupiers</translation>
    </message>
    <message>
        <source>%1 spins per hour</source>
        <translation>%1 Coups pro Stunde</translation>
    </message>
    <message numerus="yes">
        <source>%n spins</source>
        <translation>
            <numerusform>%n Coup</numerusform>
            <numerusform>%n Coups</numerusform>
        </translation>
    </message>
    <message>
        <source>Strongest arc: %1 (%2 pockets), %3 against %4 expected, z = %5, %6 by Monte Carlo (%7 draws, seed %8)</source>
        <translation>Auffälligster Bogen: %1 (%2 Fächer), %3 gegen %4 erwartet, z = %5, %6 nach Monte Carlo (%7 Ziehungen, Startwert %8)</translation>
    </message>
    <message numerus="yes">
        <source>%n runs</source>
        <translation>
            <numerusform>%n Serie</numerusform>
            <numerusform>%n Serien</numerusform>
        </translation>
    </message>
    <message>
        <source>Runs of red and black: %1, %2 expected, z = %3, %4</source>
        <translation>Serien von Rot und Schwarz: %1, %2 erwartet, z = %3, %4</translation>
    </message>
    <message>
        <source>Runs of high and low: %1, %2 expected, z = %3, %4</source>
        <translation>Serien von Passe und Manque: %1, %2 erwartet, z = %3, %4</translation>
    </message>
    <message>
        <source>%1 by Monte Carlo (%2 draws, seed %3)</source>
        <translation>%1 nach Monte Carlo (%2 Ziehungen, Startwert %3)</translation>
    </message>
    <message>
        <source>χ² = %1, df = %2, %3 (%4)</source>
        <translation>χ² = %1, FG = %2, %3 (%4)</translation>
    </message>
    <message numerus="yes">
        <source>%n spins counted</source>
        <translation>
            <numerusform>%n Coup gezählt</numerusform>
            <numerusform>%n Coups gezählt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, on average %2 spins (%3 expected)</source>
        <translation>%1, im Mittel %2 Coups (%3 erwartet)</translation>
    </message>
    <message numerus="yes">
        <source>%n gaps</source>
        <translation>
            <numerusform>%n Abstand</numerusform>
            <numerusform>%n Abstände</numerusform>
        </translation>
    </message>
    <message>
        <source>Dealer&apos;s signature: χ² = %1, df = %2, %3 (%4)</source>
        <translation>Signatur des Croupiers: χ² = %1, FG = %2, %3 (%4)</translation>
    </message>
    <message numerus="yes">
        <source>%n spin pairs</source>
        <translation>
            <numerusform>%n Coup-Paar</numerusform>
            <numerusform>%n Coup-Paare</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Most frequent distance: %n pockets.</source>
        <translation>
            <numerusform>Häufigster Abstand: %n Fach.</numerusform>
            <numerusform>Häufigster Abstand: %n Fächer.</numerusform>
        </translation>
    </message>
    <message>
        <source>p being worked out</source>
        <translation>p wird berechnet</translation>
    </message>
    <message>
        <source>Working out the p-value by Monte Carlo…</source>
        <translation>p-Wert wird nach Monte Carlo berechnet…</translation>
    </message>
    <message>
        <source>working…</source>
        <translation>wird berechnet…</translation>
    </message>
</context>
<context>
    <name>vornix::ui::TableTabs</name>
    <message>
        <source>Table %1</source>
        <translation>Tisch %1</translation>
    </message>
    <message>
        <source>No more than %1 tables can be open at once.</source>
        <translation>Es können höchstens %1 Tische zugleich geöffnet sein.</translation>
    </message>
    <message>
        <source>Close &quot;%1&quot;? Its spin is kept: File &gt; Reopen Closed Table brings the table back.</source>
        <translation>„%1“ schließen? Sein Coup bleibt erhalten: Datei &gt; Geschlossenen Tisch wieder öffnen holt den Tisch zurück.</translation>
    </message>
    <message>
        <source>Close &quot;%1&quot;? Its %2 spins are kept: File &gt; Reopen Closed Table brings the table back.</source>
        <translation>„%1“ schließen? Seine %2 Coups bleiben erhalten: Datei &gt; Geschlossenen Tisch wieder öffnen holt den Tisch zurück.</translation>
    </message>
    <message>
        <source>Rename Table</source>
        <translation>Tisch umbenennen</translation>
    </message>
    <message>
        <source>Name of the table:</source>
        <translation>Name des Tisches:</translation>
    </message>
</context>
<context>
    <name>vornix::ui::WheelDialog</name>
    <message>
        <source>American</source>
        <translation>Amerika</translation>
    </message>
    <message>
        <source>European</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Custom A</source>
        <translation>Eigener A</translation>
    </message>
    <message>
        <source>Custom E</source>
        <translation>Eigener E</translation>
    </message>
    <message>
        <source>Roulette wheel</source>
        <translation>Roulettekessel</translation>
    </message>
</context>
</TS>
