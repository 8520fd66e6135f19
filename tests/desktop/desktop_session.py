#!/usr/bin/python3
"""Runs the program on a real X display with a window manager and a session bus, as a user's desktop
would, and checks it from outside.

    desktop_session.py accessibility PROGRAM   read the window through the accessibility bus (AT-SPI):
                                               the search box, the search button, the list and the
                                               options by their French names, then, after switching
                                               the interface, by their Italian names; then close it
    desktop_session.py close-from-menu PROGRAM open the window's system menu with a right click on
                                               the background, choose the close entry, and require a
                                               clean exit (under the sanitizers: no leak report)
    desktop_session.py keyboard PROGRAM        drive the window from the keyboard alone while listening
                                               to its accessibility events (screen_reader.py)
    desktop_session.py orca PROGRAM            the same walk under the Orca screen reader, printing
                                               what Orca says (screen_reader.py)

The script starts its own session bus (dbus-run-session), display (Xvfb, display number chosen by the
server), window manager (openbox) and, for the checks through AT-SPI, the accessibility bus; every process it
starts is ended before it returns. Exit status: 0 passed, 1 failed, 77 skipped (no session bus could
be started on this machine).
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
MODES = ("accessibility", "close-from-menu", "keyboard", "orca")
INNER_FLAG = "--inside-session"


def fail(message):
    print("FAILED: " + message, flush=True)
    return 1


class Processes:
    """The processes this run started; stop() ends each of them, youngest first."""

    def __init__(self):
        self.started = []

    def start(self, args, **kwargs):
        kwargs.setdefault("stdout", subprocess.DEVNULL)
        kwargs.setdefault("stderr", subprocess.DEVNULL)
        process = subprocess.Popen(args, start_new_session=True, **kwargs)
        self.started.append(process)
        return process

    def stop(self):
        for process in reversed(self.started):
            stop_process(process)


def stop_process(process):
    """Ends a process started in a session of its own, with its process group: politely, then after
    five seconds by force."""
    if process.poll() is None:
        try:
            os.killpg(process.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()


def wait_for(predicate, timeout, step=0.1):
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value or time.monotonic() > deadline:
            return value
        time.sleep(step)


def start_display(processes):
    """Starts Xvfb on a free display number of its choosing and openbox on it; returns ':N'."""
    read_end, write_end = os.pipe()
    processes.start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                    pass_fds=(write_end,))
    os.close(write_end)
    number = b""
    with os.fdopen(read_end, "rb") as pipe:
        while not number.endswith(b"\n"):
            chunk = pipe.read(1)
            if not chunk:
                break
            number += chunk
    if not number.strip():
        raise RuntimeError("Xvfb did not start")
    display = ":" + number.decode().strip()
    os.environ["DISPLAY"] = display
    processes.start(["openbox", "--sm-disable"])
    # The window manager is up once it owns the screen's manager selection.
    if not wait_for(lambda: subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True,
                                           text=True).stdout.find("window id") >= 0, 10):
        raise RuntimeError("openbox did not start")
    return display


def start_program(processes, program, log):
    env = dict(os.environ)
    env["QT_QPA_PLATFORM"] = "xcb"
    env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    env.pop("QT_ACCESSIBILITY", None)
    # The interface starts in the desktop's language: the checks read the French one.
    for variable in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
        env.pop(variable, None)
    env["LANG"] = "C.UTF-8"
    return processes.start([program], env=env, stdout=log, stderr=subprocess.STDOUT)


def program_windows(pid):
    result = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], capture_output=True, text=True)
    return result.stdout.split()


def program_window(pid):
    windows = program_windows(pid)
    return windows[-1] if windows else None


def active_window():
    result = subprocess.run(["xdotool", "getactivewindow"], capture_output=True, text=True)
    return result.stdout.strip() or None


def finish(program, log, what):
    """Waits for the program's own exit and reports its status and anything the sanitizers printed."""
    try:
        status = program.wait(timeout=30)
    except subprocess.TimeoutExpired:
        return fail(what + ": the program did not exit")
    log.seek(0)
    output = log.read().decode(errors="replace")
    if "Sanitizer" in output or status != 0:
        print(output, flush=True)
        return fail("%s: exit status %d" % (what, status))
    print("%s: the program exited cleanly" % what, flush=True)
    return 0


