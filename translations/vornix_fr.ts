<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Accessibility</name>
    <message>
        <source>Miss</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Max. Miss</source>
        <translation>Écart max.</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Sorties</translation>
    </message>
    <message>
        <source>Wins on %1.</source>
        <translation>Gagne sur %1.</translation>
    </message>
    <message>
        <source>Wins on the pockets listed below it.</source>
        <translation>Gagne sur les cases indiquées en dessous.</translation>
    </message>
    <message>
        <source>Highlighted in red: an unusually long miss.</source>
        <translation>Surligné en rouge : un écart inhabituellement long.</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>%1 number: enters the spin %2.</source>
        <translation>Numéro %1 : saisit le coup %2.</translation>
    </message>
    <message>
        <source>The last spin.</source>
        <translation>Le dernier coup.</translation>
    </message>
    <message>
        <source>Spins: %1</source>
        <translation>Coups : %1</translation>
    </message>
    <message>
        <source>The spins counted since Clear all. Spin limit reached, shown in red: %1.</source>
        <translation>Les coups comptés depuis « Effacer ». Limite atteinte, affichée en rouge : %1.</translation>
    </message>
    <message>
        <source>The spins counted since Clear all.</source>
        <translation>Les coups comptés depuis « Effacer ».</translation>
    </message>
    <message>
        <source>Waiting digit: %1</source>
        <translation>Chiffre en attente : %1</translation>
    </message>
    <message>
        <source>The pockets of %1.</source>
        <translation>Les cases de %1.</translation>
    </message>
    <message>
        <source>Shown while no more spins can be counted.</source>
        <translation>Affiché tant qu’aucun autre coup ne peut être compté.</translation>
    </message>
    <message>
        <source>The counter every bet label shows.</source>
        <translation>Le compteur que montre chaque étiquette de mise.</translation>
    </message>
    <message>
        <source>Caption of the box of %1.</source>
        <translation>Légende de la case de %1.</translation>
    </message>
    <message>
        <source>Caption of the line of wheel sectors beside and below it.</source>
        <translation>Légende de la ligne des secteurs du cylindre à côté et en dessous.</translation>
    </message>
    <message>
        <source>Caption of the spin total below it.</source>
        <translation>Légende du total des coups en dessous.</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Clears the record: every counter back to 0.</source>
        <translation>Efface l’enregistrement : chaque compteur revient à 0.</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Starts the simulation, or goes on with it.</source>
        <translation>Lance la simulation, ou la poursuit.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Stops the simulation. Esc does the same.</source>
        <translation>Arrête la simulation. Échap fait de même.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Saves the settings and ends Vornix.</source>
        <translation>Enregistre les réglages et quitte Vornix.</translation>
    </message>
    <message>
        <source>Shown while the simulation runs.</source>
        <translation>Affiché pendant que la simulation tourne.</translation>
    </message>
    <message>
        <source>A typed digit that waits for its second. Enter enters it alone, Backspace drops it.</source>
        <translation>Un chiffre tapé qui attend le second. Entrée le saisit seul, Retour arrière l’abandonne.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>A note about the record restored at start.</source>
        <translation>Une note sur l’enregistrement restauré au démarrage.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>The spins entered, newest first. Del removes the selected spin, Enter corrects it.</source>
        <translation>Les coups saisis, le plus récent en premier. Suppr retire le coup choisi, Entrée le corrige.</translation>
    </message>
    <message>
        <source>File being opened</source>
        <translation>Fichier en cours d’ouverture</translation>
    </message>
    <message>
        <source>The lines of the spin file being opened.</source>
        <translation>Les lignes du fichier de coups en cours d’ouverture.</translation>
    </message>
    <message>
        <source>Chooses the American wheel at once.</source>
        <translation>Choisit aussitôt le cylindre américain.</translation>
    </message>
    <message>
        <source>Chooses the European wheel at once.</source>
        <translation>Choisit aussitôt le cylindre européen.</translation>
    </message>
    <message>
        <source>Chooses the wheel order typed beside it, with 00.</source>
        <translation>Choisit l’ordre du cylindre saisi à côté, avec 00.</translation>
    </message>
    <message>
        <source>Chooses the wheel order typed beside it, without 00.</source>
        <translation>Choisit l’ordre du cylindre saisi à côté, sans 00.</translation>
    </message>
    <message>
        <source>American wheel order</source>
        <translation>Ordre du cylindre américain</translation>
    </message>
    <message>
        <source>The American wheel&apos;s pockets in order.</source>
        <translation>Les cases du cylindre américain dans l’ordre.</translation>
    </message>
    <message>
        <source>European wheel order</source>
        <translation>Ordre du cylindre européen</translation>
    </message>
    <message>
        <source>The European wheel&apos;s pockets in order.</source>
        <translation>Les cases du cylindre européen dans l’ordre.</translation>
    </message>
    <message>
        <source>Custom A wheel order</source>
        <translation>Ordre de cylindre perso A</translation>
    </message>
    <message>
        <source>38 pockets in wheel order, 0 to 36 and 00, separated by commas.</source>
        <translation>38 cases dans l’ordre du cylindre, 0 à 36 et 00, séparées par des virgules.</translation>
    </message>
    <message>
        <source>Custom E wheel order</source>
        <translation>Ordre de cylindre perso E</translation>
    </message>
    <message>
        <source>37 pockets in wheel order, 0 to 36, separated by commas.</source>
        <translation>37 cases dans l’ordre du cylindre, 0 à 36, séparées par des virgules.</translation>
    </message>
    <message>
        <source>Closes the dialog; a wheel chosen stays chosen.</source>
        <translation>Ferme la boîte de dialogue ; un cylindre choisi reste choisi.</translation>
    </message>
    <message>
        <source>Caption of the delay beside it.</source>
        <translation>Légende du délai à côté.</translation>
    </message>
    <message>
        <source>Delay in seconds</source>
        <translation>Délai en secondes</translation>
    </message>
    <message>
        <source>The time between two simulated spins.</source>
        <translation>Le temps entre deux coups simulés.</translation>
    </message>
    <message>
        <source>The delay is in seconds.</source>
        <translation>Le délai est en secondes.</translation>
    </message>
    <message>
        <source>Sets the delay and closes the dialog.</source>
        <translation>Règle le délai et ferme la boîte de dialogue.</translation>
    </message>
    <message>
        <source>The program&apos;s name and version.</source>
        <translation>Le nom et la version du programme.</translation>
    </message>
    <message>
        <source>Closes the box.</source>
        <translation>Ferme la fenêtre.</translation>
    </message>
    <message>
        <source>Monitoring alarm: this number has come unusually often lately.</source>
        <translation>Alarme de surveillance : ce numéro est sorti inhabituellement souvent ces derniers temps.</translation>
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
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Unexpected error</source>
        <translation>Erreur inattendue</translation>
    </message>
    <message>
        <source>Delay must be from 0 to 4294967 seconds</source>
        <translation>Le délai doit être compris entre 0 et 4294967 secondes</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d’ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Line %1 of %2 is not a spin: &apos;%3&apos;</source>
        <translation>La ligne %1 de %2 n’est pas un coup : &apos;%3&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a spin: type 0 to 36, or 00</source>
        <translation>&apos;%1&apos; n’est pas un coup : tapez 0 à 36, ou 00</translation>
    </message>
    <message>
        <source>The wheel of that spin has no %1</source>
        <translation>Le cylindre de ce coup n’a pas de %1</translation>
    </message>
    <message>
        <source>File I/O error.</source>
        <translation>Erreur d’entrée-sortie de fichier.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>A wheel string holds at most 38 pockets</source>
        <translation>Une suite de cylindre compte au plus 38 cases</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; n’est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a pocket: use 0 to 37, or 00 for double zero</source>
        <translation>&apos;%1&apos; n’est pas une case : utilisez 0 à 37, ou 00 pour le double zéro</translation>
    </message>
    <message>
        <source>%1 This copy of Vornix runs without autosave.</source>
        <translation>%1 Cette instance de Vornix fonctionne sans sauvegarde automatique.</translation>
    </message>
    <message>
        <source>The record cannot be kept in %1: %2.</source>
        <translation>L’enregistrement ne peut pas être conservé dans %1 : %2.</translation>
    </message>
    <message>
        <source>Another copy of Vornix keeps its record in %1.</source>
        <translation>Une autre instance de Vornix conserve son enregistrement dans %1.</translation>
    </message>
    <message>
        <source>The last record in %1 cannot be moved aside: %2.</source>
        <translation>Le dernier enregistrement dans %1 ne peut pas être mis de côté : %2.</translation>
    </message>
    <message>
        <source>The record in %1 cannot be read: %2.</source>
        <translation>L’enregistrement dans %1 ne peut pas être lu : %2.</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 cannot be written: %2. Autosave has stopped.</source>
        <translation>Le journal de l’enregistrement %1 ne peut pas être écrit : %2. La sauvegarde automatique est arrêtée.</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 is not a Vornix journal. It was kept as %2. %3</source>
        <translation>Le journal de l’enregistrement %1 n’est pas un journal Vornix. Il a été conservé sous %2. %3</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 was written by a newer version of Vornix. It was kept as %2. %3</source>
        <translation>Le journal de l’enregistrement %1 a été écrit par une version plus récente de Vornix. Il a été conservé sous %2. %3</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 ends in a change that was not completely written. It was kept as %2. %3</source>
        <translation>Le journal de l’enregistrement %1 se termine par une modification écrite incomplètement. Il a été conservé sous %2. %3</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 is damaged. It was kept as %2. %3</source>
        <translation>Le journal de l’enregistrement %1 est endommagé. Il a été conservé sous %2. %3</translation>
    </message>
    <message>
        <source>The record starts empty.</source>
        <translation>L’enregistrement repart de zéro.</translation>
    </message>
    <message>
        <source>Its sound part was restored: %1.</source>
        <translation>Sa partie intacte a été restaurée : %1.</translation>
    </message>
    <message>
        <source>1 spin</source>
        <translation>1 coup</translation>
    </message>
    <message>
        <source>%1 spins</source>
        <translation>%1 coups</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annuler %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rétablir %1</translation>
    </message>
    <message>
        <source>spin %1</source>
        <translation>le coup %1</translation>
    </message>
    <message>
        <source>removal of spin %1</source>
        <translation>le retrait du coup %1</translation>
    </message>
    <message>
        <source>correction of %1 to %2</source>
        <translation>la correction de %1 en %2</translation>
    </message>
    <message>
        <source>spin</source>
        <translation>le coup</translation>
    </message>
    <message>
        <source>removal</source>
        <translation>le retrait</translation>
    </message>
    <message>
        <source>correction</source>
        <translation>la correction</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>« Effacer »</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>« Ouvrir »</translation>
    </message>
    <message>
        <source>New Simulation</source>
        <translation>« Nouvelle simulation »</translation>
    </message>
    <message>
        <source>change</source>
        <translation>la modification</translation>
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
        <translation>Cinq numéros 0-00-1-2-3</translation>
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
        <translation>Colonne du bas (2 à 1)</translation>
    </message>
    <message>
        <source>Middle row (2 to 1)</source>
        <translation>Colonne du milieu (2 à 1)</translation>
    </message>
    <message>
        <source>Top row (2 to 1)</source>
        <translation>Colonne du haut (2 à 1)</translation>
    </message>
    <message>
        <source>1st dozen</source>
        <translation>1re douzaine</translation>
    </message>
    <message>
        <source>2nd dozen</source>
        <translation>2e douzaine</translation>
    </message>
    <message>
        <source>3rd dozen</source>
        <translation>3e douzaine</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Impair</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Pair</translation>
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
        <translation>Secteur %1 sur %2 :%3</translation>
    </message>
    <message>
        <source>Sector %1 of %2</source>
        <translation>Secteur %1 sur %2</translation>
    </message>
    <message>
        <source>Wins on: no number of this wheel</source>
        <translation>Gagne sur : aucun numéro de ce cylindre</translation>
    </message>
    <message>
        <source>Wins on: %1</source>
        <translation>Gagne sur : %1</translation>
    </message>
    <message>
        <source>Numbers: %1</source>
        <translation>Numéros : %1</translation>
    </message>
    <message>
        <source>Miss %1, Max. Miss %2, Count %3</source>
        <translation>Écart %1, écart max. %2, sorties %3</translation>
    </message>
    <message>
        <source>This bet cannot win on the wheel in force.</source>
        <translation>Cette chance ne peut pas gagner sur le cylindre en vigueur.</translation>
    </message>
    <message>
        <source>Expected gap between wins: %1 spins</source>
        <translation>Écart attendu entre deux sorties : %1 coups</translation>
    </message>
    <message>
        <source>Count %1 against %2 expected (95% band %3 to %4)</source>
        <translation>Sorties %1 pour %2 attendues (bande à 95 % : %3 à %4)</translation>
    </message>
    <message>
        <source>Chance of the current miss: %1</source>
        <translation>Probabilité de l’écart actuel : %1</translation>
    </message>
    <message>
        <source>Chance of the longest miss: %1</source>
        <translation>Probabilité de l’écart le plus long : %1</translation>
    </message>
    <message>
        <source>Unusual: below the %1 level. Each spin is independent: a long miss does not make a win more likely.</source>
        <translation>Inhabituel : sous le seuil de %1. Chaque coup est indépendant : un long écart ne rend pas une sortie plus probable.</translation>
    </message>
    <message>
        <source>No bias test on this wheel</source>
        <translation>Pas de test de biais sur ce cylindre</translation>
    </message>
    <message>
        <source>Too few spins for the bias test: %1 spins, %2 needed</source>
        <translation>Trop peu de coups pour le test de biais : %1 coups, %2 nécessaires</translation>
    </message>
    <message>
        <source>No sign of bias (%1)</source>
        <translation>Aucun signe de biais (%1)</translation>
    </message>
    <message>
        <source>Possible bias (%1): furthest from its expectation is %2, which %3; %4</source>
        <translation>Biais possible (%1) : le plus éloigné de son attente est %2, qui %3 ; %4</translation>
    </message>
    <message>
        <source>never came, %1 expected</source>
        <translation>n’est jamais sorti, %1 attendus</translation>
    </message>
    <message>
        <source>came once, %1 expected</source>
        <translation>est sorti une fois, %1 attendus</translation>
    </message>
    <message>
        <source>came %1 times, %2 expected</source>
        <translation>est sorti %1 fois, %2 attendus</translation>
    </message>
    <message>
        <source>on its own %1 after correction for %2 numbers</source>
        <translation>seul, %1 après correction pour %2 numéros</translation>
    </message>
    <message>
        <source>on its own %1 after correction for %2 sectors</source>
        <translation>seul, %1 après correction pour %2 secteurs</translation>
    </message>
    <message>
        <source>on its own not significant after correction for %1 numbers (%2)</source>
        <translation>seul, non significatif après correction pour %1 numéros (%2)</translation>
    </message>
    <message>
        <source>on its own not significant after correction for %1 sectors (%2)</source>
        <translation>seul, non significatif après correction pour %1 secteurs (%2)</translation>
    </message>
    <message>
        <source>sector %1 of %2</source>
        <translation>le secteur %1 sur %2</translation>
    </message>
    <message>
        <source>Neighbours of %1</source>
        <translation>Voisins du %1</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Numéros</translation>
    </message>
    <message>
        <source>%1 sectors</source>
        <translation>%1 secteurs</translation>
    </message>
    <message>
        <source>Stream write error: %1</source>
        <translation>Erreur d’écriture : %1</translation>
    </message>
    <message>
        <source>Cannot create file %1: it is a symbolic link, and Vornix does not write through links</source>
        <translation>Impossible de créer le fichier %1 : c’est un lien symbolique, et Vornix n’écrit pas à travers les liens</translation>
    </message>
    <message>
        <source>Cannot open file %1: the file looks like UTF-16 text: save it as plain text</source>
        <translation>Impossible d’ouvrir le fichier %1 : il semble être du texte UTF-16 : enregistrez-le en texte brut</translation>
    </message>
    <message>
        <source>Cannot open file %1: the file holds no text, only NUL bytes</source>
        <translation>Impossible d’ouvrir le fichier %1 : il ne contient aucun texte, seulement des octets NUL</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a regular file</source>
        <translation>&apos;%1&apos; n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a regular file: the settings were not saved</source>
        <translation>&apos;%1&apos; n’est pas un fichier ordinaire : les réglages n’ont pas été enregistrés</translation>
    </message>
    <message>
        <source>%1 is larger than 1 MiB: it is no settings file</source>
        <translation>%1 dépasse 1 Mio : ce n’est pas un fichier de réglages</translation>
    </message>
    <message>
        <source>%1 in %2 is a symbolic link, and Vornix does not write through links: the settings were not saved and the link is left as it is</source>
        <translation>%1 dans %2 est un lien symbolique, et Vornix n’écrit pas à travers les liens : les réglages n’ont pas été enregistrés et le lien est laissé tel quel</translation>
    </message>
    <message>
        <source>I/O error %1: %2</source>
        <translation>Erreur d’entrée-sortie %1 : %2</translation>
    </message>
    <message>
        <source>The record is not kept: HOME is not set, so there is no folder for it.</source>
        <translation>L’enregistrement n’est pas conservé : HOME n’est pas défini, il n’y a donc pas de dossier pour lui.</translation>
    </message>
    <message>
        <source>The record is not kept: HOME (%1) is not an absolute path, so there is no folder for it.</source>
        <translation>L’enregistrement n’est pas conservé : HOME (%1) n’est pas un chemin absolu, il n’y a donc pas de dossier pour lui.</translation>
    </message>
    <message>
        <source>The record is not kept: HOME is the root folder /, and nothing is written there.</source>
        <translation>L’enregistrement n’est pas conservé : HOME est le dossier racine /, et rien n’y est écrit.</translation>
    </message>
    <message>
        <source>The record cannot be kept in %1: it is not an absolute path.</source>
        <translation>L’enregistrement ne peut pas être conservé dans %1 : ce n’est pas un chemin absolu.</translation>
    </message>
    <message>
        <source>The record cannot be kept in %1: it is not a folder.</source>
        <translation>L’enregistrement ne peut pas être conservé dans %1 : ce n’est pas un dossier.</translation>
    </message>
    <message>
        <source>The record cannot be kept in %1: the folder belongs to another user.</source>
        <translation>L’enregistrement ne peut pas être conservé dans %1 : le dossier appartient à un autre utilisateur.</translation>
    </message>
    <message>
        <source>The record cannot be kept in %1: others may write in the folder. Make it private (chmod 700) to keep the record there.</source>
        <translation>L’enregistrement ne peut pas être conservé dans %1 : d’autres peuvent écrire dans le dossier. Rendez-le privé (chmod 700) pour y conserver l’enregistrement.</translation>
    </message>
    <message>
        <source>The record cannot be kept in %1: the lock file %2 cannot be made: %3.</source>
        <translation>L’enregistrement ne peut pas être conservé dans %1 : le fichier de verrou %2 ne peut pas être créé : %3.</translation>
    </message>
    <message>
        <source>A lock file in %1 that no running copy of Vornix held was replaced.</source>
        <translation>Un fichier de verrou dans %1 qu’aucune instance de Vornix en cours ne tenait a été remplacé.</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 cannot be compacted: %2. Autosave has stopped.</source>
        <translation>Le journal de l’enregistrement %1 ne peut pas être compacté : %2. La sauvegarde automatique est arrêtée.</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 is not a Vornix journal and cannot be moved aside, so it is left as it is. %2</source>
        <translation>Le journal de l’enregistrement %1 n’est pas un journal Vornix et ne peut pas être mis de côté ; il est laissé tel quel. %2</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 was written by a newer version of Vornix and cannot be moved aside, so it is left as it is. %2</source>
        <translation>Le journal de l’enregistrement %1 a été écrit par une version plus récente de Vornix et ne peut pas être mis de côté ; il est laissé tel quel. %2</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 ends in a change that was not completely written and cannot be moved aside, so it is left as it is. %2</source>
        <translation>Le journal de l’enregistrement %1 se termine par une modification écrite incomplètement et ne peut pas être mis de côté ; il est laissé tel quel. %2</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 is damaged and cannot be moved aside, so it is left as it is. %2</source>
        <translation>Le journal de l’enregistrement %1 est endommagé et ne peut pas être mis de côté ; il est laissé tel quel. %2</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 is a symbolic link, not a journal and cannot be moved aside, so it is left as it is. %2</source>
        <translation>Le journal de l’enregistrement %1 est un lien symbolique, pas un journal et ne peut pas être mis de côté ; il est laissé tel quel. %2</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 is not a regular file and cannot be moved aside, so it is left as it is. %2</source>
        <translation>Le journal de l’enregistrement %1 n’est pas un fichier ordinaire et ne peut pas être mis de côté ; il est laissé tel quel. %2</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 is larger than any journal of Vornix and cannot be moved aside, so it is left as it is. %2</source>
        <translation>Le journal de l’enregistrement %1 est plus grand que tout journal de Vornix et ne peut pas être mis de côté ; il est laissé tel quel. %2</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 is a symbolic link, not a journal. It was kept as %2. %3</source>
        <translation>Le journal de l’enregistrement %1 est un lien symbolique, pas un journal. Il a été conservé sous %2. %3</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 is not a regular file. It was kept as %2. %3</source>
        <translation>Le journal de l’enregistrement %1 n’est pas un fichier ordinaire. Il a été conservé sous %2. %3</translation>
    </message>
    <message>
        <source>The record&apos;s journal %1 is larger than any journal of Vornix. It was kept as %2. %3</source>
        <translation>Le journal de l’enregistrement %1 est plus grand que tout journal de Vornix. Il a été conservé sous %2. %3</translation>
    </message>
    <message>
        <source>%1 The folder %2 cannot be written (%3), so the record is not kept there.</source>
        <translation>%1 Le dossier %2 ne peut pas être écrit (%3), l’enregistrement n’y est donc pas conservé.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written (%2), so the record is not kept there.</source>
        <translation>Le dossier %1 ne peut pas être écrit (%2), l’enregistrement n’y est donc pas conservé.</translation>
    </message>
    <message>
        <source>The record was restored from %1.</source>
        <translation>L’enregistrement a été restauré depuis %1.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes</source>
        <translation>%1 dépasse %2 octets</translation>
    </message>
    <message>
        <source>%1 by Monte Carlo</source>
        <translation>%1 par Monte-Carlo</translation>
    </message>
    <message>
        <source>The list of tables %1 is damaged (%2). It was kept as %3, and the other tables are listed as closed tables.</source>
        <translation>La liste des tables %1 est endommagée (%2). Elle a été conservée sous %3, et les autres tables figurent parmi les tables fermées.</translation>
    </message>
    <message>
        <source>The list of tables %1 is damaged (%2) and cannot be moved aside. Only the first table was opened.</source>
        <translation>La liste des tables %1 est endommagée (%2) et ne peut pas être mise de côté. Seule la première table a été ouverte.</translation>
    </message>
    <message>
        <source>The list of tables %1 cannot be written: %2.</source>
        <translation>La liste des tables %1 ne peut pas être écrite : %2.</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>elle ne peut pas être lue : %1</translation>
    </message>
    <message>
        <source>it is not a list of tables of Vornix</source>
        <translation>ce n’est pas une liste des tables de Vornix</translation>
    </message>
    <message>
        <source>it was written by a newer version of Vornix</source>
        <translation>elle a été écrite par une version plus récente de Vornix</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>elle est trop grande</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>elle est vide</translation>
    </message>
    <message>
        <source>its last line is cut short</source>
        <translation>sa dernière ligne est tronquée</translation>
    </message>
    <message>
        <source>the next table&apos;s number is missing</source>
        <translation>le numéro de la prochaine table manque</translation>
    </message>
    <message>
        <source>the table in front is missing</source>
        <translation>la table au premier plan manque</translation>
    </message>
    <message>
        <source>it is not a table</source>
        <translation>ce n’est pas une table</translation>
    </message>
    <message>
        <source>an open table follows a closed one</source>
        <translation>une table ouverte suit une table fermée</translation>
    </message>
    <message>
        <source>the table&apos;s number is not a number</source>
        <translation>le numéro de la table n’est pas un nombre</translation>
    </message>
    <message>
        <source>the table&apos;s number is listed twice</source>
        <translation>le numéro de la table figure deux fois</translation>
    </message>
    <message>
        <source>the table&apos;s number is not below the next one</source>
        <translation>le numéro de la table n’est pas inférieur au prochain</translation>
    </message>
    <message>
        <source>the wheel is unknown</source>
        <translation>le cylindre est inconnu</translation>
    </message>
    <message>
        <source>the first table has a wheel of its own</source>
        <translation>la première table a son propre cylindre</translation>
    </message>
    <message>
        <source>the table has no wheel</source>
        <translation>la table n’a pas de cylindre</translation>
    </message>
    <message>
        <source>a text is badly written</source>
        <translation>un texte est mal écrit</translation>
    </message>
    <message>
        <source>a custom wheel is too long</source>
        <translation>un cylindre personnalisé est trop long</translation>
    </message>
    <message>
        <source>the name is not one line of text</source>
        <translation>le nom n’est pas une seule ligne de texte</translation>
    </message>
    <message>
        <source>too many tables</source>
        <translation>trop de tables</translation>
    </message>
    <message>
        <source>too many closed tables</source>
        <translation>trop de tables fermées</translation>
    </message>
    <message>
        <source>the first table is closed</source>
        <translation>la première table est fermée</translation>
    </message>
    <message>
        <source>the first table is missing</source>
        <translation>la première table manque</translation>
    </message>
    <message>
        <source>the table in front is not open</source>
        <translation>la table au premier plan n’est pas ouverte</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>c’est un lien symbolique</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Count</source>
        <translation>Sorties</translation>
    </message>
    <message>
        <source>Max. Miss</source>
        <translation>Écart max.</translation>
    </message>
    <message>
        <source>Miss</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>&amp;Clear all</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Lancer</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>A&amp;rrêter</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Simulation mode</source>
        <translation>Mode simulation</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New Simulation</source>
        <translation>&amp;Nouvelle simulation</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>E&amp;dit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Re&amp;move spin</source>
        <translation>Re&amp;tirer le coup</translation>
    </message>
    <message>
        <source>&amp;Correct spin...</source>
        <translation>&amp;Corriger le coup...</translation>
    </message>
    <message>
        <source>Show/Hide Numbers</source>
        <translation>Afficher/masquer les pleins</translation>
    </message>
    <message>
        <source>Show/Hide Double</source>
        <translation>Afficher/masquer les chevaux</translation>
    </message>
    <message>
        <source>Show/Hide Four</source>
        <translation>Afficher/masquer les carrés</translation>
    </message>
    <message>
        <source>Show/Hide Columns</source>
        <translation>Afficher/masquer les transversales</translation>
    </message>
    <message>
        <source>Show/Hide Two Columns</source>
        <translation>Afficher/masquer les sixains</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statistiques...</translation>
    </message>
    <message>
        <source>Show Miss</source>
        <translation>Afficher l’écart</translation>
    </message>
    <message>
        <source>Show Max. Miss</source>
        <translation>Afficher l’écart max.</translation>
    </message>
    <message>
        <source>Show Count</source>
        <translation>Afficher les sorties</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>&amp;Counter</source>
        <translation>&amp;Compteur</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Roulette wheel</source>
        <translation>Cylindre</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation>&amp;Vitesse</translation>
    </message>
    <message>
        <source>&amp;Highlight unusual misses</source>
        <translation>&amp;Signaler les écarts inhabituels</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Désactivé</translation>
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
        <translation>&amp;Restaurer l’enregistrement au démarrage</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>2 to 1</source>
        <translation>2 à 1</translation>
    </message>
    <message>
        <source>1st 12</source>
        <translation>12 P</translation>
    </message>
    <message>
        <source>2nd 12</source>
        <translation>12 M</translation>
    </message>
    <message>
        <source>3rd 12</source>
        <translation>12 D</translation>
    </message>
    <message>
        <source>1 - 18</source>
        <translation>1 - 18</translation>
    </message>
    <message>
        <source>even</source>
        <translation>pair</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>odd</source>
        <translation>impair</translation>
    </message>
    <message>
        <source>19-36</source>
        <translation>19-36</translation>
    </message>
    <message>
        <source>2 Sectors</source>
        <translation>2 secteurs</translation>
    </message>
    <message>
        <source>3 Sectors</source>
        <translation>3 secteurs</translation>
    </message>
    <message>
        <source>4 Sectors</source>
        <translation>4 secteurs</translation>
    </message>
    <message>
        <source>Spin limit reached: save the spins, then Clear all to go on</source>
        <translation>Limite atteinte : enregistrez, puis Effacer pour continuer</translation>
    </message>
    <message>
        <source>32767 spins, the most that can be counted: further spins change nothing</source>
        <translation>32767 coups, le maximum comptable : les coups suivants ne changent rien</translation>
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
        <translation>&amp;Importer des coups...</translation>
    </message>
    <message>
        <source>&amp;Paste Spins</source>
        <translation>Co&amp;ller des coups</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <source>Sequential &amp;monitoring</source>
        <translation>Surveillance sé&amp;quentielle</translation>
    </message>
    <message>
        <source>New &amp;Table</source>
        <translation>Nouvelle &amp;table</translation>
    </message>
    <message>
        <source>&amp;Close Table</source>
        <translation>&amp;Fermer la table</translation>
    </message>
    <message>
        <source>&amp;Reopen Closed Table</source>
        <translation>&amp;Rouvrir la table fermée</translation>
    </message>
