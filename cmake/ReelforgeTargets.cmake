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

# reelforge_add_translations(<target> CATALOGUE <name> SOURCES <ts files>)
# Compiles the Qt translation sources, each named <anything>_<locale>.ts, into one catalogue per locale:
# share/reelforge/resources/locales/<locale>/<name>_<locale>.qm, where the program finds its catalogues. Several
# sources of one locale (one per feature) make one catalogue.
set(REELFORGE_LOCALES en_US ru_RU de_DE fr_FR es_ES it_IT ja_JP nl_NL pl_PL pt_BR tr_TR)
function(reelforge_add_translations target)
  cmake_parse_arguments(ARG "" "CATALOGUE" "SOURCES" ${ARGN})
  set(sources "")
  foreach(ts IN LISTS ARG_SOURCES)
    get_filename_component(ts_path ${ts} ABSOLUTE)
    if(NOT ts_path MATCHES "_([a-z][a-z]_[A-Z][A-Z])\\.ts$")
      message(FATAL_ERROR "Translation source without a locale in its name: ${ts}")
    endif()
    list(APPEND sources ${ts_path})
    list(APPEND sources_${CMAKE_MATCH_1} ${ts_path})
  endforeach()
  set(outputs "")
  foreach(locale IN LISTS REELFORGE_LOCALES)
    if(NOT sources_${locale})
      continue()
    endif()
    set(folder ${REELFORGE_SHARE_DIR}/resources/locales/${locale})
    set(qm ${folder}/${ARG_CATALOGUE}_${locale}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      COMMAND Qt6::lrelease -silent ${sources_${locale}} -qm ${qm}
      DEPENDS ${sources_${locale}}
      VERBATIM)
    list(APPEND outputs ${qm})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outputs})
  # Every catalogue is complete: no unfinished or empty translation may ship.
  if(REELFORGE_BUILD_TESTS)
    string(REPLACE ";" "," joined "${sources}")
    add_test(NAME ${target}Complete
      COMMAND ${CMAKE_COMMAND} -DSOURCES=${joined} -P ${PROJECT_SOURCE_DIR}/cmake/CheckTranslations.cmake)
    set_tests_properties(${target}Complete PROPERTIES LABELS unit)
  endif()
endfunction()
