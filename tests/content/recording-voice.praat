# praat --run recording-voice.praat LIST FOLDER
# Measures every recording LIST names (one path a line) every 10 ms: F0 by
# autocorrelation and by cross-correlation, which follows single periods
# (0 where unvoiced), the harmonics-to-noise ratio (dB,
# -200 where unvoiced) and the first two formants (0 where none), and the
# glottal pulses that cross-correlation finds. The pitch range is a man's
# speaking voice, 75 to 300 Hz. Besides, as phoneticians measure a voice
# with Praat's standard settings: F0 by its standard analysis (time step
# 0, ceiling 600 Hz) with floors of 75 and of 60 Hz, the harmonics-to-noise
# ratio every 5 ms over one period, and the intensity every 5 ms.
# FOLDER gets, for recording i (from 1), the files i.f0, i.f0cc, i.hnr,
# i.f1, i.f2, i.f0s75, i.f0s60, i.hnr5 and i.db, one row of values each,
# i.pulses, one row of the pulses' times, and frames.txt, one line
# "i kind first-time step" for each analysis in frames.
form Voice
  sentence list list.txt
  sentence folder out
endform

frames$ = folder$ + "/frames.txt"
writeFile: frames$, ""
files = Read Strings from raw text file: list$
count = Get number of strings
for i to count
  selectObject: files
  path$ = Get string: i
  sound = Read from file: path$
  base$ = folder$ + "/" + string$(i)
  pitch = To Pitch: 0.01, 75, 300
  @save: pitch, "f0", 0
  removeObject: pitch
  selectObject: sound
  pitch = To Pitch (cc): 0.01, 75, 15, "no", 0.03, 0.45, 0.01, 0.35, 0.14, 300
  @save: pitch, "f0cc", 0
  selectObject: sound
  plusObject: pitch
  pulses = To PointProcess (cc)
  points = Get number of points
  if points > 0
    matrix = To Matrix
    Save as headerless spreadsheet file: base$ + ".pulses"
    removeObject: matrix
  else
    writeFile: base$ + ".pulses", ""
  endif
  removeObject: pulses
  selectObject: sound
  hnr = To Harmonicity (cc): 0.01, 75, 0.1, 1.0
  @save: hnr, "hnr", 0
  selectObject: sound
  formant = To Formant (burg): 0.01, 5, 5000, 0.025, 50
  @save: formant, "f1", 1
  @save: formant, "f2", 2
  removeObject: pitch, hnr, formant
  selectObject: sound
  pitch = To Pitch: 0, 75, 600
  @save: pitch, "f0s75", 0
  removeObject: pitch
  selectObject: sound
  pitch = To Pitch: 0, 60, 600
  @save: pitch, "f0s60", 0
  removeObject: pitch
  selectObject: sound
  hnr = To Harmonicity (cc): 0.005, 75, 0.1, 1
  @save: hnr, "hnr5", 0
  removeObject: hnr
  selectObject: sound
  intensity = To Intensity: 75, 0.005, "yes"
  @save: intensity, "db", -1
  removeObject: intensity, sound
endfor
removeObject: files

procedure save: .object, .kind$, .formant
  selectObject: .object
  if .formant > 0
    .matrix = To Matrix: .formant
  elsif .formant < 0
    .matrix = Down to Matrix
  else
    .matrix = To Matrix
  endif
  .x1 = Get x of column: 1
  .dx = Get column distance
  Save as headerless spreadsheet file: base$ + "." + .kind$
  appendFileLine: frames$, i, " ", .kind$, " ", fixed$(.x1, 6), " ", fixed$(.dx, 6)
  removeObject: .matrix
endproc
