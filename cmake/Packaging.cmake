# Installation and the Debian package.
#
#   /usr/lib/orvanta/orvanta            the program
#   /usr/bin/orvanta [COURSE]           launcher (umask 002), default course selko
#   /usr/bin/orvanta-cli                the command-line tool
#   /var/lib/orvanta/<course>/          each sample installation, with a link
#                                       "orvanta" to the program (the program
#                                       works in the folder it is started from)
#   /var/lib/orvanta/media/             their shared media root (cfg.ini: ..\media)
#   /usr/share/applications/orvanta-<course>.desktop, icons/hicolor/256x256/apps/orvanta.png
# orvanta-setup-shared (run by the package after installing) gives the course
# folders to group orvanta, group-writable and setgid.
include(GNUInstallDirs)
set(ORVANTA_STATE_DIR "/var/lib/orvanta" CACHE PATH "Where the shared, writable course installations go")
set(ORVANTA_GROUP "orvanta")
set(ORVANTA_COURSES selko varda)

install(TARGETS orvanta RUNTIME DESTINATION lib/orvanta)
install(TARGETS orvanta-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

configure_file(${PROJECT_SOURCE_DIR}/packaging/orvanta.in ${CMAKE_BINARY_DIR}/packaging/orvanta @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/orvanta-setup-shared.in
               ${CMAKE_BINARY_DIR}/packaging/orvanta-setup-shared @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/packaging/orvanta DESTINATION ${CMAKE_INSTALL_BINDIR})
install(PROGRAMS ${CMAKE_BINARY_DIR}/packaging/orvanta-setup-shared DESTINATION lib/orvanta)
foreach(course ${ORVANTA_COURSES})
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/orvanta-${course}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/packaging/orvanta.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)

# The sample installations: everything but what learners or a run left there.
# They are laid out after configuring (scripts/build-sample.sh), so whether
# they exist is asked when installing: a package without its courses would be
# of no use, and is refused with the command that makes them.
install(CODE "if(NOT EXISTS \"${ORVANTA_SAMPLE_DIR}/selko/resource.dll\")
  message(FATAL_ERROR \"No sample installations in ${ORVANTA_SAMPLE_DIR}: run scripts/build-sample.sh ${ORVANTA_SAMPLE_DIR} first\")
endif()")
foreach(course ${ORVANTA_COURSES} media)
  install(DIRECTORY ${ORVANTA_SAMPLE_DIR}/${course} DESTINATION ${ORVANTA_STATE_DIR}
          USE_SOURCE_PERMISSIONS
          REGEX "/Users/.+" EXCLUDE
          REGEX "/(orvanta|tmp\\.dct|tmp\\.lat|usr_tmp\\.wav|tmp\\.html)$" EXCLUDE)
endforeach()
foreach(course ${ORVANTA_COURSES})
  install(CODE "file(CREATE_LINK \"\${CMAKE_INSTALL_PREFIX}/lib/orvanta/orvanta\"
                 \"\$ENV{DESTDIR}${ORVANTA_STATE_DIR}/${course}/orvanta\" SYMBOLIC)")
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvanta)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Orvanta maintainers <orvanta@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Orvanta 6.0 English course player with the sample courses")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The libraries the program links are found by dpkg-shlibdeps; what it loads
# at run time (playback back-ends, the acoustic model, the fonts its layouts
# need, addgroup for the shared folders) the tools cannot see.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "adduser, pocketsphinx-en-us, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-plugins-bad, gstreamer1.0-libav, fonts-dejavu-core, fonts-dejavu-extra, fonts-liberation, fonts-wine, fonts-crosextra-carlito")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/packaging/postinst)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
