# add_layer(<name> <folder> <libraries...>): a library of every source below the folder. Its headers
# are included from the folder's parent, so that every include names its layer. What belongs to a
# program of its own is left out: main.cpp, and the synthesis of the sounds.
function(add_layer name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$|/sounds/synthesis/")
    add_library(${name} STATIC ${sources})
    cmake_path(ABSOLUTE_PATH folder)
    cmake_path(GET folder PARENT_PATH root)
    target_include_directories(${name} PUBLIC ${root})
    target_link_libraries(${name} ${ARGN})
endfunction()
