# What `cmake --install` puts under the prefix: the programs, the two libraries and the
# platform library they share, with their headers and package files for other programs, the
# desktop entry of KorviClient. The data files are installed by data/, the tools by tools/,
# the manual pages by manual/. Each file belongs to a component, which `make package` makes a
# Debian package of (KorviPackage.cmake): libkorvi, libtomeo and libkorviplatform the
# libraries, dev what building against them needs, tools, life the game, data the files of
# share/korvi. qt_standard_project_setup gives every program and library the install RPATH
# $ORIGIN and $ORIGIN/../lib, so they find the libraries under any prefix.
include(CMakePackageConfigHelpers)

set(korvi_include_dir ${CMAKE_INSTALL_INCLUDEDIR}/korvi)
set(korvi_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Korvi)

# The core value types are compiled into every deliverable, so a program that hands the
# libraries a String compiles them in too: the package links this archive of them.
set_target_properties(korvi_core PROPERTIES OUTPUT_NAME KorviCore EXPORT_NAME Core)
set_target_properties(KorviPlatform PROPERTIES EXPORT_NAME Platform)
# korvi's window program lives deeper than the programs the RPATH above was made for.
file(RELATIVE_PATH show_to_lib ${CMAKE_INSTALL_FULL_LIBEXECDIR}/korvi ${CMAKE_INSTALL_FULL_LIBDIR})
set_target_properties(korvi-show PROPERTIES INSTALL_RPATH "$ORIGIN/${show_to_lib}")

install(TARGETS Korvi EXPORT KorviTargets
    LIBRARY COMPONENT libkorvi NAMELINK_COMPONENT dev
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(TARGETS Tomeo EXPORT KorviTargets
    LIBRARY COMPONENT libtomeo NAMELINK_COMPONENT dev
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(TARGETS KorviPlatform EXPORT KorviTargets
    LIBRARY COMPONENT libkorviplatform NAMELINK_COMPONENT dev
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(TARGETS korvi_core EXPORT KorviTargets ARCHIVE COMPONENT dev
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
# A system's games go in its games folder, where Debian's policy puts them; under another
# prefix, such as ~/.local, the game goes with the other programs, in the folder on the PATH.
if(CMAKE_INSTALL_PREFIX MATCHES "^/usr/?$")
    set(default_game_dir games)
else()
    set(default_game_dir ${CMAKE_INSTALL_BINDIR})
endif()
set(KORVI_INSTALL_GAMEDIR ${default_game_dir} CACHE STRING "Where KorviClient is installed")
install(TARGETS KorviClient DESTINATION ${KORVI_INSTALL_GAMEDIR} COMPONENT life)

# Public headers include the core's as "core/...", next to them once installed.
file(GLOB public_headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/engine/include/korvi/*.h
    ${PROJECT_SOURCE_DIR}/help/include/korvi/*.h ${PROJECT_SOURCE_DIR}/platform/include/korvi/*.h)
file(GLOB core_headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/core/*.h)
install(FILES ${public_headers}
    ${PROJECT_BINARY_DIR}/engine/include/korvi/korvi_export.h
    ${PROJECT_BINARY_DIR}/help/include/korvi/tomeo_export.h
    ${PROJECT_BINARY_DIR}/platform/include/korvi/platform_export.h
    DESTINATION ${korvi_include_dir} COMPONENT dev)
install(FILES ${core_headers} DESTINATION ${korvi_include_dir}/core COMPONENT dev)

# find_package(Korvi): the targets Korvi::Korvi, Korvi::Tomeo, Korvi::Platform and Korvi::Core.
install(EXPORT KorviTargets NAMESPACE Korvi:: DESTINATION ${korvi_cmake_dir} COMPONENT dev)
configure_package_config_file(cmake/KorviConfig.cmake.in
    ${PROJECT_BINARY_DIR}/KorviConfig.cmake INSTALL_DESTINATION ${korvi_cmake_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/KorviConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/KorviConfig.cmake ${PROJECT_BINARY_DIR}/KorviConfigVersion.cmake
    DESTINATION ${korvi_cmake_dir} COMPONENT dev)

# pkg-config: korvi and tomeo, with paths relative to the .pc file so any prefix works.
file(RELATIVE_PATH pc_to_include ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig
    ${CMAKE_INSTALL_FULL_INCLUDEDIR})
foreach(pc korvi tomeo)
    configure_file(cmake/${pc}.pc.in ${PROJECT_BINARY_DIR}/${pc}.pc @ONLY)
    install(FILES ${PROJECT_BINARY_DIR}/${pc}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
        COMPONENT dev)
endforeach()

# The desktop menu's entry for KorviClient, its icon, its description for software centres,
# and the types of the Life pattern files it opens, which the system does not know.
set(app_id org.korvi.KorviClient)
set(desktop ${PROJECT_SOURCE_DIR}/data/desktop)
install(FILES ${desktop}/${app_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
    COMPONENT life)
install(FILES ${desktop}/${app_id}.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT life)
install(FILES ${desktop}/${app_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
    COMPONENT life)
install(FILES ${desktop}/${app_id}.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
    RENAME ${app_id}.xml COMPONENT life)
