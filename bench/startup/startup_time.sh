#!/usr/bin/env bash
# bench/startup/startup_time.sh [-n RUNS] KORIVEL DATASET
#   Times the real program from its start to its main window being mapped,
#   under a private Xvfb, RUNS times (default 11), and prints every run and
#   the medians in milliseconds: the time on the clock, and the processor
#   time the program's main thread had used by then, which the load of a
#   shared machine changes far less; and the peak resident memory by then.
#   DATASET is
#     sample  the sample data folder that the build puts next to KORIVEL;
#     large   the whole KJV and a generated library of 20,000 songs (made
#             once into $TMPDIR/korivel-bench-songs-20000, as bench_library
#             does).
#   The program runs from a copy in a scratch base folder whose settings keep
#   the first-run guide shut. Run it on a Release build.
set -euo pipefail
runs=11
while getopts "n:" opt; do
  case $opt in
    n) runs=$OPTARG ;;
    *) sed -n '2,15p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[[ $# -eq 2 ]] || { sed -n '2,15p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }
korivel=$(realpath "$1")
dataset=$2
here=$(cd "$(dirname "$0")" && pwd)
shared=$(realpath "$here/../../../shared")
tmp=${TMPDIR:-/tmp}

work=$(mktemp -d "$tmp/korivel-startup.XXXXXX")
xvfb_pid=
cleanup() {
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

cc -O2 -o "$work/window_shown" "$here/window_shown.c" -lX11

base=$work/base
mkdir -m 700 "$work/runtime"
mkdir -p "$base/data"
cp "$korivel" "$base/korivel"
[[ -f $(dirname "$korivel")/app_icon.ico ]] && cp "$(dirname "$korivel")/app_icon.ico" "$base/"
printf '{"show_tutorial": false}' >"$base/settings.json"
case $dataset in
  sample)
    cp -r "$(dirname "$korivel")/data/." "$base/data/" ;;
  large)
    songs=$tmp/korivel-bench-songs-20000
    if [[ ! -f $songs.manifest.json ]]; then
      "$shared/tools/make-song-library" -n 20000 --force "$songs" >/dev/null
    fi
    cp "$shared/data/kjv.json" "$base/data/kutsal_kitap.json"
    ln -s "$songs" "$base/data/ilahiler" ;;
  *) echo "unknown data set: $dataset" >&2; exit 2 ;;
esac

# Xvfb picks a free display number itself and writes it out once it is up.
Xvfb -displayfd 3 -screen 0 1400x900x24 -nolisten tcp 3>"$work/display" >/dev/null 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 200); do
  [[ -s $work/display ]] && break
  sleep 0.05
done
[[ -s $work/display ]] || { echo "Xvfb did not start" >&2; exit 1; }
display=:$(head -n1 "$work/display")

times=()
cpus=()
peaks=()
for i in $(seq "$runs"); do
  read -r t cpu peak < <(DISPLAY=$display QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work/runtime \
                    "$work/window_shown" "$base/korivel")
  times+=("$t")
  cpus+=("$cpu")
  peaks+=("$peak")
  echo "run $i: shown after $t ms, $cpu ms of processor time, peak memory $peak MB"
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
echo "median of $runs runs ($dataset): shown after $(median "${times[@]}") ms," \
     "$(median "${cpus[@]}") ms of processor time, peak memory $(median "${peaks[@]}") MB"
