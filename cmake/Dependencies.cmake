# The libraries the program is built on: Qt and Crypto++. Qt Test is the tests' own (tests/).
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Svg)
qt_standard_project_setup()
find_package(PkgConfig REQUIRED)
pkg_check_modules(CRYPTOPP REQUIRED libcrypto++)
# Crypto++ is linked statically: the shared library's 28,000 symbol relocations, resolved at every
# start, cost the program more time than all the deciphering it does before its window is painted.
find_library(CRYPTOPP_STATIC_LIBRARY NAMES libcrypto++.a libcryptopp.a HINTS ${CRYPTOPP_LIBRARY_DIRS}
  REQUIRED NO_CACHE)
add_library(cryptopp STATIC IMPORTED)
set_target_properties(cryptopp PROPERTIES
  IMPORTED_LOCATION ${CRYPTOPP_STATIC_LIBRARY}
  INTERFACE_INCLUDE_DIRECTORIES "${CRYPTOPP_INCLUDE_DIRS}")
