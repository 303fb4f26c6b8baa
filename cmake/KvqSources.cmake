# Source lists are gathered by folder so that each folder's owner adds files without touching
# a shared list. CONFIGURE_DEPENDS makes a new file show up at the next build.
function(kvq_glob_sources out)
  set(result)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
         ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND result ${found})
  endforeach()
  list(SORT result)
  set(${out} ${result} PARENT_SCOPE)
endfunction()
