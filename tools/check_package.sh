#!/usr/bin/env bash
# Builds the Debian package, installs it, and uses the installed program as a user would: from
# an empty folder, in a real terminal, through the main menu to a printout. Removes the package
# again, whatever happened. Needs root or sudo, tmux and man.
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD=build-package  # where `make package` builds
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
work=$(mktemp -d)
socket="ico-package-check-$$"
cleanup() {
  tmux -L "$socket" kill-server 2>/dev/null || true
  if dpkg-query -W -f='${Status}' icosahedral 2>/dev/null | grep -q 'install ok installed'; then
    $sudo apt-get remove -y -qq icosahedral >/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "check_package: $*" >&2; exit 1; }

echo "== configure, build, install into a temporary prefix =="
make package JOBS="${JOBS:-4}" CMAKE_FLAGS=-DICO_WERROR=ON
deb=$(ls "$PWD/$BUILD"/icosahedral_*.deb)

echo "== Debian's checks of the package =="
lintian --fail-on error "$deb" || fail "lintian reports errors in $deb"
cmake --install "$BUILD" --prefix "$work/prefix" >/dev/null
for file in bin/icosahedral bin/icosahedral-print bin/icosahedral-tables share/icosahedral/MTABLE.DTA \
            share/man/man1/icosahedral.1.gz share/applications/icosahedral.desktop \
            share/doc/icosahedral/README.md share/doc/icosahedral/LICENSE \
            share/doc/icosahedral/changelog.gz \
            share/icosahedral/schemas/icosahedral-tables-common.schema.json \
            share/icosahedral/schemas/icosahedral-tables-salc.schema.json; do
  [ -f "$work/prefix/$file" ] || fail "cmake --install did not install $file"
done

echo "== install the package =="
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "$deb" >/dev/null
[ -x /usr/bin/icosahedral ] || fail "the package did not install /usr/bin/icosahedral"

echo "== the installed program from an empty folder =="
mkdir "$work/empty"
tmux -L "$socket" -f /dev/null new-session -d -x 80 -y 25 -c "$work/empty" \
  "env -u ICOSAHEDRAL_DATA -u LPT1 /usr/bin/icosahedral 2>../stderr.txt; echo \$? >../status.txt; sleep 600"
wait_for() {
  for _ in $(seq 100); do
    tmux -L "$socket" capture-pane -p | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  tmux -L "$socket" capture-pane -p >&2
  cat "$work/stderr.txt" >&2 2>/dev/null || true
  fail "the screen never showed '$1'"
}
press() { tmux -L "$socket" send-keys -l -- "$1"; }
wait_for "key in 1, 2, or 3"; press 1
wait_for "press any key to continue"; press " "
wait_for "choose option 0 - 9"; press 1       # the point-group menu
wait_for "POINTGROUP MENU"; press 1           # the symbols of the point groups
wait_for "2) PRINT TO PRINTER"; press 2
wait_for "press M to return to main menu"; press M
wait_for "choose option 0 - 9"; press 0
for _ in $(seq 100); do [ -f "$work/status.txt" ] && break; sleep 0.1; done
[ "$(cat "$work/status.txt" 2>/dev/null)" = 0 ] || fail "the program did not end with status 0"
grep -qF "THE ICOSAHEDRAL POINT GROUPS" "$work/empty/LPT1.PRN" || fail "no printout in LPT1.PRN"
grep -qF "2/M3-5-" "$work/empty/LPT1.PRN" || fail "the printout lacks the symbol of Ih"

echo "== the installed tables program from an empty folder =="
modes=$(cd "$work/empty" && env -u ICOSAHEDRAL_DATA /usr/bin/icosahedral-tables vibrations Ih c60 \
  --format json) || fail "icosahedral-tables vibrations failed"
grep -qF '"ir_active":{"T1u":4}' <<<"$modes" || fail "icosahedral-tables: no 4 T1u in C60's IR modes"
(cd "$work/empty" && /usr/bin/icosahedral-tables correlate Ih all >/dev/null) ||
  fail "icosahedral-tables correlate failed"
(cd "$work/empty" && /usr/bin/icosahedral-tables lattice Ih --classes --format svg) |
  grep -qF '<svg xmlns="http://www.w3.org/2000/svg"' || fail "icosahedral-tables drew no lattice"
/usr/bin/icosahedral-tables --version | grep -qF "icosahedral-tables " ||
  fail "icosahedral-tables --version failed"
man -w icosahedral-tables >/dev/null || fail "man does not find the page of icosahedral-tables"

echo "== help, version and the manual pages =="
/usr/bin/icosahedral --help >/dev/null || fail "icosahedral --help failed"
/usr/bin/icosahedral --version | grep -qF "icosahedral " || fail "icosahedral --version failed"
/usr/bin/icosahedral-print --help >/dev/null || fail "icosahedral-print --help failed"
/usr/bin/icosahedral-print --version | grep -qF "icosahedral-print " || fail "icosahedral-print --version failed"
for page in docs/*.1; do
  warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$page: $warnings"
done
man -w icosahedral >/dev/null || fail "man does not find the installed page"

echo "== remove the package =="
$sudo apt-get remove -y -qq icosahedral >/dev/null
[ ! -e /usr/bin/icosahedral ] || fail "removing the package left /usr/bin/icosahedral"
echo "package check passed"
