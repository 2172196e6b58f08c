#!/usr/bin/env bash
# The release archives, checked as a user gets them. From a fresh clone of
# this checkout's HEAD, `--target package` builds:
#   marigen-VERSION-Linux-x86_64.tar.gz and marigen_VERSION_ARCH.deb (a build
#     folder of their own), which must hold exactly the installed files;
#   marigen-VERSION-win64.zip (a mingw-w64 cross build folder of its own):
#     marigen.exe, README.txt with CR LF line ends and marigen.cfg;
#   marigen-VERSION-web.zip: exactly the files of the web page's folder, as
#     the web build (web/) makes it, or the folder given as
#     ci/package.sh WEB_DIR (or MARIGEN_WEB_DIR).
# The .deb is installed with dpkg -i (as root, and removed at the end) or
# else unpacked into a throwaway root, and its marigen and manual page are
# found there; the zip is unzipped and its marigen.exe, run under Wine beside
# its marigen.cfg as a double-click would, must write the same scenario as
# the installed Linux program. The archives are left in build-package/.
#
# Installs what it needs and the machine lacks (as root); no display.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
web_dir=${1:-${MARIGEN_WEB_DIR:-}}
web_name=$web_dir
[ -z "$web_dir" ] || web_dir=$(cd "$web_dir" && pwd)
jobs=$(($(nproc) < 4 ? $(nproc) : 4))

fail() {
  echo "package: FAILED: $*" >&2
  exit 1
}

