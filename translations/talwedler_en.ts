<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Announce</name>
    <message>
        <source>kein Wert</source>
        <translation>no value</translation>
    </message>
    <message>
        <source>gesucht</source>
        <translation>to find</translation>
    </message>
    <message>
        <source>Xo %1, f(Xo) %2, Steigung f&apos;(Xo) %3</source>
        <translation>Xo %1, f(Xo) %2, slope f&apos;(Xo) %3</translation>
    </message>
    <message>
        <source>Xo %1, f(Xo) %2, Steigung der Tangente %3</source>
        <translation>Xo %1, f(Xo) %2, slope of the tangent %3</translation>
    </message>
    <message>
        <source>Xo %1, X %2, f(Xo) %3, f(X) %4, Steigung der Sekante %5</source>
        <translation>Xo %1, X %2, f(Xo) %3, f(X) %4, slope of the secant %5</translation>
    </message>
    <message>
        <source>Hier geht es nicht weiter: Dort hat f keinen Wert oder keine Steigung.</source>
        <translation>No further: f has no value or no slope there.</translation>
    </message>
    <message>
        <source>Hier geht es nicht weiter: Dazwischen hat f keinen Wert.</source>
        <translation>No further: f has no value in between.</translation>
    </message>
    <message>
        <source>Hier geht es nicht weiter: Rand des Ausschnitts.</source>
        <translation>No further: edge of the view.</translation>
    </message>
    <message>
        <source>%1 Guthaben %2.</source>
        <translation>%1 Credit %2.</translation>
    </message>
    <message>
        <source>Der Computer übernimmt ab jetzt die Steigung.</source>
        <translation>From now on the computer works out the slope.</translation>
    </message>
    <message>
        <source>Punkt der Ableitung eingetragen: %1 von %2.</source>
        <translation>Point of the derivative entered: %1 of %2.</translation>
    </message>
    <message>
        <source>Schrittweite %1. </source>
        <translation>Step %1. </translation>
    </message>
    <message>
        <source>Ausschnitt x von %1 bis %2. </source>
        <translation>View x from %1 to %2. </translation>
    </message>
    <message>
        <source>Letzte Bewertung: %1 Guthaben %2.</source>
        <translation>Last verdict: %1 Credit %2.</translation>
    </message>
    <message>
        <source>Noch keine Lektion. Wähle eine der beiden Lektionen.</source>
        <translation>No lesson yet. Choose one of the two lessons.</translation>
    </message>
    <message>
        <source>Lektion 2, %1.</source>
        <translation>Lesson 2, %1.</translation>
    </message>
    <message>
        <source>Lektion 1, %1.</source>
        <translation>Lesson 1, %1.</translation>
    </message>
    <message>
        <source>Delta x %1, Schrittweite %2.</source>
        <translation>Delta x %1, step %2.</translation>
    </message>
    <message>
        <source>%1 Punkte der Ableitung eingetragen.</source>
        <translation>%1 points of the derivative entered.</translation>
    </message>
    <message>
        <source>Guthaben %1.</source>
        <translation>Credit %1.</translation>
    </message>
</context>
<context>
    <name>Axes</name>
    <message>
        <source>horiz. Entfernung in m</source>
        <translation>horiz. distance in m</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>in m</source>
        <translation>in m</translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message>
        <source>Gib einen Zahlenwert ein, nutze für Dezimalzahlen ein Komma!</source>
        <translation>Enter a number, and use a decimal point for decimals!</translation>
    </message>
    <message>
        <source>Könnte sein !</source>
        <translation>Could be!</translation>
    </message>
    <message>
        <source>Unwahrscheinlich !</source>
        <translation>Unlikely!</translation>
    </message>
    <message>
        <source>Richtig !</source>
        <translation>Correct!</translation>
    </message>
    <message>
        <source>Stimmt nicht!</source>
        <translation>Not right!</translation>
    </message>
    <message>
        <source>Versuchs nochmal ...</source>
        <translation>Try again ...</translation>
    </message>
    <message>
        <source>Du hast für Xo = %1 bisher %2 Steigungen richtig berechnet. Der Computer übernimmt für dieses Xo ab sofort die Berechnung der Steigung.</source>
        <translation>For Xo = %1 you have now calculated %2 slopes correctly. From now on the computer calculates the slope for this Xo.</translation>
    </message>
    <message>
        <source>Du hast bisher %1 Momentan-Steigungen richtig berechnet. Der Computer übernimmt für diese Funktion ab sofort die Berechnung der Momentan-Steigung.</source>
        <translation>You have now calculated %1 instantaneous slopes correctly. From now on the computer calculates the instantaneous slope for this function.</translation>
    </message>
    <message>
        <source>Bisherige Lösungen:</source>
        <translation>Solutions so far:</translation>
    </message>
    <message>
        <source>m gerechnet = </source>
        <translation>m computed = </translation>
    </message>
</context>
<context>
    <name>ClassDialog</name>
    <message>
        <source>Schülerinnen und Schüler</source>
        <translation>Students</translation>
    </message>
    <message>
        <source>Gefragte Steigungen</source>
        <translation>Asked slopes</translation>
    </message>
    <message>
        <source>Das Lesen wurde abgebrochen; nicht alle Dateien sind gezählt.</source>
        <translation>Reading was cancelled; not every file is counted.</translation>
    </message>
    <message>
        <source>Nicht gezählt:</source>
        <translation>Not counted:</translation>
    </message>
    <message>
        <source>Als CSV …</source>
        <translation>As CSV …</translation>
    </message>
    <message>
        <source>Drucken …</source>
        <translation>Print …</translation>
    </message>
    <message>
        <source>Als PDF …</source>
        <translation>As PDF …</translation>
    </message>
    <message>
        <source>Als CSV</source>
        <translation>As CSV</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Klasse.csv</source>
        <translation>Class.csv</translation>
    </message>
    <message>
        <source>Als PDF</source>
        <translation>As PDF</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Klasse.pdf</source>
        <translation>Class.pdf</translation>
    </message>
    <message>
        <source>Schülerdateien werden gelesen …</source>
        <translation>Reading the students’ files …</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ClassOverview</name>
    <message>
        <source>ältere Datei von %1; gezählt wird %2.</source>
        <translation>older file of %1; %2 is counted.</translation>
    </message>
    <message>
        <source>gehört zu einer anderen Aufgabe („%1“).</source>
        <translation>belongs to another task (“%1”).</translation>
    </message>
    <message>
        <source>ist eine Lektion ohne Aufgabe.</source>
        <translation>is a lesson without a task.</translation>
    </message>
    <message>
        <source>ist die Aufgabe selbst, noch ohne Namen und Arbeit.</source>
        <translation>is the task itself, with no name and no work yet.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Gefunden</source>
        <translation>Found</translation>
    </message>
    <message>
        <source>Beim ersten Versuch</source>
        <translation>At the first try</translation>
    </message>
    <message>
        <source>Computer rechnet</source>
        <translation>Computer took over</translation>
    </message>
    <message>
        <source>Zuletzt gespeichert</source>
        <translation>Last saved</translation>
    </message>
    <message>
        <source>%1 von %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Steigung</source>
        <translation>Slope</translation>
    </message>
    <message>
        <source>Gefunden von</source>
        <translation>Found by</translation>
    </message>
    <message>
        <source>Die Dateien sind nicht signiert: wer eine Datei von Hand ändert, ändert sein Ergebnis.</source>
        <translation>The files are not signed: whoever edits a file by hand changes their result.</translation>
    </message>
    <message>
        <source>Nicht gezählt</source>
        <translation>Not counted</translation>
    </message>
    <message>
        <source>Grund</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Klassenübersicht: %1</source>
        <translation>Class overview: %1</translation>
    </message>
    <message>
        <source>Klassenübersicht</source>
        <translation>Class overview</translation>
    </message>
    <message>
        <source>Nicht gezählt:</source>
        <translation>Not counted:</translation>
    </message>
    <message>
        <source>Den Ordner „%1“ gibt es nicht.</source>
        <translation>The folder “%1” does not exist.</translation>
    </message>
    <message>
        <source>Im Ordner „%1“ ist keine Schülerdatei einer Aufgabe.</source>
        <translation>The folder “%1” holds no student file of a task.</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Talwedler nach rechts</source>
        <translation>Skier to the right</translation>
    </message>
    <message>
        <source>Talwedler nach links</source>
        <translation>Skier to the left</translation>
    </message>
    <message>
        <source>Punktabstand vergrößern</source>
        <translation>Points further apart</translation>
    </message>
    <message>
        <source>Punktabstand verkleinern</source>
        <translation>Points closer together</translation>
    </message>
    <message>
        <source>Zoomen</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zurückzoomen</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Talwedler setzen</source>
        <translation>Show skier</translation>
    </message>
    <message>
        <source>Talwedler löschen</source>
        <translation>Hide skier</translation>
    </message>
    <message>
        <source>Verlängerung setzen</source>
        <translation>Show extension</translation>
    </message>
    <message>
        <source>Verlängerung löschen</source>
        <translation>Hide extension</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>   f(x) = x  - 4.3 x - 0.1 * |x - 2| + 1.6</source>
        <translation>   f(x) = x  - 4.3 x - 0.1 * |x - 2| + 1.6</translation>
    </message>
    <message>
        <source>Links , ( %1 )</source>
        <translation>Left, ( %1 )</translation>
    </message>
    <message>
        <source>Rechts , ( %1 )</source>
        <translation>Right, ( %1 )</translation>
    </message>
    <message>
        <source>Punkte Auseinander, ( %1 )</source>
        <translation>Points apart, ( %1 )</translation>
    </message>
    <message>
        <source>Zurückzoomen, ( Bild ↑ )</source>
        <translation>Zoom out, ( Page ↓ )</translation>
    </message>
