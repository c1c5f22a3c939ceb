# `cmake --install` gives an app all that it needs; find_package(Corvane) then offers
# Corvane::corvane, and the paths Corvane_JAR and Corvane_CONTENT_DIR.
include(CMakePackageConfigHelpers)

install(TARGETS corvane EXPORT Corvane LIBRARY DESTINATION lib INCLUDES DESTINATION include)
install(DIRECTORY include/corvane DESTINATION include)
install(DIRECTORY ${CORVANE_CONTENT_DIR}/ DESTINATION share/corvane/content)
install(FILES $<TARGET_PROPERTY:corvane_jar,JAR_FILE> DESTINATION share/java)

install(EXPORT Corvane FILE CorvaneTargets.cmake NAMESPACE Corvane:: DESTINATION lib/cmake/Corvane)
write_basic_package_version_file(CorvaneConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/CorvaneConfig.cmake ${PROJECT_BINARY_DIR}/CorvaneConfigVersion.cmake
        DESTINATION lib/cmake/Corvane)
