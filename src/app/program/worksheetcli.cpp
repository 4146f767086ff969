// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program/worksheetcli.h"

#include "app/program/translations.h"
#include "document/safewrite.h"
#include "lesson/lessonopen.h"
#include "print/worksheet.h"
#include "session/session.h"

#include <QGuiApplication>
#include <QHash>
#include <cstdio>

namespace {

// The core's window without a window: captions are kept, the rest is
// dropped; a message goes to standard error.
class SilentUi : public UiPort {
public:
    void setCaption(Control c, const QString& text) override { captions_[int(c)] = text; }
    QString caption(Control c) const override { return captions_.value(int(c)); }
    void clearList(Control) override {}
    void addLine(Control, const QString&) override {}
    QStringList lines(Control) const override { return {}; }
    void showMessage(const QString& text) override { std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData()); }
    void setEnabled(Control, bool) override {}
    void setVisible(Control, bool) override {}
    void setChecked(Control, bool) override {}
    void focus(Control) override {}
    void setKeyPreview(bool) override {}
    void setWindowCaption(const QString& text) override { title_ = text; }
    QString windowCaption() const override { return title_; }
    void surfaceChanged() override {}
    void rideFrame() override {}

private:
    QHash<int, QString> captions_;
    QString title_;
};

}  // namespace

int writeWorksheetFromCommandLine(int argc, char** argv, const StartOptions& options, Language language)
{
    useNoDisplay();
    QGuiApplication app(argc, argv);
    // The sheet's texts and numbers as the window shows them.
    const auto programTexts = setUpLanguage(app, language);
    SilentUi ui;
    Session core(ui);
    const LessonReading r = readLessonFile(options.lessonFile);
    if (!r.lesson)
        return failOnCommandLine(r.message);
    const QString refused = openLesson(core, *r.lesson);
    if (!refused.isEmpty())
        return failOnCommandLine(refused);
    // The sheet's own check finds any lesson at the target; this one also
    // names the very file the sheet is made from, however it is spelt.
    if (const QString why = lessonInTheWay(options.worksheet, options.lessonFile); !why.isEmpty())
        return failOnCommandLine(why);
    const QString error = writeWorksheetPdf(core.s, options.solutions, options.worksheet);
    return error.isEmpty() ? 0 : failOnCommandLine(error);
}

void useNoDisplay()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

int failOnCommandLine(const QString& message)
{
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    return 1;
}
