#include "Applications/Reelforge/Startup/RunMainWindow.h"

#include <QApplication>
#include <QTimer>

#include "Applications/Reelforge/Window/MainForm.h"
#include "Applications/Reelforge/Mediator.h"

int RunMainWindow(const QStringList& files, const StartupHooks& hooks)
{
    MainForm window;
    int result = 0;
    {
        Mediator mediator(window);
        if (!files.isEmpty())
            window.AddFiles(files);
        window.show();
        if (hooks.windowShown)
            QTimer::singleShot(0, &window, [&hooks, &window] { hooks.windowShown(window); });
        if (hooks.quitAfterFirstShow)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        result = QApplication::exec();
    }
    return result;
}
