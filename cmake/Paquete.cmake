# SPDX-License-Identifier: GPL-3.0-or-later
# Installing and packaging. `cmake --install` puts the program in libexec with a launcher in
# bin that starts it beside its data file, plus what a desktop expects: the menu entry, the
# icons of the hicolor theme, the AppStream metadata and the manual page. `cpack -G DEB`
# from the build folder (or tools/paquete.sh) turns the same install into a Debian package.
include(GNUInstallDirs)

# The desktop entry, the metadata, the software centres and the running program's windows
# know Crisolan by this name.
set(CRISOLAN_ID org.debichem.crisolan)
target_compile_definitions(crisolan_ui PRIVATE CRISOLAN_ENTRADA_ESCRITORIO="${CRISOLAN_ID}")
set(CRISOLAN_SCREENSHOT "${CRISOLAN_HOME_PAGE}screenshots/crisolan.png" CACHE STRING
    "Address of the screenshot that software centres show (tools/install/screenshot.png)")
set(CRISOLAN_MAINTAINER "Crisolan developers <crisolan@localhost>" CACHE STRING
    "Maintainer named in the Debian package")

set(CRISOLAN_CARPETA_DATOS ${CMAKE_INSTALL_DATADIR}/crisolan)
set(CRISOLAN_CARPETA_PROGRAMA ${CMAKE_INSTALL_LIBEXECDIR}/crisolan)
set(CRISOLAN_INSTALAR ${CMAKE_CURRENT_SOURCE_DIR}/tools/install)
set(CRISOLAN_GENERADOS ${CMAKE_CURRENT_BINARY_DIR}/instalar)

install(TARGETS crisolan RUNTIME DESTINATION ${CRISOLAN_CARPETA_PROGRAMA})
# The window's module, which the program loads from its own folder, and the core they share,
# which the program's and the module's run path ($ORIGIN) finds there.
install(TARGETS crisolan_ventana LIBRARY DESTINATION ${CRISOLAN_CARPETA_PROGRAMA})
install(TARGETS crisolan_core LIBRARY DESTINATION ${CRISOLAN_CARPETA_PROGRAMA})
# The data file, the element texts in Spanish, the nuclides and the further properties, read
# beside each other.
install(FILES data/crisolan.dat data/crisolan-es.dat data/crisolan-isotopes.dat
    data/crisolan-properties.dat DESTINATION ${CRISOLAN_CARPETA_DATOS})

# The launcher finds the program, and the program its data file, from their own places, so
# the install can move and the program starts in the user's folder.
file(RELATIVE_PATH RUTA_PROGRAMA /${CMAKE_INSTALL_BINDIR} /${CRISOLAN_CARPETA_PROGRAMA}/crisolan)
file(RELATIVE_PATH RUTA_DATOS_INSTALADOS /${CRISOLAN_CARPETA_PROGRAMA}
     /${CRISOLAN_CARPETA_DATOS}/crisolan.dat)
