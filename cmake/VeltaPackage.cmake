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

# Who answers for the package: a role address of the project (the office's own is not known here).
set(VELTA_CONTACTO "VELTA <velta@example.org>")

# The office's guide, the package's changelog and a manual page for each program, made at build time (the target
# velta-docs, which scripts/package builds) and compressed as Debian's policy asks. The manual pages come from the
# programs' own --help, so they say what the programs say.
find_program(VELTA_HELP2MAN help2man)
find_program(VELTA_GZIP gzip)
if(NOT VELTA_HELP2MAN OR NOT VELTA_GZIP)
  message(FATAL_ERROR "help2man and gzip make the package's manual pages: run scripts/install-deps")
endif()
# The changelog is dated by the commit the version counts (the time of configuration for sources without git).
find_package(Git QUIET)
set(velta_fecha "")
if(GIT_FOUND AND EXISTS "${CMAKE_SOURCE_DIR}/.git")
  execute_process(COMMAND ${GIT_EXECUTABLE} -c safe.directory=* -C ${CMAKE_SOURCE_DIR} log -1 --format=%ct
    OUTPUT_VARIABLE velta_fecha ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
if(NOT velta_fecha MATCHES "^[0-9]+$")
  string(TIMESTAMP velta_fecha "%s" UTC)
endif()
set(velta_epoca_anterior "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${velta_fecha})
string(TIMESTAMP velta_fecha_changelog "%a, %d %b %Y %H:%M:%S +0000" UTC)
string(TIMESTAMP velta_mes "%m" UTC)
string(TIMESTAMP velta_anio "%Y" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${velta_epoca_anterior}")
math(EXPR velta_mes "${velta_mes} - 1")
set(velta_meses enero febrero marzo abril mayo junio julio agosto septiembre octubre noviembre diciembre)
list(GET velta_meses ${velta_mes} velta_mes)

set(velta_docs ${CMAKE_BINARY_DIR}/docs)
set(velta_script ${CMAKE_SOURCE_DIR}/cmake/VeltaDocumentos.cmake)
add_custom_command(OUTPUT ${velta_docs}/guia-de-la-oficina.md.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${velta_docs}
  COMMAND ${CMAKE_COMMAND} -DACCION=comprime -DENTRADA=${CMAKE_SOURCE_DIR}/docs/guia-de-la-oficina.md
    -DSALIDA=${velta_docs}/guia-de-la-oficina.md.gz -P ${velta_script}
  DEPENDS ${CMAKE_SOURCE_DIR}/docs/guia-de-la-oficina.md ${velta_script} VERBATIM)
add_custom_command(OUTPUT ${velta_docs}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${velta_docs}
  COMMAND ${CMAKE_COMMAND} -DACCION=changelog -DVERSION=${VELTA_VERSION} -DRELEASE=${PROJECT_VERSION}
    -DCONTACTO=${VELTA_CONTACTO} -DFECHA=${velta_fecha_changelog} -DSALIDA=${velta_docs}/changelog.gz -P ${velta_script}
  DEPENDS ${velta_script} VERBATIM)
set(velta_manuales "")
foreach(manual IN ITEMS "velta;1;control de la correspondencia oficial de la oficialía de partes"
    "velta-admin;8;administración de la base de datos de VELTA")
  list(GET manual 0 programa)
  list(GET manual 1 seccion)
  list(GET manual 2 nombre)
  add_custom_command(OUTPUT ${velta_docs}/${programa}.${seccion}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${velta_docs}
    COMMAND ${CMAKE_COMMAND} -DACCION=manual -DHELP2MAN=${VELTA_HELP2MAN} -DPROGRAMA=$<TARGET_FILE:${programa}>
      -DSECCION=${seccion} -DNOMBRE=${nombre} -DVERSION=${VELTA_VERSION} "-DMES=${velta_mes} de ${velta_anio}"
      -DINCLUIR=${CMAKE_SOURCE_DIR}/packaging/${programa}.h2m -DSALIDA=${velta_docs}/${programa}.${seccion}.gz
      -P ${velta_script}
    DEPENDS ${programa} ${CMAKE_SOURCE_DIR}/packaging/${programa}.h2m ${velta_script} VERBATIM)
  list(APPEND velta_manuales ${velta_docs}/${programa}.${seccion}.gz)
  install(FILES ${velta_docs}/${programa}.${seccion}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${seccion})
endforeach()
add_custom_target(velta-docs ALL
  DEPENDS ${velta_docs}/guia-de-la-oficina.md.gz ${velta_docs}/changelog.gz ${velta_manuales})
install(FILES ${velta_docs}/guia-de-la-oficina.md.gz ${velta_docs}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velta)
set(CPACK_PACKAGE_VERSION ${VELTA_VERSION})
set(CPACK_PACKAGE_CONTACT "${VELTA_CONTACTO}")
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
