#pragma once

#include <string>
#include <vector>

#include <QCoreApplication>
#include <QSettings>
#include <QString>

#include "Gui/Frontkit/Application.h"
#include "Gui/Frontkit/CustomizationManager.h"
#include "Gui/Frontkit/Base/StringConversions.h"

namespace Ordane {
namespace Testing {

inline Gui::Application& App()
{
    return *qobject_cast<Gui::Application*>(QCoreApplication::instance());
}

inline Gui::ISettingsManager& UserSettings()
{
    return *App().GetSettingsManager();
}

// The store offers no removal: the file behind it does, and every QSettings of the process sees the change.
inline void ForgetSetting(const std::string& key)
{
    QSettings("Ordane", Gui::Utf8ToQString(App().GetCustomizationManager()->GetAppSettingsName()))
        .remove(Gui::Utf8ToQString(key));
}

// Qt's own dump of the object's connections, trimmed lines.
inline std::vector<std::string> DumpedConnections(QObject* object)
{
    static std::vector<std::string>* lines = nullptr;
    std::vector<std::string> dumped;
    lines = &dumped;
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&,
                                                                const QString& text) {
        lines->push_back(text.trimmed().toStdString());
    });
    object->dumpObjectInfo();
    qInstallMessageHandler(previous);
    lines = nullptr;
    return dumped;
}

// "Class::objectName member" as "Class member".
inline std::string WithoutObjectName(const std::string& end)
{
    const std::size_t nameEnd = end.find(' ');
    return end.substr(0, end.rfind("::", nameEnd)) + " " + end.substr(end.find_first_not_of(' ', nameEnd));
}

// The receivers of the sender's signal (by its normalized signature) as "Class::objectName member" ("unnamed" for
// an object without a name), in connection order.
inline std::vector<std::string> NamedReceiversOf(QObject* sender, const std::string& signal)
{
    std::vector<std::string> receivers;
    bool outgoing = false;
    bool inSignal = false;
    for (const std::string& line : DumpedConnections(sender)) {
        if (line == "SIGNALS OUT" || line == "SIGNALS IN") {
            outgoing = line == "SIGNALS OUT";
            inSignal = false;
        } else if (outgoing && line.rfind("signal: ", 0) == 0) {
            inSignal = line.substr(8) == signal;
        } else if (inSignal && line.rfind("--> ", 0) == 0) {
            receivers.push_back(line.substr(4));
        }
    }
    return receivers;
}

// As "Class member".
inline std::vector<std::string> ReceiversOf(QObject* sender, const std::string& signal)
{
    std::vector<std::string> receivers;
    for (const std::string& receiver : NamedReceiversOf(sender, signal))
        receivers.push_back(WithoutObjectName(receiver));
    return receivers;
}

// Every connection into the receiver as "SenderClass slot".
inline std::vector<std::string> IncomingOf(QObject* receiver)
{
    std::vector<std::string> incoming;
    bool in = false;
    for (const std::string& line : DumpedConnections(receiver)) {
        if (line == "SIGNALS OUT" || line == "SIGNALS IN")
            in = line == "SIGNALS IN";
        else if (in && line.rfind("<-- ", 0) == 0)
            incoming.push_back(WithoutObjectName(line.substr(4)));
    }
    return incoming;
}

} // namespace Testing
} // namespace Ordane
