#!/usr/bin/env bash
# The release archives, checked as a user gets them, from the sources as
# committed: where the checkout is exactly its HEAD (as CI's clone is), the
# checkout itself, whose cross build and web page folders (build-win,
# build-web) the Windows and web checks build too; otherwise a fresh clone
# of HEAD with build folders of its own. `--target package` builds:
#   marigen-VERSION-Linux-x86_64.tar.gz and marigen_VERSION_ARCH.deb (a build
#     folder of their own, without the tests), which must hold exactly the
#     installed files, the .deb with its copyright and changelog and its
#     manual page gzipped, and which lintian must pass without an error or a
#     warning;
#   marigen-VERSION-win64.zip (the mingw-w64 cross build): marigen.exe,
#     README.txt and LICENSE.txt with CR LF line ends and marigen.cfg;
#   marigen-VERSION-web.zip: exactly the files of the web page's folder, as
#     the web build (web/) makes it, or the folder given as
#     ci/package.sh WEB_DIR (or MARIGEN_WEB_DIR), and the licence.
# An install into a throwaway prefix before the package build is removed
# again by the uninstall target after it. The .deb is installed with dpkg -i
# (as root, and removed at the end) or else unpacked into a throwaway root,
# and the files it lists are checked there, whatever else the machine has
# installed; the zip is unzipped and its marigen.exe, run under Wine beside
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
# shellcheck source=ci/debian.bash
source ci/debian.bash
# shellcheck source=ci/wine.bash
source ci/wine.bash
# shellcheck source=ci/builds.bash
source ci/builds.bash
cleanup() {
  wine_stop
  if [ -n "$installed" ]; then
    holding_package_lock dpkg --purge marigen >"$work/purge.log" 2>&1 || {
      cat "$work/purge.log" >&2
      echo "package: FAILED: dpkg --purge marigen" >&2
    }
  fi
  rm -rf "$work"
}
trap cleanup EXIT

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

install_missing package --root-only git cmake make g++ g++-mingw-w64-x86-64 wine wine64 dpkg-dev file lintian \
  groff-base man-db unzip

# --- The sources, as committed.
if [ -z "$(git status --porcelain)" ]; then
  clone=$repo
  from="the checkout at $(git rev-parse --short HEAD), nothing changed or added"
else
  clone=$work/clone
  quietly git clone -q --no-local "$repo" "$clone"
  quietly git -C "$clone" checkout -q --detach "$(git rev-parse HEAD)"
  [ -z "$(git status --porcelain --untracked-files=no)" ] ||
    echo "package: note: uncommitted changes are not in the archives"
  from="a fresh clone of $(git rev-parse --short HEAD)"
fi
version=$(sed -n 's/^project(marigen VERSION \([0-9.]*\) .*/\1/p' "$clone/CMakeLists.txt")
[ -n "$version" ] || fail "no version in CMakeLists.txt"
echo "package: marigen $version from $from"

# --- The manual page reads cleanly.
for device in ascii utf8; do
  warnings=$(LC_ALL=C.UTF-8 groff -ww -man -T"$device" -z "$clone/doc/marigen.1" 2>&1)
  [ -z "$warnings" ] || fail "groff -ww -man -T$device warns about doc/marigen.1: $warnings"
done
echo "manual page: no warnings from groff -ww -man"

# --- The web page's folder: the one given, or else the web build's own.
if [ -z "$web_dir" ] && [ -f "$clone/web/CMakeLists.txt" ]; then
  install_missing package --root-only "${WEB_BUILD_PACKAGES[@]}"
  (cd "$clone" && build_web) || fail "the web build"
  web_dir=$clone/build-web/site
  web_name="the web build's site/"
  [ -d "$web_dir" ] || fail "the web build made no $web_dir"
fi

# --- The Linux archives, from a build folder of their own: the package
# build builds everything a folder configures, and the tests are no part of
# a package.
linux_build=$clone/build-package-linux
quietly cmake -S "$clone" -B "$linux_build" -DMARIGEN_TESTS=OFF -DMARIGEN_WEB_DIR="$web_dir"
# An install of the user's own, as the README gives it, to be undone after
# the package build.
quietly cmake --build "$linux_build" -j"$jobs"
prefix=$work/prefix
quietly cmake --install "$linux_build" --prefix "$prefix"
quietly cmake --build "$linux_build" -j"$jobs" --target package
tgz=$linux_build/marigen-$version-Linux-x86_64.tar.gz
arch=$(dpkg --print-architecture)
deb=$linux_build/marigen_${version}_$arch.deb
[ -f "$tgz" ] || fail "no $(basename "$tgz") after the package build"
[ -f "$deb" ] || fail "no $(basename "$deb") after the package build"

