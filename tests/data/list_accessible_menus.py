"""Lists a program's menu bar as a screen reader sees it through AT-SPI. Usage:
list_accessible_menus.py [--states] APPLICATION SECONDS MENU... (on the accessibility bus of the
session bus in DBUS_SESSION_BUS_ADDRESS). Waits up to SECONDS for the application named
APPLICATION to show a menu bar, then prints "menu TITLE" for each of its menus in order and, for
each MENU named, "item MENU<tab>NAME<tab>KEYBINDING" for each of its items; with --states each
item line ends in a fourth field: "enabled" or "greyed", then " check" for a check item and
" checked" while it is checked. No menu is opened. Exit status 1 when no menu bar showed in
time."""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def children(accessible):
    return [accessible.get_child_at_index(i) for i in range(accessible.get_child_count())]


def application(name):
    for app in children(Atspi.get_desktop(0)):
        if app is not None and app.get_name() == name:
            return app
    return None


def menu_bar(accessible, depth=0):
    if accessible is None or depth > 8:
        return None
    if accessible.get_role() == Atspi.Role.MENU_BAR:
        return accessible
    for child in children(accessible):
        found = menu_bar(child, depth + 1)
        if found is not None:
            return found
    return None


def key_binding(item):
    # GTK offers no action on a greyed item but still tells its key, as screen readers read it.
    return Atspi.Action.get_key_binding(item, 0) or ""


def states(item):
    state = item.get_state_set()
    text = "enabled" if state.contains(Atspi.StateType.SENSITIVE) else "greyed"
    if item.get_role() == Atspi.Role.CHECK_MENU_ITEM:
        text += " check"
    if state.contains(Atspi.StateType.CHECKED):
        text += " checked"
    return text


def listing(bar, wanted, with_states):
    """The lines of the menu bar; None while a menu named is still empty (being built)."""
    lines = []
    for menu in children(bar):
        lines.append("menu " + menu.get_name())
    for menu in children(bar):
        if menu.get_name() not in wanted:
            continue
        items = [i for i in children(menu) if i.get_role() != Atspi.Role.SEPARATOR]
        if not items:
            return None
        for item in items:
            line = "item %s\t%s\t%s" % (menu.get_name(), item.get_name(), key_binding(item))
            lines.append(line + ("\t" + states(item) if with_states else ""))
    return lines


def main():
    args = sys.argv[1:]
    with_states = bool(args) and args[0] == "--states"
    if with_states:
        args = args[1:]
    name, seconds, wanted = args[0], float(args[1]), set(args[2:])
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            bar = menu_bar(application(name))
            lines = listing(bar, wanted, with_states) if bar is not None else None
        except GLib.Error:
            lines = None  # the program was still registering or rebuilding its menus
        if lines:
            print("\n".join(lines))
            return 0
        time.sleep(0.2)
    print("no menu bar of %s on the accessibility bus" % name, file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
