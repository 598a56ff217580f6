#pragma once

// What several of the main window's topic files share. Internal to the window: included only by
// Window/MainForm*.cpp, never installed.

#include <functional>
#include <string>

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

#include <QCoreApplication>
#include <QObject>

#include "Gui/Frontkit/Application.h"
#include "Gui/Frontkit/Base/ConnectionCheck.h"

namespace MainFormHelpers {

inline Ordane::Gui::Application& App()
{
    return *static_cast<Ordane::Gui::Application*>(QCoreApplication::instance());
}

// A checked connection by signature; the failure names the sender and the signal.
inline void Connect(const QObject* sender, const char* signal, const QObject* receiver, const char* member)
{
    // SIGNAL() and SLOT() put a code digit in front of the signature.
    const std::string what = sender->objectName().toStdString() + " " + (signal + 1) + " to " + (member + 1);
    Ordane::Gui::CheckConnection(QObject::connect(sender, signal, receiver, member), what.c_str());
}

// The window's slots run inside Qt's event handling, which no exception may cross.
inline bool Guarded(const char* what, const std::function<void()>& step)
{
    try {
        step();
        return true;
    } catch (...) {
        LOG(ERROR) << "The main window could not " << what << " [" << boost::current_exception_diagnostic_information()
                   << "].";
        return false;
    }
}

} // namespace MainFormHelpers
