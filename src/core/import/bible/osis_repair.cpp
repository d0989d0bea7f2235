/*
 * Scans raw OSIS bytes for container verses and rewrites those whose tags do not balance or whose
 * text holds leftover markers or bare markup characters. Each verse's content is cut into tag and
 * text pieces, which are views into the input. A check with a stack of open names decides whether
 * they may stay, and only a failing verse is written anew from the same pieces. Untouched
 * stretches are copied when the next mended verse or the end is reached, so two positions are
 * kept: how far the input has been searched and how far it has been copied.
 */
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

// Splits a verse's content into tags and text. A '<' that opens no tag is
// text (and will be escaped).
std::vector<Piece> pieces_of(QByteArrayView content)
{
    std::vector<Piece> pieces;
    qsizetype at = 0;
    qsizetype textStart = 0;
    const auto flushText = [&](qsizetype end) {
        if (end > textStart)
            pieces.push_back({Piece::Text, content.sliced(textStart, end - textStart), {}});
    };
    while (at < content.size()) {
        if (content[at] != '<') {
            ++at;
            continue;
        }
        qsizetype end = -1;
        Piece piece;
        if (content.sliced(at).startsWith("<!--")) {
            const qsizetype close = content.indexOf("-->", at + 4);
            end = close < 0 ? -1 : close + 3;
            piece.kind = Piece::Other;
        } else if (content.sliced(at).startsWith("<?")) {
            const qsizetype close = content.indexOf("?>", at + 2);
            end = close < 0 ? -1 : close + 2;
            piece.kind = Piece::Other;
        } else if (content.sliced(at).startsWith("<![CDATA[")) {
            const qsizetype close = content.indexOf("]]>", at + 9);
            end = close < 0 ? -1 : close + 3;
            piece.kind = Piece::Other;
        } else {
            const bool closing = at + 1 < content.size() && content[at + 1] == '/';
            qsizetype nameStart = at + (closing ? 2 : 1);
            qsizetype nameEnd = nameStart;
            while (nameEnd < content.size() && is_name_char(content[nameEnd]))
                ++nameEnd;
            const qsizetype close = content.indexOf('>', nameEnd);
            const qsizetype nextOpen = content.indexOf('<', nameEnd);
            // A tag needs a name and a '>' before the next '<'. In "a < b" no name follows, and in
            // "<nd LORD<w>" another '<' comes first, so the first '<' stays text in both.
            if (nameEnd > nameStart && close >= 0 && (nextOpen < 0 || close < nextOpen)) {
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
        flushText(at);
        piece.bytes = content.sliced(at, end - at);
        pieces.push_back(piece);
        at = end;
        textStart = at;
    }
    flushText(content.size());
    return pieces;
}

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

// True when the verse can be copied as it is. A '<' is found in a text piece only when it opened
// no tag, so it has to be escaped and the verse counts as unbalanced.
bool balances(const std::vector<Piece>& pieces)
{
    std::vector<QByteArrayView> open;
    int leftOut = 0; // open elements whose text is left out
    for (const Piece& piece : pieces) {
        if (piece.kind == Piece::Start) {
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
    }
    return open.empty();
}

// Text with USFM leftovers removed ("\+nd*", "\nd ", "\f*") and a bare
// '&' or '<' escaped.
void append_text(QByteArray& out, QByteArrayView text)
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
                // The loop's own ++i then moves on to j. "LORD\+nd* said" becomes "LORD said",
                // while "\nd JEHOVAH" also loses the blank that ends the marker and becomes
                // "JEHOVAH".
                i = j - 1;
                continue;
            }
        }
        if (c == '&' && !is_reference_at(text, i))
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else
            out += c;
    }
}

QByteArray mended(const std::vector<Piece>& pieces)
{
    QByteArray out;
    std::vector<QByteArrayView> open;
    for (const Piece& piece : pieces) {
        switch (piece.kind) {
        case Piece::Start:
            open.push_back(piece.name);
            out += piece.bytes;
            break;
        case Piece::End: {
            qsizetype depth = qsizetype(open.size()) - 1;
            while (depth >= 0 && open[std::size_t(depth)] != piece.name)
                --depth;
            if (depth < 0)
                break; // closes nothing that is open here
            // The named element is closed by this loop too, which is why the end tag itself is not
            // copied. With list and item open, "</list>" writes "</item></list>".
            while (qsizetype(open.size()) > depth) {
                out += "</" + open.back().toByteArray() + '>';
                open.pop_back();
            }
            break;
        }
        case Piece::Text:
            append_text(out, piece.bytes);
            break;
        case Piece::Empty:
        case Piece::Other:
            out += piece.bytes;
            break;
        }
    }
    while (!open.empty()) {
        out += "</" + open.back().toByteArray() + '>';
        open.pop_back();
    }
    return out;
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

OsisRepair repair_osis_verses(const QByteArray& utf8)
{
    OsisRepair repair;
    const QByteArrayView all(utf8);
    qsizetype copied = 0;
    qsizetype at = 0;
    for (;;) {
        const qsizetype start = all.indexOf("<verse", at);
        if (start < 0)
            break;
        const qsizetype tagEnd = all.indexOf('>', start);
        if (tagEnd < 0)
            break;
        const QByteArrayView tag = all.sliced(start, tagEnd + 1 - start);
        at = tagEnd + 1;
        // The tag must be longer than a bare "<verse>", the character after the name rules out
        // longer element names, and a '/' before the '>' marks a milestone, which has no content
        // of its own to mend.
        const bool container = tag.size() > 7 && (tag[6] == ' ' || tag[6] == '>' || tag[6] == '\t' ||
                                                  tag[6] == '\n') &&
                               tag[tag.size() - 2] != '/';
        if (!container)
            continue;
        // With no end tag left the scan stops, and the rest of the input is copied unchanged.
        const qsizetype close = all.indexOf("</verse>", at);
        if (close < 0)
            break;
        // Another verse starting before this one's end tag: the end tag is
        // missing; the content runs to the next verse.
        qsizetype contentEnd = close;
        const qsizetype nextVerse = all.indexOf("<verse", at);
        const bool endMissing = nextVerse >= 0 && nextVerse < close;
        if (endMissing)
            contentEnd = nextVerse;
        const QByteArrayView content = all.sliced(at, contentEnd - at);
        const std::vector<Piece> pieces = pieces_of(content);
        if (endMissing || !balances(pieces)) {
            if (repair.text.isEmpty())
                repair.text.reserve(utf8.size() + utf8.size() / 16);
            // Everything since the last mended verse, up to and including this verse's start tag.
            repair.text += all.sliced(copied, at - copied);
            repair.text += mended(pieces);
            repair.text += "</verse>";
            // 8 is the length of "</verse>": the end tag in the input is skipped because one has
            // just been written. With the end tag missing nothing is skipped, and copying goes on
            // at the next verse's start tag.
            copied = endMissing ? contentEnd : close + 8;
            // Added even when the tag has no osisID, then as an empty string, so the list also
            // tells whether anything was mended.
            repair.verses << QString::fromUtf8(attribute(tag, "osisID"));
        }
        at = endMissing ? contentEnd : close + 8;
    }
    if (repair.verses.isEmpty()) {
        // QByteArray shares its data, so a text with nothing to mend is returned without copying
        // the bytes.
        repair.text = utf8;
        return repair;
    }
    repair.text += all.sliced(copied);
    return repair;
}
