#ifdef REELFORGE_TEST_WIDGETS
#include <QApplication>
typedef QApplication TestApplication;
#else
#include <QCoreApplication>
typedef QCoreApplication TestApplication;
#endif

#include "tests/support/TestEnvironment.h"

// Qt tests share one application object. Widget tests run offscreen unless the environment names a platform (x11
// tests: xcb); the others get a QCoreApplication, so that they load no GUI library.
int main(int argc, char** argv)
{
    Ordane::Testing::InitTestProcess(argc, argv);
    int result = 0;
    {
        TestApplication application(argc, argv);
        result = RUN_ALL_TESTS();
    }
    Ordane::Testing::FinishTestProcess();
    return result;
}
