#!/usr/bin/python3
# Makes a pseudo-translation of every text a .ts file lists: each becomes "⟦…⟧" with its letters
# accented, its placeholders (%1, %n, %Ln), mnemonic markers and markup kept, so that any English
# left on screen shows that a text escaped translation.
#
#   pseudo.py SOURCE.ts OUT.ts
import re
import sys
import xml.etree.ElementTree as ET

ACCENTS = str.maketrans("aceinorsuyzACEINORSUYZ", "áçéîñöŕšüýžÁÇÉÎÑÖŔŠÜÝŽ")
# What is kept as it is: placeholders, markup, entities and the batch's option names.
KEPT = re.compile(r"(%L?\d+|%L?n|<[^>]*>|&\w+;|--[a-z-]+|\n)")


def pseudo(text):
    parts = KEPT.split(text)
    return "⟦" + "".join(p if KEPT.fullmatch(p) else p.translate(ACCENTS) for p in parts) + "⟧"


def main():
    tree = ET.parse(sys.argv[1])
    root = tree.getroot()
    root.set("language", "en")
    for message in root.iter("message"):
        text = pseudo(message.find("source").text)
        translation = message.find("translation")
        translation.attrib.pop("type", None)
        for form in list(translation):
            translation.remove(form)
        if message.get("numerus") == "yes":
            for _ in range(2):
                ET.SubElement(translation, "numerusform").text = text
            translation.text = None
        else:
            translation.text = text
    tree.write(sys.argv[2], encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main()
