#!/usr/bin/env python3
"""Prints what a PDF draws, without what varies from run to run (font object order, dates).

Every compressed stream (page contents, font programs, images) is inflated and listed by its hash,
sorted; identical drawings give identical lists.
"""
import hashlib
import re
import sys
import zlib

data = open(sys.argv[1], "rb").read()
hashes = []
for m in re.finditer(rb"(?<!end)stream\r?\n", data):
    start = m.end()
    end = data.find(b"endstream", start)
    try:
        inhalt = zlib.decompress(data[start:end])
    except zlib.error:
        continue
    hashes.append(hashlib.sha1(inhalt).hexdigest())
print("\n".join(sorted(hashes)))
