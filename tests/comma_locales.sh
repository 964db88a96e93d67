#!/usr/bin/env bash
# Builds the locales whose numbers have a decimal comma, ru_RU.UTF-8 and de_DE.UTF-8, from
# the system's locale sources into a folder of the build, for the tests that run the
# programs under them with LOCPATH naming that folder: no setting of the system changes.
# Each locale is made under a scratch name and renamed into place, so that runs side by
# side or an interrupted one never leave half a locale; one already there is kept.
# Usage: comma_locales.sh FOLDER
set -euo pipefail
folder=$1
mkdir -p "$folder"
# The Russian locales of the older character sets, KOI8-R and CP1251, are built too: the
# terminal program must refuse them rather than write UTF-8 to a terminal that reads another.
for name in ru_RU.UTF-8 de_DE.UTF-8 ru_RU.KOI8-R ru_RU.CP1251; do
  locale=${name%%.*}
  charset=${name#*.}
  target="$folder/$name"
  if [ ! -d "$target" ]; then
    scratch=$(mktemp -d "$folder/.$locale.XXXXXX")
    # localedef exits with 1 when it only warns; the check below tells whether it worked.
    localedef -i "$locale" -f "$charset" "$scratch/$name" || [ $? -eq 1 ]
    mv -T "$scratch/$name" "$target" 2>/dev/null || [ -d "$target" ]
    rm -rf "$scratch"
  fi
  point=$(LOCPATH="$folder" LC_ALL="$name" locale decimal_point 2>&1)
  if [ "$point" != "," ]; then
    echo "comma_locales.sh: $name in $folder has the decimal mark \"$point\", not \",\"" >&2
    exit 1
  fi
done
echo "comma_locales.sh: ru_RU.UTF-8, de_DE.UTF-8, ru_RU.KOI8-R and ru_RU.CP1251 in $folder"
