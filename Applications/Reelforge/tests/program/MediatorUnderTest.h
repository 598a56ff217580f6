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
// set by the test, a player, statistics and a controller of the effects of the test's own can be handed in (the
// Mediator owns them), and the player can be built over an engine of the test's own.
class MediatorUnderTest : public Mediator {
public:
    explicit MediatorUnderTest(MainForm& window) : Mediator(window) {}
    MediatorUnderTest(MainForm& window, const PlayerEngineFactory& playerEngine) : Mediator(window, playerEngine) {}

    using Mediator::GetEffectController;
    using Mediator::GetPlayerController;
    using Mediator::PlayerPause;
    using Mediator::PlayerPlay;
    using Mediator::PlayerStop;
    using Mediator::PlayerUpdateDataItem;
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
