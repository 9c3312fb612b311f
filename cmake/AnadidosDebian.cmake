# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack on the staged install, just before it packs it: adds what only a Debian package
# carries, then dates every file by SOURCE_DATE_EPOCH. The CPACK_CRISOLAN_* values come from
# cmake/PaqueteDebian.cmake.
set(raiz "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(doc "${raiz}/${CPACK_CRISOLAN_DOC}")
find_program(gzip gzip REQUIRED)

# comprimir(FUENTE DESTINO): gzip at its best, with no name or time inside.
function(comprimir fuente destino)
    execute_process(COMMAND ${gzip} -9nc "${fuente}" OUTPUT_FILE "${destino}"
                    COMMAND_ERROR_IS_FATAL ANY)
endfunction()

file(COPY_FILE "${CPACK_CRISOLAN_DEBIAN}/copyright" "${doc}/copyright")
comprimir("${CPACK_CRISOLAN_DEBIAN}/changelog.Debian" "${doc}/changelog.Debian.gz")
# Debian names the upstream changes changelog.gz.
comprimir("${doc}/NEWS" "${doc}/changelog.gz")
file(REMOVE "${doc}/NEWS")
file(MAKE_DIRECTORY "${raiz}/share/lintian/overrides")
file(COPY_FILE "${CPACK_CRISOLAN_LINTIAN}" "${raiz}/share/lintian/overrides/crisolan")

# As Debian strips its binaries: without the compiler's notes, which say nothing at run time.
find_program(strip strip REQUIRED)
file(GLOB_RECURSE archivos LIST_DIRECTORIES false "${raiz}/*")
foreach(archivo ${archivos})
    file(READ "${archivo}" magia LIMIT 4 HEX)
    if(magia STREQUAL "7f454c46" AND NOT IS_SYMLINK "${archivo}")
        execute_process(COMMAND ${strip} --remove-section=.comment --remove-section=.note
                                "${archivo}" COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()

# The archives' members are dated the same way by cpack itself.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND find "${CPACK_TEMPORARY_INSTALL_DIRECTORY}"
        -exec touch -h -d @$ENV{SOURCE_DATE_EPOCH} {} + COMMAND_ERROR_IS_FATAL ANY)
endif()
