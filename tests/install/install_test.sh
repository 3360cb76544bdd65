#!/usr/bin/env bash
# Installs the build into a fresh prefix and builds the Debian package, then runs the installed
# program from each: the command line, the sample client, the desktop from its desktop entry and
# the answer-file type. The package is checked with lintian, with its copyright, changelog and
# dbgsym package.
#   install_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src="$1"
build="$2"
work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
sample_name="Whitfield, Robert and Margaret.qv7"

# Runs an installed tree (ROOT/usr/...) the way a user would.
check_tree() {
  local label="$1" prefix="$2"
  local exe="$prefix/bin/arbor7" share="$prefix/share"
  echo "== $label: $prefix"
  [ -x "$exe" ] || fail "$label: no program in bin"
  for f in arbor7/psf/page2.psf arbor7/templates/page15.rtf "arbor7/samples/$sample_name" \
           applications/com.quorvane.Arbor7.desktop metainfo/com.quorvane.Arbor7.metainfo.xml \
           mime/packages/com.quorvane.Arbor7.xml icons/hicolor/scalable/apps/com.quorvane.Arbor7.svg \
           icons/hicolor/48x48/apps/com.quorvane.Arbor7.png icons/hicolor/256x256/apps/com.quorvane.Arbor7.png; do
    [ -e "$share/$f" ] || fail "$label: share/$f is missing"
  done
  for f in arbor7/help/index.html arbor7/arbor7.pdf; do
    [ -e "$share/$f" ] || fail "$label: share/$f is missing"
  done
  desktop-file-validate "$share/applications/com.quorvane.Arbor7.desktop"
  appstreamcli validate --no-net "$share/metainfo/com.quorvane.Arbor7.metainfo.xml" >/dev/null

  "$exe" --help | grep -q "assemble" || fail "$label: --help does not list the commands"
  local home="$work/home-$label" out="$work/out-$label"
  mkdir -p "$home" "$out"
  # Outside the build tree the program reads only its installed data.
  HOME="$home" "$exe" assemble "$share/arbor7/samples/$sample_name" --page 15 --out "$out/will.rtf" \
    --today 2026-12-13 || fail "$label: assemble of the installed sample failed"
  grep -q "Robert James Whitfield" "$out/will.rtf" || fail "$label: the will does not name the client"

  # The file type: a .qv7 file is an Arbor7 answer file, and Arbor7 opens it.
  local data="$work/xdg-$label"
  mkdir -p "$data"
  cp -r "$share/mime" "$share/applications" "$data/"
  update-mime-database "$data/mime" >/dev/null 2>&1
  update-desktop-database "$data/applications" >/dev/null 2>&1 || true
  # What file managers read: the compiled globs and magic, and the desktop database.
  grep -q "application/x-arbor7-answers:\*\.qv7" "$data/mime/globs2" \
    || fail "$label: *.qv7 is not registered as an answer file"
  grep -q "application/x-arbor7-answers" "$data/mime/magic" \
    || fail "$label: answer files are not recognised by their first line"
  grep -q "application/x-arbor7-answers=com.quorvane.Arbor7.desktop" "$data/applications/mimeinfo.cache" \
    || fail "$label: the desktop entry does not open answer files"

  # The desktop, started from its desktop entry on the sample, finds its page definitions.
  local exec_line
  exec_line="$(sed -n 's/^Exec=//p' "$share/applications/com.quorvane.Arbor7.desktop")"
  [ "${exec_line%% *}" = "arbor7" ] || fail "$label: Exec starts '$exec_line'"
  local display=":$((90 + RANDOM % 400))"
  Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  sleep 1
  DISPLAY="$display" HOME="$home" PATH="$prefix/bin:$PATH" QT_QPA_PLATFORM=xcb \
    "$prefix/bin/arbor7" "$share/arbor7/samples/$sample_name" >"$work/desktop-$label.log" 2>&1 &
  local app=$!
  local seen=""
  for _ in $(seq 1 60); do
    if DISPLAY="$display" xwininfo -root -tree 2>/dev/null | grep -q "Whitfield, Robert and Margaret"; then
      seen=1; break
    fi
    kill -0 "$app" 2>/dev/null || break
    sleep 0.5
  done
  if [ -n "${ARBOR7_INSTALL_SHOT:-}" ]; then
    DISPLAY="$display" import -window root "$ARBOR7_INSTALL_SHOT-$label.png" 2>/dev/null || true
  fi
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
  [ -n "$seen" ] || { cat "$work/desktop-$label.log" >&2; fail "$label: no window shows the sample client"; }
  ! grep -qi "cannot open\|not found\|could not" "$work/desktop-$label.log" \
    || { cat "$work/desktop-$label.log" >&2; fail "$label: the desktop complained"; }
  echo "ok: $label"
}

