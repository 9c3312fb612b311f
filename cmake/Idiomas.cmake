# SPDX-License-Identifier: GPL-3.0-or-later
# The languages of traducciones/idiomas.tsv the program speaks: English, its own, and every
# other whose two catalogues and texts file are there. A language is added by adding its
# files; nothing here or in the code names it. Sets
#   CRISOLAN_IDIOMAS            the codes spoken, in the table's order, English first
#   CRISOLAN_TS_VENTANA         the window's catalogues (traducciones/crisolan_CODE.ts)
#   CRISOLAN_TS_CONSOLA         the command line's (traducciones/crisolan_consola_CODE.ts)
#   CRISOLAN_TEXTOS_IDIOMAS     the texts files (data/crisolan-CODE.dat)
# and writes generado/Idiomas.h, the same list for the program.

set(CRISOLAN_TABLA_IDIOMAS ${CMAKE_CURRENT_SOURCE_DIR}/traducciones/idiomas.tsv)
# A language's files appearing or going, or the table changing, configures the build again.
file(GLOB CRISOLAN_ARCHIVOS_IDIOMAS CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/traducciones/*.ts
    ${CMAKE_CURRENT_SOURCE_DIR}/data/crisolan-*.dat)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CRISOLAN_TABLA_IDIOMAS})

file(STRINGS ${CRISOLAN_TABLA_IDIOMAS} CRISOLAN_LINEAS_IDIOMAS ENCODING UTF-8)
set(CRISOLAN_IDIOMAS)
set(CRISOLAN_TS_VENTANA)
set(CRISOLAN_TS_CONSOLA)
set(CRISOLAN_TEXTOS_IDIOMAS)
set(CRISOLAN_FILAS_IDIOMAS "")
foreach(linea IN LISTS CRISOLAN_LINEAS_IDIOMAS)
    if(linea MATCHES "^#" OR linea STREQUAL "")
        continue()
    endif()
    if(NOT linea MATCHES "^([A-Za-z_]+)\t([^\t]+)$")
        message(FATAL_ERROR "traducciones/idiomas.tsv: not 'CODE<TAB>Name': ${linea}")
    endif()
    set(codigo ${CMAKE_MATCH_1})
    set(nombre ${CMAKE_MATCH_2})
    if(NOT codigo STREQUAL "en")
        set(ventana ${CMAKE_CURRENT_SOURCE_DIR}/traducciones/crisolan_${codigo}.ts)
        set(consola ${CMAKE_CURRENT_SOURCE_DIR}/traducciones/crisolan_consola_${codigo}.ts)
        set(textos ${CMAKE_CURRENT_SOURCE_DIR}/data/crisolan-${codigo}.dat)
        if(NOT EXISTS ${ventana} OR NOT EXISTS ${consola} OR NOT EXISTS ${textos})
            continue()
        endif()
        list(APPEND CRISOLAN_TS_VENTANA ${ventana})
        list(APPEND CRISOLAN_TS_CONSOLA ${consola})
        list(APPEND CRISOLAN_TEXTOS_IDIOMAS ${textos})
    endif()
    list(APPEND CRISOLAN_IDIOMAS ${codigo})
    string(REPLACE "\\" "\\\\" nombre "${nombre}")
    string(REPLACE "\"" "\\\"" nombre "${nombre}")
    string(APPEND CRISOLAN_FILAS_IDIOMAS "    {\"${codigo}\", \"${nombre}\"},\n")
endforeach()
if(NOT CRISOLAN_IDIOMAS MATCHES "^en(;|$)")
    message(FATAL_ERROR "traducciones/idiomas.tsv: English must be its first language")
endif()
message(STATUS "Languages spoken: ${CRISOLAN_IDIOMAS}")
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/cmake/Idiomas.h.in
    ${CRISOLAN_GENERADO}/generado/Idiomas.h @ONLY)
