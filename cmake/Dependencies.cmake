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
# The Snowball stemmers (Debian libstemmer-dev), linked statically too: their algorithms are compiled
# into the program, which reads no file for them.
find_path(STEMMER_INCLUDE_DIR libstemmer.h REQUIRED NO_CACHE)
find_library(STEMMER_STATIC_LIBRARY NAMES libstemmer.a REQUIRED NO_CACHE)
add_library(stemmer STATIC IMPORTED)
set_target_properties(stemmer PROPERTIES
  IMPORTED_LOCATION ${STEMMER_STATIC_LIBRARY}
  INTERFACE_INCLUDE_DIRECTORIES "${STEMMER_INCLUDE_DIR}")
