# Shared by scripts/run, scripts/test and scripts/bench: the Debian packages the
# project needs, and a function that installs the missing ones.

TANTRUM_PACKAGES=(
  g++ cmake ninja-build pkg-config clang-format
  libsdl2-dev libsdl2-mixer-dev libpng-dev
  libbox2d-dev libsqlitecpp-dev libsqlite3-dev libtweeny-dev libpixman-1-dev libdeflate-dev
  nlohmann-json3-dev libcli11-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libcairo2-dev libpango1.0-dev fonts-dejavu-core
  espeak-ng sox
  xvfb xauth xdotool x11-utils x11-apps openbox wmctrl libgl1-mesa-dri libegl-mesa0
  dpkg-dev lintian man-db python3
)

# Installs every package of TANTRUM_PACKAGES that is not installed yet.
# Uses sudo when not root; when it cannot install, names the packages and fails.
ensure_packages() {
  local missing=() pkg
  for pkg in "${TANTRUM_PACKAGES[@]}"; do
    if [ "$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null)" != "install ok installed" ]; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1 && { sudo -n true 2>/dev/null || [ -t 0 ]; }; then
      sudo=(sudo)
    else
      echo "These packages are missing and cannot be installed without root: ${missing[*]}" >&2
      echo "Install them with: sudo apt-get install ${missing[*]}" >&2
      return 1
    fi
  fi
  echo "Installing missing packages: ${missing[*]}"
  if ! { "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
         "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"; }; then
    echo "Could not install these packages: ${missing[*]}" >&2
    return 1
  fi
}

# Number of parallel build jobs.
build_jobs() { nproc 2>/dev/null || echo 2; }
