# Shared by scripts/test and scripts/run: logging, package installation, Xvfb and Wine.
# shellcheck shell=bash

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# ccache hashes the paths of the tree relative to the build folder, so every clone on this
# machine shares one cache.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$ROOT}

say() { printf '\n==> %s\n' "$*"; }

# Installs the Debian packages this project builds and tests with, when any is missing.
ensure_packages() {
    local wanted=(cmake ninja-build xdotool g++ clang libclang-rt-14-dev ccache libgtest-dev libgmock-dev
                  googletest libbenchmark-dev g++-mingw-w64-i686 g++-mingw-w64-x86-64 wine wine64
                  xvfb xauth imagemagick chromium fonts-dejavu-core fonts-liberation)
    local missing=()
    local pkg
    for pkg in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
    done
    if ! dpkg --print-foreign-architectures | grep -qx i386; then missing+=(wine32:i386); fi
    dpkg-query -W -f='${Status}' wine32:i386 2>/dev/null | grep -q 'install ok installed' || missing+=(wine32:i386)
    ensure_i386_emulation || true
    [ ${#missing[@]} -eq 0 ] && return 0

    say "installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" dpkg --add-architecture i386
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q \
        "${missing[@]}" fonts-dejavu-core
}

# True when this kernel can run 32-bit x86 programs, natively or through a registered emulator;
# the 32-bit Wine needs it.
can_run_i386() {
    [ -x /lib/ld-linux.so.2 ] && /lib/ld-linux.so.2 --help >/dev/null 2>&1
}

# Where the kernel has no IA-32 support, 32-bit programs run under QEMU's user-mode emulation,
# registered for i386 ELF files in binfmt_misc. Only QEMU 10 (bookworm-backports) runs Wine;
# 7.2 mishandles MAP_FIXED_NOREPLACE. Must happen before wine32 is installed, because i386
# package triggers run 32-bit programs. The registration does not survive a reboot, so every run
# checks it. Prints one line saying what it did.
I386_MAGIC='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
I386_MASK='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
ensure_i386_emulation() {
    local native=/lib/ld-linux.so.2
    if [ -x "$native" ] && "$native" --help >/dev/null 2>&1 && [ ! -e /proc/sys/fs/binfmt_misc/solvane-i386 ]; then
        echo "32-bit programs: the kernel runs them natively"
        return 0
    fi
    [ "$(id -u)" -eq 0 ] || { echo "32-bit programs: emulation needs root; skipped"; return 1; }
    local binfmt=/proc/sys/fs/binfmt_misc
    if [ ! -e "$binfmt/register" ]; then
        mount -t binfmt_misc binfmt_misc "$binfmt" 2>/dev/null || {
            echo "32-bit programs: binfmt_misc cannot be mounted; no emulation"
            return 1
        }
    fi
    local qemu
    qemu=$(i386_emulator)
    if [ -z "$qemu" ]; then
        if ! grep -rqs 'bookworm-backports' /etc/apt/sources.list /etc/apt/sources.list.d/; then
            printf 'Types: deb\nURIs: http://deb.debian.org/debian\nSuites: bookworm-backports\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
                >/etc/apt/sources.list.d/bookworm-backports.sources
        fi
        apt-get update -q >/dev/null
        DEBIAN_FRONTEND=noninteractive apt-get install -y -q -t bookworm-backports qemu-user-static >/dev/null
        qemu=$(i386_emulator)
    fi
    [ -n "$qemu" ] || { echo "32-bit programs: no QEMU 10 for i386 could be installed"; return 1; }
    local entry
    for entry in "$binfmt"/qemu-i386 "$binfmt"/solvane-i386; do
        [ -e "$entry" ] && echo -1 >"$entry"
    done
    printf ':solvane-i386:M::%s:%s:%s:F' "$I386_MAGIC" "$I386_MASK" "$qemu" >"$binfmt/register" || {
        echo "32-bit programs: registering $qemu failed"
        return 1
    }
    echo "32-bit programs: registered $($qemu --version | head -n 1) for i386 ELF files"
}

# The QEMU i386 user-mode emulator of version 10 or later, or nothing.
i386_emulator() {
    local q major
    for q in /usr/bin/qemu-i386-static /usr/bin/qemu-i386; do
        [ -x "$q" ] || continue
        major=$("$q" --version 2>/dev/null | sed -nE 's/.*version ([0-9]+)\..*/\1/p' | head -n 1)
        [ "${major:-0}" -ge 10 ] && { echo "$q"; return; }
    done
}

XVFB_PID=""
# Starts a private Xvfb on the first free display from :90 and exports DISPLAY; the screen is
# 1280x1024 unless a size WxH is given.
start_xvfb() {
    local n size=${1:-1280x1024}
    for n in $(seq 90 120); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
        Xvfb ":$n" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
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
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null || true
    fi
    XVFB_PID=""
}

# Wine with a prefix of its own inside the given build tree; first use creates it (~20 s).
# WINE_CMD is wine for 32-bit programs, or wine64 where this kernel runs only 64-bit ones.
setup_wine() {
    local build_dir=$1 arch=$2
    export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    mkdir -p "$build_dir"
    export WINEPREFIX="$(cd "$build_dir" && pwd)/wineprefix"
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

# WINE_DESKTOP=WxH (for example 1280x1024) runs every program of the current prefix inside one
# Wine virtual desktop of that size, as many Wine users run it; empty or unset, each window is a
# window of the X display. Writes the prefix's setting either way, so a prefix never keeps the
# other mode from an earlier run.
apply_wine_desktop() {
    local key='HKCU\Software\Wine\Explorer'
    if [ -n "${WINE_DESKTOP:-}" ]; then
        "$WINE_CMD" reg add "$key" /v Desktop /d Default /f >/dev/null 2>&1 &&
            "$WINE_CMD" reg add "$key\Desktops" /v Default /d "$WINE_DESKTOP" /f >/dev/null 2>&1
    else
        "$WINE_CMD" reg delete "$key" /v Desktop /f >/dev/null 2>&1 || true
    fi
    wineserver -w 2>/dev/null || true
}

# Ends the Wine servers of both Windows builds' prefixes and of the end-to-end test's own.
stop_wine() {
    local prefix
    for prefix in "$ROOT"/build/win{32,64}/wineprefix "$ROOT"/build/win{32,64}/e2e/wineprefix; do
        # A prefix without a running server is fine; under set -e a bare failure here would end
        # the caller's exit trap with a failure after a clean run.
        if [ -d "$prefix" ]; then WINEPREFIX="$prefix" wineserver -k >/dev/null 2>&1 || true; fi
    done
    return 0
}
