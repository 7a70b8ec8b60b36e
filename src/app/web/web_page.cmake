# The game as a web page: platformer.js and platformer.wasm, the data folder (with the font the
# UI uses) packed as platformer.data, and index.html, all in the build folder's top.
add_executable(platformer ${CMAKE_CURRENT_SOURCE_DIR}/web/web_main.cpp)
target_link_libraries(platformer PRIVATE platformer_app)
set_target_properties(platformer PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
target_link_options(platformer PRIVATE
  -sALLOW_MEMORY_GROWTH=1
  -sFORCE_FILESYSTEM=1
  -sEXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency']
  # SDL's browser code calls library functions of emscripten's; their names start with a
  # dollar sign, which does not survive the build tool's command lines, hence the file.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_SOURCE_DIR}/web/library_functions.json
  -lidbfs.js
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/data@/data")
set_property(TARGET platformer APPEND PROPERTY LINK_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/index.html)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/web/index.html ${PROJECT_BINARY_DIR}/index.html COPYONLY)
# A changed data file is packed again.
file(GLOB_RECURSE web_data_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/*)
set_property(TARGET platformer APPEND PROPERTY LINK_DEPENDS ${web_data_files})
