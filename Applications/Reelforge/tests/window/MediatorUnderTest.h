#pragma once

#include <string>
#include <vector>

#include <QString>
#include <QStringList>
#include <QUrl>

#include "Applications/Reelforge/Mediator.h"
#include "Gui/Frontkit/IFileManager.h"

namespace Ordane {
namespace Testing {

// Keeps what the program asks the file manager; never fails.
class RecordingFileManager : public Gui::IFileManager {
public:
    void ShowItems(const QStringList& uris, const std::function<void()>&) override { shown.push_back(uris); }
    void OpenFolder(const QUrl& folder) override { opened.push_back(folder); }

    std::vector<QStringList> shown;
    std::vector<QUrl> opened;
};

// The Mediator with the desktop replaced: sounds and reveals are recorded, the time since the player was hidden is
// set by the test, the absent player and statistics and a controller of the effects can be handed in (the Mediator
// owns them).
class MediatorUnderTest : public Mediator {
public:
    explicit MediatorUnderTest(MainForm& window) : Mediator(window) {}

    using Mediator::GetEffectController;
    using Mediator::SetEffectController;
    using Mediator::SetPlayerController;
    using Mediator::SetStatisticsHandler;

    std::vector<QString> sounds;
    RecordingFileManager fileManager;
    qint64 millisecondsSinceHidden = 0;

protected:
    void PlayCompletionSound(const QString& resourcePath) override { sounds.push_back(resourcePath); }
    Gui::IFileManager& FileManager() override { return fileManager; }
    qint64 MillisecondsSincePlayerHidden() const override { return millisecondsSinceHidden; }
};

} // namespace Testing
} // namespace Ordane
