#!/usr/bin/python3
"""The browser build played in headless Chromium over the DevTools protocol.

  web_test.py PAGE_FOLDER CASE [--golden PNG] [--work DIR]
CASE: menu (loads, reaches the menu, draws it like the desktop), level (touches start level 1 and
walk the mother, and the page is heard), saves (a claimed reward and a bought car survive a reload), corrupt (an
unreadable store is set aside with a notice), measure (load time and frame rates, printed).
Every case fails on a console error or an uncaught exception in the page.
"""
import argparse
import json
import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from devtools import Browser, fresh_profile  # noqa: E402
from page_server import PageServer  # noqa: E402

SIZE = (1280, 720)


class Page:
    """The game's page in one browser, asked through its fd_web_probe export."""

    def __init__(self, server, profile):
        self.server = server
        self.browser = Browser(profile, SIZE)

    def open(self):
        self.mark = len(self.browser.console)
        self.t0 = time.time()
        self.browser.navigate(self.server.url("familyday.html?test"))
        self.browser.wait_console("familyday: first frame", timeout=90, start=self.mark)
        self.first_frame = time.time() - self.t0

    def ask(self, query):
        text = self.browser.evaluate(
            "Module.fdGame ? Module.ccall('fd_web_probe', 'string', ['number', 'string'], "
            f"[Module.fdGame, {json.dumps(query)}]) : '{{\"error\":\"not started\"}}'")
        return json.loads(text)

    def wait_active(self, target, timeout=60):
        self.browser.wait_for(f"{target} active", lambda: self.ask(f"active {target}").get("active"),
                              timeout)

    def wait_pref(self, key, value, timeout=30):
        self.browser.wait_for(f"save {key} = {value}",
                              lambda: self.ask(f"pref {key}").get("int") == value, timeout)

    def centre(self, target):
        r = self.ask(f"rect {target}")
        if "error" in r:
            raise AssertionError(f"no rect for {target}: {r['error']}")
        return r["x"], r["y"]

    def tap(self, target, finger=1):
        x, y = self.centre(target)
        self.browser.tap(x, y, finger)
        self.browser.pump(0.2)

    def tap_until(self, target, what, done, timeout=60):
        """Taps `target` until done() (a panel sliding in takes touches once it is in place)."""
        def step():
            if done():
                return True
            try:
                self.tap(target)
            except AssertionError as e:
                # The last touch may still be taking effect: a scene that loaded since has no
                # `target` any more.
                if "no object" not in str(e):
                    raise
            self.browser.pump(0.5)
            return done()
        self.browser.wait_for(what, step, timeout, step=0.1)

    def wait_saved(self):
        """Waits for the copy to IndexedDB that a write starts."""
        start = len(self.browser.console)
        self.browser.pump(0.1)
        self.browser.wait_for("the saves copied to IndexedDB", lambda: (
            not self.browser.evaluate("Module.fdSaveCopy.busy || Module.fdSaveCopy.again")
            and any("saves copied" in t for _, t in self.browser.console[start - 1:])), 30)

    def close(self):
        self.browser.close()

    def to_main_panel(self):
        """A first run: the privacy notice accepted and day 1 of the calendar claimed by touch,
        until the main panel is in front (the notice lies over the calendar)."""
        def step():
            if self.ask("active #privacyPanel").get("active"):
                self.tap("#privacyAccept")
            elif self.ask("active #dailyRewards/Calendar").get("active"):
                # Claimed, it stays shut; unclaimed, the menu opens it again.
                claim = self.ask("active #dailyRewards/Calendar/Claim").get("active")
                self.tap("#dailyRewards/Calendar/" + ("Claim" if claim else "Close"))
            else:
                self.browser.pump(0.3)
                return (self.ask("active #mainPanel").get("active") and
                        not self.ask("active #dailyRewards/Calendar").get("active"))
            self.browser.pump(0.3)
            return False
        self.browser.wait_for("the main panel in front", step, 60, step=0.1)

    def check_no_errors(self):
        # Chromium's own note that it declined a preventDefault on a touch it had already let
        # scroll (DevTools touches are not cancelable) is not the page's fault.
        errors = [e for e in self.browser.errors()
                  if not e.startswith("Ignored attempt to cancel a touch")]
        if errors:
            raise AssertionError("console errors:\n  " + "\n  ".join(errors))


def compare(shot, golden, tolerance):
    from PIL import Image, ImageChops, ImageStat
    a = Image.open(shot).convert("RGB")
    b = Image.open(golden).convert("RGB")
    if a.size != b.size:
        raise AssertionError(f"{shot} is {a.size}, {golden} is {b.size}")
    diff = ImageChops.difference(a, b)
    mean = sum(ImageStat.Stat(diff).mean) / 3
    # Share of pixels off by more than a small step (antialiasing and float rounding differ).
    far = sum(1 for v in diff.convert("L").getdata() if v > 24) / (a.size[0] * a.size[1])
    print(f"menu picture against the desktop's: mean difference {mean:.2f}/255, "
          f"{100 * far:.2f}% of pixels off by more than 24")
    if mean > tolerance or far > 0.05:
        raise AssertionError(f"the page's menu differs from the desktop picture {golden}")


