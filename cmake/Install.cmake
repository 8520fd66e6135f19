# Installing like a desktop program: the program, its menu entry, icons and AppStream metainfo, and
# the Debian package. The application id names the desktop entry, the metainfo, the icon and the
# window's desktop file name alike, so the desktop matches the window to its entry.
set(GLOSSARY_APP_ID "org.example.GlossaireCommerce")
target_compile_definitions(glossaire PRIVATE GLOSSARY_APP_ID="${GLOSSARY_APP_ID}")
add_subdirectory(packaging)
