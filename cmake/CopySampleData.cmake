# Copies the file or folder SRC to DST unless something named DST already
# exists: what an operator keeps next to the program is never overwritten.
if(NOT EXISTS "${SRC}" OR EXISTS "${DST}" OR IS_SYMLINK "${DST}")
  return()
endif()
if(IS_DIRECTORY "${SRC}")
  file(COPY "${SRC}/" DESTINATION "${DST}")
else()
  get_filename_component(dst_dir "${DST}" DIRECTORY)
  file(COPY "${SRC}" DESTINATION "${dst_dir}")
endif()
