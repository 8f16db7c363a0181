"""The balancing simulator: how fast the built-in player progresses on each level.

Plays N seeded headless sessions of the built-in player per level in parallel (one process per
core), each for a stretch of game time with --timeline, and turns the timelines into:

  timelines/level<L>-session<NN>.jsonl   the raw report snapshots of each session
  moments.csv                            the game time of each key moment, per session
  balances.png, earnings.png             each resource over time: median and 10-90 % band
  owner-level.png                        the owner level over time
  moments.png                            every session's moments as a strip chart
  summary.txt                            the table printed at the end: median and 90th percentile

Level numbers are indices as --level takes them (0 is the first level). A moment whose report
members do not exist yet is left empty, and so is one a session never reached.
"""

import argparse
import csv
import json
import math
import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

RESOURCES = ["Money", "Alien", "Meat"]


def dig(snapshot, *path):
    """The member at `path`, or None when the report has no such member."""
    value = snapshot
    for name in path:
        if not isinstance(value, dict) or name not in value:
            return None
        value = value[name]
    return value


def above_zero(*path):
    def test(snapshot, start_level):
        value = dig(snapshot, *path)
        return None if value is None else value > 0
    return test


def resource_came(kind):
    # Earned counts what came in whatever was spent; a report without it still shows the first arrival in the balance.
    def test(snapshot, start_level):
        earned = dig(snapshot, "earned", kind)
        if earned is not None:
            return earned > 0
        balance = dig(snapshot, "balance", kind)
        return None if balance is None else balance > 0
    return test


def first_upgrade(snapshot, start_level):
    bought = dig(snapshot, "purchases", "upgrades")
    if bought is not None:
        return bought > 0
    levels = dig(snapshot, "upgrades")
    return None if levels is None else any(level > 0 for level in levels.values())


def gate_opened(count):
    def test(snapshot, start_level):
        opened = dig(snapshot, "gatesOpened")
        return None if opened is None else opened >= count
    return test


def level_finished(snapshot, start_level):
    index = dig(snapshot, "level", "index")
    window = dig(snapshot, "level", "window")
    if index is None and window is None:
        return None
    return window == "victory" or (index is not None and index != start_level)


def key_moments(gate_count):
    """(name, test) in the order a player meets them; a test says True, False or None (no such member)."""
    moments = [
        ("first pet freed", above_zero("cagesOpened")),
        ("first catch", above_zero("aliensCaught")),
        ("first banked backpack", above_zero("backpackReleases")),
        ("first Meat", resource_came("Meat")),
        ("first Money", resource_came("Money")),
        ("first owner level-up", above_zero("player", "ownerLevel")),
        ("first upgrade", first_upgrade),
        ("first pet level-up", above_zero("purchases", "petLevelUps")),
    ]
    moments += [(f"gate {number}", gate_opened(number)) for number in range(1, gate_count + 1)]
    moments += [("boss beaten", above_zero("bossesBeaten")), ("level finished", level_finished)]
    return moments


def read_timeline(path):
    snapshots = []
    if not path.exists():
        return snapshots
    for line in path.read_text().splitlines():
        try:
            snapshots.append(json.loads(line))
        except json.JSONDecodeError:
            break   # a session killed mid-line leaves a last line half written
    return snapshots


def moment_times(snapshots, moments, start_level):
    """Per moment: the game time of the first snapshot showing it, "" when never reached, None when no member."""
    times = {}
    for name, test in moments:
        result = None
        for snapshot in snapshots:
            reached = test(snapshot, start_level)
            if reached is None:
                continue
            result = result if result is not None else ""
            if reached:
                result = round(snapshot["gameTime"], 3)
                break
        times[name] = result
    return times


def level_layouts(root, assets):
    """The level list's layouts, in order, as the game reads them from config/levels.json."""
    config = json.loads((assets / "config" / "levels.json").read_text())
    if config.get("baseType") == "Scenes":
        return [assets / scene["path"] for scene in config["scenes"]["allScenes"]]
    return [assets / path for path in config["prefabs"]["levels"]]


def gate_count(layout):
    try:
        objects = json.loads(layout.read_text()).get("objects", [])
    except (OSError, json.JSONDecodeError):
        return 0
    return sum(1 for item in objects if item.get("template") == "LevelGate")


def nearest_rank(values, share):
    """The nearest-rank percentile of moment times; an unreached session ("") counts as later than any."""
    ordered = sorted(math.inf if value == "" else value for value in values)
    return ordered[max(0, math.ceil(share * len(ordered)) - 1)] if ordered else None


def percentile(values, share, limit):
    value = nearest_rank(values, share)
    if value is None:
        return "n/a"
    return f">{limit:g}" if math.isinf(value) else f"{value:.0f}"


