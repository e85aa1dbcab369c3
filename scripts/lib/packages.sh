# shellcheck shell=bash
# Sourced by the scripts that install the Debian packages they lack (apt-get, as root or through sudo).
#   install_missing PKG...   installs those of PKG not yet installed; nothing at all when every one is
# Sets APT_UPDATED=1 once it has refreshed the package lists, so a caller need not do it again.
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
APT_UPDATED="${APT_UPDATED:-0}"

install_missing() {
  local p missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  APT_UPDATED=1
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
