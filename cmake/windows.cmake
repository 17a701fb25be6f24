# SDL2 and SDL2_mixer for Windows are static libraries, so the program needs
# everything they link against too: the static flags of their pkg-config
# files, which also bring SDL's WinMain and the GUI subsystem.
foreach(module IN ITEMS SDL2:sdl2 SDL2_MIXER:SDL2_mixer)
  string(REPLACE ":" ";" parts ${module})
  list(GET parts 0 prefix)
  list(GET parts 1 package)
  pkg_check_modules(${prefix} REQUIRED ${package})
  add_library(PkgConfig::${prefix} INTERFACE IMPORTED)
  set_target_properties(PkgConfig::${prefix} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${${prefix}_STATIC_INCLUDE_DIRS}"
    INTERFACE_COMPILE_OPTIONS "${${prefix}_STATIC_CFLAGS_OTHER}"
    INTERFACE_LINK_LIBRARIES "${${prefix}_STATIC_LDFLAGS}")
endforeach()

# The few files that include the Windows headers want no min and max macros.
add_compile_definitions(NOMINMAX WIN32_LEAN_AND_MEAN)
