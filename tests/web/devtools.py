"""A small DevTools-protocol client for headless Chromium: start the browser on its own profile,
load a page, read its console, send touches, keys and clicks, take screenshots.

Uses Debian's python3-websocket; run with /usr/bin/python3.
"""
import base64
import json
import os
import shutil
import subprocess
import tempfile
import time
import urllib.request

import websocket  # Debian python3-websocket

FLAGS = [
    "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--disable-default-apps", "--no-default-browser-check", "--remote-debugging-port=0",
    # WebGL 2 without a GPU: ANGLE on SwiftShader, asked for by name.
    "--enable-unsafe-swiftshader",
]


def find_browser():
    for name in ("chromium", "chromium-headless-shell", "chromium-browser"):
        path = shutil.which(name)
        if path:
            return path
    raise RuntimeError("no Chromium here: scripts/bootstrap web installs it")


class Browser:
    """One Chromium with one page; `profile` keeps IndexedDB across a restart."""

    def __init__(self, profile, size=(1280, 720), cores=None):
        self.profile = profile
        self.size = size
        os.makedirs(profile, exist_ok=True)
        port_file = os.path.join(profile, "DevToolsActivePort")
        if os.path.exists(port_file):
            os.remove(port_file)
        flags = FLAGS + [f"--user-data-dir={profile}", f"--window-size={size[0]},{size[1]}"]
        if os.geteuid() == 0:
            flags.append("--no-sandbox")  # Chromium will not start as root with its sandbox
        self.stderr = open(profile + ".stderr.log", "ab")
        command = [find_browser()] + flags + ["about:blank"]
        if cores:
            command = ["taskset", "-c", cores] + command
        self.proc = subprocess.Popen(command, stdout=self.stderr, stderr=self.stderr)
        deadline = time.time() + 60
        while not os.path.exists(port_file) or os.path.getsize(port_file) == 0:
            if time.time() > deadline or self.proc.poll() is not None:
                self.close()
                raise RuntimeError("Chromium did not open its DevTools port")
            time.sleep(0.05)
        port = int(open(port_file).read().split()[0])
        targets = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list"))
        page = next(t for t in targets if t["type"] == "page")
        self.ws = websocket.create_connection(page["webSocketDebuggerUrl"], suppress_origin=True,
                                              timeout=60)
        self.next_id = 0
        self.console = []  # (kind, text): console calls, exceptions, browser log entries
        self.send("Runtime.enable")
        self.send("Page.enable")
        self.send("Log.enable")
        # New headless: the window size is the outer window; pin the page's viewport as well.
        self.send("Emulation.setDeviceMetricsOverride", width=size[0], height=size[1],
                  deviceScaleFactor=1, mobile=False)

    def _take(self, msg):
        method = msg.get("method")
        if method == "Runtime.consoleAPICalled":
            p = msg["params"]
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in p["args"])
            self.console.append((p["type"], text))
        elif method == "Runtime.exceptionThrown":
            d = msg["params"]["exceptionDetails"]
            text = d.get("exception", {}).get("description", d.get("text", ""))
            self.console.append(("exception", text))
        elif method == "Log.entryAdded":
            e = msg["params"]["entry"]
            self.console.append(("log-" + e.get("level", ""), e.get("text", "")))

    def _recv(self, timeout):
        self.ws.settimeout(max(timeout, 0.001))
        try:
            msg = json.loads(self.ws.recv())
        except websocket.WebSocketTimeoutException:
            return None
        self._take(msg)
        return msg

    def send(self, method, **params):
        self.next_id += 1
        my_id = self.next_id
        self.ws.send(json.dumps({"id": my_id, "method": method, "params": params}))
        deadline = time.time() + 60
        while time.time() < deadline:
            msg = self._recv(deadline - time.time())
            if msg is not None and msg.get("id") == my_id:
                if "error" in msg:
                    raise RuntimeError(f"{method}: {msg['error']}")
                return msg.get("result", {})
        raise RuntimeError(f"no answer to {method}")

    def pump(self, seconds):
        end = time.time() + seconds
        while time.time() < end:
            self._recv(end - time.time())

    def evaluate(self, expression):
        r = self.send("Runtime.evaluate", expression=expression, returnByValue=True,
                      awaitPromise=True)
        if "exceptionDetails" in r:
            raise RuntimeError(f"{expression}: {r['exceptionDetails']}")
        return r["result"].get("value")

    def wait_for(self, what, test, timeout=60, step=0.1):
        """Calls test() until it returns something true; fails after `timeout` seconds."""
        end = time.time() + timeout
        while True:
            value = test()
            if value:
                return value
            if time.time() > end:
                raise AssertionError(f"timed out after {timeout} s waiting for {what}")
            self.pump(step)

    def wait_console(self, needle, timeout=60, start=0):
        return self.wait_for(f"console line {needle!r}",
                             lambda: next((i + 1 for i, (_, t) in enumerate(self.console[start:], start)
                                           if needle in t), None), timeout)

    def navigate(self, url):
        self.send("Page.navigate", url=url)

    def screenshot(self, path):
        data = self.send("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    def touch(self, kind, points):
        """kind: touchStart, touchMove, touchEnd; points: [(id, x, y)] in CSS pixels."""
        self.send("Input.dispatchTouchEvent", type=kind,
                  touchPoints=[{"x": x, "y": y, "id": i} for i, x, y in points])

    def tap(self, x, y, finger=1):
        self.touch("touchStart", [(finger, x, y)])
        self.pump(0.15)
        self.touch("touchEnd", [])

    def click(self, x, y):
        self.send("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
        self.send("Input.dispatchMouseEvent", type="mousePressed", x=x, y=y, button="left",
                  clickCount=1)
        self.pump(0.1)
        self.send("Input.dispatchMouseEvent", type="mouseReleased", x=x, y=y, button="left",
                  clickCount=1)

    def key(self, key, code, vk, down=True):
        kind = "rawKeyDown" if down else "keyUp"
        self.send("Input.dispatchKeyEvent", type=kind, key=key, code=code,
                  windowsVirtualKeyCode=vk, nativeVirtualKeyCode=vk)

    def errors(self):
        """Console errors and uncaught exceptions seen so far."""
        return [t for k, t in self.console if k in ("error", "exception", "log-error", "assert")]

    def close(self):
        try:
            self.send("Browser.close")
        except Exception:
            pass
        try:
            self.proc.wait(15)
        except subprocess.TimeoutExpired:
            self.proc.kill()  # our own child, by its pid
            self.proc.wait(15)
        self.stderr.close()


def fresh_profile(parent, name):
    path = os.path.join(parent, name)
    shutil.rmtree(path, ignore_errors=True)
    return path
