# The libraries of the page, static, from the prefix of scripts/web.sh, under
# the names the desktop build gets from pkg-config.
foreach(library IN ITEMS SDL2:SDL2 SDL2_MIXER:SDL2_mixer)
  string(REPLACE ":" ";" parts ${library})
  list(GET parts 0 name)
  list(GET parts 1 file)
  add_library(PkgConfig::${name} STATIC IMPORTED)
  set_target_properties(PkgConfig::${name} PROPERTIES
    IMPORTED_LOCATION ${GLIMDRA_WEB_PREFIX}/lib/lib${file}.a
    INTERFACE_INCLUDE_DIRECTORIES ${GLIMDRA_WEB_PREFIX}/include/SDL2)
endforeach()
set_property(TARGET PkgConfig::SDL2_MIXER PROPERTY INTERFACE_LINK_LIBRARIES PkgConfig::SDL2)

# The generators, the replay tool and the tests are programs for node: they
# read and write the real files of the build (NODERAWFS), grow their memory
# as the desktop's would, and end with their own exit status.
set(GLIMDRA_NODE_PROGRAM_LINK_OPTIONS -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)
