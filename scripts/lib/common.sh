# Shared by scripts/test and scripts/run: logging, package installation, Xvfb and Wine.
# shellcheck shell=bash

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

say() { printf '\n==> %s\n' "$*"; }

# Installs the Debian packages this project builds and tests with, when any is missing.
ensure_packages() {
    local wanted=(cmake ninja-build g++ clang libclang-rt-14-dev ccache libgtest-dev libgmock-dev
                  googletest libbenchmark-dev g++-mingw-w64-i686 g++-mingw-w64-x86-64 wine wine64
                  xvfb xauth imagemagick)
    local missing=()
    local pkg
    for pkg in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
    done
    if ! dpkg --print-foreign-architectures | grep -qx i386; then missing+=(wine32:i386); fi
    dpkg-query -W -f='${Status}' wine32:i386 2>/dev/null | grep -q 'install ok installed' || missing+=(wine32:i386)
    [ ${#missing[@]} -eq 0 ] && return 0

    say "installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" dpkg --add-architecture i386
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q \
        "${missing[@]}" fonts-dejavu-core
}

# True when this kernel can run 32-bit x86 programs (some virtual machines cannot), which the
# 32-bit Wine needs.
can_run_i386() {
    [ -x /lib/ld-linux.so.2 ] && /lib/ld-linux.so.2 --help >/dev/null 2>&1
}

XVFB_PID=""
# Starts a private Xvfb on the first free display from :90 and exports DISPLAY.
start_xvfb() {
    local n
    for n in $(seq 90 120); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
        Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
        XVFB_PID=$!
        export DISPLAY=":$n"
        local i
        for i in $(seq 50); do
            [ -e "/tmp/.X11-unix/X$n" ] && return 0
            sleep 0.1
        done
        kill "$XVFB_PID" 2>/dev/null
        XVFB_PID=""
    done
    echo "no free X display for Xvfb" >&2
    return 1
}

stop_xvfb() {
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
    XVFB_PID=""
}

# Wine with a prefix of its own inside the given build tree; first use creates it (~20 s).
# WINE_CMD is wine for 32-bit programs, or wine64 where this kernel runs only 64-bit ones.
setup_wine() {
    local build_dir=$1 arch=$2
    export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    export WINEPREFIX="$build_dir/wineprefix"
    if [ "$arch" = win32 ]; then
        export WINEARCH=win32
        WINE_CMD=wine
    else
        export WINEARCH=win64
        WINE_CMD=$(command -v wine64 || echo /usr/lib/wine/wine64)
    fi
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        "$WINE_CMD" wineboot -i >/dev/null 2>&1 || true
        wineserver -w 2>/dev/null || true
    fi
}

stop_wine() {
    [ -n "${WINEPREFIX:-}" ] && wineserver -k >/dev/null 2>&1 || true
}
