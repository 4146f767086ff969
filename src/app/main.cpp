#include "app/mainwindow.h"
#include "draw/fonts.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Talwedler"));
    loadFonts();
    MainWindow window;
    window.showMaximized();
    return QApplication::exec();
}
