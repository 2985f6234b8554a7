# The clean build, which `make`, `make test` and CI configure (cmake -C cmake/CleanBuild.cmake):
# each library's files compile in batches into a static library, which builds everything from
# nothing in the least CPU time. A plain configure makes the developer's build instead, which
# rebuilds a change to one file in seconds (cmake/QuibcrestCommon.cmake).
set(QUIBCREST_UNITY_SOURCES ON CACHE BOOL "" FORCE)
set(QUIBCREST_UNITY_TESTS ON CACHE BOOL "" FORCE)
set(QUIBCREST_SHARED_LIBRARIES OFF CACHE BOOL "" FORCE)
