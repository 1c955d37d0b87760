# Sourced by every script that builds or tests: QUORVALE_JOBS is the one
# number of parallel jobs (every core unless set), handed on to CMake, CTest
# and the package build through their own variables as well.
#   QUORVALE_JOBS=2 ./scripts/test.sh
QUORVALE_JOBS=${QUORVALE_JOBS:-$(nproc)}
export QUORVALE_JOBS
export CMAKE_BUILD_PARALLEL_LEVEL=$QUORVALE_JOBS CTEST_PARALLEL_LEVEL=$QUORVALE_JOBS
