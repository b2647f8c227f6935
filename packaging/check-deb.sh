#!/usr/bin/env bash
# Builds the Debian package of a build tree into a scratch directory, checks what it holds
# and that lintian finds no error in it, unpacks it into a temporary root and runs the
# unpacked program headless to the main menu.
# Usage: check-deb.sh BUILD_DIR SCRATCH_DIR START_UP_SCRIPT
set -euo pipefail
build=$1 scratch=$2 script=$3
rm -rf "$scratch"
mkdir -p "$scratch"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.txt" 2>&1 ||
    { cat "$scratch/cpack.txt"; echo "cpack failed"; exit 1; }
deb=$(ls "$scratch"/out/tantrum_*.deb)
dpkg-deb -c "$deb" | awk '{print $6}' >"$scratch/contents.txt"
for path in ./usr/games/tantrum ./usr/share/applications/tantrum.desktop \
    ./usr/share/icons/hicolor/256x256/apps/tantrum.png ./usr/share/games/tantrum/icon.png \
    ./usr/share/games/tantrum/bitmaps/SplashViewBack.png ./usr/share/games/tantrum/sounds/BossCalm01.wav \
    ./usr/share/man/man6/tantrum.6.gz ./usr/share/doc/tantrum/copyright ./usr/share/doc/tantrum/changelog.gz; do
    grep -qx -- "$path" "$scratch/contents.txt" || { echo "the package lacks $path"; exit 1; }
done
for kind in bitmaps/.*\\.png atlases/.*\\.json sounds/.*\\.wav; do
    echo "$(grep -c "^./usr/share/games/tantrum/$kind\$" "$scratch/contents.txt") $kind"
done >"$scratch/counts.txt"
if ! grep -qx '80 bitmaps/.*\\.png' "$scratch/counts.txt" ||
    ! grep -qx '230 sounds/.*\\.wav' "$scratch/counts.txt"; then
    cat "$scratch/counts.txt"
    echo "the package lacks assets"
    exit 1
fi
depends=$(dpkg-deb -f "$deb" Depends)
for library in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libpng16-16 libsqlite3-0 libpixman-1-0; do
    [[ $depends == *"$library"* ]] || { echo "the package does not depend on $library: $depends"; exit 1; }
done
maintainer=$(dpkg-deb -f "$deb" Maintainer)
[[ $maintainer != *localhost* && $maintainer == *@*.* ]] || { echo "no real maintainer: $maintainer"; exit 1; }
# Errors fail the test; warnings and notes are shown.
lintian --fail-on error --info "$deb" >"$scratch/lintian.txt" 2>&1 ||
    { cat "$scratch/lintian.txt"; echo "lintian finds errors in the package"; exit 1; }
grep -v 'root privileges' "$scratch/lintian.txt" || true
dpkg -x "$deb" "$scratch/root"
"$scratch/root/usr/games/tantrum" --version | grep -qx "tantrum $(dpkg-deb -f "$deb" Version)" ||
    { echo "the program's version is not the package's"; exit 1; }
SDL_AUDIODRIVER=dummy "$scratch/root/usr/games/tantrum" --headless --log-time --seed 1 \
    --data-dir "$scratch/data" --script "$script" --shots "$scratch/shots" >"$scratch/log.txt"
grep -qx '2200 Sent MenuViewShow' "$scratch/log.txt" || { cat "$scratch/log.txt"; echo "no menu"; exit 1; }
echo "$(basename "$deb"): $(wc -l <"$scratch/contents.txt") entries, runs to the menu"
