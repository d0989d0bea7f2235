#pragma once

#include <QStringView>

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

// The lower-cased texts of a store's records, made once so that each key
// press only has to scan. A record is found when the query is contained in
// any of its fields, each field on its own; containment is on code points,
// with no normalisation.
class SearchCorpus final {
public:
    // Appends one record; each field is lower-cased as a whole string.
    void addRecord(std::initializer_list<QStringView> fields);

    // Appends one record whose fields are each given as the pieces they
    // are joined from; each field is lower-cased as its joined text would
    // be, without the joined text being made where that can be avoided.
    void addJoinedRecord(std::initializer_list<std::initializer_list<QStringView>> fields);

    // Indices of the first `limit` records, in order, that hold the
    // already lower-cased query. The empty query is in every record.
    std::vector<std::size_t> find(QStringView loweredQuery, std::size_t limit) const;

    std::size_t size() const { return m_recordStart.size(); }

private:
    // All fields as UTF-8, each followed by a 0xFF byte. That byte never
    // occurs in UTF-8, so a match can never run across two fields; and
    // UTF-8 is self-synchronising, so a byte match of valid UTF-8 is a
    // match of whole code points.
    std::string m_text;
    std::vector<std::size_t> m_recordStart; // offset of each record's first field
};
