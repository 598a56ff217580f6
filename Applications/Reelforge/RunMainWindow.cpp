#include "Applications/Reelforge/RunMainWindow.h"

int RunMainWindow(const QStringList&, const StartupHooks&)
{
    // There is no main window yet: the program ends as soon as it has started.
    return 0;
}
