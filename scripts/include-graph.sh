#!/usr/bin/env bash
# Which top-level folders of src/ include which (counts of #include lines), and whether any pair points
# up the layers or both ways. The build already refuses such an include (each library sees only the
# folders it names); this shows the whole graph at a glance. Exit status 1 on a bad pair.
#   app -> flow -> board -> meta -> settings -> services -> (ui, data) -> context -> (engine, platform, puzzle) -> config
set -euo pipefail
cd "$(dirname "$0")/.."
declare -A rank=([app]=9 [flow]=8 [board]=7 [meta]=6 [settings]=5 [services]=4 [ui]=3 [data]=3 [context]=2
                 [engine]=1 [platform]=1 [puzzle]=1 [config]=0)
pairs=$(grep -rhoE --include='*.h' --include='*.cpp' -H '^#include "[a-z]+/' src |
  sed -E 's#^src/([a-z]+)/[^:]*:\#include "([a-z]+)/#\1 \2#' | awk '$1 != $2' | sort | uniq -c)
echo "$pairs"
bad=0
while read -r count from to; do
  [ -z "$from" ] && continue
  if [ "${rank[$to]:-99}" -gt "${rank[$from]:-99}" ]; then echo "upward: $from -> $to ($count)"; bad=1; fi
  if grep -qE "^ *[0-9]+ $to $from\$" <<<"$pairs"; then echo "both ways: $from <-> $to"; bad=1; fi
done <<<"$pairs"
[ $bad -eq 0 ] && echo "no upward or two-way folder pair"
exit $bad