class Progress:
    """A bar on a terminal, a line per finished session elsewhere."""

    def __init__(self, total_marks, sessions):
        self.total = max(1, total_marks)
        self.sessions = sessions
        self.terminal = sys.stderr.isatty()
        self.started = time.monotonic()

    def show(self, marks, finished):
        if not self.terminal:
            return
        share = min(1.0, marks / self.total)
        width = 40
        filled = int(share * width)
        elapsed = time.monotonic() - self.started
        sys.stderr.write(f"\r[{'#' * filled}{'.' * (width - filled)}] {share * 100:5.1f}%  "
                         f"{finished}/{self.sessions} sessions  {elapsed:5.0f} s")
        sys.stderr.flush()

    def finished(self, name, status, finished):
        if self.terminal:
            return
        verdict = "done" if status == 0 else f"FAILED (exit {status})"
        print(f"balance: {name} {verdict} ({finished}/{self.sessions})", file=sys.stderr, flush=True)

    def close(self):
        if self.terminal:
            sys.stderr.write("\n")


def count_lines(path, cache):
    """Lines in a growing file, reading only what was added since the last look."""
    offset, lines = cache.get(path, (0, 0))
    try:
        with open(path, "rb") as stream:
            stream.seek(offset)
            added = stream.read()
    except OSError:
        return lines
    lines += added.count(b"\n")
    cache[path] = (offset + len(added), lines)
    return lines


def run_sessions(args, plan, out):
    """Plays every (level, session, seed) of `plan`, `args.jobs` at a time; returns exit statuses by name."""
    marks = int(args.seconds / args.every + 1e-9)
    progress = Progress(marks * len(plan), len(plan))
    waiting = list(plan)
    running = {}
    statuses = {}
    counted = {}
    with tempfile.TemporaryDirectory(prefix="leashbound-balance-") as scratch:
        while waiting or running:
            while waiting and len(running) < args.jobs:
                level, session, seed, name = waiting.pop(0)
                command = [args.game, "--headless", "--autoplay", "--seed", str(seed), "--level", str(level),
                           "--seconds", f"{args.seconds:g}", "--save-dir", str(Path(scratch) / name),
                           "--timeline", str(out / "timelines" / f"{name}.jsonl"),
                           "--timeline-every", f"{args.every:g}"]
                if args.assets_dir:
                    command += ["--assets-dir", str(args.assets_dir)]
                log = open(Path(scratch) / f"{name}.log", "wb")
                running[name] = (subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT), log)
            for name, (process, log) in list(running.items()):
                if process.poll() is None:
                    continue
                log.close()
                statuses[name] = process.returncode
                if process.returncode != 0:
                    # Kept for whoever looks into the failure; a good session's log says nothing the timeline does not.
                    (out / "logs").mkdir(exist_ok=True)
                    Path(log.name).replace(out / "logs" / f"{name}.log")
                del running[name]
                progress.finished(name, process.returncode, len(statuses))
            done = sum(count_lines(out / "timelines" / f"{name}.jsonl", counted) for *_, name in plan)
            progress.show(done, len(statuses))
            time.sleep(0.2)
    progress.close()
    return statuses


def series(snapshots_by_session, path):
    """Per snapshot index: the values of `path` across the sessions that have it; None when no session does."""
    length = max((len(snapshots) for snapshots in snapshots_by_session), default=0)
    times, columns = [], []
    for index in range(length):
        values = [dig(snapshots[index], *path) for snapshots in snapshots_by_session if index < len(snapshots)]
        values = [value for value in values if value is not None]
        if not values:
            continue
        present = [snapshots[index] for snapshots in snapshots_by_session if index < len(snapshots)]
        times.append(present[0]["gameTime"])
        columns.append(sorted(values))
    return times, columns


def quantile(ordered, share):
    position = share * (len(ordered) - 1)
    low = math.floor(position)
    high = min(low + 1, len(ordered) - 1)
    return ordered[low] + (ordered[high] - ordered[low]) * (position - low)


def plot_spread(axes, timelines, path, label, color, minutes):
    times, columns = series(timelines, path)
    if not times:
        return False
    scale = 60.0 if minutes else 1.0
    xs = [t / scale for t in times]
    axes.fill_between(xs, [quantile(c, 0.1) for c in columns], [quantile(c, 0.9) for c in columns],
                      color=color, alpha=0.2, linewidth=0)
    axes.plot(xs, [quantile(c, 0.5) for c in columns], color=color, label=label)
    return True


def time_label(minutes):
    return "game time (minutes)" if minutes else "game time (s)"


