#!/usr/bin/env python3
"""Writes the face's own metrics as C++ (FaceTables.cpp): its units per em, ascent and
descent, each glyph's advance and the kerning of its pairs, so the program lays its windows out
from the face itself and the same in every engine, without measuring text in the page.

    face_metrics.py FACE OUTPUT
"""

import pathlib
import sys

from fontTools.ttLib import TTFont


def kerning(font):
    """{(first glyph, second glyph): adjustment} of the face's kern feature's pair positioning."""
    pairs = {}
    table = font["GPOS"].table if "GPOS" in font else None
    if not table:
        return pairs
    lookups = {index for record in table.FeatureList.FeatureRecord
               if record.FeatureTag == "kern" for index in record.Feature.LookupListIndex}
    for index in sorted(lookups):
        for subtable in table.LookupList.Lookup[index].SubTable:
            if subtable.Format == 1:
                for first, pair_set in zip(subtable.Coverage.glyphs, subtable.PairSet):
                    for record in pair_set.PairValueRecord:
                        value = getattr(record.Value1, "XAdvance", 0) or 0
                        pairs.setdefault((first, record.SecondGlyph), value)
            elif subtable.Format == 2:
                first_classes = subtable.ClassDef1.classDefs
                second_classes = subtable.ClassDef2.classDefs
                for first in subtable.Coverage.glyphs:
                    row = subtable.Class1Record[first_classes.get(first, 0)]
                    for second, second_class in second_classes.items():
                        value = getattr(row.Class2Record[second_class].Value1, "XAdvance", 0) or 0
                        if value:
                            pairs.setdefault((first, second), value)
    return pairs


def main():
    face, output = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    font = TTFont(face)
    code_points = sorted(font.getBestCmap().items())
    advances = font["hmtx"]
    glyph_code_point = {}
    for code_point, glyph in code_points:
        glyph_code_point.setdefault(glyph, code_point)
    pairs = sorted((glyph_code_point[first], glyph_code_point[second], value)
                   for (first, second), value in kerning(font).items()
                   if value and first in glyph_code_point and second in glyph_code_point)
    if any(code_point > 0xFFFF for code_point, _ in code_points):
        raise SystemExit("face_metrics.py: the tables keep code points of the Basic Multilingual "
                         "Plane alone")
    hhea = font["hhea"]
    lines = ["// Written by platform/web/face_metrics.py from the program's face.",
             '#include "platform/web/FaceMetrics.h"', "", "namespace platform {", "",
             "const FaceMetrics& faceMetrics() {",
             "    static constexpr GlyphAdvance advances[] = {"]
    lines += [f"        {{{hex(code_point)}, {advances[glyph][0]}}},"
              for code_point, glyph in code_points]
    lines += ["    };", "    static constexpr KerningPair pairs[] = {"]
    lines += [f"        {{{hex(first)}, {hex(second)}, {value}}}," for first, second, value in pairs]
    if not pairs:
        lines.append("        {0, 0, 0},")
    lines += ["    };",
              f"    static constexpr FaceMetrics metrics{{{font['head'].unitsPerEm}, "
              f"{hhea.ascent}, {-hhea.descent}, advances, pairs}};",
              "    return metrics;", "}", "", "} // namespace platform", ""]
    text = "\n".join(lines)
    if not output.exists() or output.read_text() != text:
        output.parent.mkdir(parents=True, exist_ok=True)
        output.write_text(text)


if __name__ == "__main__":
    main()
