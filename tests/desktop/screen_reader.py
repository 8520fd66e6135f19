"""What a screen reader user meets: the program driven from the keyboard alone (xdotool) while the
accessibility bus (AT-SPI) is listened to, and the same walk with the Orca screen reader itself.

Run through desktop_session.py, which starts the session bus, the display and the window manager:

    desktop_session.py keyboard PROGRAM   the keys of the README, with the events a screen reader gets:
                                          the panes are no frames, typing sends no focus from the list,
                                          a search's outcome is sent without a focus move, Down lands on
                                          a row, Shift+F10 and the Menu key open the row menu, Ctrl+F,
                                          F6 and F1 work, the columns are named by language; in both
                                          interfaces
    desktop_session.py orca PROGRAM       the same walk under Orca (speech off, its debug log on);
                                          prints what Orca would have said at each step and checks the
                                          words that matter. ORCA_LOG=FILE keeps Orca's whole log.
"""

import os
import re
import shutil
import subprocess
import tempfile
import time
from datetime import datetime

import desktop_session as ds

# A search with seven matches, and one with none, in this product's glossary.
SEVEN = "facture"
NONE = "zzqx"

FRENCH = {
    "box": "Texte à rechercher",
    "list": "Liste des termes",
    "columns": ("Français", "Italien"),
    # The count label's texts, as patterns.
    "seven": r"\b7 correspondances\b",
    "none": r"\b0 correspondances\b",
    "copy term": "Copier le terme",
    "copy translation": "Copier la traduction",
    "italian radio": "Italien",
    "about": "À propos du programme",
}
ITALIAN = {
    "box": "Testo da cercare",
    "list": "Elenco dei termini",
    "columns": ("Francese", "Italiano"),
    "seven": r"\b7 concordanze\b",
    "none": r"\b0 concordanz[ae]\b",
    "copy term": "Copiare il termine",
    "copy translation": "Copiare la traduzione",
}
# Roles that only a top-level window may have; a pane with one of them is dropped by screen readers.
WINDOW_ROLES = ("frame", "window", "dialog")


def key(*keys, delay=None):
    args = ["xdotool", "key"]
    if delay is not None:
        args += ["--delay", str(delay)]
    subprocess.run(args + list(keys), check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "120", text], check=True)


def start_accessibility_bus(processes):
    processes.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    if not ds.wait_for(lambda: subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], capture_output=True).returncode == 0, 10):
        raise RuntimeError("the accessibility bus did not start")


def find_application(pid):
    import pyatspi
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            pass
    return None


class Program:
    """The program started on the session's display, registered on the accessibility bus."""

    def __init__(self, processes, path, log):
        self.process = ds.start_program(processes, path, log)
        self.log = log
        self.app = ds.wait_for(lambda: find_application(self.process.pid), 30, 0.25)
        if self.app is None:
            raise RuntimeError("the program did not register on the accessibility bus")
        self.window = ds.wait_for(lambda: ds.program_window(self.process.pid), 10)
        if not self.window:
            raise RuntimeError("the window did not appear")

    def activate(self):
        subprocess.run(["xdotool", "windowactivate", "--sync", self.window], capture_output=True)

    def nodes(self):
        from gi.repository import Atspi
        Atspi.Accessible.clear_cache(self.app)
        return ds.read_tree(self.app)

    def find(self, name, roles):
        return [n for n, node_name, role in self.nodes() if node_name == name and role in roles]

    def close(self, what):
        self.activate()
        key("alt+F4")
        return ds.finish(self.process, self.log, what)


