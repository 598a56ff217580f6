/*
 * Starts the program with default hooks; RunReelforge's result becomes the exit code.
 */
#include "Applications/Reelforge/Startup/RunReelforge.h"

int main(int argc, char** argv)
{
    return RunReelforge(argc, argv, StartupHooks());
}