</context>
<context>
    <name>Describe</name>
    <message>
        <source>Skipiste: %1. </source>
        <translation>Ski slope: %1. </translation>
    </message>
    <message>
        <source> Ausschnitt: x von %1 bis %2, y von %3 bis %4.</source>
        <translation> Section shown: x from %1 to %2, y from %3 to %4.</translation>
    </message>
    <message>
        <source>Talwedler bei Xo = %1</source>
        <translation>Skier at Xo = %1</translation>
    </message>
    <message>
        <source>, zweiter Punkt X = %1</source>
        <translation>, second point X = %1</translation>
    </message>
    <message>
        <source>. Steigung f&apos;(Xo) = %1</source>
        <translation>. Slope f&apos;(Xo) = %1</translation>
    </message>
    <message>
        <source>. Steigung m = %1</source>
        <translation>. Slope m = %1</translation>
    </message>
    <message>
        <source> hoch </source>
        <translation> to the power </translation>
    </message>
</context>
<context>
    <name>DirectInput</name>
    <message>
        <source>Am Rand des Bildes geht es nicht weiter.</source>
        <translation>No further step at the edge of the picture.</translation>
    </message>
    <message>
        <source>Hier hat die Funktion eine Lücke: über sie lässt sich der Punkt nicht ziehen.</source>
        <translation>The function has a gap here: the point cannot be dragged across it.</translation>
    </message>
</context>
<context>
    <name>EarMenu</name>
    <message>
        <source>Ton</source>
        <translation>Tone</translation>
    </message>
    <message>
        <source>Kurve anhören</source>
        <translation>Listen to the curve</translation>
    </message>
    <message>
        <source>Ableitung anhören</source>
        <translation>Listen to the derivative</translation>
    </message>
    <message>
        <source>Vorlesen</source>
        <translation>Read aloud</translation>
    </message>
    <message>
        <source>Wo bin ich?</source>
        <translation>Where am I?</translation>
    </message>
    <message>
        <source>Ton (nicht möglich: %1)</source>
        <translation>Tone (not possible: %1)</translation>
    </message>
    <message>
        <source>Kein Ton möglich: %1</source>
        <translation>No sound possible: %1</translation>
    </message>
    <message>
        <source>Ton an.</source>
        <translation>Tone on.</translation>
    </message>
    <message>
        <source>Ton aus.</source>
        <translation>Tone off.</translation>
    </message>
    <message>
        <source>Vorlesen (nicht möglich: %1)</source>
        <translation>Read aloud (not possible: %1)</translation>
    </message>
    <message>
        <source>Vorlesen nicht möglich: %1</source>
        <translation>Reading aloud not possible: %1</translation>
    </message>
    <message>
        <source>Vorlesen an.</source>
        <translation>Reading aloud on.</translation>
    </message>
    <message>
        <source>Vorlesen aus.</source>
        <translation>Reading aloud off.</translation>
    </message>
    <message>
        <source>Noch keine Lektion, noch keine Kurve.</source>
        <translation>No lesson yet, so no curve.</translation>
    </message>
    <message>
        <source>Die Kurve von x = %1 bis %2.</source>
        <translation>The curve from x = %1 to %2.</translation>
    </message>
    <message>
        <source>Noch keine Punkte der Ableitung eingetragen.</source>
        <translation>No points of the derivative entered yet.</translation>
    </message>
    <message>
        <source>Die Tonausgabe (Qt Multimedia) fehlt.</source>
        <translation>The sound output (Qt Multimedia) is missing.</translation>
    </message>
    <message>
        <source>Kein Audiogerät gefunden, kein Sound-Server erreichbar.</source>
        <translation>No audio device found, no sound server reachable.</translation>
    </message>
    <message>
        <source>Die Tonausgabe ließ sich nicht starten.</source>
        <translation>The sound output could not be started.</translation>
    </message>
    <message>
        <source>Keine Sprachausgabe gefunden (speech-dispatcher).</source>
        <translation>No speech output found (speech-dispatcher).</translation>
    </message>
    <message>
        <source>Die eingetragene Ableitung, Punkte: %1.</source>
        <translation>The derivative entered, points: %1.</translation>
    </message>
    <message>
        <source>Vorlesen wird gestartet …</source>
        <translation>Reading aloud is starting …</translation>
    </message>
</context>
<context>
    <name>Extension</name>
    <message>
        <source>Tangente</source>
        <translation>Tangent</translation>
    </message>
    <message>
        <source>Sekante</source>
        <translation>Secant</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>ein Ordner</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>eine Pipe (FIFO)</source>
        <translation>a pipe (FIFO)</translation>
    </message>
    <message>
        <source>ein Gerät</source>
        <translation>a device</translation>
    </message>
    <message>
        <source>ein Socket</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>eine Datei</source>
        <translation>a file</translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei</source>
        <translation>not an ordinary file</translation>
    </message>
