# The libraries the Windows build links, cross-built from Debian's source
# packages with cmake/windows/mingw-w64.cmake. Sourced by scripts/windows.sh,
# which keys its cache on this file: change a recipe here and the next run
# builds the libraries again.
#
# Each build_<package> gets the unpacked source ($1) and an empty build
# folder ($2), and installs into $PREFIX with $QUORVALE_JOBS jobs and $TOOLCHAIN.

# Source packages in build order (SQLite before the Qt driver that links it).
WINDOWS_LIBRARIES=(sqlite3 libjpeg-turbo libsndfile googletest qt6-base)

# Runs a command with its output in a log file, shown only when it fails.
logged() {
  local log=$1
  shift
  "$@" >"$log" 2>&1 || { tail -n 40 "$log" >&2; echo "Failed; the whole output: $log" >&2; return 1; }
}

# Configures the library whose source is $1 in the build folder $2.
cross_cmake() {
  local src=$1 build=$2
  shift 2
  logged "$build/configure.log" cmake -S "$src" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX" "$@"
}

cross_cmake_install() {
  logged "$1/build.log" cmake --build "$1" -j "$QUORVALE_JOBS"
  logged "$1/install.log" cmake --install "$1"
}

# SQLite's one-file form (sqlite3.c) is generated on the host with its own
# tools and tclsh, then compiled for Windows with the options Debian's own
# package compiles it with. Linked statically into Qt's SQLite driver.
build_sqlite3() {
  local src=$1 build=$2
  (cd "$build" && logged configure.log "$src/configure" --disable-tcl --disable-readline &&
    logged make.log make -j "$QUORVALE_JOBS" sqlite3.c)
  local flags=(-O2 -DSQLITE_SECURE_DELETE -DSQLITE_ENABLE_COLUMN_METADATA
    -DSQLITE_ENABLE_FTS3 -DSQLITE_ENABLE_FTS3_PARENTHESIS -DSQLITE_ENABLE_RTREE=1
    -DSQLITE_ENABLE_UNLOCK_NOTIFY -DSQLITE_ENABLE_DBSTAT_VTAB -DSQLITE_ENABLE_JSON1
    -DSQLITE_LIKE_DOESNT_MATCH_BLOBS -DSQLITE_THREADSAFE=1 -DSQLITE_USE_URI=1
    -DSQLITE_MAX_SCHEMA_RETRY=25 -DSQLITE_OMIT_LOAD_EXTENSION)
  x86_64-w64-mingw32-gcc-posix "${flags[@]}" -c "$build/sqlite3.c" -o "$build/sqlite3.o"
  mkdir -p "$PREFIX/include" "$PREFIX/lib"
  x86_64-w64-mingw32-gcc-ar-posix rcs "$PREFIX/lib/libsqlite3.a" "$build/sqlite3.o"
  cp "$build/sqlite3.h" "$build/sqlite3ext.h" "$PREFIX/include/"
}

# The reward pictures' decoder, static, with its SIMD code (nasm).
build_libjpeg-turbo() {
  cross_cmake "$1" "$2" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF \
    -DCMAKE_ASM_NASM_COMPILER=nasm
  cross_cmake_install "$2"
}

# The reward sounds' WAV reader, static; the game reads WAV only, so none of
# the codecs (Ogg, FLAC, Opus, MPEG) is built.
build_libsndfile() {
  cross_cmake "$1" "$2" -DBUILD_SHARED_LIBS=OFF -DENABLE_EXTERNAL_LIBS=OFF \
    -DENABLE_MPEG=OFF -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_TESTING=OFF \
    -DENABLE_CPACK=OFF -DINSTALL_MANPAGES=OFF
  cross_cmake_install "$2"
}

# GoogleTest and GoogleMock for the engine's tests, static.
build_googletest() {
  cross_cmake "$1" "$2" -DBUILD_SHARED_LIBS=OFF
  cross_cmake_install "$2"
}

# Qt's base with only what the game uses: Core, Gui (with QPdfWriter),
# Widgets, PrintSupport (Print... in the Progress and teacher's windows),
# Sql with the SQLite driver, Test for the window tests, and the windows and
# offscreen platform plugins. The game decodes its JPEGs itself and has no
# network, OpenGL, D-Bus or tablet. Debian's
# tarball also lacks wintab.h, which tablet events would need. Two switches
# go together with others: without OpenGL the windows plugin still asks for
# dynamic OpenGL's loader unless that is off too, and Qt Gui holds the
# DirectWrite font database only with Direct2D on (its own platform plugin,
# Direct2D 1.1, is left out).
build_qt6-base() {
  local off=(opengl dbus tabletevent network concurrent xml vulkan direct2d1_1
    gif ico jpeg sql_odbc sql_psql sql_mysql sql_ibase sql_oci sql_db2 sessionmanager
    androiddeployqt windeployqt dynamicgl)
  local feature flags=()
  for feature in "${off[@]}"; do flags+=("-DFEATURE_$feature=OFF"); done
  cross_cmake "$1" "$2" -DQT_HOST_PATH=/usr \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF \
    -DFEATURE_sql=ON -DFEATURE_sql_sqlite=ON -DFEATURE_system_sqlite=ON -DFEATURE_testlib=ON \
    "${flags[@]}"
  cross_cmake_install "$2"
}
