#!/usr/bin/python3
# The window as a screen reader sees it over AT-SPI: the program runs under a private X server
# with the accessibility bus of a private D-Bus session, and its tree of accessible objects is
# walked as Orca would walk it.
#
#   accessibility.py QUILLMARK [--dump]
#
# Run inside `dbus-run-session`. Fails when a control that takes the keyboard focus has no name,
# when two siblings share a name and role, when a row's controls are not grouped under a name
# that says which row they belong to, when the row's barcode type is not a combo box called
# "Barcode type", when a row's finding is announced without its row, or when the numbered series
# dialog opens elsewhere than its first field or would read a control's name as its text, or when
# the Import preview's First row is read otherwise than as it is shown. --dump prints the tree.
import os
import re
import subprocess
import sys
import tempfile
import time

import pyatspi

# Controls a person operates; any other object that takes the keyboard focus is one too.
CONTROLS = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_TEXT,
    pyatspi.ROLE_ENTRY, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_LINK,
    pyatspi.ROLE_SLIDER, pyatspi.ROLE_LIST_ITEM,
}
# Roles that are containers or text, which the user does not operate.
PASSIVE = {
    pyatspi.ROLE_APPLICATION, pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW, pyatspi.ROLE_FILLER,
    pyatspi.ROLE_PANEL, pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC, pyatspi.ROLE_SEPARATOR,
    pyatspi.ROLE_SCROLL_PANE, pyatspi.ROLE_PAGE_TAB_LIST, pyatspi.ROLE_GROUPING,
    pyatspi.ROLE_SECTION, pyatspi.ROLE_IMAGE, pyatspi.ROLE_CANVAS, pyatspi.ROLE_LIST,
    pyatspi.ROLE_DIALOG, pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_UNKNOWN, pyatspi.ROLE_REDUNDANT_OBJECT,
    pyatspi.ROLE_TOOL_TIP, pyatspi.ROLE_PROGRESS_BAR, pyatspi.ROLE_ANIMATION, pyatspi.ROLE_MENU,
    pyatspi.ROLE_POPUP_MENU, pyatspi.ROLE_NOTIFICATION,
    # Scrolled with the mouse; Qt's scroll bars never take the keyboard focus.
    pyatspi.ROLE_SCROLL_BAR,
}


def start_x():
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1600x1000x24",
                               "-nolisten", "tcp"], pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as f:
        display = f.readline().strip()
    if not display:
        sys.exit("accessibility: Xvfb did not start")
    return server, ":" + display


def find_application(name, seconds):
    deadline = time.time() + seconds
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name and app.childCount > 0:
                frame = app.getChildAtIndex(0)
                # The tree is there once the window's content has been made.
                if frame is not None and frame.childCount > 0 and count(frame) > 30:
                    return app
        time.sleep(0.5)
    return None


def count(node):
    return 1 + sum(count(node.getChildAtIndex(i)) for i in range(node.childCount)
                   if node.getChildAtIndex(i) is not None)


def children(node):
    return [c for c in (node.getChildAtIndex(i) for i in range(node.childCount)) if c is not None]


def focusable(node):
    return node.getRole() in CONTROLS or (node.getState().contains(pyatspi.STATE_FOCUSABLE)
                                          and node.getRole() not in PASSIVE)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def path_of(node):
    names = []
    while node is not None and node.getRole() != pyatspi.ROLE_APPLICATION:
        names.append(f"{node.getRoleName()} {node.name!r}")
        node = node.parent
    return " / ".join(reversed(names))


def walk(node, faults, dump, depth=0):
    if dump:
        print("  " * depth + f"{node.getRoleName()} {node.name!r}"
              + (f" — {node.description!r}" if node.description else "")
              + ("" if showing(node) else " (hidden)"))
    kids = children(node)
    seen = {}
    for kid in kids:
        if not showing(kid):
            continue
        if focusable(kid) and kid.name.strip() == "":
            faults.append(f"no name: {path_of(kid)}")
        if re.search(r"&\w", kid.name) and kid.getRole() not in (pyatspi.ROLE_LABEL, pyatspi.ROLE_TEXT):
            faults.append(f"mnemonic marker in name: {path_of(kid)}")
        if kid.name.strip() != "" and focusable(kid):
            if kid.name in seen:
                faults.append(f"two siblings of one name: {path_of(kid)}")
            seen[kid.name] = kid
    for kid in kids:
        walk(kid, faults, dump, depth + 1)


