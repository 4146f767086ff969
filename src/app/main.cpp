#include "app/closewatcher.h"
#include "app/mainwindow.h"
#include "app/translations.h"
#include "draw/fonts.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Talwedler"));
    // Lets the desktop match the window to its launcher and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.talwedler.talwedler"));
    installGermanQtTexts(app);
    loadFonts();
    MainWindow window;
    window.showMaximized();
    CloseWatcher closer(&window);
    return QApplication::exec();
}
