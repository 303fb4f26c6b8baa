# The polygon clipper behind the kit's Boolean operations and offsets (Debian libpolyclipping-dev).
pkg_check_modules(POLYCLIPPING REQUIRED IMPORTED_TARGET polyclipping)
target_link_libraries(kvqplatform PUBLIC PkgConfig::POLYCLIPPING)
