#!/usr/bin/env python3
"""Start-up time and peak memory of Qarvel BorVanto against a bare Qt program
with the same widgets, side by side under one Xvfb.

    bench/startup/startup.py [--build BUILD_DIR] [--runs N] [--list]

Start-up is the time from starting the process to its first painted frame:
both programs, run with BORVANTO_BENCH_QUIT_AFTER_SHOW=1, print the
CLOCK_MONOTONIC time of that moment and quit. Peak memory is the maximum
resident set size of the process (wait4). The runs alternate between the two
programs after a warm-up, so that both see the same state of the caches.
With --list it also runs the list responsiveness benchmark (bench_list).

Needs Xvfb; standard library only.
"""
import argparse
import os
import pathlib
import statistics
import subprocess
import sys
import time


def start_xvfb():
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1024x768x24", "-noreset",
         "-nolisten", "tcp"],
        pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_fd, 16)
        if not chunk:
            raise SystemExit("Xvfb did not start")
        number += chunk
    os.close(read_fd)
    return xvfb, ":" + number.decode().strip()


def run_once(program, env):
    """(seconds to the first painted frame, peak RSS in MiB) of one run."""
    started = time.monotonic()
    child = subprocess.Popen([program], env=env, stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL)
    output = child.stdout.read().decode()
    _, status, usage = os.wait4(child.pid, 0)
    child.returncode = os.waitstatus_to_exitcode(status)
    for line in output.splitlines():
        if line.startswith("first-shown "):
            return float(line.split()[1]) - started, usage.ru_maxrss / 1024
    raise SystemExit(f"{program} showed no window (exit code {child.returncode})")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=str(pathlib.Path(__file__).resolve().parents[2] / "build"))
    parser.add_argument("--runs", type=int, default=30)
    parser.add_argument("--list", action="store_true")
    args = parser.parse_args()
    build = pathlib.Path(args.build)
    programs = {
        "Qarvel BorVanto": build / "src" / "window" / "borvanto",
        "bare Qt window": build / "bench" / "startup" / "bench_bare_window",
    }
    for path in programs.values():
        if not path.exists():
            raise SystemExit(f"missing {path}: build the project first (--build DIR)")

    xvfb, display = start_xvfb()
    try:
        env = {k: v for k, v in os.environ.items()
               if k not in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR")}
        env.update(DISPLAY=display, BORVANTO_BENCH_QUIT_AFTER_SHOW="1")
        results = {name: ([], []) for name in programs}
        for _ in range(3):  # warm-up: fonts, libraries, the X server
            for path in programs.values():
                run_once(str(path), env)
        for _ in range(args.runs):
            for name, path in programs.items():
                seconds, mib = run_once(str(path), env)
                results[name][0].append(seconds * 1000)
                results[name][1].append(mib)
    finally:
        xvfb.terminate()
        xvfb.wait()

    print(f"Start-up to the first painted frame and peak memory, {args.runs} runs each, "
          f"Xvfb {display}")
    print(f"{'program':<18}{'median ms':>10}{'min ms':>9}{'max ms':>9}{'peak RSS MiB':>14}")
    for name, (times, rss) in results.items():
        print(f"{name:<18}{statistics.median(times):>10.1f}{min(times):>9.1f}"
              f"{max(times):>9.1f}{statistics.median(rss):>14.1f}")
    ours, bare = results["Qarvel BorVanto"], results["bare Qt window"]
    print(f"ratio: start-up {statistics.median(ours[0]) / statistics.median(bare[0]):.3f}, "
          f"memory {statistics.median(ours[1]) / statistics.median(bare[1]):.3f} (goal <= 1.15)")

    if args.list:
        sys.stdout.flush()
        subprocess.run([str(build / "bench" / "startup" / "bench_list")], check=True)


if __name__ == "__main__":
    main()
