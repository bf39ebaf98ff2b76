#!/bin/sh
# Checks the Debian package with lintian when it is installed, unpacks it into a scratch
# root and runs the program from there as an installed one runs: its version, a
# screenshot and a render of the example library.
# Usage: check-package.sh PACKAGE.deb EXAMPLE_LIBRARY.json
set -eu
package=$1 library=$2

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg-deb --info "$package" > /dev/null
# Debian's own checks of a package, where they are installed: an error fails the check,
# warnings are shown.
if command -v lintian > /dev/null; then
    lintian --fail-on error "$package" || { echo "lintian found errors in $package" >&2; exit 1; }
fi
dpkg -x "$package" "$scratch/root"
program=$scratch/root/usr/bin/zimble5
for file in "$program" "$scratch/root/usr/share/applications/com.brisko.zimble5.desktop" \
            "$scratch/root/usr/share/metainfo/com.brisko.zimble5.metainfo.xml" \
            "$scratch/root/usr/share/man/man1/zimble5.1.gz" "$scratch/root/usr/share/doc/zimble5/copyright"; do
    [ -s "$file" ] || { echo "The package lacks $file" >&2; exit 1; }
done

mkdir -m 700 "$scratch/runtime"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$scratch/runtime" HOME="$scratch/home"
unset XDG_DATA_HOME XDG_CONFIG_HOME

"$program" --version
"$program" --data-dir "$scratch/data" --screenshot "$scratch/shot.png" 2> "$scratch/screenshot.err"
if [ -s "$scratch/screenshot.err" ]; then
    echo "A screenshot printed on standard error:" >&2
    cat "$scratch/screenshot.err" >&2
    exit 1
fi
[ -s "$scratch/shot.png" ] || { echo "The screenshot wrote no picture" >&2; exit 1; }
"$program" --data-dir "$scratch/data" render "$library" --out "$scratch/pictures" 2> /dev/null
pictures=$(find "$scratch/pictures" -name '*.png' | wc -l)
[ "$pictures" -gt 0 ] || { echo "render wrote no picture" >&2; exit 1; }
echo "The package $package runs: a screenshot and $pictures rendered pictures."
