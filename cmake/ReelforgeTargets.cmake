# reelforge_add_library(<name> SOURCES ... [LINKS ...])
# A SHARED library named as its folder, output into build/lib.
function(reelforge_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} SHARED ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
endfunction()

# reelforge_add_tests(<name> SOURCES ... [LINKS ...] [QT] [X11])
# One GoogleTest executable; its cases are discovered when ctest runs, each in its own process with the
# user's folders redirected (see tests/support). QT gives the cases a QApplication (offscreen unless told
# otherwise); X11 labels them "x11" and runs them on the real X server of xvfb-run.
function(reelforge_add_tests name)
  if(NOT REELFORGE_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "QT;X11" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_QT OR ARG_X11)
    target_link_libraries(${name} PRIVATE TestMainQt)
  else()
    target_link_libraries(${name} PRIVATE TestMain)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LINKS})
  set(properties LABELS unit FIXTURES_REQUIRED MediaFixtures TIMEOUT 300)
  if(ARG_X11)
    set(properties LABELS x11 ENVIRONMENT QT_QPA_PLATFORM=xcb FIXTURES_REQUIRED MediaFixtures TIMEOUT 300)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ${properties})
endfunction()

# reelforge_add_benchmark(<name> SOURCES ... [LINKS ...])
# A program in build/bin that prints figures; never registered with ctest.
function(reelforge_add_benchmark name)
  if(NOT REELFORGE_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS})
endfunction()
