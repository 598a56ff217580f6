# Read by ctest after the X11 tests' discovery. The full-screen cases cover the whole screen of the X server that
# every x11 case shares, the look cases keep what the screen shows of the player, and the desktop cases start a
# window manager that would manage every other case's windows too; another case's window could cover any of them,
# so no other case runs beside them.
foreach(name IN LISTS ReelforgeX11Tests_TESTS)
  if(name MATCHES "(PlayerFullScreenX11Test|PreviewLookTest|DesktopWindowManager[A-Za-z]*Test)\\.")
    set_tests_properties("${name}" PROPERTIES RUN_SERIAL TRUE)
  endif()
endforeach()
