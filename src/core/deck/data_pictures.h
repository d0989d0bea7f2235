#pragma once

#include <QString>

#include <optional>

// The path of the first of baseName + ".png", ".jpg", ".jpeg" that exists
// in dataDir, or nothing. Existence is the only test; a missing folder
// simply gives nothing.
std::optional<QString> resim_yolu_bul(const QString& dataDir, const QString& baseName);
