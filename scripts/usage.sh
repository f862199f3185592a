# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
#
# The usage of the project's commands, read from the comment at the head of each; sourced by them
# before they do anything else.
#
#     usage FILE                          prints FILE's head comment, without the #! line and the
#                                         licence lines
#     usage_answer_help FILE ARGUMENTS... with -h or --help among ARGUMENTS: prints the usage on
#                                         stdout and exits 0
#     usage_refuse FILE [MESSAGE]         prints MESSAGE and the usage on stderr and exits 2

usage() {
    awk 'NR == 1 && /^#!/ { next }
         !started && (/^# SPDX-/ || /^#?[[:space:]]*$/) { next }
         !/^#/ { exit }
         { started = 1; sub(/^# ?/, ""); print }' "$1"
}

usage_answer_help() {
    local file=$1 argument
    shift
    for argument in "$@"; do
        if [[ $argument == -h || $argument == --help ]]; then
            usage "$file"
            exit 0
        fi
    done
}

usage_refuse() {
    [[ -n ${2:-} ]] && echo "${1##*/}: $2" >&2
    usage "$1" >&2
    exit 2
}
