#!/bin/sh
# make-recordings.sh LIST DATADIR WORKDIR
# Speaks every recording of LIST ("file<TAB>syllables<TAB>thai text<TAB>
# phonemic form" per line, written by the course compiler) into DATADIR.
# WORKDIR keeps, for each recording, the input it was made from, so a
# recording is made again only when its input changes or the file is
# missing. Recordings to make are spoken in parallel, one job per processor.
set -eu

# The engine speaks near the speaker's mid level (Praat's mid,
# 125 Hz), so the contours move its periods little.
engine="-s 180 -p 70 -z"

# One recording: --one WORKDIR DATADIR NAME (run by the parallel jobs below).
# The engine says each syllable on its own, flat; the Praat script gives each
# its tone and length and joins them.
if [ "${1:-}" = "--one" ]; then
  work=$2
  data=$3
  name=$4
  here=$(dirname "$0")
  set -f  # '?' is a phoneme here, not a pattern
  IFS= read -r input <"$work/pending/$name.in"
  i=0
  : >"$work/pending/$name.plan"
  for token in $input; do
    i=$((i + 1))
    IFS=/ read -r table phonemes tone ms flags <<EOF_TOKEN
$token
EOF_TOKEN
    wav="$work/pending/$name.$i.wav"
    # Said flat: the engine's own question intonation cracks its voice.
    # shellcheck disable=SC2086 # the options are words
    espeak-ng -v "$table" $engine -w "$wav" "[[$phonemes]]"
    printf '%s %s %s %s\n' "$wav" "$tone" "$ms" "${flags:--}" >>"$work/pending/$name.plan"
  done
  praat --run "$here/tone-syllables.praat" "$work/pending/$name.plan" "$data/$name.tmp$$" >/dev/null
  set +f
  rm -f "$work/pending/$name".*.wav "$work/pending/$name.plan"
  mv -f "$data/$name.tmp$$" "$data/$name"
  mv -f "$work/pending/$name.want" "$work/texts/$name.txt"
  exit 0
fi

list=$1
data=$2
work=$3
mkdir -p "$data" "$work/texts" "$work/pending"
rm -f "$work/pending"/*
# Praat reads a relative path from its script's folder.
data=$(cd "$data" && pwd)
work=$(cd "$work" && pwd)

# Changing this recipe (this script with the engine's options, the Praat
# script) makes all again.
recipe="9 $(cksum <"$0") $(cksum <"$(dirname "$0")/tone-syllables.praat")"

tab=$(printf '\t')
todo=0
# Each kept input is one line, read without starting a process, so a build
# that changes nothing here stays quick.
while IFS="$tab" read -r name input thai phonemic; do
  [ -n "$name" ] || continue
  case $name in
    */* | .*) echo "$list: refusing recording name '$name'" >&2; exit 1 ;;
  esac
  : "$thai" "$phonemic"  # kept in the list for readers; the input is what is spoken
  want="$recipe [[$input]]"
  have=
  if [ -f "$data/$name" ] && [ -f "$work/texts/$name.txt" ]; then
    IFS= read -r have <"$work/texts/$name.txt" || true
  fi
  [ "$have" = "$want" ] && continue
  printf '%s\n' "$want" >"$work/pending/$name.want"
  printf '%s\n' "$input" >"$work/pending/$name.in"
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