</context>
<context>
    <name>Functions</name>
    <message>
        <source>f(x) = 0,02 x          </source>
        <translation>f(x) = 0.02 x          </translation>
    </message>
    <message>
        <source>f(x) = - 0,2 x  + 0,585 x  + 0,5</source>
        <translation>f(x) = - 0.2 x  + 0.585 x  + 0.5</translation>
    </message>
    <message>
        <source>f(x) = 0,6 x  - x  </source>
        <translation>f(x) = 0.6 x  - x  </translation>
    </message>
    <message>
        <source>f(x) = x  - 4,3 x - 0,1 * |x - 2| + 1.6</source>
        <translation>f(x) = x  - 4.3 x - 0.1 * |x - 2| + 1.6</translation>
    </message>
    <message>
        <source>Verlauf der Skipiste :</source>
        <translation>Shape of the ski slope:</translation>
    </message>
    <message>
        <source>f(x) = 0,02 x²</source>
        <translation>f(x) = 0.02 x²</translation>
    </message>
    <message>
        <source>f(x) = 0,02 x hoch 2</source>
        <translation>f(x) = 0.02 x squared</translation>
    </message>
    <message>
        <source>f(x) = - 0,2 x³ + 0,585 x² + 0,5</source>
        <translation>f(x) = - 0.2 x³ + 0.585 x² + 0.5</translation>
    </message>
    <message>
        <source>f(x) = -0,2 x hoch 3 + 0,585 x hoch 2 + 0,5</source>
        <translation>f(x) = -0.2 x cubed + 0.585 x squared + 0.5</translation>
    </message>
    <message>
        <source>f(x) = 0,6 x⁵ - x³</source>
        <translation>f(x) = 0.6 x⁵ - x³</translation>
    </message>
    <message>
        <source>f(x) = 0,6 x hoch 5 - x hoch 3</source>
        <translation>f(x) = 0.6 x to the power 5 - x cubed</translation>
    </message>
    <message>
        <source>f(x) = x   </source>
        <translation>f(x) = x   </translation>
    </message>
    <message>
        <source>f(x) = x³</source>
        <translation>f(x) = x³</translation>
    </message>
    <message>
        <source>f(x) = x hoch 3</source>
        <translation>f(x) = x cubed</translation>
    </message>
    <message>
        <source>f(x) = x² - 4,3 x - 0,1 * |x - 2| + 1,6</source>
        <translation>f(x) = x² - 4.3 x - 0.1 * |x - 2| + 1.6</translation>
    </message>
    <message>
        <source>f(x) = x hoch 2 - 4,3 x - 0,1 mal Betrag von (x - 2) + 1,6</source>
        <translation>f(x) = x squared - 4.3 x - 0.1 times the absolute value of (x - 2) + 1.6</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Folgende Befehle stehen zur Verfügung:</source>
        <translation>The following commands are available:</translation>
    </message>
    <message>
        <source>Links (Cursor links): Der Talwedler wird auf der Piste weiter nach Links bewegt.</source>
        <translation>Left (cursor left): The skier moves further to the left on the slope.</translation>
    </message>
    <message>
        <source>Der Abstand der beiden Stellen X und Xo ändert sich dabei nicht.</source>
        <translation>The distance between the two points X and Xo stays the same.</translation>
    </message>
    <message>
        <source>Rechts (Cursor rechts): Der Talwedler wird auf der Piste weiter nach Rechts bewegt.</source>
        <translation>Right (cursor right): The skier moves further to the right on the slope.</translation>
    </message>
    <message>
        <source>Punkte Zusammen (Cursor runter): Die Stellen des Steigungsdreicks X und Xo rücken näher zusammen. </source>
        <translation>Points closer (cursor down): The points X and Xo of the slope triangle move closer together.</translation>
    </message>
    <message>
        <source>Xo ändert sich dabei nicht, X rückt näher an das Xo heran.</source>
        <translation>Xo stays where it is, X moves closer to Xo.</translation>
    </message>
    <message>
        <source>Punkte Auseinander (Cursor hoch): Die Stellen des Steigungsdreicks X und Xo rücken </source>
        <translation>Points apart (cursor up): The points X and Xo of the slope triangle move</translation>
    </message>
    <message>
        <source>weiter auseinanderer. Xo ändert sich dabei nicht, X rückt weiter von Xo ab.</source>
        <translation>further apart. Xo stays where it is, X moves further away from Xo.</translation>
    </message>
    <message>
        <source>Zoomen (Bild hoch): Der sichtbare Pistenausschnitt wird verkleinert,</source>
        <translation>Zoom in (Page Up): The visible part of the slope becomes smaller,</translation>
    </message>
    <message>
        <source>der Talwedler wird dadurch vergrößert dargestellt.</source>
        <translation>so the skier is shown larger.</translation>
    </message>
    <message>
        <source>Zurückzoomen (Bild runter): Der sichtbare Pistenausschnitt wird wieder vergrößert,</source>
        <translation>Zoom out (Page Down): The visible part of the slope becomes larger again,</translation>
    </message>
    <message>
        <source>der Talwedler wird dadurch verkleinert dargestellt.</source>
        <translation>so the skier is shown smaller.</translation>
    </message>
    <message>
        <source>Talwedler löschen/ Talwedler zeigen: Die Darstellung des Talwedlers auf der Piste wird aus- bzw. eingeschaltet.</source>
        <translation>Hide skier/ Show skier: Turns the skier on the slope off or on.</translation>
    </message>
    <message>
        <source>Verlängerung löschen: Die Darstellung der Verlängerung der Skier als Sekante bzw. Tangente </source>
        <translation>Hide extension: Turns the extension of the skis, the secant or tangent,</translation>
    </message>
    <message>
        <source>wird aus- oder eingeschaltet.</source>
        <translation>off or on.</translation>
    </message>
    <message>
        <source>Zentrieren: Der Talwedler rückt in die Mitte des Bildschirms</source>
        <translation>Centre: The skier moves to the middle of the screen.</translation>
    </message>
    <message>
        <source>Runden: Nach starker Vergrößerung kann die Koordinate wieder gerundet werden, </source>
        <translation>Round: After zooming in a lot, the coordinate can be rounded again</translation>
    </message>
    <message>
        <source>wenn man zu einem größeren Steigungsdreieck zurückkehren will.</source>
        <translation>when you want to go back to a larger slope triangle.</translation>
    </message>
    <message>
        <source>Ausgangsposition: Die Darstellung des Talwedlers kehrt zur sprünglichen Position und Größe zurück.</source>
        <translation>Starting position: The skier returns to the original position and size.</translation>
    </message>
    <message>
        <source>Dreieck spiegeln: Wird benötigt, wenn die Stelle X links von Xo liegen soll.</source>
        <translation>Flip triangle: Needed when the point X is to lie left of Xo.</translation>
    </message>
    <message>
        <source>Funktion auswählen: Hier kann eine andere Funktion gewählt werden, auf der der Talwedler sich bewegt.</source>
        <translation>Choose function: Choose another function for the skier to ski on.</translation>
    </message>
    <message>
        <source>Fahren lassen: Der Talwedler fährt die Piste herunter und wieder herauf.</source>
        <translation>Let it ski: The skier skis down the slope and back up again.</translation>
    </message>
    <message>
        <source>Eigene Funktion: Unter &quot;Funktion auswählen&quot; kann bei &quot;Eigene Funktion&quot; ein eigener Term f(x) eingegeben werden,</source>
        <translation>Own function: under &quot;Choose function&quot;, &quot;Own function&quot; takes a term f(x) of your own,</translation>
    </message>
    <message>
        <source>zum Beispiel 0,5*x^2 - 2, sin(x), e^(0,5*x) oder ln(x). Malzeichen und Klammern werden immer geschrieben: 2*x, x^2, sin(x).</source>
        <translation>for example 0.5*x^2 - 2, sin(x), e^(0.5*x) or ln(x). Always write the multiplication sign and the parentheses: 2*x, x^2, sin(x).</translation>
    </message>
    <message>
        <source>&quot;Abbrechen&quot; oder die Taste Esc schließt die Auswahl, ohne etwas zu ändern.</source>
        <translation>&quot;Cancel&quot; or the Esc key closes the choice without changing anything.</translation>
    </message>
    <message>
        <source>Bei einer eigenen Funktion ist eine Steigung richtig, wenn sie auf 4 gültige Ziffern stimmt oder um höchstens 0,0001 abweicht.</source>
        <translation>For an own function a slope is right when it agrees to 4 significant digits or differs by at most 0.0001.</translation>
    </message>
    <message>
        <source>Ohne Bild, mit Ohr und Tastatur (auch im Kontextmenü des Bildes):</source>
        <translation>Without the picture, by ear and keyboard (also in the picture&apos;s context menu):</translation>
    </message>
    <message>
        <source>Nach jedem Befehl und jeder Prüfung sagt ein Satz, was sich geändert hat; ein Bildschirmleser liest ihn vor.</source>
        <translation>After every command and every check a sentence says what changed; a screen reader reads it out.</translation>
    </message>
    <message>
        <source>Strg+T (Ton): Ein leiser Ton folgt der Steigung, hoch bei steigender, tief bei fallender Piste, 440 Hz bei Steigung 0.</source>
        <translation>Ctrl+T (Tone): a soft tone follows the slope, high on a rising slope, low on a falling one, 440 Hz at slope 0.</translation>
    </message>
    <message>
        <source>Strg+K (Kurve anhören): f im sichtbaren Ausschnitt in drei Sekunden, von links nach rechts; Rauschen, wo f unter 0 liegt.</source>
        <translation>Ctrl+K (Listen to the curve): f in the visible view in three seconds, from left to right; a noise where f is below 0.</translation>
    </message>
    <message>
        <source>Strg+D (Ableitung anhören): In Lektion 2 die eingetragenen Punkte der Ableitung ebenso.</source>
        <translation>Ctrl+D (Listen to the derivative): in lesson 2 the entered points of the derivative the same way.</translation>
    </message>
    <message>
        <source>Strg+R (Vorlesen): Die Sätze werden mit der Sprachausgabe gesprochen.</source>
        <translation>Ctrl+R (Read aloud): the sentences are spoken by the speech output.</translation>
    </message>
    <message>
        <source>Strg+I (Wo bin ich?): Funktion, Stellen, Steigung, letzte Bewertung und Guthaben in einem Satz.</source>
        <translation>Ctrl+I (Where am I?): function, places, slope, last verdict and credit in one sentence.</translation>
    </message>
    <message>
        <source>Tab und Umschalt+Tab wandern durch alle Knöpfe und Felder, die Leertaste drückt einen Knopf.</source>
        <translation>Tab and Shift+Tab move through all buttons and fields, the space bar presses a button.</translation>
    </message>
    <message>
        <source>Dezimalzahlen werden mit Komma geschrieben. &quot;von&quot; und &quot;bis&quot; legen den Bereich der Piste fest; bleiben beide leer, richtet er sich nach der Kurve (Nullstellen, Hoch- und Tiefpunkte, Pole zwischen -10 und 10), fehlt nur einer, gilt dort -5 bzw. 5.</source>
        <translation>Decimals are written with a decimal point. &quot;from&quot; and &quot;to&quot; set the range of the slope; when both are empty, it follows the curve (zeros, highs and lows, poles between -10 and 10), when only one is missing, -5 or 5 holds there.</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>Gib die Steigung ein:</source>
        <translation>Enter the slope:</translation>
    </message>
    <message>
        <source>Pistenzauber</source>
        <translation>Slope Magic</translation>
    </message>
    <message>
        <source>Du kannst jetzt zoomen,</source>
        <translation>You can zoom in now</translation>
    </message>
    <message>
        <source>um mehr zu sehen!</source>
        <translation>to see more!</translation>
    </message>
    <message>
        <source>Punkte Zusammen</source>
        <translation>Points closer</translation>
    </message>
    <message>
        <source>Zoomen</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Talwedler löschen</source>
        <translation>Hide skier</translation>
    </message>
    <message>
        <source>Verlängerung löschen</source>
        <translation>Hide extension</translation>
    </message>
    <message>
        <source>Ausgangsposition</source>
        <translation>Starting position</translation>
    </message>
    <message>
        <source>Zentrieren</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Runden</source>
        <translation>Round</translation>
    </message>
    <message>
        <source>Dreieck spiegeln</source>
        <translation>Flip triangle</translation>
    </message>
    <message>
        <source>Steigung prüfen</source>
        <translation>Check slope</translation>
    </message>
    <message>
        <source>Funktion auswählen</source>
        <translation>Choose function</translation>
    </message>
    <message>
        <source>Fahren lassen</source>
        <translation>Let it ski</translation>
    </message>
    <message>
        <source>Wie steil ist eine Skipiste : Berechnung der Monetansteigung</source>
        <translation>How steep is a ski slope: finding the instantaneous slope</translation>
    </message>
    <message>
        <source>Wie erkennt man den Verlauf einer Skipiste: Die Ableitungsfunktion</source>
        <translation>How to read the shape of a ski slope: the derivative function</translation>
    </message>
    <message>
        <source>Wähle eine neue Funktion aus:</source>
        <translation>Choose a new function:</translation>
    </message>
    <message>
        <source>   f(x) = - 0,2 x  + 0,585 x  + 0,5</source>
        <translation>   f(x) = - 0.2 x  + 0.585 x  + 0.5</translation>
    </message>
    <message>
        <source>   f(x) = 0,6 x  - x </source>
        <translation>   f(x) = 0.6 x  - x </translation>
    </message>
    <message>
        <source>  f(x) = 0,02 x</source>
        <translation>  f(x) = 0.02 x</translation>
    </message>
    <message>
        <source>   f(x) = x</source>
        <translation>   f(x) = x</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>HilfePanel</source>
        <translation>Help panel</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>   Eigene Funktion</source>
        <translation>   Own function</translation>
    </message>
    <message>
        <source>f(x) =</source>
        <translation>f(x) =</translation>
    </message>
    <message>
        <source>von</source>
        <translation>from</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>Gib die Durchschnitts-Steigung an:</source>
        <translation>Enter the average slope:</translation>
    </message>
    <message>
        <source>Gib die Momentan-Steigung an:</source>
        <translation>Enter the instantaneous slope:</translation>
    </message>
    <message>
        <source>Graf</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>GeschT1 </source>
        <translation>SpeedT1 </translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>LessonFile</name>
    <message>
        <source>Feld „%1“: %2</source>
        <translation>Field “%1”: %2</translation>
    </message>
    <message>
        <source>erwartet wird %1.</source>
        <translation>expected: %1.</translation>
    </message>
    <message>
        <source>fehlt.</source>
        <translation>is missing.</translation>
    </message>
    <message>
        <source>eine ganze Zahl</source>
        <translation>a whole number</translation>
    </message>
    <message>
        <source>%1 liegt nicht zwischen %2 und %3.</source>
        <translation>%1 is not between %2 and %3.</translation>
    </message>
    <message>
        <source>eine endliche Zahl als Text mit Dezimalpunkt, z. B. &quot;0.5&quot;</source>
        <translation>a finite number as text with a decimal point, e.g. &quot;0.5&quot;</translation>
    </message>
    <message>
        <source>true oder false</source>
        <translation>true or false</translation>
    </message>
    <message>
        <source>ein Text</source>
        <translation>a text</translation>
    </message>
    <message>
        <source>ein Objekt { … }</source>
        <translation>an object { … }</translation>
    </message>
    <message>
        <source>eine Liste [ … ]</source>
        <translation>a list [ … ]</translation>
    </message>
    <message>
        <source>hat %1 Einträge, höchstens %2 sind möglich.</source>
        <translation>has %1 entries, at most %2 are possible.</translation>
    </message>
    <message>
        <source>erwartet wird eine ganze Zahl ab 1.</source>
        <translation>expected: a whole number from 1.</translation>
    </message>
    <message>
        <source>Die Datei hat Format %1, dieses Programm liest nur bis Format %2. Eine neuere Version von Talwedler kann sie öffnen.</source>
        <translation>The file has format %1, this program reads formats up to %2 only. A newer version of Talwedler can open it.</translation>
    </message>
    <message>
        <source>fehlt, obwohl funktion 6 die eigene Funktion wählt.</source>
        <translation>is missing, although funktion 6 chooses the own function.</translation>
    </message>
    <message>
        <source>erwartet wird &quot;,&quot; oder &quot;.&quot;.</source>
        <translation>expected: &quot;,&quot; or &quot;.&quot;.</translation>
    </message>
    <message>
        <source>muss größer als XMin sein.</source>
        <translation>must be greater than XMin.</translation>
    </message>
    <message>
        <source>muss größer als YMin sein.</source>
        <translation>must be greater than YMin.</translation>
    </message>
    <message>
        <source>erwartet wird &quot;1&quot; oder &quot;-1&quot;.</source>
        <translation>expected: &quot;1&quot; or &quot;-1&quot;.</translation>
    </message>
    <message>
        <source>muss größer als 0 und höchstens 1000000 sein.</source>
        <translation>must be greater than 0 and at most 1000000.</translation>
    </message>
    <message>
        <source>braucht mindestens einen Wert.</source>
        <translation>needs at least one value.</translation>
    </message>
    <message>
        <source>die Werte müssen aufsteigen.</source>
        <translation>the values must increase.</translation>
    </message>
    <message>
        <source>erwartet werden %1 Listen, eine je Funktion.</source>
        <translation>expected: %1 lists, one per function.</translation>
    </message>
    <message>
        <source>Lösungen der eigenen Funktion ohne eigeneFunktion.</source>
        <translation>solutions of the own function without eigeneFunktion.</translation>
    </message>
    <message>
        <source>die Stellen müssen aufsteigen.</source>
        <translation>the places must increase.</translation>
    </message>
    <message>
        <source>muss größer als 0 sein.</source>
        <translation>must be greater than 0.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ gibt es nicht.</source>
        <translation>The file “%1” does not exist.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist größer als 1 MB; eine Lektion ist viel kleiner.</source>
        <translation>The file “%1” is larger than 1 MB; a lesson is much smaller.</translation>
    </message>
    <message>
        <source>Die Lektion „%1“ lässt sich nicht öffnen. %2</source>
        <translation>The lesson “%1” cannot be opened. %2</translation>
    </message>
    <message>
        <source>„%1“ ist %2, keine Lektion: Talwedler öffnet Lektionen nur aus gewöhnlichen Dateien.</source>
        <translation>“%1” is %2, not a lesson: Talwedler opens lessons from ordinary files only.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ lässt sich nicht lesen: dir fehlt die Leseberechtigung, oder sie ist nicht erreichbar.</source>
        <translation>The file “%1” cannot be read: you lack the permission to read it, or it cannot be reached.</translation>
    </message>
    <message>
        <source>die Funktion hat an dieser Stelle keinen Wert oder keine Steigung.</source>
        <translation>the function has no value or no slope at this place.</translation>
    </message>
    <message>
        <source>zwischen Xo und X hat die Funktion eine Lücke oder einen Pol; eine Sekante darüber hinweg gibt es nicht.</source>
        <translation>between Xo and X the function has a gap or a pole; there is no secant across it.</translation>
    </message>
    <message>
        <source>die Stelle liegt weit außerhalb des Bildausschnitts (fenster.XMin bis fenster.XMax).</source>
        <translation>the place lies far outside the section shown (fenster.XMin to fenster.XMax).</translation>
    </message>
    <message>
        <source>das Fenster ist %1 breit, bei SchrittStufe %2 sind %3 bis %4 möglich.</source>
        <translation>the window is %1 wide; at SchrittStufe %2 it can be %3 to %4.</translation>
    </message>
    <message>
        <source>bei SchrittStufe %1 ist der Talwedler %2 bis %3 groß.</source>
        <translation>at SchrittStufe %1 the skier&apos;s size is %2 to %3.</translation>
    </message>
    <message>
        <source>das Fenster ist %1 hoch, zu niedrig für ein Bild.</source>
        <translation>the window is %1 high, too low for a picture.</translation>
    </message>
    <message>
        <source>das Fenster ist %1 breit, zu schmal für ein Bild.</source>
        <translation>the window is %1 wide, too narrow for a picture.</translation>
    </message>
    <message>
        <source>Technisch: kein gültiges JSON, Fehler bei Zeichen %1.</source>
        <translation>Technically: not valid JSON, error at character %1.</translation>
    </message>
    <message>
        <source>Die Lektion ist beschädigt oder unvollständig.</source>
        <translation>The lesson is damaged or incomplete.</translation>
    </message>
    <message>
        <source>Die Datei ist keine Talwedler-Lektion.</source>
        <translation>The file is not a Talwedler lesson.</translation>
    </message>
    <message>
        <source>Technisch: kein JSON-Objekt.</source>
        <translation>Technically: no JSON object.</translation>
    </message>
    <message>
        <source>das Fenster von XMin bis XMax ist zu breit, um damit zu rechnen.</source>
        <translation>the window from XMin to XMax is too wide to calculate with.</translation>
    </message>
    <message>
        <source>das Fenster von YMin bis YMax ist zu hoch, um damit zu rechnen.</source>
        <translation>the window from YMin to YMax is too high to calculate with.</translation>
    </message>
    <message>
        <source>ist länger als %1 Zeichen.</source>
        <translation>is longer than %1 characters.</translation>
    </message>
    <message>
        <source>Δx darf nicht 0 sein.</source>
        <translation>Δx must not be 0.</translation>
    </message>
    <message>
        <source>der Wert steht schon in der Liste.</source>
        <translation>the value is in the list already.</translation>
    </message>
    <message>
        <source>darf nicht leer sein.</source>
        <translation>must not be empty.</translation>
    </message>
    <message>
        <source>muss die Funktion der Lektion sein (funktion %1).</source>
        <translation>must be the lesson’s function (funktion %1).</translation>
    </message>
    <message>
        <source>gehört zu einer Aufgabe, aber die Datei hat keine.</source>
        <translation>belongs to a task, but the file has none.</translation>
    </message>
    <message>
        <source>erwartet werden %1 Einträge, einer je gefragte Steigung.</source>
        <translation>expected: %1 entries, one per asked slope.</translation>
    </message>
    <message>
        <source>eine gefundene Steigung braucht mindestens einen Versuch.</source>
        <translation>a slope found needs at least one try.</translation>
    </message>
