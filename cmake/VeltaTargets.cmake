# The folders a library's sources and its users reach with #include "<folder>/...": a tree made at configure time of
# links to the library's own folders under src/. A library sees its own tree and, through its links, those of the
# libraries it links, so that a screen subsystem that includes another's header does not compile.
function(velta_include_tree name folders out)
  set(tree ${CMAKE_BINARY_DIR}/velta-include/${name})
  file(REMOVE_RECURSE ${tree})
  file(MAKE_DIRECTORY ${tree})
  foreach(folder IN LISTS folders)
    get_filename_component(leaf ${folder} NAME)
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${tree}/${leaf} SYMBOLIC)
  endforeach()
  set(${out} ${tree} PARENT_SCOPE)
endfunction()

# One static library per layer or screen subsystem, its sources found by folder so that adding a file needs no CMake
# edit. LINK names what it may use: the libraries below it, whose folders it may then include.
function(velta_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;EXCLUDE;LINK" ${ARGN})
  set(sources)
  foreach(folder IN LISTS ARG_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h ${CMAKE_SOURCE_DIR}/${folder}/*.qrc)
    list(APPEND sources ${found})
  endforeach()
  foreach(pattern IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  velta_include_tree(${name} "${ARG_FOLDERS}" tree)
  if(NOT sources)
    # A layer with no files yet still exists as a target, so that others can link to it.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${tree})
    target_link_libraries(${name} INTERFACE ${ARG_LINK})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  # An incremental Ninja build does not run moc again for a file added since the last build (CMake 3.25):
  # when the list of files changes, drop the moc step's stamp so that it runs.
  set(lista ${CMAKE_BINARY_DIR}/velta-fuentes/${name}.txt)
  string(JOIN "\n" actual ${sources})
  set(anterior "")
  if(EXISTS ${lista})
    file(READ ${lista} anterior)
  endif()
  if(NOT actual STREQUAL anterior)
    file(WRITE ${lista} "${actual}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
  endif()
  target_include_directories(${name} PUBLIC ${tree})
  target_link_libraries(${name} PUBLIC ${ARG_LINK})
endfunction()

# Compiles a target against a library found by pkg-config (prefix, as in PkgConfig::<prefix>) without linking it:
# its headers, and its soname as VELTA_SONAME_<name>, for db/BibliotecaDiferida.h to load it (QLibrary) when the program
# first calls it.
function(velta_deferred_library target prefix name)
  list(GET ${prefix}_LINK_LIBRARIES 0 archivo)
  execute_process(COMMAND ${CMAKE_READELF} -d ${archivo} OUTPUT_VARIABLE dinamica RESULT_VARIABLE codigo)
  string(REGEX MATCH "soname: \\[([A-Za-z0-9._+-]+)\\]" encontrado "${dinamica}")
  if(NOT codigo EQUAL 0 OR NOT encontrado)
    message(FATAL_ERROR "${archivo} names no soname (readelf: ${CMAKE_READELF})")
  endif()
  target_include_directories(${target} PRIVATE $<TARGET_PROPERTY:PkgConfig::${prefix},INTERFACE_INCLUDE_DIRECTORIES>)
  target_compile_definitions(${target} PRIVATE VELTA_SONAME_${name}="${CMAKE_MATCH_1}")
endfunction()
