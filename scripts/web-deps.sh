#!/usr/bin/env bash
# Builds the libraries of the web build with emscripten and links build-web/deps/prefix to them.
# Their sources are Debian's source packages of the same release as the desktop libraries, so
# both builds run the same code; emscripten's own ports are not used.
#
# The built libraries are kept outside the checkout, in
# ${XDG_CACHE_HOME:-~/.cache}/platformer/web-deps/KEY/, where KEY is a hash of what builds them:
# this script, the emscripten package's version and the source packages'. A machine builds
# them once (a library already installed there is skipped, so a stopped build goes on where it
# was), every checkout on it reuses them, and a change of any of the three builds them anew.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
deps="$root/build-web/deps"
jobs="${WEB_JOBS:-$(nproc)}"
export NODE_PATH=/usr/share/nodejs

packages=(emscripten dpkg-dev tcl autoconf automake libtool)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
sudo_cmd=""
if [ "$(id -u)" -ne 0 ]; then sudo_cmd="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo_cmd apt-get update -qq
  $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The source packages, and the desktop packages built from them.
source_packages=(nlohmann-json3 glm box2d xxhash sqlite3 libsodium zlib libogg libvorbis libsdl2 freetype libsdl2-ttf
  libsdl2-image libsdl2-mixer)
desktop_packages=(nlohmann-json3-dev libglm-dev libbox2d-dev libxxhash-dev libsqlite3-dev libsodium-dev zlib1g-dev libogg-dev
  libvorbis-dev libsdl2-dev libfreetype-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev)

# Source packages come from the mirrors and suites the desktop packages come from.
sources_list=/etc/apt/sources.list.d/platformer-web-src.sources
if ! apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Package:'; then
  entries=$(/usr/bin/python3 scripts/deb_src_entries.py "${desktop_packages[@]}")
  if [ -z "$entries" ]; then
    echo "web libraries: no apt source of this machine serves ${desktop_packages[*]}; install them first (bash scripts/install-deps.sh)" >&2
    exit 1
  fi
  echo "$entries" | $sudo_cmd tee "$sources_list" >/dev/null
  $sudo_cmd apt-get update -qq
fi

# The .dsc file names carry the exact versions `apt-get source` fetches.
versions=$(apt-get source --print-uris -qq "${source_packages[@]}" | grep -o "[^/' ]*\.dsc'")
# utfcpp's headers are the desktop package's own (see utf8cpp below).
tools=$(dpkg-query -W -f='${Package} ${Version}\n' emscripten libutfcpp-dev)
key=$(printf '%s\n' "$(cat "$root/scripts/web-deps.sh")" "$tools" "$versions" | sha256sum | cut -c 1-16)
cache="${XDG_CACHE_HOME:-$HOME/.cache}/platformer/web-deps/$key"
prefix="$cache/prefix"
mkdir -p "$deps/src" "$prefix/lib/pkgconfig" "$prefix/include"
# Checkouts from before the cache kept the libraries in build-web/deps/prefix itself.
[ -L "$deps/prefix" ] || rm -rf "$deps/prefix"
ln -sfn "$prefix" "$deps/prefix"
# Two builds on one machine wait for each other rather than install into one prefix together.
exec 9>"$cache/lock"
flock 9

# Unpacks a source package once and prints its folder.
source_of() {
  local package="$1" folder
  folder=$(find "$deps/src" -maxdepth 1 -mindepth 1 -type d -name "$package-[0-9]*" | head -n 1)
  if [ -z "$folder" ]; then
    (cd "$deps/src" && apt-get source -qq "$package" >"$package.log" 2>&1) || {
      cat "$deps/src/$package.log" >&2
      exit 1
    }
    folder=$(find "$deps/src" -maxdepth 1 -mindepth 1 -type d -name "$package-[0-9]*" | head -n 1)
  fi
  echo "$folder"
}

# Runs a build step with its output in a log, shown when it fails: logged LOG COMMAND...
logged() {
  local log="$1"
  shift
  "$@" >>"$log" 2>&1 || {
    tail -n 40 "$log" >&2
    echo "web libraries: '$*' failed (the whole log is $log)" >&2
    exit 1
  }
}

# Sets `build` (the build folder of a source folder) and `log` (its log, emptied) for the caller.
start_build() {
  [ -d "$1" ] || exit 1
  build="$deps/build/${1##*/}"
  log="$build.log"
  mkdir -p "$build"
  : >"$log"
}

# Configures, builds and installs a CMake project for the web: cmake_library FOLDER ARGS...
cmake_library() {
  local folder="$1" build log
  shift
  start_build "$folder"
  logged "$log" emcmake cmake -S "$folder" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_POLICY_DEFAULT_CMP0077=NEW "$@"
  logged "$log" cmake --build "$build" -j "$jobs"
  logged "$log" cmake --install "$build"
}

# Writes a pkg-config file for a library installed without one: pc_file NAME VERSION LIBS
pc_file() {
  cat >"$prefix/lib/pkgconfig/$1.pc" <<EOF
prefix=$prefix
Name: $1
Description: $1 for the web build
Version: $2
Libs: -L\${prefix}/lib $3
Cflags: -I\${prefix}/include
EOF
}

