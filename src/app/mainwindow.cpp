// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow.h"

#include "app/controls.h"
#include "app/designscale.h"
#include "app/keyfilter.h"
#include "app/options.h"
#include "app/pictureexport.h"
#include "app/startprofile.h"
#include "app/windowscale.h"
#include "core/layout.h"
#include "draw/fonts.h"
#include "lesson/check.h"
#include "lesson/choice.h"
#include "lesson/commands.h"
#include "lesson/lessonstart.h"
#include "navigation/moves.h"
#include "scene/describe.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct Wiring {
    Control control;
    void (*handler)(Core&);
};

// Buttons and their click handlers; the radio buttons are wired apart.
constexpr Wiring buttonHandlers[] = {
    {Control::ButPunkteZusammen, ButPunkteZusammenClick},
    {Control::ButPunkteAuseinander, ButPunkteAuseinanderClick},
    {Control::ButRechts, ButRechtsClick},
    {Control::ButLinks, ButLinksClick},
    {Control::ButZoomen, ButZoomenClick},
    {Control::ButZurueckzoomen, ButZurueckZoomenClick},
    {Control::ButTalwedler, ButTalwedlerClick},
    {Control::ButVerlaengerung, ButVerlaengerungClick},
    {Control::ButAusgangsposition, ButAusgangspositionClick},
    {Control::ButZentrieren, ButZentrierenClick},
    {Control::ButRunden, ButRundenClick},
    {Control::ButSpiegeln, ButSpiegelnClick},
    {Control::ButSteigungPruefen, ButSteigungPruefenClick},
    {Control::ButFunktionWaehlen, ButFunktionAuswaehlenClick},
    {Control::ButFahren, ButFahrenClick},
    {Control::ButStart1, ButStart1Click},
    {Control::ButStart2, ButStart2Click},
    {Control::ButOK, ButFuClick},
    {Control::ButHilfe, ButHilfeClick},
    {Control::ButHilfeZurueck, ButHilfeZurueckClick},
};

// The position gives the function's number: index 0 is function 1, as wireHandlers counts them.
constexpr Control functionRadios[] = {Control::Fu1, Control::Fu2, Control::Fu3,
                                      Control::Fu4, Control::Fu5, Control::Fu6};

// The own function's boxes: the focus there starts typing, Return is OK.
constexpr Control formulaBoxes[] = {Control::EditFormel, Control::EditVon, Control::EditBis};


// Screen readers should see the main window as a frame, not a filler.
QAccessibleInterface* windowAccessible(const QString&, QObject* object)
{
    // Qt may ask this factory about other objects too, and null leaves those to the other
    // factories. MainWindow declares no Q_OBJECT, so qobject_cast cannot pick it out and
    // dynamic_cast does.
    if (auto* w = dynamic_cast<MainWindow*>(object))
        return new QAccessibleWidget(w, QAccessible::Window);
    return nullptr;
}

// Tests the one bit, so StrongFocus and WheelFocus, which include it, pass as well, while
// ClickFocus does not.
bool takesFocus(const QWidget* w)
{
    return (w->focusPolicy() & Qt::TabFocus) != 0;
}

}  // namespace

// The order of the steps counts: buildControls must fill controls_ before ui_.attach hands the
// array on, and the port must be attached before OnCreate gets it. applyScale needs the finished
// controls too.
MainWindow::MainWindow(QWidget* parent, StartProfile* profile) : QWidget(parent), profile_(profile)
{
    // A static local, so the factory is installed once per process however many windows are built.
    static const bool accessibleFactory = (QAccessible::installFactory(windowAccessible), true);
    Q_UNUSED(accessibleFactory);
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Talwedler"));
    QFont font(windowFontFamily());
    font.setPixelSize(WindowFontHeight);
    setFont(font);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor::fromRgba(WindowBackground));
    pal.setColor(QPalette::Button, QColor::fromRgba(WindowBackground));
    setPalette(pal);
    setAutoFillBackground(true);
    resize(DesignWidth, DesignHeight);

    buildControls();
    markStart(profile_, "controls");
    stackControls();
    chainTabOrder();
    ui_.attach(this, controls_);
    OnCreate(ui_);
    wireHandlers();
    markStart(profile_, "wiring");

    QWidget* box = control(Control::ZeichenFlaeche1);
    box->setAccessibleName(QCoreApplication::translate("MainWindow", "Zeichenfläche"));
    // Reads the core's state when it is asked, so the description fits the picture of that moment.
    ui_.setDescriber([this] { return describePicture(core_.s); });
    pictures_ = new PictureExport(box, core_.ZeichenFlaeche1);
    scale_ = new WindowScale(this, box, QSize(DesignWidth, DesignHeight), [this](double k) { applyScale(k); });
    // Needed even at k = 1: it brings the surface to the screen's pixel density, such as 2 on a
    // screen with ratio 2.
    applyScale(1.0);
    markStart(profile_, "context menu and scale");

    keys_ = std::make_unique<KeyFilter>(
        core_.keys, this, [this] { return ui_.keyPreview(); }, [this] { run(OnKeydown); });
    keys_->setWindowKeys(&WindowScale::isScaleKey);
    // On the application rather than the window, so keys pass through it whichever control has the
    // focus. keys_ is declared after core_ and ui_ and is therefore destroyed before them, while
    // what its callbacks use still exists.
    qApp->installEventFilter(keys_.get());
    markStart(profile_, "window built");
}

