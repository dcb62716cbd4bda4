# `cpack -G DEB`: the components of KorviInstall.cmake as the Debian packages a distribution
# would make of them, each with its copyright and changelog, clean under lintian.
set(KORVI_MAINTAINER "The Korvi developers <korvi@example.org>" CACHE STRING
    "The Maintainer of the Debian packages: a name and an address")

set(package_docs ${PROJECT_BINARY_DIR}/package-docs)
set(CPACK_PACKAGE_NAME korvi)
set(CPACK_PACKAGE_VENDOR "The Korvi developers")
set(CPACK_PACKAGE_CONTACT "${KORVI_MAINTAINER}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SOURCE korvi)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_STRIP_FILES ON)
# The run-time dependencies come from the libraries the programs load; those between the
# packages from the components' dependencies.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR}/engine ${PROJECT_BINARY_DIR}/help
    ${PROJECT_BINARY_DIR}/platform)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
# The libraries' packages register them with the dynamic linker by a trigger, as Debian's do,
# in place of the maintainer scripts CPack writes.
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/LdconfigTrigger.cmake)

# component, package, section, summary, then the long description in lines of at most 80.
set(korvi_packages
    "libkorvi|libkorvi0|libs|small interactive picture engine|Korvi draws pictures described in a small picture language and answers clicks,\nkeys and drags on them with a response path. This is its shared library."
    "libtomeo|libtomeo0|libs|help module of the Korvi picture engine|Tomeo reads help files into topics and shows them in topic and index windows\nwith links and text search. This is its shared library."
    "libkorviplatform|libkorviplatform0|libs|services shared by the Korvi libraries|The messages that Korvi's windows show and the look-up of the data files\ninstalled beside the libraries, shared by the Korvi engine and its help module."
    "dev|libkorvi-dev|libdevel|development files of the Korvi picture engine|The headers of Korvi and Tomeo, the value types they take and return, and the\nfiles for CMake and pkg-config that programs using them build with."
    "tools|korvi-tools|devel|tools of the Korvi picture engine|korvi runs statements of the picture language from a terminal, renders and\npicks the picture or shows it in the canvas window. tomeo-pack checks, packs\nand inspects help files."
    "life|korvi-life|games|Game of Life on the Korvi picture engine|KorviClient plays Conway's Game of Life on a 40 by 40 board, keeps named games\nin game files and imports the Life patterns that players share\n(.rle, .cells, .lif and .life)."
    "data|korvi-data|misc|scripts and help files of the Korvi picture engine|The help of the canvas window and of the Game of Life, and the scripts of the\ngame and of the demonstration."
)
# CPack puts a summary other than its own default in front of every component's
# description, whose first line is already the component's summary.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_NAME} built using CMake")
set(CPACK_COMPONENTS_ALL)
foreach(entry IN LISTS korvi_packages)
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 component)
    list(GET fields 1 package)
    list(GET fields 2 section)
    list(GET fields 3 summary)
    list(GET fields 4 description)
    string(TOUPPER ${component} upper)
    list(APPEND CPACK_COMPONENTS_ALL ${component})
    set(CPACK_DEBIAN_${upper}_PACKAGE_NAME ${package})
    set(CPACK_DEBIAN_${upper}_PACKAGE_SECTION ${section})
    set(CPACK_COMPONENT_${upper}_DESCRIPTION "${summary}\n${description}")
    # Every package carries the licence and the changelog in its own documentation folder.
    install(FILES ${package_docs}/copyright ${package_docs}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
endforeach()
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
# Each package needs the others of this version that it uses.
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_COMPONENT_LIBKORVI_DEPENDS libtomeo libkorviplatform)
set(CPACK_COMPONENT_LIBTOMEO_DEPENDS libkorviplatform)
set(CPACK_COMPONENT_DEV_DEPENDS libkorvi libtomeo libkorviplatform)
set(CPACK_COMPONENT_TOOLS_DEPENDS libkorvi libtomeo data)
set(CPACK_COMPONENT_LIFE_DEPENDS libkorvi libtomeo data)
set(CPACK_DEBIAN_LIBKORVI_PACKAGE_RECOMMENDS korvi-data)
# Building against the libraries needs Qt's development files, which their CMake and
# pkg-config files ask for.
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS qt6-base-dev)
# Loaded as a Qt plugin, which the libraries' dependencies do not show: the windows' icon.
set(CPACK_DEBIAN_LIFE_PACKAGE_DEPENDS libqt6svg6)

# The copyright file names the licence and holds its text; the changelog is compressed as
# Debian keeps it, without a time stamp.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
file(WRITE ${package_docs}/copyright
    "Korvi: ${PROJECT_DESCRIPTION}, its Game of Life and help module.\n\n"
    "License: MIT\n\n${licence}")
configure_file(cmake/changelog.in ${package_docs}/changelog @ONLY)
add_custom_command(OUTPUT ${package_docs}/changelog.gz
    COMMAND gzip -9nc ${package_docs}/changelog > ${package_docs}/changelog.gz
    DEPENDS ${package_docs}/changelog)
add_custom_target(package_changelog ALL DEPENDS ${package_docs}/changelog.gz)
include(CPack)
