"""One run of the binary on one script, and what became of it."""

import os
import re
import shutil
import sqlite3
import subprocess
import tempfile
from dataclasses import dataclass

# Statuses the sanitizers exit with, so a report is told from the game's own statuses.
ASAN_STATUS = 66
UBSAN_STATUS = 67
SANITIZER_ENV = {
    "ASAN_OPTIONS": f"detect_leaks=1:halt_on_error=1:abort_on_error=0:exitcode={ASAN_STATUS}",
    "LSAN_OPTIONS": f"exitcode={ASAN_STATUS}",
    "UBSAN_OPTIONS": f"print_stacktrace=1:halt_on_error=1:exitcode={UBSAN_STATUS}",
}
SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                   "WARNING: AddressSanitizer", "ERROR: UndefinedBehaviorSanitizer")
# The notification the game's exit path publishes; the run ends 100 ms after it.
EXIT_MARK = "Sent SqlProxySaveAllData"
EXIT_DELAY_MS = 100
# The saved state's file in the data dir.
DATABASE = "org.tantrum.game.db"


@dataclass
class Outcome:
    kind: str          # "clean", "crash", "report", "hang" or "script-error"
    detail: str        # one line for people
    signature: str     # what must stay the same while a failing script is shortened
    events_run: int
    stderr: str = ""

    @property
    def failed(self):
        return self.kind != "clean"


@dataclass
class Target:
    binary: str
    assets: str


def first_game_frame(text):
    """The first stack frame inside the game's own sources, as "function file:line"."""
    for m in re.finditer(r"#\d+ 0x[0-9a-f]+ in (.+?) (/\S+:\d+)", text):
        func, where = m.group(1), m.group(2)
        if "/src/" in where or "/tools/" in where:
            return f"{func} {where.split('/src/')[-1]}"
    return ""


def classify(status, stderr, timed_out):
    if timed_out:
        return "hang", "no end within the timeout", "hang"
    marks = [line for line in stderr.splitlines() if any(m in line for m in SANITIZER_MARKS)]
    if marks or status in (ASAN_STATUS, UBSAN_STATUS):
        summary = next((l for l in stderr.splitlines() if l.startswith("SUMMARY:")),
                       marks[0] if marks else f"status {status}")
        frame = first_game_frame(stderr)
        head = re.sub(r"0x[0-9a-f]+", "", summary.split(" in ")[0])
        return "report", f"{summary.strip()} [{frame}]", f"report {head} {frame}"
    if status < 0:
        frame = first_game_frame(stderr)
        return "crash", f"signal {-status} [{frame}]", f"signal {-status}"
    if status == 2:
        line = stderr.strip().splitlines()[-1] if stderr.strip() else ""
        return "script-error", f"script refused: {line}", "script-error"
    if status != 0:
        line = stderr.strip().splitlines()[-1] if stderr.strip() else ""
        return "crash", f"status {status}: {line}", f"status {status}"
    return "clean", "", ""


def events_run(starts, log_path):
    """How many lines ran: all, unless the game exited by itself before the end."""
    try:
        with open(log_path, errors="replace") as f:
            for line in f:
                if EXIT_MARK in line:
                    t = float(line.split(" ", 1)[0])
                    return sum(1 for s in starts if s <= t + EXIT_DELAY_MS)
    except (OSError, ValueError):
        pass
    return len(starts)


def launch(target, cmd, work, timeout):
    """Runs one command with the sanitizers' options; (status, stderr, timed out)."""
    env = dict(os.environ, **SANITIZER_ENV)
    timed_out = False
    with open(os.path.join(work, "log.txt"), "w") as out, \
            open(os.path.join(work, "err.txt"), "w+") as err:
        proc = subprocess.Popen(cmd, stdout=out, stderr=err, env=env, start_new_session=True)
        try:
            status = proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            timed_out = True
            os.killpg(proc.pid, 9)
            status = proc.wait()
        err.seek(0)
        return status, err.read(), timed_out


def prime(target, data, state, work, timeout):
    """Gives a fresh data dir a saved state: a run that exits at once writes the file, whose
    rows then take the values of `state` (prisoner, health, clothes, sounds, screams, music).
    Returns the priming run's (status, stderr, timed out)."""
    script = os.path.join(work, "prime.txt")
    with open(script, "w") as f:
        f.write("wait 3000\nexit-request\nwait 300\n")
    result = launch(target, [target.binary, "--headless", "--quiet", "--assets", target.assets,
                             "--data-dir", data, "--script", script], work, timeout)
    if result[0] == 0 and not result[2]:
        path = os.path.join(data, DATABASE)
        if not os.path.exists(path):
            return 1, "the priming run saved no state\n", False
        prisoner, health, clothes, sounds, screams, music = state
        with sqlite3.connect(path) as db:
            db.execute("UPDATE prisoner SET current = ?, health = ?, clothes = ? WHERE id = 0",
                       (prisoner, health, clothes))
            db.execute("UPDATE settings SET sounds = ?, screams = ?, music = ? WHERE id = 0",
                       (sounds, screams, music))
        db.close()
    return result


def run(target, lines, starts, size, seed, timeout, keep_dir=None, state=None):
    """Runs `lines` on a fresh data dir at `size` (w, h) with the game's seed, the dir first
    given the saved `state` if there is one."""
    work = tempfile.mkdtemp(prefix="soak-")
    try:
        data = os.path.join(work, "data")
        if state is not None:
            status, stderr, timed_out = prime(target, data, state, work, timeout)
            if status != 0 or timed_out:
                kind, detail, signature = classify(status, stderr, timed_out)
                return Outcome(kind, "priming run: " + detail, signature, 0, stderr)
        script = os.path.join(work, "script.txt")
        with open(script, "w") as f:
            f.write("\n".join(lines) + "\n")
        log = os.path.join(work, "log.txt")
        cmd = [target.binary, "--headless", "--log-time", "--assets", target.assets,
               "--size", f"{size[0]}x{size[1]}", "--seed", str(seed),
               "--data-dir", data, "--script", script]
        status, stderr, timed_out = launch(target, cmd, work, timeout)
        kind, detail, signature = classify(status, stderr, timed_out)
        outcome = Outcome(kind, detail, signature, events_run(starts, log), stderr)
        if keep_dir and outcome.failed:
            os.makedirs(keep_dir, exist_ok=True)
            shutil.copy(log, os.path.join(keep_dir, "log.txt"))
            with open(os.path.join(keep_dir, "stderr.txt"), "w") as f:
                f.write(stderr)
        return outcome
    finally:
        shutil.rmtree(work, ignore_errors=True)
