#!/usr/bin/env python3
"""Checks the sestine catalogue text on its own, apart from the program and the build tools.

Usage: tools/catalogue/check_catalogue.py [data/sestine_catalogue.txt]

For every system present in the file it checks: exactly R rows; six different positions in
ascending order within 1..v; every position used; no repeated row; every M positions meeting some
row in at least T (walking every M-subset); every row needed (some M-subset met in T by it alone);
rows in ascending order except in systems 32, 33 and 55.  It prints the systems present and
missing and exits with 1 when a present system fails.
"""
import itertools
import sys

# tab families: (first system, T, M, first v, row counts); v rises by one within a family.
FAMILIES = [
    (1, 3, 3, 10, [10, 11, 15, 21, 25, 31, 38, 44, 48, 63, 72, 77, 77, 104, 116, 130, 130, 167]),
    (19, 3, 4, 14, [11, 14, 16, 20, 25]),
    (24, 3, 5, 17, [11, 12, 15, 18, 21, 22, 26, 30]),
    (32, 3, 6, 20, [10, 13, 15, 17, 20, 22, 25, 27, 31, 35, 40, 45, 50]),
    (45, 4, 4, 9, [12, 20, 32, 41, 66, 80, 118]),
    (52, 4, 5, 11, [10, 14, 21, 31, 41, 54]),
    (58, 4, 6, 13, [10, 14, 19, 25, 34, 42, 54, 66, 80]),
    (67, 5, 5, 8, [12, 30, 50, 100, 132, 245]),
    (73, 5, 6, 10, [14, 22, 38, 61, 98]),
]
UNORDERED = {32, 33, 55}


def figures():
    out = {}
    for first, t, m, v0, rs in FAMILIES:
        for i, r in enumerate(rs):
            out[first + i] = (t, m, v0 + i, r)
    return out


def check(k, t, m, v, r, rows):
    problems = []
    if len(rows) != r:
        problems.append(f"{len(rows)} rows instead of {r}")
    for row in rows:
        if len(row) != 6 or row != sorted(set(row)) or row[0] < 1 or row[-1] > v:
            problems.append(f"bad row {row}")
    if {p for row in rows for p in row} != set(range(1, v + 1)):
        problems.append("a position is in no row")
    if len({tuple(row) for row in rows}) != len(rows):
        problems.append("a repeated row")
    if k not in UNORDERED and rows != sorted(rows):
        problems.append("rows not in ascending order")
    if problems:
        return problems
    masks = [sum(1 << (p - 1) for p in row) for row in rows]
    needed = [False] * len(masks)
    uncovered = 0
    for chosen in itertools.combinations(range(v), m):
        s = sum(1 << p for p in chosen)
        owner = -1
        count = 0
        for i, b in enumerate(masks):
            if (b & s).bit_count() >= t:
                count += 1
                owner = i
                if count == 2:
                    break
        if count == 0:
            uncovered += 1
        elif count == 1:
            needed[owner] = True
    if uncovered:
        problems.append(f"{uncovered} sets of {m} positions without {t} in a row")
    unneeded = [i + 1 for i, n in enumerate(needed) if not n]
    if unneeded:
        problems.append(f"rows that can be left out: {unneeded}")
    return problems


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else "data/sestine_catalogue.txt"
    rows = {}
    with open(path) as f:
        for line in f:
            if line.strip():
                k, *positions = map(int, line.split())
                rows.setdefault(k, []).append(positions)
    table = figures()
    failed = [k for k in rows if k not in table]
    for k in sorted(rows):
        if k not in table:
            print(f"system {k}: no such system")
            continue
        problems = check(k, *table[k], rows[k])
        if problems:
            failed.append(k)
            print(f"system {k}: " + "; ".join(problems))
    present = sorted(k for k in rows if k in table)
    missing = [k for k in table if k not in rows]
    print(f"{len(present)} systems present, {len(present) - len(failed)} proven; missing: {missing}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
