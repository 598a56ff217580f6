#include <QApplication>

#include "tests/support/TestEnvironment.h"

// Widget tests share one QApplication: offscreen unless the environment names a platform (x11 tests: xcb).
int main(int argc, char** argv)
{
    Ordane::Testing::InitTestProcess(argc, argv);
    int result = 0;
    {
        QApplication application(argc, argv);
        result = RUN_ALL_TESTS();
    }
    Ordane::Testing::FinishTestProcess();
    return result;
}
