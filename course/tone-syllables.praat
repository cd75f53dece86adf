# praat --run tone-syllables.praat PLAN OUT
# Joins the syllables that PLAN lists, one a line ("wav tone ms flags": the
# syllable as the speech engine said it on its own, its tone M L F H R, how
# long its voice sounds said on its own in ms, and flags, - for none: c for
# a stop or an affricate at its start, q for a glottal stop there, n for a
# nasal, liquid or glide there, h for a fricative or h there, s for a final
# stop, g for a final glottal stop, w for a word's end), gives each its tone
# contour and length by PSOLA, the whole phrase at once, and writes the
# recording to OUT at one integrated loudness.
form Tone syllables
  sentence plan plan.txt
  sentence out out.wav
endform

# The speaker's mid level (Hz). The engine speaks flat near it, so the
# contours shift its periods by a few semitones at most.
mid = 125
# The syllable's sound: its frames within this of its loudest (dB), with
# this much kept either side (s).
soundDepth = 35
edge = 0.01
# The rhyme starts at the first voiced frame within this of the loudest
# voice (dB); a voiced initial keeps at most onsetMost of its length (s),
# a rhyme lasts at least rhymeLeast.
rhymeDepth = 12
onsetMost = 0.05
rhymeLeast = 0.1
# The engine's voice dies away over its last periods: the loud voice ends
# at its last voiced frame within tailDepth of the loudest (dB). Where the
# voice stops on its own, the rhyme's length and contour are given to the
# loud voice and the quiet tail after it keeps the engine's time.
tailDepth = 20
# The voice runs on from one syllable into the next where one's voice
# reaches within this of its end and the next one's starts within it (s);
# the two are then cross-faded over joinOverlap (under a period, so the
# two voices' periods never sound together), and where the voice runs on
# it eases by 6 dB between them, as a speaker's does.
runOnReach = 0.04
joinOverlap = 0.005
# Connected delivery: inside a phrase the syllables are said at 58 % of
# their length on their own less 15 ms (a short vowel keeps its length half
# that of a long one), the last at 56 % (a phrase's end is drawn out). The
# voice declines by 1.2 semitones over a phrase.
inPhrase = 0.58
phraseTrim = 0.015
phraseEnd = 0.56
declination = 1.2
# A contour tone's voice lasts at least what its whole movement needs at
# the speeds below; a long one ending the recording at least longContour (s).
longContour = 0.4
# How fast the pitch may move: a voice reaches at most riseBase +
# riseGrowth * d semitones a second in a rise of d semitones, fallBase +
# fallGrowth * d in a fall. The pitch follows the contour's lines at no more
# than riseShare of that in a rise, fallShare in a fall (the analyses read a
# fall as faster than it is made more often), less speedSlack (st/s: the
# pitch analyses wander by about that over 30 ms, which counts most in small
# movements), so it never outruns a voice. The pitch is followed every
# followStep (s), in followPasses passes; a movement ends where the pitch
# turns back by turnBack (st); its turns are rounded over smoothing (s).
riseBase = 10.8
riseGrowth = 5.6
fallBase = 8.9
fallGrowth = 6.2
riseShare = 0.78
fallShare = 0.76
speedSlack = 4
followStep = 0.0025
followPasses = 4
turnBack = 0.3
smoothing = 0.03
# The way from one syllable to the next, over the consonant, at up to
# wayShare of a voice's top speed less speedSlack, in at most wayMost (s)
# into a contour tone, which starts with a movement of its own, and in at
# most levelWayMost into a level tone: a syllable heard in its tone comes
# first. Where the voice runs on, the two syllables meet each other as far
# as the rest of the way takes meetWithin (s) at that speed.
wayShare = 0.85
wayMost = 0.18
levelWayMost = 0.15
meetWithin = 0.1
# Where the voice runs on, the pitch goes from one syllable's last target to
# the next one's first over the next one's voiced initial, or at least this
# long (s); each syllable's own movement then keeps to the speeds above.
# The way from a level tone starts runOnLead before its voice ends. From a
# contour tone into a level one it starts as far before as it would reach
# more than levelWayInRhyme into the level tone's rhyme, at most
# contourLead, the contour tone's rhyme longer by as much: else the level
# tone's first part is all way, and it is heard as a contour.
runOnMove = 0.08
contourLead = 0.04
levelWayInRhyme = 0.06
runOnLead = 0.03
# A rising tone ending the recording after a nasal, liquid or glide holds its
# first pitch this much longer (s): the sonorant's first periods are quiet,
# and its dip is heard only after them.
sonorantHold = 0.05
# The speaker's pitch range for every pitch and pulse analysis (Hz).
pitchFloor = 75
pitchCeiling = 300
# The overlap-add's pitch analysis step (s). Where the voice runs on, the
# periods after a join are set right where they slip from those before by
# more than joinSlipLeast (s) and less than joinSlipMost of a period (near
# half a period a slip could go either way), as the marks further than
# joinClear (s) either side of the join show. A gap of up to joinMissing
# periods in the marks within joinAround (s) of a join gets them back where
# the overlap-add would take it for voiceless (over longestPeriod, s).
analysisStep = 0.01
joinSlipLeast = 0.0002
joinSlipMost = 0.35
joinMissing = 1
joinAround = 0.02
longestPeriod = 0.02
joinClear = 0.006
# The silent closure of a stop or a glottal stop (s), and the analysis
# silence before the phrase (the pitch analysis sees the first periods only
# from half its window in).
closure = 0.03
pad = 0.05
# How long the voice takes to die away where the sound stops (s): after a
# stop or a glottal stop closes it, before a stop's closure, at the end; the
# rising tone is heard at its top that much longer first.
stopFade = 0.04
closureFade = 0.03
endFade = 0.04
risingTop = 0.02
# A rising tone that stops short of its top holds it risingShortTop (s)
# longer, so that its top is heard before the voice falls away from it.
risingShortTop = 0.03
# The rising tone's top (st from mid).
risingHigh = 4
risingAbove = 4
risingHighLeast = 2.2
# No target lower than this (st from mid): the engine's voice, shifted
# further down at a phrase's end, breaks.
floorPitch = -5
# Before the voice the engine's own noise is kept up to noiseBefore ahead
# of its voice's start, cross-faded into the voice over noiseFade (s).
noiseBefore = 0.01
noiseFade = 0.01
# Where Praat's pulse analysis finds periods in that noise (a sharp
# resonance of the engine's burst ringing on, no voice), the noise's phase
# drifts so that each component spreads over noiseSmear (Hz): its colour
# and its envelope stay.
noiseSmear = 100
# A nasal, liquid or glide after silence builds up over this (s).
onsetRise = 0.025
# Stray murmur before the first sound: under this share of the loudest.
murmur = 0.001
# The silence before the phrase's first sound (a recording starts a little
# before the speaker) and after the phrase (s), and the integrated loudness
# of every recording (LUFS, K-weighted and gated).
leadSilence = 0.02
tailSilence = 0.05
loudness = -20

