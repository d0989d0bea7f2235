#pragma once

#include "app/lang_data.h"
#include "session/service_file.h"

#include <QString>

// The words for the operator that say why a service file could not be
// read or written, in the language of texts (one language of the text
// table): the table's servis_hata_* text of the problem with its numbers
// filled in, the system's own words for Failed, and nothing for None.
QString service_error_text(const ServiceError& error, const TextMap& texts);
