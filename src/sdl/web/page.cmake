# The page: glimdra.html (the shell below with the game's script), glimdra.js,
# glimdra.wasm and glimdra.data (the artwork and sound bank, preloaded
# read-only under /shared/DATA) at the top of the build.
set(page_dir ${CMAKE_CURRENT_SOURCE_DIR}/web)
set(page_data ${CMAKE_BINARY_DIR}/page-data)
set(page_data_stamp ${page_data}/staged.stamp)

add_custom_target(glimdra_page_data
  COMMAND ${CMAKE_COMMAND} -DFROM=${GLIMDRA_DATA_DIR} -DTO=${page_data}/DATA -DSTAMP=${page_data_stamp}
          -P ${page_dir}/stage_data.cmake
  COMMENT "Staging the page's DATA"
  VERBATIM)
add_dependencies(glimdra_page_data glimdra_sound_bank glimdra_gfx)

add_executable(glimdra ${page_dir}/page_main.cpp)
target_link_libraries(glimdra PRIVATE glimdra_sdl)
target_compile_definitions(glimdra PRIVATE GLIMDRA_VERSION="${PROJECT_VERSION}")
add_dependencies(glimdra glimdra_page_data)
set_target_properties(glimdra PROPERTIES
  SUFFIX ".html"
  LINK_DEPENDS "${page_dir}/glimdra.html;${page_dir}/pre.js;${page_dir}/library_funcs.json;${page_data_stamp}")
# No ASYNCIFY: the page's main returns and the browser's timers run the
# steps, so nothing ever blocks. SDL 2.26's script calls two library
# functions this Emscripten leaves out unless asked (a file, since a '$' in
# the option does not survive the Makefile).
target_link_options(glimdra PRIVATE
  -Os
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sMINIFY_HTML=0
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${page_dir}/library_funcs.json
  -lidbfs.js
  "SHELL:--pre-js ${page_dir}/pre.js"
  "SHELL:--shell-file ${page_dir}/glimdra.html"
  "SHELL:--preload-file ${page_data}/DATA@/shared/DATA")

# The tab's icon: the game's own, as the desktop's 32 x 32 icon.
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/glimdra.png
  COMMAND glimdra-assets --icons ${CMAKE_BINARY_DIR}/icons
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_BINARY_DIR}/icons/hicolor/32x32/apps/glimdra.png
          ${CMAKE_BINARY_DIR}/glimdra.png
  DEPENDS glimdra-assets
  COMMENT "Drawing the page's icon"
  VERBATIM)
add_custom_target(glimdra_page_icon ALL DEPENDS ${CMAKE_BINARY_DIR}/glimdra.png)
