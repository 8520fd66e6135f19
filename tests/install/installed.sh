#!/usr/bin/env bash
# Checks of the installed program and of its Debian package. One command per call:
#   bare <source dir> <build dir>       configure without tests, so without GoogleTest nor Benchmark
#   install <build dir> <prefix>        install the build into <prefix> and check the tree
#   package <build dir> <package dir>   build the Debian package into <package dir>
#   fields <package dir>                check the package's control fields
#   lintian <package dir>               run lintian on the package: no error allowed
#   unpack <package dir>                unpack the package under <package dir>/root and check the tree
#   smoke <package dir> <probe dir>     start the unpacked program offscreen and close it again
#   reproducible <source dir> <work dir>
#                                       package two copies of the sources, in two folders, with
#                                       `make package`, and compare the packages byte for byte
set -euo pipefail

app_id=${GLOSSARY_APP_ID:?the application id}
version=${GLOSSARY_VERSION:?the program version}
version_pattern=${version//./\\.}
package_name=glossaire-commerce
icon_sizes=(16 22 24 32 48 64 128 256)

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The files an installation holds, relative to its prefix, and nothing else.
expected_tree() {
    {
        echo "bin/glossaire"
        echo "share/applications/$app_id.desktop"
        echo "share/doc/$package_name/changelog.Debian.gz"
        echo "share/doc/$package_name/copyright"
        for size in "${icon_sizes[@]}"; do
            echo "share/icons/hicolor/${size}x${size}/apps/$app_id.png"
        done
        echo "share/icons/hicolor/scalable/apps/$app_id.svg"
        echo "share/man/man1/glossaire.1.gz"
        echo "share/metainfo/$app_id.metainfo.xml"
    } | LC_ALL=C sort
}

check_tree() {
    local prefix=$1
    local actual
    actual=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
    diff -u <(expected_tree) <(echo "$actual") >&2 || fail "installed tree under $prefix differs"
    [ -x "$prefix/bin/glossaire" ] || fail "bin/glossaire is not executable"
    for size in "${icon_sizes[@]}"; do
        local png="$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
        file "$png" | grep -q "PNG image data, $size x $size," || fail "$png is not a $size x $size PNG"
    done
    # The entry, the metainfo and the icon name one another, and the program they start.
    local desktop="$prefix/share/applications/$app_id.desktop"
    local metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
    grep -qx "Icon=$app_id" "$desktop" || fail "the menu entry does not name the icon $app_id"
    grep -qx "Exec=glossaire" "$desktop" || fail "the menu entry does not start bin/glossaire without arguments"
    grep -q "<id>$app_id</id>" "$metainfo" || fail "the metainfo id is not $app_id"
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
        fail "the metainfo does not launch $app_id.desktop"
    grep -q "<binary>glossaire</binary>" "$metainfo" || fail "the metainfo does not provide bin/glossaire"
    grep -q "<release version=\"$version\" date=\"[0-9-]*\"" "$metainfo" ||
        fail "the metainfo's release is not $version"
    # The manual page and the changelog carry the same version.
    zcat "$prefix/share/man/man1/glossaire.1.gz" | head -1 | grep -qF " \"Glossaire du commerce $version\" " ||
        fail "the manual page's title line does not name version $version"
    zcat "$prefix/share/doc/$package_name/changelog.Debian.gz" | head -1 |
        grep -Eq "^$package_name \($version_pattern-[0-9]+\) " || fail "the changelog's last entry is not version $version"
    echo "installed tree under $prefix: $(echo "$actual" | wc -l) files as expected"
}

deb_file() {
    local debs=("$1"/*.deb)
    [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected exactly one package in $1"
    echo "${debs[0]}"
}

command=${1:-}
case "$command" in
bare)
    rm -rf "$3"
    cmake -S "$2" -B "$3" -DBUILD_TESTING=OFF \
        -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >/dev/null
    [ ! -e "$3/tests" ] && [ ! -e "$3/bench" ] || fail "tests or benchmarks configured"
    echo "configured without tests and benchmarks"
    ;;
install)
    rm -rf "$3"
    cmake --install "$2" --prefix "$3" >/dev/null
    check_tree "$3"
    ;;
package)
    rm -rf "$3"
    # The package is built from the finished build; the surrounding make's job server is not ours.
    env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL cpack --config "$2/CPackConfig.cmake" -G DEB -B "$3" >/dev/null
    deb=$(deb_file "$3")
    echo "built $(basename "$deb"), $(stat -c %s "$deb") bytes"
    ;;
fields)
    deb=$(deb_file "$2")
    field() { dpkg-deb -f "$deb" "$1"; }
    [ "$(field Package)" = "$package_name" ] || fail "Package: $(field Package)"
    [[ "$(field Version)" =~ ^$version_pattern-[0-9]+$ ]] || fail "Version: $(field Version), not $version"
    [ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
    [ -n "$(field Section)" ] || fail "no Section"
    [ "$(field Priority)" = optional ] || fail "Priority: $(field Priority)"
    [[ "$(field Maintainer)" =~ ^.+\ \<.+@.+\>$ ]] || fail "Maintainer: $(field Maintainer)"
    [ -n "$(field Homepage)" ] || fail "no Homepage"
    depends=$(field Depends)
    # Dependencies come from the program's shared libraries, with their minimal versions.
    for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6; do
        grep -Eq "(^|, )${library//+/\\+} \(>= [^)]+\)" <<<"$depends" || fail "Depends lacks $library: $depends"
    done
    # Qt's own texts in the two interface languages.
    grep -Eq "(^|, )qt6-translations-l10n(,|$| )" <<<"$depends" || fail "Depends lacks qt6-translations-l10n: $depends"
    # Qt's Wayland platform, so that the program runs as a Wayland client on a Wayland desktop.
    grep -Eq "(^|, )qt6-wayland(,|$| )" <<<"$(field Recommends)" || fail "Recommends lacks qt6-wayland: $(field Recommends)"
    # Crypto++ is linked into the program (its shared library slowed every start): no dependency on it.
    ! grep -q 'libcrypto++' <<<"$depends" || fail "Depends names Crypto++, which is linked statically: $depends"
    # So are the Snowball stemmers.
    ! grep -q 'libstemmer' <<<"$depends" || fail "Depends names libstemmer, which is linked statically: $depends"
    [ "$(field Description | wc -l)" -gt 2 ] || fail "no long description"
    echo "Depends: $depends"
    echo "Installed-Size: $(field Installed-Size) KiB"
    ;;
lintian)
    deb=$(deb_file "$2")
    # Tags of every severity are shown; only errors fail the check.
    lintian --fail-on error --display-info "$deb"
    echo "lintian: no error"
    ;;
unpack)
    deb=$(deb_file "$2")
    rm -rf "$2/root"
    dpkg -x "$deb" "$2/root"
    check_tree "$2/root/usr"
    [ -z "$(find "$2/root" -mindepth 1 -maxdepth 1 ! -name usr)" ] || fail "files outside /usr"
    ;;
smoke)
    program="$2/root/usr/bin/glossaire"
    [ -x "$program" ] || fail "no unpacked program at $program"
    set +e
    output=$(QT_QPA_PLATFORM=offscreen QT_PLUGIN_PATH="$3" QT_QPA_GENERIC_PLUGINS=glossarysmokeprobe \
        timeout 60 "$program" 2>&1)
    status=$?
    set -e
    echo "$output"
    [ $status -eq 0 ] || fail "the program ended with status $status"
    grep -q '^probe: window shown: ' <<<"$output" || fail "no window shown"
    grep -qx "probe: desktop file name: $app_id" <<<"$output" || fail "the window does not name its menu entry"
    # The About panel shows the package's version.
    grep -Eq "^probe: about id line: .*, Ver $version_pattern\$" <<<"$output" ||
        fail "the About panel does not show version $version"
    # The start-up listing is the start letter's entries.
    grep -Eq '^probe: rows listed: [1-9][0-9]*, first: [aAàÀâÂ]' <<<"$output" || fail "start letter not listed"
    grep -q '^probe: closed$' <<<"$output" || fail "the program did not close cleanly"
    ;;
reproducible)
    source_dir=$2
    work=$3
    # Two copies of the sources (uncommitted changes included), in folders of different names and
    # depths, each packaged as a packager does it. With ccache, the second build takes the compiled
    # objects of the first: ccache gives back only what the compiler wrote for the same input, and
    # its base folder makes the two copies' paths the same relative ones. Its cache stays in the work
    # folder, so a later run costs little more than the links and the packing.
    copies=("$work/one/glossaire" "$work/two/elsewhere/glossaire-commerce-$version")
    rm -rf "$work/one" "$work/two"
    flags=()
    if command -v ccache >/dev/null 2>&1; then
        export CCACHE_DIR="$work/ccache" CCACHE_BASEDIR="$work"
        flags=(CMAKE_FLAGS=-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    fi
    for copy in "${copies[@]}"; do
        mkdir -p "$copy"
        # The files get the time of the copy, as in a fresh checkout: no file time may reach the package.
        tar -C "$source_dir" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$copy" -xmf -
        env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL make -C "$copy" --no-print-directory package JOBS=2 \
            "${flags[@]}" >"$copy.log" 2>&1 || { cat "$copy.log" >&2; fail "make package failed in $copy"; }
    done
    first=$(deb_file "${copies[0]}/build-release")
    second=$(deb_file "${copies[1]}/build-release")
    if ! cmp -s "$first" "$second"; then
        # Name what differs: the files of the unpacked trees, then the members of the archive.
        for copy in "${copies[@]}"; do
            dpkg-deb -R "$(deb_file "$copy/build-release")" "$copy.unpacked"
        done
        diff -r "${copies[0]}.unpacked" "${copies[1]}.unpacked" >&2 || true
        diff <(dpkg-deb -c "$first") <(dpkg-deb -c "$second") >&2 || true
        fail "the two packages differ: $first, $second"
    fi
    echo "the same package from both folders: $(basename "$first"), sha256 $(sha256sum <"$first" | cut -d' ' -f1)"
    ;;
*)
    fail "unknown command '$command'"
    ;;
esac
