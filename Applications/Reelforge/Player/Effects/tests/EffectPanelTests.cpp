/*
 * Builds each effect settings panel on a page of its own and checks that one toggleMe call emits
 * ToggleMe exactly once.
 */
#include <functional>

#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>

#include "Applications/Reelforge/Player/Effects/AdjustVideoSettingsWidget.h"
#include "Applications/Reelforge/Player/Effects/CaptionsSettingsWidget.h"
#include "Applications/Reelforge/Player/Effects/RotateSettingsWidget.h"
#include "Applications/Reelforge/Player/Effects/WatermarkSettingsWidget.h"

namespace {

struct EffectPanel
{
    const char* name;
    std::function<QWidget*(QWidget*)> make;
};

TEST(EffectPanelTest, ToggleMeAsksOnceToBeShown)
{
    const EffectPanel panels[] = {
        {"rotate", [](QWidget* p) { return new RotateSettingsWidget(p); }},
        {"captions", [](QWidget* p) { return new CaptionsSettingsWidget(p); }},
        {"watermark", [](QWidget* p) { return new WatermarkSettingsWidget(p); }},
        {"adjust video", [](QWidget* p) { return new AdjustVideoSettingsWidget(p); }},
    };
    for (const EffectPanel& row : panels) {
        SCOPED_TRACE(row.name);
        QWidget page;
        // The page owns the panel and deletes it at the end of each pass, after the spy declared
        // later is gone.
        QWidget* panel = row.make(&page);
        EXPECT_EQ(panel->parentWidget(), &page);
        QSignalSpy toggled(panel, SIGNAL(ToggleMe()));
        ASSERT_TRUE(toggled.isValid());
        // Called by name through the meta-object; in the same thread it runs directly, so the spy
        // has its count on return.
        ASSERT_TRUE(QMetaObject::invokeMethod(panel, "toggleMe"));
        EXPECT_EQ(toggled.size(), 1);
    }
}

} // namespace
