#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes data/crisolan-isotopes.dat, the nuclide data file, from tools/data/isotopes/.

tools/data/isotopes/ holds the two evaluations the file is made from, unchanged (see
README.md there for their citation and licence):

  nubase_4.mas20.txt  NUBASE2020: half-lives, spins and parities, decay modes and their
                      intensities, isotopic abundances (its `IS=` field);
  mass_1.mas20.txt    AME2020: atomic masses and their uncertainties.

Only ground states are written; isomers (Ta-180m among them) are left out.

The written file, UTF-8 with LF line ends, has comment lines starting with '#' and then one
nuclide a line, in ascending Z and then A, nine fields separated by TABs:

  Z  A
  atomic mass (u), followed by "#" when AME2020 gives an estimate (extrapolated from
      systematics) rather than a measured mass
  its uncertainty (u)
  natural abundance (atom %), NUBASE2020's `IS=`; empty when not found in nature
  half-life in seconds, "stable", or empty when unknown; empty too where NUBASE gives only
      a limit, an approximation ("~") or an estimate from systematics ("#"), or "p-unst"
  decay modes, ';'-separated, in NUBASE's order and with NUBASE's names: MODE, then "=",
      "~", "<" or ">" and the intensity in %; MODE alone when observed with unknown
      intensity; MODE? when allowed, not observed
  spin, followed by "#" when NUBASE2020 gives it (or its parity) from systematics; several
      candidates separated by ","; NUBASE's parentheses (tentative) are not kept
  parity: "+", "-", or empty when unknown or when the candidates differ in it (then each
      candidate in the spin field carries its own sign: "2+,3-")

The mode names are NUBASE's: B- and B+ are beta decays, where B+ means beta+ and electron
capture together and e+ and EC their shares when given apart; B-n, B-2n, B+p, B+2p, B-A,
B+SF ... are beta-delayed emissions, shares of the beta decay; n, 2n, p, 2p, A, SF the direct
ones; 2B-, 2B+ double beta; 14C, 24Ne, 24Ne+26Ne ... cluster emission (24Ne+26Ne: either).
An intensity NUBASE estimates from systematics ("#") is written with "~". A stable nuclide's
modes are written as not observed (Te-123's EC: NUBASE gives only a lower limit for its
half-life). The year is NUBASE's, 365.2422 days.

Options: --check checks the shipped file (or the one --output names) without writing
anything: it must equal what the sources give and pass the checks below; --output FILE
writes elsewhere.

