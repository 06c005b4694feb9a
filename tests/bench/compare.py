#!/usr/bin/python3
"""Runs the measures of tests/bench/run.sh and prints one Markdown table.

    compare.py --bin BUILD/bin --media BUILD/test-media [--quick]

Every measure runs as separate processes, interleaved (plug-in, plain libVLC,
python3-vlc, plug-in, ...), and each figure is the median over those runs.
Nothing is asserted: the table is for people to read.

The sides and what they run:
  Lumora        lumora-host with the native plug-in (open_to_playing.nbs,
                play_to_end.nbs, scripts with N players written here), or
                lumora_bench_plugin (plugin_measures.cpp: the plug-in's objects
                driven through nbExecAction by a fake host)
  plain libVLC  lumora_bench_plain (plain/plain_player.c)
  python3-vlc   python_vlc_open.py, under Debian's /usr/bin/python3
All of them run in the folder of the generated media, on long.mkv (30 s,
320x240 MPEG-4 with Vorbis audio), without an X display, and the plain sides
create libVLC with exactly the options the plug-in's players pass to libvlc_new
(engine/StartOptions.cpp), so that libVLC does the same work on each side.
Process start and loading libVLC (qvVlcInit, dlopen, import vlc) are outside
every timed span; times are CLOCK_MONOTONIC (steady_clock, time.monotonic_ns).

What each row measures:
  Open to playing      lumora-host: Clock just before qvVlcPlayerMrl "MediaFile"
                       (AutoPlay=True) and as the first line of OnPlaying. The
                       player makes its libVLC instance and media player inside
                       that open, so the plain and python3-vlc spans include them
                       too: libvlc_new, a media player, the Playing event attached,
                       a media from the path, play, until the main thread wakes
                       for MediaPlayerPlaying.
    … of which         the end of that span, from libVLC raising Playing (the
                       time taken in the first libVLC callback: the engine's own,
                       through TVlcPlayer::OnMediaPlayerEvent; plain's callback)
                       to OnPlaying reaching the host / the main thread waking;
                       Lumora in-process (lumora_bench_plugin open).
  Event delivery       a playing player is paused and resumed in turn; for each
                       Paused/Playing event the same two times; p50 and p99 of
                       each run's events, median over the runs.
  CPU time, memory     user+sys time and peak RSS of the whole process (start to
                       exit) that plays long.mkv to its end (OnPlayEnded /
                       EndReached), from lumora_bench_rusage (fork, exec, wait4).
  qvVlcInit+qvVlcFree  pairs in one process, the median pair; both sides unload
                       libVLC each time (the row says so when libvlccore stayed
                       mapped). qvVlcInit loads and binds libVLC but makes no
                       instance; the plain side's libvlc_new also reads the module
                       cache, so it does more work.
  Players              peak RSS of the whole process with N players, each opened
                       on long.mkv without playing (each has its own libVLC
                       instance), against N plain instances with a media player
                       holding a media; and the growth per player.
  Action call          10 000 calls of qvVlcPlayerGet "Position" through
                       nbExecAction on a paused player, the parameters in host
                       texts made for each call and the result written through
                       the host's SetVar, as lumora-host does; the mean per call,
                       against libvlc_media_player_get_position.
"""
import argparse
import datetime
import os
import platform
import re
import signal
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
MEDIUM = "long.mkv"
# What a new player of the plug-in passes to libvlc_new (asked of the plug-in's own
# code at start: lumora_bench_plugin options); the plain sides get the same.
PLUGIN_OPTIONS = []
PYTHON = "/usr/bin/python3"

# Interleaved rounds per measure: (quick, full). The full mode stays within about
# ten minutes on two cores; the 30 s playback of the CPU row takes most of it.
ROUNDS = {
    "open": (3, 21),
    "events": (1, 5),
    "cpu": (1, 5),
    "init": (2, 7),
    "players": (1, 5),
    "call": (2, 7),
}
EVENTS_PER_RUN = (40, 200)
INIT_FREE_PER_RUN = (5, 20)
CALLS = 10000
PLAYER_COUNTS = (1, 10, 50)


