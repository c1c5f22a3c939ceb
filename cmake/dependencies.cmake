find_package(PkgConfig REQUIRED)

# Makes the pkg-config modules in ARGN available as PkgConfig::<name>.
macro(corvane_package name)
  pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
endmacro()

corvane_package(fmt fmt)
corvane_package(gles egl glesv2)
corvane_package(png libpng)
corvane_package(webp libwebpdemux libwebp)
corvane_package(text freetype2 harfbuzz)
corvane_package(icu icu-uc icu-i18n)
corvane_package(xml pugixml)
corvane_package(curl libcurl)
corvane_package(crypto libcrypto)
corvane_package(httplib cpp-httplib)
corvane_package(zlib zlib)
corvane_package(sqlite sqlite3)
find_library(TINYGLTF tinygltf REQUIRED)

# The JNI headers of the JDK that holds javac. The library is loaded by a JVM, and links none.
find_package(Java REQUIRED COMPONENTS Development)
file(REAL_PATH ${Java_JAVAC_EXECUTABLE} javac)
cmake_path(SET jni_headers NORMALIZE ${javac}/../../include)
add_library(corvane_jni INTERFACE IMPORTED GLOBAL)
target_include_directories(corvane_jni INTERFACE ${jni_headers} ${jni_headers}/linux)
