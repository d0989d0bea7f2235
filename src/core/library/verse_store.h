#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <variant>
#include <vector>

// One verse of the verse file. Chapter and verse number are kept as the
// file holds them: a string, or a whole number.
struct AyetKaydi {
    using Number = std::variant<QString, long long>;

    QString kitap;
    Number bolum;
    Number ayet;
    QString metin;
};

// A chapter or verse number as text: a string as it is, a whole number in
// decimal with a minus sign when negative.
QString number_text(const AyetKaydi::Number& number);

// A chapter or verse number as a place can be found by: a whole number from
// 1 up, or a string of at most nine ASCII digits that reads as one; else
// nothing.
std::optional<int> record_number(const AyetKaydi::Number& number);

// The verses a record's verse number covers: one verse (record_number()), or
// a bridge "14-15" (also with U+2013) whose end does not lie before its
// start; else nothing.
std::optional<std::pair<int, int>> record_verse_range(const AyetKaydi::Number& number);

// "kitap bolum:ayet", numbers in decimal with a minus sign when negative.
QString reference_label(const AyetKaydi& verse);

// Reads the verse file at path. Any problem with the file (missing, not a
// regular file, not strict UTF-8 JSON, a byte-order mark, not an array)
// gives an empty store; records of the wrong form are left out.
std::vector<AyetKaydi> load_verse_file(const QString& path);

// The same rules applied to the bytes of a verse file.
std::vector<AyetKaydi> parse_verse_json(const QByteArray& json);
