#!/usr/bin/env bash
# Builds the Debian package build/package/drovak_VERSION_amd64.deb from the normal build (it builds
# first when needed), with the store listing's screenshots beside it, taken by the game itself; then
# checks it: lintian (no errors), appstreamcli validate and desktop-file-validate on what it installs.
# --no-check leaves the checks out. Installs the packaging tools it lacks (apt-get, as setup.sh does).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
check=1
[ "${1:-}" = "--no-check" ] && check=0

tools=(dpkg-dev xz-utils)
[ "$check" = 1 ] && tools+=(lintian appstream desktop-file-utils)
. scripts/lib/packages.sh
install_missing "${tools[@]}" >/dev/null

# The same build the tests use: nothing is compiled twice.
BUILD_DIR="$BUILD_DIR" bash scripts/setup.sh >/dev/null

out="$BUILD_DIR/package"
mkdir -p "$out/screenshots"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Screenshots for the software centre, as the metainfo lists them (no advert banner in them).
(cd "$out/screenshots" &&
  "$OLDPWD/$BUILD_DIR/bin/drovak" --headless --data-dir "$work/data" --now 2026-03-14T09:30 --seed 7 \
    --ad-sdk never-ready --script "$OLDPWD/packaging/linux/screenshots.txt" >"$work/shots.log" 2>&1) ||
  { cat "$work/shots.log"; exit 1; }

rm -f "$out"/drovak_*.deb
(cd "$BUILD_DIR" && cpack >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
deb="$(ls "$out"/drovak_*_amd64.deb)"
echo "package: $deb ($(du -h "$deb" | cut -f1), installed $(dpkg-deb -f "$deb" Installed-Size) KiB)"
echo "depends: $(dpkg-deb -f "$deb" Depends)"

if [ "$check" = 1 ]; then
  dpkg-deb -x "$deb" "$work/root"
  desktop-file-validate "$work/root/usr/share/applications/org.drovak.game.desktop"
  echo "desktop-file-validate: passed"
  appstreamcli validate --no-net "$work/root/usr/share/metainfo/org.drovak.game.metainfo.xml"
  status=0
  lintian --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || status=$?
  # Root runs are fine for a check of a built file; lintian only grumbles about them.
  grep -v "running with root privileges" "$work/lintian.log" || true
  [ "$status" = 0 ] || { echo "lintian: errors"; exit 1; }
  echo "lintian: no errors"
fi