def plot_resources(plt, timelines_by_level, section, title, file, minutes):
    figure, rows = plt.subplots(len(RESOURCES), 1, figsize=(9, 3 * len(RESOURCES)), sharex=True, squeeze=False)
    figure.suptitle(f"{title}: median and 10-90 % of sessions")
    drawn = False
    for row, kind in zip(rows[:, 0], RESOURCES):
        for number, (level, timelines) in enumerate(sorted(timelines_by_level.items())):
            drawn |= plot_spread(row, timelines, (section, kind), f"level {level}", f"C{number}", minutes)
        row.set_ylabel(kind)
        row.grid(alpha=0.3)
        if row.get_legend_handles_labels()[0]:
            row.legend(loc="upper left")
    rows[-1, 0].set_xlabel(time_label(minutes))
    if not drawn:
        figure.text(0.5, 0.5, f'the report has no "{section}" member yet', ha="center", va="center", fontsize=14)
    figure.tight_layout()
    figure.savefig(file, dpi=100)
    plt.close(figure)


def plot_owner_level(plt, timelines_by_level, file, minutes):
    from matplotlib.ticker import MaxNLocator
    figure, axes = plt.subplots(figsize=(9, 4))
    for number, (level, timelines) in enumerate(sorted(timelines_by_level.items())):
        plot_spread(axes, timelines, ("player", "ownerLevel"), f"level {level}", f"C{number}", minutes)
    axes.set_title("Owner level: median and 10-90 % of sessions")
    axes.set_xlabel(time_label(minutes))
    axes.set_ylabel("owner level")
    axes.yaxis.set_major_locator(MaxNLocator(integer=True))
    axes.grid(alpha=0.3)
    if axes.get_legend_handles_labels()[0]:
        axes.legend(loc="upper left")
    figure.tight_layout()
    figure.savefig(file, dpi=100)
    plt.close(figure)


def plot_moments(plt, rows, moments, file, minutes, seconds):
    names = [name for name, _ in moments]
    levels = sorted({row["level"] for row in rows})
    figure, axes = plt.subplots(figsize=(9, 0.45 * len(names) + 1.5))
    scale = 60.0 if minutes else 1.0
    band = 0.6 / max(1, len(levels))
    for number, level in enumerate(levels):
        offset = -0.3 + band * (number + 0.5)
        level_rows = [row for row in rows if row["level"] == level]
        for position, name in enumerate(names):
            times = [row[name] for row in level_rows if isinstance(row[name], (int, float))]
            # Spread the dots of one row a little, so sessions at the same time stay visible.
            ys = [position + offset + band * 0.35 * math.sin(index * 2.39996) for index in range(len(times))]
            axes.scatter([t / scale for t in times], ys, s=14, color=f"C{number}", alpha=0.7,
                         label=f"level {level}" if position == 0 else None)
            median = nearest_rank([row[name] for row in level_rows if row[name] is not None], 0.5)
            if median is not None and not math.isinf(median):
                axes.plot([median / scale] * 2, [position + offset - band / 2, position + offset + band / 2],
                          color="black", linewidth=2)
    axes.set_yticks(range(len(names)))
    axes.set_yticklabels(names)
    axes.set_ylim(len(names) - 0.5, -0.5)
    axes.set_xlim(0, seconds / scale)
    axes.set_xlabel(time_label(minutes))
    axes.set_title("Key moments: one dot per session, a bar at the median (none: most never got there)")
    axes.grid(axis="x", alpha=0.3)
    if axes.get_legend_handles_labels()[0]:
        axes.legend(loc="lower right")
    figure.tight_layout()
    figure.savefig(file, dpi=100)
    plt.close(figure)


def summary_table(rows, moments, levels, seconds):
    lines = []
    for level in levels:
        level_rows = [row for row in rows if row["level"] == level]
        lines.append(f"level {level}: {len(level_rows)} sessions of {seconds:g} s")
        lines.append(f"  {'moment':<24}{'reached':>9}{'median s':>11}{'p90 s':>9}")
        for name, _ in moments:
            values = [row[name] for row in level_rows if row[name] is not None]
            if not values:
                lines.append(f"  {name:<24}{'no such member in the report yet':>29}")
                continue
            reached = sum(1 for value in values if value != "")
            lines.append(f"  {name:<24}{f'{reached}/{len(values)}':>9}"
                         f"{percentile(values, 0.5, seconds):>11}{percentile(values, 0.9, seconds):>9}")
    return "\n".join(lines) + "\n"


