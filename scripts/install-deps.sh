#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the content checks need, when any is missing.
set -euo pipefail

packages=(
  cmake ninja-build make g++ pkg-config clang-tidy clang-format
  qt6-base-dev qt6-svg-dev libgl-dev
  libcrypto++-dev
  # The Snowball stemmers, linked statically (forms of a search text that matches nothing).
  libstemmer-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # The benchmarks count instructions under callgrind (and include its client-request header).
  valgrind
  binutils clang libclang-rt-dev
  fonts-wine xvfb xauth
  hunspell hunspell-fr hunspell-it dict-freedict-fra-ita python3
  # Installing and packaging: the validators, the package's dependencies and its checker.
  desktop-file-utils appstream dpkg-dev file lintian
  # The desktop checks: a window manager, the accessibility bus read through AT-SPI, the Orca screen reader.
  openbox xdotool x11-utils dbus dbus-bin at-spi2-core python3-pyatspi orca
  # Qt's own texts in French and Italian, which the program loads with its interface.
  qt6-translations-l10n
  # The Wayland check: a headless compositor and Qt's Wayland platform.
  weston qt6-wayland
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  as_root=(sudo)
else
  echo "Missing Debian packages (install them as root): ${missing[*]}" >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
