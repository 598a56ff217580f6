#pragma once

#include <QDir>
#include <QFileInfo>
#include <QResource>
#include <QString>

namespace Ordane {
namespace Testing {

// Unregisters every theme resource file under a look-and-feel base folder (<base>/resources/themes/<theme>/*.rcc),
// however often it was registered. A look-and-feel manager keeps its theme registered when it goes, as the
// program's does for the process's life; left so, a theme registered in one case would shadow the one the next case
// registers under the same paths.
inline void UnregisterThemes(const QString& baseFolder)
{
    const QDir themes(baseFolder + QStringLiteral("/resources/themes"));
    for (const QFileInfo& theme : themes.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QDir folder(theme.absoluteFilePath());
        for (const QFileInfo& file : folder.entryInfoList({QStringLiteral("*.rcc")}, QDir::Files)) {
            // Each call takes one registration off, and answers false also when a file still open from it keeps
            // it alive: no answer tells that none is left, so as many calls as any run of cases could leave.
            for (int round = 0; round < 16; ++round)
                QResource::unregisterResource(file.absoluteFilePath());
        }
    }
}

} // namespace Testing
} // namespace Ordane
