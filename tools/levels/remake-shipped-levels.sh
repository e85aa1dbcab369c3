#!/usr/bin/env bash
# Remakes the shipped level files in assets/levels with their fixed seeds, their par table, and checks them.
# Usage: tools/levels/remake-shipped-levels.sh [path/to/drovak-levels]
set -euo pipefail
cd "$(dirname "$0")/../.."
tool="${1:-build/bin/drovak-levels}"
mkdir -p assets/levels
"$tool" numbered 1 1000 --seed 1 --jobs "$(nproc)" --out assets/levels
"$tool" daily 1 366 --seed 2 --jobs "$(nproc)" --out assets/levels
"$tool" par --levels assets/levels --out assets/levels/ParTable.json --jobs "$(nproc)"
"$tool" check assets/levels
