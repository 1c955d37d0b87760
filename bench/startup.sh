#!/bin/bash
# Start-up time to the first painted frame, and peak resident memory, of
# Quorvale against its peers, measured from outside: nothing in any program
# reports anything. The peers: a bare Qt window of the same size ("Bare"),
# the same window drawing one label ("Bare+label": fonts loaded, the floor for
# any window with text), and, where Debian's sgt-puzzles is installed, two
# GTK 3 puzzles of the same kind as the game (keen, unequal).
#
#   bench/startup.sh [-n RUNS] [-b BINDIR] [-f FILES] [-d] [-c OTHERBINDIR] [-G] [-w WINDIR]
#
# Each round starts every program in turn (the order flips every round) on
# a private Xvfb. The clock starts just before exec; the first frame counts
# as painted when two pixels inside the window's corners, read from the
# Xvfb screen memory, turn from the black root to the window's colour. The
# program then idles 0.3 s and is ended; /usr/bin/time gives its peak RSS.
# With -f FILES, a third program is Quorvale with FILES empty files (half
# *.wav, half *.jpg) in its folder, for the cost of the start-up folder scan.
# With -d, a diagnostic floor joins: the bare window linked against all of
# Quorvale's libraries. -G leaves the GTK puzzles out; in such runs every
# program's wall time (not its CPU time) ran 15-25 ms higher here, for a cause
# not found (not the accessibility bus, which the GTK puzzles start): compare
# ratios from full runs only.
# With -c, a second Quorvale build (another build's bin folder, e.g. a copy
# made before a change) joins as "Quorvale@other", same run.
# With -w, the Windows build's program folder (`cmake --install build/windows
# --prefix WINDIR`) joins as "Quorvale.exe@Wine", started under Wine in a
# prefix of its own whose server is kept running between starts, as Windows
# itself is.
# Besides wall time, the CPU time (user + system) of each start is shown:
# on a busy machine it moves less than the wall time does. The ratios are
# of the medians; each round's own ratios are summed up on a line of their own.
#
# Needs: xvfb dbus-daemon x11-utils (xwininfo) xdotool time python3;
# sgt-puzzles for the GTK peers.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
runs=15
bindir="$here/../build/bench/bin"
files=0
diagnose=0
other=
gtk=1
windows=
while getopts "n:b:f:dc:Gw:" opt; do
    case $opt in
    n) runs=$OPTARG ;;
    b) bindir=$OPTARG ;;
    f) files=$OPTARG ;;
    d) diagnose=1 ;;
    c) other=$OPTARG ;;
    G) gtk=0 ;;
    w) windows=$(cd "$OPTARG" && pwd) ;;
    *) exit 2 ;;
    esac
done
for tool in Xvfb dbus-daemon xwininfo xdotool /usr/bin/time /usr/bin/python3; do
    command -v "$tool" >/dev/null || { echo "startup.sh: $tool is missing" >&2; exit 2; }
done
for prog in Quorvale bare_window bare_window_text; do
    [ -x "$bindir/$prog" ] || { echo "startup.sh: no $bindir/$prog; build the bench preset" >&2; exit 2; }
done

. "$here/xsession.sh"
trap xsession_stop EXIT
xsession_start

# Each program runs from a folder of its own, so Quorvale finds no stray
# settings, pictures or sounds (and the bare window runs from the same kind
# of place).
# The sound module goes along, as in the program folder (it is only loaded on
# the first sound).
copy_quorvale() {
    cp "$1/Quorvale" "$2/"
    if [ -f "$1/libquorvale_sound.so" ]; then cp "$1/libquorvale_sound.so" "$2/"; fi
}
mkdir "$XS_DIR/quorvale" "$XS_DIR/bare" "$XS_DIR/text"
copy_quorvale "$bindir" "$XS_DIR/quorvale"
cp "$bindir/bare_window" "$XS_DIR/bare/"
cp "$bindir/bare_window_text" "$XS_DIR/text/"
programs=("Quorvale=$XS_DIR/quorvale/Quorvale=^Quorvale" "Bare=$XS_DIR/bare/bare_window=^Bare$"
    "Bare+label=$XS_DIR/text/bare_window_text=^BareText$")
