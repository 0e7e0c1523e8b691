# `cpack -G DEB` in a build folder: a Debian package of what `cmake --install`
# installs, under /usr (the program in /usr/games, on the PATH, with its menu
# entry). Library dependencies come from dpkg-shlibdeps; the fonts the game
# draws with are named here (assets/res/fonts/fontmap.txt).
set(CPACK_PACKAGE_NAME tablora)
set(CPACK_PACKAGE_VENDOR "The Tablora developers")
set(CPACK_PACKAGE_CONTACT "The Tablora developers <tablora@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "card-matching solitaire of 220 levels")
set(CPACK_PACKAGE_DESCRIPTION "Tablora lays out tables of overlapping cards; pairs of uncovered cards of equal rank clear them, and a stock feeds the open piles. Keys and locks, face-down cards, moss and suit slots make later levels harder.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comfortaa, fonts-league-spartan, fonts-noto-core, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk")
include(CPack)