</context>
<context>
    <name>LessonMenu</name>
    <message>
        <source>Lektion öffnen</source>
        <translation>Open lesson</translation>
    </message>
    <message>
        <source>Arbeitsblatt als PDF</source>
        <translation>Worksheet as PDF</translation>
    </message>
    <message>
        <source>Lektion speichern</source>
        <translation>Save lesson</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Talwedler-Lektionen (*.talwedler)</source>
        <translation>Talwedler lessons (*.talwedler)</translation>
    </message>
    <message>
        <source>Arbeitsblatt.pdf</source>
        <translation>Worksheet.pdf</translation>
    </message>
    <message>
        <source>Lektion.talwedler</source>
        <translation>Lesson.talwedler</translation>
    </message>
    <message>
        <source>Lektion speichern …</source>
        <translation>Save lesson …</translation>
    </message>
    <message>
        <source>Lektion öffnen …</source>
        <translation>Open lesson …</translation>
    </message>
    <message>
        <source>Arbeitsblatt drucken …</source>
        <translation>Print worksheet …</translation>
    </message>
    <message>
        <source>Arbeitsblatt als PDF …</source>
        <translation>Worksheet as PDF …</translation>
    </message>
    <message>
        <source>Arbeitsblatt mit Lösungen</source>
        <translation>Worksheet with solutions</translation>
    </message>
    <message>
        <source>Es läuft noch keine Lektion, die gespeichert werden könnte.</source>
        <translation>No lesson is running yet that could be saved.</translation>
    </message>
    <message>
        <source>Die Lektion konnte nicht gespeichert werden: %1</source>
        <translation>The lesson could not be saved: %1</translation>
    </message>
    <message>
        <source>Es läuft noch keine Lektion, deren Arbeitsblatt gedruckt werden könnte.</source>
        <translation>No lesson is running yet whose worksheet could be printed.</translation>
    </message>
    <message>
        <source>Talwedler-Arbeitsblatt</source>
        <translation>Talwedler worksheet</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt konnte nicht geschrieben werden: %1</source>
        <translation>The worksheet could not be written: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Zeichenfläche</source>
        <translation>Drawing area</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Talwedler: die Ableitung als Skipiste.</source>
        <translation>Talwedler: the derivative as a ski slope.</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe und endet.</source>
        <translation>Shows this help and exits.</translation>
    </message>
    <message>
        <source>Zeigt die Version und endet.</source>
        <translation>Shows the version and exits.</translation>
    </message>
    <message>
        <source>Sprache der Texte: de oder en.</source>
        <translation>Language of the texts: de or en.</translation>
    </message>
    <message>
        <source>Unbekannte Sprache: %1 (möglich sind de und en)</source>
        <translation>Unknown language: %1 (use de or en)</translation>
    </message>
    <message>
        <source>Unbekanntes Argument: %1</source>
        <translation>Unknown argument: %1</translation>
    </message>
    <message>
        <source>Startgröße, z. B. 1,5 (0,6 bis 3).</source>
        <translation>Start size, e.g. 1.5 (0.6 to 3).</translation>
    </message>
    <message>
        <source>Startet im Vollbild (für Beamer).</source>
        <translation>Starts in full screen (for projectors).</translation>
    </message>
    <message>
        <source>Ungültiger Wert für --zoom: &quot;%1&quot;. Erlaubt ist eine Zahl von 0,6 bis 3, z. B. 1,5.</source>
        <translation>Invalid value for --zoom: &quot;%1&quot;. Allowed is a number from 0.6 to 3, e.g. 1.5.</translation>
    </message>
    <message>
        <source>Ungültiger Wert.</source>
        <translation>Invalid value.</translation>
    </message>
    <message>
        <source>Eigene Funktion f(x), z. B. &quot;0,5*x^2 - 2&quot;.</source>
        <translation>Own function f(x), e.g. &quot;0.5*x^2 - 2&quot;.</translation>
    </message>
    <message>
        <source>faktor</source>
        <translation>factor</translation>
    </message>
    <message>
        <source>formel</source>
        <translation>formula</translation>
    </message>
    <message>
        <source>zahl</source>
        <translation>number</translation>
    </message>
    <message>
        <source>--von und --bis gehören zu --funktion.</source>
        <translation>--from and --to go with --function.</translation>
    </message>
    <message>
        <source>datei</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Eine Lektion (.talwedler), die geöffnet wird.</source>
        <translation>A lesson (.talwedler) to open.</translation>
    </message>
    <message>
        <source>[DATEI.talwedler]</source>
        <translation>[FILE.talwedler]</translation>
    </message>
    <message>
        <source>Schreibt das Arbeitsblatt der Lektion als PDF und endet, ohne Fenster.</source>
        <translation>Writes the lesson&apos;s worksheet as PDF and ends, without a window.</translation>
    </message>
    <message>
        <source>blatt.pdf</source>
        <translation>sheet.pdf</translation>
    </message>
    <message>
        <source>Mit --arbeitsblatt: das Lösungsblatt, jede Steigung ausgefüllt.</source>
        <translation>With --worksheet: the solution sheet, every slope filled in.</translation>
    </message>
    <message>
        <source>--arbeitsblatt braucht eine Lektion und einen Dateinamen, z. B. talwedler stunde.talwedler --arbeitsblatt blatt.pdf</source>
        <translation>--worksheet needs a lesson and a file name, e.g. talwedler lesson.talwedler --worksheet sheet.pdf</translation>
    </message>
    <message>
        <source>--loesungen gilt nur zusammen mit --arbeitsblatt.</source>
        <translation>--solutions applies only together with --worksheet.</translation>
    </message>
    <message>
        <source>Zeigt die Klassenübersicht der Schülerdateien eines Ordners.</source>
        <translation>Shows the class overview of the student files in a folder.</translation>
    </message>
    <message>
        <source>ordner</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>Mit --klasse: schreibt die Übersicht als CSV und endet, ohne Fenster.</source>
        <translation>With --class: writes the overview as CSV and ends, without a window.</translation>
    </message>
    <message>
        <source>tabelle.csv</source>
        <translation>table.csv</translation>
    </message>
    <message>
        <source>Mit --klasse: schreibt die Übersicht als PDF und endet, ohne Fenster.</source>
        <translation>With --class: writes the overview as PDF and ends, without a window.</translation>
    </message>
    <message>
        <source>klasse.pdf</source>
        <translation>class.pdf</translation>
    </message>
    <message>
        <source>--csv und --pdf gelten nur zusammen mit --klasse, z. B. talwedler --klasse 8b --csv 8b.csv</source>
        <translation>--csv and --pdf only go with --class, e.g. talwedler --class 8b --csv 8b.csv</translation>
    </message>
    <message>
        <source>--klasse liest einen Ordner; eine Lektion dazu ist nicht möglich.</source>
        <translation>--class reads a folder; a lesson file cannot go with it.</translation>
    </message>
    <message>
        <source>Linker Rand für --funktion (fehlt er: -5; fehlen beide: nach der Kurve).</source>
        <translation>Left end for --function (missing: -5; both missing: from the curve).</translation>
    </message>
    <message>
        <source>Rechter Rand für --funktion (fehlt er: 5; fehlen beide: nach der Kurve).</source>
        <translation>Right end for --function (missing: 5; both missing: from the curve).</translation>
    </message>