class Run:
    """One finished process: its output, CPU seconds and peak resident memory (KiB)."""

    def __init__(self, stdout, cpu, max_rss_kib):
        self.stdout = stdout
        self.cpu = cpu
        self.max_rss_kib = max_rss_kib

    def values(self, name):
        return [int(v) for v in re.findall(r"^(?:ECHO )?%s (-?\d+)$" % re.escape(name), self.stdout, re.M)]


def run(command, timeout=180):
    """Runs `command` in the media folder, through the launcher that reports its resources."""
    with tempfile.TemporaryFile() as out, tempfile.NamedTemporaryFile("r") as report:
        launcher = [os.path.join(ARGS.bin, "lumora_bench_rusage"), report.name]
        try:
            process = subprocess.run(launcher + command, cwd=ARGS.media, stdout=out, stderr=subprocess.DEVNULL,
                                     env=ENV, timeout=timeout)
        except subprocess.TimeoutExpired:
            raise SystemExit("timed out: %s" % " ".join(command))
        out.seek(0)
        stdout = out.read().decode("utf-8", "replace")
        used = dict(line.split() for line in report.read().splitlines())
    if process.returncode != 0:
        raise SystemExit("failed (%d): %s\n%s" % (process.returncode, " ".join(command), stdout[-2000:]))
    return Run(stdout, int(used["cpu_ns"]) / 1e9, int(used["max_rss_kib"]))


def host(script):
    return [os.path.join(ARGS.bin, "lumora-host"), script]


def plain(*args):
    return [os.path.join(ARGS.bin, "lumora_bench_plain"), *map(str, args), "--", *PLUGIN_OPTIONS]


def plugin_tool(*args):
    return [os.path.join(ARGS.bin, "lumora_bench_plugin"), *map(str, args)]


def python_vlc():
    return [PYTHON, os.path.join(HERE, "python_vlc_open.py"), MEDIUM, "--", *PLUGIN_OPTIONS]


def interleave(rounds, sides):
    """Runs each side once per round, in turn; returns the list of figures of each side."""
    figures = {name: [] for name in sides}
    for _ in range(rounds):
        for name, measure in sides.items():
            figures[name].append(measure())
    return figures


def percentile(values, p):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(round(p / 100.0 * (len(ordered) - 1))))]


def host_span(script):
    """The span a host script echoes as "open_ns START END"."""
    found = re.search(r"^ECHO open_ns (\d+) (\d+)$", run(host(script)).stdout, re.M)
    if not found:
        raise SystemExit("%s printed no span" % script)
    return int(found.group(2)) - int(found.group(1))


def players_script(count, folder):
    lines = ['qvVlcInit "" ""']
    for i in range(count):
        lines += ['Rectangle "S%d" "0" "0" "320" "240"' % i,
                  'qvVlcPlayerCreate "S%d" "" "" ""' % i,
                  'qvVlcPlayerMrl "S%d" "MediaFile" "%s"' % (i, MEDIUM)]
    lines += ['Echo "players %d"' % count, 'qvVlcPlayerDestroy "All"', "qvVlcFree"]
    path = os.path.join(folder, "players_%d.nbs" % count)
    with open(path, "w") as script:
        script.write("\n".join(lines) + "\n")
    return path


def ms(ns):
    return "%.1f ms" % (ns / 1e6)


def us(ns):
    return "%.0f µs" % (ns / 1e3) if ns >= 10000 else "%.1f µs" % (ns / 1e3)


def ratio(lumora, baseline):
    return "%.2f×" % (lumora / baseline) if baseline else "–"


