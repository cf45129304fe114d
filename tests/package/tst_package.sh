#!/usr/bin/env bash
# Makes the Debian package from this build, checks its control fields and file list, unpacks it
# and runs the unpacked programs from there; then the desktop-entry, AppStream and lintian
# checkers read what it holds. Exit status 77 (skipped) where dpkg-deb is missing.
#   tst_package.sh BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail
build=$1
source=$2
version=$3
command -v dpkg-deb >/dev/null || { echo "dpkg-deb is missing: skipped"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
same() { [ "$2" = "$3" ] || fail "$1: expected '$3', got '$2'"; }

arch=$(dpkg --print-architecture)
deb=$work/quillmark_${version}_${arch}.deb
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >/dev/null
[ -f "$deb" ] || { echo "FAIL: cpack made no $(basename "$deb")" >&2; exit 1; }

# Control fields.
field() { dpkg-deb --field "$deb" "$1"; }
same Package "$(field Package)" quillmark
same Version "$(field Version)" "$version"
same Architecture "$(field Architecture)" "$arch"
same Section "$(field Section)" graphics
listed() { # FIELD PACKAGE...: each package is named in the field (with or without a version)
  local name=$1 names
  names=$(field "$name" | tr ',' '\n' | sed 's/^ *//; s/ .*//')
  shift
  for p in "$@"; do grep -qxF "$p" <<<"$names" || fail "$p is not in $name"; done
}
# Linked libraries come from dpkg-shlibdeps; what is loaded at run time is named by hand.
listed Depends libc6 libqt6core6 libqt6gui6 libqt6quick6 libqpdf29 libcups2 \
  fonts-urw-base35 libqt6svg6 qt6-qpa-plugins qml6-module-qtquick qml6-module-qtquick-controls \
  qml6-module-qtquick-layouts qml6-module-qtquick-dialogs
listed Recommends xdg-desktop-portal qt6-xdgdesktopportal-platformtheme qt6-gtk-platformtheme \
  cups-client glabels-data fonts-noto-core fonts-noto-cjk fonts-noto-color-emoji qt6-translations-l10n

# The file list, exactly: a stray or missing file fails.
icons=""
for size in 16 22 24 32 48 64 128 256; do
  icons+="./usr/share/icons/hicolor/${size}x${size}/apps/quillmark.png"$'\n'
done
expected=$(sort <<EOF2
./usr/bin/quillmark
./usr/bin/quillmark-batch
./usr/share/applications/quillmark.desktop
./usr/share/doc/quillmark/changelog.gz
./usr/share/doc/quillmark/copyright
${icons}./usr/share/icons/hicolor/scalable/apps/quillmark.svg
./usr/share/man/man1/quillmark-batch.1.gz
./usr/share/man/man1/quillmark.1.gz
./usr/share/metainfo/app.quillmark.Quillmark.metainfo.xml
EOF2
)
actual=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)
[ "$actual" = "$expected" ] || fail "file list differs: $(diff <(echo "$expected") <(echo "$actual") | grep '^[<>]' | tr '\n' ' ')"
dpkg-deb --contents "$deb" | awk '$2 != "root/root" {print "FAIL: not owned by root: " $6; bad = 1} END {exit bad}' >&2 ||
  failures=$((failures + 1))

root=$work/root
dpkg-deb --extract "$deb" "$root"

# Each PNG icon is as large as the folder it is in (width and height from the PNG header).
for size in 16 22 24 32 48 64 128 256; do
  dims=$(od -An -tu1 -j16 -N8 "$root/usr/share/icons/hicolor/${size}x${size}/apps/quillmark.png" |
         awk '{print $1*16777216 + $2*65536 + $3*256 + $4 "x" $5*16777216 + $6*65536 + $7*256 + $8}')
  same "icon ${size}x${size}" "$dims" "${size}x${size}"
done

