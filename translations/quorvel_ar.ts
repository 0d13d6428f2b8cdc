<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
    <extra-po-header-language_team>The Quorvel developers (draft, awaiting review) &lt;quorvel@example.org&gt;</extra-po-header-language_team>
    <extra-po-header-last_translator>The Quorvel developers (draft, awaiting review) &lt;quorvel@example.org&gt;</extra-po-header-last_translator>
<context>
    <name>About</name>
    <message>
        <source>A card game of colours and numbers against a computer rival.</source>
        <extracomment>The program in one sentence, under its name and version.</extracomment>
        <translation type="unfinished">لعبة ورق بالألوان والأرقام في مواجهة خصم يديره الحاسوب.</translation>
    </message>
    <message>
        <source>Free software under the %1 licence: you may use, copy, change and share it, with its copyright and licence notice.</source>
        <extracomment>%1 is the licence&apos;s name, &quot;MIT&quot;.</extracomment>
        <translation type="unfinished">برمجية حرة بموجب رخصة %1: يمكنك استخدامها ونسخها وتعديلها ومشاركتها، مع إرفاق إشعار حقوق النشر والرخصة.</translation>
    </message>
    <message>
        <source>Home: %1</source>
        <extracomment>%1 is the project&apos;s web address.</extracomment>
        <translation type="unfinished">الصفحة الرئيسية: %1</translation>
    </message>
    <message>
        <source>Report a bug: %1</source>
        <extracomment>%1 is the web address where bugs are reported.</extracomment>
        <translation type="unfinished">أبلغ عن علة: %1</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The title of the About window, and its button in How to play and item in the menu; %1 is the program&apos;s name.</extracomment>
        <translation type="unfinished">عن %1</translation>
    </message>
    <message>
        <source>translator-credits</source>
        <extracomment>Not a text to translate word for word: the names of this language&apos;s translators, which About shows under the copyright, such as &quot;Translated by Jane Doe&quot; in your language (a line each, an e-mail or web address after a name if you wish). Left untranslated, About shows no such line.</extracomment>
        <translation type="unfinished">مسودة ترجمة من مطوّري Quorvel، بانتظار مراجعة متحدث أصلي للغة</translation>
    </message>
    <message>
        <source>Copyright %1 %2</source>
        <extracomment>The copyright notice under the licence: %1 is the year, %2 the holder, &quot;The Quorvel developers&quot;; both stay as they are.</extracomment>
        <translation type="unfinished">حقوق النشر %1 %2</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>OK</source>
        <extracomment>The caption of the button that plays the chosen cards and goes on; use the word the language&apos;s desktop uses for OK. How to play quotes it.</extracomment>
        <translation type="unfinished">حسنًا</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>black %1</source>
        <extracomment>A card as a screen reader names it: the black card with its number %1 (1 to 10).</extracomment>
        <translation type="unfinished">السوداء %1</translation>
    </message>
    <message>
        <source>blue %1</source>
        <extracomment>The blue card with its number %1.</extracomment>
        <translation type="unfinished">الزرقاء %1</translation>
    </message>
    <message>
        <source>lime %1</source>
        <extracomment>The lime (bright green) card with its number %1.</extracomment>
        <translation type="unfinished">الليمونية %1</translation>
    </message>
    <message>
        <source>aqua %1</source>
        <extracomment>The aqua (cyan) card with its number %1.</extracomment>
        <translation type="unfinished">السماوية %1</translation>
    </message>
    <message>
        <source>red %1</source>
        <extracomment>The red card with its number %1.</extracomment>
        <translation type="unfinished">الحمراء %1</translation>
    </message>
    <message>
        <source>purple %1</source>
        <extracomment>The purple card with its number %1.</extracomment>
        <translation type="unfinished">البنفسجية %1</translation>
    </message>
    <message>
        <source>yellow %1</source>
        <extracomment>The yellow card with its number %1.</extracomment>
        <translation type="unfinished">الصفراء %1</translation>
    </message>
    <message>
        <source>white %1</source>
        <extracomment>The white card with its number %1.</extracomment>
        <translation type="unfinished">البيضاء %1</translation>
    </message>
