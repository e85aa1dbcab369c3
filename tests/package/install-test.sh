#!/usr/bin/env bash
# The built Debian package, installed into a throw-away root as dpkg would unpack it, with a fresh
# home: the game starts from there, finds its installed asset package and configuration, plays
# level 1 to a win headless and saves under the home's data folder; the level producer reads the
# installed levels with the installed key. Builds the package first when it is missing or older
# than the game (scripts/package.sh makes it in CI).
set -euo pipefail
build="$(cd "${1:?build folder}" && pwd)"
deb="$(ls "$build"/package/drovak_*_amd64.deb 2>/dev/null | head -1 || true)"
if [ -z "$deb" ] || [ "$build/bin/drovak" -nt "$deb" ]; then
  (cd "$build" && cpack >/dev/null)
  deb="$(ls "$build"/package/drovak_*_amd64.deb | head -1)"
fi
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
fail() { echo "FAILED: $*"; for f in "$root"/out.txt "$root"/err.txt; do [ -f "$f" ] && tail -20 "$f"; done; exit 1; }

dpkg-deb -x "$deb" "$root"
# What the package depends on is the system's own: its fonts are links into /usr/share/fonts.
ln -s /usr/share/fonts "$root/usr/share/fonts"
for f in usr/games/drovak usr/games/drovak-levels usr/share/games/drovak/drovak.json \
  usr/share/games/drovak/DefaultPackage/manifest.json usr/share/applications/org.drovak.game.desktop \
  usr/share/metainfo/org.drovak.game.metainfo.xml usr/share/icons/hicolor/scalable/apps/org.drovak.game.svg \
  usr/share/icons/hicolor/48x48/apps/org.drovak.game.png usr/share/icons/hicolor/512x512/apps/org.drovak.game.png \
  usr/share/man/man6/drovak.6.gz usr/share/man/man6/drovak-levels.6.gz usr/share/doc/drovak/copyright; do
  [ -e "$root/$f" ] || fail "the package has no $f"
done
[ -e "$root/usr/share/games/drovak/DefaultPackage/Fonts/NotoSans-Regular.ttf" ] || fail "a font link leads nowhere"

home="$root/home/player"
mkdir -p "$home"
cat >"$root/play.txt" <<'SCRIPT'
wait 30 frames
state
bottle 0
bottle 1
waitpours
wait 1s
state
SCRIPT
# A fresh player: no data folder of its own yet, no XDG_DATA_HOME, started from elsewhere.
(cd / && env -u XDG_DATA_HOME HOME="$home" "$root/usr/games/drovak" --headless --seed 7 \
  --now 2026-03-14T09:30 --script "$root/play.txt" >"$root/out.txt" 2>"$root/err.txt") ||
  fail "the installed game did not run"
grep -q "^state: level=1 status=Start" "$root/out.txt" || fail "level 1 did not start"
grep -q "^state: level=2 status=Won moves=1" "$root/out.txt" || fail "level 1 was not won"
data="$home/.local/share/drovak"
[ -f "$data/UserData.json" ] || fail "nothing saved under $data"
grep -q "\[assets\] package DefaultPackage: .* from $root/usr/share/games/drovak/DefaultPackage" "$data/drovak.log" ||
  fail "the game did not use its installed asset package"
grep -q "configuration $root/usr/share/games/drovak/drovak.json" "$data/drovak.log" ||
  fail "the game did not use its installed configuration"
! grep -qi "font" "$root/err.txt" || fail "font trouble: $(grep -i font "$root/err.txt" | head -3)"

# XDG_DATA_HOME, when set, is where the records go.
(cd / && HOME="$home" XDG_DATA_HOME="$root/xdg" "$root/usr/games/drovak" --headless --frames 5 \
  >"$root/out.txt" 2>"$root/err.txt") || fail "the run with XDG_DATA_HOME failed"
[ -f "$root/xdg/drovak/drovak.log" ] || fail "XDG_DATA_HOME was not used"

# The level producer deciphers a shipped level with the installed key.
(cd / && "$root/usr/games/drovak-levels" decrypt "$root/usr/share/games/drovak/DefaultPackage/Levels/Level_1.txt" \
  >"$root/out.txt" 2>"$root/err.txt") || fail "drovak-levels could not read an installed level"
grep -q '"minSteps"' "$root/out.txt" || fail "drovak-levels printed no level"
echo "installed package: level 1 won, records in the home's data folder"
