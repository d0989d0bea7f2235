#include "import/bible/osis_repair.h"

#include <QByteArrayView>

#include <vector>

namespace {

bool is_name_char(char c)
{
    // Bytes from 0x80 up belong to multi-byte UTF-8 characters, which are let through without
    // being decoded.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.' || c == ':' || (static_cast<unsigned char>(c) >= 0x80);
}

// One piece of a verse's content: a tag (start, end, empty), or text.
struct Piece {
    enum Kind { Text, Start, End, Empty, Other } kind = Text;
    QByteArrayView bytes;
    QByteArrayView name;
};

// Walks a verse's content as tags and text, handing each piece to visit
// (which returns false to stop). A '<' that opens no tag is text (and will
// be escaped). Linear: no search runs twice over the same bytes for
// nothing (a comment's end not found once is not looked for again, and a
// tag's '>' is looked for only up to the next '<').
template <class Visit>
bool for_each_piece(QByteArrayView content, Visit&& visit)
{
    qsizetype at = 0;
    qsizetype textStart = 0;
    // Where a search for an end found nothing: none lies further on.
    qsizetype noEnd[3] = {-1, -1, -1};
    const auto endOf = [&](int kind, const char* close, qsizetype from, qsizetype length) {
        if (noEnd[kind] >= 0 && from >= noEnd[kind])
            return qsizetype(-1);
        const qsizetype found = content.indexOf(close, from);
        if (found < 0) {
            noEnd[kind] = from;
            return qsizetype(-1);
        }
        return found + length;
    };
    while (at < content.size()) {
        if (content[at] != '<') {
            ++at;
            continue;
        }
        qsizetype end = -1;
        Piece piece;
        if (content.sliced(at).startsWith("<!--")) {
            end = endOf(0, "-->", at + 4, 3);
            piece.kind = Piece::Other;
        } else if (content.sliced(at).startsWith("<?")) {
            end = endOf(1, "?>", at + 2, 2);
            piece.kind = Piece::Other;
        } else if (content.sliced(at).startsWith("<![CDATA[")) {
            end = endOf(2, "]]>", at + 9, 3);
            piece.kind = Piece::Other;
        } else {
            const bool closing = at + 1 < content.size() && content[at + 1] == '/';
            qsizetype nameStart = at + (closing ? 2 : 1);
            qsizetype nameEnd = nameStart;
            while (nameEnd < content.size() && is_name_char(content[nameEnd]))
                ++nameEnd;
            const qsizetype nextOpen = content.indexOf('<', nameEnd);
            const qsizetype limit = nextOpen < 0 ? content.size() : nextOpen;
            const qsizetype inTag = content.sliced(nameEnd, limit - nameEnd).indexOf('>');
            if (nameEnd > nameStart && inTag >= 0) {
                const qsizetype close = nameEnd + inTag;
                end = close + 1;
                piece.name = content.sliced(nameStart, nameEnd - nameStart);
                piece.kind = closing ? Piece::End
                             : content[close - 1] == '/' ? Piece::Empty
                                                         : Piece::Start;
            }
        }
        if (end < 0) {
            ++at; // not a tag: text
            continue;
        }
        if (at > textStart &&
            !visit(Piece{Piece::Text, content.sliced(textStart, at - textStart), {}}))
            return false;
        piece.bytes = content.sliced(at, end - at);
        if (!visit(piece))
            return false;
        at = end;
        textStart = at;
    }
    if (content.size() > textStart)
        return visit(Piece{Piece::Text, content.sliced(textStart), {}});
    return true;
}

// Elements open at once in a verse past which it is not mended: the OSIS
// reader refuses nesting this deep anyway (BibleReadLimits::maxDepth).
constexpr std::size_t kMaxOpenElements = 1024;

bool is_reference_at(QByteArrayView text, qsizetype at)
{
    qsizetype i = at + 1;
    if (i < text.size() && text[i] == '#')
        ++i;
    const qsizetype start = i;
    // "&amp;" and "&#8217;" pass; "A & B" does not, since a blank follows the '&'. The name is not
    // looked up, and the bound of 32 characters keeps a long run of text from being read again for
    // each '&'.
    while (i < text.size() && i - start < 32 && is_name_char(text[i]))
        ++i;
    return i > start && i < text.size() && text[i] == ';';
}

// Elements whose text the OSIS reader leaves out of the verse.
bool is_left_out(QByteArrayView name)
{
    return name == "note" || name == "title" || name == "figure" || name == "rdg";
}

bool balances(QByteArrayView content)
{
    std::vector<QByteArrayView> open;
    int leftOut = 0; // open elements whose text is left out
    return for_each_piece(content, [&](const Piece& piece) {
        if (piece.kind == Piece::Start) {
            if (open.size() >= kMaxOpenElements)
                return false;
            open.push_back(piece.name);
            leftOut += is_left_out(piece.name);
        } else if (piece.kind == Piece::End) {
            if (open.empty() || open.back() != piece.name)
                return false;
            open.pop_back();
            leftOut -= is_left_out(piece.name);
        } else if (piece.kind == Piece::Text) {
            // A leftover USFM marker in a footnote is no harm: the note is
            // left out, so the verse is not mended (nor reported) for it.
            for (qsizetype i = 0; i < piece.bytes.size(); ++i)
                if (piece.bytes[i] == '<' || (piece.bytes[i] == '\\' && leftOut == 0) ||
                    (piece.bytes[i] == '&' && !is_reference_at(piece.bytes, i)))
                    return false;
        }
        return true;
    }) && open.empty();
}

// Where the mended text goes: counted only (the first pass, to know its
// size), or written into bytes reserved for exactly that size.
struct Sink {
    QByteArray* out = nullptr; // null: count only
    qsizetype size = 0;

