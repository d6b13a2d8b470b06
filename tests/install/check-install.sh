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
  need cpack dpkg-deb
  (cd "$work" && cpack --config "$build_dir/CPackConfig.cmake" -B "$work" > cpack.log) || {
    cat "$work/cpack.log"; fail "cpack failed"; }
  deb=$(ls "$work"/*.deb)
  depends=$(dpkg-deb -f "$deb" Depends)
  recommends=$(dpkg-deb -f "$deb" Recommends)
  echo "Depends: $depends"
  echo "Recommends: $recommends"
  for dep in libvlc5 vlc-plugin-base vlc-plugin-video-output libqt5widgets5 libqt5svg5 libqt5dbus5 python3; do
    [[ ", $depends," == *", $dep"[\ ,]* ]] || fail "Depends lacks $dep"
  done
  for dep in yt-dlp python3-streamlink; do
    [[ ", $recommends," == *", $dep"[\ ,]* ]] || fail "Recommends lacks $dep"
  done
  contents=$(dpkg-deb -c "$deb")
  for file in usr/bin/tessamorph usr/bin/tessamorph-extractor-bridge.py usr/share/applications/tessamorph.desktop; do
    grep -q "\./$file\$" <<< "$contents" || fail "the package lacks $file"
  done
fi
echo OK
