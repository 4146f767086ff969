// SPDX-License-Identifier: GPL-3.0-or-later
#include "state_checks.h"
#include "scene/plotview.h"

#include "draw/palette.h"
#include "lesson/check.h"
#include "math/functions.h"
#include "math/numbers.h"
#include "scene/scene.h"
#include "session/session.h"

#include <QImage>
#include <QRect>
#include <cmath>
#include <vector>

namespace {

// The plot window the own function's texts keep inside, as the scene has it.
QRect plotFrame(const ProgramState& s)
{
    // The two corners may come in either order; normalized() sorts them before the box shrinks by
    // two pixels on each side. Corners at 10 and 100 leave 12 to 98, so a text touching the border
    // already counts as outside.
    return QRect(QPoint(s.FensterLinks, s.FensterOben), QPoint(s.FensterRechts, s.FensterUnten))
        .normalized()
        .adjusted(2, 2, -2, -2);
}

std::string boxText(const QRect& r)
{
    return std::to_string(r.left()) + "," + std::to_string(r.top()) + ".." + std::to_string(r.right()) + ","
           + std::to_string(r.bottom());
}

// The texts of the last picture's own function layer.
std::vector<const TextRecord*> lastOwnTexts(const Session& c)
{
    // The record can hold several drawings, so the group of the last record with tag 1 picks the
    // newest: groups 3, 3, 4, 4 keep the two of group 4. With no such record the result is empty.
    // The pointers returned lead into the canvas's record, so it must not change while they are in
    // use.
    const std::vector<TextRecord>& all = c.ZeichenFlaeche1.recordedTexts();
    int last = -1;
    for (const TextRecord& r : all)
        if (r.tag == 1)
            last = r.group;
    std::vector<const TextRecord*> texts;
    for (const TextRecord& r : all)
        if (r.tag == 1 && r.group == last)
            texts.push_back(&r);
    return texts;
}

// The layers' texts of the last picture lie inside the plot window and
// none covers another or the skier, who stands inside the window too.
void textsApart(const Session& c, std::string& why)
{
    const SkierShape& skier = c.picture.skier;
    // Both the state and the drawn picture must show the skier; otherwise its box plays no part in
    // the checks below.
    const bool skierShown = c.s.TalwedlerSichtbar && skier.shown;
    const QRect frame = plotFrame(c.s);
    // An empty box: the figure lies wholly outside and is not drawn.
    if (skierShown && !skier.box().isEmpty() && !frame.contains(skier.box()))
        why += "skier outside the frame (" + boxText(skier.box()) + " in " + boxText(frame) + "); ";
    const std::vector<const TextRecord*> texts = lastOwnTexts(c);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (!frame.contains(texts[i]->cell))
            why += "text outside the frame: \"" + texts[i]->text.toStdString() + "\"; ";
        if (skierShown && texts[i]->cell.intersects(skier.box()))
            why += "text on the skier: \"" + texts[i]->text.toStdString() + "\"; ";
        // Starting at i + 1 tests each pair once and never a text against itself.
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            if (texts[i]->cell.intersects(texts[j]->cell))
                why += "texts overlap: \"" + texts[i]->text.toStdString() + "\" and \""
                    + texts[j]->text.toStdString() + "\"; ";
    }
}

// The curve's lines, the triangle, its level lines and the trace
// (orange, white, red) stay within the frame: outside it lie only the
// axes, their numbers and names.
void linesInsideFrame(const Session& c, std::string& why)
{
    const ProgramState& s = c.s;
    const QImage& img = c.ZeichenFlaeche1.image();
    // One pixel wider than the window, unlike plotFrame, because lines may run along the border:
    // corners at 10 and 100 allow 9 to 101.
    const QRect frame = QRect(QPoint(s.FensterLinks, s.FensterOben), QPoint(s.FensterRechts, s.FensterUnten))
                            .normalized()
                            .adjusted(-1, -1, 1, 1);
    for (int y = 0; y < img.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // The alpha byte is forced to opaque, so the comparison with the palette depends on
            // red, green and blue alone.
            const QRgb p = row[x] | 0xFF000000u;
            if ((p == color::White || p == color::Red || p == color::Orange) && !frame.contains(x, y)) {
                why += "line outside the frame at " + std::to_string(x) + "," + std::to_string(y) + " colour "
                       + std::to_string(p & 0xFFFFFF) + " frame " + boxText(frame) + "; ";
                // The first stray pixel is enough; going on would add a message for every pixel of
                // the same line.
                return;
            }
        }
    }
}

// Adds to the report and does not stop the caller, so one run can name several broken rules. Code
// that relies on a condition has to test it again itself.
void need(std::string& why, bool ok, const char* what)
{
    if (!ok)
        why += std::string(what) + "; ";
}