def case_menu(page, args):
    page.open()
    # A first run: the privacy notice over the reward calendar, as on the desktop.
    page.wait_active("#dailyRewards/Calendar")
    page.browser.pump(1.2)
    shot = os.path.join(args.work, "menu.png")
    page.browser.screenshot(shot)
    compare(shot, args.golden, tolerance=6.0)


def start_level_one(page):
    """Play, career, the first card, by touch; then waits for the walking stick."""
    active = lambda t: page.ask(f"active {t}").get("active")  # noqa: E731
    page.tap_until("#play", "the mode selection", lambda: active("#modeSelection"))
    # The interstitial's loading overlay comes and goes first.
    page.browser.wait_for("the career button free to touch",
                          lambda: not page.ask("active #adsLoading").get("active", True), 30)
    page.tap_until("#career", "the level selection", lambda: active("#levelSelection"))
    page.tap_until("#cardPlay0", "level 1 loading", lambda: not active("#levelSelection"))
    page.wait_active("#tcz", timeout=90)
    # An interstitial that finished loading in time lies over the level: closed as a player would.
    if active("/AdsOverlay/Video"):
        page.tap_until("/AdsOverlay/Video/Close", "the interstitial closed",
                       lambda: not active("/AdsOverlay/Video"))


def case_level(page, args):
    page.open()
    page.wait_active("#dailyRewards/Calendar")
    page.to_main_panel()
    start_level_one(page)
    state = page.browser.evaluate(AUDIO_TAP)
    if state != "running":
        raise AssertionError(f"the page's sound is not running after touches: {state}")
    start = page.ask("position @PlayerHandler.Mother")
    # A finger held on the walking stick, pushed up: she walks while it is held.
    x, y = page.centre("#tcz")
    b = page.browser
    b.touch("touchStart", [(7, x, y)])
    b.pump(0.1)
    for i in range(1, 11):
        b.touch("touchMove", [(7, x, y - 12 * i)])
        b.pump(0.03)
    # A second finger elsewhere at the same time must not stop her.
    b.touch("touchStart", [(7, x, y - 120), (8, SIZE[0] * 0.75, SIZE[1] * 0.5)])
    b.pump(1.0)
    b.touch("touchEnd", [])
    b.pump(0.3)
    end = page.ask("position @PlayerHandler.Mother")
    moved = ((end["x"] - start["x"]) ** 2 + (end["z"] - start["z"]) ** 2) ** 0.5
    print(f"the mother walked {moved:.2f} m under a held finger")
    if moved < 0.5:
        raise AssertionError(f"a held touch on the stick did not walk the mother: {start} -> {end}")
    check_heard(page, args)


def check_heard(page, args):
    """What the page played since AUDIO_TAP: not silence; written to a WAV file to listen to."""
    tap = page.browser.evaluate("Module.fdAudioTap")
    windows = tap["windows"]
    loud = [w for w in windows if w[0] > 1e-3]
    wav = os.path.join(args.work, "heard.wav")
    write_wav(wav, tap["rate"], tap["samples"])
    print(f"sound: {len(windows)} tenths of a second heard, {len(loud)} not silent, loudest rms "
          f"{max((w[0] for w in windows), default=0):.3f}, peak "
          f"{max((w[1] for w in windows), default=0):.3f} ({wav})")
    if not loud:
        raise AssertionError("the page played nothing but silence")


# Taps what every sound the page plays passes through, once SDL has opened its audio: 1/10 s
# windows of (rms, peak), and the samples themselves for a WAV file.
AUDIO_TAP = """(() => {
  const sdl = Module.SDL2 && Module.SDL2.audio;
  if (!sdl || !sdl.scriptProcessorNode) return 'no audio node';
  const ctx = Module.SDL2.audioContext;
  const tap = ctx.createScriptProcessor(4096, 2, 2);
  const rec = Module.fdAudioTap = { rate: ctx.sampleRate, windows: [], samples: [] };
  tap.onaudioprocess = e => {
    const l = e.inputBuffer.getChannelData(0), r = e.inputBuffer.getChannelData(1);
    const step = Math.floor(rec.rate / 10);
    for (let i = 0; i < l.length; i += step) {
      let sum = 0, peak = 0;
      for (let j = i; j < Math.min(i + step, l.length); ++j) {
        const v = (l[j] + r[j]) / 2; sum += v * v; peak = Math.max(peak, Math.abs(v));
      }
      rec.windows.push([Math.sqrt(sum / Math.min(step, l.length - i)), peak]);
    }
    if (rec.samples.length < rec.rate * 8) for (let j = 0; j < l.length; ++j) rec.samples.push((l[j] + r[j]) / 2);
  };
  sdl.scriptProcessorNode.connect(tap);
  tap.connect(ctx.destination);  // a processor runs only when it leads somewhere; it outputs silence
  return ctx.state;
})()"""


