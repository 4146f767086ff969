// SPDX-License-Identifier: GPL-3.0-or-later
// The core's only way to reach the window's controls. The window implements
// it with widgets; tests implement it with a recorder (tests/support/recorder.h), so a
// modal message never blocks a test.
#pragma once

#include <QString>
#include <QStringList>

// The 56 controls of the main window, in creation order.
enum class Control {
    ZeichenFlaeche1,
    Zeichenflaeche2,
    LabelGiban,
    Erfolgsmeldung1,
    Erfolgsmeldung2,
    LabelTitel,
    ZoomLabel1,
    ZoomLabel2,
    ListBox1,
    ButPunkteZusammen,
    ButPunkteAuseinander,
    ButRechts,
    ButLinks,
    ButZoomen,
    ButZurueckzoomen,
    ButTalwedler,
    ButVerlaengerung,
    ButAusgangsposition,
    ButZentrieren,
    ButRunden,
    ButSpiegeln,
    EditSteigung,
    ButSteigungPruefen,
    ButFunktionWaehlen,
    ButFahren,
    StartPanel,
    SpeedButton1,
    Label9,
    ButStart1,
    ButStart2,
    PanelGroupFu,
    Label7,
    Label2,
    Label3,
    Label4,
    Label5,
    Label6,
    Fu2,
    Fu3,
    Fu1,
    Fu4,
    Fu5,
    ButOK,
    ListBoxTaste,
    ButHilfe,
    HilfePanel,
    Memo2,
    ButHilfeZurueck,
    // The teacher's own function on the function panel.
    Fu6,
    LabelFormel,
    EditFormel,
    LabelVon,
    EditVon,
    LabelBis,
    EditBis,
    ButAbbrechen,
};

inline constexpr int ControlCount = 56;

class UiPort {
public:
    virtual ~UiPort() = default;

    // Caption of a label, button, radio button or panel; text of an edit box.
    virtual void setCaption(Control c, const QString& text) = 0;
    virtual QString caption(Control c) const = 0;

    virtual void clearList(Control list) = 0;
    virtual void addLine(Control list, const QString& line) = 0;
    virtual QStringList lines(Control list) const = 0;

    // Modal information message with one OK button.
    virtual void showMessage(const QString& text) = 0;

    virtual void setEnabled(Control c, bool on) = 0;
    virtual void setVisible(Control c, bool on) = 0;
    virtual void setChecked(Control radio, bool on) = 0;
    virtual void focus(Control c) = 0;
    virtual void setKeyPreview(bool on) = 0;

    virtual void setWindowCaption(const QString& text) = 0;
    virtual QString windowCaption() const = 0;

    // The drawing surface changed: show it (the window schedules a repaint).
    virtual void surfaceChanged() = 0;
    // One frame of the ride: show the surface now and pause briefly, without
    // handling user input meanwhile. Tests make this instant.
    virtual void rideFrame() = 0;
};