# The GTK peers run from where Debian installs them; they keep their
# settings under HOME, which is the session's empty one.
if [ "$gtk" = 1 ]; then
    for puzzle in keen:Keen unequal:Unequal; do
        exe=/usr/games/sgt-${puzzle%%:*}
        if [ -x "$exe" ]; then programs+=("${puzzle%%:*}=$exe=^${puzzle#*:}\$"); fi
    done
fi
if [ -n "$other" ]; then
    mkdir "$XS_DIR/other"
    copy_quorvale "$other" "$XS_DIR/other"
    programs+=("Quorvale@other=$XS_DIR/other/Quorvale=^Quorvale")
fi
if [ -n "$windows" ]; then
    cp -r "$windows" "$XS_DIR/windows"
    export WINEPREFIX="$XS_DIR/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml="
    wine wineboot -i >/dev/null 2>&1
    wineserver -w
    wineserver -p
    trap 'wineserver -k || true; xsession_stop' EXIT
    printf '#!/bin/sh\ncd "%s" && exec wine Quorvale.exe\n' "$XS_DIR/windows" >"$XS_DIR/windows.sh"
    chmod +x "$XS_DIR/windows.sh"
    programs+=("Quorvale.exe@Wine=$XS_DIR/windows.sh=^Quorvale")
fi
if [ "$files" -gt 0 ]; then
    mkdir "$XS_DIR/scan"
    copy_quorvale "$bindir" "$XS_DIR/scan"
    (cd "$XS_DIR/scan" && for ((i = 0; i < files; ++i)); do
        if ((i % 2)); then : >"f$i.wav"; else : >"f$i.jpg"; fi
    done)
    programs+=("Quorvale+${files}files=$XS_DIR/scan/Quorvale=^Quorvale")
fi
if [ "$diagnose" = 1 ]; then
    for variant in libs:BareLibs; do
        mkdir "$XS_DIR/${variant%%:*}"
        cp "$bindir/bare_window_${variant%%:*}" "$XS_DIR/${variant%%:*}/"
        programs+=("${variant#*:}=$XS_DIR/${variant%%:*}/bare_window_${variant%%:*}=^${variant#*:}\$")
    done
fi

# One untimed start each: the window's place on the screen (fixed for a
# program), and warm caches for the libraries.
geometry=()
for entry in "${programs[@]}"; do
    IFS="=" read -r label exe title <<<"$entry"
    "$exe" >/dev/null 2>&1 &
    pid=$!
    wid=$(timeout 20 xdotool search --sync --onlyvisible --name "$title" | head -1)
    sleep 0.3
    geo=$(xwininfo -id "$wid" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
        /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}')
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    geometry+=("$label=$exe=$geo")
    sleep 0.2
done

/usr/bin/python3 - "$runs" "$XS_FRAMEBUFFER" "$XS_DIR" "${geometry[@]}" <<'EOF'
import mmap, os, signal, statistics, struct, subprocess, sys, time

runs, fbpath, workdir = int(sys.argv[1]), sys.argv[2], sys.argv[3]
programs = []
for arg in sys.argv[4:]:
    label, exe, geo = arg.split("=", 2)
    x, y, w, h = map(int, geo.split())
    programs.append((label, exe, (x, y, w, h)))

fb_file = open(fbpath, "rb")
fb = mmap.mmap(fb_file.fileno(), 0, access=mmap.ACCESS_READ)
# XWD header: 25 big-endian words, then the window name, then the colour map.
words = struct.unpack(">25I", fb[:100])
header_size, bpp, bytes_per_line, ncolors = words[0], words[11], words[12], words[19]
if bpp != 32:
    sys.exit("startup.sh: expected a 32-bit screen, got %d bits per pixel" % bpp)
pixels_at = header_size + 12 * ncolors

def probes(geo):
    x, y, w, h = geo
    # Inside the client area, clear of every control of both windows.
    return [pixels_at + (y + py) * bytes_per_line + 4 * (x + px)
            for px, py in ((4, 4), (w - 5, h - 5))]

def lit(offsets):
    return all(fb[o:o + 3] != b"\0\0\0" for o in offsets)

def dark(offsets):
    return all(fb[o:o + 3] == b"\0\0\0" for o in offsets)

