#pragma once

// What the Recipebox tests share: the shipped presets as the program loads them, the engine's texts in a locale,
// the widgets' theme images, a settings store of the test's own and the checks of a rendered widget.

#include <atomic>
#include <string>
#include <vector>

#include <boost/intrusive_ptr.hpp>
#include <boost/shared_ptr.hpp>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QRect>
#include <QResource>
#include <QSet>
#include <QString>
#include <QWidget>

#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/LookAndFeel/LookAndFeelManager.h"
#include "Gui/Frontkit/SettingsManager.h"
#include "Sdk/Frontdoor/PresetFilterByTag.h"
#include "Sdk/Frontdoor/PresetOrderer.h"
#include "Sdk/Frontdoor/PresetStorage.h"
#include "tests/support/EngineLocale.h"

namespace Ordane {
namespace Testing {

// The shipped presets in the order file's order, without user presets; the filter hides the presets carrying
// one of the tags.
inline boost::intrusive_ptr<Frontdoor::PresetStorage> ShippedStorage(const std::vector<std::string>& hidden = {})
{
    const auto storage = Frontdoor::PresetStorage::Create();
    storage->SetPresetOrderer(Frontdoor::PresetOrderer::Create(REELFORGE_SHARE_DIR "/presets/order.json"));
    storage->SetPresetFilter(Frontdoor::PresetFilterByTag::Create(hidden));
    storage->LoadPresets(REELFORGE_SHARE_DIR "/presets/presets.json", "");
    return storage;
}

inline std::vector<std::string> Ids(const Frontdoor::PresetList& presets)
{
    std::vector<std::string> ids;
    for (const auto& preset : presets)
        ids.push_back(preset ? preset->GetId() : "(null)");
    return ids;
}

// A store in the test's home that no other store of the process has used.
inline boost::shared_ptr<Gui::SettingsManager> NewSettingsStore()
{
    static std::atomic<int> counter(0);
    return boost::shared_ptr<Gui::SettingsManager>(
        new Gui::SettingsManager(QStringLiteral("RecipeboxTest%1").arg(++counter), "Ordane"));
}

// Registers a built theme's Recipebox resources, as the look-and-feel manager does, for its lifetime.
class RecipeboxTheme {
public:
    explicit RecipeboxTheme(const char* theme)
        : m_file(QStringLiteral(REELFORGE_SHARE_DIR "/resources/themes/%1/Recipebox.rcc").arg(QLatin1String(theme)))
        , m_registered(QResource::registerResource(m_file))
    {
        EXPECT_TRUE(m_registered) << m_file.toStdString();
    }
    ~RecipeboxTheme()
    {
        if (m_registered)
            QResource::unregisterResource(m_file);
    }
    RecipeboxTheme(const RecipeboxTheme&) = delete;
    RecipeboxTheme& operator=(const RecipeboxTheme&) = delete;

private:
    QString m_file;
    bool m_registered;
};

// Applies a shipped theme of the framework and of Recipebox to the application, as the program does.
inline void ApplyTheme(Gui::LookAndFeelManager& manager, const std::string& theme)
{
    manager.SetTheme(theme);
    qApp->setStyleSheet(Gui::Utf8ToQString(manager.GetUnitedStylesheet()));
}

// The widget as the screen shows it, saved as screenshots/<name>.png; fails unless the image has real content
// and every part covers a rectangle of it.
inline QImage Screenshot(QWidget& widget, const QString& name, const std::vector<const QWidget*>& parts)
{
    const QImage image = widget.grab().toImage();
    QDir().mkpath(RECIPEBOX_SCREENSHOTS_DIR);
    EXPECT_TRUE(image.save(QStringLiteral(RECIPEBOX_SCREENSHOTS_DIR "/%1.png").arg(name)));
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    }
    EXPECT_GT(colours.size(), 20) << name.toStdString() << " looks blank";
    for (const QWidget* part : parts) {
        const QRect rect(part->mapTo(&widget, QPoint(0, 0)), part->size());
        EXPECT_FALSE(rect.isEmpty()) << part->objectName().toStdString();
        EXPECT_TRUE(part->isVisible()) << part->objectName().toStdString();
        EXPECT_TRUE(image.rect().contains(rect)) << part->objectName().toStdString();
    }
    return image;
}

} // namespace Testing
} // namespace Ordane
