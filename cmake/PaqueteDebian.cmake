# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` packs the install (Paquete.cmake) and adds what only
# Debian wants in it (cmake/AnadidosDebian.cmake, run on the staged files): the copyright file
# in Debian's machine-readable form, Debian's changelog, the upstream changes under the name
# Debian gives them, and lintian's overrides.
set(CRISOLAN_REVISION 1)
# string(TIMESTAMP) takes SOURCE_DATE_EPOCH when it is set.
string(TIMESTAMP CRISOLAN_FECHA "%a, %d %b %Y %H:%M:%S +0000" UTC)
set(CRISOLAN_DEBIAN ${CMAKE_CURRENT_BINARY_DIR}/instalar/debian)
configure_file(${CRISOLAN_INSTALAR}/changelog.Debian.in ${CRISOLAN_DEBIAN}/changelog.Debian
               @ONLY)
# A licence that Debian does not keep in /usr/share/common-licenses is written out in full,
# indented as the copyright format wants, from the one copy in LICENSES/.
file(READ ${CMAKE_CURRENT_SOURCE_DIR}/LICENSES/CC-BY-3.0.txt CRISOLAN_TEXTO_CC_BY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS LICENSES/CC-BY-3.0.txt)
string(STRIP "${CRISOLAN_TEXTO_CC_BY}" CRISOLAN_TEXTO_CC_BY)
string(REGEX REPLACE "\n[ \t]*\n" "\n.\n" CRISOLAN_TEXTO_CC_BY "${CRISOLAN_TEXTO_CC_BY}")
string(REPLACE "\n" "\n " CRISOLAN_TEXTO_CC_BY " ${CRISOLAN_TEXTO_CC_BY}")
configure_file(${CRISOLAN_INSTALAR}/copyright.in ${CRISOLAN_DEBIAN}/copyright @ONLY)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME crisolan)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${CRISOLAN_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${CRISOLAN_REVISION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${CRISOLAN_HOME_PAGE})
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# Library dependencies come from the program's own links (dpkg-shlibdeps); the rest are what
# Qt loads at run time (the display plug-ins) and the faces the windows are laid out for,
# which cover every language the program speaks.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The core is a library of the package's own, in no folder the linker searches.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_CURRENT_BINARY_DIR})
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation, fonts-dejavu-core")
# Qt's own dialogs in the program's languages, a face for Chinese (Liberation and DejaVu
# cover the Latin and Cyrillic scripts but no Han characters), and a browser for the home
# page.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-noto-cjk, xdg-utils")
# Each line of the long description within 80 characters once dpkg indents it by one.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "periodic table of the chemical elements
Crisolan shows what is known about each of the 118 chemical elements:
weight, melting and boiling points, density, electronegativity,
ionization potentials, radii, heats, conductivities, crystal structure,
electron configuration and shells, its discovery and its uses. Elements
are chosen on the eighteen-column table or by name, symbol or number.
.
 * the finder ranks the elements by any of 21 properties and plots the
   property against the atomic number;
 * the tiles are coloured by element type, block, the finder's property or
   the state at a chosen temperature;
 * each element's isotopes, with masses, abundances, half-lives and decay
   modes, and the chart of nuclides;
 * a molar mass window that gives a formula's mass and composition;
 * exports of the ranking (CSV), the chart and the table (PNG, SVG);
 * a command line that answers without a display (--element, --rank,
   --mass, --isotopes).
.
The window and the command line speak English and Spanish.")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/paquete)
# What the script below adds.
set(CPACK_CRISOLAN_DEBIAN ${CRISOLAN_DEBIAN})
set(CPACK_CRISOLAN_LINTIAN ${CRISOLAN_INSTALAR}/lintian-overrides)
set(CPACK_CRISOLAN_DOC ${CRISOLAN_DOC})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/AnadidosDebian.cmake)
# Every file of the package, and the archives' members, are dated by SOURCE_DATE_EPOCH where
# cpack runs: the configuration's, when the caller sets none.
if(CRISOLAN_EPOCA)
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/CPackEpoca.cmake
         "if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})\n"
         "    set(ENV{SOURCE_DATE_EPOCH} ${CRISOLAN_EPOCA})\n"
         "endif()\n")
    set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/CPackEpoca.cmake)
endif()
# `make package_source` packs the sources alone. The patterns are written once more into
# CPack's configuration, hence the doubled escapes.
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build/" "/build-[^/]*/")
include(CPack)