// Defined here because the header only forward-declares KeyFilter, and the unique_ptr needs the
// complete type to delete it.
MainWindow::~MainWindow() = default;

void MainWindow::buildControls()
{
    for (const ControlSpec& s : controlTable()) {
        // A negative parent means the window itself. A panel's row must come before the rows of
        // its children, or its entry in controls_ would still be null here.
        QWidget* parent = s.parent < 0 ? this : controls_[s.parent];
        QWidget* w = createControl(s, parent, &core_.ZeichenFlaeche1);
        w->setAccessibleName(s.kind == ControlKind::Memo ? helpLines().join(QLatin1Char('\n')) : captionOf(s));
        controls_[static_cast<int>(s.id)] = w;
    }
    auto* edit = qobject_cast<QLineEdit*>(control(Control::EditSteigung));
    // The name set in the loop above is just the starting value; from here on a screen reader gets
    // the text the box holds.
    connect(edit, &QLineEdit::textChanged, edit, &QWidget::setAccessibleName);
    auto* memo = qobject_cast<QPlainTextEdit*>(control(Control::Memo2));
    connect(memo, &QPlainTextEdit::textChanged, memo,
            [memo] { memo->setAccessibleName(memo->toPlainText()); });
    // Like the slope box, each formula box is named by what it holds.
    for (Control c : formulaBoxes) {
        auto* box = qobject_cast<QLineEdit*>(control(c));
        connect(box, &QLineEdit::textChanged, box, &QWidget::setAccessibleName);
    }
}

// Paint boxes and labels lie below every other control of their parent;
// the panels stack StartPanel, PanelGroupFu, HilfePanel from the bottom.
void MainWindow::stackControls()
{
    const auto& table = controlTable();
    // Backwards, because lower() puts a widget at the very bottom: the row lowered last ends up
    // lowest. Labels A and B, in that table order, are lowered B first, then A, and B stays above
    // A.
    for (auto it = table.rbegin(); it != table.rend(); ++it) {
        if (it->kind == ControlKind::PaintBox || it->kind == ControlKind::Label)
            controls_[static_cast<int>(it->id)]->lower();
    }
    for (Control p : {Control::StartPanel, Control::PanelGroupFu, Control::HilfePanel})
        control(p)->raise();
}

// Tab order within each parent; a panel's controls follow the panel's place.
void MainWindow::chainTabOrder()
{
    std::vector<const ControlSpec*> chain;
    // Goes depth first and gets itself as an argument, as a lambda cannot name itself. With A at
    // tab 0, a panel P at 1 holding X and Y, and B at 2, the chain is A, P, X, Y, B.
    auto addChildren = [&](int parent, auto& self) -> void {
        std::vector<const ControlSpec*> rows;
        for (const ControlSpec& s : controlTable()) {
            // A negative tab leaves a control out, and with a panel its children too, since they
            // are reached only through it.
            if (s.parent == parent && s.tab >= 0)
                rows.push_back(&s);
        }
        // std::sort promises no order among equals, so controls with the same parent need distinct
        // tab values.
        std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->tab < b->tab; });
        for (const ControlSpec* s : rows) {
            chain.push_back(s);
            if (s->kind == ControlKind::Panel)
                self(static_cast<int>(s->id), self);
        }
    };
    addChildren(-1, addChildren);

    QWidget* previous = nullptr;
    for (const ControlSpec* s : chain) {
        QWidget* w = control(s->id);
        // `previous` stays as it was, so the controls on both sides of a skipped one are linked
        // directly. This is how a panel can give its children their place without taking the focus
        // itself.
        if (!takesFocus(w))
            continue;
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    }
}

void MainWindow::run(void (*handler)(Core&))
{
    handler(core_);
    // Only schedules a paint, so several handlers run in a row can end in one repaint.
    control(Control::ZeichenFlaeche1)->update();
}

