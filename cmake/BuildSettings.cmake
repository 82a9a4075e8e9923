# Build settings: every address, key and fixed value that the client is built with.
# Give them with -D on the configure line or in a CMake preset; secrets stay out of the tree.
set(ULVO_API_BASE_URL "https://api.ulvo.invalid" CACHE STRING "Base address of the API host, with its scheme")
set(ULVO_LEGACY_BASE_URL "https://www.ulvo.invalid" CACHE STRING "Base address of the legacy web services, with its scheme")
set(ULVO_VIDEO_BASE_URL "https://video.ulvo.invalid" CACHE STRING "Base address of the video service, with its scheme")
set(ULVO_LEGACY_SECRET_KEY "" CACHE STRING "Service key of the legacy web services (secret)")
set(ULVO_VIDEO_ORG_CODE "" CACHE STRING "Organisation code at the video service")
set(ULVO_VIDEO_ACCESS_TOKEN "" CACHE STRING "Access token of the video service (secret)")
set(ULVO_EXAM_PORTAL_URL "https://exam.ulvo.invalid" CACHE STRING "Base address of the exam portal")
set(ULVO_EXAM_PORTAL_HOSTS "" CACHE STRING
    "Hosts besides the exam portal's own that its page may go to, separated by ; (host, or host:port for a port other than the scheme's own)")
set(ULVO_SITE_URL "https://www.ulvo.invalid" CACHE STRING "Address of the institute's web site")
set(ULVO_PLAYBACK_HOSTS "" CACHE STRING
    "Hosts besides the video service's own whose playback pages the players load, separated by ; (host, or host:port for a port other than the scheme's own; empty: the origin of ULVO_VIDEO_BASE_URL only)")
set(ULVO_WEBVIEW_BLOCKED_PREFIX "https://www.youtube.com/" CACHE STRING
    "Address prefix that the web view refuses to open (empty: none)")
set(ULVO_INSTRUCTOR_NAME "" CACHE STRING "Instructor name shown on catalogue cards")
set(ULVO_RECORDING_PLACEHOLDER_URL "" CACHE STRING "Placeholder picture of recording tiles")
set(ULVO_CLIENT_VERSION "1.0.2" CACHE STRING "Client version sent to the version check")
set(ULVO_DEVICE_NAME "MACOS" CACHE STRING "Device name sent to the version check")
set(ULVO_TRANSFER_TIMEOUT_MS "60000" CACHE STRING
    "Milliseconds of silence after which a backend request fails as a lost connection (0: never)")
set(ULVO_REQUEST_TIMEOUT_MS "120000" CACHE STRING
    "Milliseconds after which a backend request that has not finished fails as a time-out, however steadily its answer arrives (0: never); uploads and document downloads excepted")
foreach(name TRANSFER_TIMEOUT_MS REQUEST_TIMEOUT_MS)
    if(NOT ULVO_${name} MATCHES "^[0-9]+$")
        message(FATAL_ERROR "ULVO_${name} must be a whole number of milliseconds")
    endif()
endforeach()
set(ULVO_CLASS_LEVELS "Level_Alpha=Level Alpha;Level_Beta=Level Beta;Pioneer_Programme=Pioneer Programme(9-10);Summit_Select=Summit_Select"
    CACHE STRING "The institute's programme codes and their labels, code=label separated by ;")
# Limits on what servers send: far above any real answer, low enough to bound memory.
set(ULVO_HTTP_REPLY_LIMIT "33554432" CACHE STRING "Largest HTTP answer body read, in bytes")
set(ULVO_SOCKET_MESSAGE_LIMIT "16777216" CACHE STRING
    "Largest live-class message accepted, in bytes, whatever the server advertises")
set(ULVO_SOCKET_CONNECT_TIMEOUT_MS "20000" CACHE STRING
    "Time for the live-class connection to be established, in milliseconds")
foreach(name HTTP_REPLY_LIMIT SOCKET_MESSAGE_LIMIT SOCKET_CONNECT_TIMEOUT_MS)
    if(NOT ULVO_${name} MATCHES "^[0-9]+$")
        message(FATAL_ERROR "ULVO_${name} must be a whole number")
    endif()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/HostLists.cmake)
foreach(name PLAYBACK_HOSTS EXAM_PORTAL_HOSTS)
    ulvo_check_host_list(${name})
endforeach()

set(ULVO_SETTINGS_HEADER_DIR "${CMAKE_BINARY_DIR}/generated")
# Escape for a C++ string literal.
function(ulvo_cxx_literal out value)
    string(REPLACE "\\" "\\\\" value "${value}")
    string(REPLACE "\"" "\\\"" value "${value}")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()
foreach(name API_BASE_URL LEGACY_BASE_URL VIDEO_BASE_URL LEGACY_SECRET_KEY VIDEO_ORG_CODE
        VIDEO_ACCESS_TOKEN EXAM_PORTAL_URL EXAM_PORTAL_HOSTS SITE_URL PLAYBACK_HOSTS
        WEBVIEW_BLOCKED_PREFIX INSTRUCTOR_NAME
        RECORDING_PLACEHOLDER_URL CLIENT_VERSION DEVICE_NAME CLASS_LEVELS)
    ulvo_cxx_literal(ULVO_LIT_${name} "${ULVO_${name}}")
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings_generated.h.in
    ${ULVO_SETTINGS_HEADER_DIR}/build_settings_generated.h @ONLY)
