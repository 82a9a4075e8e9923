# The installed client and its packages: `cmake --install` lays it out, `cpack` (through
# scripts/package.sh) packs it, a .deb on Linux and a drag-and-drop image on macOS.
include(GNUInstallDirs)

set(ULVO_APP_ID ulvo-desktop) # executable, desktop entry and icon name
set(ULVO_PACKAGE_MAINTAINER "ULVO desktop team <desktop@ulvo.invalid>" CACHE STRING
    "Maintainer named in the client's packages")
set(ULVO_LOGO ${CMAKE_SOURCE_DIR}/assets/images/ulvologo.svg)
set(ULVO_MODULE_TARGETS "")
foreach(module ulvo_webengine ulvo_pdf ulvo_charts)
    if(TARGET ${module})
        list(APPEND ULVO_MODULE_TARGETS ${module})
    endif()
endforeach()

# The icon in the sizes desktops ask for, drawn from the logo when it changes.
add_executable(ulvo_make_app_icons ${CMAKE_SOURCE_DIR}/scripts/make_app_icons.cpp)
target_link_libraries(ulvo_make_app_icons PRIVATE Qt6::Gui Qt6::Svg)
target_compile_options(ulvo_make_app_icons PRIVATE ${ULVO_WARNING_FLAGS})
set_target_properties(ulvo_make_app_icons PROPERTIES UNITY_BUILD OFF)
set(ULVO_ICON_DIR ${CMAKE_BINARY_DIR}/icons)

if(APPLE)
    # An app bundle: Contents/MacOS/ULVO, the modules in Contents/PlugIns, the icon in Resources.
    set(ULVO_BUNDLE_NAME ULVO)
    set(iconset ${ULVO_ICON_DIR}/${ULVO_APP_ID}.iconset)
    set(icns ${ULVO_ICON_DIR}/${ULVO_APP_ID}.icns)
    set(targets "")
    foreach(side 16 32 128 256 512)
        math(EXPR twice "${side} * 2")
        list(APPEND targets ${side}:${iconset}/icon_${side}x${side}.png
            ${twice}:${iconset}/icon_${side}x${side}@2x.png)
    endforeach()
    add_custom_command(OUTPUT ${icns}
        COMMAND ulvo_make_app_icons ${ULVO_LOGO} ${targets}
        COMMAND iconutil -c icns -o ${icns} ${iconset}
        DEPENDS ulvo_make_app_icons ${ULVO_LOGO} VERBATIM)
    add_custom_target(ulvo_app_icons DEPENDS ${icns})
    add_dependencies(ulvo-desktop ulvo_app_icons)
    target_sources(ulvo-desktop PRIVATE ${icns})
    set_source_files_properties(${icns} TARGET_DIRECTORY ulvo-desktop PROPERTIES
        GENERATED TRUE MACOSX_PACKAGE_LOCATION Resources)
    set_target_properties(ulvo-desktop PROPERTIES
        MACOSX_BUNDLE TRUE
        OUTPUT_NAME ${ULVO_BUNDLE_NAME}
        MACOSX_BUNDLE_INFO_PLIST ${CMAKE_SOURCE_DIR}/cmake/Info.plist.in
        MACOSX_BUNDLE_BUNDLE_NAME ${ULVO_BUNDLE_NAME}
        MACOSX_BUNDLE_GUI_IDENTIFIER org.ulvo.desktop
        MACOSX_BUNDLE_SHORT_VERSION_STRING ${ULVO_CLIENT_VERSION}
        MACOSX_BUNDLE_BUNDLE_VERSION ${ULVO_CLIENT_VERSION}
        MACOSX_BUNDLE_ICON_FILE ${ULVO_APP_ID}.icns)
    # The bundle in the build tree runs too: its modules are copied in after each build.
    set(plugins $<TARGET_BUNDLE_CONTENT_DIR:ulvo-desktop>/PlugIns)
    set(copies "")
    foreach(module ${ULVO_MODULE_TARGETS})
        list(APPEND copies COMMAND ${CMAKE_COMMAND} -E copy_if_different
            $<TARGET_FILE:${module}> ${plugins}/)
    endforeach()
    add_custom_target(ulvo_bundle_modules ALL
        COMMAND ${CMAKE_COMMAND} -E make_directory ${plugins} ${copies} VERBATIM)
    add_dependencies(ulvo_bundle_modules ulvo-desktop ${ULVO_MODULE_TARGETS})

    install(TARGETS ulvo-desktop BUNDLE DESTINATION .)
    install(TARGETS ${ULVO_MODULE_TARGETS}
        LIBRARY DESTINATION ${ULVO_BUNDLE_NAME}.app/Contents/PlugIns)
    # Qt's frameworks and plugins into the bundle, also those only the modules link (the web
    # engine with its helper process, the PDF and chart libraries).
    find_program(ULVO_MACDEPLOYQT macdeployqt HINTS ${QT6_INSTALL_PREFIX}/bin REQUIRED)
    set(bundle "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${ULVO_BUNDLE_NAME}.app")
    set(deploy_args "")
    foreach(module ${ULVO_MODULE_TARGETS})
        string(APPEND deploy_args
            " \"-executable=${bundle}/Contents/PlugIns/${module}${CMAKE_SHARED_MODULE_SUFFIX}\"")
    endforeach()
    install(CODE "execute_process(COMMAND \"${ULVO_MACDEPLOYQT}\" \"${bundle}\"${deploy_args}
        COMMAND_ERROR_IS_FATAL ANY)")

    set(CPACK_GENERATOR DragNDrop)
    set(CPACK_DMG_VOLUME_NAME ${ULVO_BUNDLE_NAME})
    set(CPACK_DMG_FORMAT UDBZ)
    set(CPACK_PACKAGE_FILE_NAME ${ULVO_APP_ID}-${ULVO_CLIENT_VERSION})