</context>
<context>
    <name>OwnFunction</name>
    <message>
        <source>Bitte gib eine Funktion ein, zum Beispiel 0,5*x^2 - 2.</source>
        <translation>Please enter a function, for example 0.5*x^2 - 2.</translation>
    </message>
    <message>
        <source>Die Funktion ist zu lang: höchstens %1 Zeichen.</source>
        <translation>The function is too long: at most %1 characters.</translation>
    </message>
    <message>
        <source>Unerwartetes Rechenzeichen &quot;%1&quot; an Stelle %2.</source>
        <translation>Unexpected operator &quot;%1&quot; at position %2.</translation>
    </message>
    <message>
        <source>Unbekanntes Zeichen &quot;%1&quot; an Stelle %2.</source>
        <translation>Unknown character &quot;%1&quot; at position %2.</translation>
    </message>
    <message>
        <source>Unbekannter Name &quot;%1&quot; an Stelle %2.</source>
        <translation>Unknown name &quot;%1&quot; at position %2.</translation>
    </message>
    <message>
        <source>Unerwartetes Trennzeichen an Stelle %1.</source>
        <translation>Unexpected separator at position %1.</translation>
    </message>
    <message>
        <source>Unerwartet &quot;%1&quot; an Stelle %2: fehlt ein Rechenzeichen (zum Beispiel *)?</source>
        <translation>Unexpected &quot;%1&quot; at position %2: is an operator (for example *) missing?</translation>
    </message>
    <message>
        <source>Unerwartete Klammer an Stelle %1.</source>
        <translation>Unexpected bracket at position %1.</translation>
    </message>
    <message>
        <source>Es fehlt eine schließende Klammer.</source>
        <translation>A closing bracket is missing.</translation>
    </message>
    <message>
        <source>Unerwartete Funktion &quot;%1&quot; an Stelle %2.</source>
        <translation>Unexpected function &quot;%1&quot; at position %2.</translation>
    </message>
    <message>
        <source>Zu viele Werte für &quot;%1&quot; an Stelle %2.</source>
        <translation>Too many values for &quot;%1&quot; at position %2.</translation>
    </message>
    <message>
        <source>Zu wenige Werte für &quot;%1&quot; an Stelle %2.</source>
        <translation>Too few values for &quot;%1&quot; at position %2.</translation>
    </message>
    <message>
        <source>Die Funktion ist nicht lesbar an Stelle %1.</source>
        <translation>The function cannot be read at position %1.</translation>
    </message>
    <message>
        <source>Die Funktion hat im gewählten Bereich keinen Wert.</source>
        <translation>The function has no value in the chosen range.</translation>
    </message>
    <message>
        <source>Die Funktion hat im gewählten Bereich keine Stelle mit Wert und Steigung.</source>
        <translation>The function has no point with a value and a slope in the chosen range.</translation>
    </message>
    <message>
        <source>Im Feld &quot;%1&quot; steht keine Zahl. Lass es leer oder gib eine Zahl ein.</source>
        <translation>The box &quot;%1&quot; does not hold a number. Leave it empty or enter a number.</translation>
    </message>
    <message>
        <source>&quot;bis&quot; muss größer sein als &quot;von&quot;.</source>
        <translation>&quot;to&quot; must be greater than &quot;from&quot;.</translation>
    </message>
    <message>
        <source>Der Bereich muss zwischen %1 und %2 breit sein.</source>
        <translation>The range must be between %1 and %2 wide.</translation>
    </message>
    <message>
        <source>&quot;von&quot; und &quot;bis&quot; müssen zwischen %1 und %2 liegen.</source>
        <translation>&quot;from&quot; and &quot;to&quot; must lie between %1 and %2.</translation>
    </message>
    <message>
        <source>Dort ist die Funktion oder ihre Steigung nicht definiert.</source>
        <translation>The function or its slope is not defined there.</translation>
    </message>
    <message>
        <source>Zwischen den beiden Punkten hat die Funktion eine Lücke.</source>
        <translation>The function has a gap between the two points.</translation>
    </message>
    <message>
        <source>An Stelle %2 steht &quot;%1&quot;: direkt nach einer Zahl bedeutet e &quot;mal 10 hoch&quot; (2e3 ist 2000), doch die Hochzahl fehlt. Für die Eulersche Zahl schreibe %3*e.</source>
        <translation>At position %2 there is &quot;%1&quot;: right after a number, e means &quot;times 10 to the power&quot; (2e3 is 2000), but the power is missing. For Euler&apos;s number write %3*e.</translation>
    </message>
    <message>
        <source>Die Zahl &quot;%1&quot; an Stelle %2 ist zu groß.</source>
        <translation>The number &quot;%1&quot; at position %2 is too large.</translation>
    </message>
    <message>
        <source>Nach &quot;%1&quot; an Stelle %2 fehlt die Klammer: schreibe %1(x) statt %1 x.</source>
        <translation>&quot;%1&quot; at position %2 needs brackets: write %1(x) instead of %1 x.</translation>
    </message>
    <message>
        <source>Die Funktion endet zu früh: am Ende fehlt noch etwas.</source>
        <translation>The function ends too early: something is missing at the end.</translation>
    </message>
    <message>
        <source>Es fehlt eine schließende Klammer: schreibe zum Beispiel %1.</source>
        <translation>A closing bracket is missing: write, for example, %1.</translation>
    </message>
    <message>
        <source>Das Zeichen %1 an Stelle %2 ist in einer Funktion nicht erlaubt.</source>
        <translation>The character %1 at position %2 is not allowed in a function.</translation>
    </message>
    <message>
        <source>Das Zeichen &quot;%1&quot; an Stelle %2: Hochzahlen schreibt man mit ^, also x^%3 statt x%1.</source>
        <translation>The character &quot;%1&quot; at position %2: write powers with ^, so x^%3 instead of x%1.</translation>
    </message>
    <message>
        <source>Das Gleichheitszeichen an Stelle %1 gehört nicht in die Funktion: gib nur den Term ein, also x^2 statt f(x) = x^2.</source>
        <translation>The equals sign at position %1 does not belong in the function: enter only the term, so x^2 instead of f(x) = x^2.</translation>
    </message>
    <message>
        <source>&quot;**&quot; an Stelle %1: Hochzahlen schreibt man mit ^, also x^2 statt x**2.</source>
        <translation>&quot;**&quot; at position %1: write powers with ^, so x^2 instead of x**2.</translation>
    </message>
    <message>
        <source>An Stelle %1 steht &quot;%2&quot;: schreibe Dezimalzahlen mit &quot;%3&quot;, zum Beispiel %4.</source>
        <translation>At position %1 there is &quot;%2&quot;: write decimals with &quot;%3&quot;, for example %4.</translation>
    </message>
    <message>
        <source>Im Feld &quot;%1&quot; steht keine Zahl: schreibe Dezimalzahlen mit &quot;%2&quot;, zum Beispiel %3.</source>
        <translation>The field &quot;%1&quot; holds no number: write decimals with &quot;%2&quot;, for example %3.</translation>
    </message>
    <message>
        <source>Tabulator</source>
        <translation>tab</translation>
    </message>
    <message>
        <source>Zeilenumbruch</source>
        <translation>line break</translation>
    </message>
    <message>
        <source>Wagenrücklauf</source>
        <translation>carriage return</translation>
    </message>
    <message>
        <source>x^(1/3) hat für negative x keinen Wert. Die Kubikwurzel für alle x schreibt man cbrt(x).</source>
        <translation>x^(1/3) has no value for negative x. For the cube root of every x, write cbrt(x).</translation>
    </message>
    <message>
        <source>Lücke zwischen den Punkten.</source>
        <translation>A gap between the points.</translation>
    </message>
    <message>
        <source>Dort nicht definiert.</source>
        <translation>Not defined there.</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>Bild speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>PNG-Bilder (*.png)</source>
        <translation>PNG pictures (*.png)</translation>
    </message>
    <message>
        <source>Es gibt noch kein Bild</source>
        <translation>There is no picture yet</translation>
    </message>
    <message>
        <source>Bild kopieren</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Bild speichern …</source>
        <translation>Save picture …</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gespeichert werden: %1</source>
        <translation>The picture could not be saved: %1</translation>
    </message>
