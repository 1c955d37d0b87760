# 64-bit Windows from Debian: mingw-w64's posix-thread compilers (Qt and
# std::thread need them; the win32-thread ones lack std::thread), the host's
# Qt tools (moc, rcc, uic, lrelease run here, not under Wine) and the
# libraries scripts/windows.sh cross-builds into its cache.
#
# The same file builds those libraries and the game. The libraries' folder
# is QUORVALE_WINDOWS_PREFIX (set by scripts/windows.sh), otherwise the
# newest one the script built.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QUORVALE_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QUORVALE_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUORVALE_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${QUORVALE_MINGW}-windres)
set(CMAKE_AR ${QUORVALE_MINGW}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${QUORVALE_MINGW}-gcc-ranlib-posix CACHE FILEPATH "")
set(CMAKE_STRIP ${QUORVALE_MINGW}-strip CACHE FILEPATH "")

if(DEFINED ENV{QUORVALE_WINDOWS_PREFIX})
  set(QUORVALE_WINDOWS_PREFIX $ENV{QUORVALE_WINDOWS_PREFIX})
elseif(DEFINED ENV{XDG_CACHE_HOME})
  set(QUORVALE_WINDOWS_PREFIX $ENV{XDG_CACHE_HOME}/quorvale-windows/current)
else()
  set(QUORVALE_WINDOWS_PREFIX $ENV{HOME}/.cache/quorvale-windows/current)
endif()
# try_compile projects read this file again without the environment's help.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUORVALE_WINDOWS_PREFIX)

# Headers and libraries only from mingw-w64 and the cross-built folder;
# programs from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${QUORVALE_MINGW} ${QUORVALE_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_PREFIX_PATH ${QUORVALE_WINDOWS_PREFIX})

# pkg-config (libsndfile) answers for the cross-built folder only.
set(ENV{PKG_CONFIG_LIBDIR} ${QUORVALE_WINDOWS_PREFIX}/lib/pkgconfig)
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")

# Qt for Windows with the host's Qt of the same version for its tools.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
set(Qt6HostInfo_DIR ${QT_HOST_PATH_CMAKE_DIR}/Qt6HostInfo)
