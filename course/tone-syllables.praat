# praat --run tone-syllables.praat PLAN OUT
# Joins the syllables that PLAN lists, one a line ("wav tone ms flags": the
# syllable as the speech engine said it on its own, its tone M L F H R, how
# long its voice sounds said on its own in ms, flags s for a final stop, g
# for a final glottal stop, w for a word's end and c for a stop or an
# affricate at its start, - for none), giving each its tone contour and
# length by PSOLA, one word at a time, and writes the recording to OUT at
# one integrated loudness.
form Tone syllables
  sentence plan plan.txt
  sentence out out.wav
endform

# The speaker's mid level (Hz). The engine speaks near it, so the contours
# shift its periods little and the overlap-add keeps them regular.
mid = 125
# Each tone's targets: points at fractions of the voiced part, in semitones
# from the mid level. The rising tone starts level, dips late enough to be
# heard after a voiced initial and ends where the high tone does; at the
# shortest lengths below its climb moves at about 70 semitones a second and
# the falling tone's drop at about 55, within what a voice does.
procedure targets: .tone$
  if .tone$ = "M"
    .n = 2
    .t[1] = 0
    .s[1] = 0.5
    .t[2] = 1
    .s[2] = -0.5
  elsif .tone$ = "L"
    .n = 2
    .t[1] = 0
    .s[1] = -2
    .t[2] = 1
    .s[2] = -5
  elsif .tone$ = "F"
    # The fall is over before the end, so a short syllable closed by a
    # glottal stop falls too.
    .n = 3
    .t[1] = 0
    .s[1] = 2.5
    .t[2] = 0.15
    .s[2] = 3.8
    .t[3] = 0.8
    .s[3] = -3.2
  elsif .tone$ = "H"
    .n = 3
    .t[1] = 0
    .s[1] = 2.5
    .t[2] = 0.6
    .s[2] = 3.4
    .t[3] = 1
    .s[3] = 4
  else
    .n = 4
    .t[1] = 0
    .s[1] = 0.3
    .t[2] = 0.35
    .s[2] = 0
    .t[3] = 0.6
    .s[3] = -3
    .t[4] = 1
    .s[4] = 4
  endif
endproc

# The contour at fraction u of the voiced part: the targets joined by
# straight lines, their corners rounded by averaging over a span d either
# side, so the slope is even and has no kinks.
procedure contourAt: .u, .d
  .sum = 0
  for .k from -2 to 2
    @lineAt: .u + .k * .d / 2
    .sum = .sum + lineAt.v
  endfor
  .v = .sum / 5
endproc

procedure lineAt: .u
  .v = targets.s[1]
  if .u >= targets.t[targets.n]
    .v = targets.s[targets.n]
  else
    for .p from 2 to targets.n
      if .u >= targets.t[.p - 1] and .u < targets.t[.p]
        .x = (.u - targets.t[.p - 1]) / (targets.t[.p] - targets.t[.p - 1])
        .v = targets.s[.p - 1] + (targets.s[.p] - targets.s[.p - 1]) * .x
      endif
    endfor
  endif
endproc

# Connected delivery: inside a phrase the syllables are said at 58 % of
# their length on their own less 15 ms (a short vowel keeps its length
# half that of a long one), the last at 70 % (a phrase's end is drawn
# out); a contour tone keeps the length its movement needs (s). The voice
# declines by 1.2 semitones over a phrase. Inside a word the syllables join
# at once (with a stop's closure between where one closes the first or
# opens the second); words are a breath apart.
inPhrase = 0.58
phraseTrim = 0.015
phraseEnd = 0.7
risingLeast = 0.25
fallingLeast = 0.2
declination = 1.2
closure = 0.04
wordGap = 0.03
pad = 0.05
# Where the voice runs on from one syllable into the next, the tone starts
# from where the one before ended and reaches its own course within this
# time (s) for each semitone between, at least 50 ms; after a consonant
# without voice it starts afresh.
carry = 0.02
# How long the voice takes to die away where the sound stops (s): after a
# stop or a glottal stop closes it, where nothing does at the end, and
# before a word's pause.
stopFade = 0.04
endFade = 0.04
wordFade = 0.03
# The integrated loudness of every recording (LUFS, K-weighted and gated).
loudness = -20

