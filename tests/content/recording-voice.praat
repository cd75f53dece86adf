# praat --run recording-voice.praat LIST FOLDER
# Measures every recording LIST names (one path a line) every 10 ms: F0 by
# autocorrelation and by cross-correlation, which follows single periods
# (0 where unvoiced), the harmonics-to-noise ratio (dB,
# -200 where unvoiced) and the first two formants (0 where none), and the
# glottal pulses that cross-correlation finds. FOLDER gets, for recording i
# (from 1), the files i.f0, i.f0cc, i.hnr, i.f1 and i.f2, one row of values
# each, i.pulses, one row of the pulses' times, and frames.txt, one line
# "i kind first-time step" for each analysis in frames.
# The pitch range is a man's speaking voice, 75 to 300 Hz.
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
  removeObject: sound, pitch, hnr, formant
endfor
removeObject: files

procedure save: .object, .kind$, .formant
  selectObject: .object
  if .formant > 0
    .matrix = To Matrix: .formant
  else
    .matrix = To Matrix
  endif
  .x1 = Get x of column: 1
  .dx = Get column distance
  Save as headerless spreadsheet file: base$ + "." + .kind$
  appendFileLine: frames$, i, " ", .kind$, " ", fixed$(.x1, 6), " ", fixed$(.dx, 6)
  removeObject: .matrix
endproc
