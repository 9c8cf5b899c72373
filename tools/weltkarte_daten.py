#!/usr/bin/env python3
"""Compiles the world map text resources/weltkarte.txt into a C++ source file and writes the two map
files beside the program.

Usage: weltkarte_daten.py WELTKARTE.txt OUTPUT.cpp MAPFOLDER

The text holds the coast section, a line "> -b", a line "Grenze" and the border section, with CR LF
line ends. OUTPUT.cpp defines umbrix::WeltkarteText(); MAPFOLDER receives coastUmx.dat (the coast
section) and GrenzenUmx.dat (the border section) in the same line format.
"""

import os
import sys


def main():
    quelle, ziel, ordner = sys.argv[1:4]
    with open(quelle, "rb") as f:
        text = f.read()
    try:
        text.decode("ascii")
    except UnicodeDecodeError:
        sys.exit(f"{quelle}: the map text must be ASCII")
    zeilen = text.split(b"\r\n")
    if zeilen and zeilen[-1] == b"":
        zeilen.pop()
    try:
        grenze = zeilen.index(b"Grenze")
    except ValueError:
        sys.exit(f"{quelle}: no line 'Grenze' between the coast and the border section")
    if grenze == 0 or zeilen[grenze - 1] != b"> -b":
        sys.exit(f"{quelle}: 'Grenze' must follow a line '> -b'")
    kueste = zeilen[: grenze - 1]
    grenzen = zeilen[grenze + 1 :]

    # Pieces far below the length every compiler must take for one string literal; joined at first use.
    stuecke = []
    for i in range(0, len(text), 16384):
        teil = text[i : i + 16384]
        zeilen_teil = []
        for j in range(0, len(teil), 2048):
            zeilen_teil.append('"' + "".join(
                "\\r" if c == 13 else "\\n" if c == 10 else "\\t" if c == 9 else "\\" + chr(c) if c in (34, 92) else chr(c)
                for c in teil[j : j + 2048]) + '"')
        stuecke.append("{" + "\n         ".join(zeilen_teil) + f",\n         {len(teil)}}}")
    quelltext = (
        "// Generated from resources/weltkarte.txt by tools/weltkarte_daten.py. Do not edit.\n"
        "#include \"dials/karte/weltkarte.h\"\n\n"
        "#include <cstddef>\n#include <string>\n\n"
        "namespace umbrix {\n\n"
        "namespace {\n\n"
        "struct Teil {\n    const char* text;\n    std::size_t laenge;\n};\n\n"
        "const Teil kTeile[] = {\n        "
        + ",\n        ".join(stuecke)
        + "};\n\n} // namespace\n\n"
        "std::string_view WeltkarteText() {\n"
        "    // Joined once; the text never changes afterwards.\n"
        "    static const std::string text = [] {\n"
        "        std::string t;\n"
        "        for (const Teil& teil : kTeile) {\n"
        "            t.append(teil.text, teil.laenge);\n"
        "        }\n"
        "        return t;\n"
        "    }();\n"
        "    return text;\n"
        "}\n\n} // namespace umbrix\n"
    )
    neu = quelltext.encode("ascii")
    if not os.path.exists(ziel) or open(ziel, "rb").read() != neu:
        with open(ziel, "wb") as f:
            f.write(neu)
    os.makedirs(ordner, exist_ok=True)
    for name, teil in (("coastUmx.dat", kueste), ("GrenzenUmx.dat", grenzen)):
        with open(os.path.join(ordner, name), "wb") as f:
            f.write(b"".join(z + b"\r\n" for z in teil))


if __name__ == "__main__":
    main()