class EventLog:
    """The program's AT-SPI events of the kinds a screen reader speaks from, as they arrive."""

    KINDS = ("object:state-changed:focused", "object:state-changed:showing",
             "object:property-change:accessible-description", "object:property-change:accessible-name",
             "window:activate")

    def __init__(self, pid):
        from gi.repository import Atspi
        self.pid = pid
        self.events = []
        self.listener = Atspi.EventListener.new(self.on_event)
        for kind in self.KINDS:
            self.listener.register(kind)

    def on_event(self, event):
        try:
            if event.source.get_process_id() != self.pid:
                return
            role = event.source.get_role_name()
            name = event.source.get_name() or ""
        except Exception:
            return
        value = event.any_data if isinstance(event.any_data, str) else ""
        if role == "menu item" and event.detail1 == 1:
            # A menu item's siblings: the entries of the menu that opened.
            try:
                menu = event.source.get_parent()
                value = "|".join(menu.get_child_at_index(i).get_name() for i in range(menu.get_child_count()))
            except Exception:
                pass
        self.events.append((event.type, event.detail1, role, name, value))

    def pump(self, seconds):
        from gi.repository import GLib
        context = GLib.MainContext.default()
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            while context.iteration(False):
                pass
            time.sleep(0.02)

    def take(self, settle=1.0):
        self.pump(settle)
        events, self.events = self.events, []
        return events


def focused(events):
    """(role, name) of each object that gained the focus, in order."""
    return [(role, name) for kind, detail, role, name, _ in events
            if kind == "object:state-changed:focused" and detail == 1]


def spoken_without_focus_move(events):
    """Texts that reach a screen reader without a focus move: a description change of a focused
    object, or a notification shown."""
    texts = [value for kind, _, _, _, value in events if kind == "object:property-change:accessible-description"]
    texts += [name for kind, detail, role, name, _ in events
              if kind == "object:state-changed:showing" and detail == 1 and role == "notification"]
    return texts


class Checks:
    def __init__(self):
        self.failures = []

    def expect(self, condition, what, seen=None):
        line = ("ok: " if condition else "FAILED: ") + what
        if not condition and seen is not None:
            line += "\n    seen: %r" % (seen,)
        print(line, flush=True)
        if not condition:
            self.failures.append(what)


def walk_interface(program, events, texts, checks):
    """The keyboard walk in one interface, its events checked against that interface's texts."""
    # Ctrl+F from another control: the search box.
    key("Tab")
    events.take(0.5)
    key("ctrl+f")
    seen = focused(events.take())
    checks.expect(bool(seen) and seen[-1] == ("text", texts["box"]), "Ctrl+F focuses the search box", seen)

    # Typing: the list follows (first letter, row search after 400 ms) but never takes the focus.
    type_text(SEVEN)
    seen = events.take(1.5)
    stray = [f for f in focused(seen) if f[0] != "text"]
    checks.expect(not stray, "typing sends no focus event from the list", stray)

    # Enter: the outcome reaches the reader, the focus stays in the box.
    key("Return")
    seen = events.take(2.0)
    spoken = spoken_without_focus_move(seen)
    checks.expect(any(re.search(texts["seven"], s) for s in spoken),
                  "the search's outcome /%s/ is sent" % texts["seven"], spoken)
    moved = [f for f in focused(seen) if f != ("text", texts["box"])]
    checks.expect(not moved, "the focus stays in the search box", moved)

    # Down: the current row's cell takes the focus; the columns are named by language.
    key("Down")
    seen = focused(events.take())
    cells = [f for f in seen if f[0] == "table cell"]
    checks.expect(bool(cells) and seen[-1][0] == "table cell", "the first Down focuses a row's cell", seen)
    lists = program.find(texts["list"], ds.LIST_ROLES)
    if lists:
        table = lists[0].queryTable()
        names = tuple(table.getColumnDescription(c) for c in range(table.nColumns))
        checks.expect(names == texts["columns"], "the columns are named %s" % (texts["columns"],), names)
        first = table.getAccessibleAt(0, 0)
        checks.expect(not first.description, "a cell does not repeat its row's other cell", first.description)

    # Shift+F10 and the Menu key: the row menu, with both copies.
    for menu_key in ("shift+F10", "Menu"):
        key(menu_key)
        seen = events.take()
        entries = [value.split("|") for kind, detail, role, name, value in seen
                   if kind == "object:state-changed:focused" and detail == 1 and role == "menu item"]
        checks.expect(bool(entries) and texts["copy term"] in entries[0] and texts["copy translation"] in entries[0],
                      "%s opens the row menu with both copies" % menu_key, entries or focused(seen))
        key("Escape")
        events.take(0.5)

    # Ctrl+F with a text in the box: the box, its whole text selected.
    key("ctrl+f")
    events.take(0.5)
    boxes = program.find(texts["box"], ("text",))
    if boxes:
        text = boxes[0].queryText()
        selection = text.getSelection(0) if text.getNSelections() > 0 else (0, 0)
        checks.expect(tuple(selection) == (0, text.characterCount) and text.characterCount > 0,
                      "Ctrl+F selects the search text", tuple(selection))
    key("Down")
    events.take(0.5)

    # A search with none: the outcome is sent too.
    key("ctrl+f")
    type_text(NONE)
    events.take(1.0)
    key("Return")
    seen = events.take(2.5)
    spoken = spoken_without_focus_move(seen)
    checks.expect(any(re.search(texts["none"], s) for s in spoken),
                  "a search with no match sends /%s/" % texts["none"], spoken)

    # F6 from the list goes back to the box.
    key("Escape")
    events.take(0.5)
    key("ctrl+f", "BackSpace")
    events.take(0.8)
    key("Down")
    events.take(0.5)
    key("F6")
    seen = focused(events.take())
    checks.expect(bool(seen) and seen[-1] == ("text", texts["box"]), "F6 from the list focuses the search box", seen)