# The overlap-add fills unvoiced stretches with randomly placed periods:
# a fixed seed makes every build's recordings the same, byte for byte.
random_initializeWithSeedUnsafelyButPredictably (19)
lines = Read Strings from raw text file: plan$
count = Get number of strings
words = 0
wordFirst = 1
for i to count
  selectObject: lines
  line$ = Get string: i
  sp1 = index(line$, " ")
  wav$ = left$(line$, sp1 - 1)
  rest$ = mid$(line$, sp1 + 1, 1000)
  tone$[i] = left$(rest$, 1)
  rest$ = mid$(rest$, 3, 1000)
  sp2 = index(rest$, " ")
  ms = number(left$(rest$, sp2 - 1))
  flags$ = mid$(rest$, sp2 + 1, 1000)
  stop[i] = index(flags$, "s") > 0
  glottal[i] = index(flags$, "g") > 0
  closed[i] = index(flags$, "c") > 0
  wordEnd[i] = index(flags$, "w") > 0 or i = count
  if count > 1
    if i = count
      ms = ms * phraseEnd
    else
      ms = ms * inPhrase - phraseTrim * 1000
    endif
    if tone$[i] = "R"
      ms = max(ms, risingLeast * 1000)
    elsif tone$[i] = "F"
      ms = max(ms, fallingLeast * 1000)
    endif
  endif
  ms[i] = ms
  offset[i] = 0
  if count > 1
    offset[i] = -declination * (i - 1) / (count - 1)
  endif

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
  pitch = To Pitch: 0, 75, 300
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
  # holds the contour's first level from its first period on.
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
  if (stop[i] or glottal[i]) and v2 > 0
    stopAt = v2 + 0.005
  endif
  start = max(0, start - 0.01)
  selectObject: raw
  total = Get total duration
  stopAt = min(total, stopAt + 0.01)
  part[i] = Extract part: start, stopAt, "rectangular", 1, "no"
  removeObject: raw
  # No step where the parts of a word meet.
  Formula: "if x < xmin + 0.005 then self * (0.5 - 0.5 * cos(pi * (x - xmin) / 0.005)) else self fi"
  Formula: "if x > xmax - 0.005 then self * (0.5 + 0.5 * cos(pi * (x - xmax + 0.005) / 0.005)) else self fi"
  length[i] = Get total duration
  voiced[i] = v1 >= 0 and v2 > v1 + 0.02
  v1[i] = v1 - start
  v2[i] = v2 - start
  n1[i] = n1 - start
  n2[i] = n2 - start

  if wordEnd[i]
    @word: wordFirst, i
    words = words + 1
    word[words] = word.sound
    wordFirst = i + 1
  endif
endfor
removeObject: lines

