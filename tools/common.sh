# Shared steps of the run and test commands: install what is missing, configure, build.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"

PACKAGES=(
  g++ cmake ninja-build ccache pkg-config
  qt6-base-dev libqt6charts6-dev qt6-charts-dev libgl-dev
  libcurl4-openssl-dev zlib1g-dev ca-certificates
  libgtest-dev libgmock-dev libbenchmark-dev
  libcpp-httplib-dev libsqlite3-dev nlohmann-json3-dev libsodium-dev
  xvfb xauth fonts-dejavu-core
  qtkeychain-qt6-dev dbus gnome-keyring libsecret-tools
  python3-xlrd libreoffice-calc-nogui
)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

configure_and_build() {
  cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" "$@"
  cmake --build "$BUILD_DIR" --parallel "$(nproc)"
}
