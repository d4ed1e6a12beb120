
add_library(desktop STATIC
  desktop/DesktopHost.cpp desktop/FingerPacer.cpp desktop/Options.cpp desktop/Player.cpp desktop/Window.cpp)
target_link_libraries(desktop PUBLIC game PkgConfig::Libraries)
add_executable(zorvanelle desktop/main.cpp)
target_link_libraries(zorvanelle PRIVATE desktop)

# Only the headers are needed: the virtual machine that loads the library brings the rest.
find_program(JAVAC javac REQUIRED)
file(REAL_PATH ${JAVAC} javac_file)
cmake_path(SET jdk NORMALIZE ${javac_file}/../..)
string(REPLACE "_" "_1" jni_package ${ZORVANELLE_HOST_PACKAGE})
string(REPLACE "." "_" jni_package ${jni_package})
add_library(zorvanelle_jni SHARED jni/EntryPoints.cpp jni/GameView.cpp jni/Java.cpp jni/JavaHost.cpp)
set_target_properties(zorvanelle_jni PROPERTIES OUTPUT_NAME zorvanelle)
target_include_directories(zorvanelle_jni SYSTEM PRIVATE ${jdk}/include ${jdk}/include/linux)
target_compile_definitions(zorvanelle_jni PRIVATE ZORVANELLE_JNI_PACKAGE=${jni_package})
target_link_libraries(zorvanelle_jni PRIVATE game)
