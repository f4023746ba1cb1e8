#!/usr/bin/env bash
# Checks one of the files that integrate Quillon with the desktop, with the desktop's own
# tools. Exits 77 (skipped) when the tool is missing.
#   desktop_files_test.sh entry    DESKTOP_FILE
#   desktop_files_test.sh metainfo METAINFO_FILE
#   desktop_files_test.sh mime     MIME_XML DESKTOP_FILE METAINFO_FILE
set -euo pipefail

need() {
  if ! command -v "$1" >/dev/null; then
    echo "SKIP: $1 is not installed (package $2)"
    exit 77
  fi
}
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

case "$1" in
  entry)
    need desktop-file-validate desktop-file-utils
    # desktop-file-validate prints hints without failing; a hint is a fault here too.
    report=$(desktop-file-validate "$2" 2>&1) || fail "$report"
    [ -z "$report" ] || fail "$report"
    ;;
  metainfo)
    need appstreamcli appstream
    appstreamcli validate --no-net --explain "$2"
    ;;
  mime)
    need update-mime-database shared-mime-info
    mime_xml=$2 desktop_file=$3 metainfo=$4
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    mkdir -p "$scratch/mime/packages"
    cp "$mime_xml" "$scratch/mime/packages/"
    # update-mime-database reports a malformed file on standard error and goes on.
    errors=$(XDG_DATA_HOME="$scratch" update-mime-database "$scratch/mime" 2>&1 >/dev/null)
    [ -z "$errors" ] || fail "$errors"
    # The types, with the endings the database now gives them.
    types=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$mime_xml" | sort)
    [ "$(echo "$types" | wc -l)" -eq 2 ] || fail "expected two types, found: $types"
    for pair in "application/x-quillon-primer-list:*.qpl" "application/x-quillon-enzyme-list:*.qrl"; do
      grep -qF ":$pair" "$scratch/mime/globs2" || fail "the database lacks $pair"
      [ -f "$scratch/mime/${pair%%:*}.xml" ] || fail "the database did not make ${pair%%:*}"
    done
    grep -q "text/plain" "$scratch/mime/subclasses" || fail "the types are no text"
    # The desktop entry opens exactly these types, and the catalogue lists them.
    entry_types=$(sed -n 's/^MimeType=//p' "$desktop_file" | tr ';' '\n' | sed '/^$/d' | sort)
    [ "$entry_types" = "$types" ] || fail "the desktop entry opens '$entry_types', not '$types'"
    catalogue_types=$(sed -n 's/.*<mediatype>\(.*\)<\/mediatype>.*/\1/p' "$metainfo" | sort)
    [ "$catalogue_types" = "$types" ] || fail "the metainfo lists '$catalogue_types', not '$types'"
    ;;
  *)
    echo "usage: desktop_files_test.sh entry|metainfo|mime FILE..." >&2
    exit 2
    ;;
esac