def find_all(node, test, found):
    if test(node):
        found.append(node)
    for kid in children(node):
        find_all(kid, test, found)
    return found


def key(keysym):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
    time.sleep(0.7)


# As a person with a screen reader does it: the control takes the focus and Space presses it.
def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("SetFocus"))
    time.sleep(0.3)
    key(0x20)


def check_rows(app, faults):
    # Qt gives a group the role of a panel.
    rows = find_all(app, lambda n: n.getRole() in (pyatspi.ROLE_GROUPING, pyatspi.ROLE_PANEL)
                    and n.name.startswith("Row "), [])
    if len(rows) < 3:
        faults.append(f"the sample list's rows are not grouped as \"Row N: …\" ({len(rows)} found)")
        return
    for n, row in enumerate(rows[:3], start=1):
        if not row.name.startswith(f"Row {n}: code "):
            faults.append(f"row {n} is called {row.name!r}")
        # The picker says the row's type after its name, in its description.
        pickers = find_all(row, lambda c: c.getRole() == pyatspi.ROLE_COMBO_BOX and c.name == "Barcode type", [])
        if len(pickers) != 1 or pickers[0].description not in row.name:
            faults.append(f"row {n} has no combo box called \"Barcode type\" saying the row's type")
        deletes = find_all(row, lambda c: c.getRole() == pyatspi.ROLE_PUSH_BUTTON and c.name == "Delete this label", [])
        if len(deletes) != 1:
            faults.append(f"row {n}'s delete button is not inside its group")


# What the checks say is a notification, which a screen reader reads out as it shows: the
# summary under the preview, and each row's findings inside the row's group.
def check_announced(app, faults):
    shown = find_all(app, lambda n: n.getRole() == pyatspi.ROLE_NOTIFICATION and showing(n)
                     and " labels on " in n.name, [])
    if not shown:
        faults.append("the summary is not a notification")
    rows = find_all(app, lambda n: n.getRole() == pyatspi.ROLE_PANEL and n.name.startswith("Row "), [])
    for row in rows:
        findings = find_all(row, lambda n: n.getRole() == pyatspi.ROLE_NOTIFICATION, [])
        if not findings:
            faults.append(f"{row.name!r} has no notification for its findings")
        check_findings_say_row(row, findings, faults)


# Read out on its own, a finding says which row it is about, as the row's group does.
def check_findings_say_row(row, findings, faults):
    which = row.name.split(":")[0] + ": "
    for finding in findings:
        if finding.name != "" and (not finding.name.startswith(which) or finding.name == which):
            faults.append(f"{row.name!r} announces {finding.name!r} without its row")


# A letter typed into the EAN-13 row's code field: its error is announced with the row.
def check_error_announced(app, faults):
    rows = find_all(app, lambda n: n.getRole() == pyatspi.ROLE_PANEL and n.name.startswith("Row 2: "), [])
    code = find_all(rows[0], lambda n: n.getRole() == pyatspi.ROLE_TEXT and n.name == "Code", [])[0]
    action = code.queryAction()
    action.doAction([action.getName(i) for i in range(action.nActions)].index("SetFocus"))
    time.sleep(0.3)
    key(0x78)  # x
    time.sleep(1)
    rows = find_all(app, lambda n: n.getRole() == pyatspi.ROLE_PANEL and n.name.startswith("Row 2: "), [])
    shown = find_all(rows[0], lambda n: n.getRole() == pyatspi.ROLE_NOTIFICATION and showing(n) and n.name != "", [])
    if not shown:
        faults.append("a letter in the EAN-13 code announced no error")
    check_findings_say_row(rows[0], shown, faults)


def focused_control(app):
    found = find_all(app, lambda n: n.getState().contains(pyatspi.STATE_FOCUSED) and n.getRole() in CONTROLS, [])
    return found[0] if found else None


