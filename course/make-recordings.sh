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
  # -z: no pause after the last word, so the file ends with the voice.
  espeak-ng --path="$work/engine" -v velmor -s 130 -z -w "$data/$name.tmp$$" -f "$work/pending/$name.in"
  mv -f "$data/$name.tmp$$" "$data/$name"
  mv -f "$work/pending/$name.want" "$work/texts/$name.txt"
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
# Changing this recipe (the voice, the options) makes all again.
recipe="6 -s 130 -z $(printf '%s' "$voice" | tr '\n' ';')"

tab=$(printf '\t')
todo=0
# Each kept input is one line, read without starting a process, so a build
# that changes nothing here stays quick.
while IFS="$tab" read -r name input thai; do
  [ -n "$name" ] || continue
  case $name in
    */* | .*) echo "$list: refusing recording name '$name'" >&2; exit 1 ;;
  esac
  : "$thai"  # kept in the list for readers; the input is what is spoken
  want="$recipe [[$input]]"
  have=
  if [ -f "$data/$name" ] && [ -f "$work/texts/$name.txt" ]; then
    IFS= read -r have <"$work/texts/$name.txt" || true
  fi
  [ "$have" = "$want" ] && continue
  printf '%s\n' "$want" >"$work/pending/$name.want"
  printf '[[%s]]\n' "$input" >"$work/pending/$name.in"
  todo=$((todo + 1))
done <"$list"

if [ "$todo" -gt 0 ]; then
  jobs=$(nproc 2>/dev/null || echo 2)
  ls "$work/pending" | sed -n 's/\.in$//p' | xargs -P "$jobs" -n 1 sh "$0" --one "$work" "$data"
  rm -f "$work/pending"/*
fi

# Recordings no longer named by any source are removed with their inputs.
cut -f1 "$list" >"$work/names"
ls "$work/texts" | sed -n 's/\.txt$//p' | grep -vxF -f "$work/names" | while IFS= read -r name; do
  rm -f "$data/$name" "$work/texts/$name.txt"
done || true
echo "recordings: $todo made"