</context>
<context>
    <name>CardFace</name>
    <message>
        <source>Your card %1: %2</source>
        <extracomment>A screen reader&apos;s name for one of the player&apos;s cards: %1 is its slot (1 to 5, from the left, as the keys name them), %2 the card, e.g. &quot;red 7&quot;.</extracomment>
        <translation type="unfinished">ورقتك في الخانة %1: %2</translation>
    </message>
    <message>
        <source>Rival&apos;s card %1: %2</source>
        <extracomment>A screen reader&apos;s name for one of the rival&apos;s cards: %1 is its slot (1 to 5, from the left), %2 the card, e.g. &quot;purple 4&quot;.</extracomment>
        <translation type="unfinished">ورقة الخصم في الخانة %1: %2</translation>
    </message>
    <message>
        <source>played</source>
        <extracomment>What a screen reader says of a card that has left the hand.</extracomment>
        <translation type="unfinished">لُعبت</translation>
    </message>
    <message>
        <source>raised</source>
        <extracomment>What a screen reader says of a card lifted for the next play.</extracomment>
        <translation type="unfinished">مرفوعة</translation>
    </message>
    <message>
        <source>in hand</source>
        <extracomment>What a screen reader says of a card resting in the hand.</extracomment>
        <translation type="unfinished">في اليد</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <extracomment>A mistake on the command line: %1 is the argument given.</extracomment>
        <translation type="unfinished">معامل غير متوقع «%1»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <extracomment>A mistake on the command line: %1 is the option, e.g. -platform.</extracomment>
        <translation type="unfinished">الخيار «%1» يحتاج إلى قيمة</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>A mistake on the command line: %1 is the option given.</extracomment>
        <translation type="unfinished">خيار غير معروف «%1»</translation>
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
        <translation type="unfinished">الاستخدام: quorvel [خيار]...
لعبة ورق بالألوان والأرقام في مواجهة خصم يديره الحاسوب.

  -h, --help             يعرض هذه المساعدة ويخرج
  -v, --version          يعرض الإصدار ويخرج
      --colour-marks     يفعّل علامات الألوان لهذا التشغيل فقط، دون حفظ
      --no-colour-marks  يعطّل علامات الألوان لهذا التشغيل فقط، دون حفظ

تعمل أيضًا الخيارات التي يقبلها كل برنامج Qt، مثل -platform NAME،
-display DISPLAY، -style STYLE و -qwindowgeometry GEOMETRY.
في النافذة، يعرض F1 طريقة اللعب.

