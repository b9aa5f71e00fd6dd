#!/usr/bin/env bash
# Installs the Debian packages that one task needs, when any is missing:
#   run      build and run the two programs (`make run`)
#   test     also every test and benchmark (`make test`; the default)
#   package  build the Debian package (`make package`)
#   ci       everything .ci/run does, the libc++ build and the package check included
#   web      the browser build and its tests (`make web`, `make web-test`)
set -euo pipefail

run=(g++ cmake ninja-build make libncurses-dev libhpdf-dev)
# python3-jsonschema validates every JSON output of icosahedral-tables against its schema.
test=("${run[@]}" libgtest-dev libgmock-dev libbenchmark-dev tmux time poppler-utils clang
      libclang-rt-14-dev clang-format-14 python3-jsonschema)
package=("${run[@]}" dpkg-dev file)
# GAP checks every class, character and correlation table against its own computation;
# pdflatex compiles every LaTeX output of icosahedral-tables.
ci=("${test[@]}" dpkg-dev file man-db lintian libc++-14-dev libc++abi-14-dev googletest gap
    texlive-latex-base)
# The browser build and its tests, which compare with the terminal program run in tmux.
web=("${run[@]}" tmux poppler-utils emscripten chromium nodejs googletest)
command -v npm >/dev/null 2>&1 || web+=(npm)

case "${1:-test}" in
  run) packages=("${run[@]}") ;;
  test) packages=("${test[@]}") ;;
  package) packages=("${package[@]}") ;;
  ci) packages=("${ci[@]}") ;;
  web) packages=("${web[@]}") ;;
  *) echo "usage: $0 [run|test|package|ci|web]" >&2; exit 2 ;;
esac

# Elsewhere the build says what it cannot find; the Debian names tell what to look for.
if ! command -v apt-get >/dev/null 2>&1 || ! command -v dpkg-query >/dev/null 2>&1; then
  echo "install_deps: no apt-get here; install by hand what is missing of: ${packages[*]}" >&2
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
