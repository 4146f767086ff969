// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/menus/pictureexport.h"

#include "document/safewrite.h"
#include "draw/surface.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImageWriter>
#include <QMessageBox>
#include <QWidget>

namespace {

// Offers the current picture for copying and for saving as PNG. Both actions read the surface's
// image at the moment they are triggered, so no copy is kept here. Saving asks for a path, writes
// through savePicture and shows the reason if that fails; an empty path means cancelled and ends
// quietly.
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
    // A null image is turned away before the path is touched, so an existing file there stays as
    // it is.
    if (picture.isNull()) {
        why = QCoreApplication::translate("PictureExport", "Es gibt noch kein Bild");
    } else {
        // The writer gets the device that saveSafely provides, not the path, and its false result
        // reports a failed encoding. An empty text means success.
        why = saveSafely(path, [&picture](QIODevice& file) { return QImageWriter(&file, "png").write(picture); }, Replaces::NoLesson)
                  .text();
    }
    if (why.isEmpty())
        return true;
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
    // This policy builds the menu from the box's own action list, so actions added to the box by
    // other code appear in it too.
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
    // A replacement chooser receives the box itself, while the real dialog is given the window as
    // its parent.
    const QString path = chooser_ ? chooser_(box_) : chooseFile(box_->window());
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
