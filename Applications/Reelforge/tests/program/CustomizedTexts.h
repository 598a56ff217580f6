#pragma once

#include <string>

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include <QApplication>
#include <QString>
#include <QVariant>

#include "Gui/Frontkit/Application.h"
#include "Gui/Frontkit/CustomizationManager.h"
#include "Gui/Frontkit/tests/TestCustomizationManager.h"

namespace Ordane {
namespace Testing {

// Puts a customization of the given support address and MP3 link (none when empty), with further KEY=value lines
// when given, and the link style in place, and the program's own back afterwards.
class CustomizedTexts {
public:
    static constexpr const char* kStyle = "color: #123456";

    CustomizedTexts(const std::string& mail, const std::string& lame, const std::string& moreLines = "")
        : m_customization(Application()->GetCustomizationManager()), m_style(qApp->property("linkStyle"))
    {
        std::string text = "PRODUCT_NAME=Reelforge\n";
        if (!mail.empty())
            text += "SUPPORT_MAIL=" + mail + "\n";
        if (!lame.empty())
            text += "URL_GET_LAME=" + lame + "\n";
        text += moreLines;
        auto customization =
            boost::make_shared<TestCustomizationManager>(WriteCustomization("customization", text, ""));
        customization->InitSettings();
        Application()->SetCustomizationManager(customization);
        qApp->setProperty("linkStyle", QString(kStyle));
    }
    ~CustomizedTexts()
    {
        Application()->SetCustomizationManager(m_customization);
        qApp->setProperty("linkStyle", m_style);
    }
    CustomizedTexts(const CustomizedTexts&) = delete;
    CustomizedTexts& operator=(const CustomizedTexts&) = delete;

private:
    static Gui::Application* Application() { return qobject_cast<Gui::Application*>(QCoreApplication::instance()); }

    const boost::shared_ptr<Gui::CustomizationManager> m_customization;
    const QVariant m_style;
};

} // namespace Testing
} // namespace Ordane
