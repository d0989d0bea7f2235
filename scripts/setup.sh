#!/usr/bin/env bash
# Installs the Debian 12 packages Korivel needs.
#   scripts/setup.sh          what building and running needs
#   scripts/setup.sh --test   also what the test suite and benchmarks need
#   scripts/setup.sh --fuzz   also clang and its runtime, for the fuzz targets
#   scripts/setup.sh --package  also what making and checking the Debian package needs
# Packages already installed are skipped; the package lists are refreshed
# only when something is missing.
set -euo pipefail

# libxcursor1: Qt's X11 platform plugin loads it while running (the desktop's
# cursor theme) without depending on it. qt6-translations-l10n: Qt's own
# texts (box buttons, context menus) in Turkish.
packages=(build-essential cmake pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
          libicu-dev nlohmann-json3-dev libzip-dev libxcursor1
          fonts-noto-color-emoji fonts-dejavu qt6-translations-l10n)
if [[ "${1:-}" == "--test" ]]; then
  packages+=(libbenchmark-dev python3 python3-lxml libreoffice-impress poppler-utils
             fonts-liberation2 unzip valgrind
             xvfb libx11-dev # bench/startup/startup_time.sh
             libsword-utils sword-text-web) # korivel-import: mod2osis and a module to test it on
fi
# dpkg-dev: dpkg-shlibdeps finds the package's library dependencies; file:
# CPack tells the programs to strip by it; the rest check what is installed.
if [[ "${1:-}" == "--package" ]]; then
  packages+=(dpkg-dev file lintian desktop-file-utils appstream)
fi
if [[ "${1:-}" == "--fuzz" ]]; then
  packages+=(clang libclang-rt-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "setup: run as root or install sudo to get: ${missing[*]}" >&2; exit 1; }
  sudo=(sudo)
fi
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
