# The program's one version. The About panel shows "Ver " GLOSSARY_VERSION GLOSSARY_VERSION_SUFFIX;
# the Debian package, the AppStream release, the manual page and the changelog all carry the same
# GLOSSARY_FULL_VERSION. CMake's own project version drops the leading zero of the third component.
set(GLOSSARY_VERSION "2.0.07")
set(GLOSSARY_VERSION_SUFFIX "a")
set(GLOSSARY_FULL_VERSION "${GLOSSARY_VERSION}${GLOSSARY_VERSION_SUFFIX}")
