# Helpers for the packaging checks; sourced, not run.

fail()
{
    echo "FAILED: $*" >&2
    exit 1
}

# The project's version as CMake configured it in the build folder $1.
project_version()
{
    sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$1/CMakeCache.txt"
}
