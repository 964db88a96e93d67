# Read by cpack before each generator runs. The Debian package reads its dependencies off
# the programs with dpkg-shlibdeps, which tells programs from other files with file:
# without the one cpack would build a package that depends on nothing, without the other
# it stops with a message that names no package to install.
cmake_policy(VERSION 3.25)
if(CPACK_GENERATOR STREQUAL "DEB")
  find_program(CT_DPKG_SHLIBDEPS dpkg-shlibdeps)
  find_program(CT_FILE_PROGRAM file)
  if(NOT CT_DPKG_SHLIBDEPS OR NOT CT_FILE_PROGRAM)
    message(FATAL_ERROR "cpack -G DEB needs dpkg-shlibdeps and file, from the packages "
                        "dpkg-dev and file: scripts/deps installs them (or, as root, "
                        "apt-get install dpkg-dev file)")
  endif()
endif()
