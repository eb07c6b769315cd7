#!/usr/bin/env python3
"""Rebuilds the SR26 excerpts that scripts/check-extras.py checks the extras against.

Usage: scripts/usda-extras-fixture.py FOOD_DIR

FOOD_DIR holds usda-sr26-portions.tsv and usda-sr26-nutrients.tsv. Every SR26 record
that data/Fendaro_portions.tsv or data/Fendaro_nutrients.tsv names, and every
ingredient of the recipe rows in data/Fendaro_sources.tsv, is copied whole (all its
weights, its nutrient row) into tests/fixtures/usda-sr26-weights.tsv and
tests/fixtures/usda-sr26-nutrients.tsv, in number order. Run it after
scripts/food-extras.py.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
DATA = ROOT / 'data'
FIXTURES = ROOT / 'tests' / 'fixtures'
NDB = re.compile(r'\b\d{5}\b')


def lines_of(path):
    return pathlib.Path(path).read_text(encoding='utf-8').splitlines()


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    food = pathlib.Path(sys.argv[1])
    wanted = set()
    for name in ('Fendaro_portions.tsv', 'Fendaro_nutrients.tsv'):
        for line in lines_of(DATA / name)[1:]:
            wanted.update(NDB.findall(line.split('\t')[-1]))
    for line in lines_of(DATA / 'Fendaro_sources.tsv')[1:]:
        note = line.split('\t')[2]
        if 'recipe from SR24:' in note:
            wanted.update(NDB.findall(note.split('recipe from SR24:')[1]))

    for source, target in (('usda-sr26-portions.tsv', 'usda-sr26-weights.tsv'),
                           ('usda-sr26-nutrients.tsv', 'usda-sr26-nutrients.tsv')):
        header, *rows = lines_of(food / source)
        kept = [row for row in rows if row.split('\t')[0] in wanted]
        kept.sort(key=lambda row: (row.split('\t')[0], int(row.split('\t')[1]) if 'portions' in source else 0))
        with (FIXTURES / target).open('w', encoding='utf-8', newline='\n') as out:
            out.write(header + '\n')
            out.writelines(row + '\n' for row in kept)
        print(f'{len(kept)} rows written to {(FIXTURES / target).relative_to(ROOT)}')
    found = {row.split('\t')[0] for row in lines_of(food / 'usda-sr26-nutrients.tsv')[1:]}
    absent = sorted(wanted - found)
    if absent:
        print('not in SR26 (dropped records, stood in for by analogy): ' + ', '.join(absent))


if __name__ == '__main__':
    main()