def close_from_menu(processes, program_path):
    start_display(processes)
    with tempfile.TemporaryFile() as log:
        program = start_program(processes, program_path, log)
        window = wait_for(lambda: program_window(program.pid), 30)
        if not window:
            return fail("the window did not appear")
        # The first activation shows the About panel: the menu is asked for once it has come.
        if not wait_for(lambda: active_window() == window, 10):
            return fail("the window was not activated")
        shown = set(program_windows(program.pid))
        # (3, 100) is window background: left of the list, which begins at x = 8.
        subprocess.run(["xdotool", "mousemove", "--window", window, "3", "100", "click", "3"], check=True)
        if not wait_for(lambda: set(program_windows(program.pid)) - shown, 15):
            return fail("the system menu did not open")
        time.sleep(0.3)
        # The system menu holds the About entry, then the close entry.
        subprocess.run(["xdotool", "key", "Down", "Down", "Return"], check=True)
        return finish(program, log, "closed from the system menu")


# --- Reading the window through AT-SPI ---

FRENCH = {
    "search box": ("Texte à rechercher", "text"),
    "search button": ("Rechercher", "push button"),
    "list": ("Liste des termes", None),
    "whole words option": ("Mots entiers uniquement", "check box"),
    "case option": ("Respecter la casse", "check box"),
    "search in French option": ("Français", "check box"),
    "options group": ("Options de recherche", None),
}
ITALIAN = {
    "search box": ("Testo da cercare", "text"),
    "search button": ("Cercare", "push button"),
    "list": ("Elenco dei termini", None),
    "whole words option": ("Solo parole intere", "check box"),
    "case option": ("Rispettare le mai./min.", "check box"),
    "search in French option": ("Francese", "check box"),
    "options group": ("Opzioni di ricerca", None),
}
LIST_ROLES = ("table", "tree table", "tree", "list")


def read_tree(root):
    """Every node under root as (accessible, name, role name); a list's rows are not walked."""
    nodes = []
    stack = [root]
    while stack:
        node = stack.pop()
        try:
            name, role = node.name or "", node.getRoleName()
        except Exception:
            continue
        nodes.append((node, name, role))
        if role in LIST_ROLES:
            continue
        for i in range(node.childCount - 1, -1, -1):
            child = node.getChildAtIndex(i)
            if child is not None:
                stack.append(child)
    return nodes


def find_named(nodes, expected):
    missing = []
    found = {}
    for what, (name, role) in expected.items():
        match = [n for n in nodes if n[1] == name and (role is None or n[2] == role)]
        if role is None:
            # The list is the node of a list role; the group is any other.
            lists = [n for n in match if n[2] in LIST_ROLES]
            match = lists if what == "list" else [n for n in match if n[2] not in LIST_ROLES]
        if match:
            found[what] = match[0][0]
        else:
            missing.append('%s "%s"' % (what, name))
    return found, missing


