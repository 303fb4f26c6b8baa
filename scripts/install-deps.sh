#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need (libsqlite3-dev: the product database
# of the link definitions; librsvg2-bin and libxml2-utils: the tests that render and check the SVG
# pictures; python3-meshio: the tests that read the ABAQUS decks; python3-numpy: the rank test of the
# OpenSees scripts' stiffness; calculix-ccx: the tests that run
# an ABAQUS deck's step through CalculiX; fonts-wqy-microhei: a font with Chinese glyphs, without
# which the pictures' labels render as boxes; clang and its runtime libraries, the sanitizers' and
# libFuzzer's: the test command's build and scripts/fuzz.sh), when any is missing. Run as root.
# install-deps.sh --fuzz is the same (kept for the commands that still give it).
set -euo pipefail
packages=(g++ cmake ninja-build pkg-config python3 libgtest-dev libgmock-dev nlohmann-json3-dev libpolyclipping-dev libboost-dev
  libsqlite3-dev librsvg2-bin libxml2-utils fonts-wqy-microhei tcl python3-meshio python3-numpy calculix-ccx clang libclang-rt-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
fi
