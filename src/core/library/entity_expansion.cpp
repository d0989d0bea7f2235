#include "library/entity_expansion.h"

#include <QHash>
#include <QList>
#include <QString>

#include <algorithm>

namespace {

const QStringView kDeclaration = u"<!ENTITY";

bool is_space(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// Names run up to white space or a character that markup uses; being
// generous here only makes the bound larger.
bool ends_name(QChar c)
{
    return is_space(c) || QStringView(u"<>&%;\"'=[]()|,?*+#/").contains(c);
}

QStringView name_at(QStringView text, qsizetype at)
{
    qsizetype end = at;
    while (end < text.size() && !ends_name(text[end]))
        ++end;
    return text.sliced(at, end - at);
}

qsizetype skip_spaces(QStringView text, qsizetype at)
{
    while (at < text.size() && is_space(text[at]))
        ++at;
    return at;
}

enum class Kind { General, Parameter };

// Every entity declaration that can be seen in the text, also those
// written inside the values of other entities (a parameter entity can carry
// declarations). A declaration hidden behind character references or built
// from parameter entities cannot be seen; `hidden` says when that may be.
class Declarations final {
public:
    struct Declaration {
        QStringView value;
        bool external;
    };

    explicit Declarations(QStringView text)
    {
        for (qsizetype at = text.indexOf(kDeclaration); at >= 0;
             at = text.indexOf(kDeclaration, at + 1))
            read(text, at + kDeclaration.size());
    }

    const QList<Declaration>* find(Kind kind, QStringView name) const
    {
        const auto& table = kind == Kind::General ? m_general : m_parameter;
        const auto it = table.constFind(name.toString());
        return it == table.cend() ? nullptr : &*it;
    }

    bool hidden() const { return m_hidden; }

private:
    void read(QStringView text, qsizetype at)
    {
        at = skip_spaces(text, at);
        Kind kind = Kind::General;
        if (at < text.size() && text[at] == u'%') {
            kind = Kind::Parameter;
            at = skip_spaces(text, at + 1);
        }
        const QStringView name = name_at(text, at);
        if (name.isEmpty())
            return;
        at = skip_spaces(text, at + name.size());
        if (at >= text.size())
            return;
        Declaration declaration{{}, true}; // SYSTEM or PUBLIC: never loaded
        const QChar quote = text[at];
        if (quote == u'"' || quote == u'\'') {
            const qsizetype end = text.indexOf(quote, at + 1);
            if (end < 0)
                return;
            declaration = {text.sliced(at + 1, end - at - 1), false};
            if (kind == Kind::Parameter &&
                (declaration.value.contains(u"&#") || declaration.value.contains(u'%')))
                m_hidden = true;
        }
        (kind == Kind::General ? m_general : m_parameter)[name.toString()].append(declaration);
    }

    QHash<QString, QList<Declaration>> m_general;
    QHash<QString, QList<Declaration>> m_parameter;
    bool m_hidden = false;
};

// Sizes of references, each at most the per-reference limit, worked out
// once per name.
class ReferenceSizes final {
public:
    ReferenceSizes(const Declarations& declarations, qint64 limit)
        : m_declarations(declarations), m_limit(limit)
    {
    }

    // The references in text added up, stopping once past stopAbove.
    qint64 sum(QStringView text, qint64 stopAbove, int depth = 0)
    {
        qint64 total = 0;
        for (qsizetype at = 0; at < text.size() && total <= stopAbove; ++at) {
            const QChar c = text[at];
            if (c != u'&' && c != u'%')
                continue;
            const QStringView name = name_at(text, at + 1);
            const qsizetype end = at + 1 + name.size();
            if (name.isEmpty() || end >= text.size() || text[end] != u';')
                continue;
            total += size(c == u'&' ? Kind::General : Kind::Parameter, name, depth);
            at = end;
        }
        return total;
    }

private:
    // Entities nested deeper than real documents ever nest them are taken
    // at the limit, which keeps the recursion shallow.
    static constexpr int kMaxDepth = 32;

    qint64 size(Kind kind, QStringView name, int depth)
    {
        const QString key = (kind == Kind::General ? u'&' : u'%') + name.toString();
        if (const auto it = m_sizes.constFind(key); it != m_sizes.cend())
            return *it;
        m_sizes.insert(key, m_limit); // a name met again while worked out: a loop
        const qint64 result = depth >= kMaxDepth ? m_limit : compute(kind, name, depth);
        m_sizes.insert(key, result);
        return result;
    }

    qint64 compute(Kind kind, QStringView name, int depth)
    {
        const auto* declarations = m_declarations.find(kind, name);
        // No declaration in sight: either the reader does not expand it (a
        // predefined entity, or one it cannot know), or it was declared
        // where no scan can see.
        if (!declarations)
            return m_declarations.hidden() ? m_limit : 0;
        qint64 largest = 0;
        for (const auto& declaration : *declarations) {
            if (declaration.external) {
                if (m_declarations.hidden())
                    return m_limit;
                continue;
            }
            // Character references in a value turn into text that is read
            // again, which may hold references of its own.
            if (declaration.value.contains(u"&#"))
                return m_limit;
            largest = std::max(largest, declaration.value.size() +
                                            sum(declaration.value, m_limit, depth + 1));
        }
        return std::min(largest, m_limit);
    }

    const Declarations& m_declarations;
    const qint64 m_limit;
    QHash<QString, qint64> m_sizes;
};

} // namespace

qint64 entity_expansion_bound(QStringView document, qint64 perReferenceLimit, qint64 stopAbove)
{
    // Without a declaration nothing is expanded beyond the predefined
    // entities, which each stand for one character.
    if (!document.contains(kDeclaration))
        return 0;
    const Declarations declarations(document);
    ReferenceSizes sizes(declarations, perReferenceLimit);
    // References inside declarations and comments are counted as well:
    // the bound only grows by it.
    return sizes.sum(document, stopAbove);
}
