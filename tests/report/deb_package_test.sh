#!/usr/bin/env bash
# Builds the Debian package from a build folder and checks it: lintian finds no error and
# no warning; both programs, both manual pages, the copyright, the changelog and every
# example task where Debian keeps them; the ncurses runtime among the dependencies; the
# changelog's latest entry and both installed programs name the package's version; the
# copyright file carries the licence text of LICENSE; the pages render without a warning.
# Usage: deb_package_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp" >"$tmp/cpack.log" 2>&1; then
  cat "$tmp/cpack.log" >&2
  exit 1
fi
debs=("$tmp"/*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "expected one .deb, found: ${debs[*]}" >&2; exit 1; }
deb=${debs[0]}

status=0
# Errors and warnings fail; informational tags are shown (in a sanitizer build the missing
# hardening of its programs is one) and left to the reader.
if ! tags=$(lintian --fail-on error,warning --display-info "$deb" 2>"$tmp/lintian.err"); then
  echo "lintian on $(basename "$deb"):" >&2
  printf '%s\n' "$tags" >&2
  grep -v 'running with root privileges' "$tmp/lintian.err" >&2 || true
  status=1
elif [ -n "$tags" ]; then
  printf 'lintian, informational only:\n%s\n' "$tags"
fi

doc=./usr/share/doc/cluster-tutor
expected=(./usr/bin/cluster-tutor ./usr/bin/cluster-tutor-report
          ./usr/share/man/man1/cluster-tutor.1.gz ./usr/share/man/man1/cluster-tutor-report.1.gz
          "$doc/copyright" "$doc/changelog.gz" "$doc/examples/README.md")
for example in "$source"/examples/*.txt; do
  expected+=("$doc/examples/$(basename "$example")")
done
listing=$(dpkg-deb -c "$deb")
for path in "${expected[@]}"; do
  if ! grep -q -- " $path\$" <<<"$listing"; then
    echo "dpkg-deb -c does not list $path" >&2
    status=1
  fi
done

depends=$(dpkg-deb -f "$deb" Depends)
if ! grep -q 'libncursesw6' <<<"$depends"; then
  echo "Depends names no ncurses runtime: $depends" >&2
  status=1
fi

dpkg-deb -x "$deb" "$tmp/root"
package_version=$(dpkg-deb -f "$deb" Version)
for program in cluster-tutor cluster-tutor-report; do
  version=$("$tmp/root/usr/bin/$program" --version </dev/null)
  [ "$version" = "$program $package_version" ] ||
    { echo "installed $program --version says: $version" >&2; status=1; }
done
zcat "$tmp/root/$doc/changelog.gz" >"$tmp/changelog"
changelog_version=$(dpkg-parsechangelog -l "$tmp/changelog" -S Version)
[ "$changelog_version" = "$package_version" ] ||
  { echo "the changelog's latest entry is $changelog_version, the package $package_version" >&2
    status=1; }

# The copyright file's Expat paragraph, unindented and with its " ." lines empty again,
# is the licence text of LICENSE from its first sentence on.
licence_in_copyright=$(awk 'BEGIN { RS = "" } /^License: Expat\n/' "$tmp/root/$doc/copyright" |
  sed -e 1d -e 's/^ //' -e 's/^\.$//')
licence=$(sed -n '/^Permission is hereby granted/,$p' "$source/LICENSE")
if [ "$licence_in_copyright" != "$licence" ]; then
  echo "the copyright file's Expat text is not the text of LICENSE:" >&2
  diff <(printf '%s\n' "$licence") <(printf '%s\n' "$licence_in_copyright") >&2 || true
  status=1
fi
grep -q '^Files: \*$' "$tmp/root/$doc/copyright" &&
  grep -q '^Copyright: [0-9]\{4\} the cluster-tutor authors$' "$tmp/root/$doc/copyright" ||
  { echo "the copyright file names no copyright of the cluster-tutor authors for all files" >&2
    status=1; }

for page in "$tmp"/root/usr/share/man/man1/*.1.gz; do
  warnings=$(zcat "$page" | groff -k -man -Tutf8 -ww -z 2>&1)
  if [ -n "$warnings" ]; then
    echo "$(basename "$page"): $warnings" >&2
    status=1
  fi
done
exit $status
