# SPDX-License-Identifier: GPL-3.0-or-later
# Installing and packaging. `cmake --install` puts what every distribution ships: the program
# in libexec with a launcher in bin that starts it beside its data files, the menu entry, the
# icons of the hicolor theme, the AppStream metadata, the manual pages, the shell completion
# and the notes (README, sources of the data, changes). `cpack -G DEB` from the build folder
# turns the same install into a Debian package and adds what only Debian wants there.
include(GNUInstallDirs)

# The desktop entry, the metadata, the software centres and the running program's windows
# know Crisolan by this name.
set(CRISOLAN_ID org.debichem.crisolan)
target_compile_definitions(crisolan_ui PRIVATE CRISOLAN_ENTRADA_ESCRITORIO="${CRISOLAN_ID}")
set(CRISOLAN_DESARROLLADORES "The Crisolan developers")
# Where the project is published (the home page is CRISOLAN_HOME_PAGE): placeholders until
# whoever publishes a build names the real addresses.
set(CRISOLAN_BUG_TRACKER "${CRISOLAN_HOME_PAGE}issues/" CACHE STRING
    "Where users report bugs (the AppStream metadata and the copyright file)")
set(CRISOLAN_SCREENSHOT "${CRISOLAN_HOME_PAGE}screenshots/crisolan.png" CACHE STRING
    "Address of the screenshot that software centres show (the package build draws it)")
set(CRISOLAN_MAINTAINER "Crisolan developers <crisolan@localhost>" CACHE STRING
    "Maintainer named in the Debian package")

# The releases, newest first, from NEWS: its entries are the one place that dates a version.
file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/NEWS CRISOLAN_VERSIONES
     REGEX "^Crisolan [0-9][0-9.]* \\([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]\\)$")
if(NOT CRISOLAN_VERSIONES)
    message(FATAL_ERROR "NEWS holds no line 'Crisolan VERSION (YYYY-MM-DD)'")
endif()
set(CRISOLAN_LANZAMIENTOS "")
foreach(linea ${CRISOLAN_VERSIONES})
    string(REGEX REPLACE "^Crisolan ([0-9.]+) \\((.*)\\)$" "\\1;\\2" partes "${linea}")
    list(GET partes 0 version)
    list(GET partes 1 fecha)
    if(NOT DEFINED CRISOLAN_FECHA_VERSION)
        if(NOT version VERSION_EQUAL PROJECT_VERSION)
            message(FATAL_ERROR "NEWS begins with version ${version}, project() says "
                                "${PROJECT_VERSION}: add its entry to NEWS")
        endif()
        set(CRISOLAN_FECHA_VERSION ${fecha})
    endif()
    string(APPEND CRISOLAN_LANZAMIENTOS
           "    <release version=\"${version}\" date=\"${fecha}\"/>\n")
endforeach()
string(STRIP "${CRISOLAN_LANZAMIENTOS}" CRISOLAN_LANZAMIENTOS)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS NEWS)

set(CRISOLAN_CARPETA_DATOS ${CMAKE_INSTALL_DATADIR}/crisolan)
set(CRISOLAN_CARPETA_PROGRAMA ${CMAKE_INSTALL_LIBEXECDIR}/crisolan)
set(CRISOLAN_INSTALAR ${CMAKE_CURRENT_SOURCE_DIR}/tools/install)
set(CRISOLAN_GENERADOS ${CMAKE_CURRENT_BINARY_DIR}/instalar)

