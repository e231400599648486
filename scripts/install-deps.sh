#!/usr/bin/env bash
# Installs the Debian packages the build needs, if any are missing.
#   install-deps.sh run    what building and playing the game needs
#   install-deps.sh test   that, plus the test, fuzzing and benchmark tools
#   install-deps.sh fixtures  the tools that write the image test fixtures
# Without root it names the missing packages and fails.
set -euo pipefail

run_packages=(cmake make g++ pkg-config libsdl2-dev libx11-dev libsdl2-mixer-dev libpng-dev zlib1g-dev libgl-dev libegl-dev)
# xvfb: the platform's X11 tests start an X server of their own.
test_packages=(googletest libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev libpugixml-dev xvfb)
# imaging/fixtures/make-fixtures.sh writes and checks the image fixtures with
# these; the tests only read the files it made.
fixture_packages=(imagemagick python3-pil)
# scripts/package-deb.sh: dpkg-shlibdeps names the libraries the package
# needs.
package_packages=(dpkg-dev)

case "${1:-run}" in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  fixtures) packages=("${fixture_packages[@]}") ;;
  package) packages=("${run_packages[@]}" "${package_packages[@]}") ;;
  *) echo "usage: install-deps.sh [run|test|fixtures|package]" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "These packages are missing; install them as root:" >&2
  echo "  apt-get install -y ${missing[*]}" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq "${missing[@]}"