# One word: its syllables joined, then toned and timed by one overlap-add,
# so the periods run on through the joins and the contour passes from one
# syllable's tone to the next without a step.
procedure word: .first, .last
  # The parts joined one by one (Concatenate follows the object list, so
  # each piece is made just before it is joined). Where the voice runs on
  # from one syllable into the next, the quiet tail of one and the quiet
  # head of the other are cross-faded, so the voice does not dip between.
  # The word is analysed with silence before it: the pitch analysis sees the
  # first periods only from half its window in, and periods it misses keep
  # the engine's own pitch.
  .joined = Create Sound from formula: "word", 1, 0, pad, rate, "0"
  selectObject: part[.first]
  .piece = Copy: "syllable"
  @append: .piece, 0
  .base[.first] = pad
  for .j from .first to .last
    .runsOn[.j] = 0
  endfor
  for .j from .first to .last
    if .j > .first
      .overlap = 0
      selectObject: part[.j]
      # The voice runs on where one syllable's voice reaches its end and
      # the next one's starts at its beginning (a voiced initial).
      .runsOn = voiced[.j - 1] and voiced[.j] and length[.j - 1] - v2[.j - 1] < 0.04 and v1[.j] < 0.04
      if not (stop[.j - 1] or glottal[.j - 1]) and .runsOn
        .runsOn[.j] = 1
        # Each side keeps 10 ms past its voice, cross-faded: what lies
        # beyond was never given the contour.
        .overlap = 0.01
        .cut = max(0, v1[.j] - .overlap)
        .piece = Extract part: .cut, length[.j], "rectangular", 1, "no"
        v1[.j] = v1[.j] - .cut
        v2[.j] = v2[.j] - .cut
        n1[.j] = n1[.j] - .cut
        n2[.j] = n2[.j] - .cut
        length[.j] = length[.j] - .cut
        selectObject: .joined
        .keep = Get total duration
        .keep = min(.keep, .base[.j - 1] + v2[.j - 1] + .overlap)
        .shorter = Extract part: 0, .keep, "rectangular", 1, "no"
        removeObject: .joined
        .joined = .shorter
        length[.j - 1] = .keep - .base[.j - 1]
        # The piece was made before the shorter word: made again after it.
        selectObject: .piece
        .again = Copy: "syllable"
        removeObject: .piece
        .piece = .again
      else
        .piece = Copy: "syllable"
      endif
      selectObject: .joined
      .at = Get total duration
      .base[.j] = .at - .overlap
      @append: .piece, .overlap
    endif
    # The silent closure of a stop: a final one, or one that opens the
    # next syllable.
    if .j < .last
      if stop[.j] or closed[.j + 1]
        .piece = Create Sound from formula: "closure", 1, 0, closure, rate, "0"
        @append: .piece, 0
      endif
    endif
  endfor
  for .j from .first to .last
    removeObject: part[.j]
  endfor
  selectObject: .joined
  .length = Get total duration
  .manipulation = To Manipulation: 0.01, 75, 300
  # Its periods found down to a weak voice bar, so a voiced initial is
  # toned from its first period rather than kept at the engine's pitch.
  selectObject: .joined
  .sourcePitch = To Pitch (ac): 0.01, 75, 15, "no", 0.01, 0.25, 0.01, 0.35, 0.14, 300
  selectObject: .joined
  plusObject: .sourcePitch
  .pulses = To PointProcess (cc)
  selectObject: .manipulation
  plusObject: .pulses
  Replace pulses
  removeObject: .sourcePitch, .pulses
  .tier = Extract pitch tier
  Remove points between: 0, 1000
  .durations = Create DurationTier: "d", 0, .length
  .previous = undefined
  for .j from .first to .last
    .b = .base[.j]
    if voiced[.j]
      # A voiced initial keeps at most 50 ms; the rhyme takes the rest.
      .onset = n1[.j] - v1[.j]
      .onsetFactor = min(1, 0.05 / max(0.001, .onset))
      .rhyme = max(0.1, ms[.j] / 1000 - .onset * .onsetFactor)
      # Where the sound stops and nothing closes the voice (the word's end,
      # a stop's closure after it) it dies away after its contour, at the
      # contour's last pitch.
      .after = 0
      .fadesOut = .j = .last
      if .j < .last
        .fadesOut = closed[.j + 1]
      endif
      if .fadesOut and not (stop[.j] or glottal[.j])
        .after = wordFade
        if .j = count
          .after = endFade
        endif
        # The rising tone is heard at its top before the voice dies away.
        if tone$[.j] = "R" and wordEnd[.j]
          .after = .after + 0.03
        endif
      endif
      # ... and before it runs on into the next syllable.
      if tone$[.j] = "R" and .j < .last
        if .runsOn[.j + 1]
          .after = 0.03
        endif
      endif
      .factor = (.rhyme + .after) / (v2[.j] - n1[.j])
      .span = (n2[.j] - n1[.j]) * .rhyme / (.rhyme + .after)
      @targets: tone$[.j]
      # Corners rounded over 15 ms either side, of the rhyme as said.
      .round = 0.015 / max(0.03, .rhyme)
      @contourAt: 0, .round
      .begin = contourAt.v + offset[.j]
      if v1[.j] >= 0.04
        .previous = undefined
      endif
      selectObject: .tier
      # Every 10 ms of the source, from just before the first period on.
      .t = max(0, v1[.j] - 0.05)
      while .t <= min(length[.j], v2[.j] + 0.02)
        @contourAt: max(0, min(1, (.t - n1[.j]) / .span)), .round
        .st = contourAt.v + offset[.j]
        if .previous <> undefined
          .heard = (min(.t, n1[.j]) - v1[.j]) * .onsetFactor + max(0, .t - n1[.j]) * .factor
          .heard = max(0, .heard) / max(0.05, carry * abs(.previous - .begin))
          if .heard < 1
            .st = .st + (.previous - .begin) * (1 - .heard * .heard * (3 - 2 * .heard))
          endif
        endif
        Add point: .b + .t, mid * 2 ^ (.st / 12)
        .t = .t + 0.01
      endwhile
      @contourAt: 1, .round
      .previous = contourAt.v + offset[.j]
      if stop[.j] or glottal[.j] or length[.j] - v2[.j] >= 0.04
        .previous = undefined
      endif
      # The voiced part stretched or shrunk to its length, the rest kept.
      selectObject: .durations
      # The onset's time scale passes into the rhyme's over 20 ms where
      # there is room: a sudden change makes the overlap-add skip periods.
      if n1[.j] > v1[.j] + 0.03 and v2[.j] > n1[.j] + 0.03
        Add point: .b + v1[.j], .onsetFactor
        Add point: .b + n1[.j] - 0.01, .onsetFactor
        Add point: .b + n1[.j] + 0.01, .factor
      elsif n1[.j] > v1[.j] + 0.002
        Add point: .b + v1[.j], .onsetFactor
        Add point: .b + n1[.j] - 0.001, .onsetFactor
        Add point: .b + n1[.j], .factor
      else
        Add point: .b + n1[.j], .factor
      endif
      Add point: .b + v2[.j], .factor
      Add point: .b + v2[.j] + 0.001, 1
    else
      .previous = undefined
    endif
  endfor
  # Where each syllable ends once timed, and where the voice runs on into
  # it from the one before.
  selectObject: .durations
  for .j from .first to .last
    .outEnd[.j] = Get target duration: 0, .base[.j] + length[.j]
    .outJoin[.j] = Get target duration: 0, .base[.j] + 0.005
  endfor
  .padOut = Get target duration: 0, pad
  selectObject: .manipulation
  plusObject: .tier
  Replace pitch tier
  selectObject: .manipulation
  plusObject: .durations
  Replace duration tier
  selectObject: .manipulation
  .sound = Get resynthesis (overlap-add)
  removeObject: .joined, .manipulation, .tier, .durations
  # Where the voice runs on, it eases by 6 dB between the syllables, as a
  # speaker's does from one to the next, without losing its periods.
  for .j from .first + 1 to .last
    if .runsOn[.j]
      .at = .outJoin[.j]
      Formula: "self * (1 - 0.5 * exp(-((x - .at) / 0.015) ^ 2))"
    endif
  endfor
  # A copy holds each sample's time where it sounds (its minimum is the
  # first such time, its maximum the last). Before the word's first sound
  # 60 dB under its loudest there is silence: the overlap-add leaves a stray
  # murmur in the silence before it.
  .loudest = Get absolute extremum: 0, 0, "none"
  .heardAt = Copy: "heard"
  Formula: "if abs(self) > 0.001 * .loudest then x else 1000 fi"
  .firstSound = Get minimum: 0, 0, "none"
  Formula: "if self < 1000 and abs(object[.sound, col]) > 0.01 * .loudest then self else 0 fi"
  selectObject: .sound
  Formula: "if x < .firstSound then 0 else self fi"
  # Where the sound stops (a stop's closure, the word's end) the voice dies
  # away, the last 5 ms over 40 dB down; over longer where nothing closes
  # it. The fade ends where the sound does, 40 dB under the word's loudest.
  selectObject: .sound
  for .j from .first to .last
    .closes = .j = .last
    if .j < .last
      .closes = stop[.j] or closed[.j + 1]
    endif
    if .closes
      .fade = endFade
      if stop[.j] or glottal[.j]
        .fade = stopFade
      elsif .j < count
        .fade = wordFade
      endif
      .end = .outEnd[.j]
      if .j = .last
        .end = Get end time
      endif
      selectObject: .heardAt
      .sounding = Get maximum: 0, .end, "none"
      .end = min(.end, .sounding + 0.001)
      # Where the faded voice is gone while the fade is still above -60 dB
      # (its own decay ran out first), the fade ends there instead, up to
      # three times over: the sound stops on the fade's quiet end, not on
      # its louder part.
      selectObject: .sound
      .unfaded = Copy: "unfaded"
      .tries = 0
      repeat
        .quiet = .end + closure
        if .j = .last
          .quiet = 1000
        endif
        selectObject: .sound
        Formula: "if x > .end - .fade and x < .end then object[.unfaded, col] * ((.end - x) / .fade) ^ 4 else if x >= .end and x < .quiet then 0 else self fi fi"
        .tail = Extract part: .end - .fade, .end, "rectangular", 1, "yes"
        Formula: "if abs(self) > 0.00002 * .loudest then x else 0 fi"
        .gone = Get maximum: 0, 0, "none"
        removeObject: .tail
        .gone = max(.gone, .end - .fade)
        .early = .end - .gone > 0.001 ^ (1 / 4) * .fade
        if .early
          .end = .gone + 0.001
        endif
        .tries = .tries + 1
      until not .early or .tries = 3
      removeObject: .unfaded
      selectObject: .sound
    endif
  endfor
  removeObject: .heardAt
  selectObject: .sound
  .end = Get end time
  .word = Extract part: .padOut, .end, "rectangular", 1, "no"
  removeObject: .sound
  .sound = .word
