// SPDX-License-Identifier: GPL-3.0-or-later
#include "draw/fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

namespace {

struct LoadedFamilies {
    bool loaded = false;
    QString window = QStringLiteral("Tahoma");
    QString title = QStringLiteral("DejaVu Sans");
    QString titleExt = QStringLiteral("DejaVu Sans");
};

// Font registration is process-wide in Qt, so the names that came of it are too.
LoadedFamilies& families()
{
    static LoadedFamilies f;
    return f;
}

// The most specific family of the font file ("DejaVu Sans Condensed" rather
// than "DejaVu Sans"), or an empty text when it is missing.
QString addFont(const QString& path)
{
    if (!QFile::exists(path))
        return {};
    const int id = QFontDatabase::addApplicationFont(path);
    if (id < 0)
        return {};
    const QStringList names = QFontDatabase::applicationFontFamilies(id);
    return names.isEmpty() ? QString() : names.last();
}

} // namespace

void loadFonts()
{
    LoadedFamilies& f = families();
    if (f.loaded)
        return;
    f.loaded = true;
    const QString wine = QStringLiteral("/usr/share/wine/fonts/");
    const QString dejavu = QStringLiteral("/usr/share/fonts/truetype/dejavu/");
    if (const QString name = addFont(wine + "tahoma.ttf"); !name.isEmpty())
        f.window = name;
    addFont(wine + "tahomabd.ttf");
    // Tekton Pro is a narrow bold face, its Ext cut a wide one.
    if (const QString name = addFont(dejavu + "DejaVuSansCondensed-Bold.ttf"); !name.isEmpty())
        f.title = name;
    if (const QString name = addFont(dejavu + "DejaVuSans-Bold.ttf"); !name.isEmpty())
        f.titleExt = name;
}

QString windowFontFamily() { return families().window; }
QString titleFontFamily() { return families().title; }
QString titleExtFontFamily() { return families().titleExt; }
