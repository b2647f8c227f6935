# Shared by scripts/web and the browser tests: the Debian packages the web build needs,
# and the libraries the game links, built for WebAssembly from Debian's own source
# packages of the versions the desktop build links. Everything lands under
# build/web-deps/: the sources once, then one prefix per variant, single-threaded (st)
# and with threads (mt), each library built once and marked done by a stamp that names
# its version.

WEB_PACKAGES=(emscripten meson tcl node-acorn chromium python3 sox libsox-fmt-base optipng dpkg-dev
              gpgv debian-archive-keyring)

# Source package, and the installed -dev package whose source version is the one to build.
WEB_LIBRARIES=(
  "zlib zlib1g-dev"
  "libdeflate libdeflate-dev"
  "libpng1.6 libpng-dev"
  "pixman libpixman-1-dev"
  "box2d libbox2d-dev"
  "sqlite3 libsqlite3-dev"
  "sqlitecpp libsqlitecpp-dev"
  "libsdl2 libsdl2-dev"
  "libsdl2-mixer libsdl2-mixer-dev"
)

WEB_DEPS_DIR="${WEB_DEPS_DIR:-$PWD/build/web-deps}"
WEB_DEPS_JOBS="${WEB_DEPS_JOBS:-6}"

# Emscripten's JavaScript optimiser needs Debian's acorn, which the node on the PATH does
# not search by itself.
web_node_path() { dirname "$(dpkg -L node-acorn | grep -m1 '/nodejs/acorn$')"; }

web_log() { echo "web-deps: $*"; }

# The source version of the installed package $1 (the desktop's version of the library).
web_source_version() { dpkg-query -W -f='${source:Version}' "$1"; }