target_compile_definitions(crisolan PRIVATE CRISOLAN_DATOS_INSTALADOS="${RUTA_DATOS_INSTALADOS}")
configure_file(${CRISOLAN_INSTALAR}/crisolan.in ${CRISOLAN_GENERADOS}/crisolan @ONLY)
install(PROGRAMS ${CRISOLAN_GENERADOS}/crisolan DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${CRISOLAN_INSTALAR}/${CRISOLAN_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${CRISOLAN_INSTALAR}/${CRISOLAN_ID}.metainfo.xml.in
               ${CRISOLAN_GENERADOS}/${CRISOLAN_ID}.metainfo.xml @ONLY)
install(FILES ${CRISOLAN_GENERADOS}/${CRISOLAN_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Icons: the bitmaps that tools/artwork paints, one per size, and the drawing for any size.
set(CRISOLAN_ICONOS ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
foreach(lado 16 32 48 64 128 256)
    install(FILES ${CRISOLAN_INSTALAR}/icons/crisolan-${lado}.png RENAME crisolan.png
            DESTINATION ${CRISOLAN_ICONOS}/${lado}x${lado}/apps)
endforeach()
install(FILES ${CRISOLAN_INSTALAR}/icons/crisolan.svg DESTINATION ${CRISOLAN_ICONOS}/scalable/apps)

# The manual page, compressed as Debian keeps them; -n leaves the time out of the file.
find_program(CRISOLAN_GZIP gzip REQUIRED)
configure_file(${CRISOLAN_INSTALAR}/crisolan.1.in ${CRISOLAN_GENERADOS}/crisolan.1 @ONLY)
add_custom_command(OUTPUT ${CRISOLAN_GENERADOS}/crisolan.1.gz
    COMMAND ${CRISOLAN_GZIP} -9nf -k ${CRISOLAN_GENERADOS}/crisolan.1
    DEPENDS ${CRISOLAN_GENERADOS}/crisolan.1
    COMMENT "Compressing the manual page")
add_custom_target(crisolan_manual ALL DEPENDS ${CRISOLAN_GENERADOS}/crisolan.1.gz)
install(FILES ${CRISOLAN_GENERADOS}/crisolan.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The same page in Spanish, where man finds it for a Spanish locale.
configure_file(${CRISOLAN_INSTALAR}/crisolan.es.1.in ${CRISOLAN_GENERADOS}/es/crisolan.1 @ONLY)
add_custom_command(OUTPUT ${CRISOLAN_GENERADOS}/es/crisolan.1.gz
    COMMAND ${CRISOLAN_GZIP} -9nf -k ${CRISOLAN_GENERADOS}/es/crisolan.1
    DEPENDS ${CRISOLAN_GENERADOS}/es/crisolan.1
    COMMENT "Compressing the Spanish manual page")
add_custom_target(crisolan_manual_es ALL DEPENDS ${CRISOLAN_GENERADOS}/es/crisolan.1.gz)
install(FILES ${CRISOLAN_GENERADOS}/es/crisolan.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/es/man1)

# The licences: the program's and the data sets' behind the data file, in Debian's
# machine-readable form, and the changes file Debian packages carry, dated like every
# file of the package (below).
set(CRISOLAN_DOC ${CMAKE_INSTALL_DATADIR}/doc/crisolan)
install(FILES ${CRISOLAN_INSTALAR}/copyright DESTINATION ${CRISOLAN_DOC})
# Reproducible builds: the package's dates are the last commit's (SOURCE_DATE_EPOCH, when
# the builder does not set it), so the same sources give the same package.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    find_package(Git QUIET)
    if(GIT_FOUND)
        execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
            WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
            OUTPUT_VARIABLE CRISOLAN_EPOCA OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
    if(CRISOLAN_EPOCA)
        set(ENV{SOURCE_DATE_EPOCH} ${CRISOLAN_EPOCA})
    endif()
endif()
set(CRISOLAN_EPOCA $ENV{SOURCE_DATE_EPOCH})
set(CRISOLAN_REVISION 1)
# string(TIMESTAMP) takes SOURCE_DATE_EPOCH when it is set.
string(TIMESTAMP CRISOLAN_FECHA "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${CRISOLAN_INSTALAR}/changelog.Debian.in ${CRISOLAN_GENERADOS}/changelog.Debian
               @ONLY)
add_custom_command(OUTPUT ${CRISOLAN_GENERADOS}/changelog.Debian.gz
    COMMAND ${CRISOLAN_GZIP} -9nf -k ${CRISOLAN_GENERADOS}/changelog.Debian
    DEPENDS ${CRISOLAN_GENERADOS}/changelog.Debian
    COMMENT "Compressing the Debian changelog")
add_custom_target(crisolan_changelog ALL DEPENDS ${CRISOLAN_GENERADOS}/changelog.Debian.gz)
install(FILES ${CRISOLAN_GENERADOS}/changelog.Debian.gz DESTINATION ${CRISOLAN_DOC})
# What Debian's checker may not ask of a package that is no upload to the archive.
install(FILES ${CRISOLAN_INSTALAR}/lintian-overrides RENAME crisolan
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides)

# Debian's build flags: the hardening (stack protector, _FORTIFY_SOURCE, PIE, RELRO and
# immediate binding) and the optimisation Debian's own packages are built with, as
# dpkg-buildflags gives them. `tools/build.sh package` turns them on. They are read at the
# end of this folder's configuration, so they reach every target.
option(CRISOLAN_DEBIAN_BUILDFLAGS "Build with Debian's flags from dpkg-buildflags" OFF)
if(CRISOLAN_DEBIAN_BUILDFLAGS)
    find_program(CRISOLAN_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
    foreach(par "CXXFLAGS;CMAKE_CXX_FLAGS" "CPPFLAGS;CMAKE_CXX_FLAGS"
                "LDFLAGS;CMAKE_EXE_LINKER_FLAGS" "LDFLAGS;CMAKE_MODULE_LINKER_FLAGS"
                "LDFLAGS;CMAKE_SHARED_LINKER_FLAGS")
        list(GET par 0 cual)
        list(GET par 1 variable)
        execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${CRISOLAN_DPKG_BUILDFLAGS} --get ${cual}
            WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
            OUTPUT_VARIABLE banderas OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        string(APPEND ${variable} " ${banderas}")
    endforeach()
endif()

# Every module links the C library by name, as Debian's checker expects of a shared object,
# even one that calls it only through other libraries: the linker would otherwise drop it.
get_property(CRISOLAN_OBJETIVOS DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} PROPERTY BUILDSYSTEM_TARGETS)
foreach(objetivo ${CRISOLAN_OBJETIVOS})
    get_target_property(tipo ${objetivo} TYPE)
    if(tipo STREQUAL "MODULE_LIBRARY")
        target_link_options(${objetivo} PRIVATE "LINKER:--push-state,--no-as-needed,-lc,--pop-state")
    endif()
endforeach()

# The Debian package. Its library dependencies come from the program's own links
# (dpkg-shlibdeps); the rest are what Qt loads at run time (the display plug-ins) and the
# faces the windows are laid out for.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME crisolan)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${CRISOLAN_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${CRISOLAN_REVISION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${CRISOLAN_HOME_PAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The core is a library of the package's own, in no folder the linker searches.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_CURRENT_BINARY_DIR})
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation, fonts-dejavu-core")
# Each line of the long description within 80 characters once dpkg indents it by one.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "periodic table of the chemical elements
Crisolan shows what is known about each chemical element: weight, melting
and boiling points, density, electronegativity, ionization potentials,
radii, crystal structure, electron configuration and shells, and its
discovery. Elements are chosen on the eighteen-column table or by name,
symbol or number; the finder ranks them by any of 21 properties and plots
the property against the atomic number.")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/paquete)
# Every file and folder of the package is dated by SOURCE_DATE_EPOCH: a script cpack runs on
# the staged files just before it packs them.
if(CRISOLAN_EPOCA)
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/CPackFechas.cmake
        "execute_process(COMMAND find \${CPACK_TEMPORARY_INSTALL_DIRECTORY}\n"
        "    -exec touch -h -d @${CRISOLAN_EPOCA} {} + COMMAND_ERROR_IS_FATAL ANY)\n")
    set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_BINARY_DIR}/CPackFechas.cmake)
endif()
# `make package_source` packs the sources alone.
set(CPACK_SOURCE_IGNORE_FILES "/\\.git/" "/build/" "/build-[^/]*/")
include(CPack)