json() { cmake_library "$(source_of nlohmann-json3)" -DJSON_BuildTests=OFF; }
# An imported target for headers copied into the prefix: header_target PACKAGE TARGET
header_target() {
  mkdir -p "$prefix/lib/cmake/$1"
  cat >"$prefix/lib/cmake/$1/$1Config.cmake" <<EOF
add_library($2 INTERFACE IMPORTED)
set_target_properties($2 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "$prefix/include;$prefix/include/$1")
EOF
}
# glm is headers only, and its build files install nothing in this release.
glm() {
  local folder
  folder=$(source_of glm)
  cp -r "$folder/glm" "$prefix/include/"
  header_target glm glm::glm
}
# UTF-8 conversion is headers only: those of the installed Debian package serve both builds.
utf8cpp() {
  cp -r /usr/include/utf8cpp "$prefix/include/"
  header_target utf8cpp utf8cpp
}
box2d() { cmake_library "$(source_of box2d)" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF; }
xxhash() {
  local folder
  folder=$(source_of xxhash)
  logged "$deps/build/xxhash.log" emcc -O2 -c "$folder/xxhash.c" -o "$deps/build/xxhash.o"
  logged "$deps/build/xxhash.log" emar rcs "$prefix/lib/libxxhash.a" "$deps/build/xxhash.o"
  cp "$folder/xxhash.h" "$prefix/include/"
  pc_file libxxhash 0.8.1 -lxxhash
}
sqlite3() {
  # SQLite's single-file form is generated from its sources by its own build, natively.
  local folder build="$deps/build/sqlite3"
  folder=$(source_of sqlite3)
  mkdir -p "$build"
  (cd "$build" && logged "$build.log" "$folder/configure" --disable-tcl && logged "$build.log" make -j "$jobs" sqlite3.c)
  logged "$build.log" emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c "$build/sqlite3.c" -o "$build/sqlite3.o"
  logged "$build.log" emar rcs "$prefix/lib/libsqlite3.a" "$build/sqlite3.o"
  cp "$build/sqlite3.h" "$prefix/include/"
  pc_file sqlite3 3.40.1 -lsqlite3
}
# Configures, builds and installs an autotools project for the web: autotools_library FOLDER ARGS...
autotools_library() {
  local folder="$1" build log
  shift
  start_build "$folder"
  # Some source packages keep only the autotools inputs.
  [ -x "$folder/configure" ] || (cd "$folder" && logged "$log" autoreconf -fi)
  # Older release tarballs carry a config.sub that does not know emscripten yet.
  find "$folder" -maxdepth 2 -name config.sub -exec cp /usr/share/automake-1.16/config.sub {} \;
  (cd "$build" && logged "$log" emconfigure "$folder/configure" --host=wasm32-unknown-emscripten --prefix="$prefix" \
    --disable-shared --enable-static "$@" && logged "$log" emmake make -j "$jobs" install)
}

sodium() { autotools_library "$(source_of libsodium)" --without-pthreads --disable-ssp --disable-asm --disable-pie; }
# Its CMake build cannot measure type sizes under emscripten; its configure script can.
ogg() { autotools_library "$(source_of libogg)"; }
# Its CMake build wants Windows files the source package leaves out; its own configure script
# (not autoconf: no --host) builds in its source folder.
zlib() {
  local folder build log
  folder=$(source_of zlib)
  start_build "$folder"
  (cd "$folder" && logged "$log" emconfigure ./configure --static --prefix="$prefix" && logged "$log" emmake make -j "$jobs" install)
}
vorbis() {
  cmake_library "$(source_of libvorbis)"
  # The game links vorbisfile alone, as a shared library could; the static one needs the rest.
  sed -i 's/^Libs: .*-lvorbisfile.*/& -lvorbis -logg -lm/' "$prefix/lib/pkgconfig/vorbisfile.pc"
}
sdl2() { cmake_library "$(source_of libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF; }
freetype() {
  # With the zlib built above, rather than its own copy, which would clash with it at link time.
  cmake_library "$(source_of freetype)" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON
}
# The SDL libraries built with CMake install no pkg-config files, which the game's build reads.
sdl2_ttf() {
  cmake_library "$(source_of libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
  pc_file SDL2_ttf 2.20.1 "-lSDL2_ttf -lfreetype -lz -lSDL2"
}
sdl2_image() {
  cmake_library "$(source_of libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_DEPS_SHARED=OFF
  pc_file SDL2_image 2.6.3 "-lSDL2_image -lSDL2"
}
sdl2_mixer() {
  cmake_library "$(source_of libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VORBIS=STB \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF
  pc_file SDL2_mixer 2.6.2 "-lSDL2_mixer -lSDL2"
}

mkdir -p "$deps/build"
for library in json glm utf8cpp box2d xxhash sqlite3 sodium zlib ogg vorbis sdl2 freetype sdl2_ttf sdl2_image sdl2_mixer; do
  [ -e "$prefix/.$library" ] && continue
  echo "web libraries: building $library into $prefix"
  "$library"
  touch "$prefix/.$library"
done
echo "web libraries: ready in $prefix"
