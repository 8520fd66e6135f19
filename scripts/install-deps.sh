#!/usr/bin/env bash
# Installs the Debian packages one use of the project needs, when any is missing:
#   scripts/install-deps.sh run       building and running the program (make run)
#   scripts/install-deps.sh package   the above, and building its Debian package (make package)
#   scripts/install-deps.sh fuzz      the above run set, and clang's libFuzzer (make fuzz)
#   scripts/install-deps.sh test      everything the whole test suite, the lint, the benchmarks and the
#                                     content checks need (make test)
#   scripts/install-deps.sh list SET  prints the packages of SET, one a line, and installs nothing
set -euo pipefail

# Building and running: the compiler and build tools, the libraries the program is built on, and what
# the program uses at run time (the window font; Qt's own texts in French and Italian, which it loads
# with its interface).
run_packages=(
  cmake ninja-build make g++ pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev
  libcrypto++-dev
  # The Snowball stemmers, linked statically (forms of a search text that matches nothing).
  libstemmer-dev
  fonts-wine qt6-translations-l10n
)
# The Debian package: its dependencies from the program's shared libraries (dpkg-shlibdeps, file).
package_packages=(dpkg-dev file)
# libFuzzer comes with clang and its run-time libraries.
fuzz_packages=(clang libclang-rt-dev)
# The test suite and the developer's tools.
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-tidy clang-format
  # The benchmarks count instructions under callgrind.
  valgrind
  # The checks of the program file (strings, nm).
  binutils
  # The content tools and their checks: Python, the spelling dictionaries and the cross-check's dictionary.
  python3 hunspell hunspell-fr hunspell-it dict-freedict-fra-ita
  # Installing and packaging: the validators and the package's checker; ccache lets the package's
  # second build, in the reproducibility check, take the first one's compiled objects.
  desktop-file-utils appstream lintian ccache
  # The desktop checks: a display, a window manager, the accessibility bus read through AT-SPI, the
  # Orca screen reader.
  xvfb xauth openbox xdotool x11-utils dbus dbus-bin at-spi2-core python3-pyatspi orca
  # The Wayland check: a headless compositor and Qt's Wayland platform.
  weston qt6-wayland
)

# The packages of one set, one a line.
packages_of() {
    case "$1" in
    run) printf '%s\n' "${run_packages[@]}" ;;
    package) packages_of run; printf '%s\n' "${package_packages[@]}" ;;
    fuzz) packages_of run; printf '%s\n' "${fuzz_packages[@]}" ;;
    test) packages_of package; printf '%s\n' "${test_packages[@]}" ;;
    *)
        echo "usage: $0 run|package|fuzz|test, or $0 list run|package|fuzz|test" >&2
        exit 2
        ;;
    esac
}

if [ "${1:-}" = list ]; then
    packages_of "${2:-}"
    exit 0
fi
mapfile -t packages < <(packages_of "${1:-}")
[ ${#packages[@]} -gt 0 ] || exit 2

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
