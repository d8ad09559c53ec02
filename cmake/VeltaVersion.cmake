# The package's version: the release number and the number of commits behind the sources, which grows with every
# commit of a branch, so that apt takes each new package as newer than the one before it. Sources without git (a
# copied tree) get the release number, a zero and the configuration's UTC time ("1.0.0+20261213154400"): each
# such build is newer than the one before it and older than every counted one. Only the sources' own .git counts:
# a copy unpacked inside another repository (a home folder kept in git, say) would otherwise be numbered by that
# repository's commits, which could outrank every real release.
#
# A shallow clone (git clone --depth N) holds only the last N commits: counted, its package would be older to apt
# than every earlier one. A build for a package (VELTA_PACKAGE, as scripts/package configures it) fetches the rest
# of the history first (git fetch --unshallow) and, when it cannot, stops saying why and what to run; any other
# build numbers it as sources without git.
#
# Also runs as a script, printing the version of the sources given:
#   cmake -DVELTA_RELEASE=1.0 -DVELTA_SOURCES=DIR [-DVELTA_PACKAGE=ON] -P cmake/VeltaVersion.cmake
function(velta_version release sources out)
  find_package(Git QUIET)
  set(cuenta "")
  if(GIT_FOUND AND EXISTS "${sources}/.git")
    # The tree may belong to another user than the one building (root making the package): git would refuse it.
    set(git ${GIT_EXECUTABLE} -c safe.directory=* -C ${sources})
    execute_process(COMMAND ${git} rev-parse --is-shallow-repository
      OUTPUT_VARIABLE superficial ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(superficial STREQUAL "true" AND VELTA_PACKAGE)
      # Never a question on the terminal: a repository that asks for a password is one this build cannot reach.
      execute_process(COMMAND ${CMAKE_COMMAND} -E env GIT_TERMINAL_PROMPT=0 ${git} fetch --quiet --unshallow
        RESULT_VARIABLE resultado ERROR_VARIABLE error OUTPUT_QUIET ERROR_STRIP_TRAILING_WHITESPACE)
      string(REGEX REPLACE "\n+" " " error "${error}")
      if(NOT resultado EQUAL 0)
        execute_process(COMMAND ${git} rev-list --count HEAD OUTPUT_VARIABLE tenidos ERROR_QUIET
          OUTPUT_STRIP_TRAILING_WHITESPACE)
        message(FATAL_ERROR "${sources} is a shallow clone (git clone --depth): it holds ${tenidos} of its "
          "branch's commits, so its package would be numbered ${release}.${tenidos}, which apt takes as older than "
          "every package made before it. 'git fetch --unshallow' could not fetch the rest of the history: ${error}\n"
          "Run 'git -C ${sources} fetch --unshallow' where the repository it was cloned from can be reached (or "
          "clone it again without --depth), then run scripts/package again.")
      endif()
      set(superficial "false")
    endif()
    if(NOT superficial STREQUAL "true")
      execute_process(COMMAND ${git} rev-list --count HEAD
        OUTPUT_VARIABLE cuenta RESULT_VARIABLE resultado ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
      if(NOT resultado EQUAL 0)
        set(cuenta "")
      endif()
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
