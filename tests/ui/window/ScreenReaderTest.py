#!/usr/bin/python3
"""The program as a screen reader meets it, through AT-SPI as Orca reads it.

The program runs on an X server of its own (Xvfb) with a private session bus
and accessibility bus (at-spi2-core's bus launcher and registry), and the
service on loopback (build/wassrd). Keys go in through xdotool; names, roles,
states, the focus and the events come back through pyatspi.

Usage: ScreenReaderTest.py <build folder>. Exits 77 (skipped) when a tool
is missing.
"""

import importlib.util
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.parse
import urllib.request

SKIPPED = 77
WAIT_SECONDS = 15
EVENTS = ("object:property-change:accessible-name", "object:text-changed:insert",
          "object:state-changed:focused")
BUILD = os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 1 else "build"
LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
DATE = re.compile(r"\d{4}/\d{2}/\d{2}( \d{1,2}:\d{2}:\d{2})?")


def missing_tool():
    for tool in ("Xvfb", "dbus-daemon", "xdotool"):
        if not shutil.which(tool):
            return tool
    if not os.access(LAUNCHER, os.X_OK):
        return "at-spi2-core"
    # Not imported here: pyatspi binds to the bus it finds when first imported.
    if importlib.util.find_spec("pyatspi") is None:
        return "python3-pyatspi"
    return None


