#pragma once

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include <QItemSelectionModel>
#include <QObject>
#include <QTest>

#include "Applications/Reelforge/List/DragDropListView.h"
#include "Applications/Reelforge/Player/Effects/EffectController.h"
#include "Applications/Reelforge/Player/PlayerControlPanel.h"
#include "Applications/Reelforge/Player/PlayerController.h"
#include "Applications/Reelforge/Window/MainForm.h"
#include "Applications/Reelforge/tests/program/MediatorTestSupport.h"
#include "Applications/Reelforge/tests/program/MediatorUnderTest.h"
#include "Proc/Pictorium/CreateVideoOutputDevice.h"
#include "Proc/Screenbox/PlayerSystem.h"
#include "Proc/Sonorium/CreateAudioOutputDevice.h"
#include "Sdk/Keystone/RefCounted.h"
#include "Sdk/Mintworks/MakeConversionRequest.h"
#include "Sdk/Mintworks/Settings.h"
#include "Sdk/Mintworks/Transcoder.h"
#include "Sdk/Pipeworks/tests/ConversionTestSupport.h"
#include "Sdk/Pipeworks/tests/PreviewPictures.h"
#include "tests/support/NamedChild.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/QtWaits.h"

namespace Ordane {
namespace Testing {

inline constexpr avTime kSecond = 1000000;
// Generous for a few seconds of media on a machine loaded by a parallel run of every test; a case that waits this
// long has failed.
inline constexpr int kPatienceMs = 90000;

// Stands in front of the real device's renderer: keeps every frame the player shows, then hands it on.
class CapturingRenderer : public Proc::IVideoRenderer, public Ordane::RefCounted {
public:
    explicit CapturingRenderer(boost::intrusive_ptr<Proc::IVideoRenderer> next) : m_next(std::move(next)) {}

    void DisplayImage(boost::intrusive_ptr<Proc::IDataVideo> frame) override
    {
        if (frame) {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_frames.push_back(frame);
        }
        m_next->DisplayImage(frame);
    }
    void DisplayOverlayImage(boost::intrusive_ptr<Proc::IDataVideo> frame) override
    {
        m_next->DisplayOverlayImage(frame);
    }
    void PrepareForRender(unsigned int width, unsigned int height) override { m_next->PrepareForRender(width, height); }

    std::vector<boost::intrusive_ptr<Proc::IDataVideo>> Frames() const
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_frames;
    }

private:
    const boost::intrusive_ptr<Proc::IVideoRenderer> m_next;
    mutable std::mutex m_mutex;
    std::vector<boost::intrusive_ptr<Proc::IDataVideo>> m_frames;
};

class CapturingDevice : public Proc::IVideoOutputDevice, public Ordane::RefCounted {
public:
    CapturingDevice(boost::intrusive_ptr<Proc::IVideoOutputDevice> device,
                    boost::intrusive_ptr<CapturingRenderer>& capture)
        : m_device(std::move(device)), m_renderer(new CapturingRenderer(m_device->GetRenderer()))
    {
        capture = m_renderer;
    }

    boost::intrusive_ptr<Proc::IVideoRendererControl> GetControl() override { return m_device->GetControl(); }
    boost::intrusive_ptr<Proc::IVideoRenderer> GetRenderer() override { return m_renderer; }

private:
    const boost::intrusive_ptr<Proc::IVideoOutputDevice> m_device;
    const boost::intrusive_ptr<CapturingRenderer> m_renderer;
};

// Counts a signal of the player as the window receives it: the engine emits the play, pause and stop signals on a
// thread of its own, from where the count is made in the GUI thread (a QSignalSpy would append on the engine's
// thread while the test reads it).
class SignalCount : public QObject {
public:
    template <class Signal>
    SignalCount(const PlayerController& sender, Signal signal)
    {
        QObject::connect(&sender, signal, this, [this] { ++m_count; });
    }
    int count() const { return m_count; }

private:
    int m_count = 0;
};

struct PlayerShownSettings {
    PlayerShownSettings()
    {
        Ordane::Gui::ISettingsManager& settings = UserSettings();
        settings.SetBool(Settings::walkthroughEnabled, false);
        settings.SetBool(Settings::appPlayerWindowShown, true);
        settings.SetBool(Settings::confirmTrancodingCancel, false);
    }
};

// The program's window and Mediator in-process, with the real engine, sound device and OpenGL surface; what the
// player shows is captured in front of the real renderer.
class PreviewWindowTest : public ::testing::Test {
protected:
    PreviewWindowTest()
    {
        window.show();
        EXPECT_TRUE(WaitForWindowExposed(&window));
        folder = TemporaryDirectory() + "/PreviewEndToEnd";
        boost::filesystem::create_directories(folder);
    }

