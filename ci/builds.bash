# The build folders that more than one check uses, sourced by the checks
# (not a check of its own: ci/*.sh are the checks). Each folder is made as
# the README and docs/ say, the first time it is needed, and brought up to
# date from the sources as they are, so no check compares with a program
# older than them. A check that runs beside others holds the folder while
# it builds there: a second check waits, then finds nothing left to build.
#
#   build_native         build/marigen, as the README's build command makes it
#   build_windows [T]    build-win, the mingw-w64 cross build: marigen.exe, or target T
#   build_web            build-web/site, the web page
#
# Each returns 0, or shows the end of the build's output and returns 1.

# `in_build_folder DIR COMMAND...`: runs COMMAND, quietly, holding DIR.
in_build_folder() {
  local dir=$1 log
  shift
  mkdir -p "$dir"
  log=$(mktemp)
  if ! (flock 9 && "$@") 9>"$dir/.ci-lock" >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    rm -f "$log"
    echo "build of $dir: FAILED: $*" >&2
    return 1
  fi
  rm -f "$log"
}

build_native() {
  in_build_folder build bash -c '
    [ -f build/CMakeCache.txt ] || cmake -S . -B build
    cmake --build build -j"$(nproc)" --target marigen'
}

build_windows() {
  # A toolchain file counts only when the build folder is first made.
  in_build_folder build-win bash -c '
    [ -f build-win/CMakeCache.txt ] ||
      cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DMARIGEN_TESTS=OFF
    grep -q "^CMAKE_CXX_COMPILER:.*mingw32" build-win/CMakeCache.txt || {
      echo "build-win is not a mingw-w64 cross build; remove it"
      exit 1
    }
    cmake --build build-win -j"$(nproc)" --target "$1"' build-windows "${1:-marigen}"
}

# What build_web needs: clang and lld for wasm32-wasi, binaryen, and the
# QR code library, terser and zopfli that the page is made with. Every
# check that builds the page installs these, whichever runs first.
WEB_BUILD_PACKAGES=(clang lld wasi-libc libc++-14-dev-wasm32 libc++abi-14-dev-wasm32 libclang-rt-14-dev-wasm32
  binaryen node-qrcode-generator terser zopfli)

build_web() {
  in_build_folder build-web bash -c 'cmake -S web -B build-web && cmake --build build-web -j"$(nproc)"'
}