</context>
<context>
    <name>SafeWrite</name>
    <message>
        <source>Den Ordner „%1“ gibt es nicht.</source>
        <translation>The folder “%1” does not exist.</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ liegt auf einem schreibgeschützten Datenträger: dort lässt sich nichts speichern.</source>
        <translation>The folder “%1” is on a read-only medium: nothing can be saved there.</translation>
    </message>
    <message>
        <source>In den Ordner „%1“ darfst du nicht schreiben: dir fehlt dort die Schreibberechtigung. Wähle einen anderen Ordner.</source>
        <translation>You may not write into the folder “%1”: you lack the permission to write there. Choose another folder.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ lässt sich dort nicht anlegen</source>
        <translation>The file “%1” cannot be created there</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ließ sich nicht ganz schreiben, vielleicht ist der Datenträger voll</source>
        <translation>The file “%1” could not be written in full, perhaps the disk is full</translation>
    </message>
    <message>
        <source>„%1“ ist eine Talwedler-Lektion; ein Arbeitsblatt oder Bild ersetzt keine Lektion. Wähle einen anderen Namen.</source>
        <translation>“%1” is a Talwedler lesson; a worksheet or picture never replaces a lesson. Choose another name.</translation>
    </message>
    <message>
        <source>„%1“ ist %2, keine gewöhnliche Datei; Talwedler ersetzt so etwas nicht. Wähle einen anderen Namen.</source>
        <translation>“%1” is %2, not an ordinary file; Talwedler does not replace such a thing. Choose another name.</translation>
    </message>