# Tab from the first row's code field goes through the rows as they are read: along each row (from
# the right in a mirrored window), then down to the next, and out of the list to the preview.
def check_focus_order(app, faults, mirrored):
    rows = find_all(app, lambda n: n.getRole() == pyatspi.ROLE_PANEL and showing(n) and n.name != ""
                    and any(c.getRole() == pyatspi.ROLE_TEXT for c in children(n)), [])
    code = [c for c in children(rows[0]) if c.getRole() == pyatspi.ROLE_TEXT][0]
    action = code.queryAction()
    action.doAction([action.getName(i) for i in range(action.nActions)].index("SetFocus"))
    time.sleep(0.5)
    list_box = rows[0].parent.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    along = -1 if mirrored else 1
    previous = None
    for _ in range(7 * len(rows) + 1):
        control = focused_control(app)
        if control is None:
            faults.append("Tab left no control with the focus")
            return
        box = control.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        here = (box.x + box.width / 2, box.y + box.height / 2, control.name)
        if previous is not None:
            same_line = abs(here[1] - previous[1]) < box.height / 2
            if same_line and (here[0] - previous[0]) * along <= 0:
                faults.append(f"Tab went back along a line: from {previous[2]!r} to {here[2]!r}")
            if not same_line and here[1] < previous[1] and list_box.x <= here[0] <= list_box.x + list_box.width:
                faults.append(f"Tab went up: from {previous[2]!r} to {here[2]!r}")
        previous = here
        key(0xff09)
    if list_box.x <= previous[0] <= list_box.x + list_box.width:
        faults.append(f"Tab after the last row stayed in the list, at {previous[2]!r}")


# Calls visit(app) on the window as it opens, with each menu open, and on each tab.
def visit_everything(app, environment, visit, faults):
    visit(app)
    # Each menu opened by a click on its title (Qt's menu bar offers a screen reader no action
    # on them), and closed by a second click.
    titles = find_all(app, lambda n: n.parent is not None and n.parent.getRole() == pyatspi.ROLE_MENU_BAR, [])
    for title in titles:
        box = title.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        click = ["xdotool", "mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2), "click", "1"]
        subprocess.run(click, env=environment, check=True)
        time.sleep(0.7)
        if not find_all(app, lambda n: n.getRole() == pyatspi.ROLE_POPUP_MENU and showing(n), []):
            faults.append(f"the menu {title.name} did not open")
        visit(app)
        subprocess.run(click, env=environment, check=True)
        time.sleep(0.7)
    # Every tab, as a person would go through them.
    tabs = find_all(app, lambda n: n.getRole() == pyatspi.ROLE_PAGE_TAB, [])
    for tab in tabs[1:] + tabs[:1]:
        press(tab)
        visit(app)


# Calls visit(app) with the numbered series dialog open, opened from the Labels tab's More menu
# with the keyboard.
def visit_series_dialog(app, visit, faults):
    more = find_all(app, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "More" and showing(n), [])
    if not more:
        faults.append("the Labels tab has no More button")
        return
    press(more[0])
    key(0xff54)  # Down, to its first item
    key(0xff0d)  # Return
    if not find_all(app, lambda n: n.getRole() == pyatspi.ROLE_DIALOG and n.name == "Numbered series"
                    and showing(n), []):
        faults.append("the numbered series dialog did not open")
        return
    check_series_dialog_read(app, faults)
    visit(app)
    key(0xff1b)  # Escape


# As the dialogue opens a screen reader reads its title and then the field that has the focus,
# which is its first one, by name. Labels that no control names it reads out as the dialogue's
# text: a label that says what a control's name already says is left out of the tree.
def check_series_dialog_read(app, faults):
    dialog = find_all(app, lambda n: n.getRole() == pyatspi.ROLE_DIALOG and n.name == "Numbered series"
                      and showing(n), [])[0]
    focused = focused_control(app)
    if focused is None or focused.getRole() != pyatspi.ROLE_TEXT or focused.name != "Before the number":
        faults.append(f"the numbered series dialog opens with the focus on {focused and path_of(focused)!r}")
    names = {c.name.strip() for c in find_all(dialog, lambda n: focusable(n) and showing(n), [])}
    for label in find_all(dialog, lambda n: n.getRole() == pyatspi.ROLE_LABEL and showing(n), []):
        if label.name.strip() in names:
            faults.append(f"the numbered series dialog reads {label.name!r} once more as its text")


# Calls visit(app) with the Import preview of a small list open, and checks that its "First row"
# field, while it shows "Automatic", is read as showing that: a screen reader reads a field's
# text, and of a control with no text its number.
def visit_import_dialog(app, environment, visit, faults):
    with tempfile.NamedTemporaryFile("w", suffix=".csv", encoding="utf-8") as csv:
        csv.write("code,text\n4006381333931,Tea\n")
        csv.flush()
        # The keys go to the window under the pointer, which a click makes active.
        tab = find_all(app, lambda n: n.getRole() == pyatspi.ROLE_PAGE_TAB and showing(n), [])[0]
        box = tab.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2),
                        "click", "1"], env=environment, check=True)
        time.sleep(0.7)
        subprocess.run(["xdotool", "key", "ctrl+o"], env=environment, check=True)
        time.sleep(1.5)
        subprocess.run(["xdotool", "type", csv.name], env=environment, check=True)
        subprocess.run(["xdotool", "key", "Return"], env=environment, check=True)
        time.sleep(2)
        if not find_all(app, lambda n: n.getRole() == pyatspi.ROLE_DIALOG and n.name.startswith("Import ")
                        and showing(n), []):
            faults.append("the Import preview did not open")
            return
        fields = find_all(app, lambda n: n.name == "First row" and focusable(n) and showing(n), [])
        if len(fields) != 1:
            faults.append(f"the Import preview has {len(fields)} controls called \"First row\"")
        elif "Text" not in pyatspi.listInterfaces(fields[0]):
            faults.append(f"the Import preview's First row is read as {path_of(fields[0])} of no text")
        else:
            text = fields[0].queryText()
            if text.getText(0, text.characterCount) != "Automatic":
                faults.append(f"the Import preview's First row reads {text.getText(0, -1)!r}, not \"Automatic\"")
        visit(app)
        key(0xff1b)  # Escape


