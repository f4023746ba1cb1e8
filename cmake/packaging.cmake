# The Debian package, made from the build folder with `cpack -G DEB`. Its dependencies are
# computed by dpkg-shlibdeps from the libraries the installed programs link, so that they
# follow whatever Qt and C++ runtime this build used.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillon)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quillon developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "PCR primer lists tested in silico on a target sequence")
set(CPACK_PACKAGE_INSTALL_DIRECTORY quillon)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Quillon developers <quillon@users.noreply.github.com>")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The long description; CPack puts the summary above it and indents it as dpkg wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Quillon is a desktop application for molecular biologists who keep collections of
PCR primers. It runs an in-silico PCR of the ticked primers on both strands of a
target sequence with a mismatch-aware score and draws the products on a map; rates
every primer (melting temperature, GC content, 3' end stability, complexity, self
end-dimers); designs primer pairs in a region of the target; and designs CAPS and
dCAPS markers for a SNP from a restriction enzyme list built from REBASE.

quillon-cli runs the same engine from scripts, over whole genomes.")

include(CPack)
