#!/bin/bash
# Installs the built program as a user gets it and checks the installed tree: complete, self-contained, free of
# the build's folders, and running from a moved copy without writing into it.
#   check-install.sh tree <build> <source> <media fixtures> <application id> [sanitizers]
#     installs with cmake --install into a temporary prefix;
#   check-install.sh package <build> <source> <media fixtures> <application id> [sanitizers]
#     builds the Debian package with CPack, checks its contents and dependencies, and extracts it.
# Runs on the X server of DISPLAY. Everything it makes stays in one temporary folder, removed at the end.
set -euo pipefail

mode=$1 build=$2 source=$3 fixtures=$4 appid=$5 sanitizers=${6:-}
work=$(mktemp -d /tmp/reelforge-install.XXXXXX)
pid=
depends_names=

cleanup()
{
    if [[ -n $pid ]]; then
        kill -KILL "$pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

fail()
{
    echo "FAIL: $*" >&2
    exit 1
}

# Sorted names of the regular files below a folder, relative to it.
files_below()
{
    (cd "$1" && find . -type f | sed 's|^\./||' | sort)
}

# Every file with its size and checksum, so that a change by the running program shows.
listing()
{
    (cd "$1" && find . -type f -printf '%P %s ' -exec sha256sum {} \; | sort)
}

# The libraries of our own that the build made, by file name (libIo.so).
our_library_names()
{
    (cd "$build/lib" && ls ./*.so | sed 's|^\./||')
}

check_resources()
{
    local prefix=$1 name
    while read -r name; do
        [[ -f $prefix/share/reelforge/$name ]] || fail "share/reelforge/$name is not installed"
    done < <(files_below "$build/share/reelforge")
}

check_programs()
{
    local prefix=$1 programs
    programs=$(ls "$prefix/bin" | tr '\n' ' ')
    [[ $programs == "Reelforge ReelforgeProbe " ]] || fail "bin/ holds [$programs], not the program and the probe"
}

# ldd of every installed program and library: nothing missing, each of our libraries from lib/reelforge of the
# prefix; lib/reelforge holds what the programs need, and of our libraries only, none of the tests.
check_libraries()
{
    local prefix=$1 file resolved name arrow path rest
    local -A ours=() needed=()
    for name in $(our_library_names); do
        ours[$name]=1
    done
    for file in "$prefix"/bin/* "$prefix"/lib/reelforge/*; do
        resolved=$(ldd "$file") || fail "ldd $file failed"
        if grep -q "not found" <<<"$resolved"; then
            fail "$file: $(grep "not found" <<<"$resolved" | tr -s '\t\n' ' ')"
        fi
        while read -r name arrow path rest; do
            [[ $arrow == "=>" && -n ${ours[$name]:-} ]] || continue
            [[ $(realpath "$path") == "$prefix/lib/reelforge/$name" ]] || fail "$file finds $name at $path"
            if [[ $file == "$prefix"/bin/* ]]; then
                needed[$name]=1
            fi
        done <<<"$resolved"
    done
    for file in "$prefix"/lib/reelforge/*; do
        name=$(basename "$file")
        [[ -n ${ours[$name]:-} && $name != *Test* && $name != *Bench* ]] || fail "lib/reelforge/$name is installed"
    done
    for name in "${!needed[@]}"; do
        [[ -f $prefix/lib/reelforge/$name ]] || fail "$name is not installed"
    done
}

# A byte search: no installed file, binaries included, names the build's or the source's folder.
check_no_build_paths()
{
    local prefix=$1 found
    found=$(grep -rlaF -e "$source" -e "$build" "$prefix" || true)
    if [[ $sanitizers =~ address|undefined ]]; then
        # GCC keeps each unit's full path in these sanitizers' source-location records, whatever the prefix map
        # says: in such a build only the files that are not ELF binaries are searched.
        found=$(while IFS= read -r file; do
            [[ -z $file || $(head -c 4 "$file" | tail -c 3) == ELF ]] || echo "$file"
        done <<<"$found")
    fi
    [[ -z $found ]] || fail "installed files name the build or source folder: $found"
}

check_desktop_files()
{
    local prefix=$1 size warnings
    desktop-file-validate "$prefix/share/applications/$appid.desktop" || fail "the desktop entry is not valid"
    appstreamcli validate --no-net "$prefix/share/metainfo/$appid.metainfo.xml" >"$work/appstream" 2>&1 ||
        fail "the metainfo is not valid: $(cat "$work/appstream")"
    for size in 16 24 32 48 64 128; do
        file "$prefix/share/icons/hicolor/${size}x${size}/apps/$appid.png" | grep -q "PNG image data, $size x $size," ||
            fail "no ${size}x${size} icon"
    done
    warnings=$(MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/Reelforge.1.gz" 2>&1 >"$work/man") ||
        fail "man cannot render the man page: $warnings"
    [[ -z $warnings ]] || fail "the man page renders with warnings: $warnings"
    grep -q "Reelforge" "$work/man" || fail "the man page renders empty"
}

check_tree()
{
    check_resources "$1"
    check_programs "$1"
    check_libraries "$1"
    check_no_build_paths "$1"
    check_desktop_files "$1"
}

# X11 class of the program's windows on the test run's server, one a line.
window_classes()
{
    local id
    xwininfo -root -children | awk '$1 ~ /^0x/ {print $1}' | while read -r id; do
        if [[ $(xprop -id "$id" _NET_WM_PID 2>/dev/null) == *" = $pid" ]]; then
            xprop -id "$id" WM_CLASS 2>/dev/null | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p'
        fi
    done
}

# Qt's plugins (the platform, image formats, multimedia) are loaded, not linked, so no library dependency names
# them: each one the running program mapped comes from a package of the list.
check_loaded_plugins()
{
    local packages=$1 plugin owner
    for plugin in $(grep -o '/[^ ]*/qt6/plugins/[^ ]*\.so' "/proc/$pid/maps" | sort -u); do
        owner=$(dpkg -S "$plugin" 2>/dev/null) || fail "no package holds the plugin $plugin"
        owner=${owner%%:*}
        [[ $packages == *" $owner "* ]] || fail "the plugin $plugin is in $owner, which Depends does not name"
    done
}

# Moves the installed tree elsewhere, starts it there with a media file, as a new user would, and ends it; with a
# package's dependencies (" name name "), checks its plugins against them. glog writes each line at once, not
# every 30 s.
run_moved_copy()
{
    local prefix=$1 packages=${2:-} copy=$work/moved home=$work/home log="" deadline status
    cp -a "$prefix" "$copy"
    rm -rf "$prefix"
    listing "$copy" >"$work/before"
    mkdir -p "$home/.runtime"
    chmod 700 "$home/.runtime"
    # A sanitizer build's program keeps the options and suppressions the test run gives it.
    local sanitizer_environment=()
    for variable in TSAN_OPTIONS ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS LP_NUM_THREADS MESA_SHADER_CACHE_DISABLE; do
        if [[ -n ${!variable:-} ]]; then
            sanitizer_environment+=("$variable=${!variable}")
        fi
    done
    env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" ${XAUTHORITY:+XAUTHORITY="$XAUTHORITY"} HOME="$home" \
        XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" XDG_CACHE_HOME="$home/.cache" \
        XDG_STATE_HOME="$home/.local/state" XDG_RUNTIME_DIR="$home/.runtime" QT_QPA_PLATFORM=xcb \
        SDL_AUDIODRIVER=dummy LANG=C.UTF-8 GLOG_logbufsecs=0 "${sanitizer_environment[@]}" \
        "$copy/bin/Reelforge" "$fixtures/h264_aac.mp4" >"$work/output" 2>&1 &
    pid=$!
    # The automatic update check writes its line (skipped, or turned off) 5 s after the window first shows.
    deadline=$((SECONDS + 60))
    while ((SECONDS < deadline)); do
        log=$(find "$home/.local/state/Ordane/Logs" -name '*.INFO.*' -type f 2>/dev/null | head -n 1 || true)
        if [[ -n $log ]] && grep -qi "the automatic update check is" "$log"; then
            break
        fi
        kill -0 "$pid" 2>/dev/null || fail "the program ended early: $(cat "$work/output")"
        sleep 0.2
    done
    [[ -n $log ]] || fail "the program wrote no log"
    local line
    for line in "Add files from Commandline..." "Added 1 files." "The automatic update check is turned off."; do
        grep -qF "$line" "$log" || fail "the log lacks \"$line\": $(cat "$log")"
    done
    if grep -qE '^[EF][0-9]{4}' "$log"; then
        fail "the log holds errors: $(grep -E '^[EF][0-9]{4}' "$log")"
    fi
    local classes wmclass
    wmclass=$(sed -n 's/^StartupWMClass=//p' "$copy/share/applications/$appid.desktop")
    classes=$(window_classes | sort -u)
    [[ $classes == "$wmclass" ]] || fail "the window's class is [$classes], not [$wmclass]"

    if [[ -n $packages ]]; then
        check_loaded_plugins "$packages"
    fi

    kill -TERM "$pid"
    deadline=$((SECONDS + 30))
    while kill -0 "$pid" 2>/dev/null && ((SECONDS < deadline)); do
        sleep 0.2
    done
    kill -0 "$pid" 2>/dev/null && fail "the program did not end within 30 s of SIGTERM"
    status=0
    wait "$pid" || status=$?
    pid=
    # SIGTERM ends it as the window's close does, with 128 plus the signal's number.
    ((status == 143)) || fail "the program ended with $status: $(cat "$work/output")"
    listing "$copy" >"$work/after"
    diff "$work/before" "$work/after" >&2 || fail "the program changed its installed tree"
}

check_package()
{
    local deb=$1 contents expected depends names file resolved needed path owner
    contents=$(dpkg-deb --contents "$deb" | awk '{print $6}' | sed 's|^\./||')
    for expected in usr/bin/Reelforge usr/bin/ReelforgeProbe "usr/share/applications/$appid.desktop" \
        "usr/share/icons/hicolor/16x16/apps/$appid.png" "usr/share/icons/hicolor/128x128/apps/$appid.png" \
        "usr/share/metainfo/$appid.metainfo.xml" usr/share/man/man1/Reelforge.1.gz \
        usr/share/doc/reelforge/copyright usr/share/doc/reelforge/changelog.gz; do
        grep -qxF "$expected" <<<"$contents" || fail "the package lacks $expected"
    done
    # Which libraries: check_libraries on the extracted tree.
    grep -qxF usr/lib/reelforge/libReelforgeApp.so <<<"$contents" || fail "the package lacks usr/lib/reelforge/"
    while read -r file; do
        grep -qxF "usr/share/reelforge/$file" <<<"$contents" || fail "the package lacks usr/share/reelforge/$file"
    done < <(files_below "$build/share/reelforge")
    if grep -iE 'test|bench|ChimeWriter|fixture|screenshot' <<<"$contents"; then
        fail "the package holds test files"
    fi

    # The control file's description: the summary, then the long text, each of its lines indented by one space.
    dpkg-deb -f "$deb" Description >"$work/description"
    [[ $(head -n 1 "$work/description") == "desktop media converter" ]] ||
        fail "the description's summary is [$(head -n 1 "$work/description")]"
    if tail -n +2 "$work/description" | grep -vq '^ [^ ]'; then
        fail "the long description is not indented by one space: $(cat "$work/description")"
    fi
    tail -n +2 "$work/description" | tr -s '\n ' '  ' | grep -q "previews each item as it will be converted, with its effects" ||
        fail "the long description does not say what the preview shows: $(cat "$work/description")"
    # Debian's checks: no error (it ends with 0 then; warnings are the packager's choice).
    lintian --fail-on error "$deb" >"$work/lintian" 2>&1 || fail "lintian reports errors: $(cat "$work/lintian")"
    grep -q "LicenseRef-proprietary" <(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/reelforge/copyright) ||
        fail "the copyright file does not state the licence"

    depends=$(dpkg-deb -f "$deb" Depends)
    for expected in libqt6core6 libqt6widgets6 libavcodec libavformat libsdl2 libgoogle-glog libboost-filesystem; do
        grep -q "$expected" <<<"$depends" || fail "Depends names no $expected: $depends"
    done
    names=" $(sed -E 's/\([^)]*\)//g; s/[,|]/ /g' <<<"$depends" | tr -s ' ') "
    depends_names=$names

    # Every library that a file of the package needs and the package does not hold comes with a dependency.
    dpkg-deb -x "$deb" "$work/root"
    for file in "$work"/root/usr/bin/* "$work"/root/usr/lib/reelforge/*; do
        resolved=$(ldd "$file")
        for needed in $(objdump -p "$file" | awk '$1 == "NEEDED" {print $2}'); do
            [[ -f $work/root/usr/lib/reelforge/$needed ]] && continue
            # The dynamic loader is listed by its path alone.
            path=$(awk -v name="$needed" '$1 == name && $2 == "=>" {print $3} $1 ~ "/" name "$" {print $1}' \
                <<<"$resolved")
            [[ -n $path ]] || fail "$file: $needed is not found"
            owner=$(dpkg -S "$path" 2>/dev/null || dpkg -S "$(realpath "$path")" 2>/dev/null) ||
                fail "no package holds $path"
            owner=${owner%%:*}
            [[ $names == *" $owner "* ]] || fail "$needed of $file is in $owner, which Depends does not name: $depends"
        done
    done
}

case $mode in
tree)
    cmake --install "$build" --prefix "$work/prefix" >"$work/install" || fail "$(cat "$work/install")"
    check_tree "$work/prefix"
    run_moved_copy "$work/prefix"
    ;;
package)
    (cd "$build" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/cpack") >"$work/cpack.log" 2>&1 ||
        fail "cpack failed: $(cat "$work/cpack.log")"
    deb=$(ls "$work"/cpack/reelforge_*_amd64.deb)
    check_package "$deb"
    check_tree "$work/root/usr"
    run_moved_copy "$work/root/usr" "$depends_names"
    ;;
*)
    fail "unknown mode $mode"
    ;;
esac
echo "PASS: $mode"
