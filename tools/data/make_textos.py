#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds data/crisolan-CODE.dat, the elements' names and texts in one language, from
tools/data/texts-CODE/ (CODE as in traducciones/idiomas.tsv: es, fr, pt_BR ...).

The sources are UTF-8 text files of blocks, one block per element, with the keys of the
English sources (tools/data/texts/):

    ## 26 Fe Eisen
    also: Ferrum; Eissen        (optional: other spellings readers type, separated by ";")
    description: ...
    sources: ...
    uses: ...
    name origin: ...
    discovery: ...              (optional: the discoverer line, where the language has a
                                 usual form of it; otherwise the English one stays)

The header's number and symbol must be those of data/crisolan.dat; its name is the
element's name as the language's lists and titles write it.

The file written is UTF-8 with LF line ends: one comment line naming the columns, then one
line per element in atomic-number order, each field followed by a TAB:

    Z  Personaje  Descripcion  Obtencion  Aplicacion  OrigenNom  Nombre  OtrosNombres

The names come last, so that a reader of the first six columns alone still reads the file.
An empty text means "no text in this language": the program shows the English one.

Every text is checked: no TAB or line end, not the English text of the same field (so
nothing is left untranslated by copying), and no longer than the panel shows without
cutting it: the description's box has no scroll bar and holds 260 characters, and each
other field is held to the longest English text of that field, which its box was laid out
for. Names may be the English ones (German "Helium"), but no longer than the longest.