# The installed files, each with the file of the sources it is.
installed_files=(
  bin/marigen
  share/bash-completion/completions/marigen:doc/marigen.bash
  share/doc/marigen/LICENSE:LICENSE
  share/doc/marigen/README.md:README.md
  share/doc/marigen/marigen.cfg:doc/marigen.cfg
  share/man/man1/marigen.1:doc/marigen.1
)
# The README's pages, beside it.
for page in "$clone"/docs/*; do installed_files+=("share/doc/marigen/docs/${page##*/}:docs/${page##*/}"); done
installed_names() { printf '%s\n' "${installed_files[@]%%:*}"; }

top=marigen-$version-Linux-x86_64
same_list "$(basename "$tgz")" "$(installed_names | sed "s|^|$top/|" | LC_ALL=C sort)" "$(tar tzf "$tgz" | files_only)"
mkdir "$work/tgz"
tar xzf "$tgz" -C "$work/tgz"
for pair in "${installed_files[@]}"; do
  [ "${pair#*:}" != "$pair" ] || continue
  cmp -s "$work/tgz/$top/${pair%%:*}" "$clone/${pair#*:}" || fail "$(basename "$tgz"): ${pair%%:*} is not ${pair#*:}"
done
echo "$(basename "$tgz"): exactly the ${#installed_files[@]} installed files"

# The user's own install, undone after the package build.
quietly cmake --build "$linux_build" --target uninstall
[ -z "$(find "$prefix" ! -type d)" ] || fail "the uninstall target left $(find "$prefix" ! -type d)"
[ ! -e "$prefix/share/doc/marigen" ] || fail "the uninstall target left $prefix/share/doc/marigen"
echo "uninstall target: an install made before the package build is gone, every file of it"

# The .deb: the installed files under /usr, with the licence as Debian's
# copyright file, a changelog and the manual page gzipped.
deb_files=$(installed_names | sed 's|^share/doc/marigen/LICENSE$|share/doc/marigen/copyright|; s|^share/man/.*|&.gz|' |
  { cat; echo share/doc/marigen/changelog.gz; } | sed 's|^|./usr/|' | LC_ALL=C sort)
same_list "$(basename "$deb")" "$deb_files" "$(dpkg-deb -c "$deb" | awk '{print $6}' | files_only)"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = marigen ] || fail "$(basename "$deb"): Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "$(basename "$deb"): Version is '$(field Version)'"
[ "$(field Section)" = utils ] || fail "$(basename "$deb"): Section is '$(field Section)'"
[ "$(field Architecture)" = "$arch" ] || fail "$(basename "$deb"): Architecture is '$(field Architecture)'"
[[ "$(field Maintainer)" == *?" <"?*@?*">" ]] || fail "$(basename "$deb"): Maintainer is '$(field Maintainer)'"
[[ "$(field Depends)" == *"libc6 (>= "* ]] ||
  fail "$(basename "$deb"): Depends is '$(field Depends)', not what dpkg-shlibdeps finds"
[ "$(field Description | wc -l)" -ge 3 ] || fail "$(basename "$deb"): no long description"
echo "$(basename "$deb"): exactly the installed files, with copyright and changelog.gz; section utils, depends on $(field Depends)"

# Debian's own checker: any error or warning fails; its notes (I:, P:)
# only inform.
lintian_log=$(lintian "$deb" 2>&1 | grep -v '^running with root privileges is not recommended!$' || true)
if grep -q '^[EW]: ' <<<"$lintian_log"; then
  echo "$lintian_log" | sed 's/^/  /' >&2
  fail "lintian $(basename "$deb") reports errors or warnings"
fi
echo "$(basename "$deb"): lintian reports no error and no warning"

# --- The .deb, installed: the program, its manual page, its completion,
# each where the package itself put it. The machine may have other copies
# first on its paths (a `cmake --install` into /usr/local, say).
if [ "$(id -u)" = 0 ] && ! dpkg-query -W -f='${Status}' marigen 2>/dev/null | grep -q ' installed$'; then
  installed=yes
  quietly holding_package_lock dpkg -i "$deb"
  root=""
  how="dpkg -i"
  listed=$(dpkg -L marigen | while read -r path; do [ -d "$path" ] || echo ".$path"; done | LC_ALL=C sort)
  same_list "dpkg -L marigen" "$deb_files" "$listed"
  manuals=$(man -aw marigen) || fail "man finds no manual page of marigen after dpkg -i"
