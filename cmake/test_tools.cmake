# Looks for every tool the test suite uses and decides CT_BUILD_TESTS from CT_TESTS:
# AUTO builds the tests when all are present and otherwise says in one line which are
# missing; ON stops the configure without them; OFF looks for nothing. The targets and
# programs found here (GTest::gtest_main, PkgConfig::VTERM, Python3::Interpreter,
# CT_TMUX_PROGRAM, CT_RSVG_CONVERT) are what the folders under tests/ use.

set(CT_BUILD_TESTS OFF)
string(TOUPPER "${CT_TESTS}" ct_tests_mode)
if(ct_tests_mode STREQUAL "OFF" OR ct_tests_mode STREQUAL "NO" OR ct_tests_mode STREQUAL "FALSE"
   OR ct_tests_mode STREQUAL "0" OR ct_tests_mode STREQUAL "")
  return()
endif()

find_package(GTest QUIET)
pkg_check_modules(VTERM QUIET IMPORTED_TARGET vterm)
find_program(CT_TMUX_PROGRAM tmux)
find_package(Python3 QUIET COMPONENTS Interpreter)
find_program(CT_RSVG_CONVERT rsvg-convert)
# The package test: cpack reads the dependencies with dpkg-shlibdeps, which needs file;
# lintian judges the package and groff renders its manual pages.
find_program(CT_DPKG_SHLIBDEPS dpkg-shlibdeps)
find_program(CT_FILE_PROGRAM file)
find_program(CT_LINTIAN lintian)
find_program(CT_GROFF groff)

# Each tool with what tells it is there and the Debian package that brings it.
set(ct_missing_tools)
set(ct_missing_packages)
foreach(entry IN ITEMS "GTest;GTest_FOUND;libgtest-dev" "vterm;VTERM_FOUND;libvterm-dev"
                       "tmux;CT_TMUX_PROGRAM;tmux" "Python3;Python3_Interpreter_FOUND;python3"
                       "rsvg-convert;CT_RSVG_CONVERT;librsvg2-bin"
                       "dpkg-shlibdeps;CT_DPKG_SHLIBDEPS;dpkg-dev" "file;CT_FILE_PROGRAM;file"
                       "lintian;CT_LINTIAN;lintian" "groff;CT_GROFF;groff-base")
  list(GET entry 0 tool)
  list(GET entry 1 found)
  list(GET entry 2 package)
  if(NOT ${found})
    list(APPEND ct_missing_tools ${tool})
    list(APPEND ct_missing_packages ${package})
  endif()
endforeach()

if(NOT ct_missing_tools)
  set(CT_BUILD_TESTS ON)
  return()
endif()

list(JOIN ct_missing_tools ", " ct_tools_text)
list(JOIN ct_missing_packages " " ct_packages_text)
set(ct_remedy "scripts/deps installs them (apt-get install ${ct_packages_text})")
if(ct_tests_mode STREQUAL "AUTO")
  message(NOTICE "cluster-tutor: tests off, the test tools ${ct_tools_text} are missing;"
                 " ${ct_remedy}; building the programs only")
else()
  message(FATAL_ERROR "CT_TESTS=${CT_TESTS} but the test tools ${ct_tools_text} are missing;"
                      " ${ct_remedy}, or configure with -DCT_TESTS=AUTO or OFF")
endif()