def wait_for(check, seconds=WAIT_SECONDS):
    """The first true value check() gives within the time; None without one."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        pump()
        value = check()
        if value:
            return value
        time.sleep(0.05)
    return None


def pump():
    """Delivers the events that came in to the listeners."""
    from gi.repository import GLib

    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


class Desktop:
    """Xvfb, the two buses, the service and the program, ended in reverse order."""

    def __init__(self):
        self.processes = []
        self.folder = tempfile.mkdtemp(prefix="quorbel-a11y-")
        runtime = os.path.join(self.folder, "run")
        os.mkdir(runtime, 0o700)
        xvfb = self.start(["Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24",
                           "-nolisten", "tcp"])
        self.env = dict(os.environ, DISPLAY=":" + xvfb.stdout.readline().strip(),
                        XDG_RUNTIME_DIR=runtime, HOME=self.folder)
        self.env.pop("XDG_CURRENT_DESKTOP", None)
        bus = self.start(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                          "--print-address=1"])
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        self.start([LAUNCHER, "--launch-immediately"], output=False)
        # pyatspi finds the accessibility bus through the session bus it is
        # told of when it is first imported.
        os.environ.update(self.env)
        service = self.start([os.path.join(BUILD, "wassrd"), "--port", "0", "--user", "demo",
                              "--password", "demo", "--rate", "0"])
        self.base = "http://127.0.0.1:" + service.stdout.readline().strip()

    def start(self, args, env=None, output=True):
        process = subprocess.Popen(args, env=env or getattr(self, "env", None),
                                   stdout=subprocess.PIPE if output else subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, text=True)
        self.processes.append(process)
        return process

    def start_program(self):
        program = os.path.join(self.folder, "program")
        os.mkdir(program)
        for name in ("quorbel", "quorbel_sound.so"):
            shutil.copy(os.path.join(BUILD, name), program)
        with open(os.path.join(program, "quorbel.ini"), "w", encoding="utf-8") as ini:
            ini.write("[Account]\nUsername=demo\nPassword=demo\n[Server]\n")
            for key in ("ApiURL", "TwitterApiURL", "WebURL", "MakerURL"):
                ini.write(f"{key}={self.base}\n")
            # No fetch of its own while a test runs: each one asks when it wants news.
            ini.write(f"ShortURLPrefix={self.base}/s/\n[Update]\nInterval=86400\n")
        env = dict(self.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                   LANG="C.UTF-8", LC_TIME="ja_JP.UTF-8")
        env.pop("LC_ALL", None)
        self.start([os.path.join(program, "quorbel")], env=env, output=False)

    def post(self, user, text):
        query = urllib.parse.urlencode({"user": user, "text": text})
        urllib.request.urlopen(urllib.request.Request(f"{self.base}/admin/post?{query}",
                                                      method="POST"), timeout=10).read()

    def keys(self, *keys):
        for key in keys:
            subprocess.run(["xdotool", "key", "--clearmodifiers", key], env=self.env, check=True)
            time.sleep(0.15)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "30", text], env=self.env, check=True)

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, check=True, text=True,
                              capture_output=True).stdout.strip()

    def end(self):
        for process in reversed(self.processes):
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
        shutil.rmtree(self.folder, ignore_errors=True)


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def find(root, role, name=None):
    """The first node of the role (and the name, or a name matching it when a pattern)."""
    for node in walk(root):
        if node.getRoleName() != role:
            continue
        if name is None or node.name == name or (
                isinstance(name, re.Pattern) and name.fullmatch(node.name)):
            return node
    return None


def has_state(node, state):
    return node.getState().contains(state)


class ScreenReaderTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.desktop = Desktop()
        import pyatspi

        cls.atspi = pyatspi
        cls.events = []
        pyatspi.Registry.registerEventListener(cls.events.append, *EVENTS)
        cls.desktop.start_program()
        cls.app = wait_for(lambda: next(
            (a for a in pyatspi.Registry.getDesktop(0) if a is not None and a.name == "Quorbel"),
            None), 60)
        if cls.app is None:
            cls.desktop.end()
            raise unittest.SkipTest("the program did not appear on the accessibility bus")
        cls.frame = wait_for(lambda: find(cls.app, "frame", re.compile("Quorbel.*")))
        window = cls.desktop.xdotool("search", "--sync", "--name", "^Quorbel")
        cls.desktop.xdotool("windowfocus", "--sync", window.splitlines()[0])
        # The first fetch has filled the timeline.
        wait_for(lambda: cls.timeline().childCount > 10)

    @classmethod
    def tearDownClass(cls):
        cls.atspi.Registry.deregisterEventListener(cls.events.append, *EVENTS)
        cls.desktop.end()

    @classmethod
    def timeline(cls):
        return find(cls.frame, "tree", "タイムライン")

    def focused(self):
        return next((n for n in walk(self.frame)
                     if has_state(n, self.atspi.STATE_FOCUSED)), None)

    def focused_role(self):
        node = self.focused()
        return (node.getRoleName(), node.name) if node else None

    def selected_tab(self):
        # The strip is named after its current tab.
        return find(self.frame, "page tab list").name

    def first_panel(self):
        status = find(self.frame, "status bar")
        return wait_for(lambda: status and next((n for n in walk(status)
                                                 if n.getRoleName() == "label"), None))

    def selected_cell(self):
        table = self.timeline().queryTable()
        rows = table.getSelectedRows()
        return table.getAccessibleAt(rows[0], 0) if rows else None

    def selected_row(self):
        """What a reader reading the selected row hears: its cells in turn."""
        table = self.timeline().queryTable()
        rows = table.getSelectedRows()
        return "、".join(table.getAccessibleAt(rows[0], c).name
                        for c in range(table.nColumns)) if rows else None

    def to_timeline(self):
        self.desktop.keys("ctrl+shift+t")
        self.assertTrue(wait_for(lambda: (f := self.focused()) is not None and
                                 f.getRoleName() in ("tree", "table cell", "tree item")),
                        self.focused_role())

    def test_every_key_passes_over_hidden_tabs(self):
        self.to_timeline()
        # Shown by default: タイムライン, 返信, 注目, お気に入り, 検索.
        for keys, caption in [("ctrl+Tab", "返信"), ("ctrl+Tab", "注目"),
                              ("ctrl+Tab", "お気に入り"), ("ctrl+Tab", "検索"),
                              ("ctrl+Tab", "タイムライン"), ("ctrl+shift+Tab", "検索"),
                              ("ctrl+shift+Tab", "お気に入り")]:
            self.desktop.keys(keys)
            # The caption, or with its news mark: never 注目2 for 注目.
            self.assertTrue(wait_for(lambda: re.fullmatch(re.escape(caption) + r"(\(\*\))?",
                                                          self.selected_tab())),
                            f"{keys}: {self.selected_tab()}")
        self.to_timeline()

    def test_a_menu_opened_with_keys_acts_on_the_list_that_had_the_focus(self):
        def menu(title):
            # The menu bar's entry holds the popup menu itself.
            entry = find(find(self.frame, "menu bar"), "menu item", title)
            return entry[0] if entry is not None and entry.childCount else None

        for menu_keys, title, entries in [
                ("alt+e", "編集(E)", ["ユーザIDをコピー(I)", "ヒトコトをコピー(S)",
                                     "ヒトコトURLをコピー(L)", "ユーザIDを検索(N)"]),
                ("alt+d", "操作(D)", ["ヒトコトページ(P)", "イイネ!に追加(V)..."])]:
            self.to_timeline()
            self.desktop.keys("Home", menu_keys)
            # Looked up afresh on each try: the nodes stand for the menu as
            # it is when asked.
            self.assertTrue(wait_for(lambda: (m := menu(title)) is not None and
                                     has_state(m, self.atspi.STATE_SHOWING)), title)
            for entry in entries:
                item = wait_for(lambda: (i := find(menu(title), "menu item", entry)) is not None
                                and has_state(i, self.atspi.STATE_SHOWING) and i)
                self.assertTrue(item, entry)
                self.assertTrue(has_state(item, self.atspi.STATE_ENABLED), f"{entry} is greyed")
            self.desktop.keys("Escape", "Escape")
            self.assertTrue(wait_for(lambda: not has_state(menu(title), self.atspi.STATE_SHOWING)),
                            f"{title} stays open")

    def test_each_row_is_read_whole_and_the_columns_have_names(self):
        self.to_timeline()
        timeline = self.timeline()
        table = timeline.queryTable()
        self.assertEqual(["ユーザ", "ヒトコト"],
                         [table.getColumnHeader(c).name for c in range(table.nColumns)])
        self.desktop.keys("Home")
        spoken = []
        for _ in range(3):
            self.desktop.keys("Down")
            wait_for(lambda: False, 0.5)
            cell = self.selected_cell()
            self.assertIsNotNone(cell)
            row = table.getSelectedRows()[0]
            author, text = (table.getAccessibleAt(row, c) for c in range(2))
            # Read in turn, the cells say each part once: no date in the
            # author's cell, the text and its date in the other.
            self.assertFalse(any(DATE.fullmatch(p) for p in author.name.split("、")), author.name)
            self.assertNotIn(author.name, text.name)
            self.assertTrue(DATE.fullmatch(text.name.split("、")[-1]), text.name)
            spoken.append(self.selected_row())
        self.assertEqual(3, len(set(spoken)), "each row reads its own text")

    def test_the_detail_text_tells_of_the_row_now_selected_only(self):
        self.to_timeline()
        self.desktop.keys("Home")
        detail = find(self.frame, "text", "ヒトコト")
        for _ in range(2):
            wait_for(lambda: False, 0.5)
            del self.events[:]
            self.desktop.keys("Down")
            wait_for(lambda: False, 1)
            shown = detail.queryText().getText(0, -1)
            inserted = [e.any_data for e in self.events
                        if e.type == "object:text-changed:insert" and e.source == detail]
            self.assertTrue(inserted)
            self.assertEqual({shown}, set(inserted))

    def test_the_links_of_the_detail_text_are_links_to_focus_and_press(self):
        address = "http://example.jp/page"
        text = f"見て {address} と @taro です"
        self.desktop.post("hanako", text)
        self.to_timeline()
        self.desktop.keys("ctrl+r")
        self.desktop.keys("Home")
        self.assertTrue(wait_for(lambda: (r := self.selected_row()) and text in r),
                        self.selected_row())

        # Looked up afresh each time: the links are made anew with each text.
        def detail():
            return find(self.frame, "text", "ヒトコト")

        def link(name):
            return find(detail(), "link", name)

        self.assertTrue(wait_for(lambda: detail().queryText().getText(0, -1) == text))
        self.assertEqual([("link", address), ("link", "taro")],
                         [(n.getRoleName(), n.name) for n in detail()])
        area = detail().queryComponent().getExtents(self.atspi.DESKTOP_COORDS)
        for name in (address, "taro"):
            box = link(name).queryComponent().getExtents(self.atspi.DESKTOP_COORDS)
            self.assertTrue(box.width > 0 and box.height > 0, name)
            self.assertTrue(area.x <= box.x and box.x + box.width <= area.x + area.width and
                            area.y <= box.y and box.y + box.height <= area.y + area.height,
                            f"{name} lies outside the text")

        # Tab goes through the author's name into the text, then to its first link.
        for _ in range(3):
            if has_state(detail(), self.atspi.STATE_FOCUSED):
                break
            self.desktop.keys("Tab")
        self.assertTrue(wait_for(lambda: has_state(detail(), self.atspi.STATE_FOCUSED)),
                        self.focused_role())
        del self.events[:]
        self.desktop.keys("Tab")
        self.assertTrue(wait_for(lambda: has_state(link(address), self.atspi.STATE_FOCUSED)),
                        self.focused_role())
        self.assertFalse(has_state(link("taro"), self.atspi.STATE_FOCUSED))
        self.assertTrue(wait_for(lambda: any(
            e.type == "object:state-changed:focused" and e.detail1 == 1 and
            e.source.getRoleName() == "link" and e.source.name == address
            for e in self.events)), "the link's focus was announced")

        # Pressed, the link opens as Enter would; with no browser here the
        # status bar says so.
        panel = self.first_panel()
        link(address).queryAction().doAction(0)
        failed = f"「{address}」を開けませんでした。ブラウザを起動できません"
        self.assertTrue(wait_for(lambda: panel.name == failed), panel.name)
        self.to_timeline()

    def test_news_is_heard_in_the_status_bar_and_the_counter_says_what_it_counts(self):
        # A window so narrow that the status-bar panel cuts its text.
        window = self.desktop.xdotool("search", "--name", "^Quorbel").splitlines()[0]
        self.desktop.xdotool("windowsize", "--sync", window, "400", "500")
        panel = self.first_panel()
        del self.events[:]
        self.desktop.post("hanako", "ニュースです")
        self.to_timeline()
        self.desktop.keys("ctrl+r")
        done = "フレンド・タイムライン取得終了 (1件)"
        self.assertTrue(wait_for(lambda: panel.name == done), panel.name)
        self.assertTrue(wait_for(lambda: any(
            e.type == "object:property-change:accessible-name" and e.source == panel and
            e.source.name == done for e in self.events)), "the message was announced")
        # The new row reads its mark in words.
        self.desktop.keys("Home")
        self.assertTrue(wait_for(lambda: (c := self.selected_cell()) and
                                 c.name.endswith("新着") and "ニュースです" in self.selected_row()),
                        self.selected_row())

        self.desktop.keys("ctrl+shift+s")
        counter = find(self.frame, "label", re.compile("文字数 .*"))
        self.assertIsNotNone(counter, "the counter says what it counts")
        self.desktop.type("abc")
        self.assertTrue(wait_for(lambda: counter.name == "文字数 3"), counter.name)
        self.desktop.keys("ctrl+a", "BackSpace")
        self.desktop.xdotool("windowsize", "--sync", window, "800", "600")


if __name__ == "__main__":
    tool = missing_tool()
    if tool:
        print(f"skipped: {tool} is not installed")
        sys.exit(SKIPPED)
    result = unittest.main(exit=False, verbosity=2).result
    sys.exit(0 if result.wasSuccessful() else 1)
