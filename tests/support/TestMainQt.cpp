#include <QApplication>

#include "tests/support/TestEnvironment.h"

// Widget tests run on the offscreen platform unless the environment names one (the x11 tests ask for xcb).
int main(int argc, char** argv)
{
    Ordane::Testing::InitTestProcess(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int result = 0;
    {
        QApplication application(argc, argv);
        result = RUN_ALL_TESTS();
    }
    Ordane::Testing::FinishTestProcess();
    return result;
}
