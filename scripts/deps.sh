#!/usr/bin/env bash
# Installs the Debian packages the build needs, when some are missing.
# Sourced by scripts/play and scripts/test.
antwall_packages=(
  build-essential cmake pkg-config
  libsqlite3-dev libsqlitecpp-dev nlohmann-json3-dev libglm-dev libbox2d-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev fonts-dejavu-core libnanoflann-dev
  libgtest-dev libgmock-dev libbenchmark-dev
)

antwall_install_deps() {
  local missing=()
  local p
  for p in "${antwall_packages[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq || true
    apt-get install -y -qq "${missing[@]}"
  else
    echo "missing packages; run:"
    echo "  sudo apt-get install -y ${missing[*]}"
    return 1
  fi
}
