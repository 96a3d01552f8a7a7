#!/usr/bin/env bash
# Renders a looping tune (.abc) or an effect's recipe (.sfx) to levelled Ogg Vorbis. docs/assets.md describes both.
set -euo pipefail -o noglob
export LC_ALL=C SOX_OPTS="-R -V1" # -R: the same noise every time

source=${1:?usage: render_sound.sh SOURCE OUT.ogg}
result=${2:?usage: render_sound.sh SOURCE OUT.ogg}

readonly soundfont=/usr/share/sounds/sf3/FluidR3Mono_GM.sf3
readonly rate=44100
readonly loop_db=-24   # average level of a loop
readonly effect_db=-15 # level of an effect's loudest moment
readonly ceiling_db=-3 # leaves room for the encoder, and for sounds that overlap

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "$source: $1" >&2
  exit 1
}

# perform TUNE.abc OUT.wav, leaving the notes in $work/notes.mid
perform() {
  local report
  report=$(abc2midi "$1" -o "$work/notes.mid")
  if grep -E '^(Error|Warning)' <<<"$report" >&2; then fail "faulty notes"; fi
  fluidsynth -niq -R 0 -C 0 -g 0.3 -r $rate -O float -o synth.dynamic-sample-loading=1 -o synth.default-soundfont= \
    -F "$2" "$soundfont" "$work/notes.mid"
}

# encode IN.wav MEASURE DECIBELS LEAD_IN: brings one of sox's statistics to that level, as far as the ceiling allows.
# The running statistics skip their first quarter second, which LEAD_IN seconds of silence make up for.
encode() {
  local gain
  gain=$(sox "$1" -n pad "$4" stats 2>&1 | awk -v measure="^$2 dB" -v target="$3" -v ceiling=$ceiling_db '
    /^Pk lev dB/ { room = ceiling - $4 }
    $0 ~ measure { wanted = target - $4 }
    END { print wanted < room ? wanted : room }')
  sox "$1" -t vorbis -C 4 "$result" gain "$gain"
}

# The loop ends with the beat in which its last note does. What rings on past that is mixed into the start.
render_loop() {
  local samples
  perform "$source" "$work/dry.wav"
  samples=$(mftext "$work/notes.mid" | awk -F'[= ]+' -v rate=$rate '
    /^Header/ { ticks = $NF }
    /Tempo/ { microseconds = $NF }
    /Note off/ && $2 > last { last = $2 }
    END { printf "%.0f", int((last + ticks - 10) / ticks) * microseconds * rate / 1e6 }')
  sox "$work/dry.wav" "$work/wet.wav" pad 0 2 highpass 40 reverb 45 60 80
  sox "$work/wet.wav" "$work/tail.wav" trim "${samples}s"
  sox -m "$work/wet.wav" "$work/tail.wav" "$work/loop.wav" trim 0 "${samples}s"
  encode "$work/loop.wav" "RMS lev" $loop_db 0
}

# play INSTRUMENT NOTES...: a note of length 1 lasts a twentieth of a second.
play() {
  local instrument="program $1"
  if [[ $1 == drums ]]; then instrument="channel 10"; fi
  printf '%s\n' X:1 M:none L:1/16 Q:1/4=300 K:C "%%MIDI $instrument" "%%MIDI chordattack 0" "${*:2}" >"$work/notes.abc"
  perform "$work/notes.abc" "$work/raw.wav"
}

synth() {
  sox -r $rate -n -c 2 "$work/raw.wav" synth "$@" gain -18
}

render_effect() {
  local layers=() level=$effect_db line sound effects start gain kind arguments layer
  while read -r line; do
    IFS=';' read -r sound effects <<<"$line"
    read -r start gain kind arguments <<<"$sound"
    case $start/$kind in
      / | '#'*) ;;
      softer/) level=$((effect_db - gain)) ;;
      */play | */synth)
        layer=$work/layer${#layers[@]}.wav
        "$kind" $arguments </dev/null
        sox "$work/raw.wav" "$layer" $effects gain -n $((gain - 12)) pad "$start"
        layers+=(-v 1 "$layer")
        ;;
      *) fail "cannot read '$line'" ;;
    esac
  done < <(grep '' "$source")
  ((${#layers[@]})) || fail "no layers"
  sox -m "${layers[@]}" -r $rate -c 2 -n "$work/effect.wav" trim 0 8 highpass 40 pad 0 1 reverb 20 60 40 100 0 -6 \
    gain -n -1 silence 1 1s 1% reverse silence 1 1s 0.4% fade 0.02 reverse fade 0.001
  encode "$work/effect.wav" "RMS Pk" "$level" 0.3
}

case $source in
  *.abc) render_loop ;;
  *.sfx) render_effect ;;
  *) fail "neither a tune nor a recipe" ;;
esac
