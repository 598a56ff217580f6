# Read by ctest after the X11 tests' discovery. A thousand frames drawn on a worker while the GUI thread resizes take
# half a minute on a busy machine and far longer in the sanitizer builds of a loaded one: more than the default
# timeout, which only a hang should reach.
foreach(name IN LISTS RewindoX11Tests_TESTS)
  if(name MATCHES "\\.TheOpenGLRendererShowsTheQuadrantsAndSurvivesSizeChangesOnTwoThreads$")
    set_tests_properties("${name}" PROPERTIES TIMEOUT 1800)
  endif()
endforeach()