# The overlap-add fills unvoiced stretches with randomly placed periods:
# a fixed seed makes every build's recordings the same, byte for byte.
random_initializeWithSeedUnsafelyButPredictably (19)
@readPlan
for i to count
  @syllable: i
endfor
@joins
@joinParts
@timing
@contour
@resynthesise
@easeJoins
@silenceMurmur
@softOnsets
@fadeEnds
@finish
@normalise
Save as WAV file: out$
removeObject: phrase

procedure readPlan
  .lines = Read Strings from raw text file: plan$
  count = Get number of strings
  for .i to count
    selectObject: .lines
    .line$ = Get string: .i
    .sp1 = index(.line$, " ")
    wav$[.i] = left$(.line$, .sp1 - 1)
    .rest$ = mid$(.line$, .sp1 + 1, 1000)
    tone$[.i] = left$(.rest$, 1)
    contourTone[.i] = tone$[.i] = "R" or tone$[.i] = "F"
    .rest$ = mid$(.rest$, 3, 1000)
    .sp2 = index(.rest$, " ")
    .ms = number(left$(.rest$, .sp2 - 1))
    .flags$ = mid$(.rest$, .sp2 + 1, 1000)
    stop[.i] = index(.flags$, "s") > 0
    glottal[.i] = index(.flags$, "g") > 0
    closed[.i] = index(.flags$, "c") > 0 or index(.flags$, "q") > 0
    sonorant[.i] = index(.flags$, "n") > 0
    fricative[.i] = index(.flags$, "h") > 0
    noiseFirst[.i] = fricative[.i] or index(.flags$, "c") > 0
    long[.i] = .ms >= 300
    if count > 1
      if .i = count
        .ms = .ms * phraseEnd
      else
        .ms = .ms * inPhrase - phraseTrim * 1000
      endif
    endif
    ms[.i] = .ms
    offset[.i] = 0
    if count > 1
      offset[.i] = -declination * (.i - 1) / (count - 1)
    endif
  endfor
  removeObject: .lines
endproc

# One syllable as the engine said it: its sound without the silence around
# it, where its voice sounds (v1 to v2) and where its rhyme starts (n1),
# all from the part's start.
procedure syllable: .i
  .raw = Read from file: wav$[.i]
  rate = Get sampling frequency
  .intensity = To Intensity: 100, 0, "yes"
  .peak = Get maximum: 0, 0, "Parabolic"
  .frames = Get number of frames
  .first = 0
  .last = 0
  for .k to .frames
    .v = Get value in frame: .k
    if .v <> undefined
      if .v > .peak - soundDepth
        if .first = 0
          .first = .k
        endif
        .last = .k
      endif
    endif
  endfor
  .start = Get time from frame number: .first
  .end = Get time from frame number: .last
  # The first sample within soundDepth of the loudest. A fricative or h
  # starts at once at its own level, half the first intensity frame's
  # window before that frame: its part starts from that sample.
  selectObject: .raw
  .top = Get absolute extremum: 0, 0, "none"
  .heard = Copy: "heard"
  Formula: "if abs(self) > .top * 10 ^ (-soundDepth / 20) then x else 1000 fi"
  .onset = Get minimum: 0, 0, "none"
  removeObject: .heard
  .framed = max(0, .start - edge)
  .start = .framed
  if fricative[.i] and .onset - edge < .framed
    # Earlier by whole analysis steps, so that the periods the overlap-add
    # finds in the rest of the phrase stay where they were.
    .start = .framed - analysisStep * ceiling((.framed - .onset + edge) / analysisStep - 0.001)
  endif
  selectObject: .raw
  .pitch = To Pitch: 0, pitchFloor, pitchCeiling
  .pframes = Get number of frames
  .v1 = -1
  .v2 = -1
  for .k to .pframes
    .f = Get value in frame: .k, "Hertz"
    if .f <> undefined
      .t = Get time from frame number: .k
      if .v1 < 0
        .v1 = .t
      endif
      .v2 = .t
    endif
  endfor
  removeObject: .pitch
  voiced[.i] = .v1 >= 0 and .v2 > .v1 + 0.02
  ringing[.i] = 0
  if voiced[.i] and noiseFirst[.i]
    selectObject: .raw
    .cc = To Pitch (cc): 0, pitchFloor, 15, "no", 0.03, 0.45, 0.01, 0.35, 0.14, pitchCeiling
    selectObject: .raw
    plusObject: .cc
    .pulses = To PointProcess (cc)
    .points = Get number of points
    for .k to .points
      .t = Get time from index: .k
      if .t >= .onset and .t < .v1 - noiseBefore
        ringing[.i] = 1
      endif
    endfor
    removeObject: .cc, .pulses
  endif
  # A quiet voiced initial (a nasal) comes before the rhyme.
  .n1 = .v1
  if voiced[.i]
    selectObject: .intensity
    .loud = Get maximum: .v1, .v2, "Parabolic"
    .n1 = .v2
    .l2 = .v1
    for .k to .frames
      .t = Get time from frame number: .k
      if .t >= .v1 and .t <= .v2
        .v = Get value in frame: .k
        if .v <> undefined
          if .v > .loud - rhymeDepth
            .n1 = min(.n1, .t)
          endif
          if .v > .loud - tailDepth
            .l2 = .t
          endif
        endif
      endif
    endfor
    if .v2 < .n1 + 0.02
      .n1 = .v1
    endif
  endif
  removeObject: .intensity
  # A final stop is unreleased: the syllable ends with the closure, before
  # the burst. A glottal stop ends the voice at once, without the creak.
  if (stop[.i] or glottal[.i]) and voiced[.i]
    .end = .v2 + 0.005
  endif
  selectObject: .raw
  .total = Get total duration
  .end = min(.total, .end + edge)
  part[.i] = Extract part: .start, .end, "rectangular", 1, "no"
  removeObject: .raw
  # No step where the parts meet.
  Formula: "if x < xmin + 0.005 then self * (0.5 - 0.5 * cos(pi * (x - xmin) / 0.005)) else self fi"
  Formula: "if x > xmax - 0.005 then self * (0.5 + 0.5 * cos(pi * (x - xmax + 0.005) / 0.005)) else self fi"
  length[.i] = Get total duration
  # The overlap-add is given the noise from where it was framed before,
  # as its pitch analysis follows the whole phrase; the noise itself comes
  # from the engine's samples after it (see engineNoise).
  noisePart[.i] = 0
  .quiet = .framed - .start
  if .quiet > 0.001
    noisePart[.i] = Copy: "noise"
    selectObject: part[.i]
    Formula: "if x < .quiet then 0 else if x < .quiet + 0.005 then self * (0.5 - 0.5 * cos(pi * (x - .quiet) / 0.005)) else self fi fi"
  endif
  v1[.i] = .v1 - .start
  v2[.i] = .v2 - .start
  loudEnd[.i] = .v2 - .start
  if voiced[.i]
    loudEnd[.i] = max(.n1 + 0.02, .l2) - .start
  endif
  n1[.i] = .n1 - .start
  soundAt[.i] = max(0, .onset - .start)
