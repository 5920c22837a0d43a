#!/usr/bin/env bash
# Builds the Debian package of the build into a scratch directory and checks what it holds,
# what it depends on and what lintian says of it, without installing it.
# Usage: debian_package_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log" >&2
  exit 1
}
package=$(ls "$work"/ovrolestat_*.deb)
contents=$(dpkg-deb --contents "$package")
for file in ./usr/bin/ovrolestat ./usr/bin/ovhost ./usr/lib/ovhost/plugins/libOVRoleStat.so \
            ./usr/share/ovrolestat/OVRoleStat.orl ./usr/share/ovrolestat/OVStd.orl ./usr/share/man/man1/ovrolestat.1.gz \
            ./usr/share/man/man1/ovhost.1.gz ./usr/share/applications/ovhost.desktop \
            ./usr/share/icons/hicolor/scalable/apps/ovhost.svg ./usr/share/doc/ovrolestat/copyright ./usr/share/doc/ovrolestat/changelog.gz; do
  grep -qF " $file" <<<"$contents" || { echo "the package lacks $file" >&2; echo "$contents" >&2; exit 1; }
done
depends=$(dpkg-deb --field "$package" Depends)
for library in libicu libxml2 libxslt1.1 libqt6widgets6 libqt6webenginecore6-bin; do
  grep -q "$library" <<<"$depends" || { echo "the package does not depend on $library: $depends" >&2; exit 1; }
done
# lintian's errors fail the package; its warnings are printed for the packager to read.
lintian --fail-on error --tag-display-limit 0 "$package" >"$work/lintian.log" 2>&1 || {
  echo "lintian finds errors in the package:" >&2
  cat "$work/lintian.log" >&2
  exit 1
}
cat "$work/lintian.log"
echo "$package: $depends"
