# Sourced by the media generators: gen FILE FFMPEG-ARGS... writes "$out/FILE" once, atomically.
gen() {
  local file=$1; shift
  [ -s "$out/$file" ] && return 0
  local tmp="$out/.tmp.${file}"
  ffmpeg -nostdin -loglevel error -y "$@" "$tmp" && mv "$tmp" "$out/$file"
}
