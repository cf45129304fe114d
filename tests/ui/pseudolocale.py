#!/usr/bin/python3
# The window and quillmark-batch in a pseudo-language whose every text is "⟦…⟧": any English
# left in what they show, or say to a screen reader, is a text that escaped translation. The
# window is mirrored, as for a right-to-left language.
#
#   pseudolocale.py QUILLMARK QUILLMARK-BATCH FOLDER
#
# FOLDER holds quillmark_xx.qm and qt_extra_xx.qm (Qt's words the window shows), made by pseudo.py.
# Run inside `dbus-run-session`. The window opens
# on the sample list, every menu and tab looked at; then on a list with a title, a heading, a row
# the checks refuse and a quantity of 0, over a saved list whose own sheet cannot be used, so that a
# row's error, the import note, the summary and the sheet's problem are on screen; the Sheet tab's
# picker is opened and searched; then with each of its dialogs open in turn, and with a save that
# failed. What the user typed and the makers' own sheet descriptions are not translated, and are
# told apart by where they are shown.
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

# The saved list the window with a list opens on: its own sheet has labels 0 mm wide.
SAVED = ('{"rows":[],"symbology":"code128","sheetID":"custom","custom":{"id":"custom","name":"Custom sheet",'
         '"pageWidth":210,"pageHeight":297,"columns":2,"rows":5,"labelWidth":0,"labelHeight":55,"top":10,'
         '"left":6,"gapX":0,"gapY":0},"start":1,"showText":true,"borders":false}')
SHEET_PROBLEM = shown_as("%1 Check the Sheet tab.")

# Each dialog, how it is opened, and a text that shows it is open.
DIALOGS = [
    ("the guide", [("menu", "&Help"), ("item", "Quillmark &guide")], shown_as("Quillmark guide")),
    ("the About dialog", [("menu", "&Help"), ("item", "About Quillmark")], shown_as("About Quillmark")),
    ("the confirmation of Clear", [("button", "Clear")], shown_as("Remove all rows?")),
    ("the confirmation of the sample list", [("button", "Sample list")],
     shown_as("Replace your list with the sample list?")),
    ("the Series dialog", [("button", "More"), ("item", "Add a numbered series\u2026")], shown_as("Numbered series")),
]
IMPORT_NOTES = [shown_as("Row %1 is a title, left out: %2"), shown_as("Row %1 is the heading, left out: %2")]
SAVE_FAILED = shown_as("Changes could not be saved. Your list is still here, and saving is tried again on the "
                       "next change.")

# Words that are the same in every language.
SAME = {"Quillmark", "x", "▾", "−", "+", "Code 128", "EAN-13", "UPC-A", "EAN-8", "Code 39", "ITF-14",
        "QR code"}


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


# The cells of LIST as the Import preview shows them, the codes the Series dialog's preview lists
# one per line, and the spreadsheet's column letters its column menus show: the list's data, not the
# window's words.
DATA = {cell for line in LIST.splitlines() for cell in line.split(",")}


def is_data(text):
    return all(line in DATA or line == "…" or re.fullmatch(r"SKU-\d+|[A-Z]{1,3}", line)
               for line in text.split("\n"))


def untranslated_by_us(node):
    """Shown by the window but written elsewhere: typed rows, shortcuts, what the checks say."""
    role = node.getRole()
    if role == pyatspi.ROLE_LABEL and is_data(node.name):
        return True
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
            # A picker's description is what it shows: the sheet's name, say, or a column letter.
            shown = {kid.name for kid in a.children(node)}
            described = node.description not in shown and not is_data(node.description)
            for text in (node.name, node.description if described else ""):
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


def shown_texts(app):
    return [n.name for n in a.find_all(app, lambda n: a.showing(n) and n.name, [])]


def xdotool(environment, *arguments):
    subprocess.run(["xdotool", *arguments], env=environment, check=True)
    time.sleep(1)