endproc

procedure append: .piece, .overlap
  selectObject: word.joined
  plusObject: .piece
  if .overlap > 0
    .longer = Concatenate with overlap: .overlap
  else
    .longer = Concatenate
  endif
  removeObject: word.joined, .piece
  word.joined = .longer
endproc

# Words a breath apart, and a little silence at the end; each piece made
# in order, as Concatenate follows the object list.
parts = 0
for w to words
  parts = parts + 1
  selectObject: word[w]
  part[parts] = Copy: "word"
  removeObject: word[w]
  gap = wordGap
  if w = words
    gap = 0.05
  endif
  parts = parts + 1
  part[parts] = Create Sound from formula: "gap", 1, 0, gap, rate, "0"
endfor
selectObject: part[1]
for p from 2 to parts
  plusObject: part[p]
endfor
joined = Concatenate
for p to parts
  removeObject: part[p]
endfor

# Integrated loudness: the K-weighting (a high shelf near 1.7 kHz, then a
# high-pass near 38 Hz) as two biquads, mean squares over 400 ms blocks
# every 100 ms, gated at -70 LUFS and then 10 LU under the blocks left.
selectObject: joined
fs = Get sampling frequency
length = Get total duration
plain = Copy: "plain"
k = tan(pi * 1681.974450955533 / fs)
q = 0.7071752369554196
vh = 10 ^ (3.999843853973347 / 20)
vb = vh ^ 0.4996667741545416
a0 = 1 + k / q + k * k
b0 = (vh + vb * k / q + k * k) / a0
b1 = 2 * (k * k - vh) / a0
b2 = (vh - vb * k / q + k * k) / a0
a1 = 2 * (k * k - 1) / a0
a2 = (1 - k / q + k * k) / a0
shelf = Copy: "shelf"
Formula: "b0 * object[plain, col] + b1 * object[plain, col - 1] + b2 * object[plain, col - 2] - a1 * self[col - 1] - a2 * self[col - 2]"
k = tan(pi * 38.13547087602444 / fs)
q = 0.5003270373238773
a0 = 1 + k / q + k * k
a1 = 2 * (k * k - 1) / a0
a2 = (1 - k / q + k * k) / a0
weighted = Copy: "weighted"
Formula: "object[shelf, col] - 2 * object[shelf, col - 1] + object[shelf, col - 2] - a1 * self[col - 1] - a2 * self[col - 2]"
block = min(0.4, length)
blocks = 0
b = 0
while b + block <= length + 0.00001
  blocks = blocks + 1
  z[blocks] = Get power: b, b + block
  b = b + 0.1
endwhile
gate = -70
for pass to 2
  sum = 0
  kept = 0
  for j to blocks
    if -0.691 + 10 * log10(z[j] + 1e-20) > gate
      sum = sum + z[j]
      kept = kept + 1
    endif
  endfor
  measured = -0.691 + 10 * log10(sum / max(1, kept) + 1e-20)
  gate = max(-70, measured - 10)
endfor
removeObject: plain, shelf, weighted
selectObject: joined
Formula: "self * 10 ^ ((loudness - measured) / 20)"
Save as WAV file: out$
removeObject: joined
