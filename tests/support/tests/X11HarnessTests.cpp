#include "tests/support/QtWaits.h"
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

// The x11 tests need a real X server (xvfb-run in the test command): a window must really be mapped.
TEST(X11HarnessTest, WindowsAreExposedOnARealXServer)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    QWidget window;
    window.resize(320, 240);
    window.show();
    EXPECT_TRUE(Ordane::Testing::WaitForWindowExposed(&window));
}
