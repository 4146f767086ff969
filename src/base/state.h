// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program state: one plain struct, owned by the Session for the
// program's lifetime. Field names follow the design names so the code can be
// read side by side with the design. Arrays that the design indexes from 1
// carry one unused slot at index 0, so the algorithms keep their indices.
#pragma once

#include "base/task.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

struct OwnFunction;

// Step widths of the zoom levels 1..24 (index 0 unused).
inline constexpr std::array<double, 25> Schrittweiten = {
    0.0,   50,     20,      10,      5,        2,        1,        0.5,     0.2,
    0.1,   0.05,   0.02,    0.01,    0.005,    0.002,    0.001,    0.0005,  0.0002,
    0.0001, 0.00005, 0.00002, 0.00001, 0.000005, 0.000002, 0.000001};

struct PolarPunkt {
    double r = 0;
    double phi = 0;
};

struct BildPunkt {
    int x = 0;
    int y = 0;
};

// One solved point of a function (slope check).
struct LoesungsEintrag {
    long double Xo = 0;
    int Anzahl = 0;
    std::array<long double, 21> Werte{};  // 1..20
};

// One sample of the derivative trace.
struct AbleitungsPunkt {
    double Stelle = 0;
    double Ableitung = 0;
    bool Markiert = false;
    bool Definiert = true;  // false: f' has no value at Stelle (own function)
};

// The functions 1..FunctionCount: the five built-in ones and the
// teacher's own, which the function panel and the lesson file name 6.
inline constexpr int FunctionCount = 6;
inline constexpr int OwnFunctionNumber = 6;

inline constexpr int MaxLoesungen = 100;
inline constexpr int MaxWerte = 20;
inline constexpr int MaxAbleitungsIndex = 200;
inline constexpr int FigurPunktAnzahl = 27;
inline constexpr int FigurPolygonAnzahl = 23;

// A refused step of the own function: its point has no value or slope, or
// its secant would span a place where f has no value.
enum class SchrittHinweisArt { Keiner, StelleUndefiniert, LueckeDazwischen };

struct ProgramState {
    // Lesson
    bool Momentanmodus = false;
    int FunktionsNummer = 0;

    // Points and step
    double Xo = 0;
    double X = 0;
    double DeltaX = 0;
    bool Gespiegelt = false;
    int SchrittStufe = 0;
    double Schrittweite = 0;

    // World window and plot window
    double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
    int BildBreite = 0, BildHoehe = 0;
    int FensterLinks = 0, FensterRechts = 0, FensterOben = 0, FensterUnten = 0;
    int RahmenLinks = 0;

    // Axes and grid
    double SkalenschrittX = 0, SkalenschrittY = 0;
    double FeinschrittX = 0, FeinschrittY = 0;
    int StellenX = 0, StellenY = 0;
    int StrichLaenge = 0;
    bool NullLinie = false;
    double RasterX = 0, RasterY = 0;

    // A lesson has started: its view exists and every command draws it.
    bool lessonStarted = false;
    // The function of the picture on the screen: FunktionsNummer when the
    // last picture was drawn (0 before the first). A radio button of the
    // function panel changes FunktionsNummer at once, before OK draws it.
    int shownFunction = 0;

    // Drawing and skier
    int Stuetzstellen = 0;
    bool TalwedlerSichtbar = false;
    bool VerlaengerungSichtbar = false;
    double Fahrtrichtung = 0;
    double TalwedlerGroesse = 0;
    // The way the figure faces (+1 or -1) as TalwedlerInit last turned it
    // to Fahrtrichtung; 0 before the first: no figure yet.
    double Blickrichtung = 0;

    // Widths the value panel keeps for Xo and X, so their texts stay put
    int LaengeX = 0, LaengeXo = 0;

    // The teacher's own function (number 6), once one was read; the radio
    // "Eigene Funktion" picked and waiting for OK; a start with it.
    std::shared_ptr<const OwnFunction> Eigene;
    bool ownChosen = false;
    bool ownAtStart = false;
    // Why the last step was refused; the next picture says so once.
    SchrittHinweisArt SchrittHinweis = SchrittHinweisArt::Keiner;

    // Solutions and scoring: [function 1..6][entry 1..100]
    std::array<std::array<LoesungsEintrag, MaxLoesungen + 1>, FunctionCount + 1> Loesungen{};
    std::array<int, FunctionCount + 1> LoesungenAnzahl{};
    int GrenzeProXo = 0;
    int GrenzeGuthaben = 0;
    int Guthaben = 0;
    bool ComputerRechnet = false;

    // Derivative trace
    std::array<AbleitungsPunkt, MaxAbleitungsIndex + 1> AbleitungsFeld{};
    int AbleitungsAnzahl = 0;

    // The task this lesson was opened from, if any, and the work on it.
    std::shared_ptr<const LessonTask> task;
    TaskWork work;
};