    void add(QByteArrayView bytes)
    {
        size += bytes.size();
        if (out)
            out->append(bytes);
    }
    void add(char c)
    {
        ++size;
        if (out)
            out->append(c);
    }
};

// Text with USFM leftovers removed ("\+nd*", "\nd ", "\f*") and a bare
// '&' or '<' escaped.
void append_text(Sink& out, QByteArrayView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\') {
            qsizetype j = i + 1;
            if (j < text.size() && text[j] == '+')
                ++j;
            const qsizetype nameStart = j;
            while (j < text.size() && ((text[j] >= 'a' && text[j] <= 'z') || (text[j] >= '0' && text[j] <= '9')))
                ++j;
            if (j > nameStart) {
                if (j < text.size() && text[j] == '*')
                    ++j;
                else if (j < text.size() && text[j] == ' ')
                    ++j;
                i = j - 1;
                continue;
            }
        }
        if (c == '&' && !is_reference_at(text, i))
            out.add("&amp;");
        else if (c == '<')
            out.add("&lt;");
        else
            out.add(c);
    }
}

// The verse's content mended into out; false when it opens more elements
// at once than kMaxOpenElements.
bool mend(QByteArrayView content, Sink& out)
{
    std::vector<QByteArrayView> open;
    const auto close = [&] {
        out.add("</");
        out.add(open.back());
        out.add('>');
        open.pop_back();
    };
    const bool whole = for_each_piece(content, [&](const Piece& piece) {
        switch (piece.kind) {
        case Piece::Start:
            if (open.size() >= kMaxOpenElements)
                return false;
            open.push_back(piece.name);
            out.add(piece.bytes);
            break;
        case Piece::End: {
            qsizetype depth = qsizetype(open.size()) - 1;
            while (depth >= 0 && open[std::size_t(depth)] != piece.name)
                --depth;
            if (depth < 0)
                break; // closes nothing that is open here
            while (qsizetype(open.size()) > depth)
                close();
            break;
        }
        case Piece::Text:
            append_text(out, piece.bytes);
            break;
        case Piece::Empty:
        case Piece::Other:
            out.add(piece.bytes);
            break;
        }
        return true;
    });
    while (whole && !open.empty())
        close();
    return whole;
}

QByteArray attribute(QByteArrayView tag, QByteArrayView name)
{
    // The leading blank keeps the name from matching the tail of a longer attribute name. Only a
    // double-quoted value is found; otherwise the result is empty.
    const QByteArray key = ' ' + name.toByteArray() + "=\"";
    const qsizetype at = tag.indexOf(key);
    if (at < 0)
        return {};
    const qsizetype start = at + key.size();
    const qsizetype end = tag.indexOf('"', start);
    return end < 0 ? QByteArray() : tag.sliced(start, end - start).toByteArray();
}

} // namespace

namespace {

// The mend of the whole text into out: everything outside the broken
// verses copied, each broken verse mended. The ids of the mended verses go
// into repair (when given). False when a verse cannot be mended.
bool mend_all(QByteArrayView all, Sink& out, OsisRepair* repair)
{
    qsizetype copied = 0;
    qsizetype at = 0;
    qsizetype close = -1; // the next "</verse>" at or after at, once found
    for (;;) {
        const qsizetype start = all.indexOf("<verse", at);
        if (start < 0)
            break;
        const qsizetype tagEnd = all.indexOf('>', start);
        if (tagEnd < 0)
            break;
        const QByteArrayView tag = all.sliced(start, tagEnd + 1 - start);
        at = tagEnd + 1;
        const bool container = tag.size() > 7 &&
                               (tag[6] == ' ' || tag[6] == '>' || tag[6] == '\t' ||
                                tag[6] == '\n') &&
                               tag[tag.size() - 2] != '/';
        if (!container)
            continue;
        // One search for an end tag serves every verse before it.
        if (close < at)
            close = all.indexOf("</verse>", at);
        if (close < 0)
            break;
        // Another verse starting before this one's end tag: the end tag is
        // missing; the content runs to the next verse.
        const qsizetype nextVerse = all.sliced(at, close - at).indexOf("<verse");
        const bool endMissing = nextVerse >= 0;
        const qsizetype contentEnd = endMissing ? at + nextVerse : close;
        const QByteArrayView content = all.sliced(at, contentEnd - at);
        if (endMissing || !balances(content)) {
            out.add(all.sliced(copied, at - copied));
            if (!mend(content, out))
                return false;
            out.add("</verse>");
            copied = endMissing ? contentEnd : close + 8;
            if (repair) {
                ++repair->mended;
                if (repair->verses.size() < qsizetype(kMaxListedMends))
                    repair->verses << QString::fromUtf8(attribute(tag, "osisID"));
            }
        }
        at = endMissing ? contentEnd : close + 8;
    }
    out.add(all.sliced(copied));
    return true;
}

} // namespace

OsisRepair repair_osis_verses(const QByteArray& utf8)
{
    OsisRepair repair;
    // First the size alone, so that the text is never held twice nor
    // grown by copying: the input and one output of exactly its size.
    Sink count;
    OsisRepair counted;
    if (!mend_all(utf8, count, &counted)) {
        repair.failed = true;
        return repair;
    }
    if (counted.mended == 0) {
        repair.text = utf8;
        return repair;
    }
    if (count.size > 2 * qint64(utf8.size())) {
        repair.failed = true;
        repair.tooLarge = true;
        return repair;
    }
    repair.text.reserve(count.size);
    Sink write{&repair.text, 0};
    mend_all(utf8, write, &repair);
    return repair;
}
