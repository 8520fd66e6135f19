# Every place a released build names its version agrees with VERSION (cmake/Product.cmake): the Debian
# package's version, the AppStream release, the manual page's title line and the changelog's last entry,
# all read from the build tree BUILD.
function(expect_match file regex what)
  file(READ "${file}" text)
  if(NOT text MATCHES "${regex}")
    message(FATAL_ERROR "${what} (${file}) does not carry version ${VERSION}")
  endif()
endfunction()
string(REPLACE "." "\\." v "${VERSION}")
expect_match(${BUILD}/CPackConfig.cmake "set\\(CPACK_PACKAGE_VERSION \"${v}\"\\)" "the Debian package")
expect_match(${BUILD}/packaging/${APP_ID}.metainfo.xml "<release version=\"${v}\"" "the AppStream release")
expect_match(${BUILD}/packaging/glossaire.1 "^\\.TH [^\n]*\"Glossaire du commerce ${v}\"" "the manual page")
expect_match(${BUILD}/packaging/changelog.Debian "^glossaire-commerce \\(${v}-[0-9]+\\) " "the changelog")
message(STATUS "version ${VERSION} everywhere")
