<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
    <extra-po-header-language_team>The Quorvel developers (draft, awaiting review) &lt;quorvel@example.org&gt;</extra-po-header-language_team>
    <extra-po-header-last_translator>The Quorvel developers (draft, awaiting review) &lt;quorvel@example.org&gt;</extra-po-header-last_translator>
<context>
    <name>About</name>
    <message>
        <source>A card game of colours and numbers against a computer rival.</source>
        <extracomment>The program in one sentence, under its name and version.</extracomment>
        <translation type="unfinished">Un gioco di carte di colori e numeri contro un avversario controllato dal computer.</translation>
    </message>
    <message>
        <source>Free software under the %1 licence: you may use, copy, change and share it, with its copyright and licence notice.</source>
        <extracomment>%1 is the licence&apos;s name, &quot;MIT&quot;.</extracomment>
        <translation type="unfinished">Software libero con licenza %1: puoi usarlo, copiarlo, modificarlo e condividerlo, insieme alla sua nota di copyright e di licenza.</translation>
    </message>
    <message>
        <source>Home: %1</source>
        <extracomment>%1 is the project&apos;s web address.</extracomment>
        <translation type="unfinished">Sito web: %1</translation>
    </message>
    <message>
        <source>Report a bug: %1</source>
        <extracomment>%1 is the web address where bugs are reported.</extracomment>
        <translation type="unfinished">Segnala un bug: %1</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The title of the About window, and its button in How to play and item in the menu; %1 is the program&apos;s name.</extracomment>
        <translation type="unfinished">Informazioni su %1</translation>
    </message>
    <message>
        <source>translator-credits</source>
        <extracomment>Not a text to translate word for word: the names of this language&apos;s translators, which About shows under the copyright, such as &quot;Translated by Jane Doe&quot; in your language (a line each, an e-mail or web address after a name if you wish). Left untranslated, About shows no such line.</extracomment>
        <translation type="unfinished">Bozza di traduzione degli sviluppatori di Quorvel, in attesa di revisione da parte di un madrelingua</translation>
    </message>
    <message>
        <source>Copyright %1 %2</source>
        <extracomment>The copyright notice under the licence: %1 is the year, %2 the holder, &quot;The Quorvel developers&quot;; both stay as they are.</extracomment>
        <translation type="unfinished">Copyright %1 %2</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>OK</source>
        <extracomment>The caption of the button that plays the chosen cards and goes on; use the word the language&apos;s desktop uses for OK. How to play quotes it.</extracomment>
        <translation type="unfinished">OK</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>black %1</source>
        <extracomment>A card as a screen reader names it: the black card with its number %1 (1 to 10).</extracomment>
        <translation type="unfinished">%1 nero</translation>
    </message>
    <message>
        <source>blue %1</source>
        <extracomment>The blue card with its number %1.</extracomment>
        <translation type="unfinished">%1 blu</translation>
    </message>
    <message>
        <source>lime %1</source>
        <extracomment>The lime (bright green) card with its number %1.</extracomment>
        <translation type="unfinished">%1 verde</translation>
    </message>
    <message>
        <source>aqua %1</source>
        <extracomment>The aqua (cyan) card with its number %1.</extracomment>
        <translation type="unfinished">%1 turchese</translation>
    </message>
    <message>
        <source>red %1</source>
        <extracomment>The red card with its number %1.</extracomment>
        <translation type="unfinished">%1 rosso</translation>
    </message>
    <message>
        <source>purple %1</source>
        <extracomment>The purple card with its number %1.</extracomment>
        <translation type="unfinished">%1 viola</translation>
    </message>
    <message>
        <source>yellow %1</source>
        <extracomment>The yellow card with its number %1.</extracomment>
        <translation type="unfinished">%1 giallo</translation>
    </message>
    <message>
        <source>white %1</source>
        <extracomment>The white card with its number %1.</extracomment>
        <translation type="unfinished">%1 bianco</translation>
    </message>
