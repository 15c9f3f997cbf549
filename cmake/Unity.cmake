# Unity batches: a build configured with -DCMAKE_UNITY_BUILD=ON compiles its sources a batch at a
# time (CMAKE_UNITY_BUILD_BATCH_SIZE of them as one), which spares parsing the same headers again
# for each source. The test command's sanitizer builds use them; the Release build compiles each
# source alone, so a source that lacks an include of its own still fails there.
#
# Within a batch, names local to one source (an anonymous namespace, a static) meet the names of
# the sources before it: such names are given apart per file. A source that includes Xlib, whose
# macros (None, Bool, Status) break every source after it, is compiled on its own.
function(farwatch_unity_apart_from_xlib)
  if(NOT CMAKE_UNITY_BUILD)
    return()
  endif()
  foreach(source IN LISTS ARGN)
    file(STRINGS ${source} xlib REGEX "^#include <X11/" LIMIT_COUNT 1)
    if(xlib)
      set_source_files_properties(${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()