endproc

# How the syllables meet, once for all: whether the voice runs on into the
# next, whether a closure comes before it, where each one's pitch starts and
# ends (see meetings), whether the voice dies away at its end, and how long
# each voice lasts once timed.
procedure joins
  runsOn[count + 1] = 0
  for .i to count
    runsOn[.i] = 0
    closureBefore[.i] = 0
    if .i > 1
      closureBefore[.i] = stop[.i - 1] or glottal[.i - 1] or closed[.i]
      runsOn[.i] = voiced[.i - 1] and voiced[.i] and not closureBefore[.i] and length[.i - 1] - v2[.i - 1] < runOnReach and v1[.i] < runOnReach
    endif
  endfor
  @meetings
  for .i to count
    if voiced[.i]
      # Where the voice runs on, the pitch goes from the last syllable's end
      # to this one's start in the time that takes at wayShare of a voice's
      # top speed (over the consonant, where a speaker moves fastest), at
      # least runOnMove, at most wayMost into a contour tone and levelWayMost
      # into a level one.
      wayTime[.i] = runOnMove
      if runsOn[.i]
        .d = startAt[.i] - endAt[.i - 1]
        @topSpeed: abs(.d), .d > 0, wayShare, speedSlack
        .t = abs(.d) / topSpeed.v
        .most = wayMost
        if not contourTone[.i]
          .most = levelWayMost
        endif
        wayTime[.i] = min(.most, max(runOnMove, .t))
      endif
      onset[.i] = n1[.i] - v1[.i]
      onsetFactor[.i] = min(1, onsetMost / max(0.001, onset[.i]))
      heardOnset[.i] = onset[.i] * onsetFactor[.i]
    endif
  endfor
  # From a contour tone into a level one, the way starts before the contour
  # tone's voice ends as far as it would reach more than levelWayInRhyme
  # into the level tone's rhyme.
  lead[0] = 0
  for .i to count
    lead[.i] = 0
    if runsOn[.i + 1] and contourTone[.i] and not contourTone[.i + 1]
      lead[.i] = min(contourLead, max(0, wayTime[.i + 1] - heardOnset[.i + 1] - levelWayInRhyme))
    endif
  endfor
  for .i to count
    fadesOut[.i] = .i = count
    if .i < count
      fadesOut[.i] = closureBefore[.i + 1]
    endif
    # The voice holds its contour's last pitch this long after it, dying
    # away where nothing closes it.
    after[.i] = 0
    if fadesOut[.i] and not (stop[.i] or glottal[.i])
      after[.i] = closureFade
      if .i = count
        after[.i] = endFade
      endif
    endif
    if tone$[.i] = "R"
      after[.i] = after[.i] + risingTop
      if endAt[.i] < risingHigh
        after[.i] = after[.i] + risingShortTop
      endif
    endif
    if voiced[.i]
      .heardOnset = heardOnset[.i]
      .least = 0
      if contourTone[.i]
        @contourTime: tone$[.i]
        .least = contourTime.t
        if long[.i] and .i = count
          .least = max(.least, longContour)
        endif
      endif
      # Where the voice runs on, or a voiced initial comes first, the
      # contour starts with the rhyme: the onset is the way there from the
      # syllable before, or holds the contour's first pitch.
      atRhyme[.i] = runsOn[.i] or .heardOnset > 0.01
      if atRhyme[.i]
        .way = 0
        if runsOn[.i]
          .way = max(0, wayTime[.i] - lead[.i - 1] - .heardOnset)
        endif
        if tone$[.i] = "R" and sonorant[.i] and .i = count
          .way = .way + sonorantHold
        endif
        rhyme[.i] = max(rhymeLeast + .way, ms[.i] / 1000 - .heardOnset + wayTime[.i] - lead[.i - 1] - runOnMove, .least + .way)
      else
        rhyme[.i] = max(rhymeLeast, max(ms[.i] / 1000, .least) - .heardOnset)
      endif
      rhyme[.i] = rhyme[.i] + lead[.i]
      tailKept[.i] = not (stop[.i] or glottal[.i] or runsOn[.i + 1])
      .stretchEnd = v2[.i]
      if tailKept[.i]
        .stretchEnd = loudEnd[.i]
      endif
      rhymeFactor[.i] = (rhyme[.i] + after[.i]) / max(0.01, .stretchEnd - n1[.i])
    endif
  endfor
endproc

