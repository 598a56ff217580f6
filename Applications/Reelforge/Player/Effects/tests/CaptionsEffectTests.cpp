/*
 * Sends caption edits straight to the controller, with no panel involved, and checks what reaches
 * the model. An edit waits in the controller until the apply action is triggered; the tests then
 * parse the property stored for each item back into a CaptionsGenerator and compare its fields.
 * ControllerLog collects the signals sent along the way, so the tests can also tell a silent step
 * from an announced one.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QColor>
#include <QFont>

#include "Applications/Reelforge/Player/Effects/EffectController.h"
#include "Applications/Reelforge/Player/Effects/tests/EffectControllerFixture.h"
#include "Sdk/Mintworks/CaptionsGenerator.h"

using Ordane::Core::Property;
using Ordane::Testing::ControllerLog;
using Ordane::Testing::EffectControllerTest;
using Ordane::Testing::Mp4Preset;

namespace {

CaptionsGenerator Read(const Property& settings)
{
    CaptionsGenerator captions;
    captions.Initialize(settings);
    return captions;
}

// Two analysed videos and an audio source, all selected.
class CaptionsEffectTest : public EffectControllerTest {
protected:
    CaptionsEffectTest()
        : first(AddVideo("/m/first.mkv", Mp4Preset("mp4"))), second(AddVideo("/m/second.mkv", Mp4Preset("mp4"))),
          sound(AddAudio("/m/sound.m4a", Mp4Preset("mp4"))), log(controller)
    {
        // The audio source stands between the two videos, so handling that stopped at the first
        // item without video would miss the second one.
        controller.ChangeSelectedItems({first, sound, second});
        // The selection itself sends signals; they are dropped here so that each test starts from
        // an empty log.
        log.entries.clear();
    }

    // Reads the model and not the controller, so an edit that is still pending does not show here.
    CaptionsGenerator Stored(const std::string& uid) const { return Read(model.GetItem(uid).GetCaptionsSettings()); }

    const std::string first;
    const std::string second;
    const std::string sound;
    ControllerLog log;
};

TEST_F(CaptionsEffectTest, AnEditReachesEveryEditableItemAtApplyAndEnablesApplyEvenUnchanged)
{
    QFont font;
    font.setFamily("DejaVu Serif");
    font.setBold(true);
    // QColor compares alpha as well, so the 127 has to survive the way into the model and back.
    const QColor text(10, 20, 30, 127);
    const QColor outline(200, 100, 0, 127);
    controller.ChangeCaptionsSettings(text, outline, font, "Hello");
    EXPECT_TRUE(apply.isEnabled());
    EXPECT_TRUE(log.entries.empty());
    EXPECT_TRUE(Stored(first).text.isEmpty());

    apply.trigger();
    for (const std::string& uid : {first, second}) {
        SCOPED_TRACE(uid);
        const CaptionsGenerator stored = Stored(uid);
        EXPECT_EQ(stored.text, "Hello");
        EXPECT_EQ(stored.textColor, text);
        EXPECT_EQ(stored.outlineColor, outline);
        EXPECT_EQ(stored.font.family(), "DejaVu Serif");
        EXPECT_TRUE(stored.font.bold());
    }
    EXPECT_TRUE(Stored(sound).text.isEmpty());
    EXPECT_FALSE(apply.isEnabled());

    // These are the values just applied: an edit is not compared with what is stored, so Apply is
    // enabled again.
    controller.ChangeCaptionsSettings(text, outline, font, "Hello");
    EXPECT_TRUE(apply.isEnabled());
}

TEST_F(CaptionsEffectTest, ResetAfterAnApplyClearsTheModelsCaptions)
{
    controller.ChangeCaptionsSettings(Qt::white, Qt::black, QFont(), "Shown");
    apply.trigger();
    ASSERT_EQ(Stored(first).text, "Shown");
    // Reset works on the effect whose action is checked; with nothing checked it would just apply.
    captions.setChecked(true);
    log.entries.clear();

    reset.trigger();

    for (const std::string& uid : {first, second}) {
        SCOPED_TRACE(uid);
        const CaptionsGenerator stored = Stored(uid);
        EXPECT_TRUE(stored.text.isEmpty());
        EXPECT_FALSE(stored.textColor.isValid());
        EXPECT_FALSE(stored.outlineColor.isValid());
    }
    // name() of an invalid colour is "#000000", the same as for black, which is why the loop above
    // asks isValid(). The trailing space is followed by the empty text.
    EXPECT_EQ(log.entries, (std::vector<std::string>{"Captions #000000 #000000 " + QFont().family().toStdString() + " ",
                                                     "AllEffectsApplied"}));
    // The playing item announces the cleared captions too.
    log.entries.clear();
    controller.ChangePlayingItem(first);
    EXPECT_EQ(log.entries.back(), "Captions #000000 #000000 " + QFont().family().toStdString() + " ");
}

TEST_F(CaptionsEffectTest, RemovingWithoutEditsAnnouncesTheEmptyCaptionsAndLeavesApplyAlone)
{
    controller.RemoveCaptionsSettings();
    EXPECT_FALSE(apply.isEnabled());
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].rfind("Captions ", 0), 0u);
    // An unknown or empty uid is only announced.
    controller.RemoveCaptionsSettings("");
    controller.RemoveCaptionsSettings("unknown");
    // An edit under the empty uid stores nothing either, so the Apply below has no "x" to write to
    // the first item.
    controller.ChangeCaptionsSettings("", Qt::white, Qt::black, QFont(), "x");
    apply.trigger();
    EXPECT_TRUE(Stored(first).text.isEmpty());
}

} // namespace
