#!/usr/bin/env python3
"""Writes a start of 80 blocks on 21 points for catalogue_search (points 1..21 as seven triples).

    start_21.py from-20 <design 20-6-4-6-66> <seed> <output>
        the 21 unions of two triples, the design's blocks that are not unions of two of its six
        triples (19 and 20 become two points of the seventh triple {19,20,21}), random blocks up to 80
    start_21.py symmetric <f> <seed> <output>
        the 21 unions, f random blocks fixed by the symmetry that swaps the first two points of every
        triple (f odd), and random pairs of images up to 80; search it with
        --involution 1-2,4-5,7-8,10-11,13-14,16-17,19-20
    start_21.py drop <design> <output>
        the design (on 21 points, 6-sets met in four) without its block that alone meets the fewest
        6-sets in four points (the first such block of the file): a design of 81 blocks becomes a start
        of 80 that leaves only those sets uncovered
"""
import itertools
import random
import sys

TRIPLES = [set(range(3 * i + 1, 3 * i + 4)) for i in range(7)]
UNIONS = [TRIPLES[i] | TRIPLES[j] for i in range(7) for j in range(i + 1, 7)]
SIGMA = {x: x for x in range(1, 22)}
for t in range(7):
    SIGMA[3 * t + 1], SIGMA[3 * t + 2] = 3 * t + 2, 3 * t + 1


def image(block):
    return {SIGMA[x] for x in block}


def from_20(design):
    blocks = [set(map(int, line.split())) for line in open(design) if line.strip()]
    six = [TRIPLES[i] | TRIPLES[j] for i in range(6) for j in range(i + 1, 6)]
    return UNIONS + [b for b in blocks if b not in six]


def symmetric(fixed):
    blocks = list(UNIONS)
    orbits = [{x, SIGMA[x]} for x in range(1, 22) if SIGMA[x] >= x]
    while len(blocks) < 21 + fixed:
        random.shuffle(orbits)
        b = set()
        for o in orbits:
            if len(b | o) <= 6:
                b |= o
        if len(b) == 6 and b not in blocks:
            blocks.append(b)
    while len(blocks) < 80:
        b = set(random.sample(range(1, 22), 6))
        if image(b) != b and b not in blocks and image(b) not in blocks:
            blocks += [b, image(b)]
    return blocks


def drop_weakest(design):
    lines = [line for line in open(design) if line.strip()]
    masks = [sum(1 << int(x) for x in line.split()) for line in lines]
    alone = [0] * len(masks)
    for six in itertools.combinations(range(1, 22), 6):
        s = sum(1 << x for x in six)
        meeting = [i for i, b in enumerate(masks) if (b & s).bit_count() >= 4]
        if len(meeting) == 1:
            alone[meeting[0]] += 1
    weakest = alone.index(min(alone))
    print(f"dropped {lines[weakest].strip()} (alone meets {alone[weakest]} sets)")
    return [line for i, line in enumerate(lines) if i != weakest]


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "drop":
        with open(sys.argv[3], "w") as out:
            out.writelines(drop_weakest(sys.argv[2]))
        return
    if len(sys.argv) != 5 or sys.argv[1] not in ("from-20", "symmetric"):
        sys.exit(__doc__)
    random.seed(int(sys.argv[3]))
    blocks = from_20(sys.argv[2]) if sys.argv[1] == "from-20" else symmetric(int(sys.argv[2]))
    while len(blocks) < 80:
        b = set(random.sample(range(1, 22), 6))
        if b not in blocks:
            blocks.append(b)
    with open(sys.argv[4], "w") as out:
        for b in blocks[:80]:
            out.write(" ".join(map(str, sorted(b))) + "\n")


if __name__ == "__main__":
    main()