# The parts joined one by one into the phrase (Concatenate follows the object
# list, so each piece is made just before it is joined). Where the voice runs
# on, each side keeps joinOverlap past its voice, cross-faded: what lies
# beyond was never given the contour. base[i] is where part i starts.
procedure joinParts
  joined = Create Sound from formula: "phrase", 1, 0, pad, rate, "0"
  for .i to count
    .overlap = 0
    selectObject: part[.i]
    if runsOn[.i]
      .overlap = joinOverlap
      .cut = max(0, v1[.i] - .overlap)
      .piece = Extract part: .cut, length[.i], "rectangular", 1, "no"
      v1[.i] = v1[.i] - .cut
      v2[.i] = v2[.i] - .cut
      loudEnd[.i] = loudEnd[.i] - .cut
      n1[.i] = n1[.i] - .cut
      length[.i] = length[.i] - .cut
      selectObject: joined
      .keep = Get total duration
      .keep = min(.keep, base[.i - 1] + v2[.i - 1] + .overlap)
      .shorter = Extract part: 0, .keep, "rectangular", 1, "no"
      removeObject: joined
      joined = .shorter
      length[.i - 1] = .keep - base[.i - 1]
      # The piece was made before the shorter phrase: made again after it.
      selectObject: .piece
      .again = Copy: "syllable"
      removeObject: .piece
      .piece = .again
    else
      if closureBefore[.i]
        .gap = Create Sound from formula: "closure", 1, 0, closure, rate, "0"
        @append: .gap, 0
      endif
      selectObject: part[.i]
      .piece = Copy: "syllable"
    endif
    selectObject: joined
    .at = Get total duration
    base[.i] = .at - .overlap
    @append: .piece, .overlap
  endfor
  for .i to count
    removeObject: part[.i]
  endfor
  selectObject: joined
  phraseLength = Get total duration
endproc

procedure append: .piece, .overlap
  selectObject: joined
  plusObject: .piece
  if .overlap > 0
    .longer = Concatenate with overlap: .overlap
  else
    .longer = Concatenate
  endif
  removeObject: joined, .piece
  joined = .longer
endproc

# The voiced part of each syllable stretched or shrunk to its length; the
# rest (a consonant without voice, the closures) keeps the engine's. Then
# where each syllable's voice starts, its rhyme starts and its voice ends
# once timed.
procedure timing
  durations = Create DurationTier: "d", 0, phraseLength
  lastDurationPoint = -1
  @durationPoint: 0, 1
  for .i to count
    if voiced[.i]
      .b = base[.i]
      # The time scale changes over 5 ms around the voice's edges and 20 ms
      # between onset and rhyme where there is room: a sudden change makes
      # the overlap-add skip periods.
      if v1[.i] > 0.006 and not runsOn[.i]
        @durationPoint: .b + v1[.i] - 0.005, 1
      endif
      # The loud voice's end, where the stretch of the rhyme ends.
      .e2 = v2[.i]
      if tailKept[.i]
        .e2 = loudEnd[.i]
      endif
      if n1[.i] > v1[.i] + 0.03 and .e2 > n1[.i] + 0.03
        @durationPoint: .b + v1[.i], onsetFactor[.i]
        @durationPoint: .b + n1[.i] - 0.01, onsetFactor[.i]
        @durationPoint: .b + n1[.i] + 0.01, rhymeFactor[.i]
      elsif n1[.i] > v1[.i] + 0.002
        @durationPoint: .b + v1[.i], onsetFactor[.i]
        @durationPoint: .b + n1[.i] - 0.001, onsetFactor[.i]
        @durationPoint: .b + n1[.i], rhymeFactor[.i]
      else
        @durationPoint: .b + n1[.i], rhymeFactor[.i]
      endif
      @durationPoint: .b + .e2, rhymeFactor[.i]
      if not runsOn[.i + 1]
        @durationPoint: .b + .e2 + 0.005, 1
      endif
      e2[.i] = .e2
    endif
  endfor
  for .i to count
    outStart[.i] = Get target duration: 0, base[.i]
    outEnd[.i] = Get target duration: 0, base[.i] + length[.i]
    outV1[.i] = Get target duration: 0, base[.i] + v1[.i]
    outN1[.i] = Get target duration: 0, base[.i] + n1[.i]
    outV2[.i] = Get target duration: 0, base[.i] + v2[.i]
    if voiced[.i]
      outE2[.i] = Get target duration: 0, base[.i] + e2[.i]
    endif
    outJoin[.i] = Get target duration: 0, base[.i] + 0.005
  endfor
  padOut = Get target duration: 0, pad
endproc

# A point of the duration tier, never before the one set last: a syllable's
# voice may start before the voice it runs on from ends.
procedure durationPoint: .t, .factor
  .t = max(.t, lastDurationPoint + 0.001)
  Add point: .t, .factor
  lastDurationPoint = .t
endproc

# Each tone's targets: points at fractions of the voice, in semitones from
# the mid level. The rising tone starts a little below mid, falls to the low
# tone's level near its middle and climbs to where the high tone ends; the
# falling tone peaks early.
procedure targets: .tone$
  if .tone$ = "M"
    .n = 2
    .t[1] = 0
    .s[1] = 0.3
    .t[2] = 1
    .s[2] = -0.3
  elsif .tone$ = "L"
    .n = 2
    .t[1] = 0
    .s[1] = -3.2
    .t[2] = 1
    .s[2] = -4.2
  elsif .tone$ = "F"
    .n = 2
    .t[1] = 0
    .s[1] = 3.8
    .t[2] = 1
    .s[2] = -3.2
  elsif .tone$ = "H"
    .n = 3
    .t[1] = 0
    .s[1] = 2.8
    .t[2] = 0.6
    .s[2] = 3.5
    .t[3] = 1
    .s[3] = 4
  else
    .n = 3
    .t[1] = 0
    .s[1] = -0.6
    .t[2] = 0.46
    .s[2] = -4.5
    .t[3] = 1
    .s[3] = risingHigh
  endif
endproc

