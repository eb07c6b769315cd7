#!/usr/bin/env python3
"""Builds the portions and the four extra nutrients of the shipped product tables.

Usage: scripts/food-extras.py FOOD_DIR [--write-tables OUTDIR]

FOOD_DIR holds usda-sr24.tsv, usda-sr26-portions.tsv and usda-sr26-nutrients.tsv.
Writes data/Fendaro_portions.tsv and data/Fendaro_nutrients.tsv; with --write-tables
it also writes copies of data/Fendaro_{en,ru,lt}.txt with the tagged tail into OUTDIR
(a tail a line has already is replaced; OUTDIR may be data/ itself). The measure words are in
data/Fendaro_measures.tsv, the foods taken by analogy in scripts/food-analogies.tsv.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
DATA = ROOT / 'data'
ANALOGIES = ROOT / 'scripts' / 'food-analogies.tsv'
LANGUAGES = ('en', 'ru', 'lt')

CUP_ML = 236.6
FL_OZ_ML = 29.57


def read_tsv(path):
    lines = pathlib.Path(path).read_text(encoding='utf-8').splitlines()
    return [line.split('\t') for line in lines[1:] if line]


def fmt_number(value):
    # Amounts such as .75 or .333 cup keep their digits in the trace.
    return f'{value:.3f}'.rstrip('0').rstrip('.')


def fmt_grams(value):
    text = f'{value:.1f}'
    return text[:-2] if text.endswith('.0') else text


# Measure strings of SR26, by their first word, onto our keys. Weight units, packages,
# servings and whole dishes say nothing a user here would measure with.
PIECE_WORDS = {
    'piece', 'pieces', 'unit', 'item', 'each', 'fruit', 'egg', 'pancake', 'waffle', 'tortilla',
    'muffin', 'doughnut', 'croissant', 'bagel', 'roll', 'bun', 'pastry', 'pita', 'nut', 'nuts',
    'olive', 'date', 'fig', 'prune', 'apricot', 'plum', 'berry', 'shrimp', 'sardine',
    'sardines', 'pepper', 'onion', 'carrot', 'potato', 'radish', 'mushroom', 'cucumber',
    'lemon', 'lime', 'avocado', 'eggplant', 'squash', 'sandwich', 'burrito', 'taco', 'cake',
    'brownie', 'eclair', 'cupcake', 'kiwi', 'peach', 'pear', 'orange', 'banana', 'apple', 'whole',
    'medallion', 'tart', 'pretzel', 'toast', 'rusk', 'crispbread', 'wafer', 'grape', 'beet',
    'parsnip', 'pomegranate', 'mango', 'persimmon', 'nectarine', 'tangerine', 'liver', 'heart',
    'cream', 'square', 'ladyfinger', 'anisette', 'twists', 'strip', 'strips', 'anchovy',
    'anchovies', 'stick', 'leek', 'artichoke', 'gizzard', 'kidney', 'tomato', 'ring', 'rings',
    'cube', 'nugget', 'nuggets', 'medallions', 'dumpling', 'spring', 'gumdrops', 'gummy',
}
SIMPLE_WORDS = {
    'fillet': 'fillet', 'filet': 'fillet', 'steak': 'steak', 'chop': 'chop', 'patty': 'patty',
    'pattie': 'patty', 'breast': 'breast', 'thigh': 'thigh', 'drumstick': 'drumstick',
    'wing': 'wing', 'link': 'sausage', 'links': 'sausage', 'frankfurter': 'sausage',
    'frank': 'sausage', 'sausage': 'sausage', 'bar': 'bar', 'cookie': 'biscuit',
    'cookies': 'biscuit', 'biscuit': 'biscuit', 'biscuits': 'biscuit', 'cracker': 'cracker',
    'crackers': 'cracker', 'leaf': 'leaf', 'leaves': 'leaf', 'clove': 'clove', 'cloves': 'clove',
    'stalk': 'stalk', 'stalks': 'stalk', 'head': 'head', 'ear': 'cob', 'wedge': 'wedge', 'slice': 'slice', 'slices': 'slice',
}
CUT_PIECES = {'strip', 'strips', 'stick', 'ring', 'rings', 'cube', 'twists', 'square', 'nugget',
              'nuggets'}
SIZES = {'small': 'piece_small', 'medium': 'piece_medium', 'large': 'piece_large'}
CHOPPED = re.compile(r'chopped|sliced|slices|diced|shredded|cubes|pieces|grated|cut|julienne')
CUT_OF_WHOLE = re.compile(r'1/\d+ of|of a cake|of cake|of pie')
SKIP = re.compile(r'yield from [\d.]+ (lb|g)|unit \(yield|\bbag\b|\bbox\b|\bcan\b|jar|bottle|'
                  r'crushed|crumbs|kids|fun size|\bbird\b|\bwhole (chicken|pie|cake)')
FRACTION = r'(?:(\d+)/(\d+)|(\d+(?:\.\d+)?))'


def fraction(match, first):
    whole = match.group(first + 2)
    if whole:
        return float(whole)
    return float(match.group(first)) / float(match.group(first + 1))


def classify(measure):
    """(key, divisor, ml) for an SR26 measure string: the record's grams divided by its
    amount and the divisor give one key; ml is the volume of that one, if it is one."""
    lower = measure.strip().lower()
    # A serving or a dish can still be written as a volume: "serving 1/2 cup", "cup (1 serving)".
    match = re.match(r'^(?:serving )?' + FRACTION + r' cups?\b', lower)
    if match:
        return 'cup', fraction(match, 1), CUP_ML
    match = re.match(r'^(?:serving )?' + FRACTION + r' tbsp\b', lower)
    if match:
        return 'tbsp', fraction(match, 1), None
    match = re.search(r'\b' + FRACTION + r' fl oz\b', lower)
    if match and not lower.startswith('cup') and 'kids' not in lower:
        return 'fl_oz', fraction(match, 1), FL_OZ_ML
    if re.match(r'cups?\b', lower) and not SKIP.search(lower):
        if 'fl oz' in lower and '8 fl oz' not in lower:
            return None, 1, None
        return ('cup_chopped' if CHOPPED.search(lower) else 'cup'), 1, CUP_ML
    if SKIP.search(lower) or 'nlea' in lower:
        return None, 1, None
    match = re.search(r'(\d+) (?:whole )?(nuts|kernels|halves|raisins|bars|onion rings)\)', lower)
    if match:
        return ('bar' if match.group(2) == 'bars' else 'piece'), float(match.group(1)), None
    if re.match(r'^serving [\d.]+ oz bar$', lower):
        return 'bar', 1, None
    if re.search(r'serving|package|container|yield', lower) \
            and not re.match(r'^(chop|steak)\b', lower):
        return None, 1, None
    words = re.split(r'[\s,(]+', lower)
    first = words[0]
    if first == 'fl' and words[1:2] == ['oz'] or first in ('fluid', 'jigger'):
        return 'fl_oz', (1.5 if first == 'jigger' else 1), FL_OZ_ML
    if first in ('tbsp', 'tablespoon', 'tablespoons'):
        return 'tbsp', 1, None
    if first in ('tsp', 'teaspoon'):
        return 'tsp', 1, None
    if first in ('extra', 'jumbo', 'mini', 'miniature', 'miniatures'):
        return None, 1, None
    if first in SIZES:
        return SIZES[first], 1, None
    if first == 'piece' and CUT_OF_WHOLE.search(lower):
        return 'cut', 1, None
    if first in SIMPLE_WORDS:
        return SIMPLE_WORDS[first], 1, None
    if first in PIECE_WORDS or first == 'cherry':
        # A strip or stick is a piece of a piece: its size word is not the food's size.
        if first in CUT_PIECES:
            return (None if first in ('strip', 'strips', 'cube') else 'piece'), 1, None
        for word in words[1:]:
            if word in SIZES:
                return SIZES[word], 1, None
        return 'piece', 1, None
    return None, 1, None


def penalty(amount, measure):
    # The plainest record of a kind is the one a user means by the word.
    text = measure.lower()
    score = len(text)
    if float(amount) != 1:
        score += 40
    if re.search(r'thin|thick|snack|very|crust|heaping|packed|whipped|melted|crumbled|unthawed|'
                 r'small|large|mini|king|toasted|drained|with liquid|frozen|dry', text):
        score += 30
    if re.search(r'regular|medium', text):
        score -= 5
    return score


class Sr:
    def __init__(self, food_dir):
        food = pathlib.Path(food_dir)
        self.names = {f[0]: f[1] for f in read_tsv(food / 'usda-sr24.tsv')}
        self.nutrients = {f[0]: f for f in read_tsv(food / 'usda-sr26-nutrients.tsv')}
        self.portions = {}
        for f in read_tsv(food / 'usda-sr26-portions.tsv'):
            self.portions.setdefault(f[0], []).append(f)

    def candidates(self, ndb, only=None):
        """Best SR26 record per key: key -> (grams, trace, penalty, measure)."""
        best = {}
        for ndb_, seq, amount, measure, grams in self.portions.get(ndb, []):
            key, divisor, ml = classify(measure)
            if only is not None:
                if seq not in only:
                    continue
                if only[seq]:
                    # A weight chosen by hand for what its words do not say, as a noodle block.
                    key, divisor, ml = only[seq], 1, None
            if key is None or float(amount) <= 0:
                continue
            per_one = float(grams) / float(amount) / divisor
            trace = f'SR26 {ndb}#{seq}'
            if float(amount) * divisor != 1:
                trace += f' / {fmt_number(float(amount) * divisor)}'
            score = penalty(amount, measure)
            options = [(key, per_one, trace)]
            if ml is not None:
                # Volumes other than the record's own are scaled by their ml.
                # A spoon of the food's own record beats one scaled from a cup.
                for target, target_ml in (('glass', 250.0), ('wine_glass', 150.0), ('shot', 50.0),
                                          ('bottle', 500.0), ('tbsp', 14.8), ('tsp', 4.9)):
                    factor = target_ml / ml
                    options.append((target, per_one * factor,
                                    f'{trace} x {fmt_grams(target_ml)}/{ml:g} ml'))
                score_of = {'tbsp': 1000, 'tsp': 1000}
                if key == 'fl_oz':
                    options.append(('cup', per_one * CUP_ML / ml, f'{trace} x {CUP_ML:g}/{ml:g} ml'))
                # A cup of a drink is a closer measure to scale from than a fluid ounce.
                score += 0 if key.startswith('cup') else 20
            else:
                score_of = {}
            for option_key, value, option_trace in options:
                if option_key == 'fl_oz':
                    continue
                option_score = score + (score_of.get(option_key, 0) if option_key != key else 0)
                if option_key not in best or option_score < best[option_key][2]:
                    best[option_key] = (value, option_trace, option_score, measure)
        return best


VOLUMES = ('glass', 'cup', 'cup_chopped', 'tbsp', 'tsp', 'wine_glass', 'shot', 'bottle')
PIECE_ORDER = ('slice_bread', 'slice', 'fillet', 'steak', 'chop', 'patty', 'breast', 'thigh',
               'drumstick', 'wing', 'sausage', 'bar', 'biscuit', 'cracker', 'cut', 'piece',
               'clove', 'leaf', 'cob', 'head', 'stalk', 'wedge', 'pack')


BREAD = re.compile(r'\bbread\b|baguette|ciabatta|loaf|french toast', re.I)
COCKTAIL = re.compile(r'daiquiri|colada|mojito| and tonic| and cola|spritz|mulled')
BEER = re.compile(r'\bbeer\b|\blager\b|\bcider\b')
WINE = re.compile(r'\bwine\b|vermouth|\bmead\b|\bsake\b')
SPIRIT = re.compile(r'vodka|whisky|\brum\b|\bgin\b|brandy|cognac|liqueur|bitters|tequila|samogon')
DRINK = re.compile(r'^(milk\b(?! chocolate| pudding| soup)|skimmed milk|goat milk|lactose-free milk|'
                   r'buttermilk|kefir|ryazhenka|soured milk|ayran|drinking yogurt|water$|sparkling mineral water|espresso|'
                   r'cappuccino|caffe latte|flat white|mocha|raf coffee|kvass|kissel|kompot|'
                   r'dried fruit kompot|cranberry mors|birch sap|sbiten|poppy seed milk|cola|'
                   r'lemonade|tonic water|ginger ale|smoothie|milkshake|hot chocolate|iced |'
                   r'coconut water|chocolate milk|tarkhun|orange soda|energy drink|sports drink)|'
                   r'juice|nectar\b|\bdrink\b|\(.*milk\)|\btea\b|coffee(?!, powder)(?! 3-in-1)|'
                   r'soda\b|\bcocoa drink\b(?! powder)', re.I)
SPREAD = re.compile(r'^(butter\b|margarine|ghee|lard|.*\boil$|honey$|.*\bjam\b|.*marmalade, orange|'
                    r'sugar|powdered sugar|brown sugar|fructose|vanilla sugar|salt$|mayonnaise|'
                    r'ketchup|.*mustard|[^,]*sauce\b(?! with)(?!.*soup)|[^,]*dressing( \(|$)|'
                    r'cream cheese|'
                    r'.*sour cream(?! and)|[^,]*syrup|'
                    r'.*vinegar|pesto|peanut butter|almond butter|tahini|hummus|horseradish|'
                    r'tomato paste|adjika|.*caviar|.*roe\b|whipping cream|cream \d|'
                    r'cream for coffee|whipped cream|black pepper|paprika|cinnamon,|curry powder|'
                    r'garlic powder|bay leaf|caraway|ginger, ground|baking powder|yeast|'
                    r'bouillon|cocoa powder|gelatin|instant coffee, powder|salsa|'
                    r'processed cheese spread|hazelnut chocolate spread|pâté|liver pâté|'
                    r'kastinys|condensed milk|lemon juice|sweetened condensed|poppy seeds|flaxseed|'
                    r'chia|sesame seeds|.*spread)', re.I)
NO_CUP = re.compile(r'\b(cheese|brie|camembert|gorgonzola|emmental|provolone|mozzarella|gouda|edam|'
                    r'parmesan|meat|chicken|beef|pork|lamb|duck|goose|turkey|ham|fish|salmon|'
                    r'tuna|cod|bread|cake|egg)\b', re.I)
CUP_ANYWAY = re.compile(r'soup|broth|stew|ravioli|salad|cottage|ricotta|curd|tvorog', re.I)


def own_word(key, name):
    """Some foods name the same measure in their own word: a slice of bread is a riekelė,
    a bar of chocolate a плитка, a bar of ice cream on a stick simply one."""
    if key == 'slice' and BREAD.search(name):
        return 'slice_bread'
    if key == 'bar' and re.match(r'(milk|dark|white) chocolate', name, re.I):
        return 'tablet'
    if key == 'bar' and 'ice cream' in name.lower():
        return 'piece'
    return key


def food_kind(name, sr_name):
    """How the food is measured out, from the line's name (and the record's, for powders)."""
    if COCKTAIL.search(name.lower()):
        return 'drink'
    if 'vinegar' in name.lower():
        return 'spread'
    if BEER.search(name.lower()) and 'ginger' not in name.lower():
        return 'beer'
    if WINE.search(name.lower()):
        return 'wine'
    if SPIRIT.search(name.lower()):
        return 'spirit'
    if re.search(r'powder|\bdry\b|condensed|evaporated', f'{name} {sr_name}', re.I):
        return 'spread' if SPREAD.search(name) else 'food'
    # A dish served with a sauce or cream is not itself spooned out.
    if SPREAD.search(name) and not re.search(r' with | in |purée', name):
        return 'spread'
    if DRINK.search(name):
        return 'drink'
    return 'food'


def choose(cands, kind, name=''):
    """The useful portions of a food, first the one a user reaches for first."""
    if kind in ('beer', 'wine', 'spirit', 'drink'):
        wanted = {'beer': ('bottle', 'glass'), 'wine': ('wine_glass',), 'spirit': ('shot',),
                  'drink': ('glass',)}[kind]
        return [k for k in wanted if k in cands]
    # Crumbs of a gram are not counted one by one, nor is a whole bird's breast a portion;
    # a cooked head of cabbage is no one's measure.
    # Spoons scaled from a cup are for what is spooned out (the rest has its own spoons or none).
    cands = {k: v for k, v in cands.items()
             if (k in VOLUMES or v[0] >= 1) and v[0] <= 1000
             and not (k == 'head' and re.search(r'boiled|stewed|cooked|fried', name))
             and not (k == 'piece' and v[0] > 50 and v[3].startswith('stick'))
             and not (k in ('tbsp', 'tsp') and kind != 'spread' and ' ml' in v[1])}
    chosen = [size for size in ('piece_medium', 'piece_small', 'piece_large') if size in cands]
    if chosen and 'piece_medium' not in chosen and 'piece' in cands \
            and all(cands[k][0] != cands['piece'][0] for k in chosen):
        chosen.insert(0, 'piece')
    if not chosen:
        for key in PIECE_ORDER:
            if key in cands:
                chosen.append(key)
                break
    if kind == 'spread' and ('tbsp' in cands or 'tsp' in cands):
        chosen += [k for k in ('tbsp', 'tsp') if k in cands]
        return chosen[:3]
    # Berries, nuts and other small pieces are measured out by the cup and spoon as well.
    small = chosen and max(cands[k][0] for k in chosen) < 20
    if not chosen or small:
        if not NO_CUP.search(name) or CUP_ANYWAY.search(name):
            if 'cup' in cands:
                chosen.append('cup')
            elif 'cup_chopped' in cands:
                chosen.append('cup_chopped')
        if 'tbsp' in cands:
            chosen.append('tbsp')
        elif 'tsp' in cands:
            chosen.append('tsp')
    return chosen[:3]


# Recipe notes: "recipe from SR24: 12 g 08120 + 88 g 01079, 85 g when cooked".
RECIPE = re.compile(r'recipe from SR24: (.*?)(?:, (\d+(?:\.\d+)?) g when cooked)?$')
INGREDIENT = re.compile(r'^(\d+(?:\.\d+)?) g (\d{5}|water)$')


def parse_recipe(note):
    match = RECIPE.search(note)
    if not match:
        return None
    parts = []
    for part in match.group(1).split(' + '):
        ingredient = INGREDIENT.match(part.strip())
        if not ingredient:
            return None
        parts.append((float(ingredient.group(1)), ingredient.group(2)))
    total = sum(w for w, _ in parts)
    cooked = float(match.group(2)) if match.group(2) else total
    return parts, total, cooked


NUTRIENTS = ('fibre', 'sugar', 'satfat', 'salt')
DECIMALS = {'fibre': 1, 'sugar': 1, 'satfat': 2, 'salt': 2}


def sr_values(sr, ndb):
    """fibre, sugar, satfat, salt per 100 g of an SR26 record (None = no value)."""
    f = sr.nutrients[ndb]

    def num(text):
        return float(text) if text != '' else None
    sodium = num(f[7])
    return {'fibre': num(f[5]), 'sugar': num(f[6]), 'satfat': num(f[8]),
            'salt': None if sodium is None else sodium * 2.5 / 1000}


def sr_main(sr, ndb):
    f = sr.nutrients[ndb]
    return [float(v) if v else 0.0 for v in f[1:5]]


def agrees(line_values, ref):
    kcal, *rest = line_values
    return abs(kcal - ref[0]) <= 0.1 * ref[0] + 0.5 and all(abs(a - b) <= 3 for a, b in zip(rest, ref[1:]))


def scaled(values, line_values, ref):
    """A record's values moved onto the line: the saturated share of its fat and the
    fibre and sugar shares of its carbohydrate carry over, salt as it is."""
    _, _, fat, carb = line_values
    _, _, ref_fat, ref_carb = ref
    out = dict(values)
    for key, line_total, ref_total in (('satfat', fat, ref_fat), ('fibre', carb, ref_carb),
                                       ('sugar', carb, ref_carb)):
        if out[key] is None:
            continue
        if ref_total > 0:
            out[key] = out[key] * line_total / ref_total
        elif line_total > 0.5:
            out[key] = None
    return out


def load_analogies():
    """name -> {'portions': ndb, 'nutrients': ndb, 'seq': {N, M}, 'no_salt': bool}.

    use is both, portions, nutrients or seq:N,M (only those weights of the line's own
    record; seq:N=key takes weight N as that key); "without salt" after both or nutrients where the food is salted, smoked or
    seasoned and the record is not. A name has at most one source of each. "NDB n" names
    stand in for records SR26 dropped, or lend the values a record lacks."""
    table = {}
    for name, ndb, use, *_ in read_tsv(ANALOGIES):
        entry = table.setdefault(name, {})
        no_salt = use.endswith(' without salt')
        use = use.removesuffix(' without salt')
        if use.startswith('seq:'):
            kinds = ['seq']
            entry_value = dict((item.split('=') + [None])[:2] for item in use[4:].split(','))
        elif use in ('both', 'portions', 'nutrients'):
            kinds = ['portions', 'nutrients'] if use == 'both' else [use]
            entry_value = ndb
        else:
            sys.exit(f'{ANALOGIES.name}: {name}: unknown use {use!r}')
        for kind in kinds:
            if kind in entry:
                sys.exit(f'{ANALOGIES.name}: {name} has two sources of {kind}')
            entry[kind] = entry_value
        entry['no_salt'] = entry.get('no_salt', False) or no_salt
    return table


class Line:
    def __init__(self, index, name, ndb, note, values):
        self.index, self.name, self.ndb, self.note, self.values = index, name, ndb, note, values
        self.portions = []   # (key, grams, trace)
        self.extras = {}     # nutrient -> value
        self.extras_trace = ''
        self.source = ''     # sr26, sr26-scaled, recipe, analogy or ''


def recipe_extras(sr, recipe, analogies):
    parts, total, cooked = recipe
    sums = dict.fromkeys(NUTRIENTS, 0.0)
    stand_ins = []
    for weight, ndb in parts:
        if ndb == 'water':
            continue
        stand_in = analogies.get('NDB ' + ndb, {}).get('nutrients')
        if ndb not in sr.nutrients:
            if stand_in is None:
                return None, ''
            values = sr_values(sr, stand_in)
            stand_ins.append(f'{ndb} as {stand_in}')
        else:
            values = sr_values(sr, ndb)
            # A record without a value borrows it from its stand-in, if it has one.
            if stand_in and any(v is None for v in values.values()):
                borrowed = sr_values(sr, stand_in)
                values = {k: borrowed[k] if v is None else v for k, v in values.items()}
                stand_ins.append(f'{ndb} missing values as {stand_in}')
        for key in NUTRIENTS:
            if sums[key] is None or values[key] is None:
                sums[key] = None
            else:
                sums[key] += weight * values[key] / 100
    out = {k: (None if v is None else v * 100 / cooked) for k, v in sums.items()}
    trace = 'recipe from SR26 records'
    if cooked != total:
        trace += f', {fmt_grams(cooked)} g when cooked'
    if stand_ins:
        trace += ' (by analogy: ' + ', '.join(stand_ins) + ')'
    return out, trace


def recipe_portions(sr, recipe, kind):
    """A glass or cup of a recipe from its ingredients' cups (water 1 g/ml), or one
    piece of its bread or pancake with its share of the rest."""
    parts, total, cooked = recipe
    main_weight, main = max(parts, key=lambda p: p[0])
    out = []
    if main != 'water' and main.startswith('18') and cooked == total:
        cands = sr.candidates(main)
        for key in ('slice_bread', 'slice', 'piece_medium', 'piece'):
            if key in cands:
                grams, trace, *_ = cands[key]
                out.append(('piece', grams * total / main_weight,
                            f'recipe: {trace} with its share of the other ingredients'))
                break
        return out
    if cooked != total:
        return out
    # Dry grain swells as it cooks: its cup says nothing of the cooked dish's volume.
    if any(ndb != 'water' and ndb[:2] in ('08', '20')
           and not re.search(r'cooked|boiled|prepared', sr.names.get(ndb, ''))
           for _, ndb in parts):
        return out
    volume = 0.0
    traces = []
    for weight, ndb in parts:
        if ndb == 'water':
            volume += weight
            continue
        cands = sr.candidates(ndb)
        cup = 'cup' if 'cup' in cands else 'cup_chopped'
        if cup not in cands:
            return out
        grams, trace, *_ = cands[cup]
        volume += weight * CUP_ML / grams
        traces.append(trace)
    density = total / volume
    target = 'glass' if kind in ('drink', 'beer', 'wine', 'spirit') else 'cup'
    ml = 250.0 if target == 'glass' else CUP_ML
    out.append((target, density * ml,
                f'recipe: {fmt_grams(ml)} ml from the cups of its ingredients ({", ".join(traces)}'
                + (', water 1 g/ml' if any(n == 'water' for _, n in parts) else '') + ')'))
    return out


def build(sr):
    sources = read_tsv(DATA / 'Fendaro_sources.tsv')
    rows = [l.split(';') for l in (DATA / 'Fendaro_en.txt').read_text(encoding='utf-8').splitlines()]
    if len(sources) != len(rows):
        sys.exit('sources and table differ in length')
    analogies = load_analogies()
    unknown = [n for n in analogies if not n.startswith('NDB ') and n not in {s[0] for s in sources}]
    if unknown:
        sys.exit(f'{ANALOGIES.name}: not in the table: ' + ', '.join(unknown))
    lines = []
    for index, ((name, ndb, note), row) in enumerate(zip(sources, rows), start=1):
        if row[0] != name:
            sys.exit(f'line {index}: {row[0]!r} is {name!r} in the sources')
        line = Line(index, name, ndb, note, [float(v) for v in row[1:5]])
        recipe = parse_recipe(note) if ndb == '-' else None
        entry = analogies.get(name, {})
        like_portions, like_nutrients = entry.get('portions'), entry.get('nutrients')
        only, no_salt = entry.get('seq'), entry.get('no_salt', False)
        for analogy in (like_portions, like_nutrients):
            if analogy is not None and analogy not in sr.nutrients:
                sys.exit(f'{name}: analogy {analogy} is not in SR26')
        own = ndb in sr.nutrients
        record = ndb if own else (like_portions or like_nutrients)
        kind = food_kind(name, sr.names.get(record, '') if record else '')

        # Portions: the record's own, else the recipe's, else the analogy's.
        if own:
            cands = sr.candidates(ndb, only)
            line.portions = [(k, cands[k][0], cands[k][1]) for k in choose(cands, kind, name)]
        if own and only is None and like_nutrients == ndb:
            like_nutrients = None  # the line's own record, named only to say its salt is unknown
        if not line.portions and recipe:
            line.portions = recipe_portions(sr, recipe, kind)
        if not line.portions and like_portions:
            cands = sr.candidates(like_portions)
            line.portions = [(k, cands[k][0], f'by analogy: NDB {like_portions}, {cands[k][1]}')
                             for k in choose(cands, kind, name)]

        # Nutrients.
        if own:
            ref = sr_main(sr, ndb)
            values = sr_values(sr, ndb)
            if not note and agrees(line.values, ref):
                line.extras, line.extras_trace, line.source = values, f'SR26 {ndb}', 'sr26'
            else:
                line.extras = scaled(values, line.values, ref)
                line.extras_trace = f'SR26 {ndb}, scaled to the line\'s fat and carbohydrate'
                line.source = 'sr26-scaled'
            if no_salt:
                line.extras['salt'] = None
                line.extras_trace += ', salt unknown'
        elif recipe:
            values, trace = recipe_extras(sr, recipe, analogies)
            if values is not None:
                line.extras, line.extras_trace, line.source = values, trace, 'recipe'
        if not line.source and like_nutrients:
            values = scaled(sr_values(sr, like_nutrients), line.values, sr_main(sr, like_nutrients))
            trace = f'by analogy: NDB {like_nutrients}'
            if no_salt:
                values['salt'] = None
                trace += ', salt unknown'
            line.extras, line.extras_trace, line.source = values, trace, 'analogy'
        line.portions = [(own_word(k, name), g, t) for k, g, t in line.portions]
        for key in NUTRIENTS:
            value = line.extras.get(key)
            if value is not None:
                line.extras[key] = round(value, DECIMALS[key])
        lines.append(line)
    return lines


def fmt_value(key, value):
    return '' if value is None else f'{value:.{DECIMALS[key]}f}'


def write_outputs(lines):
    with (DATA / 'Fendaro_portions.tsv').open('w', encoding='utf-8', newline='\n') as out:
        out.write('line\tname\tmeasure\tgrams\ttrace\n')
        for line in lines:
            for key, grams, trace in line.portions:
                out.write(f'{line.index}\t{line.name}\t{key}\t{fmt_grams(grams)}\t{trace}\n')
    with (DATA / 'Fendaro_nutrients.tsv').open('w', encoding='utf-8', newline='\n') as out:
        out.write('line\tname\tfibre\tsugar\tsatfat\tsalt\ttrace\n')
        for line in lines:
            if not any(line.extras.get(k) is not None for k in NUTRIENTS):
                continue
            cells = '\t'.join(fmt_value(k, line.extras.get(k)) for k in NUTRIENTS)
            out.write(f'{line.index}\t{line.name}\t{cells}\t{line.extras_trace}\n')


def tail(line, words):
    fields = []
    for key in NUTRIENTS:
        value = line.extras.get(key)
        if value is not None:
            fields.append(f'{key}={fmt_value(key, value)}')
    for key, grams, _ in line.portions:
        fields.append(f'portion={words[key]}:{fmt_grams(grams)}')
    return ''.join(f + ';' for f in ['fx1'] + fields) if fields else ''


def five_fields(text):
    """The line up to its fifth ";": a table that carries tails already gets them anew."""
    at = -1
    for _ in range(5):
        at = text.index(';', at + 1)
    return text[:at + 1]


def write_tables(lines, outdir):
    measures = read_tsv(DATA / 'Fendaro_measures.tsv')
    for line in lines:
        for key, _, _ in line.portions:
            if key not in {m[0] for m in measures}:
                sys.exit(f'{line.name}: no words for the measure {key}')
    outdir = pathlib.Path(outdir)
    outdir.mkdir(parents=True, exist_ok=True)
    for column, language in enumerate(LANGUAGES, start=1):
        words = {m[0]: m[column] for m in measures}
        table = (DATA / f'Fendaro_{language}.txt').read_text(encoding='utf-8').splitlines()
        with (outdir / f'Fendaro_{language}.txt').open('w', encoding='utf-8', newline='\n') as out:
            for text, line in zip(table, lines):
                out.write(five_fields(text) + tail(line, words) + '\n')


def report(lines):
    count = len(lines)

    def share(n):
        return f'{n} ({100 * n / count:.1f} %)'
    with_portion = [l for l in lines if l.portions]
    own = [l for l in with_portion if l.portions[0][2].startswith('SR26')]
    recipe = [l for l in with_portion if l.portions[0][2].startswith('recipe')]
    print(f'{count} lines; portions: {share(len(with_portion))}, from SR26 records {share(len(own))}, '
          f'recipes {share(len(recipe))}, by analogy {share(len(with_portion) - len(own) - len(recipe))}')
    for key in NUTRIENTS:
        known = [l for l in lines if l.extras.get(key) is not None]
        by = {}
        for l in known:
            by[l.source] = by.get(l.source, 0) + 1
        print(f'{key}: {share(len(known))}; ' + ', '.join(f'{s} {n}' for s, n in sorted(by.items())))


def main():
    args = sys.argv[1:]
    outdir = None
    if '--write-tables' in args:
        at = args.index('--write-tables')
        if at + 1 >= len(args):
            sys.exit(__doc__)
        outdir = args[at + 1]
        del args[at:at + 2]
    if len(args) != 1:
        sys.exit(__doc__)
    lines = build(Sr(args[0]))
    write_outputs(lines)
    if outdir:
        write_tables(lines, outdir)
    report(lines)


if __name__ == '__main__':
    main()
