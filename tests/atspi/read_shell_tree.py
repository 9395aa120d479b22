"""Reads the running menu shell through AT-SPI, as a screen reader does, and checks what it would speak.

run_shell_atspi.sh starts the X server, the buses and the shell on the fixture disc (disc/lumirra.ini), then
runs this with the shell's process id. The checks: the window by its title; the lists "Sections" (with the
section names, the start section selected) and "Programs" (the first section's programs); the read-only
comment panes "Comment 1" and "Comment 2"; the shown buttons by their captions, enabled only where the menu
allows them; no shown control without a name. Then it moves through the programs list with Tab, End and the
arrow keys, as a keyboard user does, and sees the selection, the comments and the buttons follow.

Prints one line per failed check and exits 1 when any failed; 0 when all passed.
"""

import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
import pyatspi  # noqa: E402

WINDOW_TITLE = "Lumirra screen-reader disc"
XK_TAB = 0xFF09
XK_UP = 0xFF52
XK_END = 0xFF57
# Controls a user operates or reads; each must have a name when shown.
NAMED_ROLES = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_LIST, pyatspi.ROLE_TEXT, pyatspi.ROLE_LIST_ITEM}

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
    return condition


def shell_alive(pid):
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False


def wait_for(what, probe, shell_pid, seconds):
    """Polls probe() until it returns something true or the deadline passes; None when it never did."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            value = probe()
        except GLib.Error:
            value = None  # the object went away or is not there yet
        if value:
            return value
        if not shell_alive(shell_pid):
            sys.exit(f"FAIL: the shell ended while waiting for {what}")
        if time.monotonic() > deadline:
            return None
        time.sleep(0.1)


def find_application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def descendants(node, depth=0):
    for child in node:
        if child is None:
            continue
        yield child
        if depth < 8:
            yield from descendants(child, depth + 1)


def states(node):
    return set(node.getState().getStates())


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def describe(node):
    return f"'{node.name}' ({node.getRoleName()}, {', '.join(sorted(pyatspi.stateToString(s) for s in states(node)))})"


def one_named(window, name, role):
    matches = [node for node in descendants(window) if node.name == name and node.getRole() == role]
    check(len(matches) == 1, f"expected one {Atspi.role_get_name(role)} named '{name}', found {len(matches)}")
    return matches[0] if matches else None


def check_list(window, name, expected_items, selected):
    """expected_items: names, None where any non-empty name will do; selected: the one item name or None."""
    node = one_named(window, name, pyatspi.ROLE_LIST)
    if node is None:
        return None
    check({pyatspi.STATE_ENABLED, pyatspi.STATE_FOCUSABLE, pyatspi.STATE_SHOWING} <= states(node),
          f"list '{name}' is not enabled, focusable and shown: {describe(node)}")
    items = [child for child in node if child is not None]
    names = [item.name for item in items]
    check(len(names) == len(expected_items) and all(
        (want is None and got) or got == want for got, want in zip(names, expected_items)),
        f"list '{name}' reads {names}, expected {expected_items}")
    check(all(item.getRole() == pyatspi.ROLE_LIST_ITEM for item in items),
          f"list '{name}' holds other things than list items: {[describe(item) for item in items]}")
    picked = [item.name for item in items if pyatspi.STATE_SELECTED in states(item)]
    check(picked == ([selected] if selected else []), f"list '{name}' has {picked} selected, expected {selected}")
    return node


def check_comment(window, name, expected_text):
    node = one_named(window, name, pyatspi.ROLE_TEXT)
    if node is None:
        return
    have = states(node)
    check({pyatspi.STATE_ENABLED, pyatspi.STATE_SENSITIVE, pyatspi.STATE_READ_ONLY, pyatspi.STATE_SHOWING} <= have
          and pyatspi.STATE_EDITABLE not in have,
          f"comment pane '{name}' is not a shown, enabled, read-only text: {describe(node)}")
    check(text_of(node) == expected_text, f"comment pane '{name}' reads {text_of(node)!r}, expected {expected_text!r}")


def check_buttons(window, enabled, disabled):
    for caption in enabled + disabled:
        node = one_named(window, caption, pyatspi.ROLE_PUSH_BUTTON)
        if node is None:
            continue
        have = states(node)
        check(pyatspi.STATE_SHOWING in have, f"button '{caption}' is not shown: {describe(node)}")
        usable = {pyatspi.STATE_ENABLED, pyatspi.STATE_SENSITIVE} <= have
        check(usable == (caption in enabled),
              f"button '{caption}' should be {'enabled' if caption in enabled else 'disabled'}: {describe(node)}")


def check_all_named(window):
    unnamed = [describe(node) for node in descendants(window)
               if node.getRole() in NAMED_ROLES and pyatspi.STATE_SHOWING in states(node) and not node.name]
    check(not unnamed, f"shown controls without a name: {unnamed}")


def press(keysym):
    """Presses and releases a key on the X server, where the shell's active window takes it."""
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)


