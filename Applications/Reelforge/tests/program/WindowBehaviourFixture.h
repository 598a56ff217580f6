#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDockWidget>
#include <QResizeEvent>
#include <QTest>

#include "Applications/Reelforge/Window/MainForm.h"
#include "Gui/Frontkit/Application.h"
#include "tests/support/NamedChild.h"
#include "tests/support/QtWaits.h"

namespace Ordane {
namespace Testing {
namespace WindowBehaviour {

inline Ordane::Gui::Application& App()
{
    return *qobject_cast<Ordane::Gui::Application*>(QCoreApplication::instance());
}

inline Ordane::Gui::ISettingsManager& Store()
{
    return *App().GetSettingsManager();
}

// The window with the quit question answered yes and its seams opened, and a record of the window's own resizes.
class BehaviourWindow : public MainForm {
public:
    using MainForm::GetMaximumHeightAnimation;
    using MainForm::GetMinimumHeightAnimation;
    using MainForm::GetWalkthroughController;

    // A resize of the window as the windowing system reports it, without the layout running first.
    void ReportResize()
    {
        QResizeEvent resize(size(), size());
        resizeEvent(&resize);
    }

    int asked = 0;

private:
    bool OnQuit() override
    {
        ++asked;
        return true;
    }
};

// Puts a setting back as it was when the case ends.
class KeptSettings {
public:
    ~KeptSettings()
    {
        // Latest first, so that a key kept twice ends as it was before the first.
        for (auto restore = m_restores.rbegin(); restore != m_restores.rend(); ++restore)
            (*restore)();
    }
    void Double(const std::string& key, double value)
    {
        const double kept = Store().GetDouble(key, value);
        m_restores.push_back([key, kept] { Store().SetDouble(key, kept); });
        Store().SetDouble(key, value);
    }
    void Bool(const std::string& key, bool value)
    {
        const bool kept = Store().GetBool(key, value);
        m_restores.push_back([key, kept] { Store().SetBool(key, kept); });
        Store().SetBool(key, value);
    }
    void Int(const std::string& key, int value)
    {
        const int kept = Store().GetInt(key, value);
        m_restores.push_back([key, kept] { Store().SetInt(key, kept); });
        Store().SetInt(key, value);
    }
    void String(const std::string& key, const std::string& value)
    {
        const std::string kept = Store().GetString(key, value);
        m_restores.push_back([key, kept] { Store().SetString(key, kept); });
        Store().SetString(key, value);
    }

private:
    std::vector<std::function<void()>> m_restores;
};

class WindowBehaviourTest : public ::testing::Test {
protected:
    void MakeWindow() { window = std::make_unique<BehaviourWindow>(); }

    void ShowWindow()
    {
        window->resize(1400, 900);
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(WaitForWindowExposed(window.get()));
        QCoreApplication::processEvents();
    }

    template <class Child>
    Child* Named(const char* name) const
    {
        return NamedChild<Child>(window.get(), name);
    }

    QDockWidget* Dock() const { return Named<QDockWidget>("playerContainer"); }

    KeptSettings settings;
    std::unique_ptr<BehaviourWindow> window;
};

} // namespace WindowBehaviour
} // namespace Testing
} // namespace Ordane