else
  # Not root, or a marigen package of the user's own is installed: leave it.
  root=$work/root
  quietly dpkg-deb -x "$deb" "$root"
  how="dpkg-deb -x into a throwaway root"
  manuals=$(MANPATH=$root/usr/share/man man -aw marigen) || fail "man finds no manual page of marigen in $root"
fi
manual=$root/usr/share/man/man1/marigen.1.gz
grep -qxF "$manual" <<<"$manuals" || fail "man does not find $manual, only: $manuals"
cmp -s <(gzip -dc "$manual") "$clone/doc/marigen.1" || fail "$manual is not doc/marigen.1"
cmp -s "$root/usr/share/doc/marigen/copyright" "$clone/LICENSE" || fail "the copyright file is not LICENSE"
gzip -dc "$root/usr/share/doc/marigen/changelog.gz" | head -1 | grep -q "^marigen ($version) " ||
  fail "the changelog does not start with version $version"
program=$root/usr/bin/marigen
[ "$("$program" --version)" = "marigen $version" ] || fail "$program --version: $("$program" --version)"
bash --norc --noprofile -c "source '$root/usr/share/bash-completion/completions/marigen' && complete -p marigen" \
  >/dev/null 2>&1 || fail "the installed completion does not load"
echo "installed ($how): marigen --version says marigen $version; man finds $manual"

# The installed program beside the installed settings file, as the zip's
# .exe runs beside its own.
mkdir "$work/linux-run"
cp "$root/usr/share/doc/marigen/marigen.cfg" "$work/linux-run/"
linux_status=0
(cd "$work/linux-run" && "$program" --seed 15102030) >"$work/linux.out" 2>"$work/linux.err" || linux_status=$?

# --- The Windows zip.
windows_build=$clone/build-win
(cd "$clone" && build_windows package) || fail "the cross build's package"
zip=$windows_build/marigen-$version-win64.zip
[ -f "$zip" ] || fail "no $(basename "$zip") after the cross build"
same_list "$(basename "$zip")" "$(printf '%s\n' LICENSE.txt README.txt marigen.cfg marigen.exe)" \
  "$(unzip -Z1 "$zip" | files_only)"
unzipped=$work/unzipped
quietly unzip -q "$zip" -d "$unzipped"
for pair in README.txt:README.md LICENSE.txt:LICENSE; do
  cmp -s "$unzipped/${pair%%:*}" <(sed 's/$/\r/' "$clone/${pair#*:}") ||
    fail "$(basename "$zip"): ${pair%%:*} is not ${pair#*:} with CR LF line ends"
done
cmp -s "$unzipped/marigen.cfg" "$clone/doc/marigen.cfg" || fail "$(basename "$zip"): marigen.cfg is not doc/marigen.cfg"
echo "$(basename "$zip"): exactly marigen.exe, README.txt and LICENSE.txt (CR LF) and marigen.cfg"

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
  same_list "$(basename "$web_zip")" "$({ cd "$web_dir" && find . -type f -printf '%P\n'; echo LICENSE; } | LC_ALL=C sort)" \
    "$(unzip -Z1 "$web_zip" | files_only)"
  mkdir "$work/web"
  quietly unzip -q "$web_zip" -d "$work/web"
  cmp -s "$work/web/LICENSE" "$clone/LICENSE" || fail "$(basename "$web_zip"): LICENSE is not the licence"
  rm "$work/web/LICENSE"
  diff -r "$web_dir" "$work/web" >/dev/null || fail "$(basename "$web_zip"): the files differ from $web_name"
  echo "$(basename "$web_zip"): exactly the $(find "$web_dir" -type f | wc -l) files of $web_name and LICENSE"
else
  web_zip=""
  echo "web zip: not built (no web build in this tree, and no folder given: ci/package.sh WEB_DIR)"
fi

# --- The archives, for whoever ran this.
rm -rf "$repo/build-package"
mkdir "$repo/build-package"
cp "$tgz" "$deb" "$zip" ${web_zip:+"$web_zip"} "$repo/build-package/"
echo "package: every archive checked; they are in build-package/"