// Level, window, points and function of a running lesson.
void runningRules(const Session& c, std::string& why)
{
    const ProgramState& s = c.s;
    need(why, s.SchrittStufe >= 1 && s.SchrittStufe <= 19, "level outside 1..19");
    need(why, s.XMin < s.XMax, "XMin >= XMax");
    need(why, s.YMin < s.YMax, "YMin >= YMax");
    need(why, s.FunktionsNummer >= 1 && s.FunktionsNummer <= 6, "FunktionsNummer outside 1..6");
    need(why, s.FunktionsNummer != OwnFunctionNumber || s.Eigene, "own function without a formula");
    need(why, usableAt(s, s.Xo), "Xo where f or f' has no value");
    need(why, usableAt(s, s.X), "X where f or f' has no value");
    need(why, std::isfinite(plotMapping(s).FaktorX) && std::isfinite(plotMapping(s).FaktorY), "NaN or inf in the mapping");
    // Two equal points pass without a look at the secant; only differing points need one that is
    // defined all the way between them.
    if (s.FunktionsNummer == OwnFunctionNumber && s.Eigene)
        need(why, punkteGleich(s) || secantDefined(s, s.Xo, s.X), "secant across a place without value");
    why += ownPictureViolations(c, "");
}

// The recorded answers: counts in range, places and values ascending.
void solutionRules(const ProgramState& s, std::string& why)
{
    for (int f = 0; f < static_cast<int>(s.LoesungenAnzahl.size()); ++f) {
        const int n = s.LoesungenAnzahl[f];
        need(why, n >= 0 && n <= MaxLoesungen, "LoesungenAnzahl outside 0..100");
        // The message above does not end the pass; skipping here keeps a bad count from indexing
        // past the table.
        if (n < 0 || n > MaxLoesungen)
            continue;
        for (int i = 1; i <= n; ++i) {
            const LoesungsEintrag& e = s.Loesungen[f][i];
            need(why, std::isfinite(e.Xo), "solution Xo not finite");
            // Entries count from 1, so the first has no predecessor to compare with. Equal places
            // fail too: Xo of 1, 2, 2 is reported at i = 3.
            need(why, i == 1 || s.Loesungen[f][i - 1].Xo < e.Xo, "solutions not strictly ascending by Xo");
            need(why, e.Anzahl >= 1 && e.Anzahl <= MaxWerte, "Anzahl outside 1..20");
            if (e.Anzahl < 1 || e.Anzahl > MaxWerte)
                continue;
            for (int j = 2; j <= e.Anzahl; ++j)
                need(why, e.Werte[j - 1] < e.Werte[j], "Werte not strictly ascending");
        }
    }
}

}  // namespace

// Gathers every broken rule into one text, empty when all hold. Some rules apply to any session,
// while those on level, window and points wait until a lesson runs.
std::string stateViolations(const Session& c)
{
    const ProgramState& s = c.s;
    std::string why;
    // Tested before the table is read, since a level outside it would index past its end.
    const bool levelKnown = s.SchrittStufe >= 0 && s.SchrittStufe < static_cast<int>(Schrittweiten.size());
    need(why, levelKnown, "SchrittStufe outside the table");
    if (levelKnown)
        need(why, s.Schrittweite == Schrittweiten[s.SchrittStufe], "Schrittweite != Schrittweiten[SchrittStufe]");
    for (double v : {s.Xo, s.X, s.DeltaX, s.XMin, s.XMax, s.YMin, s.YMax, slopeShown(s)})
        need(why, std::isfinite(v), "NaN or inf in Xo, X, DeltaX, window or the slope shown");
    if (lessonRunning(c))
        runningRules(c, why);
    // Goes through the whole field, including entries beyond the current end of the trace.
    for (const AbleitungsPunkt& p : s.AbleitungsFeld)
        need(why, std::isfinite(p.Stelle) && std::isfinite(p.Ableitung), "NaN or inf in the trace");
    // The picture's texts: every number written there is finite.
    for (const TextRecord& r : c.ZeichenFlaeche1.recordedTexts()) {
        // Lower case makes "NAN" and "INF" match as well. The search finds parts of words, so a
        // picture text such as "Info" would be reported too.
        const QString t = r.text.toLower();
        need(why, !t.contains(QLatin1String("nan")) && !t.contains(QLatin1String("inf")),
             "NaN or inf written into the picture");
    }
    // The number is the index of the last entry: -1 means an empty trace, 0 a single entry.
    need(why, s.AbleitungsAnzahl >= -1 && s.AbleitungsAnzahl <= MaxAbleitungsIndex, "AbleitungsAnzahl outside -1..200");
    solutionRules(s, why);
    return why;
}

// Checks texts and lines of the picture only while a lesson runs with the own function; otherwise
// nothing is reported. The text checks see just what the canvas recorded, so recording has to be
// on while the picture is drawn.
std::string ownPictureViolations(const Session& c, const std::string& when)
{
    const ProgramState& s = c.s;
    if (!lessonRunning(c) || s.FunktionsNummer != OwnFunctionNumber || !s.Eigene)
        return {};
    std::string why;
    textsApart(c, why);
    linesInsideFrame(c, why);
    // The prefix is added only to a real finding, so an empty result still means that all is well.
    return why.empty() ? why : when + why;
}
