// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the start-up benchmark: the plainest Qt widgets program with
// the main window's layout. One stock widget per row of the layout table,
// of the matching kind, at its place, with its designed text, font size and
// state; an 833 x 706 picture painted into an image before the window is
// shown; the start panel with a plain picture. Nothing else: no own fonts,
// no translations, no program state.
//
// It marks its start with the same profile as the program (set
// TALWEDLER_START_PROFILE), so both are timed alike.
#include "app/program/startprofile.h"
#include "app/window/layout.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

namespace {

// A widget that copies a picture drawn beforehand, as the paint box does.
class Picture : public QWidget {
public:
    explicit Picture(QWidget* parent) : QWidget(parent), image_(833, 706, QImage::Format_RGB32)
    {
        image_.fill(Qt::black);
        QPainter p(&image_);
        p.setPen(Qt::white);
        for (int x = 0; x < image_.width(); x += 40)
            p.drawLine(x, 0, x, image_.height() - 1);
        p.drawText(20, 30, QStringLiteral("Pistenzauber"));
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).drawImage(0, 0, image_);
    }

private:
    QImage image_;
};

QWidget* makeWidget(const ControlSpec& row, QWidget* parent)
{
    const QString text = row.text ? QString::fromUtf8(row.text) : QString();
    switch (row.kind) {
    case ControlKind::PaintBox:
        return row.id == Control::ZeichenFlaeche1 ? new Picture(parent) : new QWidget(parent);
    case ControlKind::Label:
        return new QLabel(text, parent);
    case ControlKind::ListBox:
        return new QListWidget(parent);
    case ControlKind::Button:
        return new QPushButton(text, parent);
    case ControlKind::Edit:
        return new QLineEdit(text, parent);
    case ControlKind::Panel: {
        auto* f = new QFrame(parent);
        f->setFrameStyle(QFrame::Panel | QFrame::Raised);
        f->setAutoFillBackground(true);
        return f;
    }
    case ControlKind::PictureButton: {
        auto* l = new QLabel(parent);
        QPixmap picture(640, 360);
        picture.fill(QColor(120, 180, 235));
        l->setPixmap(picture);
        return l;
    }
    case ControlKind::Radio:
        return new QRadioButton(text, parent);
    case ControlKind::Memo:
        return new QPlainTextEdit(parent);
    }
    return new QWidget(parent);
}

}  // namespace

int main(int argc, char** argv)
{
    const auto profile = StartProfile::fromEnvironment();
    markStart(profile.get(), "main");
    QApplication app(argc, argv);
    markStart(profile.get(), "QApplication");
    QWidget window;
    window.resize(1184, 774);
    std::array<QWidget*, ControlCount> widgets{};
    for (const ControlSpec& row : controlTable()) {
        QWidget* parent = row.parent < 0 ? &window : widgets[row.parent];
        QWidget* w = makeWidget(row, parent);
        w->setGeometry(row.left, row.top, row.width, row.height);
        if (row.font.family) {
            QFont f = w->font();
            f.setPixelSize(row.font.pixelSize);
            f.setBold(row.font.bold);
            f.setItalic(row.font.italic);
            w->setFont(f);
        }
        w->setEnabled(row.enabled);
        if (!row.visible)
            w->hide();
        widgets[static_cast<int>(row.id)] = w;
    }
    markStart(profile.get(), "window built");
    // Nothing is put off: ready as soon as the first paint is out.
    if (profile)
        profile->watchFirstPaint(&window, [&profile] { profile->mark("ready"); });
    window.showMaximized();
    markStart(profile.get(), "show");
    return QApplication::exec();
}
