#!/usr/bin/env bash
# Every shipped program and library of a Windows build needs nothing beyond Windows' own DLLs:
# lists each one's imports and fails on any other (a MinGW runtime DLL, a debug CRT, ...).
# Usage: imports_test.sh BUILD_DIR OBJDUMP      Last line: "imports: N passed, M failed".
set -uo pipefail
dir=$1
objdump=$2
# Part of every Windows the game's browsers run on.
system_dlls=(advapi32.dll comctl32.dll comdlg32.dll gdi32.dll kernel32.dll msvcrt.dll ole32.dll
             oleaut32.dll shell32.dll shlwapi.dll user32.dll winmm.dll version.dll)
passed=0
failed=0
for name in Solvane.exe PracticeTable.exe solvane-cli.exe Corvala.dll; do
    file=$(find "$dir" -name "$name" -not -path '*/wineprefix/*' | head -n 1)
    if [ -z "$file" ]; then
        echo "FAIL $name was not built"
        failed=$((failed + 1))
        continue
    fi
    imports=$("$objdump" -p "$file" | awk '/DLL Name:/ {print tolower($3)}' | sort -u)
    foreign=""
    for dll in $imports; do
        printf '%s\n' "${system_dlls[@]}" | grep -qxF "$dll" || foreign="$foreign $dll"
    done
    # The program looks the library's functions up by these plain names.
    if [ "$name" = Corvala.dll ]; then
        exports=$("$objdump" -p "$file" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' |
                  awk '/\[ *[0-9]+\]/ {print $3}' | sort | tr '\n' ' ')
        if [ "$exports" != "BugReport Forum HelpFile RequestAFeature " ]; then
            echo "FAIL $name exports ${exports:-nothing}instead of BugReport Forum HelpFile RequestAFeature"
            failed=$((failed + 1))
            continue
        fi
    fi
    if [ -n "$foreign" ]; then
        echo "FAIL $name imports$foreign"
        failed=$((failed + 1))
    else
        echo "PASS $name imports only Windows' own DLLs:" $imports
        passed=$((passed + 1))
    fi
done
echo "imports: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