</context>
<context>
    <name>CardFace</name>
    <message>
        <source>Your card %1: %2</source>
        <extracomment>A screen reader&apos;s name for one of the player&apos;s cards: %1 is its slot (1 to 5, from the left, as the keys name them), %2 the card, e.g. &quot;red 7&quot;.</extracomment>
        <translation type="unfinished">La tua carta %1: %2</translation>
    </message>
    <message>
        <source>Rival&apos;s card %1: %2</source>
        <extracomment>A screen reader&apos;s name for one of the rival&apos;s cards: %1 is its slot (1 to 5, from the left), %2 the card, e.g. &quot;purple 4&quot;.</extracomment>
        <translation type="unfinished">Carta %1 dell&apos;avversario: %2</translation>
    </message>
    <message>
        <source>played</source>
        <extracomment>What a screen reader says of a card that has left the hand.</extracomment>
        <translation type="unfinished">giocata</translation>
    </message>
    <message>
        <source>raised</source>
        <extracomment>What a screen reader says of a card lifted for the next play.</extracomment>
        <translation type="unfinished">alzata</translation>
    </message>
    <message>
        <source>in hand</source>
        <extracomment>What a screen reader says of a card resting in the hand.</extracomment>
        <translation type="unfinished">in mano</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <extracomment>A mistake on the command line: %1 is the argument given.</extracomment>
        <translation type="unfinished">argomento inatteso “%1”</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <extracomment>A mistake on the command line: %1 is the option, e.g. -platform.</extracomment>
        <translation type="unfinished">l&apos;opzione “%1” richiede un valore</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>A mistake on the command line: %1 is the option given.</extracomment>
        <translation type="unfinished">opzione sconosciuta “%1”</translation>
    </message>
    <message>
        <source>Usage: quorvel [OPTION]...
Play a card game of colours and numbers against a computer rival.

  -h, --help             print this help and exit
  -v, --version          print the version and exit
      --colour-marks     turn the colour marks on for this run, without saving
      --no-colour-marks  turn the colour marks off for this run, without saving

The options that every Qt program takes work as well, such as -platform NAME,
-display DISPLAY, -style STYLE and -qwindowgeometry GEOMETRY.
In the window, F1 shows how to play.

Report bugs at %1
</source>
        <extracomment>The answer to quorvel --help. Keep the options and the program&apos;s name as they are, and the descriptions lined up in their column; %1 is the address where bugs are reported. Every line fits 79 columns, a wide (CJK) character taking two: wrap a longer one, and indent a description&apos;s second line to its column.</extracomment>
        <translation type="unfinished">Uso: quorvel [OPZIONE]...
Un gioco di carte di colori e numeri contro il computer.

  -h, --help             mostra questo aiuto ed esce
  -v, --version          mostra la versione ed esce
      --colour-marks     attiva i simboli dei colori solo per questa volta
      --no-colour-marks  disattiva i simboli dei colori solo per questa volta

Funzionano anche le opzioni accettate da ogni programma Qt, come
-platform NAME, -display DISPLAY, -style STYLE e -qwindowgeometry GEOMETRY.
Nella finestra, F1 mostra come si gioca.

