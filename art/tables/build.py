"""Writes the game's tables from the CSV files here.

Each NAME.csv becomes the resource NAME, without its header row. The files in texts/, one for each area of the game, have
the columns `key` and the nine languages; they are merged into one text table for each language.
"""
import csv
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent
RESOURCES = SOURCES.parents[1] / "assets/Game/Resources"
CELL_SEPARATOR = "%^%"
ROW_SEPARATOR = "%-%\n"
TEXT_TABLES = {
    "en": "StringTemplate",
    "zh": "StringTemplate_Chinese",
    "zht": "StringTemplate_ChineseTraditional",
    "fr": "StringTemplate_French",
    "de": "StringTemplate_German",
    "ja": "StringTemplate_Japanese",
    "ko": "StringTemplate_Korean",
    "pt": "StringTemplate_Portuguese",
    "ru": "StringTemplate_Russian",
}


def fail(source, problem):
    sys.exit(f"{source.relative_to(SOURCES.parents[1])}: {problem}")


def read(source):
    """The header of a CSV file, and its rows."""
    with source.open(encoding="utf-8", newline="") as file:
        header, *rows = filter(None, csv.reader(file))
    for row in rows:
        if len(row) != len(header):
            fail(source, f"{row[0]} has {len(row)} cells for {len(header)} columns")
        if any(CELL_SEPARATOR in cell or ROW_SEPARATOR in cell for cell in row):
            fail(source, f"{row[0]} holds a separator of the game's format")
    return header, rows


def plain_table(source):
    _, rows = read(source)
    keys = [row[0] for row in rows]
    for key in keys:
        if keys.count(key) > 1:
            fail(source, f"{key} is there twice")
    return rows


def texts_of(source):
    """Each key of an area with its text in every language."""
    header, rows = read(source)
    if sorted(header) != sorted(["key", *TEXT_TABLES]):
        fail(source, f"the columns must be key,{','.join(TEXT_TABLES)}")
    for row in rows:
        texts = dict(zip(header, row))
        key = texts.pop("key")
        if missing := [language for language, text in texts.items() if not text.strip()]:
            fail(source, f"{key} lacks a translation: {' '.join(missing)}")
        yield key, texts


def text_tables():
    merged, origins = {}, {}
    for source in sorted(SOURCES.glob("texts/*.csv")):
        for key, texts in texts_of(source):
            origin = origins.setdefault(key, source)
            if merged.setdefault(key, texts) != texts:
                fail(source, f"{key} has other texts in {origin.name}")
    return {name: [(key, merged[key][language]) for key in sorted(merged)] for language, name in TEXT_TABLES.items()}


def write(name, rows):
    target = RESOURCES / f"{name}.txt"
    content = ROW_SEPARATOR.join(CELL_SEPARATOR.join(row) for row in rows).encode()
    if not target.exists() or target.read_bytes() != content:
        target.write_bytes(content)


def main():
    tables = {source.stem: plain_table(source) for source in SOURCES.glob("*.csv")} | text_tables()
    for name, rows in tables.items():
        write(name, rows)
    for written in RESOURCES.glob("*Template*.txt"):
        if written.stem not in tables:
            written.unlink()


if __name__ == "__main__":
    main()
