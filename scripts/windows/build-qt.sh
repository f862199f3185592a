#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds Qt for 64-bit Windows from Debian's own source package qt6-base, with Debian's
# mingw-w64, once, into a cache outside the clone, and prints the prefix it is installed in.
#
#     scripts/windows/build-qt.sh        build if needed; the prefix is the only line on stdout
#     scripts/windows/build-qt.sh --rebuild-shipped FOLDER
#                                        builds the DLLs that the Windows packages ship once more,
#                                        from the source kept with the cached Qt (built first if
#                                        needed), in FOLDER (made anew); the folder that holds them,
#                                        laid out as the prefix (bin/, plugins/), is the only line
#                                        on stdout
#
# The cache is ${QUOBBEL_CACHE_DIR:-${XDG_CACHE_HOME:-~/.cache}/quobbel}/qt6-windows/, one folder
# per Qt version and build settings (a hash of the configure options, the toolchain file,
# qt-build-settings.cmake and the compiler), so a change of any of them builds anew and an unchanged one is reused. Only what the game and
# its tests use is built: Core, Gui, Widgets, Test (and OpenGL, which the windows platform plugin
# links), the windows and offscreen platform plugins, and of those only what the game reaches (the
# pruned block below). The host's Qt 6 (qt6-base-dev-tools) provides moc, rcc and uic; its
# version is the one fetched.
#
# The source comes from the Debian archives this machine already uses, read through a deb-src
# list and apt state of the script's own in the cache: the system's apt configuration is left
# alone. The source package as fetched (its .dsc and the tarballs it names) is kept in the prefix,
# in debian-source/: the Windows packages ship Qt's DLLs under the LGPL, and their corresponding
# source is made from it (packaging/windows). A build made before it was kept gets it fetched
# once, of the Debian version it was built from. Needs the packages of
# scripts/packages/windows.txt.
#
# Qt is built hardened and reproducibly, with what scripts/windows/qt-build-settings.cmake adds
# to its build: the same source gives the same DLLs, byte for byte, in any folder at any time
# (--rebuild-shipped is how scripts/check-reproducible.sh proves it).
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=../usage.sh
source "$(dirname "${BASH_SOURCE[0]}")/../usage.sh"
usage_answer_help "$0" "$@"
rebuild=
if [[ ${1:-} == --rebuild-shipped ]]; then
    if (($# < 2)) || [[ -z $2 ]]; then
        usage_refuse "$0" "--rebuild-shipped needs a folder"
    fi
    rebuild=$(realpath -m "$2")
    shift 2
fi
(($# == 0)) || usage_refuse "$0" "unknown argument '$1'"

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
toolchain=$root/cmake/toolchains/mingw-w64-x86_64.cmake
settings=$root/scripts/windows/qt-build-settings.cmake
cache=${QUOBBEL_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/quobbel}/qt6-windows
# Qt's configure refuses a build folder reached through a symbolic link (a cache linked to a
# shared one): the cache by its real path.
cache=$(realpath -m "$cache")

say() { echo "build-qt: $*" >&2; }

# The host tools build code for exactly their own version, so the source must be the same.
host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools 2>/dev/null) || {
    say "qt6-base-dev-tools is not installed (scripts/setup.sh build windows)"
    exit 1
}
upstream=${host_version%%[+-]*}

# Everything off that the game does not use. The windows platform plugin of 6.4 does not compile
# without OpenGL; Debian's source has no wintab, which tablet events need. Direct 2D itself must
# stay (the DirectWrite font database is built only with it); 1.1 is only the direct2d platform
# plugin.
configure_options=(
    -DBUILD_SHARED_LIBS=ON
    -DCMAKE_BUILD_TYPE=Release
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_BUILD_BENCHMARKS=OFF
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DFEATURE_tabletevent=OFF
    -DFEATURE_opengl=ON
    -DFEATURE_sql=OFF
    -DFEATURE_network=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_vulkan=OFF
    -DFEATURE_openssl=OFF
    -DFEATURE_direct2d1_1=OFF
    -DFEATURE_gif=OFF
    -DFEATURE_ico=OFF
    -DFEATURE_jpeg=OFF
)

# Pruned for size: what the game, its tests and Qt's own parts it uses (Fusion, the line edit and
# its menu, labels, buttons, tooltips, dialogs, translations, accessibility, the end of a Windows
# session) never reach; what depends on one of them goes too. No Windows style plugin: the game
# draws with Fusion. The MIME type database (a copy of freedesktop.org.xml in Qt6Core) only
# serves QMimeDatabase, which nothing here asks. Kept although unused, as 6.4.2 does not build
# without them: the main window and tool bar (Widgets' compat/removed_api.cpp includes
# qtoolbar.h) and the file system model (the OpenGL widgets' precompiled header includes it).
# docs/windows-packages.md has the sizes.
configure_options+=(
    -DFEATURE_style_windowsvista=OFF
    -DFEATURE_mimetype_database=OFF
    -DFEATURE_sharedmemory=OFF
    -DFEATURE_systemsemaphore=OFF
    -DFEATURE_filesystemwatcher=OFF
    -DFEATURE_transposeproxymodel=OFF
    -DFEATURE_concatenatetablesproxymodel=OFF
    -DFEATURE_jalalicalendar=OFF
    -DFEATURE_islamiccivilcalendar=OFF
    -DFEATURE_textodfwriter=OFF
    -DFEATURE_textmarkdownreader=OFF
    -DFEATURE_textmarkdownwriter=OFF
    -DFEATURE_pdf=OFF
    -DFEATURE_movie=OFF
    -DFEATURE_systemtrayicon=OFF
    -DFEATURE_undocommand=OFF
    -DFEATURE_graphicsview=OFF
    -DFEATURE_graphicseffect=OFF
    -DFEATURE_dockwidget=OFF
    -DFEATURE_mdiarea=OFF
    -DFEATURE_calendarwidget=OFF
    -DFEATURE_datetimeedit=OFF
    -DFEATURE_dial=OFF
    -DFEATURE_lcdnumber=OFF
    -DFEATURE_toolbox=OFF
    -DFEATURE_splashscreen=OFF
    -DFEATURE_commandlinkbutton=OFF
    -DFEATURE_fontcombobox=OFF
    -DFEATURE_keysequenceedit=OFF
    -DFEATURE_syntaxhighlighter=OFF
    -DFEATURE_textbrowser=OFF
    -DFEATURE_columnview=OFF
    -DFEATURE_tablewidget=OFF
    -DFEATURE_treewidget=OFF
    -DFEATURE_listwidget=OFF
    -DFEATURE_datawidgetmapper=OFF
    -DFEATURE_wizard=OFF
    -DFEATURE_filedialog=OFF
    -DFEATURE_fontdialog=OFF
    -DFEATURE_colordialog=OFF
    -DFEATURE_progressdialog=OFF
    -DFEATURE_inputdialog=OFF
    -DFEATURE_errormessage=OFF
)

# The targets of the DLLs that the Windows packages ship (packaging/windows): Qt6Core, Qt6Gui,
# Qt6Widgets and the windows platform plugin.
shipped_targets=(Core Gui Widgets QWindowsIntegrationPlugin)

key=$({
    echo "$host_version"
    printf '%s\n' "${configure_options[@]}"
    cat "$toolchain" "$settings"
    x86_64-w64-mingw32-g++-posix --version | head -n 1
} | sha256sum | cut -c 1-12)
prefix=$cache/$upstream-$key

kept=$prefix/debian-source
qt_source_kept() {
    compgen -G "$kept/qt6-base_*.dsc" >/dev/null
}

# build_qt SOURCE BUILD PREFIX LOG_FOLDER [TARGET...]: configures Qt's SOURCE for Windows in the
# folder BUILD, to be installed into PREFIX, and builds the TARGETs (all without any); the logs
# go into LOG_FOLDER.
build_qt() {
    local source=$1 build=$2 install_prefix=$3 logs=$4 started configured built
    shift 4
    local targets=()
    if (($#)); then
        targets=(--target "$@")
    fi
    started=$(date +%s)
    # The time of the source's last change, for whatever would take the time of the build.
    SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$source/debian/changelog" -STimestamp)
    export SOURCE_DATE_EPOCH
    say "configuring Qt $upstream for Windows"
    nice cmake -S "$source" -B "$build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_PROJECT_INCLUDE="$settings" \
        -DCMAKE_INSTALL_PREFIX="$install_prefix" \
        "${configure_options[@]}" >"$logs/configure.log" 2>&1 || {
        tail -n 40 "$logs/configure.log" >&2
        say "configure failed; the whole log is $logs/configure.log"
        exit 1
    }
    configured=$(date +%s)
    say "building (log: $logs/build.log)"
    # CMAKE_BUILD_PARALLEL_LEVEL is CMake's own setting, honoured here as by cmake --build.
    nice cmake --build "$build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" \
        "${targets[@]}" >"$logs/build.log" 2>&1 || {
        grep -E -A 12 'FAILED|error:' "$logs/build.log" | head -n 60 >&2 || true
        say "build failed; the whole log is $logs/build.log"
        exit 1
    }
    built=$(date +%s)
    say "configure $((configured - started)) s, build $((built - configured)) s"
}

if [[ -n $rebuild ]]; then
    # The cached Qt and its kept source first (built or fetched if need be), then the rebuild.
    "$0" >/dev/null
    dsc=$(compgen -G "$kept/qt6-base_*.dsc" | head -n 1)
    rm -rf "$rebuild"
    mkdir -p "$rebuild"
    say "unpacking ${dsc##*/} into $rebuild"
    dpkg-source --no-check -x "$dsc" "$rebuild/qt6-base" >"$rebuild/unpack.log" 2>&1 || {
        tail -n 20 "$rebuild/unpack.log" >&2
        exit 1
    }
    build_qt "$rebuild/qt6-base" "$rebuild/build" "$rebuild/prefix" "$rebuild" \
        "${shipped_targets[@]}"
    echo "$rebuild/build"
    exit 0
fi

if [[ -f $prefix/.complete ]] && qt_source_kept; then
    echo "$prefix"
    exit 0
fi

mkdir -p "$cache"
exec 9>"$cache/.lock"
if ! flock -n 9; then
    say "waiting for another build of Qt in $cache"
    flock 9
fi
if [[ -f $prefix/.complete ]] && qt_source_kept; then
    echo "$prefix"
    exit 0
fi

# Fetching: a deb-src entry for every Debian archive the system takes packages from.
apt_dir=$cache/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/sources.list.d"
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
signed_by=
if [[ -f $keyring ]]; then
    signed_by="[signed-by=$keyring] "
fi
apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT) $(ORIGIN)' \
    'Identifier: Packages' |
    awk '$4 == "Debian" { print $1, $2, $3 }' | sort -u |
    while read -r uri release component; do
        echo "deb-src $signed_by$uri $release $component"
    done >"$apt_dir/sources.list"
if [[ ! -s $apt_dir/sources.list ]]; then
    say "found no Debian archive in the apt configuration (run apt-get update once)"
    exit 1
fi
apt_options=(
    -o "Dir::Etc::SourceList=$apt_dir/sources.list"
    -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
    -o "Dir::State::Lists=$apt_dir/lists"
    -o "Dir::Cache=$apt_dir/cache"
    -o Debug::NoLocking=1
)
if ((EUID == 0)); then
    # Its own folders are root's, which apt's unprivileged download user may not write to.
    apt_options+=(-o APT::Sandbox::User=root)
fi
apt-get "${apt_options[@]}" -qq update >&2

# keep_source FOLDER PACKAGE: keeps the source package PACKAGE fetched into FOLDER (the .dsc and
# the files its Files field names) in the prefix, replacing that package's files there, and
# leaving the other package's.
keep_source() {
    local dsc name
    dsc=$(find "$1" -maxdepth 1 -name "$2_*.dsc" -print -quit)
    if [[ -z $dsc ]]; then
        say "apt-get source left no .dsc of $2 in $1"
        exit 1
    fi
    rm -rf "$kept.new"
    mkdir -p "$kept.new"
    if [[ -d $kept ]]; then
        find "$kept" -maxdepth 1 -type f ! -name "$2_*" -exec cp -p {} "$kept.new/" \;
    fi
    cp "$dsc" "$kept.new/"
    awk '/^Files:/ { files = 1; next } /^[^ ]/ { files = 0 } files && NF == 3 { print $3 }' "$dsc" |
        while read -r name; do
            cp "$1/$name" "$kept.new/"
        done
    rm -rf "$kept"
    mv "$kept.new" "$kept"
}

# fetch_source PACKAGE VERSION: fetches the source package (not unpacked) and keeps it; fails
# if the archive does not have it (any more).
fetch_source() {
    local fetched
    fetched=$(mktemp -d "$cache/source-XXXXXX")
    say "fetching the source of $1 $2"
    if ! (cd "$fetched" && apt-get "${apt_options[@]}" -qq source --download-only "$1=$2" >&2); then
        rm -rf "$fetched"
        say "$1 $2 is not in the archive (any more)"
        return 1
    fi
    keep_source "$fetched" "$1"
    rm -rf "$fetched"
}

if [[ -f $prefix/.complete ]]; then
    # Built before its source was kept: fetched now, of the Debian version it was built from.
    fetch_source qt6-base "$(<"$prefix/.complete")" || {
        say "remove $prefix to build Qt anew"
        exit 1
    }
    echo "$prefix"
    exit 0
fi

work=$cache/work-$upstream-$key
rm -rf "$work" "$prefix"
mkdir -p "$work"
started=$(date +%s)

say "fetching the source of qt6-base $host_version"
# The archive keeps only its newest revision: if that is not the installed one, it is taken when
# it is of the same Qt version.
if ! (cd "$work" && apt-get "${apt_options[@]}" -qq source "qt6-base=$host_version" >&2); then
    say "qt6-base $host_version is no longer in the archive; taking its current revision"
    (cd "$work" && apt-get "${apt_options[@]}" -qq source qt6-base >&2)
fi
source_dir=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' -print -quit)
if [[ -z $source_dir || ! -f $source_dir/CMakeLists.txt ]]; then
    say "apt-get source left no qt6-base folder in $work"
    exit 1
fi
if [[ $source_dir != */qt6-base-$upstream[+~-]* && $source_dir != */qt6-base-$upstream ]]; then
    say "the archive's qt6-base (${source_dir##*/}) is not Qt $upstream, the host tools' version"
    exit 1
fi

build_qt "$source_dir" "$work/build" "$prefix" "$work"
nice cmake --install "$work/build" >"$work/install.log" 2>&1 || {
    tail -n 20 "$work/install.log" >&2
    exit 1
}
built=$(date +%s)

cp "$work/configure.log" "$work/build.log" "$prefix/"
keep_source "$work" qt6-base
echo "$host_version" >"$prefix/.complete"
rm -rf "$work"
say "Qt $upstream for Windows is in $prefix" \
    "(fetched, configured, built and installed in $((built - started)) s)"
echo "$prefix"