Segnala i bug su %1
</translation>
    </message>
    <message>
        <source>Try &apos;quorvel --help&apos; for more information.</source>
        <extracomment>After a mistake on the command line.</extracomment>
        <translation type="unfinished">Usa “quorvel --help” per maggiori informazioni.</translation>
    </message>
    <message>
        <source>write error</source>
        <extracomment>When the answer to --help or --version could not be written (a full disk, a closed pipe).</extracomment>
        <translation type="unfinished">errore di scrittura</translation>
    </message>
    <message>
        <source>a graphical display is needed, and neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <extracomment>When the game is started where there is no graphical display, as in a plain SSH session. Keep DISPLAY and WAYLAND_DISPLAY as they are.</extracomment>
        <translation type="unfinished">serve un display grafico, ma né DISPLAY né WAYLAND_DISPLAY sono impostati</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>Colour marks</source>
        <extracomment>The menu item that turns the colour marks on the cards on and off; How to play quotes it.</extracomment>
        <translation type="unfinished">Simboli dei colori</translation>
    </message>
    <message>
        <source>Zoom</source>
        <extracomment>The menu&apos;s submenu that makes the table larger or smaller; How to play quotes it.</extracomment>
        <translation type="unfinished">Zoom</translation>
    </message>
    <message>
        <source>Fit table to window</source>
        <extracomment>A check item of the Zoom submenu: while it is on, the table grows and shrinks with the window; How to play quotes it.</extracomment>
        <translation type="unfinished">Adatta il tavolo alla finestra</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <extracomment>An item of the Zoom submenu: the table, its cards and the window one step larger.</extracomment>
        <translation type="unfinished">Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <extracomment>An item of the Zoom submenu: one step smaller, down to the actual size.</extracomment>
        <translation type="unfinished">Riduci</translation>
    </message>
    <message>
        <source>Actual size</source>
        <extracomment>An item of the Zoom submenu: the table back at its own size.</extracomment>
        <translation type="unfinished">Dimensione reale</translation>
    </message>
    <message>
        <source>Score in the window</source>
        <extracomment>The menu item that shows the score of the title bar as a line inside the window as well; How to play quotes it.</extracomment>
        <translation type="unfinished">Punteggio nella finestra</translation>
    </message>
    <message>
        <source>New game</source>
        <extracomment>The menu item that deals a new game at once; How to play quotes it.</extracomment>
        <translation type="unfinished">Nuova partita</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>The menu item that closes the window and ends the program; How to play quotes it.</extracomment>
        <translation type="unfinished">Esci</translation>
    </message>
    <message>
        <source>Continue the game on the next start</source>
        <extracomment>The menu&apos;s check item that keeps a game the player closes before its end, so that the next start goes on with it; How to play quotes it.</extracomment>
        <translation type="unfinished">Continua la partita al prossimo avvio</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Close</source>
        <extracomment>The button that closes How to play, About or Statistics.</extracomment>
        <translation type="unfinished">Chiudi</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>A round</source>
        <extracomment>A heading of How to play.</extracomment>
        <translation type="unfinished">Un turno</translation>
    </message>
    <message>
        <source>You and the rival each hold five cards, face up: yours are the lower row, the rival&apos;s the upper one. A card has one of eight colours and a number from 1 to 10.</source>
        <translation type="unfinished">Tu e l&apos;avversario avete cinque carte ciascuno, scoperte: le tue sono la fila in basso, quelle dell&apos;avversario la fila in alto. Ogni carta ha uno di otto colori e un numero da 1 a 10.</translation>
    </message>
    <message>
        <source>Click one or more cards of one colour to lift them. A click on a lifted card puts it back; a card of another colour starts a new choice. Then press %1.</source>
        <extracomment>%1 is the OK button&apos;s caption.</extracomment>
        <translation type="unfinished">Fai clic su una o più carte dello stesso colore per alzarle. Un clic su una carta alzata la riabbassa; una carta di un altro colore avvia una nuova scelta. Poi premi %1.</translation>
    </message>
    <message>
        <source>The rival answers with one of its cards and every other card of that colour in its hand.</source>
        <translation type="unfinished">L&apos;avversario risponde con una delle sue carte e con tutte le altre carte di quel colore che ha in mano.</translation>
    </message>
    <message>
        <source>The side that plays more cards wins the round, whatever the numbers. With as many cards on each side, the larger sum wins; with equal sums the round is a draw. The centre says %1, %2 or %3.</source>
        <extracomment>%1, %2 and %3 are what the centre of the table shows for a round won, lost and drawn (&quot;Win&quot;, &quot;Lose&quot;, &quot;Draw&quot;).</extracomment>
        <translation type="unfinished">Chi gioca più carte vince il turno, quali che siano i numeri. Con lo stesso numero di carte da entrambe le parti vince la somma maggiore; a somme uguali il turno finisce in pareggio. Al centro compare “%1”, “%2” o “%3”.</translation>
    </message>
    <message>
        <source>Press %1 again: the played cards leave the hands, and the next round starts.</source>
        <extracomment>%1 is the OK button&apos;s caption.</extracomment>
        <translation type="unfinished">Premi di nuovo %1: le carte giocate lasciano le mani e inizia il turno successivo.</translation>
    </message>
    <message>
        <source>A game</source>
        <extracomment>A heading of How to play.</extracomment>
        <translation type="unfinished">Una partita</translation>
    </message>
    <message>
        <source>When a hand is empty, the game ends. The side that won more rounds wins the game: the centre says %1 and the outcome. Press %2 to deal a new game.</source>
        <extracomment>%1 is the first line of what the centre shows at the end of a game (&quot;GAME SET&quot;), %2 the OK button&apos;s caption.</extracomment>
        <translation type="unfinished">Quando una mano è vuota, la partita finisce. Chi ha vinto più turni vince la partita: al centro compare “%1” con il risultato. Premi %2 per distribuire le carte di una nuova partita.</translation>
    </message>
    <message>
        <source>The scoreboard</source>
        <extracomment>A heading of How to play.</extracomment>
        <translation type="unfinished">Il punteggio</translation>
    </message>
    <message>
        <source>The title bar keeps the score, for example &quot;%1&quot;: you have won one game and the rival none, and in this game you have won two rounds (★) and the rival one (×).</source>
        <extracomment>%1 is the window&apos;s title for this score (one game won by the player, none by the rival, two rounds to the player and one to the rival), e.g. &quot;Quorvel - 1 You ★★ × Rival 0&quot;; ★ and × are the marks of the title.</extracomment>
        <translation type="unfinished">La barra del titolo tiene il punteggio, per esempio “%1”: hai vinto una partita e l&apos;avversario nessuna, e in questa partita hai vinto due turni (★) e l&apos;avversario uno (×).</translation>
    </message>
    <message>
        <source>Keys</source>
        <extracomment>A heading of How to play.</extracomment>
        <translation type="unfinished">Tasti</translation>
    </message>
    <message>
        <source>Z or H: lift or put back the card in slot 1, the leftmost of your hand</source>
        <extracomment>A line of the key list. The keys are the same on every keyboard: keep Z and H.</extracomment>
        <translation type="unfinished">Z o H: alzare o abbassare la carta in posizione 1, la più a sinistra della tua mano</translation>
    </message>
    <message>
        <source>X or J: slot 2</source>
        <extracomment>A line of the key list: keep X and J.</extracomment>
        <translation type="unfinished">X o J: posizione 2</translation>
    </message>
    <message>
        <source>C or K: slot 3</source>
        <extracomment>A line of the key list: keep C and K.</extracomment>
        <translation type="unfinished">C o K: posizione 3</translation>
    </message>
    <message>
        <source>V or L: slot 4</source>
        <extracomment>A line of the key list: keep V and L.</extracomment>
        <translation type="unfinished">V o L: posizione 4</translation>
    </message>
    <message>
        <source>B, ; or +: slot 5</source>
        <extracomment>A line of the key list: keep B, ; and +.</extracomment>
        <translation type="unfinished">B, ; o +: posizione 5</translation>
    </message>
    <message>
        <source>F1: this help</source>
        <extracomment>A line of the key list.</extracomment>
        <translation type="unfinished">F1: questa guida</translation>
    </message>
    <message>
        <source>Letters work in either case.</source>
        <translation type="unfinished">Le lettere funzionano sia minuscole sia maiuscole.</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>A heading of How to play.</extracomment>
        <translation type="unfinished">Impostazioni</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, a mark of its colour on each card, is in the window&apos;s menu: right-click the window, or press the Menu key or Shift+F10.</source>
        <extracomment>%1 is the menu item that turns the colour marks on and off (&quot;Colour marks&quot;).</extracomment>
        <translation type="unfinished">“%1”, un simbolo del suo colore su ogni carta, si trova nel menu della finestra: fai clic destro sulla finestra oppure premi il tasto Menu o Shift+F10.</translation>
    </message>
    <message>
        <source>How to play</source>
        <extracomment>The title of the help window, and its item in the window&apos;s menu.</extracomment>
        <translation type="unfinished">Come si gioca</translation>
    </message>
    <message>
        <source>Space: %1</source>
        <extracomment>A line of the key list: the space bar does what the OK button does; %1 is the OK button&apos;s caption.</extracomment>
        <translation type="unfinished">Spazio: %1</translation>
    </message>
    <message>
        <source>Enter: %1</source>
        <extracomment>A line of the key list: the Enter key does what the OK button does; %1 is the OK button&apos;s caption.</extracomment>
        <translation type="unfinished">Invio: %1</translation>
    </message>
    <message>
        <source>Ctrl+plus, Ctrl+minus, Ctrl+0: the table larger, smaller, at its actual size</source>
        <extracomment>A line of the key list: Ctrl with the plus key, the minus key, the zero key; name the keys as the language&apos;s keyboards label them.</extracomment>
        <translation type="unfinished">Ctrl+più, Ctrl+meno, Ctrl+0: il tavolo più grande, più piccolo, alla dimensione reale</translation>
    </message>
    <message>
        <source>Under &quot;%1&quot; in the same menu, the table can be made larger, up to three times its size, or, with &quot;%2&quot;, grow and shrink with the window. The window never grows beyond the screen. Both choices, and the colour marks, are kept for the next time.</source>
        <extracomment>%1 is the menu&apos;s submenu for the zoom (&quot;Zoom&quot;), %2 its check item &quot;Fit table to window&quot;.</extracomment>
        <translation type="unfinished">In “%1”, nello stesso menu, puoi ingrandire il tavolo fino a tre volte la sua dimensione oppure, con “%2”, farlo crescere e restringere con la finestra. La finestra non supera mai lo schermo. Entrambe le scelte, e i simboli dei colori, vengono conservate per la prossima volta.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, in the same menu, shows the score of the title bar inside the window as well, as a line under %2 that grows with the table. It is kept for the next time too.</source>
        <extracomment>%1 is the menu&apos;s check item that shows the score inside the window (&quot;Score in the window&quot;), %2 the OK button&apos;s caption.</extracomment>
        <translation type="unfinished">“%1”, nello stesso menu, mostra il punteggio della barra del titolo anche dentro la finestra, in una riga sotto %2 che cresce con il tavolo. Anche questa scelta resta per la prossima volta.</translation>
    </message>
    <message>
        <source>Your record</source>
        <extracomment>A heading of How to play.</extracomment>
        <translation type="unfinished">Il tuo bilancio</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, in the window&apos;s menu, deals a new game at once. A game left after at least one round counts as abandoned; one left before any round counts nowhere.</source>
        <extracomment>%1 is the menu&apos;s item &quot;New game&quot;.</extracomment>
        <translation type="unfinished">“%1”, nel menu della finestra, distribuisce subito una nuova partita. Una partita lasciata dopo almeno un turno conta come abbandonata; una lasciata prima di qualsiasi turno non conta da nessuna parte.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, in the same menu, shows your record over every game: the games played, won, lost, drawn and abandoned, the share of games won, the games won in a row now and at best, and the rounds won, lost and drawn. Its button &quot;%2&quot; sets it all back to 0. The record is kept for the next time, also when two windows of the game are open.</source>
        <extracomment>%1 is the menu&apos;s item &quot;Statistics&quot;, %2 that window&apos;s button &quot;Reset&quot;.</extracomment>
        <translation type="unfinished">“%1”, nello stesso menu, mostra il tuo bilancio su tutte le partite: le partite giocate, vinte, perse, pareggiate e abbandonate, la percentuale di partite vinte, le partite vinte di fila ora e al massimo, e i turni vinti, persi e pareggiati. Il pulsante “%2” di quella finestra riporta tutto a 0. Il bilancio resta per la prossima volta, anche quando sono aperte due finestre del gioco.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, last in the menu, closes the window.</source>
        <extracomment>%1 is the menu&apos;s item &quot;Quit&quot;.</extracomment>
        <translation type="unfinished">“%1”, l&apos;ultima voce del menu, chiude la finestra.</translation>
    </message>
    <message>
        <source>Ctrl+N: %1, at once, in any phase of the game</source>
        <extracomment>A line of the key list: Ctrl with the letter N, the same on every keyboard; %1 is the menu&apos;s item &quot;New game&quot;.</extracomment>
        <translation type="unfinished">Ctrl+N: %1, subito, in qualsiasi fase della partita</translation>
    </message>
    <message>
        <source>Ctrl+Q: %1, as the window&apos;s close box does</source>
        <extracomment>A line of the key list: Ctrl with the letter Q, the same on every keyboard; %1 is the menu&apos;s item &quot;Quit&quot;.</extracomment>
        <translation type="unfinished">Ctrl+Q: %1, come fa il pulsante di chiusura della finestra</translation>
    </message>
    <message>
        <source>With &quot;%1&quot; on, in the same menu, a game you close before its end comes back as you left it when the game next starts, and goes on from there. It is off unless you turn it on.</source>
        <extracomment>%1 is the menu&apos;s check item that keeps a game left unfinished for the next start (&quot;Continue the game on the next start&quot;).</extracomment>
        <translation type="unfinished">Con “%1” attivo, nello stesso menu, una partita che chiudi prima della fine torna com&apos;era quando il gioco si riavvia, e prosegue da lì. È disattivato finché non lo attivi.</translation>
    </message>