def main():
    mode = 0 if ARGS.quick else 1
    rounds = {name: pair[mode] for name, pair in ROUNDS.items()}
    started = time.monotonic()
    rows = []
    PLUGIN_OPTIONS[:] = re.findall(r"^option (.+)$", run(plugin_tool("options")).stdout, re.M)

    def note(text):
        print("[%5.0f s] %s" % (time.monotonic() - started, text), file=sys.stderr, flush=True)

    # 1. Open to playing.
    note("open to playing, %d rounds" % rounds["open"])
    script = os.path.join(HERE, "open_to_playing.nbs")
    def delivery(result):
        return result.values("open_ns")[0] - result.values("raised_ns")[0]

    f = interleave(rounds["open"], {
        "lumora": lambda: host_span(script),
        "plain": lambda: run(plain("open", MEDIUM)),
        "python": lambda: run(python_vlc()).values("open_ns")[0],
        "in-process": lambda: run(plugin_tool("open", MEDIUM)),
    })
    lumora, py = statistics.median(f["lumora"]), statistics.median(f["python"])
    base = statistics.median(r.values("open_ns")[0] for r in f["plain"])
    rows.append(("Open to playing, through lumora-host (open action with AutoPlay → first line of OnPlaying; "
                 "plain: libvlc_new → Playing seen on the main thread)", ms(lumora), ms(base), ms(py),
                 "%s (to python3-vlc: %s)" % (ratio(lumora, base), ratio(lumora, py))))
    lumora = statistics.median(delivery(r) for r in f["in-process"])
    base = statistics.median(delivery(r) for r in f["plain"])
    rows.append(("… of which libVLC raising Playing → OnPlaying / main thread (Lumora in-process, fake host)",
                 us(lumora), us(base), "", ratio(lumora, base)))

    # 2. Event delivery.
    events = EVENTS_PER_RUN[mode]
    note("event delivery, %d rounds of %d events" % (rounds["events"], events))
    f = interleave(rounds["events"], {
        "lumora": lambda: run(plugin_tool("events", MEDIUM, events)).values("event_ns"),
        "plain": lambda: run(plain("events", MEDIUM, events)).values("event_ns"),
    })
    for p in (50, 99):
        lumora = statistics.median(percentile(samples, p) for samples in f["lumora"])
        base = statistics.median(percentile(samples, p) for samples in f["plain"])
        rows.append(("Event delivery p%d (libVLC raises Playing/Paused → subroutine / main thread)" % p,
                     us(lumora), us(base), "", ratio(lumora, base)))

    # 3. CPU time and peak memory playing the 30 s clip to its end.
    note("30 s playback, %d rounds" % rounds["cpu"])
    script = os.path.join(HERE, "play_to_end.nbs")
    f = interleave(rounds["cpu"], {"lumora": lambda: run(host(script)), "plain": lambda: run(plain("play", MEDIUM))})
    lumora, base = (statistics.median(r.cpu for r in f[k]) for k in ("lumora", "plain"))
    rows.append(("CPU time (user+sys), 30 s clip played to its end, whole process", "%.2f s" % lumora,
                 "%.2f s" % base, "", ratio(lumora, base)))
    lumora, base = (statistics.median(r.max_rss_kib for r in f[k]) for k in ("lumora", "plain"))
    rows.append(("Peak memory (max RSS), same runs", "%.1f MiB" % (lumora / 1024), "%.1f MiB" % (base / 1024), "",
                 ratio(lumora, base)))

    # 4. qvVlcInit + qvVlcFree.
    count = INIT_FREE_PER_RUN[mode]
    note("qvVlcInit + qvVlcFree, %d rounds of %d" % (rounds["init"], count))
    stayed = set()

    def init_free(command, side):
        result = run(command)
        if result.values("core_mapped_after_free") != [0]:
            stayed.add(side)
        return statistics.median(result.values("init_free_ns"))

    f = interleave(rounds["init"], {
        "lumora": lambda: init_free(plugin_tool("init-free", count), "Lumora"),
        "plain": lambda: init_free(plain("init-free", count), "plain libVLC"),
    })
    lumora, base = (statistics.median(f[k]) for k in ("lumora", "plain"))
    rows.append(("qvVlcInit + qvVlcFree, median of %d pairs in a process (plain: dlopen + libvlc_new + "
                 "libvlc_release + dlclose)%s" % (count, "; libvlccore stayed loaded on: " + ", ".join(sorted(stayed))
                                                  if stayed else ""), ms(lumora), ms(base), "", ratio(lumora, base)))

    # 5. Memory with 1, 10 and 50 players each holding a media.
    peaks = {}
    with tempfile.TemporaryDirectory() as folder:
        for players in PLAYER_COUNTS:
            note("%d players, %d rounds" % (players, rounds["players"]))
            script = players_script(players, folder)
            f = interleave(rounds["players"], {
                "lumora": lambda: run(host(script)).max_rss_kib,
                "plain": lambda: run(plain("players", players, MEDIUM)).max_rss_kib,
            })
            lumora, base = (statistics.median(f[k]) for k in ("lumora", "plain"))
            peaks[players] = (lumora, base)
            rows.append(("Peak memory (max RSS), %d player%s each holding a media (whole process)" %
                         (players, "s" * (players > 1)), "%.1f MiB" % (lumora / 1024), "%.1f MiB" % (base / 1024),
                         "", ratio(lumora, base)))
    first, last = PLAYER_COUNTS[0], PLAYER_COUNTS[-1]
    lumora, base = ((peaks[last][i] - peaks[first][i]) / (last - first) for i in (0, 1))
    rows.append(("… each further player (from %d to %d players)" % (first, last), "%.0f KiB" % lumora,
                 "%.0f KiB" % base, "", ratio(lumora, base)))

    # 6. One action call.
    note("qvVlcPlayerGet Position, %d rounds of %d calls" % (rounds["call"], CALLS))
    f = interleave(rounds["call"], {
        "lumora": lambda: run(plugin_tool("get-position", MEDIUM, CALLS)).values("call_ns")[0],
        "plain": lambda: run(plain("get-position", MEDIUM, CALLS)).values("call_ns")[0],
    })
    lumora, base = (statistics.median(f[k]) for k in ("lumora", "plain"))
    rows.append(("qvVlcPlayerGet Position through nbExecAction, per call (plain: libvlc_media_player_get_position)",
                 "%.0f ns" % lumora, "%.0f ns" % base, "", ratio(lumora, base)))

    note("done")
    print_table(rows, rounds, time.monotonic() - started)