# Starts the program with the sample list under a private X server and accessibility bus, with
# `settings` added to its environment and `saved` as the saved list, if given, and returns what
# check(app, environment) finds wrong.
def with_window(program, settings, check, arguments=("-demo",), saved=None):
    server, display = start_x()
    home = tempfile.TemporaryDirectory()
    if saved is not None:
        with open(os.path.join(home.name, "Quillmark.json"), "w", encoding="utf-8") as f:
            f.write(saved)
    environment = dict(os.environ, DISPLAY=display, XDG_DATA_HOME=home.name, XDG_CONFIG_HOME=home.name,
                       QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **settings)
    environment.pop("QT_QUICK_BACKEND", None)
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=environment,
                           stderr=subprocess.DEVNULL)
    app_process = None
    try:
        time.sleep(1)
        app_process = subprocess.Popen([program, *arguments], env=environment, stderr=subprocess.DEVNULL)
        app = find_application("Quillmark", 30)
        if app is None:
            return ["the window's tree never appeared on the accessibility bus"]
        time.sleep(2)
        return check(app, environment)
    finally:
        if app_process is not None:
            app_process.terminate()
            app_process.wait(20)
        bus.terminate()
        server.terminate()


def main():
    program = sys.argv[1]
    dump = "--dump" in sys.argv

    def check(app, environment):
        faults = []
        check_rows(app, faults)
        check_announced(app, faults)
        visit_everything(app, environment, lambda node: walk(node, faults, dump), faults)
        visit_series_dialog(app, lambda node: walk(node, faults, dump), faults)
        visit_import_dialog(app, environment, lambda node: walk(node, faults, dump), faults)
        check_focus_order(app, faults, False)
        check_error_announced(app, faults)
        if not faults:
            print(f"accessibility: {count(app)} objects, every control named")
        return faults

    english = {"LANGUAGE": "en", "LANG": "C.UTF-8"}
    faults = with_window(program, english, check)
    for fault in faults:
        print(fault)
    if faults:
        sys.exit(f"accessibility: {len(faults)} faults")


if __name__ == "__main__":
    main()
