#pragma once

#include "app/lang_data.h"
#include "session/service_file.h"

#include <QString>

// The words for the operator that say why a service file could not be
// read or written, in the language of texts (one language of the text
// table): the table's servis_hata_* text of the problem with its numbers
// filled in; a failure of the file system as "Reason: " and the words of its
// errno (file_error_words(), app/file_error_text.h); nothing for None.
QString service_error_text(const ServiceError& error, const TextMap& texts);