</context>
<context>
    <name>Task</name>
    <message>
        <source>%1 von %2 Steigungen gefunden</source>
        <translation>%1 of %2 slopes found</translation>
    </message>
    <message>
        <source>Aufgabe: %1</source>
        <translation>Task: %1</translation>
    </message>
    <message>
        <source>Die Aufgabe legt die Funktion fest; sie lässt sich hier nicht ändern.</source>
        <translation>The task fixes the function; it cannot be changed here.</translation>
    </message>
</context>
<context>
    <name>TaskDialog</name>
    <message>
        <source>Als Aufgabe speichern</source>
        <translation>Save as task</translation>
    </message>
    <message>
        <source>„Computer rechnet“ erlaubt</source>
        <translation>Computer may take over</translation>
    </message>
    <message>
        <source>Liste mit „m gerechnet“ verbergen</source>
        <translation>Hide the list with “m computed”</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Anweisung:</source>
        <translation>Instruction:</translation>
    </message>
    <message>
        <source>Gefragte Stellen x (mit ; getrennt):</source>
        <translation>Asked places x (separated by ;):</translation>
    </message>
    <message>
        <source>Gefragte Δx bei Xo (mit ; getrennt):</source>
        <translation>Asked Δx at Xo (separated by ;):</translation>
    </message>
    <message>
        <source>Die Aufgabe braucht einen Titel und eine Liste verschiedener Zahlen (höchstens 50, Δx nicht 0), z. B. 1; 0,5; 0,1.</source>
        <translation>The task needs a title and a list of different numbers (at most 50, Δx not 0), e.g. 1; 0.5; 0.1.</translation>
    </message>
