include(${CMAKE_CURRENT_LIST_DIR}/CorvaneTargets.cmake)
get_filename_component(Corvane_JAR ${CMAKE_CURRENT_LIST_DIR}/../../../share/java/corvane.jar ABSOLUTE)
get_filename_component(Corvane_CONTENT_DIR ${CMAKE_CURRENT_LIST_DIR}/../../../share/corvane/content
                       ABSOLUTE)
