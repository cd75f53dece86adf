#!/bin/sh
# make-recordings.sh LIST DATADIR TEXTDIR
# Speaks every recording of LIST ("file<TAB>thai text" per line) into DATADIR.
# TEXTDIR keeps the text each recording was made from, so a recording is made
# again only when its text changes or the file is missing.
set -eu
list=$1
data=$2
texts=$3
mkdir -p "$data" "$texts"
tab=$(printf '\t')
# Bumped whenever the way a recording is made changes, so all are made again.
recipe=2
made=0
while IFS="$tab" read -r name text; do
  [ -n "$name" ] || continue
  case $name in
    */* | .*) echo "$list: refusing recording name '$name'" >&2; exit 1 ;;
  esac
  if [ -f "$data/$name" ] && [ -f "$texts/$name.txt" ] && [ "$(cat "$texts/$name.txt")" = "$recipe $text" ]; then
    continue
  fi
  espeak-ng -v th -s 130 -w "$data/$name.tmp" "$text"
  # The speech engine leaves silence at both ends; keep only a short pad.
  if command -v sox >/dev/null 2>&1 &&
    sox "$data/$name.tmp" -t wav "$data/$name.trim" \
      silence 1 0.01 0.3% reverse silence 1 0.01 0.3% reverse pad 0.05 0.1 2>/dev/null; then
    mv "$data/$name.trim" "$data/$name.tmp"
  fi
  rm -f "$data/$name.trim"
  mv "$data/$name.tmp" "$data/$name"
  printf '%s' "$recipe $text" >"$texts/$name.txt"
  made=$((made + 1))
done <"$list"
# Recordings no longer named by any source are removed with their texts.
for kept in "$texts"/*.txt; do
  [ -e "$kept" ] || continue
  name=$(basename "$kept" .txt)
  if ! cut -f1 "$list" | grep -Fqx "$name"; then
    rm -f "$data/$name" "$kept"
  fi
done
echo "recordings: $made made"