</context>
<context>
    <name>TaskMenu</name>
    <message>
        <source>Als Aufgabe speichern …</source>
        <translation>Save as task …</translation>
    </message>
    <message>
        <source>Klassenübersicht …</source>
        <translation>Class overview …</translation>
    </message>
    <message>
        <source>Dein Name (er wird mit der Aufgabe gespeichert):</source>
        <translation>Your name (it is saved with the task):</translation>
    </message>
    <message>
        <source>Es läuft noch keine Lektion, die eine Aufgabe werden könnte.</source>
        <translation>No lesson is running yet that could become a task.</translation>
    </message>
    <message>
        <source>Die Aufgabe konnte nicht gespeichert werden: %1</source>
        <translation>The task could not be saved: %1</translation>
    </message>
    <message>
        <source>Klassenübersicht: Ordner der Schülerdateien</source>
        <translation>Class overview: folder of the student files</translation>
    </message>
    <message>
        <source>Als Aufgabe speichern</source>
        <translation>Save as task</translation>
    </message>
    <message>
        <source>Talwedler-Lektionen (*.talwedler)</source>
        <translation>Talwedler lessons (*.talwedler)</translation>
    </message>
    <message>
        <source>Aufgabe.talwedler</source>
        <translation>Task.talwedler</translation>
    </message>
    <message>
        <source>%1 – nur ansehen</source>
        <translation>%1 – view only</translation>
    </message>
</context>
<context>
    <name>Usage</name>
    <message>
        <source>Aufruf: %1 [Optionen]</source>
        <translation>Usage: %1 [options]</translation>
    </message>
    <message>
        <source>Optionen:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>Unbekannte Option: %1</source>
        <translation>Unknown option: %1</translation>
    </message>
    <message>
        <source>Unbekannte Optionen: %1</source>
        <translation>Unknown options: %1</translation>
    </message>
    <message>
        <source>Nach %1 fehlt ein Wert.</source>
        <translation>Missing value after %1.</translation>
    </message>
    <message>
        <source>%1 nimmt keinen Wert an.</source>
        <translation>%1 takes no value.</translation>
    </message>
</context>
<context>
    <name>ValuePanel</name>
    <message>
        <source>Buckelpiste</source>
        <translation>Mogul slope</translation>
    </message>
    <message>
        <source>Schrittweite : </source>
        <translation>Step width : </translation>
    </message>
    <message>
        <source>Guthaben     : </source>
        <translation>Credit     : </translation>
    </message>
</context>
<context>
    <name>WindowScale</name>
    <message>
        <source>Vergrößern</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Fenster füllen</source>
        <translation>Fit to window</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Original size</translation>
    </message>
    <message>
        <source>Vollbild</source>
        <translation>Full screen</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Talwedler – Lösungsblatt</source>
        <translation>Talwedler – solution sheet</translation>
    </message>
    <message>
        <source>Talwedler – Arbeitsblatt</source>
        <translation>Talwedler – worksheet</translation>
    </message>
    <message>
        <source>Funktion: %1</source>
        <translation>Function: %1</translation>
    </message>
    <message>
        <source>Name: ______________________    Datum: ____________</source>
        <translation>Name: ______________________    Date: ____________</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Δx</source>
        <translation>Δx</translation>
    </message>
    <message>
        <source>Steigung m</source>
        <translation>Slope m</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>f&apos;(x)</source>
        <translation>f&apos;(x)</translation>
    </message>
    <message>
        <source>Lektion 2: Momentan-Steigung</source>
        <translation>Lesson 2: instantaneous slope</translation>
    </message>
    <message>
        <source>Lektion 1: Durchschnitts-Steigung</source>
        <translation>Lesson 1: average slope</translation>
    </message>
</context>
<context>
    <name>Zoom</name>
    <message>
        <source>Die Grenze der Rechengenauigkeit ist erreicht. Ich kann nicht weiter vergrößern!</source>
        <translation>The limit of the computer&apos;s precision has been reached. I cannot zoom in any further!</translation>
    </message>
    <message>
        <source>Der Abstand der beiden Punkte ist zum Vergrößern noch zu groß! Rücke mit dem zweiten Punkt näher an den ersten heran!</source>
        <translation>The two points are still too far apart to zoom in! Move the second point closer to the first!</translation>
    </message>
    <message>
        <source>Vergrößerter Ausschnitt</source>
        <translation>Zoomed-in section</translation>
    </message>
</context>
</TS>