def cpu_model():
    try:
        with open("/proc/cpuinfo") as info:
            for line in info:
                if line.startswith("model name"):
                    return line.split(":", 1)[1].strip()
    except OSError:
        pass
    return platform.processor() or "unknown"


def libvlc_version():
    try:
        return subprocess.run(["dpkg-query", "-W", "-f=${Version}", "libvlc5"], capture_output=True,
                              text=True).stdout.strip() or "unknown"
    except OSError:
        return "unknown"


def print_table(rows, rounds, seconds):
    print("Measured %s on %s, %s, %d cores; libVLC %s (Debian libvlc5); %s mode, %.0f s." % (
        datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%d %H:%M UTC"), platform.machine(),
        cpu_model(), os.cpu_count(), libvlc_version(), "quick" if ARGS.quick else "full", seconds))
    print("Each figure is the median of interleaved runs (rounds: %s); ratio = Lumora / plain libVLC." %
          ", ".join("%s %d" % item for item in rounds.items()))
    print("libVLC options on every side (the plug-in's own): %s" % " ".join(PLUGIN_OPTIONS))
    print()
    print("| measure | Lumora | plain libVLC | python3-vlc | ratio |")
    print("|---|---|---|---|---|")
    for row in rows:
        print("| %s |" % " | ".join(cell if cell else "–" for cell in row))


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bin", required=True, help="the build's bin folder")
    parser.add_argument("--media", required=True, help="the build's test-media folder")
    parser.add_argument("--quick", action="store_true", help="few rounds, to check that every row runs")
    ARGS = parser.parse_args()
    ARGS.bin, ARGS.media = os.path.abspath(ARGS.bin), os.path.abspath(ARGS.media)
    ENV = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    signal.signal(signal.SIGINT, signal.default_int_handler)
    main()