Checks, each stopping the tool with the cases named:
  * 3,557 nuclides, every element from 1 to 118 present, no nuclide twice;
  * each nuclide as NUBASE2020 and AME2020 give it: mass and its estimate mark, abundance,
    stable or not, spin and parity and their estimate mark, and every decay mode with its
    relation and intensity;
  * the abundances of every element add up to 100 % within the source's rounding;
  * the abundance-weighted mass of every element agrees with its standard atomic weight in
    data/crisolan.dat within 0.05 % (lithium: within IUPAC's interval, see below);
  * every decay intensity lies between 0 and 100 %, the measured ways of decay of a nuclide
    add up to no more than 100 % (the beta-delayed branches apart), stable nuclides have no
    observed decay;
  * known nuclides read right (C-14, Co-60, U-238, Pu-241, Li-11, Fe-45, K-40, Th-232,
    Sr-93, Ir-192, Te-123 ...), no stable technetium.
"""

import argparse
import math
import re
import sys
from decimal import Decimal
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent
SOURCE = HERE / "isotopes"
NUBASE = SOURCE / "nubase_4.mas20.txt"
AME = SOURCE / "mass_1.mas20.txt"
OUTPUT = ROOT / "data" / "crisolan-isotopes.dat"
ELEMENTS = ROOT / "data" / "crisolan.dat"

YEAR = 365.2422 * 86400.0
UNITS = {
    "ys": 1e-24, "zs": 1e-21, "as": 1e-18, "fs": 1e-15, "ps": 1e-12, "ns": 1e-9,
    "us": 1e-6, "ms": 1e-3, "s": 1.0, "m": 60.0, "h": 3600.0, "d": 86400.0,
    "y": YEAR, "ky": 1e3 * YEAR, "My": 1e6 * YEAR, "Gy": 1e9 * YEAR, "Ty": 1e12 * YEAR,
    "Py": 1e15 * YEAR, "Ey": 1e18 * YEAR, "Zy": 1e21 * YEAR, "Yy": 1e24 * YEAR,
}

NUCLIDES = 3557
ELEMENT_COUNT = 118
# Percentage points by which an element's abundances may miss 100: the source rounds each
# abundance (sulfur adds up to 99.9938), and tantalum's 0.012 % of Ta-180 belongs to its
# long-lived isomer, which the file leaves out.
ABUNDANCE_SLACK = 0.02
WEIGHT_TOLERANCE = 0.05  # percent
# Elements whose standard atomic weight IUPAC gives as an interval because their natural
# composition varies; the table's single figure is the conventional value. NUBASE's
# composition for lithium (Li-6 4.85 %, the middle of IUPAC's range) gives 6.967, inside
# [6.938, 6.997].
WEIGHT_INTERVALS = {3: (6.938, 6.997)}


def fail(problems):
    for p in problems:
        print(f"make_isotopes: {p}", file=sys.stderr)
    sys.exit(1)


def number_text(value):
    """The shortest text that reads back as the same number; "12.0" becomes "12"."""
    text = repr(float(value))
    return text[:-2] if text.endswith(".0") else text


# ---------------------------------------------------------------------------------------
# Reading the evaluations

def nubase_ground_states():
    """(Z, A) -> the fixed columns of NUBASE2020's ground-state line, as texts."""
    states = {}
    for k, line in enumerate(NUBASE.read_text(encoding="ascii").split("\n"), start=1):
        if not line.strip() or line.startswith("#"):
            continue
        if line[7] != "0":
            continue  # an isomer, a level or a resonance
        a, z = int(line[0:3]), int(line[4:7])
        if z == 0:
            continue  # the neutron
        if (z, a) in states:
            fail([f"{NUBASE.name}:{k}: Z={z} A={a} twice"])
        states[(z, a)] = {
            "mass excess": line[18:31],
            "half-life": line[69:78].strip(),
            "unit": line[78:80].strip(),
            "jpi": line[88:102],
            "modes": line[119:209].strip(),
            "line": k,
        }
    return states


def ame_masses():
    """(Z, A) -> (mass text in u, uncertainty in u, estimated?) from AME2020."""
    masses = {}
    lines = AME.read_text(encoding="ascii").split("\n")
    start = next(i for i, line in enumerate(lines) if line.startswith("1N-Z")) + 2
    for k, line in enumerate(lines[start:], start=start + 1):
        if not line.strip():
            continue
        z, a = int(line[9:14]), int(line[14:19])
        whole, part = line[106:109].strip(), line[110:123].strip()
        unc = line[123:135].strip()
        # The table writes an estimate with nothing after its decimal point.
        estimated = part.endswith(".")
        if estimated != unc.endswith("."):
            fail([f"{AME.name}:{k}: mass and uncertainty disagree on being estimates"])
        integer, _, fraction = part.partition(".")
        digits = (integer.rjust(6, "0") + fraction).rstrip("0")
        mass = whole + ("." + digits if digits else "")
        masses[(z, a)] = (mass, number_text(Decimal(unc).scaleb(-6)), estimated)
    return masses


def mode_list(field):
    """NUBASE's decay field as (mode, relation, intensity text or None, observed) and the
    isotopic abundance, or None."""
    modes, abundance = [], None
    # One line writes two modes in one item: "B+p ? 2p ?".
    field = re.sub(r"\?\s+(?=[0-9A-Za-z])", "?;", field)
    for item in field.split(";"):
        item = item.strip()
        if not item:
            continue
        name = re.match(r"[A-Za-z0-9+\-]+", item).group(0)
        rest = item[len(name):].strip()
        if rest in ("", "=?", "= ?") or rest.startswith("=?"):
            entry = (name, "", None, True)
        elif rest == "?":
            entry = (name, "", None, False)
        else:
            m = re.match(r"([=~<>])\s*([0-9.]+(?:[eE][-+]?[0-9]+)?)(#?)", rest)
            if not m:
                fail([f"{NUBASE.name}: cannot read the decay mode '{item}'"])
            relation = "~" if m.group(3) else m.group(1)
            entry = (name, relation, number_text(float(m.group(2))), True)
        if name == "IS":
            abundance = entry[2]
        elif name != "IT":
            modes.append(entry)
    return modes, abundance


def spin_parity(jpi):
    """NUBASE's Jpi column as (spin, parity, from systematics?)."""
    text = jpi.split("T=")[0].strip()
    estimated = "#" in text
    text = re.sub(r"[()*#\s]", "", text)
    if not text:
        return "", "", False
    candidates = text.split(",")
    signs = {c[-1] for c in candidates if c[-1] in "+-"}
    if len(signs) > 1:
        return ",".join(candidates), "", estimated
    bare = ",".join(c.rstrip("+-") for c in candidates)
    return bare, signs.pop() if signs else "", estimated


def decay_text(modes):
    items = []
    for mode, relation, intensity, observed in modes:
        if not observed:
            items.append(mode + "?")
        elif intensity is None:
            items.append(mode)
        else:
            items.append(mode + relation + intensity)
    return ";".join(items)


def nuclides():
    """(Z, A) -> what the file says of the nuclide, straight from the evaluations."""
    states, masses = nubase_ground_states(), ame_masses()
    if set(masses) - {(0, 1)} != set(states):
        fail([f"NUBASE2020 and AME2020 hold different nuclides: "
              f"{sorted(set(states) ^ (set(masses) - {(0, 1)}))[:10]}"])
    result = {}
    for (z, a), s in states.items():
        mass, unc, estimated = masses[(z, a)]
        if estimated != ("#" in s["mass excess"]):
            fail([f"Z={z} A={a}: AME2020 and NUBASE2020 disagree on the mass being an estimate"])
        modes, abundance = mode_list(s["modes"])
        stable = s["half-life"] == "stbl"
        if stable:
            modes = [(m, "", None, False) for m, _, _, _ in modes]
        if stable:
            half_life = "stable"
        elif re.fullmatch(r"[0-9.]+", s["half-life"]):
            half_life = "%.10g" % (float(s["half-life"]) * UNITS[s["unit"]])
        else:
            # Unknown, "p-unst", a limit, an approximation or an estimate from systematics:
            # the file has no way to say so, and a bare figure would read as a measurement.
            half_life = ""
        spin, parity, spin_estimated = spin_parity(s["jpi"])
        result[(z, a)] = {
            "mass": mass, "mass estimated": estimated, "uncertainty": unc,
            "abundance": abundance or "", "half-life": half_life, "modes": modes,
            "spin": spin, "parity": parity, "spin estimated": spin_estimated,
        }
    return result


def build():
    """The nuclides as the file holds them: a list of field lists."""
    rows = []
    for (z, a), n in sorted(nuclides().items()):
        rows.append([str(z), str(a), n["mass"] + ("#" if n["mass estimated"] else ""),
                     n["uncertainty"], n["abundance"], n["half-life"], decay_text(n["modes"]),
                     n["spin"] + ("#" if n["spin estimated"] and n["spin"] else ""),
                     n["parity"]])
    return rows


def file_text(rows):
    header = [
        "# crisolan-isotopes.dat: every known nuclide in its ground state, one a line, written",
        "# by tools/data/make_isotopes.py from",
        "#   NUBASE2020: F.G. Kondev, M. Wang, W.J. Huang, S. Naimi and G. Audi, \"The NUBASE2020",
        "#   evaluation of nuclear physics properties\", Chinese Physics C 45, 030001 (2021)",
        "#   (half-lives, decay modes and intensities, spins and parities, abundances);",
        "#   AME2020: W.J. Huang, M. Wang, F.G. Kondev, G. Audi and S. Naimi, \"The AME2020 atomic",
        "#   mass evaluation (I)\", Chinese Physics C 45, 030002 (2021), and M. Wang et al.,",
        "#   (II), 030003 (2021) (atomic masses).",
        "# Both are open access under the Creative Commons Attribution 3.0 licence; this file",
        "# changes their figures only as tools/data/make_isotopes.py describes (units, names).",
        "# Fields, TAB-separated: Z, A, atomic mass (u; \"#\": estimate), its uncertainty,",
        "# abundance (%), half-life (s, \"stable\" or empty), decay modes, spin (\"#\": from",
        "# systematics), parity. Isomers are not listed.",
    ]
    return "\n".join(header + ["\t".join(r) for r in rows]) + "\n"


# ---------------------------------------------------------------------------------------
# Checking a written file

def parse_file(text):
    """The nuclide lines of a written file as field lists."""
    return [line.split("\t") for line in text.split("\n") if line and not line.startswith("#")]


def standard_weights():
    weights = {}
    for line in ELEMENTS.read_bytes().decode("cp1252").split("\r\n"):
        if line:
            f = line.split("\t")
            weights[int(f[0])] = f[15].strip()
    return weights


def decays(field):
    """(mode, relation, intensity or None, observed) for each decay mode of a field."""
    result = []
    for item in filter(None, field.split(";")):
        if item.endswith("?"):
            result.append((item[:-1], "", None, False))
            continue
        m = re.fullmatch(r"(.+?)([=~<>])(.+)", item)
        if m:
            result.append((m.group(1), m.group(2), float(m.group(3)), True))
        else:
            result.append((item, "", None, True))
    return result


# Modes that are shares of another way of decay rather than ways of their own: the
# beta-delayed emissions, and the parts of B+ or of EC given apart.
BRANCHES = {"B-n", "B-2n", "B-3n", "B-4n", "B-p", "B-d", "B-t", "B-A", "B-SF", "B+p", "B+2p",
            "B+3p", "B+A", "B+pA", "B+SF", "EC+B+", "e+"}
BRANCHES_OF = {"B+": {"EC"}}
# Percentage points by which the measured ways of decay of one nuclide may add up beyond 100:
# NUBASE2020's own figures do for Ho-151 (88 + 22, each within 3) and Hf-157 (94 + 14, each
# within 4).
DECAY_SLACK = 10.0


def primary(modes):
    """The modes of one nuclide that are ways of decay of their own, not branches."""
    names = {d[0] for d in modes}
    sub = set(BRANCHES)
    for parent, children in BRANCHES_OF.items():
        if parent in names:
            sub |= children
    return [d for d in modes if d[0] not in sub]


def check_against_sources(rows, expected):
    """Every field of every line against NUBASE2020 and AME2020 themselves."""
    problems = []
    for r in rows:
        z, a = int(r[0]), int(r[1])
        name = f"Z={z} A={a}"
        n = expected.get((z, a))
        if n is None:
            problems.append(f"{name}: not in NUBASE2020")
            continue
        mass_estimated = r[2].endswith("#")
        if float(r[2].rstrip("#")) != float(n["mass"]) or mass_estimated != n["mass estimated"]:
            problems.append(f"{name}: mass {r[2]}, AME2020 {n['mass']}"
                            + (" (estimate)" if n["mass estimated"] else ""))
        if (r[4] and float(r[4])) != (n["abundance"] and float(n["abundance"])):
            problems.append(f"{name}: abundance {r[4] or 'none'}, NUBASE2020 "
                            f"{n['abundance'] or 'none'}")
        if (r[5] == "stable") != (n["half-life"] == "stable"):
            problems.append(f"{name}: half-life {r[5] or 'unknown'}, NUBASE2020 {n['half-life']}")
        spin_estimated = r[7].endswith("#")
        if (r[7].rstrip("#"), r[8], spin_estimated and bool(r[7].rstrip("#"))) != (
                n["spin"], n["parity"], n["spin estimated"] and bool(n["spin"])):
            problems.append(f"{name}: spin {r[7]}{r[8]}, NUBASE2020 {n['spin']}{n['parity']}"
                            + (" from systematics" if n["spin estimated"] else ""))
        want = [(m, rel, float(i) if i is not None else None, obs)
                for m, rel, i, obs in n["modes"]]
        if decays(r[6]) != want:
            problems.append(f"{name}: decay modes {r[6]!r}, NUBASE2020 "
                            f"{decay_text(n['modes'])!r}")
    return problems


def check_known(rows):
    """Nuclides whose right reading is known apart from the evaluations' columns; each was
    once written wrong (lost powers of ten, delayed modes read as direct, cut cluster names,
    lost parities)."""
    problems = []
    by_name = {(int(r[0]), int(r[1])): r for r in rows}

    def expect(z, a, modes=(), spin=None, half_life=None):
        r = by_name.get((z, a))
        if r is None:
            problems.append(f"Z={z} A={a} is missing")
            return
        found = {(m, rel, i) for m, rel, i, _ in decays(r[6])}
        for mode in modes:
            if mode not in found:
                problems.append(f"Z={z} A={a}: no {mode[0]}{mode[1]}{mode[2]} in {r[6]!r}")
        if spin is not None and r[7] + r[8] != spin:
            problems.append(f"Z={z} A={a}: spin {r[7]}{r[8]}, expected {spin}")
        if half_life == "stable" and r[5] != "stable":
            problems.append(f"Z={z} A={a}: half-life {r[5]!r}, expected stable")
        elif isinstance(half_life, float):
            y = float(r[5] or "nan") / YEAR
            if not math.isclose(y, half_life, rel_tol=5e-4):
                problems.append(f"Z={z} A={a}: {y} y, expected {half_life} y")

    expect(6, 14, [("B-", "=", 100)], half_life=5700.0)
    expect(27, 60, [("B-", "=", 100)], half_life=5.2714)
    # NUBASE2020 gives 4.463 Gy; older evaluations gave 4.468 Gy.
    expect(92, 238, [("A", "=", 100), ("SF", "=", 5.44e-5)], half_life=4.463e9)
    expect(94, 241, [("SF", "<", 2.4e-14), ("A", "=", 0.00245)])
    expect(92, 233, [("SF", "<", 6e-11)])
    expect(90, 230, [("SF", "<", 4e-12)])
    expect(25, 54, [("EC", "=", 100), ("B-", "=", 9.3e-5)])
    expect(67, 151, [("A", "=", 22)])
    expect(3, 11, [("B-n", "=", 86.3), ("B-2n", "=", 4.1), ("B-3n", "=", 1.9)])
    expect(26, 45, [("2p", "=", 70), ("B+2p", "=", 7.8)])
    expect(18, 31, [("B+2p", "=", 9.0), ("2p", "<", 0.0006)])
    expect(90, 232, [("24Ne+26Ne", "<", 2.78e-10)])
    expect(92, 234, [("24Ne+26Ne", "=", 9e-12), ("28Mg", "=", 1.4e-11)])
    expect(94, 238, [("28Mg+30Mg", "~", 6e-15)])
    expect(19, 40, [("B-", "=", 89.28), ("B+", "=", 10.72)])
    expect(85, 194, [("B+", "~", 8.3)])
    expect(38, 93, spin="5/2+")
    expect(77, 192, spin="4+")
    expect(52, 123, half_life="stable")
    li6 = by_name.get((3, 6))
    if li6 is None or li6[4] != "4.85":
        problems.append("Li-6: abundance is not NUBASE2020's 4.85 %")
    ar31 = by_name.get((18, 31))
    if ar31 is None or not ar31[2].endswith("#"):
        problems.append("Ar-31: its extrapolated mass is not marked as an estimate")
    if any(r[5] == "stable" for r in rows if r[0] == "43"):
        problems.append("technetium has a stable isotope")
    return problems


def check(rows):
    problems = []
    seen = set()
    by_z = {}
    for r in rows:
        if len(r) != 9:
            problems.append(f"{r[:2]}: {len(r)} fields")
            return problems
        z, a = int(r[0]), int(r[1])
        if (z, a) in seen:
            problems.append(f"Z={z} A={a} is there twice")
        seen.add((z, a))
        by_z.setdefault(z, []).append(r)
    if len(rows) != NUCLIDES:
        problems.append(f"{len(rows)} nuclides, expected {NUCLIDES}")
    missing = sorted(set(range(1, ELEMENT_COUNT + 1)) - set(by_z))
    if missing or max(by_z) != ELEMENT_COUNT:
        problems.append(f"elements without nuclides or beyond {ELEMENT_COUNT}: {missing}")

    weights = standard_weights()
    for z, members in sorted(by_z.items()):
        natural = [(float(r[2].rstrip("#")), float(r[4])) for r in members if r[4]]
        if not natural:
            continue
        total = sum(p for _, p in natural)
        if abs(total - 100) > ABUNDANCE_SLACK:
            problems.append(f"Z={z}: abundances add up to {total} %")
        mass = sum(m * p for m, p in natural) / total
        weight = weights[z]
        if "(" in weight:
            problems.append(f"Z={z}: natural abundances but no standard atomic weight")
            continue
        low, high = WEIGHT_INTERVALS.get(z, (None, None))
        if low is not None:
            if not low <= mass <= high:
                problems.append(f"Z={z}: mean mass {mass:.5f} outside [{low}, {high}]")
        elif abs(mass / float(weight) - 1) * 100 > WEIGHT_TOLERANCE:
            problems.append(f"Z={z}: mean mass {mass:.5f} against atomic weight {weight}")

    for r in rows:
        name = f"Z={r[0]} A={r[1]}"
        modes = decays(r[6])
        total = sum(i for _, rel, i, _ in primary(modes) if rel == "=")
        if total > 100 + DECAY_SLACK:
            problems.append(f"{name}: its ways of decay add up to {total} %")
        for mode, relation, intensity, observed in modes:
            if intensity is not None and not 0 <= intensity <= 100:
                problems.append(f"{name}: {mode} intensity {intensity} %")
            if r[5] == "stable" and observed:
                problems.append(f"{name}: stable, yet it decays by {mode}")
        if r[5] not in ("", "stable") and not float(r[5]) > 0:
            problems.append(f"{name}: half-life {r[5]}")

    problems += check_known(rows)
    problems += check_against_sources(rows, nuclides())
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--check", action="store_true",
                        help="check the shipped file (or --output's) against the sources; "
                             "write nothing")
    parser.add_argument("--output", type=Path, default=OUTPUT)
    args = parser.parse_args()
    text = file_text(build())
    if args.check:
        shipped = args.output.read_text(encoding="utf-8")
        problems = check(parse_file(shipped))
        if shipped != text:
            problems.append(f"{args.output} differs from what tools/data/isotopes/ gives: "
                            "rebuild it")
        if problems:
            fail(problems)
        print(f"make_isotopes: {args.output.name} checked")
        return
    problems = check(parse_file(text))
    if problems:
        fail(problems)
    args.output.write_text(text, encoding="utf-8")
    print(f"make_isotopes: wrote {args.output}")


if __name__ == "__main__":
    main()
