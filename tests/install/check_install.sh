#!/usr/bin/env bash
# Installs a build into a temporary DESTDIR and checks what a Linux system
# gets from it: the tree, the desktop files as the desktop's own tools read
# them, the programs running from the installed tree alone, the help and the
# manual page.
# usage: check_install.sh BUILD_DIR VERSION [CMAKE]
set -uo pipefail
build=$1
version=$2
cmake=${3:-cmake}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
tree=$root/usr
status=0
fail() {
  echo "FAIL: $*" >&2
  status=1
}

DESTDIR=$root "$cmake" --install "$build" --prefix /usr >"$work/install.log" 2>&1 || {
  cat "$work/install.log" >&2
  exit 1
}

app=org.marvik.Marvik
mime=application/x-marvik-label
for f in bin/marvik bin/marvik-cli share/marvik/labels.dls share/marvik/Languages/marvik-en.ini \
  share/marvik/Languages/marvik-es.ini share/marvik/Help/marvik.css share/marvik/examples/tickets.eti \
  share/applications/$app.desktop share/metainfo/$app.metainfo.xml share/mime/packages/marvik.xml \
  share/icons/hicolor/scalable/apps/$app.svg share/icons/hicolor/scalable/mimetypes/${mime/\//-}.svg \
  share/man/man1/marvik-cli.1.gz; do
  [ -e "$tree/$f" ] || fail "$f is not installed"
done
[ -x "$tree/bin/marvik" ] && [ -x "$tree/bin/marvik-cli" ] || fail "the programs are not executable"

# The desktop files, as the desktop reads them, and naming one another.
desktop=$tree/share/applications/$app.desktop
desktop-file-validate "$desktop" >"$work/desktop.log" 2>&1 || { cat "$work/desktop.log" >&2; fail "desktop-file-validate"; }
grep -qx "Exec=marvik %F" "$desktop" || fail "the desktop entry does not open files with marvik"
grep -qx "MimeType=$mime;" "$desktop" || fail "the desktop entry does not name $mime"
grep -qx "Icon=$app" "$desktop" || fail "the desktop entry's icon is not $app"
appstreamcli validate --no-net "$tree/share/metainfo/$app.metainfo.xml" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log" >&2; fail "appstreamcli validate"; }
grep -q "<launchable type=\"desktop-id\">$app.desktop</launchable>" "$tree/share/metainfo/$app.metainfo.xml" ||
  fail "the metainfo does not launch $app.desktop"
for svg in "$tree"/share/icons/hicolor/scalable/*/*.svg; do xmllint --noout "$svg" || fail "$svg is not XML"; done

# The file type: well-formed, accepted by the MIME database, and its magic
# matches the labels this program writes.
xmllint --noout "$tree/share/mime/packages/marvik.xml" || fail "the MIME type is not XML"
mkdir -p "$work/mime/packages"
cp "$tree/share/mime/packages/marvik.xml" "$work/mime/packages/"
update-mime-database "$work/mime" >/dev/null 2>&1 || fail "update-mime-database refuses the MIME type"
grep -qx "50:$mime:\*.eti" "$work/mime/globs2" || fail "*.eti is not $mime"
magic=$(od -An -tx1 -v "$work/mime/magic" | tr -d ' \n')
for label in "$tree"/share/marvik/examples/*.eti; do
  lead=$(head -c4 "$label" | od -An -tx1 | tr -d ' \n')
  [[ $magic == *"$lead"* ]] || fail "the magic of $mime misses $(basename "$label") (it starts with $lead)"
done

# The installed programs find their files from the installed tree: nothing
# may point them elsewhere.
run() { env -u MARVIK_LANGUAGES -u MARVIK_PATHDATA ASAN_OPTIONS=detect_leaks=0 HOME="$work/home" "$@"; }
mkdir -p "$work/home" "$work/data"
[ "$(run "$tree/bin/marvik-cli" --version)" = "MARVIK $version" ] || fail "marvik-cli --version is not MARVIK $version"
run "$tree/bin/marvik-cli" render "$tree/share/marvik/examples/tickets.eti" -o "$work/tickets.png" \
  --data-root "$work/data" || fail "the installed marvik-cli cannot render a label"
[ "$(head -c4 "$work/tickets.png" | od -An -c | tr -d ' ')" = "211PNG" ] || fail "render wrote no PNG"
# A new data folder gets the sheet list shipped in share/marvik.
cmp -s "$work/data/Data/labels.dls" "$tree/share/marvik/labels.dls" ||
  fail "the installed marvik-cli did not find share/marvik/labels.dls"

# Help: each language names an installed contents page; the contents of both
# languages link the same pages and topics; every link leads somewhere.
help=$tree/share/marvik/Help
for ini in "$tree"/share/marvik/Languages/*.ini; do
  file=$(sed -n 's/^helpfile=\(.*\)\r\?$/\1/p' "$ini")
  [ -f "$help/$file" ] || fail "$(basename "$ini") names the help file \"$file\", which is not installed"
done
links() { grep -o 'href="[a-z]*/[^"#]*' "$1" | sed 's/^href="[a-z]*\///' | sort -u; }
ids() { grep -o 'id="H[0-9]*"' "$1" | sort; }
[ "$(links "$help/MARVIK-en.html")" = "$(links "$help/MARVIK-es.html")" ] ||
  fail "the English and Spanish contents link different pages"
[ "$(ids "$help/MARVIK-en.html")" = "$(ids "$help/MARVIK-es.html")" ] ||
  fail "the English and Spanish contents hold different topics"
[ -n "$(ids "$help/MARVIK-en.html")" ] || fail "the contents hold no topics"
for page in $(links "$help/MARVIK-en.html"); do
  for lang in en es; do [ -f "$help/$lang/$page" ] || fail "help page $lang/$page is missing"; done
done
while IFS= read -r page; do
  dir=$(dirname "$page")
  for link in $(grep -o 'href="[^"]*"' "$page" | sed 's/^href="//;s/"$//'); do
    case $link in http:* | https:* | mailto:*) continue ;; esac
    file=${link%%#*}
    target=$dir/$file
    [ -n "$file" ] || target=$page
    if [ ! -f "$target" ]; then
      fail "${page#"$help"/} links $link, which is missing"
    elif [[ $link == *#* ]] && ! grep -q "id=\"${link#*#}\"" "$target"; then
      fail "${page#"$help"/} links $link, which has no such place"
    fi
  done
done < <(find "$help" -name '*.html')

# The manual page renders without complaint and explains every option --help names.
man_page=$tree/share/man/man1/marvik-cli.1.gz
MANWIDTH=80 man --warnings -l "$man_page" >"$work/man.txt" 2>"$work/man.log" || fail "man -l fails"
[ -s "$work/man.log" ] && { cat "$work/man.log" >&2; fail "man -l warns"; }
grep -q "marvik-cli" "$work/man.txt" || fail "the manual page renders empty"
grep -q "MARVIK $version" "$work/man.txt" || fail "the manual page is not of MARVIK $version"
zcat "$man_page" | sed 's/\\-/-/g' >"$work/man.src"
for option in $(run "$tree/bin/marvik-cli" --help | grep -o -- '^  --\?[a-z][a-z-]*' | sort -u); do
  grep -q -- "$option\b" "$work/man.src" || fail "the manual page does not explain $option"
done

exit $status