# The contour in the phrase's output time: each voiced syllable's targets
# over its voice, then its last pitch held while it dies away. Where the
# voice runs on, one chain of points goes through both syllables. The pitch
# follows each chain's lines as fast as a voice may (see follow), so a
# tone's movement shrinks where its syllable is too short for it. Chains of
# points, one per stretch of voice: chainFirst[i] and chainLast[i] bound
# syllable i's, chain[i] is its chain.
procedure contour
  points = 0
  chains = 0
  for .i to count
    if voiced[.i]
      if not runsOn[.i]
        .chainStart = points + 1
        .chainSyllable = .i
        chains = chains + 1
      endif
      chain[.i] = chains
      chainFirst[.i] = .chainStart
      @targets: tone$[.i]
      if tone$[.i] = "R"
        # The rising tone's lowest point where its fall and its climb each
        # take the time they need.
        @contourTime: "R"
        targets.t[2] = contourTime.fall / contourTime.t
      endif
      .from = outV1[.i]
      if runsOn[.i]
        .from = max(outN1[.i], outV1[.i] + wayTime[.i] - lead[.i - 1], pt[points] + 0.01)
      elsif atRhyme[.i]
        .from = outN1[.i]
      endif
      if tone$[.i] = "R" and sonorant[.i] and .i = count
        .from = .from + sonorantHold
      endif
      .span = outE2[.i] - after[.i] - .from
      # Where the voice runs on from a level tone without a held end, the
      # way to the next syllable starts a little before this one's voice
      # ends; from a contour tone only into a level one (see joins), after
      # its held end.
      .lead = lead[.i]
      if runsOn[.i + 1] and after[.i] = 0 and tone$[.i] <> "F"
        .lead = min(runOnLead, 0.3 * .span)
      endif
      .span = .span - .lead
      if runsOn[.i]
        way[points] = 1
      endif
      if targets.t[1] > 0
        # Before the first target the voice holds its level.
        points = points + 1
        way[points] = 0
        pt[points] = .from
        ps[points] = startAt[.i]
      endif
      for .p to targets.n
        points = points + 1
        way[points] = 0
        pt[points] = .from + targets.t[.p] * .span
        ps[points] = max(floorPitch, targets.s[.p] + offset[.i])
        if .p = 1
          ps[points] = startAt[.i]
        elsif .p = targets.n
          ps[points] = endAt[.i]
        endif
      endfor
      if .lead = 0 or after[.i] > 0
        points = points + 1
        way[points] = 0
        pt[points] = outV2[.i] - .lead
        ps[points] = ps[points - 1]
      endif
      for .j from .chainSyllable to .i
        chainLast[.j] = points
      endfor
    endif
  endfor
  followed = 0
  for .i to count
    if voiced[.i]
      if not runsOn[.i]
        @follow: chain[.i], chainFirst[.i], chainLast[.i]
      endif
    endif
  endfor
  # The pitch tier lies in the source's time: every 5 ms of each voice (and
  # a little either side, up to halfway to the next voice) takes the contour
  # at its output time.
  selectObject: joined
  manipulation = To Manipulation: analysisStep, pitchFloor, pitchCeiling
  tier = Extract pitch tier
  Remove points between: 0, phraseLength + 1
  .from = 0
  for .i to count
    if voiced[.i]
      .t = max(.from, base[.i] + v1[.i] - 0.05)
      .end = min(phraseLength, base[.i] + v2[.i] + 0.02)
      if .i < count
        if voiced[.i + 1]
          .end = min(.end, (base[.i] + v2[.i] + base[.i + 1] + v1[.i + 1]) / 2)
        endif
      endif
      .from = .end + 0.005
      while .t <= .end
        selectObject: durations
        .out = Get target duration: 0, .t
        @contourAt: .out, chain[.i]
        selectObject: tier
        Add point: .t, mid * 2 ^ (contourAt.v / 12)
        .t = .t + 0.005
      endwhile
    endif
  endfor
endproc

# How long a contour tone's own movement takes.
procedure contourTime: .tone$
  @targets: .tone$
  @moveTime: targets.s[1] - targets.s[2], 0
  .fall = moveTime.t
  if .tone$ = "R"
    @moveTime: targets.s[3] - targets.s[2], 1
    .t = .fall + moveTime.t
  else
    .t = .fall / targets.t[2]
  endif
endproc

# Each syllable's first and last targets (startAt, endAt). Where the voice
# runs on, two syllables meet each other part of the way, each as far as it
# keeps its tone (see give): what is left is what a voice moves in
# meetWithin.
procedure meetings
  for .i to count
    @targets: tone$[.i]
    startAt[.i] = max(floorPitch, targets.s[1] + offset[.i])
    endAt[.i] = max(floorPitch, targets.s[targets.n] + offset[.i])
    if tone$[.i] = "R"
      # The rising tone climbs to the high one's end, phrase or not.
      endAt[.i] = targets.s[targets.n]
    endif
  endfor
  # Before a syllable it runs on into that starts far lower, the rising tone
  # stops short of its top, as the voice is soon to fall: at most risingAbove
  # over that one's start, and at least risingHighLeast.
  for .i to count - 1
    if tone$[.i] = "R" and runsOn[.i + 1]
      endAt[.i] = max(risingHighLeast, min(endAt[.i], startAt[.i + 1] + risingAbove))
    endif
  endfor
  for .i from 2 to count
    if runsOn[.i]
      @give: tone$[.i - 1]
      .endUp = give.endUp
      .endDown = give.endDown
      @give: tone$[.i]
      .d = startAt[.i] - endAt[.i - 1]
      if .d > 0
        .over = .d - wayShare * riseBase * meetWithin / (1 - wayShare * riseGrowth * meetWithin)
        .earlier = .endUp
        .later = give.startDown
      else
        .over = -.d - wayShare * fallBase * meetWithin / (1 - wayShare * fallGrowth * meetWithin)
        .earlier = .endDown
        .later = give.startUp
      endif
      if .over > 0
        .a = min(.earlier, .over / 2)
        .b = min(.later, .over - .a)
        .a = min(.earlier, .over - .b)
        .sign = (.d > 0) - (.d < 0)
        endAt[.i - 1] = endAt[.i - 1] + .sign * .a
        startAt[.i] = startAt[.i] - .sign * .b
      endif
    endif
  endfor
endproc

# How far a tone's first and last targets may move toward a neighbour's
# (st) and still be heard as the tone.
procedure give: .tone$
  .startUp = 0
  .startDown = 0
  .endUp = 0
  .endDown = 0
  if .tone$ = "M"
    .startUp = 0.4
    .startDown = 0.4
    .endUp = 0.4
    .endDown = 0.4
  elsif .tone$ = "L"
    .endUp = 0.6
  elsif .tone$ = "F"
    .startDown = 0.8
    .endUp = 1
  elsif .tone$ = "H"
    .startDown = 0.6
    .endDown = 0.8
  else
    .startUp = 0.3
    .startDown = 0.5
  endif
endproc

# How long a rise (.up) or a fall of .d semitones takes at riseShare or
# fallShare of a voice's top speed, less speedSlack.
procedure moveTime: .d, .up
  @contourSpeed: .d, .up
  .t = .d / contourSpeed.v
