#pragma once

// The command line every Application of this test program is made with; Qt keeps the count and the vector for the
// application's whole life.
inline int g_argc = 1;
inline char g_program[] = "FrontkitApplicationTests";
inline char* g_argv[] = {g_program, nullptr};
