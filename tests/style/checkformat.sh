#!/bin/sh
# Fails when a source file differs from what the checked-in .clang-format makes of it.
# Formatting rules shift between clang-format releases, so only the release the tree
# was formatted with is trusted; others skip.
cd "$1" || exit 1
command -v clang-format >/dev/null || { echo "SKIP: clang-format is missing"; exit 77; }
clang-format --version | grep -q 'version 14\.' ||
    { echo "SKIP: $(clang-format --version) is not release 14"; exit 77; }
find app conversion filelist platform tests bench fuzz -name '*.cpp' -o -name '*.h' |
    xargs clang-format --dry-run --Werror
