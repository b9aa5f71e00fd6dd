#!/usr/bin/env bash
# Fails when a C++ file of the tree (src, tests, bench, fuzz, tools, web/src) is not as
# clang-format 14 lays it out with the tree's .clang-format, and shows where; fix a file with
# `clang-format-14 -i FILE`. Other versions lay some code out differently, so it is that one.
# An optional argument names another tree to check.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

formatter=$(command -v clang-format-14 || true)
if [ -z "$formatter" ]; then
  echo "check_format: clang-format-14 is missing; bash tools/install_deps.sh installs it" >&2
  exit 2
fi

folders=()
for folder in src tests bench fuzz tools web/src; do
  [ -d "$folder" ] && folders+=("$folder")
done
mapfile -t files < <(find "${folders[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
if [ ${#files[@]} -eq 0 ]; then
  echo "check_format: no C++ files under $(pwd)" >&2
  exit 2
fi

if ! "$formatter" --style=file --dry-run -Werror "${files[@]}"; then
  echo "check_format: the files above are not in the tree's clang-format style" >&2
  exit 1
fi
echo "check_format: ${#files[@]} files in the tree's clang-format style"
