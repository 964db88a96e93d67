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
for locale in ru_RU de_DE; do
  target="$folder/$locale.UTF-8"
  if [ ! -d "$target" ]; then
    scratch=$(mktemp -d "$folder/.$locale.XXXXXX")
    # localedef exits with 1 when it only warns; the check below tells whether it worked.
    localedef -i "$locale" -f UTF-8 "$scratch/$locale.UTF-8" || [ $? -eq 1 ]
    mv -T "$scratch/$locale.UTF-8" "$target" 2>/dev/null || [ -d "$target" ]
    rm -rf "$scratch"
  fi
  point=$(LOCPATH="$folder" LC_ALL="$locale.UTF-8" locale decimal_point 2>&1)
  if [ "$point" != "," ]; then
    echo "comma_locales.sh: $locale.UTF-8 in $folder has the decimal mark \"$point\", not \",\"" >&2
    exit 1
  fi
done
echo "comma_locales.sh: ru_RU.UTF-8 and de_DE.UTF-8 in $folder"
