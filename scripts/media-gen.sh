# Sourced by the media generators: gen FILE FFMPEG-ARGS... writes "$out/FILE" once, atomically.
gen() {
  local file=$1; shift
  [ -s "$out/$file" ] && return 0
  local tmp="$out/.tmp.${file}"
  ffmpeg -nostdin -loglevel error -y "$@" "$tmp" && mv "$tmp" "$out/$file"
}
# A lavfi source at the given frame rate whose every picture shows its frame number as a bar code:
# a red stripe, 16 stripes for the bits (most significant first, white for 1, black for 0), and a
# green stripe, across the whole picture. Drawn small and scaled up, so that long clips are quick.
frame_code_source() {
  local rate=$1 bits='st(0,floor(X*18/W));st(1,mod(floor(N/pow(2,16-ld(0))),2))'
  printf '%s' "nullsrc=size=72x8:rate=$rate,format=rgb24,geq=r='$bits;if(eq(ld(0),0),255,if(eq(ld(0),17),0,255*ld(1)))'"
  printf '%s' ":g='$bits;if(eq(ld(0),0),0,if(eq(ld(0),17),255,255*ld(1)))':b='$bits;if(eq(ld(0)*(17-ld(0)),0),0,255*ld(1))'"
  printf '%s' ",scale=320:180:flags=neighbor"
}
