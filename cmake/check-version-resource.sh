#!/usr/bin/env bash
# Compiles the Windows version resource script with windres and checks that the
# compiled record says what Windows is meant to show: the fixed version numbers,
# the translation, and each string, read back as the UTF-16LE that Windows reads.
#
#   check-version-resource.sh WINDRES RC_FILE RES_FILE VERSION LANG_CODEPAGE \
#       NAME=VALUE... [-- WINDRES_ARGUMENT...]
#
# VERSION is major.minor ("1.00"): the strings must say it as it is written, the
# fixed numbers must be major,minor,0,0. LANG_CODEPAGE is the string block's name
# ("041904E3"), which the translation must match.
set -euo pipefail

windres="$1" rc_file="$2" res_file="$3" version="$4" lang_codepage="$5"
shift 5
expected=()
while (($#)) && [[ "$1" != "--" ]]; do
    expected+=("$1")
    shift
done
(($#)) && shift
windres_arguments=("$@")

"$windres" "${windres_arguments[@]}" --input-format=rc --output-format=res \
    -i "$rc_file" -o "$res_file"

# Every byte as " xx", so that a pattern can only match on a byte boundary.
bytes() { od -An -v -tx1 | tr -s ' \n' ' ' | sed 's/ $//'; }
utf16() { printf '%s' "$1" | iconv -f UTF-8 -t UTF-16LE | bytes; }
word() { printf ' %02x %02x' $(($1 & 0xff)) $(($1 >> 8)); }

resource="$(bytes <"$res_file")"
failures=0
expect() {
    local what="$1" pattern="$2"
    if [[ "$resource" =~ $pattern ]]; then
        echo "ok: $what"
    else
        echo "MISSING: $what" >&2
        failures=$((failures + 1))
    fi
}

major=$((10#${version%%.*}))
minor=$((10#${version#*.}))
# VS_FIXEDFILEINFO: signature, structure version, then the file and the product
# version, each as a most and a least significant double word of 16-bit words.
fixed="$(word "$minor")$(word "$major")$(word 0)$(word 0)"
expect "fixed file and product version $major,$minor,0,0" \
    " bd 04 ef fe 00 00 01 00$fixed$fixed"

# A String is its key, a terminating zero, padding to 32 bits, then its value.
# An odd key length gets the padding, so one more zero word may stand between them.
string_pattern() {
    printf '%s 00 00( 00 00)?%s 00 00' "$(utf16 "$1")" "$(utf16 "$2")"
}
expect "string block $lang_codepage" "$(utf16 "$lang_codepage") 00 00"
for pair in "${expected[@]}" "FileVersion=$version" "ProductVersion=$version"; do
    expect "${pair%%=*} \"${pair#*=}\"" "$(string_pattern "${pair%%=*}" "${pair#*=}")"
done
language=$((16#${lang_codepage:0:4}))
codepage=$((16#${lang_codepage:4:4}))
expect "translation $lang_codepage" "$(utf16 Translation) 00 00( 00 00)?$(word "$language")$(word "$codepage")"

if ((failures)); then
    echo "$failures part(s) of the version record missing from $res_file" >&2
    exit 1
fi
