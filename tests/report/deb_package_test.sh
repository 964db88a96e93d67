#!/usr/bin/env bash
# Builds the Debian package from a build folder and checks it: both programs and both
# manual pages where Debian keeps them, the ncurses runtime among the dependencies, the
# installed report program runs, and the pages render without a warning.
# Usage: deb_package_test.sh BUILD_DIR
set -euo pipefail
build=$1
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
listing=$(dpkg-deb -c "$deb")
for path in ./usr/bin/cluster-tutor ./usr/bin/cluster-tutor-report \
            ./usr/share/man/man1/cluster-tutor.1.gz ./usr/share/man/man1/cluster-tutor-report.1.gz; do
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
version=$("$tmp/root/usr/bin/cluster-tutor-report" --version)
[ "$version" = "cluster-tutor-report $(dpkg-deb -f "$deb" Version)" ] ||
  { echo "installed report program says: $version" >&2; status=1; }

for page in "$tmp"/root/usr/share/man/man1/*.1.gz; do
  warnings=$(zcat "$page" | groff -k -man -Tutf8 -ww -z 2>&1)
  if [ -n "$warnings" ]; then
    echo "$(basename "$page"): $warnings" >&2
    status=1
  fi
done
exit $status
