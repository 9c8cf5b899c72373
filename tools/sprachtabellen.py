#!/usr/bin/env python3
"""Compiles the language tables resources/lang/*.tsv into one C++ source file.

Usage: sprachtabellen.py OUTPUT.cpp OUTPUT.h TABLE.tsv...

Every table file holds one row per line: the row number, a tab, and the texts separated by tabs
(German and English; the colour legends have the pen label first). A named table has a name instead of
the number (a C++ identifier): the header OUTPUT.h gets an enum class of the names, in their order,
and a function Text(name, sprache) that gives the row in the language (2 English). Lines starting with "#" and
empty lines are ignored. Inside a text \\n, \\r, \\t and \\\\ stand for line feed, carriage return,
tab and backslash. Any fault stops the build with the file name and line number.
"""

import os
import sys

# File name without ".tsv": accessor in namespace umbrix::sprachdaten, first and last row, columns.
TABELLEN = {
    "meldungen": ("Meldungstabelle", 0, 72, 3),
    "meldungstitel": ("Meldungstitel", 0, 5, 3),
    "dateititel": ("Dateititel", 0, 3, 3),
    "menuetexte": ("Menuetexte", 0, 44, 3),
    "titeltabelle": ("Titeltabelle", 1, 48, 3),
    "texttabelle": ("Texttabelle", 0, 234, 3),
    "uhrdatentexte": ("Uhrdatentexte", 0, 26, 3),
    "erklaerungstexte": ("Erklaerungstexte", 0, 16, 3),
    "farblegenden": ("Farblegendentabelle", 0, 96, 4),
    "monate": ("Monate", 1, 12, 3),
    "monatskoepfe": ("Monatskoepfe", 7, 9, 3),
    "ressourcen": ("Ressourcen", 1, 999, 3),
    "tabellentexte": ("Tabellentexte", 0, 199, 3),
}

# Named tables: file name without ".tsv": the enum class of the row names and the accessor.
BENANNT = {
    "hollandertexte": "Hollandertext",
}

ESCAPES = {"n": "\n", "r": "\r", "t": "\t", "\\": "\\"}


class Fehler(Exception):
    pass


def entschluesseln(feld):
    teile = []
    i = 0
    while i < len(feld):
        if feld[i] != "\\":
            teile.append(feld[i])
            i += 1
            continue
        folge = feld[i + 1 : i + 2]
        if folge not in ESCAPES:
            raise Fehler(f"bad escape '\\{folge}' (allowed: \\n \\r \\t \\\\)")
        teile.append(ESCAPES[folge])
        i += 2
    return "".join(teile)


def utf8_lesen(pfad):
    with open(pfad, "rb") as f:
        roh = f.read()
    try:
        return roh.decode("utf-8")
    except UnicodeDecodeError as e:
        zeile = roh[: e.start].count(b"\n") + 1
        raise Fehler(f"{pfad}:{zeile}: not valid UTF-8") from None


def lesen(pfad, erste, letzte, spalten):
    inhalt = utf8_lesen(pfad)
    zeilen = {}
    for nr, zeile in enumerate(inhalt.split("\n"), 1):
        zeile = zeile.removesuffix("\r")
        if not zeile or zeile.startswith("#"):
            continue
        try:
            felder = zeile.split("\t")
            if len(felder) != spalten:
                raise Fehler(f"expected {spalten} tab-separated columns, found {len(felder)}")
            if not felder[0].isdigit():
                raise Fehler(f"row number '{felder[0]}' is not a number")
            nummer = int(felder[0])
            if not erste <= nummer <= letzte:
                raise Fehler(f"row number {nummer} outside {erste}..{letzte}")
            if nummer in zeilen:
                raise Fehler(f"duplicate row number {nummer} (first at line {zeilen[nummer][0]})")
            texte = [entschluesseln(feld) for feld in felder[1:]]
            if not texte[-2] or not texte[-1]:
                raise Fehler("the German and the English text must not be empty")
        except Fehler as e:
            raise Fehler(f"{pfad}:{nr}: {e}") from None
        zeilen[nummer] = (nr, texte)
    return zeilen


def benannt_lesen(pfad):
    inhalt = utf8_lesen(pfad)
    zeilen = []
    namen = {}
    for nr, zeile in enumerate(inhalt.split("\n"), 1):
        zeile = zeile.removesuffix("\r")
        if not zeile or zeile.startswith("#"):
            continue
        try:
            felder = zeile.split("\t")
            if len(felder) != 3:
                raise Fehler(f"expected 3 tab-separated columns, found {len(felder)}")
            name = felder[0]
            if not (name[:1].isalpha() and name[:1].isupper() and name.isidentifier() and name.isascii()):
                raise Fehler(f"row name '{name}' is no identifier starting with a capital")
            if name in namen:
                raise Fehler(f"duplicate row name {name} (first at line {namen[name]})")
            texte = [entschluesseln(feld) for feld in felder[1:]]
            if not texte[0] or not texte[1]:
                raise Fehler("the German and the English text must not be empty")
        except Fehler as e:
            raise Fehler(f"{pfad}:{nr}: {e}") from None
        namen[name] = nr
        zeilen.append((name, texte))
    return zeilen