else()
    set(sizes 16 22 24 32 48 64 128 256 512)
    set(targets "")
    set(pngs "")
    foreach(side ${sizes})
        set(png ${ULVO_ICON_DIR}/hicolor/${side}x${side}/apps/${ULVO_APP_ID}.png)
        list(APPEND targets ${side}:${png})
        list(APPEND pngs ${png})
    endforeach()
    add_custom_command(OUTPUT ${pngs}
        COMMAND ulvo_make_app_icons ${ULVO_LOGO} ${targets}
        DEPENDS ulvo_make_app_icons ${ULVO_LOGO} VERBATIM)
    add_custom_target(ulvo_app_icons ALL DEPENDS ${pngs})

    install(TARGETS ulvo-desktop RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    # A folder of the client's own: the executable looks for its modules there and nowhere else.
    install(TARGETS ${ULVO_MODULE_TARGETS} LIBRARY DESTINATION lib/ulvo-desktop)
    install(FILES ${CMAKE_SOURCE_DIR}/assets/desktop/${ULVO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${ULVO_LOGO} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${ULVO_APP_ID}.svg)
    install(DIRECTORY ${ULVO_ICON_DIR}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

    # Where Debian looks for them: the copyright file, and the changelog of a native package,
    # compressed without a name or time stamp so that it is the same at every build.
    set(doc ${CMAKE_BINARY_DIR}/doc)
    configure_file(${CMAKE_SOURCE_DIR}/cmake/debian/changelog.in ${doc}/changelog.txt @ONLY)
    add_custom_command(OUTPUT ${doc}/changelog.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${doc}/changelog.txt ${doc}/changelog
        COMMAND gzip -9nf ${doc}/changelog
        DEPENDS ${doc}/changelog.txt VERBATIM)
    add_custom_target(ulvo_package_docs ALL DEPENDS ${doc}/changelog.gz)
    install(FILES ${doc}/changelog.gz ${CMAKE_SOURCE_DIR}/cmake/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${ULVO_APP_ID})

    set(CPACK_GENERATOR DEB)
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # ulvo-desktop_<version>_<arch>.deb
    # What it links, from the libraries' own packages; then what it loads without linking: the
    # web engine's helper process.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6webenginecore6-bin")
    # Wayland sessions, the credential store that keeps a user signed in, the chat's emoji.
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, gnome-keyring, fonts-noto-color-emoji")
    set(CPACK_DEBIAN_PACKAGE_SECTION education)
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ULVO_SITE_URL})
endif()

set(CPACK_PACKAGE_NAME ${ULVO_APP_ID})
set(CPACK_PACKAGE_VENDOR ULVO)
set(CPACK_PACKAGE_VERSION ${ULVO_CLIENT_VERSION})
set(CPACK_PACKAGE_CONTACT ${ULVO_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Desktop client of the ULVO teaching platform")
set(CPACK_PACKAGE_DESCRIPTION
    "Students follow courses, live classes, recordings, documents and exams; teachers schedule and run classes and upload their material.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY ${ULVO_APP_ID})
# Packaged programs carry no debug information.
set(CPACK_STRIP_FILES ON)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/packages)
include(CPack)
