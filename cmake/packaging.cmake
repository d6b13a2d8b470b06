# A Debian package of the installed tree (cmake --build <dir> --target package). The run-time
# dependencies are named by package: libVLC is loaded at run time, so the linker cannot find it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessamorph)
set(CPACK_PACKAGE_VENDOR "Tessamorph developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Plays many videos at once in an automatic grid")
set(CPACK_PACKAGE_CONTACT "Tessamorph developers <tessamorph@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libvlc5, libvlccore9, vlc-plugin-base, vlc-plugin-video-output, libqt5core5a (>= 5.15), libqt5gui5 (>= 5.15), libqt5widgets5 (>= 5.15), libqt5svg5 (>= 5.15), libqt5dbus5 (>= 5.15), libcurl4, libx11-6, python3")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "yt-dlp, python3-streamlink")
include(CPack)
