# cmake -DFROM=<folder> -DTO=<folder> -P CopyTextAssets.cmake
# Copies our text content into the build's asset folder (nothing to do while the folder is absent).
if(EXISTS "${FROM}")
  file(COPY "${FROM}/" DESTINATION "${TO}")
endif()
