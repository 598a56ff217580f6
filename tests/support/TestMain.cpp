/*
 * Runs all tests inside a temporary home, removed before exiting.
 */
#include "tests/support/TestEnvironment.h"

int main(int argc, char** argv)
{
    Ordane::Testing::InitTestProcess(argc, argv);
    const int result = RUN_ALL_TESTS();
    Ordane::Testing::FinishTestProcess();
    return result;
}
