#!/bin/sh
# make-icon.sh DIR [FONT]  -- the program icon as DIR/icon-16.png, -32 and -48.
set -eu
dir=$1
font=${2:-}
mkdir -p "$dir"
for size in 16 32 48; do
  r=$((size / 6))
  set -- -size "${size}x${size}" xc:none -fill '#1f4e85' -draw "roundrectangle 0,0 $((size - 1)),$((size - 1)) $r,$r"
  if [ -n "$font" ]; then set -- "$@" -font "$font"; fi
  convert "$@" -fill '#f2c14e' -pointsize $((size * 3 / 4)) -gravity center -annotate +0+0 'ก' \
    -depth 8 -strip "$dir/icon-$size.png"
done
