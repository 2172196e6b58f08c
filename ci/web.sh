#!/usr/bin/env bash
# The web page: builds it as docs/web-page.md says, checks that its
# WebAssembly formats reals as the native program does, then tests it under
# node and in Debian's headless Chromium (web/test/): the downloads are the
# native program's files (and those of --read and --count), share links and
# codes, the players' view, history, files read in the page, keyboard and
# touch, three screen sizes in both schemes, the page without JavaScript,
# the size and the load time; the page at the table (web/test/table.test.mjs:
# the players' view on every path, the cards' links, the QR codes read back
# by zbarimg from the screen and from the printed PDF); the page in each
# language and the pseudo-language (web/test/language.test.mjs); and what
# web/serve.mjs says when it cannot serve.
#
# Needs Debian's clang and lld with the wasm32-wasi libraries, binaryen,
# qrcode-generator and terser for the page's QR codes, zopfli to pack its
# module, chromium, zbar-tools and poppler-utils for reading them back,
# and node 18 or later with npm (Debian 12's nodejs and npm will do);
# whatever is missing is installed.
#
# ci: runs alone (the page's load time is measured, which other checks
# running beside it would lengthen)
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
work=$(mktemp -d)
tests_pid=
cleanup() {
  # The tests stop their server and browser themselves; this is for a run
  # cut short. They run in a process group of their own.
  if [ -n "$tests_pid" ] && kill -0 "$tests_pid" 2>/dev/null; then kill -- "-$tests_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
# shellcheck source=ci/debian.bash
source ci/debian.bash
# shellcheck source=ci/builds.bash
source ci/builds.bash

packages=(cmake make g++ "${WEB_BUILD_PACKAGES[@]}" chromium zbar-tools poppler-utils)
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)
install_missing web --no-install-recommends "${packages[@]}"

failed=0
report() { # NAME STATUS DETAIL
  echo "web: $1: $2${3:+ ($3)}"
  [ "$2" = ok ] || failed=1
}

# The native program to compare with, up to date with the sources.
build_native || {
  report "native program" FAILED
  exit 1
}

# The page, as its build command in docs/web-page.md makes it.
if build_web; then
  # The page's digest, to see that another machine built the same bytes.
  report "build" ok "$(find build-web/site -type f | wc -l) files in build-web/site; index.html $(stat -c %s build-web/site/index.html) bytes, sha256 $(sha256sum build-web/site/index.html | cut -c1-64)"
else
  report "build" FAILED
  exit 1
fi

# Reals: the page's C library formats them where the native build uses
# to_chars; both must give the same text for every value of the check.
wasm_flags=(--target=wasm32-wasi -std=c++20 -O2 -ffp-contract=off -fno-exceptions -Isrc ci/real_format_check.cpp src/text/number_text.cpp)
clang++ "${wasm_flags[@]}" -o "$work/real_format_check.wasm"
g++ -std=c++20 -O2 -ffp-contract=off -Isrc ci/real_format_check.cpp src/text/number_text.cpp -o "$work/real_format_check"
"$work/real_format_check" >"$work/reals.native"
node --no-warnings web/test/run_wasi.mjs "$work/real_format_check.wasm" >"$work/reals.wasm"
if cmp -s "$work/reals.native" "$work/reals.wasm"; then
  report "reals" ok "$(wc -l <"$work/reals.native") values, WebAssembly = native"
else
  diff "$work/reals.native" "$work/reals.wasm" | head -6 >&2
  report "reals" FAILED "WebAssembly and native differ"
fi

# The tests, with the test tools pinned in web/test/package-lock.json; no
# install script runs, so nothing fetches a browser of its own.
(cd web/test && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error >"$work/npm.log" 2>&1) || {
  cat "$work/npm.log" >&2
  report "test tools" FAILED "npm ci"
  exit 1
}
export MARIGEN_SITE=$repo/build-web/site MARIGEN_BINARY=$repo/build/marigen MARIGEN_SCREENSHOTS=$repo/build-web/screenshots
set +e
(cd web/test && exec setsid node --test --test-reporter=tap core.test.mjs serve.test.mjs page.test.mjs table.test.mjs language.test.mjs) >"$work/tests.log" 2>&1 &
tests_pid=$!
wait "$tests_pid"
status=$?
set -e
tests=$(sed -n 's/^# tests //p' "$work/tests.log")
passed=$(sed -n 's/^# pass //p' "$work/tests.log")
if [ "$status" -eq 0 ]; then
  # Each test's line; the whole report (every case, its timing and the
  # browser's own messages) only when one fails.
  sed -n 's/^ok [0-9]* - /web: ok: /p' "$work/tests.log"
  report "page tests" ok "${passed:-?} of ${tests:-?} passed; screenshots in build-web/screenshots"
else
  cat "$work/tests.log"
  report "page tests" FAILED "${passed:-?} of ${tests:-?} passed"
fi
sed -n 's/^# page: /web: size and time: /p' "$work/tests.log"

exit "$failed"
