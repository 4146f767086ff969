// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/mainwindow.h"

#include "app/menus/earmenu.h"
#include "app/menus/lessonmenu.h"
#include "app/menus/pictureexport.h"
#include "app/menus/taskmenu.h"
#include "app/program/options.h"
#include "app/program/startprofile.h"
#include "app/window/controls.h"
#include "app/window/designscale.h"
#include "app/window/designview.h"
#include "app/window/keyfilter.h"
#include "app/window/pictureinput.h"
#include "app/window/windowscale.h"
#include "draw/fonts.h"
#include "lesson/choice.h"
#include "lesson/commands.h"
#include "lesson/taskwork.h"
#include "scene/describe.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <utility>

namespace {

// Screen readers should see the main window as a frame, not a filler.
QAccessibleInterface* windowAccessible(const QString&, QObject* object)
{
    if (auto* w = dynamic_cast<MainWindow*>(object))
        return new QAccessibleWidget(w, QAccessible::Window);
    return nullptr;
}

}  // namespace

MainWindow::MainWindow(QWidget* parent, WindowBuild build)
    : QWidget(parent), profile_(build.profile), desktopFont_(QApplication::font())
{
    static const bool accessibleFactory = (QAccessible::installFactory(windowAccessible), true);
    Q_UNUSED(accessibleFactory);
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Talwedler"));
    QFont font(windowFontFamily());
    font.setPixelSize(WindowFontHeight);
    setFont(font);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor::fromRgba(color::Background));
    pal.setColor(QPalette::Button, QColor::fromRgba(color::Background));
    setPalette(pal);
    setAutoFillBackground(true);
    resize(DesignWidth, DesignHeight);
    view_ = new DesignView(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    // The page is painted in every first paint (its background shows between
    // the controls), so its first paint tells that the window is out.
    view_->page()->installEventFilter(this);
    // Installed later, so it sees that paint first and marks it before the
    // rest is built.
    if (profile_)
        profile_->watchFirstPaint(view_->page());

    buildControls(build.putOff);
    complete_ = !build.putOff;
    markStart(profile_, "controls");
    stackControls();
    chainTabOrder();
    ui_.attach(this, &controls_, [this] { buildPutOff(); });
    OnCreate(ui_);
    markStart(profile_, "wiring");

    QWidget* box = built(Control::ZeichenFlaeche1);
    box->setAccessibleName(QCoreApplication::translate("MainWindow", "Zeichenfläche"));
    ui_.setDescriber([this] { return describedPicture(); });
    pictures_ = new PictureExport(box, core_.ZeichenFlaeche1);
    // During the ride and while a message is open the picture takes no drag.
    const HeardStep heardStep = [this](const std::function<Attempt()>& step) { heard(step); };
    input_ = new PictureInput(box, core_, ui_, [this] { return designScale(); },
                              [this] { return running_ || ui_.messageOpen(); }, heardStep);
    scale_ = new WindowScale(this, box, QSize(DesignWidth, DesignHeight), [this](double k) { applyScale(k); });
    applyScale(1.0);
    markStart(profile_, "context menu and scale");

    keys_ = std::make_unique<KeyFilter>(
        core_.keys, this, [this] { return ui_.keyPreview(); }, [this] { heard([this] { return OnKeydown(core_).attempt; }); });
    lessons_ = new LessonMenu(this, box, core_, heardStep);
    tasks_ = new TaskMenu(this, box, layout, core_);
    lessons_->setBeforeSave([this] { return tasks_->askName(); });
    ear_ = new EarMenu(this, box, core_, [this] { ui_.surfaceChanged(); });
    keys_->setWindowKeys([](const QKeyEvent& e) {
        return WindowScale::isScaleKey(e) || LessonMenu::isLessonKey(e) || EarMenu::isEarKey(e);
    });
    qApp->installEventFilter(keys_.get());
    markStart(profile_, "window built");
}

MainWindow::~MainWindow()
{
    scalePopups(1);
}

void MainWindow::scalePopups(double k)
{
    const QFont popup = scaledDesktopFont(desktopFont_, k);
    if (QApplication::font() != popup)
        QApplication::setFont(popup);
}