def click(node, environment):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool(environment, "mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2), "click", "1")


def named(app, source, roles):
    """The showing control whose name is the pseudo-translation of `source`, mnemonic dropped."""
    name = pseudo(source).replace("&", "")
    found = a.find_all(app, lambda n: n.getRole() in roles and a.showing(n) and n.name == name, [])
    return found[0] if found else None


def check_dialogs(app, environment, faults, seen):
    """Each dialog opened as a person opens it, looked at, and closed with Escape."""
    items = (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX)
    for what, steps, shows in DIALOGS:
        for step, value in steps:
            if step == "menu":
                titles = a.find_all(app, lambda n: n.parent is not None and n.parent.getRole() == pyatspi.ROLE_MENU_BAR
                                    and n.name == pseudo(value).replace("&", ""), [])
                control = titles[0] if titles else None
            else:
                control = named(app, value, items if step == "item" else (pyatspi.ROLE_PUSH_BUTTON,))
            if control is None:
                faults.append(f"window: no control {pseudo(value)!r} to open {what}")
                break
            click(control, environment)
        if not any(shows.search(text) for text in shown_texts(app)):
            faults.append(f"window: {what} did not open")
        check_window(faults, seen)(app)
        xdotool(environment, "key", "Escape")


def check_import(app, environment, faults, seen):
    """The Import preview of a list with a title and a heading, its notes on screen."""
    with tempfile.NamedTemporaryFile("w", suffix=".csv", encoding="utf-8") as csv:
        csv.write(LIST)
        csv.flush()
        xdotool(environment, "key", "ctrl+o")
        # Qt's own file dialog: its words are Qt's, in a language Qt has no translation for.
        xdotool(environment, "type", csv.name)
        xdotool(environment, "key", "Return")
        texts = shown_texts(app)
        for note in IMPORT_NOTES:
            if not any(note.search(text) for text in texts):
                faults.append(f"window: the Import preview does not show {note.pattern!r}")
        check_window(faults, seen)(app)
        xdotool(environment, "key", "Escape")


def check_failed_save(app, environment, faults, seen):
    """The data folder turned into a file, so the next save fails and says so."""
    folder = environment["XDG_DATA_HOME"]
    kept = folder + ".kept"
    os.rename(folder, kept)
    try:
        with open(folder, "w") as blocker:
            blocker.write("not a folder")
        click(named(app, "Add a label", (pyatspi.ROLE_PUSH_BUTTON,)), environment)
        time.sleep(1)
        if not any(SAVE_FAILED.search(text) for text in shown_texts(app)):
            faults.append("window: the failed save is not shown translated")
        check_window(faults, seen)(app)
    finally:
        os.remove(folder)
        os.rename(kept, folder)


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
    mode = sys.argv[1] if sys.argv[1] in ("--list", "--dialogs") else None
    program, batch, folder = sys.argv[2:5] if mode else sys.argv[1:4]
    settings = {"LANGUAGE": "xx", "LANG": "en_US.UTF-8", "QUILLMARK_TRANSLATIONS": folder}
    faults = []
    seen = set()

    def check(app, environment):
        found = []
        a.visit_everything(app, environment, check_window(found, seen), found)
        # Mirrored as a right-to-left language lays it out: Tab still follows the reading order.
        a.check_focus_order(app, found, True)
        check_sheet_picker(app, environment, check_window(found, seen), found)
        return found

    def check_list(app, environment):
        found = []
        check_findings(app, found)
        check_window(found, seen)(app)
        sheet = a.find_all(app, lambda n: n.getRole() == pyatspi.ROLE_PAGE_TAB and n.name == pseudo("Sheet"), [])
        if sheet:
            a.press(sheet[0])
        if not any(SHEET_PROBLEM.search(text) for text in shown_texts(app)):
            found.append("window: the sheet's problem is not shown translated")
        check_window(found, seen)(app)
        return found

    def check_each_dialog(app, environment):
        found = []
        check_dialogs(app, environment, found, seen)
        check_import(app, environment, found, seen)
        check_failed_save(app, environment, found, seen)
        return found

    if mode == "--list":
        with tempfile.NamedTemporaryFile("w", suffix=".csv", encoding="utf-8") as csv:
            csv.write(LIST)
            csv.flush()
            for fault in a.with_window(program, settings, check_list, ("-reverse", csv.name), SAVED):
                print("fault: " + fault)
        return
    if mode == "--dialogs":
        for fault in a.with_window(program, settings, check_each_dialog, ("-demo",)):
            print("fault: " + fault)
        return
    faults += a.with_window(program, settings, check, ("-demo", "-reverse"))
    # Each further window in a process of its own: the accessibility library keeps to the first bus.
    for mode, what in (("--list", "the window with a list"), ("--dialogs", "the window with its dialogs")):
        run = subprocess.run([sys.executable, __file__, mode, program, batch, folder], capture_output=True, text=True)
        faults += [line[len("fault: "):] for line in run.stdout.splitlines() if line.startswith("fault: ")]
        if run.returncode:
            faults.append(f"{what}: exit {run.returncode}: {run.stderr}")
    check_batch(batch, dict(os.environ, **settings), faults)
    for fault in faults:
        print(fault)
    if faults:
        sys.exit(f"pseudolocale: {len(faults)} faults")
    print("pseudolocale: every text of the window and the batch was translated")


if __name__ == "__main__":
    main()
