# Installation (cmake --install) and the Debian package (cpack -G DEB, ./build.sh package).
# gridel needs nothing at run time beyond its own binary (the vocabulary is built in) and, for
# PDF and SVG pages, its page drawer, which links cairo.
include(GNUInstallDirs)
set(CPACK_PACKAGE_CONTACT "GRIDEL maintainers <maintainers@users.noreply.c-seed-e1420982.example>")

install(TARGETS gridel gridel-wordlists RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The page drawer is run by gridel, not by hand (formats/PageRequest.h).
install(TARGETS gridel-pages RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/gridel)
# Manual pages are installed compressed, as Debian's are (man reads them either way).
set(GRIDEL_MAN_PAGES)
foreach(page gridel gridel-wordlists)
  set(compressed ${CMAKE_BINARY_DIR}/man/${page}.1.gz)
  add_custom_command(
    OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" sh ${CMAKE_SOURCE_DIR}/docs/man/${page}.1
            ${compressed}
    DEPENDS ${CMAKE_SOURCE_DIR}/docs/man/${page}.1
    VERBATIM)
  list(APPEND GRIDEL_MAN_PAGES ${compressed})
endforeach()
add_custom_target(gridel_man_pages ALL DEPENDS ${GRIDEL_MAN_PAGES})
install(FILES ${GRIDEL_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# bash-completion loads a command's completion from a file of the command's name.
set(GRIDEL_COMPLETION_DIR ${CMAKE_INSTALL_DATAROOTDIR}/bash-completion/completions)
install(FILES data/completion/gridel DESTINATION ${GRIDEL_COMPLETION_DIR})
install(FILES data/completion/gridel DESTINATION ${GRIDEL_COMPLETION_DIR} RENAME gridel-wordlists)

# The Debian copyright file: the program's own terms, then the origin and full terms of the
# bundled word lists exactly as data/SOURCES gives them, so the two never drift apart.
file(READ ${CMAKE_SOURCE_DIR}/data/SOURCES GRIDEL_SOURCES_TEXT)
string(REGEX REPLACE "\n+$" "" GRIDEL_SOURCES_TEXT "${GRIDEL_SOURCES_TEXT}")
# A field's continuation lines start with a blank; an empty line is written " .".
string(REGEX REPLACE "\n" "\n " GRIDEL_SOURCES_TEXT " ${GRIDEL_SOURCES_TEXT}")
string(REGEX REPLACE "\n [ \t]*(\n|$)" "\n .\\1" GRIDEL_SOURCES_TEXT "${GRIDEL_SOURCES_TEXT}")
string(REGEX REPLACE "\n [ \t]*(\n|$)" "\n .\\1" GRIDEL_SOURCES_TEXT "${GRIDEL_SOURCES_TEXT}")
configure_file(${CMAKE_SOURCE_DIR}/packaging/copyright.in ${CMAKE_BINARY_DIR}/copyright @ONLY)

install(FILES README.md data/SOURCES ${CMAKE_BINARY_DIR}/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME gridel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "GRIDEL")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "crossword compiler's assistant for the terminal")
# The long description, wrapped as control files are.
set(CPACK_PACKAGE_DESCRIPTION
    "GRIDEL helps people who set crossword puzzles. In an 80 x 25 full-screen
terminal program it finds every word that fits a pattern such as C..T, words
for two crossing slots, and six kinds of anagram (simple, sub-,
super-anagrams, words only of or without given letters, buried
combinations), and it edits crossword frames with slot search, grid fill,
clue numbering, clues, solving and printing. The same searches run from the
shell prompt (gridel find, anagram, cross) for pipes and scripts, with
export to .ipuz, Across Lite .puz, PDF and SVG. A British English vocabulary
with word categories and scores is built in; gridel-wordlists builds word
lists of one's own.")
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
# Debian ships its programs stripped.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The dependencies are worked out from the shared libraries the binaries link (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "bash-completion, man-db")
include(CPack)