def write_wav(path, rate, samples):
    import struct
    import wave
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(int(rate))
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, v)) * 32767)) for v in samples))


def case_saves(page, args):
    page.open()
    page.wait_active("#dailyRewards/Calendar")
    page.to_main_panel()  # accepts the privacy notice and claims day 1 by touch
    page.wait_pref("Next_Reward_Index", 1)
    page.wait_pref("Coins", 100)
    # Enough coins for the second car, then bought with touches.
    page.ask("set-pref Coins 2600")
    page.tap("#shopButton")
    page.wait_active("#shopPanel")
    page.tap("#shopPanel/Next")
    page.wait_active("#shopPanel/Buy")
    page.tap("#shopPanel/Buy")
    page.wait_pref("SelectedBus1", 1)
    page.wait_pref("Coins", 100)
    page.wait_saved()
    page.browser.send("Page.reload")
    page.open_after_reload = True
    page.mark = len(page.browser.console)
    page.browser.wait_console("familyday: first frame", timeout=90, start=page.mark)
    page.browser.wait_for("the game answering", lambda: "error" not in page.ask("pref Coins"), 30)
    for key, want in (("Next_Reward_Index", 1), ("SelectedBus1", 1), ("Coins", 100)):
        got = page.ask(f"pref {key}").get("int")
        if got != want:
            raise AssertionError(f"after a reload {key} is {got}, not {want}")
    if page.ask("active #dailyRewards/Calendar").get("active"):
        raise AssertionError("the claimed reward is offered again after a reload")
    print("a claimed reward and a bought car are still there after a reload")


def case_corrupt(page, args):
    page.open()
    page.wait_active("#dailyRewards/Calendar")
    store = page.ask("store")["file"]
    # The stored copy in IndexedDB made unreadable, as a damaged disk would.
    page.browser.evaluate(f"""new Promise(done => {{
        const f = {json.dumps(store)};
        for (const x of [f + '-wal', f + '-shm', f + '-journal']) {{ try {{ Module.FS.unlink(x); }} catch (e) {{}} }}
        Module.FS.writeFile(f, 'this is not a save file, just damaged bytes '.repeat(200));
        Module.FS.syncfs(false, err => done(String(err)));
    }})""")
    page.browser.send("Page.reload")
    page.mark = len(page.browser.console)
    page.browser.wait_console("familyday: first frame", timeout=90, start=page.mark)
    shown = page.browser.wait_for("the notice on the page", lambda: page.browser.evaluate(
        "(() => { const n = document.getElementById('notice');"
        " return getComputedStyle(n).display !== 'none' ? n.textContent : ''; })()"), 30)
    print("notice:", shown.strip())
    if "could not be read" not in shown or ".corrupt-" not in shown:
        raise AssertionError(f"the notice does not tell of the set-aside store: {shown!r}")
    names = page.browser.evaluate(f"Module.FS.readdir({json.dumps(os.path.dirname(store))})")
    if not any(".corrupt-" in n for n in names):
        raise AssertionError(f"no set-aside file beside the store: {names}")
    page.wait_active("#dailyRewards/Calendar")  # a fresh store: a first run again


def fps_over(page, seconds):
    f0 = page.ask("frames")["frames"]
    t0 = time.time()
    page.browser.pump(seconds)
    return (page.ask("frames")["frames"] - f0) / (time.time() - t0)


def case_measure(page, args):
    page.open()
    print(f"page load to first drawn frame: {1000 * page.first_frame:.0f} ms")
    page.wait_active("#dailyRewards/Calendar")
    print(f"menu: {fps_over(page, 5):.1f} fps")
    page.to_main_panel()
    start_level_one(page)
    print(f"level 1: {fps_over(page, 5):.1f} fps")


CASES = {"menu": case_menu, "level": case_level, "saves": case_saves, "corrupt": case_corrupt,
         "measure": case_measure}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("folder")
    ap.add_argument("case", choices=sorted(CASES))
    ap.add_argument("--golden")
    ap.add_argument("--work")
    args = ap.parse_args()
    args.work = args.work or tempfile.mkdtemp(prefix="familyday-web-")
    os.makedirs(args.work, exist_ok=True)
    server = PageServer(args.folder)
    page = Page(server, fresh_profile(args.work, f"profile-{args.case}"))
    try:
        CASES[args.case](page, args)
        page.check_no_errors()
    except AssertionError as e:
        shot = os.path.join(args.work, f"{args.case}-failed.png")
        try:
            page.browser.screenshot(shot)
        except Exception:
            pass
        print(f"FAIL {args.case}: {e}\n(picture: {shot})")
        for kind, text in page.browser.console:
            print(f"  console {kind}: {text[:300]}")
        return 1
    finally:
        page.close()
        server.close()
    print(f"PASS {args.case}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
