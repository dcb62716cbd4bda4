# `cpack -G DEB`: one Debian package of everything `cmake --install` puts under /usr.
set(CPACK_PACKAGE_NAME korvi)
set(CPACK_PACKAGE_VENDOR "The Korvi developers")
set(CPACK_PACKAGE_CONTACT "The Korvi developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}, its Game of Life and help viewer")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Korvi draws pictures described in a small picture language and answers clicks on them. "
    "The package holds the engine and help libraries with their headers and package files, "
    "KorviClient (a Game of Life played on the engine), and the tools korvi and tomeo-pack.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The run-time dependencies come from the libraries the programs load; building against the
# package needs Qt's development files, which its CMake and pkg-config files ask for.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR}/engine ${PROJECT_BINARY_DIR}/help
    ${PROJECT_BINARY_DIR}/platform)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-base-dev)
# Loaded as Qt plugins, which the libraries' dependencies do not show: the windows' icon.
set(CPACK_DEBIAN_PACKAGE_DEPENDS libqt6svg6)
# Registers the libraries with the dynamic linker's cache on install.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
include(CPack)