QString MainWindow::describedPicture()
{
    const QString picture = (describePicture(core_.s) + QLatin1Char(' ') + verdictWords(core_)).trimmed();
    if (!tasks_)
        return picture;
    tasks_->refresh();
    const QString task = taskSummary(core_.s);
    return task.isEmpty() ? picture : task + QLatin1Char('\n') + picture;
}

void MainWindow::run(void (*handler)(Session&), Attempt attempt)
{
    heard([this, handler, attempt] {
        handler(core_);
        return attempt;
    });
}

void MainWindow::heard(const std::function<Attempt()>& step)
{
    const bool wasRunning = std::exchange(running_, true);
    const Moment before = momentOf(core_);
    const Attempt tried = step();
    running_ = wasRunning;
    if (ear_)
        ear_->after(before, tried);
    built(Control::ZeichenFlaeche1)->update();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view_->page() && event->type() == QEvent::Paint && !paintedOnce_) {
        paintedOnce_ = true;
        // Queued: it runs after this paint has gone to the screen.
        QMetaObject::invokeMethod(this, [this] { afterFirstPaint(); }, Qt::QueuedConnection);
    }
    // Only the left button clicks; the others open a menu or paste.
    if (watched == built(Control::EditSteigung) && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton
        && built(Control::EditSteigung)->isEnabled())
        run(EditSteigungClick);
    // However the focus comes into a formula box, keys are typing there.
    if (event->type() == QEvent::FocusIn && isFormulaBox(watched))
        run(EditFormelClick);
    return QWidget::eventFilter(watched, event);
}

double MainWindow::designScale() const
{
    return scale_ ? scale_->scale() : 1.0;
}

void MainWindow::applyScale(double k)
{
    // Everything k decides, in one go: from here on only sizes travel.
    const ScaledWindow at = scaledWindow(k, devicePixelRatioF());
    Surface& z = core_.ZeichenFlaeche1;
    if (at.device != z.scale()) {
        z.setScale(at.device);
        redraw(core_);
    }
    view_->setExtent(at.extent);
    // Before the controls, so that a start picture drawn on another thread
    // is made while they are placed.
    if (auto* start = dynamic_cast<PictureButton*>(built(Control::SpeedButton1)))
        start->drawPictureAt(at.device);
    setFont(windowFont(at.windowFontPixels));
    scalePopups(k);
    const auto& rows = controlTable();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (built(rows[i].id))
            placeControl(built(rows[i].id), rows[i], at.controls[i]);
    }
}

void MainWindow::showAsAsked(const StartOptions& options)
{
    scale_->setFixedScale(options.zoom);
    if (options.fullScreen)
        scale_->showFullScreenKeepingZoom();
    else
        showMaximized();
}

void MainWindow::openLessonAtStart(const QString& path)
{
    // Once the window is up, so a bad file's message has it as parent.
    QTimer::singleShot(0, this, [this, path] { lessons_->openFile(path); });
}

void MainWindow::afterFirstPaint()
{
    buildPutOff();
    markStart(profile_, "ready");
}

bool MainWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ScreenChangeInternal:
        applyScale(designScale());
        break;
    case QEvent::Show:
        if (!activatedOnce_)
            ui_.focus(Control::ListBoxTaste);
        break;
    case QEvent::WindowActivate:
        // First shown, or back from another window of ours (a message). A
        // click that brought the window back has placed the focus itself (into
        // the slope box, say, where the student now types): it stays there.
        if (!activatedOnce_ || (returnFromOwnWindow_ && focusWidget() == focusAtDeactivate_))
            ui_.focus(Control::ListBoxTaste);
        activatedOnce_ = true;
        returnFromOwnWindow_ = false;
        break;
    case QEvent::WindowDeactivate: {
        QWidget* now = QApplication::activeWindow();
        returnFromOwnWindow_ = (now && now != this) || QApplication::activeModalWidget();
        focusAtDeactivate_ = focusWidget();
        break;
    }
    default:
        break;
    }
    return QWidget::event(event);
}
