#!/usr/bin/env bash
# Installs every Debian package the build, the program and the tests need. Idempotent and
# non-interactive; runs as root or through sudo.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config
  qtbase5-dev qtbase5-dev-tools libqt5svg5-dev qttools5-dev qttools5-dev-tools qttranslations5-l10n
  libqt5dbus5 qt5-qmake
  libvlc-dev libvlc5 libvlccore9 vlc-plugin-base vlc-plugin-video-output
  libswscale-dev
  libcurl4-openssl-dev libboost-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-hack fonts-wqy-microhei
  lintian
  ffmpeg xvfb xauth x11-utils xdotool imagemagick libx11-dev libxfixes-dev libxdamage-dev dbus desktop-file-utils xclip
  yt-dlp python3-streamlink
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
