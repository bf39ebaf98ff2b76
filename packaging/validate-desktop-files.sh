#!/bin/sh
# Installs the build into a scratch prefix and checks what a desktop reads there: the
# menu entry, the software centre entry, the icons, the manual page and the completion.
# Usage: validate-desktop-files.sh CMAKE BUILD_DIR SCRATCH APP_ID
set -eu
cmake=$1 build=$2 root=$3 app=$4

rm -rf "$root"
"$cmake" --install "$build" --prefix "$root" > /dev/null
status=0
fail() { echo "$*" >&2; status=1; }

share=$root/share
desktop-file-validate "$share/applications/$app.desktop" || fail "desktop-file-validate refused $app.desktop"
appstreamcli validate --no-net --pedantic "$share/metainfo/$app.metainfo.xml" || fail "appstreamcli refused $app.metainfo.xml"

for file in bin/zimble5 share/icons/hicolor/scalable/apps/$app.svg share/man/man1/zimble5.1.gz \
            share/bash-completion/completions/zimble5; do
    [ -s "$root/$file" ] || fail "not installed: $file"
done
for size in 16 24 32 48 64 128 256 512; do
    icon=$share/icons/hicolor/${size}x${size}/apps/$app.png
    [ -s "$icon" ] || { fail "not installed: $icon"; continue; }
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    measured=$(od -An -tu1 -j16 -N8 "$icon" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }')
    [ "$measured" = "${size}x${size}" ] || fail "$icon is $measured"
done
if command -v groff > /dev/null; then
    warnings=$(gzip -dc "$share/man/man1/zimble5.1.gz" | groff -man -ww -z -Tutf8 2>&1) || true
    [ -z "$warnings" ] || fail "the manual page: $warnings"
fi
bash -n "$share/bash-completion/completions/zimble5" || fail "the completion is not valid bash"
rm -rf "$root"
exit $status
