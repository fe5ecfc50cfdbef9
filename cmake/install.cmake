# The program looks for ../share/verandel from its own folder, so an installation can be moved.
install(TARGETS verandel DESTINATION bin)
install(DIRECTORY assets ${SHARE_FOLDER}/fonts ${SHARE_FOLDER}/sounds DESTINATION share/verandel)
install(FILES assets/img/verandel.svg DESTINATION share/icons/hicolor/scalable/apps)

# The entry names the program in full, and its place is only known while installing.
install(CODE "
    cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
    configure_file([[${PROJECT_SOURCE_DIR}/desktop/verandel.desktop.in]]
                   [[${PROJECT_BINARY_DIR}/verandel.desktop]] @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/verandel.desktop DESTINATION share/applications)