void MainWindow::onClick(Control c, void (*handler)(Core&))
{
    // The control must be a QAbstractButton: the cast result is used without a test. Push buttons,
    // picture buttons and radio buttons all qualify.
    auto* button = qobject_cast<QAbstractButton*>(control(c));
    connect(button, &QAbstractButton::clicked, this, [this, handler] { run(handler); });
}

void MainWindow::wireHandlers()
{
    for (const Wiring& w : buttonHandlers)
        onClick(w.control, w.handler);
    for (int n = 1; n <= 6; ++n) {
        auto* radio = qobject_cast<QAbstractButton*>(control(functionRadios[n - 1]));
        // Not through run(), whose handlers take the core alone: FuClick needs the number as well.
        // `n` is captured by value because the loop moves on.
        connect(radio, &QAbstractButton::clicked, this, [this, n] {
            FuClick(core_, n);
            control(Control::ZeichenFlaeche1)->update();
        });
    }
    // A line edit has no clicked signal, so its mouse presses are caught in eventFilter.
    control(Control::EditSteigung)->installEventFilter(this);
    for (Control box : formulaBoxes) {
        control(box)->installEventFilter(this);
        connect(qobject_cast<QLineEdit*>(control(box)), &QLineEdit::returnPressed, this,
                [this] { run(ButFuClick); });
    }
}

// Reacts to events of the slope and formula boxes before they do. The base class returns false, so
// the box still handles the event itself and places its cursor or takes the focus.
bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only the left button clicks; the others open a menu or paste.
    if (watched == control(Control::EditSteigung) && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton
        && control(Control::EditSteigung)->isEnabled())
        run(EditSteigungClick);
    // However the focus comes into a formula box, keys are typing there.
    if (event->type() == QEvent::FocusIn) {
        for (Control box : formulaBoxes) {
            if (watched == control(box))
                run(EditFormelClick);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::applyScale(double k)
{
    designScale_ = k;
    Surface& z = core_.ZeichenFlaeche1;
    // The surface's scale is k times the screen's ratio: k = 1.5 at ratio 2 gives 3. The picture
    // is redrawn only when that product changes, but the controls are placed on each call.
    if (const double device = k * devicePixelRatioF(); device != z.scale()) {
        z.setScale(device);
        redraw(core_);
    }
    QFont font(windowFontFamily());
    font.setPixelSize(scaledPixelSize(WindowFontHeight, k));
    // Children without a font of their own inherit this one.
    setFont(font);
    for (const ControlSpec& row : controlTable())
        placeControl(control(row.id), row, k);
}

void MainWindow::showAsAsked(const StartOptions& options)
{
    // Passed on before the window is shown, so that the zoom is known by the time it gets its
    // size.
    scale_->setFixedScale(options.zoom);
    if (options.fullScreen)
        scale_->toggleFullScreen();
    else
        showMaximized();
}

void MainWindow::afterFirstPaint()
{
    markStart(profile_, "ready");
}

// Each case adds to Qt's handling and then falls out to QWidget::event; returning early would lose
// the paint, show or activation itself.
bool MainWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Paint:
        if (!paintedOnce_) {
            paintedOnce_ = true;
            // Queued: it runs after this paint has gone to the screen.
            QMetaObject::invokeMethod(this, [this] { afterFirstPaint(); }, Qt::QueuedConnection);
        }
        break;
    // The new screen may have another pixel ratio. k stays the same, but moving from ratio 1 to 2
    // at k = 1 asks for a surface scale of 2 and so a redraw.
    case QEvent::ScreenChangeInternal:
        applyScale(designScale_);
        break;
    case QEvent::Show:
        // Gives the focus a place before the first activation. A later show leaves it where it is.
        if (!activatedOnce_)
            ui_.focus(Control::ListBoxTaste);
        break;
    case QEvent::WindowActivate:
        // First shown, or back from another window of ours (a message). A
        // click that brought the window back has placed the focus itself (into
        // the slope box, say, where the student now types): it stays there.
        if (!activatedOnce_ || (returnFromOwnWindow_ && focusWidget() == focusAtDeactivate_))
            ui_.focus(Control::ListBoxTaste);
        // Set after the test above, which has to see the first activation as the first.
        activatedOnce_ = true;
        returnFromOwnWindow_ = false;
        break;
    case QEvent::WindowDeactivate: {
        QWidget* now = QApplication::activeWindow();
        // With another program in front there is no active window here, so this is false and
        // coming back leaves the focus alone. The modal test covers a message that is open but not
        // yet the active window.
        returnFromOwnWindow_ = (now && now != this) || QApplication::activeModalWidget();
        // Compared on return: if the focus has moved since, a click has placed it, and it is not
        // pulled back.
        focusAtDeactivate_ = focusWidget();
        break;
    }
    default:
        break;
    }
    return QWidget::event(event);
}
