// SPDX-License-Identifier: GPL-3.0-or-later
// Finds the sound module beside the program (build tree) or in the
// program's library folder (installed), relative to the program, so a
// moved install tree still finds it; TALWEDLER_SOUND_MODULE names another.
#include "app/sound/sounddevice.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>

#ifndef TALWEDLER_MODULE_DIR
#define TALWEDLER_MODULE_DIR "../lib/talwedler/modules"
#endif

std::unique_ptr<SoundDevice> loadSoundDevice()
{
    const QString here = QCoreApplication::applicationDirPath();
    // Tests name the module of their build tree.
    const QString asked = qEnvironmentVariable("TALWEDLER_SOUND_MODULE");
    QStringList places{here + QStringLiteral("/talwedler_sound"),
                             here + QStringLiteral("/" TALWEDLER_MODULE_DIR "/talwedler_sound")};
    if (!asked.isEmpty())
        places.prepend(asked);
    for (const QString& place : places) {
        // Kept loaded for the program's lifetime: the device's code lives there.
        auto* library = new QLibrary(place, qApp);
        if (auto make = reinterpret_cast<MakeSoundDevice>(library->resolve("talwedlerMakeSoundDevice")))
            return std::unique_ptr<SoundDevice>(make());
        delete library;
    }
    return nullptr;
}
