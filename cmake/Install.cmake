# Installing like a desktop program: the program, its menu entry, icons and AppStream metainfo, and
# the Debian package, all named by the product's application id (cmake/Product.cmake).
add_subdirectory(packaging)
