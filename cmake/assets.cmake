# The build tree is laid out like an installation, bin/ beside share/verandel/, so a program finds
# its files in the same way in both.
set(SHARE_FOLDER ${PROJECT_BINARY_DIR}/share/verandel)
file(MAKE_DIRECTORY ${SHARE_FOLDER})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${SHARE_FOLDER}/assets SYMBOLIC)

# The fonts are the only content that comes from a package.
file(MAKE_DIRECTORY ${SHARE_FOLDER}/fonts)
foreach(font DejaVuSans DejaVuSans-Bold)
    find_file(${font}_FILE ${font}.ttf REQUIRED
        PATHS /usr/share/fonts /usr/local/share/fonts
        PATH_SUFFIXES truetype/dejavu dejavu dejavu-sans-fonts TTF)
    configure_file(${${font}_FILE} ${SHARE_FOLDER}/fonts/${font}.ttf COPYONLY)
endforeach()
