# Debian packages for the checks, sourced by them (not a check of its own:
# ci/*.sh are the checks).
#
# `install_missing WHO [--root-only] [--no-install-recommends] PACKAGE...`
# installs those of the packages named that are missing, saying so in a
# line that starts "WHO: ". apt's progress and debconf's notes go to a log,
# whose end is shown only when the install fails; a failure ends the check.
# With --root-only, a check that is not run as root says what it lacks
# rather than trying.

install_missing() {
  local who=$1 root_only="" recommends=() missing=() p log
  shift
  while [ $# -gt 0 ]; do
    case $1 in
      --root-only) root_only=yes ;;
      --no-install-recommends) recommends=(--no-install-recommends) ;;
      *) break ;;
    esac
    shift
  done
  for p in "$@"; do dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p"); done
  [ ${#missing[@]} -gt 0 ] || return 0
  if [ -n "$root_only" ] && [ "$(id -u)" != 0 ]; then
    echo "$who: FAILED: needs the Debian packages ${missing[*]}" >&2
    exit 1
  fi
  echo "$who: installing ${missing[*]}"
  log=$(mktemp)
  if ! { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${recommends[@]}" \
    -o Dpkg::Use-Pty=0 "${missing[@]}"; } >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    rm -f "$log"
    echo "$who: FAILED: apt-get install ${missing[*]}" >&2
    exit 1
  fi
  rm -f "$log"
}
