#!/usr/bin/env bash
# Fails when a C++ file of the tree is not as .clang-format lays it out (the whole tree takes about two
# seconds). Fix with: git ls-files '*.h' '*.cpp' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files '*.h' '*.cpp' | xargs clang-format --dry-run --Werror
echo "format: every C++ file is formatted"
