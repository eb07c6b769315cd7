#!/usr/bin/env python3
"""Rebuilds tests/fixtures/usda-sr24-mapped.tsv from a full USDA SR24 table.

Usage: scripts/usda-fixture.py PATH/TO/usda-sr24.tsv

The fixture holds, whole and in number order, exactly the SR24 records that
data/Fendaro_sources.tsv names, as a row's number or as an ingredient of a row's
"recipe from SR24: ..." note, so the data and recipe tests can compare the product
tables with their reference without the full table. Run it after adding or changing a
row's USDA number. It also lists mapped rows without a note that no longer agree
with their record (kcal within 10 %, nutrients within 3 g), as the test would.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCES = ROOT / 'data' / 'Fendaro_sources.tsv'
TABLE = ROOT / 'data' / 'Fendaro_en.txt'
FIXTURE = ROOT / 'tests' / 'fixtures' / 'usda-sr24-mapped.tsv'


def number(text):
    return float(text) if text else 0.0


def recipe_part(note):
    at = note.find('recipe from SR24:')
    return note[at:] if at >= 0 else ''


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    lines = pathlib.Path(sys.argv[1]).read_text(encoding='utf-8').splitlines()
    header, records = lines[0], {line.split('\t')[0]: line for line in lines[1:] if line}

    sources = [line.split('\t') for line in SOURCES.read_text(encoding='utf-8').splitlines()[1:]]
    rows = [line.split(';') for line in TABLE.read_text(encoding='utf-8').splitlines()]
    ingredients = {ndb for _, _, note in sources for ndb in re.findall(r'\b(\d{5})\b', recipe_part(note))}
    wanted = sorted({ndb for _, ndb, _ in sources if ndb != '-'} | ingredients)
    missing = [ndb for ndb in wanted if ndb not in records]
    if missing:
        sys.exit('not in the SR24 table: ' + ', '.join(missing))

    for (name, ndb, note), row in zip(sources, rows):
        if ndb == '-' or note:
            continue
        ref = [number(v) for v in records[ndb].split('\t')[2:6]]
        kcal, *nutrients = (float(v) for v in row[1:5])
        if abs(kcal - ref[0]) > 0.1 * ref[0] + 0.5 or any(abs(a - b) > 3 for a, b in zip(nutrients, ref[1:])):
            print(f'disagrees: {name} ({ndb})')

    with FIXTURE.open('w', encoding='utf-8', newline='\n') as out:
        out.write(header + '\n')
        for ndb in wanted:
            out.write(records[ndb] + '\n')
    print(f'{len(wanted)} records written to {FIXTURE.relative_to(ROOT)}')


if __name__ == '__main__':
    main()
