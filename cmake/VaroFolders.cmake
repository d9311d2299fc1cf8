# A library folder takes part in the build as soon as it holds a CMakeLists.txt,
# so that folders can be added one at a time without touching the top level.
function(varo_add_folder dir)
  if(EXISTS ${CMAKE_SOURCE_DIR}/${dir}/CMakeLists.txt)
    add_subdirectory(${dir})
  endif()
endfunction()

# One GoogleTest executable per library folder: every tst_*.cpp in the test
# folder is part of it. Qt test folders pass QT to get a main() that creates a
# QApplication on the offscreen platform.
function(varo_add_tests name)
  cmake_parse_arguments(T "QT" "" "LIBS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/common)
  if(T_QT)
    target_link_libraries(${name} PRIVATE ${T_LIBS} varo_test_qtmain GTest::gtest Qt5::Test)
  else()
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main GTest::gtest)
  endif()
  target_compile_definitions(${name} PRIVATE
    VARO_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    VARO_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp"
               TIMEOUT 300)
endfunction()