cmake --install "$build" --prefix "$work/prefix/usr" >/dev/null
check_tree install "$work/prefix/usr"

(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null)
deb="$(ls "$work"/package/arbor7_*.deb)"
depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
case "$depends" in *libqt6widgets6*) ;; *) fail "the package's dependencies were not computed: $depends" ;; esac
case "$depends" in *libreoffice-writer*) ;; *) fail "the package does not depend on LibreOffice Writer" ;; esac
case "$(dpkg-deb -f "$deb" Recommends)" in *pdf-viewer*) ;; *) fail "the package does not recommend a PDF viewer" ;; esac
dpkg-deb -x "$deb" "$work/root"

# Debian's copyright file, machine-readable, and the changelog of this version, compressed
# reproducibly (no name or time in the gzip header).
doc="$work/root/usr/share/doc/arbor7"
[ -f "$doc/copyright" ] || fail "the package has no copyright file"
head -1 "$doc/copyright" | grep -q "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" \
  || fail "the copyright file is not in the machine-readable format"
grep -q "^Upstream-Name: arbor7$" "$doc/copyright" || fail "the copyright file does not name arbor7"
[ -f "$doc/changelog.gz" ] || fail "the package has no changelog.gz"
gzip -9n -c "$src/data/debian/changelog" | cmp -s - "$doc/changelog.gz" \
  || fail "changelog.gz is not the changelog compressed with gzip -9n"
version="$(dpkg-deb -f "$deb" Version)"
changelog_version="$(zcat "$doc/changelog.gz" | dpkg-parsechangelog -l - -S Version)"
[ "$changelog_version" = "$version" ] \
  || fail "the changelog's latest entry is $changelog_version, the package is $version"

# The manual page lists every command that --help lists.
man_page="$work/root/usr/share/man/man1/arbor7.1.gz"
[ -f "$man_page" ] || fail "the package has no manual page"
gzip -9n -c "$src/data/man/arbor7.1" | cmp -s - "$man_page" \
  || fail "the manual page is not data/man/arbor7.1 compressed with gzip -9n"
man_text="$(zcat "$man_page")"
commands="$("$work/root/usr/bin/arbor7" --help | sed -n '/^Commands:/,/^$/s/^  \([a-z-]*\) .*/\1/p' | sort -u)"
[ -n "$commands" ] || fail "no commands found in --help"
for command in $commands; do
  grep -qF ".BI \"${command//-/\\-} " <<<"$man_text" || fail "the manual page does not describe $command"
done

# The program is stripped; its debug symbols are in arbor7-dbgsym, under its build ID.
exe="$work/root/usr/bin/arbor7"
file "$exe" | grep -q ", stripped" || fail "the packaged program is not stripped: $(file "$exe")"
! readelf -S "$exe" | grep -q -E "\.debug_|\.symtab" || fail "the packaged program has debug sections or symbols"
dbgsym="$(ls "$work"/package/arbor7-dbgsym_*.ddeb 2>/dev/null)" || fail "no arbor7-dbgsym package"
[ "$(dpkg-deb -f "$dbgsym" Package)" = "arbor7-dbgsym" ] || fail "the dbgsym package is misnamed"
case "$(dpkg-deb -f "$dbgsym" Depends)" in "arbor7 (= $version)") ;; *) fail "arbor7-dbgsym does not depend on this arbor7" ;; esac
build_id="$(readelf -n "$exe" | sed -n 's/.*Build ID: //p')"
[ -n "$build_id" ] || fail "the packaged program has no build ID"
dpkg-deb -x "$dbgsym" "$work/dbgsym"
debug_file="$work/dbgsym/usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug"
[ -f "$debug_file" ] || fail "arbor7-dbgsym has no symbols for the packaged program's build ID $build_id"
readelf -S "$debug_file" | grep -q "\.debug_info" || fail "arbor7-dbgsym's file holds no debug information"
# Its md5sums name the installed paths, as debsums and dpkg --verify read them.
(cd "$work/dbgsym" && dpkg-deb -I "$dbgsym" md5sums | md5sum --quiet -c -) || fail "arbor7-dbgsym's md5sums are wrong"

# Debian's package checks: no errors (warnings are printed).
for p in "$deb" "$dbgsym"; do
  lint_rc=0
  lint="$(lintian --fail-on error --display-level ">=warning" "$p" 2>&1)" || lint_rc=$?
  printf '%s\n' "$lint" | grep -v "running with root privileges" || true
  [ "$lint_rc" -eq 0 ] || fail "lintian finds errors in $(basename "$p")"
done
check_tree package "$work/root/usr"