def keyboard(processes, program_path):
    ds.start_display(processes)
    start_accessibility_bus(processes)
    checks = Checks()
    with tempfile.TemporaryFile() as log:
        program = Program(processes, program_path, log)
        events = EventLog(program.process.pid)
        ds.wait_for(lambda: ds.active_window() == program.window, 10)  # the first activation
        program.activate()
        events.take(0.5)

        window_roles = [(role, name) for _, name, role in program.nodes()[1:] if role in WINDOW_ROLES]
        top = program.app.getChildAtIndex(0)
        checks.expect(top is not None and top.getRoleName() in WINDOW_ROLES, "the window is a frame",
                      top.getRoleName() if top else None)
        checks.expect(window_roles[:1] == [(top.getRoleName(), top.name)] and len(window_roles) == 1,
                      "no pane has a window's role", window_roles)

        # The About panel of the first activation; Escape closes it, F1 opens it again.
        key("Escape")
        events.take(0.5)
        key("F1")
        seen = events.take()
        about = [e for e in seen if e[0] == "object:state-changed:showing" and e[1] == 1 and e[3] == FRENCH["about"]]
        checks.expect(bool(about), "F1 opens the About panel", seen)
        key("Escape")
        events.take(0.5)

        walk_interface(program, events, FRENCH, checks)

        radio = program.find(FRENCH["italian radio"], ("radio button",))
        if radio:
            action = radio[0].queryAction()
            action.doAction(0)
        events.take(1.0)
        walk_interface(program, events, ITALIAN, checks)

        if program.close("closed by the window manager") != 0:
            checks.failures.append("exit")
    if checks.failures:
        return ds.fail("%d checks failed" % len(checks.failures))
    print("every keyboard check passed", flush=True)
    return 0


# --- Orca ---

def orca_steps(texts):
    """(what, keys or text) of the walk that Orca hears."""
    return [
        ("Tab across the window", ["Tab"] * 12),
        ("Ctrl+F", ["ctrl+f"]),
        ("typing \"%s\"" % SEVEN, SEVEN),
        ("Enter: a search with 7 matches", ["Return"]),
        ("Down into the list", ["Down"]),
        ("Down again", ["Down"]),
        ("Shift+F10: the row menu", ["shift+F10"]),
        ("Escape", ["Escape"]),
        ("Ctrl+F, typing \"%s\"" % NONE, ["ctrl+f"], NONE),
        ("Enter: a search with none", ["Return"]),
        ("Escape, F1: the About panel", ["Escape", "F1"]),
        ("Escape", ["Escape"]),
    ]


SPEECH = re.compile(r"^(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*?)'(?: voice=\S+)?\s*\{'")


def speech_lines(log_path):
    """(time, text) of each utterance in Orca's debug log, keys echoed aside."""
    out = []
    with open(log_path, errors="replace") as f:
        for line in f:
            match = SPEECH.match(line)
            if match and not match.group(2).endswith(" "):  # an echoed key ends with a space
                out.append((match.group(1), match.group(2)))
    return out


