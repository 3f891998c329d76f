# What `cmake --install build --prefix P` puts where, in GNUInstallDirs places, by component:
#   Runtime      the module (libQorVexaSceneCenter.so.1.0.0 and its soname link)
#   Development  the public headers, the link-time name, the CMake package, the pkg-config file,
#                the host guide and the example host
#   Siblings     the stand-ins for the three sibling libraries (a real host ships the real ones)
#   Demo         qorvexa-demo
# The module's dialog templates, menus and pictures are compiled into the library, and the demo's
# sample scene into the demo, so no other file is needed at run time.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(QORVEXA_SIBLING_TARGETS QorRDBlockLibManager QorVexaAppTreeManagerClient QorVexaLib)

set_target_properties(QorVexaSceneCenter PROPERTIES
  VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR}
  # The sibling libraries lie beside the module, whatever the prefix.
  INSTALL_RPATH "$ORIGIN")
foreach(sibling ${QORVEXA_SIBLING_TARGETS})
  set_target_properties(${sibling} PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
endforeach()

install(TARGETS QorVexaSceneCenter
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Runtime NAMELINK_COMPONENT Development)
# Nothing links the stand-ins by name but the module, so they install without a link-time name.
install(TARGETS ${QORVEXA_SIBLING_TARGETS}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Siblings NAMELINK_SKIP)
install(FILES
    ${PROJECT_SOURCE_DIR}/include/qorvexa/SceneHost.h
    ${PROJECT_SOURCE_DIR}/include/qorvexa/SceneCenter.h
    ${PROJECT_SOURCE_DIR}/include/qorvexa/BlockLibBridge.h
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/qorvexa COMPONENT Development)

if(TARGET qorvexa-demo)
  set_target_properties(qorvexa-demo PROPERTIES INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}")
  install(TARGETS qorvexa-demo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Demo)
  install(FILES ${PROJECT_SOURCE_DIR}/demo/desktop/qorvexa-demo.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT Demo)
  install(DIRECTORY ${PROJECT_BINARY_DIR}/desktop/icons/
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor COMPONENT Demo)
  install(FILES ${PROJECT_BINARY_DIR}/desktop/qorvexa-demo.1.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT Demo)
endif()

# Each package's copyright and changelog, in the folder of documents named after the package.
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in ${PROJECT_BINARY_DIR}/package/changelog @ONLY)
execute_process(COMMAND gzip -9nf ${PROJECT_BINARY_DIR}/package/changelog)
foreach(component_package
    "Runtime;libqorvexascenecenter${PROJECT_VERSION_MAJOR}" "Development;libqorvexascenecenter-dev"
    "Siblings;qorvexa-sibling-standins" "Demo;qorvexa-demo")
  list(GET component_package 0 component)
  list(GET component_package 1 package)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright ${PROJECT_BINARY_DIR}/package/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
endforeach()

# The CMake package describes what a host needs (the module, its headers, Qt 6 Widgets) and not how
# this tree links its own layers, so it stays the same whatever the module is built from.
set(QORVEXA_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/QorVexaSceneCenter)
set(QORVEXA_LIBRARY_FILE
  ${CMAKE_SHARED_LIBRARY_PREFIX}QorVexaSceneCenter${CMAKE_SHARED_LIBRARY_SUFFIX}.${PROJECT_VERSION})
set(QORVEXA_LIBRARY_SONAME
  ${CMAKE_SHARED_LIBRARY_PREFIX}QorVexaSceneCenter${CMAKE_SHARED_LIBRARY_SUFFIX}.${PROJECT_VERSION_MAJOR})
set(QORVEXA_INSTALL_LIBDIR ${CMAKE_INSTALL_LIBDIR})
set(QORVEXA_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/QorVexaSceneCenterConfig.cmake.in
  ${PROJECT_BINARY_DIR}/package/QorVexaSceneCenterConfig.cmake
  INSTALL_DESTINATION ${QORVEXA_CMAKE_DIR}
  PATH_VARS QORVEXA_INSTALL_LIBDIR QORVEXA_INSTALL_INCLUDEDIR)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/package/QorVexaSceneCenterConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES
    ${PROJECT_BINARY_DIR}/package/QorVexaSceneCenterConfig.cmake
    ${PROJECT_BINARY_DIR}/package/QorVexaSceneCenterConfigVersion.cmake
  DESTINATION ${QORVEXA_CMAKE_DIR} COMPONENT Development)

# The pkg-config file finds its prefix from where it lies, so it is right under any --prefix.
file(RELATIVE_PATH QORVEXA_PC_TO_PREFIX
  /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
configure_file(${CMAKE_CURRENT_LIST_DIR}/qorvexa-scenecenter.pc.in
  ${PROJECT_BINARY_DIR}/package/qorvexa-scenecenter.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/package/qorvexa-scenecenter.pc
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT Development)

install(FILES ${PROJECT_SOURCE_DIR}/docs/host-guide.md
  DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT Development)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/minimal-host
  DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples COMPONENT Development)