endproc

# The speed a contour's own rise (.up) or fall of .d semitones may reach:
# riseShare or fallShare of a voice's top speed, less speedSlack.
procedure contourSpeed: .d, .up
  .share = fallShare
  if .up
    .share = riseShare
  endif
  @topSpeed: .d, .up, .share, speedSlack
  .v = topSpeed.v
endproc

# The speed a movement of .d semitones, a rise (.up) or a fall, may reach:
# .share of a voice's top speed for it, less .slack (st/s).
procedure topSpeed: .d, .up, .share, .slack
  if .up
    .v = .share * (riseBase + riseGrowth * .d) - .slack
  else
    .v = .share * (fallBase + fallGrowth * .d) - .slack
  endif
endproc

# The pitch of one chain every followStep, from a little before its first
# point to a little after its last. It moves toward the chain's lines at no
# more than riseShare or fallShare of a voice's top speed for the movement it
# makes: the first pass takes each movement's size from the lines, each pass
# after from the movements the pitch made in the pass before (a movement ends
# where the pitch turns back by turnBack).
procedure follow: .c, .first, .last
  chainFrom[.c] = pt[.first] - 0.1
  chainAt[.c] = followed
  .n = round((pt[.last] + 0.1 - chainFrom[.c]) / followStep) + 1
  chainSteps[.c] = .n
  .p = .first
  for .k to .n
    .t = chainFrom[.c] + (.k - 1) * followStep
    while .p < .last and pt[.p + 1] <= .t
      .p = .p + 1
    endwhile
    .goal[.k] = ps[.p]
    .segment[.k] = .p
    if .t > pt[.p] and .p < .last
      .goal[.k] = ps[.p] + (ps[.p + 1] - ps[.p]) * (.t - pt[.p]) / max(0.0001, pt[.p + 1] - pt[.p])
    endif
    .y[.k] = .goal[.k]
  endfor
  for .pass to followPasses
    # Each step's movement size, from the lines (first pass) or the pitch.
    @movements: .n
    for .k to .n
      .size[.k] = movements.size[.k]
    endfor
    .v = .goal[1]
    for .k to .n
      .d = .goal[.k] - .v
      if way[.segment[.k]]
        @topSpeed: .size[.k], .d > 0, wayShare, speedSlack
        # A way longer than its time (see joins) allows is made in that time.
        .w = .segment[.k]
        .most = max(topSpeed.v, abs(ps[.w + 1] - ps[.w]) / max(0.0001, pt[.w + 1] - pt[.w])) * followStep
      else
        @contourSpeed: .size[.k], .d > 0
        .most = contourSpeed.v * followStep
      endif
      .v = .v + max(-.most, min(.most, .d))
      .y[.k] = .v
    endfor
  endfor
  # Rounded turns: a moving average keeps every speed under its limit, and
  # the pitch analyses follow a rounded turn without overshooting it.
  .h = round(smoothing / followStep / 2)
  for .pass to 2
    for .k to .n
      .sum = 0
      for .j from .k - .h to .k + .h
        .sum = .sum + .y[max(1, min(.n, .j))]
      endfor
      .z[.k] = .sum / (2 * .h + 1)
    endfor
    for .k to .n
      .y[.k] = .z[.k]
    endfor
  endfor
  for .k to .n
    pitchAt[followed + .k] = .y[.k]
  endfor
  followed = followed + .n
endproc

# The size of the movement each step of follow.y lies in: from one turning
# point to the next, turning where it goes back by turnBack.
procedure movements: .n
  .turns = 1
  .turn[1] = 1
  .dir = 0
  .e = 1
  for .k from 2 to .n
    .x = follow.y[.k]
    if .dir = 0
      if abs(.x - follow.y[1]) >= turnBack
        .dir = (.x > follow.y[1]) - (.x < follow.y[1])
        .e = .k
      endif
    elsif .dir * (.x - follow.y[.e]) >= 0
      .e = .k
    elsif abs(.x - follow.y[.e]) >= turnBack
      .turns = .turns + 1
      .turn[.turns] = .e
      .dir = -.dir
      .e = .k
    endif
  endfor
  .turns = .turns + 1
  .turn[.turns] = .n
  for .m to .turns - 1
    .a = .turn[.m]
    .b = .turn[.m + 1]
    .d = abs(follow.y[.b] - follow.y[.a])
    for .k from .a to .b
      .size[.k] = .d
    endfor
  endfor
endproc

# The followed pitch of chain .c at output time .t.
procedure contourAt: .t, .c
  .x = (.t - chainFrom[.c]) / followStep
  .x = max(0, min(chainSteps[.c] - 1, .x))
  .k = floor(.x)
  .k2 = min(chainSteps[.c] - 1, .k + 1)
  .v = pitchAt[chainAt[.c] + .k + 1] + (pitchAt[chainAt[.c] + .k2 + 1] - pitchAt[chainAt[.c] + .k + 1]) * (.x - .k)
endproc

procedure resynthesise
  selectObject: manipulation
  plusObject: tier
  Replace pitch tier
  selectObject: manipulation
  plusObject: durations
  Replace duration tier
  @fillJoinMarks
  selectObject: manipulation
  phrase = Get resynthesis (overlap-add)
  @alignJoins
  @engineNoise
  removeObject: joined, manipulation, tier, durations
endproc

# Where the voice runs on, the pulse analysis may miss a period where the
# parts are cross-faded; where that leaves marks further apart than
# longestPeriod, the overlap-add takes the stretch for voiceless and the
# voice breaks there. Such a gap around a join, of up to joinMissing
# periods as long as those either side, gets its marks back, spread evenly
# over it.
procedure fillJoinMarks
  selectObject: manipulation
  .marks = Extract pulses
  for .i from 2 to count
    if runsOn[.i]
      selectObject: .marks
      .n = Get number of points
      .k = Get low index: base[.i] - joinAround
      while .k > 1 and .k + 2 <= .n
        .t0 = Get time from index: .k - 1
        .t1 = Get time from index: .k
        .t2 = Get time from index: .k + 1
        .t3 = Get time from index: .k + 2
        if .t1 > base[.i] + joinOverlap + joinAround
          .k = 0
        else
          .period = (.t1 - .t0 + .t3 - .t2) / 2
          .periods = round((.t2 - .t1) / .period)
          if .t2 - .t1 > longestPeriod and .periods >= 2 and .periods <= joinMissing + 1 and .t1 - .t0 < 1 / pitchFloor and .t3 - .t2 < 1 / pitchFloor
            for .m to .periods - 1
              Add point: .t1 + (.t2 - .t1) * .m / .periods
            endfor
            .n = .n + .periods - 1
          endif
          .k = .k + 1
        endif
      endwhile
    endif
  endfor
  selectObject: manipulation
  plusObject: .marks
  Replace pulses
  removeObject: .marks
