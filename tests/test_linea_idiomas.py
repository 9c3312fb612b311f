#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The command line in every language spoken, asked for by LANGUAGE as a user's desktop sets
it: the element's card has the labels of the language's catalogue and the element's name
from its texts file, carbon's unknown discovery in the language's words and the discoverer
its texts file gives, a name typed in the language (in capitals) finds its element, and the
help is not the English one.
    test_linea_idiomas.py <program> <source folder> <code>...
"""
import os
import subprocess
import sys
import xml.etree.ElementTree as ET
from pathlib import Path


def traduccion(ts, contexto, fuente):
    for c in ET.parse(ts).getroot().iter("context"):
        if c.findtext("name") == contexto:
            for m in c.iter("message"):
                if m.findtext("source") == fuente:
                    return m.findtext("translation")
    raise SystemExit(f"{ts}: no '{fuente}' in context {contexto}")


def columna(dat, k):
    """Column k of each element's line of a texts file, by atomic number."""
    r = {}
    for linea in Path(dat).read_text(encoding="utf-8").splitlines():
        if linea and not linea.startswith("#"):
            campos = linea.split("\t")
            r[int(campos[0])] = campos[k]
    return r


def nombres(dat):
    return columna(dat, 6)


def correr(programa, idioma, *args):
    entorno = {k: v for k, v in os.environ.items()
               if k not in ("LC_ALL", "LC_MESSAGES", "DISPLAY", "WAYLAND_DISPLAY",
                            "QT_QPA_PLATFORM")}
    entorno.update({"LANG": "en_US.UTF-8"})
    entorno.pop("LANGUAGE", None)
    if idioma:
        entorno["LANGUAGE"] = idioma
    p = subprocess.run([programa, *args], env=entorno, capture_output=True, timeout=30)
    return p.returncode, p.stdout.decode("utf-8"), p.stderr.decode("utf-8")


def main():
    programa, fuentes, *idiomas = sys.argv[1:]
    idiomas = [i for i in idiomas if i != "en"]
    fuentes = Path(fuentes)
    fallos = []
    _, ayuda_ingles, _ = correr(programa, None, "--help")
    for idioma in idiomas:
        ts = fuentes / "traducciones" / f"crisolan_consola_{idioma}.ts"
        propios = nombres(fuentes / "data" / f"crisolan-{idioma}.dat")
        codigo, salida, errores = correr(programa, idioma, "--element", "26")
        etiqueta = traduccion(ts, "Ficha", "Name") + ":"
        if codigo != 0:
            fallos.append(f"{idioma}: --element 26 exited {codigo}: {errores}")
        lineas = salida.splitlines()
        fila = [l for l in lineas if l.startswith(etiqueta)]
        if not fila or not fila[0].rstrip().endswith(propios[26]):
            fallos.append(f"{idioma}: no line '{etiqueta} ... {propios[26]}' in:\n{salida}")
        if any(l.startswith("Atomic number:") for l in lineas):
            fallos.append(f"{idioma}: the card is in English:\n{salida}")
        # Carbon: known since antiquity, its discoverer unknown, both said in the language.
        _, salida, _ = correr(programa, idioma, "--element", "6")
        for fuente in ("Year of discovery", "Discovered by"):
            etiqueta = traduccion(ts, "Ficha", fuente) + ":"
            fila = [l for l in salida.splitlines() if l.startswith(etiqueta)]
            valor = fila[0][len(etiqueta):].strip() if fila else None
            if valor is None or valor in ("Ancient", "Unknown"):
                fallos.append(f"{idioma}: '{etiqueta}' reads {valor!r} for carbon")
        # An element whose discoverer the texts file gives in the language shows that one.
        personajes = columna(fuentes / "data" / f"crisolan-{idioma}.dat", 1)
        dado = next((z for z in sorted(personajes) if personajes[z]), None)
        if dado:
            _, salida, _ = correr(programa, idioma, "--element", str(dado))
            if personajes[dado] not in salida:
                fallos.append(f"{idioma}: element {dado}'s card lacks its discoverer "
                              f"'{personajes[dado]}':\n{salida}")
        codigo, salida, errores = correr(programa, idioma, "--element", propios[79].upper())
        if codigo != 0 or propios[79] not in salida:
            fallos.append(f"{idioma}: '{propios[79].upper()}' does not find {propios[79]}: "
                          f"{codigo} {errores}")
        _, ayuda, _ = correr(programa, idioma, "--help")
        if ayuda == ayuda_ingles:
            fallos.append(f"{idioma}: --help is the English one")
    for f in fallos:
        print("FAIL:", f)
    print(f"{len(idiomas)} languages, {len(fallos)} failures")
    return 1 if fallos else 0


if __name__ == "__main__":
    sys.exit(main())
