"""A drag source for the window tests: a small window at X Y whose area offers the URIs given
after them as text/uri-list. Prints "ready" once it is mapped, "asked" each time a drop target
asks for the list, "action copy" or "action none" as the target's answer changes, and "ended"
when the drag is over."""
import sys

import gi

gi.require_version("Gtk", "3.0")
from gi.repository import Gdk, Gtk  # noqa: E402


def say(line):
    print(line, flush=True)


def main():
    x, y, uris = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3:]
    window = Gtk.Window(title="drag source")
    window.set_default_size(120, 120)
    window.move(x, y)
    area = Gtk.EventBox()
    area.add(Gtk.Label(label="files"))
    window.add(area)
    area.drag_source_set(Gdk.ModifierType.BUTTON1_MASK,
                         [Gtk.TargetEntry.new("text/uri-list", 0, 0)], Gdk.DragAction.COPY)

    def give(widget, context, data, info, time):
        data.set_uris(uris)
        say("asked")

    def begin(widget, context):
        context.connect("action-changed", lambda c, action: say(
            "action copy" if action & Gdk.DragAction.COPY else "action none"))

    area.connect("drag-data-get", give)
    area.connect("drag-begin", begin)
    area.connect("drag-end", lambda widget, context: say("ended"))
    window.connect("map-event", lambda *args: say("ready"))
    window.connect("destroy", Gtk.main_quit)
    window.show_all()
    Gtk.main()


main()