endproc

# Each part's period marks lie at its own point of the period (where its
# waveform peaks), so where the voice runs on from one part into the next
# the overlap-add's periods jump there by the difference: one period comes
# out short or long, and the pitch analyses read a crack. Each such period
# is measured in the phrase made, each part's marks are moved by as much as
# its joins put its periods out, and the phrase is made again from them.
procedure alignJoins
  selectObject: phrase
  .pitch = To Pitch: analysisStep, pitchFloor, pitchCeiling
  plusObject: phrase
  .heard = To PointProcess (cc)
  .moved = 0
  .x = 0
  for .i to count
    if runsOn[.i]
      @joinSlip: .heard, outJoin[.i] - 0.5 * joinOverlap
      .x = .x + joinSlip.slip
      .moved = .moved or joinSlip.slip <> 0
    else
      .x = 0
    endif
    shiftOf[.i] = .x
  endfor
  removeObject: .pitch, .heard
  if .moved
    selectObject: manipulation
    .marks = Extract pulses
    .n = Get number of points
    .start = Get start time
    .end = Get end time
    .new = Create empty PointProcess: "marks", .start, .end
    .part = 1
    .last = -1
    for .k to .n
      selectObject: .marks
      .t = Get time from index: .k
      while .part < count and .t >= base[.part + 1] + 0.5 * joinOverlap
        .part = .part + 1
      endwhile
      .t = .t + shiftOf[.part]
      if .t > .last + 0.001
        selectObject: .new
        Add point: .t
        .last = .t
      endif
    endfor
    selectObject: manipulation
    plusObject: .new
    Replace pulses
    removeObject: .marks, .new, phrase
    selectObject: manipulation
    phrase = Get resynthesis (overlap-add)
  endif
endproc

# How far the periods after output time .at come before (negative) or
# after where those before it lead (s): four marks of .heard on either
# side, clear of the join, give each side's period, and the gap between
# the sides is whole periods and the slip. 0 where either side lacks
# periods, a mark is missing in the gap, or the slip is under joinSlipLeast
# or over joinSlipMost.
procedure joinSlip: .heard, .at
  .slip = 0
  selectObject: .heard
  .a = Get low index: .at - joinClear
  .b = Get high index: .at + joinClear
  .n = Get number of points
  if .a > 3 and .b > 0 and .b + 3 <= .n
    .a1 = Get time from index: .a - 3
    .a4 = Get time from index: .a
    .b1 = Get time from index: .b
    .b4 = Get time from index: .b + 3
    .periodA = (.a4 - .a1) / 3
    .periodB = (.b4 - .b1) / 3
    .period = (.periodA + .periodB) / 2
    if .periodA < 1 / pitchFloor and .periodB < 1 / pitchFloor and abs(.periodA - .periodB) < 0.25 * .period
      .gap = .b1 - .a4
      .periods = max(1, round(.gap / .period))
      .d = .gap - .periods * .period
      if .gap < 2 * joinClear + 1.5 * .period and abs(.d) > joinSlipLeast and abs(.d) < joinSlipMost * .period
        .slip = .d
      endif
    endif
  endif
endproc

# The overlap-add fills a voiceless stretch with randomly placed periods and
# leaves a slow offset in the silence before it, which the pitch analyses
# read as periods in the noise: before the voice of a stop, an affricate, a
# fricative or h, the engine's own samples from its first sound (after a
# closure, from the closure on), timed at their own length, cross-faded into
# the voice over noiseFade, noiseBefore ahead of where the engine's voice
# starts.
procedure engineNoise
  for .i to count
    if voiced[.i] and noiseFirst[.i] and not runsOn[.i]
      .shift = round((outStart[.i] - base[.i]) * rate) / rate
      .from = outStart[.i] + soundAt[.i]
      if closed[.i]
        .from = max(0, outStart[.i] - closure)
      endif
      .to = outV1[.i] - noiseBefore
      .fade = noiseFade
      if noisePart[.i]
        .shift = round(outStart[.i] * rate) / rate
        .source = noisePart[.i]
      else
        .source = joined
      endif
      if ringing[.i]
        # The noise's phase drifts at random (a random walk spreading each
        # component over noiseSmear), its envelope kept: x cos p + h sin p,
        # h the noise turned a quarter period at every frequency.
        selectObject: .source
        .piece = Extract part: .from - .shift - 0.01, .to - .shift + 0.01, "rectangular", 1, "yes"
        .spectrum = To Spectrum: "yes"
        .quarter = Copy: "quarter"
        Formula: "if row = 1 then object[.spectrum, 2, col] else -object[.spectrum, 1, col] fi"
        .turned = To Sound
        selectObject: .piece
        .phase = Copy: "phase"
        .drift = sqrt(2 * pi * noiseSmear / rate)
        Formula: "if col = 1 then 0 else self[col - 1] + randomGauss (0, .drift) fi"
        # Back in phase before the cross-fade into the voice, so that it
        # fades between two like sounds.
        .end = .to - .shift - .fade
        Formula: "self * max(0, min(1, (.end - x) / .fade))"
        selectObject: .piece
        .free = Copy: "free"
        # From its first sound: the turned noise reaches into the silence.
        .sound = outStart[.i] + soundAt[.i] - .shift
        Formula: "if x < .sound then self else self * cos(object[.phase, col]) + object[.turned, col] * sin(object[.phase, col]) fi"
        removeObject: .piece, .spectrum, .quarter, .turned, .phase
        .source = .free
      endif
      selectObject: phrase
      Formula: "if x >= .from and x < .to then self + (object(.source, x - .shift) - self) * min(1, (.to - x) / .fade) else self fi"
      if ringing[.i]
        removeObject: .free
      endif
    endif
    if noisePart[.i]
      removeObject: noisePart[.i]
    endif
  endfor
endproc