# The system's `deb` entries as `deb-src` ones, in a private apt folder $1 (its
# sources.list and sources.list.d/), so the system's apt configuration stays untouched.
# Same URIs, suites, components and keyrings; stanzas marked `Enabled: no` are skipped.
web_write_sources() {
  local dir="$1" f
  mkdir -p "$dir/sources.list.d"
  : >"$dir/sources.list"
  : >"$dir/sources.list.d/system-src.sources"
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk 'BEGIN { RS = ""; ORS = "\n\n" }
         /(^|\n)Enabled:[ \t]*no/ { next }
         /(^|\n)Types:[^\n]*[ \t]deb([ \t]|\n|$)/ {
           sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$f" \
      >>"$dir/sources.list.d/system-src.sources"
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >>"$dir/sources.list"
  done
}

# apt-get with the private sources, lists and cache (never the system's).
web_apt() {
  local apt="$WEB_DEPS_DIR/apt" sandbox=()
  # apt's download user cannot write into a work tree; as root, say so instead of a warning.
  [ "$(id -u)" -eq 0 ] && sandbox=(-o APT::Sandbox::User=root)
  apt-get "${sandbox[@]}" -o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts="$apt/sources.list.d" \
          -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache" "$@"
}

web_apt_update_done=""
web_apt_update() {
  [ -n "$web_apt_update_done" ] && return 0
  local apt="$WEB_DEPS_DIR/apt"
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial"
  web_write_sources "$apt"
  web_log "reading the source package lists"
  web_apt -qq update || return 1
  web_apt_update_done=1
}

# The files a .dsc names whose SHA-256 in it does not match the file beside it (or that
# are missing), one a line; nothing when all match.
web_dsc_mismatches() {
  local dsc="$1" dir sum size file
  dir=$(dirname "$dsc")
  sed -n '/^Checksums-Sha256:/,/^[^ ]/{/^ /p}' "$dsc" | while read -r sum size file; do
    [ -f "$dir/$file" ] && [ "$(sha256sum "$dir/$file" | cut -d' ' -f1)" = "$sum" ] || echo "$file"
  done
}

# Downloads and unpacks the source package $1 at version $2 into build/web-deps/src/$1.
# apt checks every file it downloads against the signed Sources index; dpkg-source checks
# them against the .dsc again before unpacking. When the archive no longer serves
# Debian's patch set (seen for pixman), the upstream tarball alone is unpacked, once its
# checksum matches the verified .dsc.
web_fetch_source() {
  local name="$1" version="$2" src="$WEB_DEPS_DIR/src"
  local stamp="$src/$name.stamp"
  [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$version" ] && return 0
  web_apt_update || return 1
  web_log "fetching the source of $name $version"
  local dl="$src/download/$name" log="$src/$name.log"
  rm -rf "$dl" "$src/$name"
  mkdir -p "$dl"
  local try fetched=0
  for try in 1 2 3; do
    if (cd "$dl" && web_apt -qq source --download-only "$name=$version") >"$log" 2>&1; then
      fetched=1
      break
    fi
    sleep 2
  done
  local dsc
  dsc=$(ls "$dl"/*.dsc 2>/dev/null | head -1)
  if [ -z "$dsc" ]; then
    echo "Could not download the source of $name $version (see $log)" >&2
    return 1
  fi
  if [ $fetched -eq 1 ]; then
    (cd "$dl" && dpkg-source --no-copy -x "$(basename "$dsc")" "$src/$name") >>"$log" 2>&1 || {
      echo "The source of $name $version does not unpack (see $log)" >&2
      return 1
    }
  else
    local orig bad
    orig=$(sed -n '/^Checksums-Sha256:/,/^[^ ]/{/^ /p}' "$dsc" | awk '{print $3}' | grep -m1 '\.orig\.tar\.')
    bad=$(web_dsc_mismatches "$dsc" | grep -Fx "$orig" || true)
    if [ -z "$orig" ] || [ -n "$bad" ]; then
      echo "Could not download the source of $name $version (see $log)" >&2
      return 1
    fi
    web_log "$name: Debian's patches cannot be fetched; building the checked upstream tarball"
    mkdir -p "$src/$name" && tar -xf "$dl/$orig" -C "$src/$name" --strip-components=1 || return 1
  fi
  echo "$version" >"$stamp"
}

# The meson cross file for emscripten.
web_meson_cross() {
  local out="$1" flags="$2"
  cat >"$out" <<EOF
[binaries]
c = 'emcc'
cpp = 'em++'
ar = 'emar'
ranlib = 'emranlib'
strip = 'emstrip'
exe_wrapper = ['node', '--no-experimental-fetch']

[built-in options]
c_args = [$flags]
c_link_args = [$flags]

[host_machine]
system = 'emscripten'
cpu_family = 'wasm32'
cpu = 'wasm32'
endian = 'little'
EOF
}

# CMake configure, build and install for emscripten into prefix $3.
web_cmake() {
  local srcdir="$1" bld="$2" prefix="$3" cflags="$4"
  shift 4
  rm -rf "$bld"
  emcmake cmake -S "$srcdir" -B "$bld" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
      -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_C_FLAGS="$cflags" -DCMAKE_CXX_FLAGS="$cflags" \
      -DCMAKE_CROSSCOMPILING_EMULATOR="node;--no-experimental-fetch" "$@" >"$bld.log" 2>&1 &&
    cmake --build "$bld" -j "$WEB_DEPS_JOBS" >>"$bld.log" 2>&1 &&
    cmake --install "$bld" >>"$bld.log" 2>&1
}

# One library for one variant: $1 source package, $2 variant (st or mt).
web_build_library() {
  local name="$1" variant="$2" version="$3"
  local src="$WEB_DEPS_DIR/src/$name" root="$WEB_DEPS_DIR/$variant"
  local prefix="$root/prefix" bld="$root/build/$name" stamp="$root/stamps/$name"
  local cflags="-O2"
  [ "$variant" = mt ] && cflags="$cflags -pthread"
  # The C++ libraries throw (SQLiteCpp) or are thrown through: built with the game's
  # exception handling, so their cleanups run.
  case "$name" in sqlitecpp|box2d) cflags="$cflags -fexceptions" ;; esac
  # meson's threads dependency compiles pixman with -pthread even for the build without
  # threads, whose program never sets up thread-local storage: pixman's per-thread cache
  # then lands at address 0 and its updates overwrite the program's constant data. Without
  # threads pixman keeps that cache in a plain static instead.
  [ "$name" = pixman ] && [ "$variant" = st ] && cflags="$cflags -DPIXMAN_NO_TLS"
  # The stamp names the version and the flags: a change of either builds the library again.
  local want="$version $cflags"
  [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ] && return 0
  mkdir -p "$prefix/lib/pkgconfig" "$prefix/include" "$root/build" "$root/stamps"
  web_log "building $name $version ($variant)"
  local log="$bld.log" ok=0
  case "$name" in
    zlib)
      rm -rf "$bld" && cp -a "$src" "$bld" &&
        (cd "$bld" && CFLAGS="$cflags" emconfigure ./configure --static --prefix="$prefix" &&
           emmake make -j "$WEB_DEPS_JOBS" libz.a && emmake make install) >"$log" 2>&1 && ok=1 ;;
    libdeflate)
      rm -rf "$bld" && cp -a "$src" "$bld" &&
        (cd "$bld" && make -j "$WEB_DEPS_JOBS" CC=emcc AR=emar CFLAGS="$cflags" libdeflate.a) >"$log" 2>&1 &&
        cp "$bld/libdeflate.a" "$prefix/lib/" && cp "$bld/libdeflate.h" "$prefix/include/" &&
        printf 'prefix=%s\nName: libdeflate\nDescription: DEFLATE, zlib and gzip\nVersion: %s\nLibs: -L${prefix}/lib -ldeflate\nCflags: -I${prefix}/include\n' \
          "$prefix" "${version%%-*}" >"$prefix/lib/pkgconfig/libdeflate.pc" && ok=1 ;;
    libpng1.6)
      web_cmake "$src" "$bld" "$prefix" "$cflags" -DPNG_SHARED=OFF -DPNG_STATIC=ON \
        -DPNG_EXECUTABLES=OFF -DPNG_TESTS=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF -Dld-version-script=OFF \
        -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" && ok=1 ;;
    pixman)
      local cross="$root/build/emscripten-$variant.cross" q
      q=$(printf "'%s', " $cflags)
      web_meson_cross "$cross" "${q%, }"
      rm -rf "$bld"
      local simd=() o
      for o in mmx sse2 ssse3 vmx arm-simd neon a64-neon iwmmxt mips-dspr2 loongson-mmi; do
        simd+=("-D$o=disabled")
      done
      meson setup "$bld" "$src" --cross-file "$cross" --prefix "$prefix" --libdir lib \
          --buildtype release --default-library=static -Dtests=disabled -Dopenmp=disabled \
          -Dgtk=disabled -Dlibpng=disabled "${simd[@]}" >"$log" 2>&1 &&
        ninja -C "$bld" -j "$WEB_DEPS_JOBS" install >>"$log" 2>&1 && ok=1 ;;
    box2d)
      web_cmake "$src" "$bld" "$prefix" "$cflags" -DBOX2D_BUILD_UNIT_TESTS=OFF \
        -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF -DBUILD_SHARED_LIBS=OFF && ok=1 ;;
    sqlite3)
      local amal="$WEB_DEPS_DIR/src/sqlite3-amalgamation"
      local threadsafe=0
      [ "$variant" = mt ] && threadsafe=1
      rm -rf "$bld" && mkdir -p "$bld" &&
        emcc $cflags -DSQLITE_THREADSAFE=$threadsafe -DSQLITE_OMIT_LOAD_EXTENSION \
          -DSQLITE_ENABLE_COLUMN_METADATA -c "$amal/sqlite3.c" -o "$bld/sqlite3.o" >>"$log" 2>&1 &&
        rm -f "$prefix/lib/libsqlite3.a" && emar rcs "$prefix/lib/libsqlite3.a" "$bld/sqlite3.o" &&
        cp "$amal/sqlite3.h" "$amal/sqlite3ext.h" "$prefix/include/" && ok=1 ;;
    sqlitecpp)
      web_cmake "$src" "$bld" "$prefix" "$cflags" -DSQLITECPP_INTERNAL_SQLITE=OFF \
        -DSQLite3_INCLUDE_DIR="$prefix/include" -DSQLite3_LIBRARY="$prefix/lib/libsqlite3.a" \
        -DSQLITECPP_RUN_CPPLINT=OFF -DSQLITECPP_RUN_CPPCHECK=OFF -DSQLITECPP_BUILD_TESTS=OFF \
        -DSQLITECPP_BUILD_EXAMPLES=OFF && ok=1 ;;
    libsdl2)
      local threads=OFF
      [ "$variant" = mt ] && threads=ON
      web_cmake "$src" "$bld" "$prefix" "$cflags" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
        -DSDL_THREADS=$threads -DSDL_PTHREADS=$threads && ok=1 ;;
    libsdl2-mixer)
      web_cmake "$src" "$bld" "$prefix" "$cflags" -DBUILD_SHARED_LIBS=OFF -DSDL2MIXER_SAMPLES=OFF \
        -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2_DIR="$prefix/lib/cmake/SDL2" \
        -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
        -DSDL2MIXER_MP3=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_OGG=ON \
        -DSDL2MIXER_VORBIS=STB && ok=1 ;;
    *) echo "No recipe for $name" >&2 ;;
  esac
  if [ $ok -ne 1 ]; then
    echo "Building $name ($variant) for the web failed; the log: $log" >&2
    tail -n 30 "$log" >&2
    return 1
  fi
  echo "$want" >"$stamp"
}

# Debian's sqlite3 source carries no amalgamation (sqlite3.c): it is made natively, once
# for both variants.
web_sqlite_amalgamation() {
  local version="$1" src="$WEB_DEPS_DIR/src/sqlite3" amal="$WEB_DEPS_DIR/src/sqlite3-amalgamation"
  [ -f "$amal/sqlite3.c" ] && [ "$(cat "$amal.stamp" 2>/dev/null)" = "$version" ] && return 0
  web_log "making the sqlite3 amalgamation"
  rm -rf "$amal" && cp -a "$src" "$amal" &&
    (cd "$amal" && ./configure --disable-tcl && make -j "$WEB_DEPS_JOBS" sqlite3.c sqlite3.h) \
      >"$amal.log" 2>&1 || { echo "Making sqlite3.c failed; the log: $amal.log" >&2; return 1; }
  echo "$version" >"$amal.stamp"
}

# Fetches every library's source and builds it for the variants given (st, mt), in the
# order of WEB_LIBRARIES (each after the ones it needs). Rebuilds nothing whose stamp
# already names the version and flags wanted.
web_build_deps() {
  local entry name dev version variant
  for entry in "${WEB_LIBRARIES[@]}"; do
    read -r name dev <<<"$entry"
    version=$(web_source_version "$dev")
    [ -n "$version" ] || { echo "$dev is not installed: its version is the one to build" >&2; return 1; }
    web_fetch_source "$name" "$version" || return 1
    if [ "$name" = sqlite3 ]; then web_sqlite_amalgamation "$version" || return 1; fi
  done
  local pids=() status=0
  for variant in "$@"; do
    (
      for entry in "${WEB_LIBRARIES[@]}"; do
        read -r name dev <<<"$entry"
        web_build_library "$name" "$variant" "$(web_source_version "$dev")" || exit 1
      done
    ) &
    pids+=($!)
  done
  local pid
  for pid in "${pids[@]}"; do wait "$pid" || status=1; done
  return $status
}
