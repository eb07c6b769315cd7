#!/usr/bin/env python3
"""Writes tests/fixtures/openfoodfacts-sample.tsv: a few made-up products in the layout
of the Open Food Facts CSV export (tab-separated, a header row, more columns than the
import uses, in the export's order), with the cases the import must tell apart."""
import pathlib

COLUMNS = ["code", "url", "creator", "created_t", "product_name", "generic_name", "quantity",
           "brands", "categories", "countries", "countries_tags", "energy-kj_100g",
           "energy-kcal_100g", "energy_100g", "fat_100g", "saturated-fat_100g",
           "carbohydrates_100g", "sugars_100g", "fiber_100g", "proteins_100g", "salt_100g",
           "sodium_100g", "nutriscore_grade"]

# Made-up products; each row shows one case.
ROWS = [
    # complete, sold in Lithuania and Latvia
    {"code": "4770000000017", "product_name": "Oat biscuits", "brands": "Sample Bakery",
     "countries_tags": "en:lithuania,en:latvia", "energy-kj_100g": "1925",
     "energy-kcal_100g": "460", "fat_100g": "19", "saturated-fat_100g": "8.5",
     "carbohydrates_100g": "64", "sugars_100g": "22", "fiber_100g": "5.1",
     "proteins_100g": "7.2", "salt_100g": "0.8"},
    # energy in kJ only; a quote inside the name, as the export writes it
    {"code": "4770000000024", "product_name": 'Kefir "Classic" 2.5%', "brands": "Sample Dairy",
     "countries_tags": "en:lithuania", "energy-kj_100g": "218", "fat_100g": "2.5",
     "carbohydrates_100g": "4", "proteins_100g": "3"},
    # no name
    {"code": "4770000000031", "countries_tags": "en:lithuania", "energy-kcal_100g": "100"},
    # no energy
    {"code": "4770000000048", "product_name": "Mineral water", "countries_tags": "en:lithuania"},
    # beyond the plausible range
    {"code": "4770000000055", "product_name": "Typing error", "countries_tags": "en:lithuania",
     "energy-kcal_100g": "45000"},
    # another country
    {"code": "4600000000019", "product_name": "Rye bread", "brands": "Sample Mill",
     "countries_tags": "en:russia", "energy-kcal_100g": "210", "proteins_100g": "6.6",
     "fat_100g": "1.2", "carbohydrates_100g": "41"},
    # a semicolon in the name would split the product in the table file
    {"code": "4770000000062", "product_name": "Cheese; smoked", "countries_tags": "en:lithuania",
     "energy-kcal_100g": "350"},
]


def main():
    out = pathlib.Path(__file__).resolve().parent.parent / "tests/fixtures/openfoodfacts-sample.tsv"
    lines = ["\t".join(COLUMNS)]
    for row in ROWS:
        lines.append("\t".join(row.get(c, "") for c in COLUMNS))
    out.write_text("\n".join(lines) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
