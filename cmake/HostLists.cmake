# Checks the host list settings (ULVO_PLAYBACK_HOSTS, ULVO_EXAM_PORTAL_HOSTS): each entry, between
# the ";", is a host name, an IPv4 address or a bracketed IPv6 address, with an optional port of
# 1 to 65535. An entry no address could match is refused at configure time with its reason.
# Included by BuildSettings.cmake; also runs alone: cmake -DULVO_PLAYBACK_HOSTS=... -P <this>.
function(ulvo_check_host_list name)
    foreach(entry IN LISTS ULVO_${name})
        string(STRIP "${entry}" entry)
        if(entry STREQUAL "")
            continue()
        endif()
        # The port follows the last ":" past a bracketed address's "]".
        set(host "${entry}")
        set(port "")
        string(FIND "${entry}" "]" close REVERSE)
        string(FIND "${entry}" ":" colon REVERSE)
        if(colon GREATER close)
            string(SUBSTRING "${entry}" 0 ${colon} host)
            math(EXPR after "${colon} + 1")
            string(SUBSTRING "${entry}" ${after} -1 port)
            if(NOT port MATCHES "^[0-9]+$")
                message(FATAL_ERROR "ULVO_${name}: \"${entry}\": the port \"${port}\" is not a number")
            endif()
            string(LENGTH "${port}" digits)
            if(digits GREATER 5 OR port GREATER 65535 OR port LESS 1)
                message(FATAL_ERROR
                    "ULVO_${name}: \"${entry}\": the port ${port} is not between 1 and 65535")
            endif()
        endif()
        if(NOT host MATCHES "^([A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?)*|\\[[0-9A-Fa-f:.]+\\])$")
            message(FATAL_ERROR "ULVO_${name}: \"${entry}\": \"${host}\" is not a host name"
                " (write host or host:port, several separated by ;)")
        endif()
    endforeach()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    foreach(name PLAYBACK_HOSTS EXAM_PORTAL_HOSTS)
        ulvo_check_host_list(${name})
    endforeach()
endif()