work=$(mktemp -d)
installed=""
# shellcheck source=ci/wine.bash
source ci/wine.bash
cleanup() {
  wine_stop
  if [ -n "$installed" ]; then
    dpkg --purge marigen >"$work/purge.log" 2>&1 || {
      cat "$work/purge.log" >&2
      echo "package: FAILED: dpkg --purge marigen" >&2
    }
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# Installs those of the Debian packages named that are missing, quietly: the
# log is shown only when the install fails.
install_missing() {
  local missing=() p
  for p in "$@"; do dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p"); done
  [ ${#missing[@]} -gt 0 ] || return 0
  [ "$(id -u)" = 0 ] || fail "needs the Debian packages ${missing[*]}"
  echo "package: installing ${missing[*]}"
  if ! { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq -o Dpkg::Use-Pty=0 \
    "${missing[@]}"; } >"$work/apt.log" 2>&1; then
    tail -n 40 "$work/apt.log" >&2
    fail "apt-get install ${missing[*]}"
  fi
}

# Runs a build step quietly; its output is shown only when it fails.
quietly() {
  local log=$work/step.log
  "$@" >"$log" 2>&1 || {
    tail -n 40 "$log" >&2
    fail "$*"
  }
}

# The names of the regular files (and links) under a listing's paths, one a
# line, sorted; directories are left out.
files_only() { grep -v '/$' | LC_ALL=C sort; }

# Exactly the expected list, or a failure that shows the difference.
same_list() {
  local what=$1 expected=$2 actual=$3
  if [ "$expected" != "$actual" ]; then
    diff <(echo "$expected") <(echo "$actual") | sed 's/^/  /' >&2 || true
    fail "$what: not the expected files (< expected, > found)"
  fi
}

install_missing git cmake make g++ g++-mingw-w64-x86-64 wine wine64 dpkg-dev groff-base man-db unzip

# --- The sources, as committed.
clone=$work/clone
quietly git clone -q --no-local "$repo" "$clone"
quietly git -C "$clone" checkout -q --detach "$(git rev-parse HEAD)"
[ -z "$(git status --porcelain --untracked-files=no)" ] ||
  echo "package: note: uncommitted changes are not in the archives"
version=$(sed -n 's/^project(marigen VERSION \([0-9.]*\) .*/\1/p' "$clone/CMakeLists.txt")
[ -n "$version" ] || fail "no version in CMakeLists.txt"
echo "package: marigen $version from a fresh clone of $(git rev-parse --short HEAD)"

# --- The manual page reads cleanly.
for device in ascii utf8; do
  warnings=$(LC_ALL=C.UTF-8 groff -ww -man -T"$device" -z "$clone/doc/marigen.1" 2>&1)
  [ -z "$warnings" ] || fail "groff -ww -man -T$device warns about doc/marigen.1: $warnings"
done
echo "manual page: no warnings from groff -ww -man"

# --- The web page's folder: the one given, or else the web build's own.
if [ -z "$web_dir" ] && [ -f "$clone/web/CMakeLists.txt" ]; then
  # What the web build needs: clang and lld for wasm32-wasi.
  install_missing clang lld wasi-libc libc++-14-dev-wasm32 libc++abi-14-dev-wasm32 libclang-rt-14-dev-wasm32
  quietly cmake -S "$clone/web" -B "$clone/build-package-web"
  quietly cmake --build "$clone/build-package-web" -j"$jobs"
  web_dir=$clone/build-package-web/site
  web_name="the web build's site/"
  [ -d "$web_dir" ] || fail "the web build made no $web_dir"
fi

# --- The Linux archives.
linux_build=$clone/build-package
web_option=()
[ -z "$web_dir" ] || web_option=(-DMARIGEN_WEB_DIR="$web_dir")
quietly cmake -S "$clone" -B "$linux_build" -DMARIGEN_TESTS=OFF "${web_option[@]}"
quietly cmake --build "$linux_build" -j"$jobs" --target package
tgz=$linux_build/marigen-$version-Linux-x86_64.tar.gz
arch=$(dpkg --print-architecture)
deb=$linux_build/marigen_${version}_$arch.deb
[ -f "$tgz" ] || fail "no $(basename "$tgz") after the package build"
[ -f "$deb" ] || fail "no $(basename "$deb") after the package build"

installed_files=(
  bin/marigen
  share/bash-completion/completions/marigen
  share/doc/marigen/README.md
  share/doc/marigen/marigen.cfg
  share/man/man1/marigen.1
)

top=marigen-$version-Linux-x86_64
same_list "$(basename "$tgz")" "$(printf '%s\n' "${installed_files[@]/#/$top/}")" "$(tar tzf "$tgz" | files_only)"
mkdir "$work/tgz"
tar xzf "$tgz" -C "$work/tgz"
for pair in share/doc/marigen/README.md:README.md share/doc/marigen/marigen.cfg:doc/marigen.cfg \
  share/man/man1/marigen.1:doc/marigen.1 share/bash-completion/completions/marigen:doc/marigen.bash; do
  cmp -s "$work/tgz/$top/${pair%%:*}" "$clone/${pair#*:}" || fail "$(basename "$tgz"): ${pair%%:*} is not ${pair#*:}"
done
echo "$(basename "$tgz"): exactly the ${#installed_files[@]} installed files"

same_list "$(basename "$deb")" "$(printf '%s\n' "${installed_files[@]/#/./usr/}")" \
  "$(dpkg-deb -c "$deb" | awk '{print $6}' | files_only)"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = marigen ] || fail "$(basename "$deb"): Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "$(basename "$deb"): Version is '$(field Version)'"
[ "$(field Section)" = games ] || fail "$(basename "$deb"): Section is '$(field Section)'"
[ "$(field Architecture)" = "$arch" ] || fail "$(basename "$deb"): Architecture is '$(field Architecture)'"
[[ "$(field Maintainer)" == *?" <"?*@?*">" ]] || fail "$(basename "$deb"): Maintainer is '$(field Maintainer)'"
[[ "$(field Depends)" == *"libc6 (>= "* ]] ||
  fail "$(basename "$deb"): Depends is '$(field Depends)', not what dpkg-shlibdeps finds"
[ "$(field Description | wc -l)" -ge 3 ] || fail "$(basename "$deb"): no long description"
echo "$(basename "$deb"): exactly the installed files; section games, depends on $(field Depends)"

# --- The .deb, installed: the program, its manual page, its completion.
if [ "$(id -u)" = 0 ] && ! dpkg-query -W -f='${Status}' marigen 2>/dev/null | grep -q ' installed$'; then
  installed=yes
  quietly dpkg -i "$deb"
  root=""
  how="dpkg -i"
  manual=$(man -w marigen) || fail "man -w marigen finds no manual page after dpkg -i"
else
  # Not root, or a marigen package of the user's own is installed: leave it.
  root=$work/root
  quietly dpkg-deb -x "$deb" "$root"
  how="dpkg-deb -x into a throwaway root"
  manual=$(MANPATH=$root/usr/share/man man -w marigen) || fail "man -w marigen finds no manual page in $root"
fi
[ "$manual" = "$root/usr/share/man/man1/marigen.1" ] || fail "man -w marigen finds $manual"
program=$root/usr/bin/marigen
[ "$("$program" --version)" = "marigen $version" ] || fail "$program --version: $("$program" --version)"
bash --norc --noprofile -c "source '$root/usr/share/bash-completion/completions/marigen' && complete -p marigen" \
  >/dev/null 2>&1 || fail "the installed completion does not load"
echo "installed ($how): marigen --version says marigen $version; man -w marigen finds $manual"

# The installed program beside the installed settings file, as the zip's
# .exe runs beside its own.
mkdir "$work/linux-run"
cp "$root/usr/share/doc/marigen/marigen.cfg" "$work/linux-run/"
linux_status=0
(cd "$work/linux-run" && "$program" --seed 15102030) >"$work/linux.out" 2>"$work/linux.err" || linux_status=$?

# --- The Windows zip.
windows_build=$clone/build-package-win
quietly cmake -S "$clone" -B "$windows_build" -DCMAKE_TOOLCHAIN_FILE="$clone/cmake/mingw-w64-x86_64.cmake" \
  -DMARIGEN_TESTS=OFF
quietly cmake --build "$windows_build" -j"$jobs" --target package
zip=$windows_build/marigen-$version-win64.zip
[ -f "$zip" ] || fail "no $(basename "$zip") after the cross build"
same_list "$(basename "$zip")" "$(printf '%s\n' README.txt marigen.cfg marigen.exe)" "$(unzip -Z1 "$zip" | files_only)"
unzipped=$work/unzipped
quietly unzip -q "$zip" -d "$unzipped"
cmp -s "$unzipped/README.txt" <(sed 's/$/\r/' "$clone/README.md") ||
  fail "$(basename "$zip"): README.txt is not README.md with CR LF line ends"
cmp -s "$unzipped/marigen.cfg" "$clone/doc/marigen.cfg" || fail "$(basename "$zip"): marigen.cfg is not doc/marigen.cfg"
echo "$(basename "$zip"): exactly marigen.exe, README.txt (CR LF) and marigen.cfg"

wine_start "$work" || fail "wineboot could not make a Wine prefix"
windows_status=0
(cd "$unzipped" && "${wine[@]}" ./marigen.exe --seed 15102030) >"$work/windows.out" 2>"$work/windows.err" ||
  windows_status=$?
wine_stop
[ "$linux_status" = 0 ] || fail "the installed marigen --seed 15102030 failed: $(cat "$work/linux.err")"
[ "$windows_status" = 0 ] || fail "marigen.exe --seed 15102030 under Wine failed: $(cat "$work/windows.err")"
for part in out err; do
  cmp -s "$work/linux.$part" "$work/windows.$part" || fail "marigen.exe --seed 15102030: its std$part differs"
done
scenario=$(cd "$work/linux-run" && ls -- *.sdf)
[ "$(cd "$unzipped" && ls -- *.sdf)" = "$scenario" ] || fail "marigen.exe wrote $(cd "$unzipped" && ls -- *.sdf)"
cmp -s "$work/linux-run/$scenario" "$unzipped/$scenario" || fail "marigen.exe wrote $scenario differently"
echo "marigen.exe from the zip, under Wine: $scenario, the same bytes as the installed Linux program"

# --- The web page's zip.
if [ -n "$web_dir" ]; then
  web_zip=$linux_build/marigen-$version-web.zip
  [ -f "$web_zip" ] || fail "no $(basename "$web_zip") after the package build"
  same_list "$(basename "$web_zip")" "$(cd "$web_dir" && find . -type f -printf '%P\n' | LC_ALL=C sort)" \
    "$(unzip -Z1 "$web_zip" | files_only)"
  mkdir "$work/web"
  quietly unzip -q "$web_zip" -d "$work/web"
  diff -r "$web_dir" "$work/web" >/dev/null || fail "$(basename "$web_zip"): the files differ from $web_dir"
  echo "$(basename "$web_zip"): exactly the $(unzip -Z1 "$web_zip" | files_only | grep -c .) files of $web_name"
else
  web_zip=""
  echo "web zip: not built (no web build in this tree, and no folder given: ci/package.sh WEB_DIR)"
fi

# --- The archives, for whoever ran this.
rm -rf "$repo/build-package"
mkdir "$repo/build-package"
cp "$tgz" "$deb" "$zip" ${web_zip:+"$web_zip"} "$repo/build-package/"
echo "package: every archive checked; they are in build-package/"
