# Sourced by the build and test scripts: tools that turn file names into bytes by the
# locale (cpack's libarchive, Python, sort) need a UTF-8 one, and a minimal system has
# only the POSIX locale. C.UTF-8 is part of every Debian system.
if [[ $(LC_ALL=${LC_ALL:-} locale charmap 2>/dev/null) != UTF-8 ]]; then
  export LC_ALL=C.UTF-8
fi