def literal(text):
    zeichen = {'"': '\\"', "\\": "\\\\", "\n": "\\n", "\r": "\\r", "\t": "\\t"}
    teile = []
    for c in text:
        if c in zeichen:
            teile.append(zeichen[c])
        elif ord(c) < 0x20 or ord(c) == 0x7F:
            teile.append(f"\\{ord(c):03o}")
        else:
            teile.append(c)
    return '"' + "".join(teile) + '"'


def kopf(benannte):
    aus = [
        "// Generated from resources/lang/*.tsv by tools/sprachtabellen.py; edit the tables, not this file.",
        "#pragma once",
        "",
        '#include "lang/sprachdaten.h"',
        "",
        "#include <string>",
        "",
        "namespace umbrix {",
        "",
        "namespace sprachdaten {",
    ]
    for stamm, typ in sorted(BENANNT.items()):
        aus.append(f"Tabelle {typ}tabelle();")
    aus.append("} // namespace sprachdaten")
    for stamm, typ in sorted(BENANNT.items()):
        aus.append("")
        aus.append(f"enum class {typ} {{")
        for name, _ in benannte[stamm]:
            aus.append(f"    {name},")
        aus.append("};")
        aus.append("")
        aus.append(f"inline std::string Text({typ} t, int sprache) {{")
        aus.append(
            f"    return std::string(sprachdaten::Zeile(sprachdaten::{typ}tabelle(), static_cast<int>(t), sprache));"
        )
        aus.append("}")
    aus.append("")
    aus.append("} // namespace umbrix")
    return "\n".join(aus) + "\n"


def quelltext(tabellen, benannte):
    aus = [
        "// Generated from resources/lang/*.tsv by tools/sprachtabellen.py; edit the tables, not this file.",
        '#include "lang/sprachdaten.h"',
        "",
        "namespace umbrix::sprachdaten {",
        "",
        "namespace {",
        "",
    ]
    zugriffe = []
    for stamm, (name, erste, letzte, spalten) in sorted(TABELLEN.items()):
        zeilen = tabellen[stamm]
        typ = "Farbzeile" if spalten == 4 else "Paar"
        aus.append(f"constexpr {typ} k{name}[] = {{")
        for nummer in range(erste, letzte + 1):
            if nummer in zeilen:
                werte = ", ".join(literal(t) for t in zeilen[nummer][1])
                aus.append(f"    {{{werte}}}, // {nummer}")
            else:
                aus.append(f"    {{}}, // {nummer}")
        aus.append("};")
        aus.append("")
        rueckgabe = "Farbtabelle" if spalten == 4 else "Tabelle"
        zugriffe.append(f"{rueckgabe} {name}() {{ return {{{erste}, k{name}}}; }}")
    for stamm, typ in sorted(BENANNT.items()):
        aus.append(f"constexpr Paar k{typ}[] = {{")
        for name, texte in benannte[stamm]:
            werte = ", ".join(literal(t) for t in texte)
            aus.append(f"    {{{werte}}}, // {name}")
        aus.append("};")
        aus.append("")
        zugriffe.append(f"Tabelle {typ}tabelle() {{ return {{0, k{typ}}}; }}")
    aus.append("} // namespace")
    aus.append("")
    aus.extend(zugriffe)
    aus.append("")
    aus.append("} // namespace umbrix::sprachdaten")
    return "\n".join(aus) + "\n"


def main(argumente):
    if len(argumente) < 3:
        raise Fehler("usage: sprachtabellen.py OUTPUT.cpp OUTPUT.h TABLE.tsv...")
    ausgabe, kopfdatei, pfade = argumente[0], argumente[1], argumente[2:]
    tabellen = {}
    benannte = {}
    for pfad in pfade:
        stamm = os.path.basename(pfad).removesuffix(".tsv")
        if stamm in BENANNT:
            benannte[stamm] = benannt_lesen(pfad)
            continue
        if stamm not in TABELLEN:
            raise Fehler(f"{pfad}: unknown table (known: {', '.join(sorted(set(TABELLEN) | set(BENANNT)))})")
        _, erste, letzte, spalten = TABELLEN[stamm]
        tabellen[stamm] = lesen(pfad, erste, letzte, spalten)
    fehlend = sorted((set(TABELLEN) - set(tabellen)) | (set(BENANNT) - set(benannte)))
    if fehlend:
        raise Fehler(f"missing table files: {', '.join(fehlend)}")
    for ziel, text in ((ausgabe, quelltext(tabellen, benannte)), (kopfdatei, kopf(benannte))):
        os.makedirs(os.path.dirname(ziel) or ".", exist_ok=True)
        temporaer = ziel + ".tmp"
        with open(temporaer, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
        os.replace(temporaer, ziel)


if __name__ == "__main__":
    try:
        main(sys.argv[1:])
    except (Fehler, OSError) as e:
        print(f"error: {e}", file=sys.stderr)
        sys.exit(1)
