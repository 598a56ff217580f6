/*
 * Plays a sound from the Qt resources without blocking the caller. PlaySoundFromResourceFile
 * checks the path and the output device, then creates a sound effect that deletes itself through
 * its own signals. It needs a running event loop for that deletion.
 */
#include "Gui/Frontkit/Desktop/Sound.h"

#include <stdexcept>

#include <boost/throw_exception.hpp>
#include <glog/logging.h>

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "Gui/Frontkit/Base/AddStackForms.h"
#include "Gui/Frontkit/Base/StringConversions.h"

namespace Ordane {
namespace Gui {

namespace {

// ":/Sounds/a.wav" as qrc:/Sounds/a.wav; the name is taken as it stands, "#" and "%" included.
QUrl ResourceUrl(const QString& path)
{
    QUrl url;
    url.setScheme(QStringLiteral("qrc"));
    // ":/Sounds/a.wav" loses its colon and gains a slash, and cleanPath folds "//Sounds/a.wav" to
    // "/Sounds/a.wav"; ":a.wav" becomes "/a.wav".
    url.setPath(QDir::cleanPath("/" + path.mid(1)), QUrl::DecodedMode);
    return url;
}

} // namespace

// A malformed path throws, while a missing resource or device is logged and gives false. True
// means only that playing was requested: a later load failure is just logged.
bool PlaySoundFromResourceFile(const QString& path)
{
    if (path.isEmpty())
        BOOST_THROW_EXCEPTION(AddStack(std::logic_error("Input path is empty.")));
    if (!path.startsWith(':'))
        BOOST_THROW_EXCEPTION(AddStack(std::logic_error("Input path is not correct for reference by resources.")));

    if (!QFileInfo(path).isFile()) {
        LOG(WARNING) << "There is no sound resource [" << QStringToUtf8(path) << "].";
        return false;
    }
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        LOG(WARNING) << "Cannot play the sound [" << QStringToUtf8(path) << "]: there is no audio output device.";
        return false;
    }
    // The effect lives until it has played or failed to load; the application takes what is left at exit.
    auto* effect = new QSoundEffect(device, QCoreApplication::instance());
    // Connected before setSource, so no status change is missed. The path is captured by value
    // because the caller's string may be gone by then.
    const bool connected =
        QObject::connect(effect, &QSoundEffect::playingChanged, effect,
                         [effect] {
                             // The signal comes at the start as well as at the end; only the end
                             // may delete. deleteLater is used because the effect is still
                             // emitting.
                             if (!effect->isPlaying())
                                 effect->deleteLater();
                         }) &&
        QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect, path] {
            if (effect->status() == QSoundEffect::Error) {
                LOG(WARNING) << "Cannot play the sound [" << QStringToUtf8(path) << "]: it cannot be loaded.";
                effect->deleteLater();
            }
        });
    if (!connected) {
        // No signal is running yet, so a direct delete is possible here.
        delete effect;
        BOOST_THROW_EXCEPTION(AddStack(std::logic_error("Failed to connect signal and slot")));
    }
    effect->setSource(ResourceUrl(path));
    // If the source is still loading, Qt starts the sound once it is ready.
    effect->play();
    return true;
}

} // namespace Gui
} // namespace Ordane
