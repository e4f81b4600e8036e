file(REMOVE_RECURSE
  "CMakeFiles/engine.dir/work/main/engine/core/Log.cpp.o"
  "CMakeFiles/engine.dir/work/main/engine/core/Log.cpp.o.d"
  "CMakeFiles/engine.dir/work/main/engine/core/LogCapture.cpp.o"
  "CMakeFiles/engine.dir/work/main/engine/core/LogCapture.cpp.o.d"
  "CMakeFiles/engine.dir/work/main/engine/core/Random.cpp.o"
  "CMakeFiles/engine.dir/work/main/engine/core/Random.cpp.o.d"
  "CMakeFiles/engine.dir/work/main/engine/core/RandomSource.cpp.o"
  "CMakeFiles/engine.dir/work/main/engine/core/RandomSource.cpp.o.d"
  "CMakeFiles/engine.dir/work/main/engine/core/SystemClock.cpp.o"
  "CMakeFiles/engine.dir/work/main/engine/core/SystemClock.cpp.o.d"
  "CMakeFiles/engine.dir/work/main/engine/core/UtcClock.cpp.o"
  "CMakeFiles/engine.dir/work/main/engine/core/UtcClock.cpp.o.d"
  "CMakeFiles/engine.dir/work/main/engine/prefs/FileOps.cpp.o"
  "CMakeFiles/engine.dir/work/main/engine/prefs/FileOps.cpp.o.d"
  "CMakeFiles/engine.dir/work/main/engine/prefs/FilePrefsBackend.cpp.o"
  "CMakeFiles/engine.dir/work/main/engine/prefs/FilePrefsBackend.cpp.o.d"
  "CMakeFiles/engine.dir/work/main/engine/prefs/MemoryPrefsBackend.cpp.o"
  "CMakeFiles/engine.dir/work/main/engine/prefs/MemoryPrefsBackend.cpp.o.d"
  "CMakeFiles/engine.dir/work/main/engine/prefs/PlayerPrefs.cpp.o"
  "CMakeFiles/engine.dir/work/main/engine/prefs/PlayerPrefs.cpp.o.d"
  "CMakeFiles/engine.dir/work/main/engine/prefs/PrefsStore.cpp.o"
  "CMakeFiles/engine.dir/work/main/engine/prefs/PrefsStore.cpp.o.d"
  "libengine.a"
  "libengine.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/engine.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
