# Debian packages from the install components (`cpack -G DEB` in the build folder):
#   libqorvexascenecenter1       the module
#   libqorvexascenecenter-dev    headers, CMake package, pkg-config file, host guide, example host
#   qorvexa-sibling-standins     the stand-ins for the sibling libraries
#   qorvexa-demo                 the demo host
# The module needs some implementation of the sibling libraries but not ours: it depends on the
# virtual package qorvexa-sibling-libraries, which the stand-ins provide and a host's real sibling
# package can provide instead.
set(CPACK_PACKAGE_NAME "qorvexa-scenecenter")
set(CPACK_PACKAGE_VENDOR "QorVexa")
set(CPACK_PACKAGE_CONTACT "QorVexa developers <developers@qorvexa.invalid>")
# Each package's own description below: its first line is the synopsis.
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL Runtime Development Siblings Demo)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The packages carry no debug information (the build folder keeps it).
set(CPACK_STRIP_FILES TRUE)
set(CPACK_DEBIAN_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# dpkg-shlibdeps finds our own libraries (the module for the demo, the stand-ins for the module)
# in the build folder; the packages that hold them are named in the Depends lines below.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_LIBRARY_OUTPUT_DIRECTORY})

# The libraries' packages say which package provides each soname, and ldconfig runs through
# dpkg's trigger.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_LIST_DIR}/debian/triggers)
set(CPACK_DEBIAN_SIBLINGS_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_LIST_DIR}/debian/triggers)

set(QORVEXA_DEB_RUNTIME libqorvexascenecenter${PROJECT_VERSION_MAJOR})
set(QORVEXA_DEB_SIBLINGS_VIRTUAL qorvexa-sibling-libraries)

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME ${QORVEXA_DEB_RUNTIME})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_DEPENDS ${QORVEXA_DEB_SIBLINGS_VIRTUAL})
# Qt's own buttons and dialogs inside the tool windows in the windows' language.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_DEBIAN_RUNTIME_DESCRIPTION
  "QorVexa scene center module\nThe scene resource, material/texture, material scheme and water area managers\nand the material editor that a host application opens through six exports.")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libqorvexascenecenter-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
# qt6-base-dev and libgl-dev: what find_dependency(Qt6 COMPONENTS Widgets) needs on Debian.
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS
  "${QORVEXA_DEB_RUNTIME} (= ${PROJECT_VERSION}), qt6-base-dev, libgl-dev")
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_RECOMMENDS "cmake, pkg-config")
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION
  "QorVexa scene center module: development files\nPublic headers, CMake package QorVexaSceneCenter (target QorVexa::SceneCenter),\npkg-config file qorvexa-scenecenter, the host guide and an example host.")

set(CPACK_DEBIAN_SIBLINGS_PACKAGE_NAME qorvexa-sibling-standins)
set(CPACK_DEBIAN_SIBLINGS_PACKAGE_PROVIDES ${QORVEXA_DEB_SIBLINGS_VIRTUAL})
set(CPACK_DEBIAN_SIBLINGS_DESCRIPTION
  "Stand-ins for the QorVexa sibling libraries\nlibQorRDBlockLibManager, libQorVexaAppTreeManagerClient and libQorVexaLib\nwith the entry points the scene center calls; their answers come from the\nenvironment. A host installation ships the real libraries instead.")

set(CPACK_DEBIAN_DEMO_PACKAGE_NAME qorvexa-demo)
set(CPACK_DEBIAN_DEMO_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_DEMO_PACKAGE_DEPENDS "${QORVEXA_DEB_RUNTIME} (= ${PROJECT_VERSION})")
# The demo's texts are Chinese.
set(CPACK_DEBIAN_DEMO_PACKAGE_RECOMMENDS "fonts-noto-cjk")
set(CPACK_DEBIAN_DEMO_DESCRIPTION
  "Demo host for the QorVexa scene center\nqorvexa-demo opens every tool window on a bundled sample road scene and logs\nevery host call.")

include(CPack)
