# Build steps shared by the run and test scripts. Sourced after env.sh.

JOBS=${TILVERA_JOBS:-$(nproc)}
# Where the presets' build folders go (several checkouts or engineers can
# keep apart with their own).
BUILD_ROOT=${TILVERA_BUILD_ROOT:-$TILVERA_SOURCE_DIR/build}

# Configures and builds one preset, warnings as errors.
build_preset() {
  local preset=$1
  shift
  log "building preset $preset"
  cmake --preset "$preset" -B "$BUILD_ROOT/$preset" -DTILVERA_WERROR=ON "$@" >/dev/null
  cmake --build "$BUILD_ROOT/$preset" -j "$JOBS"
}

# The Windows build that Wine runs here: the 32-bit program itself where the
# kernel runs 32-bit code, otherwise the 64-bit build of the same sources.
# Needs wine_env_up. Prints the preset's name.
choose_wine_preset() {
  if wine_runs_32bit "$BUILD_ROOT/windows/tests/windows/wine_probe.exe"; then
    echo windows
  else
    log "this machine's kernel runs no 32-bit code (Wine cannot run the 32-bit build);"
    log "running the 64-bit build of the same sources instead"
    echo windows-x64
  fi
}
