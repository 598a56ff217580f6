#ifdef REELFORGE_TEST_WIDGETS
#include <QApplication>
typedef QApplication TestApplication;
#include "tests/support/ThemeResources.h"
#else
#include <QCoreApplication>
typedef QCoreApplication TestApplication;
#endif

#include "tests/support/TestEnvironment.h"
#include "tests/support/XServer.h"

namespace {

#ifdef REELFORGE_TEST_WIDGETS
// The application's look is the process's: each case ends with no theme registered and no style sheet set, as the
// next one begins when it runs alone.
class LookReset : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        qApp->setStyleSheet(QString());
        Ordane::Testing::UnregisterThemes(QStringLiteral(REELFORGE_SHARE_DIR));
    }
};
#endif

} // namespace

// Qt tests share one application object. Widget tests run offscreen unless the environment names a platform (x11
// tests: xcb); the others get a QCoreApplication, so that they load no GUI library.
int main(int argc, char** argv)
{
    Ordane::Testing::InitTestProcess(argc, argv);
    if (Ordane::Testing::UsesXServer() && !Ordane::Testing::XServerReachable())
        return 1;
    int result = 0;
    {
        TestApplication application(argc, argv);
#ifdef REELFORGE_TEST_WIDGETS
        ::testing::UnitTest::GetInstance()->listeners().Append(new LookReset);
#endif
        result = RUN_ALL_TESTS();
    }
    Ordane::Testing::FinishTestProcess();
    return result;
}
