# What `cmake --install` puts under the prefix: the programs, the two libraries and the
# platform library they share, with their headers and package files for other programs, the
# desktop entry of KorviClient. The data files are installed by data/. qt_standard_project_setup
# gives every program and library the install RPATH $ORIGIN and $ORIGIN/../lib, so they find
# the libraries under any prefix.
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

install(TARGETS Korvi Tomeo KorviPlatform korvi_core EXPORT KorviTargets
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(TARGETS KorviClient)

# Public headers include the core's as "core/...", next to them once installed.
file(GLOB public_headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/engine/include/korvi/*.h
    ${PROJECT_SOURCE_DIR}/help/include/korvi/*.h ${PROJECT_SOURCE_DIR}/platform/include/korvi/*.h)
file(GLOB core_headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/core/*.h)
install(FILES ${public_headers}
    ${PROJECT_BINARY_DIR}/engine/include/korvi/korvi_export.h
    ${PROJECT_BINARY_DIR}/help/include/korvi/tomeo_export.h
    ${PROJECT_BINARY_DIR}/platform/include/korvi/platform_export.h
    DESTINATION ${korvi_include_dir})
install(FILES ${core_headers} DESTINATION ${korvi_include_dir}/core)

# find_package(Korvi): the targets Korvi::Korvi, Korvi::Tomeo, Korvi::Platform and Korvi::Core.
install(EXPORT KorviTargets NAMESPACE Korvi:: DESTINATION ${korvi_cmake_dir})
configure_package_config_file(cmake/KorviConfig.cmake.in
    ${PROJECT_BINARY_DIR}/KorviConfig.cmake INSTALL_DESTINATION ${korvi_cmake_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/KorviConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/KorviConfig.cmake ${PROJECT_BINARY_DIR}/KorviConfigVersion.cmake
    DESTINATION ${korvi_cmake_dir})

# pkg-config: korvi and tomeo, with paths relative to the .pc file so any prefix works.
file(RELATIVE_PATH pc_to_include ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig
    ${CMAKE_INSTALL_FULL_INCLUDEDIR})
foreach(pc korvi tomeo)
    configure_file(cmake/${pc}.pc.in ${PROJECT_BINARY_DIR}/${pc}.pc @ONLY)
    install(FILES ${PROJECT_BINARY_DIR}/${pc}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endforeach()

# The desktop menu's entry for KorviClient, its icon and its description for software centres.
set(app_id org.korvi.KorviClient)
set(desktop ${PROJECT_SOURCE_DIR}/data/desktop)
install(FILES ${desktop}/${app_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop}/${app_id}.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${desktop}/${app_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
