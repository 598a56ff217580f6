#pragma once

#include <functional>
#include <string>
#include <vector>

#include <boost/intrusive_ptr.hpp>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QPushButton>

#include "Applications/Reelforge/Preferences/SettingsDialog.h"
#include "Applications/Reelforge/tests/program/MediatorTestSupport.h"
#include "Gui/Frontkit/LookAndFeel/LookAndFeelManager.h"
#include "Gui/Frontkit/tests/ModalAnswer.h"
#include "Gui/Frontkit/tests/SettingsTestSupport.h"
#include "Sdk/Mintworks/Settings.h"
#include "Sdk/Mintworks/tests/FakeCodecFactory.h"
#include "Sdk/Overseer/Overseer.h"
#include "Sdk/Paneline/ISettingsManager.h"
#include "Sdk/Rulebook/PolicyDefault.h"
#include "tests/support/NamedChild.h"

namespace Ordane {
namespace Testing {

// Every key the preferences read and write, and the policies' groups.
inline const std::vector<std::string>& PreferencesKeys()
{
    static const std::vector<std::string> keys = {
        Settings::enableMultiCoreSupport,  Settings::overWriteExistingFiles,  Settings::openFoldersAfterConversion,
        Settings::playSoundAfterConversion, Settings::losslessConversion,     Settings::enableAutoDeinterlace,
        Settings::deinterlaceMethod,       Gui::ISettingsManager::KEY_AUTOUPDATE, Settings::sendStatistics,
        Settings::walkthroughEnabled,      Gui::LookAndFeelManager::locale,   "Decoders",
        "Encoders"};
    return keys;
}

inline void ForgetPreferences()
{
    for (const std::string& key : PreferencesKeys())
        ForgetSetting(key);
}

// Hands the application fresh decoder and encoder policies, as the start-up does, and afterwards puts back the
// application's policies (the window tests' main gives it none) and those the core held (an empty one for none).
class ApplicationPoliciesScope {
public:
    ApplicationPoliciesScope()
        : m_coreDecoder(Core::Overseer::Instance().GetDecoderCodecPolicy()),
          m_coreEncoder(Core::Overseer::Instance().GetEncoderCodecPolicy())
    {
        App().SetPolicies(decoder, encoder, Proc::PolicyDefault::CreateMuxerPolicy(),
                          Proc::PolicyDefault::CreateParserPolicy());
    }
    ~ApplicationPoliciesScope()
    {
        App().SetPolicies(nullptr, nullptr, nullptr, nullptr);
        Core::Overseer::Instance().SetDecoderCodecPolicy(
            m_coreDecoder ? m_coreDecoder : Proc::PolicyDefault::CreateDecoderPolicy());
        Core::Overseer::Instance().SetEncoderCodecPolicy(
            m_coreEncoder ? m_coreEncoder : Proc::PolicyDefault::CreateEncoderPolicy());
    }
    ApplicationPoliciesScope(const ApplicationPoliciesScope&) = delete;
    ApplicationPoliciesScope& operator=(const ApplicationPoliciesScope&) = delete;

    const boost::intrusive_ptr<Proc::PolicyDefault> decoder = Proc::PolicyDefault::CreateDecoderPolicy();
    const boost::intrusive_ptr<Proc::PolicyDefault> encoder = Proc::PolicyDefault::CreateEncoderPolicy();

private:
    const boost::intrusive_ptr<Proc::IPolicyEx> m_coreDecoder;
    const boost::intrusive_ptr<Proc::IPolicyEx> m_coreEncoder;
};

inline QAbstractButton* DialogButton(QWidget* dialog, QDialogButtonBox::StandardButton which)
{
    return NamedChild<QDialogButtonBox>(dialog, "buttonBox")->button(which);
}

// Runs the dialog modally; once it is shown, does what the user would and presses OK (or Cancel).
inline int RunDialog(SettingsDialog& dialog, const std::function<void(SettingsDialog*)>& edit, bool ok = true)
{
    AnswerModal<SettingsDialog>([edit, ok](SettingsDialog* shown) {
        edit(shown);
        DialogButton(shown, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    });
    return dialog.exec();
}

// The preferences' keys absent, fresh policies for the application, a core without accelerated coders and an
// observer of the store that writes down every change.
class SettingsDialogTest : public ::testing::Test {
protected:
    SettingsDialogTest()
    {
        ForgetPreferences();
        UserSettings().RegisterObserver(&observer);
    }
    ~SettingsDialogTest() override
    {
        UserSettings().UnregisterObserver(&observer);
        ForgetPreferences();
    }

    ApplicationPoliciesScope policies;
    CoreCodecsScope codecs{{}};
    RecordingSettingsObserver observer;
};

} // namespace Testing
} // namespace Ordane
