# The song import: readers of OpenLyrics, OpenSong, ChordPro and plain-text
# songs, and the writer of song files. Core library only (no widgets).
set(_songs_dir ${CMAKE_CURRENT_LIST_DIR})
target_sources(korivel_core PRIVATE
  ${_songs_dir}/song_model.h
  ${_songs_dir}/song_text.h ${_songs_dir}/song_text.cpp
  ${_songs_dir}/song_text_decoding.h ${_songs_dir}/song_text_decoding.cpp
  ${_songs_dir}/song_xml.h ${_songs_dir}/song_xml.cpp
  ${_songs_dir}/openlyrics_reader.h ${_songs_dir}/openlyrics_reader.cpp
  ${_songs_dir}/opensong_reader.h ${_songs_dir}/opensong_reader.cpp
  ${_songs_dir}/chordpro_reader.h ${_songs_dir}/chordpro_reader.cpp
  ${_songs_dir}/plain_text_song_reader.h ${_songs_dir}/plain_text_song_reader.cpp
  ${_songs_dir}/song_format.h ${_songs_dir}/song_format.cpp
  ${_songs_dir}/song_order.h ${_songs_dir}/song_order.cpp
  ${_songs_dir}/song_file_names.h ${_songs_dir}/song_file_names.cpp
  ${_songs_dir}/song_file_writer.h ${_songs_dir}/song_file_writer.cpp
  ${_songs_dir}/song_import.h ${_songs_dir}/song_import.cpp
  ${_songs_dir}/song_import_report.h ${_songs_dir}/song_import_report.cpp
  ${_songs_dir}/song_import_command.h ${_songs_dir}/song_import_command.cpp)
