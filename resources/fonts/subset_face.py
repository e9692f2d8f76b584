#!/usr/bin/env python3
"""Writes the face the program carries: the glyphs of a few code points taken from one face
of an installed font file, under a family name of its own so that it never stands in for,
or is taken for, the whole installed face.

Usage: subset_face.py SOURCE INDEX OUTPUT FAMILY CODEPOINTS
  SOURCE      a TrueType font or collection; INDEX picks its face
  OUTPUT      a TrueType file, or WOFF2 (which needs brotli) when its name ends in .woff2
  CODEPOINTS  fontTools' list syntax, e.g. U+0020-007E,U+00B0
"""
import sys

from fontTools import subset

PLATFORM_WINDOWS, ENCODING_UNICODE_BMP, LANGUAGE_EN_US = 3, 1, 0x409
FAMILY, SUBFAMILY, UNIQUE_ID, FULL_NAME, POSTSCRIPT_NAME, DESCRIPTION = 1, 2, 3, 4, 6, 10


def rename(font, family):
    names = font["name"]
    source = names.getDebugName(FULL_NAME)
    style = names.getDebugName(SUBFAMILY) or "Regular"
    version = font["head"].fontRevision
    names.names = [record for record in names.names if record.nameID not in
                   (FAMILY, UNIQUE_ID, FULL_NAME, POSTSCRIPT_NAME, DESCRIPTION, 16, 17)]
    for name_id, text in (
        (FAMILY, family),
        (UNIQUE_ID, f"{family} {style} {version:.3f}"),
        (FULL_NAME, family),
        (POSTSCRIPT_NAME, family.replace(" ", "") + "-" + style.replace(" ", "")),
        # The licence asks a changed file to say so.
        (DESCRIPTION, f"A subset of {source}, renamed, made for VelkCalc."),
    ):
        names.setName(text, name_id, PLATFORM_WINDOWS, ENCODING_UNICODE_BMP, LANGUAGE_EN_US)


def main(source, index, output, family, codepoints):
    options = subset.Options()
    options.font_number = int(index)
    # FontForge's timestamp table, which the subsetter cannot cut down.
    options.drop_tables += ["FFTM"]
    if output.endswith(".woff2"):
        options.flavor = "woff2"
    font = subset.load_font(source, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=subset.parse_unicodes(codepoints))
    subsetter.subset(font)
    rename(font, family)
    subset.save_font(font, output, options)


if __name__ == "__main__":
    if len(sys.argv) != 6:
        sys.exit(__doc__)
    main(*sys.argv[1:])