def one_run(exe, geo):
    offsets = probes(geo)
    deadline = time.monotonic() + 5
    while not dark(offsets):
        if time.monotonic() > deadline:
            sys.exit("startup.sh: the screen did not clear between runs")
        time.sleep(0.001)
    rss_file = os.path.join(workdir, "rss")
    t0 = time.perf_counter()
    timer = subprocess.Popen(["/usr/bin/time", "-f", "%M", "-o", rss_file, exe],
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = t0 + 20
    while not lit(offsets):
        if time.perf_counter() > deadline:
            timer.kill()
            sys.exit("startup.sh: %s never painted its window" % exe)
        time.sleep(0.0002)
    painted = time.perf_counter() - t0
    time.sleep(0.3)
    with open("/proc/%d/task/%d/children" % (timer.pid, timer.pid)) as f:
        child = int(f.read().split()[0])
    os.kill(child, signal.SIGTERM)
    # wait4 gives the CPU time of time and its reaped child together.
    _, _, usage = os.wait4(timer.pid, 0)
    timer.returncode = 0
    with open(rss_file) as f:
        rss_kib = int(f.read().strip().splitlines()[-1])
    return painted * 1000, rss_kib / 1024, (usage.ru_utime + usage.ru_stime) * 1000

results = {label: ([], [], []) for label, _, _ in programs}
for r in range(runs):
    order = programs if r % 2 == 0 else list(reversed(programs))
    for label, exe, geo in order:
        ms, mib, cpu = one_run(exe, geo)
        results[label][0].append(ms)
        results[label][1].append(mib)
        results[label][2].append(cpu)

def median(v):
    return statistics.median(v)

label_ms = median(results["Bare+label"][0])
floor_ms = median(results["Bare"][0])
floor_mib = median(results["Bare"][1])
floor_cpu = median(results["Bare"][2])
print("runs per program: %d (alternating), Xvfb 1280x1024x24, no window manager" % runs)
q_ms = median(results["Quorvale"][0])
print("%-22s %10s %8s %8s %8s %10s %8s %9s %8s" % ("program", "paint ms", "x bare", "x label",
                                                "Q / it", "peak MiB", "x bare", "CPU ms",
                                                "x bare"))
for label, _, _ in programs:
    ms, mib, cpu = (median(results[label][i]) for i in range(3))
    print("%-22s %10.1f %8.3f %8.3f %8.3f %10.1f %8.3f %9.1f %8.3f"
          % (label, ms, ms / floor_ms, ms / label_ms, q_ms / ms, mib, mib / floor_mib, cpu,
             cpu / floor_cpu))
# Within one round the programs start a second or two apart, so a slow spell
# of the machine (it is shared) hits them alike; the median of each round's
# own ratio leaves that drift out. It is not the verdict: with noise of each
# start's own it lies above the ratio of the medians.
def paired(a, b):
    return median([x / y for x, y in zip(results[a][0], results[b][0])])

print("per-round ratio medians, Quorvale / it: " + ", ".join(
    "%s %.3f" % (label, paired("Quorvale", label)) for label, _, _ in programs
    if label != "Quorvale"))
print("min..max paint ms: " + ", ".join(
    "%s %.1f..%.1f" % (label, min(results[label][0]), max(results[label][0]))
    for label, _, _ in programs))
q_mib = median(results["Quorvale"][1])
print("first frame <= 1.3 x Bare+label: %.3f, %s"
      % (q_ms / label_ms, "met" if q_ms <= 1.3 * label_ms else "MISSED"))
for label in ("keen", "unequal"):
    if label in results:
        ratio = q_ms / median(results[label][0])
        print("first frame >= 10 %% ahead of %s (<= 0.90 x): %.3f, %s"
              % (label, ratio, "met" if ratio <= 0.90 else "MISSED"))
if "Quorvale@other" in results:
    other_mib = median(results["Quorvale@other"][1])
    print("peak RSS against Quorvale@other: %.1f vs %.1f MiB, %s"
          % (q_mib, other_mib, "no higher" if q_mib <= other_mib else "HIGHER"))
print("start-up target <= 1.15 x bare: %s" % ("met" if q_ms <= 1.15 * floor_ms else "MISSED"))
print("peak RSS target <= 1.25 x bare: %s" % ("met" if q_mib <= 1.25 * floor_mib else "MISSED"))
for label, _, _ in programs:
    if label.startswith("Quorvale+"):
        extra = median(results[label][0]) - q_ms
        print("folder scan extra (%s): %+.1f ms, target < 50 ms: %s"
              % (label, extra, "met" if extra < 50 else "MISSED"))
EOF
