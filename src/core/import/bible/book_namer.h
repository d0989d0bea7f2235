#pragma once

#include "import/bible/bible_text.h"
#include "import/bible/book_table.h"

#include <QString>

// Names the verses of one text in turn under names (see book_name_for()):
// consecutive verses of one book share one name, looked up once.
class BookNamer final {
public:
    explicit BookNamer(BookNames names) : m_names(names) {}

    const QString& name_of(const ImportedVerse& verse)
    {
        if (verse.book != m_lastBook || verse.bookName != m_lastSource) {
            m_lastBook = verse.book;
            m_lastSource = verse.bookName;
            m_name = book_name_for(verse.book, verse.bookName, m_names);
        }
        return m_name;
    }

private:
    BookNames m_names;
    QString m_lastSource;
    int m_lastBook = -2;
    QString m_name;
};
