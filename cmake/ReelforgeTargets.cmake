# What every test of a sanitizer build runs with (ctest ENVIRONMENT_MODIFICATION entries).
set(REELFORGE_SANITIZER_TEST_ENVIRONMENT "")
if(REELFORGE_SANITIZE MATCHES "thread")
  # Every thread-sanitized case reads the one suppressions file, however ctest is started.
  list(APPEND REELFORGE_SANITIZER_TEST_ENVIRONMENT
    "TSAN_OPTIONS=string_append::suppressions=${PROJECT_SOURCE_DIR}/scripts/tsan.supp")
  # Mesa's llvmpipe hands its fences to its rasterizer threads through atomics the sanitizer cannot see, in
  # stripped functions that no suppression can name: under the sanitizer GL rasterizes on the drawing thread.
  list(APPEND REELFORGE_SANITIZER_TEST_ENVIRONMENT "LP_NUM_THREADS=set:0")
  # Mesa's shader disk cache runs queue threads of its own ("disk$N") that meet at barriers the sanitizer cannot
  # follow in the stripped driver: under the sanitizer the cache is off.
  list(APPEND REELFORGE_SANITIZER_TEST_ENVIRONMENT "MESA_SHADER_CACHE_DISABLE=set:true")
endif()
# However ctest is started: leaks of the system libraries the program only loads (D-Bus, fontconfig, the GL
# driver) are suppressed by name, and an undefined-behaviour report stops the case with its stack.
if(REELFORGE_SANITIZE MATCHES "address")
  list(APPEND REELFORGE_SANITIZER_TEST_ENVIRONMENT
    "LSAN_OPTIONS=string_append::suppressions=${PROJECT_SOURCE_DIR}/scripts/lsan.supp")
endif()
if(REELFORGE_SANITIZE MATCHES "undefined")
  list(APPEND REELFORGE_SANITIZER_TEST_ENVIRONMENT "UBSAN_OPTIONS=string_append::print_stacktrace=1:halt_on_error=1")
endif()

# reelforge_add_library(<name> SOURCES ... [LINKS ...])
# A SHARED library named as its folder, output into build/lib and installed into the program's private library
# folder, where it finds the others beside it.
function(reelforge_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} SHARED ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  # The C library is named even where the toolchain's --as-needed would leave it out (a library of C++ calls
  # alone), as Debian's package checks ask of every shared library.
  target_link_options(${name} PRIVATE "LINKER:--push-state,--no-as-needed,-lc,--pop-state")
  set_target_properties(${name} PROPERTIES INSTALL_RPATH "$ORIGIN")
  install(TARGETS ${name} LIBRARY DESTINATION ${REELFORGE_INSTALL_LIBDIR} NAMELINK_SKIP)
endfunction()

# reelforge_add_tests(<name> SOURCES ... [LINKS ...] [QT | QTCORE | OWN_MAIN] [X11] [ENVIRONMENT <VARIABLE=value>])
# One GoogleTest executable; its cases are discovered when ctest runs, each in its own process with the
# user's folders redirected (see tests/support). QT gives the cases a QApplication (offscreen unless told
# otherwise), QTCORE a QCoreApplication for tests that must not load the GUI libraries; X11 labels them "x11" and
# runs them on the real X server of xvfb-run. OWN_MAIN: the sources bring their main, which calls the test
# support's InitTestProcess itself. ENVIRONMENT sets one variable for the cases.
function(reelforge_add_tests name)
  if(NOT REELFORGE_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "QT;QTCORE;X11;OWN_MAIN" "ENVIRONMENT" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_OWN_MAIN)
    target_link_libraries(${name} PRIVATE TestSupport)
  elseif(ARG_QT OR ARG_X11)
    target_link_libraries(${name} PRIVATE TestMainQt)
  elseif(ARG_QTCORE)
    target_link_libraries(${name} PRIVATE TestMainQtCore)
  else()
    target_link_libraries(${name} PRIVATE TestMain)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LINKS})
  set(properties LABELS unit FIXTURES_REQUIRED MediaFixtures TIMEOUT 300)
  if(ARG_X11)
    set(properties LABELS x11 ENVIRONMENT QT_QPA_PLATFORM=xcb FIXTURES_REQUIRED MediaFixtures TIMEOUT 300)
  elseif(ARG_ENVIRONMENT)
    list(APPEND properties ENVIRONMENT ${ARG_ENVIRONMENT})
  endif()
  foreach(entry IN LISTS REELFORGE_SANITIZER_TEST_ENVIRONMENT)
    list(APPEND properties ENVIRONMENT_MODIFICATION "${entry}")
  endforeach()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ${properties})
endfunction()

# reelforge_add_test_support(<name> SOURCES ... [LINKS ...])
# A static library of test helpers that other libraries' tests link too (fixtures, fakes, readers of outputs),
# built with the tests only.
function(reelforge_add_test_support name)
  if(NOT REELFORGE_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC TestSupport ${ARG_LINKS})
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

