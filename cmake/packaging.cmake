# A Debian package of the installed tree (cmake --build <dir> --target package).
# The libraries the program links come from the binary (dpkg-shlibdeps); what it loads or runs at run
# time (libVLC and its plug-ins, the extractors' interpreter, a CJK fallback font) is named here.
include(GNUInstallDirs)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessamorph)
set(CPACK_PACKAGE_VENDOR "orvandel")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Plays many videos at once in an automatic grid")
# The extended description under the summary; CPack indents each line, "." separates paragraphs.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Every cell of the grid is an independent player with its own position, loop,
speed, zoom, volume, tracks, title and colour. Commands act on the video under
the pointer or on all of them; seeking can be synchronised across videos, and
one video can be shown alone while the others pause.
.
It opens local files, network streams and web pages of videos, and saves the
whole grid with numbered snapshots of it to a playlist file. Playback is done
by libVLC in worker processes, so that a hanging stream cannot freeze the
window.")
set(CPACK_PACKAGE_CONTACT "orvandel <orvandel@tessamorph.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://tessamorph.org)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libvlc5, vlc-plugin-base, vlc-plugin-video-output, python3, fonts-wqy-microhei | fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "yt-dlp, python3-streamlink")

# Documentation a Debian package carries: the copyright, the changelog and the manual page, the
# last two compressed as Debian wants them (gzip -9n: best, without a name or time stamp).
set(PACKAGE_DOC_SOURCE ${CMAKE_SOURCE_DIR}/resources/debian)
set(PACKAGE_DOC_OUT ${CMAKE_BINARY_DIR}/package-doc)
add_custom_command(
  OUTPUT ${PACKAGE_DOC_OUT}/changelog.gz ${PACKAGE_DOC_OUT}/tessamorph.1.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PACKAGE_DOC_OUT}
  COMMAND ${CMAKE_COMMAND} -E copy ${PACKAGE_DOC_SOURCE}/changelog ${PACKAGE_DOC_SOURCE}/tessamorph.1 ${PACKAGE_DOC_OUT}
  COMMAND gzip -9nf ${PACKAGE_DOC_OUT}/changelog ${PACKAGE_DOC_OUT}/tessamorph.1
  DEPENDS ${PACKAGE_DOC_SOURCE}/changelog ${PACKAGE_DOC_SOURCE}/tessamorph.1
  COMMENT "Compressing the changelog and the manual page"
  VERBATIM)
add_custom_target(package_doc ALL DEPENDS ${PACKAGE_DOC_OUT}/changelog.gz ${PACKAGE_DOC_OUT}/tessamorph.1.gz)
install(FILES ${PACKAGE_DOC_SOURCE}/copyright ${PACKAGE_DOC_OUT}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tessamorph)
install(FILES ${PACKAGE_DOC_OUT}/tessamorph.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

include(CPack)
