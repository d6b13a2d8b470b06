#!/usr/bin/env bash
# Installs the built tree into a temporary prefix and checks what lands there; with "package",
# builds the Debian package from it and checks the dependencies its control file names.
# Exit 77 (skipped) when a tool is missing, unless CI is set: then it is a failure.
set -euo pipefail
build_dir=$1
mode=${2:-install}

need() {
  for tool in "$@"; do
    command -v "$tool" > /dev/null && continue
    echo "needs $tool"
    [ -n "${CI:-}" ] && exit 1
    exit 77
  done
}
fail() { echo "FAIL: $*"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [ "$mode" = install ]; then
  need desktop-file-validate
  cmake --install "$build_dir" --prefix "$work/usr" > "$work/install.log"
  for file in bin/tessamorph bin/tessamorph-extractor-bridge.py share/applications/tessamorph.desktop \
      share/mime/packages/tessamorph.xml share/icons/hicolor/scalable/apps/tessamorph.svg \
      share/icons/hicolor/48x48/apps/tessamorph.png; do
    [ -f "$work/usr/$file" ] || fail "$file not installed"
  done
  [ -x "$work/usr/bin/tessamorph-extractor-bridge.py" ] || fail "the bridge is not executable"
  desktop=$work/usr/share/applications/tessamorph.desktop
  desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the entry"
  grep -q '^MimeType=.*application/x-tessamorph-playlist;' "$desktop" || fail "playlist type missing"
  grep -q '<glob pattern="\*\.tesl"/>' "$work/usr/share/mime/packages/tessamorph.xml" || fail ".tesl glob missing"
else
  need cpack dpkg-deb lintian file man
  (cd "$work" && cpack --config "$build_dir/CPackConfig.cmake" -B "$work" > cpack.log) || {
    cat "$work/cpack.log"; fail "cpack failed"; }
  deb=$(ls "$work"/*.deb)
  depends=$(dpkg-deb -f "$deb" Depends)
  recommends=$(dpkg-deb -f "$deb" Recommends)
  echo "Depends: $depends"
  echo "Recommends: $recommends"
  # Named by hand (loaded or run at run time) and computed from the binary (linked).
  for dep in libvlc5 vlc-plugin-base vlc-plugin-video-output libqt5widgets5 libqt5svg5 libqt5dbus5 python3 \
      libc6 libswscale6 libcurl4; do
    [[ ", $depends," == *", $dep"[\ ,]* ]] || fail "Depends lacks $dep"
  done
  [[ ", $depends," == *", fonts-wqy-microhei | fonts-noto-cjk,"* ]] || fail "Depends lacks a CJK font"
  for dep in yt-dlp python3-streamlink; do
    [[ ", $recommends," == *", $dep"[\ ,]* ]] || fail "Recommends lacks $dep"
  done
  contents=$(dpkg-deb -c "$deb")
  for file in usr/bin/tessamorph usr/bin/tessamorph-extractor-bridge.py usr/share/applications/tessamorph.desktop \
      usr/share/doc/tessamorph/copyright usr/share/doc/tessamorph/changelog.gz usr/share/man/man1/tessamorph.1.gz; do
    grep -q "\./$file\$" <<< "$contents" || fail "the package lacks $file"
  done
  [ -n "$(dpkg-deb -f "$deb" Description | sed -n 2p)" ] || fail "the description has no extended text"
  dpkg-deb -x "$deb" "$work/root"
  file "$work/root/usr/bin/tessamorph" | grep -q ", stripped" || fail "the binary is not stripped"
  # Compressed as Debian wants: no name or time stamp in the gzip header, so it is reproducible.
  for gz in usr/share/doc/tessamorph/changelog.gz usr/share/man/man1/tessamorph.1.gz; do
    gzip -lv "$work/root/$gz" > /dev/null || fail "$gz is not gzip"
    [ "$(od -An -tu4 -j4 -N4 "$work/root/$gz" | tr -d ' ')" = 0 ] || fail "$gz carries a time stamp"
  done
  man -l "$work/root/usr/share/man/man1/tessamorph.1.gz" 2> "$work/man.err" | grep -q -- "--help" ||
    fail "the manual page does not read"
  [ -s "$work/man.err" ] && { cat "$work/man.err"; fail "the manual page has troff errors"; }
  lintian --tag-display-limit 0 "$deb" > "$work/lintian.log" 2>&1 || true
  cat "$work/lintian.log"
  grep -q '^E: ' "$work/lintian.log" && fail "lintian reports errors"
fi
echo OK
