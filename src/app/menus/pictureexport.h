// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing surface's context menu: "Bild kopieren" puts the picture on
// the clipboard, "Bild speichern …" writes it as a PNG file the user names.
// Nothing else is ever written.
#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QWidget;
class Surface;

// Writes the picture as PNG through a temporary file that replaces `path`
// only when complete: a failed save leaves no file behind. On failure
// `error` (if given) gets a German reason.
bool savePicture(const QImage& picture, const QString& path, QString* error);

class PictureExport : public QObject {
public:
    // Adds both actions to the box as its context menu.
    PictureExport(QWidget* box, const Surface& surface);

    QAction* copyAction() const { return copy_; }
    QAction* saveAction() const { return save_; }

    // Replace the file dialog and the message box, so tests are never blocked.
    void setFileChooser(std::function<QString(QWidget*)> chooser) { chooser_ = std::move(chooser); }
    void setMessageHook(std::function<void(const QString&)> hook) { messageHook_ = std::move(hook); }

private:
    void copyPicture();
    void savePictureAs();

    QWidget* box_;
    const Surface& surface_;
    QAction* copy_;
    QAction* save_;
    std::function<QString(QWidget*)> chooser_;
    std::function<void(const QString&)> messageHook_;
};