def orca(processes, program_path):
    if shutil.which("orca") is None:
        print("SKIPPED: orca is not installed (scripts/install-deps.sh installs it)", flush=True)
        return ds.SKIP
    ds.start_display(processes)
    start_accessibility_bus(processes)
    scratch = tempfile.mkdtemp(prefix="orca-")
    log_path = os.environ.get("ORCA_LOG") or os.path.join(scratch, "orca.log")
    env = dict(os.environ, HOME=scratch, XDG_CONFIG_HOME=scratch, XDG_DATA_HOME=scratch,
               XDG_RUNTIME_DIR=scratch, GSETTINGS_BACKEND="memory")
    orca_process = processes.start(["orca", "--disable", "speech", "--disable", "braille",
                                    "--user-prefs", scratch, "--debug-file", log_path], env=env)
    # Orca's log is buffered, so its start cannot be read there: it is given a few seconds.
    time.sleep(6.0)
    if orca_process.poll() is not None:
        return ds.fail("Orca did not start")
    checks = Checks()
    marks = []
    with tempfile.TemporaryFile() as log:
        program = Program(processes, program_path, log)
        time.sleep(2.0)
        program.activate()
        time.sleep(1.0)
        key("Escape")
        time.sleep(1.0)
        for interface, texts in (("French", FRENCH), ("Italian", ITALIAN)):
            if interface == "Italian":
                radio = program.find(FRENCH["italian radio"], ("radio button",))
                if radio:
                    radio[0].queryAction().doAction(0)
                time.sleep(1.0)
                key("ctrl+f", "BackSpace")
                time.sleep(1.0)
            for step in orca_steps(texts):
                what, keys = step[0], step[1]
                marks.append(("%s: %s" % (interface, what), datetime.now().strftime("%H:%M:%S.%f")))
                if isinstance(keys, str):
                    type_text(keys)
                else:
                    for k in keys:
                        key(k)
                        time.sleep(0.7)
                if len(step) > 2:
                    type_text(step[2])
                # Orca speaks some time after the events, and a search sends many: each step waits
                # for it to catch up.
                time.sleep(5.0 if what.startswith("Enter") else 3.0)
        status = program.close("closed by the window manager")
    # Orca writes its log through a buffer: it is whole once Orca has ended.
    os.killpg(orca_process.pid, 15)
    try:
        orca_process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        os.killpg(orca_process.pid, 9)
    lines = speech_lines(log_path)
    said = {}
    for i, (what, start) in enumerate(marks):
        end = marks[i + 1][1] if i + 1 < len(marks) else "99"
        said[what] = [text for stamp, text in lines if start <= stamp < end]
        print("%s\n    %s" % (what, "\n    ".join(said[what]) or "(nothing)"), flush=True)
    def said_between(first, last):
        """Everything Orca said from the mark `first` up to the mark `last` (or the end)."""
        names = [what for what, _ in marks]
        start = dict(marks)[first]
        end = dict(marks)[last] if last in names else "99"
        return [text for stamp, text in lines if start <= stamp < end]

    for interface, texts in (("French", FRENCH), ("Italian", ITALIAN)):
        def mark(what):
            return "%s: %s" % (interface, what)
        seven = said_between(mark("Enter: a search with 7 matches"), mark("Down into the list"))
        seven += said_between(mark("Down into the list"), mark("Down again"))
        checks.expect(any(re.search(texts["seven"], text) for text in seven),
                      "%s: after Enter, Orca says /%s/" % (interface, texts["seven"]), seven)
        none = said_between(mark("Enter: a search with none"), mark("Escape"))
        checks.expect(any(re.search(texts["none"], text) for text in none),
                      "%s: after Enter, Orca says /%s/" % (interface, texts["none"]), none)
        down = said_between(mark("Down into the list"), mark("Shift+F10: the row menu"))
        checks.expect("facture." in down and "fattura." in down,
                      "%s: after Down, Orca reads the first row's term and translation" % interface, down)
        menu = said_between(mark("Shift+F10: the row menu"), mark("Ctrl+F, typing \"%s\"" % NONE))
        checks.expect(any(texts["copy term"] in text for text in menu),
                      "%s: after Shift+F10, Orca reads the menu's first entry" % interface, menu)
    if status != 0:
        checks.failures.append("exit")
    if checks.failures:
        return ds.fail("%d checks failed" % len(checks.failures))
    return 0