install(TARGETS crisolan RUNTIME DESTINATION ${CRISOLAN_CARPETA_PROGRAMA})
# The window's module, which the program loads from its own folder, and the core they share,
# which the program's and the module's run path ($ORIGIN) finds there.
install(TARGETS crisolan_ventana LIBRARY DESTINATION ${CRISOLAN_CARPETA_PROGRAMA})
install(TARGETS crisolan_core LIBRARY DESTINATION ${CRISOLAN_CARPETA_PROGRAMA})
# The data file, each language's element names and texts, the nuclides and the further
# properties, read beside each other.
install(FILES data/crisolan.dat ${CRISOLAN_TEXTOS_IDIOMAS} data/crisolan-isotopes.dat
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

# Bash's completion, where bash-completion looks for it when `crisolan` is first completed.
install(FILES ${CRISOLAN_INSTALAR}/crisolan.bash-completion RENAME crisolan
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)

# The manual pages, English and Spanish (where man finds it for a Spanish locale), compressed
# as distributions keep them; -n leaves the time out of the file.
find_program(CRISOLAN_GZIP gzip REQUIRED)
foreach(idioma en es)
    if(idioma STREQUAL en)
        set(fuente crisolan.1.in)
        set(carpeta "")
    else()
        set(fuente crisolan.${idioma}.1.in)
        set(carpeta ${idioma}/)
    endif()
    configure_file(${CRISOLAN_INSTALAR}/${fuente} ${CRISOLAN_GENERADOS}/${carpeta}crisolan.1
                   @ONLY)
    add_custom_command(OUTPUT ${CRISOLAN_GENERADOS}/${carpeta}crisolan.1.gz
        COMMAND ${CRISOLAN_GZIP} -9nf -k ${CRISOLAN_GENERADOS}/${carpeta}crisolan.1
        DEPENDS ${CRISOLAN_GENERADOS}/${carpeta}crisolan.1
        COMMENT "Compressing the manual page (${idioma})")
    add_custom_target(crisolan_manual_${idioma} ALL
        DEPENDS ${CRISOLAN_GENERADOS}/${carpeta}crisolan.1.gz)
    install(FILES ${CRISOLAN_GENERADOS}/${carpeta}crisolan.1.gz
            DESTINATION ${CMAKE_INSTALL_MANDIR}/${carpeta}man1)
endforeach()

# The notes: what Crisolan is, where its data comes from (which the licences refer to) and
# what changed.
set(CRISOLAN_DOC ${CMAKE_INSTALL_DATADIR}/doc/crisolan)
install(FILES README.md data/SOURCES.md NEWS DESTINATION ${CRISOLAN_DOC})

# Reproducible builds: the dates are the last commit's (SOURCE_DATE_EPOCH, when the builder
# does not set it), so the same sources give the same package from any checkout.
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
if(CRISOLAN_EPOCA)
    # The resource compiler writes each file's time into the program unless this is set
    # where it runs, and so does every other tool the build runs.
    set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
                 "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${CRISOLAN_EPOCA}")
endif()

# Debian's build flags: the hardening (stack protector, _FORTIFY_SOURCE, PIE, RELRO and
# immediate binding) and the optimisation Debian's own packages are built with, as
# dpkg-buildflags gives them; the build type's own optimisation level is then dropped, so
# that Debian's -O2 holds. The package preset turns them on. They are read at the end of this
# folder's configuration, so they reach every target.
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
    foreach(tipo RELEASE RELWITHDEBINFO MINSIZEREL)
        string(REGEX REPLACE "(^| )-O[0-9s]( |$)" " " CMAKE_CXX_FLAGS_${tipo}
               "${CMAKE_CXX_FLAGS_${tipo}}")
    endforeach()
endif()

# Every module links the C library by name, as Debian's checker expects of a shared object,
# even one that calls it only through other libraries: the linker would otherwise drop it.
# Neither the source folder's nor the build folder's path reaches what is compiled (the debug
# information, hence the build IDs). These come after the flags above on the command line,
# and GCC tries the last map first: the build folder's, for one inside the sources.
get_property(CRISOLAN_OBJETIVOS DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} PROPERTY BUILDSYSTEM_TARGETS)
foreach(objetivo ${CRISOLAN_OBJETIVOS})
    get_target_property(tipo ${objetivo} TYPE)
    if(tipo STREQUAL "MODULE_LIBRARY")
        target_link_options(${objetivo} PRIVATE "LINKER:--push-state,--no-as-needed,-lc,--pop-state")
    endif()
    if(tipo MATCHES "^(EXECUTABLE|MODULE_LIBRARY|SHARED_LIBRARY|STATIC_LIBRARY|OBJECT_LIBRARY)$")
        target_compile_options(${objetivo} PRIVATE
            "-ffile-prefix-map=${CMAKE_CURRENT_SOURCE_DIR}=."
            "-ffile-prefix-map=${CMAKE_CURRENT_BINARY_DIR}=.")
    endif()
endforeach()

# The screenshot, drawn by the build from the window (tools/captura); the package preset
# turns it on.
option(CRISOLAN_SCREENSHOT_PICTURE "Draw the software centres' screenshot from the window" OFF)
if(CRISOLAN_SCREENSHOT_PICTURE)
    add_subdirectory(tools/captura)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/PaqueteDebian.cmake)
