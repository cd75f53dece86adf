#!/bin/sh
# make-wizard.sh OUT.png [FONT]  -- the set-up wizards' picture, 116 by 260.
set -eu
out=$1
font=${2:-}
set -- -size 116x260 gradient:'#12355b'-'#3f7cb8'
if [ -n "$font" ]; then set -- "$@" -font "$font"; fi
convert "$@" \
  -fill '#f2c14e' -draw 'circle 58,214 58,236' \
  -fill 'rgba(255,255,255,0.18)' -pointsize 120 -gravity north -annotate +0+6 'ก' \
  -fill white -pointsize 46 -gravity north -annotate +0+34 'ก ข' \
  -fill '#dce9f7' -pointsize 28 -gravity north -annotate +0+100 'ค ง จ' \
  -fill '#dce9f7' -pointsize 22 -gravity north -annotate +0+146 'ภาษาไทย' \
  -fill '#12355b' -pointsize 26 -gravity center -annotate +0+84 'ไทย' \
  -depth 8 -strip "$out"
