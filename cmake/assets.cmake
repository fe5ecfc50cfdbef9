# The build tree is laid out like an installation, bin/ beside share/verandel/, so a program finds
# its files in the same way in both.
set(SHARE_FOLDER ${PROJECT_BINARY_DIR}/share/verandel)
file(MAKE_DIRECTORY ${SHARE_FOLDER})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${SHARE_FOLDER}/assets SYMBOLIC)
