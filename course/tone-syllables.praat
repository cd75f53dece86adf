# praat --run tone-syllables.praat PLAN OUT
# Joins the syllables that PLAN lists, one a line ("wav tone ms flags": the
# syllable as the speech engine said it on its own, its tone M L F H R, how
# long its voice should sound in ms, flags s for a final stop, g for a final
# glottal stop and w for a word's end, - for none), giving each its tone contour and length by PSOLA,
# and writes the recording to OUT.
form Tone syllables
  sentence plan plan.txt
  sentence out out.wav
endform

# The speaker's mid level (Hz) and each tone's contour: points at fractions
# of the voiced part, in semitones from the mid level. The rising tone dips
# and climbs and the falling tone rises a little and drops wherever they
# stand, before another syllable as at the end.
mid = 125
procedure contour: .tone$
  if .tone$ = "M"
    .n = 2
    .t[1] = 0
    .s[1] = 0.5
    .t[2] = 1
    .s[2] = -0.5
  elsif .tone$ = "L"
    .n = 2
    .t[1] = 0
    .s[1] = -1.5
    .t[2] = 1
    .s[2] = -4.5
  elsif .tone$ = "F"
    # The fall is over before the end, so a short syllable closed by a
    # glottal stop falls too.
    .n = 4
    .t[1] = 0
    .s[1] = 3
    .t[2] = 0.15
    .s[2] = 4.5
    .t[3] = 0.9
    .s[3] = -3
    .t[4] = 1
    .s[4] = -3.5
  elsif .tone$ = "H"
    .n = 3
    .t[1] = 0
    .s[1] = 2.5
    .t[2] = 0.7
    .s[2] = 3.5
    .t[3] = 1
    .s[3] = 4
  else
    # The dip comes late enough to be heard after a voiced initial.
    .n = 4
    .t[1] = 0
    .s[1] = 0.5
    .t[2] = 0.5
    .s[2] = -3
    .t[3] = 0.9
    .s[3] = 6
    .t[4] = 1
    .s[4] = 6.5
  endif
endproc

# The overlap-add fills unvoiced stretches with randomly placed periods:
# a fixed seed makes every build's recordings the same, byte for byte.
random_initializeWithSeedUnsafelyButPredictably (19)
lines = Read Strings from raw text file: plan$
count = Get number of strings
parts = 0
for i to count
  selectObject: lines
  line$ = Get string: i
  sp1 = index(line$, " ")
  wav$ = left$(line$, sp1 - 1)
  rest$ = mid$(line$, sp1 + 1, 1000)
  tone$ = left$(rest$, 1)
  rest$ = mid$(rest$, 3, 1000)
  sp2 = index(rest$, " ")
  ms = number(left$(rest$, sp2 - 1))
  flags$ = mid$(rest$, sp2 + 1, 1000)
  stop = index(flags$, "s") > 0
  glottal = index(flags$, "g") > 0
  wordEnd = index(flags$, "w") > 0

  raw = Read from file: wav$
  rate = Get sampling frequency
  # The syllable without the engine's silence around it: from the first to
  # the last frame within 35 dB of its loudest.
  intensity = To Intensity: 100, 0, "yes"
  peak = Get maximum: 0, 0, "Parabolic"
  frames = Get number of frames
  first = 0
  last = 0
  for k to frames
    v = Get value in frame: k
    if v <> undefined
      if v > peak - 35
        if first = 0
          first = k
        endif
        last = k
      endif
    endif
  endfor
  start = Get time from frame number: first
  stopAt = Get time from frame number: last
  # Where the voice sounds.
  selectObject: raw
  pitch = To Pitch: 0, 75, 400
  pframes = Get number of frames
  v1 = -1
  v2 = -1
  for k to pframes
    f = Get value in frame: k, "Hertz"
    if f <> undefined
      t = Get time from frame number: k
      if v1 < 0
        v1 = t
      endif
      v2 = t
    endif
  endfor
  removeObject: pitch
  # The tone lies on the rhyme: from the first voiced frame within 12 dB of
  # the loudest to the end of the voice. A quiet voiced initial (a nasal)
  # holds the contour's first level, so the turns fall where they are heard.
  n1 = v1
  n2 = v2
  if v1 >= 0 and v2 > v1 + 0.02
    selectObject: intensity
    loud = Get maximum: v1, v2, "Parabolic"
    n1 = v2
    for k to frames
      t = Get time from frame number: k
      if t >= v1 and t <= v2
        v = Get value in frame: k
        if v <> undefined
          if v > loud - 12
            n1 = min(n1, t)
          endif
        endif
      endif
    endfor
    if n2 < n1 + 0.02
      n1 = v1
    endif
  endif
  removeObject: intensity
  # A final stop is unreleased: the syllable ends with the closure, before
  # the burst. A glottal stop ends the voice at once, without the creak.
  if (stop or glottal) and v2 > 0
    stopAt = v2 + 0.005
  endif
  start = max(0, start - 0.01)
  selectObject: raw
  total = Get total duration
  stopAt = min(total, stopAt + 0.01)
  part = Extract part: start, stopAt, "rectangular", 1, "no"
  removeObject: raw
  if stop or glottal
    Formula: "if x > xmax - 0.01 then self * (xmax - x) / 0.01 else self fi"
  endif

  if v1 >= 0 and v2 > v1 + 0.02
    v1 = v1 - start
    v2 = v2 - start
    n1 = n1 - start
    n2 = n2 - start
    selectObject: part
    manipulation = To Manipulation: 0.01, 75, 600
    tier = Extract pitch tier
    Remove points between: 0, 1000
    @contour: tone$
    for p to contour.n
      Add point: n1 + contour.t[p] * (n2 - n1), mid * 2 ^ (contour.s[p] / 12)
    endfor
    selectObject: manipulation
    plusObject: tier
    Replace pitch tier
    # The voiced part stretched or shrunk to its length, the rest kept.
    factor = (ms / 1000) / (v2 - v1)
    durations = Create DurationTier: "d", 0, stopAt - start
    Add point: max(0, v1 - 0.001), 1
    Add point: v1, factor
    Add point: v2, factor
    Add point: v2 + 0.001, 1
    selectObject: manipulation
    plusObject: durations
    Replace duration tier
    selectObject: manipulation
    toned = Get resynthesis (overlap-add)
    removeObject: part, manipulation, tier, durations
    part = toned
  endif
  parts = parts + 1
  part[parts] = part

  # The gaps of connected speech: a breath between syllables, a little more
  # between words, and the closure of a final stop.
  gap = 0.01
  if wordEnd
    gap = 0.06
  endif
  if stop
    gap = gap + 0.05
  endif
  # The recording ends in a little silence, so the last voice is not cut
  # at the file's end.
  if i = count
    gap = 0.05
    if stop
      gap = 0.06
    endif
  endif
  if gap > 0
    parts = parts + 1
    part[parts] = Create Sound from formula: "gap", 1, 0, gap, rate, "0"
  endif
endfor
removeObject: lines

selectObject: part[1]
for p from 2 to parts
  plusObject: part[p]
endfor
joined = Concatenate
Scale peak: 0.9
Save as WAV file: out$