def parse_arguments():
    parser = argparse.ArgumentParser(prog="scripts/balance", description=__doc__.split("\n\n")[0],
                                     formatter_class=argparse.RawDescriptionHelpFormatter,
                                     epilog=__doc__.split("\n\n", 1)[1])
    parser.add_argument("--root", type=Path, help=argparse.SUPPRESS)
    parser.add_argument("--sessions", type=int, default=20, help="sessions per level (default 20)")
    parser.add_argument("--seconds", type=float, default=900.0, help="game time of each session (default 900)")
    parser.add_argument("--levels", default="all", help="level indices, as 0,1 (default: every level of the list)")
    parser.add_argument("--every", type=float, default=1.0, help="game seconds between timeline lines (default 1)")
    parser.add_argument("--seed", type=int, default=1, help="session k (from 0) plays with seed SEED+k (default 1)")
    parser.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)),
                        help="sessions played at once (default: one per core)")
    parser.add_argument("--out", type=Path, help="the folder to write (default build/balance/<date-time>)")
    parser.add_argument("--assets-dir", type=Path, help="authored data to play on (default the game's own)")
    parser.add_argument("--game", help="the leashbound executable (default: build the release game)")
    args = parser.parse_args()
    problems = []
    if args.sessions < 1:
        problems.append("--sessions must be 1 or more")
    if not args.seconds > 0 or not args.every > 0:
        problems.append("--seconds and --every must be above 0")
    if args.jobs < 1:
        problems.append("--jobs must be 1 or more")
    if not args.game:
        problems.append("--game names the leashbound executable (scripts/balance builds one when it is left out)")
    elif not os.access(args.game, os.X_OK):
        problems.append(f"--game {args.game}: no executable there")
    if problems:
        parser.error("; ".join(problems))
    return parser, args


def main():
    parser, args = parse_arguments()
    try:
        import matplotlib
        matplotlib.use("Agg")
        import matplotlib.pyplot as plt
    except ImportError:
        sys.exit("balance: matplotlib is missing: run scripts/setup (it installs python3-matplotlib)")

    root = args.root or Path(__file__).resolve().parent.parent
    assets = args.assets_dir or root / "assets"
    layouts = level_layouts(root, assets)
    if args.levels == "all":
        levels = list(range(len(layouts)))
    else:
        try:
            levels = sorted({int(text) for text in args.levels.split(",")})
        except ValueError:
            parser.error(f"--levels takes level indices such as 0,1, not '{args.levels}'")
        outside = [level for level in levels if not 0 <= level < len(layouts)]
        if outside:
            parser.error(f"--levels {args.levels}: the level list has {len(layouts)} levels (indices 0 to {len(layouts) - 1})")

    out = args.out or root / "build" / "balance" / time.strftime("%Y%m%d-%H%M%S")
    (out / "timelines").mkdir(parents=True, exist_ok=True)
    plan = [(level, session, args.seed + session, f"level{level}-session{session + 1:02d}")
            for level in levels for session in range(args.sessions)]
    print(f"balance: {len(plan)} sessions ({args.sessions} per level on levels "
          f"{', '.join(map(str, levels))}) of {args.seconds:g} s game time, {args.jobs} at a time, into {out}",
          file=sys.stderr)
    statuses = run_sessions(args, plan, out)

    moments = key_moments(max((gate_count(layouts[level]) for level in levels), default=0))
    rows, timelines_by_level = [], {}
    for level, session, seed, name in plan:
        snapshots = read_timeline(out / "timelines" / f"{name}.jsonl")
        timelines_by_level.setdefault(level, []).append(snapshots)
        rows.append({"level": level, "session": session + 1, "seed": seed, **moment_times(snapshots, moments, level)})
    with open(out / "moments.csv", "w", newline="") as stream:
        writer = csv.writer(stream, lineterminator="\n")
        writer.writerow(["level", "session", "seed"] + [name for name, _ in moments])
        for row in rows:
            writer.writerow([row["level"], row["session"], row["seed"]] +
                            ["" if row[name] is None else row[name] for name, _ in moments])

    minutes = args.seconds > 180
    plot_resources(plt, timelines_by_level, "balance", "Balance", out / "balances.png", minutes)
    plot_resources(plt, timelines_by_level, "earned", "Earned", out / "earnings.png", minutes)
    plot_owner_level(plt, timelines_by_level, out / "owner-level.png", minutes)
    plot_moments(plt, rows, moments, out / "moments.png", minutes, args.seconds)

    table = summary_table(rows, moments, levels, args.seconds)
    (out / "summary.txt").write_text(table)
    print(table, end="")
    failed = sorted(name for name, status in statuses.items() if status != 0)
    if failed:
        print(f"balance: {len(failed)} session(s) failed, their logs are in {out / 'logs'}: {', '.join(failed)}",
              file=sys.stderr)
        return 1
    print(f"balance: written to {out}", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
