#!/usr/bin/env bash
# Builds the Debian packages from this clone: a release build with Debian's
# hardening flags, laid out by the install rules with the prefix /usr, packed
# by CPack into dist/vantrel_<version>_<arch>.deb (the program) and
# dist/vantrel-data_<version>_all.deb (its pictures and sounds). Prints the
# two paths, one a line.
#   tools/make-deb.sh
# VANTREL_DEB_BUILD_DIR picks the build folder (build/package); VANTREL_HOMEPAGE
# the game's web address named in the metainfo. The program is compiled as
# ./play.sh compiles it: a unity build (the sources of a library compiled as
# one), about half the processor time of one file at a time, and CI's package
# run then finds any clash between two sources that such a build would meet.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${VANTREL_DEB_BUILD_DIR:-$root/build/package}
umask 022  # the package's folders and files get Debian's usual modes

fail() { echo "make-deb: $*" >&2; exit 1; }
./tools/setup-deps.sh package  # the build's own packages (compilers, Qt, the asset renderers, dpkg-dev)
for tool in cmake cpack ninja dpkg-buildflags dpkg-shlibdeps dpkg-parsechangelog dpkg-deb; do
  command -v "$tool" >/dev/null || fail "$tool is missing (run tools/setup-deps.sh)"
done

# The version is the project's; the release notes must name it first.
version=$(sed -n 's/^project(Vantrel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || fail "no version in CMakeLists.txt"
noted=$(dpkg-parsechangelog -l packaging/changelog -S Version)
[ "$noted" = "$version" ] || fail "packaging/changelog starts with $noted, the project is $version"
grep -q "<release version=\"$version\"" assets/desktop/org.vantrel.Vantrel.metainfo.xml.in ||
  fail "the AppStream metainfo names no release $version"

# Debian's compiler and linker flags (hardening included); CMake reads the
# preprocessor flags only through CFLAGS/CXXFLAGS.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
export CFLAGS="$CFLAGS $CPPFLAGS" CXXFLAGS="$CXXFLAGS $CPPFLAGS"

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DVANTREL_BUILD_TESTS=OFF -DVANTREL_BUILD_BENCHMARKS=OFF -DVANTREL_WARNINGS_AS_ERRORS=OFF -DCMAKE_UNITY_BUILD=ON \
  -DVANTREL_INSTALL_LINTIAN_OVERRIDES=ON ${VANTREL_HOMEPAGE:+-DVANTREL_HOMEPAGE=$VANTREL_HOMEPAGE} >/dev/null
cmake --build "$build" --target vantrel vantrel_docs

rm -rf "$build/cpack"
(cd "$build" && cpack -G DEB -B "$build/cpack" >/dev/null)
mkdir -p dist
for package in vantrel vantrel-data; do
  deb=$(ls "$build"/cpack/"${package}"_*.deb)
  [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "$deb is not version $version"
  out=dist/${package}_${version}_$(dpkg-deb -f "$deb" Architecture).deb
  mv "$deb" "$out"
  echo "$out"
done
