#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes data/crisolan-properties.dat, the file of the further element properties, from
tools/data/propiedades/.

tools/data/propiedades/ holds the part of the mendeleev project's database (MIT licence, see
LICENSE and README.md there) that the file is made from: elements.tsv (one element a line),
phasetransitions.tsv (one element or allotrope a line), oxidationstates.tsv (one state a
line) and units.tsv (the database's unit and references of each column used).
`--export DB` refreshes them from an elements.db; nothing else reads the database.

The written file, UTF-8 with LF line ends, has comment lines starting with '#', then a line
naming the columns, then one element a line in ascending atomic number, 118 lines, the
fields separated by TABs, as COLUMNS below lists them: the atomic number, one number per
property in the unit its column's name ends with, and the oxidation states. A number is
written with a decimal point and at most 10 significant digits (the source's figures
stored as binary floats, such as 110.00000000000001, read back as written). A field the
source leaves empty stays empty. The oxidation states are written in ascending order,
separated by blanks, signed but for 0, the common ones (the source's "main") followed by '*':
"-4 -2 -1 0 +1 +2* +3* +4 +5 +6 +7".

Options: --check checks the shipped file (it must equal what the sources give, and pass
the checks below) without writing anything; --output FILE writes elsewhere.

Checks, each stopping the tool with the cases named:
  * the units of the source's columns are those the file's columns name;
  * as many values per property as the source was measured to have (a lost column shows);
  * every value within its plausible band (BANDS), a critical temperature above the triple
    point's, oxidation states from -5 to +9, none twice;
  * allotropes of one element that give different critical or triple points;
  * hand-checked values: chlorine's electron affinity 3.61 eV is the largest, helium's van der
    Waals radius 140 pm, oxygen the most abundant element of the crust, iron's oxidation
    states -4 to +7 with +2 and +3 the common ones.
"""

import argparse
import sqlite3
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent
SOURCE = HERE / "propiedades"
OUTPUT = ROOT / "data" / "crisolan-properties.dat"
ELEMENTS = 118

# The file's columns after the atomic number: (name in the file, source table, source
# column, unit the source gives, what the file's comment says of it). The reader
# (data/PropiedadesExtra.h) names the same columns in the same order.
COLUMNS = [
    ("electron_affinity_eV", "elements", "electron_affinity", "eV",
     "electron affinity; negative for an anion that is only metastable"),
    ("vdw_radius_pm", "elements", "vdw_radius", "pm", "van der Waals radius"),
    ("abundance_crust_mg_kg", "elements", "abundance_crust", "mg/kg",
     "abundance in the Earth's crust"),
    ("abundance_sea_mg_L", "elements", "abundance_sea", "mg/L", "abundance in sea water"),
    ("critical_temperature_K", "phasetransitions", "critical_temperature", "K",
     "critical temperature"),
    ("critical_pressure_MPa", "phasetransitions", "critical_pressure", "MPa",
     "critical pressure"),
    ("triple_point_temperature_K", "phasetransitions", "triple_point_temperature", "K",
     "temperature of the triple point"),
    ("triple_point_pressure_kPa", "phasetransitions", "triple_point_pressure", "kPa",
     "pressure of the triple point"),
    ("dipole_polarizability_bohr3", "elements", "dipole_polarizability", "bohr^3",
     "static dipole polarizability, in atomic units (bohr cubed)"),
    ("metallic_radius_pm", "elements", "metallic_radius", "pm", "single-bond metallic radius"),
]
OXIDATION_COLUMN = "oxidation_states"
HEADER = ["atomic_number"] + [c[0] for c in COLUMNS] + [OXIDATION_COLUMN]

ELEMENT_COLUMNS = ["atomic_number"] + [c[2] for c in COLUMNS if c[1] == "elements"]
PHASE_COLUMNS = ["atomic_number", "allotrope"] + [c[2] for c in COLUMNS
                                                  if c[1] == "phasetransitions"]
OXIDATION_COLUMNS = ["atomic_number", "oxidation_state", "category"]
UNIT_COLUMNS = ["table_name", "column_name", "unit", "citation_keys"]

# Plausible bands, in the file's units. The electron affinity's lower end is helium's
# metastable anion (-19.7 eV); abundances span from traces of the radioactive decay chains
# up to oxygen (461 g/kg of crust; 857 g/L of sea water, being water).
BANDS = {
    "electron_affinity_eV": (-20, 3.7),
    "vdw_radius_pm": (100, 400),
    "abundance_crust_mg_kg": (1e-14, 5e5),
    "abundance_sea_mg_L": (1e-17, 9e5),
    "critical_temperature_K": (1, 12000),
    "critical_pressure_MPa": (0.1, 200),
    "triple_point_temperature_K": (1, 5000),
    "triple_point_pressure_kPa": (0.01, 20000),
    "dipole_polarizability_bohr3": (1, 500),
    "metallic_radius_pm": (50, 300),
}
OXIDATION_BAND = (-5, 9)
# Values per property, as measured in the source when it was copied.
COUNTS = {
    "electron_affinity_eV": 77, "vdw_radius_pm": 103, "abundance_crust_mg_kg": 88,
    "abundance_sea_mg_L": 81, "critical_temperature_K": 31, "critical_pressure_MPa": 21,
    "triple_point_temperature_K": 17, "triple_point_pressure_kPa": 13,
    "dipole_polarizability_bohr3": 118, "metallic_radius_pm": 56, OXIDATION_COLUMN: 112,
}
# Elements with a common oxidation state: radon and the superheavy ones from dubnium on have
# only states found in a few compounds or predicted.
COMMON = "common oxidation states"
COUNTS[COMMON] = 100


def fail(problems):
    for p in problems:
        print(f"make_propiedades: {p}", file=sys.stderr)
    sys.exit(1)


def export(db, folder):
    """Writes the source copies from a mendeleev elements.db."""
    con = sqlite3.connect(f"file:{db}?mode=ro", uri=True)

    def write(name, columns, query, args=()):
        lines = ["\t".join(columns)]
        for row in con.execute(query, args):
            lines.append("\t".join("" if v is None else
                                   (repr(v) if isinstance(v, float) else str(v)) for v in row))
        (folder / name).write_text("\n".join(lines) + "\n", encoding="utf-8")

    write("elements.tsv", ELEMENT_COLUMNS,
          f"select {', '.join(ELEMENT_COLUMNS)} from elements order by atomic_number")
    write("phasetransitions.tsv", PHASE_COLUMNS,
          f"select {', '.join(PHASE_COLUMNS)} from phasetransitions order by atomic_number, id")
    write("oxidationstates.tsv", OXIDATION_COLUMNS,
          f"select {', '.join(OXIDATION_COLUMNS)} from oxidationstates "
          "order by atomic_number, oxidation_state")
    wanted = [(c[1], c[2]) for c in COLUMNS] + [("oxidationstates", "oxidation_state")]
    write("units.tsv", UNIT_COLUMNS,
          f"select distinct {', '.join(UNIT_COLUMNS)} from propertymetadata where "
          + " or ".join("(table_name = ? and column_name = ?)" for _ in wanted)
          + " order by table_name, column_name",
          [x for pair in wanted for x in pair])


def read_tsv(path, columns):
    lines = path.read_text(encoding="utf-8").split("\n")
    if lines[0].split("\t") != columns:
        fail([f"{path}: the header is not {columns}"])
    rows = []
    for k, line in enumerate(lines[1:], start=2):
        if not line:
            continue
        fields = line.split("\t")
        if len(fields) != len(columns):
            fail([f"{path}:{k}: {len(fields)} fields, expected {len(columns)}"])
        rows.append(dict(zip(columns, fields)))
    return rows


def number_text(text):
    """The source's figure with at most 10 significant digits, without a trailing ".0"."""
    if not text:
        return ""
    written = "%.10g" % float(text)
    return written[:-2] if written.endswith(".0") else written


def state_text(state, common):
    sign = "+" if state > 0 else ""
    return f"{sign}{state}" + ("*" if common else "")


def check_units(problems):
    units = {(r["table_name"], r["column_name"]): r for r in
             read_tsv(SOURCE / "units.tsv", UNIT_COLUMNS)}
    for name, table, column, unit, _ in COLUMNS:
        given = units.get((table, column))
        if given is None:
            problems.append(f"units.tsv: no entry for {table}.{column}")
        elif given["unit"] != unit:
            problems.append(f"{table}.{column} is in {given['unit']}, the file says {unit}")


def build():
    """The element lines as field lists, in the order of HEADER."""
    problems = []
    check_units(problems)
    values = {z: {} for z in range(1, ELEMENTS + 1)}
    for r in read_tsv(SOURCE / "elements.tsv", ELEMENT_COLUMNS):
        z = int(r["atomic_number"])
        for name, table, column, _, _ in COLUMNS:
            if table == "elements":
                values[z][name] = number_text(r[column])
    # An element with allotropes has a line for each; a point given by one of them is the
    # element's, and two that disagree must be settled here first.
    for r in read_tsv(SOURCE / "phasetransitions.tsv", PHASE_COLUMNS):
        z = int(r["atomic_number"])
        for name, table, column, _, _ in COLUMNS:
            if table != "phasetransitions" or not r[column]:
                continue
            text = number_text(r[column])
            before = values[z].get(name)
            if before and before != text:
                problems.append(f"Z={z}: {name} {before} and {text} ({r['allotrope']})")
            values[z][name] = text
    states = {z: {} for z in range(1, ELEMENTS + 1)}
    for r in read_tsv(SOURCE / "oxidationstates.tsv", OXIDATION_COLUMNS):
        z, state = int(r["atomic_number"]), int(r["oxidation_state"])
        if state in states[z]:
            problems.append(f"Z={z}: oxidation state {state} given twice")
        if r["category"] not in ("main", "extended"):
            problems.append(f"Z={z}: oxidation state category {r['category']!r}")
        states[z][state] = r["category"] == "main"
    if problems:
        fail(problems)
    rows = []
    for z in range(1, ELEMENTS + 1):
        oxidation = " ".join(state_text(s, states[z][s]) for s in sorted(states[z]))
        rows.append([str(z)] + [values[z].get(c[0], "") for c in COLUMNS] + [oxidation])
    return rows


def file_text(rows):
    header = [
        "# SPDX-License-Identifier: GPL-3.0-or-later AND MIT",
        "# crisolan-properties.dat: further properties of the elements, one element a line,",
        "# written by tools/data/make_propiedades.py from the mendeleev project's database",
        "# (MIT licence: Copyright (c) 2015 Lukasz Mentel; see tools/data/propiedades/LICENSE),",
        "# which takes them from the works named in data/SOURCES.md. TAB-separated fields, an",
        "# empty one where the source gives no value, each column's unit ending its name:",
        "#   atomic_number",
    ] + [f"#   {name}: {what}" for name, _, _, _, what in COLUMNS] + [
        f"#   {OXIDATION_COLUMN}: every known oxidation state, ascending, blank-separated;",
        "#     the common ones are followed by '*'",
        "#",
        "# The source's licence:",
    ] + [("# " + line).rstrip() for line in
         (SOURCE / "LICENSE").read_text(encoding="utf-8").strip().split("\n")]
    return "\n".join(header + ["\t".join(HEADER)] + ["\t".join(r) for r in rows]) + "\n"


def parse_file(text):
    """The element lines of a written file as {column: text} dicts; None when the column line
    is not HEADER."""
    lines = [line for line in text.split("\n") if line and not line.startswith("#")]
    if not lines or lines[0].split("\t") != HEADER:
        return None
    return [dict(zip(HEADER, line.split("\t"))) for line in lines[1:]]


def parse_states(field):
    """{state: common} of an oxidation states field; raises ValueError when damaged."""
    states = {}
    for item in field.split():
        common = item.endswith("*")
        number = item[:-1] if common else item
        if number != "0" and number[:1] not in "+-":
            raise ValueError(f"unsigned state {item!r}")
        state = int(number)
        if state in states:
            raise ValueError(f"state {state} twice")
        states[state] = common
    return states


def check(rows):
    if rows is None:
        return [f"the column line is not {HEADER}"]
    problems = []
    if [r.get("atomic_number") for r in rows] != [str(z) for z in range(1, ELEMENTS + 1)]:
        return problems + [f"the lines are not elements 1 to {ELEMENTS}, one each, in order"]
    for r in rows:
        if None in r.values() or len(r) != len(HEADER):
            problems.append(f"Z={r['atomic_number']}: not {len(HEADER)} fields")
    if problems:
        return problems
    counts = {name: 0 for name in COUNTS}
    for r in rows:
        z = r["atomic_number"]
        for name, (low, high) in BANDS.items():
            if not r[name]:
                continue
            counts[name] += 1
            v = float(r[name])
            if not low <= v <= high:
                problems.append(f"Z={z}: {name} {v} outside [{low}, {high}]")
        tc, tt = r["critical_temperature_K"], r["triple_point_temperature_K"]
        if tc and tt and not float(tc) > float(tt):
            problems.append(f"Z={z}: critical temperature {tc} K not above the triple point {tt} K")
        try:
            states = parse_states(r[OXIDATION_COLUMN])
        except ValueError as e:
            problems.append(f"Z={z}: oxidation states: {e}")
            continue
        if states:
            counts[OXIDATION_COLUMN] += 1
            counts[COMMON] += any(states.values())
            if min(states) < OXIDATION_BAND[0] or max(states) > OXIDATION_BAND[1]:
                problems.append(f"Z={z}: oxidation states beyond {OXIDATION_BAND}")
    for name, want in COUNTS.items():
        if counts[name] != want:
            problems.append(f"{name}: {counts[name]} values, the source has {want}")

    def value(z, name):
        text = rows[z - 1][name]
        return float(text) if text else None

    affinities = [(value(z, "electron_affinity_eV"), z) for z in range(1, ELEMENTS + 1)
                  if value(z, "electron_affinity_eV") is not None]
    top, z_top = max(affinities)
    if z_top != 17 or round(top, 2) != 3.61:
        problems.append(f"the largest electron affinity is Z={z_top}'s {top} eV, not Cl's 3.61")
    if value(2, "vdw_radius_pm") != 140:
        problems.append(f"helium's van der Waals radius is {value(2, 'vdw_radius_pm')} pm, not 140")
    crust = [(value(z, "abundance_crust_mg_kg") or 0, z) for z in range(1, ELEMENTS + 1)]
    if max(crust)[1] != 8:
        problems.append(f"the crust's most abundant element is Z={max(crust)[1]}, not oxygen")
    iron = parse_states(rows[25][OXIDATION_COLUMN])
    if (min(iron), max(iron)) != (-4, 7) or {s for s, c in iron.items() if c} != {2, 3}:
        problems.append(f"iron's oxidation states read {rows[25][OXIDATION_COLUMN]!r}")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--check", action="store_true",
                        help="check the shipped file against the sources; write nothing")
    parser.add_argument("--output", type=Path, default=OUTPUT)
    parser.add_argument("--export", type=Path, metavar="DB",
                        help="refresh tools/data/propiedades/*.tsv from a mendeleev elements.db")
    args = parser.parse_args()
    if args.export:
        export(args.export, SOURCE)
    text = file_text(build())
    if args.check:
        try:
            shipped = args.output.read_text(encoding="utf-8")
        except OSError as e:
            fail([f"{args.output}: {e.strerror}"])
        problems = check(parse_file(shipped))
        if shipped != text:
            problems.append(f"{args.output} differs from what tools/data/propiedades/ gives: "
                            "rebuild it")
        if problems:
            fail(problems)
        print(f"make_propiedades: {args.output.name} checked")
        return
    problems = check(parse_file(text))
    if problems:
        fail(problems)
    args.output.write_text(text, encoding="utf-8")
    print(f"make_propiedades: wrote {args.output}")


if __name__ == "__main__":
    main()
