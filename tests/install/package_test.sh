#!/usr/bin/env bash
# Builds the Debian package from a build folder, installs it, runs both programs from their
# installed places, removes it and checks that nothing of it stays behind.
#   package_test.sh BUILD_DIR VERSION
# The package is always unpacked into a scratch root and run from there (which shows that
# an installed program finds its data relative to itself). As root, or with passwordless
# sudo, it is also installed on the machine with dpkg -i and removed with dpkg -r; a
# machine where quillon is already installed is left alone. Exits 77 (skipped) when cpack
# or dpkg-deb is missing.
set -euo pipefail

build_dir=$(cd "$1" && pwd)
version=$2

for tool in cpack dpkg-deb dpkg-shlibdeps; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (dpkg-dev, cmake)"
    exit 77
  fi
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A 300-base target and two primers facing each other: one product, bases 21 to 252.
cat >"$scratch/target.fasta" <<'FASTA'
>tiny test target
CAACCAACGCAGTGGTGGCCGGCGTCTTTATGTGTTATACCCAGTCAATAATGTCCGACGGCGTTGTAGTCATTTAGAGAATAGC
TTTAATATCTGAAAGTTGAGTGATTAGTACGCTGGCGTGAGCGACATGCGAGGTTATAACTCCGGTCATCGTTAGGCGGCATCAAG
CATCCGCAGTCTCGCCTTTTCTATGTCATGTCAATTAGTTGTTTTACGTTGTACCCTATGGTGCGTAGCGCGGCTCCTACCTTCGT
TTTCGTGGTGGACTCCACGGCCTGTCCTGCCGAAGACAGTGGG
FASTA
cat >"$scratch/primers.fasta" <<'FASTA'
>left
GGCGTCTTTATGTGTTATACCC
>right
GGTAGGAGCCGCGCTACGCACC
FASTA

# The same target with a SNP, its base 150 (a G) in lower case, for the enzyme markers.
{
  echo ">snp"
  sed 1d "$scratch/target.fasta" | tr -d '\n' |
    awk '{ print substr($0, 1, 149) tolower(substr($0, 150, 1)) substr($0, 151) }'
} >"$scratch/snp.fasta"

# Both programs answer from `root` (empty: the machine's own /usr).
check_programs() {
  local root=$1
  local answer
  answer=$("$root/usr/bin/quillon" --version) || fail "quillon --version failed"
  [ "$answer" = "Quillon $version" ] || fail "quillon --version said '$answer'"
  answer=$("$root/usr/bin/quillon-cli" pcr --target "$scratch/target.fasta" \
    --primers "$scratch/primers.fasta") || fail "quillon-cli pcr failed"
  # record forward reverse start end size ...
  echo "$answer" | awk -F'\t' '!/^#/ && $4 == 21 && $5 == 252 && $6 == 232 { found = 1 }
    END { exit !found }' || fail "quillon-cli pcr did not find the product 21-252: $answer"
  [ -f "$root/usr/share/quillon/REBase_MAIN.txt" ] || fail "no REBASE data under $root/usr/share"
  # The enzyme markers read the shipped REBASE data.
  "$root/usr/bin/quillon-cli" dcaps --target "$scratch/snp.fasta" --subst a >/dev/null ||
    fail "quillon-cli dcaps failed"
}

echo "== cpack"
(cd "$build_dir" && cpack -G DEB -B "$scratch/package" >"$scratch/cpack.log" 2>&1) ||
  { cat "$scratch/cpack.log"; fail "cpack failed"; }
package=$(ls "$scratch"/package/quillon_*.deb)
depends=$(dpkg-deb --field "$package" Depends)
echo "$(basename "$package"): $(du -k "$package" | cut -f1) kB"
echo "Depends: $depends"
echo "$depends" | grep -q 'libqt6widgets6' || fail "the dependencies name no Qt: '$depends'"
echo "$depends" | grep -q 'libc6' || fail "the dependencies name no C library: '$depends'"

# Every file the package holds, as installed paths.
dpkg-deb --fsys-tarfile "$package" | tar -t | sed -n 's|^\./|/|; /[^/]$/p' | sort >"$scratch/files"
for expected in /usr/bin/quillon /usr/bin/quillon-cli /usr/share/quillon/REBase_MAIN.txt \
  /usr/share/man/man1/quillon.1.gz /usr/share/man/man1/quillon-cli.1.gz \
  /usr/share/applications/io.github.quillon.Quillon.desktop \
  /usr/share/metainfo/io.github.quillon.Quillon.metainfo.xml \
  /usr/share/mime/packages/io.github.quillon.Quillon.xml \
  /usr/share/icons/hicolor/scalable/apps/io.github.quillon.Quillon.svg \
  /usr/share/icons/hicolor/48x48/apps/io.github.quillon.Quillon.png \
  /usr/share/doc/quillon/help/en.html; do
  grep -qx "$expected" "$scratch/files" || fail "the package lacks $expected"
done

echo "== programs run from a scratch root"
dpkg-deb -x "$package" "$scratch/root"
check_programs "$scratch/root"

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  if sudo -n true 2>/dev/null; then
    sudo=(sudo -n)
  else
    echo "Neither root nor passwordless sudo: dpkg -i and dpkg -r left out"
    exit 0
  fi
fi
if dpkg-query -W -f='${Status}' quillon 2>/dev/null | grep -q "install ok installed"; then
  echo "quillon is already installed on this machine: dpkg -i and dpkg -r left out"
  exit 0
fi

echo "== dpkg -i"
"${sudo[@]}" dpkg -i "$package" >"$scratch/dpkg.log" 2>&1 ||
  { cat "$scratch/dpkg.log"; "${sudo[@]}" dpkg -r quillon >/dev/null 2>&1 || true
    fail "dpkg -i failed"; }
check_programs ""
# The desktop learns the file types from the package, through shared-mime-info's trigger.
mime_type=/usr/share/mime/application/x-quillon-primer-list.xml
if command -v update-mime-database >/dev/null; then
  [ -f "$mime_type" ] || fail "the MIME database does not know the primer lists after dpkg -i"
fi
man -w quillon-cli >/dev/null 2>&1 || [ ! -x /usr/bin/man ] || fail "man does not find quillon-cli"

echo "== dpkg -r"
"${sudo[@]}" dpkg -r quillon >"$scratch/dpkg.log" 2>&1 || { cat "$scratch/dpkg.log"; fail "dpkg -r failed"; }
if dpkg-query -W -f='${Status}' quillon 2>/dev/null | grep -qv "not-installed"; then
  fail "dpkg still knows quillon: $(dpkg-query -W -f='${Status}' quillon)"
fi
while read -r file; do
  [ ! -e "$file" ] || fail "$file is left after dpkg -r"
done <"$scratch/files"
for folder in /usr/share/quillon /usr/share/doc/quillon "$mime_type"; do
  [ ! -e "$folder" ] || fail "$folder is left after dpkg -r"
done
echo "Installed and removed cleanly"
