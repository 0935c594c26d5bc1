# What the scripts in this folder share. Sourced, not run.
set -euo pipefail

# The dot keeps the line breaks in which a folder's name may end, which a command substitution would drop.
root=$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd && echo .)
root=${root%$'\n.'}

# CMake cannot build below a folder whose name holds one of these: its own checks of the compiler and the system fail
# (a double quote, a semicolon, a line break, a bar), it cannot read the presets (a backslash), or it refuses the files
# that the build makes (#, <, >). Nor where the brackets of the path do not pair up: a path is a member of the lists in
# which it finds the compiler's folders, and it splits a list only where the brackets before a semicolon pair up.
# Better said at once, and with the folder, than as a failure deep in configuring.
refuse_unbuildable_root() {
    local character name before after components component balance folder
    local opened=${root//[^\[]/} closed=${root//[^\]]/}
    for character in '"' '\' ';' $'\n' '|' '#' '<' '>'; do
        [[ $root == *"$character"* ]] || continue
        case $character in
            '"') name='a double quote (")' ;;
            '\') name='a backslash (\)' ;;
            ';') name='a semicolon (;)' ;;
            $'\n') name='a line break' ;;
            *) name="the character $character" ;;
        esac
        before=${root%%"$character"*} after=${root#"$before"}
        refuse_root "$before${after%%/*}" "$name in the name of a folder"
    done
    if ((${#opened} != ${#closed})); then
        # The folder from which on they no longer pair up.
        IFS=/ read -ra components <<<"${root#/}"
        before= balance=0 folder=
        for component in "${components[@]}"; do
            before+=/$component
            opened=${component//[^\[]/} closed=${component//[^\]]/}
            balance=$((balance + ${#opened} - ${#closed}))
            if ((balance == 0)); then
                folder=
            elif [[ -z $folder ]]; then
                folder=$before
            fi
        done
        refuse_root "$folder" "a path whose brackets [ and ] do not pair up"
    fi
}

# refuse_root FOLDER WHAT: ends the script, since CMake cannot take WHAT in the path of FOLDER.
refuse_root() {
    echo "Vantrel cannot be built below $1: CMake cannot take $2. Move or rename it." >&2
    exit 1
}
refuse_unbuildable_root

# A relative TMPDIR names a folder from where the script was started, but the build and the tests run in folders of
# their own.
if [[ -n ${TMPDIR:-} && $TMPDIR != /* ]]; then
    export TMPDIR=$PWD/$TMPDIR
fi

# install_packages PURPOSE...: installs what scripts/packages lists for those purposes and is not there yet.
install_packages() {
    local purpose package missing=() sudo=()
    for purpose in "$@"; do
        for package in $(sed -n "s/^$purpose //p" "$root/scripts/packages"); do
            if ! dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed'; then
                missing+=("$package")
            fi
        done
    done
    if ((${#missing[@]} == 0)); then
        return
    fi
    if ! command -v apt-get >/dev/null; then
        echo "No apt-get here; going on in the hope that the likes of these are installed: ${missing[*]}" >&2
        return
    fi
    if ((EUID != 0)); then
        sudo=(sudo)
    fi
    echo "Installing the Debian packages: ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -qq >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# configure CMAKE-ARGUMENTS...: configures a build with a temporary folder inside build/. CMake reads the compiler's
# folders from what the compiler says of its temporary files, and misreads them below a TMPDIR that holds a quote, a
# semicolon or a bracket that does not pair up.
configure() {
    mkdir -p "$root/build/tmp"
    TMPDIR=$root/build/tmp cmake "$@"
}

# use_writable_compiler_cache: the presets compile through ccache, which fails every compile where it cannot make its
# cache, as below a HOME that may not be written (read-only, the /nonexistent of system users, a sandbox). There the
# build keeps a cache of its own.
use_writable_compiler_cache() {
    local setting folder
    command -v ccache >/dev/null || return 0
    for setting in cache_dir temporary_dir; do
        folder=$(ccache --get-config "$setting") || return 0
        if ! { mkdir -p "$folder" && [[ -w $folder ]]; } 2>/dev/null; then
            export CCACHE_DIR=$root/build/ccache CCACHE_TEMPDIR=$root/build/ccache/tmp
            return
        fi
    done
}

# build_preset PRESET [TARGET...]: configures and builds build/PRESET. With CI set, warnings are errors.
# VANTREL_JOBS, when set, limits the parallel jobs of the build and of the tests.
build_preset() {
    local preset=$1
    shift
    (
        cd "$root"
        use_writable_compiler_cache
        configure --preset "$preset" --log-level=WARNING ${CI:+-DCMAKE_COMPILE_WARNING_AS_ERROR=ON}
        cmake --build --preset "$preset" --parallel "${VANTREL_JOBS:-$(nproc)}" --target "${@:-all}"
    )
}

# source_files: every C++ file of the project, relative to its root.
source_files() {
    (cd "$root" && find src tools data tests benchmarks -name '*.h' -o -name '*.cpp' | sort)
}
