#!/usr/bin/python3
# The window and quillmark-batch in a pseudo-language whose every text is "⟦…⟧": any English
# left in what they show, or say to a screen reader, is a text that escaped translation. The
# window is mirrored, as for a right-to-left language.
#
#   pseudolocale.py QUILLMARK QUILLMARK-BATCH FOLDER
#
# FOLDER holds quillmark_xx.qm, made by pseudo.py. Run inside `dbus-run-session`. The window opens
# on the sample list, every menu and tab looked at; then on a list with a title, a heading, a row
# the checks refuse and a quantity of 0, so that a row's error, the import note and the summary are
# on screen; the Sheet tab's picker is opened and searched. What the user typed and the makers'
# own sheet descriptions are not translated, and are told apart by where they are shown.
import os
import re
import subprocess
import sys
import tempfile
import time

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import accessibility as a  # noqa: E402
from pseudo import pseudo  # noqa: E402

# The list opened with the window, and what must be shown of it, translated.
LIST = "Stock list\ncode,text,quantity\nSKU-7,Widget,0\nSKU\u2603,Snowman,1\n"


def shown_as(source):
    """A pattern for the pseudo-translation of a source text, its placeholders filled in."""
    parts = re.split(r"(%L?\d+|%L?n)", pseudo(source))
    return re.compile("".join(".+?" if re.fullmatch(r"%L?\d+|%L?n", p) else re.escape(p) for p in parts))


EXPECTED = {
    "the summary": shown_as("%1 label(s) on %2."),
    "the import note": shown_as("Added %Ln row(s)."),
    "the import note's title": shown_as("The first line (%1) looked like a title, so it was skipped."),
    "the import note's quantity": shown_as("Row %1 had a quantity of 0 and was set to 1."),
    "the row's error": shown_as('The character "%1" cannot go in a %2 barcode.'),
}

# Words that are the same in every language; "SKU" starts the codes that the numbered series
# dialog shows of its series, which are data as typed codes are.
SAME = {"Quillmark", "x", "▾", "−", "+", "Code 128", "EAN-13", "UPC-A", "EAN-8", "Code 39", "ITF-14",
        "QR code", "SKU"}


def english(text):
    """Whether a text has letters outside a pseudo-translated stretch."""
    outside, depth = [], 0
    for ch in text:
        if ch == "⟦":
            depth += 1
        elif ch == "⟧":
            depth = max(0, depth - 1)
        elif depth == 0:
            outside.append(ch)
    rest = "".join(outside)
    for word in SAME:
        rest = rest.replace(word, "")
    return any(ch.isascii() and ch.isalpha() for ch in rest)


def untranslated_by_us(node):
    """Shown by the window but written elsewhere: typed rows, shortcuts, what the checks say."""
    role = node.getRole()
    # A link's name is the text inside its label's markup, which is checked with the label.
    if role in (pyatspi.ROLE_TEXT, pyatspi.ROLE_PAGE_TAB_LIST, pyatspi.ROLE_LINK):
        return True
    parent = node.parent
    # The shortcut beside a menu item.
    if parent is not None and parent.getRole() == pyatspi.ROLE_MENU_ITEM:
        return role == pyatspi.ROLE_LABEL
    return False


def check_window(faults, seen):
    def visit(app):
        for node in a.find_all(app, lambda n: a.showing(n), []):
            if node.getRole() == pyatspi.ROLE_APPLICATION or untranslated_by_us(node):
                continue
            # A picker's description is what it shows: the sheet's name, say.
            shown = {kid.name for kid in a.children(node)}
            for text in (node.name, node.description if node.description not in shown else ""):
                # The row's group names hold the row's own code and text.
                if node.getRole() == pyatspi.ROLE_PANEL and text.startswith("⟦"):
                    continue
                if text and english(text) and text not in seen:
                    seen.add(text)
                    faults.append(f"window: {a.path_of(node)}: {text!r}")
    return visit