# Where the voice runs on, it eases by 6 dB between the syllables.
procedure easeJoins
  selectObject: phrase
  for .i from 2 to count
    if runsOn[.i]
      .at = outJoin[.i]
      Formula: "self * (1 - 0.5 * exp(-((x - .at) / 0.015) ^ 2))"
    endif
  endfor
  loudest = Get absolute extremum: 0, 0, "none"
endproc

# A copy holds each sample's time where it sounds (its minimum is the first
# such time, its maximum the last). Before the phrase's first sound there is
# silence: the overlap-add leaves a stray murmur in the silence before it.
procedure silenceMurmur
  selectObject: phrase
  heardAt = Copy: "heard"
  Formula: "if abs(self) > murmur * loudest then x else 1000 fi"
  .firstSound = Get minimum: 0, 0, "none"
  Formula: "if self < 1000 and abs(object[phrase, col]) > 10 * murmur * loudest then self else 0 fi"
  selectObject: phrase
  Formula: "if x < .firstSound then 0 else self fi"
endproc

# A nasal, liquid or glide after silence builds up from its first sound.
procedure softOnsets
  for .i to count
    if voiced[.i] and sonorant[.i] and (.i = 1 or closureBefore[.i])
      selectObject: phrase
      .from = max(padOut, outStart[.i])
      .part = Extract part: .from, outV2[.i], "rectangular", 1, "yes"
      Formula: "if abs(self) > murmur * loudest then x else 1000 fi"
      .at = Get minimum: 0, 0, "none"
      removeObject: .part
      selectObject: phrase
      Formula: "if x >= .at and x < .at + onsetRise then self * (0.5 - 0.5 * cos(pi * (x - .at) / onsetRise)) else self fi"
    endif
  endfor
endproc

# Where the sound stops (a closure, the phrase's end) the voice dies away,
# the last 5 ms over 40 dB down; over longer where nothing closes it. The
# fade ends where the sound does, 40 dB under the loudest.
procedure fadeEnds
  for .i to count
    if fadesOut[.i]
      .fade = closureFade
      if stop[.i] or glottal[.i]
        .fade = stopFade
      elsif .i = count
        .fade = endFade
      endif
      .end = outEnd[.i]
      selectObject: phrase
      if .i = count
        .end = Get end time
      endif
      selectObject: heardAt
      .sounding = Get maximum: 0, .end, "none"
      .end = min(.end, .sounding + 0.001)
      @fade: .end, .fade, .i = count
    endif
  endfor
  removeObject: heardAt
endproc

# Where the faded voice is gone while the fade is still above -60 dB (its
# own decay ran out first), the fade ends there instead, up to three times
# over: the sound stops on the fade's quiet end, not on its louder part.
# Silence follows until the closure is over.
procedure fade: .end, .fade, .last
  selectObject: phrase
  .unfaded = Copy: "unfaded"
  .tries = 0
  repeat
    .quiet = .end + closure
    if .last
      .quiet = 1000
    endif
    selectObject: phrase
    Formula: "if x > .end - .fade and x < .end then object[.unfaded, col] * ((.end - x) / .fade) ^ 4 else if x >= .end and x < .quiet then 0 else self fi fi"
    .tail = Extract part: .end - .fade, .end, "rectangular", 1, "yes"
    Formula: "if abs(self) > 0.00002 * loudest then x else 0 fi"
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
endproc

# The analysis silence off but for leadSilence, a little silence at the end.
procedure finish
  selectObject: phrase
  .end = Get end time
  .cut = Extract part: padOut - leadSilence, .end, "rectangular", 1, "no"
  .tail = Create Sound from formula: "tail", 1, 0, tailSilence, rate, "0"
  selectObject: .cut
  plusObject: .tail
  .whole = Concatenate
  removeObject: phrase, .cut, .tail
  phrase = .whole
endproc

# Integrated loudness: the K-weighting (a high shelf near 1.7 kHz, then a
# high-pass near 38 Hz) as two biquads, mean squares over 400 ms blocks
# every 100 ms, gated at -70 LUFS and then 10 LU under the blocks left.
procedure normalise
  selectObject: phrase
  .fs = Get sampling frequency
  .length = Get total duration
  .plain = Copy: "plain"
  .k = tan(pi * 1681.974450955533 / .fs)
  .q = 0.7071752369554196
  .vh = 10 ^ (3.999843853973347 / 20)
  .vb = .vh ^ 0.4996667741545416
  .a0 = 1 + .k / .q + .k * .k
  .b0 = (.vh + .vb * .k / .q + .k * .k) / .a0
  .b1 = 2 * (.k * .k - .vh) / .a0
  .b2 = (.vh - .vb * .k / .q + .k * .k) / .a0
  .a1 = 2 * (.k * .k - 1) / .a0
  .a2 = (1 - .k / .q + .k * .k) / .a0
  .shelf = Copy: "shelf"
  Formula: ".b0 * object[.plain, col] + .b1 * object[.plain, col - 1] + .b2 * object[.plain, col - 2] - .a1 * self[col - 1] - .a2 * self[col - 2]"
  .k = tan(pi * 38.13547087602444 / .fs)
  .q = 0.5003270373238773
  .a0 = 1 + .k / .q + .k * .k
  .a1 = 2 * (.k * .k - 1) / .a0
  .a2 = (1 - .k / .q + .k * .k) / .a0
  .weighted = Copy: "weighted"
  Formula: "object[.shelf, col] - 2 * object[.shelf, col - 1] + object[.shelf, col - 2] - .a1 * self[col - 1] - .a2 * self[col - 2]"
  .block = min(0.4, .length)
  .blocks = 0
  .b = 0
  while .b + .block <= .length + 0.00001
    .blocks = .blocks + 1
    .z[.blocks] = Get power: .b, .b + .block
    .b = .b + 0.1
  endwhile
  .gate = -70
  for .pass to 2
    .sum = 0
    .kept = 0
    for .j to .blocks
      if -0.691 + 10 * log10(.z[.j] + 1e-20) > .gate
        .sum = .sum + .z[.j]
        .kept = .kept + 1
      endif
    endfor
    .measured = -0.691 + 10 * log10(.sum / max(1, .kept) + 1e-20)
    .gate = max(-70, .measured - 10)
  endfor
  removeObject: .plain, .shelf, .weighted
  selectObject: phrase
  Formula: "self * 10 ^ ((loudness - .measured) / 20)"
endproc
