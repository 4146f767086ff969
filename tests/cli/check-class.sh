#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The class overview from the command line: no display needed, exit 0 with
# the CSV in the language's convention and a PDF; files left out on
# standard error; exit 1 with the reason, and no file, for a missing folder
# or one without student files.
# Usage: check-class.sh BINARY FOLDER
set -eu
bin=$1
folder=$2
. "$(dirname "$0")/sheetrun.sh"

# The file times are the checkout's; the CSV's last column is left out.
cut_times() { cut -d "$1" -f 1-4; }

run --klasse "$folder" --csv "$work/de.csv" --pdf "$work/de.pdf"
[ $rc -eq 0 ] || fail "German: exit $rc"
cut_times ';' <"$work/de.csv" | tr -d '\r' >"$work/de.txt"
cat >"$work/de.want" <<'CSV'
Name;Gefunden;Beim ersten Versuch;Computer rechnet
Ada;2 von 3;1;nein
Ben;3 von 3;3;nein
Cem, Jr.;0 von 3;0;nein

Steigung;Gefunden von;Beim ersten Versuch
Δx = 1;2;2
Δx = 0,5;2;1
Δx = 0,1;1;1

Nicht gezählt;Grund
aufgabe.talwedler;ist die Aufgabe selbst, noch ohne Namen und Arbeit.
kaputt.talwedler;Die Lektion „kaputt.talwedler“ lässt sich nicht öffnen. Die Lektion ist beschädigt oder unvollständig. Technisch: kein gültiges JSON, Fehler bei Zeichen 26.
gast.talwedler;gehört zu einer anderen Aufgabe („Andere Aufgabe“).
CSV
diff "$work/de.want" "$work/de.txt" >&2 || fail "German CSV"
grep -q '^gast.talwedler: gehört zu einer anderen Aufgabe' "$work/err" || fail "files left out not on stderr"
pdfinfo "$work/de.pdf" | grep -q 'Page size:.*(A4)' || fail "not A4"
text=$(pdftotext -layout "$work/de.pdf" - | tr -s ' ')
echo "$text" | grep -q 'Klassenübersicht: Steigung bei 1' || fail "no title: $text"
echo "$text" | grep -q 'Ben 3 von 3 3 nein' || fail "no row of Ben: $text"
echo "$text" | grep -q 'nicht signiert' || fail "no footer: $text"

run --class "$folder" --language en --csv "$work/en.csv"
[ $rc -eq 0 ] || fail "English: exit $rc"
tr -d '\r' <"$work/en.csv" >"$work/en.txt"
grep -qx '"Cem, Jr.",0 of 3,0,no,.*' "$work/en.txt" || fail "English row quoted: $(cat "$work/en.txt")"
grep -qx 'Δx = 0.5,2,1' "$work/en.txt" || fail "English decimal point: $(cat "$work/en.txt")"

# A CSV whose name is not UTF-8 (Latin-1 "ä") goes to exactly those bytes.
csv=$(printf 'm\344rz.csv')
run --klasse "$folder" --csv "$work/$csv"
[ $rc -eq 0 ] || fail "CSV name not UTF-8: exit $rc"
[ -f "$work/$csv" ] || fail "CSV name not UTF-8: no file of that byte name: $(ls "$work" | od -c | head -5)"
[ ! -e "$work/$(printf 'm\357\277\275rz.csv')" ] || fail "CSV name not UTF-8: written as U+FFFD"
cut_times ';' <"$work/$csv" | tr -d '\r' | diff "$work/de.want" - >&2 || fail "CSV name not UTF-8: content"

run --klasse "$work/none" --csv "$work/none.csv"
[ $rc -eq 1 ] || fail "missing folder: exit $rc"
grep -q 'Den Ordner „.*none“ gibt es nicht.' "$work/err" || fail "missing folder: reason"
[ ! -e "$work/none.csv" ] || fail "missing folder: a file was written"

mkdir "$work/empty"
run --klasse "$work/empty" --pdf "$work/empty.pdf"
[ $rc -eq 1 ] || fail "empty folder: exit $rc"
grep -q 'keine Schülerdatei' "$work/err" || fail "empty folder: reason"
[ ! -e "$work/empty.pdf" ] || fail "empty folder: a file was written"

# A table or page named like a student's lesson never replaces it.
cp "$folder/ada.talwedler" "$work/ada.talwedler"
for out in --csv --pdf; do
  run --klasse "$folder" $out "$work/ada.talwedler"
  [ $rc -eq 1 ] || fail "$out onto a lesson: exit $rc"
  grep -q 'ada.talwedler“ ist eine Talwedler-Lektion' "$work/err" || fail "$out onto a lesson: reason"
  cmp -s "$folder/ada.talwedler" "$work/ada.talwedler" || fail "$out onto a lesson: the lesson changed"
done

run --csv "$work/x.csv"
[ $rc -eq 2 ] || fail "--csv alone: exit $rc"
echo "class overview: ok"
