#!/usr/bin/python3
"""Reads the editor's window as a screen reader does, through the accessibility tree
(AT-SPI), and checks what it finds there: every counter says what it counts and its value,
the type buttons are named by their visible text, the status bar names the current file, and
every push button, radio button and label names its visible text. The list's and the tree's
context menus are opened twice each (a right click through the accessibility bus's input
synthesis, Escape to close): both times every entry must be there and named. Then every
menu entry that opens a dialog of the editor's own is pressed through the bus, and in each
dialog every control a keyboard reaches must have a name that is not just its value.

    check_atspi.py QVT QVT_CLI

Writes the demo channel list with QVT_CLI and runs the editor QVT on it under its own virtual X display (Xvfb) with its own session bus and
accessibility bus. Exits 0 when every check holds, 1 when one fails, and 77 (the test is
skipped) when the machine lacks what it needs: Xvfb, dbus-launch, the accessibility bus
launcher or the Python AT-SPI bindings; it says which."""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time

SKIP = 77
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def skip(why):
    print("SKIPPED: %s, so the accessibility tree cannot be read here" % why)
    sys.exit(SKIP)


def start_xvfb(seconds):
    """Starts a virtual X server on a display it chooses itself (-displayfd: no other run
    of this test, nor a stale lock, can take the same number between a look and the
    start) and waits until it takes connections, which it says by writing the number.
    Returns (process, ":N"), or (process or None, None) when it did not start in time."""
    import select
    r, w = os.pipe()
    try:
        # -noreset: the bus launchers connect to the display and leave; a server that
        # resets when its last client leaves refuses the editor that connects meanwhile.
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-noreset", "-screen", "0",
                                 "1280x800x24", "-nolisten", "tcp"], pass_fds=(w,),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    finally:
        os.close(w)
    number = b""
    deadline = time.time() + seconds
    try:
        while not number.endswith(b"\n") and time.time() < deadline:
            ready, _, _ = select.select([r], [], [], max(0, deadline - time.time()))
            if not ready:
                break
            chunk = os.read(r, 16)
            if not chunk:
                break
            number += chunk
    finally:
        os.close(r)
    number = number.strip()
    return xvfb, (":" + number.decode()) if number.isdigit() else None


def wait_for(condition, seconds):
    """Polls condition() until it holds or the time is up; returns whether it held."""
    deadline = time.time() + seconds
    while time.time() < deadline:
        if condition():
            return True
        time.sleep(0.2)
    return condition()


