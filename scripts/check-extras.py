#!/usr/bin/env python3
"""Checks the portions and extra nutrients of the product tables against SR26.

Usage: scripts/check-extras.py TABLES_DIR

TABLES_DIR holds Fendaro_en.txt, Fendaro_ru.txt and Fendaro_lt.txt with the tagged
tail (scripts/food-extras.py FOOD_DIR --write-tables TABLES_DIR); data/ itself for the
shipped tables, which is how the tests run it. The SR26 records come
from the excerpts in tests/fixtures/ (scripts/usda-extras-fixture.py). Checks that
every trace resolves in the excerpts, that grams and nutrients are what the record gives
(scaled as the trace says), that the three tails agree with each other and with
data/Fendaro_portions.tsv and data/Fendaro_nutrients.tsv, and that the shares reach
their goals. Prints each fault and exits 1 if there is one.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
DATA = ROOT / 'data'
FIXTURES = ROOT / 'tests' / 'fixtures'
LANGUAGES = ('en', 'ru', 'lt')
NUTRIENTS = ('fibre', 'sugar', 'satfat', 'salt')
DECIMALS = {'fibre': 1, 'sugar': 1, 'satfat': 2, 'salt': 2}
GOALS = {'portion': 0.80, 'fibre': 0.90, 'sugar': 0.75, 'satfat': 0.75, 'salt': 0.75}
CUP_ML = 236.6

faults = []


def fault(text):
    faults.append(text)


def rows(path):
    lines = pathlib.Path(path).read_text(encoding='utf-8').splitlines()
    return [line.split('\t') for line in lines[1:]]


def num(text):
    return float(text) if text != '' else None


WEIGHT = re.compile(r'^SR26 (\d{5})#(\d+)(?: / ([\d.]+))?(?: x ([\d.]+)/([\d.]+) ml)?$')


class Reference:
    def __init__(self):
        self.weights = {(r[0], r[1]): r for r in rows(FIXTURES / 'usda-sr26-weights.tsv')}
        self.nutrients = {r[0]: r for r in rows(FIXTURES / 'usda-sr26-nutrients.tsv')}

    def grams(self, trace):
        """Grams of one weight trace, or None after reporting why not."""
        match = WEIGHT.match(trace)
        if not match:
            fault(f'unreadable weight trace {trace!r}')
            return None
        ndb, seq, divisor, target, source = match.groups()
        record = self.weights.get((ndb, seq))
        if record is None:
            fault(f'{trace}: no such weight in the fixture')
            return None
        if not divisor and float(record[2]) != 1:
            fault(f'{trace}: the record is for {record[2]} {record[3]}, the trace divides by nothing')
        grams = float(record[4]) / float(divisor or 1)
        if target:
            grams *= float(target) / float(source)
        return grams

    def extras(self, ndb):
        record = self.nutrients.get(ndb)
        if record is None:
            fault(f'NDB {ndb}: not in the fixture')
            return None, None
        sodium = num(record[7])
        values = {'fibre': num(record[5]), 'sugar': num(record[6]), 'satfat': num(record[8]),
                  'salt': None if sodium is None else sodium * 2.5 / 1000}
        return values, [float(v) if v else 0.0 for v in record[1:5]]


def scaled(values, line, ref):
    out = dict(values)
    for key, line_total, ref_total in (('satfat', line[2], ref[2]), ('fibre', line[3], ref[3]),
                                       ('sugar', line[3], ref[3])):
        if out[key] is None:
            continue
        if ref_total > 0:
            out[key] *= line_total / ref_total
        elif line_total > 0.5:
            out[key] = None
    return out


RECIPE = re.compile(r'recipe from SR24: (.*?)(?:, (\d+(?:\.\d+)?) g when cooked)?$')


def recipe(note):
    match = RECIPE.search(note)
    if not match:
        return None
    parts = []
    for part in match.group(1).split(' + '):
        weight, ndb = part.strip().split(' g ')
        parts.append((float(weight), ndb))
    total = sum(w for w, _ in parts)
    return parts, total, float(match.group(2)) if match.group(2) else total


def expected_portion(ref, trace, source_note):
    trace = re.sub(r'^by analogy: NDB (\d{5}), (?=SR26 \1#)', '', trace)
    if trace.startswith('recipe: ') and trace.endswith(' with its share of the other ingredients'):
        inner = trace[len('recipe: '):-len(' with its share of the other ingredients')]
        parts, total, _ = recipe(source_note)
        ndb = inner.split()[1].split('#')[0]
        weight = sum(w for w, n in parts if n == ndb)
        grams = ref.grams(inner)
        return None if grams is None or not weight else grams * total / weight
    match = re.match(r'^recipe: ([\d.]+) ml from the cups of its ingredients \((.*)\)$', trace)
    if match:
        parts, total, _ = recipe(source_note)
        cups = [t for t in match.group(2).split(', ') if t != 'water 1 g/ml']
        ingredients = [(w, n) for w, n in parts if n != 'water']
        if len(cups) != len(ingredients):
            fault(f'{trace}: {len(cups)} cups for {len(ingredients)} ingredients')
            return None
        volume = sum(w for w, n in parts if n == 'water')
        for (weight, ndb), cup in zip(ingredients, cups):
            grams = ref.grams(cup)
            if grams is None:
                return None
            if not cup.startswith(f'SR26 {ndb}#'):
                fault(f'{trace}: {cup} is not a cup of {ndb}')
            volume += weight * CUP_ML / grams
        return total / volume * float(match.group(1))
    return ref.grams(trace)


def expected_extras(ref, trace, line, note):
    match = re.match(r'^SR26 (\d{5})(, scaled to the line\'s fat and carbohydrate)?(, salt unknown)?$', trace)
    if match:
        values, main = ref.extras(match.group(1))
        if values is None:
            return None
        values = scaled(values, line, main) if match.group(2) else values
        if match.group(3):
            values['salt'] = None
        return values
    match = re.match(r'^by analogy: NDB (\d{5})(, salt unknown)?$', trace)
    if match:
        values, main = ref.extras(match.group(1))
        if values is None:
            return None
        values = scaled(values, line, main)
        if match.group(2):
            values['salt'] = None
        return values
    match = re.match(r'^recipe from SR26 records(?:, ([\d.]+) g when cooked)?(?: \(by analogy: (.*)\))?$', trace)
    if match and recipe(note):
        parts, total, cooked = recipe(note)
        stand_ins, lends = {}, {}
        for item in (match.group(2) or '').split(', '):
            pair = re.match(r'^(\d{5}) (missing values )?as (\d{5})$', item)
            if pair:
                (lends if pair.group(2) else stand_ins)[pair.group(1)] = pair.group(3)
        sums = dict.fromkeys(NUTRIENTS, 0.0)
        for weight, ndb in parts:
            if ndb == 'water':
                continue
            values, _ = ref.extras(stand_ins.get(ndb, ndb))
            if values is None:
                return None
            if ndb in lends:
                borrowed, _ = ref.extras(lends[ndb])
                values = {k: borrowed[k] if v is None else v for k, v in values.items()}
            for key in NUTRIENTS:
                sums[key] = None if sums[key] is None or values[key] is None else sums[key] + weight * values[key] / 100
        return {k: None if v is None else v * 100 / cooked for k, v in sums.items()}
    fault(f'unreadable nutrient trace {trace!r}')
    return None


def parse_tail(text):
    fields = text.split(';')
    head, tail = fields[:5], fields[5:]
    if tail and tail[-1] == '':
        tail = tail[:-1]
    if not tail:
        return ';'.join(head) + ';', None
    if tail[0] != 'fx1':
        return ';'.join(head) + ';', 'bad'
    extras, portions = {}, []
    for field in tail[1:]:
        key, _, value = field.partition('=')
        if key == 'portion':
            word, _, grams = value.rpartition(':')
            portions.append((word, grams))
        else:
            extras[key] = value
    return ';'.join(head) + ';', (extras, portions)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    ref = Reference()
    sources = rows(DATA / 'Fendaro_sources.tsv')
    table = [l.split(';') for l in (DATA / 'Fendaro_en.txt').read_text(encoding='utf-8').splitlines()]
    values = [[float(v) for v in row[1:5]] for row in table]
    count = len(table)
    measures = {r[0]: r for r in rows(DATA / 'Fendaro_measures.tsv')}
    for key, *words in measures.values():
        if any(not w or re.search(r'[;:\n]', w) for w in words[:3]):
            fault(f'measure {key}: a word is empty or holds ; or :')

    portions = {}
    for index, name, key, grams, trace in rows(DATA / 'Fendaro_portions.tsv'):
        line = int(index)
        if not 1 <= line <= count or table[line - 1][0] != name:
            fault(f'portion line {index} is not {name!r}')
            continue
        if key not in measures:
            fault(f'{name}: unknown measure {key}')
        if not re.fullmatch(r'\d+(\.\d)?', grams) or float(grams) <= 0:
            fault(f'{name}: grams {grams!r}')
            continue
        scale = not trace.startswith('recipe') and re.search(r' x ([\d.]+)/[\d.]+ ml', trace)
        if scale and key in measures and measures[key][4] and float(scale.group(1)) != float(measures[key][4]):
            fault(f'{name}: {key} scaled to {scale.group(1)} ml, not its {measures[key][4]} ml')
        expected = expected_portion(ref, trace, sources[line - 1][2])
        if expected is not None and abs(expected - float(grams)) > 0.051:
            fault(f'{name}: {key} {grams} g, the record gives {expected:.2f} g ({trace})')
        portions.setdefault(line, []).append((key, grams))

    extras = {}
    for index, name, *cells, trace in rows(DATA / 'Fendaro_nutrients.tsv'):
        line = int(index)
        if not 1 <= line <= count or table[line - 1][0] != name:
            fault(f'nutrient line {index} is not {name!r}')
            continue
        got = dict(zip(NUTRIENTS, cells))
        expected = expected_extras(ref, trace, values[line - 1], sources[line - 1][2])
        if expected is None:
            continue
        for key in NUTRIENTS:
            want = expected[key]
            if (want is None) != (got[key] == ''):
                fault(f'{name}: {key} is {got[key]!r}, the source gives {want}')
            elif want is not None and abs(round(want, DECIMALS[key]) - float(got[key])) > 0.0051:
                fault(f'{name}: {key} {got[key]}, the source gives {want:.3f} ({trace})')
        extras[line] = {k: v for k, v in got.items() if v != ''}
        # What is derived must still fit inside the line's own figures.
        if not re.match(r'SR26 \d{5}(, salt unknown)?$|recipe', trace):
            kcal, protein, fat, carb = values[line - 1]
            fs = sum(float(got[k]) for k in ('fibre', 'sugar') if got[k])
            if fs > carb + 0.5 or (got['satfat'] and float(got['satfat']) > fat + 0.05):
                fault(f'{name}: fibre, sugar or saturated fat exceed the line\'s carbohydrate or fat')

    # The written tails: the same figures in every language, in that language's words.
    tails = {}
    for column, language in enumerate(LANGUAGES, start=1):
        shipped = (DATA / f'Fendaro_{language}.txt').read_text(encoding='utf-8').splitlines()
        path = pathlib.Path(sys.argv[1]) / f'Fendaro_{language}.txt'
        written = path.read_text(encoding='utf-8').splitlines()
        if len(written) != len(shipped):
            fault(f'{path}: {len(written)} lines, the table has {len(shipped)}')
            continue
        for line, (text, original) in enumerate(zip(written, shipped), start=1):
            head, tail = parse_tail(text)
            if head != parse_tail(original)[0]:
                fault(f'{path}:{line}: the line before its tail differs from the table')
            if tail == 'bad':
                fault(f'{path}:{line}: the tail does not start with fx1')
                continue
            got_extras, got_portions = tail or ({}, [])
            want_words = [(measures[k][column], g) for k, g in portions.get(line, []) if k in measures]
            if got_portions != want_words:
                fault(f'{path}:{line}: portions {got_portions}, the list gives {want_words}')
            if got_extras != extras.get(line, {}):
                fault(f'{path}:{line}: nutrients {got_extras}, the list gives {extras.get(line, {})}')
            tails.setdefault(line, []).append(([g for _, g in got_portions], got_extras))
    for line, seen in tails.items():
        if any(s != seen[0] for s in seen[1:]):
            fault(f'line {line}: the tails of the three languages differ')

    shares = {'portion': len(portions) / count}
    for key in NUTRIENTS:
        shares[key] = sum(1 for e in extras.values() if key in e) / count
    for key, share in shares.items():
        print(f'{key}: {100 * share:.1f} % of {count} lines')
        if share < GOALS[key]:
            fault(f'{key}: {100 * share:.1f} % of the lines, the goal is {100 * GOALS[key]:.0f} %')

    for text in faults:
        print(text)
    sys.exit(1 if faults else 0)


if __name__ == '__main__':
    main()