--check builds the file in memory and compares it with the committed one, so a source
edited without a rebuild, or a file edited by hand, is found; without a CODE it checks
every language that has sources. Standard library only.
"""

import argparse
import re
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent
ENGLISH = ROOT / "data" / "crisolan.dat"
LANGUAGES = ROOT / "traducciones" / "idiomas.tsv"
N_ELEMENTS = 118
ORIGINAL = "en"

# Source key -> column of the English data file (from 0) and field name, in output order.
FIELDS = {
    "discovery": (4, "Personaje"),
    "description": (7, "Descripcion"),
    "sources": (8, "Obtencion"),
    "uses": (9, "Aplicacion"),
    "name origin": (10, "OrigenNom"),
}
REQUIRED = ("description", "sources", "uses", "name origin")
NAME_COLUMN = 1
ALSO = "also"
# The description's label has no scroll bar: longer texts lose their last words.
MAX_DESCRIPTION = 260
HEADER = ("#Z\t" + "\t".join(name for _, name in FIELDS.values()) + "\tNombre\tOtrosNombres\t\n")


class BuildError(Exception):
    pass


def sources_of(code):
    return HERE / f"texts-{code}"


def output_of(code):
    return ROOT / "data" / f"crisolan-{code}.dat"


def languages_with_sources():
    """The codes of idiomas.tsv, in its order, whose sources folder is there."""
    codes = []
    for line in LANGUAGES.read_text(encoding="utf-8").splitlines():
        if line and not line.startswith("#"):
            code = line.split("\t", 1)[0]
            if code != ORIGINAL and sources_of(code).is_dir():
                codes.append(code)
    return codes


def read_english():
    """Symbol and English texts of each element, read from the data file."""
    raw = ENGLISH.read_bytes().decode("cp1252")
    english = {}
    for line in raw.split("\r\n")[:N_ELEMENTS]:
        fields = line.split("\t")
        english[int(fields[0])] = fields
    if sorted(english) != list(range(1, N_ELEMENTS + 1)):
        raise BuildError(f"{ENGLISH.name}: not one line for each of {N_ELEMENTS} elements")
    return english


def limits(english):
    out = {}
    for key, (column, _) in FIELDS.items():
        out[key] = MAX_DESCRIPTION if key == "description" else max(
            len(fields[column]) for fields in english.values())
    out["name"] = max(len(fields[NAME_COLUMN]) for fields in english.values())
    return out


def load_sources(folder, english):
    texts = {}
    head = re.compile(r"^## (\d+) (\S+) (.+)$")
    line_of = {}
    paths = sorted(folder.glob("*.txt"))
    if not paths:
        raise BuildError(f"{folder}: no *.txt sources")
    for path in paths:
        current = None
        with open(path, encoding="utf-8") as f:
            for lineno, line in enumerate(f, 1):
                line = line.rstrip("\n")
                where = f"{path.name}:{lineno}"
                if not line.strip():
                    continue
                m = head.match(line)
                if m:
                    z = int(m.group(1))
                    if z not in english:
                        raise BuildError(f"{where}: no element {z}")
                    if english[z][2] != m.group(2):
                        raise BuildError(f"{where}: element {z} is {english[z][2]}, "
                                         f"not {m.group(2)}")
                    if z in texts:
                        raise BuildError(f"{where}: second block for element {z}")
                    current = texts.setdefault(z, {"name": m.group(3).strip()})
                    line_of[(z, "name")] = where
                    continue
                key, sep, value = line.partition(":")
                key = key.strip()
                if current is None or not sep or (key not in FIELDS and key != ALSO):
                    raise BuildError(f"{where}: expected '## Z Symbol Name' or one of "
                                     f"{[ALSO] + list(FIELDS)} followed by ':'")
                if key in current:
                    raise BuildError(f"{where}: second '{key}' line")
                current[key] = value.strip()
                line_of[(z, key)] = where
    return texts, line_of


def other_names(value):
    return [name.strip() for name in value.split(";")]


def check_texts(texts, line_of, english):
    problems = []
    most = limits(english)
    for z in range(1, N_ELEMENTS + 1):
        block = texts.get(z)
        if block is None:
            problems.append(f"element {z} {english[z][2]}: no block")
            continue
        for key in REQUIRED:
            if not block.get(key):
                problems.append(f"element {z} {english[z][2]}: no '{key}'")
        for key, value in block.items():
            where = line_of[(z, key)]
            if "\t" in value or "\r" in value:
                problems.append(f"{where}: TAB or CR in '{key}'")
            if key == ALSO:
                if any(not name for name in other_names(value)):
                    problems.append(f"{where}: an empty name in '{key}'")
                continue
            if not value:
                problems.append(f"{where}: empty '{key}'")
            if len(value) > most[key]:
                problems.append(f"{where}: '{key}' has {len(value)} characters, more than "
                                f"the {most[key]} its box shows")
            if key != "name" and value == english[z][FIELDS[key][0]].strip():
                problems.append(f"{where}: '{key}' is the English text")
    return problems


def assemble(texts):
    lines = [HEADER]
    for z in range(1, N_ELEMENTS + 1):
        block = texts[z]
        others = ";".join(other_names(block[ALSO])) if ALSO in block else ""
        fields = [block.get(key, "") for key in FIELDS] + [block["name"], others]
        lines.append(f"{z}\t" + "".join(field + "\t" for field in fields) + "\n")
    return "".join(lines).encode("utf-8")


def build(code, english):
    folder = sources_of(code)
    if not folder.is_dir():
        raise BuildError(f"{folder}: no such folder")
    texts, line_of = load_sources(folder, english)
    problems = check_texts(texts, line_of, english)
    if problems:
        raise BuildError(f"the texts of '{code}' do not pass:\n  " + "\n  ".join(problems))
    return assemble(texts)


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("code", nargs="?",
                    help="the language (as in traducciones/idiomas.tsv); with --check, "
                         "every language with sources when left out")
    ap.add_argument("--output", type=Path,
                    help="file to write (default data/crisolan-CODE.dat)")
    ap.add_argument("--check", action="store_true",
                    help="only check that the existing file is what the sources build")
    args = ap.parse_args(argv)
    if not args.code and not args.check:
        ap.error("give the language's code, or --check")
    if args.output and not args.code:
        ap.error("--output needs the language's code")
    try:
        english = read_english()
        codes = [args.code] if args.code else languages_with_sources()
        for code in codes:
            if code == ORIGINAL:
                raise BuildError(f"'{ORIGINAL}' is the data file's own language")
            data = build(code, english)
            output = args.output or output_of(code)
            if args.check:
                if not output.exists() or output.read_bytes() != data:
                    raise BuildError(f"{output} is not what the sources build: "
                                     f"run tools/data/make_textos.py {code}")
                print(f"checked {output}: {N_ELEMENTS} elements")
            else:
                output.write_bytes(data)
                print(f"wrote {output} ({len(data)} bytes)")
    except (BuildError, OSError) as e:
        print("make_textos:", e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
