# The sounds are synthesised during the build. The program that does it links none of the layers,
# so they are baked again only when a recipe changes.
file(GLOB_RECURSE synthesis_sources CONFIGURE_DEPENDS src/content/sounds/synthesis/*.cpp)
add_executable(bake-sounds ${synthesis_sources} src/engine/audio/wave_file.cpp src/engine/math/random.cpp)
target_include_directories(bake-sounds PRIVATE src)
target_link_libraries(bake-sounds PRIVATE glm::glm)
set_target_properties(bake-sounds PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_custom_command(OUTPUT sounds.stamp
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${SHARE_FOLDER}/sounds
    COMMAND bake-sounds ${SHARE_FOLDER}/sounds
    COMMAND ${CMAKE_COMMAND} -E touch sounds.stamp
    DEPENDS bake-sounds
    COMMENT "Baking the sounds")
add_custom_target(sounds DEPENDS sounds.stamp)

# Whatever links the content needs the sounds, but compiling the content need not wait for them.
add_library(baked_sounds INTERFACE)
add_dependencies(baked_sounds sounds)
