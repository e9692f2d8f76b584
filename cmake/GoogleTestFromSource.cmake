# Answers find_package(GTest) by building GoogleTest from the source that Debian's googletest
# package ships, for targets with no prebuilt GoogleTest such as the mingw-w64 cross build.
# Use it as -DCMAKE_PROJECT_TOP_LEVEL_INCLUDES=<this file>.
set(VELKCALC_GOOGLETEST_SOURCE /usr/src/googletest/googletest CACHE PATH "GoogleTest's source")

macro(velkcalc_googletest_from_source method package)
  if("${package}" STREQUAL "GTest")
    if(NOT TARGET GTest::gtest_main)
      # GoogleTest's own build defines the GTest:: names.
      add_subdirectory(${VELKCALC_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    endif()
    set(GTest_FOUND TRUE)
  endif()
endmacro()

cmake_language(SET_DEPENDENCY_PROVIDER velkcalc_googletest_from_source
  SUPPORTED_METHODS FIND_PACKAGE)
