// SPDX-License-Identifier: GPL-3.0-or-later
// Building the main window's controls from the layout table: all at once,
// or, at the program's start, first what the start shows and the rest
// (the rows hidden at start and everything inside them: the function and
// help panels, the title and zoom labels, the unused second paint box)
// once the first picture is on the screen. Either way the controls end up
// alike: place, texts, fonts, states, stacking, tab order and wiring.
#include "app/window/mainwindow.h"

#include "app/program/startprofile.h"
#include "app/window/controls.h"
#include "app/window/designview.h"
#include "app/window/layout.h"
#include "lesson/check.h"
#include "lesson/choice.h"
#include "lesson/commands.h"
#include "lesson/lessonstart.h"
#include "navigation/moves.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShortcut>
#include <algorithm>

namespace {

constexpr Control functionRadios[] = {Control::Fu1, Control::Fu2, Control::Fu3,
                                      Control::Fu4, Control::Fu5, Control::Fu6};

constexpr Control formulaBoxes[] = {Control::EditFormel, Control::EditVon, Control::EditBis};

bool hiddenAtStart(const ControlSpec& row)
{
    return !row.visible || (row.parent >= 0 && hiddenAtStart(controlTable()[row.parent]));
}

// Paint boxes and labels lie below every other control of their parent.
bool lowLying(const ControlSpec& row)
{
    return row.kind == ControlKind::PaintBox || row.kind == ControlKind::Label;
}

bool takesFocus(const QWidget* w)
{
    return (w->focusPolicy() & Qt::TabFocus) != 0;
}

}  // namespace

QWidget* MainWindow::control(Control c)
{
    if (!built(c))
        buildPutOff();
    return built(c);
}

bool MainWindow::isFormulaBox(const QObject* o) const
{
    return std::any_of(std::begin(formulaBoxes), std::end(formulaBoxes),
                       [&](Control c) { return o && built(c) == o; });
}

std::vector<Control> MainWindow::buildControls(bool onlyShownAtStart)
{
    std::vector<Control> made;
    for (const ControlSpec& s : controlTable()) {
        if (built(s.id) || (onlyShownAtStart && hiddenAtStart(s)))
            continue;
        QWidget* parent = s.parent < 0 ? view_->page() : controls_[s.parent];
        QWidget* w = createControl(s, parent, &core_.ZeichenFlaeche1);
        w->setAccessibleName(s.kind == ControlKind::Memo ? helpLines().join(QLatin1Char('\n')) : captionOf(s));
        controls_[static_cast<int>(s.id)] = w;
        made.push_back(s.id);
    }
    for (Control c : made)
        wire(c);
    return made;
}

void MainWindow::buildPutOff()
{
    if (complete_)
        return;
    complete_ = true;
    const std::vector<Control> made = buildControls(false);
    stackLate(made);
    chainTabOrder();
    // Built at design scale 1 like every control; the window may be at another.
    if (const double k = designScale(); k != 1.0) {
        for (Control c : made)
            placeControl(built(c), layoutOf(c), scaledControl(layoutOf(c), k));
    }
    ui_.controlsBuilt();
}

// Paint boxes and labels lie below every other control of their parent;
// the panels stack StartPanel, PanelGroupFu, HilfePanel from the bottom.
void MainWindow::stackControls()
{
    const auto& table = controlTable();
    for (auto it = table.rbegin(); it != table.rend(); ++it) {
        if (lowLying(*it) && built(it->id))
            built(it->id)->lower();
    }
    for (Control p : {Control::StartPanel, Control::PanelGroupFu, Control::HilfePanel}) {
        if (built(p))
            built(p)->raise();
    }
}

// A late paint box or label goes below the next one of its parent in table
// order, or, with none, below the parent's lowest other control; a late
// panel goes on top, in table order. Other late controls keep the creation
// order, which is the table's.
void MainWindow::stackLate(const std::vector<Control>& made)
{
    const auto& table = controlTable();
    for (auto it = made.rbegin(); it != made.rend(); ++it) {
        const ControlSpec& row = layoutOf(*it);
        if (!lowLying(row))
            continue;
        QWidget* w = built(row.id);
        QWidget* below = nullptr;
        for (auto next = table.begin() + static_cast<int>(row.id) + 1; next != table.end() && !below; ++next) {
            if (next->parent == row.parent && lowLying(*next))
                below = built(next->id);
        }
        for (QObject* o : w->parentWidget()->children()) {
            if (below)
                break;
            const auto id = std::find(controls_.begin(), controls_.end(), o);
            if (id != controls_.end() && !lowLying(table[id - controls_.begin()]))
                below = *id;
        }
        if (below)
            w->stackUnder(below);
    }
    for (Control c : made) {
        if (layoutOf(c).kind == ControlKind::Panel)
            built(c)->raise();
    }
}

// Tab order within each parent; a panel's controls follow the panel's place.
void MainWindow::chainTabOrder()
{
    std::vector<const ControlSpec*> chain;
    auto addChildren = [&](int parent, auto& self) -> void {
        std::vector<const ControlSpec*> rows;
        for (const ControlSpec& s : controlTable()) {
            if (s.parent == parent && s.tab >= 0 && built(s.id))
                rows.push_back(&s);
        }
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
        QWidget* w = built(s->id);
        if (!takesFocus(w))
            continue;
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    }
}

void MainWindow::onClick(const ButtonCommand& command)
{
    auto* button = qobject_cast<QAbstractButton*>(built(command.control));
    connect(button, &QAbstractButton::clicked, this, [this, command] { run(command.run, command.attempt); });
}

void MainWindow::wire(Control c)
{
    for (const ButtonCommand& command : buttonCommands()) {
        if (command.control == c)
            onClick(command);
    }
    for (int n = 1; n <= 6; ++n) {
        if (functionRadios[n - 1] != c)
            continue;
        connect(qobject_cast<QAbstractButton*>(built(c)), &QAbstractButton::clicked, this, [this, n] {
            FuClick(core_, n);
            built(Control::ZeichenFlaeche1)->update();
        });
    }
    // Like the slope box, each formula box is named by what it holds.
    if (c == Control::EditSteigung || isFormulaBox(built(c))) {
        auto* box = qobject_cast<QLineEdit*>(built(c));
        connect(box, &QLineEdit::textChanged, box, &QWidget::setAccessibleName);
        box->installEventFilter(this);
    }
    if (isFormulaBox(built(c))) {
        auto* box = qobject_cast<QLineEdit*>(built(c));
        connect(box, &QLineEdit::returnPressed, this, [this] { run(ButFuClick); });
        // Typed by the user only, never when the program fills a box.
        connect(box, &QLineEdit::textEdited, this, [this] { run(EditFormelChanged); });
    }
    if (c == Control::PanelGroupFu) {
        // Escape leaves the open function panel, wherever the focus is.
        // A child of the panel, so the window's own children stay its controls.
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), built(c));
        escape->setContext(Qt::WindowShortcut);
        connect(escape, &QShortcut::activated, this, [this] {
            if (built(Control::PanelGroupFu)->isVisible())
                run(ButAbbrechenClick);
        });
    }
    if (c == Control::Memo2) {
        auto* memo = qobject_cast<QPlainTextEdit*>(built(c));
        connect(memo, &QPlainTextEdit::textChanged, memo, [memo] { memo->setAccessibleName(memo->toPlainText()); });
    }
}