def check_sheet_picker(app, environment, visit, faults):
    """The Sheet tab's picker opened and narrowed by what a person types: the sheets' names and
    their search, translated."""
    sheet = pseudo("Sheet")
    tab = a.find_all(app, lambda n: n.getRole() == pyatspi.ROLE_PAGE_TAB and n.name == sheet, [])
    a.press(tab[0])
    picker = a.find_all(app, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == sheet and a.showing(n), [])
    if not picker:
        faults.append("the Sheet tab shows no sheet picker")
        return
    a.press(picker[0])
    # The ids of three built-in sheets, which find no maker's sheet.
    subprocess.run(["xdotool", "type", "--delay", "50", "a4-2"], env=environment, check=True)
    time.sleep(1)
    visit(app)
    title = shown_as("A4, %Ln labels, %1 x %2 mm")
    listed = [n.name for n in a.find_all(app, lambda n: a.showing(n) and n.getRole() == pyatspi.ROLE_LIST_ITEM, [])]
    if len([name for name in listed if title.fullmatch(name)]) != 3:
        faults.append(f"the sheet picker does not show the three sheets found, translated: {listed!r}")
    a.key(0xff1b)


def check_findings(app, faults):
    """The checks' sentences, the import note and the summary are on screen, translated."""
    texts = [n.name for n in a.find_all(app, lambda n: a.showing(n) and n.name, [])]
    for what, pattern in EXPECTED.items():
        if not any(pattern.search(text) for text in texts):
            faults.append(f"window: {what} is not shown translated")


def check_batch(batch, environment, faults):
    runs = [["--help"], ["--no-such-option"], ["--dpi", "5"]]
    for arguments in runs:
        run = subprocess.run([batch] + arguments, env=environment, capture_output=True, text=True)
        text = (run.stdout + run.stderr).replace("quillmark-batch: ", "")
        # The sheet list after --help: each built-in sheet by the id --sheet takes, then its name.
        if "--help" in arguments:
            text = re.sub(r"(?m)(^|⟧)  [a-z0-9-]+ +(?=⟦)", r"\1", text)
        if english(text):
            faults.append(f"batch {' '.join(arguments)}: {text!r}")
    # The lines scripts read stay the same in every language.
    with tempfile.NamedTemporaryFile("w", suffix=".csv") as csv:
        csv.write("12345,bad\n")
        csv.flush()
        run = subprocess.run([batch, "--csv", csv.name, "--type", "EAN-13", "--check"], env=environment,
                             capture_output=True, text=True)
        if not run.stdout.startswith("row 1: error: ") or run.returncode != 1:
            faults.append(f"batch --check: the machine-read line changed: {run.stdout!r} (exit {run.returncode})")
        # The sentence after the prefix is the user's to read, and the summary after the rows.
        elif english(run.stdout.replace("row 1: error: ", "", 1)):
            faults.append(f"batch --check: {run.stdout!r}")


def main():
    listed = sys.argv[1] == "--list"
    program, batch, folder = sys.argv[2:5] if listed else sys.argv[1:4]
    settings = {"LANGUAGE": "xx", "LANG": "en_US.UTF-8", "QUILLMARK_TRANSLATIONS": folder}
    faults = []
    seen = set()

    def check(app, environment):
        found = []
        a.visit_everything(app, environment, check_window(found, seen), found,
                           lambda name, text: shown_as(text).fullmatch(name) is not None)
        # Mirrored as a right-to-left language lays it out: Tab still follows the reading order.
        a.check_focus_order(app, found, True)
        check_sheet_picker(app, environment, check_window(found, seen), found)
        return found

    def check_list(app, environment):
        found = []
        check_findings(app, found)
        check_window(found, seen)(app)
        return found

    if listed:
        with tempfile.NamedTemporaryFile("w", suffix=".csv", encoding="utf-8") as csv:
            csv.write(LIST)
            csv.flush()
            for fault in a.with_window(program, settings, check_list, ("-reverse", csv.name)):
                print("fault: " + fault)
        return
    faults += a.with_window(program, settings, check, ("-demo", "-reverse"))
    # The second window in a process of its own: the accessibility library keeps to the first bus.
    second = subprocess.run([sys.executable, __file__, "--list", program, batch, folder], capture_output=True,
                            text=True)
    faults += [line[len("fault: "):] for line in second.stdout.splitlines() if line.startswith("fault: ")]
    if second.returncode:
        faults.append(f"the window with a list: exit {second.returncode}: {second.stderr}")
    check_batch(batch, dict(os.environ, **settings), faults)
    for fault in faults:
        print(fault)
    if faults:
        sys.exit(f"pseudolocale: {len(faults)} faults")
    print("pseudolocale: every text of the window and the batch was translated")


if __name__ == "__main__":
    main()