</context>
<context>
    <name>Narration</name>
    <message>
        <source>%1.</source>
        <comment>sentence</comment>
        <extracomment>A sentence for a screen reader: %1 is its text without a full stop. Chinese and Japanese end a sentence with 。 instead.</extracomment>
        <translation type="unfinished">%1.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>sentences</comment>
        <extracomment>Two sentences for a screen reader, one after the other. Chinese and Japanese put no space between them.</extracomment>
        <translation type="unfinished">%1 %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>list of two</comment>
        <extracomment>A list of two cards, e.g. &quot;red 7 and red 3&quot;.</extracomment>
        <translation type="unfinished">%1 e %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>list of three or more</comment>
        <extracomment>The start of a list of three cards or more: %1 the items so far, %2 the next one, e.g. &quot;red 7, red 3&quot;.</extracomment>
        <translation type="unfinished">%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>end of a list of three or more</comment>
        <extracomment>The end of a list of three cards or more: %1 the items before, %2 the last one, e.g. &quot;red 7, red 3 and red 1&quot;.</extracomment>
        <translation type="unfinished">%1 e %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>slot and card</comment>
        <extracomment>One of the player&apos;s cards as a screen reader tells the hand: %1 its slot (1 to 5, as the keys name them), %2 the card, e.g. &quot;3: blue 10&quot;.</extracomment>
        <translation type="unfinished">%2 in posizione %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>cards of a hand</comment>
        <extracomment>The cards of a hand one after the other: %1 the cards so far, %2 the next one, e.g. &quot;3: blue 10, 4: yellow 2&quot;.</extracomment>
        <translation type="unfinished">%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 raised</source>
        <extracomment>The player&apos;s cards just lifted: %1 the cards, e.g. &quot;red 7&quot; or &quot;red 7 and red 3&quot;.</extracomment>
        <translation type="unfinished">
            <numerusform>%1 alzato</numerusform>
            <numerusform>%1 alzati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 lowered</source>
        <extracomment>The player&apos;s cards just put back: %1 the cards.</extracomment>
        <translation type="unfinished">
            <numerusform>%1 abbassato</numerusform>
            <numerusform>%1 abbassati</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>raised and lowered</comment>
        <extracomment>One sentence of what a click changed: %1 the cards raised, %2 those lowered, e.g. &quot;blue 10 raised, red 7 and red 3 lowered&quot;.</extracomment>
        <translation type="unfinished">%1, %2</translation>
    </message>
    <message>
        <source>New deal</source>
        <extracomment>Said when the cards of a new game have been dealt.</extracomment>
        <translation type="unfinished">Nuova distribuzione</translation>
    </message>
    <message>
        <source>Rounds: you %1, rival %2</source>
        <extracomment>The score of the current game after a round: %1 rounds won by the player, %2 by the rival.</extracomment>
        <translation type="unfinished">Turni: tu %1, avversario %2</translation>
    </message>
    <message>
        <source>Games: you %1, rival %2</source>
        <extracomment>The score after a game has ended: %1 games won by the player, %2 by the rival.</extracomment>
        <translation type="unfinished">Partite: tu %1, avversario %2</translation>
    </message>
    <message>
        <source>Your cards: %1</source>
        <extracomment>The player&apos;s cards at the start of a round: %1 the cards with their slots, e.g. &quot;3: blue 10, 4: yellow 2&quot;.</extracomment>
        <translation type="unfinished">Le tue carte: %1</translation>
    </message>
    <message>
        <source>Rival&apos;s cards: %1</source>
        <extracomment>The rival&apos;s cards at the start of a round: %1 the cards, e.g. &quot;aqua 9, white 6&quot;.</extracomment>
        <translation type="unfinished">Carte dell&apos;avversario: %1</translation>
    </message>
    <message numerus="yes">
        <source>Rival plays %1</source>
        <extracomment>The rival&apos;s answer to the player&apos;s cards: %1 the cards it plays, e.g. &quot;purple 4 and purple 1&quot;.</extracomment>
        <translation type="unfinished">
            <numerusform>L&apos;avversario gioca: %1</numerusform>
            <numerusform>L&apos;avversario gioca: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>Qt reads the layout&apos;s direction from this text: translate it to &quot;RTL&quot; in right-to-left languages (Arabic, Hebrew), to &quot;LTR&quot; in the others.</extracomment>
        <translation type="unfinished">LTR</translation>
    </message>