    PlayerEngineFactory Factory()
    {
        PlayerEngineFactory factory = PlayerEngineFactory::Real();
        factory.createVideoDevice = [this](Proc::DeviceTypes type) {
            return boost::intrusive_ptr<Proc::IVideoOutputDevice>(
                new CapturingDevice(Proc::CreateVideoOutputDevice(type), capture));
        };
        return factory;
    }

    // The four coloured quarters as a clip of the seconds with sound, scaled to the size ("w:h") unless it is empty.
    std::string StillClip(const std::string& name, int seconds, const std::string& size)
    {
        const std::string path = folder + "/" + name + ".mp4";
        const std::string length = std::to_string(seconds);
        const std::string command = "ffmpeg -nostdin -hide_banner -loglevel error -y -loop 1 -i '" +
                                    MediaFixture("quadrants.png") + "' -f lavfi -i sine=frequency=440:duration=" +
                                    length + " -t " + length + " -r 25 " + (size.empty() ? "" : "-vf scale=" + size) +
                                    " -pix_fmt yuv420p -c:v libx264 -c:a aac -shortest '" + path + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return path;
    }

    TranscoderModel& Model() { return mediator.GetTranscoder()->GetModel(); }
    PlayerController& Player() { return *mediator.GetPlayerController(); }
    EffectController& Effects() { return *mediator.GetEffectController(); }

    // The clip analysed, clicked in the list, and its first picture shown.
    std::string Show(const std::string& path)
    {
        window.AddFiles({QString::fromStdString(path)});
        std::string uid;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const std::vector<std::string> uids = Model().GetItemUids();
                if (uids.empty() || Model().GetItem(uids.back()).GetStatus() ==
                                        ITranscoderDataItemInfo::STATUS_ANALYZING)
                    return false;
                uid = uids.back();
                return true;
            },
            kPatienceMs));
        // The row is clicked once the list shows it.
        auto* const files = NamedChild<DragDropListView>(&window, "files");
        const int row = static_cast<int>(Model().GetItemUids().size()) - 1;
        EXPECT_TRUE(QTest::qWaitFor([&] { return files->model()->rowCount() > row; }, kPatienceMs));
        const std::size_t before = capture ? capture->Frames().size() : 0;
        // A row the list selected by itself while it was analysed is chosen again, as a user's click would.
        files->clearSelection();
        files->selectionModel()->setCurrentIndex(files->model()->index(row, 0),
                                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        EXPECT_TRUE(QTest::qWaitFor([&] { return capture && capture->Frames().size() > before; }, kPatienceMs));
        return uid;
    }

    // The picture the paused player shows at the time, after the user moved the timeline there.
    LumaPlane ShownAt(Ordane::avTime time)
    {
        const std::size_t before = capture->Frames().size();
        Player().OnPositionChanged(time);
        boost::intrusive_ptr<Proc::IDataVideo> shown;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const auto frames = capture->Frames();
                for (std::size_t i = before; i < frames.size(); ++i)
                    if (frames[i]->GetTime() <= time && time < frames[i]->GetTime() + frames[i]->GetDuration())
                        shown = frames[i];
                return shown != nullptr;
            },
            kPatienceMs));
        return shown ? LumaOf(*shown) : LumaPlane();
    }

    // The item converted as the engine hands it over, and its picture at the time.
    LumaPlane ConvertedAt(const std::string& uid, Ordane::avTime time, const std::string& name)
    {
        Proc::ConversionRequest request = MakeConversionRequest(Model().GetItem(uid));
        request.outputPath = folder + "/" + name + ".mp4";
        const RunResult result = RunConversion(request);
        EXPECT_EQ(result.code, Proc::NO_ERROR_CODE) << result.message;
        return DecodedLumaAt(request.outputPath, time);
    }

    PlayerShownSettings settings;
    MainForm window;
    boost::intrusive_ptr<CapturingRenderer> capture;
    MediatorUnderTest mediator{window, Factory()};
    std::string folder;
};

// The frames shown since the index; waits until there are that many.
inline std::vector<boost::intrusive_ptr<Proc::IDataVideo>> FramesFrom(const CapturingRenderer& capture,
                                                                       std::size_t from, std::size_t count)
{
    EXPECT_TRUE(QTest::qWaitFor([&] { return capture.Frames().size() >= from + count; }, kPatienceMs));
    const auto frames = capture.Frames();
    return {frames.begin() + static_cast<std::ptrdiff_t>(std::min(from, frames.size())), frames.end()};
}

} // namespace Testing
} // namespace Ordane
