# Read by ctest after the X11 tests' discovery: the full-screen cases cover the whole screen of the X server that
# every x11 case shares, and read it back, so no other case runs beside them.
foreach(name IN LISTS ReelforgeX11Tests_TESTS)
  if(name MATCHES "PlayerFullScreenX11Test\\.")
    set_tests_properties("${name}" PROPERTIES RUN_SERIAL TRUE)
  endif()
endforeach()
