#!/usr/bin/python3
"""Runs the program under a headless Wayland compositor (weston) and checks that its fixed-size window
survives what compositors do to windows.

    wayland_session.py desktop PROGRAM PROBE_DIR  weston's desktop shell: the window is asked to be
                                                  maximised, as its caption's maximise button would
                                                  ask, then to be full screen, then restored, then
                                                  resized
    wayland_session.py kiosk PROGRAM PROBE_DIR    weston's kiosk shell, which configures every window
                                                  full screen as it maps it (its own size, not the
                                                  window's), then the same requests

The program runs unmodified with QT_QPA_PLATFORM=wayland; the probe plugin of PROBE_DIR (loaded by Qt
as a generic plugin) makes the requests and reports what the window is after each. A compositor that
finds a maximised window's surface at odds with the size it configured ends the connection, and the
program with it ("Protocol error", exit status 1). The compositor runs with its own XDG_RUNTIME_DIR and
socket; every process the script starts is ended before it returns. Exit status: 0 passed, 1 failed,
77 skipped (weston could not start on this machine).
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "desktop"))
from desktop_session import stop_process  # noqa: E402

SKIP = 77
SCREEN = (1366, 768)
DESIGNED = "517x411"
SHELLS = {"desktop": "desktop-shell.so", "kiosk": "kiosk-shell.so"}


def fail(message, output=""):
    if output:
        print(output, flush=True)
    print("FAILED: " + message, flush=True)
    return 1


def stop(process):
    """Ends a process this script started, and its process group (the compositor's own helpers)."""
    stop_process(process)
    try:  # helpers the compositor started and left behind
        os.killpg(process.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass


def start_weston(shell, runtime_dir, socket_name, log_path):
    weston = shutil.which("weston")
    if weston is None:
        return None, "weston is not installed"
    args = [weston, "--backend=headless-backend.so", "--shell=" + SHELLS[shell], "--socket=" + socket_name,
            "--idle-time=0", "--width=%d" % SCREEN[0], "--height=%d" % SCREEN[1], "--log=" + log_path]
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime_dir)
    for name in ("WAYLAND_DISPLAY", "WAYLAND_SOCKET", "DISPLAY"):
        env.pop(name, None)
    process = subprocess.Popen(args, env=env, start_new_session=True, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    socket_path = os.path.join(runtime_dir, socket_name)
    deadline = time.monotonic() + 15
    while time.monotonic() < deadline:
        if process.poll() is not None:
            return None, "weston ended at start (status %d)" % process.returncode
        if os.path.exists(socket_path):
            time.sleep(0.5)  # the shell's own client binds its globals
            return process, None
        time.sleep(0.05)
    stop(process)
    return None, "weston opened no socket within 15 s"


def check_run(shell, output, status):
    """The probe's reports in order, each as the window should then be."""
    if "Protocol error" in output or "fatal error" in output:
        return "the compositor ended the connection"
    if status != 0:
        return "the program ended with status %d" % status
    reports = dict(re.findall(r"^probe: ([a-z ]+): (.*)$", output, re.M))
    if reports.get("platform") != "wayland":
        return "the program did not run on the Wayland platform"
    on_top = reports.get("stay on top", "")
    if not on_top.startswith("disabled, ") or len(on_top) <= len("disabled, "):
        return "the stay-on-top option is offered, or says no reason, on Wayland: " + (on_top or "no report")
    window = re.compile(r"window (\d+x\d+), panes (\d+x\d+), ([a-z ]+), maximise button ([a-z ]+)$")
    seen = {}
    for step in ("shown", "after maximise", "after full screen", "after restore", "after resize"):
        match = window.match(reports.get(step, ""))
        if match is None:
            return "no report " + step
        seen[step] = match.groups()
    panes = seen["shown"][1]
    for step, (size, step_panes, state, maximise) in seen.items():
        if maximise != "not offered":
            return "the caption offers maximise (%s)" % step
        if step_panes != panes:
            return "the controls moved or changed size %s: %s, not %s" % (step, step_panes, panes)
        if state == "maximised":
            width, height = map(int, size.split("x"))
            if width <= 517 or height <= 411:
                return "the maximised window did not take the compositor's size: " + size
        elif state != "full screen" and size != DESIGNED:
            return "the window is %s %s (%s), not %s" % (size, step, state, DESIGNED)
    if shell == "desktop" and seen["after maximise"][2] != "maximised":
        return "the window is not maximised after the request"
    if shell == "desktop" and seen["after restore"][2] != "normal":
        return "the window is not restored after the request"
    if shell == "kiosk" and seen["shown"][2] != "full screen":
        return "the kiosk shell did not configure the window full screen"
    if "probe: quit" not in output:
        return "the program did not quit after its window closed"
    return None


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in SHELLS:
        print(__doc__)
        return 2
    shell, program, probe_dir = sys.argv[1], os.path.abspath(sys.argv[2]), os.path.abspath(sys.argv[3])
    runtime_dir = tempfile.mkdtemp(prefix="glossary-wayland-")
    os.chmod(runtime_dir, 0o700)
    socket_name = "glossary-wayland-%d" % os.getpid()
    log_path = os.path.join(runtime_dir, "weston.log")
    weston, why = start_weston(shell, runtime_dir, socket_name, log_path)
    if weston is None:
        print("SKIPPED: " + why, flush=True)
        if os.path.exists(log_path):
            print(open(log_path, encoding="utf-8", errors="replace").read()[-2000:])
        shutil.rmtree(runtime_dir, ignore_errors=True)
        return SKIP
    program_process = None
    try:
        env = dict(os.environ, XDG_RUNTIME_DIR=runtime_dir, WAYLAND_DISPLAY=socket_name,
                   QT_QPA_PLATFORM="wayland", QT_PLUGIN_PATH=probe_dir,
                   QT_QPA_GENERIC_PLUGINS="glossarywaylandprobe")
        env.pop("DISPLAY", None)
        program_process = subprocess.Popen([program], env=env, start_new_session=True, stdout=subprocess.PIPE,
                                           stderr=subprocess.STDOUT, text=True)
        try:
            output, _ = program_process.communicate(timeout=60)
        except subprocess.TimeoutExpired:
            stop(program_process)
            output = program_process.stdout.read() if program_process.stdout else ""
            return fail("the program did not end within 60 s", output)
        problem = check_run(shell, output, program_process.returncode)
        if problem:
            return fail(problem, output)
        print(output, end="")
        print("passed under weston's %s shell" % shell, flush=True)
        return 0
    finally:
        if program_process is not None:
            stop(program_process)
        stop(weston)
        shutil.rmtree(runtime_dir, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