</context>
<context>
    <name>vornix::ui::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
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
        <translation>Délai</translation>
    </message>
    <message>
        <source>Sec.</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>vornix::ui::FileCommands</name>
    <message>
        <source>Open file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>VNS files (*.vns)</source>
        <translation>Fichiers VNS (*.vns)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>VNS files (*.VNS)</source>
        <translation>Fichiers VNS (*.VNS)</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Supprimer un fichier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Erase %1?</source>
        <translation>Supprimer %1 ?</translation>
    </message>
    <message>
        <source>Ignored %1 bytes after a NUL</source>
        <translation>%1 octets ignorés après NUL</translation>
    </message>
    <message>
        <source>Left out %1 newest spins</source>
        <translation>%1 coups récents omis</translation>
    </message>
    <message>
        <source>Left out the newest spin</source>
        <translation>Dernier coup omis</translation>
    </message>
    <message>
        <source>Import spins</source>
        <translation>Importer des coups</translation>
    </message>
    <message>
        <source>Text and CSV files (*.txt *.csv)</source>
        <translation>Fichiers texte et CSV (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Spins (CSV) (*.csv)</source>
        <translation>Coups (CSV) (*.csv)</translation>
    </message>
    <message>
        <source>Figures of the labels (CSV) (*.csv)</source>
        <translation>Valeurs des étiquettes (CSV) (*.csv)</translation>
    </message>
</context>
<context>
    <name>vornix::ui::HelpWindow</name>
    <message>
        <source>Vornix Help</source>
        <translation>Aide de Vornix</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>Sui&amp;vant</translation>
    </message>
</context>
<context>
    <name>vornix::ui::ImportSpinsDialog</name>
    <message>
        <source>Import Spins</source>
        <translation>Importer des coups</translation>
    </message>
    <message>
        <source>The first rows of the file</source>
        <translation>Les premières lignes du fichier</translation>
    </message>
    <message>
        <source>&amp;Column:</source>
        <translation>&amp;Colonne :</translation>
    </message>
    <message>
        <source>First row is a &amp;header</source>
        <translation>La première ligne est un &amp;en-tête</translation>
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
        <translation>Corriger le coup</translation>
    </message>
    <message>
        <source>The right number for %1:</source>
        <translation>Le bon numéro pour %1 :</translation>
    </message>
    <message>
        <source>Restored 1 spin</source>
        <translation>1 coup restauré</translation>
    </message>
    <message>
        <source>Restored %1 spins</source>
        <translation>%1 coups restaurés</translation>
    </message>
    <message>
        <source>Old lock replaced</source>
        <translation>Ancien verrou remplacé</translation>
    </message>
    <message>
        <source>The statistics window cannot be opened: %1</source>
        <translation>La fenêtre des statistiques ne peut pas être ouverte : %1</translation>
    </message>
</context>
<context>
    <name>vornix::ui::PasteSpinsDialog</name>
    <message>
        <source>Paste Spins</source>
        <translation>Coller des coups</translation>
    </message>
</context>
<context>
    <name>vornix::ui::SpinListPreview</name>
    <message>
        <source>&amp;Newest first, as in a spin file</source>
        <translation>Le plus &amp;récent d’abord, comme dans un fichier de coups</translation>
    </message>
    <message>
        <source>&amp;Oldest first</source>
        <translation>Le plus &amp;ancien d’abord</translation>
    </message>
    <message>
        <source>The spins are listed:</source>
        <translation>Les coups sont donnés :</translation>
    </message>
    <message>
        <source>Spins to enter, oldest first</source>
        <translation>Coups à saisir, le plus ancien d’abord</translation>
    </message>
    <message>
        <source>Pieces that are no spin</source>
        <translation>Parties qui ne sont pas des coups</translation>
    </message>
    <message>
        <source>No spins found.</source>
        <translation>Aucun coup trouvé.</translation>
    </message>
    <message>
        <source>Spins to enter, oldest first: %1</source>
        <translation>Coups à saisir, le plus ancien d’abord : %1</translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <translation>Non lus : %1</translation>
    </message>
    <message>
        <source>piece %1, line %2, column %3: %4</source>
        <translation>partie %1, ligne %2, colonne %3 : %4</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <source>The wheel in force has no %1 (spin %2 of the list): nothing is entered.</source>
        <translation>Le cylindre en vigueur n’a pas de %1 (coup %2 de la liste) : rien n’est saisi.</translation>
    </message>
    <message>
        <source>The record has room for %1 more spins and the list holds %2: nothing is entered.</source>
        <translation>L’enregistrement a de la place pour %1 coups de plus et la liste en contient %2 : rien n’est saisi.</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>ligne %1, colonne %2 : %3</translation>
    </message>
    <message>
        <source>The record has room for 1 more spin and the list holds %1: nothing is entered.</source>
        <translation>L’enregistrement a de la place pour 1 coup de plus et la liste en contient %1 : rien n’est saisi.</translation>
    </message>
</context>
<context>
    <name>vornix::ui::StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>&amp;Spins:</source>
        <translation>&amp;Coups :</translation>
    </message>
    <message>
        <source>All spins</source>
        <translation>Tous les coups</translation>
    </message>
    <message>
        <source>Last 37</source>
        <translation>37 derniers</translation>
    </message>
    <message>
        <source>Last 100</source>
        <translation>100 derniers</translation>
    </message>
    <message>
        <source>Last 500</source>
        <translation>500 derniers</translation>
    </message>
    <message>
        <source>Last 1000</source>
        <translation>1000 derniers</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>Exporter en CS&amp;V...</translation>
    </message>
    <message>
        <source>Export &amp;PNG...</source>
        <translation>Exporter en &amp;PNG...</translation>
    </message>
    <message>
        <source>Export table</source>
        <translation>Exporter le tableau</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Export chart</source>
        <translation>Exporter le graphique</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>By &amp;wheel position</source>
        <translation>Par position sur le c&amp;ylindre</translation>
    </message>
    <message>
        <source>By &amp;number</source>
        <translation>Par &amp;numéro</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>Ordre :</translation>
    </message>
    <message>
        <source>Count of each pocket (red: outside the 95% band)</source>
        <translation>Sorties de chaque case (en rouge : hors de la bande à 95 %)</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Sorties</translation>
    </message>
    <message>
        <source>95% band</source>
        <translation>Bande à 95 %</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Attendu</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Band from</source>
        <translation>Bande de</translation>
    </message>
    <message>
        <source>Band to</source>
        <translation>Bande à</translation>
    </message>
    <message>
        <source>Outside band</source>
        <translation>Hors bande</translation>
    </message>
    <message>
        <source>&amp;Frequencies</source>
        <translation>&amp;Fréquences</translation>
    </message>
    <message>
        <source>Furthest from expectation:</source>
        <translation>Les plus éloignés de l’attendu :</translation>
    </message>
    <message>
        <source>The test for the numbers and for each sector cut:</source>
        <translation>Le test des numéros et de chaque découpage en secteurs :</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>df</source>
        <translation>ddl</translation>
    </message>
    <message>
        <source>p-value</source>
        <translation>valeur p</translation>
    </message>
    <message>
        <source>Spins</source>
        <translation>Coups</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>&amp;Bias test</source>
        <translation>&amp;Biais</translation>
    </message>
    <message>
        <source>Gaps between wins of single numbers</source>
        <translation>Écarts entre les sorties des pleins</translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>Observé</translation>
    </message>
    <message>
        <source>Spins from one win to the next</source>
        <translation>Coups d’une sortie à la suivante</translation>
    </message>
    <message>
        <source>Gaps</source>
        <translation>Écarts</translation>
    </message>
    <message>
        <source>Gap from</source>
        <translation>Écart de</translation>
    </message>
    <message>
        <source>Gap to</source>
        <translation>Écart à</translation>
    </message>
    <message>
        <source>&amp;Gaps</source>
        <translation>Éc&amp;arts</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Numéros</translation>
    </message>
    <message>
        <source>Miss</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Max. Miss</source>
        <translation>Écart max.</translation>
    </message>
    <message>
        <source>Chance of miss</source>
        <translation>Prob. de l’écart</translation>
    </message>
    <message>
        <source>Chance of max. miss</source>
        <translation>Prob. de l’écart max.</translation>
    </message>
    <message>
        <source>&amp;Named bets</source>
        <translation>Ann&amp;onces</translation>
    </message>
    <message>
        <source>Last %1 of %2</source>
        <translation>%1 derniers sur %2</translation>
    </message>
    <message>
        <source>%1 (fewer than %2)</source>
        <translation>%1 (moins de %2)</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>No number has come twice yet, so there is no gap to show.</source>
        <translation>Aucun numéro n’est encore sorti deux fois : il n’y a pas d’écart à montrer.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d’écrire %1 : %2</translation>
    </message>
    <message>
        <source>it is a symbolic link, and Vornix does not write through links</source>
        <translation>c’est un lien symbolique, et Vornix n’écrit pas à travers les liens</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Cannot write %1: the picture cannot be made</source>
        <translation>Impossible d’écrire %1 : l’image ne peut pas être créée</translation>
    </message>
    <message>
        <source>95% interval of the chance</source>
        <translation>Intervalle à 95 % de la probabilité</translation>
    </message>
    <message>
        <source>Chance from</source>
        <translation>Probabilité de</translation>
    </message>
    <message>
        <source>Chance to</source>
        <translation>Probabilité à</translation>
    </message>
    <message>
        <source>Chance above 1/36</source>
        <translation>Chance au-dessus de 1/36</translation>
    </message>
    <message>
        <source>At this record length the test would see a pocket at %1 with 80% power</source>
        <translation>À cette longueur d’enregistrement, le test verrait un numéro à %1 avec une puissance de 80 %</translation>
    </message>
    <message>
        <source>The test would need %1 spins to see a pocket at %2 with 80% power</source>
        <translation>Le test aurait besoin de %1 coups pour voir un numéro à %2 avec une puissance de 80 %</translation>
    </message>
    <message>
        <source>Strongest arc: none yet</source>
        <translation>Arc le plus marqué : aucun pour l’instant</translation>
    </message>
    <message>
        <source>Holm p-value</source>
        <translation>valeur p de Holm</translation>
    </message>
    <message>
        <source>Expected within the span</source>
        <translation>Attendu dans la plage</translation>
    </message>
    <message>
        <source>A number the wheel names twice is measured from its first pocket.</source>
        <translation>Un numéro que le cylindre nomme deux fois est mesuré depuis sa première case.</translation>
    </message>
    <message>
        <source>Distance on the wheel from one spin to the next</source>
        <translation>Distance sur le cylindre d’un coup au suivant</translation>
    </message>
    <message>
        <source>Pockets clockwise</source>
        <translation>Cases dans le sens horaire</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>&amp;Dealer&apos;s signature</source>
        <translation>&amp;Signature du croupier</translation>
    </message>
    <message>
        <source>%1 spins per hour</source>
        <translation>%1 coups par heure</translation>
    </message>
    <message numerus="yes">
        <source>%n spins</source>
        <translation>
            <numerusform>%n coup</numerusform>
            <numerusform>%n coups</numerusform>
        </translation>
    </message>
    <message>
        <source>Strongest arc: %1 (%2 pockets), %3 against %4 expected, z = %5, %6 by Monte Carlo (%7 draws, seed %8)</source>
        <translation>Arc le plus marqué : %1 (%2 cases), %3 pour %4 attendus, z = %5, %6 par Monte-Carlo (%7 tirages, graine %8)</translation>
    </message>
    <message numerus="yes">
        <source>%n runs</source>
        <translation>
            <numerusform>%n série</numerusform>
            <numerusform>%n séries</numerusform>
        </translation>
    </message>
    <message>
        <source>Runs of red and black: %1, %2 expected, z = %3, %4</source>
        <translation>Séries de rouge et noir : %1, %2 attendues, z = %3, %4</translation>
    </message>
    <message>
        <source>Runs of high and low: %1, %2 expected, z = %3, %4</source>
        <translation>Séries de passe et manque : %1, %2 attendues, z = %3, %4</translation>
    </message>
    <message>
        <source>%1 by Monte Carlo (%2 draws, seed %3)</source>
        <translation>%1 par Monte-Carlo (%2 tirages, graine %3)</translation>
    </message>
    <message>
        <source>χ² = %1, df = %2, %3 (%4)</source>
        <translation>χ² = %1, ddl = %2, %3 (%4)</translation>
    </message>
    <message numerus="yes">
        <source>%n spins counted</source>
        <translation>
            <numerusform>%n coup compté</numerusform>
            <numerusform>%n coups comptés</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, on average %2 spins (%3 expected)</source>
        <translation>%1, en moyenne %2 coups (%3 attendus)</translation>
    </message>
    <message numerus="yes">
        <source>%n gaps</source>
        <translation>
            <numerusform>%n écart</numerusform>
            <numerusform>%n écarts</numerusform>
        </translation>
    </message>
    <message>
        <source>Dealer&apos;s signature: χ² = %1, df = %2, %3 (%4)</source>
        <translation>Signature du croupier : χ² = %1, ddl = %2, %3 (%4)</translation>
    </message>
    <message numerus="yes">
        <source>%n spin pairs</source>
        <translation>
            <numerusform>%n paire de coups</numerusform>
            <numerusform>%n paires de coups</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Most frequent distance: %n pockets.</source>
        <translation>
            <numerusform>Distance la plus fréquente : %n case.</numerusform>
            <numerusform>Distance la plus fréquente : %n cases.</numerusform>
        </translation>
    </message>
    <message>
        <source>p being worked out</source>
        <translation>p en cours de calcul</translation>
    </message>
    <message>
        <source>Working out the p-value by Monte Carlo…</source>
        <translation>Calcul de la valeur p par Monte-Carlo…</translation>
    </message>
    <message>
        <source>working…</source>
        <translation>calcul…</translation>
    </message>
</context>
<context>
    <name>vornix::ui::TableTabs</name>
    <message>
        <source>Table %1</source>
        <translation>Table %1</translation>
    </message>
    <message>
        <source>No more than %1 tables can be open at once.</source>
        <translation>Pas plus de %1 tables ne peuvent être ouvertes à la fois.</translation>
    </message>
    <message>
        <source>Close &quot;%1&quot;? Its spin is kept: File &gt; Reopen Closed Table brings the table back.</source>
        <translation>Fermer « %1 » ? Son coup est conservé : Fichier &gt; Rouvrir la table fermée ramène la table.</translation>
    </message>
    <message>
        <source>Close &quot;%1&quot;? Its %2 spins are kept: File &gt; Reopen Closed Table brings the table back.</source>
        <translation>Fermer « %1 » ? Ses %2 coups sont conservés : Fichier &gt; Rouvrir la table fermée ramène la table.</translation>
    </message>
    <message>
        <source>Rename Table</source>
        <translation>Renommer la table</translation>
    </message>
    <message>
        <source>Name of the table:</source>
        <translation>Nom de la table :</translation>
    </message>
</context>
<context>
    <name>vornix::ui::WheelDialog</name>
    <message>
        <source>American</source>
        <translation>Américaine</translation>
    </message>
    <message>
        <source>European</source>
        <translation>Européenne</translation>
    </message>
    <message>
        <source>Custom A</source>
        <translation>Perso A</translation>
    </message>
    <message>
        <source>Custom E</source>
        <translation>Perso E</translation>
    </message>
    <message>
        <source>Roulette wheel</source>
        <translation>Cylindre</translation>
    </message>
</context>
</TS>