</context>
<context>
    <name>Scoreboard</name>
    <message>
        <source>Quorvel - %1 You %2 %3 Rival %4</source>
        <extracomment>The window&apos;s title, which is the scoreboard: %1 games won by the player, %2 a star (★) for each round the player won in this game, %3 a cross (×) for each round the rival won, %4 games won by the rival. %2 and %3 may be empty: keep the spaces around them. How to play quotes this title.</extracomment>
        <translation type="unfinished">Quorvel - %1 Tu %2 %3 Avversario %4</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Statistics</source>
        <extracomment>The title of the window with the player&apos;s record of games, and its item in the menu.</extracomment>
        <translation type="unfinished">Statistiche</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>The button of Statistics that sets every number back to 0, after asking; How to play quotes it.</extracomment>
        <translation type="unfinished">Azzera</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>The win rate in whole percent: %1 is the number, e.g. &quot;67%&quot;.</extracomment>
        <translation type="unfinished">%1%</translation>
    </message>
    <message>
        <source>–</source>
        <comment>no win rate</comment>
        <extracomment>The win rate before any game was played.</extracomment>
        <translation type="unfinished">–</translation>
    </message>
    <message>
        <source>Games played: %1</source>
        <extracomment>A line of Statistics: %1 is the number of games won, lost or drawn, all together.</extracomment>
        <translation type="unfinished">Partite giocate: %1</translation>
    </message>
    <message>
        <source>Won: %1</source>
        <extracomment>A line of Statistics: %1 is the number of games the player won.</extracomment>
        <translation type="unfinished">Vinte: %1</translation>
    </message>
    <message>
        <source>Lost: %1</source>
        <extracomment>A line of Statistics: %1 is the number of games the player lost.</extracomment>
        <translation type="unfinished">Perse: %1</translation>
    </message>
    <message>
        <source>Drawn: %1</source>
        <extracomment>A line of Statistics: %1 is the number of games that ended in a draw.</extracomment>
        <translation type="unfinished">Pareggiate: %1</translation>
    </message>
    <message>
        <source>Abandoned: %1</source>
        <extracomment>A line of Statistics: %1 is the number of games left unfinished for a new game or by closing the window, after at least one round.</extracomment>
        <translation type="unfinished">Abbandonate: %1</translation>
    </message>
    <message>
        <source>Win rate: %1</source>
        <extracomment>A line of Statistics: %1 is the share of games played that the player won, e.g. &quot;67%&quot;, or &quot;–&quot; before any game.</extracomment>
        <translation type="unfinished">Percentuale di vittorie: %1</translation>
    </message>
    <message>
        <source>Current streak: %1</source>
        <extracomment>A line of Statistics: %1 is the number of games won in a row up to the last one.</extracomment>
        <translation type="unfinished">Serie attuale: %1</translation>
    </message>
    <message>
        <source>Best streak: %1</source>
        <extracomment>A line of Statistics: %1 is the largest number of games ever won in a row.</extracomment>
        <translation type="unfinished">Serie migliore: %1</translation>
    </message>
    <message>
        <source>Rounds won: %1</source>
        <extracomment>A line of Statistics: %1 is the number of rounds the player won, in all games.</extracomment>
        <translation type="unfinished">Turni vinti: %1</translation>
    </message>
    <message>
        <source>Rounds lost: %1</source>
        <extracomment>A line of Statistics: %1 is the number of rounds the rival won, in all games.</extracomment>
        <translation type="unfinished">Turni persi: %1</translation>
    </message>
    <message>
        <source>Rounds drawn: %1</source>
        <extracomment>A line of Statistics: %1 is the number of rounds that were drawn, in all games.</extracomment>
        <translation type="unfinished">Turni pareggiati: %1</translation>
    </message>
    <message>
        <source>Set every number of the statistics back to 0?</source>
        <extracomment>The question before Reset sets the record back to 0.</extracomment>
        <translation type="unfinished">Riportare a 0 tutti i numeri delle statistiche?</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Ready</source>
        <extracomment>The centre of the table while the player chooses cards. Room: one line of about 14 letters in large type.</extracomment>
        <translation type="unfinished">Pronto</translation>
    </message>
    <message>
        <source>Win</source>
        <extracomment>The centre of the table when the player has won the round. One short word, about 14 letters at most. How to play quotes it.</extracomment>
        <translation type="unfinished">Vinto</translation>
    </message>
    <message>
        <source>Lose</source>
        <extracomment>The centre of the table when the rival has won the round. One short word, about 14 letters at most. How to play quotes it.</extracomment>
        <translation type="unfinished">Perso</translation>
    </message>
    <message>
        <source>Draw</source>
        <extracomment>The centre of the table when the round is a draw. One short word, about 14 letters at most. How to play quotes it.</extracomment>
        <translation type="unfinished">Pareggio</translation>
    </message>
    <message>
        <source>GAME SET
You Win!</source>
        <extracomment>The centre of the table at the end of a game the player won: two lines of about 14 letters in large type. The first line must be the same as in the other two game ends; How to play quotes it.</extracomment>
        <translation type="unfinished">FINE PARTITA
Hai vinto!</translation>
    </message>
    <message>
        <source>GAME SET
You Lose...</source>
        <extracomment>The centre of the table at the end of a game the rival won: two lines of about 14 letters. The first line as in the other two game ends.</extracomment>
        <translation type="unfinished">FINE PARTITA
Hai perso...</translation>
    </message>
    <message>
        <source>GAME SET
Drawn Game.</source>
        <extracomment>The centre of the table at the end of a game with as many rounds on each side: two lines of about 14 letters. The first line as in the other two game ends.</extracomment>
        <translation type="unfinished">FINE PARTITA
Pareggio.</translation>
    </message>
</context>
</TS>
