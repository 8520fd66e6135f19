# The product this build makes, in the one place every other takes it from: its version, its
# application id and its release date. The rest of the product (names, texts, feature switches) is the
# C++ configuration block, src/product/ProductConfig.cpp; the content secrets are cmake/Secrets.cmake.

# The program's one version. The About panel shows "Ver " GLOSSARY_VERSION GLOSSARY_VERSION_SUFFIX;
# the Debian package, the AppStream release, the manual page and the changelog all carry the same
# GLOSSARY_FULL_VERSION. CMake's own project version drops the leading zero of the third component.
set(GLOSSARY_VERSION "2.0.07")
set(GLOSSARY_VERSION_SUFFIX "a")
set(GLOSSARY_FULL_VERSION "${GLOSSARY_VERSION}${GLOSSARY_VERSION_SUFFIX}")

# The application id names the desktop entry, the metainfo, the icon and the window's desktop file name
# alike, so that the desktop matches the window to its entry. The program reads it from the generated
# product header, the install rules from here.
set(GLOSSARY_APP_ID "org.example.GlossaireCommerce")

# The release's date, as seconds since 1970 (UTC): the date of the manual page, the AppStream release and
# the changelog's entry, and the file times of the package when SOURCE_DATE_EPOCH is not set.
set(GLOSSARY_RELEASE_EPOCH 1797379200)
function(glossary_release_date out format)
  # string(TIMESTAMP) formats the time SOURCE_DATE_EPOCH gives, when that is set.
  set(saved "$ENV{SOURCE_DATE_EPOCH}")
  set(ENV{SOURCE_DATE_EPOCH} ${GLOSSARY_RELEASE_EPOCH})
  string(TIMESTAMP date "${format}" UTC)
  if(DEFINED saved AND NOT saved STREQUAL "")
    set(ENV{SOURCE_DATE_EPOCH} "${saved}")
  else()
    unset(ENV{SOURCE_DATE_EPOCH})
  endif()
  set(${out} "${date}" PARENT_SCOPE)
endfunction()
glossary_release_date(GLOSSARY_RELEASE_DATE "%Y-%m-%d")
glossary_release_date(GLOSSARY_RELEASE_DATE_RFC2822 "%a, %d %b %Y %H:%M:%S +0000")
