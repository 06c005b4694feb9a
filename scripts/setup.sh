# Shared by ./run.sh and ./test.sh: installs the Debian packages and the locale
# the build and the tests need. Quiet when everything is already there.
# Source it, then call lumora_setup.

LUMORA_PACKAGES=(
  cmake ninja-build g++ googletest libbenchmark-dev   # native build, tests, benchmarks
  g++-mingw-w64-i686 mingw-w64-i686-dev               # the Windows DLL (posix thread model)
  wine wine32:i386                                    # running the Windows build
  xvfb xauth x11-apps imagemagick                     # windows and dialogs, screenshots
  libvlc-dev libvlc5 libvlccore9 vlc-plugin-base vlc-plugin-video-output  # the real libVLC
  ffmpeg                                              # media made by the tests
  fp-utils libchm-bin python3                         # the help file (compiled, repaired, checked)
  locales                                             # ru_RU.UTF-8: Wine's code page 1251
  libclang-rt-14-dev                                  # sanitizer runtimes
)

lumora_as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

lumora_missing_packages() {
  local package
  for package in "${LUMORA_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q '^install ok installed$' || echo "$package"
  done
}

lumora_setup() {
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    lumora_as_root dpkg --add-architecture i386
    lumora_as_root apt-get update -qq
  fi
  local missing
  missing=$(lumora_missing_packages)
  if [ -n "$missing" ]; then
    echo "Installing: $(echo $missing)"
    lumora_as_root apt-get update -qq
    # shellcheck disable=SC2086
    lumora_as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing >/dev/null
  fi
  if ! locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$'; then
    lumora_as_root localedef -i ru_RU -f UTF-8 ru_RU.UTF-8
  fi
}

# Wine for the Windows tests: a prefix of the build's own, quiet, no Mono or Gecko
# prompts, Russian locale so that the ANSI code page is 1251.
lumora_wine_env() {
  export WINEPREFIX="$1"
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="
  export WINEARCH=win32
  export LANG=ru_RU.UTF-8
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    wineboot --init >/dev/null 2>&1 || true
    # Without a window manager Wine waits about 2 s whenever a full-screen
    # window is hidden; unmanaged windows do not wait.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1 || true
    wineserver -w || true
  fi
}

# lumora_build <dir> [cmake options...]: configures once, then builds everything.
lumora_build() {
  local dir=$1
  shift
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  fi
  cmake --build "$dir" -j "$(nproc)"
}

# What tests/bench/run.sh needs beyond lumora_setup (./test.sh does not use it):
# Debian's python3-vlc, the Python binding that the benchmark table compares
# against, for /usr/bin/python3.
lumora_bench_setup() {
  if ! dpkg-query -W -f='${Status}\n' python3-vlc 2>/dev/null | grep -q '^install ok installed$'; then
    echo "Installing: python3-vlc"
    lumora_as_root apt-get update -qq
    lumora_as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends python3-vlc >/dev/null
  fi
}
