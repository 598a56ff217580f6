# Read by ctest after the X11 tests' discovery. The full-screen cases cover the whole screen of the X server that
# every x11 case shares, and the look cases keep what the screen shows of the player; another case's window could
# cover either, so no other case runs beside them.
foreach(name IN LISTS ReelforgeX11Tests_TESTS)
  if(name MATCHES "(PlayerFullScreenX11Test|PreviewLookTest)\\.")
    set_tests_properties("${name}" PROPERTIES RUN_SERIAL TRUE)
  endif()
endforeach()
