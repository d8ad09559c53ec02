# Installing the program and the one package every workstation installs (scripts/package builds it).
# The program reads nothing from the source or build tree at run time: its pictures and templates are compiled
# in, and the fonts, Qt's translations and the Spanish dictionary come from the packages it depends on.
include(GNUInstallDirs)

install(TARGETS velta velta-admin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/velta.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/resources/iconos/velta.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
# Every Debian package says who holds the rights to it and under which terms.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velta)
set(CPACK_PACKAGE_VERSION ${VELTA_VERSION})
set(CPACK_PACKAGE_CONTACT "VELTA")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Control de la correspondencia oficial")
set(CPACK_PACKAGE_DESCRIPTION "Registro de los asuntos que recibe la oficialía de partes, su turno a los
funcionarios y áreas que deben atenderlos, el seguimiento de cada área hasta su
conclusión, y las consultas y listados de asuntos. Incluye velta-admin, que
prepara la base de datos de una oficina y agrega sus áreas y usuarios.")
# velta_<version>_<architecture>.deb
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_STRIP_FILES ON)
# The libraries the binaries link, found by dpkg-shlibdeps; then what the program loads or reads without linking
# it, from the list that scripts/install-deps installs as well.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
file(STRINGS ${CMAKE_SOURCE_DIR}/packaging/runtime-packages velta_runtime_packages REGEX "^[^#]")
string(JOIN ", " CPACK_DEBIAN_PACKAGE_DEPENDS ${velta_runtime_packages})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/packaging/runtime-packages)
include(CPack)
