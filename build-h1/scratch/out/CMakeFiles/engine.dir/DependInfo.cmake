
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/engine/core/Log.cpp" "CMakeFiles/engine.dir/work/main/engine/core/Log.cpp.o" "gcc" "CMakeFiles/engine.dir/work/main/engine/core/Log.cpp.o.d"
  "/work/main/engine/core/LogCapture.cpp" "CMakeFiles/engine.dir/work/main/engine/core/LogCapture.cpp.o" "gcc" "CMakeFiles/engine.dir/work/main/engine/core/LogCapture.cpp.o.d"
  "/work/main/engine/core/Random.cpp" "CMakeFiles/engine.dir/work/main/engine/core/Random.cpp.o" "gcc" "CMakeFiles/engine.dir/work/main/engine/core/Random.cpp.o.d"
  "/work/main/engine/core/RandomSource.cpp" "CMakeFiles/engine.dir/work/main/engine/core/RandomSource.cpp.o" "gcc" "CMakeFiles/engine.dir/work/main/engine/core/RandomSource.cpp.o.d"
  "/work/main/engine/core/SystemClock.cpp" "CMakeFiles/engine.dir/work/main/engine/core/SystemClock.cpp.o" "gcc" "CMakeFiles/engine.dir/work/main/engine/core/SystemClock.cpp.o.d"
  "/work/main/engine/core/UtcClock.cpp" "CMakeFiles/engine.dir/work/main/engine/core/UtcClock.cpp.o" "gcc" "CMakeFiles/engine.dir/work/main/engine/core/UtcClock.cpp.o.d"
  "/work/main/engine/prefs/FileOps.cpp" "CMakeFiles/engine.dir/work/main/engine/prefs/FileOps.cpp.o" "gcc" "CMakeFiles/engine.dir/work/main/engine/prefs/FileOps.cpp.o.d"
  "/work/main/engine/prefs/FilePrefsBackend.cpp" "CMakeFiles/engine.dir/work/main/engine/prefs/FilePrefsBackend.cpp.o" "gcc" "CMakeFiles/engine.dir/work/main/engine/prefs/FilePrefsBackend.cpp.o.d"
  "/work/main/engine/prefs/MemoryPrefsBackend.cpp" "CMakeFiles/engine.dir/work/main/engine/prefs/MemoryPrefsBackend.cpp.o" "gcc" "CMakeFiles/engine.dir/work/main/engine/prefs/MemoryPrefsBackend.cpp.o.d"
  "/work/main/engine/prefs/PlayerPrefs.cpp" "CMakeFiles/engine.dir/work/main/engine/prefs/PlayerPrefs.cpp.o" "gcc" "CMakeFiles/engine.dir/work/main/engine/prefs/PlayerPrefs.cpp.o.d"
  "/work/main/engine/prefs/PrefsStore.cpp" "CMakeFiles/engine.dir/work/main/engine/prefs/PrefsStore.cpp.o" "gcc" "CMakeFiles/engine.dir/work/main/engine/prefs/PrefsStore.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