# reelforge_add_theme(<target> COMPONENT <name> THEME <theme> SOURCES <folders> [TITLES <file>]
#                     [DESTINATION <themes folder>] [ALIASES <resource name>=<file>...])
# Compiles a component's look for one theme into the binary Qt resource file <themes>/<theme>/<name>.rcc, which
# the look-and-feel manager registers: each source folder goes in under its own name with everything below it, so
# the folder Frontkit holding style.qss gives ":/Frontkit/style.qss". TITLES copies the theme's titles (a property
# tree in text form, one string per locale id) beside it as "themeName". <themes> is share/reelforge/resources/
# themes unless DESTINATION names another folder (test fixtures). ALIASES put one file in under further names, so
# that one picture serves every locale that asks for its own.
function(reelforge_add_theme target)
  cmake_parse_arguments(ARG "" "COMPONENT;THEME;TITLES;DESTINATION" "SOURCES;ALIASES" ${ARGN})
  if(NOT ARG_COMPONENT OR NOT ARG_THEME OR NOT ARG_SOURCES)
    message(FATAL_ERROR "reelforge_add_theme(${target}) needs COMPONENT, THEME and SOURCES")
  endif()
  if(NOT ARG_DESTINATION)
    set(ARG_DESTINATION ${REELFORGE_SHARE_DIR}/resources/themes)
  endif()
  set(folder ${ARG_DESTINATION}/${ARG_THEME})

  set(entries "")
  set(inputs "")
  foreach(source IN LISTS ARG_SOURCES)
    get_filename_component(root ${source} ABSOLUTE)
    get_filename_component(prefix ${root} NAME)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${root}/*)
    if(NOT files)
      message(FATAL_ERROR "Theme folder without files: ${root}")
    endif()
    foreach(file IN LISTS files)
      file(RELATIVE_PATH name ${root} ${file})
      string(APPEND entries "    <file alias=\"${prefix}/${name}\">${file}</file>\n")
      list(APPEND inputs ${file})
    endforeach()
  endforeach()
  foreach(alias IN LISTS ARG_ALIASES)
    if(NOT alias MATCHES "^([^=]+)=(.+)$")
      message(FATAL_ERROR "Theme alias not of the form <resource name>=<file>: ${alias}")
    endif()
    get_filename_component(file ${CMAKE_MATCH_2} ABSOLUTE)
    string(APPEND entries "    <file alias=\"${CMAKE_MATCH_1}\">${file}</file>\n")
    list(APPEND inputs ${file})
  endforeach()
  set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${target}.qrc)
  file(GENERATE OUTPUT ${qrc} CONTENT "<RCC>\n  <qresource prefix=\"/\">\n${entries}  </qresource>\n</RCC>\n")

  set(rcc ${folder}/${ARG_COMPONENT}.rcc)
  add_custom_command(OUTPUT ${rcc}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND Qt6::rcc --binary --output ${rcc} ${qrc}
    DEPENDS ${qrc} ${inputs}
    VERBATIM)
  set(outputs ${rcc})
  if(ARG_TITLES)
    get_filename_component(titles ${ARG_TITLES} ABSOLUTE)
    add_custom_command(OUTPUT ${folder}/themeName
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      COMMAND ${CMAKE_COMMAND} -E copy ${titles} ${folder}/themeName
      DEPENDS ${titles}
      VERBATIM)
    list(APPEND outputs ${folder}/themeName)
  endif()
  add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()

# reelforge_add_qt_translations(<target>)
# Qt's own texts (standard buttons and dialogs) for every interface locale: Debian's qtbase catalogue of the locale
# (qtbase_pt_BR.qm), else of its language (qtbase_de.qm), copied to share/reelforge/resources/locales/<locale>/
# qt_<locale>.qm, the catalogue of the component "qt". A locale that Qt does not translate keeps Qt's English.
set(REELFORGE_QT_TRANSLATIONS_DIR /usr/share/qt6/translations
  CACHE PATH "Folder of Qt's own translation catalogues (package qt6-translations-l10n)")
function(reelforge_add_qt_translations target)
  set(outputs "")
  foreach(locale IN LISTS REELFORGE_LOCALES)
    string(REGEX REPLACE "_.*$" "" language ${locale})
    set(source "")
    foreach(name IN ITEMS ${locale} ${language})
      if(NOT source AND EXISTS ${REELFORGE_QT_TRANSLATIONS_DIR}/qtbase_${name}.qm)
        set(source ${REELFORGE_QT_TRANSLATIONS_DIR}/qtbase_${name}.qm)
      endif()
    endforeach()
    if(NOT source)
      message(STATUS "No Qt catalogue for ${locale} in ${REELFORGE_QT_TRANSLATIONS_DIR}: Qt's own texts stay English")
      continue()
    endif()
    set(folder ${REELFORGE_SHARE_DIR}/resources/locales/${locale})
    set(qm ${folder}/qt_${locale}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      COMMAND ${CMAKE_COMMAND} -E copy ${source} ${qm}
      DEPENDS ${source}
      VERBATIM)
    list(APPEND outputs ${qm})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()
