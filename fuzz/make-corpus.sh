#!/usr/bin/env bash
# Makes the seed corpus of every fuzz target under fuzz/corpus/: a few lines of the
# shipped tables in their encodings and line ends, a meal list, search texts, and what
# the program's own writers make (fuzz_makecorpus, built in a folder configured with FENDARO_FUZZ).
# Usage: fuzz/make-corpus.sh <build folder>
set -euo pipefail
build=$(realpath "${1:?usage: fuzz/make-corpus.sh <build folder>}")
cd "$(dirname "$0")"
corpus=corpus
rm -rf "$corpus"
for target in fuzz_textfile fuzz_texttable fuzz_producttable fuzz_ordercache fuzz_mealfile fuzz_diaryday \
    fuzz_diaryneed fuzz_settings fuzz_searchfold fuzz_delimited fuzz_weight fuzz_productextras fuzz_foodimport; do
    mkdir -p "$corpus/$target"
done

bom=$'\xEF\xBB\xBF'
for lang in en ru lt; do
    lines=$(sed -n '1,6p;500,502p' "../data/Fendaro_$lang.txt")
    # As shipped (no mark), as a write leaves it (mark), and as other editors save it.
    printf '%s\n' "$lines" >"$corpus/fuzz_producttable/shipped-$lang.txt"
    printf '%s%s\n' "$bom" "$lines" >"$corpus/fuzz_producttable/written-$lang.txt"
    printf '%s\n' "$lines" | sed 's/$/\r/' >"$corpus/fuzz_textfile/crlf-$lang.txt"
    printf '\xFF\xFE' >"$corpus/fuzz_textfile/utf16le-$lang.txt"
    printf '%s\n' "$lines" | iconv -f UTF-8 -t UTF-16LE >>"$corpus/fuzz_textfile/utf16le-$lang.txt"
    printf '\xFE\xFF' >"$corpus/fuzz_textfile/utf16be-$lang.txt"
    printf '%s\n' "$lines" | iconv -f UTF-8 -t UTF-16BE >>"$corpus/fuzz_textfile/utf16be-$lang.txt"
done
# A line without its last fields, an empty line, a name alone, text after the fifth field.
printf '%sApple, raw;52\n\nBread\nMilk;64;3.2;3.6;4.8;fx1;fibre=0;\n' "$bom" >"$corpus/fuzz_producttable/short-lines.txt"
printf '%sApple, raw;52;0.3;0.2;13.8;\xC3\x28;\n\xFF\xFEx;1;\n' "$bom" >"$corpus/fuzz_textfile/invalid-utf8.txt"

# A meal list as the window saves it, and one with the diary's nutrient fields.
printf '%sApple, raw;150 g;52;150;78;\nRice, white, boiled;1 kg 200 g;130;1200;1560;\n' "$bom" \
    >"$corpus/fuzz_mealfile/list.cal"
printf '%sApple, raw;150 g;52;150;78;0.45;0.3;20.7;\nApple, raw;2 kg 0 g;52;2000;1040;;;;\n' "$bom" \
    >"$corpus/fuzz_mealfile/diary-fields.cal"
printf '2150\n' >"$corpus/fuzz_diaryneed/whole.need"
printf '1850,5\n' >"$corpus/fuzz_diaryneed/comma.need"
# Found by fuzz_diaryneed: a need no personal data give was taken as the day's own.
printf '01' >"$corpus/fuzz_diaryneed/below-bounds.need"

# Weights a hand leaves: with a unit and a decimal comma, and beyond any person.
printf '72,4 kg' >"$corpus/fuzz_weight/with-unit.weight"
printf '1e3\n' >"$corpus/fuzz_weight/out-of-range.weight"

# Import seeds: the first byte picks the separator (0 finds it) and the quoting (4: none).
printf '\x00name,kcal,protein\n"Apple, raw",52,0.3\n"Say ""cheese""",402,25\r\n\n' >"$corpus/fuzz_delimited/quoted.csv"
{ printf '\x07'; sed -n '1,5p' ../data/Fendaro_sources.tsv; } >"$corpus/fuzz_delimited/sources.tsv"
{ printf '\x03'; sed -n '1,5p' ../data/Fendaro_sources.tsv | gzip -9n; } >"$corpus/fuzz_delimited/sources.tsv.gz"

# Found by fuzz_mealfile, fuzz_textfile and fuzz_settings: a U+FEFF right after the mark was
# dropped by the decoder, so a file changed at every save.
printf '\xEF\xBB\xBF raw;07;1040;;1040;;;;\n\xEF\xBB\xBFApple, raw;150 g;52;150;78;\n' \
    >"$corpus/fuzz_mealfile/bom-inside.cal"
printf '\xFF\xFE\x00\x00\xFF\xFE\x00\x00\x0c\x00\x00\x00' >"$corpus/fuzz_textfile/utf32-bom-twice.txt"
printf '\xEF\xBB\xBF\xEF\xBB\xBF[Calories]\nlanguage=2\n' >"$corpus/fuzz_settings/bom-twice.ini"

# Product-line tails: as the shipped tables carry them, and what is kept though not understood.
printf 'fx1;fibre=2.4;sugar=10.4;satfat=0.03;salt=0;portion=штука (средняя):182;portion=штука (маленькая):149;' \
    >"$corpus/fuzz_productextras/shipped.tail"
printf 'fx1;zinc=1.2;fibre=1e308;flag;portion=sack:50000;barcode=ABC;' >"$corpus/fuzz_productextras/kept.tail"
# Food tables to import; the first byte picks literal quotes (1), the export's columns (2),
# the decimal comma (4) and the country filter (8).
{ printf '\x0b'; cat ../tests/fixtures/openfoodfacts-sample.tsv; } >"$corpus/fuzz_foodimport/openfoodfacts.tsv"
printf '\x04\xEF\xBB\xBFНазвание;ккал;Белки;Жиры;Углеводы\r\n"Сыр; твёрдый";356;24,9;28,4;0\r\nКефир;40;3;1;4\r\n' \
    >"$corpus/fuzz_foodimport/spreadsheet-ru.csv"

# Search seeds: UTF-16LE, the first unit the length of the search text, then names a line.
python3 - "$corpus/fuzz_searchfold" <<'PY'
import sys
out = sys.argv[1]
seeds = {
    "latin": ("creme", ["Crème brûlée", "Cream, whipped", "Ice cream"]),
    "cyrillic": ("мед", ["Мёд", "Медовик", "Хлеб с мёдом"]),
    "lithuanian": ("varske", ["Varškė", "Varškės sūreliai", "Sūris"]),
    "sharp-s": ("strasse", ["Straße", "STRASSE"]),
}
for name, (text, names) in seeds.items():
    with open(f"{out}/{name}", "wb") as f:
        f.write(len(text).to_bytes(2, "little") + (text + "\n".join(names)).encode("utf-16-le"))
PY
# Table edits: a column count, then operations (see fuzz_texttable.cpp).
printf '\x05\x03\x00\x09\x00\x04A\x00p\x00\x00\x00\x00\x00\x04x\x00y\x00\x05\x00\x01\x08\x07' \
    >"$corpus/fuzz_texttable/edits"
printf '\x02\x03\x00\xff\x00\x05\x00\x00\x01\x08\x00\x01\x00\x03a\x00b\x00c\x00' >"$corpus/fuzz_texttable/many-rows"

cmake --build "$build" --target fuzz_makecorpus >/dev/null
"$build/bin/fuzz_makecorpus" "$corpus"
