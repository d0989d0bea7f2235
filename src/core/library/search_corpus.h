#pragma once

#include <QStringView>

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// The search texts of a store's records, lower-cased or folded, made once
// so that each key press only has to scan. A record is found when the query
// is contained in any of its fields, each field on its own; containment is
// on code points.
class SearchCorpus final {
public:
    enum class Form {
        Lowered, // search_lower(): the plain match, with no normalisation
        Folded,  // search_fold()
    };

    explicit SearchCorpus(Form form = Form::Lowered) : m_form(form) {}

    // Makes room for records of `units` UTF-16 code units in all, so that
    // the text is not copied again and again as it grows.
    void reserve(std::size_t records, std::size_t units);

    // Appends one record; each field is converted as a whole string. Gives,
    // for the folded form, whether fold_follows_lowering() holds for every
    // field (found while folding); true for the lowered form.
    bool addRecord(std::initializer_list<QStringView> fields);

    // Appends one record whose fields are each given as the pieces they
    // are joined from; each field is converted as its joined text would
    // be, without the joined text being made where that can be avoided.
    // Gives the same as addRecord().
    bool addJoinedRecord(std::initializer_list<std::initializer_list<QStringView>> fields);

    // Indices of the first `limit` records, in order, that hold the query,
    // already in the corpus's form. The empty query is in every record; a
    // query holding an unpaired surrogate is in none.
    std::vector<std::size_t> find(QStringView convertedQuery, std::size_t limit) const;

    // The first record from `first` on whose fields hold the needle (the
    // UTF-8 of a non-empty converted query), or size() when none does.
    std::size_t nextRecordHolding(std::string_view needle, std::size_t first) const;

    // Whether that record's fields hold the needle.
    bool recordHolds(std::size_t record, std::string_view needle) const;

    std::size_t size() const { return m_recordStart.size(); }

    // The bytes of search text held.
    std::size_t textBytes() const { return m_text.size(); }

private:
    bool appendConverted(QStringView text);
    bool convertsByTable(QStringView text) const;
    std::size_t recordEnd(std::size_t record) const;

    Form m_form;
    // All fields as UTF-8, each followed by a 0xFF byte. That byte never
    // occurs in UTF-8, so a match can never run across two fields; and
    // UTF-8 is self-synchronising, so a byte match of valid UTF-8 is a
    // match of whole code points.
    std::string m_text;
    std::vector<std::size_t> m_recordStart; // offset of each record's first field
};
