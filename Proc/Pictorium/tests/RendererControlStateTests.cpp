/*
 * Checks that the renderer control state starts with the fit mode on a black background and then
 * returns the values set last. The background goes in as three separate channels and comes back
 * through three reference parameters, which a small helper gathers into one value for comparison.
 */
#include <cstdint>

#include <gtest/gtest.h>

#include "Proc/Pictorium/Renderers/RendererControlState.h"

using Ordane::Proc::IVideoRendererControl;
using Ordane::Proc::RendererControlState;

namespace {

// Channels are int so that a failure prints them as plain numbers, where std::uint8_t would print
// as a character.
struct Colour {
    int red, green, blue;
};

Colour BackgroundOf(const RendererControlState& state)
{
    // Anything but the stored value shows when the getter leaves a channel untouched.
    std::uint8_t red = 7;
    std::uint8_t green = 7;
    std::uint8_t blue = 7;
    state.GetBackgroundColor(red, green, blue);
    return Colour{red, green, blue};
}

} // namespace

TEST(RendererControlState, FitsOnBlackUntilSet)
{
    const RendererControlState state;
    EXPECT_EQ(state.GetResizeMode(), IVideoRendererControl::rmFit);
    const Colour background = BackgroundOf(state);
    EXPECT_EQ(background.red, 0);
    EXPECT_EQ(background.green, 0);
    EXPECT_EQ(background.blue, 0);
}

TEST(RendererControlState, AnswersWhatWasSetLastEachChannelInItsPlace)
{
    // The channels within a row differ, so two swapped ones would show. The rows also reach both
    // ends of the range, 0 and 255, and the second sets a mode combined from two flags, which must
    // come back whole.
    const struct {
        IVideoRendererControl::EResizeMode mode;
        Colour background;
    } cases[] = {
        {IVideoRendererControl::rmStretch, {10, 20, 30}},
        {IVideoRendererControl::rmOriginalSize | IVideoRendererControl::rmCrop, {255, 0, 128}},
        {IVideoRendererControl::rmFit, {0, 255, 1}},
    };
    // One state through the rows: each value replaces the one before.
    RendererControlState state;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode);
        state.SetBackgroundColor(static_cast<std::uint8_t>(c.background.red),
                                 static_cast<std::uint8_t>(c.background.green),
                                 static_cast<std::uint8_t>(c.background.blue));
        state.SetResizeMode(c.mode);
        EXPECT_EQ(state.GetResizeMode(), c.mode);
        const Colour background = BackgroundOf(state);
        EXPECT_EQ(background.red, c.background.red);
        EXPECT_EQ(background.green, c.background.green);
        EXPECT_EQ(background.blue, c.background.blue);
    }
}
