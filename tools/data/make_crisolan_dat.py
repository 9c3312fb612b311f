#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Rebuilds data/crisolan.dat, the element data file, byte for byte.

Where the numbers come from:

  * Debian package bodr (Blue Obelisk Data Repository): names, symbols, standard atomic
    weights, first ionization energies, Pauling electronegativities, melting and boiling
    points, electron configurations (cross-checks).
  * Debian package python3-pymatgen (pymatgen/core/periodic_table.json): melting and
    boiling points, solid densities, molar volumes, ionization energies, electrical
    resistivities, thermal conductivities, expansion coefficients, Young's moduli,
    Shannon ionic radii, atomic radii, common oxidation states, electron configurations.
  * Debian package python3-periodictable: densities (CRC Handbook), crystal structures
    (Ashcroft and Mermin), covalent radii (Cordero et al. 2008).
  * npm package @exabyte-io/periodic-table.js: specific heats, heats of fusion and of
    vaporization, thermal conductivities (cross-check), lattice types.

On top of those the tool applies files of ours in tools/data/:

  * overrides.tsv  every value chosen by hand, with its reason,
  * discovery.tsv  year and discoverers,
  * oxides.tsv     acid/base character of the oxides,
  * propiedades/oxidationstates.tsv  the main oxidation states (mendeleev's element database),
                 among which the ionic radius is chosen,
  * texts/*.txt    description, sources, uses and name origin of each element.

The fetched packages are kept in a cache folder outside the repository
(default ~/.cache/crisolan-data, or $CRISOLAN_DATA_CACHE, or --cache). Their versions and
the checksums of the files read from them are pinned below; a different version stops
the tool unless --allow-other-versions is given.

Every disagreement between data sets beyond a stated tolerance, and every value that
fails a plausibility rule, must be settled by a line in overrides.tsv (a new value, or
"=" to keep the data set's value); otherwise the tool stops and lists them.

After writing, the file is checked (--check runs the checks alone on an existing file).
Standard library only.
"""

import argparse
import ast
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import tarfile
import xml.etree.ElementTree as ET
from decimal import Decimal, ROUND_HALF_UP
from pathlib import Path

HERE = Path(__file__).resolve().parent
REPO = HERE.parent.parent
DEFAULT_OUTPUT = REPO / "data" / "crisolan.dat"

# --------------------------------------------------------------------------------------
# Pinned inputs
# --------------------------------------------------------------------------------------

DEB_PACKAGES = {
    "bodr": {
        "version": "10-2",
        "files": {
            "usr/share/bodr/elements.xml":
                "add2ea3cbb447e81b22f2a98cc5417316cb9fbbda75535c3e99d956f8af7b1fe",
        },
    },
    "python3-pymatgen": {
        "version": "2022.11.7+dfsg1-11+deb12u2",
        "files": {
            "usr/lib/python3/dist-packages/pymatgen/core/periodic_table.json":
                "fc894a6e26ef77e011ef2e463d6b37390ef341e946a0d3b9e8d5d587aa194828",
        },
    },
    "python3-periodictable": {
        "version": "1.6.0-1",
        "files": {
            "usr/lib/python3/dist-packages/periodictable/density.py":
                "bc1970342f1dfd717317d7aa3c095e857eb5b01343c856c7bd22da93596a52e9",
            "usr/lib/python3/dist-packages/periodictable/crystal_structure.py":
                "3106caa0c2feb7279033f3d179d86d8f9603702fbb098b042f683c6213eaca4e",
            "usr/lib/python3/dist-packages/periodictable/covalent_radius.py":
                "2e2de4a2451114442a61d4db1f93b9b000b046515fd15cd760e4640394f00573",
        },
    },
}

NPM_PACKAGES = {
    "@exabyte-io/periodic-table.js": {
        "version": "2.0.5",
        "files": {
            "package/periodic-table.json":
                "c663f6016714145c4cdddee2946d72f32e5be4c14c93f8bfdf675b73d3ecf0d1",
        },
    },
}

# --------------------------------------------------------------------------------------
# The file layout
# --------------------------------------------------------------------------------------

# The columns in their order, as the program's reader takes them: data/Columnas.def, one
# "COLUMNA(field, conversion)" line each.
COLUMNS_FILE = REPO / "data" / "Columnas.def"


def load_columns(path):
    columns = re.findall(r"^COLUMNA\((\w+), *\w+\)", path.read_text(encoding="utf-8"),
                         re.MULTILINE)
    if len(columns) != 53 or len(set(columns)) != 53:
        raise SystemExit(f"{path}: {len(columns)} columns, 53 distinct ones wanted")
    return columns


COLUMNS = load_columns(COLUMNS_FILE)

# The numeric codes of the type, metallic character and structure columns, as the program's
# enums give them: data/Codigos.h.
CODES_FILE = REPO / "data" / "Codigos.h"


def load_codes(path):
    """{enum name: {code texts}} for each enum of the file whose values are numbered."""
    codes = {}
    for name, body in re.findall(r"enum class (\w+) \{(.*?)\};",
                                 path.read_text(encoding="utf-8"), re.DOTALL):
        values = set(re.findall(r"= (\d+)", body))
        if values:
            codes[name] = values
    for name in ("CodigoTipo", "CodigoCaracter", "CodigoEstructura"):
        if name not in codes:
            raise SystemExit(f"{path}: no numbered enum {name}")
    return codes


CODES = load_codes(CODES_FILE)

# Columns that no part of the program reads: left empty on purpose.
UNREAD_COLUMNS = ["TextoExtra1", "TextoExtra2", "DatoExtra1", "DatoExtra2", "DatoExtra3",
                  "DatoExtra4", "DatoExtra5", "DatoExtra6", "DatoExtra7", "DatoExtra8",
                  "DatoExtra9", "DatoExtra10", "DatoExtra11", "ValorExtra1", "TextoExtra3"]

# The 17 measured properties that the finder sorts and plots after reducing them to
# their first number; the weight is handled apart (parentheses removed).
CHART_COLUMNS = ["PtoFusion", "PtoEbull", "Electroneg", "Densidad", "EI1", "EI2", "EI3",
                 "Ratomico", "RCovalente", "Volumen", "CEspecific", "CVaporiza", "CFusion",
                 "CElectrica", "CTermica", "CExpansion", "ModElas"]
# Value columns that are only shown; they follow the same rule.
SHOWN_VALUE_COLUMNS = ["Rionico", "Gravedad"]

TEXT_KEYS = {"description": "Descripcion", "sources": "Obtencion", "uses": "Aplicacion",
             "name origin": "OrigenNom"}

N_ELEMENTS = 118

# Noble-gas cores that the program expands.
CORES = {
    "He": "1s2",
    "Ne": "1s2 2s2 2p6",
    "Ar": "[Ne] 3s2 3p6",
    "Kr": "[Ar] 3d10 4s2 4p6",
    "Xe": "[Kr] 4d10 5s2 5p6",
    "Rn": "[Xe] 4f14 5d10 6s2 6p6",
}

# --------------------------------------------------------------------------------------
# Classification rules (element type, metallic character, state at room temperature)
# --------------------------------------------------------------------------------------

NOBLE_GASES = {2, 10, 18, 36, 54, 86}
ALKALI = {3, 11, 19, 37, 55, 87}
ALKALINE_EARTH = {4, 12, 20, 38, 56, 88}
HALOGENS = {9, 17, 35, 53, 85}
LANTHANIDES = set(range(57, 72))
ACTINIDES = set(range(89, 104))
# Groups 3 to 12 outside the f-block rows, including the superheavy ones up to 112.
TRANSITION = (set(range(21, 31)) | set(range(39, 49)) | set(range(72, 81))
              | set(range(104, 113)))
POST_TRANSITION = {13, 31, 49, 50, 81, 82, 83, 84}
METALLOIDS = {5, 14, 32, 33, 51, 52}
NONMETALS = {1, 6, 7, 8, 15, 16, 34}
# Made a few atoms at a time and never characterised: no type and no metallic character
# is known, so both columns hold the "no type" code.
UNCHARACTERISED = set(range(113, 119))
# Americium to lawrencium: their ions have never been studied spectroscopically, and the
# second and third ionization energies tables give for them are extrapolations and
# calculations. Curium to lawrencium: the Pauling electronegativity 1.3 tables give them
# is an assumed figure, derived from no bond energy.
UNMEASURED_HIGHER_IONIZATION = set(range(95, 104))
UNMEASURED_ELECTRONEGATIVITY = set(range(96, 104))
# Gases at 20 °C and 1 atm.
GASES = {1, 2, 7, 8, 9, 10, 17, 18, 36, 54, 86}


DIATOMIC = {1, 7, 8, 9, 17, 35, 53}

# Plausibility bands per family, for the thermal columns: bands.tsv, which the tests of the
# shipped file read too. See that file for what each band measures.
BANDS_FILE = HERE / "bands.tsv"
BAND_KEYS = ["cp", "trouton", "richards", "expansion"]
# Metals' Lorenz numbers at 25 °C, in 1e-8 W Ohm/K2 (see Builder.plausibility).
LORENZ = (1.5, 5)


def load_bands(path):
    """[(name, members, {key: (min, max) or None})] from a bands file, in its order."""
    families = []
    for n, line in enumerate(Path(path).read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) != 2 + len(BAND_KEYS):
            raise BuildError(f"{path}:{n}: {len(fields)} fields, {2 + len(BAND_KEYS)} wanted")
        try:
            members = {int(z) for z in fields[1].split()}
            bands = {}
            for key, text in zip(BAND_KEYS, fields[2:]):
                low, _, high = text.partition("-")
                bands[key] = None if text == "-" else (float(low), float(high))
        except ValueError as e:
            raise BuildError(f"{path}:{n}: {e}") from e
        families.append((fields[0], members, bands))
    return families


def family_of(z, families):
    """(name, bands) of the element's plausibility family, or None."""
    for name, members, bands in families:
        if z in members:
            return name, bands
    return None


def element_type(z):
    """Code of the element type column.

    Noble gases 0, alkali metals 3, alkaline-earth metals 7, halogens 4, lanthanides and
    the transition metals of groups 3-12 (up to 112) 2, actinides 5, the metals of groups
    13-16 1, non-metals and metalloids 6 (the table has no metalloid type; the metallic
    character column marks them); 16 for the elements whose chemistry is unknown."""
    if z in UNCHARACTERISED:
        return "16"
    if z in NOBLE_GASES:
        return "0"
    if z in ALKALI:
        return "3"
    if z in ALKALINE_EARTH:
        return "7"
    if z in HALOGENS:
        return "4"
    if z in ACTINIDES:
        return "5"
    if z in LANTHANIDES or z in TRANSITION:
        return "2"
    if z in POST_TRANSITION:
        return "1"
    if z in METALLOIDS or z in NONMETALS:
        return "6"
    raise ValueError(f"no type rule for element {z}")


def metallic_character(z):
    """1 metal, 6 non-metal (noble gases and halogens included), 15 metalloid; 16 where
    nothing is known."""
    if z in UNCHARACTERISED:
        return "16"
    if z in METALLOIDS:
        return "15"
    if z in NONMETALS or z in NOBLE_GASES or z in HALOGENS:
        return "6"
    return "1"


def _layout():
    """The program's table layout, parsed from the kPlano block of data/Disposicion.h:
    rows 1-7 are the periods, rows 8 and 9 the lanthanides and actinides. Returns
    {z: (row, column)}, both from 1."""
    text = (REPO / "data" / "Disposicion.h").read_text(encoding="utf-8")
    block = re.search(r"kPlano\[[^]]*\]\[[^]]*\] = \{(.*?)\n\};", text, re.S)
    if not block:
        raise ValueError("data/Disposicion.h: no kPlano block")
    rows = re.findall(r"\{([^{}]*)\}", block.group(1))
    places = {}
    for r, row in enumerate(rows, 1):
        for c, cell in enumerate(row.split(","), 1):
            z = int(cell)
            if z:
                places[z] = (r, c)
    return places


LAYOUT = _layout()


def period_of(z):
    row = LAYOUT[z][0]
    return row if row <= 7 else row - 2


def group_of(z):
    """IUPAC group 1-18; lanthanides and actinides are all placed in group 3."""
    row, column = LAYOUT[z]
    return column if row <= 7 else 3


# --------------------------------------------------------------------------------------
# Small helpers
# --------------------------------------------------------------------------------------


class BuildError(Exception):
    pass


def fmt(d):
    """A Decimal in plain notation, without exponent. Its digits are those the data set
    wrote, or those a rounding kept: trailing zeros stay (7.90 is not 7.9)."""
    s = format(d, "f")
    if s.startswith("-") and s.strip("-0.") == "":
        s = s[1:]
    return s


def dec(x):
    """A Decimal carrying the digits the data set wrote (floats via their shortest
    representation)."""
    if isinstance(x, Decimal):
        return x
    if isinstance(x, float):
        return Decimal(repr(x))
    return Decimal(str(x))


def round_sig(d, sig):
    if d == 0:
        return d
    exp = d.adjusted() - sig + 1
    return d.quantize(Decimal(1).scaleb(exp), rounding=ROUND_HALF_UP)


def round_places(d, places):
    return d.quantize(Decimal(1).scaleb(-places), rounding=ROUND_HALF_UP)


def decimals_of(d):
    return max(0, -d.as_tuple().exponent)


def strip_html(s):
    s = re.sub(r"<sup>(.*?)</sup>", r"^\1", s)
    s = s.replace("&gt;", ">").replace("&lt;", "<").replace("&Omega;", "Ohm")
    return s


NUM_RE = r"-?\d+(?:\.\d+)?"


def sha256(path):
    h = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 16), b""):
            h.update(block)
    return h.hexdigest()


# --------------------------------------------------------------------------------------
# Fetching
# --------------------------------------------------------------------------------------


def run(cmd, cwd):
    res = subprocess.run(cmd, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                         text=True)
    return res.returncode, res.stdout, res.stderr


def fetch_deb(cache, name, pin, allow_other):
    debs = cache / "debs"
    debs.mkdir(parents=True, exist_ok=True)
    want = pin["version"]
    found = sorted(debs.glob(f"{name}_*.deb"))
    deb = None
    for f in found:
        rc, out, _ = run(["dpkg-deb", "-f", str(f), "Version"], debs)
        if rc == 0 and out.strip() == want:
            deb = f
    if deb is None:
        rc, out, err = run(["apt-get", "download", f"{name}={want}"], debs)
        if rc != 0:
            if not allow_other:
                raise BuildError(
                    f"apt-get could not download {name} version {want}:\n{err.strip()}\n"
                    "Run 'apt-get update' first; if the archive no longer has that version,"
                    " rerun with --allow-other-versions and check the differences.")
            rc, out, err = run(["apt-get", "download", name], debs)
            if rc != 0:
                raise BuildError(f"apt-get could not download {name}:\n{err.strip()}")
        for f in sorted(debs.glob(f"{name}_*.deb")):
            rc, out, _ = run(["dpkg-deb", "-f", str(f), "Version"], debs)
            if rc == 0 and (out.strip() == want or allow_other):
                deb = f
                if out.strip() == want:
                    break
        if deb is None:
            raise BuildError(f"no .deb of {name} found in {debs} after downloading")
    rc, out, _ = run(["dpkg-deb", "-f", str(deb), "Version"], debs)
    version = out.strip()
    if version != want and not allow_other:
        raise BuildError(f"{name}: version {version} found, {want} pinned "
                         "(use --allow-other-versions to go on)")
    root = cache / "extract" / f"{name}_{version}"
    if not root.exists():
        tmp = root.with_name(root.name + ".part")
        if tmp.exists():
            shutil.rmtree(tmp)
        tmp.mkdir(parents=True)
        rc, out, err = run(["dpkg-deb", "-x", str(deb), str(tmp)], debs)
        if rc != 0:
            raise BuildError(f"dpkg-deb -x {deb} failed:\n{err.strip()}")
        tmp.rename(root)
    return root, version


def fetch_npm(cache, name, pin, allow_other):
    npmdir = cache / "npm"
    npmdir.mkdir(parents=True, exist_ok=True)
    want = pin["version"]
    base = name.lstrip("@").replace("/", "-")
    tgz = npmdir / f"{base}-{want}.tgz"
    if not tgz.exists():
        rc, out, err = run(["npm", "pack", f"{name}@{want}", "--silent"], npmdir)
        if rc != 0 or not tgz.exists():
            raise BuildError(f"npm pack {name}@{want} failed:\n{err.strip()}")
    root = cache / "extract" / f"{base}-{want}"
    if not root.exists():
        tmp = root.with_name(root.name + ".part")
        if tmp.exists():
            shutil.rmtree(tmp)
        tmp.mkdir(parents=True)
        with tarfile.open(tgz) as tar:
            for member in tar.getmembers():
                if member.name.startswith("/") or ".." in Path(member.name).parts:
                    raise BuildError(f"unsafe path in {tgz}: {member.name}")
            if hasattr(tarfile, "data_filter"):
                tar.extractall(tmp, filter="data")
            else:
                tar.extractall(tmp)
        tmp.rename(root)
    with open(root / "package" / "package.json", encoding="utf-8") as f:
        version = json.load(f)["version"]
    if version != want and not allow_other:
        raise BuildError(f"{name}: version {version} found, {want} pinned")
    return root, version


def fetch_all(cache, allow_other, offline):
    """Returns {package: (root folder, version)} after checking the pinned checksums."""
    roots = {}
    for name, pin in DEB_PACKAGES.items():
        if offline:
            root = cache / "extract" / f"{name}_{pin['version']}"
            if not root.exists():
                raise BuildError(f"--offline: {root} is missing")
            roots[name] = (root, pin["version"])
        else:
            roots[name] = fetch_deb(cache, name, pin, allow_other)
    for name, pin in NPM_PACKAGES.items():
        if offline:
            base = name.lstrip("@").replace("/", "-")
            root = cache / "extract" / f"{base}-{pin['version']}"
            if not root.exists():
                raise BuildError(f"--offline: {root} is missing")
            roots[name] = (root, pin["version"])
        else:
            roots[name] = fetch_npm(cache, name, pin, allow_other)
    problems = []
    for name, pin in list(DEB_PACKAGES.items()) + list(NPM_PACKAGES.items()):
        root = roots[name][0]
        for rel, digest in pin["files"].items():
            path = root / rel
            if not path.exists():
                problems.append(f"{name}: {rel} is missing")
            elif sha256(path) != digest:
                problems.append(f"{name}: {rel} differs from the pinned checksum")
    if problems and not allow_other:
        raise BuildError("the fetched data sets are not the pinned ones:\n  "
                         + "\n  ".join(problems)
                         + "\n(use --allow-other-versions to build from them anyway)")
    for p in problems:
        print("warning:", p, file=sys.stderr)
    return roots


# --------------------------------------------------------------------------------------
# Reading the data sets
# --------------------------------------------------------------------------------------

CML = "{http://www.xml-cml.org/schema}"


def load_bodr(root):
    tree = ET.parse(root / "usr/share/bodr/elements.xml")
    out = {}
    for atom in tree.getroot().iter(CML + "atom"):
        d = {}
        for ch in atom:
            ref = ch.get("dictRef", "").replace("bo:", "")
            d[ref] = ch.get("value") if ch.tag == CML + "label" else ch.text
        z = int(d["atomicNumber"])
        if 1 <= z <= N_ELEMENTS:
            out[z] = d
    return out


def adopt_iupac_names(bodr, pmg):
    """bodr still holds some elements under their temporary systematic names (Ununtrium,
    Uut); pymatgen has the names IUPAC adopted in 2016, which replace them."""
    for z, d in bodr.items():
        if d["symbol"].startswith("Uu"):
            d["name"], d["symbol"] = pmg[z]["Name"], pmg[z]["Symbol"]


def load_pymatgen(root):
    path = root / "usr/lib/python3/dist-packages/pymatgen/core/periodic_table.json"
    with open(path, encoding="utf-8") as f:
        data = json.load(f, parse_float=Decimal)
    out = {}
    for sym, d in data.items():
        z = int(d["Atomic no"])
        if 1 <= z <= N_ELEMENTS:
            out[z] = dict(d, Symbol=sym)
    return out


def _assignment(path, name):
    tree = ast.parse(path.read_text(encoding="latin-1"))
    for node in tree.body:
        if (isinstance(node, ast.Assign) and isinstance(node.targets[0], ast.Name)
                and node.targets[0].id == name):
            return node.value
    raise BuildError(f"{path}: no assignment to {name}")


def load_periodictable(root):
    base = root / "usr/lib/python3/dist-packages/periodictable"
    call = _assignment(base / "density.py", "element_densities")
    densities = {}
    for kw in call.keywords:
        v = kw.value
        if isinstance(v, ast.Tuple):
            v = v.elts[0]
        value = ast.literal_eval(v)
        src = ast.get_source_segment((base / "density.py").read_text(encoding="latin-1"),
                                     v)
        densities[kw.arg] = None if value is None else Decimal(src)
    structures = ast.literal_eval(_assignment(base / "crystal_structure.py",
                                              "crystal_structures"))
    cordero_text = ast.literal_eval(_assignment(base / "covalent_radius.py", "Cordero"))
    covalent = {}
    for line in cordero_text.splitlines():
        fields = line.split()
        if len(fields) >= 3 and fields[0] != "-":
            covalent[int(fields[0])] = Decimal(fields[2])
    return {"density": densities,
            "structure": {z: s for z, s in enumerate(structures) if z >= 1},
            "covalent": covalent}


def load_exabyte(root):
    with open(root / "package/periodic-table.json", encoding="utf-8") as f:
        data = json.load(f, parse_float=Decimal, parse_int=Decimal)
    out = {}
    for name, d in data.items():
        z = int(d["atomic_number"])
        if 1 <= z <= N_ELEMENTS:
            out[z] = dict(d, name=name)
    return out


# --------------------------------------------------------------------------------------
# Our own files
# --------------------------------------------------------------------------------------


def read_tsv(path, ncols):
    rows = []
    with open(path, encoding="utf-8") as f:
        for lineno, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            parts = line.split("\t")
            if len(parts) != ncols:
                raise BuildError(f"{path.name}:{lineno}: {len(parts)} fields, {ncols} wanted")
            rows.append((lineno, [p.strip() for p in parts]))
    return rows


def element_rows(path, ncols, symbols):
    """read_tsv's rows that begin with an atomic number and its symbol, the two checked
    against each other: (z, symbol, where, the other fields)."""
    for lineno, (zs, sym, *rest) in read_tsv(path, ncols):
        z = int(zs)
        where = f"{path.name}:{lineno}"
        if symbols.get(z) != sym:
            raise BuildError(f"{where}: element {z} is {symbols.get(z)}, not {sym}")
        yield z, sym, where, rest


def load_overrides(path, symbols):
    out = {}
    for z, sym, where, (field, value, reason) in element_rows(path, 5, symbols):
        if field not in COLUMNS:
            raise BuildError(f"{where}: unknown column {field}")
        if not reason:
            raise BuildError(f"{where}: an override needs a reason")
        if (z, field) in out:
            raise BuildError(f"{where}: second override of {sym} {field}")
        out[(z, field)] = (value, reason, where)
    return out


# Where a handbook line's figure comes from; data/SOURCES.md cites each in full.
HANDBOOK_SOURCES = {"CRC-fus", "CRC-vap", "CRC-cp", "CRC-exp", "Hopcroft", "Sze", "G&E"}
HANDBOOK_COLUMNS = {"CEspecific", "CVaporiza", "CFusion", "CExpansion", "ModElas",
                    "CElectrica"}


def load_handbook(path, symbols):
    """{(z, column): (value, source, where)} from handbook.tsv."""
    out = {}
    for z, sym, where, (field, value, source) in element_rows(path, 5, symbols):
        if field not in HANDBOOK_COLUMNS:
            raise BuildError(f"{where}: {field} is not a handbook column")
        if source not in HANDBOOK_SOURCES:
            raise BuildError(f"{where}: unknown source {source!r}")
        if number_of(value) is None:
            raise BuildError(f"{where}: {value!r} is not a figure")
        if (z, field) in out:
            raise BuildError(f"{where}: second line for {sym} {field}")
        out[(z, field)] = (value, source, where)
    return out


def load_discovery(path, symbols):
    out = {}
    for z, _, _, (year, who, note) in element_rows(path, 5, symbols):
        out[z] = (year, who, note)
    missing = [z for z in range(1, N_ELEMENTS + 1) if z not in out]
    if missing:
        raise BuildError(f"{path.name}: no discovery line for elements {missing}")
    return out


def load_oxides(path, symbols):
    allowed = {"Basic", "Acidic", "Amphoteric", "Neutral", "--"}
    out = {}
    for z, _, where, (character, _) in element_rows(path, 4, symbols):
        if character not in allowed:
            raise BuildError(f"{where}: {character!r} is not one of {allowed}")
        out[z] = character
    missing = [z for z in range(1, N_ELEMENTS + 1) if z not in out]
    if missing:
        raise BuildError(f"{path.name}: no line for elements {missing}")
    return out


def load_texts(folder, symbols):
    texts = {}
    head = re.compile(r"^## (\d+) (\S+) (.+)$")
    for path in sorted(folder.glob("*.txt")):
        current = None
        with open(path, encoding="utf-8") as f:
            for lineno, line in enumerate(f, 1):
                line = line.rstrip("\r\n")
                where = f"{path.name}:{lineno}"
                if not line.strip():
                    continue
                m = head.match(line)
                if m:
                    z = int(m.group(1))
                    if symbols.get(z) != m.group(2):
                        raise BuildError(f"{where}: element {z} is {symbols.get(z)}, "
                                         f"not {m.group(2)}")
                    if z in texts:
                        raise BuildError(f"{where}: second text block for element {z}")
                    current = texts.setdefault(z, {})
                    continue
                key, sep, value = line.partition(":")
                if current is None or not sep or key.strip() not in TEXT_KEYS:
                    raise BuildError(f"{where}: expected '## Z Sym Name' or one of "
                                     f"{list(TEXT_KEYS)} followed by ':'")
                field = TEXT_KEYS[key.strip()]
                if field in current:
                    raise BuildError(f"{where}: second '{key.strip()}' line")
                value = value.strip()
                if "\t" in value:
                    raise BuildError(f"{where}: TAB in text")
                try:
                    value.encode("cp1252")
                except UnicodeEncodeError as e:
                    raise BuildError(f"{where}: character outside Windows-1252: "
                                     f"{value[e.start:e.end]!r}")
                current[field] = value
    return texts


# --------------------------------------------------------------------------------------
# Turning data-set values into value texts
# --------------------------------------------------------------------------------------

MISSING = {None, "", "-", "n/a", "no data"}

# A handbook figure that differs from the data set's by more than this is listed as a
# change (--changes) with its source.
HANDBOOK_TOLERANCE = Decimal("0.05")

# Melting and boiling points of two data sets agree when they differ by at most 6 K or
# this fraction of the larger, whichever is more.
TEMPERATURE_TOLERANCE = Decimal("0.006")


def kelvin_text_to_celsius(raw):
    """'1811 K' -> '1538'; 'about 1800 K' -> '~1527'. None when there is no number."""
    if raw is None:
        return None
    s = str(raw).strip()
    approx = s.startswith("about") or s.startswith("maybe")
    m = re.search(NUM_RE, s)
    if not m or "no data" in s:
        return None
    k = Decimal(m.group(0))
    c = round_places(k - Decimal("273.15"), decimals_of(k))
    return ("~" if approx else "") + fmt(c)


def pm_number(raw):
    """First number of a pymatgen text such as '7874 kg m<sup>-3</sup>', with a flag for
    'about'; None for 'no data'."""
    if raw is None:
        return None, False
    s = strip_html(str(raw))
    if "no data" in s:
        return None, False
    m = re.search(NUM_RE, s)
    if not m:
        return None, False
    return Decimal(m.group(0)), ("about" in s or "estimate" in s)


def exa_value(raw):
    """An exabyte value: a number, '(13.4)' (uncertain), '~340' (approximate),
    '14.267 (H-H)' (per mole of molecules). Returns (Decimal, approximate, molecule)."""
    if raw is None:
        return None, False, None
    if isinstance(raw, Decimal):
        return raw, False, None
    s = str(raw).strip()
    if s in MISSING:
        return None, False, None
    approx = s.startswith("~") or s.startswith("(")
    m = re.search(NUM_RE, s)
    if not m:
        return None, False, None
    mol = re.search(r"\(([A-Z][a-z]?)-\1\)", s)
    return Decimal(m.group(0)), approx, (mol.group(1) if mol else None)


def resistivity_to_conductivity(raw):
    """pymatgen '10 10<sup>-8</sup> &Omega; m' (10 x 1e-8 ohm m) -> conductivity text in
    MS/m. Bounds such as '> 10^12' and anything below 1e-6 MS/m
    become '0 (insulator)'."""
    if raw is None:
        return None
    s = strip_html(str(raw))
    if "no data" in s or "high" in s:
        return None
    approx = "about" in s
    m = re.match(r"^\s*(?:about\s*)?(>)?\s*(\d+(?:\.\d+)?)(?:\^(\d+))?\s*(?:-[^1]*)?10\^-8",
                 s)
    if not m:
        raise BuildError(f"unreadable resistivity {raw!r}")
    bound, mant, power = m.groups()
    rho = Decimal(mant) * (Decimal(10) ** int(power) if power else 1)  # in 1e-8 ohm m
    sigma = Decimal(100) / rho  # MS/m
    if bound or sigma < Decimal("0.000001"):
        return "0 (insulator)"
    # three significant figures; an approximate resistivity ("about 55") gives two at
    # most, without trailing zeros
    if approx:
        text = fmt(round_sig(sigma, 2).normalize())
    else:
        text = fmt(round_sig(sigma, 3))
    return ("~" if approx else "") + text


# Shannon's coordinations in the order a figure is taken in; a figure for another than VI
# says its coordination after the charge.
SHANNON_COORDINATIONS = ["VI", "VIII", "IV", "V", "VII", "IX", "X", "XII", "III", "II"]


def shannon_ionic_radius(pm, common_states, nonmetal, main_states):
    """Shannon ionic radius (Å) for the ion of the element's most common charge, with that
    charge: '0.78 (2+)'. The charge is one of the states the file shows, its main ones
    (propiedades/oxidationstates.tsv) first: non-metals that form anions their most negative, the
    others their lowest positive; when Shannon's table has no such ion, the next state in
    that order, then the file's other states in the same order. Coordination VI where the
    data has it, else the first of SHANNON_COORDINATIONS, named: '1.27 (2+, VIII)'."""
    shannon = pm.get("Shannon radii") or {}
    if not shannon or not common_states:
        return None

    def in_order(states):
        negatives = sorted(s for s in states if s < 0)
        positives = sorted(s for s in states if s > 0)
        return negatives + positives if nonmetal else positives + negatives

    states = [int(s) for s in common_states]
    main = [s for s in states if s in main_states]
    order = in_order(main) + in_order([s for s in states if s not in main])
    for charge in order:
        entry = shannon.get(str(charge))
        if not entry:
            continue
        for cn in SHANNON_COORDINATIONS:
            if cn in entry:
                spins = entry[cn]
                for spin in ["", "High Spin", "Low Spin"]:
                    if spin in spins:
                        r = dec(spins[spin]["ionic_radius"])
                        sign = "+" if charge > 0 else "-"
                        where = "" if cn == "VI" else f", {cn}"
                        return f"{fmt(r)} ({abs(charge)}{sign}{where})"
    return None


# mendeleev's table of oxidation states, the same copy the further properties are made from.
MAIN_STATES_FILE = HERE / "propiedades" / "oxidationstates.tsv"


def load_main_states(path, symbols):
    """{z: [main oxidation states], ascending} for every element; [] where there are none.
    The file is the database's table as exported: a column line, then one state a line with
    its category, of which 'main' are the ones wanted here."""
    rows = read_tsv(path, 3)
    if not rows or rows[0][1] != ["atomic_number", "oxidation_state", "category"]:
        raise BuildError(f"{path.name}: not the table of oxidation states")
    out = {z: [] for z in range(1, N_ELEMENTS + 1)}
    for lineno, (zs, state, category) in rows[1:]:
        where = f"{path.name}:{lineno}"
        try:
            z, charge = int(zs), int(state)
        except ValueError:
            raise BuildError(f"{where}: {zs!r} {state!r} is not an element and a state")
        if z not in out:
            raise BuildError(f"{where}: no element {z}")
        if category == "main":
            out[z].append(charge)
    return {z: sorted(states) for z, states in out.items()}


def normalise_configuration(raw):
    """'[Ar].3d<sup>6</sup>.4s<sup>2</sup>' or 'Ar 3d6 4s2' -> '[Ar] 3d6 4s2'."""
    if raw is None:
        return None
    s = re.sub(r"<sup>(\d+)</sup>", r"\1", str(raw))
    s = s.replace("(tentative)", "").strip()
    s = s.replace(".", " ")
    s = re.sub(r"^\[?(He|Ne|Ar|Kr|Xe|Rn)\]?(?=\s|$)", r"[\1]", s)
    return " ".join(s.split())


def expand_configuration(conf):
    if not conf.startswith("["):
        return conf
    end = conf.index("]")
    core = conf[1:end]
    return expand_configuration(CORES[core]) + conf[end + 1:]


def count_electrons(conf):
    """{(shell, letter): count} of an abbreviated or full configuration."""
    cells = {}
    for term in expand_configuration(conf).split():
        m = re.fullmatch(r"([1-7])([spdf])(\d+)", term)
        if not m:
            raise BuildError(f"bad configuration term {term!r} in {conf!r}")
        key = (int(m.group(1)), m.group(2))
        if key in cells:
            raise BuildError(f"subshell {key} twice in {conf!r}")
        cells[key] = int(m.group(3))
    return cells


def shells_text(conf):
    cells = count_electrons(conf)
    top = max(n for n, _ in cells)
    return ", ".join(str(sum(c for (n, _), c in cells.items() if n == shell))
                     for shell in range(1, top + 1))


STRUCTURE_CODES = {
    # periodictable symmetry / exabyte lattice -> code
    "SC": "0", "Cubic": "0", "CUB": "0",
    "fcc": "1", "FCC": "1", "Diamond": "1", "DIA": "1",
    "BCC": "2",
    "Orthorhombic": "3", "ORC": "3",
    "Rhombohedral": "4", "RHL": "4",
    "Monoclinic": "5", "MCL": "5",
    "Tetragonal": "6", "TET": "6",
    "hcp": "7", "HEX": "7",
}


# --------------------------------------------------------------------------------------
# Building the records
# --------------------------------------------------------------------------------------


class Builder:
    def __init__(self, bodr, pmg, ptab, exa, overrides, handbook, families, main_states):
        self.bodr, self.pmg, self.ptab, self.exa = bodr, pmg, ptab, exa
        self.main_states = main_states
        self.overrides = overrides
        self.families = families
        self.handbook = handbook
        # (z, column, data set's text, handbook text, source) where they differ by more
        # than HANDBOOK_TOLERANCE or the data sets had nothing
        self.handbook_changes = []
        self.used = set()
        self.issues = []  # unsettled disagreements and failed plausibility rules

    # A disagreement or failed rule needs an override line for (z, field).
    def flag(self, z, field, message):
        if (z, field) not in self.overrides:
            self.issues.append(f"{z:3d} {self.bodr[z]['symbol']:2s} {field}: {message}")

    def differs(self, a, b, rel, absolute=Decimal(0)):
        a, b = dec(a), dec(b)
        if isinstance(rel, float):
            rel = dec(rel)
        return abs(a - b) > max(absolute, rel * max(abs(a), abs(b)))

    def build(self):
        """Returns the records as the data sets give them and the records with the
        overrides applied."""
        plain = {z: self.element(z) for z in range(1, N_ELEMENTS + 1)}
        records = {z: dict(r) for z, r in plain.items()}
        for (z, field), (value, source, where) in sorted(self.handbook.items()):
            # an override may settle a rule for the handbook figure ("="), not replace it
            if self.overrides.get((z, field), ("=",))[0] != "=":
                raise BuildError(f"{where}: {field} of element {z} is also in overrides.tsv")
            before, after = number_of(plain[z][field]), number_of(value)
            if before is None or self.differs(before, after, HANDBOOK_TOLERANCE):
                self.handbook_changes.append((z, field, plain[z][field], value, source))
            records[z][field] = value
        for (z, field), (value, reason, where) in sorted(self.overrides.items()):
            if field in ("Descripcion", "Obtencion", "Aplicacion", "OrigenNom"):
                raise BuildError(f"{where}: texts are not overridden here")
            if value != "=":
                records[z][field] = value
        return plain, records

    def element(self, z):
        b, p, e = self.bodr[z], self.pmg.get(z, {}), self.exa.get(z, {})
        sym = b["symbol"]
        r = {c: "" for c in COLUMNS}
        r["Numero"] = str(z)
        r["Nombre"] = b["name"]
        r["Simbolo"] = sym
        r["Periodo"] = str(period_of(z) - 1)
        r["Grupo"] = str(group_of(z) - 1)
        r["TipoElemento"] = element_type(z)
        r["Estado"] = metallic_character(z)
        r["Peso"] = self.weight(z, b, p)
        r["PtoFusion"] = self.temperature(z, "PtoFusion", p.get("Melting point"),
                                          b.get("meltingpoint"), e.get("melting_point_K"))
        r["PtoEbull"] = self.temperature(z, "PtoEbull", p.get("Boiling point"),
                                         b.get("boilingpoint"), e.get("boiling_point_K"))
        r["Electroneg"] = self.electronegativity(z, b, p)
        r["Densidad"] = self.density(z, sym, p)
        r["Estructura"] = self.structure(z, e)
        r["EstrElect"] = self.configuration(z, b, p)
        r["Valencia"] = self.valence(z, p)
        ies = p.get("Ionization energies") or []
        for i, field in enumerate(["EI1", "EI2", "EI3"]):
            r[field] = self.ionization(z, field, ies[i] if i < len(ies) else None,
                                       b.get("ionization") if i == 0 else None)
        r["Ratomico"] = self.plain(p.get("Atomic radius"))
        cov = self.ptab["covalent"].get(z)
        r["RCovalente"] = fmt(cov) if cov is not None else "--"
        r["Rionico"] = shannon_ionic_radius(
            p, self.written_states(z, p), z in NONMETALS or z in HALOGENS or z in METALLOIDS,
            self.main_states[z]) or "--"
        r["Volumen"] = self.volume(z, p, e)
        r["CEspecific"] = self.specific_heat(z, e)
        r["CFusion"] = self.heat(z, e.get("fusion_heat_kJ_mol"))
        r["CVaporiza"] = self.heat(z, e.get("evaporation_heat_kJ_mol"))
        r["CElectrica"] = resistivity_to_conductivity(p.get("Electrical resistivity")) or "--"
        r["CTermica"] = self.thermal(z, p, e)
        x, approx = pm_number(p.get("Coefficient of linear thermal expansion"))
        r["CExpansion"] = ("~" if approx else "") + fmt(x) if x is not None else "--"
        x, approx = pm_number(p.get("Youngs modulus"))
        r["ModElas"] = ("~" if approx else "") + fmt(x) if x is not None else "--"
        return r

    def plain(self, x):
        if x is None or (isinstance(x, str) and x in MISSING):
            return "--"
        return fmt(dec(x))

    # -- weight ------------------------------------------------------------------------
    def weight(self, z, b, p):
        text = b["mass"].strip()
        if "." not in text:
            # bodr gives a bare mass number where there is no standard atomic weight:
            # that of the longest-lived isotope, written in parentheses.
            return f"({text})"
        m = Decimal(text)
        pm = p.get("Atomic mass")
        if pm is not None and self.differs(m, pm, Decimal("0.0005")):
            self.flag(z, "Peso", f"bodr {m} vs pymatgen {pm}")
        # abridged to five significant figures, trailing zeros kept (20.180)
        if len(m.as_tuple().digits) > 5:
            m = round_sig(m, 5)
        return format(m, "f")

    # -- temperatures --------------------------------------------------------------------
    def temperature(self, z, field, pm_raw, bodr_k, exa_k):
        text = kelvin_text_to_celsius(pm_raw)
        if text is None:
            return "--"
        k = Decimal(re.search(NUM_RE, str(pm_raw)).group(0))
        for name, other in (("bodr", bodr_k), ("exabyte", exa_k)):
            if other is None or (isinstance(other, str) and other in MISSING):
                continue
            other = dec(other)
            if self.differs(k, other, TEMPERATURE_TOLERANCE, Decimal(6)):
                self.flag(z, field, f"pymatgen {k} K vs {name} {other} K")
        return text

    def electronegativity(self, z, b, p):
        x = p.get("X")
        if x is None or z in UNMEASURED_ELECTRONEGATIVITY:
            return "--"
        bx = b.get("electronegativityPauling")
        if bx is not None and self.differs(x, bx, Decimal(0), Decimal("0.05")):
            self.flag(z, "Electroneg", f"pymatgen {x} vs bodr {bx}")
        # Pauling values are written with two decimals
        return fmt(round_places(dec(x), 2))

    # -- density -------------------------------------------------------------------------
    def density(self, z, sym, p):
        if z in GASES:
            # The data sets give the liquid at its boiling point; the gas value at
            # 0 °C and 1 atm comes from overrides.tsv, else there is none.
            return "--"
        d = self.ptab["density"].get(sym)
        solid, _ = pm_number(p.get("Density of solid"))
        solid = solid / 1000 if solid is not None else None
        if d is None:
            if solid is None:
                return "--"
            self.flag(z, "Densidad", f"only pymatgen has a density ({solid})")
            return fmt(solid)
        if solid is not None and self.differs(d, solid, Decimal("0.02")):
            self.flag(z, "Densidad", f"periodictable {d} vs pymatgen {solid}")
        return fmt(d)

    def structure(self, z, e):
        s = self.ptab["structure"].get(z)
        pt = STRUCTURE_CODES.get(s["symmetry"]) if s else None
        lat = e.get("lattice_structure")
        ex = STRUCTURE_CODES.get(lat) if lat not in MISSING else None
        if z in GASES:
            # gases: the solid as the lattice data set gives it
            return ex or "8"
        if pt and ex and pt != ex:
            self.flag(z, "Estructura", f"periodictable {s['symmetry']} vs exabyte {lat}")
        return pt or ex or "8"

    def configuration(self, z, b, p):
        pc = normalise_configuration(p.get("Electronic structure"))
        bc = normalise_configuration(b.get("electronicConfiguration"))
        if pc and bc and pc != bc:
            self.flag(z, "EstrElect", f"pymatgen {pc!r} vs bodr {bc!r}")
        conf = pc or bc
        if conf is None:
            self.flag(z, "EstrElect", "no configuration in the data sets")
            return "--"
        return conf

    def written_states(self, z, p):
        """The oxidation states the Valencia column shows: overrides.tsv's where it has a
        line, else pymatgen's. The ionic radius is chosen among these, so that its charge
        follows the states the file shows."""
        value = self.overrides.get((z, "Valencia"), ("=",))[0]
        if value == "=":
            return p.get("Common oxidation states")
        return [] if value.strip() == "--" else [int(s) for s in value.split(",")]

    def valence(self, z, p):
        states = p.get("Common oxidation states")
        if not states:
            return "--"
        return ", ".join(str(int(s)) for s in sorted(int(s) for s in states))

    def ionization(self, z, field, pm_value, bodr_value):
        if z >= 104 or (field != "EI1" and z in UNMEASURED_HIGHER_IONIZATION):
            # only calculated or extrapolated values exist for these
            return "--"
        if pm_value is None:
            return "--"
        v = dec(pm_value)
        if bodr_value is not None and self.differs(v, bodr_value, Decimal("0.005")):
            self.flag(z, field, f"pymatgen {v} vs bodr {bodr_value}")
        return fmt(round_places(v, min(3, decimals_of(v))))

    def volume(self, z, p, e):
        v, _ = pm_number(p.get("Molar volume"))
        if v is None:
            return "--"
        ev, _, _ = exa_value(e.get("atomic_volume_cm3_per_mol"))
        if ev is not None and z not in GASES and self.differs(v, ev, Decimal("0.04")):
            self.flag(z, "Volumen", f"pymatgen {v} vs exabyte {ev}")
        return fmt(v)

    def specific_heat(self, z, e):
        c, approx, mol = exa_value(e.get("specific_heat_J_g_mol"))
        if c is None:
            return "--"
        return ("~" if approx else "") + fmt(c)

    def heat(self, z, raw):
        h, approx, mol = exa_value(raw)
        if h is None:
            return "--"
        text = ("~" if approx else "") + fmt(h)
        if mol:
            text += f" (per mol {mol}2)"
        return text

    def thermal(self, z, p, e):
        k, approx = pm_number(p.get("Thermal conductivity"))
        ek, eapprox, _ = exa_value(e.get("thermal_conductivity_25C_W_m_K"))
        if k is None:
            return "--"
        if ek is not None and self.differs(k, ek, Decimal("0.10")):
            self.flag(z, "CTermica", f"pymatgen {k} vs exabyte {ek} W/(m K)")
        elif (ek is not None and not eapprox and not approx
              and len(ek.normalize().as_tuple().digits) > len(k.normalize().as_tuple().digits)):
            # the two agree; the handbook value with more digits is the better one
            k = ek
        return ("~" if approx else "") + fmt(k.scaleb(-2))

    # -- plausibility rules over the finished record ----------------------------------------
    def plausibility(self, z, r):
        m = number_of(r["Peso"].strip("()"))
        mp, bp = number_of(r["PtoFusion"]), number_of(r["PtoEbull"])
        for field, message in band_problems(z, r, self.families):
            self.flag(z, field, message)
        hf, hv = number_of(r["CFusion"]), number_of(r["CVaporiza"])
        if hf is not None and hv is not None and hv <= hf:
            self.flag(z, "CVaporiza", f"heat of vaporization {hv} not above fusion {hf}")
        if mp is not None and bp is not None and mp >= bp and "sublimes" not in r["PtoEbull"]:
            self.flag(z, "PtoEbull", f"melting point {mp} not below boiling point {bp}")
        d, v = number_of(r["Densidad"]), number_of(r["Volumen"])
        if d is not None and v is not None and z not in GASES:
            if abs(m / d - v) > 0.04 * v:
                self.flag(z, "Volumen", f"{v} cm3/mol vs weight/density {m / d:.2f}")
        s = number_of(r["CElectrica"])
        if s is not None and r["Estado"] == "1" and not 0.3 <= s <= 70:
            self.flag(z, "CElectrica", f"{s} MS/m is not a metal's conductivity")
        k = number_of(r["CTermica"])
        if s is not None and k is not None and r["Estado"] == "1":
            # In a metal the electrons carry both heat and charge (Wiedemann-Franz): the
            # Lorenz number k / (s T) stays near 2.44e-8 W Ohm/K2. Lattice and magnetic
            # heat transport raise it in poor conductors such as the lanthanides.
            lorenz = k * 100 / (s * 1e6 * 298.15) * 1e8
            if not LORENZ[0] <= lorenz <= LORENZ[1]:
                self.flag(z, "CTermica", f"{k} W/cmK and {s} MS/m give a Lorenz number of "
                                         f"{lorenz:.2f}e-8 W Ohm/K2, outside {LORENZ[0]}-"
                                         f"{LORENZ[1]}")


def band_problems(z, r, families):
    """[(column, message)] for each thermal figure of record r (element z) outside its
    family's band; overrides.tsv may give a reason for each."""
    family = family_of(z, families)
    if family is None:
        return []
    name, bands = family
    m = number_of(r["Peso"].strip("()"))
    mp, bp = number_of(r["PtoFusion"]), number_of(r["PtoEbull"])
    c, hf, hv = number_of(r["CEspecific"]), number_of(r["CFusion"]), number_of(r["CVaporiza"])
    x = number_of(r["CExpansion"])
    figures = []
    if c is not None and m is not None:
        # per mole of molecules for the diatomic elements, as their heats are given
        molar = c * m * (2 if z in DIATOMIC else 1)
        figures.append(("CEspecific", "cp", molar, f"{c} J/gK is {molar:.1f} J/(mol K)"))
    if hv is not None and bp is not None:
        figures.append(("CVaporiza", "trouton", hv * 1000 / (bp + 273.15),
                        f"{hv} kJ/mol at {bp} °C"))
    if hf is not None and mp is not None:
        figures.append(("CFusion", "richards", hf * 1000 / (mp + 273.15),
                        f"{hf} kJ/mol at {mp} °C"))
    if x is not None:
        figures.append(("CExpansion", "expansion", x, f"{x}e-6/K"))
    problems = []
    for field, key, value, what in figures:
        limits = bands[key]
        if limits is not None and not limits[0] <= value <= limits[1]:
            problems.append((field, f"{what} gives {value:.1f}, outside "
                                    f"{limits[0]:g}-{limits[1]:g} ({name})"))
    return problems


def number_of(text):
    """The number a value text stands for (first run of digits, '-' and '.'), or None."""
    t = text.strip()
    if t == "--" or t == "":
        return None
    m = re.search(r"[0-9.\-]+", t)
    return float(m.group(0)) if m else None


# --------------------------------------------------------------------------------------
# Writing and checking the file
# --------------------------------------------------------------------------------------


def assemble(records, discovery, oxides, texts, dash_missing_texts):
    missing = []
    for z in range(1, N_ELEMENTS + 1):
        r = records[z]
        year, who, _ = discovery[z]
        r["Agno"], r["Personaje"] = year, who
        r["AcidoBase"] = oxides[z]
        for field in TEXT_KEYS.values():
            value = texts.get(z, {}).get(field)
            if value is None:
                missing.append(f"{z} {r['Simbolo']} {field}")
                value = "--"
            r[field] = value
    if missing and not dash_missing_texts:
        raise BuildError("texts missing for:\n  " + "\n  ".join(missing)
                         + "\n(--missing-texts-as-dashes writes '--' for them meanwhile)")
    for item in missing:
        print("warning: text missing, '--' written:", item, file=sys.stderr)
    lines = []
    for z in range(1, N_ELEMENTS + 1):
        r = records[z]
        fields = []
        for c in COLUMNS:
            v = r[c]
            if any(ch in v for ch in "\t\r\n"):
                raise BuildError(f"{z} {c}: TAB or line end in {v!r}")
            fields.append(v)
        lines.append("".join(f + "\t" for f in fields))
    text = "\r\n".join(lines) + "\r\n"
    try:
        return text.encode("cp1252")
    except UnicodeEncodeError as e:
        raise BuildError(f"character outside Windows-1252: {text[e.start:e.end]!r} near "
                         f"{text[max(0, e.start - 40):e.start]!r}")


CONTROL_AND_BLANK = "".join(chr(c) for c in range(33))


def reduce_like_program(text, sep):
    """The program's reduction of a value text to its number text: '--' (blank-trimmed)
    gives '-999999'; otherwise the first run of digits, '-' and the decimal separator."""
    if text.strip(CONTROL_AND_BLANK) == "--":
        return "-999999"
    allowed = set("0123456789-" + sep)
    start = next((i for i, ch in enumerate(text) if ch in allowed), None)
    if start is None:
        return ""
    end = start
    while end < len(text) and text[end] in allowed:
        end += 1
    return text[start:end]


def strict_float(text, sep):
    """The program's number conversion: optional sign, digits, one separator, optional
    exponent; blanks around allowed."""
    t = text.strip(" ")
    if sep != ".":
        if "." in t:
            raise ValueError(text)
        t = t.replace(sep, ".")
    if not re.fullmatch(r"[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?", t):
        raise ValueError(text)
    return float(t)


# The description is shown in a fixed box without a scroll bar; thorium's 257 characters
# fill it to the last line, plutonium's former 285 were cut.
MAX_DESCRIPTION = 260


# The build records what it was made from and what it wrote, so that --check, which needs
# neither network nor cache, can tell a file the tool built from the committed sources
# from one edited by hand or left behind by a source change without a rebuild.
STAMP = HERE / "build.sha256"


def inputs_digest():
    """SHA-256 over the tool itself and every file of ours it reads (the data sets are
    pinned by checksum inside the tool)."""
    h = hashlib.sha256()
    files = [Path(__file__).resolve()] + sorted(HERE.glob("*.tsv")) + sorted(
        (HERE / "texts").glob("*.txt")) + [MAIN_STATES_FILE, COLUMNS_FILE, CODES_FILE]
    for f in files:
        h.update(f.relative_to(REPO).as_posix().encode() + b"\0")
        h.update(f.read_bytes() + b"\0")
    return h.hexdigest()


def write_stamp(output):
    STAMP.write_text(f"inputs {inputs_digest()}\noutput {sha256(output)}\n",
                     encoding="ascii")


def check_stamp(output):
    """Problems if the committed file is not what the last build wrote from these
    sources."""
    if not STAMP.exists():
        return [f"{STAMP.name} is missing: rebuild the file"]
    stamp = dict(line.split(" ", 1) for line in STAMP.read_text(encoding="ascii").split("\n")
                 if line)
    problems = []
    if stamp.get("inputs") != inputs_digest():
        problems.append("tools/data changed since the file was built: rebuild it")
    if stamp.get("output") != sha256(output):
        problems.append(f"{Path(output).name} is not the file the last build wrote")
    return problems


def oxide_against_states(r):
    """The acid/base column must follow from the oxidation states: acidic oxides need a
    high state (5 or more for a metal, 3 or more for a non-metal or metalloid), basic
    ones a metal with a low state (4 at most); no states, no oxide character."""
    character = r["AcidoBase"]
    if r["Valencia"].strip() == "--":
        return None if character == "--" else f"{character} oxides without oxidation states"
    positive = [int(s) for s in r["Valencia"].split(",") if int(s) > 0]
    metal = r["Estado"] == "1"
    if character == "Acidic" and (not positive or max(positive) < (5 if metal else 3)):
        return f"acidic oxides but states {r['Valencia']}"
    if character == "Basic" and (not metal or not positive or min(positive) > 4):
        return f"basic oxides but states {r['Valencia']}"
    return None


def check_file(path, families):
    """Checks the written file the way the program reads it, and its thermal figures against
    their families' bands. Returns a list of problems."""
    problems = []
    records = {}
    raw = Path(path).read_bytes()
    try:
        text = raw.decode("cp1252")
    except UnicodeDecodeError as e:
        return [f"not Windows-1252: {e}"]
    if not raw.endswith(b"\r\n"):
        problems.append("the last line has no CR LF")
    body = raw.split(b"\r\n")
    if body[-1] == b"":
        body = body[:-1]
    if any(b"\n" in line or b"\r" in line for line in body):
        problems.append("a line end other than CR LF")
    if len(body) != N_ELEMENTS:
        problems.append(f"{len(body)} lines, {N_ELEMENTS} wanted")
    lines = text.split("\r\n")[:len(body)]
    for n, line in enumerate(lines, 1):
        if not line.endswith("\t"):
            problems.append(f"line {n}: the last field is not TAB-terminated")
        fields = line.split("\t")[:-1]
        if len(fields) != 53:
            problems.append(f"line {n}: {len(fields)} fields")
            continue
        r = dict(zip(COLUMNS, fields))
        records[n] = r
        where = f"line {n} ({r['Simbolo']})"
        if r["Numero"] != str(n):
            problems.append(f"{where}: atomic number {r['Numero']}, line order broken")
        if period_of(n) - 1 != int(r["Periodo"]) or group_of(n) - 1 != int(r["Grupo"]):
            problems.append(f"{where}: period/group {r['Periodo']}/{r['Grupo']}")
        for sep in ".,":
            w = r["Peso"].replace(".", sep).replace("(", "").replace(")", "")
            try:
                strict_float(w, sep)
            except ValueError:
                problems.append(f"{where}: weight {r['Peso']!r} does not convert ({sep})")
            for c in CHART_COLUMNS + SHOWN_VALUE_COLUMNS:
                v = r[c].replace(".", sep)
                if v.strip() == "--":
                    continue
                reduced = reduce_like_program(v, sep)
                try:
                    got = strict_float(reduced, sep)
                except ValueError:
                    problems.append(f"{where}: {c} {r[c]!r} reduces to {reduced!r} ({sep})")
                    continue
                want = number_of(r[c])
                if want is None or abs(got - want) > 1e-12 * max(1, abs(want)):
                    problems.append(f"{where}: {c} {r[c]!r} reduces to {got}, not {want}")
        conf = r["EstrElect"]
        if conf != " ".join(conf.split()):
            problems.append(f"{where}: configuration {conf!r} is not single-spaced")
        m = re.match(r"^\[(\w+)\] ", conf)
        if conf.startswith("[") and (not m or m.group(1) not in CORES):
            problems.append(f"{where}: configuration {conf!r} has no known core")
        else:
            try:
                cells = count_electrons(conf)
                if sum(cells.values()) != n:
                    problems.append(f"{where}: configuration {conf!r} holds "
                                    f"{sum(cells.values())} electrons")
                if shells_text(conf) != r["Shells"]:
                    problems.append(f"{where}: shells {r['Shells']!r} do not match "
                                    f"{conf!r}")
            except (BuildError, KeyError, ValueError) as e:
                problems.append(f"{where}: configuration {conf!r}: {e}")
        if r["TipoElemento"] not in CODES["CodigoTipo"]:
            problems.append(f"{where}: element type {r['TipoElemento']!r}")
        if r["Estado"] not in CODES["CodigoCaracter"]:
            problems.append(f"{where}: metallic character {r['Estado']!r}")
        if r["Estructura"] not in CODES["CodigoEstructura"]:
            problems.append(f"{where}: structure {r['Estructura']!r}")
        problem = oxide_against_states(r)
        if problem:
            problems.append(f"{where}: {problem}")
        if len(r["Descripcion"]) > MAX_DESCRIPTION:
            problems.append(f"{where}: description of {len(r['Descripcion'])} characters, "
                            f"more than the {MAX_DESCRIPTION} its box shows")
        for c in ("Descripcion", "Obtencion", "Aplicacion", "OrigenNom"):
            if not r[c].strip():
                problems.append(f"{where}: empty {c}")
        for c in UNREAD_COLUMNS:
            if r[c] != "":
                problems.append(f"{where}: {c} should be empty")
    problems += band_problems_of_file(records, families)
    problems += ionic_radius_problems(records)
    return problems


IONIC_RADIUS = re.compile(r"^\d+(?:\.\d+)? \((\d)([+-])(?:, (" + "|".join(
    c for c in SHANNON_COORDINATIONS if c != "VI") + r"))?\)$")


def ionic_radius_problems(records):
    """An ionic radius is that of an ion of a main oxidation state the file's states hold,
    and names its coordination where it is not VI."""
    symbols = {z: r["Simbolo"] for z, r in records.items()}
    try:
        main_states = load_main_states(MAIN_STATES_FILE, symbols)
    except BuildError as e:
        return [str(e)]
    problems = []
    for z, r in records.items():
        if r["Rionico"] == "--":
            continue
        where = f"line {z} ({symbols[z]})"
        m = IONIC_RADIUS.match(r["Rionico"])
        if not m:
            problems.append(f"{where}: ionic radius {r['Rionico']!r} is not 'figure (charge)' "
                            "or 'figure (charge, coordination)'")
            continue
        charge = int(m.group(1)) * (-1 if m.group(2) == "-" else 1)
        states = [] if r["Valencia"] == "--" else [int(x) for x in r["Valencia"].split(",")]
        if charge not in states:
            problems.append(f"{where}: ionic radius of the {charge:+d} ion, not a state of "
                            f"{r['Valencia']!r}")
        elif charge not in main_states[z] and any(s in main_states[z] for s in states):
            problems.append(f"{where}: ionic radius of the {charge:+d} ion, not a main state "
                            f"({', '.join(map(str, main_states[z]))})")
    return problems


def band_problems_of_file(records, families):
    """The thermal figures of the file's records outside their bands for which
    overrides.tsv gives no reason."""
    symbols = {z: r["Simbolo"] for z, r in records.items()}
    try:
        overrides = load_overrides(HERE / "overrides.tsv", symbols)
    except BuildError as e:
        return [str(e)]
    return [f"line {z} ({symbols[z]}): {field}: {message}"
            for z, r in records.items()
            for field, message in band_problems(z, r, families)
            if (z, field) not in overrides]


# --------------------------------------------------------------------------------------


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--cache", type=Path,
                    default=Path(os.environ.get("CRISOLAN_DATA_CACHE",
                                                Path.home() / ".cache" / "crisolan-data")),
                    help="folder for the fetched packages (default %(default)s)")
    ap.add_argument("--output", type=Path, default=DEFAULT_OUTPUT,
                    help="file to write (default %(default)s)")
    ap.add_argument("--allow-other-versions", action="store_true",
                    help="build even if a fetched package is not the pinned version")
    ap.add_argument("--offline", action="store_true",
                    help="use the cache only; fetch nothing")
    ap.add_argument("--missing-texts-as-dashes", action="store_true",
                    help="write '--' for element texts that do not exist yet")
    ap.add_argument("--bands", type=Path, default=BANDS_FILE,
                    help="plausibility bands per family (default %(default)s)")
    ap.add_argument("--check", action="store_true",
                    help="only check the existing output file")
    ap.add_argument("--report", action="store_true",
                    help="list every override with its reason and whether it changed "
                         "the data sets' value")
    ap.add_argument("--changes", action="store_true",
                    help="list the handbook figures that replace a data set's value by "
                         "more than 5 %% or fill a gap, as a Markdown table")
    args = ap.parse_args(argv)

    try:
        families = load_bands(args.bands)
        if not args.check:
            roots = fetch_all(args.cache, args.allow_other_versions, args.offline)
            bodr = load_bodr(roots["bodr"][0])
            pmg = load_pymatgen(roots["python3-pymatgen"][0])
            ptab = load_periodictable(roots["python3-periodictable"][0])
            exa = load_exabyte(roots["@exabyte-io/periodic-table.js"][0])
            adopt_iupac_names(bodr, pmg)
            symbols = {z: d["symbol"] for z, d in bodr.items()}
            overrides = load_overrides(HERE / "overrides.tsv", symbols)
            handbook = load_handbook(HERE / "handbook.tsv", symbols)
            discovery = load_discovery(HERE / "discovery.tsv", symbols)
            for z, (year, _, note) in discovery.items():
                theirs = bodr[z].get("discoveryDate") or ""
                theirs = "Ancient" if theirs.strip() == "0" else theirs.strip()
                if year != theirs and not note:
                    raise BuildError(f"discovery.tsv: {symbols[z]} year {year} differs "
                                     f"from bodr's {theirs or 'none'}; say why in the note")
            oxides = load_oxides(HERE / "oxides.tsv", symbols)
            texts = load_texts(HERE / "texts", symbols)

            main_states = load_main_states(MAIN_STATES_FILE, symbols)
            builder = Builder(bodr, pmg, ptab, exa, overrides, handbook, families, main_states)
            plain, records = builder.build()
            for z in range(1, N_ELEMENTS + 1):
                records[z]["Shells"] = shells_text(records[z]["EstrElect"])
                if z not in GASES and records[z]["Gravedad"] == "":
                    records[z]["Gravedad"] = records[z]["Densidad"]
                if z in GASES and (z, "Gravedad") not in overrides:
                    records[z]["Gravedad"] = "--"
                builder.plausibility(z, records[z])
            if args.report:
                for (z, field), (value, reason, where) in sorted(overrides.items()):
                    before = plain[z].get(field, "")
                    state = "kept" if value == "=" else (
                        "same as data" if value == before else f"was {before!r}")
                    print(f"{where}\t{z} {symbols[z]} {field} = {value!r} ({state}): {reason}")
            if args.changes:
                print("| Element | Column | Was | Now | Source |")
                print("|---|---|---|---|---|")
                for z, field, before, after, source in builder.handbook_changes:
                    print(f"| {z} {symbols[z]} | {field} | {before} | {after} | {source} |")
            if builder.issues:
                raise BuildError("unsettled disagreements and failed plausibility rules "
                                 "(settle each in overrides.tsv):\n  "
                                 + "\n  ".join(builder.issues))
            data = assemble(records, discovery, oxides, texts, args.missing_texts_as_dashes)
            args.output.parent.mkdir(parents=True, exist_ok=True)
            args.output.write_bytes(data)
            if args.output.resolve() == DEFAULT_OUTPUT:
                write_stamp(args.output)
            print(f"wrote {args.output} ({len(data)} bytes)")
        problems = check_file(args.output, families)
        if args.output.resolve() == DEFAULT_OUTPUT:
            problems += check_stamp(args.output)
        if problems:
            raise BuildError("check failed:\n  " + "\n  ".join(problems))
        print(f"checked {args.output}: {N_ELEMENTS} lines, 53 fields each, "
              "all values convert")
    except BuildError as e:
        print("make_crisolan_dat:", e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
