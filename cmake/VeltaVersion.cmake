# The package's version: the release number and the number of commits behind the sources, which grows with every
# commit of a branch, so that apt takes each new package as newer than the one before it. Sources without git (a
# copied tree) get the release number, a zero and the configuration's UTC time ("1.0.0+20261213154400"): each
# such build is newer than the one before it and older than every counted one.
#
# Also runs as a script, printing the version of the sources given:
#   cmake -DVELTA_RELEASE=1.0 -DVELTA_SOURCES=DIR -P cmake/VeltaVersion.cmake
function(velta_version release sources out)
  find_package(Git QUIET)
  set(cuenta "")
  if(GIT_FOUND)
    # The tree may belong to another user than the one building (root making the package): git would refuse it.
    execute_process(COMMAND ${GIT_EXECUTABLE} -c safe.directory=* -C ${sources} rev-list --count HEAD
      OUTPUT_VARIABLE cuenta RESULT_VARIABLE resultado ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT resultado EQUAL 0)
      set(cuenta "")
    endif()
  endif()
  if(cuenta MATCHES "^[0-9]+$")
    set(${out} "${release}.${cuenta}" PARENT_SCOPE)
  else()
    string(TIMESTAMP momento "%Y%m%d%H%M%S" UTC)
    set(${out} "${release}.0+${momento}" PARENT_SCOPE)
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  velta_version(${VELTA_RELEASE} ${VELTA_SOURCES} version)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo ${version})
endif()