أبلغ عن العلل عبر %1
</translation>
    </message>
    <message>
        <source>Try &apos;quorvel --help&apos; for more information.</source>
        <extracomment>After a mistake on the command line.</extracomment>
        <translation type="unfinished">جرّب «quorvel --help» لمزيد من المعلومات.</translation>
    </message>
    <message>
        <source>write error</source>
        <extracomment>When the answer to --help or --version could not be written (a full disk, a closed pipe).</extracomment>
        <translation type="unfinished">خطأ في الكتابة</translation>
    </message>
    <message>
        <source>a graphical display is needed, and neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <extracomment>When the game is started where there is no graphical display, as in a plain SSH session. Keep DISPLAY and WAYLAND_DISPLAY as they are.</extracomment>
        <translation type="unfinished">يلزم عرض رسومي، ولم يُضبط DISPLAY ولا WAYLAND_DISPLAY</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>Colour marks</source>
        <extracomment>The menu item that turns the colour marks on the cards on and off; How to play quotes it.</extracomment>
        <translation type="unfinished">علامات الألوان</translation>
    </message>
    <message>
        <source>Zoom</source>
        <extracomment>The menu&apos;s submenu that makes the table larger or smaller; How to play quotes it.</extracomment>
        <translation type="unfinished">التكبير</translation>
    </message>
    <message>
        <source>Fit table to window</source>
        <extracomment>A check item of the Zoom submenu: while it is on, the table grows and shrinks with the window; How to play quotes it.</extracomment>
        <translation type="unfinished">ملاءمة الطاولة للنافذة</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <extracomment>An item of the Zoom submenu: the table, its cards and the window one step larger.</extracomment>
        <translation type="unfinished">تكبير</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <extracomment>An item of the Zoom submenu: one step smaller, down to the actual size.</extracomment>
        <translation type="unfinished">تصغير</translation>
    </message>
    <message>
        <source>Actual size</source>
        <extracomment>An item of the Zoom submenu: the table back at its own size.</extracomment>
        <translation type="unfinished">الحجم الفعلي</translation>
    </message>
    <message>
        <source>Score in the window</source>
        <extracomment>The menu item that shows the score of the title bar as a line inside the window as well; How to play quotes it.</extracomment>
        <translation type="unfinished">النتيجة داخل النافذة</translation>
    </message>
    <message>
        <source>New game</source>
        <extracomment>The menu item that deals a new game at once; How to play quotes it.</extracomment>
        <translation type="unfinished">مباراة جديدة</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>The menu item that closes the window and ends the program; How to play quotes it.</extracomment>
        <translation type="unfinished">خروج</translation>
    </message>
    <message>
        <source>Continue the game on the next start</source>
        <extracomment>The menu&apos;s check item that keeps a game the player closes before its end, so that the next start goes on with it; How to play quotes it.</extracomment>
        <translation type="unfinished">متابعة المباراة عند التشغيل التالي</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Close</source>
        <extracomment>The button that closes How to play, About or Statistics.</extracomment>
        <translation type="unfinished">أغلق</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>A round</source>
        <extracomment>A heading of How to play.</extracomment>
        <translation type="unfinished">الجولة</translation>
    </message>
    <message>
        <source>You and the rival each hold five cards, face up: yours are the lower row, the rival&apos;s the upper one. A card has one of eight colours and a number from 1 to 10.</source>
        <translation type="unfinished">يحمل كلٌّ منك ومن الخصم خمس أوراق مكشوفة: أوراقك في الصف السفلي، وأوراق الخصم في الصف العلوي. لكل ورقة لون من ثمانية ألوان ورقم من 1 إلى 10.</translation>
    </message>
    <message>
        <source>Click one or more cards of one colour to lift them. A click on a lifted card puts it back; a card of another colour starts a new choice. Then press %1.</source>
        <extracomment>%1 is the OK button&apos;s caption.</extracomment>
        <translation type="unfinished">انقر ورقة أو أكثر من لون واحد لترفعها. النقر على ورقة مرفوعة يعيدها، والنقر على ورقة من لون آخر يبدأ اختيارًا جديدًا. ثم اضغط «%1».</translation>
    </message>
    <message>
        <source>The rival answers with one of its cards and every other card of that colour in its hand.</source>
        <translation type="unfinished">يردّ الخصم بإحدى أوراقه وبكل ورقة أخرى من اللون نفسه في يده.</translation>
    </message>
    <message>
        <source>The side that plays more cards wins the round, whatever the numbers. With as many cards on each side, the larger sum wins; with equal sums the round is a draw. The centre says %1, %2 or %3.</source>
        <extracomment>%1, %2 and %3 are what the centre of the table shows for a round won, lost and drawn (&quot;Win&quot;, &quot;Lose&quot;, &quot;Draw&quot;).</extracomment>
        <translation type="unfinished">يفوز بالجولة الطرف الذي يلعب أوراقًا أكثر، أيًّا كانت الأرقام. وإذا تساوى عدد الأوراق فاز صاحب المجموع الأكبر، وإذا تساوى المجموعان فالجولة تعادل. يعرض الوسط «%1» أو «%2» أو «%3».</translation>
    </message>
    <message>
        <source>Press %1 again: the played cards leave the hands, and the next round starts.</source>
        <extracomment>%1 is the OK button&apos;s caption.</extracomment>
        <translation type="unfinished">اضغط «%1» مرة أخرى: تغادر الأوراق الملعوبة الأيدي، وتبدأ الجولة التالية.</translation>
    </message>
    <message>
        <source>A game</source>
        <extracomment>A heading of How to play.</extracomment>
        <translation type="unfinished">المباراة</translation>
    </message>
    <message>
        <source>When a hand is empty, the game ends. The side that won more rounds wins the game: the centre says %1 and the outcome. Press %2 to deal a new game.</source>
        <extracomment>%1 is the first line of what the centre shows at the end of a game (&quot;GAME SET&quot;), %2 the OK button&apos;s caption.</extracomment>
        <translation type="unfinished">عندما تفرغ إحدى اليدين تنتهي المباراة. يفوز بالمباراة الطرف الذي فاز بجولات أكثر: يعرض الوسط «%1» والنتيجة. اضغط «%2» لتوزيع أوراق مباراة جديدة.</translation>
    </message>
    <message>
        <source>The scoreboard</source>
        <extracomment>A heading of How to play.</extracomment>
        <translation type="unfinished">لوحة النتائج</translation>
    </message>
    <message>
        <source>The title bar keeps the score, for example &quot;%1&quot;: you have won one game and the rival none, and in this game you have won two rounds (★) and the rival one (×).</source>
        <extracomment>%1 is the window&apos;s title for this score (one game won by the player, none by the rival, two rounds to the player and one to the rival), e.g. &quot;Quorvel - 1 You ★★ × Rival 0&quot;; ★ and × are the marks of the title.</extracomment>
        <translation type="unfinished">يعرض شريط العنوان النتيجة، مثلًا «%1»: فزت بمباراة واحدة ولم يفز الخصم بأي مباراة، وفي هذه المباراة فزت بجولتين (★) وفاز الخصم بجولة واحدة (×).</translation>
    </message>
    <message>
        <source>Keys</source>
        <extracomment>A heading of How to play.</extracomment>
        <translation type="unfinished">المفاتيح</translation>
    </message>
    <message>
        <source>Z or H: lift or put back the card in slot 1, the leftmost of your hand</source>
        <extracomment>A line of the key list. The keys are the same on every keyboard: keep Z and H.</extracomment>
        <translation type="unfinished">Z أو H: رفع الورقة في الخانة 1، أقصى اليسار في يدك، أو إعادتها</translation>
    </message>
    <message>
        <source>X or J: slot 2</source>
        <extracomment>A line of the key list: keep X and J.</extracomment>
        <translation type="unfinished">X أو J: الخانة 2</translation>
    </message>
    <message>
        <source>C or K: slot 3</source>
        <extracomment>A line of the key list: keep C and K.</extracomment>
        <translation type="unfinished">C أو K: الخانة 3</translation>
    </message>
    <message>
        <source>V or L: slot 4</source>
        <extracomment>A line of the key list: keep V and L.</extracomment>
        <translation type="unfinished">V أو L: الخانة 4</translation>
    </message>
    <message>
        <source>B, ; or +: slot 5</source>
        <extracomment>A line of the key list: keep B, ; and +.</extracomment>
        <translation type="unfinished">B أو ; أو +: الخانة 5</translation>
    </message>
    <message>
        <source>F1: this help</source>
        <extracomment>A line of the key list.</extracomment>
        <translation type="unfinished">F1: هذه المساعدة</translation>
    </message>
    <message>
        <source>Letters work in either case.</source>
        <translation type="unfinished">تعمل مفاتيح الأحرف بالحالتين الكبيرة والصغيرة.</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>A heading of How to play.</extracomment>
        <translation type="unfinished">الإعدادات</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, a mark of its colour on each card, is in the window&apos;s menu: right-click the window, or press the Menu key or Shift+F10.</source>
        <extracomment>%1 is the menu item that turns the colour marks on and off (&quot;Colour marks&quot;).</extracomment>
        <translation type="unfinished">«%1»، أي علامة للونها على كل ورقة، موجودة في قائمة النافذة: انقر النافذة بالزر الأيمن، أو اضغط مفتاح القائمة أو Shift+F10.</translation>
    </message>
    <message>
        <source>How to play</source>
        <extracomment>The title of the help window, and its item in the window&apos;s menu.</extracomment>
        <translation type="unfinished">طريقة اللعب</translation>
    </message>
    <message>
        <source>Space: %1</source>
        <extracomment>A line of the key list: the space bar does what the OK button does; %1 is the OK button&apos;s caption.</extracomment>
        <translation type="unfinished">المسافة: %1</translation>
    </message>
    <message>
        <source>Enter: %1</source>
        <extracomment>A line of the key list: the Enter key does what the OK button does; %1 is the OK button&apos;s caption.</extracomment>
        <translation type="unfinished">Enter: %1</translation>
    </message>
    <message>
        <source>Ctrl+plus, Ctrl+minus, Ctrl+0: the table larger, smaller, at its actual size</source>
        <extracomment>A line of the key list: Ctrl with the plus key, the minus key, the zero key; name the keys as the language&apos;s keyboards label them.</extracomment>
        <translation type="unfinished">Ctrl+زائد، Ctrl+ناقص، Ctrl+0: تكبير الطاولة، تصغيرها، إعادتها إلى حجمها الفعلي</translation>
    </message>
    <message>
        <source>Under &quot;%1&quot; in the same menu, the table can be made larger, up to three times its size, or, with &quot;%2&quot;, grow and shrink with the window. The window never grows beyond the screen. Both choices, and the colour marks, are kept for the next time.</source>
        <extracomment>%1 is the menu&apos;s submenu for the zoom (&quot;Zoom&quot;), %2 its check item &quot;Fit table to window&quot;.</extracomment>
        <translation type="unfinished">من «%1» في القائمة نفسها يمكن تكبير الطاولة حتى ثلاثة أضعاف حجمها، أو جعلها تكبر وتصغر مع النافذة باختيار «%2». لا تتجاوز النافذة حدود الشاشة أبدًا. يُحفظ الخياران، وكذلك علامات الألوان، للمرة القادمة.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, in the same menu, shows the score of the title bar inside the window as well, as a line under %2 that grows with the table. It is kept for the next time too.</source>
        <extracomment>%1 is the menu&apos;s check item that shows the score inside the window (&quot;Score in the window&quot;), %2 the OK button&apos;s caption.</extracomment>
        <translation type="unfinished">«%1»، في القائمة نفسها، يعرض النتيجة التي في شريط العنوان داخل النافذة أيضًا، سطرًا تحت %2 يكبر مع الطاولة. ويُحفظ هذا الاختيار أيضًا للمرة القادمة.</translation>
    </message>
    <message>
        <source>Your record</source>
        <extracomment>A heading of How to play.</extracomment>
        <translation type="unfinished">سجلّك</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, in the window&apos;s menu, deals a new game at once. A game left after at least one round counts as abandoned; one left before any round counts nowhere.</source>
        <extracomment>%1 is the menu&apos;s item &quot;New game&quot;.</extracomment>
        <translation type="unfinished">«%1»، في قائمة النافذة، يوزّع مباراة جديدة فورًا. المباراة التي تُترك بعد جولة واحدة على الأقل تُحسب متروكة، والتي تُترك قبل أي جولة لا تُحسب في أي مكان.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, in the same menu, shows your record over every game: the games played, won, lost, drawn and abandoned, the share of games won, the games won in a row now and at best, and the rounds won, lost and drawn. Its button &quot;%2&quot; sets it all back to 0. The record is kept for the next time, also when two windows of the game are open.</source>
        <extracomment>%1 is the menu&apos;s item &quot;Statistics&quot;, %2 that window&apos;s button &quot;Reset&quot;.</extracomment>
        <translation type="unfinished">«%1»، في القائمة نفسها، يعرض سجلّك في كل المباريات: المباريات التي لُعبت والتي فزت بها والتي خسرتها والتي انتهت بالتعادل والمتروكة، ونسبة المباريات التي فزت بها، وعدد المباريات التي فزت بها على التوالي الآن وفي أفضل سلسلة، والجولات التي فزت بها وخسرتها وتعادلت فيها. وزر «%2» في تلك النافذة يعيد كل شيء إلى 0. ويُحفظ السجل للمرة القادمة، حتى عندما تكون نافذتان من اللعبة مفتوحتين.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, last in the menu, closes the window.</source>
        <extracomment>%1 is the menu&apos;s item &quot;Quit&quot;.</extracomment>
        <translation type="unfinished">«%1»، آخر ما في القائمة، يغلق النافذة.</translation>
    </message>
    <message>
        <source>Ctrl+N: %1, at once, in any phase of the game</source>
        <extracomment>A line of the key list: Ctrl with the letter N, the same on every keyboard; %1 is the menu&apos;s item &quot;New game&quot;.</extracomment>
        <translation type="unfinished">Ctrl+N: %1، فورًا، في أي مرحلة من المباراة</translation>
    </message>
    <message>
        <source>Ctrl+Q: %1, as the window&apos;s close box does</source>
        <extracomment>A line of the key list: Ctrl with the letter Q, the same on every keyboard; %1 is the menu&apos;s item &quot;Quit&quot;.</extracomment>
        <translation type="unfinished">Ctrl+Q: %1، كما يفعل زر إغلاق النافذة</translation>
    </message>
    <message>
        <source>With &quot;%1&quot; on, in the same menu, a game you close before its end comes back as you left it when the game next starts, and goes on from there. It is off unless you turn it on.</source>
        <extracomment>%1 is the menu&apos;s check item that keeps a game left unfinished for the next start (&quot;Continue the game on the next start&quot;).</extracomment>
        <translation type="unfinished">مع تفعيل «%1» في القائمة نفسها، تعود المباراة التي تغلقها قبل نهايتها كما تركتها عند تشغيل اللعبة في المرة التالية، وتتابع من هناك. يبقى معطّلًا ما لم تفعّله.</translation>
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
        <translation type="unfinished">%1 و%2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>list of three or more</comment>
        <extracomment>The start of a list of three cards or more: %1 the items so far, %2 the next one, e.g. &quot;red 7, red 3&quot;.</extracomment>
        <translation type="unfinished">%1، %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>end of a list of three or more</comment>
        <extracomment>The end of a list of three cards or more: %1 the items before, %2 the last one, e.g. &quot;red 7, red 3 and red 1&quot;.</extracomment>
        <translation type="unfinished">%1 و%2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>slot and card</comment>
        <extracomment>One of the player&apos;s cards as a screen reader tells the hand: %1 its slot (1 to 5, as the keys name them), %2 the card, e.g. &quot;3: blue 10&quot;.</extracomment>
        <translation type="unfinished">%1: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>cards of a hand</comment>
        <extracomment>The cards of a hand one after the other: %1 the cards so far, %2 the next one, e.g. &quot;3: blue 10, 4: yellow 2&quot;.</extracomment>
        <translation type="unfinished">%1، %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 raised</source>
        <extracomment>The player&apos;s cards just lifted: %1 the cards, e.g. &quot;red 7&quot; or &quot;red 7 and red 3&quot;.</extracomment>
        <translation type="unfinished">
            <numerusform>رُفعت: %1</numerusform>
            <numerusform>رُفعت الورقة %1</numerusform>
            <numerusform>رُفعت الورقتان: %1</numerusform>
            <numerusform>رُفعت الأوراق: %1</numerusform>
            <numerusform>رُفعت الأوراق: %1</numerusform>
            <numerusform>رُفعت الأوراق: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 lowered</source>
        <extracomment>The player&apos;s cards just put back: %1 the cards.</extracomment>
        <translation type="unfinished">
            <numerusform>أُعيدت: %1</numerusform>
            <numerusform>أُعيدت الورقة %1</numerusform>
            <numerusform>أُعيدت الورقتان: %1</numerusform>
            <numerusform>أُعيدت الأوراق: %1</numerusform>
            <numerusform>أُعيدت الأوراق: %1</numerusform>
            <numerusform>أُعيدت الأوراق: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>raised and lowered</comment>
        <extracomment>One sentence of what a click changed: %1 the cards raised, %2 those lowered, e.g. &quot;blue 10 raised, red 7 and red 3 lowered&quot;.</extracomment>
        <translation type="unfinished">%1، و%2</translation>
    </message>
    <message>
        <source>New deal</source>
        <extracomment>Said when the cards of a new game have been dealt.</extracomment>
        <translation type="unfinished">وُزّعت أوراق جديدة</translation>
    </message>
    <message>
        <source>Rounds: you %1, rival %2</source>
        <extracomment>The score of the current game after a round: %1 rounds won by the player, %2 by the rival.</extracomment>
        <translation type="unfinished">الجولات: أنت %1، الخصم %2</translation>
    </message>
    <message>
        <source>Games: you %1, rival %2</source>
        <extracomment>The score after a game has ended: %1 games won by the player, %2 by the rival.</extracomment>
        <translation type="unfinished">المباريات: أنت %1، الخصم %2</translation>
    </message>
    <message>
        <source>Your cards: %1</source>
        <extracomment>The player&apos;s cards at the start of a round: %1 the cards with their slots, e.g. &quot;3: blue 10, 4: yellow 2&quot;.</extracomment>
        <translation type="unfinished">أوراقك: %1</translation>
    </message>
    <message>
        <source>Rival&apos;s cards: %1</source>
        <extracomment>The rival&apos;s cards at the start of a round: %1 the cards, e.g. &quot;aqua 9, white 6&quot;.</extracomment>
        <translation type="unfinished">أوراق الخصم: %1</translation>
    </message>
    <message numerus="yes">
        <source>Rival plays %1</source>
        <extracomment>The rival&apos;s answer to the player&apos;s cards: %1 the cards it plays, e.g. &quot;purple 4 and purple 1&quot;.</extracomment>
        <translation type="unfinished">
            <numerusform>يلعب الخصم: %1</numerusform>
            <numerusform>يلعب الخصم الورقة %1</numerusform>
            <numerusform>يلعب الخصم الورقتين: %1</numerusform>
            <numerusform>يلعب الخصم الأوراق: %1</numerusform>
            <numerusform>يلعب الخصم الأوراق: %1</numerusform>
            <numerusform>يلعب الخصم الأوراق: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>Qt reads the layout&apos;s direction from this text: translate it to &quot;RTL&quot; in right-to-left languages (Arabic, Hebrew), to &quot;LTR&quot; in the others.</extracomment>
        <translation type="unfinished">RTL</translation>
    </message>
