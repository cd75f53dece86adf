#!/bin/sh
# make-recordings.sh LIST DATADIR WORKDIR
# Speaks every recording of LIST ("file<TAB>phoneme input<TAB>thai text" per
# line, written by the course compiler) into DATADIR. WORKDIR keeps the
# speech engine's voice and, for each recording, the input it was made from,
# so a recording is made again only when its input changes or the file is
# missing. Recordings to make are spoken in parallel, one job per processor.
set -eu

# One recording: --one WORKDIR DATADIR NAME (run by the parallel jobs below).
if [ "${1:-}" = "--one" ]; then
  work=$2
  data=$3
  name=$4
  tmp="$data/$name.tmp$$"
  espeak-ng --path="$work/engine" -v velmor -s 130 -w "$tmp" -f "$work/pending/$name.in"
  # The engine leaves silence at both ends; keep only a short pad.
  if command -v sox >/dev/null 2>&1 &&
    sox "$tmp" -t wav "$tmp.trim" silence 1 0.01 0.3% reverse silence 1 0.01 0.3% reverse pad 0.05 0.1 2>/dev/null; then
    mv "$tmp.trim" "$tmp"
  fi
  rm -f "$tmp.trim"
  mv "$tmp" "$data/$name"
  mv "$work/pending/$name.want" "$work/texts/$name.txt"
  rm -f "$work/pending/$name.in"
  exit 0
fi

list=$1
data=$2
work=$3
mkdir -p "$data" "$work/texts" "$work/pending"
rm -f "$work/pending"/*

# The voice: the engine's Mandarin phonemes and tones (its level 33 and 55,
# low 21, falling 51 and dipping 214 lie close to the five Thai tones), a
# pitch range wide enough for them to be heard apart, and stressed syllables
# lengthened so that the long vowels (given the stress) are twice as long as
# the short ones. The engine reads its voices below its data folder, so
# this one gets a folder of its own beside the installed data.
voice='name velmor
language cmn
phonemes cmn
dictionary th
pitch 90 200
stressLength 120 120 120 120 250 250 250 250'
installed=$(espeak-ng --version | sed -n 's/.*Data at: *//p')
engine="$work/engine/espeak-ng-data"
mkdir -p "$engine/lang" "$engine/voices"
for f in phondata phonindex phontab intonations th_dict; do
  ln -sf "$installed/$f" "$engine/$f"
done
printf '%s\n' "$voice" >"$engine/lang/velmor"
# Changing this recipe (the voice, the speed, the trimming) makes all again.
recipe="4 $voice"

tab=$(printf '\t')
todo=0
while IFS="$tab" read -r name input thai; do
  [ -n "$name" ] || continue
  case $name in
    */* | .*) echo "$list: refusing recording name '$name'" >&2; exit 1 ;;
  esac
  : "$thai"  # kept in the list for readers; the input is what is spoken
  want="$recipe
[[$input]]"
  if [ -f "$data/$name" ] && [ -f "$work/texts/$name.txt" ] && [ "$(cat "$work/texts/$name.txt")" = "$want" ]; then
    continue
  fi
  printf '%s' "$want" >"$work/pending/$name.want"
  printf '[[%s]]\n' "$input" >"$work/pending/$name.in"
  todo=$((todo + 1))
done <"$list"

if [ "$todo" -gt 0 ]; then
  jobs=$(nproc 2>/dev/null || echo 2)
  ls "$work/pending" | sed -n 's/\.in$//p' | xargs -P "$jobs" -n 1 sh "$0" --one "$work" "$data"
fi

# Recordings no longer named by any source are removed with their inputs.
for kept in "$work/texts"/*.txt; do
  [ -e "$kept" ] || continue
  name=$(basename "$kept" .txt)
  if ! cut -f1 "$list" | grep -Fqx "$name"; then
    rm -f "$data/$name" "$kept"
  fi
done
echo "recordings: $todo made"
