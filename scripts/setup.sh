#!/usr/bin/env bash
# Installs what the build and the tests need on a Debian 12 machine, only what
# is missing, so that a second run costs nothing.
set -euo pipefail

PACKAGES=(cmake ninja-build g++ libgtest-dev qtbase5-dev qtbase5-dev-tools
          fonts-liberation2 fonts-dejavu-core   # the host screen's fonts
          locales
          ccache                      # cheap rebuilds after small changes
          p7zip-full                  # "7za", the archiver of the host tools
          clang libclang-rt-14-dev)   # libFuzzer for scripts/fuzz.sh

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# One test checks that files keep '.' as decimal sign under a comma locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  if [ -f /etc/locale.gen ]; then
    $SUDO sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
    $SUDO locale-gen >/dev/null 2>&1 || true
  fi
fi