</context>
<context>
    <name>Scoreboard</name>
    <message>
        <source>Quorvel - %1 You %2 %3 Rival %4</source>
        <extracomment>The window&apos;s title, which is the scoreboard: %1 games won by the player, %2 a star (★) for each round the player won in this game, %3 a cross (×) for each round the rival won, %4 games won by the rival. %2 and %3 may be empty: keep the spaces around them. How to play quotes this title.</extracomment>
        <translation type="unfinished">Quorvel - %1 أنت %2 %3 الخصم %4</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Statistics</source>
        <extracomment>The title of the window with the player&apos;s record of games, and its item in the menu.</extracomment>
        <translation type="unfinished">الإحصاءات</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>The button of Statistics that sets every number back to 0, after asking; How to play quotes it.</extracomment>
        <translation type="unfinished">إعادة التعيين</translation>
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
        <translation type="unfinished">المباريات الملعوبة: %1</translation>
    </message>
    <message>
        <source>Won: %1</source>
        <extracomment>A line of Statistics: %1 is the number of games the player won.</extracomment>
        <translation type="unfinished">الفوز: %1</translation>
    </message>
    <message>
        <source>Lost: %1</source>
        <extracomment>A line of Statistics: %1 is the number of games the player lost.</extracomment>
        <translation type="unfinished">الخسارة: %1</translation>
    </message>
    <message>
        <source>Drawn: %1</source>
        <extracomment>A line of Statistics: %1 is the number of games that ended in a draw.</extracomment>
        <translation type="unfinished">التعادل: %1</translation>
    </message>
    <message>
        <source>Abandoned: %1</source>
        <extracomment>A line of Statistics: %1 is the number of games left unfinished for a new game or by closing the window, after at least one round.</extracomment>
        <translation type="unfinished">المتروكة: %1</translation>
    </message>
    <message>
        <source>Win rate: %1</source>
        <extracomment>A line of Statistics: %1 is the share of games played that the player won, e.g. &quot;67%&quot;, or &quot;–&quot; before any game.</extracomment>
        <translation type="unfinished">نسبة الفوز: %1</translation>
    </message>
    <message>
        <source>Current streak: %1</source>
        <extracomment>A line of Statistics: %1 is the number of games won in a row up to the last one.</extracomment>
        <translation type="unfinished">السلسلة الحالية: %1</translation>
    </message>
    <message>
        <source>Best streak: %1</source>
        <extracomment>A line of Statistics: %1 is the largest number of games ever won in a row.</extracomment>
        <translation type="unfinished">أفضل سلسلة: %1</translation>
    </message>
    <message>
        <source>Rounds won: %1</source>
        <extracomment>A line of Statistics: %1 is the number of rounds the player won, in all games.</extracomment>
        <translation type="unfinished">الجولات الرابحة: %1</translation>
    </message>
    <message>
        <source>Rounds lost: %1</source>
        <extracomment>A line of Statistics: %1 is the number of rounds the rival won, in all games.</extracomment>
        <translation type="unfinished">الجولات الخاسرة: %1</translation>
    </message>
    <message>
        <source>Rounds drawn: %1</source>
        <extracomment>A line of Statistics: %1 is the number of rounds that were drawn, in all games.</extracomment>
        <translation type="unfinished">الجولات المتعادلة: %1</translation>
    </message>
    <message>
        <source>Set every number of the statistics back to 0?</source>
        <extracomment>The question before Reset sets the record back to 0.</extracomment>
        <translation type="unfinished">هل تريد إعادة كل أرقام الإحصاءات إلى 0؟</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Ready</source>
        <extracomment>The centre of the table while the player chooses cards. Room: one line of about 14 letters in large type.</extracomment>
        <translation type="unfinished">جاهز</translation>
    </message>
    <message>
        <source>Win</source>
        <extracomment>The centre of the table when the player has won the round. One short word, about 14 letters at most. How to play quotes it.</extracomment>
        <translation type="unfinished">فوز</translation>
    </message>
    <message>
        <source>Lose</source>
        <extracomment>The centre of the table when the rival has won the round. One short word, about 14 letters at most. How to play quotes it.</extracomment>
        <translation type="unfinished">خسارة</translation>
    </message>
    <message>
        <source>Draw</source>
        <extracomment>The centre of the table when the round is a draw. One short word, about 14 letters at most. How to play quotes it.</extracomment>
        <translation type="unfinished">تعادل</translation>
    </message>
    <message>
        <source>GAME SET
You Win!</source>
        <extracomment>The centre of the table at the end of a game the player won: two lines of about 14 letters in large type. The first line must be the same as in the other two game ends; How to play quotes it.</extracomment>
        <translation type="unfinished">انتهت المباراة
لقد فزت!</translation>
    </message>
    <message>
        <source>GAME SET
You Lose...</source>
        <extracomment>The centre of the table at the end of a game the rival won: two lines of about 14 letters. The first line as in the other two game ends.</extracomment>
        <translation type="unfinished">انتهت المباراة
لقد خسرت...</translation>
    </message>
    <message>
        <source>GAME SET
Drawn Game.</source>
        <extracomment>The centre of the table at the end of a game with as many rounds on each side: two lines of about 14 letters. The first line as in the other two game ends.</extracomment>
        <translation type="unfinished">انتهت المباراة
تعادل.</translation>
    </message>
</context>
</TS>