# The unpacked programs, run from outside the build with their own tree's library path and a
# fresh home, so nothing of the build or of a user is used.
export LD_LIBRARY_PATH=$root/usr/lib:$root/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)
export HOME=$work/home XDG_DATA_HOME=$work/home/data XDG_CONFIG_HOME=$work/home/config
export XDG_RUNTIME_DIR=$work/home/run
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
cd "$work"
same "quillmark-batch --version" "$("$root/usr/bin/quillmark-batch" --version)" "quillmark-batch $version"
same "quillmark --version" "$(QT_QPA_PLATFORM=offscreen "$root/usr/bin/quillmark" --version)" "Quillmark $version"
# The translations travel inside the programs: the unpacked batch answers in the desktop's language.
same "quillmark-batch in German" "$(LANG=de_DE.UTF-8 "$root/usr/bin/quillmark-batch" --page 2 2>&1)" \
  "quillmark-batch: --page und --ppmm gehören zu --png."
printf 'Code,Text\n4006381333931,Tea\nQM-0001,Box 1\n' >list.csv
"$root/usr/bin/quillmark-batch" --csv list.csv --sheet a4-21 --pdf labels.pdf >/dev/null 2>&1 ||
  fail "the unpacked quillmark-batch could not make a PDF"
same "pages of the PDF" "$(pdfinfo labels.pdf 2>/dev/null | sed -n 's/^Pages: *//p')" 1
same "page size of the PDF" "$(pdfinfo labels.pdf 2>/dev/null | sed -n 's/^Page size: *\([0-9.]* x [0-9.]*\) pts.*/\1/p')" "595.276 x 841.89"
for program in quillmark quillmark-batch; do
  for tree in "$build" "$source"; do
    ! grep -qF "$tree" "$root/usr/bin/$program" || fail "$program names $tree"
  done
done

# Every option that --help shows is described in the man page, and each page renders cleanly.
for program in quillmark quillmark-batch; do
  page=$(zcat "$root/usr/share/man/man1/$program.1.gz" | sed 's/\\-/-/g')
  for option in $(QT_QPA_PLATFORM=offscreen "$root/usr/bin/$program" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u); do
    grep -qF -- "$option" <<<"$page" || fail "the man page of $program does not describe $option"
  done
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/usr/share/man/man1/$program.1.gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man page of $program: $warnings"
done

desktop-file-validate "$root/usr/share/applications/quillmark.desktop" || fail "desktop-file-validate"
metainfo=$root/usr/share/metainfo/app.quillmark.Quillmark.metainfo.xml
appstreamcli validate --no-net "$metainfo" >"$work/appstream.txt" 2>&1 || {
  cat "$work/appstream.txt" >&2; fail "appstreamcli validate"; }
grep -qF "<release version=\"$version\"" "$metainfo" || fail "the AppStream release is not $version"

# One licence everywhere: the source's LICENSE, the copyright file and the AppStream data.
cmp -s "$source/LICENSE" /usr/share/common-licenses/GPL-3 || fail "LICENSE is not the GPL version 3"
grep -qx 'License: GPL-3+' "$root/usr/share/doc/quillmark/copyright" || fail "the copyright file does not say GPL-3+"
grep -qF '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "AppStream does not say GPL-3.0-or-later"

# The files name each other: the validators read each alone, so a renamed file would pass them.
desktop=$root/usr/share/applications/quillmark.desktop
exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -f "$root/usr/bin/$exec" ] && [ -x "$root/usr/bin/$exec" ] || fail "the menu entry starts $exec, which the package does not hold"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "the menu entry's icon $icon is not installed"
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
[ -f "$root/usr/share/applications/$launchable" ] || fail "AppStream launches $launchable, which is not installed"
for binary in $(sed -n 's:.*<binary>\(.*\)</binary>.*:\1:p' "$metainfo"); do
  [ -x "$root/usr/bin/$binary" ] || fail "AppStream provides $binary, which is not installed"
done

# lintian fails on errors; its warnings are printed for the log (its note on running as root is not).
status=0
lintian "$deb" >"$work/lintian.txt" 2>&1 || status=$?
grep -v 'root privileges' "$work/lintian.txt" || true
[ "$status" -eq 0 ] || fail "lintian found errors"

exit $((failures > 0))