def focused(node):
    return pyatspi.STATE_FOCUSED in states(node)


def selected_rows(list_node):
    return [row for row, item in enumerate(list_node) if item is not None and pyatspi.STATE_SELECTED in states(item)]


def select_by_key(list_node, keysym, row, shell_pid):
    """Presses the key and waits until the given row, alone, is selected."""
    press(keysym)
    return check(wait_for(f"row {row}", lambda: selected_rows(list_node) == [row], shell_pid, 10),
                 f"the key {hex(keysym)} selected rows {selected_rows(list_node)} of "
                 f"'{list_node.name}', expected [{row}]")


def main():
    shell_pid = int(sys.argv[1])
    app = wait_for("the shell on the accessibility bus", lambda: find_application(shell_pid), shell_pid, 30)
    if app is None:
        sys.exit("FAIL: the shell never appeared on the accessibility bus")
    # Read every value fresh from the shell: the client's cache is fed by events this script never pumps.
    app.set_cache_mask(Atspi.Cache.NONE)

    def shown_window():
        return next((node for node in app if node is not None and node.name == WINDOW_TITLE
                     and pyatspi.STATE_SHOWING in states(node)), None)

    window = wait_for("the main window", shown_window, shell_pid, 30)
    if window is None:
        sys.exit(f"FAIL: no shown window titled '{WINDOW_TITLE}' in {[describe(n) for n in app if n]}")
    check(window.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_FRAME), f"the main window is {describe(window)}")

    # As the menu opens: section 1 chosen, its programs listed, no program chosen yet.
    sections = check_list(window, "Sections", ["Office", "Graphics", "Tools"], "Office")
    programs = check_list(window, "Programs", ["Text editor", None, "Spreadsheet"], None)
    check_comment(window, "Comment 1", "")
    check_comment(window, "Comment 2", "")
    check_buttons(window, enabled=["Full screen", "Exit"], disabled=["Run", "Open folder", "Read me"])
    check_all_named(window)

    # The keyboard path: the sections list has the focus, Tab moves on to the programs list, End picks the last
    # program and the arrows walk back over the separator to the first, each move running the shell's
    # handler: the comments follow and the buttons are enabled by the program's targets.
    if sections is not None and programs is not None:
        check(focused(sections), f"the sections list does not have the focus at start: {describe(sections)}")
        press(XK_TAB)
        if check(wait_for("the focus", lambda: focused(programs), shell_pid, 10),
                 f"Tab did not move the focus to the programs list: {describe(programs)}"):
            if select_by_key(programs, XK_END, 2, shell_pid):
                check_comment(window, "Comment 1", "Tables and charts.")
                check_comment(window, "Comment 2", "")
                check_buttons(window, enabled=["Run", "Open folder", "Read me", "Full screen", "Exit"], disabled=[])
            if select_by_key(programs, XK_UP, 1, shell_pid) and select_by_key(programs, XK_UP, 0, shell_pid):
                check_comment(window, "Comment 1", "Writes letters.\nOpens every text file.")
                check_comment(window, "Comment 2", "Free for everyone.")
                check_buttons(window, enabled=["Run", "Open folder", "Full screen", "Exit"], disabled=["Read me"])

    for failure in failures:
        print(f"FAIL: {failure}")
    print(f"shell_atspi: {'failed' if failures else 'passed'}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
