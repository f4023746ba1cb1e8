# Shared by ./run and ./test: install what is missing from Debian's packages,
# then configure and build in build/. Sourced, not executed.

QUILLON_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev zlib1g-dev
  xvfb xauth
)
# What only ./test needs: Snakemake runs the workflow of workflow/ in its test, and ipcress
# (package exonerate), an established exact PCR search, is what a test compares products
# with; oligotm (package primer3) is what a test compares melting temperatures under reaction
# conditions with. ./run leaves them out (Snakemake brings a whole Python stack the
# application never uses). The desktop's own tools check the desktop entry, the catalogue
# entry and the file types; dpkg-dev computes the Debian package's dependencies; xdg-utils
# (with mimetype, of libfile-mimeinfo-perl, which tells it a file's type) and xdotool open a
# primer list as a desktop would and quit Quillon afterwards.
QUILLON_TEST_PACKAGES=(snakemake exonerate primer3
  desktop-file-utils appstream shared-mime-info dpkg-dev
  xdg-utils libfile-mimeinfo-perl xdotool)

quillon_install_missing() {
  local missing=()
  local pkg
  for pkg in "${QUILLON_PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# quillon_build BUILD_DIR [cmake options...] [-- targets...]
# Configures BUILD_DIR when it is new (with CC and CXX when set), then builds the targets
# named after "--", or everything.
quillon_build() {
  local dir="$1"; shift
  local options=() targets=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do options+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  targets=("$@")
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S . -B "$dir" -G Ninja "${options[@]}"
  fi
  local build=(cmake --build "$dir" --parallel "$(nproc)")
  [ ${#targets[@]} -gt 0 ] && build+=(--target "${targets[@]}")
  "${build[@]}"
}

# The sanitizer trees, shared by ./test and scripts/fuzz.sh so that they build each once.
# build-address: clang with AddressSanitizer and UBSan: every engine and command-line test,
# and the fuzz targets. build-thread: ThreadSanitizer over the engine and the tests whose
# code runs on several threads. -O1, as the sanitizers' authors advise, runs the tests faster
# than no optimisation at all; Debug keeps the assertions.
QUILLON_SANITIZER_OPTIONS=(-DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS=-O1
  -DQUILLON_BUILD_UI=OFF -DQUILLON_BUILD_BENCH=OFF)
QUILLON_CLANG_PACKAGES=(clang libclang-rt-14-dev)

quillon_build_address_tree() {
  # A tree that an earlier version of this script made with gcc is made afresh with clang.
  if [ -f build-address/CMakeCache.txt ] &&
     ! grep -q '^CMAKE_CXX_COMPILER:.*clang++$' build-address/CMakeCache.txt; then
    rm -rf build-address
  fi
  CC=clang CXX=clang++ quillon_build build-address "${QUILLON_SANITIZER_OPTIONS[@]}" \
    -DQUILLON_SANITIZE=address "$@"
}

quillon_build_thread_tree() {
  quillon_build build-thread "${QUILLON_SANITIZER_OPTIONS[@]}" -DQUILLON_SANITIZE=thread \
    -DQUILLON_TEST_SET=threads -- quillon_thread_tests
}