def accessibility(processes, program_path):
    import pyatspi  # Debian's python3-pyatspi
    from gi.repository import Atspi

    start_display(processes)
    processes.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    if not wait_for(lambda: subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], capture_output=True).returncode == 0, 10):
        return fail("the accessibility bus did not start")

    with tempfile.TemporaryFile() as log:
        program = start_program(processes, program_path, log)

        def application():
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                try:
                    if app is not None and app.get_process_id() == program.pid:
                        return app
                except Exception:
                    pass
            return None

        app = wait_for(application, 30, 0.25)
        if app is None:
            log.seek(0)
            print(log.read().decode(errors="replace"))
            return fail("the program did not register on the accessibility bus")

        def names_found(expected):
            Atspi.Accessible.clear_cache(app)
            nodes = read_tree(app)
            found, missing = find_named(nodes, expected)
            return (nodes, found) if not missing else None

        result = wait_for(lambda: names_found(FRENCH), 15, 0.25)
        if result is None:
            nodes = read_tree(app)
            _, missing = find_named(nodes, FRENCH)
            return fail("French interface, not found: " + ", ".join(missing))
        nodes, found = result
        print("French interface: %d nodes read, found %s" % (len(nodes), ", ".join(sorted(found))), flush=True)

        table = found["list"].queryTable()
        cell = table.getAccessibleAt(0, 0)
        pair = table.getAccessibleAt(0, 1)
        print('first row: "%s" / "%s"' % (cell.name, pair.name), flush=True)
        if not cell.name or not pair.name:
            return fail("the list's first row does not speak its term and translation")
        if cell.description or pair.description:
            return fail("a cell of the list's first row repeats the other cell")

        # The About panel that the first activation shows holds the controls; Escape closes it.
        window = wait_for(lambda: program_window(program.pid), 10)
        subprocess.run(["xdotool", "windowactivate", "--sync", window], capture_output=True)
        subprocess.run(["xdotool", "key", "Escape"], check=True)
        italian_radio = [n for n, name, role in read_tree(app) if name == "Italien" and role == "radio button"]
        if not italian_radio:
            return fail('no radio button "Italien"')
        radio = italian_radio[0]

        def switched():
            action = radio.queryAction()
            for i in range(action.nActions):
                if action.getName(i).lower() in ("press", "click", "toggle"):
                    action.doAction(i)
                    break
            return names_found(ITALIAN)

        result = wait_for(switched, 15, 0.5)
        if result is None:
            _, missing = find_named(read_tree(app), ITALIAN)
            return fail("Italian interface, not found: " + ", ".join(missing))
        nodes, found = result
        print("Italian interface: %d nodes read, found %s" % (len(nodes), ", ".join(sorted(found))), flush=True)

        # Ends the program as a user does, so that its exit is checked too.
        subprocess.run(["xdotool", "windowactivate", "--sync", window], capture_output=True)
        subprocess.run(["xdotool", "key", "alt+F4"], check=True)
        return finish(program, log, "closed by the window manager")


def inside_session(mode, program):
    processes = Processes()
    try:
        if mode == "accessibility":
            return accessibility(processes, program)
        if mode in ("keyboard", "orca"):
            import screen_reader  # beside this script
            run = screen_reader.keyboard if mode == "keyboard" else screen_reader.orca
            return run(processes, program)
        return close_from_menu(processes, program)
    except (RuntimeError, OSError, subprocess.CalledProcessError) as error:
        return fail(str(error))
    finally:
        processes.stop()


def main():
    if len(sys.argv) >= 2 and sys.argv[1] == INNER_FLAG:
        marker, mode, program = sys.argv[2:5]
        open(marker, "w").close()
        return inside_session(mode, program)

    if len(sys.argv) != 3 or sys.argv[1] not in MODES:
        print(__doc__)
        return 2
    mode, program = sys.argv[1], os.path.abspath(sys.argv[2])
    for tool in ("Xvfb", "openbox", "xdotool", "xprop"):
        if shutil.which(tool) is None:
            return fail(tool + " is not installed (scripts/install-deps.sh installs it)")

    runner = shutil.which("dbus-run-session")
    if runner is None:
        print("SKIPPED: dbus-run-session is not installed, so no session bus can start here", flush=True)
        return SKIP
    with tempfile.TemporaryDirectory() as scratch:
        marker = os.path.join(scratch, "session-started")
        session = subprocess.Popen([runner, "--", sys.executable, os.path.abspath(__file__), INNER_FLAG, marker,
                                    mode, program], start_new_session=True)
        try:
            status = session.wait(timeout=900 if mode == "orca" else 170)
        except subprocess.TimeoutExpired:
            os.killpg(session.pid, signal.SIGKILL)
            session.wait()
            return fail("the desktop session did not finish in time")
        finally:
            # Whatever the session bus started on demand and left behind ends with it.
            try:
                os.killpg(session.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        if not os.path.exists(marker):
            print("SKIPPED: no session bus could be started (dbus-run-session exit status %d)" % status, flush=True)
            return SKIP
        return status


if __name__ == "__main__":
    sys.exit(main())
