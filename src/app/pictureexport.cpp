/*
 * Puts copying and saving of the current picture into the context menu of a widget. Both commands
 * fetch the image from the Surface when they run, so the surface must outlive the PictureExport
 * that refers to it. Saving goes from the choice of a path to savePicture, which shows no dialog
 * and hands any failure back as text, and savePictureAs then displays that text. chooser_ and
 * messageHook_, when set, take the place of the two dialogs on this way.
 */
#include "app/pictureexport.h"

#include "draw/surface.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QMessageBox>
#include <QSaveFile>
#include <QWidget>

namespace {

// The system's own text stays in brackets: it is often the only exact clue.
QString reason(const QString& ours, const QString& system)
{
    return system.isEmpty() ? ours : ours + QStringLiteral(" (") + system + QLatin1Char(')');
}

// Called after open() has failed, to find the likeliest cause. A missing folder is tested first,
// then a name that is itself a folder; missing permission is what remains, not something tested,
// so the system's text is added.
QString openFailure(const QString& path, const QSaveFile& file)
{
    const QFileInfo dir(QFileInfo(path).absolutePath());
    if (!dir.exists())
        return reason(QCoreApplication::translate("PictureExport", "Den Ordner gibt es nicht"), file.errorString());
    if (QFileInfo(path).isDir())
        return reason(QCoreApplication::translate("PictureExport", "Der Name gehört zu einem Ordner"), file.errorString());
    return reason(QCoreApplication::translate("PictureExport", "Keine Schreibberechtigung für diesen Ort"), file.errorString());
}

QString chooseFile(QWidget* parent)
{
    QFileDialog dialog(parent, QCoreApplication::translate("PictureExport", "Bild speichern"), QDir::homePath(),
                       QCoreApplication::translate("PictureExport", "PNG-Bilder (*.png)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.selectFile(QStringLiteral("Talwedler.png"));
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
               ? dialog.selectedFiles().constFirst()
               : QString();
}

}  // namespace

bool savePicture(const QImage& picture, const QString& path, QString* error)
{
    QString why;
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // save leaves an older picture at this path intact.
    QSaveFile file(path);
    if (picture.isNull()) {
        why = QCoreApplication::translate("PictureExport", "Es gibt noch kein Bild");
    } else if (!file.open(QIODevice::WriteOnly)) {
        why = openFailure(path, file);
    } else {
        // Writing fails in the PNG writer or when the last buffer is flushed.
        const QString full = QCoreApplication::translate("PictureExport", 
                                                            "Die Datei ließ sich nicht schreiben, vielleicht ist der Datenträger voll");
        // The format is fixed, so a name ending in ".jpg" still receives PNG data.
        QImageWriter writer(&file, "png");
        if (!writer.write(picture)) {
            // The writer can fail without a device error; the system text is then left out rather
            // than showing a meaningless one.
            why = reason(full, file.error() != QFileDevice::NoError ? file.errorString() : QString());
            file.cancelWriting();
        } else if (!file.commit()) {
            why = reason(full, file.errorString());
        }
    }
    if (why.isEmpty())
        return true;
    // Callers that need only the result may pass null.
    if (error)
        *error = why;
    return false;
}

PictureExport::PictureExport(QWidget* box, const Surface& surface)
    : QObject(box), box_(box), surface_(surface)
{
    copy_ = new QAction(QCoreApplication::translate("PictureExport", "Bild kopieren"), box);
    save_ = new QAction(QCoreApplication::translate("PictureExport", "Bild speichern …"), box);
    box->addAction(copy_);
    box->addAction(save_);
    // With this policy Qt builds the context menu from the box's own actions, in the order they
    // were added.
    box->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(copy_, &QAction::triggered, this, [this] { copyPicture(); });
    connect(save_, &QAction::triggered, this, [this] { savePictureAs(); });
}

void PictureExport::copyPicture()
{
    QGuiApplication::clipboard()->setImage(surface_.image());
}

void PictureExport::savePictureAs()
{
    const QString path = chooser_ ? chooser_(box_) : chooseFile(box_->window());
    // An empty path means cancelled, which is no error and shows no message.
    if (path.isEmpty())
        return;
    QString error;
    if (savePicture(surface_.image(), path, &error))
        return;
    const QString text = QCoreApplication::translate("PictureExport", "Das Bild konnte nicht gespeichert werden: %1").arg(error);
    if (messageHook_)
        messageHook_(text);
    else
        QMessageBox::warning(box_->window(), QStringLiteral("Talwedler"), text);
}
