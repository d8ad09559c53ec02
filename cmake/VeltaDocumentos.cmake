# The documents the package installs beside the programs, made at build time (run as a script by the rules in
# VeltaPackage.cmake). Each is compressed as Debian's policy asks, with gzip -9n: no name or time stamp in the
# header, so that the same sources give the same bytes.
#
#   -DACCION=comprime  -DENTRADA=FILE -DSALIDA=FILE.gz
#   -DACCION=changelog -DVERSION=V -DRELEASE=R -DCONTACTO="Name <address>" -DFECHA="RFC 5322 date" -DSALIDA=FILE.gz
#   -DACCION=manual    -DHELP2MAN=PATH -DPROGRAMA=PATH -DSECCION=1|8 -DNOMBRE=TEXT -DVERSION=V -DMES=TEXT
#                      -DINCLUIR=FILE -DSALIDA=FILE.gz

function(comprime entrada salida)
  execute_process(COMMAND gzip -9nc "${entrada}" OUTPUT_FILE "${salida}" RESULT_VARIABLE resultado)
  if(NOT resultado EQUAL 0)
    message(FATAL_ERROR "gzip could not compress ${entrada}")
  endif()
endfunction()

if(ACCION STREQUAL "comprime")
  comprime("${ENTRADA}" "${SALIDA}")

elseif(ACCION STREQUAL "changelog")
  # The package is its own upstream (a native package): one entry, the release and the version it was made as.
  file(WRITE "${SALIDA}.txt"
    "velta (${VERSION}) stable; urgency=medium\n\n"
    "  * VELTA ${VERSION}, de la entrega ${RELEASE}.\n\n"
    " -- ${CONTACTO}  ${FECHA}\n")
  comprime("${SALIDA}.txt" "${SALIDA}")
  file(REMOVE "${SALIDA}.txt")

elseif(ACCION STREQUAL "manual")
  # help2man writes the page from the program's own --help, so that the two never disagree. It speaks the C
  # locale's English in the headings it adds (a Spanish locale need not exist on the build machine): those are put
  # in Spanish here, and the help's "uso:" line becomes the synopsis.
  if(SECCION STREQUAL "8")
    set(manual "Administración del sistema")
  else()
    set(manual "Órdenes de usuario")
  endif()
  get_filename_component(programa "${PROGRAMA}" NAME)
  # A program built with the sanitizers reports no leaks here, as scripts/test-sanitizers has its tests do.
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
      "${HELP2MAN}" --locale=C.UTF-8 --no-info --section=${SECCION} "--version-string=${VERSION}"
      "--include=${INCLUIR}" "--output=${SALIDA}.roff" "${PROGRAMA}"
    RESULT_VARIABLE resultado ERROR_VARIABLE error)
  if(NOT resultado EQUAL 0)
    message(FATAL_ERROR "help2man could not read ${programa} --help: ${error}")
  endif()
  # help2man takes its own arguments as Latin-1: the texts with accents are written here instead.
  file(READ "${SALIDA}.roff" pagina)
  string(REGEX REPLACE "\n\\.TH ([^ ]+) \"([0-9])\"[^\n]*" "\n.TH \\1 \"\\2\" \"${MES}\" \"VELTA ${VERSION}\" \"${manual}\""
    pagina "${pagina}")
  string(REGEX REPLACE "\n\\.SH NAME\n([^ \n]+) [^\n]*" "\n.SH NOMBRE\n\\1 \\\\- ${NOMBRE}" pagina "${pagina}")
  # The help's "uso:" line is the synopsis, without the fonts help2man gives its options.
  if(pagina MATCHES "\n\\.SH DESCRIPTION\nuso: ([^ \n]+) ?([^\n]*)\n")
    set(orden "${CMAKE_MATCH_1}")
    string(REPLACE "\\fB" "" uso "${CMAKE_MATCH_2}")
    string(REPLACE "\\fR" "" uso "${uso}")
    string(REPLACE "${CMAKE_MATCH_0}" "\n.SH SINOPSIS\n.B ${orden}\n${uso}\n.SH DESCRIPCIÓN\n" pagina "${pagina}")
  endif()
  foreach(par IN ITEMS "SYNOPSIS;SINOPSIS" "DESCRIPTION;DESCRIPCIÓN" "OPTIONS;OPCIONES" "FILES;ARCHIVOS"
      "ENVIRONMENT;ENTORNO" "\"SEE ALSO\";\"VÉASE TAMBIÉN\"")
    list(GET par 0 ingles)
    list(GET par 1 espaniol)
    string(REPLACE "\n.SH ${ingles}\n" "\n.SH ${espaniol}\n" pagina "${pagina}")
  endforeach()
  if(NOT pagina MATCHES "\n\\.SH SINOPSIS\n")
    message(FATAL_ERROR "${programa} --help does not begin with its \"uso:\" line")
  endif()
  file(WRITE "${SALIDA}.roff" "${pagina}")
  comprime("${SALIDA}.roff" "${SALIDA}")
  file(REMOVE "${SALIDA}.roff")

else()
  message(FATAL_ERROR "VeltaDocumentos.cmake: unknown ACCION '${ACCION}'")
endif()