def bus_name_owned(env, name):
    """Whether name has an owner on the session bus of env."""
    try:
        out = subprocess.run(["dbus-send", "--session", "--print-reply",
                              "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                              "org.freedesktop.DBus.NameHasOwner", "string:" + name],
                             capture_output=True, text=True, env=env, timeout=10).stdout
    except (OSError, subprocess.SubprocessError):
        return False
    return "boolean true" in out


def walk(acc, depth=0):
    """Every accessible below acc, without the cells of the big views."""
    yield acc
    if depth > 40:
        return
    try:
        role = acc.getRoleName()
        count = acc.childCount
    except Exception:
        return
    if role in ("table", "tree table", "tree", "list"):
        return
    for i in range(count):
        try:
            child = acc.getChildAtIndex(i)
        except Exception:
            continue
        if child is not None:
            yield from walk(child, depth + 1)


def visible_text(acc):
    try:
        t = acc.queryText()
        return t.getText(0, t.characterCount)
    except Exception:
        return ""


def plain(text):
    text = text.replace("&", "").strip()
    return text[:-1].strip() if text.endswith(":") else text


def extents(acc):
    """(x, y, width, height) of acc on the screen."""
    e = acc.queryComponent().getExtents(0)  # 0: screen coordinates
    return e.x, e.y, e.width, e.height


def pump(until, seconds):
    """Runs the AT-SPI event loop until until() holds or the time is up."""
    from gi.repository import GLib
    context = GLib.MainContext.default()
    deadline = time.time() + seconds
    while time.time() < deadline:
        while context.iteration(False):
            pass
        if until():
            return True
        time.sleep(0.1)
    return until()


# How long one context menu may take to open, over all the right clicks tried. A machine
# with every core busy (a parallel build beside the test) delays the editor's start, the
# click's delivery and the announcement of the menu on the bus by seconds each.
MENU_DEADLINE = 90
# How long one right click is given before it is taken as lost and tried again.
CLICK_WAIT = 15


def states_of(acc):
    try:
        return acc.getState()
    except Exception:
        return None


def wait_ready(app, pyatspi, names, seconds):
    """Waits until the application's window shows and every view named in names is there,
    showing, with a size, and at the same place on two looks a second apart: a click sent
    before that lands where the view is not yet. Returns {name: view}; views not ready in
    time are left out."""
    deadline = time.time() + seconds
    last = {}
    while True:
        views = {}
        try:
            app.clear_cache()
        except Exception:
            pass
        for node in walk(app):
            try:
                if node.name in names and \
                        node.getRoleName() in ("table", "tree table", "tree", "list"):
                    views[node.name] = node
            except Exception:
                pass
        ready = {}
        for name, view in views.items():
            st = states_of(view)
            try:
                where = extents(view)
            except Exception:
                continue
            if st is None or not st.contains(pyatspi.STATE_SHOWING):
                continue
            if where[2] <= 0 or where[3] <= 0:
                continue
            if last.get(name) == where:
                ready[name] = view
            last[name] = where
        if len(ready) == len(names) or time.time() >= deadline:
            return ready
        pump(lambda: False, 1)


def read_menu(click_at, pyatspi):
    """Right-clicks at click_at() (asked again before each try, as the view may have moved),
    reads the menu that opens, closes it with Escape. A click that brings no menu within
    CLICK_WAIT seconds is taken as lost (a busy machine delivers it late, or before the
    window takes input) and tried again until MENU_DEADLINE. Returns (entry count, the
    names of the entries the menu hands out) or None when no menu opened by then.

    A popup menu is no child of the application in the accessibility tree; a screen reader
    learns of it as Qt announces it ("showing"), and so does this."""
    shown = []
    hidden = []

    def on_showing(event):
        try:
            if event.source.getRoleName() != "popup menu":
                return
        except Exception:
            # A menu that is gone already: its "not showing" announcement.
            hidden.append(event)
            return
        (shown if event.detail1 else hidden).append(event.source)

    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    try:
        def open_menu():
            # The newest menu announced that still shows: one announced late, after the
            # Escape below closed it, is no answer to the next click.
            for menu in reversed(shown):
                st = states_of(menu)
                if st is not None and st.contains(pyatspi.STATE_SHOWING):
                    return menu
            return None

        deadline = time.time() + MENU_DEADLINE
        tries = 0
        while True:
            tries += 1
            x, y = click_at()
            pyatspi.Registry.generateMouseEvent(x, y, "b3c")
            wait = max(1, min(CLICK_WAIT, deadline - time.time()))
            if pump(lambda: open_menu() is not None, wait):
                break
            if time.time() >= deadline:
                return None
            # A menu that comes after all must not stay open over the next click: close
            # whatever may be open and start again from none.
            pyatspi.Registry.generateKeyboardEvent(0xff1b, None, pyatspi.KEY_SYM)  # Escape
            pump(lambda: False, 2)
            del shown[:]
            del hidden[:]
            print("no menu %d s after right click %d; trying again" % (wait, tries))
        menu = open_menu()
        del hidden[:]
        count = menu.childCount
        names = []
        for i in range(count):
            try:
                child = menu.getChildAtIndex(i)
                if child is None:
                    names.append(None)
                elif child.getRoleName() == "separator":
                    names.append("-")
                else:
                    names.append(child.name)
            except Exception:
                names.append(None)
        pyatspi.Registry.generateKeyboardEvent(0xff1b, None, pyatspi.KEY_SYM)  # Escape
        pump(lambda: hidden, CLICK_WAIT)
        time.sleep(0.5)
        return count, names
    finally:
        pyatspi.Registry.deregisterEventListener(on_showing, "object:state-changed:showing")


def check_menus(app, pyatspi):
    """Opens the program list's and the tree's context menus twice each. A screen reader
    must hear the same named entries every time a menu opens, not only the first."""
    failures = []
    insets = (("Programs", (60, 30)), ("Satellites and transponders", (40, 36)))
    views = wait_ready(app, pyatspi, [name for name, _ in insets], MENU_DEADLINE)
    for name, inset in insets:
        view = views.get(name)
        if view is None:
            failures.append("no view named %r showing to open a context menu on" % name)
            continue

        def click_at(view=view, inset=inset):
            # A row near the top, below the header: a program; in the tree the root or the
            # first satellite.
            x, y, w, h = extents(view)
            return x + min(inset[0], w // 2), y + min(inset[1], h // 2)

        seen = []
        for attempt in (1, 2):
            got = read_menu(click_at, pyatspi)
            if got is None:
                failures.append("the %s menu did not open the %s time within %d s"
                                % (name, "first" if attempt == 1 else "second",
                                   MENU_DEADLINE))
                break
            count, names = got
            print("%s menu, opening %d: %d entries %r" % (name, attempt, count, names))
            if count == 0 or any(not n for n in names):
                failures.append("the %s menu, opened the %s time, reports %d entries but "
                                "hands out %r" % (name, "first" if attempt == 1 else "second",
                                                  count, names))
            seen.append(names)
        if len(seen) == 2 and seen[0] != seen[1]:
            failures.append("the %s menu read %r the first time and %r the second"
                            % (name, seen[0], seen[1]))
    return failures


# The menu entries that open a dialog of the editor's own (the entries that ask for a file
# first open the desktop's file chooser, which is not the editor's), by their English names.
DIALOG_ENTRIES = ("Versions...", "Import Transponders...", "Refresh Transponders...",
                  "Sort Programs...",
                  "Rename Programs...", "Set Field...", "Keep Only Shown", "Delete Shown",
                  "Remove Duplicates...", "About QVT(A)...")
# How long a dialog may take to show after its entry was pressed.
DIALOG_WAIT = 60


def press_entry(name):
    """Presses the menu entry named name of the application on the bus (run in a process of
    its own: the bus answers a press only when the modal dialog it opened has closed)."""
    import pyatspi
    desk = pyatspi.Registry.getDesktop(0)
    for i in range(desk.childCount):
        app = desk.getChildAtIndex(i)
        if app is None:
            continue
        for node in walk(app):
            try:
                if node.getRoleName() == "menu item" and node.name == name:
                    node.queryAction().doAction(0)
                    return 0
            except Exception:
                continue
    return 1


def windows_of(app):
    """The application's top-level windows that show, by their accessible."""
    try:
        app.clear_cache()
    except Exception:
        pass
    shown = []
    for i in range(app.childCount):
        try:
            child = app.getChildAtIndex(i)
            if child is not None and child.getRoleName() in ("dialog", "alert", "frame"):
                shown.append(child)
        except Exception:
            pass
    return shown


def control_problems(dialog, pyatspi):
    """What a screen reader would miss in dialog: a control a keyboard reaches without a
    name, or named only by the value it holds. Returns (problems, controls looked at)."""
    problems = []
    checked = 0
    title = dialog.name
    for node in walk(dialog):
        if node is dialog:
            continue
        st = states_of(node)
        if st is None or not st.contains(pyatspi.STATE_FOCUSABLE) \
                or not st.contains(pyatspi.STATE_SHOWING):
            continue
        try:
            role = node.getRoleName()
            name = (node.name or "").strip()
        except Exception:
            continue
        if role in ("menu item", "popup menu", "list item", "table cell"):
            continue
        checked += 1
        if not name:
            problems.append("%s: a %s has no name" % (title, role))
            continue
        values = []
        if role == "combo box":
            # Its entries: a name that is one of them is the box's value, not its label.
            try:
                lists = [node.getChildAtIndex(i) for i in range(node.childCount)]
                for entries in lists:
                    for i in range(min(entries.childCount, 500)):
                        entry = entries.getChildAtIndex(i)
                        if entry is not None:
                            values.append((entry.name or "").strip())
            except Exception:
                pass
        elif role in ("text", "spin button"):
            values.append(visible_text(node).strip())
        if name in [v for v in values if v]:
            problems.append("%s: a %s is named only by its value %r" % (title, role, name))
    return problems, checked


def check_dialogs(app, pyatspi, env):
    """Presses each entry of DIALOG_ENTRIES, reads the dialog it opens, closes it with
    Escape. Returns (failures, names of the dialogs read)."""
    failures = []
    read = []
    entries = {}
    for node in walk(app):
        try:
            if node.getRoleName() == "menu item" and node.name in DIALOG_ENTRIES:
                entries.setdefault(node.name, node)
        except Exception:
            pass
    for name in DIALOG_ENTRIES:
        entry = entries.get(name)
        if entry is None:
            failures.append("no menu entry named %r" % name)
            continue
        st = states_of(entry)
        if st is None or not st.contains(pyatspi.STATE_ENABLED):
            failures.append("the menu entry %r is off, so its dialog cannot be read" % name)
            continue
        before = set(w.name for w in windows_of(app))
        presser = subprocess.Popen([sys.executable, os.path.abspath(__file__), "--press",
                                    name], env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        found = []

        def dialog_shows():
            for w in windows_of(app):
                st = states_of(w)
                if w.getRoleName() in ("dialog", "alert") and w.name not in before \
                        and st is not None and st.contains(pyatspi.STATE_SHOWING):
                    found[:] = [w]
                    return True
            return False
        if not pump(dialog_shows, DIALOG_WAIT):
            failures.append("%r opened no dialog within %d s" % (name, DIALOG_WAIT))
        else:
            dialog = found[0]
            pump(lambda: False, 1)  # its controls reach the bus after the window
            problems, checked = control_problems(dialog, pyatspi)
            read.append("%s (%d controls)" % (dialog.name, checked))
            failures += problems
            if not checked:
                failures.append("%s: no control a keyboard reaches was found" % dialog.name)
        for _ in range(3):
            pyatspi.Registry.generateKeyboardEvent(0xff1b, None, pyatspi.KEY_SYM)  # Escape
            if pump(lambda: not dialog_shows(), 10):
                break
        try:
            presser.wait(40)
        except subprocess.TimeoutExpired:
            presser.kill()
            presser.wait()
    return failures, read


def main(argv):
    if len(argv) == 3 and argv[1] == "--press":
        return press_entry(argv[2])
    if len(argv) != 3:
        sys.exit(__doc__)
    qvt, qvt_cli = argv[1], argv[2]
    for tool, what in (("Xvfb", "no Xvfb (Debian xvfb)"),
                       ("dbus-launch", "no dbus-launch (Debian dbus-x11)")):
        if not shutil.which(tool):
            skip(what)
    if not os.access(BUS_LAUNCHER, os.X_OK):
        skip("no accessibility bus launcher (Debian at-spi2-core)")
    try:
        import pyatspi  # noqa: F401  (imported again once the bus address is set)
    except ImportError:
        skip("no Python AT-SPI bindings (Debian python3-pyatspi)")

    procs = []
    home = tempfile.mkdtemp(prefix="qvt-a11y-")
    list_file = os.path.join(home, "demo.bin")
    subprocess.run([qvt_cli, "demo", list_file], check=True, stdout=subprocess.DEVNULL)
    # The counts as the header states them: after the 8-byte tag, transponders, TV
    # programs, radio programs, satellites.
    with open(list_file, "rb") as f:
        head = f.read(24)
    tps, tv, radio, sats = struct.unpack_from("<4i", head, 8)
    env = dict(os.environ, QT_ACCESSIBILITY="1",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb", HOME=home,
               XDG_CONFIG_HOME=os.path.join(home, "config"),
               XDG_RUNTIME_DIR=os.path.join(home, "run"))
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
    env.pop("QT_LOGGING_RULES", None)
    bus_pid = None
    display = None
    xvfb = None
    try:
        # On a busy machine the server takes a while to listen; the editor started before
        # it would find no display.
        xvfb, display = start_xvfb(60)
        if display is None:
            print("FAIL: the virtual X server did not start within 60 s")
            return 1
        env["DISPLAY"] = display
        out = subprocess.run(["dbus-launch", "--sh-syntax"], capture_output=True, text=True,
                             env=env).stdout
        for line in out.splitlines():
            if line.startswith("DBUS_") and "=" in line:
                k, v = line.split("=", 1)
                env[k] = v.rstrip(";").strip("'")
        bus_pid = env.get("DBUS_SESSION_BUS_PID")
        if "DBUS_SESSION_BUS_ADDRESS" not in env:
            skip("dbus-launch started no session bus")
        os.environ.update({k: env[k] for k in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS")})
        procs.append(subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"], env=env,
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        # The editor asks the session bus for the accessibility bus once, as it starts.
        if not shutil.which("dbus-send"):
            time.sleep(2)  # dbus-x11 brings it; without it, only a guess
        elif not wait_for(lambda: bus_name_owned(env, "org.a11y.Bus"), 60):
            print("FAIL: the accessibility bus launcher did not start within 60 s")
            return 1
        app_log = open(os.path.join(home, "qvt.log"), "wb")
        app = subprocess.Popen([qvt, list_file], env=env, stdout=app_log,
                               stderr=subprocess.STDOUT)
        procs.append(app)
        import pyatspi

        # Wait for the window to reach the tree, with its counters filled. A start under
        # load (a build on every core) takes many times its usual second. The bindings
        # keep what they read of each accessible and learn of changes from events, which
        # only arrive while the event loop runs: so the loop runs between the looks, and
        # each look reads the application afresh, or a counter read while it still said 0
        # would say 0 forever.
        window = None
        seen = set()
        deadline = time.time() + 120
        while time.time() < deadline and window is None:
            pump(lambda: False, 1)
            desk = pyatspi.Registry.getDesktop(0)
            for i in range(desk.childCount):
                a = desk.getChildAtIndex(i)
                if a is None:
                    continue
                try:
                    a.clear_cache()
                except Exception:
                    pass
                for node in walk(a):
                    try:
                        if node.name.startswith("Satellites: "):
                            seen.add(node.name)
                        if node.name.startswith("Satellites: %d" % sats):
                            window = a
                            break
                    except Exception:
                        pass
                if window:
                    break
        if window is None:
            print("FAIL: no window with the counter 'Satellites: %d' appeared in the tree "
                  "within 120 s (counters seen: %s; the editor %s)"
                  % (sats, ", ".join(sorted(seen)) or "none",
                     "still runs" if app.poll() is None else "ended with %s" % app.returncode))
            app_log.flush()
            with open(app_log.name, "rb") as f:
                said = f.read()[-2000:].decode(errors="replace").strip()
            if said:
                print("The editor said:\n" + said)
            return 1

        nodes = []
        for node in walk(window):
            try:
                nodes.append((node.getRoleName(), node.name or "", visible_text(node)))
            except Exception:
                pass
        names = [n for _, n, _ in nodes]
        failures = []
        expected = ["Satellites: %d" % sats, "Transponders: %d" % tps, "TV programs: %d" % tv,
                    "Radio programs: %d" % radio, "TV and radio programs: %d" % (tv + radio),
                    "Current file: %s" % os.path.basename(list_file)]
        for want in expected:
            if want not in names:
                failures.append("no accessible named %r" % want)
        for want in ("TV", "Radio", "TV/Radio"):
            if not any(r == "radio button" and n == want for r, n, _ in nodes):
                failures.append("no radio button named %r" % want)
        # Whatever shows a text is named by it, so speech control finds it by what it says.
        checked = 0
        for role, name, text in nodes:
            if role not in ("push button", "radio button", "check box", "label"):
                continue
            shown = plain(text)
            if not shown:
                continue
            checked += 1
            if shown not in name:
                failures.append("%s shows %r but is named %r" % (role, shown, name))
        # The accessible found above is the application: its windows, and the menus it opens.
        failures += check_menus(window, pyatspi)
        dialog_failures, dialogs_read = check_dialogs(window, pyatspi, env)
        failures += dialog_failures
        for f in failures:
            print("FAIL: " + f)
        for want in expected:
            print("%s: %s" % ("found" if want in names else "missing", want))
        if checked:
            print("%d accessibles expose a visible text; each is named by it" % checked)
        else:
            print("the bridge exposes no text of buttons and labels, so their names are "
                  "checked through QAccessible (tst_mainframe) instead")
        print("dialogs read: %s" % ", ".join(dialogs_read))
        print("FAILED" if failures else "PASSED: %d accessibles read" % len(nodes))
        return 1 if failures else 0
    finally:
        for p in reversed(procs):
            p.kill()
            p.wait()
        if bus_pid:
            try:
                os.kill(int(bus_pid), 9)
            except (OSError, ValueError):
                pass
        # The accessibility bus launcher leaves its own dbus-daemon, named after the display.
        tag = "at-spi/bus_%s" % display.lstrip(":") if display else None
        for pid in os.listdir("/proc") if tag else []:
            if not pid.isdigit():
                continue
            try:
                cmd = open("/proc/%s/cmdline" % pid, "rb").read().replace(b"\0", b" ").decode(
                    errors="replace")
            except OSError:
                continue
            if "dbus-daemon" in cmd and (tag + " ") in (cmd + " "):
                try:
                    os.kill(int(pid), 9)
                except OSError:
                    pass
        # Asked to end, the X server removes its socket and lock; killed, it leaves them.
        if xvfb is not None:
            xvfb.terminate()
            try:
                xvfb.wait(10)
            except subprocess.TimeoutExpired:
                xvfb.kill()
                xvfb.wait()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
