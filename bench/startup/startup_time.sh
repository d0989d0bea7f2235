#!/usr/bin/env bash
# bench/startup/startup_time.sh [-n RUNS] [-s SONGS] KORIVEL DATASET
#   Times the real program from its start to its main window being mapped,
#   under a private Xvfb, RUNS times (default 11), and prints every run and
#   the medians in milliseconds: the time on the clock, and the processor
#   time the program's main thread had used by then, which the load of a
#   shared machine changes far less; and the peak resident memory by then.
#   DATASET is
#     sample  the sample data folder that the build puts next to KORIVEL;
#     large   the whole KJV and a generated library of SONGS songs (default
#             20,000; made once into $TMPDIR/korivel-bench-songs-SONGS, as
#             bench_library does);
#     large2  the same with a second translation beside the KJV: the KJV
#             with each verse's words in reverse order (made once into
#             $TMPDIR/korivel-bench-second.json).
#   The program runs from a copy in a scratch base folder whose settings keep
#   the first-run guide shut. Run it on a Release build.
set -euo pipefail
runs=11
song_count=20000
while getopts "n:s:" opt; do
  case $opt in
    n) runs=$OPTARG ;;
    s) song_count=$OPTARG ;;
    *) sed -n '2,18p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[[ $# -eq 2 ]] || { sed -n '2,18p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }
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
  large|large2)
    songs=$tmp/korivel-bench-songs-$song_count
    if [[ ! -f $songs.manifest.json ]]; then
      "$shared/tools/make-song-library" -n "$song_count" --force "$songs" >/dev/null
    fi
    cp "$shared/data/kjv.json" "$base/data/kutsal_kitap.json"
    ln -s "$songs" "$base/data/ilahiler"
    if [[ $dataset == large2 ]]; then
      second=$tmp/korivel-bench-second.json
      if [[ ! -f $second ]]; then
        python3 - "$shared/data/kjv.json" "$second" <<'PY'
import json, sys
verses = json.load(open(sys.argv[1], encoding="utf-8"))
for verse in verses:
    verse["metin"] = " ".join(reversed(verse["metin"].split(" ")))
with open(sys.argv[2], "w", encoding="utf-8") as out:
    out.write("[\n" + ",\n".join(json.dumps(v, ensure_ascii=False) for v in verses) + "\n]\n")
PY
      fi
      cp "$second" "$base/data/kutsal_kitap_2.json"
    fi ;;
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
