#!/usr/bin/env bash
# tools/setup.sh [fuzz]
# Installs whatever the build, the bake and the tests need and this machine lacks, and with "fuzz" what the fuzzers
# need too. Quick when nothing is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  g++ cmake ninja-build ccache mold pkg-config clang-format
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
  libfreetype-dev libharfbuzz-dev libicu-dev
  nlohmann-json3-dev libpugixml-dev libsqlite3-dev libcurl4-openssl-dev ca-certificates
  libglm-dev libfmt-dev libspdlog-dev libcli11-dev libimgui-dev libstb-dev
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xfonts-base xdotool
  librsvg2-dev libqoi-dev abcmidi fluidsynth fluidr3mono-gm-soundfont sox libsox-fmt-base imagemagick fonts-dejavu-core jq
  valgrind
)
command -v npm >/dev/null || packages+=(nodejs npm)
[[ ${1:-} != fuzz ]] || packages+=(clang-14 libclang-rt-14-dev)

missing=()
installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "${packages[@]}" 2>/dev/null || true)
for package in "${packages[@]}"; do
  grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
done

if ((${#missing[@]})); then
  echo "Installing ${missing[*]}"
  as_root=()
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if ! cmp -s package-lock.json node_modules/.installed-lock; then
  npm ci --ignore-scripts --no-audit --no-fund --loglevel=error
  cp package-lock.json node_modules/.installed-lock
fi
